#pragma once

// Object-layer internals shared by its implementation files.

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include <mutex>

class UClass;
class UPackage;

/** Writes the identity fields of objects the public API keeps read-only. */
struct FObjectInternals
{
    static void SetClass(UObject* Object, UClass* Class) { Object->ClassPrivate = Class; }
    static void SetOuter(UObject* Object, UObject* Outer) { Object->OuterPrivate = Outer; }
    static int32 GetIndex(const UObject* Object) { return Object->InternalIndex; }
};

namespace UE::CoreUObject::Private
{
/** Guards building reflection objects and the compiled-in registry; recursive because builders nest. */
std::recursive_mutex& GetRegistrationLock();

/** Adds Object to the name hash (after construction). */
void HashObject(UObject* Object);
/** Removes Object from the name hash. */
void UnhashObject(UObject* Object);
/**
 * Finds an object by outer and name. bExactOuter: Outer must match (null means no outer), else a null Outer
 * matches any outer.
 */
UObject* FindObjectInHash(const UClass* Class, const UObject* Outer, FName Name, bool bExactOuter);
/** Every object whose name is Name (any class, any outer). */
void FindObjectsWithName(FName Name, TArray<UObject*>& Out);

/** Runs the destructor of an object and frees its memory and slot (its class must still be alive). */
void DestroyObjectMemory(UObject* Object);

/**
 * Destroys a batch of objects in a safe order: BeginDestroy and FinishDestroy for all, then instances,
 * packages, non-class reflection objects, classes, and last the class of classes.
 */
void DestroyObjects(const TArray<UObject*>& Objects);

/** True once ShutdownObjectSystem ran. */
bool IsObjectSystemShutDown();

/** Builds the intrinsic classes and structs of /Script/CoreUObject (once). */
void EnsureIntrinsicTypesConstructed();

/** Records an object announced while building compiled-in registrations. */
void AnnounceCompiledInObject(const FString& PackageName, const FString& ObjectName);

/** Notes the calling thread as the object layer's game thread when none is set yet. */
void TouchObjectThreadContext();
}
