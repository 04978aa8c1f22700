#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "VornlexLibEx.generated.h"

class UAnimInstance;

/** Blueprint helpers for animation that the engine's own nodes do not offer. */
UCLASS()
class BRACKENFOLD_API UVornlexLibEx : public UObject
{
    GENERATED_BODY()

public:
    /**
     * Advances an animation instance by DeltaTime seconds through the engine's own update, in the mode the
     * skeletal-mesh tick uses for a mesh's main instance. A null instance is ignored; any time step is passed on.
     */
    UFUNCTION(BlueprintCallable)
    static void UpdateAnimInstance(UAnimInstance* AnimationBlueprint, float DeltaTime, bool NeedsValidRootMotion);
};
