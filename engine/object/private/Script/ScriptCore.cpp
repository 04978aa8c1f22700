// The bytecode interpreter: opcode handlers, script and native calls, ProcessEvent.

#include "UObject/Class.h"
#include "UObject/GarbageCollection.h"
#include "UObject/GCObject.h"
#include "UObject/Object.h"
#include "UObject/ScriptDelegates.h"
#include "UObject/ScriptMacros.h"
#include "UObject/Stack.h"
#include "UObject/UnrealType.h"

#include "Containers/StringConv.h"
#include "Logging/LogMacros.h"

#include <alloca.h>
#include <new>
#include <cstdio>

namespace
{
// Deeper script recursion than this is a runaway graph; refusing the call keeps the native stack safe.
constexpr int32 MaxScriptCallDepth = 200;

// Per thread: script normally runs on the game thread, but a delegate broadcast elsewhere must not tangle the
// game thread's list of running frames (which the collector walks, on the game thread).
thread_local FFrame* GTopScriptFrame = nullptr;
thread_local int32 GScriptCallDepth = 0;

FORCEINLINE uint8* AlignUp16(void* Ptr)
{
    return reinterpret_cast<uint8*>((reinterpret_cast<UPTRINT>(Ptr) + 15) & ~static_cast<UPTRINT>(15));
}

/** Declares Var: Size bytes on the native stack, aligned for any engine type (no heap traffic per call). */
#define VX_ALLOCA_ALIGNED(Var, Size)                                                                                   \
    void* const Var##Raw = alloca(static_cast<size_t>(Size) + 15);                                                     \
    uint8* const Var = AlignUp16(Var##Raw)

FORCEINLINE FProperty* NextProperty(const FField* Field)
{
    return static_cast<FProperty*>(Field->Next);
}

FORCEINLINE bool IsParameter(const FProperty* Property)
{
    return Property->HasAnyPropertyFlags(CPF_Parm);
}

/** Gives every local of Function (parameters included) its initial value in Frame. */
void InitializeLocals(UFunction* Function, uint8* Frame)
{
    FMemory::Memzero(Frame, Function->GetPropertiesSize());
    for (FProperty* Property = static_cast<FProperty*>(Function->ChildProperties); Property;
         Property = NextProperty(Property))
    {
        if (!Property->HasAnyPropertyFlags(CPF_ZeroConstructor))
        {
            Property->InitializeValue(Property->ContainerPtrToValuePtr<uint8>(Frame));
        }
    }
}

void DestroyLocals(UFunction* Function, uint8* Frame)
{
    for (FProperty* Property = static_cast<FProperty*>(Function->ChildProperties); Property;
         Property = NextProperty(Property))
    {
        Property->DestroyValue(Property->ContainerPtrToValuePtr<uint8>(Frame));
    }
}

FORCEINLINE bool IsOutParameter(const FProperty* Property)
{
    return (Property->PropertyFlags & (CPF_OutParm | CPF_ReturnParm)) == CPF_OutParm;
}

/**
 * Links an out-parameter record, built in Storage (the caller's alloca: records live as long as the call's frame),
 * at Tail of a call's list; returns the new tail.
 */
FORCEINLINE FOutParmRec** LinkOutParm(FOutParmRec** Tail, void* Storage, FProperty* Property, uint8* Address)
{
    FOutParmRec* const Out = new (Storage) FOutParmRec{Property, Address, nullptr};
    *Tail = Out;
    return &Out->NextOutParm;
}

FOutParmRec* FindOutParm(FOutParmRec* Out, const FProperty* Property)
{
    while (Out && Out->Property != Property)
    {
        Out = Out->NextOutParm;
    }
    return Out;
}

/** Runs a frame's bytecode up to its return, unless script recursion is already too deep. */
void ExecuteScript(FFrame& Stack)
{
    if (GScriptCallDepth >= MaxScriptCallDepth)
    {
        UE_LOG(LogScript, Error, "Script recursion too deep calling %s; call skipped",
               TCHAR_TO_UTF8(*Stack.Node->GetName()));
        return;
    }
    ++GScriptCallDepth;
    Stack.PushScriptFrame();
    // A stopped frame's code is a lone EX_Return, so this test already ends the loop where Step's own check
    // would; the statement is dispatched directly.
    for (uint8 Token = *Stack.Code; Token != EX_Return; Token = *Stack.Code)
    {
        ++Stack.Code;
        GNatives[Token](Stack.Object, Stack, nullptr);
    }
    Stack.PopScriptFrame();
    --GScriptCallDepth;
}

/** Calls script Function on Context with its arguments read from the caller's bytecode in Stack. */
void CallScriptFunction(UObject* Context, FFrame& Stack, RESULT_DECL, UFunction* Function)
{
    VX_ALLOCA_ALIGNED(Frame, Function->GetPropertiesSize());
    InitializeLocals(Function, Frame);
    FFrame NewStack(Context, Function, Frame, &Stack);

    FOutParmRec** LastOut = &NewStack.OutParms;
    FProperty* Property = static_cast<FProperty*>(Function->ChildProperties);
    for (; *Stack.Code != EX_EndFunctionParms && !Stack.IsStopped(); Property = NextProperty(Property))
    {
        checkf(Property && IsParameter(Property), "more arguments than parameters in a call to %s",
               TCHAR_TO_UTF8(*Function->GetName()));
        Stack.MostRecentPropertyAddress = nullptr;
        uint8* const Local = Property->ContainerPtrToValuePtr<uint8>(Frame);
        if (Property->HasAnyPropertyFlags(CPF_OutParm))
        {
            Stack.Step(Stack.Object, nullptr);
            // An unconnected out pin writes into the callee's own local, which is discarded.
            void* const Storage = alloca(sizeof(FOutParmRec));
            LastOut = LinkOutParm(LastOut, Storage, Property,
                                  Stack.MostRecentPropertyAddress ? Stack.MostRecentPropertyAddress : Local);
        }
        else
        {
            Stack.Step(Stack.Object, Local);
        }
    }
    if (Stack.IsStopped())
    {
        DestroyLocals(Function, Frame);
        return;
    }
    Stack.FinishParameters();

    if (Property && Property->HasAnyPropertyFlags(CPF_ReturnParm))
    {
        void* const Storage = alloca(sizeof(FOutParmRec));
        LinkOutParm(LastOut, Storage, Property,
                    RESULT_PARAM ? static_cast<uint8*>(RESULT_PARAM) : Property->ContainerPtrToValuePtr<uint8>(Frame));
    }

    ExecuteScript(NewStack);
    DestroyLocals(Function, Frame);
}

/** Runs native Function's thunk (or its Invoke fallback) with the result going to Result. */
FORCEINLINE void InvokeNative(UObject* Context, FFrame& Stack, void* Result, UFunction* Function)
{
    if (const FNativeFuncPtr Thunk = Function->GetNativeFunc())
    {
        Thunk(Context, Stack, Result);
    }
    else
    {
        Function->Invoke(Context, Stack, Result);
    }
}

/** Calls native Function for a caller that ignores its value: the thunk still needs initialised storage of its type. */
FORCENOINLINE void CallNativeDiscardingResult(UObject* Context, FFrame& Stack, UFunction* Function)
{
    FProperty* const ReturnProperty = Function->GetReturnProperty();
    VX_ALLOCA_ALIGNED(Temporary, ReturnProperty->GetSize());
    FMemory::Memzero(Temporary, ReturnProperty->GetSize());
    ReturnProperty->InitializeValue(Temporary);
    InvokeNative(Context, Stack, Temporary, Function);
    ReturnProperty->DestroyValue(Temporary);
}

/** Calls Function (native or script) with its arguments read from Stack's bytecode. */
FORCEINLINE void CallFunction(UObject* Context, FFrame& Stack, RESULT_DECL, UFunction* Function)
{
    if (!Function->HasAnyFunctionFlags(FUNC_Native))
    {
        CallScriptFunction(Context, Stack, RESULT_PARAM, Function);
        return;
    }
    Stack.CurrentNativeFunction = Function;
    if (LIKELY(RESULT_PARAM || Function->ReturnValueOffset == MAX_uint16))
    {
        InvokeNative(Context, Stack, RESULT_PARAM, Function);
    }
    else
    {
        CallNativeDiscardingResult(Context, Stack, Function);
    }
}

// ----- opcode handlers -----

DEFINE_FUNCTION(execBadToken)
{
    UE_LOG(LogScript, Error, "Bad script token 0x%02X in %s; script stopped", Stack.Code[-1],
           Stack.Node ? TCHAR_TO_UTF8(*Stack.Node->GetName()) : "?");
    Stack.Stop();
}

// Reaching the end of a script without its return is a broken script too.
DEFINE_FUNCTION(execEndOfScript)
{
    execBadToken(Context, Stack, RESULT_PARAM);
}

FORCEINLINE void RecordVariable(FFrame& Stack, FProperty* Property, uint8* Address, RESULT_DECL)
{
    Stack.MostRecentProperty = Property;
    Stack.MostRecentPropertyAddress = Address;
    if (RESULT_PARAM)
    {
        Property->CopyCompleteValueToScriptVM(RESULT_PARAM, Address);
    }
}

DEFINE_FUNCTION(execLocalVariable)
{
    FProperty* const Property = Stack.ReadProperty();
    RecordVariable(Stack, Property, Property->ContainerPtrToValuePtr<uint8>(Stack.Locals), RESULT_PARAM);
}

DEFINE_FUNCTION(execInstanceVariable)
{
    FProperty* const Property = Stack.ReadProperty();
    RecordVariable(Stack, Property, Property->ContainerPtrToValuePtr<uint8>(Context), RESULT_PARAM);
}

/** Copies a value that needs no constructor, destructor or assignment operator. */
FORCEINLINE void CopyPlainValue(void* Dest, const void* Src, const int32 Size)
{
    switch (Size)
    {
    case 1: std::memcpy(Dest, Src, 1); break;
    case 4: std::memcpy(Dest, Src, 4); break;
    case 8: std::memcpy(Dest, Src, 8); break;
    case 16: std::memcpy(Dest, Src, 16); break;
    case 24: std::memcpy(Dest, Src, 24); break;
    default: std::memcpy(Dest, Src, static_cast<size_t>(Size)); break;
    }
}

FORCEINLINE void RecordPlainVariable(FFrame& Stack, FProperty* Property, uint8* Address, RESULT_DECL)
{
    Stack.MostRecentProperty = Property;
    Stack.MostRecentPropertyAddress = Address;
    if (RESULT_PARAM)
    {
        CopyPlainValue(RESULT_PARAM, Address, Property->ElementSize);
    }
}

DEFINE_FUNCTION(execLocalPlainVariable)
{
    FProperty* const Property = Stack.ReadProperty();
    RecordPlainVariable(Stack, Property, Property->ContainerPtrToValuePtr<uint8>(Stack.Locals), RESULT_PARAM);
}

DEFINE_FUNCTION(execInstancePlainVariable)
{
    FProperty* const Property = Stack.ReadProperty();
    RecordPlainVariable(Stack, Property, Property->ContainerPtrToValuePtr<uint8>(Context), RESULT_PARAM);
}

DEFINE_FUNCTION(execLocalOutVariable)
{
    FProperty* const Property = Stack.ReadProperty();
    FOutParmRec* const Out = FindOutParm(Stack.OutParms, Property);
    RecordVariable(Stack, Property, Out ? Out->PropAddr : Property->ContainerPtrToValuePtr<uint8>(Stack.Locals),
                   RESULT_PARAM);
}

DEFINE_FUNCTION(execNothing) {}

// Markers that the loops reading arguments and statements look at; stepping them does nothing.
DEFINE_FUNCTION(execEndFunctionParms) {}

DEFINE_FUNCTION(execReturn) {}

DEFINE_FUNCTION(execJump)
{
    const uint32 Offset = Stack.ReadWord();
    Stack.Code = Stack.Node->Script.GetData() + Offset;
}

DEFINE_FUNCTION(execJumpIfNot)
{
    const uint32 Offset = Stack.ReadWord();
    uint32 Value = 0;
    Stack.Step(Context, &Value);
    if (!Value && !Stack.IsStopped())
    {
        Stack.Code = Stack.Node->Script.GetData() + Offset;
    }
}

/**
 * Evaluates the value of an assignment whose destination is no variable, for its effects, into a temporary of
 * Property's type that is then dropped. Apart from execLet so that the common assignment needs no stack frame.
 */
FORCENOINLINE void StepDiscardingValue(UObject* Context, FFrame& Stack, FProperty* Property)
{
    VX_ALLOCA_ALIGNED(Temporary, Property->GetSize());
    FMemory::Memzero(Temporary, Property->GetSize());
    Property->InitializeValue(Temporary);
    Stack.Step(Context, Temporary);
    Property->DestroyValue(Temporary);
}

/** Evaluates the destination of an assignment: the address of the variable it names, or null when it names none. */
FORCEINLINE uint8* StepDestination(UObject* Context, FFrame& Stack)
{
    // A plain variable, the usual destination, is taken without dispatching its opcode.
    if (uint8* const Address = Stack.TakePlainVariable())
    {
        return Address;
    }
    Stack.MostRecentProperty = nullptr;
    Stack.MostRecentPropertyAddress = nullptr;
    Stack.Step(Context, nullptr);
    return Stack.MostRecentPropertyAddress;
}

DEFINE_FUNCTION(execLet)
{
    FProperty* const Property = Stack.ReadProperty();
    uint8* const Destination = StepDestination(Context, Stack);
    if (Stack.IsStopped())
    {
        return;
    }
    if (Destination)
    {
        Stack.Step(Context, Destination);
        return;
    }
    StepDiscardingValue(Context, Stack, Property);
}

/** The name of the function a call expression at Code calls, for diagnostics. */
FString DescribeCall(const uint8* Code)
{
    const uint8 Token = *Code++;
    if (Token == EX_FinalFunction)
    {
        UFunction* Function;
        std::memcpy(&Function, Code, sizeof(Function));
        return Function ? Function->GetName() : FString(TEXT("function"));
    }
    if (Token == EX_VirtualFunction)
    {
        FName Name;
        std::memcpy(static_cast<void*>(&Name), Code, sizeof(FName));
        return Name.ToString();
    }
    return FString(TEXT("function"));
}

/** What the expression at Code was about to do, for the "Accessed None" warning. */
FString DescribeAccess(const uint8* Code)
{
    const uint8 Token = *Code++;
    if (Token == EX_InstanceVariable)
    {
        FProperty* Property;
        std::memcpy(&Property, Code, sizeof(Property));
        return FString(TEXT("read property ")) + Property->GetName();
    }
    return FString(TEXT("call ")) + DescribeCall(Code - 1);
}

DEFINE_FUNCTION(execContext)
{
    UObject* NewContext = nullptr;
    Stack.Step(Context, &NewContext);
    if (Stack.IsStopped())
    {
        return;
    }
    const uint32 Skip = Stack.ReadWord();
    FProperty* const ResultProperty = Stack.ReadProperty();
    if (NewContext)
    {
        Stack.Step(NewContext, RESULT_PARAM);
        return;
    }
    UE_LOG(LogScript, Warning, "Accessed None trying to %s", TCHAR_TO_UTF8(*DescribeAccess(Stack.Code)));
    Stack.Code += Skip;
    if (ResultProperty && RESULT_PARAM)
    {
        ResultProperty->DestroyValue(RESULT_PARAM);
        ResultProperty->InitializeValue(RESULT_PARAM);
    }
}

DEFINE_FUNCTION(execFinalFunction)
{
    UFunction* const Function = Stack.ReadPointer<UFunction>();
    CallFunction(Context, Stack, RESULT_PARAM, Function);
}

DEFINE_FUNCTION(execVirtualFunction)
{
    const FName Name = Stack.ReadName();
    UFunction* const Function = Context->FindFunction(Name);
    checkf(Function, "%s has no function %s", TCHAR_TO_UTF8(*Context->GetName()), TCHAR_TO_UTF8(*Name.ToString()));
    CallFunction(Context, Stack, RESULT_PARAM, Function);
}

/** Stores a constant's value in the result, when the caller wants one (a discarded value is only read past). */
template<typename T>
FORCEINLINE void StoreConstant(RESULT_DECL, const T& Value)
{
    if (RESULT_PARAM)
    {
        *static_cast<T*>(RESULT_PARAM) = Value;
    }
}

DEFINE_FUNCTION(execIntConst)
{
    StoreConstant<int32>(RESULT_PARAM, Stack.ReadInt<int32>());
}

DEFINE_FUNCTION(execFloatConst)
{
    StoreConstant<float>(RESULT_PARAM, Stack.ReadFloat());
}

DEFINE_FUNCTION(execDoubleConst)
{
    StoreConstant<double>(RESULT_PARAM, Stack.ReadDouble());
}

DEFINE_FUNCTION(execStringConst)
{
    const char* const Text = reinterpret_cast<const char*>(Stack.Code);
    const size_t Length = std::strlen(Text);
    Stack.Code += Length + 1;
    if (RESULT_PARAM)
    {
        *static_cast<FString*>(RESULT_PARAM) = StringFromUTF8(std::string_view(Text, Length));
    }
}

DEFINE_FUNCTION(execNameConst)
{
    StoreConstant<FName>(RESULT_PARAM, Stack.ReadName());
}

DEFINE_FUNCTION(execByteConst)
{
    StoreConstant<uint8>(RESULT_PARAM, *Stack.Code++);
}

DEFINE_FUNCTION(execTrue)
{
    StoreConstant<bool>(RESULT_PARAM, true);
}

DEFINE_FUNCTION(execFalse)
{
    StoreConstant<bool>(RESULT_PARAM, false);
}

DEFINE_FUNCTION(execNoObject)
{
    StoreConstant<UObject*>(RESULT_PARAM, nullptr);
}

DEFINE_FUNCTION(execSelf)
{
    StoreConstant<UObject*>(RESULT_PARAM, Stack.Object);
}

DEFINE_FUNCTION(execVectorConst)
{
    // Separate statements: the components are read in order X, Y, Z.
    const double X = Stack.ReadDouble();
    const double Y = Stack.ReadDouble();
    const double Z = Stack.ReadDouble();
    StoreConstant<FVector>(RESULT_PARAM, FVector(X, Y, Z));
}

DEFINE_FUNCTION(execVector2DConst)
{
    const double X = Stack.ReadDouble();
    const double Y = Stack.ReadDouble();
    StoreConstant<FVector2D>(RESULT_PARAM, FVector2D(X, Y));
}

DEFINE_FUNCTION(execAddMulticastDelegate)
{
    UObject* Target = nullptr;
    Stack.Step(Context, &Target);
    if (Stack.IsStopped())
    {
        return;
    }
    FMulticastInlineDelegateProperty* const Property = Stack.ReadPointer<FMulticastInlineDelegateProperty>();
    const FName FunctionName = Stack.ReadName();
    if (!Target)
    {
        UE_LOG(LogScript, Warning, "Accessed None trying to bind %s to %s", TCHAR_TO_UTF8(*FunctionName.ToString()),
               TCHAR_TO_UTF8(*Property->GetName()));
        return;
    }
    FScriptDelegate Binding;
    Binding.BindUFunction(Stack.Object, FunctionName);
    Property->ContainerPtrToValuePtr<FMulticastScriptDelegate>(Target)->AddUnique(Binding);
}

DEFINE_FUNCTION(execPrint)
{
    const uint8 Count = *Stack.Code++;
    FString Line;
    for (uint8 Index = 0; Index < Count; ++Index)
    {
        Stack.MostRecentProperty = nullptr;
        Stack.MostRecentPropertyAddress = nullptr;
        Stack.Step(Context, nullptr);
        if (Index > 0)
        {
            Line += TEXT(' ');
        }
        if (Stack.MostRecentProperty && Stack.MostRecentPropertyAddress)
        {
            Stack.MostRecentProperty->ExportTextItem(Line, Stack.MostRecentPropertyAddress);
        }
    }
    if (Stack.IsStopped())
    {
        return;
    }
    Line += TEXT('\n');
    const FTCHARToUTF8 Utf8(*Line);
    std::fwrite(Utf8.Get(), 1, Utf8.Length(), stdout);
    std::fflush(stdout);
}

DEFINE_FUNCTION(execRepeatJump)
{
    const uint32 Offset = Stack.ReadWord();
    FProperty* const Counter = Stack.ReadProperty();
    int32* const Remaining = Counter->ContainerPtrToValuePtr<int32>(Stack.Locals);
    if (*Remaining > 0)
    {
        --*Remaining;
    }
    else
    {
        Stack.Code = Stack.Node->Script.GetData() + Offset;
    }
}

constexpr std::array<FNativeFuncPtr, 256> MakeNativesTable()
{
    std::array<FNativeFuncPtr, 256> Table{};
    for (FNativeFuncPtr& Entry : Table)
    {
        Entry = &execBadToken;
    }
#define VX_SCRIPT_OPCODE_HANDLER(Name, Token, Operands) Table[EX_##Name] = &exec##Name;
    VX_SCRIPT_VM_OPCODES(VX_SCRIPT_OPCODE_HANDLER)
#undef VX_SCRIPT_OPCODE_HANDLER
    return Table;
}

struct FOpcodeInfo
{
    const char* Name = nullptr;
    const char* Operands = nullptr;
};

constexpr std::array<FOpcodeInfo, 256> MakeOpcodeInfoTable()
{
    std::array<FOpcodeInfo, 256> Table{};
#define VX_SCRIPT_OPCODE_INFO(Name, Token, Operands) Table[EX_##Name] = FOpcodeInfo{"EX_" #Name, Operands};
    VX_SCRIPT_OPCODES(VX_SCRIPT_OPCODE_INFO)
#undef VX_SCRIPT_OPCODE_INFO
    return Table;
}

constexpr std::array<FOpcodeInfo, 256> GOpcodeInfo = MakeOpcodeInfoTable();

/** Reports what running script frames hold so a collection during a `wait` keeps it. */
void CollectScriptFrameReferences(FReferenceCollector& Collector)
{
    for (FFrame* Frame = GTopScriptFrame; Frame; Frame = Frame->PreviousScriptFrame)
    {
        if (Frame->Object)
        {
            Collector.AddReferencedObject(Frame->Object);
        }
        for (FProperty* Property = static_cast<FProperty*>(Frame->Node->ChildProperties); Property;
             Property = NextProperty(Property))
        {
            // Out parameters live in the caller's storage, which the caller reports.
            if (!Property->HasAnyPropertyFlags(CPF_OutParm) && Property->ContainsObjectReference())
            {
                Property->CollectReferences(Property->ContainerPtrToValuePtr<uint8>(Frame->Locals), Collector);
            }
        }
    }
}
} // namespace

constinit std::array<FNativeFuncPtr, 256> GNatives = MakeNativesTable();

const char* GetScriptOpcodeName(const uint8 Token)
{
    return GOpcodeInfo[Token].Name;
}

const char* GetScriptOpcodeOperands(const uint8 Token)
{
    return GOpcodeInfo[Token].Operands;
}

uint8 FFrame::StoppedCode[1] = {EX_Return};

void FFrame::Stop()
{
    Code = StoppedCode;
}

uint8 GRegisterNative(const int32 Token, const FNativeFuncPtr Func)
{
    checkf(Token >= 0 && Token < 256, "opcode %d out of range", Token);
    GNatives[Token] = Func;
    return static_cast<uint8>(Token);
}

uint8* FFrame::FindOutParmAddress(const FProperty* Property) const
{
    FOutParmRec* const Out = FindOutParm(OutParms, Property);
    return Out ? Out->PropAddr : Property->ContainerPtrToValuePtr<uint8>(Locals);
}

FFrame* FFrame::GetTopScriptFrame()
{
    return GTopScriptFrame;
}

void FFrame::PushScriptFrame()
{
    static const bool bHookInstalled = []
    {
        FGCRootHooks::Add(&CollectScriptFrameReferences);
        return true;
    }();
    (void)bHookInstalled;
    PreviousScriptFrame = GTopScriptFrame;
    GTopScriptFrame = this;
}

void FFrame::PopScriptFrame()
{
    GTopScriptFrame = PreviousScriptFrame;
    PreviousScriptFrame = nullptr;
}

namespace
{
/** ProcessEvent for everything but a plain native call: script functions, out parameters, a missing block. */
FORCENOINLINE void ProcessEventGeneral(UObject* This, UFunction* Function, void* Parms)
{
    uint8* Block = static_cast<uint8*>(Parms);
    const bool bOwnBlock = !Block && Function->ParmsSize > 0;
    if (bOwnBlock)
    {
        // Called without a parameter block: the parameters take their defaults.
        VX_ALLOCA_ALIGNED(OwnBlock, Function->ParmsSize);
        Block = OwnBlock;
        FMemory::Memzero(Block, Function->ParmsSize);
        for (FProperty* Property = static_cast<FProperty*>(Function->ChildProperties);
             Property && IsParameter(Property); Property = NextProperty(Property))
        {
            Property->InitializeValue(Property->ContainerPtrToValuePtr<uint8>(Block));
        }
    }

    if (Function->HasAnyFunctionFlags(FUNC_Native))
    {
        FFrame NewStack(This, Function, Block, nullptr, Function->ChildProperties);
        FOutParmRec** LastOut = &NewStack.OutParms;
        // The return value is written through the result pointer, never stepped: only real out parameters need records.
        for (FProperty* Property = Function->HasAnyFunctionFlags(FUNC_HasOutParms)
                                       ? static_cast<FProperty*>(Function->ChildProperties)
                                       : nullptr;
             Property && IsParameter(Property); Property = NextProperty(Property))
        {
            if (IsOutParameter(Property))
            {
                void* const Storage = alloca(sizeof(FOutParmRec));
                LastOut = LinkOutParm(LastOut, Storage, Property, Property->ContainerPtrToValuePtr<uint8>(Block));
            }
        }
        void* const Result = Function->ReturnValueOffset != MAX_uint16 ? Block + Function->ReturnValueOffset : nullptr;
        NewStack.CurrentNativeFunction = Function;
        InvokeNative(This, NewStack, Result, Function);
    }
    else
    {
        VX_ALLOCA_ALIGNED(Frame, Function->GetPropertiesSize());
        InitializeLocals(Function, Frame);
        FFrame NewStack(This, Function, Frame, nullptr);
        FOutParmRec** LastOut = &NewStack.OutParms;
        for (FProperty* Property = static_cast<FProperty*>(Function->ChildProperties);
             Property && IsParameter(Property); Property = NextProperty(Property))
        {
            uint8* const Caller = Property->ContainerPtrToValuePtr<uint8>(Block);
            if (Property->HasAnyPropertyFlags(CPF_OutParm))
            {
                // Script writes out parameters and the return value straight into the caller's block.
                void* const Storage = alloca(sizeof(FOutParmRec));
                LastOut = LinkOutParm(LastOut, Storage, Property, Caller);
            }
            else
            {
                Property->CopyCompleteValue(Property->ContainerPtrToValuePtr<uint8>(Frame), Caller);
            }
        }
        if (NewStack.Code)
        {
            ExecuteScript(NewStack);
        }
        DestroyLocals(Function, Frame);
    }

    if (bOwnBlock)
    {
        for (FProperty* Property = static_cast<FProperty*>(Function->ChildProperties);
             Property && IsParameter(Property); Property = NextProperty(Property))
        {
            Property->DestroyValue(Property->ContainerPtrToValuePtr<uint8>(Block));
        }
    }
}
} // namespace

void UObject::ProcessEvent(UFunction* Function, void* Parms)
{
    if (!Function)
    {
        return;
    }
    // The common native call (a thunk over the caller's block, no out parameters) needs no records or copies.
    if (Function->HasAnyFunctionFlags(FUNC_Native) && !Function->HasAnyFunctionFlags(FUNC_HasOutParms) &&
        (Parms || Function->ParmsSize == 0))
    {
        if (const FNativeFuncPtr Thunk = Function->GetNativeFunc())
        {
            uint8* const Block = static_cast<uint8*>(Parms);
            FFrame NewStack(this, Function, Block, nullptr, Function->ChildProperties);
            NewStack.CurrentNativeFunction = Function;
            Thunk(this, NewStack,
                  Function->ReturnValueOffset != MAX_uint16 ? Block + Function->ReturnValueOffset : nullptr);
            return;
        }
    }
    ProcessEventGeneral(this, Function, Parms);
}
