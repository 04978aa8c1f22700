/*
 * Reports failed assertions in two ways: a failed check prints to stderr and aborts, while a
 * failed ensure logs an error and lets the program go on. The variants with a format string build
 * their message first and then join the same path as the plain ones.
 */
#include "Misc/AssertionMacros.h"

#include "CoreTypes.h"
#include "FormatVarArgs.h"
#include "Logging/LogMacros.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
std::string FormatV(const char* Format, va_list Args)
{
    return UE::Core::Private::FormatVarArgs(Format, Args,
                                            [](const std::string_view Text) { return std::string(Text); });
}

[[noreturn]] void Die(const char* Expr, const char* File, int Line, const std::string& Message)
{
    // Straight to stderr: the logging machinery may be what is broken.
    std::fprintf(stderr, "Assertion failed: %s [%s:%d]%s%s\n", Expr, File, Line, Message.empty() ? "" : " ",
                 Message.c_str());
    // Flushed by hand because abort need not flush open streams.
    std::fflush(stderr);
    std::abort();
}

bool ReportEnsure(const char* Expr, const char* File, int Line, std::atomic<bool>* Fired, const std::string& Message)
{
    // exchange returns the earlier value in one atomic step, so of several threads failing at the
    // same place just one logs. A null Fired logs on every failure.
    if (Fired && Fired->exchange(true))
    {
        return false;
    }
    FLogSinks::WriteFormatted(ELogVerbosity::Error, "LogOutputDevice", "Ensure condition failed: %s [%s:%d]%s%s", Expr,
                              File, Line, Message.empty() ? "" : " ", Message.c_str());
    // The result is false whether or not it logged, so a caller can use it as the value of the
    // failed condition.
    return false;
}
} // namespace

namespace UE::Assert
{
void CheckFailed(const char* Expr, const char* File, int Line)
{
    Die(Expr, File, Line, std::string());
}

void CheckFailedf(const char* Expr, const char* File, int Line, const char* Format, ...)
{
    va_list Args;
    va_start(Args, Format);
    const std::string Message = FormatV(Format, Args);
    // The list is closed before Die, which does not return.
    va_end(Args);
    Die(Expr, File, Line, Message);
}

bool EnsureFailed(const char* Expr, const char* File, int Line, std::atomic<bool>* Fired)
{
    return ReportEnsure(Expr, File, Line, Fired, std::string());
}

bool EnsureFailedf(const char* Expr, const char* File, int Line, std::atomic<bool>* Fired, const char* Format, ...)
{
    va_list Args;
    va_start(Args, Format);
    // The message is formatted even when Fired is already set and nothing will be logged.
    const std::string Message = FormatV(Format, Args);
    va_end(Args);
    return ReportEnsure(Expr, File, Line, Fired, Message);
}
} // namespace UE::Assert
