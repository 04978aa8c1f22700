#include "VX_VR.h"

#include "Engine/Engine.h"
#include "XR/IHeadMountedDisplay.h"
#include "XR/IXRTrackingSystem.h"

bool UVX_VR::IsHMDWorn()
{
    if (!GEngine || !GEngine->XRSystem.IsValid())
    {
        return false;
    }
    IHeadMountedDisplay* const HeadMountedDisplay = GEngine->XRSystem->GetHMDDevice();
    return HeadMountedDisplay && HeadMountedDisplay->GetHMDWornState() == EHMDWornState::Worn;
}
