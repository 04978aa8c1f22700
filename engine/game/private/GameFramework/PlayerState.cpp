/*
 * Copies the player's name into the far copy; a replica of another class is left untouched.
 */
#include "GameFramework/PlayerState.h"

#include "Templates/Casts.h"

void APlayerState::ReplicateTo(AActor& Replica, const UNetConnection& Connection) const
{
    if (APlayerState* const Copy = Cast<APlayerState>(&Replica))
    {
        Copy->PlayerName = PlayerName;
    }
}
