#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "GameInstance.generated.h"

/** Lives as long as the game session; keeps registered objects (such as running async actions) alive through
 * collections. */
UCLASS()
class ENGINE_API UGameInstance : public UObject
{
    GENERATED_BODY()

public:
    /** Keeps Object alive until it is unregistered. Registering twice keeps one entry; null is ignored. */
    void RegisterReferencedObject(UObject* Object);

    /** Lets Object be collected again. */
    void UnregisterReferencedObject(UObject* Object);

    /** True while Object is registered. */
    bool IsReferencedObjectRegistered(const UObject* Object) const;

private:
    UPROPERTY()
    TArray<UObject*> ReferencedObjects;
};
