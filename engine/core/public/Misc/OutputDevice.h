#pragma once

#include "CoreTypes.h"
#include "Logging/LogVerbosity.h"

/** Somewhere diagnostics can be written, line by line, with a verbosity and a category. */
class CORE_API FOutputDevice
{
public:
    virtual ~FOutputDevice() = default;

    /** Writes one line of text (no trailing newline needed). */
    virtual void Serialize(const TCHAR* Text, ELogVerbosity Verbosity, const TCHAR* Category) = 0;

    /** Writes Text at Log verbosity without a category of its own. */
    void Log(const TCHAR* Text) { Serialize(Text, ELogVerbosity::Log, TEXT("LogTemp")); }
};

/** The engine's global log as an output device: everything written to it goes to the log sinks. Never null. */
extern CORE_API FOutputDevice* GLog;
