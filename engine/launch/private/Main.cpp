#include "LaunchEngineLoop.h"

#include "Containers/UnrealString.h"
#include "Engine/Engine.h"
#include "HAL/PlatformProcess.h"
#include "Misc/Paths.h"
#include "Script/GraphRunner.h"

namespace
{
	/**
	 * The graph named by the first argument that is not a switch (made absolute against the directory the game was
	 * started in), else the project's default graph.
	 */
	FString GraphPathFromArguments(int ArgC, char** ArgV)
	{
		for (int Index = 1; Index < ArgC; ++Index)
		{
			if (ArgV[Index][0] != '-' && ArgV[Index][0] != '\0')
			{
				return FPaths::ConvertRelativePathToFull(FPlatformProcess::GetCurrentWorkingDirectory(), FString(ArgV[Index]));
			}
		}
		return FPaths::ConvertRelativePathToFull(FPaths::ProjectDir() / TEXT("Content/Graphs/Default.graph"));
	}
}

int main(int ArgC, char** ArgV)
{
	if (GEngineLoop.PreInit(ArgC, ArgV) != 0)
	{
		return 1;
	}
	GEngine->bEchoScreenMessages = true;
	const FString GraphPath = GraphPathFromArguments(ArgC, ArgV);
	// A desktop game runs in its binaries folder: paths that graphs hand to the C runtime resolve from there.
	FPlatformProcess::SetCurrentWorkingDirectoryToBaseDir();
	const int32 ExitCode = FGraphRunner::RunFile(GraphPath);
	GEngineLoop.Exit();
	return ExitCode;
}
