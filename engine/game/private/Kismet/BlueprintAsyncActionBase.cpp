/*
 * Manages what holds an async action: a flag set at construction and, once registered, an entry in
 * a game instance. SetReadyToDestroy gives up both, so the action can be collected when nothing
 * else refers to it.
 */
#include "Kismet/BlueprintAsyncActionBase.h"

#include "Engine/GameInstance.h"
#include "Engine/World.h"

UBlueprintAsyncActionBase::UBlueprintAsyncActionBase()
{
    // The class default object is a template, not a running action, so it does not get the flag.
    if (!HasAnyFlags(RF_ClassDefaultObject))
    {
        SetFlags(RF_StrongRefOnFrame);
    }
}

void UBlueprintAsyncActionBase::Activate() {}

void UBlueprintAsyncActionBase::RegisterWithGameInstance(const UObject* WorldContextObject)
{
    UWorld* const World = WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
    if (World && World->GetGameInstance())
    {
        RegisterWithGameInstance(World->GetGameInstance());
    }
}

void UBlueprintAsyncActionBase::RegisterWithGameInstance(UGameInstance* GameInstance)
{
    if (!GameInstance)
    {
        return;
    }
    // An action is registered with one game instance at a time. Moving to another removes the old
    // entry first, or the previous instance would go on holding the action.
    if (UGameInstance* const Previous = RegisteredWithGameInstance.Get())
    {
        if (Previous == GameInstance)
        {
            return;
        }
        Previous->UnregisterReferencedObject(this);
    }
    GameInstance->RegisterReferencedObject(this);
    RegisteredWithGameInstance = GameInstance;
}

void UBlueprintAsyncActionBase::SetReadyToDestroy()
{
    ClearFlags(RF_StrongRefOnFrame);
    if (UGameInstance* const GameInstance = RegisteredWithGameInstance.Get())
    {
        GameInstance->UnregisterReferencedObject(this);
    }
    RegisteredWithGameInstance.Reset();
}
