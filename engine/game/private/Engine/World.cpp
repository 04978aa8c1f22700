/*
 * Holds a world's settings, game mode and network drivers, and derives its network mode and pause
 * state from them. Settings and game mode are created with each non-template world;
 * UNetDriver::InitConnect clears the game mode again when the world becomes a client.
 */
#include "Engine/World.h"

#include "Engine/DemoNetDriver.h"
#include "Engine/GameInstance.h"
#include "Engine/NetDriver.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/WorldSettings.h"

UWorld* GWorld = nullptr;

UWorld::UWorld()
    : OwningGameInstance(nullptr), WorldSettings(nullptr), AuthorityGameMode(nullptr), NetDriver(nullptr),
      DemoNetDriver(nullptr), NetMode(NM_Standalone)
{
}

UWorld* UWorld::GetWorld() const
{
    return const_cast<UWorld*>(this);
}

// An attached driver overrides the stored mode, and the net driver wins over the replay driver;
// NetMode counts only when both are null.
ENetMode UWorld::GetNetMode() const
{
    if (NetDriver)
    {
        return NetDriver->GetNetMode();
    }
    if (DemoNetDriver)
    {
        return DemoNetDriver->GetNetMode();
    }
    return NetMode;
}

void UWorld::SetNetMode(ENetMode InNetMode)
{
    NetMode = InNetMode;
}

UGameInstance* UWorld::GetGameInstance() const
{
    return OwningGameInstance;
}

void UWorld::SetGameInstance(UGameInstance* InGameInstance)
{
    OwningGameInstance = InGameInstance;
}

void UWorld::PostInitProperties()
{
    Super::PostInitProperties();
    if (IsTemplate())
    {
        return;
    }
    WorldSettings = NewObject<AWorldSettings>(this, FName(TEXT("WorldSettings")));
    AuthorityGameMode = NewObject<AGameModeBase>(this, FName(TEXT("GameMode")));
}

bool UWorld::IsPaused() const
{
    // There is no separate pause flag: the world is paused for as long as its settings name a
    // pauser.
    return WorldSettings && WorldSettings->GetPauserPlayerState();
}

void UWorld::Tick(float DeltaSeconds)
{
    if (NetDriver)
    {
        // Incoming calls run before state goes out, so changes they make can be sent in the same
        // frame.
        NetDriver->TickDispatch(DeltaSeconds);
        NetDriver->TickFlush(DeltaSeconds);
    }
}
