#pragma once

#include "AsyncNodeWork.h"
#include "CoreMinimal.h"

/** The process node's work item: starts the process, waits for its exit and reports whether it was created. */
class CreateProcWaitTask final : public TAsyncNodeWork<CreateProcWaitTask, bool>
{
public:
    CreateProcWaitTask(const FString& InFilePath, const FString& InParams, bool bInLaunchDetached, bool bInLaunchHidden,
                       bool bInLaunchReallyHidden, int32 InPriority, const FString& InOptionalWorkingDir,
                       const FCompletion& InCompletionDelegate);

    /** Starts the process and, once created, waits for its exit without a time limit. */
    FResults DoJob();

private:
    FString FilePath;
    FString Params;
    bool LaunchDetached;
    bool LaunchHidden;
    bool LaunchReallyHidden;
    int32 Priority;
    FString OptionalWorkingDir;
};
