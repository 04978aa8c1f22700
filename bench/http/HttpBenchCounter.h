#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "HttpBenchCounter.generated.h"

class UHttpBenchCounter;

/** Called after each completion the counter receives. */
using FHttpBenchOnCompleted = void (*)(UHttpBenchCounter& Counter);

/** Counts the completions HTTP nodes report to it and lets the benchmark start the next request. */
UCLASS()
class UHttpBenchCounter : public UObject
{
    GENERATED_BODY()

public:
    UFUNCTION()
    void OnCompleted(FString Response, bool Success);

    int32 NumCompleted = 0;
    int32 NumSucceeded = 0;
    FHttpBenchOnCompleted Next = nullptr;
};
