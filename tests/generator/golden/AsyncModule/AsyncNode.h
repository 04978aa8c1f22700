/*
 * Declares an asynchronous Blueprint node with one assignable delegate for success and one for
 * failure. Its static functions give the generator a factory and out parameters of enum, byte and
 * array types.
 */
#pragma once

#include "AsyncTypes.h"
#include "Kismet/BlueprintAsyncActionBase.h"
#include "AsyncNode.generated.h"

class USoundWave;

/** An asynchronous node: a static factory stores its arguments, Activate starts the work. */
UCLASS()
class ASYNCNODES_API ULoadSoundAsync : public UBlueprintAsyncActionBase
{
    GENERATED_BODY()

public:
    UPROPERTY(BlueprintAssignable)
    FSoundLoadedPin SoundLoaded;

    UPROPERTY(BlueprintAssignable)
    FLoadFailedPin LoadFailed;

    /* Without UFUNCTION this override gets no thunk or table entry in the generated code. */
    virtual void Activate() override;

    UFUNCTION(BlueprintCallable, meta = (BlueprintInternalUseOnly = "true", WorldContext = "WorldContextObject"))
    static ULoadSoundAsync* LoadSoundAsync(const UObject* WorldContextObject, const FString& FilePath);

    UFUNCTION(BlueprintCallable, meta = (ExpandEnumAsExecs = "Result"))
    static void CheckLoaded(const FString& FilePath, ELoadResult& Result);

    UFUNCTION(BlueprintCallable)
    static void GetNetworkMode(TEnumAsByte<VXNetMode>& Mode);

    UFUNCTION(BlueprintCallable)
    static bool ReadBuffers(TArray<uint8>& Bytes, TArray<float>& OutAmplitudes, TArray<USoundWave*>& Sounds,
                            TArray<FString>& FileNames);

private:
    /* Not marked as a property, so the generated property list leaves it out. */
    FString FilePath;
};
