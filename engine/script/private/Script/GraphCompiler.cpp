#include "Script/GraphCompiler.h"

#include "Script/GraphCodeWriter.h"
#include "Script/GraphParser.h"
#include "Script/GraphType.h"
#include "Script/GraphWaitOpcodes.h"

#include "Containers/StringConv.h"
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <cmath>
#include <deque>
#include <fstream>
#include <iterator>
#include <memory>

namespace
{
const TCHAR* const GraphPackageName = TEXT("/Game/Graphs");

bool NamesEqual(const std::string& A, const std::string& B)
{
    if (A.size() != B.size())
    {
        return false;
    }
    for (size_t Index = 0; Index < A.size(); ++Index)
    {
        char X = A[Index];
        char Y = B[Index];
        X = (X >= 'A' && X <= 'Z') ? static_cast<char>(X - 'A' + 'a') : X;
        Y = (Y >= 'A' && Y <= 'Z') ? static_cast<char>(Y - 'A' + 'a') : Y;
        if (X != Y)
        {
            return false;
        }
    }
    return true;
}

std::string ToUtf8(const FString& Text)
{
    return StringToUTF8(Text);
}

FName MakeName(const std::string& Text)
{
    return FName(Text.c_str());
}

/** Parameters of Function that callers pass (the return value excluded), in order. */
std::vector<FProperty*> GetArgumentProperties(UFunction* Function)
{
    std::vector<FProperty*> Result;
    for (FField* Field = Function->ChildProperties; Field; Field = Field->Next)
    {
        FProperty* Property = static_cast<FProperty*>(Field);
        if (Property->HasAnyPropertyFlags(CPF_Parm) && !Property->HasAnyPropertyFlags(CPF_ReturnParm))
        {
            Result.push_back(Property);
        }
    }
    return Result;
}

/** A script function of Class, filled in by the compiler. */
UFunction* CreateScriptFunction(UClass* Class, const FName Name)
{
    return NewObject<UFunction>(Class, UFunction::StaticClass(), Name, RF_Public);
}

/** Gives Function its bytecode, lays out its parameters and locals and makes it callable by name. */
void FinishScriptFunction(UClass* Class, UFunction* Function, const std::vector<uint8>& Code)
{
    Function->Script = TArray<uint8>(Code.data(), static_cast<int32>(Code.size()));
    Function->StaticLink();
    Class->AddFunctionToFunctionMap(Function, Function->GetFName());
}

bool IsOutArgument(const FProperty* Property)
{
    return Property->HasAnyPropertyFlags(CPF_OutParm) && !Property->HasAnyPropertyFlags(CPF_ReturnParm);
}

/** A variable a function body can name. */
struct FVariable
{
    enum class EStorage : uint8 { Local, Out, Instance };

    std::string Name;
    FProperty* Property = nullptr;
    FGraphType Type;
    EStorage Storage = EStorage::Local;
};

/** A graph function being compiled. */
struct FFunctionState
{
    const FGraphFunctionDecl* Decl = nullptr;
    UFunction* Function = nullptr;
    std::deque<FVariable> Locals;
    FProperty* ReturnProperty = nullptr;
    FGraphType ReturnType;
    FGraphCodeWriter Code;
    int32 TempCount = 0;
};

/** A `bind` whose event layout is checked once all functions are linked. */
struct FPendingBind
{
    FGraphSourceLocation Location;
    UFunction* Signature = nullptr;
    UFunction* Event = nullptr;
};

class FCompilerImpl
{
public:
    FCompilerImpl(const FGraphFile& InFile, std::string InFileName) : File(InFile), FileName(std::move(InFileName)) {}

    bool Compile(UClass*& OutClass);

    std::string Error;

private:
    bool Fail(const FGraphSourceLocation Where, const std::string& Message)
    {
        if (Error.empty())
        {
            Error = FileName + ":" + std::to_string(Where.Line) + ":" + std::to_string(Where.Column) +
                    ": error: " + Message;
        }
        return false;
    }

    bool ResolveType(const FGraphTypeRef& Ref, FGraphType& Out);
    bool MakeClass(UClass*& OutClass);
    bool DeclareFunction(const FGraphFunctionDecl& Decl, FFunctionState& State);
    bool CheckOverride(const FGraphFunctionDecl& Decl, UFunction* Function, UFunction* Parent);
    bool CompileBody(FFunctionState& State);
    bool CompileBlock(const std::vector<FGraphStatement>& Body, FFunctionState& State);
    bool CompileStatement(const FGraphStatement& Statement, FFunctionState& State);
    bool CompileExpr(const FGraphExpr& Expr, const FGraphType* Expected, FFunctionState& State, FGraphCodeWriter& Out,
                     FGraphType& OutType);
    bool CompileTypedExpr(const FGraphExpr& Expr, const FGraphType& Expected, FFunctionState& State,
                          FGraphCodeWriter& Out, const std::string& What);
    bool CompileNumber(const FGraphExpr& Expr, const FGraphType* Expected, FGraphCodeWriter& Out, FGraphType& OutType);
    bool CompileCall(const FGraphExpr& Expr, FFunctionState& State, FGraphCodeWriter& Out, FGraphType& OutType);
    bool CompileEnumValue(const FGraphExpr& Expr, FGraphCodeWriter& Out, FGraphType& OutType);

    const FVariable* FindVariable(const std::string& Name, const FFunctionState& State);
    bool DeclareLocal(const std::string& Name, const FGraphType& Type, FGraphSourceLocation Where,
                      FFunctionState& State, const FVariable** OutVariable);
    const FVariable* MakeTemporary(const FGraphType& Type, FGraphSourceLocation Where, FFunctionState& State);
    /** Adds a local of State's function with its property; null (and the error set) when Type cannot be stored. */
    const FVariable* AddLocal(const std::string& Name, const FGraphType& Type, EPropertyFlags Flags,
                              FGraphSourceLocation Where, FFunctionState& State);
    static void EmitVariable(const FVariable& Variable, FGraphCodeWriter& Out);

    const FGraphFile& File;
    std::string FileName;
    UClass* Class = nullptr;
    UClass* ParentClass = nullptr;
    std::deque<FVariable> InstanceVariables;
    std::vector<std::unique_ptr<FFunctionState>> Functions;
    std::vector<FPendingBind> Binds;
};

bool FCompilerImpl::ResolveType(const FGraphTypeRef& Ref, FGraphType& Out)
{
    using ERef = FGraphTypeRef::EKind;
    using EKind = FGraphType::EKind;
    switch (Ref.Kind)
    {
    case ERef::Bool: Out = FGraphType::Of(EKind::Bool); return true;
    case ERef::Int: Out = FGraphType::Of(EKind::Int); return true;
    case ERef::Float: Out = FGraphType::Of(EKind::Float); return true;
    case ERef::Double: Out = FGraphType::Of(EKind::Double); return true;
    case ERef::Byte: Out = FGraphType::Of(EKind::Byte); return true;
    case ERef::String: Out = FGraphType::Of(EKind::String); return true;
    case ERef::Name: Out = FGraphType::Of(EKind::Name); return true;
    case ERef::Vector: Out = FGraphType::Of(EKind::Vector); return true;
    case ERef::Vector2D: Out = FGraphType::Of(EKind::Vector2D); return true;
    case ERef::Named:
    {
        const FString Name = StringFromUTF8(Ref.Name);
        if (UClass* Found = FindClassByName(Name))
        {
            Out = FGraphType::OfClass(Found);
            return true;
        }
        if (UEnum* Found = FindEnumByName(Name))
        {
            Out = FGraphType::Of(EKind::Enum);
            Out.Enum = Found;
            Out.bEnumClass = Found->GetCppForm() == UEnum::ECppForm::EnumClass;
            return true;
        }
        return Fail(Ref.Location, "unknown type '" + Ref.Name + "'");
    }
    case ERef::Array:
    case ERef::Map:
    {
        Out = FGraphType::Of(Ref.Kind == ERef::Array ? EKind::Array : EKind::Map);
        for (const FGraphTypeRef& Argument : Ref.Arguments)
        {
            FGraphType Inner;
            if (!ResolveType(Argument, Inner))
            {
                return false;
            }
            if (Inner.Kind == EKind::Array || Inner.Kind == EKind::Map)
            {
                return Fail(Argument.Location, "containers cannot hold containers");
            }
            Out.Arguments.push_back(std::move(Inner));
        }
        if (!Out.IsStorable())
        {
            return Fail(Ref.Location, "unsupported container type '" + Out.Describe() + "'");
        }
        return true;
    }
    }
    return Fail(Ref.Location, "unknown type");
}

const FVariable* FCompilerImpl::FindVariable(const std::string& Name, const FFunctionState& State)
{
    for (const FVariable& Variable : State.Locals)
    {
        if (NamesEqual(Variable.Name, Name))
        {
            return &Variable;
        }
    }
    for (const FVariable& Variable : InstanceVariables)
    {
        if (NamesEqual(Variable.Name, Name))
        {
            return &Variable;
        }
    }
    return nullptr;
}

bool FCompilerImpl::DeclareLocal(const std::string& Name, const FGraphType& Type, const FGraphSourceLocation Where,
                                 FFunctionState& State, const FVariable** OutVariable)
{
    if (FindVariable(Name, State))
    {
        return Fail(Where, "'" + Name + "' is already declared");
    }
    if (!Type.IsStorable())
    {
        return Fail(Where, "a variable cannot have type '" + Type.Describe() + "'");
    }
    const FVariable* const Variable = AddLocal(Name, Type, CPF_None, Where, State);
    if (!Variable)
    {
        return false;
    }
    if (OutVariable)
    {
        *OutVariable = Variable;
    }
    return true;
}

const FVariable* FCompilerImpl::MakeTemporary(const FGraphType& Type, const FGraphSourceLocation Where,
                                             FFunctionState& State)
{
    // '$' cannot appear in a graph identifier, so temporaries never collide with user variables.
    return AddLocal("$Temp" + std::to_string(State.TempCount++), Type, CPF_Transient, Where, State);
}

const FVariable* FCompilerImpl::AddLocal(const std::string& Name, const FGraphType& Type, const EPropertyFlags Flags,
                                        const FGraphSourceLocation Where, FFunctionState& State)
{
    FVariable& Variable = State.Locals.emplace_back();
    Variable.Name = Name;
    Variable.Type = Type;
    Variable.Storage = FVariable::EStorage::Local;
    Variable.Property = Type.CreateProperty(State.Function, MakeName(Name), Flags);
    if (!Variable.Property)
    {
        State.Locals.pop_back();
        Fail(Where, "values of type '" + Type.Describe() + "' cannot be stored");
        return nullptr;
    }
    return &Variable;
}

void FCompilerImpl::EmitVariable(const FVariable& Variable, FGraphCodeWriter& Out)
{
    // Plain values get the variable opcodes that copy bitwise, which keeps argument passing cheap.
    const bool bPlain = Variable.Type.IsPlain();
    switch (Variable.Storage)
    {
    case FVariable::EStorage::Local: Out.Token(bPlain ? EX_LocalPlainVariable : EX_LocalVariable); break;
    case FVariable::EStorage::Out: Out.Token(EX_LocalOutVariable); break;
    case FVariable::EStorage::Instance: Out.Token(bPlain ? EX_InstancePlainVariable : EX_InstanceVariable); break;
    }
    Out.Pointer(Variable.Property);
}

bool FCompilerImpl::CompileNumber(const FGraphExpr& Expr, const FGraphType* Expected, FGraphCodeWriter& Out,
                                  FGraphType& OutType)
{
    using EKind = FGraphType::EKind;
    const bool bIsInt = Expr.Kind == FGraphExpr::EKind::IntLiteral;
    const double Value = bIsInt ? static_cast<double>(Expr.IntValue) : Expr.FloatValue;
    const EKind Target = Expected ? Expected->Kind : (bIsInt ? EKind::Int : EKind::Float);
    switch (Target)
    {
    case EKind::Float:
        Out.Token(EX_FloatConst);
        Out.Float(static_cast<float>(Value));
        OutType = FGraphType::Of(EKind::Float);
        return true;
    case EKind::Double:
        Out.Token(EX_DoubleConst);
        Out.Double(Value);
        OutType = FGraphType::Of(EKind::Double);
        return true;
    case EKind::Int:
    case EKind::Byte:
    {
        if (Value != std::floor(Value))
        {
            return Fail(Expr.Location, "a fractional number cannot be converted to " + FGraphType::Of(Target).Describe());
        }
        if (Target == EKind::Byte)
        {
            if (Value < 0 || Value > 255)
            {
                return Fail(Expr.Location, "number out of range for byte");
            }
            Out.Token(EX_ByteConst);
            Out.Byte(static_cast<uint8>(Value));
        }
        else
        {
            if (Value < static_cast<double>(MIN_int32) || Value > static_cast<double>(MAX_int32))
            {
                return Fail(Expr.Location, "number out of range for int");
            }
            Out.Token(EX_IntConst);
            Out.Int(static_cast<int32>(Value));
        }
        OutType = FGraphType::Of(Target);
        return true;
    }
    default:
        // Not a numeric destination: keep the literal's own type so the caller reports the mismatch.
        return CompileNumber(Expr, nullptr, Out, OutType);
    }
}

bool FCompilerImpl::CompileEnumValue(const FGraphExpr& Expr, FGraphCodeWriter& Out, FGraphType& OutType)
{
    UEnum* const Enum = FindEnumByName(StringFromUTF8(Expr.Qualifier));
    if (!Enum)
    {
        return Fail(Expr.QualifierLocation, "unknown enum '" + Expr.Qualifier + "'");
    }
    int64 Value = Enum->GetValueByName(MakeName(Expr.Name));
    if (Value == INDEX_NONE)
    {
        // Regular enums record bare names; also accept the qualified spelling.
        Value = Enum->GetValueByName(MakeName(Expr.Qualifier + "::" + Expr.Name));
    }
    if (Value == INDEX_NONE)
    {
        return Fail(Expr.Location, "enum '" + Expr.Qualifier + "' has no value '" + Expr.Name + "'");
    }
    if (Value < 0 || Value > 255)
    {
        return Fail(Expr.Location, "enum value '" + Expr.Name + "' does not fit in a byte");
    }
    Out.Token(EX_ByteConst);
    Out.Byte(static_cast<uint8>(Value));
    OutType = FGraphType::Of(FGraphType::EKind::Enum);
    OutType.Enum = Enum;
    OutType.bEnumClass = Enum->GetCppForm() == UEnum::ECppForm::EnumClass;
    return true;
}

bool FCompilerImpl::CompileExpr(const FGraphExpr& Expr, const FGraphType* Expected, FFunctionState& State,
                                FGraphCodeWriter& Out, FGraphType& OutType)
{
    using EExpr = FGraphExpr::EKind;
    using EKind = FGraphType::EKind;
    switch (Expr.Kind)
    {
    case EExpr::IntLiteral:
    case EExpr::FloatLiteral: return CompileNumber(Expr, Expected, Out, OutType);
    case EExpr::StringLiteral:
        if (Expected && Expected->Kind == EKind::Name)
        {
            Out.Token(EX_NameConst);
            Out.Name(MakeName(Expr.Text));
            OutType = FGraphType::Of(EKind::Name);
            return true;
        }
        Out.Token(EX_StringConst);
        Out.Utf8(Expr.Text);
        OutType = FGraphType::Of(EKind::String);
        return true;
    case EExpr::BoolLiteral:
        Out.Token(Expr.BoolValue ? EX_True : EX_False);
        OutType = FGraphType::Of(EKind::Bool);
        return true;
    case EExpr::NoneLiteral:
        Out.Token(EX_NoObject);
        OutType = FGraphType::Of(EKind::NullObject);
        return true;
    case EExpr::SelfLiteral:
        Out.Token(EX_Self);
        OutType = FGraphType::OfClass(Class);
        return true;
    case EExpr::VectorLiteral:
    case EExpr::Vector2DLiteral:
    {
        const bool b3D = Expr.Kind == EExpr::VectorLiteral;
        const size_t Count = b3D ? 3 : 2;
        if (Expr.Arguments.size() != Count)
        {
            return Fail(Expr.Location, std::string(b3D ? "Vector" : "Vector2D") + " takes " + std::to_string(Count) +
                                           " numbers, got " + std::to_string(Expr.Arguments.size()));
        }
        Out.Token(b3D ? EX_VectorConst : EX_Vector2DConst);
        for (const FGraphExpr& Component : Expr.Arguments)
        {
            if (Component.Kind == EExpr::IntLiteral)
            {
                Out.Double(static_cast<double>(Component.IntValue));
            }
            else if (Component.Kind == EExpr::FloatLiteral)
            {
                Out.Double(Component.FloatValue);
            }
            else
            {
                return Fail(Component.Location, "vector components must be number literals");
            }
        }
        OutType = FGraphType::Of(b3D ? EKind::Vector : EKind::Vector2D);
        return true;
    }
    case EExpr::Identifier:
    {
        const FVariable* Variable = FindVariable(Expr.Name, State);
        if (!Variable)
        {
            return Fail(Expr.Location, "unknown variable '" + Expr.Name + "'");
        }
        EmitVariable(*Variable, Out);
        OutType = Variable->Type;
        return true;
    }
    case EExpr::Member:
    {
        const FVariable* Target = Expr.Qualifier == "self" ? nullptr : FindVariable(Expr.Qualifier, State);
        if (!Target && Expr.Qualifier != "self")
        {
            return CompileEnumValue(Expr, Out, OutType);
        }
        UClass* const Owner = Target ? Target->Type.Class : Class;
        if (Target && Target->Type.Kind != EKind::Object)
        {
            return Fail(Expr.QualifierLocation,
                        "'" + Expr.Qualifier + "' is " + Target->Type.Describe() + ", not an object");
        }
        FProperty* const Property = Owner->FindPropertyByName(MakeName(Expr.Name));
        const FGraphType Type = FGraphType::FromProperty(Property);
        if (!Property || Type.Kind == EKind::Unsupported)
        {
            return Fail(Expr.Location, FGraphType::OfClass(Owner).Describe() + " has no variable '" + Expr.Name + "'");
        }
        if (Target)
        {
            // Read in the object's context; a none object skips the read like a call on none.
            Out.Token(EX_Context);
            EmitVariable(*Target, Out);
            Out.Word(1 + sizeof(FProperty*));
            Out.Pointer(Property);
        }
        Out.Token(EX_InstanceVariable);
        Out.Pointer(Property);
        OutType = Type;
        return true;
    }
    case EExpr::Call:
        if (!CompileCall(Expr, State, Out, OutType))
        {
            return false;
        }
        if (OutType.Kind == EKind::Void)
        {
            return Fail(Expr.Location, "'" + Expr.Name + "' returns no value");
        }
        return true;
    case EExpr::Unconnected: return Fail(Expr.Location, "'_' can only stand for an out argument");
    }
    return Fail(Expr.Location, "unsupported expression");
}

bool FCompilerImpl::CompileTypedExpr(const FGraphExpr& Expr, const FGraphType& Expected, FFunctionState& State,
                                     FGraphCodeWriter& Out, const std::string& What)
{
    FGraphType Actual;
    if (!CompileExpr(Expr, &Expected, State, Out, Actual))
    {
        return false;
    }
    if (!Expected.Accepts(Actual))
    {
        return Fail(Expr.Location, What + " needs " + Expected.Describe() + ", got " + Actual.Describe());
    }
    return true;
}

bool FCompilerImpl::CompileCall(const FGraphExpr& Expr, FFunctionState& State, FGraphCodeWriter& Out,
                                FGraphType& OutType)
{
    UFunction* Function = nullptr;
    const FVariable* Target = nullptr;
    std::string Owner;
    bool bOwnFunction = false;

    if (Expr.Qualifier.empty() || Expr.Qualifier == "self")
    {
        Owner = "this graph";
        for (const std::unique_ptr<FFunctionState>& Candidate : Functions)
        {
            if (NamesEqual(Candidate->Decl->Name, Expr.Name))
            {
                Function = Candidate->Function;
                bOwnFunction = true;
            }
        }
        if (!Function)
        {
            Function = ParentClass->FindFunctionByName(MakeName(Expr.Name));
        }
    }
    else if ((Target = FindVariable(Expr.Qualifier, State)) != nullptr)
    {
        if (Target->Type.Kind != FGraphType::EKind::Object)
        {
            return Fail(Expr.QualifierLocation,
                        "'" + Expr.Qualifier + "' is " + Target->Type.Describe() + ", not an object");
        }
        Owner = Target->Type.Describe();
        Function = Target->Type.Class->FindFunctionByName(MakeName(Expr.Name));
    }
    else if (UClass* StaticOwner = FindClassByName(StringFromUTF8(Expr.Qualifier)))
    {
        Owner = Expr.Qualifier;
        Function = StaticOwner->FindFunctionByName(MakeName(Expr.Name));
        if (Function && !Function->HasAnyFunctionFlags(FUNC_Static))
        {
            return Fail(Expr.Location, "'" + Expr.Qualifier + "." + Expr.Name +
                                           "' is not static; call it on an object variable");
        }
    }
    else
    {
        return Fail(Expr.QualifierLocation, "unknown variable or class '" + Expr.Qualifier + "'");
    }
    if (!Function || Function->HasAnyFunctionFlags(FUNC_Delegate))
    {
        return Fail(Expr.Location, Owner + " has no function '" + Expr.Name + "'");
    }

    const std::vector<FProperty*> Parameters = GetArgumentProperties(Function);
    if (Parameters.size() != Expr.Arguments.size())
    {
        return Fail(Expr.Location, "'" + Expr.Name + "' takes " + std::to_string(Parameters.size()) + " argument" +
                                       (Parameters.size() == 1 ? "" : "s") + ", got " +
                                       std::to_string(Expr.Arguments.size()));
    }

    const bool bStatic = Function->HasAnyFunctionFlags(FUNC_Static);
    FGraphCodeWriter Call;
    if (bOwnFunction || bStatic || Function->HasAnyFunctionFlags(FUNC_Final))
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
        FProperty* const Parameter = Parameters[Index];
        const FGraphExpr& Argument = Expr.Arguments[Index];
        const FGraphType ParameterType = FGraphType::FromProperty(Parameter);
        const std::string What = "argument " + std::to_string(Index + 1) + " (" + ToUtf8(Parameter->GetName()) +
                                 ") of '" + Expr.Name + "'";
        if (ParameterType.Kind == FGraphType::EKind::Unsupported)
        {
            return Fail(Argument.Location, What + " has a type graphs cannot pass (" + ParameterType.NativeName + ")");
        }
        if (!IsOutArgument(Parameter))
        {
            if (!CompileTypedExpr(Argument, ParameterType, State, Call, What))
            {
                return false;
            }
            continue;
        }
        if (Argument.Kind == FGraphExpr::EKind::Unconnected)
        {
            Call.Token(EX_Nothing);
            continue;
        }
        if (Argument.Kind != FGraphExpr::EKind::Identifier)
        {
            return Fail(Argument.Location, What + " is an out parameter: pass a variable or '_'");
        }
        const FVariable* Variable = FindVariable(Argument.Name, State);
        if (!Variable && !DeclareLocal(Argument.Name, ParameterType, Argument.Location, State, &Variable))
        {
            return false;
        }
        if (Variable->Type != ParameterType)
        {
            return Fail(Argument.Location, What + " is an out parameter of type " + ParameterType.Describe() +
                                               ", but '" + Argument.Name + "' is " + Variable->Type.Describe());
        }
        EmitVariable(*Variable, Call);
    }
    Call.Token(EX_EndFunctionParms);

    FProperty* const ReturnProperty = Function->GetReturnProperty();
    OutType = ReturnProperty ? FGraphType::FromProperty(ReturnProperty) : FGraphType::Of(FGraphType::EKind::Void);
    if (ReturnProperty && OutType.Kind == FGraphType::EKind::Unsupported)
    {
        return Fail(Expr.Location, "'" + Expr.Name + "' returns a type graphs cannot use (" + OutType.NativeName + ")");
    }

    if (Target && !bStatic)
    {
        Out.Token(EX_Context);
        EmitVariable(*Target, Out);
        Out.Word(Call.Offset());
        Out.Pointer(ReturnProperty);
    }
    Out.Append(Call);
    return true;
}

bool FCompilerImpl::CompileBlock(const std::vector<FGraphStatement>& Body, FFunctionState& State)
{
    for (const FGraphStatement& Statement : Body)
    {
        if (!CompileStatement(Statement, State))
        {
            return false;
        }
    }
    return true;
}

bool FCompilerImpl::CompileStatement(const FGraphStatement& Statement, FFunctionState& State)
{
    using EStatement = FGraphStatement::EKind;
    using EKind = FGraphType::EKind;
    FGraphCodeWriter& Code = State.Code;
    switch (Statement.Kind)
    {
    case EStatement::Var:
    {
        FGraphType Type;
        return ResolveType(Statement.Type, Type) && DeclareLocal(Statement.Name, Type, Statement.NameLocation, State, nullptr);
    }
    case EStatement::Assign:
    {
        const FGraphExpr& ValueExpr = Statement.Values[0];
        const FVariable* Variable = FindVariable(Statement.Name, State);
        FGraphCodeWriter Value;
        if (Variable)
        {
            if (!CompileTypedExpr(ValueExpr, Variable->Type, State, Value, "'" + Statement.Name + "'"))
            {
                return false;
            }
        }
        else
        {
            FGraphType Type;
            if (!CompileExpr(ValueExpr, nullptr, State, Value, Type))
            {
                return false;
            }
            if (Type.Kind == EKind::NullObject)
            {
                return Fail(ValueExpr.Location, "cannot tell the type of '" + Statement.Name +
                                                    "' from none; declare it with 'var'");
            }
            if (!DeclareLocal(Statement.Name, Type, Statement.NameLocation, State, &Variable))
            {
                return false;
            }
        }
        Code.Token(EX_Let);
        Code.Pointer(Variable->Property);
        EmitVariable(*Variable, Code);
        Code.Append(Value);
        return true;
    }
    case EStatement::Call:
    {
        FGraphType Ignored;
        return CompileCall(Statement.Values[0], State, Code, Ignored);
    }
    case EStatement::Print:
    {
        if (Statement.Values.size() > 255)
        {
            return Fail(Statement.Location, "too many values to print");
        }
        FGraphCodeWriter Values;
        for (const FGraphExpr& ValueExpr : Statement.Values)
        {
            if (ValueExpr.Kind == FGraphExpr::EKind::Identifier)
            {
                FGraphType Ignored;
                if (!CompileExpr(ValueExpr, nullptr, State, Values, Ignored))
                {
                    return false;
                }
                continue;
            }
            // Anything else is stored in a temporary first: printing reads a variable's type and address.
            FGraphCodeWriter Value;
            FGraphType Type;
            if (!CompileExpr(ValueExpr, nullptr, State, Value, Type))
            {
                return false;
            }
            if (Type.Kind == EKind::NullObject)
            {
                Type = FGraphType::OfClass(UObject::StaticClass());
            }
            const FVariable* Temporary = MakeTemporary(Type, ValueExpr.Location, State);
            if (!Temporary)
            {
                return false;
            }
            Code.Token(EX_Let);
            Code.Pointer(Temporary->Property);
            EmitVariable(*Temporary, Code);
            Code.Append(Value);
            EmitVariable(*Temporary, Values);
        }
        Code.Token(EX_Print);
        Code.Byte(static_cast<uint8>(Statement.Values.size()));
        Code.Append(Values);
        return true;
    }
    case EStatement::Bind:
    {
        const FVariable* Object = FindVariable(Statement.Name, State);
        if (!Object)
        {
            return Fail(Statement.NameLocation, "unknown variable '" + Statement.Name + "'");
        }
        if (Object->Type.Kind != EKind::Object)
        {
            return Fail(Statement.NameLocation, "'" + Statement.Name + "' is " + Object->Type.Describe() + ", not an object");
        }
        FMulticastInlineDelegateProperty* const Delegate = CastField<FMulticastInlineDelegateProperty>(
            Object->Type.Class->FindPropertyByName(MakeName(Statement.Member)));
        if (!Delegate)
        {
            return Fail(Statement.MemberLocation,
                        Object->Type.Describe() + " has no multicast delegate '" + Statement.Member + "'");
        }
        const FFunctionState* Event = nullptr;
        for (const std::unique_ptr<FFunctionState>& Candidate : Functions)
        {
            if (NamesEqual(Candidate->Decl->Name, Statement.Target))
            {
                Event = Candidate.get();
            }
        }
        if (!Event)
        {
            return Fail(Statement.TargetLocation, "this graph has no event '" + Statement.Target + "'");
        }
        UFunction* const Signature = Delegate->SignatureFunction;
        if (Signature)
        {
            const std::vector<FProperty*> Expected = GetArgumentProperties(Signature);
            const std::vector<FProperty*> Actual = GetArgumentProperties(Event->Function);
            bool bMatches = Expected.size() == Actual.size() && !Event->ReturnProperty;
            for (size_t Index = 0; bMatches && Index < Expected.size(); ++Index)
            {
                bMatches = FGraphType::FromProperty(Expected[Index]) == FGraphType::FromProperty(Actual[Index]) &&
                           IsOutArgument(Expected[Index]) == IsOutArgument(Actual[Index]);
            }
            if (!bMatches)
            {
                std::string Wanted;
                for (FProperty* Parameter : Expected)
                {
                    Wanted += (Wanted.empty() ? "" : ", ") + ToUtf8(Parameter->GetName()) + ": " +
                              FGraphType::FromProperty(Parameter).Describe();
                }
                return Fail(Statement.TargetLocation, "'" + Statement.Target + "' does not match delegate '" +
                                                          Statement.Member + "' which passes (" + Wanted + ")");
            }
            Binds.push_back({Statement.TargetLocation, Signature, Event->Function});
        }
        Code.Token(EX_AddMulticastDelegate);
        EmitVariable(*Object, Code);
        Code.Pointer(Delegate);
        Code.Name(Event->Function->GetFName());
        return true;
    }
    case EStatement::Wait:
        Code.Token(EX_Wait);
        return CompileTypedExpr(Statement.Values[0], FGraphType::Of(EKind::Float), State, Code, "wait");
    case EStatement::WaitUntil:
    {
        const FVariable* Flag = FindVariable(Statement.Name, State);
        if (!Flag)
        {
            return Fail(Statement.NameLocation, "unknown variable '" + Statement.Name + "'");
        }
        if (Flag->Type.Kind != EKind::Bool)
        {
            return Fail(Statement.NameLocation, "wait until needs a bool variable; '" + Statement.Name + "' is " +
                                                    Flag->Type.Describe());
        }
        Code.Token(EX_WaitUntil);
        EmitVariable(*Flag, Code);
        return CompileTypedExpr(Statement.Values[0], FGraphType::Of(EKind::Float), State, Code, "wait until timeout");
    }
    case EStatement::If:
    {
        Code.Token(EX_JumpIfNot);
        const size_t ToElse = Code.WordPlaceholder();
        if (!CompileTypedExpr(Statement.Values[0], FGraphType::Of(EKind::Bool), State, Code, "if") ||
            !CompileBlock(Statement.Body, State))
        {
            return false;
        }
        if (Statement.ElseBody.empty())
        {
            Code.PatchWord(ToElse, Code.Offset());
            return true;
        }
        Code.Token(EX_Jump);
        const size_t ToEnd = Code.WordPlaceholder();
        Code.PatchWord(ToElse, Code.Offset());
        if (!CompileBlock(Statement.ElseBody, State))
        {
            return false;
        }
        Code.PatchWord(ToEnd, Code.Offset());
        return true;
    }
    case EStatement::While:
    case EStatement::Repeat:
    {
        const FVariable* Counter = nullptr;
        if (Statement.Kind == EStatement::Repeat)
        {
            Counter = MakeTemporary(FGraphType::Of(EKind::Int), Statement.Location, State);
            if (!Counter)
            {
                return false;
            }
            Code.Token(EX_Let);
            Code.Pointer(Counter->Property);
            EmitVariable(*Counter, Code);
            if (!CompileTypedExpr(Statement.Values[0], FGraphType::Of(EKind::Int), State, Code, "repeat count"))
            {
                return false;
            }
        }
        const uint32 LoopStart = Code.Offset();
        Code.Token(Counter ? EX_RepeatJump : EX_JumpIfNot);
        const size_t ToEnd = Code.WordPlaceholder();
        if (Counter)
        {
            Code.Pointer(Counter->Property);
        }
        else if (!CompileTypedExpr(Statement.Values[0], FGraphType::Of(EKind::Bool), State, Code, "while"))
        {
            return false;
        }
        if (!CompileBlock(Statement.Body, State))
        {
            return false;
        }
        Code.Token(EX_Jump);
        Code.Word(LoopStart);
        Code.PatchWord(ToEnd, Code.Offset());
        return true;
    }
    case EStatement::Return:
        if (!Statement.Values.empty())
        {
            if (!State.ReturnProperty)
            {
                return Fail(Statement.Values[0].Location, "'" + State.Decl->Name + "' does not return a value");
            }
            Code.Token(EX_Let);
            Code.Pointer(State.ReturnProperty);
            Code.Token(EX_LocalOutVariable);
            Code.Pointer(State.ReturnProperty);
            if (!CompileTypedExpr(Statement.Values[0], State.ReturnType, State, Code, "return value"))
            {
                return false;
            }
        }
        else if (State.ReturnProperty)
        {
            return Fail(Statement.Location, "'" + State.Decl->Name + "' must return a " + State.ReturnType.Describe());
        }
        Code.Token(EX_Return);
        return true;
    }
    return Fail(Statement.Location, "unsupported statement");
}

bool FCompilerImpl::MakeClass(UClass*& OutClass)
{
    ParentClass = UObject::StaticClass();
    if (!File.Parent.empty())
    {
        ParentClass = FindClassByName(StringFromUTF8(File.Parent));
        if (!ParentClass)
        {
            return Fail(File.ParentLocation, "unknown class '" + File.Parent + "'");
        }
    }

    // The class is named after the file; a second graph of the same name gets a numbered name.
    std::string BaseName;
    {
        std::string Stem = FileName;
        const size_t Slash = Stem.find_last_of("/\\");
        if (Slash != std::string::npos)
        {
            Stem = Stem.substr(Slash + 1);
        }
        const size_t Dot = Stem.find('.');
        if (Dot != std::string::npos)
        {
            Stem = Stem.substr(0, Dot);
        }
        for (const char C : Stem)
        {
            const bool bWord = (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9') || C == '_';
            BaseName += bWord ? C : '_';
        }
        if (BaseName.empty())
        {
            BaseName = "Graph";
        }
        BaseName += "_C";
    }
    UPackage* Package = FindPackage(GraphPackageName);
    if (!Package)
    {
        Package = CreatePackage(GraphPackageName);
        Package->AddToRoot();
    }
    std::string ClassName = BaseName;
    for (int32 Suffix = 1; StaticFindObjectFast(nullptr, Package, MakeName(ClassName)); ++Suffix)
    {
        ClassName = BaseName + "_" + std::to_string(Suffix);
    }
    Class = CreateScriptClass(ParentClass, Package, MakeName(ClassName));
    if (!Class)
    {
        return Fail({1, 1}, "cannot create class '" + ClassName + "'");
    }
    OutClass = Class;

    for (const FGraphVarDecl& Var : File.Vars)
    {
        FGraphType Type;
        if (!ResolveType(Var.Type, Type))
        {
            return false;
        }
        for (const FVariable& Existing : InstanceVariables)
        {
            if (NamesEqual(Existing.Name, Var.Name))
            {
                return Fail(Var.Location, "'" + Var.Name + "' is already declared");
            }
        }
        if (ParentClass->FindPropertyByName(MakeName(Var.Name)))
        {
            return Fail(Var.Location, "'" + Var.Name + "' is already a property of " + ToUtf8(ParentClass->GetName()));
        }
        if (!Type.IsStorable())
        {
            return Fail(Var.Location, "a variable cannot have type '" + Type.Describe() + "'");
        }
        FVariable& Variable = InstanceVariables.emplace_back();
        Variable.Name = Var.Name;
        Variable.Type = Type;
        Variable.Storage = FVariable::EStorage::Instance;
        Variable.Property = Type.CreateProperty(Class, MakeName(Var.Name), CPF_Edit | CPF_BlueprintVisible);
        if (!Variable.Property)
        {
            return Fail(Var.Location, "values of type '" + Type.Describe() + "' cannot be stored");
        }
    }
    // Properties the parent class reflects are visible to the graph as instance variables too.
    for (TFieldIterator<FProperty> It(ParentClass); It; ++It)
    {
        FProperty* Property = *It;
        const FGraphType Type = FGraphType::FromProperty(Property);
        if (Type.Kind == FGraphType::EKind::Unsupported)
        {
            continue;
        }
        FVariable& Variable = InstanceVariables.emplace_back();
        Variable.Name = ToUtf8(Property->GetName());
        Variable.Type = Type;
        Variable.Storage = FVariable::EStorage::Instance;
        Variable.Property = Property;
    }
    Class->StaticLink();
    return true;
}

bool FCompilerImpl::CheckOverride(const FGraphFunctionDecl& Decl, UFunction* Function, UFunction* Parent)
{
    const std::vector<FProperty*> Mine = GetArgumentProperties(Function);
    const std::vector<FProperty*> Theirs = GetArgumentProperties(Parent);
    FProperty* const MyReturn = Function->GetReturnProperty();
    FProperty* const TheirReturn = Parent->GetReturnProperty();
    bool bMatches = Mine.size() == Theirs.size() && !MyReturn == !TheirReturn;
    for (size_t Index = 0; bMatches && Index < Mine.size(); ++Index)
    {
        bMatches = FGraphType::FromProperty(Mine[Index]) == FGraphType::FromProperty(Theirs[Index]) &&
                   IsOutArgument(Mine[Index]) == IsOutArgument(Theirs[Index]);
    }
    if (bMatches && MyReturn)
    {
        bMatches = FGraphType::FromProperty(MyReturn) == FGraphType::FromProperty(TheirReturn);
    }
    if (!bMatches)
    {
        return Fail(Decl.Location, "'" + Decl.Name + "' overrides " + ToUtf8(ParentClass->GetName()) + "." + Decl.Name +
                                       " but its parameters or return type differ");
    }
    if (Parent->HasAnyFunctionFlags(FUNC_Final | FUNC_Static))
    {
        return Fail(Decl.Location, "'" + Decl.Name + "' hides a function of " + ToUtf8(ParentClass->GetName()) +
                                       " that cannot be overridden");
    }
    return true;
}

bool FCompilerImpl::DeclareFunction(const FGraphFunctionDecl& Decl, FFunctionState& State)
{
    for (const std::unique_ptr<FFunctionState>& Other : Functions)
    {
        if (Other.get() != &State && Other->Function && NamesEqual(Other->Decl->Name, Decl.Name))
        {
            return Fail(Decl.Location, "'" + Decl.Name + "' is already defined");
        }
    }
    State.Decl = &Decl;
    State.Function = CreateScriptFunction(Class, MakeName(Decl.Name));
    EFunctionFlags Flags = FUNC_Public | FUNC_BlueprintCallable;
    if (Decl.bEvent)
    {
        Flags |= FUNC_Event | FUNC_BlueprintEvent;
    }
    for (const FGraphParam& Param : Decl.Params)
    {
        FGraphType Type;
        if (!ResolveType(Param.Type, Type))
        {
            return false;
        }
        if (Decl.bEvent && Param.bOut)
        {
            return Fail(Param.Location, "event parameters cannot be out parameters");
        }
        for (const FVariable& Existing : State.Locals)
        {
            if (NamesEqual(Existing.Name, Param.Name))
            {
                return Fail(Param.Location, "parameter '" + Param.Name + "' is already declared");
            }
        }
        if (!Type.IsStorable())
        {
            return Fail(Param.Location, "a parameter cannot have type '" + Type.Describe() + "'");
        }
        FVariable& Variable = State.Locals.emplace_back();
        Variable.Name = Param.Name;
        Variable.Type = Type;
        Variable.Storage = Param.bOut ? FVariable::EStorage::Out : FVariable::EStorage::Local;
        Variable.Property =
            Type.CreateProperty(State.Function, MakeName(Param.Name), Param.bOut ? (CPF_Parm | CPF_OutParm) : CPF_Parm);
        if (!Variable.Property)
        {
            return Fail(Param.Location, "values of type '" + Type.Describe() + "' cannot be stored");
        }
        if (Param.bOut)
        {
            Flags |= FUNC_HasOutParms;
        }
    }
    if (Decl.bHasReturn)
    {
        if (!ResolveType(Decl.ReturnType, State.ReturnType))
        {
            return false;
        }
        if (!State.ReturnType.IsStorable())
        {
            return Fail(Decl.ReturnType.Location, "cannot return a '" + State.ReturnType.Describe() + "'");
        }
        State.ReturnProperty = State.ReturnType.CreateProperty(State.Function, FName("ReturnValue"),
                                                               CPF_Parm | CPF_OutParm | CPF_ReturnParm);
        if (!State.ReturnProperty)
        {
            return Fail(Decl.ReturnType.Location, "values of type '" + State.ReturnType.Describe() + "' cannot be stored");
        }
    }
    State.Function->FunctionFlags = Flags;
    if (UFunction* Parent = ParentClass->FindFunctionByName(MakeName(Decl.Name)))
    {
        return CheckOverride(Decl, State.Function, Parent);
    }
    return true;
}

bool FCompilerImpl::CompileBody(FFunctionState& State)
{
    if (!CompileBlock(State.Decl->Body, State))
    {
        return false;
    }
    State.Code.Token(EX_Return);
    State.Code.Token(EX_EndOfScript);
    FinishScriptFunction(Class, State.Function, State.Code.Bytes);
    return true;
}

bool FCompilerImpl::Compile(UClass*& OutClass)
{
    if (!MakeClass(OutClass))
    {
        return false;
    }
    for (const FGraphFunctionDecl& Decl : File.Functions)
    {
        Functions.push_back(std::make_unique<FFunctionState>());
        if (!DeclareFunction(Decl, *Functions.back()))
        {
            return false;
        }
    }
    for (const std::unique_ptr<FFunctionState>& State : Functions)
    {
        if (!CompileBody(*State))
        {
            return false;
        }
    }
    for (const FPendingBind& Bind : Binds)
    {
        // The delegate's broadcast hands its own parameter block to the event, so the layouts must agree.
        const std::vector<FProperty*> Expected = GetArgumentProperties(Bind.Signature);
        const std::vector<FProperty*> Actual = GetArgumentProperties(Bind.Event);
        for (size_t Index = 0; Index < Expected.size(); ++Index)
        {
            if (Expected[Index]->GetOffset_ForInternal() != Actual[Index]->GetOffset_ForInternal())
            {
                return Fail(Bind.Location, "the parameters of '" + ToUtf8(Bind.Event->GetName()) +
                                               "' are laid out differently from the delegate's");
            }
        }
    }
    return true;
}
} // namespace

bool FGraphCompiler::CompileText(const FString& Text, const FString& FileNameForErrors, UClass*& OutClass,
                                 FString& OutError)
{
    RegisterGraphOpcodes();
    OutClass = nullptr;
    OutError.Empty();
    const std::string FileName = ToUtf8(FileNameForErrors);
    FGraphFile File;
    FGraphSourceLocation ErrorLocation;
    std::string Message;
    if (!FGraphParser::Parse(ToUtf8(Text), File, ErrorLocation, Message))
    {
        OutError = StringFromUTF8(FileName + ":" + std::to_string(ErrorLocation.Line) + ":" +
                                  std::to_string(ErrorLocation.Column) + ": error: " + Message);
        return false;
    }
    FCompilerImpl Compiler(File, FileName);
    UClass* Class = nullptr;
    if (!Compiler.Compile(Class))
    {
        // The half-made class is not rooted; the next collection removes it.
        OutError = StringFromUTF8(Compiler.Error);
        return false;
    }
    Class->AddToRoot();
    OutClass = Class;
    return true;
}

bool FGraphCompiler::CompileFile(const FString& Path, UClass*& OutClass, FString& OutError)
{
    OutClass = nullptr;
    std::ifstream Stream(ToUtf8(Path), std::ios::binary);
    if (!Stream)
    {
        OutError = Path + TEXT(": error: cannot read file");
        return false;
    }
    const std::string Source((std::istreambuf_iterator<char>(Stream)), std::istreambuf_iterator<char>());
    if (Stream.bad())
    {
        OutError = Path + TEXT(": error: cannot read file");
        return false;
    }
    return CompileText(StringFromUTF8(Source), Path, OutClass, OutError);
}
