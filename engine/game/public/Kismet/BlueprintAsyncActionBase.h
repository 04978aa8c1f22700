#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/WeakObjectPtr.h"
#include "BlueprintAsyncActionBase.generated.h"

class UGameInstance;

/**
 * Base of latent script nodes that finish later through delegates. A node registers with the game instance so the
 * garbage collector keeps it while it runs, and calls SetReadyToDestroy when it is done.
 */
UCLASS()
class ENGINE_API UBlueprintAsyncActionBase : public UObject
{
    GENERATED_BODY()

public:
    /**
     * Flags every instance but the class default object with RF_StrongRefOnFrame, so a graph that holds the node in
     * its persistent frame keeps it alive.
     */
    UBlueprintAsyncActionBase();

    /** Starts the action; the graph calls it after creating the node. */
    UFUNCTION(BlueprintCallable)
    virtual void Activate();

    // The game-instance registration stands before the world-context one: the virtual slots follow this order.

    /** Registers with GameInstance so the node survives collections until SetReadyToDestroy. */
    virtual void RegisterWithGameInstance(UGameInstance* GameInstance);

    /** Registers with the game instance of WorldContextObject's world; without a world or game instance, nothing
     * happens. */
    virtual void RegisterWithGameInstance(const UObject* WorldContextObject);

    /**
     * Ends the registration and clears RF_StrongRefOnFrame, the constructor's mark for a strong reference from a
     * graph's frame; the node may be collected once nothing else refers to it.
     */
    virtual void SetReadyToDestroy();

protected:
    TWeakObjectPtr<UGameInstance> RegisteredWithGameInstance;
};
