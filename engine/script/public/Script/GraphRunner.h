#pragma once

#include "CoreMinimal.h"

/** Runs a graph file the way the game executable does. */
class FGraphRunner
{
public:
    /**
     * Compiles the graph at Path, makes a rooted instance of its class and calls its event Main through
     * ProcessEvent. Returns 0 when Main ran, 1 when the graph does not compile or has no event Main (the error
     * goes to stderr), 2 when the file cannot be read.
     */
    static int32 RunFile(const FString& Path);
};
