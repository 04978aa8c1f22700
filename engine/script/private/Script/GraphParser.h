#pragma once

#include "Script/GraphAst.h"
#include "Script/GraphDiagnostic.h"

#include <string_view>

/** Reads graph source text into an FGraphFile. Stops at the first error. */
class FGraphParser
{
public:
    /** Parses Source. On failure returns false with OutError set (its message without the file prefix). */
    static bool Parse(std::string_view Source, FGraphFile& OutFile, FGraphDiagnostic& OutError);
};
