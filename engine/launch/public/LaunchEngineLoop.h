#pragma once

#include "CoreTypes.h"
#include "Templates/SharedPointer.h"

class SWindow;

/** Boots, ticks and shuts down the engine. GEngineLoop is the program's one instance. */
class FEngineLoop
{
public:
    /**
     * Boots from the program's arguments (argv[0] is the program). See PreInit(const TCHAR*).
     * Returns 0 on success.
     */
    int32 PreInit(int32 ArgC, char** ArgV);

    /**
     * Boots the engine: stores the command line, takes the project it names with -project= as the project, makes the
     * calling thread the game thread, seeds the C random generator (with 0 when -FixedSeed is given, else from the
     * clock), creates GThreadPool unless -nothreadpool is given, registers the compiled-in classes, loads every
     * statically linked module, then creates GEngine, the world and its game instance, and shows the world in the
     * game window through a world context with a game viewport. Returns 0 on success, non-zero when the engine is
     * already running.
     */
    int32 PreInit(const TCHAR* CmdLine);

    /** One frame: measures the time since the previous frame (or since boot) and ticks GEngine with it. */
    void Tick();

    /**
     * Shuts down: unloads the modules, destroys the thread pool (its queued work is abandoned), drops the
     * game-thread tasks still queued, and shuts down the object system. The engine cannot be booted again.
     */
    void Exit();

    /** True between a successful PreInit and Exit. */
    static bool IsEngineRunning();

private:
    double LastTickSeconds = 0.0;

    /** The game's top-level window; the viewport refers to it weakly. */
    TSharedPtr<SWindow> GameWindow;
};

/** The program's engine loop. */
extern FEngineLoop GEngineLoop;
