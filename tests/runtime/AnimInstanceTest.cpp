#include <gtest/gtest.h>

#include "Animation/AnimInstance.h"
#include "Engine/Engine.h"
#include "HAL/ConsoleManager.h"
#include "Misc/GameThread.h"
#include "Misc/QueuedThreadPool.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"
#include "UObject/StrongObjectPtr.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/WeakObjectPtr.h"

class FAnimInstanceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(GEngine, nullptr);
        Instance.Reset(NewObject<UAnimInstance>());
    }

    void TearDown() override
    {
        FConsoleVariables::Unset(TEXT("a.ParallelAnimUpdate"));
        GEngine->Tick(0.0f);
    }

    TStrongObjectPtr<UAnimInstance> Instance;
};

TEST_F(FAnimInstanceTest, UpdateRunsAtOnceOrWaitsForTheNextTickByMode)
{
    enum class EParallelOff
    {
        No,
        ByInstance,
        ByConsoleVariable
    };
    struct FCase
    {
        EUpdateAnimationFlag Flag;
        bool bRootMotion;
        float DeltaSeconds;
        EParallelOff ParallelOff;
        bool bImmediate;
    };
    const FCase Cases[] = {
        {EUpdateAnimationFlag::Default, false, 0.25f, EParallelOff::No, false},
        {EUpdateAnimationFlag::Default, true, 0.25f, EParallelOff::No, true},
        {EUpdateAnimationFlag::Default, false, 0.0f, EParallelOff::No, true},
        {EUpdateAnimationFlag::Default, false, 0.25f, EParallelOff::ByInstance, true},
        {EUpdateAnimationFlag::Default, false, 0.25f, EParallelOff::ByConsoleVariable, true},
        {EUpdateAnimationFlag::Default, false, -0.5f, EParallelOff::No, false},
        {EUpdateAnimationFlag::ForceParallelUpdate, false, 0.25f, EParallelOff::No, false},
        {EUpdateAnimationFlag::ForceParallelUpdate, true, 0.25f, EParallelOff::No, false},
        {EUpdateAnimationFlag::ForceParallelUpdate, false, 0.0f, EParallelOff::No, false},
        {EUpdateAnimationFlag::ForceParallelUpdate, false, 0.25f, EParallelOff::ByInstance, false},
        {EUpdateAnimationFlag::ForceParallelUpdate, false, 0.25f, EParallelOff::ByConsoleVariable, false},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(::testing::Message()
                     << "flag " << int(Case.Flag) << " root motion " << Case.bRootMotion << " delta "
                     << Case.DeltaSeconds << " parallel off " << int(Case.ParallelOff));
        Instance.Reset(NewObject<UAnimInstance>());
        Instance->bUseMultiThreadedAnimationUpdate = Case.ParallelOff != EParallelOff::ByInstance;
        FConsoleVariables::SetInt(TEXT("a.ParallelAnimUpdate"),
                                  Case.ParallelOff == EParallelOff::ByConsoleVariable ? 0 : 1);

        Instance->UpdateAnimation(Case.DeltaSeconds, Case.bRootMotion, Case.Flag);

        ASSERT_EQ(Instance->GetUpdateHistory().Num(), 1);
        const FAnimUpdateRecord& Record = Instance->GetUpdateHistory()[0];
        EXPECT_EQ(Record.DeltaSeconds, Case.DeltaSeconds);
        EXPECT_EQ(Record.bNeedsValidRootMotion, Case.bRootMotion);
        EXPECT_EQ(Record.Flag, Case.Flag);
        EXPECT_EQ(Record.bRanImmediately, Case.bImmediate);
        EXPECT_EQ(Instance->GetNumCompletedUpdates(), Case.bImmediate ? 1 : 0);
        EXPECT_EQ(Instance->HasPendingParallelUpdate(), !Case.bImmediate);
        if (Case.bImmediate)
        {
            EXPECT_EQ(Instance->GetLastUpdateThreadId(), GGameThreadId);
        }

        GEngine->Tick(0.0f);

        EXPECT_EQ(Instance->GetNumCompletedUpdates(), 1);
        EXPECT_FALSE(Instance->HasPendingParallelUpdate());
        EXPECT_EQ(Instance->GetAccumulatedTime(), Case.DeltaSeconds);
    }
}

TEST_F(FAnimInstanceTest, DeferredWorkRunsOnAPoolWorkerAndInQueueOrder)
{
    ASSERT_NE(GThreadPool, nullptr);
    Instance->UpdateAnimation(0.5f, false, EUpdateAnimationFlag::ForceParallelUpdate);
    Instance->UpdateAnimation(0.25f, false);
    EXPECT_EQ(Instance->GetAccumulatedTime(), 0.0);

    GEngine->Tick(0.0f);

    EXPECT_EQ(Instance->GetAccumulatedTime(), 0.75);
    EXPECT_EQ(Instance->GetNumCompletedUpdates(), 2);
    EXPECT_NE(Instance->GetLastUpdateThreadId(), GGameThreadId);
    EXPECT_NE(Instance->GetLastUpdateThreadId(), 0u);
}

TEST_F(FAnimInstanceTest, DeferredUpdateOfACollectedInstanceIsDropped)
{
    UAnimInstance* const Doomed = NewObject<UAnimInstance>();
    const TWeakObjectPtr<UAnimInstance> Weak(Doomed);
    Doomed->UpdateAnimation(0.5f, false);
    CollectGarbage(RF_NoFlags);
    ASSERT_FALSE(Weak.IsValid());

    EXPECT_EQ(UAnimInstance::RunPendingParallelUpdates(), 0);
}
