#pragma once

#include "CoreMinimal.h"

#include <type_traits>

class UObject;
class FProperty;

/**
 * Receives the references the garbage collector follows. Objects report their native references through
 * UObject::AddReferencedObjects, non-object owners through FGCObject.
 */
class COREUOBJECT_API FReferenceCollector
{
public:
    virtual ~FReferenceCollector() = default;

    /** Reports that Object (may be null) is referenced and must be kept. */
    virtual void AddReferencedObject(UObject*& Object) = 0;

    /** Reports a reference held in a pointer of any UObject-derived type. */
    template<class T>
    void AddReferencedObject(T*& Object)
    {
        using TMutable = std::remove_const_t<T>;
        AddReferencedObject(reinterpret_cast<UObject*&>(const_cast<TMutable*&>(Object)));
    }

    /** Reports every object of an array. */
    template<class T>
    void AddReferencedObjects(TArray<T*>& Objects)
    {
        for (T*& Object : Objects)
        {
            AddReferencedObject(Object);
        }
    }

    /** Reports every object of an array. */
    template<class T>
    void AddReferencedObject(TArray<T*>& Objects)
    {
        AddReferencedObjects(Objects);
    }
};

/**
 * A non-object owner of object references: keeps what it reports alive. Registers itself on construction
 * and unregisters on destruction; may live on any thread.
 */
class COREUOBJECT_API FGCObject
{
public:
    FGCObject();
    FGCObject(const FGCObject&);
    FGCObject& operator=(const FGCObject&) { return *this; }
    virtual ~FGCObject();

    /** Reports every object this owner keeps alive. */
    virtual void AddReferencedObjects(FReferenceCollector& Collector) = 0;
    /** A name for diagnostics. */
    virtual FString GetReferencerName() const = 0;
};

/**
 * Extra roots for the garbage collector: each hook reports objects that must be kept (the VM reports the
 * locals of running script frames this way).
 */
struct COREUOBJECT_API FGCRootHooks
{
    /** Adds a hook; returns a handle for Remove. */
    static int32 Add(TFunction<void(FReferenceCollector&)> Hook);
    /** Removes the hook with that handle. */
    static void Remove(int32 Handle);
};
