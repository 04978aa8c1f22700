// generated
#include "UObject/ObjectMacros.h"
#include "UObject/ScriptMacros.h"
#ifdef SAMPLE_SampleTypes_generated_h
#error "SampleTypes.generated.h already included, missing '#pragma once' in SampleTypes.h"
#endif
#define SAMPLE_SampleTypes_generated_h
#undef CURRENT_FILE_ID
// Pasted with a line number, this id selects one of the _DELEGATE macros below.
#define CURRENT_FILE_ID FID_Sample_SampleTypes_h

// Copies the arguments into a block on the stack and broadcasts its address, so the block lasts
// only for the call. Field order must match the struct in SampleTypes.gen.cpp.
#define FID_Sample_SampleTypes_h_24_DELEGATE \
struct _Script_Sample_eventOnDone_Parms { FString Response; int32 Code; }; \
static inline void FOnDone_DelegateWrapper(const FMulticastScriptDelegate& D, const FString& Response, int32 Code) \
{ _Script_Sample_eventOnDone_Parms Parms; Parms.Response = Response; Parms.Code = Code; D.ProcessMulticastDelegate<UObject>(&Parms); }

// One bool makes up the block, and the ternary stores a plain true or false.
#define FID_Sample_SampleTypes_h_25_DELEGATE \
struct _Script_Sample_eventOnChanged_Parms { bool bSuccess; }; \
static inline void FOnChanged_DelegateWrapper(const FMulticastScriptDelegate& D, bool bSuccess) \
{ _Script_Sample_eventOnChanged_Parms Parms; Parms.bSuccess = bSuccess ? true : false; D.ProcessMulticastDelegate<UObject>(&Parms); }

// Without parameters there is no block to fill, hence the null pointer.
#define FID_Sample_SampleTypes_h_26_DELEGATE \
static inline void FOnAlarm_DelegateWrapper(const FMulticastScriptDelegate& D) \
{ D.ProcessMulticastDelegate<UObject>(nullptr); }
