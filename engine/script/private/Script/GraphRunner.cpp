/*
 * Compiles a graph file into a class and either runs its event Main or lists its bytecode. Both
 * entry points share the compile step and its exit codes: 0 for success, 1 for an invalid graph, 2
 * for an unreadable file. Diagnostics go to stderr and the listing to stdout, so the two can be
 * redirected apart.
 */
#include "Script/GraphRunner.h"

#include "Script/GraphFileCompiler.h"

#include "Containers/StringConv.h"
#include "Engine/World.h"
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/Package.h"
#include "UObject/ScriptDisassembler.h"
#include "UObject/UObjectGlobals.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace
{
void PrintError(const std::string& Message)
{
    const std::string Text = Message + "\n";
    std::fwrite(Text.data(), 1, Text.size(), stderr);
    std::fflush(stderr);
}

/** The reason Class cannot be run as a graph program, or empty when its event Main can be called. */
std::string CheckMain(const UFunction* Main)
{
    // A plain `function Main` is refused as well; it must be declared with `event`.
    if (!Main || !Main->HasAnyFunctionFlags(FUNC_Event))
    {
        return "no event Main";
    }
    // RunNativeFile calls Main with a null parameter block, so a parameter would have no memory to
    // be read from.
    if (Main->NumParms > 0)
    {
        return "event Main must not take parameters";
    }
    return std::string();
}

/** Compiles the graph at Path into OutClass; on failure prints the diagnostic and returns the exit code (1 or 2). */
int32 CompileForRun(const std::string& Path, UClass*& OutClass)
{
    FGraphDiagnostic Error;
    switch (GraphFileCompiler::CompileFile(Path, OutClass, Error))
    {
    case EGraphCompileResult::Unreadable: PrintError(Error.Format(Path)); return 2;
    case EGraphCompileResult::Invalid: PrintError(Error.Format(Path)); return 1;
    case EGraphCompileResult::Compiled: break;
    }
    return 0;
}
} // namespace

int32 FGraphRunner::RunFile(const FString& Path)
{
    return RunNativeFile(StringToUTF8(Path).c_str());
}

int32 FGraphRunner::RunNativeFile(const char* const NativePath)
{
    const std::string Path = NativePath;
    UClass* Class = nullptr;
    // Any nonzero result is the exit code itself, and its message has already been printed.
    if (const int32 Failure = CompileForRun(Path, Class))
    {
        return Failure;
    }
    UFunction* const Main = Class->FindFunctionByName(FName("Main"));
    const std::string Problem = CheckMain(Main);
    if (!Problem.empty())
    {
        PrintError(FGraphDiagnostic::ForFile(Problem).Format(Path));
        return 1;
    }

    // The graph's object lives in the game's world, as a level's script object does, so world-context calls find it.
    UObject* const Outer = GWorld ? static_cast<UObject*>(GWorld) : GetTransientPackage();
    UObject* const Instance = NewObject<UObject>(Outer, Class);
    // Rooted for the length of the call, because a garbage collection during Main could otherwise
    // destroy the object: only this local pointer refers to it.
    Instance->AddToRoot();
    Instance->ProcessEvent(Main, nullptr);
    Instance->RemoveFromRoot();
    return 0;
}

int32 FGraphRunner::ListNativeFile(const char* const NativePath)
{
    UClass* Class = nullptr;
    if (const int32 Failure = CompileForRun(NativePath, Class))
    {
        return Failure;
    }
    std::vector<std::pair<std::string, const UFunction*>> Functions;
    for (const TPair<FName, UFunction*>& Entry : Class->FuncMap)
    {
        Functions.emplace_back(StringToUTF8(Entry.Key.ToString()), Entry.Value);
    }
    // Sorted by name so that the listing does not depend on the map's iteration order and two runs
    // can be compared.
    std::sort(Functions.begin(), Functions.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
    std::string Listing;
    for (const auto& [Name, Function] : Functions)
    {
        Listing += "function " + Name + "\n" + StringToUTF8(DisassembleScript(Function));
    }
    std::fwrite(Listing.data(), 1, Listing.size(), stdout);
    std::fflush(stdout);
    return 0;
}
