#pragma once

#include "CoreTypes.h"

/** How serious a log message is; lower is more serious. */
enum class ELogVerbosity : uint8
{
    Fatal,
    Error,
    Warning,
    Display,
    Log,
    Verbose,
    VeryVerbose,
    /** Also the "All" level of a category declaration. */
    All = VeryVerbose,
};

/** "Fatal", "Error", "Warning", "Display", "Log", "Verbose", "VeryVerbose". */
const char* ToString(ELogVerbosity Verbosity);
