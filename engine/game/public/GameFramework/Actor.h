#pragma once

#include "CoreMinimal.h"
#include "Engine/World.h"
#include "UObject/Object.h"
#include "Actor.generated.h"

class UNetConnection;

/** An object placed in a world. */
UCLASS()
class ENGINE_API AActor : public UObject
{
    GENERATED_BODY()

public:
    /** The world of the actor's outer; null for class defaults and actors outside a world. */
    UWorld* GetWorld() const override;

    /** The network mode of the actor's world; standalone outside a world. */
    ENetMode GetNetMode() const;

    /** Makes the next network update consider this actor whatever its update rate. */
    void ForceNetUpdate() { bPendingNetUpdate = true; }

    /**
     * Writes the replicated state of this actor (the server's) into Replica, its copy on the far side of
     * Connection. Object references are mapped to their copies there (null when the far side has none).
     */
    virtual void ReplicateTo(AActor& Replica, const UNetConnection& Connection) const {}

    /**
     * Runs the remote call Function that arrived over Connection for this actor. False when the actor has no remote
     * call of that name.
     */
    virtual bool ReceiveRemoteCall(FName Function, UNetConnection& Connection) { return false; }

    /** Regular network updates per second. */
    float NetUpdateFrequency = 100.0f;

    /** Set until the next network update has considered this actor, however soon its regular update is. */
    bool bPendingNetUpdate = false;
};
