#include "TestAsyncNode.h"

#include "HAL/PlatformTLS.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

void FTestJobControl::Release()
{
    std::lock_guard Lock(Mutex);
    bHoldJobs = false;
    Changed.notify_all();
}

void FTestJobControl::WaitForJobsStarted(int32 Count)
{
    std::unique_lock Lock(Mutex);
    Changed.wait(Lock, [&] { return NumJobsStarted >= Count; });
}

void FTestJobControl::WaitForWorkItemsFreed(int32 Count)
{
    std::unique_lock Lock(Mutex);
    Changed.wait(Lock, [&] { return NumWorkItemsFreed >= Count; });
}

FTestAsyncNodeTask::FTestAsyncNodeTask(FTestJobControl& InControl, int32 InValue, const FCompletion& Completion)
    : TAsyncNodeWork(Completion), Control(InControl), Value(InValue)
{
}

FTestAsyncNodeTask::~FTestAsyncNodeTask()
{
    std::lock_guard Lock(Control.Mutex);
    ++Control.NumWorkItemsFreed;
    Control.Changed.notify_all();
}

FTestAsyncNodeTask::FResults FTestAsyncNodeTask::DoJob()
{
    std::unique_lock Lock(Control.Mutex);
    ++Control.NumJobsStarted;
    Control.Changed.notify_all();
    Control.Changed.wait(Lock, [&] { return !Control.bHoldJobs; });
    return {Value, Value >= 0};
}

UTestAsyncNode* UTestAsyncNode::Make(FTestJobControl& Control, int32 Value)
{
    UTestAsyncNode* const Node = NewObject<UTestAsyncNode>(GetTransientPackage());
    Node->Control = &Control;
    Node->Value = Value;
    return Node;
}

void UTestAsyncNode::Activate()
{
    if (!JobGate.TryBegin())
    {
        return;
    }
    CompletionDelegate.BindUObject(this, &UTestAsyncNode::HandleJobDone);
    FTestAsyncNodeTask::Start(new FTestAsyncNodeTask(*Control, Value, CompletionDelegate));
}

void UTestAsyncNode::HandleJobDone(int32 InValue, bool bSucceeded)
{
    CompletionDelegate.Unbind();
    ResultValue = InValue;
    bResultSucceeded = bSucceeded;
    {
        std::lock_guard Lock(Control->Mutex);
        ++Control->NumHandlerCalls;
        Control->LastHandlerThread = FPlatformTLS::GetCurrentThreadId();
        Control->Changed.notify_all();
    }
    PostToGameThread<&UTestAsyncNode::BroadcastJobResult>(this);
}

void UTestAsyncNode::BroadcastJobResult()
{
    JobGate.End();
    std::lock_guard Lock(Control->Mutex);
    (bResultSucceeded ? Control->NumSucceeded : Control->NumFailed) += 1;
    Control->LastValue = ResultValue;
    Control->LastBroadcastThread = FPlatformTLS::GetCurrentThreadId();
}
