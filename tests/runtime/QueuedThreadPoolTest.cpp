/*
 * Checks a queued thread pool: running work on its threads, priorities, retraction, and what
 * Destroy does with queued and running items. Recording work counts its runs and abandons and
 * notifies a signal when finished, so tests wait for events instead of sleeping. Blocking work
 * holds the only thread of a pool, which lets a test fill the queue and know that nothing leaves
 * it yet. The fixture releases that blocker before it destroys the pool.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "HAL/PlatformTLS.h"
#include "Misc/QueuedThreadPool.h"

namespace
{
/** A one-way latch the tests wait on; waits without a deadline so no timing is assumed. */
class FSignal
{
public:
    void Notify()
    {
        std::lock_guard Lock(Mutex);
        // Count changes under the mutex, so a waiter cannot miss the change between testing its
        // condition and going to sleep.
        ++Count;
        Changed.notify_all();
    }

    void WaitFor(int32 Target)
    {
        std::unique_lock Lock(Mutex);
        // Returns at once if the target was reached before the call, and goes back to sleep on a
        // spurious wake-up.
        Changed.wait(Lock, [&] { return Count >= Target; });
    }

private:
    std::mutex Mutex;
    std::condition_variable Changed;
    int32 Count = 0;
};

/** Records how it was finished and on which thread. */
class FRecordingWork final : public IQueuedWork
{
public:
    explicit FRecordingWork(FSignal* InFinished = nullptr, std::vector<int32>* InOrder = nullptr, int32 InId = 0)
        : Finished(InFinished), Order(InOrder), Id(InId)
    {
    }

    void DoThreadedWork() override
    {
        ThreadId = FPlatformTLS::GetCurrentThreadId();
        if (Order)
        {
            // The vector has no lock of its own, so items that share one must run on a
            // single-thread pool.
            Order->push_back(Id);
        }
        ++NumRuns;
        if (Finished)
        {
            // Notifying comes last, so a test that returns from WaitFor sees the thread id, the
            // order and the count already written.
            Finished->Notify();
        }
    }

    void Abandon() override
    {
        ++NumAbandons;
        if (Finished)
        {
            Finished->Notify();
        }
    }

    // Both pointers are optional and not owned; whatever they point to must outlive the work item.
    FSignal* Finished;
    std::vector<int32>* Order;
    int32 Id;
    std::atomic<uint32> ThreadId{0};
    std::atomic<int32> NumRuns{0};
    std::atomic<int32> NumAbandons{0};
};

/** Occupies a worker until released, so later work stays queued. */
class FBlockingWork final : public IQueuedWork
{
public:
    void DoThreadedWork() override
    {
        // Tells the test that a worker has taken this item, before the worker goes to sleep on it.
        Started.Notify();
        std::unique_lock Lock(Mutex);
        Released.wait(Lock, [this] { return bReleased; });
    }

    void Abandon() override {}

    void Release()
    {
        std::lock_guard Lock(Mutex);
        // The flag stays set, so releasing before the worker waits, or releasing twice, is fine.
        bReleased = true;
        Released.notify_all();
    }

    FSignal Started;

private:
    std::mutex Mutex;
    std::condition_variable Released;
    bool bReleased = false;
};
} // namespace

class FQueuedThreadPoolTest : public ::testing::Test
{
protected:
    void SetUp() override { Pool = FQueuedThreadPool::Allocate(); }

    void TearDown() override
    {
        // Must come before Destroy, which joins the workers and would wait forever for one still
        // held by the blocker. Several tests have destroyed the pool already, so Destroy also has
        // to accept a second call.
        Blocker.Release();
        Pool->Destroy();
        delete Pool;
    }

    /** Creates a one-thread pool whose thread is busy until Blocker is released. */
    void CreateBlockedSingleThreadPool()
    {
        ASSERT_TRUE(Pool->Create(1, TEXT("TestPool")));
        Pool->AddQueuedWork(&Blocker);
        // Without this wait the blocker could still be in the queue when a test adds its items,
        // and those could then be abandoned, retracted or ordered together with it.
        Blocker.Started.WaitFor(1);
    }

    FQueuedThreadPool* Pool = nullptr;
    FBlockingWork Blocker;
};

TEST_F(FQueuedThreadPoolTest, WorkRunsOnWorkerThreads)
{
    ASSERT_TRUE(Pool->Create(4, TEXT("TestPool")));
    EXPECT_EQ(Pool->GetNumThreads(), 4);

    constexpr int32 NumItems = 32;
    FSignal Finished;
    std::vector<std::unique_ptr<FRecordingWork>> Items;
    for (int32 Index = 0; Index < NumItems; ++Index)
    {
        Items.push_back(std::make_unique<FRecordingWork>(&Finished));
    }
    for (const std::unique_ptr<FRecordingWork>& Item : Items)
    {
        Pool->AddQueuedWork(Item.get());
    }
    // Each of the 32 items notifies once, so reaching that count means all of them have finished.
    Finished.WaitFor(NumItems);

    const uint32 TestThread = FPlatformTLS::GetCurrentThreadId();
    for (const std::unique_ptr<FRecordingWork>& Item : Items)
    {
        EXPECT_EQ(Item->NumRuns, 1);
        EXPECT_EQ(Item->NumAbandons, 0);
        EXPECT_NE(Item->ThreadId, TestThread);
    }
}

TEST_F(FQueuedThreadPoolTest, CreateTwiceFailsAndDestroyLeavesNoThreads)
{
    ASSERT_TRUE(Pool->Create(3, TEXT("TestPool")));
    EXPECT_FALSE(Pool->Create(2, TEXT("TestPool")));
    // The failed second call must leave the 3 threads of the first untouched.
    EXPECT_EQ(Pool->GetNumThreads(), 3);
    Pool->Destroy();
    EXPECT_EQ(Pool->GetNumThreads(), 0);
}

TEST_F(FQueuedThreadPoolTest, DestroyAbandonsQueuedWorkAndWaitsForRunningWork)
{
    CreateBlockedSingleThreadPool();
    FSignal Abandoned;
    FRecordingWork Queued[3] = {FRecordingWork(&Abandoned), FRecordingWork(&Abandoned), FRecordingWork(&Abandoned)};
    for (FRecordingWork& Item : Queued)
    {
        Pool->AddQueuedWork(&Item);
    }

    // Destroy blocks joining the busy worker, so it runs on its own thread; the worker is released once the
    // queued items have been abandoned.
    std::thread Destroyer([this] { Pool->Destroy(); });
    // Releasing the blocker any earlier would let the worker take queued items and run them, and
    // the counts below would no longer be certain.
    Abandoned.WaitFor(3);
    Blocker.Release();
    Destroyer.join();

    for (const FRecordingWork& Item : Queued)
    {
        EXPECT_EQ(Item.NumAbandons, 1);
        EXPECT_EQ(Item.NumRuns, 0);
    }
    EXPECT_EQ(Pool->GetNumThreads(), 0);
}

TEST_F(FQueuedThreadPoolTest, DestroyDuringAnotherDestroyReturnsOnlyOnceThePoolIsDown)
{
    CreateBlockedSingleThreadPool();
    FSignal Abandoned;
    FRecordingWork Queued(&Abandoned);
    Pool->AddQueuedWork(&Queued);
    std::thread First([this] { Pool->Destroy(); });
    // The first Destroy has begun (it abandons before it joins) and waits for the busy worker.
    Abandoned.WaitFor(1);

    std::atomic<bool> bSecondCalled{false};
    std::thread Releaser(
        [this, &bSecondCalled]
        {
            // Spins until the test thread is about to call Destroy, so the worker is let go at
            // about the time of the second call. Either one may come first; the result has to be
            // the same.
            while (!bSecondCalled)
            {
                std::this_thread::yield();
            }
            Blocker.Release();
        });
    bSecondCalled = true;
    Pool->Destroy();
    // Only a pool that is fully down can be created again.
    const bool bCreatedAgain = Pool->Create(1, TEXT("TestPool"));
    // The result of Create was stored and is checked only after both joins, because leaving the
    // test with a joinable std::thread would end the program.
    Releaser.join();
    First.join();

    EXPECT_TRUE(bCreatedAgain);
}

TEST_F(FQueuedThreadPoolTest, WorkAddedToAStoppedPoolIsAbandonedAtOnce)
{
    FRecordingWork BeforeCreate;
    Pool->AddQueuedWork(&BeforeCreate);
    // Read without waiting: a pool with no threads has to abandon the item before AddQueuedWork
    // returns.
    EXPECT_EQ(BeforeCreate.NumAbandons, 1);

    ASSERT_TRUE(Pool->Create(2, TEXT("TestPool")));
    Pool->Destroy();
    FRecordingWork AfterDestroy;
    Pool->AddQueuedWork(&AfterDestroy);
    EXPECT_EQ(AfterDestroy.NumAbandons, 1);
    EXPECT_EQ(AfterDestroy.NumRuns, 0);
}

TEST_F(FQueuedThreadPoolTest, RetractedWorkNeverRuns)
{
    CreateBlockedSingleThreadPool();
    FSignal Finished;
    FRecordingWork Retracted(&Finished);
    FRecordingWork Kept(&Finished);
    Pool->AddQueuedWork(&Retracted);
    Pool->AddQueuedWork(&Kept);

    EXPECT_TRUE(Pool->RetractQueuedWork(&Retracted));
    // The first call took the item out of the queue, so a second one finds nothing to retract.
    EXPECT_FALSE(Pool->RetractQueuedWork(&Retracted));
    Blocker.Release();
    Finished.WaitFor(1);
    // Joins the worker, so the counts below are final.
    Pool->Destroy();

    // A retracted item is neither run nor abandoned; it goes back to the caller untouched.
    EXPECT_EQ(Retracted.NumRuns + Retracted.NumAbandons, 0);
    EXPECT_EQ(Kept.NumRuns, 1);
    EXPECT_FALSE(Pool->RetractQueuedWork(&Kept));
}

TEST_F(FQueuedThreadPoolTest, HigherPriorityWorkRunsFirst)
{
    CreateBlockedSingleThreadPool();
    FSignal Finished;
    std::vector<int32> Order;
    FRecordingWork Low(&Finished, &Order, 3);
    FRecordingWork Normal(&Finished, &Order, 2);
    FRecordingWork Highest(&Finished, &Order, 1);
    // Added from the lowest priority to the highest, so plain queue order would give 3, 2, 1. The
    // single blocked worker makes sure all three are waiting before the first is picked.
    Pool->AddQueuedWork(&Low, EQueuedWorkPriority::Low);
    Pool->AddQueuedWork(&Normal, EQueuedWorkPriority::Normal);
    Pool->AddQueuedWork(&Highest, EQueuedWorkPriority::Highest);
    Blocker.Release();
    Finished.WaitFor(3);

    EXPECT_EQ(Order, (std::vector<int32>{1, 2, 3}));
}
