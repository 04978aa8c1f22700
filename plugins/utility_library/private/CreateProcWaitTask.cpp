#include "CreateProcWaitTask.h"

#include "HAL/PlatformProcess.h"

CreateProcWaitTask::CreateProcWaitTask(const FString& InFilePath, const FString& InParams, bool bInLaunchDetached,
                                       bool bInLaunchHidden, bool bInLaunchReallyHidden, int32 InPriority,
                                       const FString& InOptionalWorkingDir, const FCompletion& InCompletionDelegate)
    : TAsyncNodeWork(InCompletionDelegate), FilePath(InFilePath), Params(InParams), LaunchDetached(bInLaunchDetached),
      LaunchHidden(bInLaunchHidden), LaunchReallyHidden(bInLaunchReallyHidden), Priority(InPriority),
      OptionalWorkingDir(InOptionalWorkingDir)
{
}

CreateProcWaitTask::FResults CreateProcWaitTask::DoJob()
{
    // The id stays on this thread; the node never reports it.
    uint32 ProcessId = 0;
    FProcHandle Handle =
        FPlatformProcess::PlatformCreateProcess(*FilePath, *Params, LaunchDetached, LaunchHidden, LaunchReallyHidden,
                                                &ProcessId, Priority, *OptionalWorkingDir, nullptr, nullptr);
    const bool bCreated = Handle.IsValid();
    if (bCreated)
    {
        // The exit code is not read. A wait cancelled by the engine's shutdown hands the child to the reaper.
        FPlatformProcess::PlatformWaitForProcess(Handle);
    }
    return {bCreated};
}
