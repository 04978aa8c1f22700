#pragma once

#include <sys/types.h>

/**
 * Collects the exit status of released child processes that were not waited for, so none stays a zombie. Runs one
 * background thread, started with the first child it adopts; it never blocks the process's exit.
 */
namespace ProcessReaper
{
/** Takes over Pid with its wait descriptor (-1 when there is none) and reaps it once it has exited. */
void Adopt(pid_t Pid, int WaitDescriptor);
} // namespace ProcessReaper
