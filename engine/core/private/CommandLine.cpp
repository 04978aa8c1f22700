/*
 * Keeps one process-wide command line in a fixed buffer and converts between argument lists and a
 * single string. Set replaces the buffer's text and Append extends it, both under one mutex, while
 * Get hands out the buffer itself. BuildFromArgV and SplitArguments do not touch that shared
 * state: the first joins arguments with quoting, the second cuts a string back into arguments.
 */
#include "Misc/CommandLine.h"

#include "Misc/CString.h"
#include "Misc/Char.h"

#include <mutex>

namespace
{
// Constant-initialised so the command line is readable from any static initialiser.
TCHAR GCommandLine[FCommandLine::MaxCommandLineSize] = {};
bool GbCommandLineInitialized = false;

std::mutex& CommandLineMutex()
{
    // Created on first use and never deleted, so static initialisers and destructors can still
    // lock it.
    static std::mutex* Mutex = new std::mutex();
    return *Mutex;
}

bool HasWhitespace(const FString& Text)
{
    for (const TCHAR Ch : Text)
    {
        if (FChar::IsWhitespace(Ch))
        {
            return true;
        }
    }
    return false;
}
} // namespace

bool FCommandLine::Set(const TCHAR* NewCommandLine)
{
    std::lock_guard<std::mutex> Lock(CommandLineMutex());
    const int32 Length = FCString::Strlen(NewCommandLine);
    FCString::Strncpy(GCommandLine, NewCommandLine ? NewCommandLine : u"", MaxCommandLineSize);
    GbCommandLineInitialized = true;
    // False means the text plus its terminator did not fit; the line still counts as initialised.
    return Length < MaxCommandLineSize;
}

void FCommandLine::Append(const TCHAR* AppendString)
{
    std::lock_guard<std::mutex> Lock(CommandLineMutex());
    const int32 Used = FCString::Strlen(GCommandLine);
    // Adds no separator, so the caller supplies any leading space. The size passed is what remains
    // after the text in use.
    FCString::Strncpy(GCommandLine + Used, AppendString ? AppendString : u"",
                      static_cast<SIZE_T>(MaxCommandLineSize - Used));
    GbCommandLineInitialized = true;
}

const TCHAR* FCommandLine::Get()
{
    return GCommandLine;
}

bool FCommandLine::IsInitialized()
{
    return GbCommandLineInitialized;
}

FString FCommandLine::BuildFromArgV(int32 ArgC, char** ArgV)
{
    FString Result;
    // Starts at 1 to leave out the program name.
    for (int32 Index = 1; Index < ArgC; ++Index)
    {
        if (!ArgV[Index])
        {
            continue;
        }
        const FString Argument(ArgV[Index]);
        if (!Result.IsEmpty())
        {
            Result.AppendChar(u' ');
        }
        if (!HasWhitespace(Argument))
        {
            Result.Append(Argument);
            continue;
        }
        // Quote the value of a key=value switch so FParse::Value reads it back whole.
        int32 Equals = INDEX_NONE;
        Argument.FindChar(u'=', Equals);
        // Only a key without whitespace stays outside the quotes: -path=C D becomes -path="C D",
        // but a b=c becomes "a b=c".
        if (Equals != INDEX_NONE && !HasWhitespace(Argument.Left(Equals)))
        {
            Result.Append(Argument.Left(Equals + 1));
            Result.AppendChar(u'"');
            Result.Append(Argument.Mid(Equals + 1));
            Result.AppendChar(u'"');
        }
        else
        {
            Result.AppendChar(u'"');
            Result.Append(Argument);
            Result.AppendChar(u'"');
        }
    }
    return Result;
}

TArray<FString> FCommandLine::SplitArguments(const TCHAR* Params)
{
    TArray<FString> Arguments;
    FString Current;
    bool bInArgument = false;
    bool bInQuotes = false;
    for (const TCHAR* Ch = Params ? Params : TEXT(""); *Ch; ++Ch)
    {
        // Tested before the plain quote, so \" adds a literal quote and leaves the quoting state
        // alone.
        if (*Ch == '\\' && Ch[1] == '"')
        {
            Current.AppendChar('"');
            bInArgument = true;
            ++Ch;
        }
        else if (*Ch == '"')
        {
            bInQuotes = !bInQuotes;
            // Marks an argument even if no character follows, so "" yields an empty one.
            bInArgument = true;
        }
        else if (!bInQuotes && FChar::IsWhitespace(*Ch))
        {
            if (bInArgument)
            {
                Arguments.Add(std::move(Current));
                Current = FString();
                bInArgument = false;
            }
        }
        else
        {
            Current.AppendChar(*Ch);
            bInArgument = true;
        }
    }
    // The last argument has no whitespace after it to trigger the add above.
    if (bInArgument)
    {
        Arguments.Add(std::move(Current));
    }
    return Arguments;
}
