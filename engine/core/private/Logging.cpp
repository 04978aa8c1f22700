/*
 * Hands each log message to the registered sinks, or to stderr while there are none. Add and
 * Remove swap in a new sink list under the registry's lock, and Write goes through the list it
 * found at its start. WriteFormatted builds the text and ends in Write, where a fatal message
 * aborts the process once it has been delivered.
 */
#include "Logging/LogMacros.h"

#include "Containers/StringConv.h"
#include "FormatVarArgs.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace
{
struct FSinkEntry
{
    int32 Handle;
    FLogSinks::FSink Sink;
};

using FSinkList = std::vector<FSinkEntry>;

/** Sinks are copied on write, so Write calls them without holding the lock (a sink may log). */
struct FSinkRegistry
{
    std::mutex Mutex;
    int32 NextHandle = 1;
    std::shared_ptr<const FSinkList> Sinks = std::make_shared<const FSinkList>();

    static FSinkRegistry& Get()
    {
        // Never destroyed: messages may be logged from static destructors.
        static FSinkRegistry* Registry = new FSinkRegistry();
        return *Registry;
    }

    // The lock covers just the pointer copy; the returned pointer keeps that list alive however
    // often it is replaced meanwhile.
    std::shared_ptr<const FSinkList> Snapshot()
    {
        std::lock_guard<std::mutex> Lock(Mutex);
        return Sinks;
    }
};
} // namespace

const char* ToString(ELogVerbosity Verbosity)
{
    switch (Verbosity)
    {
    case ELogVerbosity::Fatal: return "Fatal";
    case ELogVerbosity::Error: return "Error";
    case ELogVerbosity::Warning: return "Warning";
    case ELogVerbosity::Display: return "Display";
    case ELogVerbosity::Log: return "Log";
    case ELogVerbosity::Verbose: return "Verbose";
    case ELogVerbosity::VeryVerbose: return "VeryVerbose";
    }
    return "Unknown";
}

int32 FLogSinks::Add(FSink Sink)
{
    FSinkRegistry& Registry = FSinkRegistry::Get();
    std::lock_guard<std::mutex> Lock(Registry.Mutex);
    // The lock is held from this copy to the swap below, or two calls at once could each copy the
    // same list and one sink would be lost.
    auto Updated = std::make_shared<FSinkList>(*Registry.Sinks);
    const int32 Handle = Registry.NextHandle++;
    Updated->push_back(FSinkEntry{Handle, std::move(Sink)});
    Registry.Sinks = std::move(Updated);
    return Handle;
}

// Builds a list without Handle; an unknown handle changes nothing. A Write already under way in
// another thread may still call the removed sink from its snapshot.
void FLogSinks::Remove(int32 Handle)
{
    FSinkRegistry& Registry = FSinkRegistry::Get();
    std::lock_guard<std::mutex> Lock(Registry.Mutex);
    auto Updated = std::make_shared<FSinkList>();
    for (const FSinkEntry& Entry : *Registry.Sinks)
    {
        if (Entry.Handle != Handle)
        {
            Updated->push_back(Entry);
        }
    }
    Registry.Sinks = std::move(Updated);
}

void FLogSinks::Write(ELogVerbosity Verbosity, const FString& Category, const FString& Message)
{
    const std::shared_ptr<const FSinkList> Sinks = FSinkRegistry::Get().Snapshot();
    if (Sinks->empty())
    {
        // Relies on the order of the enumerators: what compares above Log is dropped here, while
        // sinks are given every verbosity.
        if (Verbosity <= ELogVerbosity::Log)
        {
            const std::string Line =
                StringToUTF8(Category) + ": " + ToString(Verbosity) + ": " + StringToUTF8(Message) + "\n";
            std::fwrite(Line.data(), 1, Line.size(), stderr);
        }
    }
    else
    {
        for (const FSinkEntry& Entry : *Sinks)
        {
            Entry.Sink(Verbosity, Category, Message);
        }
    }
    // Comes after the sinks, so that they have the message before the process ends.
    if (Verbosity == ELogVerbosity::Fatal)
    {
        std::fflush(stderr);
        std::abort();
    }
}

void FLogSinks::WriteFormatted(ELogVerbosity Verbosity, const char* Category, const char* Format, ...)
{
    va_list Args;
    va_start(Args, Format);
    const FString Message = UE::Core::Private::FormatVarArgs(Format, Args, &StringFromUTF8);
    va_end(Args);
    Write(Verbosity, FString(Category), Message);
}
