// generated
#include "UObject/ObjectMacros.h"
#include "UObject/ScriptMacros.h"
#ifdef SAMPLE_SampleHolder_generated_h
#error "SampleHolder.generated.h already included, missing '#pragma once' in SampleHolder.h"
#endif
#define SAMPLE_SampleHolder_generated_h
#undef CURRENT_FILE_ID
// GENERATED_BODY() pastes CURRENT_FILE_ID together with its line number, so this id must equal the
// prefix of the macros below.
#define CURRENT_FILE_ID FID_Sample_SampleHolder_h

// Ends in private:, so members after it stay private until another label.
#define FID_Sample_SampleHolder_h_9_GENERATED_BODY \
public: \
    DECLARE_CLASS(USampleHolder, USampleObject, TEXT("/Script/Sample")) \
    static void StaticRegisterNativesUSampleHolder(); \
    friend struct Z_Construct_UClass_USampleHolder_Statics; \
private:

// Passes nullptr because the delegate carries no parameters.
#define FID_Sample_SampleHolder_h_45_DELEGATE \
static inline void FOnBegin_DelegateWrapper(const FMulticastScriptDelegate& D) \
{ D.ProcessMulticastDelegate<UObject>(nullptr); }
