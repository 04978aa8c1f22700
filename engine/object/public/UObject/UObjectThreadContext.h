#pragma once

#include "CoreTypes.h"

/**
 * Tells the object layer which thread is the game thread (engine boot calls it on the booting thread).
 * Until then the game thread is the first thread that used the object layer.
 */
COREUOBJECT_API void SetGameThreadId(uint32 ThreadId);

/** The thread id the object layer treats as the game thread. */
COREUOBJECT_API uint32 GetGameThreadIdForObjects();

/** True on the thread the object layer treats as the game thread. */
COREUOBJECT_API bool IsInGameThreadForObjects();
