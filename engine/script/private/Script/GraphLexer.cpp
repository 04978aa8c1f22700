#include "Script/GraphLexer.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

namespace
{
bool IsIdentStart(const char C)
{
    return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || C == '_';
}

bool IsDigit(const char C)
{
    return C >= '0' && C <= '9';
}

class FLexState
{
public:
    explicit FLexState(const std::string_view InSource) : Source(InSource) {}

    bool AtEnd() const { return Pos >= Source.size(); }
    char Peek(const size_t Ahead = 0) const { return Pos + Ahead < Source.size() ? Source[Pos + Ahead] : '\0'; }
    char Advance()
    {
        const char C = Source[Pos++];
        if (C == '\n')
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

    std::string_view Source;
    size_t Pos = 0;
    int Line = 1;
    int Column = 1;
};
} // namespace

bool FGraphLexer::Tokenize(const std::string_view Source, std::vector<FGraphToken>& OutTokens,
                           FGraphSourceLocation& OutErrorLocation, std::string& OutError)
{
    FLexState S(Source);
    int ParenDepth = 0;
    auto Fail = [&](const FGraphSourceLocation Where, std::string Message) {
        OutErrorLocation = Where;
        OutError = std::move(Message);
        return false;
    };
    auto Push = [&](const FGraphToken::EKind Kind, const FGraphSourceLocation Where) -> FGraphToken& {
        FGraphToken& Token = OutTokens.emplace_back();
        Token.Kind = Kind;
        Token.Location = Where;
        return Token;
    };

    // A byte-order mark at the start is not part of the program.
    if (Source.substr(0, 3) == "\xEF\xBB\xBF")
    {
        S.Pos = 3;
    }

    while (!S.AtEnd())
    {
        const FGraphSourceLocation Start = S.Here();
        const char C = S.Peek();
        if (C == ' ' || C == '\t' || C == '\r')
        {
            S.Advance();
            continue;
        }
        if (C == '#')
        {
            while (!S.AtEnd() && S.Peek() != '\n')
            {
                S.Advance();
            }
            continue;
        }
        if (C == '\n')
        {
            S.Advance();
            if (ParenDepth == 0 && !OutTokens.empty() && OutTokens.back().Kind != FGraphToken::EKind::Newline)
            {
                Push(FGraphToken::EKind::Newline, Start);
            }
            continue;
        }
        if (IsIdentStart(C))
        {
            const size_t Begin = S.Pos;
            while (IsIdentStart(S.Peek()) || IsDigit(S.Peek()))
            {
                S.Advance();
            }
            Push(FGraphToken::EKind::Identifier, Start).Text = std::string(Source.substr(Begin, S.Pos - Begin));
            continue;
        }
        if (IsDigit(C) || (C == '-' && IsDigit(S.Peek(1))))
        {
            const size_t Begin = S.Pos;
            S.Advance();
            while (IsDigit(S.Peek()))
            {
                S.Advance();
            }
            bool bFloat = false;
            if (S.Peek() == '.' && IsDigit(S.Peek(1)))
            {
                bFloat = true;
                S.Advance();
                while (IsDigit(S.Peek()))
                {
                    S.Advance();
                }
            }
            if (S.Peek() == 'e' || S.Peek() == 'E')
            {
                const size_t Sign = (S.Peek(1) == '+' || S.Peek(1) == '-') ? 1 : 0;
                if (!IsDigit(S.Peek(1 + Sign)))
                {
                    return Fail(S.Here(), "malformed number exponent");
                }
                bFloat = true;
                S.Advance();
                if (Sign)
                {
                    S.Advance();
                }
                while (IsDigit(S.Peek()))
                {
                    S.Advance();
                }
            }
            if (IsIdentStart(S.Peek()))
            {
                return Fail(S.Here(), "unexpected character after number");
            }
            const std::string Text(Source.substr(Begin, S.Pos - Begin));
            errno = 0;
            if (bFloat)
            {
                const double Value = std::strtod(Text.c_str(), nullptr);
                if (errno == ERANGE && (Value > 1.0 || Value < -1.0))
                {
                    return Fail(Start, "number literal out of range: " + Text);
                }
                Push(FGraphToken::EKind::Float, Start).FloatValue = Value;
            }
            else
            {
                const long long Value = std::strtoll(Text.c_str(), nullptr, 10);
                if (errno == ERANGE || Value > std::numeric_limits<int32_t>::max() ||
                    Value < std::numeric_limits<int32_t>::min())
                {
                    return Fail(Start, "integer literal out of range: " + Text);
                }
                Push(FGraphToken::EKind::Int, Start).IntValue = Value;
            }
            continue;
        }
        if (C == '"')
        {
            S.Advance();
            std::string Text;
            bool bClosed = false;
            while (!S.AtEnd())
            {
                const char D = S.Peek();
                if (D == '\n')
                {
                    break;
                }
                const FGraphSourceLocation CharAt = S.Here();
                S.Advance();
                if (D == '"')
                {
                    bClosed = true;
                    break;
                }
                if (D == '\\')
                {
                    const FGraphSourceLocation EscapeAt = S.Here();
                    const char E = S.AtEnd() ? '\0' : S.Advance();
                    switch (E)
                    {
                    case '"': Text += '"'; break;
                    case '\\': Text += '\\'; break;
                    case 'n': Text += '\n'; break;
                    case 't': Text += '\t'; break;
                    default: return Fail(EscapeAt, "unknown escape sequence in string literal");
                    }
                    continue;
                }
                if (static_cast<unsigned char>(D) < 0x20 && D != '\t')
                {
                    return Fail(CharAt, "control character in string literal");
                }
                Text += D;
            }
            if (!bClosed)
            {
                return Fail(Start, "unterminated string literal");
            }
            Push(FGraphToken::EKind::String, Start).Text = std::move(Text);
            continue;
        }
        S.Advance();
        switch (C)
        {
        case '(':
            ++ParenDepth;
            Push(FGraphToken::EKind::LParen, Start);
            break;
        case ')':
            if (ParenDepth > 0)
            {
                --ParenDepth;
            }
            Push(FGraphToken::EKind::RParen, Start);
            break;
        case ',': Push(FGraphToken::EKind::Comma, Start); break;
        case '.': Push(FGraphToken::EKind::Dot, Start); break;
        case ':': Push(FGraphToken::EKind::Colon, Start); break;
        case '=': Push(FGraphToken::EKind::Equals, Start); break;
        case '<': Push(FGraphToken::EKind::Less, Start); break;
        case '>': Push(FGraphToken::EKind::Greater, Start); break;
        case '-':
            if (S.Peek() == '>')
            {
                S.Advance();
                Push(FGraphToken::EKind::Arrow, Start);
                break;
            }
            return Fail(Start, "unexpected character '-'");
        default:
            if (static_cast<unsigned char>(C) < 0x20 || static_cast<unsigned char>(C) >= 0x7F)
            {
                return Fail(Start, "unexpected character");
            }
            return Fail(Start, std::string("unexpected character '") + C + "'");
        }
    }
    if (!OutTokens.empty() && OutTokens.back().Kind != FGraphToken::EKind::Newline)
    {
        Push(FGraphToken::EKind::Newline, S.Here());
    }
    Push(FGraphToken::EKind::EndOfFile, S.Here());
    return true;
}
