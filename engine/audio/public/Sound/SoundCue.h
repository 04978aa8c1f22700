#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "SoundCue.generated.h"

class USoundNode;
class USoundNodeWavePlayer;

/** A sound built from a graph of sound nodes; FirstNode is the node whose output is heard. */
UCLASS()
class ENGINE_API USoundCue : public UObject
{
    GENERATED_BODY()

public:
    /** The root of the node graph; null for a cue that plays nothing. */
    UPROPERTY()
    USoundNode* FirstNode;

    /**
     * Appends Node and the wave players below it to OutWavePlayers, depth first: Node itself when it is a wave player
     * not yet listed, then the search of each of its first GetMaxChildNodes() children in order. Does nothing for a
     * null Node. The search follows every path, so the graph below Node must not contain a cycle.
     */
    static void FindWavePlayerNodes(USoundNode* Node, TArray<USoundNodeWavePlayer*>& OutWavePlayers);
};
