#pragma once

#include "CoreTypes.h"

/**
 * Owns the link to one child process started by FPlatformProcess::PlatformCreateProcess. Move-only. Releasing it
 * (Reset, assignment or destruction) never affects the process: a child that has not been waited for is handed to
 * the process reaper, which collects its exit status once it ends, so no released child is left as a zombie.
 */
class FProcHandle
{
public:
    /** An invalid handle: no process. */
    FProcHandle() = default;
    FProcHandle(FProcHandle&& Other) noexcept;
    FProcHandle& operator=(FProcHandle&& Other) noexcept;
    FProcHandle(const FProcHandle&) = delete;
    FProcHandle& operator=(const FProcHandle&) = delete;
    ~FProcHandle();

    /** True while the handle refers to a process that was created. */
    bool IsValid() const { return ProcessId > 0; }

    /** The process id, 0 for an invalid handle. */
    uint32 GetProcessId() const { return static_cast<uint32>(ProcessId); }

    /** Lets go of the process (which keeps running) and makes the handle invalid. */
    void Reset();

private:
    friend struct FPlatformProcess;

    FProcHandle(int32 InProcessId, int32 InWaitDescriptor) : ProcessId(InProcessId), WaitDescriptor(InWaitDescriptor) {}

    int32 ProcessId = 0;
    /** A descriptor that becomes readable when the process ends; -1 when the system gives none. */
    int32 WaitDescriptor = -1;
    /** Whether the exit status has been collected (the process id may then belong to another process). */
    bool bReaped = false;
};
