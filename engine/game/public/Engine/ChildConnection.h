#pragma once

#include "CoreMinimal.h"
#include "Engine/NetConnection.h"
#include "ChildConnection.generated.h"

/** A further player sharing its parent's connection (split screen); its traffic goes over the parent. */
UCLASS()
class ENGINE_API UChildConnection : public UNetConnection
{
    GENERATED_BODY()

public:
    UChildConnection();

    UChildConnection* GetUChildConnection() override { return this; }

    /** The connection this one shares. */
    UPROPERTY()
    UNetConnection* Parent;
};
