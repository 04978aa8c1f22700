/*
 * Reads switches, key-value pairs and tokens out of command-line text. Param and Value walk the
 * stream from token to token with SkipWhitespace and TokenEnd, so a match can start only at the
 * start of a token or just after its dash; the number overloads convert what the text overload
 * finds. Token instead consumes the stream, moving the caller's pointer on with each call.
 */
#include "Misc/Parse.h"

#include "Misc/CString.h"
#include "Misc/Char.h"

namespace
{
/** Reads one token starting at Cursor (which is not whitespace); quotes group spaces. Returns the end. */
const TCHAR* TokenEnd(const TCHAR* Cursor)
{
    bool bInQuotes = false;
    for (; *Cursor; ++Cursor)
    {
        // A quote anywhere in the token toggles, so -Name="A B" is one token; an unclosed quote
        // runs to the end of the text.
        if (*Cursor == u'"')
        {
            bInQuotes = !bInQuotes;
        }
        else if (!bInQuotes && FChar::IsWhitespace(*Cursor))
        {
            break;
        }
    }
    return Cursor;
}

const TCHAR* SkipWhitespace(const TCHAR* Cursor)
{
    while (*Cursor && FChar::IsWhitespace(*Cursor))
    {
        ++Cursor;
    }
    return Cursor;
}
} // namespace

bool FParse::Param(const TCHAR* Stream, const TCHAR* Param)
{
    if (!Stream || !Param || !*Param)
    {
        return false;
    }
    const SIZE_T ParamLen = static_cast<SIZE_T>(FCString::Strlen(Param));
    for (const TCHAR* Cursor = SkipWhitespace(Stream); *Cursor; Cursor = SkipWhitespace(Cursor))
    {
        const TCHAR* End = TokenEnd(Cursor);
        // The token must be the dash plus Param and nothing more: "Log" is found in "-log" but not
        // in "-LogFile" or "Log".
        if (*Cursor == u'-' && static_cast<SIZE_T>(End - Cursor) == ParamLen + 1 &&
            FCString::Strnicmp(Cursor + 1, Param, ParamLen) == 0)
        {
            return true;
        }
        Cursor = End;
    }
    return false;
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, FString& OutValue)
{
    if (!Stream || !Match || !*Match)
    {
        return false;
    }
    const SIZE_T MatchLen = static_cast<SIZE_T>(FCString::Strlen(Match));
    for (const TCHAR* Cursor = SkipWhitespace(Stream); *Cursor; Cursor = SkipWhitespace(Cursor))
    {
        const TCHAR* End = TokenEnd(Cursor);
        const TCHAR* Candidate = *Cursor == u'-' ? Cursor + 1 : Cursor;
        // Just a prefix test, so Match has to bring its own separator: for "-Map=Arena", "Map="
        // gives "Arena" but "Map" gives "=Arena".
        if (static_cast<SIZE_T>(End - Candidate) >= MatchLen && FCString::Strnicmp(Candidate, Match, MatchLen) == 0)
        {
            const TCHAR* ValueStart = Candidate + MatchLen;
            if (*ValueStart == u'"')
            {
                const TCHAR* Close = ValueStart + 1;
                while (*Close && *Close != u'"')
                {
                    ++Close;
                }
                // The text between the quotes; what follows the closing one in the same token is
                // dropped.
                OutValue = FString(static_cast<int32>(Close - ValueStart - 1), ValueStart + 1);
            }
            else
            {
                OutValue = FString(static_cast<int32>(End - ValueStart), ValueStart);
            }
            return true;
        }
        Cursor = End;
    }
    return false;
}

namespace
{
/** FParse::Value's text for Match, converted by Convert; OutValue stays as it was when Match is absent. */
template<typename NumberType>
bool NumberValue(const TCHAR* Stream, const TCHAR* Match, NumberType& OutValue, NumberType (*Convert)(const TCHAR*))
{
    FString Text;
    if (!FParse::Value(Stream, Match, Text))
    {
        return false;
    }
    OutValue = Convert(*Text);
    return true;
}
} // namespace

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, int32& OutValue)
{
    return NumberValue(Stream, Match, OutValue, &FCString::Atoi);
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, float& OutValue)
{
    return NumberValue(Stream, Match, OutValue, &FCString::Atof);
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, double& OutValue)
{
    return NumberValue(Stream, Match, OutValue, &FCString::Atod);
}

// Returns the next token and leaves Stream just behind it, so repeated calls go through the text:
// "A B" C gives A B, then C, then false.
bool FParse::Token(const TCHAR*& Stream, FString& OutToken)
{
    OutToken.Reset();
    if (!Stream)
    {
        return false;
    }
    const TCHAR* Cursor = SkipWhitespace(Stream);
    if (*Cursor == u'"')
    {
        const TCHAR* Start = ++Cursor;
        while (*Cursor && *Cursor != u'"')
        {
            ++Cursor;
        }
        OutToken = FString(static_cast<int32>(Cursor - Start), Start);
        if (*Cursor == u'"')
        {
            ++Cursor;
        }
        Stream = Cursor;
        // True even for "", so an empty quoted token differs from the end of the text, where the
        // unquoted case below returns false.
        return true;
    }
    const TCHAR* End = TokenEnd(Cursor);
    OutToken = FString(static_cast<int32>(End - Cursor), Cursor);
    Stream = End;
    return !OutToken.IsEmpty();
}
