#pragma once

#include "Modules/ModuleInterface.h"

/** Module object of the utility library plug-in: it has nothing to start or stop. */
class FVornlexLibModule : public IModuleInterface
{
public:
    virtual void StartupModule() override;
    virtual void ShutdownModule() override;
};
