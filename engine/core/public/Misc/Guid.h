#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Templates/TypeHash.h"

/** A 128-bit globally unique identifier; all zero is the invalid one. */
struct FGuid
{
    uint32 A = 0;
    uint32 B = 0;
    uint32 C = 0;
    uint32 D = 0;

    constexpr FGuid() = default;
    constexpr FGuid(uint32 InA, uint32 InB, uint32 InC, uint32 InD) : A(InA), B(InB), C(InC), D(InD) {}

    constexpr bool operator==(const FGuid& Other) const
    {
        return A == Other.A && B == Other.B && C == Other.C && D == Other.D;
    }
    constexpr bool IsValid() const { return (A | B | C | D) != 0; }
    void Invalidate() { A = B = C = D = 0; }
    /** 32 upper-case hexadecimal digits. */
    FString ToString() const;
    /** A new random identifier. */
    static FGuid NewGuid();

    friend uint32 GetTypeHash(const FGuid& Guid)
    {
        return HashCombine(HashCombine(Guid.A, Guid.B), HashCombine(Guid.C, Guid.D));
    }
};
