#pragma once

#include <atomic>

/**
 * Whether a node's job is out: Activate claims it on the game thread, and the game-thread task that broadcasts the
 * outcome releases it before it broadcasts, so a pin handler may start the next job. Keeps a second Activate from
 * meeting the running job's handler on the completion delegate and from overwriting results not yet broadcast.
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

    /** Ends the job (on the game thread, like TryBegin). */
    void End() { bRunning.store(false, std::memory_order_release); }

    /** Whether a job is running now. */
    bool IsRunning() const { return bRunning.load(std::memory_order_acquire); }

private:
    std::atomic<bool> bRunning{false};
};
