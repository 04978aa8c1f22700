#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

#include <type_traits>

/** Path helpers. Paths use '/'; directory results end with '/'. */
struct FPaths
{
    /** The executable's folder (or the `-basedir=` override). */
    static FString BaseDir();
    /** The installation's root, the folder that holds the engine directory: EngineDir()/../, collapsed. */
    static FString RootDir();
    /** BaseDir/../../../<project name>/, collapsed. */
    static FString ProjectDir();
    /** ProjectDir/Config/. */
    static FString ProjectConfigDir();
    /** ProjectDir/Content/. */
    static FString ProjectContentDir();
    /** ProjectDir/Saved/. */
    static FString ProjectSavedDir();
    /**
     * BaseDir/../../../Engine/ (collapsed) when that holds a Binaries folder; otherwise GForeignEngineDir when that one
     * does; otherwise BaseDir/../../../Engine/ still.
     */
    static FString EngineDir();

    /** Joins the parts with exactly one '/' between neighbours; empty parts are skipped. */
    template<typename... PathTypes>
    static FString Combine(const PathTypes&... Parts)
    {
        FString Result;
        (CombineInto(Result, FString(Parts)), ...);
        return Result;
    }

    /** Path made absolute against BaseDir(), normalised and collapsed. */
    static FString ConvertRelativePathToFull(const FString& Path);
    /** Path made absolute against BasePath, normalised and collapsed. */
    static FString ConvertRelativePathToFull(const FString& BasePath, const FString& Path);
    /** False for paths starting with '/', '\\' or a drive ("C:"). */
    static bool IsRelative(const FString& Path);
    /** Turns backslashes into '/'. */
    static void NormalizeFilename(FString& Path);
    /** NormalizeFilename and drops a trailing '/' (except for the root). */
    static void NormalizeDirectoryName(FString& Path);
    /**
     * Removes "." segments, duplicate '/', and ".." with the segment before it. Returns false (Path unchanged) when a
     * ".." has nothing left to remove.
     */
    static bool CollapseRelativeDirectories(FString& Path);
    /** "a/b/c.txt" -> "c.txt". */
    static FString GetCleanFilename(const FString& Path);
    /** "a/b/c.txt" -> "c" (or "a/b/c" when bRemovePath is false). */
    static FString GetBaseFilename(const FString& Path, bool bRemovePath = true);
    /** "a/b/c.txt" -> "txt" (".txt" with bIncludeDot); "" without an extension. */
    static FString GetExtension(const FString& Path, bool bIncludeDot = false);
    /** "a/b/c.txt" -> "a/b" (no trailing '/'). */
    static FString GetPath(const FString& Path);
    /** Path with its extension replaced (NewExtension with or without the dot). */
    static FString ChangeExtension(const FString& Path, const FString& NewExtension);
    static bool FileExists(const FString& Path);
    static bool DirectoryExists(const FString& Path);

private:
    /** BaseDir/../../../, collapsed: the folder that holds the project (and normally the engine) directory. */
    static FString LaunchRootDir();
    static void CombineInto(FString& Result, const FString& Part);
};
