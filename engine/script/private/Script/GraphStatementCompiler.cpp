/*
 * Emits the VM bytecode for the statements of one graph function. Compile walks the body, each
 * statement appends its opcodes to State.Code, and the first failure is reported through Context
 * and ends the walk. Forward jumps are written as placeholder words and patched once their target
 * offset is known. Values that an opcode can only take from a variable are first stored in hidden
 * temporaries, and that store must precede the opcode. Function entry and each loop pass begin
 * with a step guard when a step limit is set.
 */
#include "Script/GraphBodyCompiler.h"

#include "Script/GraphOpcodes.h"

#include "Containers/StringConv.h"
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/UnrealType.h"

namespace
{
using EStatement = FGraphStatement::EKind;
using EKind = FGraphType::EKind;
} // namespace

// body := block, then the closing EX_Return
bool FGraphBodyCompiler::Compile()
{
    // The guard at function entry must be the first code, so that a spent budget skips the whole
    // body.
    const size_t StepGuard = EmitStepGuard();
    if (!CompileBlock(State.Decl->Body))
    {
        return false;
    }
    // Patched before the return is written, so the guard's target is exactly the closing
    // EX_Return.
    PatchStepGuard(StepGuard, State.Code.Offset());
    State.Code.Token(EX_Return);
    State.Code.Token(EX_EndOfScript);
    UFunction* const Function = State.Function;
    // Reached only when the whole body compiled; a failed function gets no Script here and is not
    // added to the class's function map.
    Function->Script = TArray<uint8>(State.Code.Bytes.data(), static_cast<int32>(State.Code.Bytes.size()));
    Function->StaticLink();
    Context.Class->AddFunctionToFunctionMap(Function, Function->GetFName());
    return true;
}

// block := { statement }
bool FGraphBodyCompiler::CompileBlock(const std::vector<FGraphStatement>& Body)
{
    // Blocks open no scope: nothing is removed when one ends, so a local declared inside an `if`
    // stays visible for the rest of the function.
    for (const FGraphStatement& Statement : Body)
    {
        if (!CompileStatement(Statement))
        {
            return false;
        }
    }
    return true;
}

// statement := var | assignment | call | print | bind | wait | wait-until | if | while | repeat | for | return
bool FGraphBodyCompiler::CompileStatement(const FGraphStatement& Statement)
{
    switch (Statement.Kind)
    {
    case EStatement::Var: return CompileVar(Statement);
    case EStatement::Assign: return CompileAssign(Statement);
    case EStatement::Call:
    {
        // A call used as a statement drops its result, so the type is received only to satisfy the
        // signature.
        FGraphType Ignored;
        return CompileCall(Statement.Values[0], State.Code, Ignored);
    }
    case EStatement::Print: return CompilePrint(Statement);
    case EStatement::Bind: return CompileBind(Statement);
    case EStatement::Wait: return CompileWait(Statement);
    case EStatement::WaitUntil: return CompileWaitUntil(Statement);
    case EStatement::If: return CompileIf(Statement);
    case EStatement::While: return CompileWhile(Statement);
    case EStatement::Repeat: return CompileRepeat(Statement);
    case EStatement::For: return CompileFor(Statement);
    case EStatement::Return: return CompileReturn(Statement);
    }
    return Context.Fail(Statement.Location, "unsupported statement");
}

// var := "var" Name ":" type
bool FGraphBodyCompiler::CompileVar(const FGraphStatement& Statement)
{
    FGraphType Type;
    // Writes nothing to State.Code. A `var` inside a loop body therefore does not reset the
    // variable on each pass.
    return Context.ResolveType(Statement.Type, Type) && DeclareLocal(Statement.Name, Type, Statement.NameLocation);
}

// assignment := Name "=" value   (an unknown Name becomes a local of the value's type)
bool FGraphBodyCompiler::CompileAssign(const FGraphStatement& Statement)
{
    const FGraphExpr& ValueExpr = Statement.Values[0];
    const FGraphVariable* Variable = FindVariable(Statement.Name);
    // The value goes to its own buffer because EX_Let needs the destination first, and for a new
    // name the destination exists only once the value's type is known. The name is declared after
    // the value is compiled, so a new variable cannot be found by its own first value.
    FBytecodeWriter Value;
    if (Variable)
    {
        if (!CompileTypedExpr(ValueExpr, Variable->Type, Value, "'" + Statement.Name + "'"))
        {
            return false;
        }
    }
    else
    {
        FGraphType Type;
        if (!CompileExpr(ValueExpr, nullptr, Value, Type))
        {
            return false;
        }
        // `none` fits any object type and so gives no class to declare the variable with.
        if (Type.Kind == EKind::NullObject)
        {
            return Context.Fail(ValueExpr.Location,
                                "cannot tell the type of '" + Statement.Name + "' from none; declare it with 'var'");
        }
        if (!(Variable = DeclareLocal(Statement.Name, Type, Statement.NameLocation)))
        {
            return false;
        }
    }
    EmitLetHeader(*Variable, State.Code);
    State.Code.Append(Value);
    return true;
}

// print := "print" [ value { "," value } ]
bool FGraphBodyCompiler::CompilePrint(const FGraphStatement& Statement)
{
    // The count is written as a single byte: 255 values fit, 256 would wrap to 0.
    if (Statement.Values.size() > 255)
    {
        return Context.Fail(Statement.Location, "too many values to print");
    }
    // Operands are collected apart because storing temporaries writes to State.Code. `print A,
    // F()` becomes a store of F() into a temporary, then EX_Print, 2, A, temporary. The calls in
    // the list have thus all run before EX_Print reads A.
    FBytecodeWriter Values;
    for (const FGraphExpr& ValueExpr : Statement.Values)
    {
        FGraphType Type;
        if (ValueExpr.Kind == FGraphExpr::EKind::Identifier)
        {
            if (!CompileExpr(ValueExpr, nullptr, Values, Type))
            {
                return false;
            }
            continue;
        }
        // Anything else is stored in a temporary first: printing reads a variable's type and address.
        FBytecodeWriter Value;
        if (!CompileExpr(ValueExpr, nullptr, Value, Type))
        {
            return false;
        }
        // A bare `none` has no storable type of its own, so its temporary is typed as a plain
        // UObject reference.
        if (Type.Kind == EKind::NullObject)
        {
            Type = FGraphType::OfClass(UObject::StaticClass());
        }
        const FGraphVariable* const Temporary = StoreInTemporary(Value, Type, ValueExpr.Location);
        if (!Temporary)
        {
            return false;
        }
        EmitVariable(*Temporary, Values);
    }
    State.Code.Token(EX_Print);
    State.Code.Byte(static_cast<uint8>(Statement.Values.size()));
    State.Code.Append(Values);
    return true;
}

// bind := "bind" Name "." Name "->" Name
bool FGraphBodyCompiler::CompileBind(const FGraphStatement& Statement)
{
    const FGraphVariable* const Object = FindObjectVariable(Statement.Name, Statement.NameLocation);
    if (!Object)
    {
        return false;
    }
    // Null both when the class has no such property and when the property is of another kind, so
    // one message covers the two cases.
    FMulticastInlineDelegateProperty* const Delegate = CastField<FMulticastInlineDelegateProperty>(
        Object->Type.Class->FindPropertyByName(FName(Statement.Member.c_str())));
    if (!Delegate)
    {
        return Context.Fail(Statement.MemberLocation,
                            Object->Type.Describe() + " has no multicast delegate '" + Statement.Member + "'");
    }
    const FGraphFunctionState* const Event = Context.FindGraphFunction(FName(Statement.Target.c_str()));
    if (!Event)
    {
        return Context.Fail(Statement.TargetLocation, "this graph has no event '" + Statement.Target + "'");
    }
    if (UFunction* const Signature = Delegate->SignatureFunction)
    {
        // The delegate passes its arguments in a parameter block laid out by Signature, so the
        // event's parameters must match it. A return value is refused since a multicast call has
        // nowhere to put it.
        if (!ParameterListsMatch(Signature, Event->Function) || Event->ReturnProperty)
        {
            std::string Wanted;
            // Builds the expected parameter list for the message, for example "Actor, Amount" each
            // with its type; a signature without parameters gives "()".
            for (const FProperty* Parameter : GetArgumentProperties(Signature))
            {
                Wanted += (Wanted.empty() ? "" : ", ") + StringToUTF8(Parameter->GetName()) + ": " +
                          FGraphType::FromProperty(Parameter).Describe();
            }
            return Context.Fail(Statement.TargetLocation, "'" + Statement.Target + "' does not match delegate '" +
                                                              Statement.Member + "' which passes (" + Wanted + ")");
        }
        Context.Binds.push_back({Statement.TargetLocation, Signature, Event->Function});
    }
    // The operands are the object variable, the delegate property and the event's name, in that
    // order.
    State.Code.Token(EX_AddMulticastDelegate);
    EmitVariable(*Object, State.Code);
    State.Code.Pointer(Delegate);
    State.Code.Name(Event->Function->GetFName());
    return true;
}

// wait := "wait" value
bool FGraphBodyCompiler::CompileWait(const FGraphStatement& Statement)
{
    // The opcode goes out before its operand is compiled. If the operand fails, the half-written
    // code stays in State.Code, which does no harm because Compile then stops without using it.
    State.Code.Token(EX_Wait);
    return CompileTypedExpr(Statement.Values[0], FGraphType::Of(EKind::Float), State.Code, "wait");
}

// wait-until := "wait" "until" Name value
bool FGraphBodyCompiler::CompileWaitUntil(const FGraphStatement& Statement)
{
    const FGraphVariable* const Flag = FindVariable(Statement.Name);
    if (!Flag)
    {
        return Context.Fail(Statement.NameLocation, "unknown variable '" + Statement.Name + "'");
    }
    // The flag is emitted as a variable and not as a computed value, so it must already be a bool;
    // no conversion is attempted.
    if (Flag->Type.Kind != EKind::Bool)
    {
        return Context.Fail(Statement.NameLocation,
                            "wait until needs a bool variable; '" + Statement.Name + "' is " + Flag->Type.Describe());
    }
    State.Code.Token(EX_WaitUntil);
    EmitVariable(*Flag, State.Code);
    return CompileTypedExpr(Statement.Values[0], FGraphType::Of(EKind::Float), State.Code, "wait until timeout");
}

// if := "if" value block [ "else" block ] "end"
bool FGraphBodyCompiler::CompileIf(const FGraphStatement& Statement)
{
    FBytecodeWriter& Code = State.Code;
    Code.Token(EX_JumpIfNot);
    // The target word comes before the condition in the stream. The full layout is JumpIfNot
    // [else] condition, body, Jump [end], else body.
    const size_t ToElse = Code.WordPlaceholder();
    if (!CompileTypedExpr(Statement.Values[0], FGraphType::Of(EKind::Bool), Code, "if") ||
        !CompileBlock(Statement.Body))
    {
        return false;
    }
    // A missing `else` and an empty one look the same here. Both skip the extra EX_Jump and send a
    // false condition just past the body.
    if (Statement.ElseBody.empty())
    {
        Code.PatchWord(ToElse, Code.Offset());
        return true;
    }
    Code.Token(EX_Jump);
    const size_t ToEnd = Code.WordPlaceholder();
    // Patched after the EX_Jump and its word, so a false condition lands on the first opcode of
    // the else body and not on the jump that skips it.
    Code.PatchWord(ToElse, Code.Offset());
    if (!CompileBlock(Statement.ElseBody))
    {
        return false;
    }
    Code.PatchWord(ToEnd, Code.Offset());
    return true;
}

// The common tail of the three loops. The caller has already emitted the guard and the opcode that
// owns ToEnd, and must have taken LoopStart before both.
bool FGraphBodyCompiler::CompileLoopBody(const FGraphStatement& Statement, const uint32 LoopStart, const size_t ToEnd,
                                         const size_t StepGuard)
{
    if (!CompileBlock(Statement.Body))
    {
        return false;
    }
    State.Code.Token(EX_Jump);
    State.Code.Word(LoopStart);
    // The offset is now past the backward jump, so a finished loop continues with the next
    // statement.
    State.Code.PatchWord(ToEnd, State.Code.Offset());
    // A spent budget leaves just this loop; the code after it runs on until the next guard.
    PatchStepGuard(StepGuard, State.Code.Offset());
    return true;
}

// Returns the position of the jump word to hand to PatchStepGuard, or NoStepGuard when MaxSteps is
// zero or negative. The limit is read while compiling, so a function compiled without one has no
// guards and a limit set later does not reach it.
size_t FGraphBodyCompiler::EmitStepGuard()
{
    if (GetGraphRunLimits().MaxSteps <= 0)
    {
        return NoStepGuard;
    }
    FBytecodeWriter& Code = State.Code;
    Code.Token(EX_JumpIfNot);
    const size_t Guard = Code.WordPlaceholder();
    // The call is the condition of the EX_JumpIfNot: false, meaning no step is left, takes the
    // jump. It has no parameters, so the end marker follows the function pointer directly.
    Code.Token(EX_FinalFunction);
    Code.Pointer(GetGraphStepFunction());
    Code.Token(EX_EndFunctionParms);
    return Guard;
}

// Accepts NoStepGuard, so callers need not know whether a limit was set.
void FGraphBodyCompiler::PatchStepGuard(const size_t StepGuard, const uint32 Target)
{
    if (StepGuard != NoStepGuard)
    {
        State.Code.PatchWord(StepGuard, Target);
    }
}

// while := "while" value block "end"
bool FGraphBodyCompiler::CompileWhile(const FGraphStatement& Statement)
{
    FBytecodeWriter& Code = State.Code;
    // Taken before the guard and the condition, so both run again on every pass.
    const uint32 LoopStart = Code.Offset();
    const size_t StepGuard = EmitStepGuard();
    Code.Token(EX_JumpIfNot);
    const size_t ToEnd = Code.WordPlaceholder();
    return CompileTypedExpr(Statement.Values[0], FGraphType::Of(EKind::Bool), Code, "while") &&
           CompileLoopBody(Statement, LoopStart, ToEnd, StepGuard);
}

// repeat := "repeat" value block "end"   (the count is read once, into a hidden counter)
bool FGraphBodyCompiler::CompileRepeat(const FGraphStatement& Statement)
{
    // Compiled into a separate buffer so that it can be stored in the counter ahead of the loop.
    FBytecodeWriter Count;
    if (!CompileTypedExpr(Statement.Values[0], FGraphType::Of(EKind::Int), Count, "repeat count"))
    {
        return false;
    }
    const FGraphVariable* const Counter = StoreInTemporary(Count, FGraphType::Of(EKind::Int), Statement.Location);
    if (!Counter)
    {
        return false;
    }
    FBytecodeWriter& Code = State.Code;
    // Must follow the store of the count. If the loop jumped back to before it, the counter would
    // be refilled on each pass and the loop would not end.
    const uint32 LoopStart = Code.Offset();
    const size_t StepGuard = EmitStepGuard();
    // Takes the exit target and the counter's property. No code that changes the counter is
    // emitted here, so counting is left to the opcode.
    Code.Token(EX_RepeatJump);
    const size_t ToEnd = Code.WordPlaceholder();
    Code.Pointer(Counter->Property);
    return CompileLoopBody(Statement, LoopStart, ToEnd, StepGuard);
}

// for := "for" Name "in" value block "end"   (Name becomes a local of the element type unless declared so)
bool FGraphBodyCompiler::CompileFor(const FGraphStatement& Statement)
{
    const FGraphExpr& ArrayExpr = Statement.Values[0];
    FBytecodeWriter ArrayValue;
    FGraphType ArrayType;
    if (!CompileExpr(ArrayExpr, nullptr, ArrayValue, ArrayType))
    {
        return false;
    }
    if (ArrayType.Kind != EKind::Array)
    {
        return Context.Fail(ArrayExpr.Location, "for needs an array, got " + ArrayType.Describe());
    }
    const FGraphType& ElementType = ArrayType.Arguments[0];
    // A named array is iterated in place, so changes the body makes to it are seen by later
    // passes; ArrayValue then served only to find the type. Any other expression, such as a call,
    // is evaluated once into a temporary.
    const FGraphVariable* Array =
        ArrayExpr.Kind == FGraphExpr::EKind::Identifier ? FindVariable(ArrayExpr.Name) : nullptr;
    if (!Array && !(Array = StoreInTemporary(ArrayValue, ArrayType, ArrayExpr.Location)))
    {
        return false;
    }
    // A variable of the same name is reused if its type equals the element type exactly, so two
    // loops over int arrays may share one name. A newly declared one stays visible after the loop.
    const FGraphVariable* Item = FindVariable(Statement.Name);
    if (Item && Item->Type != ElementType)
    {
        return Context.Fail(Statement.NameLocation, "'" + Statement.Name + "' is " + Item->Type.Describe() +
                                                        ", but the elements are " + ElementType.Describe());
    }
    if (!Item && !(Item = DeclareLocal(Statement.Name, ElementType, Statement.NameLocation)))
    {
        return false;
    }
    // The hidden index is reset outside the repeated part but inside the statement's code, so a
    // nested `for` starts again at 0 on each pass of the outer loop.
    FBytecodeWriter Zero;
    Zero.Token(EX_IntConst);
    Zero.Int(0);
    const FGraphVariable* const Index = StoreInTemporary(Zero, FGraphType::Of(EKind::Int), Statement.Location);
    if (!Index)
    {
        return false;
    }
    FBytecodeWriter& Code = State.Code;
    const uint32 LoopStart = Code.Offset();
    const size_t StepGuard = EmitStepGuard();
    // The operands are the exit target, the array and index properties, then the array and item
    // variables. The order is fixed by the opcode, and no separate code advances the index.
    Code.Token(EX_ArrayNext);
    const size_t ToEnd = Code.WordPlaceholder();
    Code.Pointer(Array->Property);
    Code.Pointer(Index->Property);
    EmitVariable(*Array, Code);
    EmitVariable(*Item, Code);
    return CompileLoopBody(Statement, LoopStart, ToEnd, StepGuard);
}

// return := "return" [ value ]
bool FGraphBodyCompiler::CompileReturn(const FGraphStatement& Statement)
{
    if (!Statement.Values.empty())
    {
        if (!State.ReturnProperty)
        {
            return Context.Fail(Statement.Values[0].Location, "'" + State.Decl->Name + "' does not return a value");
        }
        // Describes the return slot as if it were an out variable, so that EmitLetHeader can write
        // to it like any other destination. It is a local description and is not added to
        // State.Locals.
        const FGraphVariable ReturnValue{NAME_None, State.ReturnProperty, State.ReturnType,
                                         FGraphVariable::EStorage::Out};
        EmitLetHeader(ReturnValue, State.Code);
        if (!CompileTypedExpr(Statement.Values[0], State.ReturnType, State.Code, "return value"))
        {
            return false;
        }
    }
    else if (State.ReturnProperty)
    {
        return Context.Fail(Statement.Location,
                            "'" + State.Decl->Name + "' must return a " + State.ReturnType.Describe());
    }
    // Carries no operand: the value was already stored in the return slot by the EX_Let above.
    State.Code.Token(EX_Return);
    return true;
}

const FGraphVariable* FGraphBodyCompiler::FindVariable(const std::string& Name) const
{
    return Context.FindVariable(FName(Name.c_str()), State);
}

const FGraphVariable* FGraphBodyCompiler::DeclareLocal(const std::string& Name, const FGraphType& Type,
                                                       const FGraphSourceLocation Where)
{
    // Refuses any name FindVariable can already see, so a local cannot shadow another variable.
    if (FindVariable(Name))
    {
        Context.Fail(Where, "'" + Name + "' is already declared");
        return nullptr;
    }
    // Some types can appear in an expression but not be held in a variable.
    if (!Type.IsStorable())
    {
        Context.Fail(Where, "a variable cannot have type '" + Type.Describe() + "'");
        return nullptr;
    }
    return Context.AddVariable(State.Locals, State.Function, FName(Name.c_str()), Type, FGraphVariable::EStorage::Local,
                               CPF_None, Where);
}

// Emits the store straight into State.Code, so callers must use it before writing the first token
// of their own opcode. Returns null when no temporary could be added, and nothing is emitted in
// that case.
const FGraphVariable* FGraphBodyCompiler::StoreInTemporary(const FBytecodeWriter& Value, const FGraphType& Type,
                                                           const FGraphSourceLocation Where)
{
    const FGraphVariable* const Temporary = Context.AddTemporary(Type, Where, State);
    if (Temporary)
    {
        EmitLetHeader(*Temporary, State.Code);
        State.Code.Append(Value);
    }
    return Temporary;
}

// Writes one opcode chosen by storage, then the property pointer. Out variables have a single
// opcode, so bPlain makes no difference for them.
void FGraphBodyCompiler::EmitVariable(const FGraphVariable& Variable, FBytecodeWriter& Out)
{
    // Plain values get the variable opcodes that copy bitwise, which keeps argument passing cheap.
    const bool bPlain = Variable.Type.IsPlain();
    switch (Variable.Storage)
    {
    case FGraphVariable::EStorage::Local: Out.Token(bPlain ? EX_LocalPlainVariable : EX_LocalVariable); break;
    case FGraphVariable::EStorage::Out: Out.Token(EX_LocalOutVariable); break;
    case FGraphVariable::EStorage::Instance: Out.Token(bPlain ? EX_InstancePlainVariable : EX_InstanceVariable); break;
    }
    Out.Pointer(Variable.Property);
}

// Writes everything of an assignment but the value. The caller must append exactly one value
// expression next, or the VM would read the following opcode as the value.
void FGraphBodyCompiler::EmitLetHeader(const FGraphVariable& Destination, FBytecodeWriter& Out)
{
    Out.Token(EX_Let);
    Out.Pointer(Destination.Property);
    EmitVariable(Destination, Out);
}
