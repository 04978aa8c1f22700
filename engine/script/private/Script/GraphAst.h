#pragma once

// The parsed form of one graph file. The parser builds it, the compiler reads it; nothing here knows
// about reflection.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/** A 1-based line and column in the source text. */
struct FGraphSourceLocation
{
    int Line = 1;
    int Column = 1;
};

/** A written type: a keyword type, a class or enum name, or array<T> / map<K,V>. */
struct FGraphTypeRef
{
    enum class EKind : uint8_t
    {
        Bool,
        Int,
        Float,
        Double,
        Byte,
        String,
        Name,
        Vector,
        Vector2D,
        Named,
        Array,
        Map
    };

    EKind Kind = EKind::Int;
    /** Class or enum name for Named. */
    std::string Name;
    /** Element type for Array; key and value for Map. */
    std::vector<FGraphTypeRef> Arguments;
    FGraphSourceLocation Location;
};

/** An expression: a literal, a variable, an enum value, a call, or `_` (an unconnected out argument). */
struct FGraphExpr
{
    enum class EKind : uint8_t
    {
        IntLiteral,
        FloatLiteral,
        StringLiteral,
        BoolLiteral,
        NoneLiteral,
        SelfLiteral,
        VectorLiteral,   // Vector(x, y, z): Arguments are number literals
        Vector2DLiteral, // Vector2D(x, y)
        Identifier,      // Name
        Member,          // Qualifier.Name without a call (an enum value)
        Call,            // [Qualifier.]Name(Arguments)
        Unconnected,     // `_`
    };

    EKind Kind = EKind::IntLiteral;
    FGraphSourceLocation Location;
    int64_t IntValue = 0;
    double FloatValue = 0.0;
    bool BoolValue = false;
    /** String literal text (UTF-8, escapes resolved). */
    std::string Text;
    /** For Member and Call: the part before the dot ("" for an unqualified call). */
    std::string Qualifier;
    FGraphSourceLocation QualifierLocation;
    /** Identifier, member or function name. */
    std::string Name;
    std::vector<FGraphExpr> Arguments;
};

/** One statement of an event or function body. */
struct FGraphStatement
{
    enum class EKind : uint8_t
    {
        Var,       // var Name: Type
        Assign,    // Name = Value
        Call,      // Value (a call)
        Print,     // print Values...
        Bind,      // bind Object.Delegate -> Event
        Wait,      // wait Value
        WaitUntil, // wait until Name Value
        If,        // if Value ... [else ...] end
        While,     // while Value ... end
        Repeat,    // repeat Value ... end
        For,       // for Name in Value ... end
        Return,    // return [Value]
    };

    EKind Kind = EKind::Call;
    FGraphSourceLocation Location;
    /** Variable name (Var, Assign, WaitUntil, For), object variable (Bind). */
    std::string Name;
    FGraphSourceLocation NameLocation;
    /** Delegate property and event names (Bind). */
    std::string Member;
    FGraphSourceLocation MemberLocation;
    std::string Target;
    FGraphSourceLocation TargetLocation;
    FGraphTypeRef Type;
    /** Assigned value, call, condition, count, seconds, timeout, iterated array or returned value. */
    std::vector<FGraphExpr> Values;
    std::vector<FGraphStatement> Body;
    std::vector<FGraphStatement> ElseBody;
};

/** A parameter of an event or function. */
struct FGraphParam
{
    std::string Name;
    FGraphTypeRef Type;
    bool bOut = false;
    FGraphSourceLocation Location;
};

/** An `event` or `function` block. */
struct FGraphFunctionDecl
{
    bool bEvent = false;
    std::string Name;
    FGraphSourceLocation Location;
    std::vector<FGraphParam> Params;
    bool bHasReturn = false;
    FGraphTypeRef ReturnType;
    std::vector<FGraphStatement> Body;
};

/** A class-level `var`. */
struct FGraphVarDecl
{
    std::string Name;
    FGraphTypeRef Type;
    FGraphSourceLocation Location;
};

/** One graph file. */
struct FGraphFile
{
    /** Parent class name from `extends`; empty means Object. */
    std::string Parent;
    FGraphSourceLocation ParentLocation;
    std::vector<FGraphVarDecl> Vars;
    std::vector<FGraphFunctionDecl> Functions;
};
