#pragma once

// Reflected calls of the process functions, whose C++ declarations are private, with their parameter blocks.

#include "Async/TaskGraphInterfaces.h"
#include "CreateProcWait.h"
#include "ReflectionCall.h"
#include "VX_System.h"

namespace ProcessTest
{
struct FCreateProcessParms
{
    int32 ProcessID = -1;
    bool Result = false;
    FString URL;
    FString Params;
    bool LaunchDetached = false;
    bool LaunchHidden = false;
    bool LaunchReallyHidden = false;
    int32 Priority = 0;
    FString OptionalWorkingDir;
};

struct FCreateProcWaitParms
{
    const UObject* WorldContextObject = nullptr;
    FString FilePath;
    FString Params;
    bool LaunchDetached = false;
    bool LaunchHidden = false;
    bool LaunchReallyHidden = false;
    int32 Priority = 0;
    FString OptionalWorkingDir;
    UCreateProcWait* ReturnValue = nullptr;
};

inline void CallCreateProcess(FCreateProcessParms& Parms)
{
    CallReflected(UVX_System::StaticClass(), TEXT("CreateProcess"), Parms);
}

/** The node the factory makes for Parms (its ReturnValue). */
inline UCreateProcWait* CallCreateProcWait(FCreateProcWaitParms& Parms)
{
    CallReflected(UCreateProcWait::StaticClass(), TEXT("CreateProcWait"), Parms);
    return Parms.ReturnValue;
}

inline int32 RunGameThreadTasks()
{
    return FTaskGraphInterface::Get().ProcessThreadUntilIdle(ENamedThreads::GameThread);
}
} // namespace ProcessTest
