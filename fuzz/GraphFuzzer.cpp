// Feeds arbitrary bytes to the graph compiler as a graph file (lexer, parser, class builder, body compiler) and runs
// the event Main of whatever compiles, under run limits: loops and calls stop after a bounded number of steps and
// `wait`/`wait until` return without ticking, so every input ends quickly. Nothing may crash, and every failure
// must be a diagnostic in the documented form.
#include "FuzzInputFile.h"
#include "LaunchEngineLoop.h"
#include "Logging/LogMacros.h"
#include "Script/GraphCompiler.h"
#include "UObject/Class.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
constexpr int64 MaxStepsPerInput = 20000;
constexpr int32 InputsPerCollection = 16;

void Require(bool bCondition, const char* What, const std::string& Detail = std::string())
{
	if (!bCondition)
	{
		std::fprintf(stderr, "GraphFuzzer: broken invariant: %s %s\n", What, Detail.c_str());
		std::abort();
	}
}

/** Runs the parameterless event Main of Class once on a new instance, if the class has one. */
void RunMain(UClass* Class)
{
	UFunction* const Main = Class->FindFunctionByName(FName("Main"));
	if (!Main || !Main->HasAnyFunctionFlags(FUNC_Event) || Main->NumParms > 0)
	{
		return;
	}
	UObject* const Instance = NewObject<UObject>(GetTransientPackage(), Class);
	Instance->AddToRoot();
	Instance->ProcessEvent(Main, nullptr);
	Instance->RemoveFromRoot();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* ArgC, char*** ArgV)
{
	if (GEngineLoop.PreInit(TEXT("-nothreadpool")) != 0)
	{
		std::fprintf(stderr, "GraphFuzzer: engine boot failed\n");
		std::abort();
	}
	// Graphs print to stdout and log warnings (calls on none, deep recursion): neither is of interest here.
	if (!std::freopen("/dev/null", "w", stdout))
	{
		std::fprintf(stderr, "GraphFuzzer: cannot silence stdout\n");
	}
	FLogSinks::Add([](ELogVerbosity, const FString&, const FString&) {});
	FuzzInputFile::Create("VxGraphFuzz");
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	static int32 Inputs = 0;
	if (!FuzzInputFile::Write(Data, Size))
	{
		return 0;
	}
	FGraphRunLimits Limits;
	Limits.MaxSteps = MaxStepsPerInput;
	Limits.bWaitsTickEngine = false;
	FGraphCompiler::SetRunLimits(Limits);

	UClass* Class = nullptr;
	FString Error;
	const EGraphCompileResult Result = FGraphCompiler::CompileFile(StringFromUTF8(FuzzInputFile::Path()), Class, Error);
	const std::string Message = StringToUTF8(Error);
	Require(Result != EGraphCompileResult::Unreadable, "the input file was not read", Message);
	if (Result == EGraphCompileResult::Invalid)
	{
		Require(!Class, "a class from an invalid graph");
		Require(Message.rfind(FuzzInputFile::Path() + ":", 0) == 0 && Message.find(": error: ") != std::string::npos,
				"diagnostic not in the form <file>:<line>:<column>: error: <message>", Message);
	}
	else
	{
		Require(Class && Message.empty(), "a compiled graph without its class, or with an error", Message);
		RunMain(Class);
		Class->RemoveFromRoot();
	}
	if (++Inputs % InputsPerCollection == 0)
	{
		CollectGarbage();
	}
	return 0;
}
