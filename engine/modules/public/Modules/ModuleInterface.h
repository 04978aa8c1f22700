#pragma once

#include "CoreTypes.h"

/** A module's entry object. The module manager creates it, starts it up and shuts it down. */
class IModuleInterface
{
public:
    virtual ~IModuleInterface();

    /** Called once, right after the module object has been created. */
    virtual void StartupModule() {}

    /** Called before any module is shut down at unload. */
    virtual void PreUnloadCallback() {}

    /** Called after a module was reloaded. */
    virtual void PostLoadCallback() {}

    /** Called just before the module object is deleted. */
    virtual void ShutdownModule() {}

    /** Whether the module may be unloaded and loaded again while the program runs. */
    virtual bool SupportsDynamicReloading() { return true; }

    /** Whether UnloadModulesAtShutdown shuts this module down. */
    virtual bool SupportsAutomaticShutdown() { return true; }

    /** True for game modules. */
    virtual bool IsGameModule() const { return false; }
};
