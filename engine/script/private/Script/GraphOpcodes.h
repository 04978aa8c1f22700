#pragma once

#include "Script/GraphCompiler.h"

class UFunction;

/** Installs the VM handlers of the opcodes the graph language adds (`wait`, `wait until`, `for`). Idempotent. */
void RegisterGraphOpcodes();

/** The limits FGraphCompiler::SetRunLimits set last. */
const FGraphRunLimits& GetGraphRunLimits();

/**
 * A native static function without parameters that returns whether the step budget of FGraphRunLimits allows
 * one more step (counting it). Bounded graphs call it at each loop pass and function entry.
 */
UFunction* GetGraphStepFunction();
