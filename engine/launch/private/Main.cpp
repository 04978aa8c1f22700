#include "LaunchEngineLoop.h"

#include "Containers/UnrealString.h"
#include "Engine/Engine.h"
#include "Misc/Paths.h"
#include "Script/GraphRunner.h"

namespace
{
	/** The graph named by the first argument that is not a switch, else the project's default graph. */
	FString GraphPathFromArguments(int ArgC, char** ArgV)
	{
		for (int Index = 1; Index < ArgC; ++Index)
		{
			if (ArgV[Index][0] != '-' && ArgV[Index][0] != '\0')
			{
				return FString(ArgV[Index]);
			}
		}
		return FPaths::ProjectDir() / TEXT("Content/Graphs/Default.graph");
	}
}

int main(int ArgC, char** ArgV)
{
	if (GEngineLoop.PreInit(ArgC, ArgV) != 0)
	{
		return 1;
	}
	GEngine->bEchoScreenMessages = true;
	const int32 ExitCode = FGraphRunner::RunFile(GraphPathFromArguments(ArgC, ArgV));
	GEngineLoop.Exit();
	return ExitCode;
}
