#pragma once

#include "CoreTypes.h"

/** Thread identity. */
struct FPlatformTLS
{
    /** The operating system's id of the calling thread (unique among live threads). */
    static uint32 GetCurrentThreadId();
};
