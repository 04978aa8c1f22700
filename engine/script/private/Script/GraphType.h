#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

#include <string>
#include <vector>

class FProperty;
class UClass;
class UEnum;
class UStruct;

/** The type of a graph value: what the compiler checks arguments and assignments against. */
struct FGraphType
{
    enum class EKind : uint8
    {
        Void,
        Bool,
        Int,
        Float,
        Double,
        Byte,
        String,
        Name,
        Vector,
        Vector2D,
        Object,
        Enum,
        Array,
        Map,
        NullObject, // the literal `none`: fits any object type
        Unsupported,
    };

    EKind Kind = EKind::Void;
    /** Object: the class. */
    UClass* Class = nullptr;
    /** Enum: the enum, and whether it is an enum class (else a byte holding a plain enum). */
    UEnum* Enum = nullptr;
    bool bEnumClass = false;
    /** Array: the element; Map: key and value. */
    std::vector<FGraphType> Arguments;
    /** Unsupported: the C++ type, for messages. */
    std::string NativeName;

    static FGraphType Of(const EKind Kind)
    {
        FGraphType Type;
        Type.Kind = Kind;
        return Type;
    }
    static FGraphType OfClass(UClass* Class)
    {
        FGraphType Type = Of(EKind::Object);
        Type.Class = Class;
        return Type;
    }

    /** An enum type; bEnumClass from how Enum was declared. */
    static FGraphType OfEnum(UEnum* Enum);

    /** The type a property holds (Unsupported for kinds graphs cannot use as values). */
    static FGraphType FromProperty(const FProperty* Property);

    /** Same type exactly. */
    bool operator==(const FGraphType& Other) const;
    bool operator!=(const FGraphType& Other) const { return !(*this == Other); }

    /** A value of type Value may be stored in (or passed as an input of) this type. */
    bool Accepts(const FGraphType& Value) const;

    /** Values of the type are copied bitwise (no constructor, destructor or assignment to run). */
    bool IsPlain() const;

    /** Whether the type can be a variable (a property can be made for it). */
    bool IsStorable() const;

    /** The type as written in graph files, e.g. "int", "array<string>", "VX_XMLDocument". */
    std::string Describe() const;

    /**
     * Makes a property of this type named Name, appended to Owner (a graph class or function) with Flags.
     * Returns null for types that cannot be stored.
     */
    FProperty* CreateProperty(UStruct* Owner, FName Name, EPropertyFlags Flags) const;
};
