#pragma once

#include "XR/HeadMountedDisplayTypes.h"

/** The head-mounted display of an XR tracking system. */
class IHeadMountedDisplay
{
public:
    virtual ~IHeadMountedDisplay() = default;

    /** Whether the display is worn now; Unknown when the device cannot tell. */
    virtual EHMDWornState::Type GetHMDWornState() { return EHMDWornState::Unknown; }
};
