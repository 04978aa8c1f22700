#pragma once

#include "Modules/ModuleInterface.h"

/** Module object of the animation helper plug-in: it has nothing to start or stop. */
class FbrackenfoldModule : public IModuleInterface
{
public:
    virtual void StartupModule() override;
    virtual void ShutdownModule() override;
};
