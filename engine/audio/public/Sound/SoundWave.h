#pragma once

#include "CoreMinimal.h"
#include "Misc/Guid.h"
#include "Serialization/BulkData.h"
#include "Sound/SoundGroups.h"
#include "UObject/EnumAsByte.h"
#include "UObject/Object.h"
#include "SoundWave.generated.h"

/**
 * A playable sound: the wave-file image it was made from (RawData), its decoded 16-bit samples (RawPCMData) and what
 * the header said about them. The wave owns both buffers and frees them when it is destroyed.
 */
UCLASS()
class ENGINE_API USoundWave : public UObject
{
    GENERATED_BODY()

public:
    USoundWave();
    ~USoundWave() override;

    /** Length of the sound in seconds. */
    UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
    float Duration;

    /** Interleaved channels per frame of the samples. */
    UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
    int32 NumChannels;

    /** The mixer group the wave plays in. */
    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    TEnumAsByte<ESoundGroup> SoundGroup;

    /** The wave-file image the sound was imported from; lock it to reach the bytes. */
    FByteBulkData RawData;

    /** The decoded samples, from FMemory::Malloc; owned by the wave. Null while it has none. */
    uint8* RawPCMData;

    /** Size of RawPCMData in bytes. */
    int32 RawPCMDataSize;

    /** Data cooked for playback from RawData, valid for the current compressed-data identity. */
    TArray<uint8> CompressedData;

    /**
     * Plays the wave at exactly InSampleRate: sets the rate and marks it as set explicitly rather than taken from the
     * platform's settings.
     */
    void SetSampleRate(uint32 InSampleRate);

    /** Frames per second of the samples. */
    int32 GetSampleRate() const { return SampleRate; }

    /** True when the rate came from the platform's settings (a new wave's rate does). */
    bool IsSampleRateFromPlatformSettings() const { return bCachedSampleRateFromPlatformSettings; }

    /** True once SetSampleRate has fixed the rate. */
    bool IsSampleRateManuallyReset() const { return bSampleRateManuallyReset; }

    /**
     * Gives the wave a new compressed-data identity and drops the compressed data cooked for the old one, so the
     * wave is cooked again from RawData. Frees nothing else.
     */
    void InvalidateCompressedData();

    /** The identity that compressed data must have been cooked for. */
    const FGuid& GetCompressedDataGuid() const { return CompressedDataGuid; }

protected:
    UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
    int32 SampleRate;

private:
    bool bCachedSampleRateFromPlatformSettings;
    bool bSampleRateManuallyReset;
    FGuid CompressedDataGuid;
};
