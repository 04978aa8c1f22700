#pragma once

/** Installs the VM handlers of the opcodes the graph language adds (`wait`, `wait until`, `for`). Idempotent. */
void RegisterGraphOpcodes();
