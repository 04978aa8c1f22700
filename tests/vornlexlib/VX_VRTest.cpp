#include "VX_VR.h"

#include "Engine/Engine.h"
#include "ReflectionCall.h"
#include "XR/IHeadMountedDisplay.h"
#include "XR/IXRTrackingSystem.h"

#include <gtest/gtest.h>

namespace
{
struct FWornParms
{
    bool ReturnValue;
};

class FTestHeadMountedDisplay final : public IHeadMountedDisplay
{
public:
    explicit FTestHeadMountedDisplay(EHMDWornState::Type InState) : State(InState) {}
    EHMDWornState::Type GetHMDWornState() override { return State; }

private:
    EHMDWornState::Type State;
};

/** A tracking system with a headset in a given worn state, or without a headset. */
class FTestTrackingSystem final : public IXRTrackingSystem
{
public:
    explicit FTestTrackingSystem(const TSharedPtr<IHeadMountedDisplay>& InDevice) : Device(InDevice) {}
    IHeadMountedDisplay* GetHMDDevice() override { return Device.Get(); }

private:
    TSharedPtr<IHeadMountedDisplay> Device;
};

bool IsHMDWorn()
{
    FWornParms Parms{true};
    CallReflected(UVX_VR::StaticClass(), TEXT("IsHMDWorn"), Parms);
    return Parms.ReturnValue;
}
} // namespace

TEST(VX_VRTest, HeadsetCountsAsWornOnlyWhenItSaysSo)
{
    struct FCase
    {
        const char* Name;
        TSharedPtr<IXRTrackingSystem> System;
        bool bExpected;
    };
    const auto WithHeadset = [](EHMDWornState::Type State) {
        return TSharedPtr<IXRTrackingSystem>(
            MakeShared<FTestTrackingSystem>(MakeShared<FTestHeadMountedDisplay>(State)));
    };
    const FCase Cases[] = {
        {"no XR system", nullptr, false},
        {"no headset", TSharedPtr<IXRTrackingSystem>(MakeShared<FTestTrackingSystem>(nullptr)), false},
        {"worn state unknown", WithHeadset(EHMDWornState::Unknown), false},
        {"worn", WithHeadset(EHMDWornState::Worn), true},
        {"not worn", WithHeadset(EHMDWornState::NotWorn), false},
    };
    const TSharedPtr<IXRTrackingSystem> Saved = GEngine->XRSystem;
    for (const FCase& Case : Cases)
    {
        GEngine->XRSystem = Case.System;
        EXPECT_EQ(IsHMDWorn(), Case.bExpected) << Case.Name;
    }
    GEngine->XRSystem = Saved;
}
