/*
 * Turns the declarations of a parsed graph into an engine class. Build resolves the parent,
 * creates the class, adds its variables, lays it out and then declares the functions, stopping at
 * the first step that returns false. The results and the error gather in the shared Context, and
 * later steps lean on what earlier ones put there. CheckBindLayouts is a separate pass over
 * Context.Binds that compares final parameter offsets, so it has to wait until the bodies are
 * compiled and the functions linked.
 */
#include "Script/GraphClassBuilder.h"

#include "Containers/StringConv.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

namespace
{
const TCHAR* const GraphPackageName = TEXT("/Game/Graphs");

std::string ToUtf8(const FString& Text)
{
    return StringToUTF8(Text);
}

/**
 * Classes whose instances the engine makes and owns itself: the reflection objects (classes, functions,
 * structs, enums), packages, the engine and the world. A graph object of such a class would be taken for one
 * of the engine's own.
 */
bool IsExtensible(const UClass* Parent)
{
    // UField is the base of the class, function, struct and enum reflection types, so one entry
    // covers them all.
    const UClass* const Reserved[] = {UField::StaticClass(), UPackage::StaticClass(), UEngine::StaticClass(),
                                      UWorld::StaticClass()};
    for (const UClass* Class : Reserved)
    {
        // IsChildOf also holds for the class itself, so UWorld is refused as well as anything
        // derived from it.
        if (Parent->IsChildOf(Class))
        {
            return false;
        }
    }
    return true;
}

/** "<stem>_C" of the file name, with characters that cannot be in a name replaced by '_'. */
std::string ClassBaseName(const std::string& FileName)
{
    std::string Stem = FileName;
    const size_t Slash = Stem.find_last_of("/\\");
    if (Slash != std::string::npos)
    {
        Stem = Stem.substr(Slash + 1);
    }
    // Cuts at the first dot, not the last: "maps/my-door.v2.graph" loses its folder, is cut to
    // "my-door" and ends up as "my_door_C".
    const size_t Dot = Stem.find('.');
    if (Dot != std::string::npos)
    {
        Stem = Stem.substr(0, Dot);
    }
    std::string BaseName;
    for (const char C : Stem)
    {
        // The loop sees bytes, so a letter that takes two bytes in UTF-8 turns into two
        // underscores.
        const bool bWord = (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9') || C == '_';
        BaseName += bWord ? C : '_';
    }
    // A file name that begins with its dot leaves nothing before it; such a graph is called
    // "Graph_C".
    return (BaseName.empty() ? "Graph" : BaseName) + "_C";
}

// Looks for the package before making it, so that graph classes share one. It is rooted on
// creation because garbage collection could otherwise remove it between two compiles.
UPackage* GraphPackage()
{
    UPackage* Package = FindPackage(GraphPackageName);
    if (!Package)
    {
        Package = CreatePackage(GraphPackageName);
        Package->AddToRoot();
    }
    return Package;
}
} // namespace

bool FGraphClassBuilder::Build()
{
    // The order matters: CreateClass derives the new class from the ParentClass that ResolveParent
    // sets.
    if (!ResolveParent() || !CreateClass())
    {
        return false;
    }
    for (const FGraphVarDecl& Var : Context.File.Vars)
    {
        if (!DeclareInstanceVariable(Var))
        {
            return false;
        }
    }
    // Runs after the graph's own variables are declared. Were the inherited names already in
    // InstanceVariables, redeclaring one would give the plain "already declared" error instead of
    // the one that names the parent class.
    AdoptParentProperties();
    // Linking assigns the property offsets and the instance size, so the class's variables must
    // all exist by now.
    Context.Class->StaticLink();
    // Every function is declared before any body is compiled, which lets a body call a function
    // that stands further down the file.
    for (const FGraphFunctionDecl& Decl : Context.File.Functions)
    {
        // Each state is allocated on its own, so its address holds while the vector grows;
        // FindGraphFunction hands out such addresses.
        Context.Functions.push_back(std::make_unique<FGraphFunctionState>());
        if (!DeclareFunction(Decl, *Context.Functions.back()))
        {
            return false;
        }
    }
    return true;
}

// extends := "extends" Name   (default: Object)
bool FGraphClassBuilder::ResolveParent()
{
    const FGraphFile& File = Context.File;
    Context.ParentClass = UObject::StaticClass();
    if (File.Parent.empty())
    {
        return true;
    }
    Context.ParentClass = FindClassByName(StringFromUTF8(File.Parent));
    if (!Context.ParentClass)
    {
        return Context.Fail(File.ParentLocation, "unknown class '" + File.Parent + "'");
    }
    if (!IsExtensible(Context.ParentClass))
    {
        return Context.Fail(File.ParentLocation, "a graph cannot extend " + ToUtf8(Context.ParentClass->GetName()) +
                                                     ": the engine makes objects of that class itself");
    }
    return true;
}

bool FGraphClassBuilder::CreateClass()
{
    // The class is named after the file; a second graph of the same name gets a numbered name.
    const std::string BaseName = ClassBaseName(Context.FileName);
    UPackage* const Package = GraphPackage();
    std::string ClassName = BaseName;
    // Counts up until the name is free: with Door_C and Door_C_1 taken, the next graph of that
    // name becomes Door_C_2. The null class means that an object of any type in the package blocks
    // a name.
    for (int32 Suffix = 1; StaticFindObjectFast(nullptr, Package, FName(ClassName.c_str())); ++Suffix)
    {
        ClassName = BaseName + "_" + std::to_string(Suffix);
    }
    Context.Class = CreateScriptClass(Context.ParentClass, Package, FName(ClassName.c_str()));
    if (!Context.Class)
    {
        // No single declaration is to blame here, so the error points at the start of the file.
        return Context.Fail({1, 1}, "cannot create class '" + ClassName + "'");
    }
    return true;
}

// var-decl := "var" Name ":" type   (at the top level)
bool FGraphClassBuilder::DeclareInstanceVariable(const FGraphVarDecl& Var)
{
    FGraphType Type;
    if (!Context.ResolveType(Var.Type, Type))
    {
        return false;
    }
    const FName Name(Var.Name.c_str());
    if (Context.InstanceVariables.Find(Name))
    {
        return Context.Fail(Var.Location, "'" + Var.Name + "' is already declared");
    }
    // Asks the parent class itself, since its properties are not in InstanceVariables yet. This
    // also catches properties whose type graphs do not support and which are never added to that
    // list.
    if (Context.ParentClass->FindPropertyByName(Name))
    {
        return Context.Fail(Var.Location,
                            "'" + Var.Name + "' is already a property of " + ToUtf8(Context.ParentClass->GetName()));
    }
    if (!Type.IsStorable())
    {
        return Context.Fail(Var.Location, "a variable cannot have type '" + Type.Describe() + "'");
    }
    // AddVariable records its own error when it returns null, so only the result is tested here.
    return Context.AddVariable(Context.InstanceVariables, Context.Class, Name, Type, FGraphVariable::EStorage::Instance,
                               CPF_Edit | CPF_BlueprintVisible, Var.Location) != nullptr;
}

void FGraphClassBuilder::AdoptParentProperties()
{
    // Properties the parent class reflects are visible to the graph as instance variables too.
    for (TFieldIterator<FProperty> It(Context.ParentClass); It; ++It)
    {
        FProperty* const Property = *It;
        const FGraphType Type = FGraphType::FromProperty(Property);
        if (Type.Kind != FGraphType::EKind::Unsupported)
        {
            // The entry points at the property the parent already owns. AddVariable is not used
            // because it would make a second property in the new class.
            Context.InstanceVariables.Add({Property->GetFName(), Property, Type, FGraphVariable::EStorage::Instance});
        }
    }
}

// function-decl := ( "event" | "function" ) Name [ "(" param { "," param } ")" ] [ "->" type ]
bool FGraphClassBuilder::DeclareFunction(const FGraphFunctionDecl& Decl, FGraphFunctionState& State)
{
    const FName Name(Decl.Name.c_str());
    // State is already in Context.Functions here, but its Function is still null and
    // FindGraphFunction passes over such entries, so a declaration does not clash with itself.
    if (Context.FindGraphFunction(Name))
    {
        return Context.Fail(Decl.Location, "'" + Decl.Name + "' is already defined");
    }
    // Points into the parsed file, which therefore has to outlive the state.
    State.Decl = &Decl;
    State.Name = Name;
    State.Function = NewObject<UFunction>(Context.Class, UFunction::StaticClass(), Name, RF_Public);
    EFunctionFlags Flags = FUNC_Public | FUNC_BlueprintCallable;
    if (Decl.bEvent)
    {
        Flags |= FUNC_Event | FUNC_BlueprintEvent;
    }
    for (const FGraphParam& Param : Decl.Params)
    {
        if (!DeclareParameter(Decl, Param, State))
        {
            return false;
        }
        // Set for declared out parameters only. A return value carries CPF_OutParm too, but does
        // not raise this flag.
        if (Param.bOut)
        {
            Flags |= FUNC_HasOutParms;
        }
    }
    if (Decl.bHasReturn && !DeclareReturn(Decl, State))
    {
        return false;
    }
    State.Function->FunctionFlags = Flags;
    // Comes last because CheckOverride compares the parameter and return properties made above.
    if (const UFunction* Parent = Context.ParentClass->FindFunctionByName(Name))
    {
        return CheckOverride(Decl, State.Function, Parent);
    }
    return true;
}

// param := [ "out" ] Name ":" type
bool FGraphClassBuilder::DeclareParameter(const FGraphFunctionDecl& Decl, const FGraphParam& Param,
                                          FGraphFunctionState& State)
{
    FGraphType Type;
    if (!Context.ResolveType(Param.Type, Type))
    {
        return false;
    }
    if (Decl.bEvent && Param.bOut)
    {
        return Context.Fail(Param.Location, "event parameters cannot be out parameters");
    }
    const FName Name(Param.Name.c_str());
    // Locals holds just the earlier parameters at this point. A parameter may share its name with
    // an instance variable, which it then hides from FindVariable.
    if (State.Locals.Find(Name))
    {
        return Context.Fail(Param.Location, "parameter '" + Param.Name + "' is already declared");
    }
    if (!Type.IsStorable())
    {
        return Context.Fail(Param.Location, "a parameter cannot have type '" + Type.Describe() + "'");
    }
    // Storage and the property flags state the same fact for two readers, the body compiler and
    // the engine, so both are derived from bOut.
    const FGraphVariable::EStorage Storage =
        Param.bOut ? FGraphVariable::EStorage::Out : FGraphVariable::EStorage::Local;
    const EPropertyFlags Flags = Param.bOut ? (CPF_Parm | CPF_OutParm) : CPF_Parm;
    return Context.AddVariable(State.Locals, State.Function, Name, Type, Storage, Flags, Param.Location) != nullptr;
}

// "->" type
bool FGraphClassBuilder::DeclareReturn(const FGraphFunctionDecl& Decl, FGraphFunctionState& State)
{
    if (!Context.ResolveType(Decl.ReturnType, State.ReturnType))
    {
        return false;
    }
    if (!State.ReturnType.IsStorable())
    {
        return Context.Fail(Decl.ReturnType.Location, "cannot return a '" + State.ReturnType.Describe() + "'");
    }
    // The return value is not added to Locals, so a body cannot find it there by name.
    // CPF_ReturnParm is what keeps it out of GetArgumentProperties.
    State.ReturnProperty =
        State.ReturnType.CreateProperty(State.Function, FName("ReturnValue"), CPF_Parm | CPF_OutParm | CPF_ReturnParm);
    if (!State.ReturnProperty)
    {
        return Context.Fail(Decl.ReturnType.Location,
                            "values of type '" + State.ReturnType.Describe() + "' cannot be stored");
    }
    return true;
}

bool FGraphClassBuilder::CheckOverride(const FGraphFunctionDecl& Decl, const UFunction* Function,
                                       const UFunction* Parent)
{
    const FProperty* const MyReturn = Function->GetReturnProperty();
    const FProperty* const TheirReturn = Parent->GetReturnProperty();
    // The negations compare only whether a return value exists. A function without one set against
    // a parent that returns int fails there, so the types are compared only when both properties
    // are present.
    const bool bMatches = ParameterListsMatch(Function, Parent) && !MyReturn == !TheirReturn &&
                          (!MyReturn || FGraphType::FromProperty(MyReturn) == FGraphType::FromProperty(TheirReturn));
    const std::string ParentName = ToUtf8(Context.ParentClass->GetName());
    if (!bMatches)
    {
        return Context.Fail(Decl.Location, "'" + Decl.Name + "' overrides " + ParentName + "." + Decl.Name +
                                               " but its parameters or return type differ");
    }
    // Tested after the signature, so a function that differs and is also final is reported as
    // differing.
    if (Parent->HasAnyFunctionFlags(FUNC_Final | FUNC_Static))
    {
        return Context.Fail(Decl.Location,
                            "'" + Decl.Name + "' hides a function of " + ParentName + " that cannot be overridden");
    }
    return true;
}

bool FGraphClassBuilder::CheckBindLayouts()
{
    for (const FPendingBind& Bind : Context.Binds)
    {
        // The delegate's broadcast hands its own parameter block to the event, so the layouts must agree.
        const std::vector<FProperty*> Expected = GetArgumentProperties(Bind.Signature);
        const std::vector<FProperty*> Actual = GetArgumentProperties(Bind.Event);
        // Compares where each parameter starts, not its type: an event that expects a value at
        // offset 8 would read the wrong bytes if the delegate put it at 4. The count comes from
        // the delegate's list, so a pending bind must have equally many parameters on both sides.
        for (size_t Index = 0; Index < Expected.size(); ++Index)
        {
            if (Expected[Index]->GetOffset_ForInternal() != Actual[Index]->GetOffset_ForInternal())
            {
                return Context.Fail(Bind.Location, "the parameters of '" + ToUtf8(Bind.Event->GetName()) +
                                                       "' are laid out differently from the delegate's");
            }
        }
    }
    return true;
}
