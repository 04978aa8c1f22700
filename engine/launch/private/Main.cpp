#include "LaunchEngineLoop.h"

#include "Containers/StringConv.h"
#include "Containers/UnrealString.h"
#include "Engine/Engine.h"
#include "HAL/PlatformProcess.h"
#include "Misc/CommandLine.h"
#include "Misc/Parse.h"
#include "Misc/Paths.h"
#include "Script/GraphRunner.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
/**
 * The switches the engine and its services read, without the '-'; a trailing '=' takes a value (see
 * FEngineLoop::PreInit, FPlatformProcess::BaseDir, FApp, the configuration writer and the HTTP module).
 */
constexpr const char* KnownSwitches[] = {
    "FixedSeed",    "nothreadpool",           "basedir=",     "project=",        "nowrite",
    "Multiprocess", "MultiprocessSaveConfig", "HttpTimeout=", "HttpMaxRetries=", "HttpRetryDelay=",
    "disassemble",
};

bool IsKnownSwitch(const char* Argument)
{
    const char* const Name = Argument + 1;
    for (const char* Known : KnownSwitches)
    {
        const size_t Length = std::strlen(Known);
        const bool bTakesValue = Known[Length - 1] == '=';
        if (bTakesValue ? strncasecmp(Name, Known, Length) == 0 : strcasecmp(Name, Known) == 0)
        {
            return true;
        }
    }
    return false;
}

bool IsExistingFile(const char* Path)
{
    struct stat Status = {};
    return ::stat(Path, &Status) == 0 && !S_ISDIR(Status.st_mode);
}

/** Text that survives the trip into the engine's strings unchanged (valid UTF-8). */
bool IsEngineText(const std::string& Text)
{
    return StringToUTF8(StringFromUTF8(Text)) == Text;
}

/**
 * Path made absolute against the directory the game was started in. A path that the engine's strings can hold
 * is normalised by FPaths; any other is joined byte for byte, so the file it names is still the one opened.
 */
std::string MakeAbsolute(const std::string& Path)
{
    if (IsEngineText(Path))
    {
        return StringToUTF8(
            FPaths::ConvertRelativePathToFull(FPlatformProcess::GetCurrentWorkingDirectory(), StringFromUTF8(Path)));
    }
    if (!Path.empty() && Path[0] == '/')
    {
        return Path;
    }
    char Buffer[4096];
    const char* const WorkingDirectory = ::getcwd(Buffer, sizeof(Buffer));
    return WorkingDirectory ? std::string(WorkingDirectory) + "/" + Path : Path;
}

void ReportIgnored(const char* What, const char* Argument)
{
    std::fprintf(stderr, "ignored %s '%s'\n", What, Argument);
}

/**
 * The graph named on the command line (absolute), else the project's default graph. An argument is a switch
 * when it begins with '-', unless it is not one of the engine's switches and names an existing file; every
 * argument after "--" is a path. Unknown switches and paths after the first are reported on stderr and ignored.
 */
std::string GraphPathFromArguments(int ArgC, char** ArgV)
{
    std::string GraphPath;
    bool bSwitchesEnded = false;
    for (int Index = 1; Index < ArgC; ++Index)
    {
        const char* const Argument = ArgV[Index];
        if (Argument[0] == '\0')
        {
            continue;
        }
        if (!bSwitchesEnded && std::string(Argument) == "--")
        {
            bSwitchesEnded = true;
            continue;
        }
        const bool bSwitch =
            !bSwitchesEnded && Argument[0] == '-' && (IsKnownSwitch(Argument) || !IsExistingFile(Argument));
        if (bSwitch && !IsKnownSwitch(Argument))
        {
            ReportIgnored("unknown switch", Argument);
        }
        else if (!bSwitch && !GraphPath.empty())
        {
            ReportIgnored("extra graph path", Argument);
        }
        else if (!bSwitch)
        {
            GraphPath = MakeAbsolute(Argument);
        }
    }
    if (GraphPath.empty())
    {
        GraphPath = StringToUTF8(
            FPaths::ConvertRelativePathToFull(FPaths::ProjectDir() / TEXT("Content/Graphs/Default.graph")));
    }
    return GraphPath;
}
} // namespace

int main(int ArgC, char** ArgV)
{
    if (GEngineLoop.PreInit(ArgC, ArgV) != 0)
    {
        return 1;
    }
    GEngine->bEchoScreenMessages = true;
    const std::string GraphPath = GraphPathFromArguments(ArgC, ArgV);
    // A desktop game runs in its binaries folder: paths that graphs hand to the C runtime resolve from there.
    FPlatformProcess::SetCurrentWorkingDirectoryToBaseDir();
    // -disassemble prints the graph's bytecode instead of running it.
    const bool bList = FParse::Param(FCommandLine::Get(), TEXT("disassemble"));
    const int32 ExitCode =
        bList ? FGraphRunner::ListNativeFile(GraphPath.c_str()) : FGraphRunner::RunNativeFile(GraphPath.c_str());
    GEngineLoop.Exit();
    return ExitCode;
}
