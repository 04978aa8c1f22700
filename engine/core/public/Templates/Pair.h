/*
 * Holds two values that are compared and hashed as one, with both members taking part.
 */
#pragma once

#include "CoreTypes.h"
#include "Templates/TypeHash.h"

#include <utility>

/** A key and a value; the element type of TMap. */
template<typename KeyType, typename ValueType>
struct TPair
{
    /* The braces value-initialise, so a default TPair of two int32 holds 0 and 0. */
    KeyType Key{};
    ValueType Value{};

    TPair() = default;
    template<typename KeyArg, typename ValueArg>
    TPair(KeyArg&& InKey, ValueArg&& InValue) : Key(std::forward<KeyArg>(InKey)), Value(std::forward<ValueArg>(InValue))
    {
    }

    friend bool operator==(const TPair& A, const TPair& B) { return A.Key == B.Key && A.Value == B.Value; }
};

template<typename KeyType, typename ValueType>
uint32 GetTypeHash(const TPair<KeyType, ValueType>& Pair)
{
    /* Both member types need their own GetTypeHash. */
    return HashCombine(GetTypeHash(Pair.Key), GetTypeHash(Pair.Value));
}
