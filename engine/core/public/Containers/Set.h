#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Templates/TypeHash.h"

#include <optional>
#include <utility>

namespace UE::Core::Private
{
/**
 * Insertion-ordered hash table shared by TSet and TMap. Elements live in a slot array in insertion order; removed
 * slots become holes that iteration skips, so removing during a range-for is safe, and holes are squeezed out when
 * the slot array would otherwise grow. Buckets chain slots through NextInBucket.
 * KeyFuncs provides `static const KeyType& GetKey(const ElementType&)`.
 */
template<typename ElementType, typename KeyFuncs>
class TOrderedHashTable
{
public:
    struct FSlot
    {
        std::optional<ElementType> Element;
        uint32 Hash = 0;
        int32 NextInBucket = INDEX_NONE;
    };

    template<bool bConst>
    class TIterator
    {
    public:
        using SlotPtr = std::conditional_t<bConst, const FSlot*, FSlot*>;
        using Reference = std::conditional_t<bConst, const ElementType&, ElementType&>;

        TIterator(SlotPtr InSlot, SlotPtr InEnd) : Slot(InSlot), End(InEnd) { SkipHoles(); }

        Reference operator*() const { return *Slot->Element; }
        auto* operator->() const { return &*Slot->Element; }
        TIterator& operator++()
        {
            ++Slot;
            SkipHoles();
            return *this;
        }
        bool operator==(const TIterator& Other) const { return Slot == Other.Slot; }

    private:
        void SkipHoles()
        {
            while (Slot != End && !Slot->Element.has_value())
            {
                ++Slot;
            }
        }

        SlotPtr Slot;
        SlotPtr End;
    };

    int32 Num() const { return NumElements; }

    template<typename KeyType>
    ElementType* FindByKey(const KeyType& Key, uint32 Hash)
    {
        const int32 Index = FindIndex(Key, Hash);
        return Index == INDEX_NONE ? nullptr : &*Slots[Index].Element;
    }

    template<typename KeyType>
    const ElementType* FindByKey(const KeyType& Key, uint32 Hash) const
    {
        const int32 Index = FindIndex(Key, Hash);
        return Index == INDEX_NONE ? nullptr : &*Slots[Index].Element;
    }

    /** The element at Index, a live index that FindIndex returned. */
    ElementType& GetElement(int32 Index) { return *Slots[Index].Element; }

    template<typename KeyType>
    int32 FindIndex(const KeyType& Key, uint32 Hash) const
    {
        if (Buckets.Num() == 0)
        {
            return INDEX_NONE;
        }
        for (int32 Index = Buckets[static_cast<int32>(Hash & (Buckets.Num() - 1))]; Index != INDEX_NONE;
             Index = Slots[Index].NextInBucket)
        {
            const FSlot& Slot = Slots[Index];
            if (Slot.Hash == Hash && KeyFuncs::GetKey(*Slot.Element) == Key)
            {
                return Index;
            }
        }
        return INDEX_NONE;
    }

    /** Appends a new element (the caller made sure its key is absent) and returns it. */
    template<typename... ArgsType>
    ElementType& AddNew(uint32 Hash, ArgsType&&... Args)
    {
        if (Slots.Num() == Slots.Max() && NumElements < Slots.Num() - Slots.Num() / 4)
        {
            // At least a quarter of the slots are holes: reuse them instead of growing.
            Compact();
        }
        // Emplace grows the slot array geometrically; AddDefaulted reallocates to the exact size, every time.
        const int32 Index = Slots.Emplace();
        FSlot& Slot = Slots[Index];
        Slot.Element.emplace(std::forward<ArgsType>(Args)...);
        Slot.Hash = Hash;
        ++NumElements;
        if (NumElements > Buckets.Num())
        {
            Rehash(NumElements);
        }
        else
        {
            Link(Index);
        }
        return *Slot.Element;
    }

    /** Removes the element with Key; returns 1 or 0. */
    template<typename KeyType>
    int32 RemoveByKey(const KeyType& Key, uint32 Hash)
    {
        const int32 Index = FindIndex(Key, Hash);
        if (Index == INDEX_NONE)
        {
            return 0;
        }
        RemoveIndex(Index);
        return 1;
    }

    void RemoveIndex(int32 Index)
    {
        Unlink(Index);
        Slots[Index].Element.reset();
        --NumElements;
    }

    void Empty(int32 ExpectedNumElements = 0)
    {
        Slots.Empty(ExpectedNumElements);
        Buckets.Empty();
        NumElements = 0;
        if (ExpectedNumElements > 0)
        {
            Rehash(ExpectedNumElements);
        }
    }

    void Reset()
    {
        Slots.Reset();
        for (int32& Head : Buckets)
        {
            Head = INDEX_NONE;
        }
        NumElements = 0;
    }

    void Reserve(int32 Number)
    {
        Slots.Reserve(Number);
        if (Number > Buckets.Num())
        {
            Rehash(Number);
        }
    }

    /** Removes the holes (order kept) and rebuilds the buckets. */
    void Compact()
    {
        if (NumElements == Slots.Num())
        {
            return;
        }
        int32 Write = 0;
        for (int32 Read = 0; Read < Slots.Num(); ++Read)
        {
            if (Slots[Read].Element.has_value())
            {
                if (Write != Read)
                {
                    Slots[Write].Element.emplace(std::move(*Slots[Read].Element));
                    Slots[Write].Hash = Slots[Read].Hash;
                    Slots[Read].Element.reset();
                }
                ++Write;
            }
        }
        Slots.SetNum(Write);
        Rehash(Buckets.Num());
    }

    /** Sorts the elements with Pred on elements (stable), then rebuilds the buckets. */
    template<typename PredicateType>
    void SortElements(const PredicateType& Pred)
    {
        Compact();
        TArray<int32> Order;
        Order.Reserve(Slots.Num());
        for (int32 Index = 0; Index < Slots.Num(); ++Index)
        {
            Order.Add(Index);
        }
        Order.StableSort([this, &Pred](int32 A, int32 B) { return Pred(*Slots[A].Element, *Slots[B].Element); });
        TArray<FSlot> Sorted;
        Sorted.Reserve(Slots.Num());
        for (const int32 Index : Order)
        {
            FSlot& Slot = Sorted[Sorted.AddDefaulted()];
            Slot.Element.emplace(std::move(*Slots[Index].Element));
            Slot.Hash = Slots[Index].Hash;
        }
        Slots = std::move(Sorted);
        Rehash(Buckets.Num());
    }

    TIterator<false> begin() { return TIterator<false>(Slots.begin(), Slots.end()); }
    TIterator<false> end() { return TIterator<false>(Slots.end(), Slots.end()); }
    TIterator<true> begin() const { return TIterator<true>(Slots.begin(), Slots.end()); }
    TIterator<true> end() const { return TIterator<true>(Slots.end(), Slots.end()); }

private:
    void Link(int32 Index)
    {
        int32& Head = Buckets[static_cast<int32>(Slots[Index].Hash & (Buckets.Num() - 1))];
        Slots[Index].NextInBucket = Head;
        Head = Index;
    }

    void Unlink(int32 Index)
    {
        int32* Link = &Buckets[static_cast<int32>(Slots[Index].Hash & (Buckets.Num() - 1))];
        while (*Link != Index)
        {
            Link = &Slots[*Link].NextInBucket;
        }
        *Link = Slots[Index].NextInBucket;
        Slots[Index].NextInBucket = INDEX_NONE;
    }

    void Rehash(int32 MinBuckets)
    {
        int32 NewCount = 8;
        while (NewCount < MinBuckets)
        {
            NewCount *= 2;
        }
        Buckets.Reset();
        Buckets.Init(INDEX_NONE, NewCount);
        for (int32 Index = 0; Index < Slots.Num(); ++Index)
        {
            if (Slots[Index].Element.has_value())
            {
                Link(Index);
            }
        }
    }

    TArray<FSlot> Slots;
    TArray<int32> Buckets;
    int32 NumElements = 0;
};

template<typename T>
struct TSetKeyFuncs
{
    static const T& GetKey(const T& Element) { return Element; }
};
} // namespace UE::Core::Private

/**
 * A set of unique values (by operator== and GetTypeHash) that iterates in insertion order. Adding a value equal
 * to one already present replaces the stored value in place.
 */
template<typename T>
class TSet
{
    using FTable = UE::Core::Private::TOrderedHashTable<T, UE::Core::Private::TSetKeyFuncs<T>>;

public:
    using ElementType = T;

    TSet() = default;
    TSet(std::initializer_list<T> InitList)
    {
        for (const T& Element : InitList)
        {
            Add(Element);
        }
    }

    /** Adds Value (replacing an equal one) and returns the stored element. bIsAlreadyInSet, if given, tells which. */
    T& Add(const T& Value, bool* bIsAlreadyInSet = nullptr) { return Emplace(Value, bIsAlreadyInSet); }
    T& Add(T&& Value, bool* bIsAlreadyInSet = nullptr) { return Emplace(std::move(Value), bIsAlreadyInSet); }

    template<typename ArgType>
    T& Emplace(ArgType&& Arg, bool* bIsAlreadyInSet = nullptr)
    {
        T Value(std::forward<ArgType>(Arg));
        const uint32 Hash = GetTypeHash(Value);
        if (T* Existing = Table.FindByKey(Value, Hash))
        {
            *Existing = std::move(Value);
            if (bIsAlreadyInSet)
            {
                *bIsAlreadyInSet = true;
            }
            return *Existing;
        }
        if (bIsAlreadyInSet)
        {
            *bIsAlreadyInSet = false;
        }
        return Table.AddNew(Hash, std::move(Value));
    }

    bool Contains(const T& Value) const { return Table.FindByKey(Value, GetTypeHash(Value)) != nullptr; }
    /** The stored element equal to Value, or null. */
    T* Find(const T& Value) { return Table.FindByKey(Value, GetTypeHash(Value)); }
    const T* Find(const T& Value) const { return Table.FindByKey(Value, GetTypeHash(Value)); }
    /** Removes the element equal to Value; returns 1 or 0. Safe inside a range-for over this set. */
    int32 Remove(const T& Value) { return Table.RemoveByKey(Value, GetTypeHash(Value)); }

    int32 Num() const { return Table.Num(); }
    bool IsEmpty() const { return Table.Num() == 0; }
    void Empty(int32 ExpectedNumElements = 0) { Table.Empty(ExpectedNumElements); }
    void Reset() { Table.Reset(); }
    void Reserve(int32 Number) { Table.Reserve(Number); }
    void Compact() { Table.Compact(); }

    /** The elements in insertion order. */
    TArray<T> Array() const
    {
        TArray<T> Result;
        Result.Reserve(Num());
        for (const T& Element : Table)
        {
            Result.Add(Element);
        }
        return Result;
    }

    template<typename PredicateType>
    void Sort(const PredicateType& Pred)
    {
        Table.SortElements(Pred);
    }

    auto begin() { return Table.begin(); }
    auto end() { return Table.end(); }
    auto begin() const { return Table.begin(); }
    auto end() const { return Table.end(); }

    /** Same elements, whatever the order. */
    friend bool operator==(const TSet& A, const TSet& B)
    {
        if (A.Num() != B.Num())
        {
            return false;
        }
        for (const T& Element : A)
        {
            if (!B.Contains(Element))
            {
                return false;
            }
        }
        return true;
    }

private:
    FTable Table;
};
