#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "AnimInstance.generated.h"

/** How UAnimInstance::UpdateAnimation schedules its work. */
enum class EUpdateAnimationFlag : uint8
{
    /** Always deferred to the engine's parallel animation update (what a mesh tick uses for linked instances). */
    ForceParallelUpdate = 0,
    /** Immediate when the caller needs it now, otherwise deferred (what a mesh tick uses for its main instance). */
    Default = 1,
};

/** One call of UpdateAnimation, as recorded for inspection. */
struct FAnimUpdateRecord
{
    float DeltaSeconds = 0.0f;
    bool bNeedsValidRootMotion = false;
    EUpdateAnimationFlag Flag = EUpdateAnimationFlag::Default;
    /** True when the work ran inside the call; false when it was deferred to the parallel update. */
    bool bRanImmediately = false;
};

/** Runs animation updates; an update either completes inside UpdateAnimation or in the next UEngine::Tick. */
UCLASS()
class ENGINE_API UAnimInstance : public UObject
{
    GENERATED_BODY()

public:
    UAnimInstance();

    /**
     * Advances the animation by DeltaSeconds. Default mode runs the work and its completion at once on the calling
     * thread when an immediate update is needed (root motion requested, zero DeltaSeconds, or parallel updates
     * ruled out by bUseMultiThreadedAnimationUpdate or the console variable a.ParallelAnimUpdate = 0); otherwise,
     * and always in ForceParallelUpdate mode, the work is queued for the next parallel animation update.
     */
    void UpdateAnimation(float DeltaSeconds, bool bNeedsValidRootMotion,
                         EUpdateAnimationFlag UpdateFlag = EUpdateAnimationFlag::Default);

    /** Every UpdateAnimation call so far, oldest first. */
    const TArray<FAnimUpdateRecord>& GetUpdateHistory() const;

    /** Animation time advanced by the updates whose work has run. */
    double GetAccumulatedTime() const;

    /** Number of updates whose completion has run. */
    int32 GetNumCompletedUpdates() const;

    /** True while an update of this instance waits for the parallel animation update. */
    bool HasPendingParallelUpdate() const;

    /** Thread on which the work of the latest update ran; 0 before any. */
    uint32 GetLastUpdateThreadId() const;

    /**
     * Runs the queued updates: their work on GThreadPool's workers (on the calling thread without a pool), then their
     * completions on the calling game thread. UEngine::Tick calls it. Returns the number of updates completed.
     */
    static int32 RunPendingParallelUpdates();

    /** Whether this instance may update on worker threads. */
    bool bUseMultiThreadedAnimationUpdate;

protected:
    /** The update's main work; may run on a worker thread, so it touches only this instance. */
    virtual void NativeUpdateAnimation(float DeltaSeconds);

    /** The update's completion, always on the game thread. */
    virtual void NativePostUpdateAnimation();

private:
    friend class FAnimUpdateJob;

    void RunUpdateWork(float DeltaSeconds);
    void CompleteUpdate();

    TArray<FAnimUpdateRecord> UpdateHistory;
    double AccumulatedTime;
    int32 NumCompletedUpdates;
    int32 NumPendingUpdates;
    uint32 LastUpdateThreadId;
};
