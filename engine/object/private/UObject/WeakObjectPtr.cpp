/*
 * Implements a weak handle that stores an object's index and serial number instead of a pointer,
 * and asks GUObjectArray to resolve them on each Get.
 */
#include "UObject/WeakObjectPtr.h"

#include "UObject/Object.h"
#include "UObject/UObjectArray.h"

FWeakObjectPtr::FWeakObjectPtr(const UObject* Object)
{
    *this = Object;
}

FWeakObjectPtr& FWeakObjectPtr::operator=(const UObject* Object)
{
    const FUObjectItem* Item = GUObjectArray.ObjectToObjectItem(Object);
    if (Item && !Item->IsUnreachable())
    {
        ObjectIndex = static_cast<int32>(Object->GetUniqueID());
        ObjectSerialNumber = Item->SerialNumber.load(std::memory_order_acquire);
    }
    else
    {
        Reset();
    }
    return *this;
}

UObject* FWeakObjectPtr::Get() const
{
    if (ObjectIndex == INDEX_NONE)
    {
        return nullptr;
    }
    return GUObjectArray.ResolveWeak(ObjectIndex, ObjectSerialNumber);
}

// Separates a handle whose object is gone from one that holds no index, which is not stale.
bool FWeakObjectPtr::IsStale() const
{
    return ObjectIndex != INDEX_NONE && Get() == nullptr;
}
