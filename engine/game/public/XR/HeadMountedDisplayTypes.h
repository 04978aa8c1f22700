#pragma once

#include "CoreTypes.h"

/** Whether a head-mounted display is on the user's head, as far as the device can tell. */
namespace EHMDWornState
{
enum Type : uint8
{
    /** The device cannot tell. */
    Unknown,
    /** The device is being worn. */
    Worn,
    /** The device is not being worn. */
    NotWorn,
};
} // namespace EHMDWornState
