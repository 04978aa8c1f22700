/*
 * Finds an actor's world through its outer; templates have none, and an actor without a world
 * counts as standalone.
 */
#include "GameFramework/Actor.h"

UWorld* AActor::GetWorld() const
{
    if (IsTemplate())
    {
        return nullptr;
    }
    const UObject* const Outer = GetOuter();
    return Outer ? Outer->GetWorld() : nullptr;
}

ENetMode AActor::GetNetMode() const
{
    const UWorld* const World = GetWorld();
    return World ? World->GetNetMode() : NM_Standalone;
}
