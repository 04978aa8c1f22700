#pragma once

#include <tuple>
#include <utility>

#include "Async/Async.h"
#include "Async/AsyncNodeJobGate.h"
#include "CoreMinimal.h"
#include "Delegates/Delegate.h"
#include "HAL/PlatformMisc.h"
#include "Misc/IQueuedWork.h"
#include "Misc/QueuedThreadPool.h"
#include "UObject/GarbageCollection.h"
#include "UObject/WeakObjectPtr.h"

/**
 * The machinery an asynchronous node shares: a self-deleting work item that runs a blocking job on the engine's
 * global pool (or at once on the calling thread when there is none) and reports its results through a copy of the
 * node's completion delegate, and the hand-back of the outcome to the game thread.
 *
 * How a node uses it (UMyNode derives from UBlueprintAsyncActionBase; the job's results here are (UThing*, bool)):
 *
 *   // The node's work item: its own copies of the inputs, the job, and nothing that refers to the node.
 *   class FMyNodeTask final : public TAsyncNodeWork<FMyNodeTask, UThing*, bool>
 *   {
 *   public:
 *       FMyNodeTask(const FString& InPath, const FCompletion& Completion) : TAsyncNodeWork(Completion), Path(InPath) {}
 *       FResults DoJob() { ...blocking work...; return {Thing, bSucceeded}; }    // pool thread
 *   private:
 *       FString Path;
 *   };
 *
 *   // In the node's (public, reflected) header: TDelegate<void(UThing*, bool)> CompletionDelegate (the same type as
 *   // FMyNodeTask::FCompletion), FAsyncNodeJobGate JobGate (engine header Async/AsyncNodeJobGate.h), result fields.
 *   void UMyNode::Activate()                                                   // game thread
 *   {
 *       if (!JobGate.TryBegin()) return;                  // a job of this node still runs: ignore the call
 *       CompletionDelegate.BindUObject(this, &UMyNode::HandleDone);          // weak binding
 *       FMyNodeTask::Start(new FMyNodeTask(Path, CompletionDelegate));
 *   }
 *   void UMyNode::HandleDone(UThing* Thing, bool bOk)                        // the job's thread, GC held off
 *   {
 *       CompletionDelegate.Unbind();
 *       Result = Thing; bResult = bOk;
 *       PostToGameThread<&UMyNode::BroadcastResult>(this);                    // holds the node weakly; last step
 *   }
 *   void UMyNode::BroadcastResult()                                          // game thread
 *   {
 *       JobGate.End();                 // first: a pin handler may Activate again, and the results are read here
 *       bResult ? Succeeded.Broadcast(Result) : Failed.Broadcast();
 *   }
 *
 * Guarantees: the job runs exactly once, also when the pool abandons the item at its shutdown; the handler runs only
 * when the node still exists, and the collector cannot destroy the node from the weak check until the handler
 * returns (the item holds FGCScopeGuard meanwhile); the item deletes itself afterwards; the game-thread function
 * runs later, never inside Activate, and does nothing once the node is gone.
 */
template<typename TDerived, typename... ResultTypes>
class TAsyncNodeWork : public IQueuedWork
{
public:
    /** The node's completion delegate, called with the job's results. */
    using FCompletion = TDelegate<void(ResultTypes...)>;
    /** What DoJob returns: the arguments of the completion call. */
    using FResults = std::tuple<ResultTypes...>;

    /**
     * Hands Work over: a memory barrier, so that its construction is complete before another thread takes it, then
     * the global pool at normal priority. With no pool the job and the report run now, before this returns. Work
     * deletes itself at the end of its run; the caller must not touch it afterwards.
     */
    static void Start(TDerived* Work)
    {
        FPlatformMisc::MemoryBarrier();
        if (GThreadPool)
        {
            GThreadPool->AddQueuedWork(Work, EQueuedWorkPriority::Normal);
        }
        else
        {
            Work->Run();
        }
    }

protected:
    explicit TAsyncNodeWork(const FCompletion& InCompletionDelegate) : CompletionDelegate(InCompletionDelegate) {}

private:
    void DoThreadedWork() final { Run(); }

    // Queued work is never dropped: an item the pool discards still runs its job and reports.
    void Abandon() final { Run(); }

    void Run()
    {
        FResults Results = static_cast<TDerived*>(this)->DoJob();
        {
            // Between the weak check and the handler's last write no collection may destroy the node.
            const FGCScopeGuard Guard;
            std::apply([this](auto&&... Args)
                       { CompletionDelegate.ExecuteIfBound(std::forward<decltype(Args)>(Args)...); },
                       std::move(Results));
        }
        delete static_cast<TDerived*>(this);
    }

    FCompletion CompletionDelegate;
};

/**
 * Posts Method of Node to the game thread. The posted function holds nothing but a weak reference to Node and does
 * nothing when Node is gone by the time it runs.
 */
template<auto Method, typename TNode>
void PostToGameThread(TNode* Node)
{
    RunOnNamedThread(ENamedThreads::GameThread,
                     [WeakNode = TWeakObjectPtr<TNode>(Node)]()
                     {
                         if (TNode* const Resolved = WeakNode.Get())
                         {
                             (Resolved->*Method)();
                         }
                     });
}
