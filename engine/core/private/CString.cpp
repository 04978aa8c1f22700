/*
 * Compares, searches, copies and parses null-terminated TCHAR strings. The comparing and searching
 * functions share CompareChars and FindChars, which take a fold function: KeepCase for exact
 * matching, FChar::ToLower to ignore case. The integer parsers all end in Strtoi64, which
 * saturates rather than wraps, and the floating-point ones go through an ASCII copy so that
 * std::from_chars can read it.
 */
#include "Misc/CString.h"

#include "Misc/Char.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>

namespace
{
/** ASCII copy of the leading run of characters that can belong to a number (others stop the copy). */
std::string NumberPrefixAsAscii(const TCHAR* Str)
{
    std::string Result;
    // Stopping at 0x80 makes the cast to char lossless. Letters are kept so that words such as
    // "inf" and "nan" reach the parser, while "1.5,2" is cut to "1.5".
    for (; *Str && *Str < 0x80; ++Str)
    {
        const char Ch = static_cast<char>(*Str);
        const bool bNumberChar = (Ch >= '0' && Ch <= '9') || Ch == '.' || Ch == '-' || Ch == '+' || Ch == 'e' ||
                                 Ch == 'E' || (Ch >= 'a' && Ch <= 'z') || (Ch >= 'A' && Ch <= 'Z');
        if (!bNumberChar)
        {
            break;
        }
        Result.push_back(Ch);
    }
    return Result;
}

const TCHAR* SkipWhitespace(const TCHAR* Str)
{
    while (*Str && FChar::IsWhitespace(*Str))
    {
        ++Str;
    }
    return Str;
}

// Null input and text that does not start with a number both give 0.
template<typename FloatType>
FloatType ParseFloat(const TCHAR* Str)
{
    if (!Str)
    {
        return 0;
    }
    // std::from_chars accepts neither leading whitespace nor a plus sign, so both are skipped
    // here.
    Str = SkipWhitespace(Str);
    if (*Str == u'+')
    {
        ++Str;
    }
    const std::string Ascii = NumberPrefixAsAscii(Str);
    FloatType Value = 0;
    const std::from_chars_result Result = std::from_chars(Ascii.data(), Ascii.data() + Ascii.size(), Value);
    // Out-of-range input leaves Value unset; saturate like strtod does.
    if (Result.ec == std::errc::result_out_of_range)
    {
        return std::strtod(Ascii.c_str(), nullptr);
    }
    // Characters after the number are ignored: "1.5abc" gives 1.5.
    return Result.ec == std::errc() ? Value : 0;
}

// No string is this long, so comparing up to it compares whole strings.
constexpr SIZE_T NoLimit = ~SIZE_T(0);

constexpr TCHAR KeepCase(const TCHAR Ch)
{
    return Ch;
}

/** Compares at most Count characters of A and B after mapping each through Fold; stops at the terminator. */
template<typename FoldType>
int32 CompareChars(const TCHAR* A, const TCHAR* B, SIZE_T Count, const FoldType Fold)
{
    for (; Count > 0; --Count, ++A, ++B)
    {
        const TCHAR CA = Fold(*A);
        const TCHAR CB = Fold(*B);
        if (CA != CB)
        {
            return CA < CB ? -1 : 1;
        }
        // Both characters are equal at this point, so testing one of them finds the end of both
        // strings.
        if (CA == 0)
        {
            return 0;
        }
    }
    return 0;
}

/** The first place in Str where Find starts, comparing characters mapped through Fold; null when absent. */
template<typename FoldType>
const TCHAR* FindChars(const TCHAR* Str, const TCHAR* Find, const FoldType Fold)
{
    if (!Str || !Find)
    {
        return nullptr;
    }
    const SIZE_T FindLen = static_cast<SIZE_T>(FCString::Strlen(Find));
    for (; *Str; ++Str)
    {
        // Limiting the comparison to FindLen makes it a prefix test. When less of Str is left than
        // Find needs, its terminator differs from Find's character and ends the comparison in
        // time.
        if (CompareChars(Str, Find, FindLen, Fold) == 0)
        {
            return Str;
        }
    }
    // An empty Find matches at the start of any Str; this line covers an empty Str, where the loop
    // never runs.
    return FindLen == 0 ? Str : nullptr;
}
} // namespace

int32 FCString::Strlen(const TCHAR* Str)
{
    if (!Str)
    {
        return 0;
    }
    const TCHAR* End = Str;
    while (*End)
    {
        ++End;
    }
    return static_cast<int32>(End - Str);
}

// Neither string may be null, since CompareChars reads both without a test.
int32 FCString::Strcmp(const TCHAR* A, const TCHAR* B)
{
    return CompareChars(A, B, NoLimit, KeepCase);
}

int32 FCString::Stricmp(const TCHAR* A, const TCHAR* B)
{
    return CompareChars(A, B, NoLimit, FChar::ToLower);
}

int32 FCString::Strncmp(const TCHAR* A, const TCHAR* B, SIZE_T Count)
{
    return CompareChars(A, B, Count, KeepCase);
}

int32 FCString::Strnicmp(const TCHAR* A, const TCHAR* B, SIZE_T Count)
{
    return CompareChars(A, B, Count, FChar::ToLower);
}

// Unlike the C function, it always terminates a non-empty buffer and does not pad the rest:
// "Hello" with MaxLen 4 becomes "Hel". A null Src gives an empty string.
TCHAR* FCString::Strncpy(TCHAR* Dest, const TCHAR* Src, SIZE_T MaxLen)
{
    if (!Dest || MaxLen == 0)
    {
        return Dest;
    }
    SIZE_T Index = 0;
    if (Src)
    {
        for (; Index + 1 < MaxLen && Src[Index]; ++Index)
        {
            Dest[Index] = Src[Index];
        }
    }
    Dest[Index] = 0;
    return Dest;
}

const TCHAR* FCString::Strstr(const TCHAR* Str, const TCHAR* Find)
{
    return FindChars(Str, Find, KeepCase);
}

const TCHAR* FCString::Stristr(const TCHAR* Str, const TCHAR* Find)
{
    return FindChars(Str, Find, FChar::ToLower);
}

const TCHAR* FCString::Strchr(const TCHAR* Str, TCHAR Ch)
{
    if (!Str)
    {
        return nullptr;
    }
    for (;; ++Str)
    {
        // Tested before the terminator check, so searching for 0 returns the end of the string.
        if (*Str == Ch)
        {
            return Str;
        }
        if (*Str == 0)
        {
            return nullptr;
        }
    }
}

const TCHAR* FCString::Strrchr(const TCHAR* Str, TCHAR Ch)
{
    const TCHAR* Last = nullptr;
    if (!Str)
    {
        return nullptr;
    }
    for (;; ++Str)
    {
        if (*Str == Ch)
        {
            Last = Str;
        }
        if (*Str == 0)
        {
            return Last;
        }
    }
}

// Parses an optional sign, an optional base prefix and then digits, clamping to the int64 range.
// End receives the first character not used.
int64 FCString::Strtoi64(const TCHAR* Str, TCHAR** End, int32 Base)
{
    if (!Str)
    {
        if (End)
        {
            *End = nullptr;
        }
        return 0;
    }
    const TCHAR* Cursor = SkipWhitespace(Str);
    bool bNegative = false;
    if (*Cursor == u'+' || *Cursor == u'-')
    {
        bNegative = *Cursor == u'-';
        ++Cursor;
    }
    // The prefix counts only when a hex digit follows; "0xg" therefore parses as 0, with End at
    // the x.
    if ((Base == 0 || Base == 16) && Cursor[0] == u'0' && (Cursor[1] == u'x' || Cursor[1] == u'X') &&
        FChar::IsHexDigit(Cursor[2]))
    {
        Base = 16;
        Cursor += 2;
    }
    else if (Base == 0)
    {
        // The leading 0 stays in place as a digit, so a lone "0" is still a number; "017" gives
        // 15.
        Base = Cursor[0] == u'0' ? 8 : 10;
    }
    uint64 Magnitude = 0;
    bool bOverflow = false;
    const TCHAR* DigitsStart = Cursor;
    for (;; ++Cursor)
    {
        int32 Digit;
        const TCHAR Ch = *Cursor;
        if (FChar::IsDigit(Ch))
        {
            Digit = Ch - u'0';
        }
        else if (Ch >= u'a' && Ch <= u'z')
        {
            Digit = Ch - u'a' + 10;
        }
        else if (Ch >= u'A' && Ch <= u'Z')
        {
            Digit = Ch - u'A' + 10;
        }
        else
        {
            break;
        }
        if (Digit >= Base)
        {
            break;
        }
        // Tests before multiplying whether the result would pass 2^63, the magnitude of MIN_int64.
        // In base 10, 922337203685477580 may still take the digit 8 but not 9. After an overflow
        // the loop goes on, so that End lands behind the whole number.
        if (Magnitude > (static_cast<uint64>(MAX_int64) + 1 - static_cast<uint64>(Digit)) / static_cast<uint64>(Base))
        {
            bOverflow = true;
        }
        else
        {
            Magnitude = Magnitude * static_cast<uint64>(Base) + static_cast<uint64>(Digit);
        }
    }
    // Without any digit End returns to Str itself, before the skipped whitespace and sign.
    if (End)
    {
        *End = const_cast<TCHAR*>(Cursor == DigitsStart ? Str : Cursor);
    }
    if (bOverflow || (!bNegative && Magnitude > static_cast<uint64>(MAX_int64)))
    {
        return bNegative ? MIN_int64 : MAX_int64;
    }
    // Negating as unsigned lets a magnitude of 2^63 become MIN_int64 without signed overflow.
    return bNegative ? static_cast<int64>(0 - Magnitude) : static_cast<int64>(Magnitude);
}

int32 FCString::Strtoi(const TCHAR* Str, TCHAR** End, int32 Base)
{
    const int64 Value = Strtoi64(Str, End, Base);
    // Clamps a second time for the narrower type: "3000000000" gives 2147483647.
    return Value > MAX_int32 ? MAX_int32 : (Value < MIN_int32 ? MIN_int32 : static_cast<int32>(Value));
}

int32 FCString::Atoi(const TCHAR* Str)
{
    // With base 10 fixed, no prefix is recognised: "010" gives 10 and "0x10" gives 0.
    return Strtoi(Str, nullptr, 10);
}

int64 FCString::Atoi64(const TCHAR* Str)
{
    return Strtoi64(Str, nullptr, 10);
}

float FCString::Atof(const TCHAR* Str)
{
    return ParseFloat<float>(Str);
}

double FCString::Atod(const TCHAR* Str)
{
    return ParseFloat<double>(Str);
}

// Accepts one optional sign, digits and at most one dot, with no whitespace or exponent: ".5" and
// "5." pass, "1e5" does not.
bool FCString::IsNumeric(const TCHAR* Str)
{
    if (!Str)
    {
        return false;
    }
    if (*Str == u'-' || *Str == u'+')
    {
        ++Str;
    }
    bool bHasDot = false;
    bool bHasDigit = false;
    for (; *Str; ++Str)
    {
        if (*Str == u'.')
        {
            if (bHasDot)
            {
                return false;
            }
            bHasDot = true;
        }
        else if (FChar::IsDigit(*Str))
        {
            bHasDigit = true;
        }
        else
        {
            return false;
        }
    }
    // Rejects an empty string, a lone sign and a lone dot.
    return bHasDigit;
}
