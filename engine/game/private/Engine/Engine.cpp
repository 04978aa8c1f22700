/*
 * Drives the frame and owns the world contexts, the on-screen debug messages and the garbage
 * collection timer. Tick advances the engine clock, runs game-thread tasks and pending animation
 * updates, ticks the worlds, expires messages and collects garbage last. Contexts are plain heap
 * objects held in a list, so the engine deletes them itself and reports the objects they refer to
 * to the collector.
 */
#include "Engine/Engine.h"

#include <cstdio>

#include "Animation/AnimInstance.h"
#include "Async/TaskGraphInterfaces.h"
#include "Containers/StringConv.h"
#include "Engine/GameViewportClient.h"
#include "UObject/GCObject.h"
#include "XR/IXRTrackingSystem.h"
#include "UObject/GarbageCollection.h"

UEngine* GEngine = nullptr;

UEngine::UEngine()
    : bEchoScreenMessages(false), GCIntervalSeconds(60.0f), CurrentWorld(nullptr), TimeSeconds(0.0),
      TimeSinceLastGC(0.0), bGarbageCollectionRequested(false)
{
}

#if !UE_BUILD_SHIPPING
void UEngine::AddOnScreenDebugMessage(int32 Key, float TimeToDisplay, FColor DisplayColor, const FString& DebugMessage,
                                      bool bNewerOnTop, const FVector2D& TextScale)
{
    FScreenMessage Message;
    Message.Key = Key;
    Message.TimeToDisplay = TimeToDisplay;
    Message.Color = DisplayColor;
    Message.Text = DebugMessage;
    Message.bNewerOnTop = bNewerOnTop;
    Message.TextScale = TextScale;
    Message.TimeAdded = TimeSeconds;

    if (bEchoScreenMessages)
    {
        // Comes before the key lookup, so replacing an existing message is echoed as well.
        std::printf("[screen] %s\n", TCHAR_TO_UTF8(*DebugMessage));
    }

    // Key -1 means no key, so such messages pile up. Any other key has at most one message, which
    // is overwritten in place: it keeps its position, its display time starts again, and
    // bNewerOnTop does not move it.
    if (Key != -1)
    {
        FScreenMessage* const Existing =
            ScreenMessages.FindByPredicate([Key](const FScreenMessage& Candidate) { return Candidate.Key == Key; });
        if (Existing)
        {
            *Existing = Message;
            return;
        }
        ScreenMessages.Add(Message);
        return;
    }
    if (bNewerOnTop)
    {
        ScreenMessages.Insert(Message, 0);
    }
    else
    {
        ScreenMessages.Add(Message);
    }
}
#endif

const TArray<FScreenMessage>& UEngine::GetOnScreenDebugMessages() const
{
    return ScreenMessages;
}

void UEngine::ClearOnScreenDebugMessages()
{
    ScreenMessages.Empty();
}

void UEngine::Tick(float DeltaSeconds)
{
    TimeSeconds += DeltaSeconds;

    FTaskGraphInterface::Get().ProcessThreadUntilIdle(ENamedThreads::GameThread);

    UAnimInstance::RunPendingParallelUpdates();

    // A world's tick may add or remove contexts; tick the worlds there were when the frame began.
    TArray<UWorld*> Worlds;
    for (const FWorldContext* const Context : WorldContextList)
    {
        if (Context->World())
        {
            // Contexts can share a world; adding it once keeps it from ticking twice in a frame.
            Worlds.AddUnique(Context->World());
        }
    }
    for (UWorld* const World : Worlds)
    {
        World->Tick(DeltaSeconds);
    }

    const double Now = TimeSeconds;
    // A message added at 10.0 for 2 seconds goes in the first Tick whose clock reaches 12.0; one
    // with a time of 0 goes in the next message sweep.
    ScreenMessages.RemoveAll([Now](const FScreenMessage& Message)
                             { return Now - Message.TimeAdded >= Message.TimeToDisplay; });

    TimeSinceLastGC += DeltaSeconds;
    if (bGarbageCollectionRequested || TimeSinceLastGC >= GCIntervalSeconds)
    {
        // Cleared before collecting, so a request made during the collection is kept for the next
        // Tick. The timer restarts as well, so a forced collection postpones the timed one by a
        // full interval.
        bGarbageCollectionRequested = false;
        TimeSinceLastGC = 0.0;
        CollectGarbage(RF_NoFlags);
    }
}

void UEngine::ForceGarbageCollection()
{
    // Only sets a flag; the collection happens at the end of a Tick, after the worlds have ticked.
    bGarbageCollectionRequested = true;
}

double UEngine::GetTimeSeconds() const
{
    return TimeSeconds;
}

UWorld* UEngine::GetCurrentWorld() const
{
    return CurrentWorld;
}

void UEngine::SetCurrentWorld(UWorld* World)
{
    CurrentWorld = World;
    // Only the global engine may change GWorld; another engine instance just records its own
    // world.
    if (GEngine == this)
    {
        GWorld = World;
    }
}

UEngine::~UEngine()
{
    for (FWorldContext* const Context : WorldContextList)
    {
        delete Context;
    }
}

FWorldContext& UEngine::CreateNewWorldContext()
{
    // Allocated separately, so the returned reference stays valid when the list grows, until
    // DestroyWorldContext or the engine's destructor deletes it.
    FWorldContext* const Context = new FWorldContext();
    WorldContextList.Add(Context);
    return *Context;
}

void UEngine::DestroyWorldContext(UWorld* InWorld)
{
    // Walks backwards so that RemoveAt does not shift unvisited entries past the index. Every
    // context of the world is removed, and a null InWorld removes those that have no world.
    for (int32 Index = WorldContextList.Num() - 1; Index >= 0; --Index)
    {
        if (WorldContextList[Index]->World() == InWorld)
        {
            delete WorldContextList[Index];
            WorldContextList.RemoveAt(Index);
        }
    }
}

FWorldContext* UEngine::GetWorldContextFromWorld(const UWorld* InWorld) const
{
    // Without this test, null would match a context that has no world yet.
    if (!InWorld)
    {
        return nullptr;
    }
    for (FWorldContext* const Context : WorldContextList)
    {
        if (Context->World() == InWorld)
        {
            return Context;
        }
    }
    return nullptr;
}

UGameViewportClient* UEngine::GetGameViewportForWorld(const UWorld* InWorld) const
{
    const FWorldContext* const Context = GetWorldContextFromWorld(InWorld);
    return Context ? Context->GameViewport : nullptr;
}

ENetMode UEngine::GetNetMode(const UWorld* World) const
{
    return World ? World->GetNetMode() : NM_Standalone;
}

void UEngine::AddReferencedObjects(FReferenceCollector& Collector)
{
    Super::AddReferencedObjects(Collector);
    for (FWorldContext* const Context : WorldContextList)
    {
        Collector.AddReferencedObject(Context->ThisCurrentWorld);
        Collector.AddReferencedObject(Context->GameViewport);
    }
}
