#include "Misc/GameThread.h"

#include "HAL/PlatformTLS.h"

uint32 GGameThreadId = 0;

bool IsInGameThread()
{
    return GGameThreadId == 0 || FPlatformTLS::GetCurrentThreadId() == GGameThreadId;
}

void SetGameThread()
{
    GGameThreadId = FPlatformTLS::GetCurrentThreadId();
}
