#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"

/** The process command line (the arguments after the program name), set once at boot. */
struct FCommandLine
{
    /** Longest command line kept (in characters, terminator included); longer ones are cut. */
    static constexpr int32 MaxCommandLineSize = 16384;

    /** Replaces the command line; returns false when it had to be cut. */
    static bool Set(const TCHAR* NewCommandLine);
    /** Appends text to the command line as is (add a leading space yourself). */
    static void Append(const TCHAR* AppendString);
    /** The command line; the pointer stays valid for the whole run (its content changes with Set). */
    static const TCHAR* Get();
    /** Whether Set was called. */
    static bool IsInitialized();
    /**
     * The arguments after ArgV[0] (UTF-8) joined by spaces. An argument holding a space is quoted: `-key=a b`
     * becomes `-key="a b"`, anything else `"a b"`.
     */
    static FString BuildFromArgV(int32 ArgC, char** ArgV);

    /**
     * Splits Params into the arguments of a program, as a command line is quoted: whitespace separates arguments,
     * double quotes group text (with its spaces) into one argument and are dropped (`""` is an empty argument), and a
     * backslash before a double quote stands for the quote itself. Every other character, a backslash elsewhere
     * included, is kept as it is.
     */
    static TArray<FString> SplitArguments(const TCHAR* Params);
};
