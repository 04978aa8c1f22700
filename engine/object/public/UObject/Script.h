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

/** A native thunk or opcode handler: reads its operands from Stack, writes its value to Z_Param__Result when non-null.
 */
using FNativeFuncPtr = void (*)(UObject* Context, FFrame& Stack, RESULT_DECL);

/**
 * The script opcodes, written once: OP(Name, Token, Operands) per opcode. The enum, the VM's handler table
 * (handler exec<Name>), the names used in messages and the disassembler's operand walk are all made from these
 * lists. Operands follow the token inline, unaligned; pointers and numbers are in native byte order and read with
 * FFrame::Read*. Operand letters:
 *   p FProperty*   f UFunction*   n FName   w uint32 code offset or skip   i int32   r float   d double
 *   s zero-terminated UTF-8   b uint8   e one expression   a arguments up to and including EX_EndFunctionParms
 *   c a uint8 count, then that many expressions
 */
#define VX_SCRIPT_VM_OPCODES(OP)                                                                                       \
    OP(LocalVariable, 0x00, "p")         /* a local of the running frame */                                            \
    OP(InstanceVariable, 0x01, "p")      /* a property of the context object */                                        \
    OP(LocalOutVariable, 0x02, "p")      /* an out parameter, resolved through FFrame::OutParms */                     \
    OP(Nothing, 0x03, "")                /* an unconnected out argument: no value, no address */                       \
    OP(EndFunctionParms, 0x04, "")       /* end of a call's argument list */                                           \
    OP(Return, 0x05, "")                 /* leaves the running script function */                                      \
    OP(EndOfScript, 0x06, "")            /* the last byte of every script */                                           \
    OP(Jump, 0x07, "w")                  /* absolute code offset */                                                    \
    OP(JumpIfNot, 0x08, "we")            /* absolute code offset, then a bool expression */                            \
    OP(Let, 0x09, "pee")                 /* value type, destination expression, value expression */                    \
    OP(Context, 0x0A, "ewpe")            /* object, skip over the call, result property (or null), call */             \
    OP(FinalFunction, 0x0B, "fa")        /* function and its arguments */                                              \
    OP(VirtualFunction, 0x0C, "na")      /* name found on the context object's class, arguments */                     \
    OP(LocalPlainVariable, 0x0E, "p")    /* like LocalVariable, for values copied bitwise (numbers, pointers) */       \
    OP(InstancePlainVariable, 0x0F, "p") /* like InstanceVariable, for values copied bitwise */                        \
    OP(IntConst, 0x10, "i")                                                                                            \
    OP(FloatConst, 0x11, "r")                                                                                          \
    OP(DoubleConst, 0x12, "d")                                                                                         \
    OP(StringConst, 0x13, "s")                                                                                         \
    OP(NameConst, 0x14, "n")                                                                                           \
    OP(ByteConst, 0x15, "b")                                                                                           \
    OP(True, 0x16, "")                                                                                                 \
    OP(False, 0x17, "")                                                                                                \
    OP(NoObject, 0x18, "") /* a null object pointer */                                                                 \
    OP(Self, 0x19, "")     /* the frame's object */                                                                    \
    OP(VectorConst, 0x1A, "ddd")                                                                                       \
    OP(Vector2DConst, 0x1B, "dd")                                                                                      \
    OP(AddMulticastDelegate, 0x20, "epn") /* object, delegate property, name of a function of self */                  \
    OP(Print, 0x21, "c")                  /* prints the values' text on one line */                                    \
    OP(RepeatJump, 0x22, "wp")            /* head of a counted loop: jumps to the offset when the int local is */      \
                                          /* not above zero, else decrements it */

/** Opcodes whose handlers a layer above the VM installs with GRegisterNative (until then they are bad tokens). */
#define VX_SCRIPT_LAYER_OPCODES(OP)                                                                                    \
    OP(Wait, 0x23, "e")          /* float expression: seconds to pump the engine loop */                               \
    OP(WaitUntil, 0x24, "ee")    /* bool variable, float timeout: pump until it is true */                             \
    OP(ArrayNext, 0x25, "wppee") /* head of a for loop: loop end, FArrayProperty*, int index local, */                 \
                                 /* array variable, element variable: copies the element at the index */               \
                                 /* and counts it up, or jumps to the end past the last element */

/** Every opcode, the VM's and the layers'. */
#define VX_SCRIPT_OPCODES(OP) VX_SCRIPT_VM_OPCODES(OP) VX_SCRIPT_LAYER_OPCODES(OP)

/** Script bytecode tokens, one byte each. */
enum EExprToken : uint8
{
#define VX_SCRIPT_OPCODE_ENUM(Name, Token, Operands) EX_##Name = Token,
    VX_SCRIPT_OPCODES(VX_SCRIPT_OPCODE_ENUM)
#undef VX_SCRIPT_OPCODE_ENUM
        EX_Max = 0xFF,
};

/** The opcode's name ("EX_Let"), or null for a byte that is no opcode. */
COREUOBJECT_API const char* GetScriptOpcodeName(uint8 Token);

/** The opcode's operand letters (see VX_SCRIPT_VM_OPCODES), or null for a byte that is no opcode. */
COREUOBJECT_API const char* GetScriptOpcodeOperands(uint8 Token);

/** Handlers of every opcode, indexed by token. Entries without an opcode report a bad token and stop the script. */
extern std::array<FNativeFuncPtr, 256> GNatives;

/** Installs Func as the handler of Token (used by layers above the VM for opcodes they implement); returns Token. */
uint8 GRegisterNative(int32 Token, FNativeFuncPtr Func);
