/*
 * Declares the reflected base object whose functions are exposed to Blueprint, covering enum,
 * array, map and object parameters passed by value or reference. Store is the one function with
 * its body here, and it writes the private Stored field.
 */
#pragma once

#include "SampleTypes.h"
#include "SampleObject.generated.h"

/* A forward declaration is enough, since Combine takes only a pointer to it. */
class AForeignActor;

UCLASS(Blueprintable)
class USampleObject : public UObject
{
    GENERATED_BODY()

    UFUNCTION(BlueprintCallable)
    void Reset();

public:
    UFUNCTION(BlueprintCallable)
    virtual USampleObject* GetChild(FString ElementName);

    UFUNCTION(BlueprintPure)
    bool IsReady() const;

    UFUNCTION(BlueprintPure)
    FString GetLabel() const;

    UFUNCTION(BlueprintCallable)
    TEnumAsByte<ESampleMode> GetMode(TEnumAsByte<ESampleMode> Fallback, TEnumAsByte<ESampleMode>& OutPrevious);

    UFUNCTION(BlueprintCallable)
    ESamplePins ChoosePin(ESamplePins Current, ESamplePins& OutNext) const;

    UFUNCTION(BlueprintCallable)
    TArray<FString> Split(const FString& Text, const TArray<int32>& Positions, TArray<USampleObject*>& OutParts);

    UFUNCTION(BlueprintCallable)
    TMap<FString, int32> Count(const TMap<FString, int32>& Seed, TMap<FName, FString>& OutNames);

    UFUNCTION(BlueprintCallable)
    static int32 Combine(const UObject* Context, AForeignActor* Owner, UObject*& OutCreated, const int32 Base, double Scale,
                         uint8 Bits, FName Tag = NAME_None);

    UFUNCTION(BlueprintCallable)
    void Store(int32 Value) { Stored = Value; }

protected:
    UFUNCTION(BlueprintCallable)
    virtual void Activate();

private:
    /* Has no USTRUCT, so reflection does not see this nested type. */
    struct FHelper
    {
        int32 A = 0;
        void Touch() { A += 1; }
    };
    /* Not a UPROPERTY, so it is neither serialized nor visible to Blueprint. */
    int32 Stored = 0;
};
