#pragma once

#include "Script/GraphCompileContext.h"

/**
 * The declaration half of the graph compiler: makes the class (parent, name, variables, layout) and declares
 * every event and function with its parameters, checking overrides of the parent's functions. Bodies are
 * compiled afterwards by FGraphBodyCompiler.
 */
class FGraphClassBuilder
{
public:
    explicit FGraphClassBuilder(FGraphCompileContext& InContext) : Context(InContext) {}

    /** Makes Context.Class and Context.Functions from Context.File. False (Context.Error set) on a bad declaration. */
    bool Build();

    /** After the bodies are linked: the parameters of each bound event lie where its delegate puts them. */
    bool CheckBindLayouts();

private:
    bool ResolveParent();
    bool CreateClass();
    bool DeclareInstanceVariable(const FGraphVarDecl& Var);
    void AdoptParentProperties();
    bool DeclareFunction(const FGraphFunctionDecl& Decl, FGraphFunctionState& State);
    bool DeclareParameter(const FGraphFunctionDecl& Decl, const FGraphParam& Param, FGraphFunctionState& State);
    bool DeclareReturn(const FGraphFunctionDecl& Decl, FGraphFunctionState& State);
    bool CheckOverride(const FGraphFunctionDecl& Decl, const UFunction* Function, const UFunction* Parent);

    FGraphCompileContext& Context;
};
