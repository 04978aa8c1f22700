#include <gtest/gtest.h>

#include "Async/TaskGraphInterfaces.h"
#include "Engine/Engine.h"
#include "Kismet/KismetSystemLibrary.h"
#include "UObject/Class.h"
#include "HAL/PlatformTLS.h"
#include "Misc/GameThread.h"
#include "Misc/QueuedThreadPool.h"
#include "TestAsyncNode.h"
#include "UObject/GarbageCollection.h"
#include "UObject/StrongObjectPtr.h"
#include "UObject/WeakObjectPtr.h"

namespace
{
int32 RunGameThreadTasks()
{
    return FTaskGraphInterface::Get().ProcessThreadUntilIdle(ENamedThreads::GameThread);
}
} // namespace

class FAsyncNodeWorkTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        Control.Release();
        GThreadPool = SavedPool;
        RunGameThreadTasks();
        CollectGarbage(RF_NoFlags);
    }

    FTestJobControl Control;
    FQueuedThreadPool* const SavedPool = GThreadPool;
};

TEST_F(FAsyncNodeWorkTest, JobRunsOnThePoolAndOnePinFiresLaterOnTheGameThread)
{
    ASSERT_NE(GThreadPool, nullptr);
    struct FCase
    {
        int32 Value;
        int32 ExpectedSucceeded;
        int32 ExpectedFailed;
    };
    for (const FCase Case : {FCase{7, 1, 0}, FCase{-3, 0, 1}})
    {
        SCOPED_TRACE(Case.Value);
        FTestJobControl Local;
        const TStrongObjectPtr<UTestAsyncNode> Node(UTestAsyncNode::Make(Local, Case.Value));
        Node->Activate();
        Local.WaitForWorkItemsFreed(1);

        EXPECT_EQ(Local.NumHandlerCalls, 1);
        EXPECT_NE(Local.LastHandlerThread, FPlatformTLS::GetCurrentThreadId());
        EXPECT_FALSE(Node->CompletionDelegate.IsBound());
        EXPECT_EQ(Local.NumSucceeded + Local.NumFailed, 0);

        EXPECT_EQ(RunGameThreadTasks(), 1);
        EXPECT_EQ(Local.NumSucceeded, Case.ExpectedSucceeded);
        EXPECT_EQ(Local.NumFailed, Case.ExpectedFailed);
        EXPECT_EQ(Local.LastValue, Case.Value);
        EXPECT_EQ(Local.LastBroadcastThread, FPlatformTLS::GetCurrentThreadId());
    }
}

TEST_F(FAsyncNodeWorkTest, WithoutPoolActivateReturnsAfterTheJobAndThePinFiresFromTheTask)
{
    GThreadPool = nullptr;
    const TStrongObjectPtr<UTestAsyncNode> Node(UTestAsyncNode::Make(Control, 5));
    Node->Activate();

    EXPECT_EQ(Control.NumWorkItemsFreed, 1);
    EXPECT_EQ(Control.NumHandlerCalls, 1);
    EXPECT_EQ(Control.LastHandlerThread, FPlatformTLS::GetCurrentThreadId());
    EXPECT_EQ(Control.NumSucceeded, 0);

    RunGameThreadTasks();
    EXPECT_EQ(Control.NumSucceeded, 1);
    EXPECT_EQ(Control.LastValue, 5);
}

TEST_F(FAsyncNodeWorkTest, NodeCollectedWhileItsJobRunsGetsNothingAndItsWorkItemIsFreed)
{
    Control.bHoldJobs = true;
    TWeakObjectPtr<UTestAsyncNode> Weak;
    {
        UTestAsyncNode* const Node = UTestAsyncNode::Make(Control, 1);
        Weak = Node;
        Node->Activate();
    }
    Control.WaitForJobsStarted(1);
    CollectGarbage(RF_NoFlags);
    ASSERT_FALSE(Weak.IsValid());

    Control.Release();
    Control.WaitForWorkItemsFreed(1);
    RunGameThreadTasks();
    EXPECT_EQ(Control.NumHandlerCalls, 0);
    EXPECT_EQ(Control.NumSucceeded + Control.NumFailed, 0);
}

TEST_F(FAsyncNodeWorkTest, NodeCollectedAfterItsHandlerRanGetsNoBroadcast)
{
    TWeakObjectPtr<UTestAsyncNode> Weak;
    {
        UTestAsyncNode* const Node = UTestAsyncNode::Make(Control, 1);
        Weak = Node;
        Node->Activate();
    }
    Control.WaitForWorkItemsFreed(1);
    EXPECT_EQ(Control.NumHandlerCalls, 1);
    CollectGarbage(RF_NoFlags);
    ASSERT_FALSE(Weak.IsValid());

    RunGameThreadTasks();
    EXPECT_EQ(Control.NumSucceeded + Control.NumFailed, 0);
}

TEST_F(FAsyncNodeWorkTest, AbandonedWorkItemStillRunsItsJobAndReports)
{
    const TStrongObjectPtr<UTestAsyncNode> Node(UTestAsyncNode::Make(Control, 2));
    FQueuedThreadPool* const Discarding = FQueuedThreadPool::Allocate();
    GThreadPool = Discarding;
    Node->Activate();
    // The pool was never created, so it abandons the item as it is added.
    GThreadPool = SavedPool;
    delete Discarding;

    EXPECT_EQ(Control.NumWorkItemsFreed, 1);
    EXPECT_EQ(Control.NumHandlerCalls, 1);
    RunGameThreadTasks();
    EXPECT_EQ(Control.NumSucceeded, 1);
}

TEST_F(FAsyncNodeWorkTest, SecondActivateWhileTheJobRunsIsIgnoredAndAfterTheReportStartsAnother)
{
    const TStrongObjectPtr<UTestAsyncNode> Node(UTestAsyncNode::Make(Control, 3));
    Control.bHoldJobs = true;
    Node->Activate();
    Control.WaitForJobsStarted(1);
    Node->Activate();
    Control.Release();
    Control.WaitForWorkItemsFreed(1);
    RunGameThreadTasks();
    EXPECT_EQ(Control.NumJobsStarted, 1);
    EXPECT_EQ(Control.NumSucceeded, 1);

    // Right after the broadcast, as a pin handler would.
    Node->Activate();
    Control.WaitForWorkItemsFreed(2);
    RunGameThreadTasks();
    EXPECT_EQ(Control.NumJobsStarted, 2);
    EXPECT_EQ(Control.NumSucceeded, 2);
}

TEST_F(FAsyncNodeWorkTest, ActivateIsIgnoredUntilTheReportIsBroadcast)
{
    const TStrongObjectPtr<UTestAsyncNode> Node(UTestAsyncNode::Make(Control, 3));
    Node->Activate();
    Control.WaitForWorkItemsFreed(1);
    Node->Activate();
    EXPECT_EQ(RunGameThreadTasks(), 1);
    EXPECT_EQ(Control.NumJobsStarted, 1);
    EXPECT_EQ(Control.NumSucceeded, 1);
}

TEST_F(FAsyncNodeWorkTest, WeakObjectBindingAnswersTheDelegateQueries)
{
    FTestAsyncNodeTask::FCompletion Delegate;
    EXPECT_FALSE(Delegate.IsSafeToExecute());
    EXPECT_TRUE(Delegate.IsCompactable());
    EXPECT_FALSE(Delegate.GetHandle().IsValid());

    UTestAsyncNode* const Node = UTestAsyncNode::Make(Control, 0);
    UTestAsyncNode* const Other = UTestAsyncNode::Make(Control, 0);
    Delegate.BindUObject(Node, &UTestAsyncNode::HandleJobDone);
    const FTestAsyncNodeTask::FCompletion Copy = Delegate;
    EXPECT_TRUE(Copy.GetHandle().IsValid());
    EXPECT_TRUE(Copy.GetHandle() == Delegate.GetHandle());
    EXPECT_EQ(Copy.GetUObject(), Node);
    EXPECT_TRUE(Copy.IsBoundToObject(Node));
    EXPECT_FALSE(Copy.IsBoundToObject(Other));
    EXPECT_TRUE(Copy.IsSafeToExecute());
    EXPECT_FALSE(Copy.IsCompactable());

    CollectGarbage(RF_NoFlags);
    EXPECT_FALSE(Copy.IsSafeToExecute());
    EXPECT_TRUE(Copy.IsCompactable());
    EXPECT_EQ(Copy.GetUObject(), nullptr);
    EXPECT_FALSE(Copy.ExecuteIfBound(1, true));
    EXPECT_EQ(Control.NumHandlerCalls, 0);
    Delegate.Unbind();
    EXPECT_FALSE(Delegate.GetHandle().IsValid());
}

TEST_F(FAsyncNodeWorkTest, NodesButNotTheClassDefaultObjectHoldStrongOnAGraphFrame)
{
    const UTestAsyncNode* const Node = UTestAsyncNode::Make(Control, 0);
    EXPECT_TRUE(Node->HasAnyFlags(RF_StrongRefOnFrame));
    EXPECT_FALSE(UTestAsyncNode::StaticClass()->GetDefaultObject()->HasAnyFlags(RF_StrongRefOnFrame));
}

TEST_F(FAsyncNodeWorkTest, WorkItemKeepsTheQueuedWorkDefaultsAndDeletesItselfWhenRun)
{
    const TStrongObjectPtr<UTestAsyncNode> Node(UTestAsyncNode::Make(Control, 4));
    Node->CompletionDelegate.BindUObject(Node.Get(), &UTestAsyncNode::HandleJobDone);
    IQueuedWork* const Work = new FTestAsyncNodeTask(Control, 4, Node->CompletionDelegate);
    EXPECT_EQ(Work->GetQueuedWorkFlags(), EQueuedWorkFlags::None);
    EXPECT_EQ(Work->GetRequiredMemory(), -1);

    Work->DoThreadedWork();
    EXPECT_EQ(Control.NumWorkItemsFreed, 1);
    EXPECT_EQ(Control.NumHandlerCalls, 1);
    EXPECT_EQ(RunGameThreadTasks(), 1);
    EXPECT_EQ(Control.LastValue, 4);
}

TEST_F(FAsyncNodeWorkTest, ReflectedCollectGarbageCollectsAtTheNextEngineTick)
{
    const TWeakObjectPtr<UTestAsyncNode> Weak(UTestAsyncNode::Make(Control, 0));
    UFunction* const Collect = UKismetSystemLibrary::StaticClass()->FindFunctionByName(FName(TEXT("CollectGarbage")));
    ASSERT_NE(Collect, nullptr);
    EXPECT_EQ(Collect->FunctionFlags, FUNC_Final | FUNC_Native | FUNC_Static | FUNC_Public | FUNC_BlueprintCallable);
    UKismetSystemLibrary::StaticClass()->GetDefaultObject()->ProcessEvent(Collect, nullptr);
    ASSERT_TRUE(Weak.IsValid());

    GEngine->Tick(0.0f);
    EXPECT_FALSE(Weak.IsValid());
}
