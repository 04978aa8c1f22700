#pragma once

#include "CoreTypes.h"
#include "Templates/TypeHash.h"

#include <type_traits>

class UObject;

/**
 * A reference to an object that does not keep it alive: the object's slot index and serial number.
 * Get() returns null once the object has been destroyed (forever: serial numbers are never reused),
 * and is safe on any thread.
 */
struct COREUOBJECT_API FWeakObjectPtr
{
    FWeakObjectPtr() = default;
    FWeakObjectPtr(std::nullptr_t) {}
    /** Refers to Object (null gives an empty pointer). */
    FWeakObjectPtr(const UObject* Object);

    FWeakObjectPtr& operator=(const UObject* Object);

    /** The object, or null when it is gone (or this pointer is empty). */
    UObject* Get() const;
    /** True when Get() would return an object. */
    bool IsValid() const { return Get() != nullptr; }
    /** True when this pointer once referred to an object that is now gone. */
    bool IsStale() const;
    /** True when this pointer has never been set (or was reset). */
    bool IsExplicitlyNull() const { return ObjectIndex == INDEX_NONE; }
    /** Makes the pointer empty. */
    void Reset()
    {
        ObjectIndex = INDEX_NONE;
        ObjectSerialNumber = 0;
    }

    /** Equal when both refer to the same object slot and allocation (two empty pointers are equal). */
    bool operator==(const FWeakObjectPtr& Other) const
    {
        return ObjectIndex == Other.ObjectIndex && ObjectSerialNumber == Other.ObjectSerialNumber;
    }
    bool operator!=(const FWeakObjectPtr& Other) const { return !(*this == Other); }

    /** Hash consistent with ==. */
    friend uint32 GetTypeHash(const FWeakObjectPtr& Ptr)
    {
        return HashCombine(::GetTypeHash(Ptr.ObjectIndex), ::GetTypeHash(Ptr.ObjectSerialNumber));
    }

private:
    int32 ObjectIndex = INDEX_NONE;
    int32 ObjectSerialNumber = 0;
};

/** A typed FWeakObjectPtr. T must derive from UObject wherever the pointer is read or written. */
template<class T>
struct TWeakObjectPtr
{
    TWeakObjectPtr() = default;
    TWeakObjectPtr(std::nullptr_t) {}
    /** Refers to Object. */
    template<class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    TWeakObjectPtr(U* Object) : WeakPtr(ToObject(static_cast<T*>(Object)))
    {
    }
    template<class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    TWeakObjectPtr(const TWeakObjectPtr<U>& Other) : WeakPtr(Other.GetWeakPtr())
    {
    }

    template<class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    TWeakObjectPtr& operator=(U* Object)
    {
        WeakPtr = ToObject(static_cast<T*>(Object));
        return *this;
    }
    TWeakObjectPtr& operator=(std::nullptr_t)
    {
        WeakPtr.Reset();
        return *this;
    }

    /** The object, or null when it is gone. */
    T* Get() const { return static_cast<T*>(WeakPtr.Get()); }
    /** True when Get() would return an object. */
    bool IsValid() const { return WeakPtr.IsValid(); }
    /** True when the pointer once referred to an object that is now gone. */
    bool IsStale() const { return WeakPtr.IsStale(); }
    /** Makes the pointer empty. */
    void Reset() { WeakPtr.Reset(); }
    /** The object; it must be alive. */
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return IsValid(); }

    template<class U>
    bool operator==(const TWeakObjectPtr<U>& Other) const
    {
        return WeakPtr == Other.GetWeakPtr();
    }
    template<class U>
    bool operator!=(const TWeakObjectPtr<U>& Other) const
    {
        return !(WeakPtr == Other.GetWeakPtr());
    }
    /** Compares with a raw pointer: equal when it is the referenced live object (null equals an empty or stale
     * pointer). */
    bool operator==(const T* Other) const { return Get() == Other; }
    bool operator!=(const T* Other) const { return Get() != Other; }

    /** The untyped pointer. */
    const FWeakObjectPtr& GetWeakPtr() const { return WeakPtr; }

    friend uint32 GetTypeHash(const TWeakObjectPtr& Ptr) { return GetTypeHash(Ptr.WeakPtr); }

private:
    static const UObject* ToObject(const T* Object)
    {
        // UObject may be incomplete where this header is included; the conversion is needed only here.
        return static_cast<const UObject*>(Object);
    }

    FWeakObjectPtr WeakPtr;
};
