#include "Misc/QueuedThreadPool.h"

#include <pthread.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Containers/StringConv.h"

FQueuedThreadPool* GThreadPool = nullptr;

IQueuedWork::~IQueuedWork() = default;

FQueuedThreadPool::~FQueuedThreadPool() = default;

namespace
{
constexpr int32 NumPriorities = static_cast<int32>(EQueuedWorkPriority::Count);

class FQueuedThreadPoolBase final : public FQueuedThreadPool
{
public:
    ~FQueuedThreadPoolBase() override { Destroy(); }

    bool Create(uint32 NumThreads, const TCHAR* Name) override
    {
        std::unique_lock Lock(Mutex);
        if (!Threads.empty() || bDestroying)
        {
            return false;
        }
        bRunning = true;
        const std::string BaseName = Name ? std::string(FTCHARToUTF8(Name).Get()) : std::string("Pool");
        const uint32 Count = std::max<uint32>(NumThreads, 1);
        for (uint32 Index = 0; Index < Count; ++Index)
        {
            Threads.emplace_back([this] { WorkerLoop(); });
            // Linux limits thread names to 15 characters.
            const std::string ThreadName = (BaseName + " " + std::to_string(Index)).substr(0, 15);
            pthread_setname_np(Threads.back().native_handle(), ThreadName.c_str());
        }
        return true;
    }

    void Destroy() override
    {
        std::vector<IQueuedWork*> Abandoned;
        std::vector<std::thread> ToJoin;
        {
            std::unique_lock Lock(Mutex);
            if (bDestroying)
            {
                // Another thread is shutting the pool down: return only once it has, as the caller may delete the
                // pool. Neither a worker of this pool (being joined) nor abandoned work run by that shutdown can wait.
                if (WorkerOfPool != this && DestroyingThread != std::this_thread::get_id())
                {
                    DestroyDone.wait(Lock, [this] { return !bDestroying; });
                }
                return;
            }
            bDestroying = true;
            DestroyingThread = std::this_thread::get_id();
            bRunning = false;
            for (std::deque<IQueuedWork*>& Queue : Queues)
            {
                Abandoned.insert(Abandoned.end(), Queue.begin(), Queue.end());
                Queue.clear();
            }
            ToJoin.swap(Threads);
        }
        WorkAvailable.notify_all();
        // Abandoned work may queue more work on this pool; it is abandoned at once since the pool no longer runs.
        for (IQueuedWork* Work : Abandoned)
        {
            Work->Abandon();
        }
        for (std::thread& Thread : ToJoin)
        {
            Thread.join();
        }
        {
            std::unique_lock Lock(Mutex);
            bDestroying = false;
            DestroyingThread = std::thread::id();
        }
        DestroyDone.notify_all();
    }

    void AddQueuedWork(IQueuedWork* Work, EQueuedWorkPriority Priority) override
    {
        if (!Work)
        {
            return;
        }
        {
            std::unique_lock Lock(Mutex);
            if (bRunning)
            {
                Queues[ClampPriority(Priority)].push_back(Work);
                Lock.unlock();
                WorkAvailable.notify_one();
                return;
            }
        }
        Work->Abandon();
    }

    bool RetractQueuedWork(IQueuedWork* Work) override
    {
        std::unique_lock Lock(Mutex);
        for (std::deque<IQueuedWork*>& Queue : Queues)
        {
            const auto Found = std::find(Queue.begin(), Queue.end(), Work);
            if (Found != Queue.end())
            {
                Queue.erase(Found);
                return true;
            }
        }
        return false;
    }

    int32 GetNumThreads() const override
    {
        std::unique_lock Lock(Mutex);
        return static_cast<int32>(Threads.size());
    }

private:
    static int32 ClampPriority(EQueuedWorkPriority Priority)
    {
        const int32 Index = static_cast<int32>(Priority);
        return Index < 0 || Index >= NumPriorities ? static_cast<int32>(EQueuedWorkPriority::Normal) : Index;
    }

    IQueuedWork* PopWork()
    {
        for (std::deque<IQueuedWork*>& Queue : Queues)
        {
            if (!Queue.empty())
            {
                IQueuedWork* const Work = Queue.front();
                Queue.pop_front();
                return Work;
            }
        }
        return nullptr;
    }

    void WorkerLoop()
    {
        WorkerOfPool = this;
        std::unique_lock Lock(Mutex);
        while (true)
        {
            IQueuedWork* const Work = PopWork();
            if (Work)
            {
                Lock.unlock();
                Work->DoThreadedWork();
                Lock.lock();
                continue;
            }
            if (!bRunning)
            {
                return;
            }
            WorkAvailable.wait(Lock);
        }
    }

    /** The pool whose worker this thread is, if any. */
    static thread_local const FQueuedThreadPoolBase* WorkerOfPool;

    mutable std::mutex Mutex;
    std::condition_variable WorkAvailable;
    std::condition_variable DestroyDone;
    std::deque<IQueuedWork*> Queues[NumPriorities];
    std::vector<std::thread> Threads;
    bool bRunning = false;
    bool bDestroying = false;
    std::thread::id DestroyingThread;
};

thread_local const FQueuedThreadPoolBase* FQueuedThreadPoolBase::WorkerOfPool = nullptr;
} // namespace

FQueuedThreadPool* FQueuedThreadPool::Allocate()
{
    return new FQueuedThreadPoolBase();
}
