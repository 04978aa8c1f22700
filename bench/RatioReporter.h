#pragma once

// The console report of a benchmark binary, remembering the time of each benchmark for the ratios the binary
// prints at the end, and the main function of benchmarks that need the engine.

#include "LaunchEngineLoop.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

class FRatioReporter final : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& Runs) override
    {
        for (const Run& Result : Runs)
        {
            // With --benchmark_repetitions the median stands for the benchmark; otherwise its one run does.
            const bool bMedian = Result.run_type == Run::RT_Aggregate && Result.aggregate_name == "median";
            if (!Result.error_occurred && (Result.run_type == Run::RT_Iteration || bMedian))
            {
                const std::string& Args = Result.run_name.args;
                NanosecondsPerIteration[Result.run_name.function_name + (Args.empty() ? "" : "/" + Args)] =
                    Result.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                    benchmark::GetTimeUnitMultiplier(Result.time_unit);
            }
        }
        ConsoleReporter::ReportRuns(Runs);
    }

    /** Nanoseconds per iteration of each benchmark ("Name", or "Name/Argument"), 0 when it did not run. */
    double Time(const std::string& Name) const
    {
        const auto Found = NanosecondsPerIteration.find(Name);
        return Found == NanosecondsPerIteration.end() ? 0.0 : Found->second;
    }

private:
    std::map<std::string, double> NanosecondsPerIteration;
};

/**
 * The whole main function of a benchmark binary that needs the engine: boots it, runs the benchmarks picked by
 * the command line, hands the times to PrintRatios (which prints the ratios against the baseline measured in the
 * same run), and shuts the engine down. Returns the process's exit code.
 */
template <typename FPrintRatios>
int RunEngineBenchmarks(int ArgC, char** ArgV, FPrintRatios&& PrintRatios)
{
    benchmark::Initialize(&ArgC, ArgV);
    if (GEngineLoop.PreInit(ArgC, ArgV) != 0)
    {
        std::fprintf(stderr, "engine start-up failed\n");
        return 1;
    }
    FRatioReporter Reporter;
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    benchmark::Shutdown();
    PrintRatios(Reporter);
    GEngineLoop.Exit();
    return 0;
}
