/*
 * Tallies each reported completion, then calls the hook, if set.
 */
#include "HttpBenchCounter.h"

void UHttpBenchCounter::OnCompleted(FString Response, bool Success)
{
    ++NumCompleted;
    NumSucceeded += Success ? 1 : 0;
    if (Next)
    {
        Next(*this);
    }
}
