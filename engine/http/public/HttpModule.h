#pragma once

#include "CoreTypes.h"
#include "HttpSettings.h"
#include "Interfaces/IHttpRequest.h"
#include "Modules/ModuleInterface.h"
#include "Templates/SharedPointer.h"

class FCurlHttpManager;

/**
 * The engine's HTTP service, the module "HTTP". It transfers requests on a thread of its own and delivers their
 * notifications on the game thread, from the engine loop's tick. Shutting it down ends the requests still running:
 * each completes once, as failed, before the shutdown returns.
 */
class FHttpModule final : public IModuleInterface
{
public:
    FHttpModule();
    ~FHttpModule() override;

    /**
     * Reads the settings once: the [HTTP] section of the project's engine ini (ProjectConfigDir()/DefaultEngine.ini),
     * the engine's command line overriding it. A missing file or section keeps the defaults.
     */
    void StartupModule() override;

    /** Ends every running request (each completes as failed) and stops the transfer thread. */
    void ShutdownModule() override;

    /** A new request, not started. Game thread. */
    TSharedRef<IHttpRequest> CreateRequest();

    /** The settings requests started from now on use. */
    const FHttpSettings& GetSettings() const;

    /** Replaces the settings; requests already started keep theirs. Game thread. */
    void SetSettings(const FHttpSettings& InSettings);

private:
    FHttpSettings Settings;
    TSharedPtr<FCurlHttpManager> Manager;
};

/** The HTTP module; the module manager loads "HTTP" on the first call. Game thread. */
FHttpModule& GetHttpModule();
