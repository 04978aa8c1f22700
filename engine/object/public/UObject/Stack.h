#pragma once

#include "CoreTypes.h"
#include "UObject/Class.h"
#include "UObject/NameTypes.h"
#include "UObject/Script.h"
#include "UObject/UnrealType.h"

#include <cstring>
#include <type_traits>

/** One out parameter of a running call: where the caller wants the value written. */
struct FOutParmRec
{
    FProperty* Property;
    uint8* PropAddr;
    FOutParmRec* NextOutParm;
};

/**
 * The state of one running function: its locals, its bytecode (null for a native call made with a
 * parameter block) and where its out parameters live. Native thunks read their arguments through it.
 */
struct FFrame
{
    /** The running function. */
    UFunction* Node = nullptr;
    /** The object the function runs on. */
    UObject* Object = nullptr;
    /** Next bytecode to run; null for a frame without script code. */
    uint8* Code = nullptr;
    /** The function's locals, or the caller's parameter block for a frame without script code. */
    uint8* Locals = nullptr;
    /** The variable the last step evaluated, when it was a variable. */
    FProperty* MostRecentProperty = nullptr;
    /** The address of that variable's value, when it was one. */
    uint8* MostRecentPropertyAddress = nullptr;
    /** The frame that called this one (null for a call from native code). */
    FFrame* PreviousFrame = nullptr;
    /** Out parameters of this call. */
    FOutParmRec* OutParms = nullptr;
    /** For a frame without script code: the next parameter a thunk will step. */
    FField* PropertyChainForCompiledIn = nullptr;
    /** The native function being invoked on this frame, if any. */
    UFunction* CurrentNativeFunction = nullptr;

    /** A frame of Node running on Object over Locals; Code comes from Node's script (null when it has none). */
    FFrame(UObject* InObject, UFunction* InNode, void* InLocals, FFrame* InPrevious = nullptr,
           FField* InPropertyChainForCompiledIn = nullptr)
        : Node(InNode), Object(InObject), Code(InNode && InNode->Script.Num() > 0 ? InNode->Script.GetData() : nullptr),
          Locals(static_cast<uint8*>(InLocals)), PreviousFrame(InPrevious),
          PropertyChainForCompiledIn(InPropertyChainForCompiledIn)
    {
    }
    FFrame(const FFrame&) = delete;
    FFrame& operator=(const FFrame&) = delete;

    /** Runs the opcode at Code in Context, writing its value to Z_Param__Result when non-null; nothing once stopped. */
    FORCEINLINE void Step(UObject* Context, RESULT_DECL)
    {
        if (UNLIKELY(IsStopped()))
        {
            return;
        }
        const uint8 Token = *Code++;
        GNatives[Token](Context, *this, RESULT_PARAM);
    }

    /**
     * Stops this frame's script wherever it is, however deeply nested the expression being evaluated: Code then
     * points at a lone EX_Return that no step moves past, so every enclosing handler unwinds without reading
     * further operands and no implementation is called.
     */
    void Stop();

    /** True once Stop ran: the rest of the frame's script is skipped. */
    FORCEINLINE bool IsStopped() const { return Code == StoppedCode; }

    /**
     * Steps over the end-of-parameters marker of a call read from bytecode (frames without code have none);
     * false when the frame was stopped while the arguments were read, and the call must not go ahead.
     */
    FORCEINLINE bool FinishParameters()
    {
        if (Code)
        {
            if (UNLIKELY(IsStopped()))
            {
                return false;
            }
            ++Code;
        }
        return true;
    }

    /**
     * Evaluates the next argument of a native call into Result (see StepExplicitParameter for frames without code).
     * TNativeType, deduced from Result, lets a frame without code copy the value as its C++ type.
     */
    template<class TProperty, class TNativeType = void>
    FORCEINLINE void StepCompiledIn(TNativeType* Result)
    {
        if (Code)
        {
            if constexpr (!std::is_void_v<TNativeType>)
            {
                // A plain variable argument is read here directly, without dispatching its opcode.
                if (uint8* const Address = TakePlainVariable())
                {
                    CopyToNative<TProperty>(Result, Address);
                    return;
                }
            }
            Step(Object, Result);
            return;
        }
        if constexpr (std::is_void_v<TNativeType>)
        {
            StepExplicitParameter(Result);
        }
        else
        {
            FProperty* const Property = static_cast<FProperty*>(PropertyChainForCompiledIn);
            check(Property);
            if (UNLIKELY(Property->HasAnyPropertyFlags(CPF_OutParm)))
            {
                StepExplicitParameter(Result);
                return;
            }
            PropertyChainForCompiledIn = Property->Next;
            MostRecentProperty = Property;
            MostRecentPropertyAddress = Property->ContainerPtrToValuePtr<uint8>(Locals);
            CopyToNative<TProperty>(Result, MostRecentPropertyAddress);
        }
    }

    /** Copies the value at Address (of a TProperty) into a thunk's local of its C++ type. */
    template<class TProperty, class TNativeType>
    static FORCEINLINE void CopyToNative(TNativeType* Result, const uint8* Address)
    {
        if constexpr (std::is_same_v<TProperty, FBoolProperty>)
        {
            // The stored byte goes into the first byte of the (zeroed) slot: any nonzero byte reads as true.
            std::memcpy(static_cast<void*>(Result), Address, 1);
        }
        else
        {
            *Result = *reinterpret_cast<const TNativeType*>(Address);
        }
    }

    /**
     * When the next expression is a plain variable (EX_LocalPlainVariable or EX_InstancePlainVariable), steps over
     * it, records it as the most recent property and returns its address; otherwise returns null.
     */
    FORCEINLINE uint8* TakePlainVariable()
    {
        const uint8 Token = *Code;
        if (Token != EX_LocalPlainVariable && Token != EX_InstancePlainVariable)
        {
            return nullptr;
        }
        // The operand is read before Code moves past opcode and operand in one store: a byte read through Code
        // could alias Code itself, so a separate ++Code would be stored first.
        FProperty* Property;
        std::memcpy(&Property, Code + 1, sizeof(Property));
        Code += 1 + sizeof(Property);
        MostRecentProperty = Property;
        MostRecentPropertyAddress = Property->ContainerPtrToValuePtr<uint8>(
            Token == EX_LocalPlainVariable ? static_cast<void*>(Locals) : static_cast<void*>(Object));
        return MostRecentPropertyAddress;
    }

    /**
     * Evaluates the next (out) argument of a native call and returns the storage the callee should use:
     * the caller's variable when the argument is one, else TemporaryBuffer (an unconnected pin).
     */
    template<class TProperty, class TNativeType>
    FORCEINLINE TNativeType& StepCompiledInRef(void* TemporaryBuffer)
    {
        MostRecentPropertyAddress = nullptr;
        MostRecentProperty = nullptr;
        if (Code)
        {
            // An out argument that is a plain variable is used in place; nothing needs copying.
            if (uint8* const Address = TakePlainVariable())
            {
                return *reinterpret_cast<TNativeType*>(Address);
            }
            Step(Object, TemporaryBuffer);
        }
        else
        {
            StepExplicitParameter(TemporaryBuffer);
        }
        return MostRecentPropertyAddress ? *reinterpret_cast<TNativeType*>(MostRecentPropertyAddress)
                                         : *static_cast<TNativeType*>(TemporaryBuffer);
    }

    /**
     * For a frame without script code: takes the next parameter of PropertyChainForCompiledIn. An input is copied
     * from the parameter block into Result and its block address recorded; an out parameter records the caller's
     * storage from OutParms without copying.
     */
    FORCEINLINE void StepExplicitParameter(void* Result)
    {
        FProperty* const Property = static_cast<FProperty*>(PropertyChainForCompiledIn);
        check(Property);
        PropertyChainForCompiledIn = Property->Next;
        MostRecentProperty = Property;
        if (Property->HasAnyPropertyFlags(CPF_OutParm))
        {
            MostRecentPropertyAddress = FindOutParmAddress(Property);
            return;
        }
        MostRecentPropertyAddress = Property->ContainerPtrToValuePtr<uint8>(Locals);
        if (Result)
        {
            Property->CopyCompleteValueToScriptVM(Result, MostRecentPropertyAddress);
        }
    }

    /** Where the out parameter Property of this call is stored: the caller's storage from OutParms, else the local. */
    uint8* FindOutParmAddress(const FProperty* Property) const;

    /** Reads an inline integer operand. */
    template<typename T>
    FORCEINLINE T ReadInt()
    {
        T Value;
        std::memcpy(&Value, Code, sizeof(T));
        Code += sizeof(T);
        return Value;
    }
    /** Reads an inline pointer operand. */
    template<typename T>
    FORCEINLINE T* ReadPointer()
    {
        T* Value;
        std::memcpy(&Value, Code, sizeof(Value));
        Code += sizeof(Value);
        return Value;
    }
    FORCEINLINE float ReadFloat() { return ReadInt<float>(); }
    FORCEINLINE double ReadDouble() { return ReadInt<double>(); }
    /** Reads a 32-bit code offset or skip count. */
    FORCEINLINE uint32 ReadWord() { return ReadInt<uint32>(); }
    FORCEINLINE UObject* ReadObject() { return ReadPointer<UObject>(); }
    FORCEINLINE FProperty* ReadProperty() { return ReadPointer<FProperty>(); }
    /** Reads an inline FName operand. */
    FORCEINLINE FName ReadName()
    {
        FName Value;
        std::memcpy(static_cast<void*>(&Value), Code, sizeof(FName));
        Code += sizeof(FName);
        return Value;
    }

    /** The innermost script frame running on this thread, for diagnostics and the garbage collector. */
    static FFrame* GetTopScriptFrame();

    /** Links this frame into the list of running script frames (the GC reports their locals). */
    void PushScriptFrame();
    /** Unlinks this frame; frames leave in reverse order of entry. */
    void PopScriptFrame();

    /** The previous frame in the list of running script frames. */
    FFrame* PreviousScriptFrame = nullptr;

private:
    /** Where a stopped frame's Code points: one EX_Return. */
    static COREUOBJECT_API uint8 StoppedCode[1];
};
