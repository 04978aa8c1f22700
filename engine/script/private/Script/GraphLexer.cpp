/*
 * Turns graph source text into a token list in one forward pass, with no backtracking. A loop
 * picks a lexing routine from the next byte or two; that routine consumes the bytes and appends at
 * most one token. Position, line, column and parenthesis depth are shared by all the routines, and
 * source bytes are consumed through a single function that keeps the first three in step. The
 * first error ends the pass: it is stored with its location, and false travels back up to the
 * caller.
 */
#include "Script/GraphLexer.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

namespace
{
using EToken = FGraphToken::EKind;

// Plain ASCII ranges, so the result doesn't depend on the locale, and bytes of multi-byte UTF-8
// characters are refused. '\0' is refused too, which is what stops the identifier loop at the end
// of the text.
bool IsIdentStart(const char C)
{
    return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || C == '_';
}

bool IsDigit(const char C)
{
    return C >= '0' && C <= '9';
}

/** One pass over the source text: a cursor that counts lines and columns, and the tokens read so far. */
class FGraphTokenizer
{
public:
    // Keeps a view and a reference, not copies: the text and the token list must both outlive the
    // tokenizer.
    FGraphTokenizer(const std::string_view InSource, std::vector<FGraphToken>& InTokens)
        : Source(InSource), Tokens(InTokens)
    {
    }

    // file := [BOM] { token | blank | comment | line-end }
    bool Run(FGraphDiagnostic& OutError)
    {
        // A byte-order mark at the start is not part of the program.
        if (Source.substr(0, 3) == "\xEF\xBB\xBF")
        {
            // Moves Pos directly because Advance() would count the mark as one character and put
            // the first real one in column 2.
            Pos = 3;
        }
        while (!AtEnd())
        {
            // Each successful call consumes at least one byte, which guarantees that this loop
            // ends.
            if (!LexOne())
            {
                OutError = Error;
                return false;
            }
        }
        // The last line ends even inside an unclosed parenthesis, so the parser reports the missing ')' there.
        if (!Tokens.empty() && Tokens.back().Kind != EToken::Newline)
        {
            // Pushed directly, since EndLine() adds nothing while a parenthesis is open.
            Push(EToken::Newline, Here());
        }
        Push(EToken::EndOfFile, Here());
        return true;
    }

private:
    bool AtEnd() const { return Pos >= Source.size(); }
    // Past the end this gives '\0', the same as a real NUL byte in the text, so loops that accept
    // arbitrary characters must test AtEnd() as well.
    char Peek(const size_t Ahead = 0) const { return Pos + Ahead < Source.size() ? Source[Pos + Ahead] : '\0'; }
    /** A "\n", or a "\r" that no "\n" follows (a "\r\n" ends its line at the "\n"). */
    bool AtLineEnd() const { return Peek() == '\n' || (Peek() == '\r' && Peek(1) != '\n'); }
    // Must not be called at the end of the text, as the read is unchecked. The line-end test has
    // to come before Pos moves because it looks at the current byte and the one after it.
    char Advance()
    {
        const bool bLineEnd = AtLineEnd();
        const char C = Source[Pos++];
        if (bLineEnd)
        {
            ++Line;
            Column = 1;
        }
        else if ((static_cast<unsigned char>(C) & 0xC0) != 0x80)
        {
            // Columns count characters, not UTF-8 continuation bytes.
            ++Column;
        }
        return C;
    }
    FGraphSourceLocation Here() const { return {Line, Column}; }

    // The returned reference points into the vector and is good only until the next push, so
    // callers fill in the value at once.
    FGraphToken& Push(const EToken Kind, const FGraphSourceLocation Where)
    {
        FGraphToken& Token = Tokens.emplace_back();
        Token.Kind = Kind;
        Token.Location = Where;
        return Token;
    }
    /** Ends a line with one Newline token: blank lines and lines inside parentheses add none. */
    void EndLine(const FGraphSourceLocation Where)
    {
        if (ParenDepth == 0 && !Tokens.empty() && Tokens.back().Kind != EToken::Newline)
        {
            Push(EToken::Newline, Where);
        }
    }
    // Returns false every time, so a caller can record the error and leave in one statement.
    bool Fail(const FGraphSourceLocation Where, std::string Message)
    {
        Error = FGraphDiagnostic::At(Where, std::move(Message));
        return false;
    }

    // token := line-end | blank | comment | identifier | number | string | punctuation
    bool LexOne()
    {
        const FGraphSourceLocation Start = Here();
        const char C = Peek();
        if (AtLineEnd())
        {
            Advance();
            EndLine(Start);
            return true;
        }
        // A '\r' that gets here is followed by '\n'; a lone one was taken as a line end above.
        if (C == ' ' || C == '\t' || C == '\r')
        {
            Advance();
            return true;
        }
        if (C == '#')
        {
            // comment := "#" { any but a line end }
            while (!AtEnd() && !AtLineEnd())
            {
                Advance();
            }
            // The line end stays unread, so the next call still produces the Newline for code that
            // precedes the comment.
            return true;
        }
        if (IsIdentStart(C))
        {
            LexIdentifier(Start);
            return true;
        }
        // A minus directly before a digit belongs to the number, whatever came before it: "a-1"
        // gives Identifier and Int -1.
        if (IsDigit(C) || (C == '-' && IsDigit(Peek(1))))
        {
            return LexNumber(Start);
        }
        if (C == '"')
        {
            return LexString(Start);
        }
        return LexPunctuation(Start);
    }

    // identifier := ( letter | "_" ) { letter | digit | "_" }
    void LexIdentifier(const FGraphSourceLocation Start)
    {
        const size_t Begin = Pos;
        while (IsIdentStart(Peek()) || IsDigit(Peek()))
        {
            Advance();
        }
        Push(EToken::Identifier, Start).Text = std::string(Source.substr(Begin, Pos - Begin));
    }

    void SkipDigits()
    {
        while (IsDigit(Peek()))
        {
            Advance();
        }
    }

    // number := [ "-" ] digits [ "." digits ] [ ( "e" | "E" ) [ "+" | "-" ] digits ]
    bool LexNumber(const FGraphSourceLocation Start)
    {
        const size_t Begin = Pos;
        Advance();
        SkipDigits();
        bool bFloat = false;
        // The dot is taken only when a digit follows. "1.5" is one Float, while "1.x" gives Int,
        // Dot and Identifier.
        if (Peek() == '.' && IsDigit(Peek(1)))
        {
            bFloat = true;
            Advance();
            SkipDigits();
        }
        if (Peek() == 'e' || Peek() == 'E')
        {
            const size_t Sign = (Peek(1) == '+' || Peek(1) == '-') ? 1 : 0;
            if (!IsDigit(Peek(1 + Sign)))
            {
                return Fail(Here(), "malformed number exponent");
            }
            bFloat = true;
            Advance();
            if (Sign)
            {
                Advance();
            }
            SkipDigits();
        }
        // Without this check "12ab" would split silently into Int 12 and Identifier "ab".
        if (IsIdentStart(Peek()))
        {
            return Fail(Here(), "unexpected character after number");
        }
        // The C conversion functions need a terminated string, which a view doesn't provide. They
        // also leave errno alone on success, so it must be cleared first.
        const std::string Text(Source.substr(Begin, Pos - Begin));
        errno = 0;
        if (bFloat)
        {
            const double Value = std::strtod(Text.c_str(), nullptr);
            // ERANGE is also set on underflow. The size test lets "1e-400" through as a value at
            // or near zero and refuses "1e400".
            if (errno == ERANGE && (Value > 1.0 || Value < -1.0))
            {
                return Fail(Start, "number literal out of range: " + Text);
            }
            Push(EToken::Float, Start).FloatValue = Value;
            return true;
        }
        const long long Value = std::strtoll(Text.c_str(), nullptr, 10);
        // The sign is already part of the text, so -2147483648 is accepted while 2147483648 is
        // refused. Base 10 is fixed: "010" means ten.
        if (errno == ERANGE || Value > std::numeric_limits<int32_t>::max() ||
            Value < std::numeric_limits<int32_t>::min())
        {
            return Fail(Start, "integer literal out of range: " + Text);
        }
        Push(EToken::Int, Start).IntValue = Value;
        return true;
    }

    // string := '"' { character | "\" ( '"' | "\" | "n" | "t" ) } '"'   (on one line)
    bool LexString(const FGraphSourceLocation Start)
    {
        Advance();
        std::string Text;
        while (!AtEnd() && !AtLineEnd())
        {
            const char C = Peek();
            const FGraphSourceLocation CharAt = Here();
            Advance();
            if (C == '"')
            {
                Push(EToken::String, Start).Text = std::move(Text);
                return true;
            }
            if (C == '\\')
            {
                if (!LexEscape(Text))
                {
                    return false;
                }
                continue;
            }
            // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative
            // there and be mistaken for control characters.
            if (static_cast<unsigned char>(C) < 0x20 && C != '\t')
            {
                return Fail(CharAt, "control character in string literal");
            }
            Text += C;
        }
        return Fail(Start, "unterminated string literal");
    }

    /** After a backslash: appends the escaped character to Text. */
    bool LexEscape(std::string& Text)
    {
        // Taken before Advance(), which moves to the next line if the backslash ends its line.
        const FGraphSourceLocation EscapeAt = Here();
        switch (AtEnd() ? '\0' : Advance())
        {
        case '"': Text += '"'; return true;
        case '\\': Text += '\\'; return true;
        case 'n': Text += '\n'; return true;
        case 't': Text += '\t'; return true;
        default: return Fail(EscapeAt, "unknown escape sequence in string literal");
        }
    }

    // punctuation := "(" | ")" | "," | "." | ":" | "=" | "<" | ">" | "->"
    bool LexPunctuation(const FGraphSourceLocation Start)
    {
        const char C = Advance();
        switch (C)
        {
        case '(':
            ++ParenDepth;
            Push(EToken::LParen, Start);
            return true;
        case ')':
            // Held at zero so that a stray ')' doesn't upset later lines: at -1, EndLine() would
            // stop adding Newline tokens. The RParen is still pushed.
            ParenDepth = ParenDepth > 0 ? ParenDepth - 1 : 0;
            Push(EToken::RParen, Start);
            return true;
        case ',': Push(EToken::Comma, Start); return true;
        case '.': Push(EToken::Dot, Start); return true;
        case ':': Push(EToken::Colon, Start); return true;
        case '=': Push(EToken::Equals, Start); return true;
        case '<': Push(EToken::Less, Start); return true;
        case '>': Push(EToken::Greater, Start); return true;
        case '-':
            if (Peek() == '>')
            {
                Advance();
                Push(EToken::Arrow, Start);
                return true;
            }
            return Fail(Start, "unexpected character '-'");
        default:
            // Only printable ASCII is quoted in the message; a single byte of a multi-byte
            // character would make it invalid UTF-8.
            if (static_cast<unsigned char>(C) < 0x20 || static_cast<unsigned char>(C) >= 0x7F)
            {
                return Fail(Start, "unexpected character");
            }
            return Fail(Start, std::string("unexpected character '") + C + "'");
        }
    }

    std::string_view Source;
    std::vector<FGraphToken>& Tokens;
    FGraphDiagnostic Error;
    size_t Pos = 0;
    int Line = 1;
    int Column = 1;
    int ParenDepth = 0;
};
} // namespace

// Appends to OutTokens without clearing it. An 800-byte source reserves room for 116 more tokens.
bool FGraphLexer::Tokenize(const std::string_view Source, std::vector<FGraphToken>& OutTokens,
                           FGraphDiagnostic& OutError)
{
    // About one token per eight bytes in real graphs; reserving spares the copies of a growing list.
    OutTokens.reserve(OutTokens.size() + Source.size() / 8 + 16);
    return FGraphTokenizer(Source, OutTokens).Run(OutError);
}
