#pragma once

#include "CoreTypes.h"

#include <array>

class UObject;
class UFunction;
struct FFrame;

/** The result slot every native thunk and opcode handler receives; null when the caller discards the value. */
#ifndef RESULT_DECL
#define RESULT_DECL void* const Z_Param__Result
#endif
/** The same slot as a parameter name, for code that forwards it. */
#ifndef RESULT_PARAM
#define RESULT_PARAM Z_Param__Result
#endif

/** Declares a native thunk or opcode handler inside a class body. */
#ifndef DECLARE_FUNCTION
#define DECLARE_FUNCTION(func) static void func(UObject* Context, FFrame& Stack, RESULT_DECL)
#endif
/** Defines a native thunk or opcode handler declared with DECLARE_FUNCTION. */
#ifndef DEFINE_FUNCTION
#define DEFINE_FUNCTION(func) void func(UObject* Context, FFrame& Stack, RESULT_DECL)
#endif

/** A native thunk or opcode handler: reads its operands from Stack, writes its value to Z_Param__Result when non-null. */
using FNativeFuncPtr = void (*)(UObject* Context, FFrame& Stack, RESULT_DECL);

/**
 * Script bytecode tokens, one byte each. Operands follow the token inline, unaligned:
 * pointers and numbers are stored in native byte order and read with FFrame::Read*.
 */
enum EExprToken : uint8
{
    EX_LocalVariable = 0x00,        // FProperty*: a local of the running frame
    EX_InstanceVariable = 0x01,     // FProperty*: a property of the context object
    EX_LocalOutVariable = 0x02,     // FProperty*: an out parameter, resolved through FFrame::OutParms
    EX_Nothing = 0x03,              // an unconnected out argument: no value, no address
    EX_EndFunctionParms = 0x04,     // end of a call's argument list
    EX_Return = 0x05,               // leaves the running script function
    EX_EndOfScript = 0x06,          // the last byte of every script
    EX_Jump = 0x07,                 // uint32 absolute code offset
    EX_JumpIfNot = 0x08,            // uint32 absolute code offset, then a bool expression
    EX_Let = 0x09,                  // FProperty* (value type), destination expression, value expression
    EX_Context = 0x0A,              // object expression, uint32 skip, FProperty* result (or null), call expression
    EX_FinalFunction = 0x0B,        // UFunction*, arguments, EX_EndFunctionParms
    EX_VirtualFunction = 0x0C,      // FName, arguments, EX_EndFunctionParms (found on the context object's class)
    EX_LocalPlainVariable = 0x0E,   // FProperty*: like EX_LocalVariable, for values copied bitwise (numbers, pointers...)
    EX_InstancePlainVariable = 0x0F,// FProperty*: like EX_InstanceVariable, for values copied bitwise
    EX_IntConst = 0x10,             // int32
    EX_FloatConst = 0x11,           // float
    EX_DoubleConst = 0x12,          // double
    EX_StringConst = 0x13,          // zero-terminated UTF-8
    EX_NameConst = 0x14,            // FName
    EX_ByteConst = 0x15,            // uint8
    EX_True = 0x16,
    EX_False = 0x17,
    EX_NoObject = 0x18,             // a null object pointer
    EX_Self = 0x19,                 // the frame's object
    EX_VectorConst = 0x1A,          // three doubles
    EX_Vector2DConst = 0x1B,        // two doubles
    EX_AddMulticastDelegate = 0x20, // object expression, FMulticastInlineDelegateProperty*, FName of a function of self
    EX_Print = 0x21,                // uint8 count, then that many variable expressions; prints their text on one line
    EX_RepeatJump = 0x22,           // uint32 absolute code offset, FProperty* int local: jumps there when the local
                                    // is not above zero, else decrements it (the head of a counted loop)
    EX_Wait = 0x23,                 // float expression: seconds to pump the engine loop (handler installed by the script layer)
    EX_WaitUntil = 0x24,            // bool variable expression, float timeout expression (handler installed by the script layer)
    EX_Max = 0xFF,
};

/** Handlers of every opcode, indexed by token. Entries without an opcode report a bad token and stop the script. */
extern std::array<FNativeFuncPtr, 256> GNatives;

/** Installs Func as the handler of Token (used by layers above the VM for opcodes they implement); returns Token. */
uint8 GRegisterNative(int32 Token, FNativeFuncPtr Func);
