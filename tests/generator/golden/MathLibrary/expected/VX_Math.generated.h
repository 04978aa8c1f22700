// generated
#include "UObject/ObjectMacros.h"
#include "UObject/ScriptMacros.h"
#ifdef VORNLEXLIB_VX_Math_generated_h
#error "VX_Math.generated.h already included, missing '#pragma once' in VX_Math.h"
#endif
#define VORNLEXLIB_VX_Math_generated_h
#undef CURRENT_FILE_ID
// Cleared and redefined because each generated header sets its own id, and GENERATED_BODY() pastes
// the current one into a macro name.
#define CURRENT_FILE_ID FID_VornlexLib_VX_Math_h

// Ends in private:, so members following GENERATED_BODY() stay private until another access
// specifier.
#define FID_VornlexLib_VX_Math_h_11_GENERATED_BODY \
public: \
    DECLARE_CLASS(UVX_Math, UObject, TEXT("/Script/VornlexLib")) \
    static void StaticRegisterNativesUVX_Math(); \
    friend struct Z_Construct_UClass_UVX_Math_Statics; \
    DECLARE_FUNCTION(execFindText); \
    DECLARE_FUNCTION(execGetDirection3D); \
    DECLARE_FUNCTION(execGetPointOnCircle); \
    DECLARE_FUNCTION(execGetUniformRandomPointInCircle); \
private:
