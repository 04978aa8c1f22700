#pragma once

#include "CoreMinimal.h"
#include "Engine/Player.h"
#include "LocalPlayer.generated.h"

/** A player sitting at this machine. */
UCLASS()
class ENGINE_API ULocalPlayer : public UPlayer
{
    GENERATED_BODY()
};
