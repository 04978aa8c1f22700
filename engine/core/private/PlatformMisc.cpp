/*
 * Keeps the process-wide target name and answers basic questions about the machine: hardware
 * threads, thread ids and time. The worker count builds on the core count, and the two cycle
 * functions share one unit, the nanosecond, so they must change together.
 */
#include "HAL/PlatformMisc.h"

#include "HAL/PlatformTLS.h"
#include "HAL/PlatformTime.h"
#include "Misc/CString.h"

#include <chrono>
#include <thread>
#include <sys/syscall.h>
#include <unistd.h>

namespace
{
// Constant-initialised: the target name may be set by a static initialiser of any translation unit.
TCHAR GTargetName[FPlatformMisc::MaxTargetNameSize] = u"UnrealGame";
} // namespace

void FPlatformMisc::SetUBTTargetName(const TCHAR* InName)
{
    FCString::Strncpy(GTargetName, InName ? InName : u"", UE_ARRAY_COUNT(GTargetName));
}

const TCHAR* FPlatformMisc::GetUBTTargetName()
{
    return GTargetName;
}

int32 FPlatformMisc::NumberOfCoresIncludingHyperthreads()
{
    // The standard lets this return 0 when the count is unknown.
    const unsigned Count = std::thread::hardware_concurrency();
    return Count == 0 ? 1 : static_cast<int32>(Count);
}

int32 FPlatformMisc::NumberOfWorkerThreadsToSpawn()
{
    // Leave one hardware thread to the game thread.
    const int32 Cores = NumberOfCoresIncludingHyperthreads();
    // 8 hardware threads give 7 workers; a single one still gives 1, so there is always a worker.
    return Cores > 1 ? Cores - 1 : 1;
}

uint32 FPlatformTLS::GetCurrentThreadId()
{
    // Cached per thread, so the system call is made once in each.
    thread_local const uint32 ThreadId = static_cast<uint32>(syscall(SYS_gettid));
    return ThreadId;
}

// Steady clock: only differences between two readings mean anything.
double FPlatformTime::Seconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

uint64 FPlatformTime::Cycles64()
{
    return static_cast<uint64>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
}

double FPlatformTime::GetSecondsPerCycle64()
{
    return 1e-9;
}
