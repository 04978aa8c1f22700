#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"

#include <iosfwd>
#include <string_view>

/** How text comparisons treat letter case. Only ASCII letters are ever folded. */
namespace ESearchCase
{
enum Type
{
    CaseSensitive,
    IgnoreCase,
};
}

/** Which end of the text a search starts from. */
namespace ESearchDir
{
enum Type
{
    FromStart,
    FromEnd,
};
}

/**
 * A UTF-16 text string. `==`, `<` and `GetTypeHash` ignore the case of ASCII letters (other characters compare
 * exactly), so FString works as a case-insensitive key; use Equals/Compare for case-sensitive comparisons.
 * The storage holds a terminating zero whenever the string is not empty.
 */
class FString
{
public:
    using ElementType = TCHAR;

    FString() = default;
    FString(const FString&) = default;
    FString(FString&&) noexcept = default;
    FString& operator=(const FString&) = default;
    FString& operator=(FString&&) noexcept = default;

    /** Copies zero-terminated text; null means empty. */
    FString(const TCHAR* Str);
    /** Copies Len characters from Str (embedded zeros included). */
    FString(int32 Len, const TCHAR* Str);
    /** Decodes zero-terminated UTF-8; invalid sequences become U+FFFD. Null means empty. */
    FString(const ANSICHAR* Utf8);
    FString(std::u16string_view View);
    FString(std::nullptr_t) {}

    FString& operator=(const TCHAR* Str);

    /** A string of Count copies of Ch. */
    static FString ChrN(int32 Count, TCHAR Ch);

    // ---- size and access ----

    /** The text, zero-terminated; never null. */
    FORCEINLINE const TCHAR* operator*() const { return Data.Num() ? Data.GetData() : u""; }
    FORCEINLINE int32 Len() const { return Data.Num() ? Data.Num() - 1 : 0; }
    FORCEINLINE bool IsEmpty() const { return Data.Num() <= 1; }
    FORCEINLINE bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Len(); }
    /** Makes the string empty and frees its storage beyond Slack characters. */
    void Empty(int32 Slack = 0);
    /** Makes the string empty and keeps its storage. */
    void Reset(int32 NewReservedSize = 0);
    /** Makes room for CharacterCount characters. */
    void Reserve(int32 CharacterCount);
    void Shrink() { Data.Shrink(); }

    FORCEINLINE TCHAR& operator[](int32 Index)
    {
        checkf(IsValidIndex(Index), "String index out of bounds: %d from a string of length %d", Index, Len());
        return Data.GetData()[Index];
    }

    FORCEINLINE const TCHAR& operator[](int32 Index) const
    {
        checkf(IsValidIndex(Index), "String index out of bounds: %d from a string of length %d", Index, Len());
        return Data.GetData()[Index];
    }

    /** The characters including the terminating zero (empty when the string is). */
    FORCEINLINE const TArray<TCHAR>& GetCharArray() const { return Data; }
    FORCEINLINE TArray<TCHAR>& GetCharArray() { return Data; }
    /** The text without the terminator. */
    FORCEINLINE std::u16string_view View() const { return std::u16string_view(**this, static_cast<SIZE_T>(Len())); }

    const TCHAR* begin() const { return **this; }
    const TCHAR* end() const { return **this + Len(); }

    // ---- appending ----

    FString& Append(const FString& Text);
    /** Appends Count characters from Text (no terminator needed). */
    FString& Append(const TCHAR* Text, int32 Count);
    FString& Append(const TCHAR* Text);
    FString& AppendChar(TCHAR Ch);
    /** Appends the decimal form of Value. */
    FString& AppendInt(int64 Value);

    FString& operator+=(const FString& Text) { return Append(Text); }
    FString& operator+=(const TCHAR* Text) { return Append(Text); }
    FString& operator+=(TCHAR Ch) { return AppendChar(Ch); }

    /** Joins two path parts with exactly one '/' between them (an empty left part yields the right one). */
    FString& operator/=(const FString& Path);
    FString& operator/=(const TCHAR* Path) { return *this /= FString(Path); }

    /** Inserts Text before position Index. */
    void InsertAt(int32 Index, const FString& Text);
    void InsertAt(int32 Index, TCHAR Ch);
    /** Removes Count characters starting at Index. */
    void RemoveAt(int32 Index, int32 Count = 1);

    // ---- comparison ----

    /** Compares with Other; case-sensitive unless told otherwise. */
    bool Equals(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;
    /** Lexical comparison: negative, zero or positive. */
    int32 Compare(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;

    // ---- searching ----

    /**
     * Index of the first (FromStart) or last (FromEnd) occurrence of Sub, or INDEX_NONE. StartPosition, when given,
     * is where a forward search begins, or the position a backward match must end at or before.
     */
    int32 Find(const FString& Sub, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
               ESearchDir::Type SearchDir = ESearchDir::FromStart, int32 StartPosition = INDEX_NONE) const;
    bool Contains(const FString& Sub, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
                  ESearchDir::Type SearchDir = ESearchDir::FromStart) const
    {
        return Find(Sub, SearchCase, SearchDir) != INDEX_NONE;
    }
    bool StartsWith(const FString& Prefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
    bool EndsWith(const FString& Suffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
    /** Finds the first Ch; OutIndex is INDEX_NONE when absent. */
    bool FindChar(TCHAR Ch, int32& OutIndex) const;
    /** Finds the last Ch; OutIndex is INDEX_NONE when absent. */
    bool FindLastChar(TCHAR Ch, int32& OutIndex) const;

    // ---- substrings (counts are clamped to the text) ----

    FString Left(int32 Count) const;
    FString Right(int32 Count) const;
    FString Mid(int32 Start, int32 Count = MAX_int32) const;
    /** All but the last Count characters. */
    FString LeftChop(int32 Count) const;
    /** All but the first Count characters. */
    FString RightChop(int32 Count) const;
    void LeftInline(int32 Count);
    void RightInline(int32 Count);
    void MidInline(int32 Start, int32 Count = MAX_int32);
    void LeftChopInline(int32 Count);
    void RightChopInline(int32 Count);
    /** Removes Prefix from the start when it is there; returns whether it was. */
    bool RemoveFromStart(const FString& Prefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);
    bool RemoveFromEnd(const FString& Suffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);

    // ---- transforms ----

    /** Copy with ASCII letters upper-cased. */
    FString ToUpper() const;
    /** Copy with ASCII letters lower-cased. */
    FString ToLower() const;
    void ToUpperInline();
    void ToLowerInline();
    /** Copy without leading whitespace. */
    FString TrimStart() const;
    /** Copy without trailing whitespace. */
    FString TrimEnd() const;
    FString TrimStartAndEnd() const;
    void TrimStartInline();
    void TrimEndInline();
    void TrimStartAndEndInline();
    /** Copy with every occurrence of From (left to right, not overlapping) replaced by To; an empty From changes
     * nothing. */
    FString Replace(const FString& From, const FString& To,
                    ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
    /** Replace in place; returns the number of replacements. */
    int32 ReplaceInline(const FString& From, const FString& To, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);
    /** Copy in reverse character order. */
    FString Reverse() const;

    /**
     * Splits around the first (or last) occurrence of InS. Returns false, leaving the outputs untouched, when it is
     * absent. Either output may be null.
     */
    bool Split(const FString& InS, FString* OutLeft, FString* OutRight,
               ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
               ESearchDir::Type SearchDir = ESearchDir::FromStart) const;
    /**
     * Fills Out (emptied first) with the parts between occurrences of Delim (matched case-sensitively), dropping empty
     * parts when bCullEmpty. Returns the number of parts.
     */
    int32 ParseIntoArray(TArray<FString>& Out, const TCHAR* Delim, bool bCullEmpty = true) const;
    /** ParseIntoArray on runs of whitespace (empty parts always dropped). */
    int32 ParseIntoArrayWS(TArray<FString>& Out) const;
    /** ParseIntoArray on line breaks ("\n", "\r\n" or "\r"). */
    int32 ParseIntoArrayLines(TArray<FString>& Out, bool bCullEmpty = true) const;

    /** True for an optional sign followed by digits with at most one '.', and at least one digit. */
    bool IsNumeric() const;
    /** "true"/"yes"/"on" (any case) or a non-zero number. */
    bool ToBool() const;

    // ---- construction helpers ----

    /** Decimal text of Value. */
    static FString FromInt(int64 Value);
    /** Shortest decimal text that reads back as Value, with at least MinFractionalDigits after the point ("1.0",
     * "0.5"). */
    static FString SanitizeFloat(double Value, int32 MinFractionalDigits = 1);
    /** printf into a string; Format is UTF-8 and %s takes UTF-8 `const char*`. */
    static FString Printf(const char* Format, ...) __attribute__((format(printf, 1, 2)));
    static FString Chr(TCHAR Ch);
    /** The parts joined with Separator between each pair. */
    static FString Join(const TArray<FString>& Parts, const TCHAR* Separator);

    friend bool operator==(const FString& A, const FString& B) { return A.Equals(B, ESearchCase::IgnoreCase); }
    friend bool operator==(const FString& A, const TCHAR* B);
    friend bool operator<(const FString& A, const FString& B) { return A.Compare(B, ESearchCase::IgnoreCase) < 0; }
    friend bool operator>(const FString& A, const FString& B) { return B < A; }
    friend bool operator<=(const FString& A, const FString& B) { return !(B < A); }
    friend bool operator>=(const FString& A, const FString& B) { return !(A < B); }

private:
    /** Grows to NewLen characters (contents of new ones unspecified) keeping the terminator in place. */
    void SetLenUninitialized(int32 NewLen);

    TArray<TCHAR> Data;
};

FString operator+(const FString& A, const FString& B);
FString operator+(FString&& A, const FString& B);
FString operator+(const FString& A, const TCHAR* B);
FString operator+(FString&& A, const TCHAR* B);
FString operator+(const TCHAR* A, const FString& B);
FString operator+(const FString& A, TCHAR B);
FString operator+(FString&& A, TCHAR B);
/** Path join with exactly one '/' between the parts. */
FString operator/(const FString& A, const FString& B);
FString operator/(const FString& A, const TCHAR* B);

/** Case-insensitive (ASCII) hash, consistent with operator==. */
uint32 GetTypeHash(const FString& S);

/** Prints the string as UTF-8 (used by GoogleTest). */
void PrintTo(const FString& S, std::ostream* Os);

/** Writes the string as UTF-8, unquoted (diagnostics and test messages). */
std::ostream& operator<<(std::ostream& Os, const FString& S);
