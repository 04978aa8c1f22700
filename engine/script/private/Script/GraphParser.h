#pragma once

#include "Script/GraphAst.h"
#include "Script/GraphLexer.h"

#include <string>
#include <string_view>
#include <vector>

/** Reads graph source text into an FGraphFile. Stops at the first error. */
class FGraphParser
{
public:
    /** Parses Source. On failure returns false with OutErrorLocation and OutError (no file prefix) set. */
    static bool Parse(std::string_view Source, FGraphFile& OutFile, FGraphSourceLocation& OutErrorLocation,
                      std::string& OutError);
};
