#pragma once

#include "CoreTypes.h"

#include <atomic>

/** Miscellaneous platform facts. */
struct FPlatformMisc
{
    /** Longest target name kept, terminator included. */
    static constexpr int32 MaxTargetNameSize = 128;

    /** Records the build target's name (bounded copy, always terminated). Usable during static initialisation. */
    static void SetUBTTargetName(const TCHAR* InName);
    /** The build target's name; "UnrealGame" until set. */
    static const TCHAR* GetUBTTargetName();
    /** Number of hardware threads (at least 1). */
    static int32 NumberOfCoresIncludingHyperthreads();
    /** Number of threads worth giving a worker pool (at least 1). */
    static int32 NumberOfWorkerThreadsToSpawn();
    /**
     * A full fence: every write made before it is visible to another thread before any write made after it, such as
     * the hand-over of an object to a worker.
     */
    static void MemoryBarrier()
    {
#if defined(__SANITIZE_THREAD__)
        // ThreadSanitizer does not take fences; a locked read-modify-write is a full barrier on the hardware too.
        static std::atomic<int32> FenceWord{0};
        FenceWord.fetch_add(0, std::memory_order_seq_cst);
#else
        std::atomic_thread_fence(std::memory_order_seq_cst);
#endif
    }
};
