#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "PlayerController.generated.h"

class APlayerState;
class UNetConnection;
class UPlayer;

/**
 * The will of one player in a world. On a server there is one for every player: the host's own (its player a
 * local player) and one per remote client (its player that client's connection). A client has only its own, which
 * reaches the server over the client's connection.
 */
UCLASS()
class ENGINE_API APlayerController : public AActor
{
    GENERATED_BODY()

public:
    APlayerController();

    /**
     * Makes a controller in World for InPlayer, with a player state of its own, and hands it to InPlayer. The
     * player's connection, when it is one, becomes the controller's connection.
     */
    static APlayerController* SpawnForPlayer(UWorld* World, UPlayer* InPlayer);

    /**
     * True when the controller is controlled on this machine: in a standalone game, for a client's own controller
     * and for the host's own; false for a server's controllers of remote clients.
     */
    bool IsLocalController() const;

    /** True while the world's settings record a pauser. */
    bool IsPaused() const;

    /**
     * Asks the game mode to pause (bPause) or unpause the game. Only where the game has authority; true when the
     * pause state changed.
     */
    bool SetPause(bool bPause);

    /**
     * Asks the server to toggle the pause. Runs at once on a server or in a standalone game; a client sends it over
     * its connection and the server handles it at its next network dispatch. The server carries it out only for a
     * controller local to it.
     */
    void ServerPause();

    /**
     * Marks Target as due for the next network update to this controller's connection (the parent connection for a
     * child one), when that connection has a channel open for it. Does nothing on a client, for a null Target, or for
     * a controller without a connection.
     */
    void ForceSingleNetUpdateFor(AActor* Target);

    /** The connection this controller's calls to the server go over (on a server: to its remote player), or null. */
    UNetConnection* GetNetConnection() const { return NetConnection; }

    bool ReceiveRemoteCall(FName Function, UNetConnection& Connection) override;

    /** The player controlling this controller, or null. */
    UPROPERTY()
    UPlayer* Player;

    /** This controller's player state, or null. */
    UPROPERTY()
    APlayerState* PlayerState;

    /** See GetNetConnection. */
    UPROPERTY()
    UNetConnection* NetConnection;

private:
    /** The server's side of ServerPause: validation first, then the toggle. */
    void HandleServerPause();
    bool ServerPauseValidate() const;
    void ServerPauseImplementation();
};
