/*
 * Runs the server or client end of replication between worlds in one process. Accepting a client
 * builds its driver, a joined pair of connections and a controller on each side, then opens
 * channels that pair server actors with client copies. From then on TickDispatch advances the
 * driver clock and delivers queued remote calls, and TickFlush, on a server only, sends the actors
 * that are due by that clock.
 */
#include "Engine/NetDriver.h"

#include "Engine/ActorChannel.h"
#include "Engine/LocalPlayer.h"
#include "Engine/NetConnection.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerState.h"
#include "GameFramework/WorldSettings.h"
#include "Templates/Casts.h"

namespace
{
/** Opens a channel for ServerActor on ServerSide and, at the same index, one for its copy at the far end. */
void OpenReplicatedChannel(UNetConnection& ServerSide, AActor* ServerActor, AActor* ClientCopy)
{
    UActorChannel* const Channel = ServerSide.CreateActorChannel(ServerActor);
    if (Channel && ServerSide.Remote)
    {
        ServerSide.Remote->OpenChannelAt(Channel->ChIndex, ClientCopy);
    }
}

/** Sends the channel's actor now and schedules its next regular update from Time. */
void SendAndSchedule(UActorChannel& Channel, const double Time)
{
    Channel.ReplicateActor();
    const float Frequency = Channel.Actor ? Channel.Actor->NetUpdateFrequency : 0.0f;
    // A frequency of 10 makes the next update due 0.1 seconds after Time; zero or less makes it
    // due at once, so the channel is sent at every flush.
    Channel.NextUpdateTime = Time + (Frequency > 0.0f ? 1.0 / Frequency : 0.0);
}

// Finds player states by their outer: SpawnForPlayer creates them in the world, so a player who
// has just joined is included.
TArray<APlayerState*> PlayerStatesOf(const UWorld& World)
{
    TArray<UObject*> Objects;
    GetObjectsWithOuter(&World, Objects);
    TArray<APlayerState*> PlayerStates;
    for (UObject* const Object : Objects)
    {
        if (APlayerState* const PlayerState = Cast<APlayerState>(Object))
        {
            PlayerStates.Add(PlayerState);
        }
    }
    return PlayerStates;
}
} // namespace

UNetDriver::UNetDriver() : World(nullptr), ServerConnection(nullptr) {}

void UNetDriver::InitListen(UWorld* InWorld, ENetServerKind Kind)
{
    World = InWorld;
    ServerConnection = nullptr;
    ServerKind = Kind;
    if (InWorld)
    {
        InWorld->SetNetDriver(this);
    }
}

void UNetDriver::InitConnect(UWorld* InWorld, UNetConnection* InServerConnection)
{
    World = InWorld;
    ServerConnection = InServerConnection;
    if (InServerConnection)
    {
        // The server later reaches the client's world through this link, as Remote->Driver->World.
        InServerConnection->Driver = this;
    }
    if (InWorld)
    {
        InWorld->SetNetDriver(this);
        // The rules of the game live on the server only.
        InWorld->SetAuthGameMode(nullptr);
    }
}

// Joins ClientWorld to this server and returns the client-side controller, or null when a
// precondition fails, in which case nothing has been created. The worlds must differ, and both
// need world settings because those are paired over a channel.
APlayerController* UNetDriver::AcceptInProcessClient(UWorld* ClientWorld, ULocalPlayer* ClientPlayer)
{
    if (!IsServer() || !World || !ClientWorld || ClientWorld == World || !ClientPlayer || !World->GetWorldSettings() ||
        !ClientWorld->GetWorldSettings())
    {
        return nullptr;
    }
    UNetDriver* const ClientDriver = NewObject<UNetDriver>(ClientWorld);
    UNetConnection* const ClientSide = NewObject<UNetConnection>(ClientDriver);
    ClientDriver->InitConnect(ClientWorld, ClientSide);

    UNetConnection* const ServerSide = NewObject<UNetConnection>(this);
    ServerSide->Driver = this;
    // Must come before any channel is opened, because OpenReplicatedChannel finds the far end
    // through Remote.
    UNetConnection::Join(ServerSide, ClientSide);

    APlayerController* const ServerController = APlayerController::SpawnForPlayer(World, ServerSide);
    APlayerController* const ClientController = APlayerController::SpawnForPlayer(ClientWorld, ClientPlayer);
    // SpawnForPlayer sets this only when the player is itself a connection. Here it is a local
    // player, so the link that ServerPause sends through is set by hand.
    ClientController->NetConnection = ClientSide;

    // The clients already here learn of the new player.
    for (UNetConnection* const Other : ClientConnections)
    {
        UWorld* const OtherWorld =
            Other && Other->Remote && Other->Remote->Driver ? Other->Remote->Driver->World : nullptr;
        if (OtherWorld)
        {
            OpenReplicatedChannel(*Other, ServerController->PlayerState, NewObject<APlayerState>(OtherWorld));
        }
    }
    // Added after the loop above so that the newcomer is not treated as an existing client; its
    // own channels are opened below.
    ClientConnections.Add(ServerSide);

    // World settings take channel 0. With two player states in the world, those take 1 and 2, and
    // the controller takes 3.
    OpenReplicatedChannel(*ServerSide, World->GetWorldSettings(), ClientWorld->GetWorldSettings());
    for (APlayerState* const PlayerState : PlayerStatesOf(*World))
    {
        // The new player's state is paired with the one its client controller already has; a fresh
        // copy would represent that player twice.
        AActor* const Copy = PlayerState == ServerController->PlayerState ? ClientController->PlayerState
                                                                          : NewObject<APlayerState>(ClientWorld);
        OpenReplicatedChannel(*ServerSide, PlayerState, Copy);
    }
    OpenReplicatedChannel(*ServerSide, ServerController, ClientController);

    // The first send waits until all channels are open. A reference such as the pausing player's
    // state is translated by looking up its channel, and would reach the client as null if that
    // channel did not exist yet.
    for (UActorChannel* const Channel : ServerSide->OpenChannels)
    {
        if (Channel)
        {
            SendAndSchedule(*Channel, Time);
        }
    }
    return ClientController;
}

ENetMode UNetDriver::GetNetMode() const
{
    if (!IsServer())
    {
        return NM_Client;
    }
    return ServerKind == ENetServerKind::Dedicated ? NM_DedicatedServer : NM_ListenServer;
}

void UNetDriver::TickDispatch(float DeltaSeconds)
{
    Time += DeltaSeconds;
    if (ServerConnection)
    {
        ServerConnection->DispatchRemoteCalls();
    }
    // A call may add or drop connections; walk a copy.
    const TArray<UNetConnection*> Connections = ClientConnections;
    for (UNetConnection* const Connection : Connections)
    {
        if (Connection)
        {
            Connection->DispatchRemoteCalls();
        }
    }
}

void UNetDriver::TickFlush(float DeltaSeconds)
{
    if (!IsServer())
    {
        return;
    }
    // Collects the actors sent in this flush. The pending flag sits on the actor and is shared by
    // all connections, so it is cleared only after the whole walk; clearing it at the first send
    // would make later connections miss the update.
    TArray<AActor*> Considered;
    for (UNetConnection* const Connection : ClientConnections)
    {
        if (!Connection)
        {
            continue;
        }
        for (UActorChannel* const Channel : Connection->OpenChannels)
        {
            AActor* const Actor = Channel ? Channel->Actor : nullptr;
            if (!Actor)
            {
                continue;
            }
            // Any one reason is enough: a request on this channel, a request on the actor, or the
            // schedule. With NextUpdateTime 2.5, a flush at Time 2.4 skips the actor and one at
            // 2.5 sends it.
            const bool bDue =
                Channel->bForceCompareProperties || Actor->bPendingNetUpdate || Time >= Channel->NextUpdateTime;
            if (bDue)
            {
                SendAndSchedule(*Channel, Time);
                Considered.AddUnique(Actor);
            }
        }
    }
    for (AActor* const Actor : Considered)
    {
        Actor->bPendingNetUpdate = false;
    }
}
