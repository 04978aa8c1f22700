// generated
#include "UObject/ObjectMacros.h"
#include "UObject/ScriptMacros.h"
#ifdef ASYNCNODES_AsyncNode_generated_h
#error "AsyncNode.generated.h already included, missing '#pragma once' in AsyncNode.h"
#endif
#define ASYNCNODES_AsyncNode_generated_h
#undef CURRENT_FILE_ID
#define CURRENT_FILE_ID FID_AsyncNodes_AsyncNode_h

// GENERATED_BODY() pastes together CURRENT_FILE_ID, its own __LINE__ and a suffix to form this
// macro's name, so the 13 must match where it stands in the header. The closing private: leaves
// the members that follow private.
#define FID_AsyncNodes_AsyncNode_h_13_GENERATED_BODY \
public: \
    DECLARE_CLASS(ULoadSoundAsync, UBlueprintAsyncActionBase, TEXT("/Script/AsyncNodes")) \
    static void StaticRegisterNativesULoadSoundAsync(); \
    friend struct Z_Construct_UClass_ULoadSoundAsync_Statics; \
    DECLARE_FUNCTION(execCheckLoaded); \
    DECLARE_FUNCTION(execGetNetworkMode); \
    DECLARE_FUNCTION(execLoadSoundAsync); \
    DECLARE_FUNCTION(execReadBuffers); \
private:
