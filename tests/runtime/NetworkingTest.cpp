/*
 * Checks replication between two worlds in one process, the net mode a world reports, and the
 * lifetime of what a world context refers to. In the first test the server world accepts the
 * client world directly, and ticking the server with chosen steps decides when its settings are
 * sent. The others attach drivers or contexts to fresh worlds and compare what the world and the
 * engine report before and after.
 */
#include <gtest/gtest.h>

#include "Engine/DemoNetDriver.h"
#include "Engine/Engine.h"
#include "Engine/GameViewportClient.h"
#include "Engine/LocalPlayer.h"
#include "Engine/NetConnection.h"
#include "Engine/NetDriver.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerState.h"
#include "GameFramework/WorldSettings.h"
#include "UObject/GarbageCollection.h"
#include "UObject/StrongObjectPtr.h"
#include "UObject/WeakObjectPtr.h"

TEST(NetworkingTest, RegularUpdateSendsTheWorldSettingsOnceDueInDriverTime)
{
    TStrongObjectPtr<UWorld> Server(NewObject<UWorld>());
    // The driver is not kept in a variable; the listening call ties it to the world, and the test
    // later reaches it through GetNetDriver.
    NewObject<UNetDriver>(Server.Get())->InitListen(Server.Get(), ENetServerKind::Listen);
    TStrongObjectPtr<ULocalPlayer> HostPlayer(NewObject<ULocalPlayer>());
    APlayerController* const Host = APlayerController::SpawnForPlayer(Server.Get(), HostPlayer.Get());
    TStrongObjectPtr<UWorld> Client(NewObject<UWorld>());
    TStrongObjectPtr<ULocalPlayer> ClientPlayer(NewObject<ULocalPlayer>());
    APlayerController* const ClientOwn =
        Server->GetNetDriver()->AcceptInProcessClient(Client.Get(), ClientPlayer.Get());
    ASSERT_NE(ClientOwn, nullptr);
    // The game mode exists only on the server side, so the client's world must have none.
    EXPECT_EQ(Client->GetAuthGameMode(), nullptr);
    EXPECT_NE(ClientOwn->PlayerState, nullptr);
    // FindRemoteActor maps an actor of the client to its counterpart, which has to live in the
    // server's world.
    EXPECT_EQ(ClientOwn->GetNetConnection()->FindRemoteActor(ClientOwn)->GetWorld(), Server.Get());

    Server->GetWorldSettings()->SetPauserPlayerState(Host->PlayerState);
    Server->Tick(0.05f); // world settings go out ten times a second
    EXPECT_EQ(Client->GetWorldSettings()->GetPauserPlayerState(), nullptr);
    // Two ticks of 0.05 make the 0.1 seconds between updates; after the first, only half of that
    // has passed and the client still sees no pauser.
    Server->Tick(0.05f);
    APlayerState* const Seen = Client->GetWorldSettings()->GetPauserPlayerState();
    ASSERT_NE(Seen, nullptr);
    // The client holds its own copy of the player state, not the server's pointer; the mapping
    // below leads back to the host's original.
    EXPECT_EQ(Seen->GetWorld(), Client.Get());
    EXPECT_EQ(ClientOwn->GetNetConnection()->FindRemoteActor(Seen), Host->PlayerState);
}

TEST(NetworkingTest, ReplayDriverGivesTheModeOfAWorldWithoutNetDriver)
{
    struct FCase
    {
        bool bPlayback;
        ENetMode Expected;
    };
    // Playing a replay makes the world act as a client, and recording one makes it act as a listen
    // server. Each case then adds a dedicated net driver, whose mode must win over the replay
    // driver's.
    for (const FCase Case : {FCase{true, NM_Client}, FCase{false, NM_ListenServer}})
    {
        TStrongObjectPtr<UWorld> World(NewObject<UWorld>());
        UDemoNetDriver* const Replay = NewObject<UDemoNetDriver>(World.Get());
        if (Case.bPlayback)
        {
            Replay->InitPlayback(World.Get());
        }
        else
        {
            Replay->InitRecording(World.Get());
        }
        EXPECT_EQ(World->GetNetMode(), Case.Expected);
        NewObject<UNetDriver>(World.Get())->InitListen(World.Get(), ENetServerKind::Dedicated);
        EXPECT_EQ(World->GetNetMode(), NM_DedicatedServer) << "the net driver comes first";
    }
}

TEST(NetworkingTest, WorldContextsKeepTheirWorldAndViewportThroughCollections)
{
    UWorld* const World = NewObject<UWorld>();
    FWorldContext& Context = GEngine->CreateNewWorldContext();
    Context.SetCurrentWorld(World);
    // Nothing else in the test holds the viewport or the world strongly, so the context alone must
    // keep both alive.
    Context.GameViewport = NewObject<UGameViewportClient>();
    const TWeakObjectPtr<UWorld> WeakWorld(World);
    const TWeakObjectPtr<UGameViewportClient> WeakViewport(Context.GameViewport);

    CollectGarbage(RF_NoFlags);
    EXPECT_TRUE(WeakWorld.IsValid());
    EXPECT_TRUE(WeakViewport.IsValid());
    EXPECT_EQ(GEngine->GetGameViewportForWorld(World), WeakViewport.Get());

    GEngine->DestroyWorldContext(World);
    // The world is only compared by pointer here and is still allocated, since no collection has
    // run after the context was destroyed.
    EXPECT_EQ(GEngine->GetGameViewportForWorld(World), nullptr);
    CollectGarbage(RF_NoFlags);
    EXPECT_FALSE(WeakWorld.IsValid());
    EXPECT_FALSE(WeakViewport.IsValid());
}
