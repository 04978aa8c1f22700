/*
 * Sets the child limit to zero, so graph searches end here.
 */
#include "Sound/SoundNodeWavePlayer.h"

int32 USoundNodeWavePlayer::GetMaxChildNodes() const
{
    return 0;
}
