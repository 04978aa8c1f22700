#pragma once

#include "CoreMinimal.h"

class UClass;

/** How compiling a graph file ended. */
enum class EGraphCompileResult : uint8
{
    /** The class was made. */
    Compiled,
    /** The file could not be read: missing, not a regular file, unreadable or far too large for a graph. */
    Unreadable,
    /** The file was read but is not a valid graph. */
    Invalid,
};

/** Bounds for graphs from an untrusted source, such as a fuzzer: running one then always ends, and soon. */
struct FGraphRunLimits
{
    /**
     * Loop passes and graph function entries that runs may take in all before every loop ends and every graph
     * function returns at once; 0 sets no bound. Takes effect in graphs compiled while it is set.
     */
    int64 MaxSteps = 0;
    /** Whether `wait` and `wait until` tick the engine; when false they return at once. */
    bool bWaitsTickEngine = true;
};

/**
 * Compiles graph files (the textual stand-in for visual-script graphs) into script classes: one file makes one
 * UClass under /Game/Graphs whose `var`s are reflected properties and whose `event`/`function` blocks are
 * script functions running on the bytecode VM. See docs/GraphLanguage.md for the language.
 */
class FGraphCompiler
{
public:
    /**
     * Reads and compiles the graph file at Path. On success OutClass is the new class (rooted, so it lives until
     * the object system shuts down). Otherwise OutClass is null and OutError holds
     * "<file>:<line>:<col>: error: <message>" (Invalid) or "<file>: error: cannot read file" (Unreadable).
     */
    static EGraphCompileResult CompileFile(const FString& Path, UClass*& OutClass, FString& OutError);

    /** Sets the limits for what is compiled and run from now on, and restarts the count of steps taken. */
    static void SetRunLimits(const FGraphRunLimits& Limits);

    /** Compiles graph source Text; FileNameForErrors names the source in messages and names the class. */
    static bool CompileText(const FString& Text, const FString& FileNameForErrors, UClass*& OutClass,
                            FString& OutError);
};
