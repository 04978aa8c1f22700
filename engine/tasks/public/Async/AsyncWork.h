#pragma once

#include <utility>

#include "CoreTypes.h"
#include "Misc/QueuedThreadPool.h"
#include "Stats/Stats.h"

/**
 * Runs a TTask once, on a pool or the calling thread, then deletes itself. Create it with new.
 * TTask provides void DoWork() and TStatId GetStatId() const. Abandoning it (pool shutdown) still runs the work.
 */
template<class TTask>
class FAutoDeleteAsyncTask final : private IQueuedWork
{
public:
    /** Builds the task from Args. */
    template<class... ArgTypes>
    explicit FAutoDeleteAsyncTask(ArgTypes&&... Args) : Task(std::forward<ArgTypes>(Args)...)
    {
    }

    /** Runs the work now on the calling thread; this object is deleted afterwards. */
    void StartSynchronousTask() { Run(); }

    /** Queues the work on Pool, or runs it now on the calling thread when Pool is null; deleted afterwards. */
    void StartBackgroundTask(FQueuedThreadPool* Pool = GThreadPool)
    {
        if (Pool)
        {
            Pool->AddQueuedWork(this);
        }
        else
        {
            Run();
        }
    }

    /** The task object, for setting it up before starting. */
    TTask& GetTask() { return Task; }

private:
    void DoThreadedWork() override { Run(); }

    void Abandon() override { Run(); }

    void Run()
    {
        Task.DoWork();
        delete this;
    }

    TTask Task;
};
