/*
 * Provides move-only owning pointers for single objects and arrays, plus helpers to create and
 * hash them. Ownership moves by Release emptying the source and Reset filling the target, and the
 * destructor is itself a Reset, so an owned pointer reaches the deleter through that one function.
 * The deleter is stored beside the pointer, and the default one picks delete or delete[] from the
 * template argument.
 */
#pragma once

#include "CoreTypes.h"
#include "Templates/TypeHash.h"

#include <cstddef>
#include <type_traits>
#include <utility>

/** Deletes with `delete` (or `delete[]` for arrays). */
template<typename T>
struct TDefaultDelete
{
    TDefaultDelete() = default;
    /* Lets an owner of a derived type convert to an owner of its base. There is no state to copy,
       but T then needs a virtual destructor, because the object is deleted through T*. */
    template<typename U>
    requires std::is_convertible_v<U*, T*> TDefaultDelete(const TDefaultDelete<U>&) {}
    void operator()(T* Ptr) const
    {
        /* Deleting an incomplete type could compile and skip its destructor; this turns that into
           a compile error. */
        static_assert(sizeof(T) > 0, "cannot delete an incomplete type");
        delete Ptr;
    }
};

template<typename T>
struct TDefaultDelete<T[]>
{
    void operator()(T* Ptr) const { delete[] Ptr; }
};

/** Sole owner of a heap object; move-only. */
template<typename T, typename Deleter = TDefaultDelete<T>>
class TUniquePtr
{
public:
    using ElementType = T;

    TUniquePtr() = default;
    /* Implicit, so nullptr can be passed or returned as an empty owner, while taking a raw pointer
       must be spelled out. */
    TUniquePtr(std::nullptr_t) {}
    explicit TUniquePtr(T* InPtr) : Ptr(InPtr) {}
    TUniquePtr(const TUniquePtr&) = delete;
    TUniquePtr& operator=(const TUniquePtr&) = delete;
    TUniquePtr(TUniquePtr&& Other) noexcept : Ptr(Other.Release()), Del(std::move(Other.Del)) {}

    template<typename U, typename OtherDeleter>
    requires std::is_convertible_v<U*, T*> TUniquePtr(TUniquePtr<U, OtherDeleter>&& Other)
        : Ptr(Other.Release()), Del(std::move(Other.GetDeleter()))
    {
    }

    TUniquePtr& operator=(TUniquePtr&& Other) noexcept
    {
        if (this != &Other)
        {
            /* Reset comes before the deleter is replaced, because the old object must be destroyed
               by the deleter it came with. */
            Reset(Other.Release());
            Del = std::move(Other.Del);
        }
        return *this;
    }

    template<typename U, typename OtherDeleter>
    requires std::is_convertible_v<U*, T*> TUniquePtr& operator=(TUniquePtr<U, OtherDeleter>&& Other)
    {
        Reset(Other.Release());
        Del = std::move(Other.GetDeleter());
        return *this;
    }

    TUniquePtr& operator=(std::nullptr_t)
    {
        Reset();
        return *this;
    }

    ~TUniquePtr() { Reset(); }

    bool IsValid() const { return Ptr != nullptr; }
    explicit operator bool() const { return Ptr != nullptr; }
    T* Get() const { return Ptr; }
    T* operator->() const
    {
        check(Ptr != nullptr);
        return Ptr;
    }
    T& operator*() const
    {
        check(Ptr != nullptr);
        return *Ptr;
    }
    /** Gives up ownership without deleting and returns the pointer. */
    [[nodiscard]] T* Release() { return std::exchange(Ptr, nullptr); }
    /** Deletes the owned object (if any) and takes InPtr. */
    void Reset(T* InPtr = nullptr)
    {
        /* Ptr is changed before the deletion, so a destructor that reaches back to this owner
           finds the new value and cannot delete the old object twice. */
        T* Old = std::exchange(Ptr, InPtr);
        if (Old)
        {
            Del(Old);
        }
    }
    Deleter& GetDeleter() { return Del; }
    const Deleter& GetDeleter() const { return Del; }

    friend bool operator==(const TUniquePtr& A, const TUniquePtr& B) { return A.Ptr == B.Ptr; }
    friend bool operator==(const TUniquePtr& A, std::nullptr_t) { return A.Ptr == nullptr; }

private:
    T* Ptr = nullptr;
    [[no_unique_address]] Deleter Del;
};

/** Sole owner of a heap array. */
template<typename T, typename Deleter>
class TUniquePtr<T[], Deleter>
{
public:
    TUniquePtr() = default;
    TUniquePtr(std::nullptr_t) {}
    explicit TUniquePtr(T* InPtr) : Ptr(InPtr) {}
    TUniquePtr(const TUniquePtr&) = delete;
    TUniquePtr& operator=(const TUniquePtr&) = delete;
    TUniquePtr(TUniquePtr&& Other) noexcept : Ptr(Other.Release()) {}
    TUniquePtr& operator=(TUniquePtr&& Other) noexcept
    {
        if (this != &Other)
        {
            Reset(Other.Release());
        }
        return *this;
    }
    ~TUniquePtr() { Reset(); }

    bool IsValid() const { return Ptr != nullptr; }
    explicit operator bool() const { return Ptr != nullptr; }
    T* Get() const { return Ptr; }
    /* No element count is stored, so the caller must keep Index within the allocated size. */
    T& operator[](SIZE_T Index) const { return Ptr[Index]; }
    [[nodiscard]] T* Release() { return std::exchange(Ptr, nullptr); }
    void Reset(T* InPtr = nullptr)
    {
        T* Old = std::exchange(Ptr, InPtr);
        if (Old)
        {
            Del(Old);
        }
    }

private:
    T* Ptr = nullptr;
    [[no_unique_address]] Deleter Del;
};

/** Creates a T owned by a TUniquePtr. */
template<typename T, typename... ArgTypes>
requires(!std::is_array_v<T>) TUniquePtr<T> MakeUnique(ArgTypes&&... Args)
{
    return TUniquePtr<T>(new T(std::forward<ArgTypes>(Args)...));
}

/** Creates a value-initialised array of Count elements owned by a TUniquePtr. */
template<typename T>
requires std::is_unbounded_array_v<T> TUniquePtr<T> MakeUnique(SIZE_T Count)
{
    return TUniquePtr<T>(new std::remove_extent_t<T>[Count]());
}

/* Hashes the address, not the object, which agrees with operator==. An object at 0x1230 hashes to
   0x123, since the pointer overload drops the low four bits. */
template<typename T, typename D>
uint32 GetTypeHash(const TUniquePtr<T, D>& Ptr)
{
    return GetTypeHash(Ptr.Get());
}
