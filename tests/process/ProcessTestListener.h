#pragma once

// What a graph bound to a process node's pins would see: one listener per node counts the pins that fired.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "ProcessTestListener.generated.h"

class UCreateProcWait;

UCLASS()
class UProcessTestListener : public UObject
{
    GENERATED_BODY()

public:
    /** Binds both pins of Node to this listener. */
    void Listen(UCreateProcWait* Node);

    UFUNCTION()
    void OnProcessCompleted(bool success);

    UFUNCTION()
    void OnProcessLaunchFailed();

    int32 NumCompleted = 0;
    int32 NumLaunchFailed = 0;
    bool bLastSuccess = false;
};
