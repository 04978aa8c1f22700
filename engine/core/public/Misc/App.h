#pragma once

#include "CoreTypes.h"

/**
 * The project name buffer. The primary game module defines it with its name as constant initialiser; core
 * supplies a weak empty default so binaries without a game module link.
 */
extern TCHAR GInternalProjectName[64];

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
