#pragma once

#include "CoreMinimal.h"
#include "Engine/ScreenMessage.h"
#include "Engine/World.h"
#include "UObject/Object.h"
#include "Engine.generated.h"

/** The engine object: per-frame work, on-screen debug messages and the current world. GEngine holds the one in use. */
UCLASS()
class ENGINE_API UEngine : public UObject
{
	GENERATED_BODY()

public:
	UEngine();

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
	 * One frame: runs the queued game-thread tasks, the pending parallel animation updates, expires screen messages
	 * and collects garbage every GCIntervalSeconds.
	 */
	virtual void Tick(float DeltaSeconds);

	/** Makes the next Tick collect garbage, whatever the time since the last collection. */
	void ForceGarbageCollection();

	/** Seconds of engine time so far: the sum of the Tick deltas. */
	double GetTimeSeconds() const;

	/** The world the engine runs, or null. */
	UWorld* GetCurrentWorld() const;

	/** Makes World the current world (GWorld follows). */
	void SetCurrentWorld(UWorld* World);

	/** Print each new on-screen message to standard output as "[screen] <text>". The game executable sets it. */
	bool bEchoScreenMessages;

	/** Engine time between two garbage collections done by Tick. */
	float GCIntervalSeconds;

private:
	UPROPERTY()
	UWorld* CurrentWorld;

	TArray<FScreenMessage> ScreenMessages;
	double TimeSeconds;
	double TimeSinceLastGC;
	bool bGarbageCollectionRequested;
};

/** The engine object, created at boot in the transient package and rooted; null before boot and after exit. */
extern ENGINE_API UEngine* GEngine;
