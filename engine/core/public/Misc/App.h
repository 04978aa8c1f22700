#pragma once

#include "CoreTypes.h"

/**
 * The project name buffer. The primary game module defines it with its name as constant initialiser; core
 * supplies a weak empty default so binaries without a game module link.
 */
extern TCHAR GInternalProjectName[64];

/**
 * The engine installation the game was built against, ending in "/Engine/", or null. The primary game module defines
 * it; core supplies a weak null default. FPaths::EngineDir() falls back to it only when the game's own layout has no
 * engine directory with a Binaries folder and this one has.
 */
extern const TCHAR* GForeignEngineDir;

/** Build configurations. */
enum class EBuildConfiguration : uint8
{
    Debug,
    Development,
    Shipping,
};

/** Application-wide facts. */
struct FApp
{
    /** The project name ("" when no game module set one). */
    static const TCHAR* GetProjectName();
    /** Copies at most 63 characters of Name into the project name buffer, always terminated. */
    static void SetProjectName(const TCHAR* Name);
    /**
     * Makes the project named on the command line by `-project=<name>` the project (a path to a project file names
     * the project after the file, without folders and extension). Returns false, changing nothing, when the command
     * line names none.
     */
    static bool SetProjectNameFromCommandLine(const TCHAR* CommandLine);
    /** The configuration this binary was built in (from UE_BUILD_*). */
    static constexpr EBuildConfiguration GetBuildConfiguration()
    {
#if UE_BUILD_SHIPPING
        return EBuildConfiguration::Shipping;
#elif UE_BUILD_DEBUG
        return EBuildConfiguration::Debug;
#else
        return EBuildConfiguration::Development;
#endif
    }
    /** "Debug", "Development" or "Shipping". */
    static const TCHAR* LexToString(EBuildConfiguration Configuration);
};
