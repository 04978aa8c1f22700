#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

#include <iosfwd>

/**
 * An interned, case-insensitive name. Equal names (ignoring ASCII case) share one entry of a global, thread-safe
 * table, which keeps the spelling first seen. Comparing and hashing FNames is an integer operation.
 * A trailing "_<number>" (no leading zeros) is kept as a number beside the table entry, so "Item_1", "Item_2", ...
 * share the entry "Item" and making many numbered names does not grow the table.
 * The empty name and "None" (any case) are the none name.
 */
class FName
{
public:
    /** The none name. */
    constexpr FName() = default;
    FName(const TCHAR* Name);
    FName(const FString& Name);
    /** From UTF-8 text. */
    FName(const char* Utf8Name);

    /** The text as first seen, "None" for the none name. */
    FString ToString() const;
    void ToString(FString& Out) const;
    /** Appends the text to Out. */
    void AppendString(FString& Out) const;
    FString GetPlainNameString() const { return ToString(); }

    /** The base name Base with the number suffix "_<InNumber - 1>" (0: no suffix). */
    FName(const FName& Base, int32 InNumber) : ComparisonIndex(Base.ComparisonIndex), Number(InNumber) {}

    constexpr bool IsNone() const { return ComparisonIndex == 0 && Number == 0; }
    /** 0 when the name has no number suffix, otherwise the suffix plus one. */
    constexpr int32 GetNumber() const { return Number; }
    constexpr bool IsValid() const { return ComparisonIndex >= 0; }
    /** The table index of the base name, shared by all names equal to this one up to the number suffix. */
    constexpr int32 GetComparisonIndex() const { return ComparisonIndex; }
    constexpr int32 GetDisplayIndex() const { return ComparisonIndex; }

    constexpr bool operator==(const FName& Other) const
    {
        return ComparisonIndex == Other.ComparisonIndex && Number == Other.Number;
    }
    /** Case-insensitive alphabetical order of the texts. */
    bool LexicalLess(const FName& Other) const;
    /** Case-insensitive comparison of the texts: negative, zero or positive. */
    int32 Compare(const FName& Other) const;
    /** Order of table indices: fast and stable within one run, not alphabetical. */
    constexpr bool FastLess(const FName& Other) const
    {
        return ComparisonIndex != Other.ComparisonIndex ? ComparisonIndex < Other.ComparisonIndex
                                                        : Number < Other.Number;
    }

    /** Opaque pointer to the name table, for debugger visualisers. */
    static void* GetNameTableForDebugger();

private:
    void Init(const FString& Text);

    int32 ComparisonIndex = 0;
    int32 Number = 0;
};

/** The none name. */
inline constexpr FName NAME_None{};

inline uint32 GetTypeHash(const FName& Name)
{
    // Indices are dense: scramble them so that open hash tables spread well.
    return (static_cast<uint32>(Name.GetComparisonIndex()) * 0x9E3779B1u) ^
           (static_cast<uint32>(Name.GetNumber()) * 0x85EBCA77u);
}

/** Prints the name as UTF-8 (used by GoogleTest). */
void PrintTo(const FName& Name, std::ostream* Os);
