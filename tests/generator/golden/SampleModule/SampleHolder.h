/*
 * Extends USampleObject with reflected properties of many kinds, and declares a parameterless
 * multicast delegate at file scope.
 */
#pragma once

#include "SampleObject.h"
#include "SampleHolder.generated.h"

UCLASS()
class SAMPLE_API USampleHolder : public USampleObject
{
    GENERATED_BODY()

public:
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    TMap<FString, FString> Attributes;

    UPROPERTY(BlueprintReadOnly)
    TArray<USampleObject*> Children;

    UPROPERTY()
    bool bEnabled = true;

    UPROPERTY(BlueprintAssignable)
    FOnDone Completed;

    UPROPERTY(BlueprintAssignable)
    FOnChanged Changed;

protected:
    /* Transient keeps the pointer out of saved data, while UPROPERTY still lets the garbage
       collector see the reference. */
    UPROPERTY(Transient)
    UObject* Cached = nullptr;

    UPROPERTY(EditAnywhere)
    TEnumAsByte<ESampleMode> Mode;

    UPROPERTY(EditAnywhere)
    ESamplePins Pin = ESamplePins::First;

private:
    UPROPERTY()
    FVector Offset;

    UPROPERTY()
    TArray<ESamplePins> Pins;
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnBegin);
