#pragma once

// A node of the asynchronous machinery whose job the test steers: it can hold the job until released and counts
// what happens on each side.

#include <condition_variable>
#include <mutex>

#include "AsyncNodeWork.h"
#include "CoreMinimal.h"
#include "Kismet/BlueprintAsyncActionBase.h"
#include "TestAsyncNode.generated.h"

/** What one test's jobs and nodes report; shared by the test thread and the job threads. */
struct FTestJobControl
{
    std::mutex Mutex;
    std::condition_variable Changed;
    bool bHoldJobs = false;
    int32 NumJobsStarted = 0;
    int32 NumHandlerCalls = 0;
    int32 NumWorkItemsFreed = 0;
    int32 NumSucceeded = 0;
    int32 NumFailed = 0;
    int32 LastValue = 0;
    uint32 LastHandlerThread = 0;
    uint32 LastBroadcastThread = 0;

    /** Lets held jobs finish. */
    void Release();
    /** Blocks until at least Count jobs have started. */
    void WaitForJobsStarted(int32 Count);
    /** Blocks until at least Count work items are freed. */
    void WaitForWorkItemsFreed(int32 Count);
};

/** The test node's work item: echoes its input value and reports success when it is not negative. */
class FTestAsyncNodeTask final : public TAsyncNodeWork<FTestAsyncNodeTask, int32, bool>
{
public:
    FTestAsyncNodeTask(FTestJobControl& InControl, int32 InValue, const FCompletion& Completion);
    ~FTestAsyncNodeTask() override;

    /** Waits while the control holds jobs, then returns (Value, Value >= 0). */
    FResults DoJob();

private:
    FTestJobControl& Control;
    int32 Value;
};

UCLASS()
class UTestAsyncNode : public UBlueprintAsyncActionBase
{
    GENERATED_BODY()

public:
    /** A node that will run a job on Value and report to Control. */
    static UTestAsyncNode* Make(FTestJobControl& Control, int32 Value);

    void Activate() override;

    FTestAsyncNodeTask::FCompletion CompletionDelegate;
    int32 ResultValue = 0;
    bool bResultSucceeded = false;
    int32 Value = 0;
    FTestJobControl* Control = nullptr;

    /** The completion handler; public so tests can bind it themselves. */
    void HandleJobDone(int32 InValue, bool bSucceeded);

private:
    void BroadcastJobResult();

    FAsyncNodeJobGate JobGate;
};
