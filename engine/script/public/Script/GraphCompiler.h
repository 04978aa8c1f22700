#pragma once

#include "CoreMinimal.h"

class UClass;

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
     * the object system shuts down). On failure OutError holds "<file>:<line>:<col>: error: <message>" (or
     * "<file>: error: cannot read file" when the file cannot be read) and OutClass is null.
     */
    static bool CompileFile(const FString& Path, UClass*& OutClass, FString& OutError);

    /** Compiles graph source Text; FileNameForErrors names the source in messages and names the class. */
    static bool CompileText(const FString& Text, const FString& FileNameForErrors, UClass*& OutClass, FString& OutError);
};
