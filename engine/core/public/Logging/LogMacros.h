#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Logging/LogVerbosity.h"
#include "Templates/Function.h"

/**
 * Where log messages go. Without sinks, messages are written to stderr as "Category: Verbosity: text" (Verbose
 * and VeryVerbose ones are dropped); with sinks, every message goes to every sink instead. Thread-safe; a sink
 * may log itself.
 */
struct FLogSinks
{
    using FSink = TFunction<void(ELogVerbosity, const FString& Category, const FString& Message)>;

    /** Installs a sink; returns its handle. */
    static int32 Add(FSink Sink);
    /** Removes the sink with Handle. */
    static void Remove(int32 Handle);
    /** Sends one message (a Fatal message aborts the process afterwards). */
    static void Write(ELogVerbosity Verbosity, const FString& Category, const FString& Message);
    /** Write with a printf-style UTF-8 format. */
    static void WriteFormatted(ELogVerbosity Verbosity, const char* Category, const char* Format, ...)
        __attribute__((format(printf, 3, 4)));
};

/** A named log category; UE_LOG takes the category's name, so declaring one is optional. */
struct FLogCategoryBase
{
    const char* Name;
    ELogVerbosity DefaultVerbosity;
};

#define DECLARE_LOG_CATEGORY_EXTERN(CategoryName, DefaultVerbosity, CompileTimeVerbosity)                              \
    extern FLogCategoryBase CategoryName
#define DEFINE_LOG_CATEGORY(CategoryName)                                                                              \
    FLogCategoryBase CategoryName                                                                                      \
    {                                                                                                                  \
#CategoryName, ELogVerbosity::Log                                                                              \
    }
#define DEFINE_LOG_CATEGORY_STATIC(CategoryName, DefaultVerbosity, CompileTimeVerbosity)                               \
    static FLogCategoryBase CategoryName                                                                               \
    {                                                                                                                  \
#CategoryName, ELogVerbosity::DefaultVerbosity                                                                 \
    }
#define DECLARE_LOG_CATEGORY_CLASS(CategoryName, DefaultVerbosity, CompileTimeVerbosity)                               \
    static inline FLogCategoryBase CategoryName                                                                        \
    {                                                                                                                  \
#CategoryName, ELogVerbosity::DefaultVerbosity                                                                 \
    }

/** Logs a printf-style UTF-8 message: `UE_LOG(LogScript, Warning, "Accessed None reading %s", Utf8)`. */
#define UE_LOG(CategoryName, Verbosity, Format, ...)                                                                   \
    ::FLogSinks::WriteFormatted(ELogVerbosity::Verbosity, #CategoryName, Format __VA_OPT__(, ) __VA_ARGS__)
