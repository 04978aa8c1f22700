#pragma once

#include "CoreMinimal.h"
#include "Engine/ScreenMessage.h"
#include "Engine/World.h"
#include "Engine/WorldContext.h"
#include "Templates/SharedPointer.h"
#include "UObject/Object.h"
#include "Engine.generated.h"

class IXRTrackingSystem;

/** The engine object: per-frame work, on-screen debug messages and the current world. GEngine holds the one in use. */
UCLASS()
class ENGINE_API UEngine : public UObject
{
    GENERATED_BODY()

public:
    UEngine();
    ~UEngine() override;

    /**
     * Shows DebugMessage for TimeToDisplay seconds of engine time. Key -1 always adds a message; another key replaces
     * the message with that key. Does nothing in a shipping build.
     */
#if UE_BUILD_SHIPPING
    void AddOnScreenDebugMessage(int32 Key, float TimeToDisplay, FColor DisplayColor, const FString& DebugMessage,
                                 bool bNewerOnTop = true, const FVector2D& TextScale = FVector2D::UnitVector)
    {
    }
#else
    void AddOnScreenDebugMessage(int32 Key, float TimeToDisplay, FColor DisplayColor, const FString& DebugMessage,
                                 bool bNewerOnTop = true, const FVector2D& TextScale = FVector2D::UnitVector);
#endif

    /** The messages on screen now, top first. */
    const TArray<FScreenMessage>& GetOnScreenDebugMessages() const;

    /** Removes every on-screen message. */
    void ClearOnScreenDebugMessages();

    /**
     * One frame: runs the queued game-thread tasks, the pending parallel animation updates, ticks the worlds of the
     * world contexts, expires screen messages and collects garbage every GCIntervalSeconds.
     */
    virtual void Tick(float DeltaSeconds);

    /** Makes the next Tick collect garbage, whatever the time since the last collection. */
    void ForceGarbageCollection();

    /** Keeps the worlds and viewports of the world contexts alive. */
    void AddReferencedObjects(FReferenceCollector& Collector) override;

    /** Seconds of engine time so far: the sum of the Tick deltas. */
    double GetTimeSeconds() const;

    /** The world the engine runs, or null. */
    UWorld* GetCurrentWorld() const;

    /** Makes World the current world (GWorld follows). */
    void SetCurrentWorld(UWorld* World);

    /** Adds a world context (no world, no viewport yet); the engine owns it until DestroyWorldContext. */
    FWorldContext& CreateNewWorldContext();

    /** Removes the contexts whose world is InWorld. */
    void DestroyWorldContext(UWorld* InWorld);

    /** The world contexts, in the order they were made. */
    const TArray<FWorldContext*>& GetWorldContexts() const
    {
        return WorldContextList;
    }

    /** The first context whose current world is InWorld; null when none does or InWorld is null. */
    FWorldContext* GetWorldContextFromWorld(const UWorld* InWorld) const;

    /** The game viewport of the first context whose current world is InWorld; null when no context holds it. */
    UGameViewportClient* GetGameViewportForWorld(const UWorld* InWorld) const;

    /** The network mode of World; standalone for no world. */
    ENetMode GetNetMode(const UWorld* World) const;

    /** The active XR plug-in's tracking system, or null when none is active. */
    TSharedPtr<IXRTrackingSystem> XRSystem;

    /** Print each new on-screen message to standard output as "[screen] <text>". The game executable sets it. */
    bool bEchoScreenMessages;

    /** Engine time between two garbage collections done by Tick. */
    float GCIntervalSeconds;

private:
    UPROPERTY()
    UWorld* CurrentWorld;

    TArray<FScreenMessage> ScreenMessages;
    TArray<FWorldContext*> WorldContextList;
    double TimeSeconds;
    double TimeSinceLastGC;
    bool bGarbageCollectionRequested;
};

/** The engine object, created at boot in the transient package and rooted; null before boot and after exit. */
extern ENGINE_API UEngine* GEngine;
