#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "KismetSystemLibrary.generated.h"

/** Engine services that graphs call directly. */
UCLASS()
class ENGINE_API UKismetSystemLibrary : public UObject
{
    GENERATED_BODY()

public:
    /**
     * Asks for a full garbage collection at the engine's next tick, so that a graph (or a test) can collect between
     * ticks without waiting for the collection interval. Does nothing before the engine has started.
     */
    UFUNCTION(BlueprintCallable)
    static void CollectGarbage();
};
