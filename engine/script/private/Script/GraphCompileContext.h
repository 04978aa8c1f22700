#pragma once

// What the two halves of the graph compiler share: the class builder fills it from the declarations, the body
// compiler reads it while lowering statements to bytecode.

#include "Script/BytecodeWriter.h"
#include "Script/GraphAst.h"
#include "Script/GraphDiagnostic.h"
#include "Script/GraphType.h"

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

class FProperty;
class UClass;
class UFunction;
class UStruct;

/** A variable a function body can name: a local, an out parameter, or a variable of the graph's object. */
struct FGraphVariable
{
    enum class EStorage : uint8
    {
        Local,
        Out,
        Instance
    };

    FName Name;
    FProperty* Property = nullptr;
    FGraphType Type;
    EStorage Storage = EStorage::Local;
};

/** Variables in declaration order, found by name in constant time. */
class FGraphVariableList
{
public:
    /** The variable named Name (the first one added, should names repeat), or null. */
    const FGraphVariable* Find(const FName Name) const
    {
        const FGraphVariable* const* Found = ByName.Find(Name);
        return Found ? *Found : nullptr;
    }

    /** Appends Variable; the reference stays valid while the list lives. */
    const FGraphVariable& Add(FGraphVariable Variable)
    {
        const FGraphVariable& Added = Variables.emplace_back(std::move(Variable));
        if (!ByName.Find(Added.Name))
        {
            ByName.Add(Added.Name, &Added);
        }
        return Added;
    }

private:
    // A deque, not a vector: the compiler holds pointers to variables while later statements keep declaring
    // new ones, and a deque never moves the elements it already holds.
    std::deque<FGraphVariable> Variables;
    TMap<FName, const FGraphVariable*> ByName;
};

/** A graph event or function being compiled. */
struct FGraphFunctionState
{
    const FGraphFunctionDecl* Decl = nullptr;
    FName Name;
    UFunction* Function = nullptr;
    FGraphVariableList Locals;
    FProperty* ReturnProperty = nullptr;
    FGraphType ReturnType;
    FBytecodeWriter Code;
    int32 TempCount = 0;
};

/** A `bind` whose event layout is checked once all functions are linked. */
struct FPendingBind
{
    FGraphSourceLocation Location;
    UFunction* Signature = nullptr;
    UFunction* Event = nullptr;
};

/** Parameters of Function that callers pass (the return value excluded), in order. */
std::vector<FProperty*> GetArgumentProperties(const UFunction* Function);

/** An out parameter that is not the return value. */
bool IsOutArgument(const FProperty* Property);

/** Both functions take the same parameters: as many, of the same types, the same ones out. */
bool ParameterListsMatch(const UFunction* A, const UFunction* B);

/** The graph's class, variables and functions while it compiles, and the first error. */
class FGraphCompileContext
{
public:
    FGraphCompileContext(const FGraphFile& InFile, std::string InFileName)
        : File(InFile), FileName(std::move(InFileName))
    {
    }

    /** Records the error (only the first one counts) and returns false. */
    bool Fail(FGraphSourceLocation Where, std::string Message);

    /** The type Ref names; false (with the error) for unknown names and unusable containers. */
    bool ResolveType(const FGraphTypeRef& Ref, FGraphType& Out);

    /** The local of State, else the instance variable, named Name; null when there is none. */
    const FGraphVariable* FindVariable(FName Name, const FGraphFunctionState& State) const;

    /** This graph's event or function named Name (among those declared so far), or null. */
    const FGraphFunctionState* FindGraphFunction(FName Name) const;

    /**
     * Makes a variable of Type in List with its property in Owner. Null (with the error at Where) when no
     * property can be made for the type.
     */
    const FGraphVariable* AddVariable(FGraphVariableList& List, UStruct* Owner, FName Name, const FGraphType& Type,
                                      FGraphVariable::EStorage Storage, EPropertyFlags Flags,
                                      FGraphSourceLocation Where);

    /** A variable for a value of Type that the graph cannot name, in State's function. */
    const FGraphVariable* AddTemporary(const FGraphType& Type, FGraphSourceLocation Where, FGraphFunctionState& State);

    const FGraphFile& File;
    const std::string FileName;
    UClass* Class = nullptr;
    UClass* ParentClass = nullptr;
    FGraphVariableList InstanceVariables;
    std::vector<std::unique_ptr<FGraphFunctionState>> Functions;
    std::vector<FPendingBind> Binds;
    FGraphDiagnostic Error;

private:
    bool bFailed = false;
};
