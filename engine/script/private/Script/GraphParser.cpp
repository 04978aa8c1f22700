#include "Script/GraphParser.h"

#include <utility>

namespace
{
// Deeper nesting than this is certainly not a hand-written graph; refusing it keeps recursion bounded.
constexpr int MaxNestingDepth = 32;

using EToken = FGraphToken::EKind;

const char* const Keywords[] = {"var",   "event", "function", "end",    "extends", "print", "bind",
                                "wait",  "until", "if",       "else",   "while",   "repeat", "return",
                                "true",  "false", "none",     "self",   "out"};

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

class FParserImpl
{
public:
    explicit FParserImpl(std::vector<FGraphToken>&& InTokens) : Tokens(std::move(InTokens)) {}

    bool ParseFile(FGraphFile& File)
    {
        SkipNewlines();
        if (IsWord("extends"))
        {
            Next();
            if (!ExpectName(File.Parent, File.ParentLocation, "a class name after 'extends'") || !ExpectNewline())
            {
                return false;
            }
            SkipNewlines();
        }
        while (Peek().Kind != EToken::EndOfFile)
        {
            if (IsWord("var"))
            {
                Next();
                FGraphVarDecl& Var = File.Vars.emplace_back();
                if (!ExpectName(Var.Name, Var.Location, "a variable name") || !Expect(EToken::Colon, "':'") ||
                    !ParseType(Var.Type, 0) || !ExpectNewline())
                {
                    return false;
                }
            }
            else if (IsWord("event") || IsWord("function"))
            {
                if (!ParseFunction(File.Functions.emplace_back()))
                {
                    return false;
                }
            }
            else if (IsWord("extends"))
            {
                return Fail(Peek().Location, "'extends' must come first in the file");
            }
            else
            {
                return Fail(Peek().Location, "expected 'var', 'event' or 'function', found " + Describe(Peek()));
            }
            SkipNewlines();
        }
        return true;
    }

    FGraphSourceLocation ErrorLocation;
    std::string Error;

private:
    const FGraphToken& Peek(const size_t Ahead = 0) const
    {
        const size_t Index = Cursor + Ahead;
        return Index < Tokens.size() ? Tokens[Index] : Tokens.back();
    }
    const FGraphToken& Next()
    {
        const FGraphToken& Token = Peek();
        if (Cursor < Tokens.size() - 1)
        {
            ++Cursor;
        }
        return Token;
    }
    bool IsWord(const char* Word, const size_t Ahead = 0) const
    {
        return Peek(Ahead).Kind == EToken::Identifier && Peek(Ahead).Text == Word;
    }
    void SkipNewlines()
    {
        while (Peek().Kind == EToken::Newline)
        {
            Next();
        }
    }

    bool Fail(const FGraphSourceLocation Where, std::string Message)
    {
        ErrorLocation = Where;
        Error = std::move(Message);
        return false;
    }

    static std::string Describe(const FGraphToken& Token)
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

    bool Expect(const EToken Kind, const char* What)
    {
        if (Peek().Kind != Kind)
        {
            return Fail(Peek().Location, std::string("expected ") + What + ", found " + Describe(Peek()));
        }
        Next();
        return true;
    }
    bool ExpectNewline()
    {
        if (Peek().Kind == EToken::EndOfFile)
        {
            return true;
        }
        return Expect(EToken::Newline, "end of line");
    }
    bool ExpectName(std::string& OutName, FGraphSourceLocation& OutLocation, const char* What)
    {
        const FGraphToken& Token = Peek();
        if (Token.Kind != EToken::Identifier || IsKeyword(Token.Text) || Token.Text == "_")
        {
            return Fail(Token.Location, std::string("expected ") + What + ", found " + Describe(Token));
        }
        OutName = Token.Text;
        OutLocation = Token.Location;
        Next();
        return true;
    }

    bool ParseType(FGraphTypeRef& Type, const int Depth)
    {
        if (Depth > MaxNestingDepth)
        {
            return Fail(Peek().Location, "type nested too deeply");
        }
        std::string Name;
        if (!ExpectName(Name, Type.Location, "a type"))
        {
            return false;
        }
        using EKind = FGraphTypeRef::EKind;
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
        if (Name == "array" || Name == "map")
        {
            Type.Kind = Name == "array" ? EKind::Array : EKind::Map;
            const size_t Count = Type.Kind == EKind::Array ? 1 : 2;
            if (!Expect(EToken::Less, "'<'"))
            {
                return false;
            }
            for (size_t Index = 0; Index < Count; ++Index)
            {
                if (Index > 0 && !Expect(EToken::Comma, "','"))
                {
                    return false;
                }
                if (!ParseType(Type.Arguments.emplace_back(), Depth + 1))
                {
                    return false;
                }
            }
            return Expect(EToken::Greater, "'>'");
        }
        Type.Kind = EKind::Named;
        Type.Name = Name;
        return true;
    }

    bool ParseFunction(FGraphFunctionDecl& Function)
    {
        Function.bEvent = IsWord("event");
        Next();
        if (!ExpectName(Function.Name, Function.Location, Function.bEvent ? "an event name" : "a function name"))
        {
            return false;
        }
        if (Peek().Kind == EToken::LParen)
        {
            Next();
            if (Peek().Kind != EToken::RParen)
            {
                for (;;)
                {
                    FGraphParam& Param = Function.Params.emplace_back();
                    if (IsWord("out"))
                    {
                        Next();
                        Param.bOut = true;
                    }
                    if (!ExpectName(Param.Name, Param.Location, "a parameter name") ||
                        !Expect(EToken::Colon, "':'") || !ParseType(Param.Type, 0))
                    {
                        return false;
                    }
                    if (Peek().Kind != EToken::Comma)
                    {
                        break;
                    }
                    Next();
                }
            }
            if (!Expect(EToken::RParen, "')'"))
            {
                return false;
            }
        }
        if (Peek().Kind == EToken::Arrow)
        {
            if (Function.bEvent)
            {
                return Fail(Peek().Location, "an event cannot return a value");
            }
            Next();
            Function.bHasReturn = true;
            if (!ParseType(Function.ReturnType, 0))
            {
                return false;
            }
        }
        if (!ExpectNewline() || !ParseBlock(Function.Body, 0, false))
        {
            return false;
        }
        return ExpectEnd();
    }

    bool ExpectEnd()
    {
        if (!IsWord("end"))
        {
            return Fail(Peek().Location, "expected 'end', found " + Describe(Peek()));
        }
        Next();
        return ExpectNewline();
    }

    /** Reads statements up to (not including) 'end', or 'else' when bAllowElse. */
    bool ParseBlock(std::vector<FGraphStatement>& Body, const int Depth, const bool bAllowElse)
    {
        if (Depth > MaxNestingDepth)
        {
            return Fail(Peek().Location, "blocks nested too deeply");
        }
        for (;;)
        {
            SkipNewlines();
            if (Peek().Kind == EToken::EndOfFile)
            {
                return Fail(Peek().Location, "expected 'end', found end of file");
            }
            if (IsWord("end") || (bAllowElse && IsWord("else")))
            {
                return true;
            }
            if (IsWord("event") || IsWord("function"))
            {
                return Fail(Peek().Location, "expected 'end' before " + Describe(Peek()));
            }
            if (!ParseStatement(Body.emplace_back(), Depth))
            {
                return false;
            }
        }
    }

    bool ParseStatement(FGraphStatement& Statement, const int Depth)
    {
        using EKind = FGraphStatement::EKind;
        Statement.Location = Peek().Location;
        if (IsWord("var"))
        {
            Next();
            Statement.Kind = EKind::Var;
            return ExpectName(Statement.Name, Statement.NameLocation, "a variable name") &&
                   Expect(EToken::Colon, "':'") && ParseType(Statement.Type, 0) && ExpectNewline();
        }
        if (IsWord("print"))
        {
            Next();
            Statement.Kind = EKind::Print;
            if (Peek().Kind != EToken::Newline && Peek().Kind != EToken::EndOfFile)
            {
                for (;;)
                {
                    if (!ParseExpr(Statement.Values.emplace_back(), 0))
                    {
                        return false;
                    }
                    if (Peek().Kind != EToken::Comma)
                    {
                        break;
                    }
                    Next();
                }
            }
            return ExpectNewline();
        }
        if (IsWord("bind"))
        {
            Next();
            Statement.Kind = EKind::Bind;
            return ExpectName(Statement.Name, Statement.NameLocation, "an object variable") &&
                   Expect(EToken::Dot, "'.'") &&
                   ExpectName(Statement.Member, Statement.MemberLocation, "a delegate name") &&
                   Expect(EToken::Arrow, "'->'") &&
                   ExpectName(Statement.Target, Statement.TargetLocation, "an event name") && ExpectNewline();
        }
        if (IsWord("wait"))
        {
            Next();
            if (IsWord("until"))
            {
                Next();
                Statement.Kind = EKind::WaitUntil;
                return ExpectName(Statement.Name, Statement.NameLocation, "a bool variable") &&
                       ParseExpr(Statement.Values.emplace_back(), 0) && ExpectNewline();
            }
            Statement.Kind = EKind::Wait;
            return ParseExpr(Statement.Values.emplace_back(), 0) && ExpectNewline();
        }
        if (IsWord("if") || IsWord("while") || IsWord("repeat"))
        {
            Statement.Kind = IsWord("if") ? EKind::If : (IsWord("while") ? EKind::While : EKind::Repeat);
            Next();
            if (!ParseExpr(Statement.Values.emplace_back(), 0) || !ExpectNewline() ||
                !ParseBlock(Statement.Body, Depth + 1, Statement.Kind == EKind::If))
            {
                return false;
            }
            if (Statement.Kind == EKind::If && IsWord("else"))
            {
                Next();
                if (!ExpectNewline() || !ParseBlock(Statement.ElseBody, Depth + 1, false))
                {
                    return false;
                }
            }
            return ExpectEnd();
        }
        if (IsWord("return"))
        {
            Next();
            Statement.Kind = EKind::Return;
            if (Peek().Kind != EToken::Newline && Peek().Kind != EToken::EndOfFile)
            {
                if (!ParseExpr(Statement.Values.emplace_back(), 0))
                {
                    return false;
                }
            }
            return ExpectNewline();
        }
        if (Peek().Kind == EToken::Identifier && Peek(1).Kind == EToken::Equals)
        {
            Statement.Kind = EKind::Assign;
            if (!ExpectName(Statement.Name, Statement.NameLocation, "a variable name"))
            {
                return false;
            }
            Next();
            return ParseExpr(Statement.Values.emplace_back(), 0) && ExpectNewline();
        }
        const bool bSelfCall = IsWord("self") && Peek(1).Kind == EToken::Dot;
        if (Peek().Kind != EToken::Identifier || (IsKeyword(Peek().Text) && !bSelfCall))
        {
            return Fail(Peek().Location, "expected a statement, found " + Describe(Peek()));
        }
        Statement.Kind = EKind::Call;
        FGraphExpr& Call = Statement.Values.emplace_back();
        if (!ParseExpr(Call, 0))
        {
            return false;
        }
        if (Call.Kind != FGraphExpr::EKind::Call)
        {
            return Fail(Call.Location, "expected a statement: only calls can stand alone");
        }
        return ExpectNewline();
    }

    bool ParseArguments(std::vector<FGraphExpr>& Arguments, const int Depth)
    {
        if (!Expect(EToken::LParen, "'('"))
        {
            return false;
        }
        if (Peek().Kind != EToken::RParen)
        {
            for (;;)
            {
                if (!ParseExpr(Arguments.emplace_back(), Depth + 1))
                {
                    return false;
                }
                if (Peek().Kind != EToken::Comma)
                {
                    break;
                }
                Next();
            }
        }
        return Expect(EToken::RParen, "')'");
    }

    bool ParseExpr(FGraphExpr& Expr, const int Depth)
    {
        using EKind = FGraphExpr::EKind;
        if (Depth > MaxNestingDepth)
        {
            return Fail(Peek().Location, "expression nested too deeply");
        }
        const FGraphToken& Token = Peek();
        Expr.Location = Token.Location;
        switch (Token.Kind)
        {
        case EToken::Int:
            Expr.Kind = EKind::IntLiteral;
            Expr.IntValue = Token.IntValue;
            Next();
            return true;
        case EToken::Float:
            Expr.Kind = EKind::FloatLiteral;
            Expr.FloatValue = Token.FloatValue;
            Next();
            return true;
        case EToken::String:
            Expr.Kind = EKind::StringLiteral;
            Expr.Text = Token.Text;
            Next();
            return true;
        case EToken::Identifier: break;
        default: return Fail(Token.Location, "expected a value, found " + Describe(Token));
        }

        const std::string Word = Token.Text;
        if (Word == "true" || Word == "false")
        {
            Expr.Kind = EKind::BoolLiteral;
            Expr.BoolValue = Word == "true";
            Next();
            return true;
        }
        if (Word == "none" || Word == "self")
        {
            Next();
            if (Word == "self" && Peek().Kind == EToken::Dot)
            {
                return ParseQualified(Expr, Word, Token.Location, Depth);
            }
            Expr.Kind = Word == "none" ? EKind::NoneLiteral : EKind::SelfLiteral;
            return true;
        }
        if (Word == "_")
        {
            Expr.Kind = EKind::Unconnected;
            Next();
            return true;
        }
        if (IsKeyword(Word))
        {
            return Fail(Token.Location, "expected a value, found " + Describe(Token));
        }
        const FGraphSourceLocation WordLocation = Token.Location;
        Next();
        if ((Word == "Vector" || Word == "Vector2D") && Peek().Kind == EToken::LParen)
        {
            Expr.Kind = Word == "Vector" ? EKind::VectorLiteral : EKind::Vector2DLiteral;
            return ParseArguments(Expr.Arguments, Depth);
        }
        if (Peek().Kind == EToken::Dot)
        {
            return ParseQualified(Expr, Word, WordLocation, Depth);
        }
        Expr.Name = Word;
        if (Peek().Kind == EToken::LParen)
        {
            Expr.Kind = EKind::Call;
            return ParseArguments(Expr.Arguments, Depth);
        }
        Expr.Kind = EKind::Identifier;
        return true;
    }

    /** After `Qualifier`, reads `.Name` and an optional argument list. */
    bool ParseQualified(FGraphExpr& Expr, const std::string& Qualifier, const FGraphSourceLocation QualifierLocation,
                        const int Depth)
    {
        Next(); // the dot
        Expr.Qualifier = Qualifier;
        Expr.QualifierLocation = QualifierLocation;
        FGraphSourceLocation NameLocation;
        if (!ExpectName(Expr.Name, NameLocation, "a name after '.'"))
        {
            return false;
        }
        Expr.Location = NameLocation;
        if (Peek().Kind == EToken::LParen)
        {
            Expr.Kind = FGraphExpr::EKind::Call;
            return ParseArguments(Expr.Arguments, Depth);
        }
        Expr.Kind = FGraphExpr::EKind::Member;
        return true;
    }

    std::vector<FGraphToken> Tokens;
    size_t Cursor = 0;
};
} // namespace

bool FGraphParser::Parse(const std::string_view Source, FGraphFile& OutFile, FGraphSourceLocation& OutErrorLocation,
                         std::string& OutError)
{
    std::vector<FGraphToken> Tokens;
    if (!FGraphLexer::Tokenize(Source, Tokens, OutErrorLocation, OutError))
    {
        return false;
    }
    FParserImpl Parser(std::move(Tokens));
    if (!Parser.ParseFile(OutFile))
    {
        OutErrorLocation = Parser.ErrorLocation;
        OutError = Parser.Error;
        return false;
    }
    return true;
}
