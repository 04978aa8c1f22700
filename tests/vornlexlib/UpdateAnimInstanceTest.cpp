/*
 * Checks how UVornlexLibEx::UpdateAnimInstance hands its arguments to an animation instance,
 * judged by the update history that the instance records. Calls are made directly in C++ and also
 * through CallReflected, which takes a parameter block. The fixture supplies a fresh instance for
 * each test, while the null case also looks at state shared by the whole process: the histories of
 * other live instances and the queue of pending parallel updates.
 */
#include "VornlexLibEx.h"

#include "Animation/AnimInstance.h"
#include "ReflectionCall.h"
#include "UObject/Package.h"
#include "UObject/StrongObjectPtr.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
// Field order and types have to match the function's parameters, because the reflected call finds
// its arguments by their place in this block.
struct FUpdateParms
{
    UAnimInstance* AnimationBlueprint = nullptr;
    float DeltaTime = 0.0f;
    bool NeedsValidRootMotion = false;
};

class UpdateAnimInstanceTest : public ::testing::Test
{
protected:
    void SetUp() override { Instance.Reset(NewObject<UAnimInstance>()); }

    // Needs at least one recorded update, so call it after an update has run.
    const FAnimUpdateRecord& LastUpdate() const { return Instance->GetUpdateHistory().Last(); }

    // The strong pointer keeps garbage collection away from an object that nothing else refers to.
    TStrongObjectPtr<UAnimInstance> Instance;
};

/** Updates recorded by every live animation instance, the class default object included. */
int32 UpdatesOfAllInstances()
{
    int32 Count = 0;
    ForEachObjectOfClass<UAnimInstance>(UAnimInstance::StaticClass(), [&Count](const UAnimInstance* Instance)
                                        { Count += Instance->GetUpdateHistory().Num(); });
    return Count;
}
} // namespace

TEST_F(UpdateAnimInstanceTest, PassesTimeStepAndRootMotionUnchangedInDefaultMode)
{
    struct FCase
    {
        float DeltaTime;
        bool bRootMotion;
    };
    // Zero, negative and large steps rule out clamping: -0.5 has to be recorded as -0.5.
    const FCase Cases[] = {{0.016f, false}, {0.0f, false}, {-0.5f, true}, {3.0f, true}};
    for (const FCase& Case : Cases)
    {
        UVornlexLibEx::UpdateAnimInstance(Instance.Get(), Case.DeltaTime, Case.bRootMotion);
        EXPECT_EQ(LastUpdate().DeltaSeconds, Case.DeltaTime);
        EXPECT_EQ(LastUpdate().bNeedsValidRootMotion, Case.bRootMotion);
        EXPECT_EQ(LastUpdate().Flag, EUpdateAnimationFlag::Default);
        EXPECT_EQ(static_cast<uint8>(LastUpdate().Flag), 1);
    }
    EXPECT_EQ(Instance->GetUpdateHistory().Num(), 4);
}

TEST_F(UpdateAnimInstanceTest, NullInstanceUpdatesNoInstanceAndQueuesNoWork)
{
    // Empties the shared queue first, so that the 0 expected at the end speaks for this test's
    // calls alone.
    UAnimInstance::RunPendingParallelUpdates();
    const int32 UpdatesBefore = UpdatesOfAllInstances();

    // Both scheduling paths: root motion would run at once, a plain step would be queued for the parallel update.
    for (const bool bRootMotion : {true, false})
    {
        UVornlexLibEx::UpdateAnimInstance(nullptr, 0.1f, bRootMotion);
        FUpdateParms Parms{nullptr, 0.1f, bRootMotion};
        CallReflected(UVornlexLibEx::StaticClass(), TEXT("UpdateAnimInstance"), Parms);
    }

    EXPECT_EQ(UpdatesOfAllInstances(), UpdatesBefore);
    EXPECT_TRUE(Instance->GetUpdateHistory().IsEmpty());
    EXPECT_EQ(UAnimInstance::RunPendingParallelUpdates(), 0);
}

TEST_F(UpdateAnimInstanceTest, AnyNonzeroBoolByteArrivesAsTrueAndTargetIsIgnored)
{
    for (const uint8 RawBool : {uint8(1), uint8(2), uint8(0x80), uint8(0xFF)})
    {
        FUpdateParms Parms{Instance.Get(), 0.25f, false};
        // Writes the byte behind the bool, since assigning 2 or 0x80 to a bool in C++ would store
        // 1.
        reinterpret_cast<uint8&>(Parms.NeedsValidRootMotion) = RawBool;
        CallReflected(UVornlexLibEx::StaticClass(), TEXT("UpdateAnimInstance"), Parms, GetTransientPackage());
        EXPECT_TRUE(LastUpdate().bNeedsValidRootMotion) << int(RawBool);
        EXPECT_EQ(LastUpdate().DeltaSeconds, 0.25f);
    }
}
