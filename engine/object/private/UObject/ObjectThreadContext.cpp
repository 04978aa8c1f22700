/*
 * Keeps one process-wide atomic thread id that decides which thread counts as the object layer's
 * game thread. Queries first claim a zero id for the calling thread, while SetGameThreadId
 * overwrites whatever is stored.
 */
#include "UObject/UObjectThreadContext.h"

#include "HAL/PlatformTLS.h"
#include "ObjectInternals.h"

#include <atomic>

namespace
{
// Zero means "not chosen yet": the first thread that asks becomes the game thread.
std::atomic<uint32> GObjectGameThreadId{0};
} // namespace

void SetGameThreadId(uint32 ThreadId)
{
    GObjectGameThreadId.store(ThreadId, std::memory_order_release);
}

uint32 GetGameThreadIdForObjects()
{
    UE::CoreUObject::Private::TouchObjectThreadContext();
    return GObjectGameThreadId.load(std::memory_order_acquire);
}

bool IsInGameThreadForObjects()
{
    return GetGameThreadIdForObjects() == FPlatformTLS::GetCurrentThreadId();
}

namespace UE::CoreUObject::Private
{
void TouchObjectThreadContext()
{
    if (GObjectGameThreadId.load(std::memory_order_acquire) == 0)
    {
        uint32 Expected = 0;
        // The exchange succeeds only while the id is still zero, so of two racing threads one wins
        // and the other keeps the winner's id.
        GObjectGameThreadId.compare_exchange_strong(Expected, FPlatformTLS::GetCurrentThreadId());
    }
}
} // namespace UE::CoreUObject::Private
