#pragma once

// Object-layer internals shared by its implementation files.

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include <mutex>
#include <vector>

class UClass;
class UPackage;

/** Writes the identity fields of objects the public API keeps read-only. */
struct FObjectInternals
{
    static void SetClass(UObject* Object, UClass* Class) { Object->ClassPrivate = Class; }
    static void SetOuter(UObject* Object, UObject* Outer) { Object->OuterPrivate = Outer; }
    static int32 GetIndex(const UObject* Object) { return Object->InternalIndex; }
};

/** The initializers of the objects under construction on this thread, innermost last. */
struct FObjectInitializerStack
{
    static std::vector<FObjectInitializer*>& Get();
};

/** Makes Initializer the current one for the duration of a constructor call. */
struct FScopedInitializer
{
    explicit FScopedInitializer(FObjectInitializer& Initializer)
    {
        FObjectInitializerStack::Get().push_back(&Initializer);
    }
    ~FScopedInitializer() { FObjectInitializerStack::Get().pop_back(); }
    FScopedInitializer(const FScopedInitializer&) = delete;
    FScopedInitializer& operator=(const FScopedInitializer&) = delete;
};

namespace UE::CoreUObject::Private
{
/**
 * The lock of GetRegistrationLock. Off the game thread it enters the garbage collector's async lock before the mutex:
 * holders make objects, and a holder must never wait for a collection that waits for a thread waiting on the mutex.
 */
class FRegistrationLock
{
public:
    void lock();
    void unlock();

private:
    std::recursive_mutex Mutex;
};

/** Guards building reflection objects and the compiled-in registry; recursive because builders nest. */
FRegistrationLock& GetRegistrationLock();

/** Adds Object to the name hash (after construction). */
void HashObject(UObject* Object);
/** Removes Object from the name hash. */
void UnhashObject(UObject* Object);
/**
 * Finds an object by outer and name. bExactOuter: Outer must match (null means no outer), else a null Outer
 * matches any outer.
 */
UObject* FindObjectInHash(const UClass* Class, const UObject* Outer, FName Name, bool bExactOuter);
/**
 * Claims Name inside Outer (null: no outer) for an object about to be made: false when an object there already has it
 * or another thread claimed it first. HashReservedObject ends the claim.
 */
bool ReserveObjectName(const UObject* Outer, FName Name);
/** Adds a newly made Object to the name hash and drops the claim ReserveObjectName made for it. */
void HashReservedObject(UObject* Object, const UObject* Outer, FName Name);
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
} // namespace UE::CoreUObject::Private

struct FScriptArrayOps;
struct FScriptMapOps;
class FProperty;

namespace UE::CoreUObject::Private
{
/** Remembers the TArray operations generated code captured, for arrays built at run time with that element type. */
void RegisterArrayOps(const FProperty* Inner, const FScriptArrayOps* Ops);
/** Remembers the TMap operations generated code captured, for maps built at run time with those types. */
void RegisterMapOps(const FProperty* Key, const FProperty* Value, const FScriptMapOps* Ops);
} // namespace UE::CoreUObject::Private
