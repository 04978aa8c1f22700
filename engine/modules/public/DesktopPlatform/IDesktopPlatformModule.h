#pragma once

#include "Modules/ModuleInterface.h"

class IDesktopPlatform;

/**
 * The module object of "DesktopPlatform". Found by name through FModuleManager; the game's builds contain no such
 * module, so the lookup gives null there and callers must do without dialogs.
 */
class IDesktopPlatformModule : public IModuleInterface
{
public:
    /** The platform's dialogs, or null when this platform has none. */
    virtual IDesktopPlatform* GetDesktopPlatform() const = 0;
};
