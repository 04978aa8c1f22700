#pragma once

#include <atomic>

/**
 * Whether a node's job runs: Activate claims it on the game thread, the handler releases it as its last step on the
 * job's thread. Keeps a second Activate from meeting the running job's handler on the completion delegate.
 */
class FAsyncNodeJobGate
{
public:
	/** True when no job was running; the caller then starts one. */
	bool TryBegin()
	{
		bool bExpected = false;
		return bRunning.compare_exchange_strong(bExpected, true, std::memory_order_acq_rel);
	}

	/** Ends the job; every write before it is seen by the TryBegin that follows. */
	void End()
	{
		bRunning.store(false, std::memory_order_release);
	}

	/** Whether a job is running now. */
	bool IsRunning() const
	{
		return bRunning.load(std::memory_order_acquire);
	}

private:
	std::atomic<bool> bRunning{false};
};
