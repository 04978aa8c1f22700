/*
 * Lets Blueprint graphs step one animation instance by hand, handing the engine's update both
 * arguments unchanged.
 */
#include "VornlexLibEx.h"

#include "Animation/AnimInstance.h"

void UVornlexLibEx::UpdateAnimInstance(UAnimInstance* AnimationBlueprint, float DeltaTime, bool NeedsValidRootMotion)
{
    if (!AnimationBlueprint)
    {
        return;
    }
    AnimationBlueprint->UpdateAnimation(DeltaTime, NeedsValidRootMotion, EUpdateAnimationFlag::Default);
}
