#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "PlayerState.generated.h"

/** What every machine knows of one player; replicated to all of them. */
UCLASS()
class ENGINE_API APlayerState : public AActor
{
    GENERATED_BODY()

public:
    /** The player's name as others see it. */
    FString PlayerName;

    void ReplicateTo(AActor& Replica, const UNetConnection& Connection) const override;
};
