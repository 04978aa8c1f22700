#include "Async/TaskGraphInterfaces.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "Logging/LogMacros.h"
#include "Misc/GameThread.h"
#include "Misc/QueuedThreadPool.h"

namespace
{
struct FTaskQueues
{
    std::mutex Mutex;
    std::vector<TUniqueFunction<void()>> GameThreadTasks;

    std::mutex DetachedMutex;
    std::condition_variable DetachedDone;
    int32 NumDetached = 0;
};

FTaskQueues& GetQueues()
{
    static FTaskQueues Queues;
    return Queues;
}

void RunOnOwnThread(TUniqueFunction<void()>&& Function);

/** Adapts a function to the pool's work interface; deletes itself once run or abandoned. */
class FFunctionWork final : public IQueuedWork
{
public:
    explicit FFunctionWork(TUniqueFunction<void()>&& InFunction) : Function(std::move(InFunction)) {}

    /** Queues the work on Pool. */
    void Queue(FQueuedThreadPool& Pool)
    {
        FFunctionWork* const Enclosing = BeingQueued;
        BeingQueued = this;
        Pool.AddQueuedWork(this);
        BeingQueued = Enclosing;
    }

    void DoThreadedWork() override { Run(); }

    void Abandon() override
    {
        // A pool that stopped after the caller saw it running abandons at once: running here would run the task
        // inside QueueTask.
        if (BeingQueued == this)
        {
            RunOnOwnThread(std::move(Function));
            delete this;
            return;
        }
        Run();
    }

private:
    /** The work this thread is passing to AddQueuedWork right now. */
    static thread_local FFunctionWork* BeingQueued;

    void Run()
    {
        Function();
        delete this;
    }

    TUniqueFunction<void()> Function;
};

thread_local FFunctionWork* FFunctionWork::BeingQueued = nullptr;

void RunOnOwnThread(TUniqueFunction<void()>&& Function)
{
    FTaskQueues& Queues = GetQueues();
    {
        std::lock_guard Lock(Queues.DetachedMutex);
        ++Queues.NumDetached;
    }
    std::thread(
        [Function = std::move(Function)]() mutable
        {
            Function();
            // Destroy what the function captured before Shutdown may return.
            Function = TUniqueFunction<void()>();
            FTaskQueues& Queues = GetQueues();
            std::lock_guard Lock(Queues.DetachedMutex);
            --Queues.NumDetached;
            Queues.DetachedDone.notify_all();
        })
        .detach();
}
} // namespace

FTaskGraphInterface& FTaskGraphInterface::Get()
{
    static FTaskGraphInterface Instance;
    return Instance;
}

void FTaskGraphInterface::QueueTask(ENamedThreads::Type Thread, TUniqueFunction<void()> Function)
{
    if (!Function)
    {
        return;
    }
    if (Thread == ENamedThreads::GameThread)
    {
        FTaskQueues& Queues = GetQueues();
        std::lock_guard Lock(Queues.Mutex);
        Queues.GameThreadTasks.push_back(std::move(Function));
        return;
    }
    if (GThreadPool && GThreadPool->GetNumThreads() > 0)
    {
        (new FFunctionWork(std::move(Function)))->Queue(*GThreadPool);
        return;
    }
    RunOnOwnThread(std::move(Function));
}

int32 FTaskGraphInterface::ProcessThreadUntilIdle(ENamedThreads::Type Thread)
{
    if (Thread != ENamedThreads::GameThread)
    {
        return 0;
    }
    if (!IsInGameThread())
    {
        UE_LOG(LogTaskGraph, Error, "%s", "ProcessThreadUntilIdle(GameThread) called off the game thread; nothing ran");
        return 0;
    }
    std::vector<TUniqueFunction<void()>> Batch;
    {
        FTaskQueues& Queues = GetQueues();
        std::lock_guard Lock(Queues.Mutex);
        Batch.swap(Queues.GameThreadTasks);
    }
    for (TUniqueFunction<void()>& Function : Batch)
    {
        Function();
    }
    return static_cast<int32>(Batch.size());
}

int32 FTaskGraphInterface::GetNumQueuedTasks(ENamedThreads::Type Thread) const
{
    if (Thread != ENamedThreads::GameThread)
    {
        return 0;
    }
    FTaskQueues& Queues = GetQueues();
    std::lock_guard Lock(Queues.Mutex);
    return static_cast<int32>(Queues.GameThreadTasks.size());
}

void FTaskGraphInterface::Shutdown()
{
    FTaskQueues& Queues = GetQueues();
    {
        std::unique_lock Lock(Queues.DetachedMutex);
        Queues.DetachedDone.wait(Lock, [&Queues] { return Queues.NumDetached == 0; });
    }
    std::vector<TUniqueFunction<void()>> Dropped;
    {
        std::lock_guard Lock(Queues.Mutex);
        Dropped.swap(Queues.GameThreadTasks);
    }
}
