#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "VX_Audio.generated.h"

class USoundCue;
class USoundWave;

/** Read-only views of sound assets for Blueprint graphs: a wave's amplitude over time, a cue's waves. */
UCLASS()
class VORNLEXLIB_API UVX_Audio : public UObject
{
    GENERATED_BODY()

public:
    /** The most buckets GetAmplitudeSW fills; a larger count gives an empty result. */
    static constexpr int32 MaxAmplitudeBuckets = 1 << 20;

    /**
     * Cuts the window of TimeLength seconds from StartTime of the wave into AmplitudeBuckets consecutive buckets of
     * frames and gives each bucket's mean sample magnitude: of channel Channel alone (1-based), or of all channels
     * together for Channel 0. The samples are read from the wave's raw data, which must hold a 16-bit mono or stereo
     * WAV image. The window is limited to the samples present: a negative or non-finite start or end is clamped, a
     * window that ends before it starts is empty, and buckets without frames hold 0 (so a window outside the samples,
     * or raw data that is not such an image, gives AmplitudeBuckets zeros). OutAmplitudes is empty for a null wave, a
     * negative Channel or one above the wave's channel count, a wave without channels, and a bucket count below 1 or
     * above MaxAmplitudeBuckets.
     */
    UFUNCTION(BlueprintCallable)
    static void GetAmplitudeSW(USoundWave* SoundWave, int32 Channel, float StartTime, float TimeLength,
                               int32 AmplitudeBuckets, TArray<float>& OutAmplitudes);

    /**
     * The sound waves of the wave-player nodes reachable from the cue's first node through child links: each player
     * once, in breadth-first order from the first node, a player without a wave as a null entry. Shared and cyclic
     * node graphs are walked once. Empty for a null cue.
     */
    UFUNCTION(BlueprintCallable)
    static TArray<USoundWave*> GetSoundWavesFromCue(USoundCue* cue);

private:
    /**
     * Fills OutRows with the bucket means of the window: one row per channel when bPerChannel, else one row for all
     * channels together, each of AmplitudeBuckets values. No rows for a bucket count or channel count below 1; rows of
     * zeros when the raw data holds no 16-bit mono or stereo image or the wave has more than two channels.
     */
    static void AmplitudeBucketWorker(USoundWave* SoundWave, bool bPerChannel, float StartTime, float TimeLength,
                                      int32 AmplitudeBuckets, TArray<TArray<float>>& OutRows);
};
