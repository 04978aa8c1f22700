#pragma once

#include "CoreTypes.h"
#include "HAL/UnrealMemory.h"
#include "Templates/TypeHash.h"

#include <algorithm>
#include <initializer_list>
#include <new>
#include <type_traits>
#include <utility>

/**
 * A dynamic array of T in one contiguous block. Elements are constructed, moved and destroyed properly, so any
 * movable type may be stored (trivially copyable ones are relocated with memcpy). Indices are int32.
 */
template<typename T>
class TArray
{
public:
    using ElementType = T;
    using SizeType = int32;

    TArray() = default;

    TArray(std::initializer_list<T> InitList) { AppendCopies(InitList.begin(), static_cast<int32>(InitList.size())); }

    /** Copies Count elements from Ptr. */
    TArray(const T* Ptr, int32 Count)
    {
        check(Count >= 0 && (Ptr != nullptr || Count == 0));
        AppendCopies(Ptr, Count);
    }

    TArray(const TArray& Other) { AppendCopies(Other.Data, Other.ArrayNum); }

    TArray(TArray&& Other) noexcept : Data(Other.Data), ArrayNum(Other.ArrayNum), ArrayMax(Other.ArrayMax)
    {
        Other.Data = nullptr;
        Other.ArrayNum = 0;
        Other.ArrayMax = 0;
    }

    ~TArray()
    {
        DestructRange(Data, ArrayNum);
        FMemory::Free(Data);
    }

    TArray& operator=(const TArray& Other)
    {
        if (this != &Other)
        {
            DestructRange(Data, ArrayNum);
            ArrayNum = 0;
            AppendCopies(Other.Data, Other.ArrayNum);
        }
        return *this;
    }

    TArray& operator=(TArray&& Other) noexcept
    {
        if (this != &Other)
        {
            DestructRange(Data, ArrayNum);
            FMemory::Free(Data);
            Data = Other.Data;
            ArrayNum = Other.ArrayNum;
            ArrayMax = Other.ArrayMax;
            Other.Data = nullptr;
            Other.ArrayNum = 0;
            Other.ArrayMax = 0;
        }
        return *this;
    }

    TArray& operator=(std::initializer_list<T> InitList)
    {
        DestructRange(Data, ArrayNum);
        ArrayNum = 0;
        AppendCopies(InitList.begin(), static_cast<int32>(InitList.size()));
        return *this;
    }

    // ---- size and access ----

    FORCEINLINE int32 Num() const { return ArrayNum; }
    /** Number of elements the current allocation holds. */
    FORCEINLINE int32 Max() const { return ArrayMax; }
    FORCEINLINE bool IsEmpty() const { return ArrayNum == 0; }
    FORCEINLINE bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < ArrayNum; }
    FORCEINLINE T* GetData() { return Data; }
    FORCEINLINE const T* GetData() const { return Data; }
    static constexpr uint32 GetTypeSize() { return sizeof(T); }
    /** Bytes held by the allocation. */
    SIZE_T GetAllocatedSize() const { return static_cast<SIZE_T>(ArrayMax) * sizeof(T); }

    FORCEINLINE T& operator[](int32 Index)
    {
        RangeCheck(Index);
        return Data[Index];
    }

    FORCEINLINE const T& operator[](int32 Index) const
    {
        RangeCheck(Index);
        return Data[Index];
    }

    /** The element IndexFromEnd places before the end (0 = the last one). */
    T& Last(int32 IndexFromEnd = 0)
    {
        RangeCheck(ArrayNum - IndexFromEnd - 1);
        return Data[ArrayNum - IndexFromEnd - 1];
    }

    const T& Last(int32 IndexFromEnd = 0) const
    {
        RangeCheck(ArrayNum - IndexFromEnd - 1);
        return Data[ArrayNum - IndexFromEnd - 1];
    }

    T& Top() { return Last(); }
    const T& Top() const { return Last(); }

    /** Removes the last element and returns it. */
    T Pop()
    {
        RangeCheck(0);
        T Result = std::move(Data[ArrayNum - 1]);
        --ArrayNum;
        Data[ArrayNum].~T();
        return Result;
    }

    /** Appends Item like Add. */
    void Push(const T& Item) { Emplace(Item); }
    void Push(T&& Item) { Emplace(std::move(Item)); }

    // ---- adding ----

    /** Appends Item and returns its index. Item may be an element of this array. */
    int32 Add(const T& Item) { return Emplace(Item); }
    int32 Add(T&& Item) { return Emplace(std::move(Item)); }

    /** Constructs a new last element from Args and returns its index. The arguments may refer into this array. */
    template<typename... ArgsType>
    int32 Emplace(ArgsType&&... Args)
    {
        if (ArrayNum == ArrayMax)
        {
            // Build the element in the new block before the old one is released: Args may point into it.
            const int32 NewMax = GrowthFor(ArrayNum + 1);
            T* NewData = Allocate(NewMax);
            ::new (static_cast<void*>(NewData + ArrayNum)) T(std::forward<ArgsType>(Args)...);
            Relocate(NewData, Data, ArrayNum);
            FMemory::Free(Data);
            Data = NewData;
            ArrayMax = NewMax;
        }
        else
        {
            ::new (static_cast<void*>(Data + ArrayNum)) T(std::forward<ArgsType>(Args)...);
        }
        return ArrayNum++;
    }

    /** Constructs an element at Index from Args, moving the later ones up. */
    template<typename... ArgsType>
    void EmplaceAt(int32 Index, ArgsType&&... Args)
    {
        check(Index >= 0 && Index <= ArrayNum);
        T Temp(std::forward<ArgsType>(Args)...);
        InsertMoved(std::move(Temp), Index);
    }

    /** Adds Item unless an equal element exists; returns the index of the element equal to Item. */
    int32 AddUnique(const T& Item)
    {
        const int32 Existing = Find(Item);
        return Existing != INDEX_NONE ? Existing : Emplace(Item);
    }

    int32 AddUnique(T&& Item)
    {
        const int32 Existing = Find(Item);
        return Existing != INDEX_NONE ? Existing : Emplace(std::move(Item));
    }

    /** Appends Count value-initialised elements and returns the index of the first. */
    int32 AddDefaulted(int32 Count = 1)
    {
        check(Count >= 0);
        const int32 First = ArrayNum;
        if (ArrayNum + Count > ArrayMax)
        {
            // Grown with slack like Add, so appending one element at a time stays linear.
            Reallocate(ArrayNum == 0 ? Count : GrowthFor(ArrayNum + Count));
        }
        for (int32 Index = 0; Index < Count; ++Index)
        {
            ::new (static_cast<void*>(Data + ArrayNum)) T();
            ++ArrayNum;
        }
        return First;
    }

    /** Appends Count zero-filled elements (class types are value-initialised) and returns the index of the first. */
    int32 AddZeroed(int32 Count = 1)
    {
        check(Count >= 0);
        const int32 First = ArrayNum;
        Reserve(ArrayNum + Count);
        ConstructZeroed(Data + ArrayNum, Count);
        ArrayNum += Count;
        return First;
    }

    /**
     * Appends Count elements without constructing them; only for trivially constructible types whose caller writes
     * every new element. Returns the index of the first.
     */
    int32 AddUninitialized(int32 Count = 1)
    {
        static_assert(std::is_trivially_default_constructible_v<T> && std::is_trivially_destructible_v<T>,
                      "AddUninitialized needs a trivial element type");
        check(Count >= 0);
        const int32 First = ArrayNum;
        Reserve(ArrayNum + Count);
        ArrayNum += Count;
        return First;
    }

    /** Appends copies of every element of Source (which may be this array). */
    void Append(const TArray& Source)
    {
        if (&Source == this)
        {
            const TArray Copy(Source);
            AppendCopies(Copy.Data, Copy.ArrayNum);
        }
        else
        {
            AppendCopies(Source.Data, Source.ArrayNum);
        }
    }

    /** Appends Source's elements by moving them; Source is left empty. */
    void Append(TArray&& Source)
    {
        if (&Source == this)
        {
            return Append(static_cast<const TArray&>(Source));
        }
        if (ArrayNum == 0)
        {
            *this = std::move(Source);
            return;
        }
        if (ArrayNum + Source.ArrayNum > ArrayMax)
        {
            // With slack, so appending array after array stays linear.
            Reallocate(GrowthFor(ArrayNum + Source.ArrayNum));
        }
        Relocate(Data + ArrayNum, Source.Data, Source.ArrayNum);
        ArrayNum += Source.ArrayNum;
        Source.ArrayNum = 0;
    }

    /** Appends Count elements copied from Ptr. */
    void Append(const T* Ptr, int32 Count)
    {
        check(Count >= 0);
        if (Count > 0 && Ptr >= Data && Ptr < Data + ArrayNum)
        {
            const TArray Copy(Ptr, Count);
            AppendCopies(Copy.Data, Copy.ArrayNum);
        }
        else
        {
            AppendCopies(Ptr, Count);
        }
    }

    void Append(std::initializer_list<T> InitList)
    {
        AppendCopies(InitList.begin(), static_cast<int32>(InitList.size()));
    }

    TArray& operator+=(const TArray& Other)
    {
        Append(Other);
        return *this;
    }

    TArray& operator+=(TArray&& Other)
    {
        Append(std::move(Other));
        return *this;
    }

    /** Inserts Item at Index (0..Num()), moving later elements up; returns Index. */
    int32 Insert(const T& Item, int32 Index)
    {
        check(Index >= 0 && Index <= ArrayNum);
        T Temp(Item);
        InsertMoved(std::move(Temp), Index);
        return Index;
    }

    int32 Insert(T&& Item, int32 Index)
    {
        check(Index >= 0 && Index <= ArrayNum);
        T Temp(std::move(Item));
        InsertMoved(std::move(Temp), Index);
        return Index;
    }

    /** Inserts copies of all of Items at Index; returns Index. */
    int32 Insert(const TArray& Items, int32 Index)
    {
        check(Index >= 0 && Index <= ArrayNum);
        const TArray Copy(Items);
        TArray Tail;
        Tail.Reserve(ArrayNum - Index + Copy.ArrayNum);
        for (int32 I = Index; I < ArrayNum; ++I)
        {
            Tail.Emplace(std::move(Data[I]));
        }
        DestructRange(Data + Index, ArrayNum - Index);
        ArrayNum = Index;
        AppendCopies(Copy.Data, Copy.ArrayNum);
        Append(std::move(Tail));
        return Index;
    }

    /** Sets the array to Count copies of Element. */
    void Init(const T& Element, int32 Count)
    {
        const T Copy(Element);
        Empty(Count);
        for (int32 Index = 0; Index < Count; ++Index)
        {
            Emplace(Copy);
        }
    }

    // ---- removing ----

    /** Removes Count elements starting at Index, keeping the order of the rest. */
    void RemoveAt(int32 Index, int32 Count = 1)
    {
        check(Count >= 0 && Index >= 0 && Index + Count <= ArrayNum);
        if (Count == 0)
        {
            return;
        }
        if constexpr (std::is_trivially_copyable_v<T>)
        {
            FMemory::Memmove(Data + Index, Data + Index + Count,
                             sizeof(T) * static_cast<SIZE_T>(ArrayNum - Index - Count));
        }
        else
        {
            std::move(Data + Index + Count, Data + ArrayNum, Data + Index);
            DestructRange(Data + ArrayNum - Count, Count);
        }
        ArrayNum -= Count;
    }

    /** Removes Count elements at Index by moving the last elements into the hole (does not keep order). */
    void RemoveAtSwap(int32 Index, int32 Count = 1)
    {
        check(Count >= 0 && Index >= 0 && Index + Count <= ArrayNum);
        // Fill the hole from the tail, never taking an element that is itself being removed.
        const int32 TailStart = std::max(Index + Count, ArrayNum - Count);
        for (int32 I = 0; I < ArrayNum - TailStart; ++I)
        {
            Data[Index + I] = std::move(Data[TailStart + I]);
        }
        DestructRange(Data + ArrayNum - Count, Count);
        ArrayNum -= Count;
    }

    /** Removes every element equal to Item and returns how many went. Item may be an element of this array. */
    int32 Remove(const T& Item)
    {
        if (&Item >= Data && &Item < Data + ArrayNum)
        {
            if constexpr (std::is_copy_constructible_v<T>)
            {
                const T Copy(Item);
                return RemoveAll([&Copy](const T& Element) { return Element == Copy; });
            }
        }
        return RemoveAll([&Item](const T& Element) { return Element == Item; });
    }

    /** Removes the first element equal to Item, keeping order; returns 1 or 0. */
    int32 RemoveSingle(const T& Item)
    {
        const int32 Index = Find(Item);
        if (Index == INDEX_NONE)
        {
            return 0;
        }
        RemoveAt(Index);
        return 1;
    }

    /** Removes every element for which Pred returns true, keeping the order of the rest; returns how many went. */
    template<typename PredicateType>
    int32 RemoveAll(const PredicateType& Pred)
    {
        int32 Write = 0;
        for (int32 Read = 0; Read < ArrayNum; ++Read)
        {
            if (!Pred(Data[Read]))
            {
                if (Write != Read)
                {
                    Data[Write] = std::move(Data[Read]);
                }
                ++Write;
            }
        }
        const int32 Removed = ArrayNum - Write;
        DestructRange(Data + Write, Removed);
        ArrayNum = Write;
        return Removed;
    }

    /** Destroys all elements; the allocation becomes exactly Slack elements. */
    void Empty(int32 Slack = 0)
    {
        check(Slack >= 0);
        DestructRange(Data, ArrayNum);
        ArrayNum = 0;
        if (ArrayMax != Slack)
        {
            FMemory::Free(Data);
            Data = Slack > 0 ? Allocate(Slack) : nullptr;
            ArrayMax = Slack;
        }
    }

    /** Destroys all elements and keeps the allocation (grown to NewSize if that is larger). */
    void Reset(int32 NewSize = 0)
    {
        DestructRange(Data, ArrayNum);
        ArrayNum = 0;
        Reserve(NewSize);
    }

    /** Resizes to NewNum elements: new ones are value-initialised, surplus ones destroyed. */
    void SetNum(int32 NewNum)
    {
        check(NewNum >= 0);
        if (NewNum > ArrayNum)
        {
            AddDefaulted(NewNum - ArrayNum);
        }
        else
        {
            DestructRange(Data + NewNum, ArrayNum - NewNum);
            ArrayNum = NewNum;
        }
    }

    /** Resizes to NewNum elements: new ones are zero-filled, surplus ones destroyed. */
    void SetNumZeroed(int32 NewNum)
    {
        check(NewNum >= 0);
        if (NewNum > ArrayNum)
        {
            AddZeroed(NewNum - ArrayNum);
        }
        else
        {
            SetNum(NewNum);
        }
    }

    /** Makes room for at least Number elements without changing Num(). */
    void Reserve(int32 Number)
    {
        if (Number > ArrayMax)
        {
            Reallocate(Number);
        }
    }

    /** Frees the unused part of the allocation. */
    void Shrink()
    {
        if (ArrayMax != ArrayNum)
        {
            if (ArrayNum == 0)
            {
                FMemory::Free(Data);
                Data = nullptr;
                ArrayMax = 0;
            }
            else
            {
                Reallocate(ArrayNum);
            }
        }
    }

    // ---- searching ----

    /** Index of the first element equal to Item, or INDEX_NONE. */
    template<typename ComparisonType>
    int32 Find(const ComparisonType& Item) const
    {
        for (int32 Index = 0; Index < ArrayNum; ++Index)
        {
            if (Data[Index] == Item)
            {
                return Index;
            }
        }
        return INDEX_NONE;
    }

    /** Sets Index to the first element equal to Item; returns whether there is one. */
    bool Find(const T& Item, int32& Index) const
    {
        Index = Find(Item);
        return Index != INDEX_NONE;
    }

    /** Index of the last element equal to Item, or INDEX_NONE. */
    int32 FindLast(const T& Item) const
    {
        for (int32 Index = ArrayNum - 1; Index >= 0; --Index)
        {
            if (Data[Index] == Item)
            {
                return Index;
            }
        }
        return INDEX_NONE;
    }

    template<typename ComparisonType>
    bool Contains(const ComparisonType& Item) const
    {
        return Find(Item) != INDEX_NONE;
    }

    /** Index of the first element for which Pred returns true, or INDEX_NONE. */
    template<typename PredicateType>
    int32 IndexOfByPredicate(const PredicateType& Pred) const
    {
        for (int32 Index = 0; Index < ArrayNum; ++Index)
        {
            if (Pred(Data[Index]))
            {
                return Index;
            }
        }
        return INDEX_NONE;
    }

    /** The first element for which Pred returns true, or null. */
    template<typename PredicateType>
    T* FindByPredicate(const PredicateType& Pred)
    {
        const int32 Index = IndexOfByPredicate(Pred);
        return Index == INDEX_NONE ? nullptr : Data + Index;
    }

    template<typename PredicateType>
    const T* FindByPredicate(const PredicateType& Pred) const
    {
        const int32 Index = IndexOfByPredicate(Pred);
        return Index == INDEX_NONE ? nullptr : Data + Index;
    }

    template<typename PredicateType>
    bool ContainsByPredicate(const PredicateType& Pred) const
    {
        return IndexOfByPredicate(Pred) != INDEX_NONE;
    }

    /** Copies of the elements for which Pred returns true, in order. */
    template<typename PredicateType>
    TArray FilterByPredicate(const PredicateType& Pred) const
    {
        TArray Result;
        for (int32 Index = 0; Index < ArrayNum; ++Index)
        {
            if (Pred(Data[Index]))
            {
                Result.Add(Data[Index]);
            }
        }
        return Result;
    }

    // ---- ordering ----

    /** Sorts with operator< (not stable). */
    void Sort()
    {
        std::sort(Data, Data + ArrayNum, [](const T& A, const T& B) { return A < B; });
    }

    /** Sorts with Pred(A, B) meaning "A goes before B" (not stable). */
    template<typename PredicateType>
    void Sort(const PredicateType& Pred)
    {
        std::sort(Data, Data + ArrayNum, Pred);
    }

    /** Sorts with operator<, equal elements keeping their order. */
    void StableSort()
    {
        std::stable_sort(Data, Data + ArrayNum, [](const T& A, const T& B) { return A < B; });
    }

    /** Sorts with Pred, equal elements keeping their order. */
    template<typename PredicateType>
    void StableSort(const PredicateType& Pred)
    {
        std::stable_sort(Data, Data + ArrayNum, Pred);
    }

    /** Exchanges two elements. */
    void Swap(int32 A, int32 B)
    {
        RangeCheck(A);
        RangeCheck(B);
        std::swap(Data[A], Data[B]);
    }

    // ---- iteration and comparison ----

    FORCEINLINE T* begin() { return Data; }
    FORCEINLINE T* end() { return Data + ArrayNum; }
    FORCEINLINE const T* begin() const { return Data; }
    FORCEINLINE const T* end() const { return Data + ArrayNum; }

    friend bool operator==(const TArray& A, const TArray& B)
    {
        if (A.ArrayNum != B.ArrayNum)
        {
            return false;
        }
        for (int32 Index = 0; Index < A.ArrayNum; ++Index)
        {
            if (!(A.Data[Index] == B.Data[Index]))
            {
                return false;
            }
        }
        return true;
    }

private:
    FORCEINLINE void RangeCheck(int32 Index) const
    {
#if DO_CHECK
        if (UNLIKELY(static_cast<uint32>(Index) >= static_cast<uint32>(ArrayNum)))
        {
            ::UE::Assert::CheckFailedf("IsValidIndex(Index)", __FILE__, __LINE__,
                                       "Array index out of bounds: %d from an array of size %d", Index, ArrayNum);
        }
#endif
    }

    static T* Allocate(int32 Count)
    {
        return static_cast<T*>(
            FMemory::Malloc(sizeof(T) * static_cast<SIZE_T>(Count), alignof(T) > 16 ? alignof(T) : 0));
    }

    static int32 GrowthFor(int32 Needed)
    {
        // 1.5x growth with a small floor: amortised O(1) appends without wasting much memory.
        const int64 Grown = Needed < 4 ? 4 : static_cast<int64>(Needed) + static_cast<int64>(Needed) / 2 + 4;
        checkf(Needed <= MAX_int32 && Needed > 0, "TArray size overflow");
        return Grown > MAX_int32 ? MAX_int32 : static_cast<int32>(Grown);
    }

    /** Moves Count live elements from Src into uninitialised Dest and ends their lifetime at Src. */
    static void Relocate(T* Dest, T* Src, int32 Count)
    {
        if constexpr (std::is_trivially_copyable_v<T>)
        {
            FMemory::Memmove(Dest, Src, sizeof(T) * static_cast<SIZE_T>(Count));
        }
        else
        {
            for (int32 Index = 0; Index < Count; ++Index)
            {
                ::new (static_cast<void*>(Dest + Index)) T(std::move(Src[Index]));
                Src[Index].~T();
            }
        }
    }

    static void DestructRange(T* First, int32 Count)
    {
        if constexpr (!std::is_trivially_destructible_v<T>)
        {
            for (int32 Index = 0; Index < Count; ++Index)
            {
                First[Index].~T();
            }
        }
    }

    static void ConstructZeroed(T* First, int32 Count)
    {
        if constexpr (std::is_trivially_default_constructible_v<T>)
        {
            FMemory::Memzero(First, sizeof(T) * static_cast<SIZE_T>(Count));
        }
        else
        {
            for (int32 Index = 0; Index < Count; ++Index)
            {
                ::new (static_cast<void*>(First + Index)) T();
            }
        }
    }

    void Reallocate(int32 NewMax)
    {
        T* NewData = Allocate(NewMax);
        Relocate(NewData, Data, ArrayNum);
        FMemory::Free(Data);
        Data = NewData;
        ArrayMax = NewMax;
    }

    void AppendCopies(const T* Source, int32 Count)
    {
        if (Count <= 0)
        {
            return;
        }
        if (ArrayNum + Count > ArrayMax)
        {
            Reallocate(ArrayNum == 0 ? Count : GrowthFor(ArrayNum + Count));
        }
        if constexpr (std::is_trivially_copyable_v<T>)
        {
            FMemory::Memcpy(Data + ArrayNum, Source, sizeof(T) * static_cast<SIZE_T>(Count));
        }
        else
        {
            for (int32 Index = 0; Index < Count; ++Index)
            {
                ::new (static_cast<void*>(Data + ArrayNum + Index)) T(Source[Index]);
            }
        }
        ArrayNum += Count;
    }

    void InsertMoved(T&& Item, int32 Index)
    {
        if (ArrayNum == ArrayMax)
        {
            Reallocate(GrowthFor(ArrayNum + 1));
        }
        if (Index == ArrayNum)
        {
            ::new (static_cast<void*>(Data + ArrayNum)) T(std::move(Item));
        }
        else if constexpr (std::is_trivially_copyable_v<T>)
        {
            FMemory::Memmove(Data + Index + 1, Data + Index, sizeof(T) * static_cast<SIZE_T>(ArrayNum - Index));
            ::new (static_cast<void*>(Data + Index)) T(std::move(Item));
        }
        else
        {
            ::new (static_cast<void*>(Data + ArrayNum)) T(std::move(Data[ArrayNum - 1]));
            std::move_backward(Data + Index, Data + ArrayNum - 1, Data + ArrayNum);
            Data[Index] = std::move(Item);
        }
        ++ArrayNum;
    }

    T* Data = nullptr;
    int32 ArrayNum = 0;
    int32 ArrayMax = 0;
};

/** Hash of a whole array, element by element. */
template<typename T>
uint32 GetTypeHash(const TArray<T>& Array)
{
    uint32 Hash = 0;
    for (const T& Element : Array)
    {
        Hash = HashCombine(Hash, GetTypeHash(Element));
    }
    return Hash;
}
