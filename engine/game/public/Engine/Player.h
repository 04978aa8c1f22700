#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Player.generated.h"

class APlayerController;

/** Someone who plays: a player on this machine or a network connection to a remote one. */
UCLASS()
class ENGINE_API UPlayer : public UObject
{
    GENERATED_BODY()

public:
    UPlayer();

    /** The controller this player controls, or null. */
    UPROPERTY()
    APlayerController* PlayerController;
};
