#include "CreateProcWait.h"

#include "CreateProcWaitTask.h"
#include "Engine/Engine.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

namespace
{
/** The node's debug texts: key 0, ten seconds, red, newer on top, unscaled. */
void ShowDebugText(const FString& Text)
{
    if (GEngine)
    {
        GEngine->AddOnScreenDebugMessage(0, 10.0f, FColor::Red, Text, true, FVector2D(1.0, 1.0));
    }
}
} // namespace

UCreateProcWait::UCreateProcWait()
    : WorldContextObject(nullptr), LaunchDetached(false), LaunchHidden(false), LaunchReallyHidden(false), Priority(0),
      ProcessResult(false)
{
}

UCreateProcWait::~UCreateProcWait()
{
    CompletionDelegate.Unbind();
}

UCreateProcWait* UCreateProcWait::CreateProcWait(const UObject* WorldContextObject, const FString& FilePath,
                                                 FString Params, bool LaunchDetached, bool LaunchHidden,
                                                 bool LaunchReallyHidden, int32 Priority, FString OptionalWorkingDir)
{
    UCreateProcWait* const Node = NewObject<UCreateProcWait>(GetTransientPackage());
    Node->WorldContextObject = WorldContextObject;
    Node->FilePath = FilePath;
    Node->Params = Params;
    Node->LaunchDetached = LaunchDetached;
    Node->LaunchHidden = LaunchHidden;
    Node->LaunchReallyHidden = LaunchReallyHidden;
    Node->Priority = Priority;
    Node->OptionalWorkingDir = OptionalWorkingDir;
    ShowDebugText(FString(TEXT("Populating node: ")) + FilePath);
    return Node;
}

void UCreateProcWait::Activate()
{
    // While a job runs its handler owns CompletionDelegate; a second start would race it.
    if (!JobGate.TryBegin())
    {
        return;
    }
    CompletionDelegate.BindUObject(this, &UCreateProcWait::HandleProcessFinished);
    ShowDebugText(FString(TEXT("FilePath to launch: ")) + FilePath);
    CreateProcWaitTask::Start(new CreateProcWaitTask(FilePath, Params, LaunchDetached, LaunchHidden, LaunchReallyHidden,
                                                     Priority, OptionalWorkingDir, CompletionDelegate));
}

void UCreateProcWait::HandleProcessFinished(bool bCreated)
{
    CompletionDelegate.Unbind();
    ProcessResult = bCreated;
    PostToGameThread<&UCreateProcWait::BroadcastProcessResult>(this);
}

void UCreateProcWait::BroadcastProcessResult()
{
    // Released before the broadcast so that a pin's handler can start the process again.
    JobGate.End();
    if (ProcessResult)
    {
        ProcessCompleted.Broadcast(true);
    }
    else
    {
        ProcessLaunchFailed.Broadcast();
    }
}
