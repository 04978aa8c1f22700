#pragma once

// Reflected types the object-layer tests build on; their reflection code comes from the generator.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "ObjectTestTypes.generated.h"

UENUM()
enum class EObjTestColor : uint8
{
    Red,
    Green,
    Blue = 5,
};

UENUM()
enum EObjTestMode
{
    OTM_First,
    OTM_Second = 4,
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FObjTestPinged, int32, Count);

/** A node of an object graph: reflected references of every container kind, plus one native reference. */
UCLASS()
class OBJECTTESTS_API UObjTestNode : public UObject
{
    GENERATED_BODY()

public:
    UPROPERTY()
    UObject* Ref = nullptr;

    UPROPERTY()
    TArray<UObject*> Children;

    UPROPERTY()
    TMap<FString, UObject*> Named;

    UPROPERTY(BlueprintAssignable)
    FObjTestPinged Pinged;

    UPROPERTY()
    int32 Value = 7;

    /** Not reflected: reported through AddReferencedObjects. */
    UObject* NativeRef = nullptr;

    /** Sum and count of the OnPinged calls. */
    int32 PingTotal = 0;
    int32 PingCalls = 0;
    /** When set, OnPinged unbinds this object from Source->Pinged. */
    UObjTestNode* UnbindFrom = nullptr;

    void AddReferencedObjects(FReferenceCollector& Collector) override;

    UFUNCTION(BlueprintCallable)
    void OnPinged(int32 Count);

    UFUNCTION(BlueprintPure)
    static int32 Add(int32 A, int32 B);

    UFUNCTION(BlueprintCallable)
    bool Describe(const FString& Prefix, bool bLoud, FString& OutText, EObjTestColor Color);
};

/** A subclass with its own constructor body, counting its destructions. */
UCLASS()
class OBJECTTESTS_API UObjTestLeaf : public UObjTestNode
{
    GENERATED_BODY()

public:
    UObjTestLeaf() { Value = 11; }
    ~UObjTestLeaf() override { ++DestroyedCount; }

    void BeginDestroy() override
    {
        bBeganDestroy = true;
        Super::BeginDestroy();
    }

    bool bBeganDestroy = false;
    static int32 DestroyedCount;
};
