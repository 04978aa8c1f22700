#pragma once

#include "CoreMinimal.h"
#include "Engine/World.h"
#include "UObject/Object.h"
#include "NetDriver.generated.h"

class APlayerController;
class ULocalPlayer;
class UNetConnection;

/** Whether a server has a player of its own. */
enum class ENetServerKind : uint8
{
    /** A listen server: the host plays on it. */
    Listen,
    /** A dedicated server: nobody plays on it. */
    Dedicated,
};

/**
 * Runs a world's networking: a client's driver has the connection to its server, a server's driver one connection
 * per client. Each tick dispatches the remote calls that arrived, then sends the actors due for an update.
 */
UCLASS()
class ENGINE_API UNetDriver : public UObject
{
    GENERATED_BODY()

public:
    UNetDriver();

    /** Makes this driver the server of InWorld and the world's net driver. */
    void InitListen(UWorld* InWorld, ENetServerKind Kind);

    /** Makes this driver the client of InWorld over InServerConnection and the world's net driver. */
    void InitConnect(UWorld* InWorld, UNetConnection* InServerConnection);

    /**
     * Joins ClientWorld to this server over a connection inside this process: ClientWorld becomes a client (with a
     * driver of its own and no game mode), the server makes a controller for the new connection, channels open for
     * the world settings, the player states and that controller, and their state is sent once. Returns the client's
     * own controller, played by ClientPlayer; null when this driver is not a server or an argument is missing.
     */
    APlayerController* AcceptInProcessClient(UWorld* ClientWorld, ULocalPlayer* ClientPlayer);

    /** True unless the driver is connected to a server. */
    bool IsServer() const { return ServerConnection == nullptr; }

    /** NM_Client for a client's driver; NM_ListenServer or NM_DedicatedServer for a server's. */
    virtual ENetMode GetNetMode() const;

    /** Runs the remote calls that arrived on every connection; DeltaSeconds advances the driver's time. */
    void TickDispatch(float DeltaSeconds);

    /**
     * The network update: on a server, sends every actor whose channel is forced, that is pending an update, or whose
     * regular update (NetUpdateFrequency per second of driver time, which advances in TickDispatch) is due.
     */
    void TickFlush(float DeltaSeconds);

    /** The world this driver serves, or null before it is initialised. */
    UPROPERTY()
    UWorld* World;

    /** On a client, the connection to the server; null on a server. */
    UPROPERTY()
    UNetConnection* ServerConnection;

    /** On a server, one connection per client. */
    UPROPERTY()
    TArray<UNetConnection*> ClientConnections;

protected:
    ENetServerKind ServerKind = ENetServerKind::Listen;

private:
    double Time = 0.0;
};
