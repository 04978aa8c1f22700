#include "HeaderParser.h"

#include "HeaderPaths.h"
#include "TokenCursor.h"
#include "Tokenizer.h"

#include <initializer_list>
#include <utility>

namespace
{
// Template arguments deeper than this are no hand-written header; refusing them keeps ParseType's recursion bounded.
constexpr int MaxTemplateNesting = 64;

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

bool IsClassMarkup(const FToken& Token)
{
    return Token.IsIdentifier() && (Token.Text == "UFUNCTION" || Token.Text == "UPROPERTY" ||
                                    Token.Text == "GENERATED_BODY" || Token.Text == "GENERATED_UCLASS_BODY");
}

bool IsTypeMarkup(const FToken& Token)
{
    return Token.IsIdentifier() && (Token.Text == "UCLASS" || Token.Text == "UENUM" || Token.Text == "USTRUCT" ||
                                    Token.Text == "UINTERFACE" || StartsWith(Token.Text, "DECLARE_DYNAMIC_"));
}

/** A stop condition for FTokenCursor::SkipUntil: any of the punctuation Texts. */
auto AnyOf(const std::initializer_list<const char*> Texts)
{
    return [Texts](const FToken& Token)
    {
        for (const char* Text : Texts)
        {
            if (Token.Is(Text))
            {
                return true;
            }
        }
        return false;
    };
}

/** Parameter counts of the DECLARE_DYNAMIC_MULTICAST_DELEGATE family, by macro suffix. */
int DelegateParamCount(const std::string& Suffix)
{
    static const std::pair<const char*, int> Counts[] = {
        {"", 0},
        {"_OneParam", 1},
        {"_TwoParams", 2},
        {"_ThreeParams", 3},
        {"_FourParams", 4},
        {"_FiveParams", 5},
        {"_SixParams", 6},
        {"_SevenParams", 7},
        {"_EightParams", 8},
        {"_NineParams", 9},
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

bool HasSpecifier(const std::vector<FSpecifier>& Specifiers, const char* Name)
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

/**
 * The grammar of the markup, one function per rule. Tokens outside the markup are skipped as balanced runs;
 * meaning (names, duplicates) is checked afterwards over the model by FDeclarationChecker.
 */
class FMarkupParser
{
public:
    FMarkupParser(const std::string& Path, std::vector<FToken> Tokens, FHeaderModel& InModel)
        : Cursor(Path, std::move(Tokens)), Model(InModel)
    {
    }

    // file := { type-markup | "{" | "}" | token } END    (type markup only at global scope)
    void ParseFile()
    {
        std::vector<int> OpenBraceLines;
        while (!Cursor.AtEnd())
        {
            const FToken& Token = Cursor.Peek();
            if (IsClassMarkup(Token))
            {
                const std::string What = StartsWith(Token.Text, "GENERATED_") ? "GENERATED_BODY()" : Token.Text;
                Cursor.Fail(Token.Line, What + " outside a UCLASS");
            }
            if (IsTypeMarkup(Token))
            {
                if (!OpenBraceLines.empty())
                {
                    Cursor.Fail(Token.Line, Token.Text + " must be declared at global scope");
                }
                ParseTypeMarkup();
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
                    Cursor.Fail(Token.Line, "unbalanced '}'");
                }
                OpenBraceLines.pop_back();
            }
            Cursor.Advance();
        }
        if (!OpenBraceLines.empty())
        {
            Cursor.Fail(OpenBraceLines.back(), "unbalanced '{': no matching '}'");
        }
    }

private:
    // type-markup := class | enum | delegate
    void ParseTypeMarkup()
    {
        const FToken& Token = Cursor.Peek();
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
            if (!Cursor.Peek(1).Is("("))
            {
                // An identifier that merely starts like the macros, e.g. in an unrelated declaration.
                return Cursor.Advance();
            }
            Cursor.Fail(Token.Line, Token.Text + " is not supported; use DECLARE_DYNAMIC_MULTICAST_DELEGATE*");
        }
        Cursor.Fail(Token.Line, Token.Text + " is not supported");
    }

    // specifiers := "(" [ specifier { "," specifier } ] ")"    specifier := NAME [ "=" tokens ]
    std::vector<FSpecifier> ParseSpecifiers(const std::string& Macro)
    {
        Cursor.Expect("(", "after " + Macro);
        const int OpenLine = Cursor.Previous().Line;
        std::vector<FSpecifier> Specifiers;
        while (!Cursor.Is(")"))
        {
            if (Cursor.AtEnd())
            {
                Cursor.Fail(OpenLine, "unbalanced '(': no matching ')'");
            }
            FSpecifier Specifier;
            Specifier.Name = Cursor.ExpectIdentifier("a specifier in " + Macro + "()");
            if (Cursor.Accept("="))
            {
                const size_t Start = Cursor.Position();
                Cursor.SkipUntil(AnyOf({",", ")"}));
                if (Cursor.AtEnd())
                {
                    Cursor.Fail(OpenLine, "unbalanced '(': no matching ')'");
                }
                Specifier.Value = Cursor.TextFrom(Start);
            }
            Specifiers.push_back(Specifier);
            if (!Cursor.Accept(",") && !Cursor.Is(")"))
            {
                Cursor.Fail(Cursor.Peek().Line, "expected ',' or ')' in " + Macro + "()" + Cursor.DescribeFound());
            }
        }
        Cursor.Advance();
        return Specifiers;
    }

    // macro-arguments := "(" tokens ")"    after UPARAM and UMETA, whose contents are not reflected
    void SkipMacroArguments(const char* Macro)
    {
        Cursor.Advance();
        if (!Cursor.Is("(") || !Cursor.SkipGroup())
        {
            Cursor.Fail(Cursor.Peek().Line, std::string("expected '(' after ") + Macro);
        }
    }

    // group := "(" tokens ")" | "{" tokens "}"
    void SkipGroupOrFail()
    {
        const FToken& Opener = Cursor.Peek();
        if (!Cursor.SkipGroup())
        {
            FailUnclosed(Opener);
        }
    }

    [[noreturn]] void FailUnclosed(const FToken& Opener) const
    {
        const char* const Closer = Opener.Is("(") ? ")" : Opener.Is("[") ? "]" : "}";
        Cursor.Fail(Opener.Line, "unbalanced '" + Opener.Text + "': no matching '" + Closer + "'");
    }

    // type := [ "const" ] [ "class" | "struct" | "enum" ] NAME { "::" NAME } [ template-args ] [ "const" ]
    //         { "*" [ "const" ] } [ "&" | "&&" ]
    FTypeSyntax ParseType(const int Depth = 0)
    {
        FTypeSyntax Type;
        Type.Line = Cursor.Peek().Line;
        Type.bConst = Cursor.Accept("const");
        if (Cursor.Is("class") || Cursor.Is("struct") || Cursor.Is("enum"))
        {
            Cursor.Advance();
        }
        Type.BaseName = Cursor.ExpectIdentifier("a type name");
        while (Cursor.Is("::") && Cursor.Peek(1).IsIdentifier())
        {
            Type.BaseName += "::" + Cursor.Peek(1).Text;
            Cursor.Advance();
            Cursor.Advance();
        }
        if (Cursor.Is("<"))
        {
            ParseTemplateArgs(Type, Depth);
        }
        Type.bConst = Cursor.Accept("const") || Type.bConst;
        while (Cursor.Accept("*"))
        {
            ++Type.PointerCount;
            Type.bConstPointer = Cursor.Accept("const") || Type.bConstPointer;
        }
        Type.bReference = Cursor.Accept("&");
        Type.bRvalueReference = !Type.bReference && Cursor.Accept("&&");
        return Type;
    }

    // template-args := "<" type { "," type } ">"
    void ParseTemplateArgs(FTypeSyntax& Type, const int Depth)
    {
        if (Depth >= MaxTemplateNesting)
        {
            Cursor.Fail(Cursor.Peek().Line, "template arguments of '" + Type.BaseName +
                                                "' are nested too deeply (more than " +
                                                std::to_string(MaxTemplateNesting) + " levels)");
        }
        Cursor.Advance();
        do
        {
            Type.TemplateArgs.push_back(ParseType(Depth + 1));
        } while (Cursor.Accept(","));
        Cursor.Expect(">", "to close the template arguments of '" + Type.BaseName + "'");
    }

    // default-argument := tokens up to the "," or ")" that ends the parameter
    void SkipDefaultArgument()
    {
        const int StartLine = Cursor.Peek().Line;
        // A `<` after a name nests here, so the `,` of `TMap<A, B>()` does not end the argument.
        Cursor.SkipUntil(AnyOf({",", ")", ";", "}"}), FTokenCursor::EAngles::Nest, " in a default argument");
        if (Cursor.AtEnd() || Cursor.Is(";") || Cursor.Is("}"))
        {
            Cursor.Fail(StartLine, "unterminated default argument");
        }
    }

    // parameter := [ "UPARAM" macro-arguments ] type NAME [ "=" default-argument ]
    FParamDecl ParseParam(const std::string& Owner, const size_t Position)
    {
        if (Cursor.Is("UPARAM"))
        {
            SkipMacroArguments("UPARAM");
        }
        FParamDecl Param;
        Param.Line = Cursor.Peek().Line;
        Param.Syntax = ParseType();
        if (!Cursor.Peek().IsIdentifier())
        {
            Cursor.Fail(Param.Line, "parameter " + std::to_string(Position) + " of '" + Owner + "' needs a name");
        }
        Param.Name = Cursor.ExpectIdentifier("a parameter name");
        if (Cursor.Is("["))
        {
            Cursor.Fail(Cursor.Peek().Line, "array parameter '" + Param.Name + "' is not supported");
        }
        if (Cursor.Accept("="))
        {
            SkipDefaultArgument();
        }
        return Param;
    }

    // class := "UCLASS" specifiers ( "class" | "struct" ) class-name ":" super-class { token } class-body ";"
    void ParseClass()
    {
        const int MarkupLine = Cursor.Peek().Line;
        Cursor.Advance();
        ParseSpecifiers("UCLASS");
        const bool bStructKeyword = Cursor.Is("struct");
        if (!bStructKeyword && !Cursor.Is("class"))
        {
            Cursor.Fail(Cursor.Peek().Line, "expected 'class' after UCLASS()" + Cursor.DescribeFound());
        }
        Cursor.Advance();
        FClassDecl Class;
        ParseClassName(Class);
        ParseSuperClass(Class, bStructKeyword);
        // Further bases (plain interfaces) are allowed and not reflected.
        Cursor.SkipUntil(AnyOf({"{", ";", "}"}));
        if (!Cursor.Is("{"))
        {
            Cursor.Fail(MarkupLine, "UCLASS must be followed by a class definition");
        }
        ParseClassBody(Class, bStructKeyword ? EMemberAccess::Public : EMemberAccess::Private);
        Cursor.Expect(";", "after the definition of '" + Class.Name + "'");
        if (Class.GeneratedBodyLine == 0)
        {
            Cursor.Fail(Class.Line, "missing GENERATED_BODY() in class '" + Class.Name + "'");
        }
        Model.Classes.push_back(std::move(Class));
    }

    // class-name := [ MODULE_API ] NAME [ "final" ]
    void ParseClassName(FClassDecl& Class)
    {
        Class.Line = Cursor.Peek().Line;
        Class.Name = Cursor.ExpectIdentifier("a class name");
        if (EndsWith(Class.Name, "_API") && Cursor.Peek().IsIdentifier())
        {
            Class.bRequiredAPI = true;
            Class.Name = Cursor.ExpectIdentifier("a class name");
        }
        Cursor.Accept("final");
    }

    // super-class := ":" [ "virtual" ] "public" NAME    ("public" may be left out after "struct")
    void ParseSuperClass(FClassDecl& Class, const bool bStructKeyword)
    {
        if (!Cursor.Accept(":"))
        {
            Cursor.Fail(Cursor.Peek().Line, "UCLASS '" + Class.Name + "' must derive from a UObject class");
        }
        Cursor.Accept("virtual");
        if (!Cursor.Accept("public") && (!bStructKeyword || Cursor.Is("private") || Cursor.Is("protected")))
        {
            Cursor.Fail(Cursor.Peek().Line, "UCLASS '" + Class.Name + "' must derive publicly from its super class");
        }
        Class.SuperName = Cursor.ExpectIdentifier("a super class name");
        if (Cursor.Is("<") || Cursor.Is("::"))
        {
            Cursor.Fail(Class.Line,
                        "super class '" + Class.SuperName + "' of '" + Class.Name + "' is not a UObject class");
        }
    }

    // class-body := "{" { access-section | generated-body | function | property | member } "}"
    void ParseClassBody(FClassDecl& Class, EMemberAccess Access)
    {
        const int OpenLine = Cursor.Peek().Line;
        Cursor.Advance();
        while (!Cursor.Is("}"))
        {
            if (Cursor.AtEnd())
            {
                Cursor.Fail(OpenLine, "unbalanced '{': no matching '}' for class '" + Class.Name + "'");
            }
            const FToken& Token = Cursor.Peek();
            if (IsAccessSection())
            {
                Access = Token.Text == "public"      ? EMemberAccess::Public
                         : Token.Text == "protected" ? EMemberAccess::Protected
                                                     : EMemberAccess::Private;
                Cursor.Advance();
                Cursor.Advance();
            }
            else if (Token.Is("GENERATED_BODY") || Token.Is("GENERATED_UCLASS_BODY"))
            {
                ParseGeneratedBody(Class);
                // The generated body ends in a private section.
                Access = EMemberAccess::Private;
            }
            else if (Token.Is("UFUNCTION"))
            {
                ParseFunction(Class, Access);
            }
            else if (Token.Is("UPROPERTY"))
            {
                ParseProperty(Class, Access);
            }
            else if (IsTypeMarkup(Token) && Cursor.Peek(1).Is("("))
            {
                Cursor.Fail(Token.Line, Token.Text + " cannot be nested inside class '" + Class.Name + "'");
            }
            else
            {
                SkipMember(OpenLine, Class.Name);
            }
        }
        Cursor.Advance();
    }

    // access-section := ( "public" | "protected" | "private" ) ":"
    bool IsAccessSection() const
    {
        return Cursor.Peek().IsIdentifier() && IsAccessSpecifier(Cursor.Peek().Text) && Cursor.Peek(1).Is(":");
    }

    // generated-body := ( "GENERATED_BODY" | "GENERATED_UCLASS_BODY" ) "(" ")" [ ";" ]
    void ParseGeneratedBody(FClassDecl& Class)
    {
        if (Class.GeneratedBodyLine != 0)
        {
            Cursor.Fail(Cursor.Peek().Line, "duplicate GENERATED_BODY() in class '" + Class.Name + "'");
        }
        Class.GeneratedBodyLine = Cursor.Peek().Line;
        Cursor.Advance();
        Cursor.Expect("(", "after GENERATED_BODY");
        Cursor.Expect(")", "after GENERATED_BODY(");
        Cursor.Accept(";");
    }

    // member := tokens up to ";" or a "{...}" body [ ";" ], or up to the next markup, access section or "}"
    void SkipMember(const int ClassOpenLine, const std::string& ClassName)
    {
        const std::vector<const FToken*> Unclosed = Cursor.SkipUntil(
            [this](const FToken& Token)
            { return Token.Is(";") || Token.Is("{") || Token.Is("}") || IsClassMarkup(Token) || IsAccessSection(); });
        if (Cursor.AtEnd())
        {
            for (const FToken* const Opener : Unclosed)
            {
                if (Opener->Is("{"))
                {
                    FailUnclosed(*Opener);
                }
            }
            Cursor.Fail(ClassOpenLine, "unbalanced '{': no matching '}' for class '" + ClassName + "'");
        }
        if (Cursor.Is("{"))
        {
            SkipGroupOrFail();
        }
        Cursor.Accept(";");
    }

    // function := "UFUNCTION" specifiers { modifier } type NAME parameters function-tail
    void ParseFunction(FClassDecl& Class, const EMemberAccess Access)
    {
        const int MarkupLine = Cursor.Peek().Line;
        Cursor.Advance();
        FFunctionDecl Function;
        ReadFunctionSpecifiers(Function, ParseSpecifiers("UFUNCTION"), MarkupLine);
        Function.Access = Access;
        ParseFunctionModifiers(Function);
        const int TypeLine = Cursor.Peek().Line;
        if (Cursor.Is("UPARAM"))
        {
            Cursor.Fail(TypeLine, "UPARAM on a return value is not supported");
        }
        const FTypeSyntax ReturnSyntax = ParseType();
        if (Cursor.Is("("))
        {
            Cursor.Fail(TypeLine,
                        "UFUNCTION must be a member function with a return type (constructors are not supported)");
        }
        Function.Line = Cursor.Peek().Line;
        Function.Name = Cursor.ExpectIdentifier("a function name");
        if (Function.Name == "operator")
        {
            Cursor.Fail(Function.Line, "operators cannot be UFUNCTIONs");
        }
        if (!(ReturnSyntax.BaseName == "void" && ReturnSyntax.PointerCount == 0 && !ReturnSyntax.bReference &&
              ReturnSyntax.TemplateArgs.empty()))
        {
            Function.bHasReturn = true;
            Function.Return.Name = "ReturnValue";
            Function.Return.Syntax = ReturnSyntax;
            Function.Return.Line = ReturnSyntax.Line;
        }
        ParseParameters(Function);
        ParseFunctionTail(Function);
        Class.Functions.push_back(std::move(Function));
    }

    void ReadFunctionSpecifiers(FFunctionDecl& Function, const std::vector<FSpecifier>& Specifiers,
                                const int MarkupLine)
    {
        for (const char* Unsupported :
             {"BlueprintImplementableEvent", "BlueprintNativeEvent", "Server", "Client", "NetMulticast"})
        {
            if (HasSpecifier(Specifiers, Unsupported))
            {
                Cursor.Fail(MarkupLine, std::string("UFUNCTION specifier '") + Unsupported + "' is not supported");
            }
        }
        Function.bBlueprintPure = HasSpecifier(Specifiers, "BlueprintPure");
        Function.bBlueprintCallable = Function.bBlueprintPure || HasSpecifier(Specifiers, "BlueprintCallable");
    }

    // modifier := "static" | "virtual" | "inline" | "FORCEINLINE" | "FORCENOINLINE" | "explicit" | "constexpr"
    void ParseFunctionModifiers(FFunctionDecl& Function)
    {
        for (; Cursor.Peek().IsIdentifier(); Cursor.Advance())
        {
            const std::string& Word = Cursor.Peek().Text;
            if (Word == "friend" || Word == "template")
            {
                Cursor.Fail(Cursor.Peek().Line, "UFUNCTION cannot be a " + Word + " declaration");
            }
            Function.bStatic = Function.bStatic || Word == "static";
            Function.bVirtual = Function.bVirtual || Word == "virtual";
            if (Word != "static" && Word != "virtual" && Word != "inline" && Word != "FORCEINLINE" &&
                Word != "FORCENOINLINE" && Word != "explicit" && Word != "constexpr")
            {
                break;
            }
        }
        if (Function.bStatic && Function.bVirtual)
        {
            Cursor.Fail(Cursor.Peek().Line, "a UFUNCTION cannot be both static and virtual");
        }
    }

    // parameters := "(" [ "void" | parameter { "," parameter } ] ")"
    void ParseParameters(FFunctionDecl& Function)
    {
        Cursor.Expect("(", "after the function name '" + Function.Name + "'");
        if (Cursor.Is("void") && Cursor.Peek(1).Is(")"))
        {
            Cursor.Advance();
        }
        while (!Cursor.Is(")"))
        {
            Function.Params.push_back(ParseParam(Function.Name, Function.Params.size() + 1));
            if (!Cursor.Accept(",") && !Cursor.Is(")"))
            {
                Cursor.Fail(Cursor.Peek().Line, "expected ',' or ')' in the parameters of '" + Function.Name + "'" +
                                                    Cursor.DescribeFound());
            }
        }
        Cursor.Advance();
    }

    // function-tail := { "const" | "override" | "final" | "noexcept" [ "(" ... ")" ] | "=" ( "0" | "default" | "delete"
    // ) }
    //                  ( ";" | "{" ... "}" )
    void ParseFunctionTail(FFunctionDecl& Function)
    {
        while (true)
        {
            if (Cursor.Accept("const"))
            {
                Function.bConst = true;
            }
            else if (Cursor.Accept("noexcept"))
            {
                if (Cursor.Is("("))
                {
                    SkipGroupOrFail();
                }
            }
            else if (Cursor.Accept("="))
            {
                if (!(Cursor.Accept("0") || Cursor.Accept("default") || Cursor.Accept("delete")))
                {
                    Cursor.Fail(Cursor.Peek().Line, "unexpected '" + Cursor.Peek().Text +
                                                        "' after '=' in the declaration of '" + Function.Name + "'");
                }
            }
            else if (!Cursor.Accept("override") && !Cursor.Accept("final"))
            {
                break;
            }
        }
        if (Function.bStatic && Function.bConst)
        {
            Cursor.Fail(Function.Line, "static function '" + Function.Name + "' cannot be const");
        }
        if (Cursor.Is("{"))
        {
            return SkipGroupOrFail();
        }
        if (!Cursor.Accept(";"))
        {
            Cursor.Fail(Cursor.Peek().Line, "expected ';' or a body after the declaration of '" + Function.Name + "'" +
                                                Cursor.DescribeFound());
        }
    }

    // property := "UPROPERTY" specifiers [ "mutable" ] type NAME [ initializer ] ";"
    void ParseProperty(FClassDecl& Class, const EMemberAccess Access)
    {
        Cursor.Advance();
        const std::vector<FSpecifier> Specifiers = ParseSpecifiers("UPROPERTY");
        FPropertyDecl Property;
        Property.Access = Access;
        Property.bEdit = HasSpecifier(Specifiers, "EditAnywhere");
        Property.bBlueprintReadOnly = HasSpecifier(Specifiers, "BlueprintReadOnly");
        Property.bBlueprintVisible = Property.bBlueprintReadOnly || HasSpecifier(Specifiers, "BlueprintReadWrite");
        Property.bBlueprintAssignable = HasSpecifier(Specifiers, "BlueprintAssignable");
        Property.bTransient = HasSpecifier(Specifiers, "Transient");
        if (Cursor.Is("static"))
        {
            Cursor.Fail(Cursor.Peek().Line, "a UPROPERTY cannot be static");
        }
        Cursor.Accept("mutable");
        Property.Syntax = ParseType();
        Property.Line = Cursor.Peek().Line;
        Property.Name = Cursor.ExpectIdentifier("a property name");
        RefuseDeclaratorSuffix(Property);
        SkipInitializer(Property);
        Cursor.Expect(";", "after the property '" + Property.Name + "'");
        Class.Properties.push_back(std::move(Property));
    }

    void RefuseDeclaratorSuffix(const FPropertyDecl& Property) const
    {
        if (Cursor.Is("("))
        {
            Cursor.Fail(Property.Line, "UPROPERTY must be followed by a member variable, not a function");
        }
        if (Cursor.Is(":"))
        {
            Cursor.Fail(Property.Line, "bit-field property '" + Property.Name + "' is not supported");
        }
        if (Cursor.Is("["))
        {
            Cursor.Fail(Property.Line, "fixed-size array property '" + Property.Name + "' is not supported");
        }
        if (Cursor.Is(","))
        {
            Cursor.Fail(Property.Line, "declare one variable per UPROPERTY");
        }
    }

    // initializer := "{" ... "}" | "=" tokens up to ";"
    void SkipInitializer(const FPropertyDecl& Property)
    {
        if (Cursor.Is("{"))
        {
            return SkipGroupOrFail();
        }
        if (!Cursor.Accept("="))
        {
            return;
        }
        const std::vector<const FToken*> Unclosed = Cursor.SkipUntil(AnyOf({";", "}"}));
        if (!Unclosed.empty())
        {
            FailUnclosed(*Unclosed.front());
        }
        if (!Cursor.Is(";"))
        {
            Cursor.Fail(Property.Line, "expected ';' after the initializer of '" + Property.Name + "'");
        }
    }

    // enum := "UENUM" specifiers "enum" [ "class" | "struct" ] NAME [ ":" NAME { NAME } ] enumerators ";"
    void ParseEnum()
    {
        Cursor.Advance();
        ParseSpecifiers("UENUM");
        Cursor.Expect("enum", "after UENUM()");
        FEnumDecl Enum;
        if (Cursor.Is("class") || Cursor.Is("struct"))
        {
            Enum.bEnumClass = true;
            Cursor.Advance();
        }
        Enum.Line = Cursor.Peek().Line;
        Enum.Name = Cursor.ExpectIdentifier("an enum name");
        if (Cursor.Accept(":"))
        {
            for (; Cursor.Peek().IsIdentifier(); Cursor.Advance())
            {
                Enum.UnderlyingType += (Enum.UnderlyingType.empty() ? "" : " ") + Cursor.Peek().Text;
            }
        }
        ParseEnumerators(Enum);
        Cursor.Expect(";", "after the definition of enum '" + Enum.Name + "'");
        Model.Enums.push_back(std::move(Enum));
    }

    // enumerators := "{" [ enumerator { "," enumerator } [ "," ] ] "}"
    // enumerator := NAME [ "UMETA" macro-arguments ] [ "=" tokens ]
    void ParseEnumerators(FEnumDecl& Enum)
    {
        Cursor.Expect("{", "after UENUM '" + Enum.Name + "' (a definition is needed)");
        const int OpenLine = Cursor.Previous().Line;
        while (!Cursor.Is("}"))
        {
            FEnumerator Enumerator;
            Enumerator.Name = Cursor.ExpectIdentifier("an enumerator of '" + Enum.Name + "'");
            Enumerator.Line = Cursor.Previous().Line;
            Enum.Enumerators.push_back(std::move(Enumerator));
            if (Cursor.Is("UMETA"))
            {
                SkipMacroArguments("UMETA");
            }
            if (Cursor.Accept("="))
            {
                // The value is C++ for the compiler; a UMETA after it is passed over with it.
                Cursor.SkipUntil(AnyOf({",", "}", ";"}));
                if (Cursor.AtEnd() || Cursor.Is(";"))
                {
                    Cursor.Fail(OpenLine, "unbalanced '{': no matching '}' for enum '" + Enum.Name + "'");
                }
            }
            if (!Cursor.Accept(",") && !Cursor.Is("}"))
            {
                Cursor.Fail(Cursor.Peek().Line,
                            "expected ',' or '}' in enum '" + Enum.Name + "'" + Cursor.DescribeFound());
            }
        }
        Cursor.Advance();
    }

    // delegate := DECLARE_DYNAMIC_MULTICAST_DELEGATE[_<Count>Params] "(" NAME { "," type "," NAME } ")" [ ";" ]
    void ParseDelegate()
    {
        const FToken Macro = Cursor.Peek();
        const int Count =
            DelegateParamCount(Macro.Text.substr(std::string("DECLARE_DYNAMIC_MULTICAST_DELEGATE").size()));
        if (Count < 0)
        {
            Cursor.Fail(Macro.Line, Macro.Text + " is not supported");
        }
        Cursor.Advance();
        Cursor.Expect("(", "after " + Macro.Text);
        FDelegateDecl Delegate;
        Delegate.Line = Macro.Line;
        Delegate.Name = Cursor.ExpectIdentifier("a delegate type name");
        const std::string CountError = Macro.Text + " expects the delegate name and " + std::to_string(Count) +
                                       " type/name pair" + (Count == 1 ? "" : "s");
        while (Cursor.Accept(","))
        {
            if (static_cast<int>(Delegate.Params.size()) == Count)
            {
                Cursor.Fail(Macro.Line, CountError);
            }
            FParamDecl Param;
            Param.Line = Cursor.Peek().Line;
            Param.Syntax = ParseType();
            Cursor.Expect(",", "between the type and the name of a delegate parameter");
            Param.Name = Cursor.ExpectIdentifier("a delegate parameter name");
            Delegate.Params.push_back(std::move(Param));
        }
        if (!Cursor.Is(")"))
        {
            Cursor.Fail(Cursor.Peek().Line, "expected ')' to close " + Macro.Text + Cursor.DescribeFound());
        }
        if (static_cast<int>(Delegate.Params.size()) != Count)
        {
            Cursor.Fail(Macro.Line, CountError);
        }
        Cursor.Advance();
        Cursor.Accept(";");
        Model.Delegates.push_back(std::move(Delegate));
    }

    FTokenCursor Cursor;
    FHeaderModel& Model;
};
} // namespace

bool FHeaderParser::Parse(const std::string& Path, const std::string& Text, FHeaderModel& OutModel,
                          FReflectorError& OutError)
{
    OutModel = FHeaderModel{};
    OutModel.Path = Path;
    OutModel.Text = Text;
    OutModel.BaseName = HeaderPaths::BaseNameOf(Path);
    OutModel.IncludeName = HeaderPaths::IncludeNameOf(Path);

    std::vector<FToken> Tokens;
    if (!FTokenizer::Tokenize(Path, Text, Tokens, OutModel.Includes, OutError))
    {
        return false;
    }
    try
    {
        FMarkupParser(Path, std::move(Tokens), OutModel).ParseFile();
    }
    catch (const FReflectorError& Error)
    {
        OutError = Error;
        return false;
    }
    return true;
}
