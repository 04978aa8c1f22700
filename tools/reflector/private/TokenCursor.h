#pragma once

#include "ReflectorError.h"
#include "Token.h"

#include <functional>
#include <string>
#include <vector>

/**
 * Walks the tokens of one header for the parser. Every problem is raised as an FReflectorError exception, so
 * grammar functions read straight through; FHeaderParser::Parse catches it once and returns it as a value.
 */
class FTokenCursor final
{
public:
    /** Tokens must end in an EndOfFile token, which the cursor never moves past. */
    FTokenCursor(const std::string& InPath, std::vector<FToken> InTokens);

    const FToken& Peek(size_t Offset = 0) const;
    /** The token just passed. */
    const FToken& Previous() const { return Tokens[Index > 0 ? Index - 1 : 0]; }
    bool AtEnd() const { return Peek().Kind == ETokenKind::EndOfFile; }
    bool Is(const char* Text) const { return Peek().Is(Text); }
    void Advance();
    /** Advances past the current token when it is Text; says whether it was. */
    bool Accept(const char* Text);

    /** Passes Text or raises "expected 'Text' <Context>, found ...". */
    void Expect(const char* Text, const std::string& Context);
    /** Passes an identifier and returns it, or raises "expected <What>, found ...". */
    std::string ExpectIdentifier(const std::string& What);
    /** `, found 'x'` or `, found end of file`, for messages about the current token. */
    std::string DescribeFound() const;

    /** Raises the diagnostic `Path:Line: error: Message`. */
    [[noreturn]] void Fail(int Line, const std::string& Message) const;

    /** Whether `<` opens a bracket pair while skipping; only where a `,` inside template arguments matters. */
    enum class EAngles
    {
        Ignore,
        Nest,
    };

    /**
     * Skips tokens until Stop holds for one outside any bracket pair, or the end of the file; the stopping token
     * is not passed. `()`, `[]` and `{}` must nest (a stray closer raises "unbalanced 'x'" plus Context); with
     * EAngles::Nest a `<` after a name opens a pair that `>` or any enclosing closer ends. Returns the brackets
     * (not `<`) still open at the end of the file, outermost first; empty when the skip stopped.
     */
    std::vector<const FToken*> SkipUntil(const std::function<bool(const FToken&)>& Stop,
                                         EAngles Angles = EAngles::Ignore, const std::string& Context = "");

    /** Skips the bracket pair that opens at the current token; false when the file ends before its closer. */
    bool SkipGroup();

    /** Index of the current token, and the text of the tokens from Start up to it, without spaces. */
    size_t Position() const { return Index; }
    std::string TextFrom(size_t Start) const;

private:
    const std::string& Path;
    std::vector<FToken> Tokens;
    size_t Index = 0;
};
