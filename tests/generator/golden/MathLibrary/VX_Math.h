#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "VX_Math.generated.h"

/** Vector helpers for graphs. */
UCLASS()
class VORNLEXLIB_API UVX_Math : public UObject
{
    GENERATED_BODY()

private:
    /* Direction from Start to End and the distance between them. */
    UFUNCTION(BlueprintPure, Category = "VX|Math")
    static void GetDirection3D(FVector Start, FVector End, FVector& UnitDirection, float& Length);

    UFUNCTION(BlueprintCallable, meta = (Keywords = "circle, point"))
    static FVector2D GetPointOnCircle(FVector2D center, float radius, float angleDegrees);

    UFUNCTION(BlueprintCallable)
    static FVector2D GetUniformRandomPointInCircle(const FVector2D& Center, float Radius = 1.0f);

public:
    UFUNCTION(BlueprintCallable)
    static bool FindText(const FString& Text, const FString Pattern, bool bIgnoreCase, int32& OutIndex,
                         FString& OutMatch, bool& bOutFound);

    // Not reflected: skipped with its body.
    static float Square(const float Value) { return Value * Value; }
};
