#pragma once

#include "CoreMinimal.h"

/** Runs a graph file the way the game executable does. */
class FGraphRunner
{
public:
    /**
     * Compiles the graph at Path, makes a rooted instance of its class and calls its event Main through
     * ProcessEvent. Returns 0 when Main ran, 1 when the graph does not compile or has no event Main (the error
     * goes to stderr), 2 when the file cannot be read ("<path>: error: cannot read file").
     */
    static int32 RunFile(const FString& Path);

    /**
     * RunFile for a path spelled as the file system takes it (a program argument), which need not be UTF-8: the
     * file is opened with exactly these bytes, and messages name it with them.
     */
    static int32 RunNativeFile(const char* NativePath);
};
