/*
 * Reports broken assumptions at run time in two strengths. The check and verify families abort the
 * process through the CheckFailed functions, while ensure logs through the EnsureFailed functions
 * and lets the caller carry on with a false result. DO_CHECK decides whether the aborting macros
 * are active; without it, verify still evaluates its expression but check does not. The ensure
 * macros stand outside that switch and work in every build. The check family expands to
 * statements, whereas ensure is an expression that can sit inside an if condition.
 */
#pragma once

#include <atomic>

namespace UE::Assert
{
/** Prints the failed assertion with an optional printf-style message and aborts the process. */
[[noreturn]] void CheckFailed(const char* Expr, const char* File, int Line);
// The attribute lets the compiler match the arguments against the format string: Format is
// parameter 4 and the values start at 5. Since the function never returns, code after the call
// counts as unreachable.
[[noreturn]] void CheckFailedf(const char* Expr, const char* File, int Line, const char* Format, ...)
    __attribute__((format(printf, 4, 5)));

/** Logs a failed ensure the first time it happens at a call site (Fired is that site's flag); always returns false. */
bool EnsureFailed(const char* Expr, const char* File, int Line, std::atomic<bool>* Fired);
// The constant false result makes the whole ensure expression false after a failure, so if
// (!ensure(Ptr)) return; leaves on every failure although the log entry appears once. Fired points
// to a static inside a lambda that each macro expansion creates, which is what separates one call
// site from another.
bool EnsureFailedf(const char* Expr, const char* File, int Line, std::atomic<bool>* Fired, const char* Format, ...)
    __attribute__((format(printf, 5, 6)));
} // namespace UE::Assert

#if DO_CHECK
/** Aborts with a message when Expr is false: programmer errors only. Not evaluated in shipping builds. */
#define check(Expr)                                                                                                    \
    do                                                                                                                 \
    {                                                                                                                  \
        if (UNLIKELY(!(Expr)))                                                                                         \
            ::UE::Assert::CheckFailed(#Expr, __FILE__, __LINE__);                                                      \
    } while (0)
/** check with a printf-style (UTF-8) explanation. */
#define checkf(Expr, Format, ...)                                                                                      \
    do                                                                                                                 \
    {                                                                                                                  \
        if (UNLIKELY(!(Expr)))                                                                                         \
            ::UE::Assert::CheckFailedf(#Expr, __FILE__, __LINE__, Format __VA_OPT__(, ) __VA_ARGS__);                  \
    } while (0)
/** Like check but the expression is evaluated in every build. */
#define verify(Expr) check(Expr)
// Forwarding through checkf means that macros inside Expr are already expanded when it is turned
// into text, so the message may differ from the source. __VA_OPT__ adds the comma only when there
// are arguments after Format.
#define verifyf(Expr, Format, ...) checkf(Expr, Format __VA_OPT__(, ) __VA_ARGS__)
/** Marks code that must never run. */
#define checkNoEntry() ::UE::Assert::CheckFailed("unreachable code reached", __FILE__, __LINE__)
#else
// sizeof does not evaluate its operand, so Expr must still compile and its variables count as
// used, but no code runs. check(++Count < 10) therefore leaves Count unchanged here and increments
// it when DO_CHECK is set: keep side effects out of Expr.
#define check(Expr)                                                                                                    \
    do                                                                                                                 \
    {                                                                                                                  \
        (void)sizeof(!!(Expr));                                                                                        \
    } while (0)
// Format and its arguments vanish from the expansion altogether, so they are not even compiled
// here; a mistake in them shows up only in a build with DO_CHECK.
#define checkf(Expr, Format, ...)                                                                                      \
    do                                                                                                                 \
    {                                                                                                                  \
        (void)sizeof(!!(Expr));                                                                                        \
    } while (0)
// Expr runs and its result is dropped. verify(Init()) still calls Init, but a false return passes
// unnoticed, so code after it cannot rely on success in this configuration.
#define verify(Expr)                                                                                                   \
    do                                                                                                                 \
    {                                                                                                                  \
        (void)(Expr);                                                                                                  \
    } while (0)
// Expr is evaluated while the message arguments are not. With DO_CHECK they are evaluated only on
// failure, so they must not carry work the program needs.
#define verifyf(Expr, Format, ...)                                                                                     \
    do                                                                                                                 \
    {                                                                                                                  \
        (void)(Expr);                                                                                                  \
    } while (0)
// Expands to an empty statement, so control continues past it; a function that returns a value
// still needs a return on that path.
#define checkNoEntry()                                                                                                 \
    do                                                                                                                 \
    {                                                                                                                  \
    } while (0)
#endif

#if UE_BUILD_DEBUG
// Goes through check, so it takes effect only when DO_CHECK is set as well.
#define checkSlow(Expr) check(Expr)
#else
// Outside debug builds the expression is compiled but not run, even where check itself stays
// active. That makes it the place for tests too costly for other builds.
#define checkSlow(Expr)                                                                                                \
    do                                                                                                                 \
    {                                                                                                                  \
        (void)sizeof(!!(Expr));                                                                                        \
    } while (0)
#endif

/** Evaluates Expr and returns it as a bool; the first failure at each call site is logged, the program goes on. */
#define ensure(Expr)                                                                                                   \
    (LIKELY(!!(Expr)) || ::UE::Assert::EnsureFailed(#Expr, __FILE__, __LINE__,                                         \
                                                    []()                                                               \
                                                    {                                                                  \
                                                        static std::atomic<bool> bFired{false};                        \
                                                        return &bFired;                                                \
                                                    }()))
/** ensure with a printf-style (UTF-8) explanation. */
#define ensureMsgf(Expr, Format, ...)                                                                                  \
    (LIKELY(!!(Expr)) || ::UE::Assert::EnsureFailedf(                                                                  \
                             #Expr, __FILE__, __LINE__,                                                                \
                             []()                                                                                      \
                             {                                                                                         \
                                 static std::atomic<bool> bFired{false};                                               \
                                 return &bFired;                                                                       \
                             }(),                                                                                      \
                             Format __VA_OPT__(, ) __VA_ARGS__))
