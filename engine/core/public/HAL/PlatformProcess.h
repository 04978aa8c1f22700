#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "HAL/ProcHandle.h"

/** The arguments of the latest FPlatformProcess::PlatformCreateProcess call, as the caller passed them. */
struct FProcessCreationRecord
{
    FString URL;
    FString Params;
    bool bLaunchDetached = false;
    bool bLaunchHidden = false;
    bool bLaunchReallyHidden = false;
    int32 PriorityModifier = 0;
    FString OptionalWorkingDirectory;
    bool bPipesGiven = false;
};

/** Facts about the running process. */
struct FPlatformProcess
{
    /**
     * The folder of the running executable with a trailing '/', read from /proc/self/exe; a `-basedir=` value on the
     * command line overrides it. The pointer stays valid for the whole run.
     */
    static const TCHAR* BaseDir();
    /** Full path of the running executable. */
    static const TCHAR* ExecutablePath();
    /** Name of the running executable without its folder. */
    static const TCHAR* ExecutableName();
    /** Blocks the calling thread for about Seconds (0 yields). */
    static void Sleep(float Seconds);
    /** The process's current working directory, with a trailing '/'. */
    static FString GetCurrentWorkingDirectory();
    /** Makes BaseDir() the current working directory, as a desktop game starts; returns whether it worked. */
    static bool SetCurrentWorkingDirectoryToBaseDir();
    /** The process id. */
    static uint32 GetCurrentProcessId();

    /**
     * Starts the program URL, never through a shell. Params is split into its arguments as a command line is quoted
     * (FCommandLine::SplitArguments), so shell syntax reaches the program as literal text. A URL without a slash is
     * looked up on PATH; a relative URL with a slash is taken from the caller's working directory. The child starts
     * in OptionalWorkingDirectory (empty: the caller's). bLaunchDetached starts it in a new session. There is no
     * window to hide: bLaunchHidden and bLaunchReallyHidden are accepted as given. PriorityModifier is relative to
     * normal (0): -1 and -2 (or lower) lower the child's scheduling priority, 1 and 2 (or higher) raise it where the
     * system allows (a refused raise leaves it normal). Pipes are not supported: both must be null.
     * Returns a valid handle exactly when the process was created, and writes its id to *OutProcessID (0 on failure).
     */
    static FProcHandle PlatformCreateProcess(const TCHAR* URL, const TCHAR* Params, bool bLaunchDetached,
                                             bool bLaunchHidden, bool bLaunchReallyHidden, uint32* OutProcessID,
                                             int32 PriorityModifier, const TCHAR* OptionalWorkingDirectory,
                                             void* PipeWriteChild, void* PipeReadChild);

    /**
     * Blocks until the process of Handle has exited and collects its exit status; no time limit. Returns true once it
     * has exited, false for an invalid handle or when the waits were cancelled (CancelProcessWaits) first.
     */
    static bool PlatformWaitForProcess(FProcHandle& Handle);

    /**
     * Makes every running and later PlatformWaitForProcess return false at once, so that shutting down does not wait
     * for children that never end (they keep running). Thread-safe.
     */
    static void CancelProcessWaits();

    /** Lets PlatformWaitForProcess wait again after CancelProcessWaits (for a new engine start in the same process). */
    static void ResumeProcessWaits();

    /** What the latest PlatformCreateProcess call was given, on any thread. */
    static FProcessCreationRecord GetLastProcessCreation();

    /** The nice value a PriorityModifier asks for: 19, 10, 0, -5, -10 for -2 (or lower), -1, 0, 1, 2 (or higher). */
    static int32 NiceValueForPriority(int32 PriorityModifier);
};
