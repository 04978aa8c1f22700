#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "SoundNode.generated.h"

/** One node of a sound cue's graph; the sound it makes is built from the sounds of its child nodes. */
UCLASS()
class ENGINE_API USoundNode : public UObject
{
    GENERATED_BODY()

public:
    /** The node's inputs, in order; an entry may be null (an unconnected input). */
    UPROPERTY()
    TArray<USoundNode*> ChildNodes;

    /** How many of ChildNodes the node plays; entries beyond it are kept but not played. One by default. */
    virtual int32 GetMaxChildNodes() const;
};
