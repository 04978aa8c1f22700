/*
 * Walks forward over a token vector, with Index as the only state that changes. Peek clamps to the
 * last token and Advance stops there, so the closing EndOfFile token can be read any number of
 * times. The Expect functions build on these and leave through Fail, which throws. SkipUntil
 * tracks brackets with a stack of token indices, and SkipGroup reuses it with its own stop
 * condition.
 */
#include "TokenCursor.h"

#include <utility>

namespace
{
char CloserOf(const char Opener)
{
    return Opener == '(' ? ')' : Opener == '[' ? ']' : Opener == '{' ? '}' : '>';
}

bool IsOpener(const FToken& Token)
{
    return Token.Kind == ETokenKind::Punctuation && (Token.Text == "(" || Token.Text == "[" || Token.Text == "{");
}

bool IsCloser(const FToken& Token)
{
    return Token.Kind == ETokenKind::Punctuation && (Token.Text == ")" || Token.Text == "]" || Token.Text == "}");
}
} // namespace

// Takes over the tokens but keeps only a reference to InPath, so the caller's string must outlive
// the cursor.
FTokenCursor::FTokenCursor(const std::string& InPath, std::vector<FToken> InTokens)
    : Path(InPath), Tokens(std::move(InTokens))
{
}

const FToken& FTokenCursor::Peek(const size_t Offset) const
{
    return Tokens[Index + Offset < Tokens.size() ? Index + Offset : Tokens.size() - 1];
}

void FTokenCursor::Advance()
{
    if (Index + 1 < Tokens.size())
    {
        ++Index;
    }
}

bool FTokenCursor::Accept(const char* Text)
{
    if (!Is(Text))
    {
        return false;
    }
    Advance();
    return true;
}

void FTokenCursor::Expect(const char* Text, const std::string& Context)
{
    if (!Accept(Text))
    {
        Fail(Peek().Line, std::string("expected '") + Text + "' " + Context + DescribeFound());
    }
}

std::string FTokenCursor::ExpectIdentifier(const std::string& What)
{
    if (!Peek().IsIdentifier())
    {
        Fail(Peek().Line, "expected " + What + DescribeFound());
    }
    std::string Name = Peek().Text;
    Advance();
    return Name;
}

std::string FTokenCursor::DescribeFound() const
{
    return AtEnd() ? ", found end of file" : ", found '" + Peek().Text + "'";
}

void FTokenCursor::Fail(const int Line, const std::string& Message) const
{
    throw FReflectorError{Path, Line, Message};
}

std::vector<const FToken*> FTokenCursor::SkipUntil(const std::function<bool(const FToken&)>& Stop, const EAngles Angles,
                                                   const std::string& Context)
{
    // Indices of the open brackets; a `<` is only a guess at template arguments, so any closer also ends it.
    std::vector<size_t> Open;
    // Stop is asked before the token is treated as a bracket, so with no pair open a Stop that
    // accepts `)` ends the skip there instead of raising "unbalanced".
    while (!AtEnd() && !(Open.empty() && Stop(Peek())))
    {
        const FToken& Token = Peek();
        const auto TopIs = [&](const char C) { return !Open.empty() && Tokens[Open.back()].Text[0] == C; };
        // With Nest and a Stop on `,`, the tokens `A < B , C > ,` stop at the second comma: `<`
        // follows a name and is pushed, which hides the first comma until `>` pops it.
        if (IsOpener(Token) || (Angles == EAngles::Nest && Token.Is("<") && Previous().IsIdentifier()))
        {
            Open.push_back(Index);
        }
        else if (Token.Is(">") && TopIs('<'))
        {
            Open.pop_back();
        }
        else if (IsCloser(Token))
        {
            // Drops `<` guesses that proved to be comparisons: in `( a < b )` the `)` discards `<`
            // and then matches `(`.
            while (TopIs('<'))
            {
                Open.pop_back();
            }
            if (Open.empty() || CloserOf(Tokens[Open.back()].Text[0]) != Token.Text[0])
            {
                Fail(Token.Line, "unbalanced '" + Token.Text + "'" + Context);
            }
            Open.pop_back();
        }
        Advance();
    }
    std::vector<const FToken*> Unclosed;
    for (const size_t Opener : Open)
    {
        if (Tokens[Opener].Text != "<")
        {
            Unclosed.push_back(&Tokens[Opener]);
        }
    }
    // The pointers refer to elements of Tokens, so they must not be used after the cursor is gone.
    return Unclosed;
}

bool FTokenCursor::SkipGroup()
{
    // Stop is asked only outside brackets: first at the opener itself, next right after its closer.
    bool bAtOpener = true;
    // For `( a ( b ) ) ;` the first call returns false and `(` is pushed; the second comes only at
    // `;` and returns true, leaving the cursor there.
    return SkipUntil([&bAtOpener](const FToken&) { return !std::exchange(bAtOpener, false); }).empty();
}

std::string FTokenCursor::TextFrom(const size_t Start) const
{
    std::string Text;
    for (size_t I = Start; I < Index; ++I)
    {
        Text += Tokens[I].Text;
    }
    return Text;
}
