/*
 * Replicates a channel's actor to the actor on the same channel index of the remote connection,
 * doing nothing if any link between them is missing.
 */
#include "Engine/ActorChannel.h"

#include "Engine/NetConnection.h"
#include "GameFramework/Actor.h"

UActorChannel::UActorChannel() : Actor(nullptr), Connection(nullptr) {}

void UActorChannel::ReplicateActor()
{
    bForceCompareProperties = false;
    if (!Actor || !Connection || !Connection->Remote)
    {
        return;
    }
    UActorChannel* const Peer = Connection->Remote->GetChannel(ChIndex);
    if (Peer && Peer->Actor)
    {
        Actor->ReplicateTo(*Peer->Actor, *Connection);
    }
}
