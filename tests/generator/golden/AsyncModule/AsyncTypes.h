/*
 * Supplies enums and dynamic delegates, some of which AsyncNode.h uses as parameter and property
 * types.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "AsyncTypes.generated.h"

class USoundWave;

/** Which pin a load leaves by. */
UENUM()
enum class ELoadResult : uint8
{
    Loaded UMETA(DisplayName = "Loaded"),
    Failed UMETA(DisplayName="Failed to load"),
};

/* A plain enum, so AsyncNode.h must wrap it in TEnumAsByte; the tool refuses it as a bare
   parameter type. */
UENUM(BlueprintType)
enum VXNetMode
{
    VXNM_Standalone = 0,
    VXNM_DedicatedServer = 1,
    VXNM_ListenServer = 2,
    VXNM_Client = 3,
    VXNM_MAX = 4
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FLoadFailedPin);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FRequestCompletedPin, FString, Response);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FSoundLoadedPin, USoundWave*, SoundWave);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FProcessDonePin, FString, Output, bool, success);
