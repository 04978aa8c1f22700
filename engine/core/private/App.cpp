#include "Misc/App.h"

#include "Misc/CString.h"

// Weak default: the primary game module's definition replaces it at link time.
__attribute__((weak)) TCHAR GInternalProjectName[64] = {};

const TCHAR* FApp::GetProjectName()
{
    return GInternalProjectName;
}

void FApp::SetProjectName(const TCHAR* Name)
{
    FCString::Strncpy(GInternalProjectName, Name ? Name : u"", UE_ARRAY_COUNT(GInternalProjectName));
}

const TCHAR* FApp::LexToString(EBuildConfiguration Configuration)
{
    switch (Configuration)
    {
    case EBuildConfiguration::Debug:
        return u"Debug";
    case EBuildConfiguration::Development:
        return u"Development";
    case EBuildConfiguration::Shipping:
        return u"Shipping";
    }
    return u"Unknown";
}
