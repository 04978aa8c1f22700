/*
 * Starts a player without a controller; APlayerController::SpawnForPlayer links one later.
 */
#include "Engine/Player.h"

UPlayer::UPlayer() : PlayerController(nullptr) {}
