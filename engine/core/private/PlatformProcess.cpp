/*
 * Tells where the program and its base directory are, and wraps a few calls on the current
 * process. The executable path is read once and kept. The base directory is worked out again on
 * each BaseDir call, from a basedir= override or else from the executable's folder, and always
 * ends in a slash.
 */
#include "HAL/PlatformProcess.h"

#include "Containers/StringConv.h"
#include "Containers/UnrealString.h"
#include "Misc/CString.h"
#include "Misc/CommandLine.h"
#include "Misc/Parse.h"
#include "Misc/Paths.h"

#include <chrono>
#include <climits>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace
{
FString ReadExecutablePath()
{
    char Buffer[PATH_MAX + 1];
    // readlink writes no terminator, so the returned length bounds the text.
    const ssize_t Length = readlink("/proc/self/exe", Buffer, PATH_MAX);
    if (Length <= 0)
    {
        return FString();
    }
    return StringFromUTF8(std::string_view(Buffer, static_cast<SIZE_T>(Length)));
}

const FString& ExecutablePathString()
{
    // Never freed, so pointers from ExecutablePath stay valid during static destruction.
    static const FString* Path = new FString(ReadExecutablePath());
    return *Path;
}

FString CurrentWorkingDirectory()
{
    char Buffer[PATH_MAX + 1];
    if (!getcwd(Buffer, sizeof(Buffer)))
    {
        return FString(u"/");
    }
    return StringFromUTF8(Buffer);
}

FString ComputeBaseDir()
{
    FString Override;
    if (FParse::Value(FCommandLine::Get(), u"basedir=", Override) && !Override.IsEmpty())
    {
        FPaths::NormalizeFilename(Override);
        // With /srv as the working directory, -basedir=game gives /srv/game/.
        if (FPaths::IsRelative(Override))
        {
            Override = CurrentWorkingDirectory() / Override;
        }
        FPaths::CollapseRelativeDirectories(Override);
        if (!Override.EndsWith(u"/"))
        {
            Override.AppendChar(u'/');
        }
        return Override;
    }
    FString Dir = FPaths::GetPath(ExecutablePathString());
    Dir.AppendChar(u'/');
    return Dir;
}
} // namespace

const TCHAR* FPlatformProcess::BaseDir()
{
    // One stable buffer, refreshed when the command line's -basedir= changes its answer.
    static TCHAR Buffer[PATH_MAX + 1] = {};
    static std::mutex* Mutex = new std::mutex();
    const FString Dir = ComputeBaseDir();
    std::lock_guard<std::mutex> Lock(*Mutex);
    // Callers keep pointers to this buffer, so it is written only when the text differs.
    if (FCString::Strcmp(Buffer, *Dir) != 0)
    {
        FCString::Strncpy(Buffer, *Dir, UE_ARRAY_COUNT(Buffer));
    }
    return Buffer;
}

const TCHAR* FPlatformProcess::ExecutablePath()
{
    return *ExecutablePathString();
}

const TCHAR* FPlatformProcess::ExecutableName()
{
    static const FString* Name = new FString(FPaths::GetCleanFilename(ExecutablePathString()));
    return **Name;
}

// Returns an empty string on failure, where CurrentWorkingDirectory falls back to a slash. The
// closing slash lets SpawnPath append a relative path directly.
FString FPlatformProcess::GetCurrentWorkingDirectory()
{
    char Buffer[PATH_MAX];
    if (!getcwd(Buffer, sizeof(Buffer)))
    {
        return FString();
    }
    FString Directory(Buffer);
    if (!Directory.EndsWith(TEXT("/")))
    {
        Directory.AppendChar('/');
    }
    return Directory;
}

bool FPlatformProcess::SetCurrentWorkingDirectoryToBaseDir()
{
    return chdir(TCHAR_TO_UTF8(BaseDir())) == 0;
}

void FPlatformProcess::Sleep(float Seconds)
{
    // Zero or negative times only offer the processor to other threads.
    if (Seconds <= 0.0f)
    {
        std::this_thread::yield();
        return;
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(Seconds));
}

uint32 FPlatformProcess::GetCurrentProcessId()
{
    return static_cast<uint32>(getpid());
}
