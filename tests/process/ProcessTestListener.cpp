#include "ProcessTestListener.h"

#include "CreateProcWait.h"

void UProcessTestListener::Listen(UCreateProcWait* Node)
{
    Node->ProcessCompleted.AddUniqueUFunction(this, FName(TEXT("OnProcessCompleted")));
    Node->ProcessLaunchFailed.AddUniqueUFunction(this, FName(TEXT("OnProcessLaunchFailed")));
}

void UProcessTestListener::OnProcessCompleted(bool success)
{
    ++NumCompleted;
    bLastSuccess = success;
}

void UProcessTestListener::OnProcessLaunchFailed()
{
    ++NumLaunchFailed;
}
