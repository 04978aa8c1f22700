#pragma once

// The console report of a benchmark binary, keeping each benchmark's time per iteration for the ratios the binary
// prints at its end.

#include <benchmark/benchmark.h>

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
                NanosecondsPerIteration[Result.run_name.function_name] =
                    Result.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                    benchmark::GetTimeUnitMultiplier(Result.time_unit);
            }
        }
        ConsoleReporter::ReportRuns(Runs);
    }

    /** Nanoseconds per iteration of the benchmark Name, 0 when it did not run. */
    double Time(const char* Name) const
    {
        const auto Found = NanosecondsPerIteration.find(Name);
        return Found == NanosecondsPerIteration.end() ? 0.0 : Found->second;
    }

private:
    std::map<std::string, double> NanosecondsPerIteration;
};
