#include "HeaderParser.h"

#include "Tokenizer.h"

#include <utility>

namespace
{
struct FSpecifier
{
    std::string Name;
    std::string Value;
};

bool StartsWith(const std::string& Text, const std::string& Prefix)
{
    return Text.compare(0, Prefix.size(), Prefix) == 0;
}

bool EndsWith(const std::string& Text, const std::string& Suffix)
{
    return Text.size() >= Suffix.size() && Text.compare(Text.size() - Suffix.size(), Suffix.size(), Suffix) == 0;
}

bool IsAccessSpecifier(const std::string& Word)
{
    return Word == "public" || Word == "protected" || Word == "private";
}

bool IsClassMarkup(const std::string& Word)
{
    return Word == "UFUNCTION" || Word == "UPROPERTY" || Word == "GENERATED_BODY" || Word == "GENERATED_UCLASS_BODY";
}

bool IsTypeMarkup(const std::string& Word)
{
    return Word == "UCLASS" || Word == "UENUM" || Word == "USTRUCT" || Word == "UINTERFACE" ||
           StartsWith(Word, "DECLARE_DYNAMIC_");
}

/** Parameter counts of the DECLARE_DYNAMIC_MULTICAST_DELEGATE family, by macro suffix. */
int DelegateParamCount(const std::string& Suffix)
{
    static const std::pair<const char*, int> Counts[] = {
        {"", 0},           {"_OneParam", 1},   {"_TwoParams", 2},   {"_ThreeParams", 3}, {"_FourParams", 4},
        {"_FiveParams", 5}, {"_SixParams", 6}, {"_SevenParams", 7}, {"_EightParams", 8}, {"_NineParams", 9},
    };
    for (const auto& [Name, Count] : Counts)
    {
        if (Suffix == Name)
        {
            return Count;
        }
    }
    return -1;
}

class FParser
{
public:
    FParser(const std::string& InPath, std::vector<FToken> InTokens, FHeaderModel& InModel, FReflectorError& InError)
        : Path(InPath), Tokens(std::move(InTokens)), Model(InModel), Error(InError)
    {
    }

    bool ParseFile()
    {
        std::vector<int> OpenBraceLines;
        while (!AtEnd())
        {
            const FToken& Token = Cur();
            if (Token.IsIdentifier() && (IsTypeMarkup(Token.Text) || IsClassMarkup(Token.Text)))
            {
                if (IsClassMarkup(Token.Text))
                {
                    const std::string What = StartsWith(Token.Text, "GENERATED_") ? "GENERATED_BODY()" : Token.Text;
                    return Fail(Token.Line, What + " outside a UCLASS");
                }
                if (!OpenBraceLines.empty())
                {
                    return Fail(Token.Line, Token.Text + " must be declared at global scope");
                }
                if (!ParseTypeMarkup())
                {
                    return false;
                }
                continue;
            }
            if (Token.Is("{"))
            {
                OpenBraceLines.push_back(Token.Line);
            }
            else if (Token.Is("}"))
            {
                if (OpenBraceLines.empty())
                {
                    return Fail(Token.Line, "unbalanced '}'");
                }
                OpenBraceLines.pop_back();
            }
            Advance();
        }
        if (!OpenBraceLines.empty())
        {
            return Fail(OpenBraceLines.back(), "unbalanced '{': no matching '}'");
        }
        return true;
    }

private:
    const FToken& Cur() const { return Tokens[Index]; }
    const FToken& Next(const size_t Offset = 1) const
    {
        return Tokens[Index + Offset < Tokens.size() ? Index + Offset : Tokens.size() - 1];
    }
    void Advance()
    {
        if (Index + 1 < Tokens.size())
        {
            ++Index;
        }
    }
    bool AtEnd() const { return Cur().Kind == ETokenKind::EndOfFile; }

    bool Fail(const int Line, const std::string& Message)
    {
        Error = FReflectorError{Path, Line, Message};
        return false;
    }

    bool Expect(const char* Text, const std::string& Context)
    {
        if (!Cur().Is(Text))
        {
            return Fail(Cur().Line, std::string("expected '") + Text + "' " + Context + DescribeFound());
        }
        Advance();
        return true;
    }

    std::string DescribeFound() const
    {
        return AtEnd() ? ", found end of file" : ", found '" + Cur().Text + "'";
    }

    bool ExpectIdentifier(std::string& OutName, const std::string& Context)
    {
        if (!Cur().IsIdentifier())
        {
            return Fail(Cur().Line, "expected " + Context + DescribeFound());
        }
        OutName = Cur().Text;
        Advance();
        return true;
    }

    /** Skips a balanced `{...}` starting at the current `{`. */
    bool SkipBraces() { return SkipBalanced("{", "}"); }

    /** Skips a balanced `(...)` starting at the current `(`. */
    bool SkipParens() { return SkipBalanced("(", ")"); }

    /** Skips from the current Open token past its matching Close, nested pairs included. */
    bool SkipBalanced(const char* Open, const char* Close)
    {
        const int OpenLine = Cur().Line;
        int Depth = 0;
        do
        {
            if (AtEnd())
            {
                return Fail(OpenLine, std::string("unbalanced '") + Open + "': no matching '" + Close + "'");
            }
            if (Cur().Is(Open))
            {
                ++Depth;
            }
            else if (Cur().Is(Close))
            {
                --Depth;
            }
            Advance();
        } while (Depth > 0);
        return true;
    }

    /** Reads `(A, B = x, meta=(...))` after a markup macro name. */
    bool ParseSpecifiers(const std::string& Macro, std::vector<FSpecifier>& OutSpecifiers)
    {
        if (!Expect("(", "after " + Macro))
        {
            return false;
        }
        const int OpenLine = Tokens[Index - 1].Line;
        while (!Cur().Is(")"))
        {
            if (AtEnd())
            {
                return Fail(OpenLine, "unbalanced '(': no matching ')'");
            }
            FSpecifier Specifier;
            if (!ExpectIdentifier(Specifier.Name, "a specifier in " + Macro + "()"))
            {
                return false;
            }
            if (Cur().Is("="))
            {
                Advance();
                int Depth = 0;
                while (!(Depth == 0 && (Cur().Is(",") || Cur().Is(")"))))
                {
                    if (AtEnd())
                    {
                        return Fail(OpenLine, "unbalanced '(': no matching ')'");
                    }
                    Depth += Cur().Is("(") ? 1 : Cur().Is(")") ? -1 : 0;
                    Specifier.Value += Cur().Text;
                    Advance();
                }
            }
            OutSpecifiers.push_back(Specifier);
            if (Cur().Is(","))
            {
                Advance();
            }
            else if (!Cur().Is(")"))
            {
                return Fail(Cur().Line, "expected ',' or ')' in " + Macro + "()" + DescribeFound());
            }
        }
        Advance();
        return true;
    }

    static bool HasSpecifier(const std::vector<FSpecifier>& Specifiers, const char* Name)
    {
        for (const FSpecifier& Specifier : Specifiers)
        {
            if (Specifier.Name == Name && Specifier.Value != "false")
            {
                return true;
            }
        }
        return false;
    }

    bool ParseTypeMarkup()
    {
        const FToken Token = Cur();
        if (Token.Text == "UCLASS")
        {
            return ParseClass();
        }
        if (Token.Text == "UENUM")
        {
            return ParseEnum();
        }
        if (StartsWith(Token.Text, "DECLARE_DYNAMIC_MULTICAST_DELEGATE"))
        {
            return ParseDelegate();
        }
        if (StartsWith(Token.Text, "DECLARE_DYNAMIC_"))
        {
            if (!Next().Is("("))
            {
                // An identifier that merely starts like the macros, e.g. in an unrelated declaration.
                Advance();
                return true;
            }
            return Fail(Token.Line, Token.Text + " is not supported; use DECLARE_DYNAMIC_MULTICAST_DELEGATE*");
        }
        return Fail(Token.Line, Token.Text + " is not supported");
    }

    bool ParseType(FTypeSyntax& Out)
    {
        Out = FTypeSyntax{};
        Out.Line = Cur().Line;
        if (Cur().Is("const"))
        {
            Out.bConst = true;
            Advance();
        }
        if (Cur().Is("class") || Cur().Is("struct") || Cur().Is("enum"))
        {
            Advance();
        }
        if (!ExpectIdentifier(Out.BaseName, "a type name"))
        {
            return false;
        }
        while (Cur().Is("::") && Next().IsIdentifier())
        {
            Out.BaseName += "::" + Next().Text;
            Advance();
            Advance();
        }
        if (Cur().Is("<"))
        {
            Advance();
            while (true)
            {
                FTypeSyntax Arg;
                if (!ParseType(Arg))
                {
                    return false;
                }
                Out.TemplateArgs.push_back(Arg);
                if (Cur().Is(","))
                {
                    Advance();
                    continue;
                }
                if (!Expect(">", "to close the template arguments of '" + Out.BaseName + "'"))
                {
                    return false;
                }
                break;
            }
        }
        if (Cur().Is("const"))
        {
            Out.bConst = true;
            Advance();
        }
        while (Cur().Is("*"))
        {
            ++Out.PointerCount;
            Advance();
            if (Cur().Is("const"))
            {
                Out.bConstPointer = true;
                Advance();
            }
        }
        if (Cur().Is("&"))
        {
            Out.bReference = true;
            Advance();
        }
        else if (Cur().Is("&&"))
        {
            Out.bRvalueReference = true;
            Advance();
        }
        return true;
    }

    /** Skips a default argument up to the `,` or `)` that ends it. */
    bool SkipDefaultArgument()
    {
        const int StartLine = Cur().Line;
        // Open brackets; a `<` counts as one only after a name, so `A < B` in an expression stays a comparison.
        std::vector<char> Open;
        while (!(Open.empty() && (Cur().Is(",") || Cur().Is(")"))))
        {
            if (AtEnd() || (Open.empty() && (Cur().Is(";") || Cur().Is("}"))))
            {
                return Fail(StartLine, "unterminated default argument");
            }
            const std::string& Text = Cur().Kind == ETokenKind::Punctuation ? Cur().Text : std::string();
            if (Text == "(" || Text == "[" || Text == "{")
            {
                Open.push_back(Text[0]);
            }
            else if (Text == "<" && Tokens[Index - 1].IsIdentifier())
            {
                Open.push_back('<');
            }
            else if (Text == ">" && !Open.empty() && Open.back() == '<')
            {
                Open.pop_back();
            }
            else if (Text == ")" || Text == "]" || Text == "}")
            {
                const char Opener = Text == ")" ? '(' : Text == "]" ? '[' : '{';
                while (!Open.empty() && Open.back() == '<')
                {
                    Open.pop_back();
                }
                if (Open.empty() || Open.back() != Opener)
                {
                    return Fail(Cur().Line, "unbalanced '" + Text + "' in a default argument");
                }
                Open.pop_back();
            }
            Advance();
        }
        return true;
    }

    bool ParseParam(FParamDecl& Out, const std::string& Owner, const size_t Position)
    {
        if (Cur().Is("UPARAM"))
        {
            Advance();
            if (!Cur().Is("(") || !SkipParens())
            {
                return Fail(Cur().Line, "expected '(' after UPARAM");
            }
        }
        Out.Line = Cur().Line;
        if (!ParseType(Out.Syntax))
        {
            return false;
        }
        if (!Cur().IsIdentifier())
        {
            return Fail(Out.Line, "parameter " + std::to_string(Position) + " of '" + Owner + "' needs a name");
        }
        Out.Name = Cur().Text;
        Advance();
        if (Cur().Is("["))
        {
            return Fail(Cur().Line, "array parameter '" + Out.Name + "' is not supported");
        }
        if (Cur().Is("="))
        {
            Advance();
            return SkipDefaultArgument();
        }
        return true;
    }

    bool ParseClass()
    {
        const int MarkupLine = Cur().Line;
        Advance();
        std::vector<FSpecifier> Specifiers;
        if (!ParseSpecifiers("UCLASS", Specifiers))
        {
            return false;
        }
        FClassDecl Class;
        bool bStructKeyword = false;
        if (Cur().Is("struct"))
        {
            bStructKeyword = true;
        }
        else if (!Cur().Is("class"))
        {
            return Fail(Cur().Line, "expected 'class' after UCLASS()" + DescribeFound());
        }
        Advance();
        Class.Line = Cur().Line;
        std::string Word;
        if (!ExpectIdentifier(Word, "a class name"))
        {
            return false;
        }
        if (EndsWith(Word, "_API") && Cur().IsIdentifier())
        {
            Class.bRequiredAPI = true;
            Word = Cur().Text;
            Advance();
        }
        Class.Name = Word;
        if (Class.Name.size() < 2 || (Class.Name[0] != 'U' && Class.Name[0] != 'A'))
        {
            return Fail(Class.Line, "class '" + Class.Name + "' must be named with a 'U' or 'A' prefix");
        }
        if (Cur().Is("final"))
        {
            Advance();
        }
        if (!Cur().Is(":"))
        {
            return Fail(Cur().Line, "UCLASS '" + Class.Name + "' must derive from a UObject class");
        }
        Advance();
        if (Cur().Is("virtual"))
        {
            Advance();
        }
        if (Cur().Is("public"))
        {
            Advance();
        }
        else if (!bStructKeyword || Cur().Is("private") || Cur().Is("protected"))
        {
            return Fail(Cur().Line, "UCLASS '" + Class.Name + "' must derive publicly from its super class");
        }
        if (!ExpectIdentifier(Class.SuperName, "a super class name"))
        {
            return false;
        }
        if (Class.SuperName.size() < 2 || (Class.SuperName[0] != 'U' && Class.SuperName[0] != 'A') || Cur().Is("<") ||
            Cur().Is("::"))
        {
            return Fail(Class.Line, "super class '" + Class.SuperName + "' of '" + Class.Name + "' is not a UObject class");
        }
        // Further bases (plain interfaces) are allowed and not reflected.
        while (!Cur().Is("{"))
        {
            if (AtEnd() || Cur().Is(";"))
            {
                return Fail(MarkupLine, "UCLASS must be followed by a class definition");
            }
            Advance();
        }
        if (!ParseClassBody(Class, bStructKeyword ? EMemberAccess::Public : EMemberAccess::Private))
        {
            return false;
        }
        if (!Expect(";", "after the definition of '" + Class.Name + "'"))
        {
            return false;
        }
        if (Class.GeneratedBodyLine == 0)
        {
            return Fail(Class.Line, "missing GENERATED_BODY() in class '" + Class.Name + "'");
        }
        for (const FClassDecl& Existing : Model.Classes)
        {
            if (Existing.GeneratedBodyLine == Class.GeneratedBodyLine)
            {
                return Fail(Class.GeneratedBodyLine, "GENERATED_BODY() of '" + Class.Name + "' shares its line with '" +
                                                         Existing.Name + "'");
            }
        }
        Model.Classes.push_back(std::move(Class));
        return true;
    }

    bool ParseClassBody(FClassDecl& Class, EMemberAccess Access)
    {
        const int OpenLine = Cur().Line;
        Advance();
        while (!Cur().Is("}"))
        {
            if (AtEnd())
            {
                return Fail(OpenLine, "unbalanced '{': no matching '}' for class '" + Class.Name + "'");
            }
            const FToken& Token = Cur();
            if (Token.IsIdentifier() && IsAccessSpecifier(Token.Text) && Next().Is(":"))
            {
                Access = Token.Text == "public"      ? EMemberAccess::Public
                         : Token.Text == "protected" ? EMemberAccess::Protected
                                                     : EMemberAccess::Private;
                Advance();
                Advance();
                continue;
            }
            if (Token.Is("GENERATED_BODY") || Token.Is("GENERATED_UCLASS_BODY"))
            {
                if (Class.GeneratedBodyLine != 0)
                {
                    return Fail(Token.Line, "duplicate GENERATED_BODY() in class '" + Class.Name + "'");
                }
                Class.GeneratedBodyLine = Token.Line;
                Advance();
                if (!Expect("(", "after GENERATED_BODY") || !Expect(")", "after GENERATED_BODY("))
                {
                    return false;
                }
                if (Cur().Is(";"))
                {
                    Advance();
                }
                // The generated body ends in a private section.
                Access = EMemberAccess::Private;
                continue;
            }
            if (Token.Is("UFUNCTION"))
            {
                if (!ParseFunction(Class, Access))
                {
                    return false;
                }
                continue;
            }
            if (Token.Is("UPROPERTY"))
            {
                if (!ParseProperty(Class, Access))
                {
                    return false;
                }
                continue;
            }
            if (Token.IsIdentifier() && IsTypeMarkup(Token.Text) && Next().Is("("))
            {
                return Fail(Token.Line, Token.Text + " cannot be nested inside class '" + Class.Name + "'");
            }
            if (!SkipMember(OpenLine, Class.Name))
            {
                return false;
            }
        }
        Advance();
        return true;
    }

    /** Skips one member that carries no markup: a declaration up to `;`, or a definition with a body. */
    bool SkipMember(const int ClassOpenLine, const std::string& ClassName)
    {
        bool bFirst = true;
        int Depth = 0;
        while (true)
        {
            const FToken& Token = Cur();
            if (AtEnd())
            {
                return Fail(ClassOpenLine, "unbalanced '{': no matching '}' for class '" + ClassName + "'");
            }
            if (Depth == 0 && !bFirst)
            {
                if (Token.Is("}") || (Token.IsIdentifier() && IsClassMarkup(Token.Text)) ||
                    (Token.IsIdentifier() && IsAccessSpecifier(Token.Text) && Next().Is(":")))
                {
                    return true;
                }
            }
            if (Token.Is("}"))
            {
                if (Depth == 0)
                {
                    return true;
                }
                return Fail(Token.Line, "unbalanced '}'");
            }
            bFirst = false;
            if (Token.Is("(") || Token.Is("["))
            {
                ++Depth;
            }
            else if (Token.Is(")") || Token.Is("]"))
            {
                if (--Depth < 0)
                {
                    return Fail(Token.Line, "unbalanced '" + Token.Text + "'");
                }
            }
            else if (Token.Is("{"))
            {
                if (!SkipBraces())
                {
                    return false;
                }
                if (Depth == 0)
                {
                    if (Cur().Is(";"))
                    {
                        Advance();
                    }
                    return true;
                }
                continue;
            }
            else if (Token.Is(";") && Depth == 0)
            {
                Advance();
                return true;
            }
            Advance();
        }
    }

    bool ParseFunction(FClassDecl& Class, const EMemberAccess Access)
    {
        const int MarkupLine = Cur().Line;
        Advance();
        std::vector<FSpecifier> Specifiers;
        if (!ParseSpecifiers("UFUNCTION", Specifiers))
        {
            return false;
        }
        for (const char* Unsupported :
             {"BlueprintImplementableEvent", "BlueprintNativeEvent", "Server", "Client", "NetMulticast"})
        {
            if (HasSpecifier(Specifiers, Unsupported))
            {
                return Fail(MarkupLine, std::string("UFUNCTION specifier '") + Unsupported + "' is not supported");
            }
        }
        FFunctionDecl Function;
        Function.Access = Access;
        Function.bBlueprintPure = HasSpecifier(Specifiers, "BlueprintPure");
        Function.bBlueprintCallable = Function.bBlueprintPure || HasSpecifier(Specifiers, "BlueprintCallable");
        while (Cur().IsIdentifier())
        {
            const std::string& Word = Cur().Text;
            if (Word == "static")
            {
                Function.bStatic = true;
            }
            else if (Word == "virtual")
            {
                Function.bVirtual = true;
            }
            else if (Word == "friend" || Word == "template")
            {
                return Fail(Cur().Line, "UFUNCTION cannot be a " + Word + " declaration");
            }
            else if (Word != "inline" && Word != "FORCEINLINE" && Word != "FORCENOINLINE" && Word != "explicit" &&
                     Word != "constexpr")
            {
                break;
            }
            Advance();
        }
        if (Function.bStatic && Function.bVirtual)
        {
            return Fail(Cur().Line, "a UFUNCTION cannot be both static and virtual");
        }
        const int TypeLine = Cur().Line;
        if (Cur().Is("UPARAM"))
        {
            return Fail(TypeLine, "UPARAM on a return value is not supported");
        }
        FTypeSyntax ReturnSyntax;
        if (!ParseType(ReturnSyntax))
        {
            return false;
        }
        if (Cur().Is("("))
        {
            return Fail(TypeLine, "UFUNCTION must be a member function with a return type (constructors are not supported)");
        }
        Function.Line = Cur().Line;
        if (!ExpectIdentifier(Function.Name, "a function name"))
        {
            return false;
        }
        if (Function.Name == "operator")
        {
            return Fail(Function.Line, "operators cannot be UFUNCTIONs");
        }
        if (!(ReturnSyntax.BaseName == "void" && ReturnSyntax.PointerCount == 0 && !ReturnSyntax.bReference &&
              ReturnSyntax.TemplateArgs.empty()))
        {
            Function.bHasReturn = true;
            Function.Return.Name = "ReturnValue";
            Function.Return.Syntax = ReturnSyntax;
            Function.Return.Line = ReturnSyntax.Line;
        }
        if (!Expect("(", "after the function name '" + Function.Name + "'"))
        {
            return false;
        }
        if (Cur().Is("void") && Next().Is(")"))
        {
            Advance();
        }
        while (!Cur().Is(")"))
        {
            FParamDecl Param;
            if (!ParseParam(Param, Function.Name, Function.Params.size() + 1))
            {
                return false;
            }
            Function.Params.push_back(std::move(Param));
            if (Cur().Is(","))
            {
                Advance();
            }
            else if (!Cur().Is(")"))
            {
                return Fail(Cur().Line, "expected ',' or ')' in the parameters of '" + Function.Name + "'" + DescribeFound());
            }
        }
        Advance();
        return ParseFunctionTail(Function) && AddFunction(Class, std::move(Function));
    }

    bool ParseFunctionTail(FFunctionDecl& Function)
    {
        while (true)
        {
            if (Cur().Is("const"))
            {
                Function.bConst = true;
                Advance();
            }
            else if (Cur().Is("override") || Cur().Is("final"))
            {
                Advance();
            }
            else if (Cur().Is("noexcept"))
            {
                Advance();
                if (Cur().Is("(") && !SkipParens())
                {
                    return false;
                }
            }
            else if (Cur().Is("="))
            {
                Advance();
                if (!(Cur().Is("0") || Cur().Is("default") || Cur().Is("delete")))
                {
                    return Fail(Cur().Line, "unexpected '" + Cur().Text + "' after '=' in the declaration of '" +
                                                Function.Name + "'");
                }
                Advance();
            }
            else
            {
                break;
            }
        }
        if (Function.bStatic && Function.bConst)
        {
            return Fail(Function.Line, "static function '" + Function.Name + "' cannot be const");
        }
        if (Cur().Is(";"))
        {
            Advance();
            return true;
        }
        if (Cur().Is("{"))
        {
            return SkipBraces();
        }
        return Fail(Cur().Line, "expected ';' or a body after the declaration of '" + Function.Name + "'" + DescribeFound());
    }

    bool AddFunction(FClassDecl& Class, FFunctionDecl Function)
    {
        for (const FFunctionDecl& Existing : Class.Functions)
        {
            if (Existing.Name == Function.Name)
            {
                return Fail(Function.Line, "duplicate function name '" + Function.Name + "' in class '" + Class.Name +
                                               "' (first declared on line " + std::to_string(Existing.Line) + ")");
            }
        }
        for (const FPropertyDecl& Existing : Class.Properties)
        {
            if (Existing.Name == Function.Name)
            {
                return Fail(Function.Line, "function '" + Function.Name + "' has the name of a property of '" + Class.Name + "'");
            }
        }
        for (size_t I = 0; I < Function.Params.size(); ++I)
        {
            if (Function.bHasReturn && Function.Params[I].Name == "ReturnValue")
            {
                return Fail(Function.Params[I].Line, "parameter name 'ReturnValue' is reserved for the result of '" +
                                                         Function.Name + "'");
            }
        }
        Class.Functions.push_back(std::move(Function));
        return true;
    }

    bool ParseProperty(FClassDecl& Class, const EMemberAccess Access)
    {
        Advance();
        std::vector<FSpecifier> Specifiers;
        if (!ParseSpecifiers("UPROPERTY", Specifiers))
        {
            return false;
        }
        FPropertyDecl Property;
        Property.Access = Access;
        Property.bEdit = HasSpecifier(Specifiers, "EditAnywhere");
        Property.bBlueprintReadOnly = HasSpecifier(Specifiers, "BlueprintReadOnly");
        Property.bBlueprintVisible = Property.bBlueprintReadOnly || HasSpecifier(Specifiers, "BlueprintReadWrite");
        Property.bBlueprintAssignable = HasSpecifier(Specifiers, "BlueprintAssignable");
        Property.bTransient = HasSpecifier(Specifiers, "Transient");
        if (Cur().Is("static"))
        {
            return Fail(Cur().Line, "a UPROPERTY cannot be static");
        }
        if (Cur().Is("mutable"))
        {
            Advance();
        }
        if (!ParseType(Property.Syntax))
        {
            return false;
        }
        Property.Line = Cur().Line;
        if (!ExpectIdentifier(Property.Name, "a property name"))
        {
            return false;
        }
        if (Cur().Is("("))
        {
            return Fail(Property.Line, "UPROPERTY must be followed by a member variable, not a function");
        }
        if (Cur().Is(":"))
        {
            return Fail(Property.Line, "bit-field property '" + Property.Name + "' is not supported");
        }
        if (Cur().Is("["))
        {
            return Fail(Property.Line, "fixed-size array property '" + Property.Name + "' is not supported");
        }
        if (Cur().Is(","))
        {
            return Fail(Property.Line, "declare one variable per UPROPERTY");
        }
        if (Cur().Is("{"))
        {
            if (!SkipBraces())
            {
                return false;
            }
        }
        else if (Cur().Is("="))
        {
            while (!Cur().Is(";"))
            {
                if (AtEnd() || Cur().Is("}"))
                {
                    return Fail(Property.Line, "expected ';' after the initializer of '" + Property.Name + "'");
                }
                if (Cur().Is("{"))
                {
                    if (!SkipBraces())
                    {
                        return false;
                    }
                    continue;
                }
                if (Cur().Is("("))
                {
                    if (!SkipParens())
                    {
                        return false;
                    }
                    continue;
                }
                Advance();
            }
        }
        if (!Expect(";", "after the property '" + Property.Name + "'"))
        {
            return false;
        }
        for (const FPropertyDecl& Existing : Class.Properties)
        {
            if (Existing.Name == Property.Name)
            {
                return Fail(Property.Line, "duplicate property name '" + Property.Name + "' in class '" + Class.Name + "'");
            }
        }
        for (const FFunctionDecl& Existing : Class.Functions)
        {
            if (Existing.Name == Property.Name)
            {
                return Fail(Property.Line, "property '" + Property.Name + "' has the name of a function of '" + Class.Name + "'");
            }
        }
        Class.Properties.push_back(std::move(Property));
        return true;
    }

    bool ParseEnum()
    {
        Advance();
        std::vector<FSpecifier> Specifiers;
        if (!ParseSpecifiers("UENUM", Specifiers))
        {
            return false;
        }
        if (!Expect("enum", "after UENUM()"))
        {
            return false;
        }
        FEnumDecl Enum;
        if (Cur().Is("class") || Cur().Is("struct"))
        {
            Enum.bEnumClass = true;
            Advance();
        }
        Enum.Line = Cur().Line;
        if (!ExpectIdentifier(Enum.Name, "an enum name"))
        {
            return false;
        }
        if (Cur().Is(":"))
        {
            Advance();
            while (Cur().IsIdentifier())
            {
                Enum.UnderlyingType += (Enum.UnderlyingType.empty() ? "" : " ") + Cur().Text;
                Advance();
            }
        }
        if (!Expect("{", "after UENUM '" + Enum.Name + "' (a definition is needed)"))
        {
            return false;
        }
        const int OpenLine = Tokens[Index - 1].Line;
        while (!Cur().Is("}"))
        {
            std::string Enumerator;
            if (!ExpectIdentifier(Enumerator, "an enumerator of '" + Enum.Name + "'"))
            {
                return false;
            }
            for (const std::string& Existing : Enum.Enumerators)
            {
                if (Existing == Enumerator)
                {
                    return Fail(Tokens[Index - 1].Line, "duplicate enumerator '" + Enumerator + "'");
                }
            }
            Enum.Enumerators.push_back(Enumerator);
            if (Cur().Is("UMETA"))
            {
                Advance();
                if (!Cur().Is("(") || !SkipParens())
                {
                    return Fail(Cur().Line, "expected '(' after UMETA");
                }
            }
            if (Cur().Is("="))
            {
                Advance();
                int Depth = 0;
                while (!(Depth == 0 && (Cur().Is(",") || Cur().Is("}"))))
                {
                    if (AtEnd() || Cur().Is(";"))
                    {
                        return Fail(OpenLine, "unbalanced '{': no matching '}' for enum '" + Enum.Name + "'");
                    }
                    Depth += Cur().Is("(") ? 1 : Cur().Is(")") ? -1 : 0;
                    Advance();
                }
                if (Cur().Is("UMETA"))
                {
                    Advance();
                    if (!Cur().Is("(") || !SkipParens())
                    {
                        return Fail(Cur().Line, "expected '(' after UMETA");
                    }
                }
            }
            if (Cur().Is(","))
            {
                Advance();
            }
            else if (!Cur().Is("}"))
            {
                return Fail(Cur().Line, "expected ',' or '}' in enum '" + Enum.Name + "'" + DescribeFound());
            }
        }
        Advance();
        if (!Expect(";", "after the definition of enum '" + Enum.Name + "'"))
        {
            return false;
        }
        Model.Enums.push_back(std::move(Enum));
        return true;
    }

    bool ParseDelegate()
    {
        const FToken Macro = Cur();
        const int Count = DelegateParamCount(Macro.Text.substr(std::string("DECLARE_DYNAMIC_MULTICAST_DELEGATE").size()));
        if (Count < 0)
        {
            return Fail(Macro.Line, Macro.Text + " is not supported");
        }
        Advance();
        if (!Expect("(", "after " + Macro.Text))
        {
            return false;
        }
        FDelegateDecl Delegate;
        Delegate.Line = Macro.Line;
        if (!ExpectIdentifier(Delegate.Name, "a delegate type name"))
        {
            return false;
        }
        if (Delegate.Name.size() < 2 || Delegate.Name[0] != 'F')
        {
            return Fail(Macro.Line, "delegate type '" + Delegate.Name + "' must be named with an 'F' prefix");
        }
        const std::string CountError = Macro.Text + " expects the delegate name and " + std::to_string(Count) +
                                       " type/name pair" + (Count == 1 ? "" : "s");
        while (Cur().Is(","))
        {
            Advance();
            if (static_cast<int>(Delegate.Params.size()) == Count)
            {
                return Fail(Macro.Line, CountError);
            }
            FParamDecl Param;
            Param.Line = Cur().Line;
            if (!ParseType(Param.Syntax))
            {
                return false;
            }
            if (!Expect(",", "between the type and the name of a delegate parameter"))
            {
                return false;
            }
            if (!ExpectIdentifier(Param.Name, "a delegate parameter name"))
            {
                return false;
            }
            for (const FParamDecl& Existing : Delegate.Params)
            {
                if (Existing.Name == Param.Name)
                {
                    return Fail(Param.Line, "duplicate parameter name '" + Param.Name + "' in delegate '" + Delegate.Name + "'");
                }
            }
            Delegate.Params.push_back(std::move(Param));
        }
        if (!Cur().Is(")"))
        {
            return Fail(Cur().Line, "expected ')' to close " + Macro.Text + DescribeFound());
        }
        if (static_cast<int>(Delegate.Params.size()) != Count)
        {
            return Fail(Macro.Line, CountError);
        }
        Advance();
        if (Cur().Is(";"))
        {
            Advance();
        }
        for (const FDelegateDecl& Existing : Model.Delegates)
        {
            if (Existing.Line == Delegate.Line)
            {
                // The generated macro is named after the line, so two on one line would collide.
                return Fail(Delegate.Line, "declare one dynamic delegate per line");
            }
        }
        Model.Delegates.push_back(std::move(Delegate));
        return true;
    }

    const std::string& Path;
    std::vector<FToken> Tokens;
    FHeaderModel& Model;
    FReflectorError& Error;
    size_t Index = 0;
};

std::string FileNameOf(const std::string& Path)
{
    const size_t Slash = Path.find_last_of("/\\");
    return Slash == std::string::npos ? Path : Path.substr(Slash + 1);
}

/** The include path below the last `public/` (or `Public/`, `Classes/`) folder, else the bare file name. */
std::string IncludeNameOf(const std::string& Path)
{
    std::string Normalized = Path;
    for (char& C : Normalized)
    {
        if (C == '\\')
        {
            C = '/';
        }
    }
    size_t Best = std::string::npos;
    for (const char* Root : {"/public/", "/Public/", "/Classes/"})
    {
        const size_t Found = Normalized.rfind(Root);
        if (Found != std::string::npos && (Best == std::string::npos || Found > Best))
        {
            Best = Found + std::string(Root).size();
        }
    }
    for (const char* Root : {"public/", "Public/", "Classes/"})
    {
        if (Best == std::string::npos && StartsWith(Normalized, Root))
        {
            Best = std::string(Root).size();
        }
    }
    return Best == std::string::npos ? FileNameOf(Normalized) : Normalized.substr(Best);
}

bool CheckGeneratedInclude(const std::string& Path, const FHeaderModel& Model, const std::vector<FIncludeDirective>& Includes,
                           FReflectorError& OutError)
{
    const std::string Expected = Model.BaseName + ".generated.h";
    for (size_t I = 0; I < Includes.size(); ++I)
    {
        if (FileNameOf(Includes[I].Path) != Expected)
        {
            continue;
        }
        if (I + 1 < Includes.size())
        {
            OutError = FReflectorError{Path, Includes[I + 1].Line, "\"" + Expected + "\" must be the last #include"};
            return false;
        }
        return true;
    }
    int FirstLine = 1;
    if (!Model.Classes.empty())
    {
        FirstLine = Model.Classes.front().Line;
    }
    if (!Model.Enums.empty() && (FirstLine == 1 || Model.Enums.front().Line < FirstLine))
    {
        FirstLine = Model.Enums.front().Line;
    }
    if (!Model.Delegates.empty() && (FirstLine == 1 || Model.Delegates.front().Line < FirstLine))
    {
        FirstLine = Model.Delegates.front().Line;
    }
    OutError = FReflectorError{Path, FirstLine, "missing #include \"" + Expected + "\" (it must be the last #include)"};
    return false;
}
} // namespace

bool FHeaderParser::Parse(const std::string& Path, const std::string& Text, FHeaderModel& OutModel, FReflectorError& OutError)
{
    OutModel = FHeaderModel{};
    OutModel.Path = Path;
    OutModel.Text = Text;
    const std::string FileName = FileNameOf(Path);
    const size_t Dot = FileName.find_last_of('.');
    OutModel.BaseName = Dot == std::string::npos ? FileName : FileName.substr(0, Dot);
    OutModel.IncludeName = IncludeNameOf(Path);

    std::vector<FToken> Tokens;
    std::vector<FIncludeDirective> Includes;
    if (!FTokenizer::Tokenize(Path, Text, Tokens, Includes, OutError))
    {
        return false;
    }
    FParser Parser(Path, std::move(Tokens), OutModel, OutError);
    if (!Parser.ParseFile())
    {
        return false;
    }
    return !OutModel.HasMarkup() || CheckGeneratedInclude(Path, OutModel, Includes, OutError);
}
