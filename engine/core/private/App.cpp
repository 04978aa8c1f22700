/*
 * Keeps the project name in one fixed global buffer, set directly or from the command line, and
 * names build configurations.
 */
#include "Misc/App.h"

#include "Containers/UnrealString.h"
#include "Misc/CString.h"
#include "Misc/Parse.h"
#include "Misc/Paths.h"

// Weak default: the primary game module's definition replaces it at link time.
__attribute__((weak)) TCHAR GInternalProjectName[64] = {};
__attribute__((weak)) const TCHAR* GForeignEngineDir = nullptr;

const TCHAR* FApp::GetProjectName()
{
    return GInternalProjectName;
}

void FApp::SetProjectName(const TCHAR* Name)
{
    // Keeps at most 63 characters plus the terminator; a null Name clears the buffer.
    FCString::Strncpy(GInternalProjectName, Name ? Name : u"", UE_ARRAY_COUNT(GInternalProjectName));
}

bool FApp::SetProjectNameFromCommandLine(const TCHAR* CommandLine)
{
    FString Project;
    if (!FParse::Value(CommandLine, u"project=", Project))
    {
        return false;
    }
    // A path such as Games/Foo/Foo.uproject is reduced to Foo; an empty result leaves the current
    // name unchanged.
    const FString Name = FPaths::GetBaseFilename(Project);
    if (Name.IsEmpty())
    {
        return false;
    }
    SetProjectName(*Name);
    return true;
}

const TCHAR* FApp::LexToString(EBuildConfiguration Configuration)
{
    switch (Configuration)
    {
    case EBuildConfiguration::Debug: return u"Debug";
    case EBuildConfiguration::Development: return u"Development";
    case EBuildConfiguration::Shipping: return u"Shipping";
    }
    // Reached only by a value outside the listed enumerators.
    return u"Unknown";
}
