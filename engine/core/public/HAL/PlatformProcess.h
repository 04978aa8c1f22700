#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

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
};
