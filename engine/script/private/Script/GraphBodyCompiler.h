#pragma once

#include "Script/GraphCompileContext.h"

#include <string>
#include <vector>

/**
 * The lowering half of the graph compiler: turns the body of one declared event or function into bytecode,
 * checking each statement and value against the types of what it names. Statements are in
 * GraphStatementCompiler.cpp, values in GraphExpressionCompiler.cpp.
 */
class FGraphBodyCompiler
{
public:
    FGraphBodyCompiler(FGraphCompileContext& InContext, FGraphFunctionState& InState)
        : Context(InContext), State(InState)
    {
    }

    /** Compiles the body and gives the function its bytecode. False (Context.Error set) on an error. */
    bool Compile();

private:
    // Statements
    bool CompileBlock(const std::vector<FGraphStatement>& Body);
    bool CompileStatement(const FGraphStatement& Statement);
    bool CompileVar(const FGraphStatement& Statement);
    bool CompileAssign(const FGraphStatement& Statement);
    bool CompilePrint(const FGraphStatement& Statement);
    bool CompileBind(const FGraphStatement& Statement);
    bool CompileWait(const FGraphStatement& Statement);
    bool CompileWaitUntil(const FGraphStatement& Statement);
    bool CompileIf(const FGraphStatement& Statement);
    bool CompileWhile(const FGraphStatement& Statement);
    bool CompileRepeat(const FGraphStatement& Statement);
    bool CompileFor(const FGraphStatement& Statement);
    bool CompileReturn(const FGraphStatement& Statement);
    /** The loop body and the jump back to LoopStart; patches the exit jumps at ToEnd and StepGuard to after it. */
    bool CompileLoopBody(const FGraphStatement& Statement, uint32 LoopStart, size_t ToEnd, size_t StepGuard);
    /**
     * When run limits bound the steps: a jump taken once the budget is spent, whose target the caller patches
     * (see FGraphRunLimits). Returns its placeholder, or NoStepGuard when steps are not bounded.
     */
    size_t EmitStepGuard();
    void PatchStepGuard(size_t StepGuard, uint32 Target);
    static constexpr size_t NoStepGuard = ~size_t(0);

    // Values
    bool CompileExpr(const FGraphExpr& Expr, const FGraphType* Expected, FBytecodeWriter& Out, FGraphType& OutType);
    bool CompileTypedExpr(const FGraphExpr& Expr, const FGraphType& Expected, FBytecodeWriter& Out,
                          const std::string& What);
    bool CompileNumber(const FGraphExpr& Expr, const FGraphType* Expected, FBytecodeWriter& Out, FGraphType& OutType);
    bool CompileStringLiteral(const FGraphExpr& Expr, const FGraphType* Expected, FBytecodeWriter& Out,
                              FGraphType& OutType);
    bool CompileVectorLiteral(const FGraphExpr& Expr, FBytecodeWriter& Out, FGraphType& OutType);
    bool CompileIdentifier(const FGraphExpr& Expr, FBytecodeWriter& Out, FGraphType& OutType);
    bool CompileMember(const FGraphExpr& Expr, FBytecodeWriter& Out, FGraphType& OutType);
    bool CompileEnumValue(const FGraphExpr& Expr, FBytecodeWriter& Out, FGraphType& OutType);
    bool CompileValueCall(const FGraphExpr& Expr, FBytecodeWriter& Out, FGraphType& OutType);
    bool CompileCall(const FGraphExpr& Expr, FBytecodeWriter& Out, FGraphType& OutType);
    bool CompileArgument(const FGraphExpr& Expr, size_t Index, FProperty* Parameter, FBytecodeWriter& Call);
    bool CompileOutArgument(const FGraphExpr& Argument, const FGraphType& ParameterType, const std::string& What,
                            FBytecodeWriter& Call);

    /** What a call names: the function, and the object variable it is called on (null for self and static calls). */
    struct FCallee
    {
        UFunction* Function = nullptr;
        const FGraphVariable* Target = nullptr;
        std::string Owner;
        bool bOwnFunction = false;
    };
    bool FindCallee(const FGraphExpr& Expr, FCallee& Out);
    /** The object variable Name names, or null with the error "'<Name>' is <type>, not an object". */
    const FGraphVariable* FindObjectVariable(const std::string& Name, FGraphSourceLocation Where);

    // Variables
    const FGraphVariable* FindVariable(const std::string& Name) const;
    /** A new local Name of Type; null (with the error) when the name is taken or the type cannot be stored. */
    const FGraphVariable* DeclareLocal(const std::string& Name, const FGraphType& Type, FGraphSourceLocation Where);
    /** Stores Value (of Type) in a new temporary before the statement runs; the temporary, or null on an error. */
    const FGraphVariable* StoreInTemporary(const FBytecodeWriter& Value, const FGraphType& Type,
                                           FGraphSourceLocation Where);
    static void EmitVariable(const FGraphVariable& Variable, FBytecodeWriter& Out);
    /** EX_Let into Destination; the value expression follows. */
    static void EmitLetHeader(const FGraphVariable& Destination, FBytecodeWriter& Out);

    FGraphCompileContext& Context;
    FGraphFunctionState& State;
};
