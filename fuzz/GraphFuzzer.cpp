// Feeds arbitrary bytes to the graph compiler as a graph file (lexer, parser, class builder, body compiler) and runs
// the event Main of whatever compiles, under run limits: loops and calls stop after a bounded number of steps and
// `wait`/`wait until` return without ticking, so every input ends quickly. Nothing may crash, and every failure
// must be a diagnostic in the documented form. Main runs only when every function the graph calls belongs to a class
// without outside effects (geometry, XML and JSON text, the graph itself): arbitrary text must not reach files,
// processes, windows or the network.
#include "FuzzInputFile.h"
#include "LaunchEngineLoop.h"
#include "Logging/LogMacros.h"
#include "Script/GraphCompiler.h"
#include "UObject/Class.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"
#include "UObject/ScriptDisassembler.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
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

/** Owners of the functions a fuzzed graph may call, as the prefixes of their path names. */
constexpr const char* CallableOwners[] = {
    "/Game/",
    "/Script/VornlexLib.VX_Math:",
    "/Script/VornlexLib.VX_XMLElement:",
    "/Script/VornlexLib.VX_XMLNode:",
    "/Script/VornlexLib.VX_XMLDocument:",
    "/Script/VornlexLib.VX_JsonObject:",
    "/Script/VornlexLib.VX_JsonValue:",
    "/Script/VornlexLib.MakeJsonValueWrapper",
};

/** Functions of those owners that still reach outside the process (a path may name a pipe that blocks). */
constexpr const char* UncallableFunctions[] = {":LoadXML"};

bool IsCallable(const std::string& PathName)
{
    for (const char* Function : UncallableFunctions)
    {
        if (PathName.ends_with(Function))
        {
            return false;
        }
    }
    for (const char* Owner : CallableOwners)
    {
        if (PathName.rfind(Owner, 0) == 0)
        {
            return true;
        }
    }
    return false;
}

/** True when every function that Class's own script calls by pointer is callable (virtual calls reach only objects
 * that such calls made). */
bool CallsOnlyContainedFunctions(UClass* Class)
{
    for (const TPair<FName, UFunction*>& Entry : Class->FuncMap)
    {
        std::istringstream Listing(StringToUTF8(DisassembleScript(Entry.Value)));
        for (std::string Line; std::getline(Listing, Line);)
        {
            const size_t Call = Line.find("EX_FinalFunction ");
            if (Call != std::string::npos && !IsCallable(Line.substr(Call + 17)))
            {
                return false;
            }
        }
    }
    return true;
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
        if (CallsOnlyContainedFunctions(Class))
        {
            RunMain(Class);
        }
        Class->RemoveFromRoot();
    }
    if (++Inputs % InputsPerCollection == 0)
    {
        CollectGarbage();
    }
    return 0;
}
