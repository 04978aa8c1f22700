/*
 * Ties a player to a world and routes its requests to pause or to send an actor early. On a
 * client, ServerPause queues a remote call; on the server that call arrives in ReceiveRemoteCall
 * and goes through the same validation as a local one before SetPause asks the game mode.
 */
#include "GameFramework/PlayerController.h"

#include "Engine/ChildConnection.h"
#include "Engine/NetConnection.h"
#include "Engine/Player.h"
#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerState.h"
#include "Templates/Casts.h"

namespace
{
const FName NAME_ServerPause(TEXT("ServerPause"));
}

APlayerController::APlayerController() : Player(nullptr), PlayerState(nullptr), NetConnection(nullptr) {}

APlayerController* APlayerController::SpawnForPlayer(UWorld* World, UPlayer* InPlayer)
{
    if (!World || !InPlayer)
    {
        return nullptr;
    }
    APlayerController* const Controller = NewObject<APlayerController>(World);
    Controller->Player = InPlayer;
    Controller->PlayerState = NewObject<APlayerState>(World);
    // Null for a local player; a server-side controller for a remote client gets the connection
    // that is its player.
    Controller->NetConnection = Cast<UNetConnection>(InPlayer);
    InPlayer->PlayerController = Controller;
    return Controller;
}

bool APlayerController::IsLocalController() const
{
    // On a client the player is a local player, not a connection, so the controller counts as
    // local there too.
    return GetNetMode() == NM_Standalone || !Cast<UNetConnection>(Player);
}

bool APlayerController::IsPaused() const
{
    const UWorld* const World = GetWorld();
    return World && World->IsPaused();
}

// Returns true only when the game mode acted. Pausing a paused game or resuming a running one
// gives false, so a second player cannot replace the recorded pauser.
bool APlayerController::SetPause(bool bPause)
{
    if (GetNetMode() == NM_Client)
    {
        return false;
    }
    UWorld* const World = GetWorld();
    AGameModeBase* const GameMode = World ? World->GetAuthGameMode() : nullptr;
    if (!GameMode)
    {
        return false;
    }
    const bool bPausedNow = IsPaused();
    if (bPause && !bPausedNow)
    {
        return GameMode->SetPause(this);
    }
    if (!bPause && bPausedNow)
    {
        return GameMode->ClearPause();
    }
    return false;
}

void APlayerController::ServerPause()
{
    if (GetNetMode() == NM_Client)
    {
        if (NetConnection)
        {
            NetConnection->SendRemoteCall(*this, NAME_ServerPause);
        }
        return;
    }
    HandleServerPause();
}

bool APlayerController::ReceiveRemoteCall(FName Function, UNetConnection& Connection)
{
    if (Function == NAME_ServerPause)
    {
        HandleServerPause();
        return true;
    }
    return Super::ReceiveRemoteCall(Function, Connection);
}

void APlayerController::HandleServerPause()
{
    // A rejected call is dropped silently, and ReceiveRemoteCall still reports it as handled.
    if (ServerPauseValidate())
    {
        ServerPauseImplementation();
    }
}

bool APlayerController::ServerPauseValidate() const
{
    // Remote clients may not pause the server.
    return IsLocalController();
}

void APlayerController::ServerPauseImplementation()
{
    // Works as a toggle: the same call that pauses a running game resumes a paused one.
    SetPause(!IsPaused());
}

void APlayerController::ForceSingleNetUpdateFor(AActor* Target)
{
    if (!Target || GetNetMode() == NM_Client)
    {
        return;
    }
    UNetConnection* Connection = Cast<UNetConnection>(Player);
    if (!Connection)
    {
        return;
    }
    // A split-screen child sends over its parent, so the actor's channel has to be looked up
    // there.
    if (UChildConnection* const Child = Connection->GetUChildConnection())
    {
        Connection = Child->Parent;
    }
    UActorChannel* const Channel = Connection ? Connection->FindActorChannelRef(Target) : nullptr;
    if (Channel)
    {
        Target->ForceNetUpdate();
        Channel->bForceCompareProperties = true;
    }
}
