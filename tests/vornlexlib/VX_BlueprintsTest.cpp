/*
 * Checks the pause helpers of UVX_Blueprints through reflected calls, first on worlds that stand
 * alone and then on a listen server with a client world joined to it in the same process. A world
 * counts as paused while its world settings name a pauser's player state, and server and client
 * have separate settings. NetworkFrame carries requests and updates between the two without
 * letting time pass, which lets a test tell a forced update from a regular one. The standalone
 * tests also touch the engine's current world, so they have to put it back as later tests expect
 * it.
 */
#include "VX_Blueprints.h"

#include "Engine/ChildConnection.h"
#include "Engine/Engine.h"
#include "Engine/LocalPlayer.h"
#include "Engine/NetConnection.h"
#include "Engine/NetDriver.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerState.h"
#include "GameFramework/WorldSettings.h"
#include "ReflectionCall.h"
#include "UObject/StrongObjectPtr.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// This block and the two after it repeat the parameters of one reflected function each, in order,
// so a changed signature needs the same change here.
struct FSetPauserParms
{
    APlayerState* PlayerState;
};

struct FSetPlayerPauseParms
{
    APlayerController* PlayerController;
    bool Paused;
};

struct FUpdateParms
{
    APlayerController* PlayerController;
};

void SetPauser(APlayerState* PlayerState)
{
    FSetPauserParms Parms{PlayerState};
    CallReflected(UVX_Blueprints::StaticClass(), TEXT("SetPauser"), Parms);
}

void SetPlayerPause(APlayerController* PlayerController, bool bPaused)
{
    FSetPlayerPauseParms Parms{PlayerController, bPaused};
    CallReflected(UVX_Blueprints::StaticClass(), TEXT("SetPlayerPause"), Parms);
}

void UpdateClientWorldSettings(APlayerController* PlayerController)
{
    FUpdateParms Parms{PlayerController};
    CallReflected(UVX_Blueprints::StaticClass(), TEXT("UpdateClientWorldSettings"), Parms);
}

/**
 * A listen server with its host's controller, and one client world joined to it in this process. Network time
 * never advances, so only forced updates go out.
 */
class FVX_BlueprintsTest : public ::testing::Test
{
protected:
    // The order matters: the server has to be listening before a client can join through its net
    // driver, and the last lookup needs the connection that joining creates.
    void SetUp() override
    {
        Server.Reset(NewObject<UWorld>());
        NewObject<UNetDriver>(Server.Get())->InitListen(Server.Get(), ENetServerKind::Listen);
        HostPlayer.Reset(NewObject<ULocalPlayer>());
        Host = APlayerController::SpawnForPlayer(Server.Get(), HostPlayer.Get());

        Client.Reset(NewObject<UWorld>());
        ClientPlayer.Reset(NewObject<ULocalPlayer>());
        ClientOwn = Server->GetNetDriver()->AcceptInProcessClient(Client.Get(), ClientPlayer.Get());
        ASSERT_NE(ClientOwn, nullptr);
        // The joined player has two controllers. ClientOwn lives in the client world, and its
        // counterpart on the server is reached through the remote end of the connection.
        RemoteOnServer = ClientOwn->GetNetConnection()->Remote->PlayerController;
        ASSERT_NE(RemoteOnServer, nullptr);
    }

    /** Runs a network frame of both worlds without advancing time. */
    void NetworkFrame()
    {
        // One call is enough for a forced update to show up in the client world, even though the
        // server ticks last.
        Client->Tick(0.0f);
        Server->Tick(0.0f);
    }

    // Reads the client's own settings, so the result says what has arrived there and not what the
    // server holds.
    APlayerState* ClientSeesPauser() const { return Client->GetWorldSettings()->GetPauserPlayerState(); }

    TStrongObjectPtr<UWorld> Server;
    TStrongObjectPtr<UWorld> Client;
    TStrongObjectPtr<ULocalPlayer> HostPlayer;
    TStrongObjectPtr<ULocalPlayer> ClientPlayer;
    // Raw pointers: the fixture does not keep the controllers alive itself and relies on the two
    // worlds above for that.
    APlayerController* Host = nullptr;
    APlayerController* ClientOwn = nullptr;
    APlayerController* RemoteOnServer = nullptr;
};
} // namespace

TEST(VX_BlueprintsStandaloneTest, PauseTogglesWhateverPausedSays)
{
    TStrongObjectPtr<UWorld> World(NewObject<UWorld>());
    TStrongObjectPtr<ULocalPlayer> Player(NewObject<ULocalPlayer>());
    APlayerController* const Controller = APlayerController::SpawnForPlayer(World.Get(), Player.Get());
    ASSERT_EQ(World->GetNetMode(), NM_Standalone);
    ASSERT_TRUE(Controller->IsLocalController());

    struct FStep
    {
        bool bPausedArgument;
        bool bExpectPaused;
    };
    // Tries both argument values from both states. Starting unpaused, true pauses, true again
    // unpauses, false pauses and false again unpauses, so the argument has no influence.
    const FStep Steps[] = {{true, true}, {true, false}, {false, true}, {false, false}};
    for (const FStep& Step : Steps)
    {
        SetPlayerPause(Controller, Step.bPausedArgument);
        EXPECT_EQ(World->IsPaused(), Step.bExpectPaused);
        EXPECT_EQ(World->GetWorldSettings()->GetPauserPlayerState(),
                  Step.bExpectPaused ? Controller->PlayerState : nullptr);
    }
}

TEST(VX_BlueprintsStandaloneTest, SetPauserActsOnTheArgumentsWorldElseTheCurrentWorld)
{
    TStrongObjectPtr<UWorld> World(NewObject<UWorld>());
    // The outer object decides which world a player state belongs to. This one is created inside
    // World; the next one has no world around it, which sends SetPauser to GWorld.
    TStrongObjectPtr<APlayerState> InWorld(NewObject<APlayerState>(World.Get()));
    TStrongObjectPtr<APlayerState> OutsideAnyWorld(NewObject<APlayerState>());

    SetPauser(InWorld.Get());
    EXPECT_EQ(World->GetWorldSettings()->GetPauserPlayerState(), InWorld.Get());
    EXPECT_TRUE(World->IsPaused());

    ASSERT_NE(GWorld, nullptr);
    SetPauser(OutsideAnyWorld.Get());
    EXPECT_EQ(GWorld->GetWorldSettings()->GetPauserPlayerState(), OutsideAnyWorld.Get());
    // A null player state names no world either, so it clears the pauser of GWorld. This also
    // leaves the shared world unpaused for the tests that follow.
    SetPauser(nullptr);
    EXPECT_EQ(GWorld->GetWorldSettings()->GetPauserPlayerState(), nullptr);
    EXPECT_FALSE(GWorld->IsPaused());
    EXPECT_TRUE(World->IsPaused()); // the other world keeps its own pauser
}

TEST(VX_BlueprintsStandaloneTest, WithoutAnyWorldTheHelpersDoNothing)
{
    UWorld* const Current = GEngine->GetCurrentWorld();
    ASSERT_NE(Current, nullptr);
    TStrongObjectPtr<APlayerState> OutsideAnyWorld(NewObject<APlayerState>());
    TStrongObjectPtr<ULocalPlayer> Player(NewObject<ULocalPlayer>());
    TStrongObjectPtr<APlayerController> Controller(NewObject<APlayerController>());
    // Built by hand because SpawnForPlayer takes a world. With a player and a player state filled
    // in, the absent world is what stops the helpers, not an incomplete controller.
    Controller->Player = Player.Get();
    Controller->PlayerState = OutsideAnyWorld.Get();

    GEngine->SetCurrentWorld(nullptr);
    SetPauser(OutsideAnyWorld.Get());
    SetPauser(nullptr);
    SetPlayerPause(Controller.Get(), true);
    UpdateClientWorldSettings(Controller.Get());
    // Restored before any expectation runs, because other tests require a current world to exist.
    GEngine->SetCurrentWorld(Current);

    EXPECT_FALSE(Current->IsPaused()) << "the world made current again was not the one acted on";
}

TEST_F(FVX_BlueprintsTest, HostPausesAndUnpausesItsListenServer)
{
    ASSERT_EQ(Server->GetNetMode(), NM_ListenServer);
    // The call toggles on a listen server as well: false pauses the running server, and true then
    // unpauses it.
    SetPlayerPause(Host, false);
    EXPECT_EQ(Server->GetWorldSettings()->GetPauserPlayerState(), Host->PlayerState);
    SetPlayerPause(Host, true);
    EXPECT_FALSE(Server->IsPaused());
}

TEST_F(FVX_BlueprintsTest, RemoteClientsCannotPauseTheServer)
{
    EXPECT_FALSE(RemoteOnServer->IsLocalController());
    // Tried on the server's side first, with the controller that represents the remote player
    // there.
    SetPlayerPause(RemoteOnServer, true);
    EXPECT_FALSE(Server->IsPaused());

    // From the client, the request travels over its connection and is refused where the server handles it.
    ASSERT_EQ(Client->GetNetMode(), NM_Client);
    EXPECT_TRUE(ClientOwn->IsLocalController());
    SetPlayerPause(ClientOwn, true);
    // Without this frame the request would not have been handled yet, and the checks below would
    // pass without showing a refusal.
    NetworkFrame();
    EXPECT_FALSE(Server->IsPaused());
    EXPECT_FALSE(Client->IsPaused());

    // A refused request does not block the host's own.
    SetPlayerPause(Host, true);
    EXPECT_TRUE(Server->IsPaused());
}

TEST_F(FVX_BlueprintsTest, ClientLearnsThePauserAtTheNextUpdateOnlyWhenForcedForItsController)
{
    // The host's player state lives in the server world, so this writes the server's settings. The
    // frame after it lasts 0 seconds, too short for the regular update to fall due.
    SetPauser(Host->PlayerState);
    NetworkFrame();
    EXPECT_EQ(ClientSeesPauser(), nullptr) << "the regular update is not due yet";

    // Takes the server's controller for the client, because its connection is the one that leads
    // there. The call itself sends nothing; it makes the settings go out in the next frame.
    UpdateClientWorldSettings(RemoteOnServer);
    EXPECT_EQ(ClientSeesPauser(), nullptr) << "the update goes out with the next network update";
    NetworkFrame();
    APlayerState* const Seen = ClientSeesPauser();
    ASSERT_NE(Seen, nullptr);
    EXPECT_EQ(Seen->GetWorld(), Client.Get()) << "the client sees its own copy of the host's player state";
    EXPECT_TRUE(Client->IsPaused());
}

TEST_F(FVX_BlueprintsTest, UpdatesThatFindNoConnectionOrNoChannelChangeNothing)
{
    // A connection of the server that has no channel open for the world settings.
    TStrongObjectPtr<UNetConnection> Unjoined(NewObject<UNetConnection>(Server->GetNetDriver()));
    APlayerController* const WithoutChannel = APlayerController::SpawnForPlayer(Server.Get(), Unjoined.Get());
    struct FCase
    {
        const char* Name;
        // A function and not a pointer, so one table can mix fixture members, a local controller
        // and null; std::function converts the nullptr result to the pointer type.
        std::function<APlayerController*()> Controller;
    };
    const FCase Cases[] = {
        {"the client's own controller", [this] { return ClientOwn; }},
        {"the host's own controller", [this] { return Host; }},
        {"no controller", [] { return nullptr; }},
        {"a connection without a world settings channel", [WithoutChannel] { return WithoutChannel; }},
    };
    // Gives the server something worth sending. Without a pauser here, a null pauser on the client
    // would prove nothing.
    Server->GetWorldSettings()->SetPauserPlayerState(Host->PlayerState);
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        UpdateClientWorldSettings(Case.Controller());
        // Looked at before the frame, so a request marked on either side shows up by itself and
        // not just through its arrival at the client.
        EXPECT_FALSE(Server->GetWorldSettings()->bPendingNetUpdate);
        EXPECT_FALSE(Client->GetWorldSettings()->bPendingNetUpdate);
        NetworkFrame();
        EXPECT_EQ(ClientSeesPauser(), nullptr);
    }
}

TEST_F(FVX_BlueprintsTest, SetPauserNeedsNoAuthorityOverTheWorld)
{
    // This player state belongs to the client world, so the pause takes effect there at once,
    // without a frame, and the server is left as it was.
    SetPauser(ClientOwn->PlayerState);
    EXPECT_EQ(ClientSeesPauser(), ClientOwn->PlayerState);
    EXPECT_TRUE(Client->IsPaused());
    EXPECT_FALSE(Server->IsPaused());
}

TEST_F(FVX_BlueprintsTest, ChildConnectionUpdatesGoOverTheParentConnection)
{
    // A net connection is itself a kind of UPlayer, which is why the controller's Player can be
    // cast to it.
    UNetConnection* const Parent = Cast<UNetConnection>(RemoteOnServer->Player);
    UChildConnection* const Child = NewObject<UChildConnection>(Parent);
    // Child connections serve further split-screen players on one client and share the first
    // player's connection. The update for SplitScreen therefore has to go through Parent to reach
    // the client world.
    Child->Parent = Parent;
    APlayerController* const SplitScreen = APlayerController::SpawnForPlayer(Server.Get(), Child);
    EXPECT_FALSE(SplitScreen->IsLocalController());

    Server->GetWorldSettings()->SetPauserPlayerState(Host->PlayerState);
    UpdateClientWorldSettings(SplitScreen);
    NetworkFrame();
    EXPECT_NE(ClientSeesPauser(), nullptr);
}

TEST_F(FVX_BlueprintsTest, NullControllersDoNothing)
{
    SetPlayerPause(nullptr, true);
    SetPlayerPause(nullptr, false);
    UpdateClientWorldSettings(nullptr);
    // Lets anything the null calls might have queued take effect before the two worlds are
    // checked.
    NetworkFrame();
    EXPECT_FALSE(Server->IsPaused());
    EXPECT_FALSE(Client->IsPaused());
}
