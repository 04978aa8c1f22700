#pragma once

#include "CoreMinimal.h"

/** One on-screen debug message as UEngine keeps it. */
struct FScreenMessage
{
    /** -1 for messages that never replace another; otherwise the key a newer message with the same key replaces. */
    int32 Key = -1;
    /** Seconds of engine time the message stays. */
    float TimeToDisplay = 0.0f;
    FColor Color;
    FString Text;
    /** Unkeyed messages with this set go above the older ones. */
    bool bNewerOnTop = true;
    FVector2D TextScale;
    /** Engine time at which the message was (last) added. */
    double TimeAdded = 0.0;
};
