#include "VX_Blueprints.h"

#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerState.h"
#include "GameFramework/WorldSettings.h"

namespace
{
/** The world settings of Actor's world, or of the engine's current world when Actor has none; null without either. */
AWorldSettings* WorldSettingsFor(const AActor* Actor)
{
    UWorld* World = Actor ? Actor->GetWorld() : nullptr;
    if (!World)
    {
        World = GWorld;
    }
    return World ? World->GetWorldSettings() : nullptr;
}
} // namespace

void UVX_Blueprints::SetPauser(APlayerState* PlayerState)
{
    if (AWorldSettings* const WorldSettings = WorldSettingsFor(PlayerState))
    {
        WorldSettings->SetPauserPlayerState(PlayerState);
    }
}

void UVX_Blueprints::SetPlayerPause(APlayerController* PlayerController, const bool Paused)
{
    if (PlayerController)
    {
        PlayerController->ServerPause();
    }
}

void UVX_Blueprints::UpdateClientWorldSettings(APlayerController* PlayerController)
{
    if (!PlayerController)
    {
        return;
    }
    if (AWorldSettings* const WorldSettings = WorldSettingsFor(PlayerController))
    {
        PlayerController->ForceSingleNetUpdateFor(WorldSettings);
    }
}
