#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "ActorChannel.generated.h"

class AActor;
class UNetConnection;

/**
 * Carries one actor over one connection. Both ends of a connection number their channels alike: the channel with
 * the same index at the far end carries that side's copy of the actor.
 */
UCLASS()
class ENGINE_API UActorChannel : public UObject
{
    GENERATED_BODY()

public:
    UActorChannel();

    /** The actor this channel carries on this side. */
    UPROPERTY()
    AActor* Actor;

    /** The connection that owns this channel. */
    UPROPERTY()
    UNetConnection* Connection;

    /** The channel's index, the same at both ends. */
    int32 ChIndex = INDEX_NONE;

    /** Set to send the actor's state at the next network update even when nothing else would. */
    bool bForceCompareProperties = false;

    /** Driver time at which the actor's regular update over this channel is due. */
    double NextUpdateTime = 0.0;

    /** Sends the actor's state to its copy at the far end (nothing when the far end has no copy). */
    void ReplicateActor();
};
