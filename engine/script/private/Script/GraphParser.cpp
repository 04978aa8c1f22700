/*
 * Turns graph source text into a tree of declarations, statements and expressions. The text is
 * tokenized in full first, then a recursive-descent parser walks the tokens through a cursor, one
 * function per grammar rule. Rules append an empty node to its parent and fill it in place, so a
 * failed parse leaves a partial tree. Each rule returns false on failure and its caller returns at
 * once, which is why the error held in the cursor is the first one. Line ends are tokens that
 * close statements, and blocks run until the word `end`.
 */
#include "Script/GraphParser.h"

#include "Script/GraphLexer.h"

#include <utility>
#include <vector>

namespace
{
// Deeper nesting than this is certainly not a hand-written graph; refusing it keeps recursion bounded.
constexpr int MaxNestingDepth = 32;

using EToken = FGraphToken::EKind;

// Words that ExpectName refuses, so adding one here also bans it as a variable, function, type or
// member name, even after a dot. Type words such as `int` or `array` are not listed and stay
// usable as names. Neither is `in`, which ParseFor matches by its position alone.
const char* const Keywords[] = {"var",  "event", "function", "end",  "extends", "print",  "bind",
                                "wait", "until", "if",       "else", "while",   "repeat", "return",
                                "true", "false", "none",     "self", "out",     "for"};

// The comparison is exact, so `If` or `END` is an ordinary name.
bool IsKeyword(const std::string& Text)
{
    for (const char* Keyword : Keywords)
    {
        if (Text == Keyword)
        {
            return true;
        }
    }
    return false;
}

// Supplies the "found ..." half of error messages. Identifiers are quoted as written, while
// literals are named by kind only, so a long string never ends up in a diagnostic.
std::string Describe(const FGraphToken& Token)
{
    switch (Token.Kind)
    {
    case EToken::Identifier: return "'" + Token.Text + "'";
    case EToken::Int:
    case EToken::Float: return "a number";
    case EToken::String: return "a string";
    case EToken::Newline: return "end of line";
    case EToken::LParen: return "'('";
    case EToken::RParen: return "')'";
    case EToken::Comma: return "','";
    case EToken::Dot: return "'.'";
    case EToken::Colon: return "':'";
    case EToken::Equals: return "'='";
    case EToken::Arrow: return "'->'";
    case EToken::Less: return "'<'";
    case EToken::Greater: return "'>'";
    case EToken::EndOfFile: return "end of file";
    }
    return "a token";
}

/** Walks the token list; the first failure is kept as the parse's diagnostic. */
class FTokenCursor
{
public:
    // The list must hold at least one token and end with EndOfFile: Peek falls back to the last
    // element, Advance computes size() - 1, and the parser's loops stop on EndOfFile.
    explicit FTokenCursor(std::vector<FGraphToken>&& InTokens) : Tokens(std::move(InTokens)) {}

    // Looking past the end yields the last token again, so callers can look one token ahead
    // without a bounds check.
    const FGraphToken& Peek(const size_t Ahead = 0) const
    {
        const size_t Index = Cursor + Ahead;
        return Index < Tokens.size() ? Tokens[Index] : Tokens.back();
    }
    // Returns the token that was current before the step. On the last token the cursor stays put:
    // with 3 tokens and Cursor 2, 2 < 2 is false, so EndOfFile can be read any number of times.
    // The reference stays valid because the list does not change after construction.
    const FGraphToken& Advance()
    {
        const FGraphToken& Token = Peek();
        if (Cursor < Tokens.size() - 1)
        {
            ++Cursor;
        }
        return Token;
    }
    bool Is(const EToken Kind) const { return Peek().Kind == Kind; }
    // Keywords arrive as plain identifiers and are told apart by text here. The kind test keeps a
    // string literal "end" from closing a block.
    bool IsWord(const char* Word, const size_t Ahead = 0) const
    {
        return Peek(Ahead).Kind == EToken::Identifier && Peek(Ahead).Text == Word;
    }
    // Tells a bare `print` or `return` from one followed by a value, without consuming anything.
    bool AtLineEnd() const { return Is(EToken::Newline) || Is(EToken::EndOfFile); }
    void SkipNewlines()
    {
        while (Is(EToken::Newline))
        {
            Advance();
        }
    }

    // Overwrites an earlier error, so a rule must return straight after a failure and not try
    // another alternative. The constant false lets rules write `return Tokens.Fail(...)`.
    bool Fail(const FGraphSourceLocation Where, std::string Message)
    {
        Error = FGraphDiagnostic::At(Where, std::move(Message));
        return false;
    }
    // Reports at the current token, so call it before advancing. A missing colon at a line's end
    // reads "expected ':', found end of line".
    bool FailExpected(const std::string& What)
    {
        return Fail(Peek().Location, "expected " + What + ", found " + Describe(Peek()));
    }

    bool Expect(const EToken Kind, const char* What)
    {
        if (!Is(Kind))
        {
            return FailExpected(What);
        }
        Advance();
        return true;
    }
    // The last line of a file may lack its line break: EndOfFile is accepted in its place and left
    // unconsumed, so the enclosing rule still sees it.
    bool ExpectNewline() { return Is(EToken::EndOfFile) || Expect(EToken::Newline, "end of line"); }
    bool ExpectWord(const char* Word)
    {
        if (!IsWord(Word))
        {
            return FailExpected(std::string("'") + Word + "'");
        }
        Advance();
        return true;
    }
    /** A name a graph may give: an identifier that is neither a keyword nor `_`. */
    bool ExpectName(std::string& OutName, FGraphSourceLocation& OutLocation, const char* What)
    {
        // The outputs are written only on success; a refused token leaves them untouched and the
        // cursor on that token.
        const FGraphToken& Token = Peek();
        if (Token.Kind != EToken::Identifier || IsKeyword(Token.Text) || Token.Text == "_")
        {
            return FailExpected(What);
        }
        OutName = Token.Text;
        OutLocation = Token.Location;
        Advance();
        return true;
    }

    // Meaningful only after one of the calls above has returned false.
    FGraphDiagnostic Error;

private:
    std::vector<FGraphToken> Tokens;
    // Index of the current token; Advance alone moves it, forward by one and not beyond the last
    // token.
    size_t Cursor = 0;
};

/** The recursive-descent parser: one function per rule of the grammar. */
class FGraphFileParser
{
public:
    explicit FGraphFileParser(std::vector<FGraphToken>&& InTokens) : Tokens(std::move(InTokens)) {}

    // file := [ "extends" Name NEWLINE ] { var-decl | function-decl }
    bool ParseFile(FGraphFile& File)
    {
        // Blank lines before `extends` are allowed, but a declaration before it is not.
        Tokens.SkipNewlines();
        if (Tokens.IsWord("extends"))
        {
            Tokens.Advance();
            if (!Tokens.ExpectName(File.Parent, File.ParentLocation, "a class name after 'extends'") ||
                !Tokens.ExpectNewline())
            {
                return false;
            }
            Tokens.SkipNewlines();
        }
        // Ends because ParseDeclaration either consumes at least its opening word or fails.
        while (!Tokens.Is(EToken::EndOfFile))
        {
            if (!ParseDeclaration(File))
            {
                return false;
            }
            Tokens.SkipNewlines();
        }
        return true;
    }

    FGraphDiagnostic& Error() { return Tokens.Error; }

private:
    // declaration := var-decl | function-decl
    bool ParseDeclaration(FGraphFile& File)
    {
        if (Tokens.IsWord("var"))
        {
            // The reference into File.Vars stays valid while it is filled, since parsing a
            // variable adds nothing to that vector.
            FGraphVarDecl& Var = File.Vars.emplace_back();
            return ParseVar(Var.Name, Var.Location, Var.Type);
        }
        if (Tokens.IsWord("event") || Tokens.IsWord("function"))
        {
            return ParseFunction(File.Functions.emplace_back());
        }
        // Reached by an `extends` after a declaration and also by a second `extends` line, since
        // ParseFile takes just one.
        if (Tokens.IsWord("extends"))
        {
            return Tokens.Fail(Tokens.Peek().Location, "'extends' must come first in the file");
        }
        return Tokens.FailExpected("'var', 'event' or 'function'");
    }

    // var-decl := "var" Name ":" type NEWLINE
    bool ParseVar(std::string& OutName, FGraphSourceLocation& OutLocation, FGraphTypeRef& OutType)
    {
        // Steps over `var`, which the caller has already seen. File-level and local declarations
        // share this rule, and neither takes an initial value: `var X: int = 3` fails with
        // "expected end of line, found '='".
        Tokens.Advance();
        return Tokens.ExpectName(OutName, OutLocation, "a variable name") && Tokens.Expect(EToken::Colon, "':'") &&
               ParseType(OutType, 0) && Tokens.ExpectNewline();
    }

    /** Reads Item { "," Item } with ParseItem, up to the first token that is not a comma. */
    template<typename FParseItem>
    bool ParseCommaList(FParseItem&& ParseItem)
    {
        // Needs at least one item, so callers test for an empty list first. A trailing comma is an
        // error, because the item after it is then required: in `f(1,)` the value parser meets ')'
        // and reports it.
        for (;;)
        {
            if (!ParseItem())
            {
                return false;
            }
            if (!Tokens.Is(EToken::Comma))
            {
                return true;
            }
            Tokens.Advance();
        }
    }

    // type := simple-type | Name | "array" "<" type ">" | "map" "<" type "," type ">"
    bool ParseType(FGraphTypeRef& Type, const int Depth)
    {
        // Depth counts from 0 at the outermost type, so depth 32 still parses and depth 33 is
        // refused.
        if (Depth > MaxNestingDepth)
        {
            return Tokens.Fail(Tokens.Peek().Location, "type nested too deeply");
        }
        std::string Name;
        if (!Tokens.ExpectName(Name, Type.Location, "a type"))
        {
            return false;
        }
        using EKind = FGraphTypeRef::EKind;
        // Matching is exact, and the two vector types are spelled with a capital, unlike the rest.
        static const std::pair<const char*, EKind> Simple[] = {
            {"bool", EKind::Bool},     {"int", EKind::Int},       {"float", EKind::Float},
            {"double", EKind::Double}, {"byte", EKind::Byte},     {"string", EKind::String},
            {"name", EKind::Name},     {"Vector", EKind::Vector}, {"Vector2D", EKind::Vector2D},
        };
        for (const auto& [Word, Kind] : Simple)
        {
            if (Name == Word)
            {
                Type.Kind = Kind;
                return true;
            }
        }
        // A word not in the table is not an error here. It becomes a Named type with its text
        // kept, so even a misspelling such as `Int` passes the parser.
        if (Name != "array" && Name != "map")
        {
            Type.Kind = EKind::Named;
            Type.Name = Name;
            return true;
        }
        Type.Kind = Name == "array" ? EKind::Array : EKind::Map;
        const size_t Count = Type.Kind == EKind::Array ? 1 : 2;
        if (!Tokens.Expect(EToken::Less, "'<'"))
        {
            return false;
        }
        // Recursion appends to the new argument's own Arguments, so the reference from
        // emplace_back stays valid. In `map<name, array<int>>` the map is at depth 0, `array` at
        // depth 1 and `int` at depth 2, and each container consumes its own '>'.
        for (size_t Index = 0; Index < Count; ++Index)
        {
            if ((Index > 0 && !Tokens.Expect(EToken::Comma, "','")) ||
                !ParseType(Type.Arguments.emplace_back(), Depth + 1))
            {
                return false;
            }
        }
        return Tokens.Expect(EToken::Greater, "'>'");
    }

    // function-decl := ( "event" | "function" ) Name [ "(" [ param { "," param } ] ")" ] [ "->" type ] NEWLINE
    //                  block "end" NEWLINE
    bool ParseFunction(FGraphFunctionDecl& Function)
    {
        // Read before Advance, because the word that tells events from functions is gone from the
        // cursor afterwards.
        Function.bEvent = Tokens.IsWord("event");
        Tokens.Advance();
        if (!Tokens.ExpectName(Function.Name, Function.Location, Function.bEvent ? "an event name" : "a function name"))
        {
            return false;
        }
        if (Tokens.Is(EToken::LParen))
        {
            Tokens.Advance();
            // Empty parentheses mean the same as none: either way Params stays empty.
            if (!Tokens.Is(EToken::RParen) &&
                !ParseCommaList([&] { return ParseParam(Function.Params.emplace_back()); }))
            {
                return false;
            }
            if (!Tokens.Expect(EToken::RParen, "')'"))
            {
                return false;
            }
        }
        if (Tokens.Is(EToken::Arrow))
        {
            // Refused before the type is read, so the error points at the arrow.
            if (Function.bEvent)
            {
                return Tokens.Fail(Tokens.Peek().Location, "an event cannot return a value");
            }
            Tokens.Advance();
            Function.bHasReturn = true;
            if (!ParseType(Function.ReturnType, 0))
            {
                return false;
            }
        }
        // ParseBlock stops in front of `end` and ParseEnd consumes it. With bAllowElse false, a
        // stray `else` in the body is parsed as a statement and rejected there.
        return Tokens.ExpectNewline() && ParseBlock(Function.Body, 0, false) && ParseEnd();
    }

    // param := [ "out" ] Name ":" type
    bool ParseParam(FGraphParam& Param)
    {
        // Needs no lookahead: `out` is a keyword, so it cannot be the parameter's own name.
        if (Tokens.IsWord("out"))
        {
            Tokens.Advance();
            Param.bOut = true;
        }
        return Tokens.ExpectName(Param.Name, Param.Location, "a parameter name") &&
               Tokens.Expect(EToken::Colon, "':'") && ParseType(Param.Type, 0);
    }

    // "end" NEWLINE
    bool ParseEnd() { return Tokens.ExpectWord("end") && Tokens.ExpectNewline(); }

    // block := { statement } up to "end" (or "else" when bAllowElse), which is left for the caller
    bool ParseBlock(std::vector<FGraphStatement>& Body, const int Depth, const bool bAllowElse)
    {
        // A function body has depth 0 and each enclosing `if` or loop adds 1. The check bounds the
        // recursion from ParseBlock through ParseStatement and back.
        if (Depth > MaxNestingDepth)
        {
            return Tokens.Fail(Tokens.Peek().Location, "blocks nested too deeply");
        }
        for (;;)
        {
            Tokens.SkipNewlines();
            if (Tokens.Is(EToken::EndOfFile))
            {
                return Tokens.Fail(Tokens.Peek().Location, "expected 'end', found end of file");
            }
            // `else` ends only the first block of an `if`. The word is not consumed, so ParseIf
            // can look at it to decide whether a second block follows.
            if (Tokens.IsWord("end") || (bAllowElse && Tokens.IsWord("else")))
            {
                return true;
            }
            // A declaration word inside a block means an `end` is missing further up. Catching it
            // here gives "expected 'end' before 'event'" and not a complaint about a bad
            // statement.
            if (Tokens.IsWord("event") || Tokens.IsWord("function"))
            {
                return Tokens.Fail(Tokens.Peek().Location, "expected 'end' before " + Describe(Tokens.Peek()));
            }
            if (!ParseStatement(Body.emplace_back(), Depth))
            {
                return false;
            }
        }
    }

    // statement := var-decl | print | bind | wait | if | while | repeat | for | return | assignment | call
    bool ParseStatement(FGraphStatement& Statement, const int Depth)
    {
        using EKind = FGraphStatement::EKind;
        // Marks the statement's first word whatever its kind; rules that read a name record its
        // place separately in NameLocation.
        Statement.Location = Tokens.Peek().Location;
        if (Tokens.IsWord("var"))
        {
            Statement.Kind = EKind::Var;
            return ParseVar(Statement.Name, Statement.NameLocation, Statement.Type);
        }
        if (Tokens.IsWord("print"))
            return ParsePrint(Statement);
        if (Tokens.IsWord("bind"))
            return ParseBind(Statement);
        if (Tokens.IsWord("wait"))
            return ParseWait(Statement);
        if (Tokens.IsWord("if"))
            return ParseIf(Statement, Depth);
        if (Tokens.IsWord("while"))
            return ParseLoop(Statement, EKind::While, Depth);
        if (Tokens.IsWord("repeat"))
            return ParseLoop(Statement, EKind::Repeat, Depth);
        if (Tokens.IsWord("for"))
            return ParseFor(Statement, Depth);
        if (Tokens.IsWord("return"))
            return ParseReturn(Statement);
        // Tried after the statement words, so `if = 3` goes to ParseIf and fails there. Just a
        // bare name can be assigned: `self.X = 1` has a dot as its second token, falls through to
        // the call rule and is refused as a value standing alone.
        if (Tokens.Is(EToken::Identifier) && Tokens.Peek(1).Kind == EToken::Equals)
            return ParseAssign(Statement);
        return ParseCallStatement(Statement);
    }

    // print := "print" [ value { "," value } ] NEWLINE
    bool ParsePrint(FGraphStatement& Statement)
    {
        Tokens.Advance();
        Statement.Kind = FGraphStatement::EKind::Print;
        // A bare `print` is valid and leaves Values empty.
        if (!Tokens.AtLineEnd() && !ParseCommaList([&] { return ParseExpr(Statement.Values.emplace_back(), 0); }))
        {
            return false;
        }
        return Tokens.ExpectNewline();
    }

    // bind := "bind" Name "." Name "->" Name NEWLINE
    bool ParseBind(FGraphStatement& Statement)
    {
        Tokens.Advance();
        Statement.Kind = FGraphStatement::EKind::Bind;
        // The && chain evaluates left to right and stops at the first failure, so the order of the
        // operands is the grammar itself and must not be rearranged.
        return Tokens.ExpectName(Statement.Name, Statement.NameLocation, "an object variable") &&
               Tokens.Expect(EToken::Dot, "'.'") &&
               Tokens.ExpectName(Statement.Member, Statement.MemberLocation, "a delegate name") &&
               Tokens.Expect(EToken::Arrow, "'->'") &&
               Tokens.ExpectName(Statement.Target, Statement.TargetLocation, "an event name") && Tokens.ExpectNewline();
    }

    // wait := "wait" value NEWLINE | "wait" "until" Name value NEWLINE
    bool ParseWait(FGraphStatement& Statement)
    {
        Tokens.Advance();
        Statement.Kind = FGraphStatement::EKind::Wait;
        // `until` is a keyword, so it cannot be mistaken for a variable holding a delay. This form
        // takes a name and then a value that may not be left out.
        if (Tokens.IsWord("until"))
        {
            Tokens.Advance();
            Statement.Kind = FGraphStatement::EKind::WaitUntil;
            if (!Tokens.ExpectName(Statement.Name, Statement.NameLocation, "a bool variable"))
            {
                return false;
            }
        }
        // Both forms push exactly one value, so Values[0] exists in every `wait` statement that
        // parsed.
        return ParseExpr(Statement.Values.emplace_back(), 0) && Tokens.ExpectNewline();
    }

    // if := "if" value NEWLINE block [ "else" NEWLINE block ] "end" NEWLINE
    bool ParseIf(FGraphStatement& Statement, const int Depth)
    {
        Tokens.Advance();
        Statement.Kind = FGraphStatement::EKind::If;
        // Passing true lets the block stop at either `else` or `end`; which one it was is tested
        // next.
        if (!ParseExpr(Statement.Values.emplace_back(), 0) || !Tokens.ExpectNewline() ||
            !ParseBlock(Statement.Body, Depth + 1, true))
        {
            return false;
        }
        // One `end` closes both branches. `else` must be alone on its line, so a chained condition
        // is written as a nested `if` with an `end` of its own and costs one more nesting level.
        if (Tokens.IsWord("else"))
        {
            Tokens.Advance();
            if (!Tokens.ExpectNewline() || !ParseBlock(Statement.ElseBody, Depth + 1, false))
            {
                return false;
            }
        }
        return ParseEnd();
    }

    // while := "while" value NEWLINE block "end" NEWLINE;  repeat := "repeat" value NEWLINE block "end" NEWLINE
    bool ParseLoop(FGraphStatement& Statement, const FGraphStatement::EKind Kind, const int Depth)
    {
        Tokens.Advance();
        Statement.Kind = Kind;
        // Values[0] is the condition of a `while` or the count of a `repeat`; the syntax is the
        // same, so only Kind tells them apart.
        return ParseExpr(Statement.Values.emplace_back(), 0) && Tokens.ExpectNewline() &&
               ParseBlock(Statement.Body, Depth + 1, false) && ParseEnd();
    }

    // for := "for" Name "in" value NEWLINE block "end" NEWLINE
    bool ParseFor(FGraphStatement& Statement, const int Depth)
    {
        Tokens.Advance();
        Statement.Kind = FGraphStatement::EKind::For;
        // Since `in` is no keyword, it is expected by position: `for in in Items` names the loop
        // variable `in`.
        return Tokens.ExpectName(Statement.Name, Statement.NameLocation, "a variable name after 'for'") &&
               Tokens.ExpectWord("in") && ParseExpr(Statement.Values.emplace_back(), 0) && Tokens.ExpectNewline() &&
               ParseBlock(Statement.Body, Depth + 1, false) && ParseEnd();
    }

    // return := "return" [ value ] NEWLINE
    bool ParseReturn(FGraphStatement& Statement)
    {
        Tokens.Advance();
        Statement.Kind = FGraphStatement::EKind::Return;
        // Whether a value is required or forbidden depends on the function's return type, which is
        // not checked during parsing.
        if (!Tokens.AtLineEnd() && !ParseExpr(Statement.Values.emplace_back(), 0))
        {
            return false;
        }
        return Tokens.ExpectNewline();
    }

    // assignment := Name "=" value NEWLINE
    bool ParseAssign(FGraphStatement& Statement)
    {
        Statement.Kind = FGraphStatement::EKind::Assign;
        // Can still fail although ParseStatement saw an identifier before '=': `true = 1` and `_ =
        // 1` both get here and are refused as names.
        if (!Tokens.ExpectName(Statement.Name, Statement.NameLocation, "a variable name"))
        {
            return false;
        }
        // Steps over '=' without testing it; ParseStatement picked this rule because it was there.
        Tokens.Advance();
        return ParseExpr(Statement.Values.emplace_back(), 0) && Tokens.ExpectNewline();
    }

    // call-statement := call NEWLINE
    bool ParseCallStatement(FGraphStatement& Statement)
    {
        // `self` is a keyword, yet `self.Name(...)` is a valid call, hence the exception. Other
        // leading keywords, such as a stray `else`, are reported as a missing statement.
        const bool bSelfCall = Tokens.IsWord("self") && Tokens.Peek(1).Kind == EToken::Dot;
        if (!Tokens.Is(EToken::Identifier) || (IsKeyword(Tokens.Peek().Text) && !bSelfCall))
        {
            return Tokens.FailExpected("a statement");
        }
        Statement.Kind = FGraphStatement::EKind::Call;
        FGraphExpr& Call = Statement.Values.emplace_back();
        if (!ParseExpr(Call, 0))
        {
            return false;
        }
        // Parsing a full expression and then checking its kind also rejects `X`, `X.Y`, `_` and
        // `Vector(1, 2, 3)` on a line of their own, with the error placed at the expression.
        if (Call.Kind != FGraphExpr::EKind::Call)
        {
            return Tokens.Fail(Call.Location, "expected a statement: only calls can stand alone");
        }
        return Tokens.ExpectNewline();
    }

    // arguments := "(" [ value { "," value } ] ")"
    bool ParseArguments(std::vector<FGraphExpr>& Arguments, const int Depth)
    {
        if (!Tokens.Expect(EToken::LParen, "'('"))
        {
            return false;
        }
        // The only place where expression depth grows: in `f(g(x))`, f is at depth 0, g at 1 and x
        // at 2.
        if (!Tokens.Is(EToken::RParen) &&
            !ParseCommaList([&] { return ParseExpr(Arguments.emplace_back(), Depth + 1); }))
        {
            return false;
        }
        return Tokens.Expect(EToken::RParen, "')'");
    }

    // value := Int | Float | String | word-value
    bool ParseExpr(FGraphExpr& Expr, const int Depth)
    {
        using EKind = FGraphExpr::EKind;
        if (Depth > MaxNestingDepth)
        {
            return Tokens.Fail(Tokens.Peek().Location, "expression nested too deeply");
        }
        const FGraphToken& Token = Tokens.Peek();
        // Set for every kind of value, before the token is consumed. ParseQualified later moves it
        // to the member's name.
        Expr.Location = Token.Location;
        switch (Token.Kind)
        {
        case EToken::Int:
            Expr.Kind = EKind::IntLiteral;
            // Advance returns the token it leaves, so one call both reads the literal and moves
            // on.
            Expr.IntValue = Tokens.Advance().IntValue;
            return true;
        case EToken::Float:
            Expr.Kind = EKind::FloatLiteral;
            Expr.FloatValue = Tokens.Advance().FloatValue;
            return true;
        case EToken::String:
            Expr.Kind = EKind::StringLiteral;
            Expr.Text = Tokens.Advance().Text;
            return true;
        case EToken::Identifier: return ParseWordValue(Expr, Depth);
        // The grammar has no operators. After a value the caller expects a comma, a bracket or the
        // line end, so an expression never continues here.
        default: return Tokens.FailExpected("a value");
        }
    }

    // word-value := "true" | "false" | "none" | "self" [ qualified ] | "_" | ( "Vector" | "Vector2D" ) arguments
    //             | Name [ qualified | arguments ]
    bool ParseWordValue(FGraphExpr& Expr, const int Depth)
    {
        using EKind = FGraphExpr::EKind;
        const std::string Word = Tokens.Peek().Text;
        const FGraphSourceLocation WordLocation = Tokens.Peek().Location;
        // Of the keywords, just these four stand for values; the others are refused before the
        // cursor moves, so the error names the right token.
        if (IsKeyword(Word) && Word != "true" && Word != "false" && Word != "none" && Word != "self")
        {
            return Tokens.FailExpected("a value");
        }
        Tokens.Advance();
        if (Word == "true" || Word == "false")
        {
            Expr.Kind = EKind::BoolLiteral;
            Expr.BoolValue = Word == "true";
            return true;
        }
        // `self` before a dot is not a value but a qualifier, so it falls through to
        // ParseQualified. `none.X` ends at `none`, and the caller then trips over the dot.
        if (Word == "none" || (Word == "self" && !Tokens.Is(EToken::Dot)))
        {
            Expr.Kind = Word == "none" ? EKind::NoneLiteral : EKind::SelfLiteral;
            return true;
        }
        if (Word == "_")
        {
            Expr.Kind = EKind::Unconnected;
            return true;
        }
        // Without a following '(' these two are ordinary names. The number of arguments is not
        // checked here.
        if ((Word == "Vector" || Word == "Vector2D") && Tokens.Is(EToken::LParen))
        {
            Expr.Kind = Word == "Vector" ? EKind::VectorLiteral : EKind::Vector2DLiteral;
            return ParseArguments(Expr.Arguments, Depth);
        }
        if (Tokens.Is(EToken::Dot))
        {
            return ParseQualified(Expr, Word, WordLocation, Depth);
        }
        Expr.Name = Word;
        // An opening bracket is all that separates a call from a variable: `Foo()` is a Call with
        // no arguments, `Foo` an Identifier.
        Expr.Kind = Tokens.Is(EToken::LParen) ? EKind::Call : EKind::Identifier;
        return Expr.Kind == EKind::Identifier || ParseArguments(Expr.Arguments, Depth);
    }

    // qualified := "." Name [ arguments ]   (after the qualifier)
    bool ParseQualified(FGraphExpr& Expr, const std::string& Qualifier, const FGraphSourceLocation QualifierLocation,
                        const int Depth)
    {
        // Steps over the dot. Only one level of qualification is read: in `A.B.C` the second dot
        // is left over, and the caller reports it.
        Tokens.Advance();
        Expr.Qualifier = Qualifier;
        Expr.QualifierLocation = QualifierLocation;
        FGraphSourceLocation NameLocation;
        if (!Tokens.ExpectName(Expr.Name, NameLocation, "a name after '.'"))
        {
            return false;
        }
        // Moves the location from the qualifier to the name after the dot, so errors about a
        // member point at the member; the qualifier keeps its own location.
        Expr.Location = NameLocation;
        Expr.Kind = Tokens.Is(EToken::LParen) ? FGraphExpr::EKind::Call : FGraphExpr::EKind::Member;
        return Expr.Kind == FGraphExpr::EKind::Member || ParseArguments(Expr.Arguments, Depth);
    }

    FTokenCursor Tokens;
};
} // namespace

// OutFile is appended to and not cleared, so pass in a fresh one. A tokenizer failure leaves it
// untouched, while a parser failure leaves the nodes built up to the error; use it only when the
// result is true.
bool FGraphParser::Parse(const std::string_view Source, FGraphFile& OutFile, FGraphDiagnostic& OutError)
{
    std::vector<FGraphToken> Tokens;
    if (!FGraphLexer::Tokenize(Source, Tokens, OutError))
    {
        return false;
    }
    FGraphFileParser Parser(std::move(Tokens));
    if (!Parser.ParseFile(OutFile))
    {
        OutError = Parser.Error();
        return false;
    }
    return true;
}
