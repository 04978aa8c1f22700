// Measures one run of /bin/true two ways in the same run and prints the ratio against the direct calls:
//   RawSpawnWait         posix_spawn and waitpid on the calling thread (the baseline, a);
//   NodeActivateToPin    a UCreateProcWait node made by a graph, which also binds its ProcessCompleted pin to a
//                        graph event: Activate, then the engine ticks until the event has run (b). The process
//                        starts and is waited for on a pool thread; the pin fires from a game-thread task. The
//                        ticking thread yields between ticks, as a frame loop gives up its core while it waits.

#include "BenchSetup.h"
#include "CreateProcWait.h"
#include "HAL/PlatformProcess.h"
#include "LaunchEngineLoop.h"
#include "Script/GraphCompiler.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <spawn.h>
#include <string>
#include <sys/wait.h>

extern char** environ;

namespace
{
void RawSpawnWait(benchmark::State& State)
{
    char Program[] = "/bin/true";
    char* const ArgV[] = {Program, nullptr};
    for (auto _ : State)
    {
        pid_t Pid = 0;
        if (posix_spawn(&Pid, Program, nullptr, nullptr, ArgV, environ) != 0)
        {
            State.SkipWithError("posix_spawn failed");
            return;
        }
        int Status = 0;
        waitpid(Pid, &Status, 0);
        benchmark::DoNotOptimize(Status);
    }
}

constexpr const char* NodeGraph =
    "var Node: CreateProcWait\n"
    "var Done: bool\n"
    "function Make()\n"
    "    Node = CreateProcWait.CreateProcWait(none, \"/bin/true\", \"\", false, false, false, 0, \"\")\n"
    "    bind Node.ProcessCompleted -> OnDone\n"
    "end\n"
    "event OnDone(success: bool)\n"
    "    Done = success\n"
    "end\n";

void NodeActivateToPin(benchmark::State& State)
{
    UClass* Class = nullptr;
    FString Error;
    if (!FGraphCompiler::CompileText(StringFromUTF8(NodeGraph), TEXT("ProcessBench.graph"), Class, Error))
    {
        State.SkipWithError(StringToUTF8(Error).c_str());
        return;
    }
    UObject* const Graph = NewObject<UObject>(GetTransientPackage(), Class);
    Graph->AddToRoot();
    Graph->ProcessEvent(Graph->FindFunction(FName("Make")), nullptr);
    FObjectProperty* const NodeProperty = CastField<FObjectProperty>(Class->FindPropertyByName(FName("Node")));
    FBoolProperty* const DoneProperty = CastField<FBoolProperty>(Class->FindPropertyByName(FName("Done")));
    UCreateProcWait* const Node = NodeProperty ? Cast<UCreateProcWait>(NodeProperty->GetObjectPropertyValue(
                                                     NodeProperty->ContainerPtrToValuePtr<void>(Graph)))
                                               : nullptr;
    if (!Node || !DoneProperty)
    {
        State.SkipWithError("the graph made no node");
        Graph->RemoveFromRoot();
        return;
    }
    for (auto _ : State)
    {
        DoneProperty->SetPropertyValue_InContainer(Graph, false);
        Node->Activate();
        while (!DoneProperty->GetPropertyValue_InContainer(Graph))
        {
            GEngineLoop.Tick();
            FPlatformProcess::Sleep(0.0f);
        }
    }
    Graph->RemoveFromRoot();
}

BENCHMARK(RawSpawnWait)->UseRealTime();
BENCHMARK(NodeActivateToPin)->UseRealTime();

} // namespace

int main(int ArgC, char** ArgV)
{
    return BenchSetup::RunEngineBenchmarks(
        ArgC, ArgV, {.bInterleave = false, .EngineCommandLine = nullptr},
        [](const FRatioReporter& Reporter)
        {
            const double Baseline = Reporter.Time("RawSpawnWait");
            if (Baseline > 0.0)
            {
                std::printf("ratio NodeActivateToPin/RawSpawnWait (b/a): %.2f (at most 1.30 expected)\n",
                            Reporter.Time("NodeActivateToPin") / Baseline);
            }
        });
}
