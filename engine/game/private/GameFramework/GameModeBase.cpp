/*
 * Decides whether a player may pause and records the pauser's player state in the world settings,
 * which is where UWorld::IsPaused looks.
 */
#include "GameFramework/GameModeBase.h"

#include "GameFramework/PlayerController.h"
#include "GameFramework/WorldSettings.h"

bool AGameModeBase::AllowPausing(APlayerController* PlayerController) const
{
    // A standalone game can be paused whatever bPauseable says; the flag decides in the other
    // network modes.
    return bPauseable || GetNetMode() == NM_Standalone;
}

bool AGameModeBase::SetPause(APlayerController* PlayerController)
{
    UWorld* const World = GetWorld();
    AWorldSettings* const WorldSettings = World ? World->GetWorldSettings() : nullptr;
    if (!PlayerController || !WorldSettings || !AllowPausing(PlayerController))
    {
        return false;
    }
    WorldSettings->SetPauserPlayerState(PlayerController->PlayerState);
    return true;
}

// Returns false when nobody had paused, so the caller can tell whether a pause was lifted.
bool AGameModeBase::ClearPause()
{
    UWorld* const World = GetWorld();
    AWorldSettings* const WorldSettings = World ? World->GetWorldSettings() : nullptr;
    if (!WorldSettings || !WorldSettings->GetPauserPlayerState())
    {
        return false;
    }
    WorldSettings->SetPauserPlayerState(nullptr);
    return true;
}
