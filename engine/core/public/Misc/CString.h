#pragma once

#include "CoreTypes.h"

/** C-style helpers on zero-terminated TCHAR text. Case-insensitive forms fold ASCII letters only. */
struct FCString
{
    static int32 Strlen(const TCHAR* Str);
    static int32 Strcmp(const TCHAR* A, const TCHAR* B);
    static int32 Stricmp(const TCHAR* A, const TCHAR* B);
    static int32 Strncmp(const TCHAR* A, const TCHAR* B, SIZE_T Count);
    static int32 Strnicmp(const TCHAR* A, const TCHAR* B, SIZE_T Count);
    /** Copies at most MaxLen - 1 characters and always terminates (MaxLen counts the terminator). Returns Dest. */
    static TCHAR* Strncpy(TCHAR* Dest, const TCHAR* Src, SIZE_T MaxLen);
    /** First occurrence of Find in Str, or null. */
    static const TCHAR* Strstr(const TCHAR* Str, const TCHAR* Find);
    /** Strstr ignoring ASCII case. */
    static const TCHAR* Stristr(const TCHAR* Str, const TCHAR* Find);
    static const TCHAR* Strchr(const TCHAR* Str, TCHAR Ch);
    static const TCHAR* Strrchr(const TCHAR* Str, TCHAR Ch);
    /** Leading whitespace, an optional sign, then decimal digits; 0 when none. Out-of-range values saturate. */
    static int32 Atoi(const TCHAR* Str);
    static int64 Atoi64(const TCHAR* Str);
    /** Reads the longest leading decimal floating-point number (locale-independent); 0 when none. */
    static float Atof(const TCHAR* Str);
    static double Atod(const TCHAR* Str);
    /** strtoll-like: Base 0 detects 0x/0 prefixes; End (optional) receives the first unread character. */
    static int64 Strtoi64(const TCHAR* Str, TCHAR** End, int32 Base);
    static int32 Strtoi(const TCHAR* Str, TCHAR** End, int32 Base);
    /** True when Str is a number as FString::IsNumeric defines it. */
    static bool IsNumeric(const TCHAR* Str);
};
