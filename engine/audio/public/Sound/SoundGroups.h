#pragma once

#include "CoreMinimal.h"
#include "SoundGroups.generated.h"

/** The group a sound plays in, which decides the mixer settings that apply to it. */
UENUM()
enum ESoundGroup
{
    SOUNDGROUP_Default,
    SOUNDGROUP_Effects,
    SOUNDGROUP_UI,
    SOUNDGROUP_Music,
    SOUNDGROUP_Voice,
};
