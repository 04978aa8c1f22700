/*
 * Gathers the distinct wave players of a node graph by recursion.
 */
#include "Sound/SoundCue.h"

#include "Sound/SoundNode.h"
#include "Sound/SoundNodeWavePlayer.h"
#include "Templates/Casts.h"

void USoundCue::FindWavePlayerNodes(USoundNode* Node, TArray<USoundNodeWavePlayer*>& OutWavePlayers)
{
    if (!Node)
    {
        return;
    }
    if (USoundNodeWavePlayer* const WavePlayer = Cast<USoundNodeWavePlayer>(Node))
    {
        OutWavePlayers.AddUnique(WavePlayer);
    }
    // The smaller count keeps the loop inside the array; with three children and a maximum of one,
    // only the first is searched.
    const int32 NumSearched = FMath::Min(Node->ChildNodes.Num(), Node->GetMaxChildNodes());
    for (int32 Index = 0; Index < NumSearched; ++Index)
    {
        FindWavePlayerNodes(Node->ChildNodes[Index], OutWavePlayers);
    }
}
