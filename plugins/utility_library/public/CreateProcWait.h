#pragma once

#include "Async/AsyncNodeJobGate.h"
#include "CoreMinimal.h"
#include "Delegates/Delegate.h"
#include "Kismet/BlueprintAsyncActionBase.h"
#include "CreateProcWait.generated.h"

/** Output pin of a process node: the process was created and has exited (success is always true). */
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FCreateProcWaitOutputPin, bool, success);

/** Output pin of a process node: the process could not be created. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FCreateProcWaitFailedOutputPin);

/**
 * Asynchronous node that starts an external process on a pool thread, waits there until it exits and then fires
 * ProcessCompleted on the game thread, or ProcessLaunchFailed when the process could not be created. The node is
 * held only by whoever called the factory; collected before the process ends, it fires nothing (the process and the
 * wait go on regardless).
 */
UCLASS()
class VORNLEXLIB_API UCreateProcWait : public UBlueprintAsyncActionBase
{
    GENERATED_BODY()

public:
    UCreateProcWait();
    ~UCreateProcWait() override;

    /** Fired once the process has exited, whatever its exit code. */
    UPROPERTY(BlueprintAssignable)
    FCreateProcWaitOutputPin ProcessCompleted;

    /** Fired when the process could not be created. */
    UPROPERTY(BlueprintAssignable)
    FCreateProcWaitFailedOutputPin ProcessLaunchFailed;

    /**
     * Starts the process on the global pool (with no pool: right here, returning once it has exited). Ignored while
     * the previous start of this node has not yet fired its pin; from the pin's handler on, starts the process again.
     */
    void Activate() override;

    /** The work item's report: bCreated tells whether the process was created. Runs on the job's thread. */
    void HandleProcessFinished(bool bCreated);

private:
    /**
     * Makes a node that will start FilePath with Params (split into arguments as a command line is quoted; no shell
     * sees them) in OptionalWorkingDir once activated. Nothing starts yet.
     */
    UFUNCTION(BlueprintCallable)
    static UCreateProcWait* CreateProcWait(const UObject* WorldContextObject, const FString& FilePath, FString Params,
                                           bool LaunchDetached, bool LaunchHidden, bool LaunchReallyHidden,
                                           int32 Priority, FString OptionalWorkingDir);

    /** Fires the pin that ProcessResult selects; game thread. */
    void BroadcastProcessResult();

    const UObject* WorldContextObject;
    FString FilePath;
    FString Params;
    bool LaunchDetached;
    bool LaunchHidden;
    bool LaunchReallyHidden;
    int32 Priority;
    FString OptionalWorkingDir;
    TDelegate<void(bool)> CompletionDelegate;
    bool ProcessResult;
    FAsyncNodeJobGate JobGate;
};
