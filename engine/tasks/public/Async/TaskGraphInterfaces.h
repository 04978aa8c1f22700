#pragma once

#include "CoreTypes.h"
#include "Templates/Function.h"

/** Where a task posted with AsyncTask runs. */
namespace ENamedThreads
{
enum Type : int32
{
    /** Queued, then run by the game thread's next ProcessThreadUntilIdle. */
    GameThread,
    /** On a worker of GThreadPool, or a thread of its own when there is no pool. */
    AnyThread
};
}

/** The engine's task queues. */
class FTaskGraphInterface
{
public:
    /** The single instance; usable from any thread and from static initialisers. */
    static FTaskGraphInterface& Get();

    /** Queues Function for Thread. Never runs it inside this call. Thread-safe. */
    void QueueTask(ENamedThreads::Type Thread, TUniqueFunction<void()> Function);

    /**
     * Runs the tasks queued for Thread (only GameThread has a queue) on the calling thread, which must be that
     * thread. Tasks queued while it runs wait for the next call. Returns how many ran.
     */
    int32 ProcessThreadUntilIdle(ENamedThreads::Type Thread);

    /** Number of tasks waiting in Thread's queue. */
    int32 GetNumQueuedTasks(ENamedThreads::Type Thread) const;

    /** Drops the queued game-thread tasks without running them and waits for tasks running on their own threads. */
    void Shutdown();

private:
    FTaskGraphInterface() = default;
    FTaskGraphInterface(const FTaskGraphInterface&) = delete;
    FTaskGraphInterface& operator=(const FTaskGraphInterface&) = delete;
    ~FTaskGraphInterface() = default;
};
