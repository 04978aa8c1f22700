// generated
#include "UObject/ObjectMacros.h"
#include "UObject/ScriptMacros.h"
#ifdef SAMPLE_SampleObject_generated_h
#error "SampleObject.generated.h already included, missing '#pragma once' in SampleObject.h"
#endif
#define SAMPLE_SampleObject_generated_h
#undef CURRENT_FILE_ID
// CURRENT_FILE_ID is undefined first because another generated header may have set it.
// GENERATED_BODY pastes it together with its own line number to pick a macro.
#define CURRENT_FILE_ID FID_Sample_SampleObject_h

// The 11 is the line of GENERATED_BODY in SampleObject.h, so moving that line needs a new name
// here. The closing private: governs members declared after it.
#define FID_Sample_SampleObject_h_11_GENERATED_BODY \
public: \
    DECLARE_CLASS(USampleObject, UObject, TEXT("/Script/Sample")) \
    static void StaticRegisterNativesUSampleObject(); \
    friend struct Z_Construct_UClass_USampleObject_Statics; \
    DECLARE_FUNCTION(execActivate); \
    DECLARE_FUNCTION(execChoosePin); \
    DECLARE_FUNCTION(execCombine); \
    DECLARE_FUNCTION(execCount); \
    DECLARE_FUNCTION(execGetChild); \
    DECLARE_FUNCTION(execGetLabel); \
    DECLARE_FUNCTION(execGetMode); \
    DECLARE_FUNCTION(execIsReady); \
    DECLARE_FUNCTION(execReset); \
    DECLARE_FUNCTION(execSplit); \
    DECLARE_FUNCTION(execStore); \
private:
