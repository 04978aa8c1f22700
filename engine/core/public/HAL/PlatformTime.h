#pragma once

#include "CoreTypes.h"

/** Monotonic time. */
struct FPlatformTime
{
    /** Seconds since an arbitrary fixed point (monotonic). */
    static double Seconds();
    /** Monotonic tick count and its length. */
    static uint64 Cycles64();
    static double GetSecondsPerCycle64();
};
