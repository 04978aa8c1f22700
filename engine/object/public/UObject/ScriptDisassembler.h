#pragma once

#include "CoreMinimal.h"

class UFunction;

/**
 * Writes a script function's bytecode as text, one opcode per line with its code offset, nested expressions
 * indented under the opcode that reads them:
 *
 *     0000 EX_Let float P
 *     0009   EX_LocalVariable P
 *     0018   EX_FinalFunction VX_Math.GetPointOnCircle
 *
 * The walk follows the operand layout of each opcode's entry in the opcode list, so a new opcode needs no change
 * here. A byte that is no opcode, or code that ends inside an operand, ends the listing with a line saying so.
 * A function without script (a native one) gives the empty string.
 */
COREUOBJECT_API FString DisassembleScript(const UFunction* Function);
