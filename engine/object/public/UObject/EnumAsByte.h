#pragma once

#include "CoreTypes.h"
#include "Templates/TypeHash.h"

/** Stores a value of a plain enum in one byte (how reflected members and parameters hold such enums). */
template<class TEnum>
class TEnumAsByte
{
public:
    using EnumType = TEnum;

    TEnumAsByte() = default;
    TEnumAsByte(TEnum InValue) : Value(static_cast<uint8>(InValue)) {}
    explicit TEnumAsByte(int32 InValue) : Value(static_cast<uint8>(InValue)) {}
    explicit TEnumAsByte(uint8 InValue) : Value(InValue) {}

    TEnumAsByte& operator=(TEnum InValue)
    {
        Value = static_cast<uint8>(InValue);
        return *this;
    }

    bool operator==(TEnum InValue) const { return static_cast<TEnum>(Value) == InValue; }
    bool operator==(TEnumAsByte Other) const { return Value == Other.Value; }
    bool operator!=(TEnum InValue) const { return !(*this == InValue); }
    bool operator!=(TEnumAsByte Other) const { return Value != Other.Value; }

    /** The enum value. */
    operator TEnum() const { return static_cast<TEnum>(Value); }
    /** The enum value. */
    TEnum GetValue() const { return static_cast<TEnum>(Value); }
    /** The stored byte. */
    uint8 GetIntValue() const { return Value; }

    friend uint32 GetTypeHash(const TEnumAsByte& E) { return ::GetTypeHash(E.Value); }

private:
    uint8 Value = 0;
};
