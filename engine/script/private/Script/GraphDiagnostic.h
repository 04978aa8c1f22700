#pragma once

#include "Script/GraphAst.h"

#include <string>

/**
 * What went wrong in a graph and where: the one error type the lexer, the parser and the compiler hand back.
 * A diagnostic without a location concerns the whole file (it cannot be read, it has no Main).
 */
struct FGraphDiagnostic
{
    bool bHasLocation = false;
    FGraphSourceLocation Location;
    std::string Message;

    static FGraphDiagnostic At(const FGraphSourceLocation Where, std::string Message)
    {
        return {true, Where, std::move(Message)};
    }
    static FGraphDiagnostic ForFile(std::string Message) { return {false, {}, std::move(Message)}; }

    /** "<file>:<line>:<column>: error: <message>", or "<file>: error: <message>" without a location. */
    std::string Format(const std::string& FileName) const
    {
        if (!bHasLocation)
        {
            return FileName + ": error: " + Message;
        }
        return FileName + ":" + std::to_string(Location.Line) + ":" + std::to_string(Location.Column) +
               ": error: " + Message;
    }
};
