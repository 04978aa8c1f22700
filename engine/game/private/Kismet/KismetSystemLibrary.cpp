/*
 * Asks the engine to collect garbage at its next tick, if GEngine exists.
 */
#include "Kismet/KismetSystemLibrary.h"

#include "Engine/Engine.h"

void UKismetSystemLibrary::CollectGarbage()
{
    if (GEngine)
    {
        GEngine->ForceGarbageCollection();
    }
}
