#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "WorldSettings.generated.h"

class APlayerState;

/** The settings actor of a world. Its pauser is replicated: clients learn who paused the game through it. */
UCLASS()
class ENGINE_API AWorldSettings : public AActor
{
    GENERATED_BODY()

public:
    AWorldSettings();

    /** The player state of the player who paused the game, or null while the game runs. */
    APlayerState* GetPauserPlayerState() const { return PauserPlayerState; }

    /** Records PlayerState (null included: that unpauses) as the player who paused the game. */
    virtual void SetPauserPlayerState(APlayerState* PlayerState);

    void ReplicateTo(AActor& Replica, const UNetConnection& Connection) const override;

    /** The player who paused the game; the game counts as paused while this is set. */
    UPROPERTY()
    APlayerState* PauserPlayerState;
};
