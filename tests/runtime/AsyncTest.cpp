#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "Async/Async.h"
#include "Async/TaskGraphInterfaces.h"
#include "HAL/PlatformTLS.h"
#include "Logging/LogMacros.h"
#include "Misc/GameThread.h"
#include "Misc/QueuedThreadPool.h"

class FAsyncTaskTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SavedPool = GThreadPool;
        SetGameThread();
        FTaskGraphInterface::Get().Shutdown();
    }

    void TearDown() override
    {
        FTaskGraphInterface::Get().Shutdown();
        if (OwnPool)
        {
            OwnPool->Destroy();
            delete OwnPool;
        }
        GThreadPool = SavedPool;
    }

    static int32 Drain() { return FTaskGraphInterface::Get().ProcessThreadUntilIdle(ENamedThreads::GameThread); }

    FQueuedThreadPool* SavedPool = nullptr;
    FQueuedThreadPool* OwnPool = nullptr;
};

TEST_F(FAsyncTaskTest, GameThreadTaskPostedOnTheGameThreadWaitsForTheNextDrain)
{
    int32 NumRuns = 0;
    AsyncTask(ENamedThreads::GameThread, [&NumRuns] { ++NumRuns; });
    EXPECT_EQ(NumRuns, 0);

    EXPECT_EQ(Drain(), 1);
    EXPECT_EQ(NumRuns, 1);
    EXPECT_EQ(Drain(), 0);
    EXPECT_EQ(NumRuns, 1);
}

TEST_F(FAsyncTaskTest, TasksPostedWhileDrainingRunInTheFollowingDrain)
{
    std::vector<int32> Order;
    AsyncTask(ENamedThreads::GameThread,
              [&Order]
              {
                  Order.push_back(1);
                  AsyncTask(ENamedThreads::GameThread, [&Order] { Order.push_back(3); });
              });
    AsyncTask(ENamedThreads::GameThread, [&Order] { Order.push_back(2); });

    Drain();
    EXPECT_EQ(Order, (std::vector<int32>{1, 2}));
    Drain();
    EXPECT_EQ(Order, (std::vector<int32>{1, 2, 3}));
}

TEST_F(FAsyncTaskTest, GameThreadTasksPostedFromWorkersRunOnTheGameThread)
{
    constexpr int32 NumPosters = 4;
    std::mutex Mutex;
    std::vector<uint32> RunOn;
    std::vector<std::thread> Posters;
    for (int32 Index = 0; Index < NumPosters; ++Index)
    {
        Posters.emplace_back(
            [&]
            {
                AsyncTask(ENamedThreads::GameThread,
                          [&]
                          {
                              std::lock_guard Lock(Mutex);
                              RunOn.push_back(FPlatformTLS::GetCurrentThreadId());
                          });
            });
    }
    for (std::thread& Poster : Posters)
    {
        Poster.join();
    }
    EXPECT_TRUE(RunOn.empty());
    EXPECT_EQ(FTaskGraphInterface::Get().GetNumQueuedTasks(ENamedThreads::GameThread), NumPosters);

    EXPECT_EQ(Drain(), NumPosters);
    EXPECT_EQ(RunOn, std::vector<uint32>(NumPosters, GGameThreadId));
}

TEST_F(FAsyncTaskTest, DrainOffTheGameThreadRunsNothingAndSaysSo)
{
    std::atomic<int32> NumErrors{0};
    const int32 Sink = FLogSinks::Add([&NumErrors](ELogVerbosity Verbosity, const FString&, const FString&)
                                      { NumErrors += Verbosity == ELogVerbosity::Error ? 1 : 0; });
    int32 NumRuns = 0;
    AsyncTask(ENamedThreads::GameThread, [&NumRuns] { ++NumRuns; });
    int32 RanOnWorker = -1;
    std::thread([&RanOnWorker] { RanOnWorker = Drain(); }).join();
    FLogSinks::Remove(Sink);

    EXPECT_EQ(RanOnWorker, 0);
    EXPECT_EQ(NumErrors, 1);
    EXPECT_EQ(NumRuns, 0);
    EXPECT_EQ(Drain(), 1);
}

/** A pool caught stopping: it still reports its threads, but abandons work added to it, as a stopped pool does. */
class FStoppingPool final : public FQueuedThreadPool
{
public:
    bool Create(uint32, const TCHAR*) override { return false; }
    void Destroy() override {}
    void AddQueuedWork(IQueuedWork* Work, EQueuedWorkPriority) override { Work->Abandon(); }
    bool RetractQueuedWork(IQueuedWork*) override { return false; }
    int32 GetNumThreads() const override { return 1; }
};

TEST_F(FAsyncTaskTest, AnyThreadTaskPostedAsThePoolStopsStillRunsOutsideThePostingCall)
{
    FStoppingPool Stopping;
    GThreadPool = &Stopping;
    const std::shared_ptr<std::atomic<uint32>> RanOn = std::make_shared<std::atomic<uint32>>(0);
    AsyncTask(ENamedThreads::AnyThread,
              [RanOn]
              {
                  RanOn->store(FPlatformTLS::GetCurrentThreadId());
                  RanOn->notify_all();
              });
    RanOn->wait(0);
    EXPECT_NE(RanOn->load(), FPlatformTLS::GetCurrentThreadId());
}

TEST_F(FAsyncTaskTest, AnyThreadTaskRunsOffTheGameThreadWithOrWithoutAPool)
{
    OwnPool = FQueuedThreadPool::Allocate();
    ASSERT_TRUE(OwnPool->Create(2, TEXT("AsyncTest")));
    struct FCase
    {
        const char* Name;
        FQueuedThreadPool* Pool;
    };
    const FCase Cases[] = {{"pool", OwnPool}, {"no pool", nullptr}};
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        GThreadPool = Case.Pool;
        // Shared: the task may still be notifying when the wait below returns.
        const std::shared_ptr<std::atomic<uint32>> RanOn = std::make_shared<std::atomic<uint32>>(0);
        AsyncTask(ENamedThreads::AnyThread,
                  [RanOn]
                  {
                      RanOn->store(FPlatformTLS::GetCurrentThreadId());
                      RanOn->notify_all();
                  });
        RanOn->wait(0);
        EXPECT_NE(RanOn->load(), GGameThreadId);
    }
}
