#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "Async/AsyncWork.h"
#include "HAL/PlatformTLS.h"
#include "Misc/QueuedThreadPool.h"

namespace
{
/** What the tasks of one test report back; the tests wait on it without a deadline. */
struct FTaskReport
{
    std::mutex Mutex;
    std::condition_variable Changed;
    int32 NumRuns = 0;
    int32 NumDestroyed = 0;
    uint32 LastThreadId = 0;

    void WaitUntilDestroyed(int32 Count)
    {
        std::unique_lock Lock(Mutex);
        Changed.wait(Lock, [&] { return NumDestroyed >= Count; });
    }
};

class FReportingTask
{
public:
    explicit FReportingTask(FTaskReport& InReport) : Report(InReport) {}

    ~FReportingTask()
    {
        std::lock_guard Lock(Report.Mutex);
        ++Report.NumDestroyed;
        Report.Changed.notify_all();
    }

    void DoWork()
    {
        std::lock_guard Lock(Report.Mutex);
        ++Report.NumRuns;
        Report.LastThreadId = FPlatformTLS::GetCurrentThreadId();
    }

    TStatId GetStatId() const { RETURN_QUICK_DECLARE_CYCLE_STAT(FReportingTask, STATGROUP_ThreadPoolAsyncTasks); }

private:
    FTaskReport& Report;
};

/** Holds the only worker of a pool until released. */
class FGateTask
{
public:
    FGateTask(std::atomic<bool>& InStarted, std::atomic<bool>& InOpen) : Started(InStarted), Open(InOpen) {}

    void DoWork()
    {
        Started = true;
        Started.notify_all();
        Open.wait(false);
    }

    TStatId GetStatId() const { return TStatId(); }

private:
    std::atomic<bool>& Started;
    std::atomic<bool>& Open;
};
} // namespace

class FAutoDeleteAsyncTaskTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SavedPool = GThreadPool;
        Pool = FQueuedThreadPool::Allocate();
        ASSERT_TRUE(Pool->Create(2, TEXT("TaskTest")));
    }

    void TearDown() override
    {
        Pool->Destroy();
        delete Pool;
        GThreadPool = SavedPool;
    }

    FQueuedThreadPool* SavedPool = nullptr;
    FQueuedThreadPool* Pool = nullptr;
    FTaskReport Report;
    const uint32 TestThread = FPlatformTLS::GetCurrentThreadId();
};

TEST_F(FAutoDeleteAsyncTaskTest, BackgroundTaskRunsOnAPoolWorkerThenDeletesItself)
{
    (new FAutoDeleteAsyncTask<FReportingTask>(Report))->StartBackgroundTask(Pool);
    Report.WaitUntilDestroyed(1);

    EXPECT_EQ(Report.NumRuns, 1);
    EXPECT_NE(Report.LastThreadId, TestThread);
}

TEST_F(FAutoDeleteAsyncTaskTest, DefaultPoolIsTheGlobalOne)
{
    GThreadPool = Pool;
    (new FAutoDeleteAsyncTask<FReportingTask>(Report))->StartBackgroundTask();
    Report.WaitUntilDestroyed(1);

    EXPECT_EQ(Report.NumRuns, 1);
    EXPECT_NE(Report.LastThreadId, TestThread);
}

TEST_F(FAutoDeleteAsyncTaskTest, WithoutAPoolTheWorkRunsAtOnceOnTheCaller)
{
    // A -nothreadpool boot leaves the global pool null.
    GThreadPool = nullptr;
    struct FCase
    {
        const char* Name;
        void (*Start)(FAutoDeleteAsyncTask<FReportingTask>*);
    };
    const FCase Cases[] = {
        {"default pool", [](FAutoDeleteAsyncTask<FReportingTask>* Task) { Task->StartBackgroundTask(); }},
        {"explicit null pool", [](FAutoDeleteAsyncTask<FReportingTask>* Task) { Task->StartBackgroundTask(nullptr); }},
        {"synchronous", [](FAutoDeleteAsyncTask<FReportingTask>* Task) { Task->StartSynchronousTask(); }},
    };
    int32 Expected = 0;
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        Case.Start(new FAutoDeleteAsyncTask<FReportingTask>(Report));
        ++Expected;
        EXPECT_EQ(Report.NumRuns, Expected);
        EXPECT_EQ(Report.NumDestroyed, Expected);
        EXPECT_EQ(Report.LastThreadId, TestThread);
    }
}

TEST_F(FAutoDeleteAsyncTaskTest, AbandonedTaskStillRunsItsWork)
{
    FQueuedThreadPool* const SingleThreadPool = FQueuedThreadPool::Allocate();
    ASSERT_TRUE(SingleThreadPool->Create(1, TEXT("TaskTest")));
    std::atomic<bool> GateStarted{false};
    std::atomic<bool> GateOpen{false};
    (new FAutoDeleteAsyncTask<FGateTask>(GateStarted, GateOpen))->StartBackgroundTask(SingleThreadPool);
    GateStarted.wait(false);
    (new FAutoDeleteAsyncTask<FReportingTask>(Report))->StartBackgroundTask(SingleThreadPool);

    std::thread Destroyer([SingleThreadPool] { SingleThreadPool->Destroy(); });
    Report.WaitUntilDestroyed(1);
    GateOpen = true;
    GateOpen.notify_all();
    Destroyer.join();
    delete SingleThreadPool;

    EXPECT_EQ(Report.NumRuns, 1);
}
