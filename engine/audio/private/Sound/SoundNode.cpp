/*
 * Gives the default child limit, which node types can override.
 */
#include "Sound/SoundNode.h"

int32 USoundNode::GetMaxChildNodes() const
{
    return 1;
}
