#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/Set.h"
#include "Templates/Pair.h"

#include <initializer_list>
#include <utility>

namespace UE::Core::Private
{
template<typename KeyType, typename ValueType>
struct TMapKeyFuncs
{
    static const KeyType& GetKey(const TPair<KeyType, ValueType>& Pair) { return Pair.Key; }
};
} // namespace UE::Core::Private

/**
 * A map from unique keys (by operator== and GetTypeHash) to values that iterates in insertion order.
 * Adding a key equal to an existing one replaces that entry's key and value in place, keeping its position.
 * Removing keeps the order of the remaining entries and is safe inside a range-for over the map.
 */
template<typename KeyType, typename ValueType>
class TMap
{
public:
    using ElementType = TPair<KeyType, ValueType>;

private:
    using FTable =
        UE::Core::Private::TOrderedHashTable<ElementType, UE::Core::Private::TMapKeyFuncs<KeyType, ValueType>>;

public:
    TMap() = default;
    TMap(std::initializer_list<ElementType> InitList)
    {
        for (const ElementType& Pair : InitList)
        {
            Add(Pair.Key, Pair.Value);
        }
    }

    /** Sets Key to Value and returns the stored value; an equal existing key is replaced (text and value) in place. */
    ValueType& Add(const KeyType& Key, const ValueType& Value) { return AddImpl(KeyType(Key), ValueType(Value)); }
    ValueType& Add(const KeyType& Key, ValueType&& Value) { return AddImpl(KeyType(Key), std::move(Value)); }
    ValueType& Add(KeyType&& Key, const ValueType& Value) { return AddImpl(std::move(Key), ValueType(Value)); }
    ValueType& Add(KeyType&& Key, ValueType&& Value) { return AddImpl(std::move(Key), std::move(Value)); }
    /** Sets Key to a value-initialised value. */
    ValueType& Add(const KeyType& Key) { return AddImpl(KeyType(Key), ValueType()); }
    ValueType& Add(KeyType&& Key) { return AddImpl(std::move(Key), ValueType()); }

    /** Add with key and value constructed from the arguments. */
    template<typename KeyArg, typename ValueArg>
    ValueType& Emplace(KeyArg&& Key, ValueArg&& Value)
    {
        return AddImpl(KeyType(std::forward<KeyArg>(Key)), ValueType(std::forward<ValueArg>(Value)));
    }

    template<typename KeyArg>
    ValueType& Emplace(KeyArg&& Key)
    {
        return AddImpl(KeyType(std::forward<KeyArg>(Key)), ValueType());
    }

    /** The value for Key, or null. */
    ValueType* Find(const KeyType& Key)
    {
        ElementType* Pair = Table.FindByKey(Key, GetTypeHash(Key));
        return Pair ? &Pair->Value : nullptr;
    }

    const ValueType* Find(const KeyType& Key) const
    {
        const ElementType* Pair = Table.FindByKey(Key, GetTypeHash(Key));
        return Pair ? &Pair->Value : nullptr;
    }

    /** A copy of the value for Key, or a value-initialised one. */
    ValueType FindRef(const KeyType& Key) const
    {
        const ValueType* Value = Find(Key);
        return Value ? *Value : ValueType();
    }

    /** The value for Key, adding a value-initialised one when absent. */
    ValueType& FindOrAdd(const KeyType& Key)
    {
        const uint32 Hash = GetTypeHash(Key);
        if (ElementType* Pair = Table.FindByKey(Key, Hash))
        {
            return Pair->Value;
        }
        return Table.AddNew(Hash, KeyType(Key), ValueType()).Value;
    }

    ValueType& FindOrAdd(KeyType&& Key)
    {
        const uint32 Hash = GetTypeHash(Key);
        if (ElementType* Pair = Table.FindByKey(Key, Hash))
        {
            return Pair->Value;
        }
        return Table.AddNew(Hash, std::move(Key), ValueType()).Value;
    }

    /** The value for Key, which must be present. */
    ValueType& FindChecked(const KeyType& Key)
    {
        ValueType* Value = Find(Key);
        checkf(Value != nullptr, "TMap::FindChecked: key not found");
        return *Value;
    }

    const ValueType& FindChecked(const KeyType& Key) const
    {
        const ValueType* Value = Find(Key);
        checkf(Value != nullptr, "TMap::FindChecked: key not found");
        return *Value;
    }

    /** The first key (in order) whose value equals Value, or null. */
    const KeyType* FindKey(const ValueType& Value) const
    {
        for (const ElementType& Pair : Table)
        {
            if (Pair.Value == Value)
            {
                return &Pair.Key;
            }
        }
        return nullptr;
    }

    bool Contains(const KeyType& Key) const { return Table.FindByKey(Key, GetTypeHash(Key)) != nullptr; }

    /** Removes the entry for Key; returns the number removed (1 or 0). */
    int32 Remove(const KeyType& Key) { return Table.RemoveByKey(Key, GetTypeHash(Key)); }

    /** Moves the value for Key into OutValue and removes the entry; returns whether it was there. */
    bool RemoveAndCopyValue(const KeyType& Key, ValueType& OutValue)
    {
        const int32 Index = Table.FindIndex(Key, GetTypeHash(Key));
        if (Index == INDEX_NONE)
        {
            return false;
        }
        OutValue = std::move(Table.GetElement(Index).Value);
        Table.RemoveIndex(Index);
        return true;
    }

    int32 Num() const { return Table.Num(); }
    bool IsEmpty() const { return Table.Num() == 0; }
    void Empty(int32 ExpectedNumElements = 0) { Table.Empty(ExpectedNumElements); }
    void Reset() { Table.Reset(); }
    void Reserve(int32 Number) { Table.Reserve(Number); }
    void Compact() { Table.Compact(); }

    /** Fills OutKeys (emptied first) with the keys in order; returns their number. */
    int32 GetKeys(TArray<KeyType>& OutKeys) const
    {
        OutKeys.Reset(Num());
        for (const ElementType& Pair : Table)
        {
            OutKeys.Add(Pair.Key);
        }
        return OutKeys.Num();
    }

    /** Fills OutValues (emptied first) with the values in order; returns their number. */
    int32 GenerateValueArray(TArray<ValueType>& OutValues) const
    {
        OutValues.Reset(Num());
        for (const ElementType& Pair : Table)
        {
            OutValues.Add(Pair.Value);
        }
        return OutValues.Num();
    }

    /** Fills OutKeys with the keys in order; returns their number. */
    int32 GenerateKeyArray(TArray<KeyType>& OutKeys) const { return GetKeys(OutKeys); }

    /** Adds every entry of Other (replacing equal keys). */
    void Append(const TMap& Other)
    {
        for (const ElementType& Pair : Other)
        {
            Add(Pair.Key, Pair.Value);
        }
    }

    /** Reorders the entries by key with Pred(A, B) meaning "A goes before B" (stable). */
    template<typename PredicateType>
    void KeySort(const PredicateType& Pred)
    {
        Table.SortElements([&Pred](const ElementType& A, const ElementType& B) { return Pred(A.Key, B.Key); });
    }

    /** Reorders the entries by value (stable). */
    template<typename PredicateType>
    void ValueSort(const PredicateType& Pred)
    {
        Table.SortElements([&Pred](const ElementType& A, const ElementType& B) { return Pred(A.Value, B.Value); });
    }

    /** The value for Key, which must be present. */
    ValueType& operator[](const KeyType& Key) { return FindChecked(Key); }
    const ValueType& operator[](const KeyType& Key) const { return FindChecked(Key); }

    /** Entries (TPair<KeyType, ValueType>&) in insertion order. */
    auto begin() { return Table.begin(); }
    auto end() { return Table.end(); }
    auto begin() const { return Table.begin(); }
    auto end() const { return Table.end(); }

    /** Same keys mapped to equal values, whatever the order. */
    friend bool operator==(const TMap& A, const TMap& B)
    {
        if (A.Num() != B.Num())
        {
            return false;
        }
        for (const ElementType& Pair : A)
        {
            const ValueType* Other = B.Find(Pair.Key);
            if (!Other || !(*Other == Pair.Value))
            {
                return false;
            }
        }
        return true;
    }

private:
    // Key and Value arrive by value: they may have been copied from entries of this very map.
    ValueType& AddImpl(KeyType Key, ValueType Value)
    {
        const uint32 Hash = GetTypeHash(Key);
        if (ElementType* Existing = Table.FindByKey(Key, Hash))
        {
            Existing->Key = std::move(Key);
            Existing->Value = std::move(Value);
            return Existing->Value;
        }
        return Table.AddNew(Hash, std::move(Key), std::move(Value)).Value;
    }

    FTable Table;
};
