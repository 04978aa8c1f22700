/*
 * Links two connection ends in one process and gives each a channel table in which a slot number
 * stands for the same actor on both sides. Finding the far copy of an actor means looking up its
 * local channel, then taking the peer's channel at that index. Remote calls use the same
 * numbering: the sender queues index and function name on the peer, which resolves them when it
 * dispatches.
 */
#include "Engine/NetConnection.h"

#include "GameFramework/Actor.h"

UNetConnection::UNetConnection() : Driver(nullptr), Remote(nullptr) {}

void UNetConnection::Join(UNetConnection* Server, UNetConnection* Client)
{
    if (Server && Client)
    {
        Server->Remote = Client;
        Client->Remote = Server;
    }
}

UActorChannel* UNetConnection::CreateActorChannel(AActor* Actor)
{
    return OpenChannelAt(OpenChannels.Num(), Actor);
}

// Pads the table with null slots up to Index so that the far end's number can be matched exactly:
// with 2 slots, Index 4 adds three nulls and then fills slot 4. Code that walks OpenChannels must
// expect null entries.
UActorChannel* UNetConnection::OpenChannelAt(int32 Index, AActor* Actor)
{
    if (!Actor || Index < 0)
    {
        return nullptr;
    }
    while (OpenChannels.Num() <= Index)
    {
        OpenChannels.Add(nullptr);
    }
    UActorChannel* const Channel = NewObject<UActorChannel>(this);
    Channel->Actor = Actor;
    Channel->Connection = this;
    Channel->ChIndex = Index;
    OpenChannels[Index] = Channel;
    return Channel;
}

UActorChannel* UNetConnection::FindActorChannelRef(const AActor* Actor) const
{
    if (!Actor)
    {
        return nullptr;
    }
    for (UActorChannel* const Channel : OpenChannels)
    {
        if (Channel && Channel->Actor == Actor)
        {
            return Channel;
        }
    }
    return nullptr;
}

UActorChannel* UNetConnection::GetChannel(int32 Index) const
{
    return OpenChannels.IsValidIndex(Index) ? OpenChannels[Index] : nullptr;
}

AActor* UNetConnection::FindRemoteActor(const AActor* LocalActor) const
{
    const UActorChannel* const Channel = FindActorChannelRef(LocalActor);
    const UActorChannel* const Peer = Channel && Remote ? Remote->GetChannel(Channel->ChIndex) : nullptr;
    return Peer ? Peer->Actor : nullptr;
}

void UNetConnection::SendRemoteCall(AActor& Actor, FName Function)
{
    const UActorChannel* const Channel = FindActorChannelRef(&Actor);
    // Without a channel for the actor or a far end, the call is dropped and the caller is not
    // told.
    if (Channel && Remote)
    {
        Remote->IncomingCalls.Add(FRemoteCall{Channel->ChIndex, Function});
    }
}

void UNetConnection::DispatchRemoteCalls()
{
    // Calls may queue further calls; those wait for the next dispatch.
    TArray<FRemoteCall> Calls = MoveTemp(IncomingCalls);
    IncomingCalls.Empty();
    for (const FRemoteCall& Call : Calls)
    {
        UActorChannel* const Channel = GetChannel(Call.ChIndex);
        if (Channel && Channel->Actor)
        {
            Channel->Actor->ReceiveRemoteCall(Call.Function, *this);
        }
    }
}
