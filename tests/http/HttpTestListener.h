#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "HttpTestListener.generated.h"

/** Records every completion an HTTP node reports to it, in order. */
UCLASS()
class UHttpTestListener : public UObject
{
    GENERATED_BODY()

public:
    UFUNCTION()
    void OnCompleted(FString Response, bool Success);

    TArray<FString> Responses;
    TArray<bool> Successes;
};
