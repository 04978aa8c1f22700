#pragma once

#include "Script/GraphAst.h"
#include "Script/GraphDiagnostic.h"

#include <string>
#include <string_view>
#include <vector>

/** A token of the graph language. */
struct FGraphToken
{
    enum class EKind : uint8_t
    {
        Identifier,
        Int,
        Float,
        String,
        Newline,
        LParen,
        RParen,
        Comma,
        Dot,
        Colon,
        Equals,
        Arrow,
        Less,
        Greater,
        EndOfFile,
    };

    EKind Kind = EKind::EndOfFile;
    FGraphSourceLocation Location;
    /** Identifier text, or string literal text with escapes resolved. */
    std::string Text;
    int64_t IntValue = 0;
    double FloatValue = 0.0;
};

/**
 * Splits graph source text (UTF-8) into tokens. Newlines are tokens, except inside parentheses; a line ends at
 * "\n", "\r\n" or a lone "\r".
 */
class FGraphLexer
{
public:
    /** Tokenizes Source. On failure returns false with OutError set; the token list then ends at the failure. */
    static bool Tokenize(std::string_view Source, std::vector<FGraphToken>& OutTokens, FGraphDiagnostic& OutError);
};
