#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "GameModeBase.generated.h"

class APlayerController;

/** The rules of the game; exists only where the game has authority (a server or a standalone game). */
UCLASS()
class ENGINE_API AGameModeBase : public AActor
{
    GENERATED_BODY()

public:
    /** Whether PlayerController may pause: always in a standalone game, else while bPauseable. */
    virtual bool AllowPausing(APlayerController* PlayerController = nullptr) const;

    /** Pauses the game on behalf of PlayerController when allowed; true when the game is paused by it. */
    virtual bool SetPause(APlayerController* PlayerController);

    /** Unpauses the game; true when it was paused. */
    virtual bool ClearPause();

    /** Whether players may pause a networked game. */
    bool bPauseable = true;
};
