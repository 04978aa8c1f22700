/*
 * Resolves type names, looks up variables and functions, and makes variables together with their
 * engine properties for both halves of the graph compiler. Failures go through Fail, which stores
 * a diagnostic and gives false, so callers pass them up simply by returning. The free functions at
 * the top read parameters straight from a function's property chain, so they work alike on graph
 * functions and on the engine's own.
 */
#include "Script/GraphCompileContext.h"

#include "Containers/StringConv.h"
#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

std::vector<FProperty*> GetArgumentProperties(const UFunction* Function)
{
    std::vector<FProperty*> Result;
    for (FField* Field = Function->ChildProperties; Field; Field = Field->Next)
    {
        FProperty* Property = static_cast<FProperty*>(Field);
        // Locals and temporaries can hang on the same chain as the parameters. They lack CPF_Parm,
        // so adding them does not change the argument list.
        if (Property->HasAnyPropertyFlags(CPF_Parm) && !Property->HasAnyPropertyFlags(CPF_ReturnParm))
        {
            Result.push_back(Property);
        }
    }
    return Result;
}

bool IsOutArgument(const FProperty* Property)
{
    // CPF_OutParm alone is not enough, because DeclareReturn sets it on the return value as well.
    return Property->HasAnyPropertyFlags(CPF_OutParm) && !Property->HasAnyPropertyFlags(CPF_ReturnParm);
}

bool ParameterListsMatch(const UFunction* A, const UFunction* B)
{
    const std::vector<FProperty*> Left = GetArgumentProperties(A);
    const std::vector<FProperty*> Right = GetArgumentProperties(B);
    if (Left.size() != Right.size())
    {
        return false;
    }
    for (size_t Index = 0; Index < Left.size(); ++Index)
    {
        // Position, type and direction count, names do not: (A: int) matches (B: int), but not
        // (out A: int). Return values are left to the caller.
        if (FGraphType::FromProperty(Left[Index]) != FGraphType::FromProperty(Right[Index]) ||
            IsOutArgument(Left[Index]) != IsOutArgument(Right[Index]))
        {
            return false;
        }
    }
    return true;
}

bool FGraphCompileContext::Fail(const FGraphSourceLocation Where, std::string Message)
{
    // An outer step may fail again because an inner one did; keeping the first message preserves
    // the actual cause.
    if (!bFailed)
    {
        bFailed = true;
        Error = FGraphDiagnostic::At(Where, std::move(Message));
    }
    return false;
}

bool FGraphCompileContext::ResolveType(const FGraphTypeRef& Ref, FGraphType& Out)
{
    using ERef = FGraphTypeRef::EKind;
    using EKind = FGraphType::EKind;
    // Out is meaningful only when the result is true, since a container that fails halfway leaves
    // it partly filled.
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
        // Classes are tried before enums, so a name that belongs to both means the class.
        if (UClass* Found = FindClassByName(Name))
        {
            Out = FGraphType::OfClass(Found);
            return true;
        }
        if (UEnum* Found = FindEnumByName(Name))
        {
            Out = FGraphType::OfEnum(Found);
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
            // The inner type is resolved first and refused afterwards, so for an array of arrays
            // the error points at the inner one.
            if (Inner.Kind == EKind::Array || Inner.Kind == EKind::Map)
            {
                return Fail(Argument.Location, "containers cannot hold containers");
            }
            Out.Arguments.push_back(std::move(Inner));
        }
        // Asked only once all arguments are in, because it judges the complete type, including how
        // many arguments it was given.
        if (!Out.IsStorable())
        {
            return Fail(Ref.Location, "unsupported container type '" + Out.Describe() + "'");
        }
        return true;
    }
    }
    return Fail(Ref.Location, "unknown type");
}

const FGraphVariable* FGraphCompileContext::FindVariable(const FName Name, const FGraphFunctionState& State) const
{
    // Parameters and temporaries are in Locals too, so a parameter hides an instance variable of
    // the same name.
    const FGraphVariable* const Local = State.Locals.Find(Name);
    return Local ? Local : InstanceVariables.Find(Name);
}

const FGraphFunctionState* FGraphCompileContext::FindGraphFunction(const FName Name) const
{
    for (const std::unique_ptr<FGraphFunctionState>& Candidate : Functions)
    {
        // Function is null while DeclareFunction is still checking the name of a state already in
        // the list.
        if (Candidate->Function && Candidate->Name == Name)
        {
            return Candidate.get();
        }
    }
    return nullptr;
}

const FGraphVariable* FGraphCompileContext::AddVariable(FGraphVariableList& List, UStruct* Owner, const FName Name,
                                                        const FGraphType& Type, const FGraphVariable::EStorage Storage,
                                                        const EPropertyFlags Flags, const FGraphSourceLocation Where)
{
    // The property is made before the list entry, so an entry added here always has one. Duplicate
    // names are not checked; the declaring callers do that beforehand.
    FProperty* const Property = Type.CreateProperty(Owner, Name, Flags);
    if (!Property)
    {
        Fail(Where, "values of type '" + Type.Describe() + "' cannot be stored");
        return nullptr;
    }
    return &List.Add(FGraphVariable{Name, Property, Type, Storage});
}

const FGraphVariable* FGraphCompileContext::AddTemporary(const FGraphType& Type, const FGraphSourceLocation Where,
                                                         FGraphFunctionState& State)
{
    // '$' cannot appear in a graph identifier, so temporaries never collide with user variables; the number
    // suffix keeps one name-table entry for all of them.
    static const FName TemporaryBase("$Temp");
    // The count is raised before use, so numbering starts at 1; 0 is FName's mark for a name
    // without a number. CPF_Transient without CPF_Parm keeps the temporary out of the argument
    // list.
    const FName Name(TemporaryBase, ++State.TempCount);
    return AddVariable(State.Locals, State.Function, Name, Type, FGraphVariable::EStorage::Local, CPF_Transient, Where);
}
