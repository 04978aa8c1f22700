#pragma once

#include "Async/TaskGraphInterfaces.h"
#include "CoreTypes.h"
#include "Templates/Function.h"

/**
 * Runs Function on Thread. GameThread: later, from the game thread's next task drain (never inside this call,
 * even on the game thread). AnyThread: on GThreadPool, or a thread of its own when there is no pool.
 */
void AsyncTask(ENamedThreads::Type Thread, TUniqueFunction<void()> Function);

/**
 * Runs Function once, later, on the named Thread: the queue of the game thread, or a pool worker for AnyThread.
 * Never runs it inside this call, even when called on that thread. Thread-safe. A game-thread function still
 * queued when the engine shuts down is destroyed without running.
 */
void RunOnNamedThread(ENamedThreads::Type Thread, TUniqueFunction<void()> Function);
