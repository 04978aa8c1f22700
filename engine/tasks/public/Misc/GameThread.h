#pragma once

#include "CoreTypes.h"

/** Id of the game thread (as FPlatformTLS::GetCurrentThreadId reports it); 0 until SetGameThread runs. */
extern uint32 GGameThreadId;

/** True on the game thread, and on any thread before the game thread has been set. */
bool IsInGameThread();

/** Makes the calling thread the game thread. Engine boot calls it on the booting thread. */
void SetGameThread();
