#pragma once

#include "CoreMinimal.h"
#include "Sound/SoundNode.h"
#include "SoundNodeWavePlayer.generated.h"

class USoundWave;

/** A leaf of a sound cue's graph: plays one sound wave. */
UCLASS()
class ENGINE_API USoundNodeWavePlayer : public USoundNode
{
    GENERATED_BODY()

public:
    /** A wave player plays no child nodes. */
    int32 GetMaxChildNodes() const override;

    /** The wave this node plays once it is loaded; null while it holds none. */
    UPROPERTY(Transient)
    USoundWave* SoundWave;
};
