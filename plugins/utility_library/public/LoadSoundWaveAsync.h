#pragma once

#include "Async/AsyncNodeJobGate.h"
#include "CoreMinimal.h"
#include "Delegates/Delegate.h"
#include "Kismet/BlueprintAsyncActionBase.h"
#include "LoadSoundWaveAsync.generated.h"

class USoundWave;

/** Output pin of a WAV loading node: the file loaded into SoundWave. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FLoadWaveAsyncOutputPin, USoundWave*, SoundWave);

/** Output pin of a WAV loading node: the file could not be loaded. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FLoadWaveAsyncFailedOutputPin);

/**
 * Asynchronous node that loads a 16-bit PCM WAV file into a new sound wave on a pool thread, as
 * UVX_IO::LoadSoundWaveFromWaveFile does, then fires SoundWaveLoaded or LoadFailed on the game thread. The node is
 * held only by whoever called the factory; collected before the load ends, it fires nothing. The new wave is kept from
 * the collector until the game thread has taken it over, after the pin fired or in place of it.
 */
UCLASS()
class VORNLEXLIB_API ULoadSoundWaveAsync : public UBlueprintAsyncActionBase
{
    GENERATED_BODY()

public:
    ULoadSoundWaveAsync();
    ~ULoadSoundWaveAsync() override;

    /** Fired with the new wave once the file has loaded. */
    UPROPERTY(BlueprintAssignable)
    FLoadWaveAsyncOutputPin SoundWaveLoaded;

    /** Fired when the file could not be loaded. */
    UPROPERTY(BlueprintAssignable)
    FLoadWaveAsyncFailedOutputPin LoadFailed;

    /**
     * Starts the load on the global pool (with no pool: right here, returning once the file is loaded; the pin still
     * fires later). Ignored while this node's previous load has not fired its pin yet.
     */
    void Activate() override;

    /** The work item's report of the loaded wave (null on failure) and the success flag. Runs on the load's thread. */
    void HandleWaveLoaded(USoundWave* Wave, bool bSuccess);

private:
    /** Makes a node that will load FilePath once activated. Nothing starts yet. */
    UFUNCTION(BlueprintCallable)
    static ULoadSoundWaveAsync* LoadSoundWaveFromWaveFileAsync(const UObject* WorldContextObject,
                                                               const FString& FilePath);

    /** Fires the pin that LoadSucceeded selects; game thread. */
    void BroadcastWaveResult();

    const UObject* WorldContextObject;
    FString FilePath;
    TDelegate<void(USoundWave*, bool)> CompletionDelegate;
    USoundWave* LoadedWave;
    bool LoadSucceeded;
    FAsyncNodeJobGate JobGate;
};
