#pragma once

#include "CoreMinimal.h"

class UGameViewportClient;
class UWorld;

/**
 * One world the engine runs, with the viewport that shows it. The engine object owns its contexts and keeps the
 * objects they name alive.
 */
struct ENGINE_API FWorldContext
{
    /** The world this context runs now, or null. */
    UWorld* World() const { return ThisCurrentWorld; }

    /** Makes InWorld the world of this context. */
    void SetCurrentWorld(UWorld* InWorld) { ThisCurrentWorld = InWorld; }

    /** The viewport client that shows this context's world, or null (a dedicated server has none). */
    UGameViewportClient* GameViewport = nullptr;

private:
    friend class UEngine;

    UWorld* ThisCurrentWorld = nullptr;
};
