#pragma once

#include "CoreTypes.h"
#include "Templates/TypeHash.h"

#include <atomic>
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

template<typename ObjectType>
class TSharedPtr;
template<typename ObjectType>
class TSharedRef;
template<typename ObjectType>
class TWeakPtr;
template<typename ObjectType>
class TSharedFromThis;

namespace UE::Core::Private
{
/**
 * Shared and weak reference counts of one object. The shared references together hold one weak reference, so the
 * controller outlives the object until the last weak pointer goes. Counts are atomic: any thread may copy.
 */
class FReferenceControllerBase
{
public:
    FReferenceControllerBase() = default;
    FReferenceControllerBase(const FReferenceControllerBase&) = delete;
    FReferenceControllerBase& operator=(const FReferenceControllerBase&) = delete;

    void AddSharedReference() { SharedReferenceCount.fetch_add(1, std::memory_order_relaxed); }

    /** Adds a shared reference unless the object is already gone (weak-to-shared promotion). */
    bool ConditionallyAddSharedReference()
    {
        int32 Count = SharedReferenceCount.load(std::memory_order_relaxed);
        do
        {
            if (Count == 0)
            {
                return false;
            }
        } while (!SharedReferenceCount.compare_exchange_weak(Count, Count + 1, std::memory_order_acquire,
                                                             std::memory_order_relaxed));
        return true;
    }

    void ReleaseSharedReference()
    {
        if (SharedReferenceCount.fetch_sub(1, std::memory_order_acq_rel) == 1)
        {
            DestroyObject();
            ReleaseWeakReference();
        }
    }

    void AddWeakReference() { WeakReferenceCount.fetch_add(1, std::memory_order_relaxed); }

    void ReleaseWeakReference()
    {
        if (WeakReferenceCount.fetch_sub(1, std::memory_order_acq_rel) == 1)
        {
            delete this;
        }
    }

    int32 GetSharedReferenceCount() const { return SharedReferenceCount.load(std::memory_order_relaxed); }

protected:
    virtual ~FReferenceControllerBase() = default;
    /** Destroys the object (its memory too unless it lives inside the controller). */
    virtual void DestroyObject() = 0;

private:
    std::atomic<int32> SharedReferenceCount{1};
    std::atomic<int32> WeakReferenceCount{1};
};

/** Controller of an object created elsewhere, destroyed through Deleter. */
template<typename ObjectType, typename DeleterType>
class TReferenceControllerWithDeleter final : public FReferenceControllerBase
{
public:
    TReferenceControllerWithDeleter(ObjectType* InObject, DeleterType&& InDeleter)
        : Object(InObject), Deleter(std::move(InDeleter))
    {
    }

private:
    void DestroyObject() override { Deleter(Object); }

    ObjectType* Object;
    DeleterType Deleter;
};

/** Controller that stores the object itself: one allocation for MakeShared. */
template<typename ObjectType>
class TIntrusiveReferenceController final : public FReferenceControllerBase
{
public:
    template<typename... ArgTypes>
    explicit TIntrusiveReferenceController(ArgTypes&&... Args)
    {
        ::new (static_cast<void*>(&Storage)) ObjectType(std::forward<ArgTypes>(Args)...);
    }

    ObjectType* GetObjectPtr() { return std::launder(reinterpret_cast<ObjectType*>(&Storage)); }

private:
    void DestroyObject() override { GetObjectPtr()->~ObjectType(); }

    alignas(ObjectType) unsigned char Storage[sizeof(ObjectType)];
};

struct FDefaultDeleter
{
    template<typename T>
    void operator()(T* Object) const
    {
        delete Object;
    }
};

/**
 * Holds one reference of one kind on a controller (or none) and keeps it counted through copies, moves and
 * destruction. CountType names the kind: its static AddReference and ReleaseReference act on that count.
 */
template<typename CountType>
class TReferencer
{
public:
    TReferencer() = default;
    TReferencer(const TReferencer& Other) : Controller(Other.Controller)
    {
        if (Controller)
        {
            CountType::AddReference(Controller);
        }
    }
    TReferencer(TReferencer&& Other) noexcept : Controller(Other.Controller) { Other.Controller = nullptr; }
    ~TReferencer()
    {
        if (Controller)
        {
            CountType::ReleaseReference(Controller);
        }
    }
    TReferencer& operator=(const TReferencer& Other)
    {
        TReferencer Copy(Other);
        std::swap(Controller, Copy.Controller);
        return *this;
    }
    TReferencer& operator=(TReferencer&& Other) noexcept
    {
        if (this != &Other)
        {
            TReferencer Old(std::move(*this));
            Controller = Other.Controller;
            Other.Controller = nullptr;
        }
        return *this;
    }

    FReferenceControllerBase* Get() const { return Controller; }

protected:
    /** Takes over a reference already counted on InController. */
    explicit TReferencer(FReferenceControllerBase* InController) : Controller(InController) {}

    FReferenceControllerBase* Controller = nullptr;
};

struct FSharedCount
{
    static void AddReference(FReferenceControllerBase* Controller) { Controller->AddSharedReference(); }
    static void ReleaseReference(FReferenceControllerBase* Controller) { Controller->ReleaseSharedReference(); }
};

struct FWeakCount
{
    static void AddReference(FReferenceControllerBase* Controller) { Controller->AddWeakReference(); }
    static void ReleaseReference(FReferenceControllerBase* Controller) { Controller->ReleaseWeakReference(); }
};

/** Holds one shared reference on a controller (or none). */
class FSharedReferencer : public TReferencer<FSharedCount>
{
public:
    FSharedReferencer() = default;
    /** Takes over the controller's first shared reference. */
    explicit FSharedReferencer(FReferenceControllerBase* InController) : TReferencer(InController) {}

    /** Shares the object of a weak referencer if it is still alive; otherwise empty. */
    static FSharedReferencer FromWeak(FReferenceControllerBase* WeakController)
    {
        FSharedReferencer Result;
        if (WeakController && WeakController->ConditionallyAddSharedReference())
        {
            Result.Controller = WeakController;
        }
        return Result;
    }

    int32 GetSharedReferenceCount() const { return Controller ? Controller->GetSharedReferenceCount() : 0; }
    bool IsValid() const { return Controller != nullptr; }
};

/** Holds one weak reference on a controller (or none). */
class FWeakReferencer : public TReferencer<FWeakCount>
{
public:
    FWeakReferencer() = default;
    /** Adds a weak reference to InController. */
    explicit FWeakReferencer(FReferenceControllerBase* InController) : TReferencer(InController)
    {
        if (Controller)
        {
            FWeakCount::AddReference(Controller);
        }
    }

    bool IsAlive() const { return Controller && Controller->GetSharedReferenceCount() > 0; }
};

/** A raw pointer waiting to be owned by a shared pointer (what MakeShareable returns). */
template<typename ObjectType, typename DeleterType = FDefaultDeleter>
struct TRawPtrProxy
{
    ObjectType* Object;
    DeleterType Deleter;
};

/** Hooks a newly shared object up to its TSharedFromThis base, if it has one. */
template<typename SharedType, typename ObjectType, typename OtherType>
void EnableSharedFromThis(const TSharedPtr<SharedType>& Shared, const TSharedFromThis<ObjectType>* Base,
                          OtherType* Object)
{
    if (Base)
    {
        Base->UpdateWeakReferenceInternal(Shared, const_cast<ObjectType*>(static_cast<const ObjectType*>(Object)));
    }
}

template<typename SharedType>
void EnableSharedFromThis(const TSharedPtr<SharedType>&, ...)
{
}
} // namespace UE::Core::Private

/** Makes a shared pointer own Object (deleted with `delete` when the last shared reference goes). */
template<typename ObjectType>
UE::Core::Private::TRawPtrProxy<ObjectType> MakeShareable(ObjectType* Object)
{
    return {Object, {}};
}

/** Makes a shared pointer own Object, destroyed by calling Deleter(Object). */
template<typename ObjectType, typename DeleterType>
UE::Core::Private::TRawPtrProxy<ObjectType, DeleterType> MakeShareable(ObjectType* Object, DeleterType&& Deleter)
{
    return {Object, std::forward<DeleterType>(Deleter)};
}

/**
 * A reference-counted, nullable owning pointer. Copies may be made and dropped on any thread at once
 * (the counts are atomic); the object itself is not made thread-safe by this.
 */
template<typename ObjectType>
class TSharedPtr
{
public:
    using ElementType = ObjectType;

    TSharedPtr() = default;
    TSharedPtr(std::nullptr_t) {}

    /** Takes ownership of Object (deleted with `delete`). */
    template<typename OtherType>
    requires std::is_convertible_v<OtherType*, ObjectType*>
    explicit TSharedPtr(OtherType* InObject)
    {
        if (InObject)
        {
            Init(InObject,
                 new UE::Core::Private::TReferenceControllerWithDeleter<OtherType, UE::Core::Private::FDefaultDeleter>(
                     InObject, UE::Core::Private::FDefaultDeleter()));
        }
    }

    template<typename OtherType, typename DeleterType>
    requires std::is_convertible_v<OtherType*, ObjectType*>
    TSharedPtr(UE::Core::Private::TRawPtrProxy<OtherType, DeleterType>&& Proxy)
    {
        if (Proxy.Object)
        {
            Init(Proxy.Object, new UE::Core::Private::TReferenceControllerWithDeleter<OtherType, DeleterType>(
                                   Proxy.Object, std::move(Proxy.Deleter)));
        }
    }

    template<typename OtherType>
    requires std::is_convertible_v<OtherType*, ObjectType*> TSharedPtr(const TSharedPtr<OtherType>& Other)
        : Object(Other.Object), SharedReferenceCount(Other.SharedReferenceCount)
    {
    }

    template<typename OtherType>
    requires std::is_convertible_v<OtherType*, ObjectType*> TSharedPtr(TSharedPtr<OtherType>&& Other)
        : Object(Other.Object), SharedReferenceCount(std::move(Other.SharedReferenceCount))
    {
        Other.Object = nullptr;
    }

    template<typename OtherType>
    requires std::is_convertible_v<OtherType*, ObjectType*> TSharedPtr(const TSharedRef<OtherType>& Other)
        : Object(Other.Object), SharedReferenceCount(Other.SharedReferenceCount)
    {
    }

    TSharedPtr(const TSharedPtr& Other) = default;
    TSharedPtr(TSharedPtr&& Other) noexcept
        : Object(Other.Object), SharedReferenceCount(std::move(Other.SharedReferenceCount))
    {
        Other.Object = nullptr;
    }
    TSharedPtr& operator=(const TSharedPtr& Other) = default;
    TSharedPtr& operator=(TSharedPtr&& Other) noexcept
    {
        if (this != &Other)
        {
            SharedReferenceCount = std::move(Other.SharedReferenceCount);
            Object = Other.Object;
            Other.Object = nullptr;
        }
        return *this;
    }
    TSharedPtr& operator=(std::nullptr_t)
    {
        Reset();
        return *this;
    }

    /** Shares ownership with Other but points at InObject (a member or a cast of Other's object). */
    template<typename OtherType>
    TSharedPtr(const TSharedPtr<OtherType>& Other, ObjectType* InObject)
        : Object(InObject), SharedReferenceCount(Other.SharedReferenceCount)
    {
    }

    bool IsValid() const { return Object != nullptr; }
    explicit operator bool() const { return Object != nullptr; }
    ObjectType* Get() const { return Object; }
    ObjectType* operator->() const
    {
        check(Object != nullptr);
        return Object;
    }
    std::add_lvalue_reference_t<ObjectType> operator*() const
    {
        check(Object != nullptr);
        return *Object;
    }
    /** Drops this reference. */
    void Reset()
    {
        SharedReferenceCount = UE::Core::Private::FSharedReferencer();
        Object = nullptr;
    }
    /** A non-null reference to the same object; the pointer must be valid. */
    TSharedRef<ObjectType> ToSharedRef() const
    {
        checkf(Object != nullptr, "ToSharedRef on a null shared pointer");
        return TSharedRef<ObjectType>(*this);
    }
    TWeakPtr<ObjectType> ToWeakPtr() const { return TWeakPtr<ObjectType>(*this); }
    /** How many shared pointers and references hold the object (0 when null). */
    int32 GetSharedReferenceCount() const { return SharedReferenceCount.GetSharedReferenceCount(); }
    bool IsUnique() const { return GetSharedReferenceCount() == 1; }

private:
    template<typename OtherType>
    friend class TSharedPtr;
    template<typename OtherType>
    friend class TSharedRef;
    template<typename OtherType>
    friend class TWeakPtr;
    template<typename OtherType>
    friend class TSharedFromThis;
    template<typename T, typename... ArgTypes>
    friend TSharedRef<T> MakeShared(ArgTypes&&... Args);
    template<typename T, typename... ArgTypes>
    friend TSharedPtr<T> MakeSharedPtr(ArgTypes&&... Args);

    template<typename OtherType>
    void Init(OtherType* InObject, UE::Core::Private::FReferenceControllerBase* Controller)
    {
        Object = InObject;
        SharedReferenceCount = UE::Core::Private::FSharedReferencer(Controller);
        UE::Core::Private::EnableSharedFromThis(*this, InObject, InObject);
    }

    TSharedPtr(ObjectType* InObject, UE::Core::Private::FSharedReferencer&& InCount)
        : Object(InCount.IsValid() ? InObject : nullptr), SharedReferenceCount(std::move(InCount))
    {
    }

    ObjectType* Object = nullptr;
    UE::Core::Private::FSharedReferencer SharedReferenceCount;
};

/** A reference-counted owning pointer that is never null. */
template<typename ObjectType>
class TSharedRef
{
public:
    using ElementType = ObjectType;

    /** Takes ownership of Object, which must not be null. */
    template<typename OtherType>
    requires std::is_convertible_v<OtherType*, ObjectType*>
    explicit TSharedRef(OtherType* InObject) : TSharedRef(TSharedPtr<ObjectType>(InObject)) {}

    template<typename OtherType, typename DeleterType>
    requires std::is_convertible_v<OtherType*, ObjectType*>
    TSharedRef(UE::Core::Private::TRawPtrProxy<OtherType, DeleterType>&& Proxy)
        : TSharedRef(TSharedPtr<ObjectType>(std::move(Proxy)))
    {
    }

    template<typename OtherType>
    requires std::is_convertible_v<OtherType*, ObjectType*> TSharedRef(const TSharedRef<OtherType>& Other)
        : Object(Other.Object), SharedReferenceCount(Other.SharedReferenceCount)
    {
    }

    TSharedRef(const TSharedRef& Other) = default;
    // A moved-from reference keeps its object: a TSharedRef is never null.
    TSharedRef(TSharedRef&& Other) : TSharedRef(static_cast<const TSharedRef&>(Other)) {}
    TSharedRef& operator=(const TSharedRef& Other) = default;
    TSharedRef& operator=(TSharedRef&& Other) { return *this = static_cast<const TSharedRef&>(Other); }

    /** Shares ownership with Other but refers to InObject. */
    template<typename OtherType>
    TSharedRef(const TSharedRef<OtherType>& Other, ObjectType* InObject)
        : Object(InObject), SharedReferenceCount(Other.SharedReferenceCount)
    {
        check(Object != nullptr);
    }

    /** Always true. */
    bool IsValid() const { return true; }
    ObjectType& Get() const { return *Object; }
    ObjectType* operator->() const { return Object; }
    ObjectType& operator*() const { return *Object; }
    TSharedPtr<ObjectType> ToSharedPtr() const { return TSharedPtr<ObjectType>(*this); }
    TWeakPtr<ObjectType> ToWeakPtr() const { return TWeakPtr<ObjectType>(*this); }
    int32 GetSharedReferenceCount() const { return SharedReferenceCount.GetSharedReferenceCount(); }
    bool IsUnique() const { return GetSharedReferenceCount() == 1; }

private:
    template<typename OtherType>
    friend class TSharedPtr;
    template<typename OtherType>
    friend class TSharedRef;
    template<typename OtherType>
    friend class TWeakPtr;
    template<typename OtherType>
    friend class TSharedFromThis;
    template<typename T, typename... ArgTypes>
    friend TSharedRef<T> MakeShared(ArgTypes&&... Args);

    explicit TSharedRef(const TSharedPtr<ObjectType>& Ptr)
        : Object(Ptr.Object), SharedReferenceCount(Ptr.SharedReferenceCount)
    {
        checkf(Object != nullptr, "A TSharedRef must not be null");
    }

    explicit TSharedRef(TSharedPtr<ObjectType>&& Ptr)
        : Object(Ptr.Object), SharedReferenceCount(std::move(Ptr.SharedReferenceCount))
    {
        Ptr.Object = nullptr;
        checkf(Object != nullptr, "A TSharedRef must not be null");
    }

    ObjectType* Object;
    UE::Core::Private::FSharedReferencer SharedReferenceCount;
};

/** A non-owning pointer to a shared object; Pin() yields a shared pointer while the object lives. */
template<typename ObjectType>
class TWeakPtr
{
public:
    using ElementType = ObjectType;

    TWeakPtr() = default;
    TWeakPtr(std::nullptr_t) {}

    template<typename OtherType>
    requires std::is_convertible_v<OtherType*, ObjectType*> TWeakPtr(const TSharedPtr<OtherType>& Shared)
        : Object(Shared.Object), WeakReferenceCount(Shared.SharedReferenceCount.Get())
    {
    }

    template<typename OtherType>
    requires std::is_convertible_v<OtherType*, ObjectType*> TWeakPtr(const TSharedRef<OtherType>& Shared)
        : Object(Shared.Object), WeakReferenceCount(Shared.SharedReferenceCount.Get())
    {
    }

    template<typename OtherType>
    requires std::is_convertible_v<OtherType*, ObjectType*> TWeakPtr(const TWeakPtr<OtherType>& Other)
        : Object(Other.Object), WeakReferenceCount(Other.WeakReferenceCount)
    {
    }

    TWeakPtr(const TWeakPtr&) = default;
    TWeakPtr(TWeakPtr&& Other) noexcept : Object(Other.Object), WeakReferenceCount(std::move(Other.WeakReferenceCount))
    {
        Other.Object = nullptr;
    }
    TWeakPtr& operator=(const TWeakPtr&) = default;
    TWeakPtr& operator=(TWeakPtr&& Other) noexcept
    {
        if (this != &Other)
        {
            WeakReferenceCount = std::move(Other.WeakReferenceCount);
            Object = Other.Object;
            Other.Object = nullptr;
        }
        return *this;
    }
    TWeakPtr& operator=(std::nullptr_t)
    {
        Reset();
        return *this;
    }

    /** A shared pointer to the object, null once it is gone. Safe against the object dying on another thread. */
    TSharedPtr<ObjectType> Pin() const
    {
        return TSharedPtr<ObjectType>(Object, UE::Core::Private::FSharedReferencer::FromWeak(WeakReferenceCount.Get()));
    }

    /** Whether the object still lives (it may die right after; use Pin to hold it). */
    bool IsValid() const { return Object != nullptr && WeakReferenceCount.IsAlive(); }
    void Reset()
    {
        WeakReferenceCount = UE::Core::Private::FWeakReferencer();
        Object = nullptr;
    }
    /** Whether this points at Other's address (alive or not). */
    bool HasSameObject(const void* Other) const { return Object == Other; }

private:
    template<typename OtherType>
    friend class TWeakPtr;
    template<typename OtherType>
    friend class TSharedFromThis;

    ObjectType* Object = nullptr;
    UE::Core::Private::FWeakReferencer WeakReferenceCount;
};

/**
 * Base for classes that need a shared reference to themselves from inside (AsShared). The object must be owned by
 * a shared pointer or reference when AsShared is called.
 */
template<typename ObjectType>
class TSharedFromThis
{
public:
    /** A shared reference to this object. */
    TSharedRef<ObjectType> AsShared()
    {
        TSharedPtr<ObjectType> Shared = WeakThis.Pin();
        checkf(Shared.IsValid(), "AsShared called on an object not owned by a shared pointer");
        return TSharedRef<ObjectType>(std::move(Shared));
    }

    TSharedRef<const ObjectType> AsShared() const
    {
        TSharedPtr<const ObjectType> Shared = WeakThis.Pin();
        checkf(Shared.IsValid(), "AsShared called on an object not owned by a shared pointer");
        return TSharedRef<const ObjectType>(std::move(Shared));
    }

    TWeakPtr<ObjectType> AsWeak() { return WeakThis; }
    TWeakPtr<const ObjectType> AsWeak() const { return WeakThis; }

    /** Whether a shared pointer owns this object now. */
    bool DoesSharedInstanceExist() const { return WeakThis.IsValid(); }

    /** Hook used when a shared pointer takes the object over. */
    template<typename SharedType>
    void UpdateWeakReferenceInternal(const TSharedPtr<SharedType>& Shared, ObjectType* Self) const
    {
        if (!WeakThis.IsValid())
        {
            WeakThis = TWeakPtr<ObjectType>(TSharedPtr<ObjectType>(Shared, Self));
        }
    }

protected:
    TSharedFromThis() = default;
    TSharedFromThis(const TSharedFromThis&) {}
    TSharedFromThis& operator=(const TSharedFromThis&) { return *this; }
    ~TSharedFromThis() = default;

    /** A shared reference to This typed as the derived class. */
    template<typename OtherType>
    static TSharedRef<OtherType> SharedThis(OtherType* This)
    {
        TSharedRef<ObjectType> Shared = This->AsShared();
        return TSharedRef<OtherType>(Shared, This);
    }

    template<typename OtherType>
    static TSharedRef<const OtherType> SharedThis(const OtherType* This)
    {
        TSharedRef<const ObjectType> Shared = This->AsShared();
        return TSharedRef<const OtherType>(Shared, This);
    }

private:
    mutable TWeakPtr<ObjectType> WeakThis;
};

/**
 * MakeShared for code that stores the result in a shared pointer: the pointer is made holding the object's first
 * reference, where converting MakeShared's reference would add one reference and drop another (two atomic operations).
 * Never null.
 */
template<typename ObjectType, typename... ArgTypes>
TSharedPtr<ObjectType> MakeSharedPtr(ArgTypes&&... Args)
{
    auto* Controller =
        new UE::Core::Private::TIntrusiveReferenceController<ObjectType>(std::forward<ArgTypes>(Args)...);
    TSharedPtr<ObjectType> Shared;
    Shared.Init(Controller->GetObjectPtr(), Controller);
    return Shared;
}

/** Creates an object and its reference counts in one allocation. */
template<typename ObjectType, typename... ArgTypes>
TSharedRef<ObjectType> MakeShared(ArgTypes&&... Args)
{
    return TSharedRef<ObjectType>(MakeSharedPtr<ObjectType>(std::forward<ArgTypes>(Args)...));
}

/** Same owner, pointer static_cast to ToType. */
template<typename ToType, typename FromType>
TSharedPtr<ToType> StaticCastSharedPtr(const TSharedPtr<FromType>& Ptr)
{
    return TSharedPtr<ToType>(Ptr, static_cast<ToType*>(Ptr.Get()));
}

template<typename ToType, typename FromType>
TSharedRef<ToType> StaticCastSharedRef(const TSharedRef<FromType>& Ref)
{
    return TSharedRef<ToType>(Ref, static_cast<ToType*>(&Ref.Get()));
}

template<typename ToType, typename FromType>
TSharedPtr<ToType> ConstCastSharedPtr(const TSharedPtr<FromType>& Ptr)
{
    return TSharedPtr<ToType>(Ptr, const_cast<ToType*>(Ptr.Get()));
}

template<typename ToType, typename FromType>
TSharedRef<ToType> ConstCastSharedRef(const TSharedRef<FromType>& Ref)
{
    return TSharedRef<ToType>(Ref, const_cast<ToType*>(&Ref.Get()));
}

template<typename A, typename B>
bool operator==(const TSharedPtr<A>& L, const TSharedPtr<B>& R)
{
    return L.Get() == R.Get();
}
template<typename A, typename B>
bool operator==(const TSharedRef<A>& L, const TSharedRef<B>& R)
{
    return &L.Get() == &R.Get();
}
template<typename A, typename B>
bool operator==(const TSharedPtr<A>& L, const TSharedRef<B>& R)
{
    return L.Get() == &R.Get();
}
template<typename A>
bool operator==(const TSharedPtr<A>& L, std::nullptr_t)
{
    return !L.IsValid();
}
template<typename A>
bool operator==(const TSharedRef<A>&, std::nullptr_t)
{
    return false;
}
/** Two weak pointers are equal when they pin to the same object (dead ones pin to null). */
template<typename A, typename B>
bool operator==(const TWeakPtr<A>& L, const TWeakPtr<B>& R)
{
    return L.Pin().Get() == R.Pin().Get();
}
template<typename A, typename B>
bool operator==(const TWeakPtr<A>& L, const TSharedPtr<B>& R)
{
    return L.Pin().Get() == R.Get();
}
template<typename A, typename B>
bool operator==(const TWeakPtr<A>& L, const TSharedRef<B>& R)
{
    return L.Pin().Get() == &R.Get();
}
template<typename A>
bool operator==(const TWeakPtr<A>& L, std::nullptr_t)
{
    return !L.IsValid();
}

template<typename A, typename B>
bool operator<(const TSharedPtr<A>& L, const TSharedPtr<B>& R)
{
    return L.Get() < R.Get();
}

template<typename ObjectType>
uint32 GetTypeHash(const TSharedPtr<ObjectType>& Ptr)
{
    return GetTypeHash(Ptr.Get());
}
template<typename ObjectType>
uint32 GetTypeHash(const TSharedRef<ObjectType>& Ref)
{
    return GetTypeHash(&Ref.Get());
}
