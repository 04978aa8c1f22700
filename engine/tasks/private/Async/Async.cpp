#include "Async/Async.h"

#include <utility>

void AsyncTask(ENamedThreads::Type Thread, TUniqueFunction<void()> Function)
{
    FTaskGraphInterface::Get().QueueTask(Thread, std::move(Function));
}

void RunOnNamedThread(ENamedThreads::Type Thread, TUniqueFunction<void()> Function)
{
    FTaskGraphInterface::Get().QueueTask(Thread, std::move(Function));
}
