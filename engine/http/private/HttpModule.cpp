#include "HttpModule.h"

#include "CurlHttpManager.h"
#include "CurlHttpRequest.h"
#include "Misc/CommandLine.h"
#include "Misc/ConfigFile.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"

namespace
{
const TCHAR* const HttpModuleName = TEXT("HTTP");

/**
 * The module is registered when it is first asked for, so programs that never make a request neither load it nor
 * list it among their modules.
 */
FStaticallyLinkedModuleRegistrant<FHttpModule>& HttpModuleRegistrant()
{
    static FStaticallyLinkedModuleRegistrant<FHttpModule> Registrant(HttpModuleName);
    return Registrant;
}
} // namespace

FHttpModule::FHttpModule() : Manager(MakeShared<FCurlHttpManager>()) {}

FHttpModule::~FHttpModule() = default;

void FHttpModule::StartupModule()
{
    FConfigFile EngineIni;
    EngineIni.Read(FPaths::ProjectConfigDir() + TEXT("DefaultEngine.ini"));
    SetSettings(FHttpSettings::Read(EngineIni, FCommandLine::Get()));
}

void FHttpModule::ShutdownModule()
{
    Manager->Shutdown();
}

TSharedRef<IHttpRequest> FHttpModule::CreateRequest()
{
    return MakeShared<FCurlHttpRequest>(TWeakPtr<FCurlHttpManager>(Manager));
}

const FHttpSettings& FHttpModule::GetSettings() const
{
    return Settings;
}

void FHttpModule::SetSettings(const FHttpSettings& InSettings)
{
    Settings = InSettings;
    Manager->SetSettings(InSettings);
}

FHttpModule& GetHttpModule()
{
    HttpModuleRegistrant();
    return FModuleManager::LoadModuleChecked<FHttpModule>(FName(HttpModuleName));
}
