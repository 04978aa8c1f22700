#pragma once

#include "CoreMinimal.h"
#include "UObject/GCObject.h"
#include "UObject/GarbageCollection.h"

namespace UE::CoreUObject::Private
{
/** Keeps one object alive for a TStrongObjectPtr. */
class COREUOBJECT_API FStrongObjectReferencer final : public FGCObject
{
public:
    explicit FStrongObjectReferencer(UObject* InObject) : Object(InObject) {}
    void AddReferencedObjects(FReferenceCollector& Collector) override { Collector.AddReferencedObject(Object); }
    FString GetReferencerName() const override;

    UObject* Object;
};
} // namespace UE::CoreUObject::Private

/** Owns a reference that keeps its object alive through garbage collections until reset or destroyed. */
template<class T>
class TStrongObjectPtr
{
public:
    TStrongObjectPtr() = default;
    TStrongObjectPtr(std::nullptr_t) {}
    /** Keeps Object alive. */
    explicit TStrongObjectPtr(T* Object) { Reset(Object); }
    TStrongObjectPtr(const TStrongObjectPtr& Other) { Reset(Other.Get()); }
    TStrongObjectPtr(TStrongObjectPtr&& Other) noexcept : Referencer(Other.Referencer) { Other.Referencer = nullptr; }
    ~TStrongObjectPtr() { Reset(); }

    TStrongObjectPtr& operator=(const TStrongObjectPtr& Other)
    {
        if (this != &Other)
        {
            Reset(Other.Get());
        }
        return *this;
    }
    TStrongObjectPtr& operator=(TStrongObjectPtr&& Other) noexcept
    {
        if (this != &Other)
        {
            Reset();
            Referencer = Other.Referencer;
            Other.Referencer = nullptr;
        }
        return *this;
    }

    /** The object, or null. */
    T* Get() const { return Referencer ? static_cast<T*>(Referencer->Object) : nullptr; }
    /** True when an object is held. */
    bool IsValid() const { return Get() != nullptr; }
    explicit operator bool() const { return IsValid(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    /** Lets go of the object (it becomes collectable unless referenced otherwise) and holds NewObject instead. */
    void Reset(T* NewObject = nullptr)
    {
        // The referencer is registered before it is fully built and torn down after it stops being one: off the
        // game thread, keep a collection from reading it meanwhile.
        FGCScopeGuard Guard;
        if (NewObject)
        {
            if (!Referencer)
            {
                Referencer = new UE::CoreUObject::Private::FStrongObjectReferencer(NewObject);
            }
            else
            {
                Referencer->Object = NewObject;
            }
        }
        else if (Referencer)
        {
            delete Referencer;
            Referencer = nullptr;
        }
    }

    bool operator==(const TStrongObjectPtr& Other) const { return Get() == Other.Get(); }

private:
    UE::CoreUObject::Private::FStrongObjectReferencer* Referencer = nullptr;
};
