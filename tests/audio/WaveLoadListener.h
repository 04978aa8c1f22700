#pragma once

// What a graph does with a WAV loading node's pins: bind both and keep the waves it is given.
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "WaveLoadListener.generated.h"

class USoundWave;

UCLASS()
class UWaveLoadListener : public UObject
{
    GENERATED_BODY()

public:
    /** Every wave the success pin delivered, kept alive as a graph's variable would keep it. */
    UPROPERTY()
    TArray<USoundWave*> LoadedWaves;

    /** How often the failure pin fired. */
    int32 NumFailed;

    /** Thread of the latest pin call. */
    uint32 LastPinThread;

    UFUNCTION()
    void OnSoundWaveLoaded(USoundWave* SoundWave);

    UFUNCTION()
    void OnLoadFailed();
};
