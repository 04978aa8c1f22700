// Compiles one graph whose event Main holds N `print` statements (each adds a temporary to the function) for two
// lengths in the same run, and prints the ratio of the time per statement of the long graph to the short one
// (the baseline). Compiling grows linearly with the graph when the ratio stays near 1.

#include "BenchSetup.h"
#include "Script/GraphCompiler.h"
#include "UObject/Class.h"
#include "UObject/GarbageCollection.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace
{
constexpr int64_t ShortGraph = 10000;
constexpr int64_t LongGraph = 100000;

std::string PrintGraph(const int64_t Statements)
{
    std::string Source = "var Count: int\nevent Main\n";
    for (int64_t Index = 0; Index < Statements; ++Index)
    {
        Source += "    print \"line\", Count\n";
    }
    return Source + "end\n";
}

void CompilePrints(benchmark::State& State)
{
    const FString Source = StringFromUTF8(PrintGraph(State.range(0)));
    for (auto _ : State)
    {
        UClass* Class = nullptr;
        FString Error;
        if (!FGraphCompiler::CompileText(Source, TEXT("Prints.graph"), Class, Error))
        {
            State.SkipWithError(StringToUTF8(Error).c_str());
            return;
        }
        State.PauseTiming();
        Class->RemoveFromRoot();
        CollectGarbage();
        State.ResumeTiming();
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

BENCHMARK(CompilePrints)->Arg(ShortGraph)->Arg(LongGraph)->Unit(benchmark::kMillisecond);

} // namespace

int main(int ArgC, char** ArgV)
{
    return BenchSetup::RunEngineBenchmarks(
        ArgC, ArgV, {.bInterleave = false, .EngineCommandLine = nullptr},
        [](const FRatioReporter& Reporter)
        {
            const auto PerStatement = [&Reporter](const int64_t Statements)
            { return Reporter.Time("CompilePrints/" + std::to_string(Statements)) / static_cast<double>(Statements); };
            const double Baseline = PerStatement(ShortGraph);
            if (Baseline > 0.0)
            {
                std::printf("ratio time per statement, %lld/%lld statements: %.2f\n", static_cast<long long>(LongGraph),
                            static_cast<long long>(ShortGraph), PerStatement(LongGraph) / Baseline);
            }
        });
}
