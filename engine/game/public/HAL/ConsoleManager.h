#pragma once

#include "CoreTypes.h"

/** A process-wide store of integer console variables such as a.ParallelAnimUpdate. Names ignore ASCII case.
 * Thread-safe. */
class FConsoleVariables
{
public:
    /** Sets the variable Name to Value, creating it when needed. */
    static void SetInt(const TCHAR* Name, int32 Value);

    /** The value of Name, or Default when it was never set. */
    static int32 GetInt(const TCHAR* Name, int32 Default);

    /** Forgets Name, so GetInt returns the caller's default again. */
    static void Unset(const TCHAR* Name);
};
