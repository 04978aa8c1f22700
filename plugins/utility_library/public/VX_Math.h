#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "VX_Math.generated.h"

/**
 * Small geometric helpers for Blueprint graphs. The arithmetic mixes single and double precision on purpose:
 * results are rounded exactly where graphs built against these nodes expect them to be.
 */
UCLASS()
class VORNLEXLIB_API UVX_Math : public UObject
{
    GENERATED_BODY()

private:
    /**
     * Unit direction and distance from Start to End. The distance is rounded to single precision; below 1e-8 (and for
     * NaN) the direction is the zero vector. Length is always written.
     */
    UFUNCTION(BlueprintPure)
    static void GetDirection3D(FVector Start, FVector End, FVector& UnitDirection, float& Length);

    /** Point at angleDegrees on the circle about center; 0 degrees lies on +X, growing angles turn towards +Y. */
    UFUNCTION(BlueprintCallable)
    static FVector2D GetPointOnCircle(FVector2D center, float radius, float angleDegrees);

    /** Point spread evenly over the disc about center; draws exactly two values from the C runtime's rand. */
    UFUNCTION(BlueprintCallable)
    static FVector2D GetUniformRandomPointInCircle(FVector2D center, float radius);
};
