/*
 * Appends each response and its success flag at matching array indices.
 */
#include "HttpTestListener.h"

void UHttpTestListener::OnCompleted(FString Response, bool Success)
{
    Responses.Add(Response);
    Successes.Add(Success);
}
