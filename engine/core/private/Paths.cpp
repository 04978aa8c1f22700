/*
 * Works on file paths as text and derives the engine's and the project's directories from the
 * platform's base directory. LaunchRootDir is the starting point: ProjectDir and EngineDir build
 * on it, and RootDir builds on EngineDir. FileExists and DirectoryExists ask the file system; the
 * rest is string work, apart from EngineDir and what builds on it, where DirectoryExists helps to
 * choose between two trees.
 */
#include "Misc/Paths.h"

#include "Containers/StringConv.h"
#include "HAL/PlatformProcess.h"
#include "Misc/App.h"

#include <sys/stat.h>

namespace
{
bool IsSlash(TCHAR Ch)
{
    return Ch == u'/' || Ch == u'\\';
}

/** Index just past the last slash, 0 when there is none. */
int32 FileNameStart(const FString& Path)
{
    for (int32 Index = Path.Len() - 1; Index >= 0; --Index)
    {
        if (IsSlash(Path[Index]))
        {
            return Index + 1;
        }
    }
    return 0;
}

/** Index of the extension's dot within the file name part, or INDEX_NONE. */
int32 ExtensionDot(const FString& Path)
{
    const int32 NameStart = FileNameStart(Path);
    // Stops at the name, so the dot in "v1.2/data" is not taken for an extension.
    for (int32 Index = Path.Len() - 1; Index >= NameStart; --Index)
    {
        if (Path[Index] == u'.')
        {
            return Index;
        }
    }
    return INDEX_NONE;
}

// When the path cannot be collapsed it comes back as it was, ".." included.
FString Collapsed(FString Path)
{
    FPaths::CollapseRelativeDirectories(Path);
    return Path;
}
} // namespace

FString FPaths::BaseDir()
{
    return FString(FPlatformProcess::BaseDir());
}

FString FPaths::LaunchRootDir()
{
    // Three levels up: "/Game/Engine/Binaries/Linux/" gives "/Game/". The base directory has to
    // end with a slash for this.
    return Collapsed(BaseDir() + u"../../../");
}

FString FPaths::RootDir()
{
    return Collapsed(EngineDir() + u"../");
}

FString FPaths::ProjectDir()
{
    FString Dir = LaunchRootDir();
    Dir.Append(FApp::GetProjectName());
    Dir.AppendChar(u'/');
    return Dir;
}

FString FPaths::ProjectConfigDir()
{
    return ProjectDir() + u"Config/";
}

FString FPaths::ProjectContentDir()
{
    return ProjectDir() + u"Content/";
}

FString FPaths::ProjectSavedDir()
{
    return ProjectDir() + u"Saved/";
}

// Prefers the Engine directory under the launch root; the foreign one is used only when the local
// one has no Binaries and the foreign one has. If neither has it, the local path is returned, so
// the result need not exist.
FString FPaths::EngineDir()
{
    const FString Local = LaunchRootDir() + u"Engine/";
    if (DirectoryExists(Local + u"Binaries") || !GForeignEngineDir)
    {
        return Local;
    }
    FString Foreign(GForeignEngineDir);
    NormalizeFilename(Foreign);
    if (!Foreign.EndsWith(u"/"))
    {
        Foreign.AppendChar(u'/');
    }
    return DirectoryExists(Foreign + u"Binaries") ? Foreign : Local;
}

void FPaths::CombineInto(FString& Result, const FString& Part)
{
    if (!Part.IsEmpty())
    {
        Result /= Part;
    }
}

FString FPaths::ConvertRelativePathToFull(const FString& Path)
{
    return ConvertRelativePathToFull(BaseDir(), Path);
}

// With base "/Game/Bin" the path "../Config/a.ini" becomes "/Game/Config/a.ini"; an empty path
// gives the base itself. A relative base leaves the result relative.
FString FPaths::ConvertRelativePathToFull(const FString& BasePath, const FString& Path)
{
    FString Full = Path;
    NormalizeFilename(Full);
    if (IsRelative(Full))
    {
        FString Base = BasePath;
        NormalizeFilename(Base);
        Full = Full.IsEmpty() ? Base : Base / Full;
    }
    CollapseRelativeDirectories(Full);
    return Full;
}

bool FPaths::IsRelative(const FString& Path)
{
    if (Path.IsEmpty())
    {
        return true;
    }
    if (IsSlash(Path[0]))
    {
        return false;
    }
    return !(Path.Len() >= 2 && Path[1] == u':');
}

void FPaths::NormalizeFilename(FString& Path)
{
    TArray<TCHAR>& Chars = Path.GetCharArray();
    for (TCHAR& Ch : Chars)
    {
        if (Ch == u'\\')
        {
            Ch = u'/';
        }
    }
}

void FPaths::NormalizeDirectoryName(FString& Path)
{
    NormalizeFilename(Path);
    // Keeps "/" and "C:/", which would stop naming a root without their slash.
    while (Path.Len() > 1 && Path.EndsWith(u"/") && !(Path.Len() == 3 && Path[1] == u':'))
    {
        Path.LeftChopInline(1);
    }
}

// Removes empty and "." segments and lets each ".." cancel the segment before it: "C:/A/./B/../D/"
// becomes "C:/A/D/". Returns false, with Path untouched, when a ".." has nothing left to cancel,
// as in "../A" or "/..". On success backslashes become slashes as well.
bool FPaths::CollapseRelativeDirectories(FString& Path)
{
    if (Path.IsEmpty())
    {
        return true;
    }
    FString Normalized = Path;
    NormalizeFilename(Normalized);

    // Keep the root ("/" or "C:/") apart: ".." may never climb above it.
    int32 RootLen = 0;
    if (Normalized[0] == u'/')
    {
        RootLen = 1;
    }
    else if (Normalized.Len() >= 2 && Normalized[1] == u':')
    {
        RootLen = (Normalized.Len() >= 3 && Normalized[2] == u'/') ? 3 : 2;
    }

    TArray<FString> Segments;
    Normalized.RightChop(RootLen).ParseIntoArray(Segments, u"/", false);
    TArray<FString> Kept;
    bool bEndsAsDirectory = Normalized.EndsWith(u"/");
    for (const FString& Segment : Segments)
    {
        bEndsAsDirectory = false;
        if (Segment.IsEmpty() || Segment.Equals(u"."))
        {
            bEndsAsDirectory = true;
            continue;
        }
        if (Segment.Equals(u".."))
        {
            if (Kept.IsEmpty())
            {
                return false;
            }
            Kept.Pop();
            bEndsAsDirectory = true;
            continue;
        }
        Kept.Add(Segment);
    }

    FString Result = Normalized.Left(RootLen);
    for (int32 Index = 0; Index < Kept.Num(); ++Index)
    {
        if (Index > 0)
        {
            Result.AppendChar(u'/');
        }
        Result.Append(Kept[Index]);
    }
    // With nothing kept, "A/.." must give an empty path, as a slash here would turn it into the
    // root; a root such as "/" already has its own.
    if (!Kept.IsEmpty() && bEndsAsDirectory)
    {
        Result.AppendChar(u'/');
    }
    Path = std::move(Result);
    return true;
}

FString FPaths::GetCleanFilename(const FString& Path)
{
    return Path.RightChop(FileNameStart(Path));
}

// Only the last extension goes: "/A/b.tar.gz" gives "/A/b.tar", or "b.tar" with bRemovePath.
FString FPaths::GetBaseFilename(const FString& Path, bool bRemovePath)
{
    const int32 Dot = ExtensionDot(Path);
    const FString WithoutExtension = Dot == INDEX_NONE ? Path : Path.Left(Dot);
    return bRemovePath ? GetCleanFilename(WithoutExtension) : WithoutExtension;
}

FString FPaths::GetExtension(const FString& Path, bool bIncludeDot)
{
    const int32 Dot = ExtensionDot(Path);
    if (Dot == INDEX_NONE)
    {
        return FString();
    }
    return Path.RightChop(bIncludeDot ? Dot : Dot + 1);
}

FString FPaths::GetPath(const FString& Path)
{
    const int32 NameStart = FileNameStart(Path);
    return NameStart == 0 ? FString() : Path.Left(NameStart - 1);
}

// Accepts "zip" and ".zip" alike; an empty NewExtension removes the old one.
FString FPaths::ChangeExtension(const FString& Path, const FString& NewExtension)
{
    const int32 Dot = ExtensionDot(Path);
    FString Result = Dot == INDEX_NONE ? Path : Path.Left(Dot);
    if (!NewExtension.IsEmpty())
    {
        if (NewExtension[0] != u'.')
        {
            Result.AppendChar(u'.');
        }
        Result.Append(NewExtension);
    }
    return Result;
}

// Regular files only, with links followed; a relative path is looked up from the process's working
// directory.
bool FPaths::FileExists(const FString& Path)
{
    struct stat Info;
    return stat(StringToUTF8(Path).c_str(), &Info) == 0 && S_ISREG(Info.st_mode);
}

bool FPaths::DirectoryExists(const FString& Path)
{
    struct stat Info;
    return stat(StringToUTF8(Path).c_str(), &Info) == 0 && S_ISDIR(Info.st_mode);
}
