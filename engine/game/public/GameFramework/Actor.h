#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Actor.generated.h"

/** An object placed in a world. */
UCLASS()
class ENGINE_API AActor : public UObject
{
	GENERATED_BODY()

public:
	/** The world of the actor's outer; null for class defaults and actors outside a world. */
	UWorld* GetWorld() const override;
};
