#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

/** Reading switches and values out of command-line-like text. Matching ignores ASCII case. */
struct FParse
{
    /** True when `-Param` stands as a whole whitespace-separated token of Stream (quoted text is skipped). */
    static bool Param(const TCHAR* Stream, const TCHAR* Param);
    /**
     * Finds Match (like TEXT("basedir=")) at the start of a token or right after a token's leading '-', and reads the
     * value that follows: a quoted value without its quotes, or everything up to the next whitespace.
     */
    static bool Value(const TCHAR* Stream, const TCHAR* Match, FString& OutValue);
    static bool Value(const TCHAR* Stream, const TCHAR* Match, int32& OutValue);
    static bool Value(const TCHAR* Stream, const TCHAR* Match, float& OutValue);
    static bool Value(const TCHAR* Stream, const TCHAR* Match, double& OutValue);
    /**
     * Reads the next whitespace-separated token and advances Stream past it. A token starting with a quote is read up
     * to the closing quote, without the quotes; quotes inside a token are kept and protect spaces. False at the end.
     */
    static bool Token(const TCHAR*& Stream, FString& OutToken);
};
