#pragma once

#include "CoreMinimal.h"
#include "Engine/NetDriver.h"
#include "DemoNetDriver.generated.h"

/**
 * Records a world's replication into a replay, or plays one back. Recording acts as the world's server; playing
 * back acts as a client of the recorded game.
 */
UCLASS()
class ENGINE_API UDemoNetDriver : public UNetDriver
{
    GENERATED_BODY()

public:
    /** Starts recording InWorld and makes this the world's replay driver. */
    void InitRecording(UWorld* InWorld);

    /** Starts playing a replay into InWorld and makes this the world's replay driver. */
    void InitPlayback(UWorld* InWorld);
};
