#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "VX_VR.generated.h"

/** Head-mounted display state, for Blueprint graphs. */
UCLASS()
class VORNLEXLIB_API UVX_VR : public UObject
{
    GENERATED_BODY()

private:
    /** True only when the active XR system's headset reports that it is worn; false without one or when it cannot tell.
     */
    UFUNCTION(BlueprintPure)
    static bool IsHMDWorn();
};
