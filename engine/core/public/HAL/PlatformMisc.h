#pragma once

#include "CoreTypes.h"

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
};
