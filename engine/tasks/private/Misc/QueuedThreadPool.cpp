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
		~FQueuedThreadPoolBase() override
		{
			Destroy();
		}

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
					return;
				}
				bDestroying = true;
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
			std::unique_lock Lock(Mutex);
			bDestroying = false;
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

		mutable std::mutex Mutex;
		std::condition_variable WorkAvailable;
		std::deque<IQueuedWork*> Queues[NumPriorities];
		std::vector<std::thread> Threads;
		bool bRunning = false;
		bool bDestroying = false;
	};
}

FQueuedThreadPool* FQueuedThreadPool::Allocate()
{
	return new FQueuedThreadPoolBase();
}
