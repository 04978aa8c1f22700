#pragma once

#include "CoreTypes.h"

/** Character classification and case mapping for TCHAR. Only ASCII letters change case. */
struct FChar
{
    static constexpr TCHAR ToUpper(TCHAR Ch) { return (Ch >= u'a' && Ch <= u'z') ? static_cast<TCHAR>(Ch - 32) : Ch; }
    static constexpr TCHAR ToLower(TCHAR Ch) { return (Ch >= u'A' && Ch <= u'Z') ? static_cast<TCHAR>(Ch + 32) : Ch; }
    static constexpr bool IsUpper(TCHAR Ch) { return Ch >= u'A' && Ch <= u'Z'; }
    static constexpr bool IsLower(TCHAR Ch) { return Ch >= u'a' && Ch <= u'z'; }
    static constexpr bool IsAlpha(TCHAR Ch) { return IsUpper(Ch) || IsLower(Ch); }
    static constexpr bool IsDigit(TCHAR Ch) { return Ch >= u'0' && Ch <= u'9'; }
    static constexpr bool IsAlnum(TCHAR Ch) { return IsAlpha(Ch) || IsDigit(Ch); }
    static constexpr bool IsHexDigit(TCHAR Ch)
    {
        return IsDigit(Ch) || (Ch >= u'a' && Ch <= u'f') || (Ch >= u'A' && Ch <= u'F');
    }
    /** Space, tab, line breaks, vertical tab, form feed, and the no-break / ideographic spaces. */
    static constexpr bool IsWhitespace(TCHAR Ch)
    {
        return Ch == u' ' || Ch == u'\t' || Ch == u'\n' || Ch == u'\r' || Ch == u'\v' || Ch == u'\f' || Ch == 0x00A0 ||
               Ch == 0x3000;
    }
    static constexpr bool IsLinebreak(TCHAR Ch) { return Ch == u'\n' || Ch == u'\r'; }
};
