#pragma once

#include "CoreMinimal.h"
#include "Engine/ActorChannel.h"
#include "Engine/Player.h"
#include "NetConnection.generated.h"

class AActor;
class UChildConnection;
class UNetDriver;

/**
 * One end of a network connection between a client and a server. This layer joins worlds of one process: the far
 * end is the connection object of the other world, and remote calls wait in its queue until its driver dispatches.
 */
UCLASS()
class ENGINE_API UNetConnection : public UPlayer
{
    GENERATED_BODY()

public:
    UNetConnection();

    /** This connection as a child connection, or null for a connection of its own. */
    virtual UChildConnection* GetUChildConnection() { return nullptr; }

    /** Joins Server (of the server's driver) and Client (of the client's driver) as the two ends of one connection. */
    static void Join(UNetConnection* Server, UNetConnection* Client);

    /** Opens a channel for Actor at the next free index; the far end opens its copy with OpenChannelAt. */
    UActorChannel* CreateActorChannel(AActor* Actor);

    /** Opens the channel for this side's copy Actor at the index the far end chose. */
    UActorChannel* OpenChannelAt(int32 Index, AActor* Actor);

    /** The open channel carrying Actor, or null. */
    UActorChannel* FindActorChannelRef(const AActor* Actor) const;

    /** The channel at Index, or null. */
    UActorChannel* GetChannel(int32 Index) const;

    /** The copy at the far end of the actor LocalActor (this side's), or null when the far end has none. */
    AActor* FindRemoteActor(const AActor* LocalActor) const;

    /** Queues the remote call Function of Actor (which must have a channel) at the far end. */
    void SendRemoteCall(AActor& Actor, FName Function);

    /** Runs the remote calls that arrived since the last dispatch, in order. */
    void DispatchRemoteCalls();

    /** The driver that owns this connection. */
    UPROPERTY()
    UNetDriver* Driver;

    /** The other end of the connection, or null once it is closed. */
    UPROPERTY()
    UNetConnection* Remote;

    /** The channels open on this connection, by index. */
    UPROPERTY()
    TArray<UActorChannel*> OpenChannels;

private:
    struct FRemoteCall
    {
        int32 ChIndex;
        FName Function;
    };
    TArray<FRemoteCall> IncomingCalls;
};
