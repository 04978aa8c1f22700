#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "VX_Blueprints.generated.h"

class APlayerController;
class APlayerState;

/** Pausing a player and telling clients who paused, for Blueprint graphs. */
UCLASS()
class VORNLEXLIB_API UVX_Blueprints : public UObject
{
    GENERATED_BODY()

public:
    /**
     * Records PlayerState as the player who paused the game in the world settings of PlayerState's world (the
     * engine's current world when it has none); null clears the pauser. Does nothing without such a world.
     */
    UFUNCTION(BlueprintCallable)
    static void SetPauser(APlayerState* PlayerState);

    /**
     * Sends PlayerController's pause request to the server, which toggles the pause; Paused is not consulted. The
     * server refuses requests from remote clients. Does nothing for a null controller.
     */
    UFUNCTION(BlueprintCallable)
    static void SetPlayerPause(APlayerController* PlayerController, const bool Paused);

    /**
     * Makes the world settings of PlayerController's world (the engine's current world when it has none) go out to
     * PlayerController's connection at the next network update. Does nothing for a null controller, on a client, or
     * for a controller without a connection.
     */
    UFUNCTION(BlueprintCallable)
    static void UpdateClientWorldSettings(APlayerController* PlayerController);
};
