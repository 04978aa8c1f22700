/*
 * Holds the enums and multicast delegate types shared by the sample classes.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/EnumAsByte.h"
#include "UObject/Object.h"
#include "SampleTypes.generated.h"

/** How a sample runs. */
UENUM(BlueprintType)
enum ESampleMode
{
    SM_Standalone,
    // The next enumerator continues from here, so SM_Client is 5 and values 1 to 3 are unnamed.
    SM_Server = 4, // a gap in the values
    SM_Client UMETA(DisplayName = "Client"),
};

UENUM()
enum class ESamplePins : uint8
{
    First,
    Second = 3,
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnDone, const FString&, Response, int32, Code);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnChanged, bool, bSuccess);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnAlarm);
