#pragma once

#include "Async/TaskGraphInterfaces.h"
#include "CoreTypes.h"
#include "Templates/Function.h"

/**
 * Runs Function on Thread. GameThread: later, from the game thread's next task drain (never inside this call,
 * even on the game thread). AnyThread: on GThreadPool, or a thread of its own when there is no pool.
 */
void AsyncTask(ENamedThreads::Type Thread, TUniqueFunction<void()> Function);
