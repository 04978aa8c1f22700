/*
 * Lowers the expressions of a graph body to bytecode. CompileExpr picks a handler by the kind of
 * expression; the handler writes to the given writer and reports the resulting type through
 * OutType. Calls go through FindCallee and CompileArgument, and input arguments come back to
 * CompileTypedExpr, so calls nest to any depth the source has. On failure the error is in Context
 * and the writer may hold part of an expression, so its content must not be used.
 */
#include "Script/GraphBodyCompiler.h"

#include "Containers/StringConv.h"
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <cfloat>
#include <cmath>

namespace
{
using EExpr = FGraphExpr::EKind;
using EKind = FGraphType::EKind;

std::string ToUtf8(const FString& Text)
{
    return StringToUTF8(Text);
}
} // namespace

// value := literal | Name | Name "." Name | call | "_"
bool FGraphBodyCompiler::CompileExpr(const FGraphExpr& Expr, const FGraphType* Expected, FBytecodeWriter& Out,
                                     FGraphType& OutType)
{
    // Expected is a hint that only number and string literals use, and it may be null. A result of
    // another type is not an error here; CompileTypedExpr makes that check.
    switch (Expr.Kind)
    {
    case EExpr::IntLiteral:
    case EExpr::FloatLiteral: return CompileNumber(Expr, Expected, Out, OutType);
    case EExpr::StringLiteral: return CompileStringLiteral(Expr, Expected, Out, OutType);
    case EExpr::BoolLiteral:
        Out.Token(Expr.BoolValue ? EX_True : EX_False);
        OutType = FGraphType::Of(EKind::Bool);
        return true;
    case EExpr::NoneLiteral:
        Out.Token(EX_NoObject);
        // None has a type of its own, as the literal does not say which class of object is meant.
        OutType = FGraphType::Of(EKind::NullObject);
        return true;
    case EExpr::SelfLiteral:
        Out.Token(EX_Self);
        // The type is the class being built, so the graph's own variables and functions are known
        // on it and not just those of the parent.
        OutType = FGraphType::OfClass(Context.Class);
        return true;
    case EExpr::VectorLiteral:
    case EExpr::Vector2DLiteral: return CompileVectorLiteral(Expr, Out, OutType);
    case EExpr::Identifier: return CompileIdentifier(Expr, Out, OutType);
    case EExpr::Member: return CompileMember(Expr, Out, OutType);
    case EExpr::Call: return CompileValueCall(Expr, Out, OutType);
    // CompileOutArgument handles '_' itself, so getting here means that it was used where a value
    // is needed.
    case EExpr::Unconnected: return Context.Fail(Expr.Location, "'_' can only stand for an out argument");
    }
    return Context.Fail(Expr.Location, "unsupported expression");
}

bool FGraphBodyCompiler::CompileTypedExpr(const FGraphExpr& Expr, const FGraphType& Expected, FBytecodeWriter& Out,
                                          const std::string& What)
{
    FGraphType Actual;
    // Passing the expected type down lets a literal adapt: 3 for a float parameter is written as a
    // float constant and comes back as Float.
    if (!CompileExpr(Expr, &Expected, Out, Actual))
    {
        return false;
    }
    // The bytes are already written by now. That does no harm, because a mismatch ends the
    // compile.
    if (!Expected.Accepts(Actual))
    {
        return Context.Fail(Expr.Location, What + " needs " + Expected.Describe() + ", got " + Actual.Describe());
    }
    return true;
}

// number := Int | Float   (takes the numeric type it is passed as; a fraction never becomes an integer)
bool FGraphBodyCompiler::CompileNumber(const FGraphExpr& Expr, const FGraphType* Expected, FBytecodeWriter& Out,
                                       FGraphType& OutType)
{
    const bool bIsInt = Expr.Kind == EExpr::IntLiteral;
    // Integers go through double as well, so one set of range checks serves both kinds of literal.
    const double Value = bIsInt ? static_cast<double>(Expr.IntValue) : Expr.FloatValue;
    // With nothing expected, the spelling decides: an integer literal is an Int and a fractional
    // one a Float.
    const EKind Target = Expected ? Expected->Kind : (bIsInt ? EKind::Int : EKind::Float);
    OutType = FGraphType::Of(Target);
    switch (Target)
    {
    case EKind::Float:
        // Tested before narrowing, since the conversion is undefined for values beyond float's
        // range: 1e39 is refused, while 0.1 is merely rounded.
        if (std::fabs(Value) > FLT_MAX)
        {
            return Context.Fail(Expr.Location, "number out of range for float");
        }
        Out.Token(EX_FloatConst);
        Out.Float(static_cast<float>(Value));
        return true;
    case EKind::Double:
        Out.Token(EX_DoubleConst);
        Out.Double(Value);
        return true;
    case EKind::Int:
    case EKind::Byte:
        // What counts is the value, not the spelling: 3.0 is accepted as 3, and 2.5 is refused.
        if (Value != std::floor(Value))
        {
            return Context.Fail(Expr.Location,
                                "a fractional number cannot be converted to " + FGraphType::Of(Target).Describe());
        }
        if (Target == EKind::Byte)
        {
            // The check comes before the cast, so 256 is an error and does not become 0.
            if (Value < 0 || Value > 255)
            {
                return Context.Fail(Expr.Location, "number out of range for byte");
            }
            Out.Token(EX_ByteConst);
            Out.Byte(static_cast<uint8>(Value));
            return true;
        }
        // Both limits are exact as doubles, so 2147483647 passes and 2147483648 does not. Casting
        // an out-of-range double to int32 would be undefined.
        if (Value < static_cast<double>(MIN_int32) || Value > static_cast<double>(MAX_int32))
        {
            return Context.Fail(Expr.Location, "number out of range for int");
        }
        Out.Token(EX_IntConst);
        Out.Int(static_cast<int32>(Value));
        return true;
    default:
        // Not a numeric destination: keep the literal's own type so the caller reports the mismatch.
        return CompileNumber(Expr, nullptr, Out, OutType);
    }
}

// string := String   (a name where a name is expected)
bool FGraphBodyCompiler::CompileStringLiteral(const FGraphExpr& Expr, const FGraphType* Expected, FBytecodeWriter& Out,
                                              FGraphType& OutType)
{
    // A literal becomes a name only when a name is expected. With no expectation it is a string.
    if (Expected && Expected->Kind == EKind::Name)
    {
        Out.Token(EX_NameConst);
        Out.Name(FName(Expr.Text.c_str()));
        OutType = FGraphType::Of(EKind::Name);
        return true;
    }
    Out.Token(EX_StringConst);
    Out.Utf8(Expr.Text);
    OutType = FGraphType::Of(EKind::String);
    return true;
}

// vector := "Vector" "(" number "," number "," number ")" | "Vector2D" "(" number "," number ")"
bool FGraphBodyCompiler::CompileVectorLiteral(const FGraphExpr& Expr, FBytecodeWriter& Out, FGraphType& OutType)
{
    const bool b3D = Expr.Kind == EExpr::VectorLiteral;
    const size_t Count = b3D ? 3 : 2;
    if (Expr.Arguments.size() != Count)
    {
        return Context.Fail(Expr.Location, std::string(b3D ? "Vector" : "Vector2D") + " takes " +
                                               std::to_string(Count) + " numbers, got " +
                                               std::to_string(Expr.Arguments.size()));
    }
    // One token covers the whole vector and the components follow as bare doubles: Vector(1, 2.5,
    // 0) is the token, then 1.0, 2.5 and 0.0.
    Out.Token(b3D ? EX_VectorConst : EX_Vector2DConst);
    for (const FGraphExpr& Component : Expr.Arguments)
    {
        // Components are stored as constants without tokens of their own, so a variable or a call
        // has no place there.
        if (Component.Kind != EExpr::IntLiteral && Component.Kind != EExpr::FloatLiteral)
        {
            return Context.Fail(Component.Location, "vector components must be number literals");
        }
        Out.Double(Component.Kind == EExpr::IntLiteral ? static_cast<double>(Component.IntValue)
                                                       : Component.FloatValue);
    }
    OutType = FGraphType::Of(b3D ? EKind::Vector : EKind::Vector2D);
    return true;
}

// variable := Name
bool FGraphBodyCompiler::CompileIdentifier(const FGraphExpr& Expr, FBytecodeWriter& Out, FGraphType& OutType)
{
    // A local is found before an instance variable of the same name; "self.Name" reaches the
    // latter.
    const FGraphVariable* const Variable = FindVariable(Expr.Name);
    if (!Variable)
    {
        return Context.Fail(Expr.Location, "unknown variable '" + Expr.Name + "'");
    }
    EmitVariable(*Variable, Out);
    OutType = Variable->Type;
    return true;
}

// member := ( Name | "self" ) "." Name   (another object's variable), or Enum "." Value
bool FGraphBodyCompiler::CompileMember(const FGraphExpr& Expr, FBytecodeWriter& Out, FGraphType& OutType)
{
    const bool bSelf = Expr.Qualifier == "self";
    // Variables are looked up before enums, so a variable that shares its name with an enum hides
    // the enum's values.
    const FGraphVariable* const Target = bSelf ? nullptr : FindVariable(Expr.Qualifier);
    if (!Target && !bSelf)
    {
        return CompileEnumValue(Expr, Out, OutType);
    }
    if (Target && Target->Type.Kind != EKind::Object)
    {
        return Context.Fail(Expr.QualifierLocation,
                            "'" + Expr.Qualifier + "' is " + Target->Type.Describe() + ", not an object");
    }
    // Members are looked up on the variable's declared class. A property that only a derived class
    // has is not found, even if the object has it at run time.
    UClass* const Owner = Target ? Target->Type.Class : Context.Class;
    FProperty* const Property = Owner->FindPropertyByName(FName(Expr.Name.c_str()));
    const FGraphType Type = FGraphType::FromProperty(Property);
    if (!Property || Type.Kind == EKind::Unsupported)
    {
        return Context.Fail(Expr.Location,
                            FGraphType::OfClass(Owner).Describe() + " has no variable '" + Expr.Name + "'");
    }
    // Written apart from Out, because Context needs the object and the read as separate pieces.
    // For self the running object is already the context, so the read is appended as it is.
    FBytecodeWriter Read;
    Read.Token(EX_InstanceVariable);
    Read.Pointer(Property);
    if (Target)
    {
        // Read in the object's context; a none object skips the read like a call on none.
        FBytecodeWriter Object;
        EmitVariable(*Target, Object);
        Out.Context(Object, Read, Property);
    }
    else
    {
        Out.Append(Read);
    }
    OutType = Type;
    return true;
}

// enum-value := Enum "." Value
bool FGraphBodyCompiler::CompileEnumValue(const FGraphExpr& Expr, FBytecodeWriter& Out, FGraphType& OutType)
{
    UEnum* const Enum = FindEnumByName(StringFromUTF8(Expr.Qualifier));
    if (!Enum)
    {
        return Context.Fail(Expr.QualifierLocation, "unknown enum '" + Expr.Qualifier + "'");
    }
    int64 Value = Enum->GetValueByName(FName(Expr.Name.c_str()));
    // For Color.Red the first lookup is "Red" and the second "Color::Red".
    if (Value == INDEX_NONE)
    {
        // Regular enums record bare names; also accept the qualified spelling.
        Value = Enum->GetValueByName(FName((Expr.Qualifier + "::" + Expr.Name).c_str()));
    }
    if (Value == INDEX_NONE)
    {
        return Context.Fail(Expr.Location, "enum '" + Expr.Qualifier + "' has no value '" + Expr.Name + "'");
    }
    // The constant is written as a single byte, so a larger value would lose its upper bits.
    if (Value < 0 || Value > 255)
    {
        return Context.Fail(Expr.Location, "enum value '" + Expr.Name + "' does not fit in a byte");
    }
    Out.Token(EX_ByteConst);
    Out.Byte(static_cast<uint8>(Value));
    // The bytecode carries just the number; the enum itself lives on only in the type used for
    // checking.
    OutType = FGraphType::OfEnum(Enum);
    return true;
}

/** A call used as a value must return one. */
bool FGraphBodyCompiler::CompileValueCall(const FGraphExpr& Expr, FBytecodeWriter& Out, FGraphType& OutType)
{
    if (!CompileCall(Expr, Out, OutType))
    {
        return false;
    }
    // CompileCall accepts functions without a return value, so the test is made here, where a
    // value is needed.
    if (OutType.Kind == EKind::Void)
    {
        return Context.Fail(Expr.Location, "'" + Expr.Name + "' returns no value");
    }
    return true;
}

// Unlike FindVariable it records an error whenever it returns null, so callers can simply give up.
const FGraphVariable* FGraphBodyCompiler::FindObjectVariable(const std::string& Name, const FGraphSourceLocation Where)
{
    const FGraphVariable* const Variable = FindVariable(Name);
    if (!Variable)
    {
        Context.Fail(Where, "unknown variable '" + Name + "'");
        return nullptr;
    }
    if (Variable->Type.Kind != EKind::Object)
    {
        Context.Fail(Where, "'" + Name + "' is " + Variable->Type.Describe() + ", not an object");
        return nullptr;
    }
    return Variable;
}

// callee := Name | "self" "." Name | Variable "." Name | Class "." Name
bool FGraphBodyCompiler::FindCallee(const FGraphExpr& Expr, FCallee& Out)
{
    const FName Name(Expr.Name.c_str());
    // The graph's own functions are tried before the parent's, so a call to an overridden function
    // gets the graph's version.
    if (Expr.Qualifier.empty() || Expr.Qualifier == "self")
    {
        Out.Owner = "this graph";
        const FGraphFunctionState* const Own = Context.FindGraphFunction(Name);
        Out.bOwnFunction = Own != nullptr;
        Out.Function = Own ? Own->Function : Context.ParentClass->FindFunctionByName(Name);
    }
    else if (FindVariable(Expr.Qualifier))
    {
        // The name is known to exist here, so this fails only when the variable is not an object.
        if (!(Out.Target = FindObjectVariable(Expr.Qualifier, Expr.QualifierLocation)))
        {
            return false;
        }
        Out.Owner = Out.Target->Type.Describe();
        Out.Function = Out.Target->Type.Class->FindFunctionByName(Name);
    }
    else if (UClass* const StaticOwner = FindClassByName(StringFromUTF8(Expr.Qualifier)))
    {
        Out.Owner = Expr.Qualifier;
        Out.Function = StaticOwner->FindFunctionByName(Name);
        // A missing function is let through to the common test below, which reports it. Calling
        // through a class name supplies no object, so only static functions qualify.
        if (Out.Function && !Out.Function->HasAnyFunctionFlags(FUNC_Static))
        {
            return Context.Fail(Expr.Location, "'" + Expr.Qualifier + "." + Expr.Name +
                                                   "' is not static; call it on an object variable");
        }
    }
    else
    {
        return Context.Fail(Expr.QualifierLocation, "unknown variable or class '" + Expr.Qualifier + "'");
    }
    // Delegate signatures are stored as functions too, but have no body to call, so they count as
    // not found.
    if (!Out.Function || Out.Function->HasAnyFunctionFlags(FUNC_Delegate))
    {
        return Context.Fail(Expr.Location, Out.Owner + " has no function '" + Expr.Name + "'");
    }
    return true;
}

// call := callee "(" [ value { "," value } ] ")"
bool FGraphBodyCompiler::CompileCall(const FGraphExpr& Expr, FBytecodeWriter& Out, FGraphType& OutType)
{
    FCallee Callee;
    if (!FindCallee(Expr, Callee))
    {
        return false;
    }
    UFunction* const Function = Callee.Function;
    const std::vector<FProperty*> Parameters = GetArgumentProperties(Function);
    // The counts must be equal: there are no default arguments, and an out parameter the graph
    // does not care about still needs its '_'.
    if (Parameters.size() != Expr.Arguments.size())
    {
        return Context.Fail(Expr.Location, "'" + Expr.Name + "' takes " + std::to_string(Parameters.size()) +
                                               " argument" + (Parameters.size() == 1 ? "" : "s") + ", got " +
                                               std::to_string(Expr.Arguments.size()));
    }
    const bool bStatic = Function->HasAnyFunctionFlags(FUNC_Static);
    FBytecodeWriter Call;
    // For these the function to run is settled now, so the bytecode holds a pointer to it and no
    // lookup by name is needed.
    if (Callee.bOwnFunction || bStatic || Function->HasAnyFunctionFlags(FUNC_Final))
    {
        Call.Token(EX_FinalFunction);
        Call.Pointer(Function);
    }
    else
    {
        // Found by name on the object's class at run time, so overrides of that name win.
        Call.Token(EX_VirtualFunction);
        Call.Name(Function->GetFName());
    }
    for (size_t Index = 0; Index < Parameters.size(); ++Index)
    {
        // Arguments are matched by position alone, so they are written in parameter order and
        // closed by one end token.
        if (!CompileArgument(Expr, Index, Parameters[Index], Call))
        {
            return false;
        }
    }
    Call.Token(EX_EndFunctionParms);

    FProperty* const ReturnProperty = Function->GetReturnProperty();
    OutType = ReturnProperty ? FGraphType::FromProperty(ReturnProperty) : FGraphType::Of(EKind::Void);
    // Applies even when the result goes unused, as this method does not know how the call is used.
    if (ReturnProperty && OutType.Kind == EKind::Unsupported)
    {
        return Context.Fail(Expr.Location,
                            "'" + Expr.Name + "' returns a type graphs cannot use (" + OutType.NativeName + ")");
    }
    // A static function needs no object, so one called through a variable drops it and runs even
    // if the variable is none.
    if (Callee.Target && !bStatic)
    {
        FBytecodeWriter Object;
        EmitVariable(*Callee.Target, Object);
        Out.Context(Object, Call, ReturnProperty);
    }
    else
    {
        Out.Append(Call);
    }
    return true;
}

/** Argument Index of call Expr, for Parameter: an input value, or an out argument. */
bool FGraphBodyCompiler::CompileArgument(const FGraphExpr& Expr, const size_t Index, FProperty* const Parameter,
                                         FBytecodeWriter& Call)
{
    const FGraphExpr& Argument = Expr.Arguments[Index];
    const FGraphType ParameterType = FGraphType::FromProperty(Parameter);
    // Counts from 1 for the reader: index 0 of a call to Move with a parameter Speed gives
    // "argument 1 (Speed) of 'Move'".
    const std::string What =
        "argument " + std::to_string(Index + 1) + " (" + ToUtf8(Parameter->GetName()) + ") of '" + Expr.Name + "'";
    // Tested before the direction, so input and out parameters of such a type are refused alike.
    if (ParameterType.Kind == EKind::Unsupported)
    {
        return Context.Fail(Argument.Location,
                            What + " has a type graphs cannot pass (" + ParameterType.NativeName + ")");
    }
    if (!IsOutArgument(Parameter))
    {
        return CompileTypedExpr(Argument, ParameterType, Call, What);
    }
    return CompileOutArgument(Argument, ParameterType, What, Call);
}

// out-argument := "_" | Name   (an unknown Name becomes a local of the parameter's type)
bool FGraphBodyCompiler::CompileOutArgument(const FGraphExpr& Argument, const FGraphType& ParameterType,
                                            const std::string& What, FBytecodeWriter& Call)
{
    if (Argument.Kind == EExpr::Unconnected)
    {
        // The placeholder fills the parameter's position; without it the arguments after it would
        // move up by one.
        Call.Token(EX_Nothing);
        return true;
    }
    if (Argument.Kind != EExpr::Identifier)
    {
        return Context.Fail(Argument.Location, What + " is an out parameter: pass a variable or '_'");
    }
    const FGraphVariable* Variable = FindVariable(Argument.Name);
    // An unknown name is a declaration here, not an error. The new local has the parameter's own
    // type, so it passes the comparison below.
    if (!Variable && !(Variable = DeclareLocal(Argument.Name, ParameterType, Argument.Location)))
    {
        return false;
    }
    // Requires the same type, where inputs need only be accepted, because the callee writes
    // straight into the variable: an int stored in a float variable would leave the wrong bits
    // there.
    if (Variable->Type != ParameterType)
    {
        return Context.Fail(Argument.Location, What + " is an out parameter of type " + ParameterType.Describe() +
                                                   ", but '" + Argument.Name + "' is " + Variable->Type.Describe());
    }
    EmitVariable(*Variable, Call);
    return true;
}
