/*
 * Holds a duplicate-free list of object pointers, so one unregister call undoes however many
 * registrations came before it.
 */
#include "Engine/GameInstance.h"

void UGameInstance::RegisterReferencedObject(UObject* Object)
{
    if (Object)
    {
        ReferencedObjects.AddUnique(Object);
    }
}

void UGameInstance::UnregisterReferencedObject(UObject* Object)
{
    ReferencedObjects.Remove(Object);
}

bool UGameInstance::IsReferencedObjectRegistered(const UObject* Object) const
{
    return Object && ReferencedObjects.Contains(const_cast<UObject*>(Object));
}
