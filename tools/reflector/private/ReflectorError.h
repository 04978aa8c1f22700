#pragma once

#include <string>

/** The first problem found in a run; printed as a compiler-style diagnostic. */
struct FReflectorError
{
    std::string File;
    int Line = 0;
    std::string Message;

    /** Formats as `file:line: error: message` (or `file: error: message` without a line). */
    std::string ToString() const
    {
        if (Line > 0)
        {
            return File + ":" + std::to_string(Line) + ": error: " + Message;
        }
        return File + ": error: " + Message;
    }
};
