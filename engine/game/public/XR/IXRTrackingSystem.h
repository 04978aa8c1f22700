#pragma once

#include "CoreMinimal.h"

class IHeadMountedDisplay;

/** The active XR plug-in's tracking system; the engine object holds at most one (UEngine::XRSystem). */
class IXRTrackingSystem
{
public:
    virtual ~IXRTrackingSystem() = default;

    /** The head-mounted display this system drives, or null when it drives none. Owned by the system. */
    virtual IHeadMountedDisplay* GetHMDDevice() { return nullptr; }
};
