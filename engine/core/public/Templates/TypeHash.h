#pragma once

#include "CoreTypes.h"

#include <bit>
#include <type_traits>

/** Mixes two hashes into one; the order of the arguments matters. */
constexpr uint32 HashCombine(uint32 A, uint32 B)
{
    // Boost-style mix: cheap and spreads the bits of both inputs.
    return A ^ (B + 0x9e3779b9u + (A << 6) + (A >> 2));
}

/** Hash of an integer or character; 64-bit values fold both halves. */
template<typename T>
requires std::is_integral_v<T>
constexpr uint32 GetTypeHash(T Value)
{
    if constexpr (sizeof(T) > 4)
    {
        const uint64 V = static_cast<uint64>(Value);
        return static_cast<uint32>(V) + static_cast<uint32>(V >> 32) * 23u;
    }
    else
    {
        return static_cast<uint32>(Value);
    }
}

/** Hash of an enumerator: the hash of its underlying value. */
template<typename T>
requires std::is_enum_v<T>
constexpr uint32 GetTypeHash(T Value)
{
    return GetTypeHash(static_cast<std::underlying_type_t<T>>(Value));
}

/** Hash of a pointer's address. */
template<typename T>
inline uint32 GetTypeHash(T* Ptr)
{
    // Allocations are aligned: drop the always-zero low bits before folding.
    const UPTRINT Address = reinterpret_cast<UPTRINT>(Ptr);
    return GetTypeHash(static_cast<uint64>(Address >> 4));
}

inline uint32 GetTypeHash(std::nullptr_t)
{
    return 0;
}

/** Hash of a float by its bits (+0 and -0 hash alike because they compare equal). */
inline uint32 GetTypeHash(float Value)
{
    return Value == 0.0f ? 0u : std::bit_cast<uint32>(Value);
}
inline uint32 GetTypeHash(double Value)
{
    return Value == 0.0 ? 0u : GetTypeHash(std::bit_cast<uint64>(Value));
}
