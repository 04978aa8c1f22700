/*
 * Turns source text into a flat list of tokens and, on the side, a list of the quoted and
 * angle-bracket includes. Tokenize empties both lists and runs one FScanner, which walks the text
 * once with a shared position and line counter. Each step passes a line end, blank, comment or
 * directive, or reads one token whose first character decides which reader handles it. An
 * unterminated comment or literal stops the scan with an error that names the line where it began.
 */
#include "Tokenizer.h"

#include <cctype>

namespace
{
// The cast matters here and in IsIdentChar: a negative char, such as a byte of a UTF-8 sequence
// where char is signed, is undefined behaviour for the cctype functions.
bool IsIdentStart(const char C)
{
    return std::isalpha(static_cast<unsigned char>(C)) || C == '_';
}

bool IsIdentChar(const char C)
{
    return std::isalnum(static_cast<unsigned char>(C)) || C == '_';
}

// Holds references to the caller's strings and lists, so it must not outlive them. Pos is the next
// unread character and Line its 1-based line, so whatever moves Pos over a newline must also raise
// Line.
class FScanner
{
public:
    FScanner(const std::string& InFileName, const std::string& InText, std::vector<FToken>& InTokens,
             std::vector<FIncludeDirective>& InIncludes, FReflectorError& InError)
        : FileName(InFileName), Text(InText), Tokens(InTokens), Includes(InIncludes), Error(InError)
    {
    }

    // Each successful ScanNext moves Pos forward, which is what ends the loop. On failure the
    // tokens read so far stay in the list, without the closing EndOfFile token.
    bool Run()
    {
        bool bLineStart = true;
        while (Pos < Text.size())
        {
            if (!ScanNext(bLineStart))
            {
                return false;
            }
        }
        Tokens.push_back(FToken{ETokenKind::EndOfFile, "", Line});
        return true;
    }

private:
    /** Passes one line end, blank, comment or directive at Pos, or reads the token that starts there. */
    bool ScanNext(bool& bLineStart)
    {
        const char C = Text[Pos];
        if (C == '\n')
        {
            ++Line;
            ++Pos;
            bLineStart = true;
            return true;
        }
        if (C == ' ' || C == '\t' || C == '\r' || C == '\f' || C == '\v')
        {
            ++Pos;
            return true;
        }
        if (C == '/' && Peek(1) == '/')
        {
            SkipLineComment();
            return true;
        }
        if (C == '/' && Peek(1) == '*')
        {
            return SkipBlockComment();
        }
        // Blanks and comments leave bLineStart as it was, so a directive may follow them on its
        // line, while a '#' after a token is plain punctuation.
        if (C == '#' && bLineStart)
        {
            return ReadDirective();
        }
        bLineStart = false;
        return ReadToken(C);
    }

    bool ReadToken(const char C)
    {
        if (IsIdentStart(C))
        {
            return ReadIdentifierOrPrefixedLiteral();
        }
        // A dot starts a number only before a digit: ".5" is one Number token, while the dot in
        // "a.b" is punctuation.
        if (std::isdigit(static_cast<unsigned char>(C)) ||
            (C == '.' && std::isdigit(static_cast<unsigned char>(Peek(1)))))
        {
            ReadNumber();
            return true;
        }
        if (C == '"' || C == '\'')
        {
            return ReadQuoted(Pos, Line);
        }
        ReadPunctuation();
        return true;
    }

    // Gives '\0' past the end, so lookahead such as Peek(2) needs no bounds check of its own.
    char Peek(const size_t Offset) const { return Pos + Offset < Text.size() ? Text[Pos + Offset] : '\0'; }

    // Returns false in every case, so a reader can report and leave in one statement.
    bool Fail(const int AtLine, const std::string& Message)
    {
        Error = FReflectorError{FileName, AtLine, Message};
        return false;
    }

    void SkipLineComment()
    {
        // A backslash at the end of a line comment continues it, as the preprocessor does.
        while (Pos < Text.size())
        {
            if (Text[Pos] == '\\' && Peek(1) == '\n')
            {
                Pos += 2;
                ++Line;
                continue;
            }
            // The newline stays unread, so that ScanNext counts it and sets bLineStart, or
            // ReadDirective ends its line there.
            if (Text[Pos] == '\n')
            {
                return;
            }
            ++Pos;
        }
    }

    bool SkipBlockComment()
    {
        const int StartLine = Line;
        // Both opening characters are passed first, or the opening star followed by a slash would
        // count as the end of the comment.
        Pos += 2;
        while (Pos < Text.size())
        {
            if (Text[Pos] == '*' && Peek(1) == '/')
            {
                Pos += 2;
                return true;
            }
            if (Text[Pos] == '\n')
            {
                ++Line;
            }
            ++Pos;
        }
        return Fail(StartLine, "unterminated comment");
    }

    // Joins the directive's continued lines into one string, with comments taken out, and hands it
    // to RecordInclude. No token is produced, and the final newline is left for ScanNext.
    bool ReadDirective()
    {
        const int StartLine = Line;
        std::string Directive;
        while (Pos < Text.size())
        {
            const char C = Text[Pos];
            if (C == '\\' && Peek(1) == '\n')
            {
                Pos += 2;
                ++Line;
                continue;
            }
            if (C == '\\' && Peek(1) == '\r' && Peek(2) == '\n')
            {
                Pos += 3;
                ++Line;
                continue;
            }
            if (C == '\n')
            {
                break;
            }
            if (C == '/' && Peek(1) == '*')
            {
                if (!SkipBlockComment())
                {
                    return false;
                }
                // A comment counts as one blank, so the words on either side of it don't run
                // together.
                Directive += ' ';
                continue;
            }
            if (C == '/' && Peek(1) == '/')
            {
                SkipLineComment();
                continue;
            }
            Directive += C;
            ++Pos;
        }
        RecordInclude(Directive, StartLine);
        return true;
    }

    void RecordInclude(const std::string& Directive, const int AtLine)
    {
        size_t I = 1;
        while (I < Directive.size() && std::isspace(static_cast<unsigned char>(Directive[I])))
        {
            ++I;
        }
        if (Directive.compare(I, 7, "include") != 0)
        {
            return;
        }
        I += 7;
        while (I < Directive.size() && std::isspace(static_cast<unsigned char>(Directive[I])))
        {
            ++I;
        }
        if (I >= Directive.size() || (Directive[I] != '"' && Directive[I] != '<'))
        {
            return;
        }
        const char Close = Directive[I] == '"' ? '"' : '>';
        const size_t End = Directive.find(Close, I + 1);
        if (End == std::string::npos)
        {
            return;
        }
        // For #include "Foo.h" the quotes are at 9 and 15, so substr(10, 5) gives Foo.h without
        // its delimiters.
        Includes.push_back(FIncludeDirective{Directive.substr(I + 1, End - I - 1), AtLine});
    }

    bool ReadIdentifierOrPrefixedLiteral()
    {
        const size_t Start = Pos;
        while (Pos < Text.size() && IsIdentChar(Text[Pos]))
        {
            ++Pos;
        }
        // The whole word is read before the prefix test, so the L that ends a longer name is never
        // taken for a literal prefix. A prefix counts only when the quote follows directly;
        // otherwise the word is an ordinary identifier.
        const std::string Word = Text.substr(Start, Pos - Start);
        const bool bLiteralPrefix = Word == "L" || Word == "u" || Word == "U" || Word == "u8";
        const bool bRawPrefix = Word == "R" || Word == "LR" || Word == "uR" || Word == "UR" || Word == "u8R";
        if (bRawPrefix && Peek(0) == '"')
        {
            return ReadRawString();
        }
        if (bLiteralPrefix && (Peek(0) == '"' || Peek(0) == '\''))
        {
            return ReadQuoted(Start, Line);
        }
        Tokens.push_back(FToken{ETokenKind::Identifier, Word, Line});
        return true;
    }

    // Expects Pos on the opening quote. The text between that quote and the '(' is the delimiter:
    // for R"x(a)x" the terminator is )x", so quotes, backslashes and newlines in the body don't
    // end the literal.
    bool ReadRawString()
    {
        const int StartLine = Line;
        const size_t Open = Text.find('(', Pos);
        if (Open == std::string::npos)
        {
            return Fail(StartLine, "unterminated raw string literal");
        }
        const std::string Terminator = ")" + Text.substr(Pos + 1, Open - Pos - 1) + "\"";
        const size_t Close = Text.find(Terminator, Open);
        if (Close == std::string::npos)
        {
            return Fail(StartLine, "unterminated raw string literal");
        }
        // Counts the newlines in the literal before Pos jumps over them. The token keeps the line
        // where the literal starts, and an empty pair of quotes in place of its text.
        for (size_t I = Pos; I < Close; ++I)
        {
            if (Text[I] == '\n')
            {
                ++Line;
            }
        }
        Pos = Close + Terminator.size();
        Tokens.push_back(FToken{ETokenKind::String, "\"\"", StartLine});
        return true;
    }

    // Expects an opening quote at or after Pos. Start may lie before it, so that the token's text
    // includes the prefix, as in L"ab".
    bool ReadQuoted(const size_t Start, const int StartLine)
    {
        while (Text[Pos] != '"' && Text[Pos] != '\'')
        {
            ++Pos;
        }
        const char Quote = Text[Pos];
        ++Pos;
        while (Pos < Text.size())
        {
            const char C = Text[Pos];
            // An escape is passed as a pair, so an escaped quote doesn't close the literal. An
            // escaped newline continues it on the next line, while a bare newline ends the loop
            // and fails.
            if (C == '\\' && Pos + 1 < Text.size())
            {
                if (Text[Pos + 1] == '\n')
                {
                    ++Line;
                }
                Pos += 2;
                continue;
            }
            if (C == '\n')
            {
                break;
            }
            ++Pos;
            if (C == Quote)
            {
                Tokens.push_back(FToken{ETokenKind::String, Text.substr(Start, Pos - Start), StartLine});
                return true;
            }
        }
        return Fail(StartLine, Quote == '"' ? "unterminated string literal" : "unterminated character literal");
    }

    void ReadNumber()
    {
        const size_t Start = Pos;
        while (Pos < Text.size())
        {
            const char C = Text[Pos];
            // A sign belongs to the number only right after an exponent letter: "1e+5" is one
            // token, while "1+5" stops at the plus and gives three.
            if ((C == '+' || C == '-') && Pos > Start)
            {
                const char Prev = static_cast<char>(std::tolower(static_cast<unsigned char>(Text[Pos - 1])));
                if (Prev == 'e' || Prev == 'p')
                {
                    ++Pos;
                    continue;
                }
                break;
            }
            if (IsIdentChar(C) || C == '.' || C == '\'')
            {
                ++Pos;
                continue;
            }
            break;
        }
        Tokens.push_back(FToken{ETokenKind::Number, Text.substr(Start, Pos - Start), Line});
    }

    void ReadPunctuation()
    {
        const char C = Text[Pos];
        // Just these two pairs are joined. Other characters come out singly, so the ">>" that
        // closes nested templates gives two '>' tokens.
        if ((C == ':' && Peek(1) == ':') || (C == '&' && Peek(1) == '&'))
        {
            Tokens.push_back(FToken{ETokenKind::Punctuation, Text.substr(Pos, 2), Line});
            Pos += 2;
            return;
        }
        Tokens.push_back(FToken{ETokenKind::Punctuation, std::string(1, C), Line});
        ++Pos;
    }

    const std::string& FileName;
    const std::string& Text;
    std::vector<FToken>& Tokens;
    std::vector<FIncludeDirective>& Includes;
    FReflectorError& Error;
    size_t Pos = 0;
    int Line = 1;
};
} // namespace

bool FTokenizer::Tokenize(const std::string& FileName, const std::string& Text, std::vector<FToken>& OutTokens,
                          std::vector<FIncludeDirective>& OutIncludes, FReflectorError& OutError)
{
    OutTokens.clear();
    OutIncludes.clear();
    FScanner Scanner(FileName, Text, OutTokens, OutIncludes, OutError);
    return Scanner.Run();
}
