#include "GameFramework/WorldSettings.h"

#include "Engine/NetConnection.h"
#include "GameFramework/PlayerState.h"
#include "Templates/Casts.h"

AWorldSettings::AWorldSettings() : PauserPlayerState(nullptr)
{
    NetUpdateFrequency = 10.0f;
}

void AWorldSettings::SetPauserPlayerState(APlayerState* PlayerState)
{
    PauserPlayerState = PlayerState;
}

void AWorldSettings::ReplicateTo(AActor& Replica, const UNetConnection& Connection) const
{
    if (AWorldSettings* const Copy = Cast<AWorldSettings>(&Replica))
    {
        // Written straight into the copy, as replication does: the far side's setter is not the one who paused.
        Copy->PauserPlayerState = Cast<APlayerState>(Connection.FindRemoteActor(PauserPlayerState));
    }
}
