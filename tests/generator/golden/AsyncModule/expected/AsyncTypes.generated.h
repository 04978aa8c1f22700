// generated
#include "UObject/ObjectMacros.h"
#include "UObject/ScriptMacros.h"
#ifdef ASYNCNODES_AsyncTypes_generated_h
#error "AsyncTypes.generated.h already included, missing '#pragma once' in AsyncTypes.h"
#endif
#define ASYNCNODES_AsyncTypes_generated_h
#undef CURRENT_FILE_ID
#define CURRENT_FILE_ID FID_AsyncNodes_AsyncTypes_h

// There are no parameters to carry, so listeners get nullptr instead of a buffer.
#define FID_AsyncNodes_AsyncTypes_h_27_DELEGATE \
static inline void FLoadFailedPin_DelegateWrapper(const FMulticastScriptDelegate& D) \
{ D.ProcessMulticastDelegate<UObject>(nullptr); }

// Response is copied into a local struct that lives only until the broadcast returns, so a
// listener must not keep a pointer into it. The layout has to match the struct of the same name in
// AsyncTypes.gen.cpp, whose offsets are the registered ones.
#define FID_AsyncNodes_AsyncTypes_h_28_DELEGATE \
struct _Script_AsyncNodes_eventRequestCompletedPin_Parms { FString Response; }; \
static inline void FRequestCompletedPin_DelegateWrapper(const FMulticastScriptDelegate& D, FString Response) \
{ _Script_AsyncNodes_eventRequestCompletedPin_Parms Parms; Parms.Response = Response; D.ProcessMulticastDelegate<UObject>(&Parms); }

#define FID_AsyncNodes_AsyncTypes_h_29_DELEGATE \
struct _Script_AsyncNodes_eventSoundLoadedPin_Parms { USoundWave* SoundWave; }; \
static inline void FSoundLoadedPin_DelegateWrapper(const FMulticastScriptDelegate& D, USoundWave* SoundWave) \
{ _Script_AsyncNodes_eventSoundLoadedPin_Parms Parms; Parms.SoundWave = SoundWave; D.ProcessMulticastDelegate<UObject>(&Parms); }

// Output must stay before success, the order in which the properties are registered. FString has
// its own copy in Parms, while success is written as a plain true or false.
#define FID_AsyncNodes_AsyncTypes_h_30_DELEGATE \
struct _Script_AsyncNodes_eventProcessDonePin_Parms { FString Output; bool success; }; \
static inline void FProcessDonePin_DelegateWrapper(const FMulticastScriptDelegate& D, FString Output, bool success) \
{ _Script_AsyncNodes_eventProcessDonePin_Parms Parms; Parms.Output = Output; Parms.success = success ? true : false; D.ProcessMulticastDelegate<UObject>(&Parms); }
