/*
 * Runs animation updates either at once or queued for a parallel batch. UpdateAnimation records
 * each request and then does the work on the spot or appends it to a global, mutex-guarded queue.
 * RunPendingParallelUpdates drains that queue, groups it into one job per instance, waits for the
 * jobs and then completes each update on the calling thread. RunUpdateWork may therefore run on a
 * pool thread, while CompleteUpdate runs on the thread that called UpdateAnimation or the drain.
 */
#include "Animation/AnimInstance.h"

#include <condition_variable>
#include <mutex>
#include <vector>

#include "HAL/ConsoleManager.h"
#include "HAL/PlatformTLS.h"
#include "Misc/QueuedThreadPool.h"
#include "UObject/WeakObjectPtr.h"

namespace
{
struct FPendingUpdate
{
    // Weak, so a queued update does not keep its instance alive; updates of an instance that has
    // gone are dropped when the queue is drained.
    TWeakObjectPtr<UAnimInstance> Instance;
    float DeltaSeconds = 0.0f;
};

struct FPendingUpdates
{
    std::mutex Mutex;
    std::vector<FPendingUpdate> Updates;
};

FPendingUpdates& GetPendingUpdates()
{
    static FPendingUpdates Pending;
    return Pending;
}

/** Counts finished worker jobs so the game thread can wait for all of them. */
class FJobCounter
{
public:
    void Finish()
    {
        std::lock_guard Lock(Mutex);
        ++NumFinished;
        // Notifying under the lock keeps the waiter from returning, and destroying this counter,
        // before notify_all is done.
        Changed.notify_all();
    }

    void WaitFor(int32 Count)
    {
        std::unique_lock Lock(Mutex);
        // The predicate covers jobs that finished before the wait began, and a Count of 0 returns
        // at once.
        Changed.wait(Lock, [&] { return NumFinished >= Count; });
    }

private:
    std::mutex Mutex;
    std::condition_variable Changed;
    int32 NumFinished = 0;
};
} // namespace

/** The work of every queued update of one instance, in queue order, as one pool job. */
class FAnimUpdateJob final : public IQueuedWork
{
public:
    FAnimUpdateJob(UAnimInstance* InInstance, FJobCounter* InCounter) : Instance(InInstance), Counter(InCounter) {}

    void DoThreadedWork() override
    {
        for (const float DeltaSeconds : Deltas)
        {
            Instance->RunUpdateWork(DeltaSeconds);
        }
        // Must stay last: once the final job has reported, the waiting thread may destroy the jobs
        // and the counter.
        Counter->Finish();
    }

    // An abandoned job still does its work and reports, otherwise WaitFor would never reach its
    // count.
    void Abandon() override { DoThreadedWork(); }

    UAnimInstance* Instance;
    FJobCounter* Counter;
    std::vector<float> Deltas;
};

UAnimInstance::UAnimInstance()
    : bUseMultiThreadedAnimationUpdate(true), AccumulatedTime(0.0), NumCompletedUpdates(0), NumPendingUpdates(0),
      LastUpdateThreadId(0)
{
}

// With the Default flag, a step of 0.016 without root motion is queued if both parallel switches
// are on, while a step of 0 runs immediately. Any other flag queues the update, even when root
// motion is needed.
void UAnimInstance::UpdateAnimation(float DeltaSeconds, bool bNeedsValidRootMotion, EUpdateAnimationFlag UpdateFlag)
{
    // The console variable (a locked lookup) is read last, only when nothing cheaper has decided already.
    const bool bRunNow = UpdateFlag == EUpdateAnimationFlag::Default &&
                         (bNeedsValidRootMotion || DeltaSeconds == 0.0f || !bUseMultiThreadedAnimationUpdate ||
                          FConsoleVariables::GetInt(TEXT("a.ParallelAnimUpdate"), 1) == 0);

    FAnimUpdateRecord Record;
    Record.DeltaSeconds = DeltaSeconds;
    Record.bNeedsValidRootMotion = bNeedsValidRootMotion;
    Record.Flag = UpdateFlag;
    Record.bRanImmediately = bRunNow;
    UpdateHistory.Add(Record);

    if (bRunNow)
    {
        RunUpdateWork(DeltaSeconds);
        CompleteUpdate();
        return;
    }
    ++NumPendingUpdates;
    FPendingUpdates& Pending = GetPendingUpdates();
    std::lock_guard Lock(Pending.Mutex);
    Pending.Updates.push_back(FPendingUpdate{TWeakObjectPtr<UAnimInstance>(this), DeltaSeconds});
}

// Returns the number of updates completed, not of jobs. A queue of A 0.1, B 0.2, A 0.3 gives job A
// with 0.1 and 0.3 and job B with 0.2; it waits for two jobs and returns 3.
int32 UAnimInstance::RunPendingParallelUpdates()
{
    std::vector<FPendingUpdate> Batch;
    {
        FPendingUpdates& Pending = GetPendingUpdates();
        std::lock_guard Lock(Pending.Mutex);
        // Taking the whole queue in one swap keeps the lock short and leaves it free while jobs
        // run, so an update requested from a hook can be queued for a later batch.
        Batch.swap(Pending.Updates);
    }
    if (Batch.empty())
    {
        return 0;
    }

    // One job per instance keeps an instance's updates in order and off each other's threads.
    FJobCounter Counter;
    std::vector<FAnimUpdateJob> Jobs;
    Jobs.reserve(Batch.size());
    for (const FPendingUpdate& Update : Batch)
    {
        UAnimInstance* const Instance = Update.Instance.Get();
        if (!Instance)
        {
            continue;
        }
        FAnimUpdateJob* Job = nullptr;
        for (FAnimUpdateJob& Existing : Jobs)
        {
            if (Existing.Instance == Instance)
            {
                Job = &Existing;
                break;
            }
        }
        if (!Job)
        {
            Job = &Jobs.emplace_back(Instance, &Counter);
        }
        Job->Deltas.push_back(Update.DeltaSeconds);
    }

    // Without pool threads the jobs run inline below, and the wait then finds its count already
    // reached.
    FQueuedThreadPool* const Pool = GThreadPool && GThreadPool->GetNumThreads() > 0 ? GThreadPool : nullptr;
    for (FAnimUpdateJob& Job : Jobs)
    {
        if (Pool)
        {
            Pool->AddQueuedWork(&Job, EQueuedWorkPriority::High);
        }
        else
        {
            Job.DoThreadedWork();
        }
    }
    // The pool holds raw pointers to these local jobs, so this function must not go on before they
    // have all finished.
    Counter.WaitFor(static_cast<int32>(Jobs.size()));

    int32 NumCompleted = 0;
    for (FAnimUpdateJob& Job : Jobs)
    {
        for (size_t Index = 0; Index < Job.Deltas.size(); ++Index)
        {
            // Lowered before the hook runs, so with two updates queued the hook sees 1 and then 0
            // still pending.
            --Job.Instance->NumPendingUpdates;
            Job.Instance->CompleteUpdate();
            ++NumCompleted;
        }
    }
    return NumCompleted;
}

const TArray<FAnimUpdateRecord>& UAnimInstance::GetUpdateHistory() const
{
    return UpdateHistory;
}

double UAnimInstance::GetAccumulatedTime() const
{
    return AccumulatedTime;
}

int32 UAnimInstance::GetNumCompletedUpdates() const
{
    return NumCompletedUpdates;
}

bool UAnimInstance::HasPendingParallelUpdate() const
{
    return NumPendingUpdates > 0;
}

uint32 UAnimInstance::GetLastUpdateThreadId() const
{
    return LastUpdateThreadId;
}

void UAnimInstance::NativeUpdateAnimation(float DeltaSeconds) {}

void UAnimInstance::NativePostUpdateAnimation() {}

// May run on a pool thread, so NativeUpdateAnimation overrides must not rely on being on the game
// thread.
void UAnimInstance::RunUpdateWork(float DeltaSeconds)
{
    AccumulatedTime += DeltaSeconds;
    LastUpdateThreadId = FPlatformTLS::GetCurrentThreadId();
    NativeUpdateAnimation(DeltaSeconds);
}

void UAnimInstance::CompleteUpdate()
{
    ++NumCompletedUpdates;
    NativePostUpdateAnimation();
}
