#pragma once

// Console reporting plus the medians of every benchmark, so a binary can print ratios of runs measured together.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

/** Prints as the console reporter does and keeps each benchmark's median time for the ratios. */
class FMedianReporter final : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& Reports) override
    {
        for (const Run& Report : Reports)
        {
            if (Report.run_type == Run::RT_Aggregate && Report.aggregate_name == "median" && !Report.error_occurred)
            {
                Medians[Report.run_name.function_name] = Report.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(Reports);
    }

    /**
     * Median of Numerator over median of Denominator, each first divided by its scale (say, the items it handled);
     * negative when either did not run.
     */
    double Ratio(const std::string& Numerator, const std::string& Denominator, double NumeratorScale = 1.0,
                 double DenominatorScale = 1.0) const
    {
        const auto Top = Medians.find(Numerator);
        const auto Bottom = Medians.find(Denominator);
        if (Top == Medians.end() || Bottom == Medians.end() || Bottom->second <= 0.0)
        {
            return -1.0;
        }
        return (Top->second / NumeratorScale) / (Bottom->second / DenominatorScale);
    }

private:
    std::map<std::string, double> Medians;
};

/**
 * Initialises the benchmark library with interleaved repetitions (unless the command line says otherwise) and keeps
 * freed memory in the process where the allocator allows it, so iterations compare work, not the kernel's page
 * handling.
 */
inline void InitializeInterleavedBenchmarks(int ArgC, char** ArgV)
{
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    std::vector<char*> Arguments(ArgV, ArgV + ArgC);
    static char Interleave[] = "--benchmark_enable_random_interleaving=true";
    Arguments.insert(Arguments.begin() + 1, Interleave);
    int ArgumentCount = static_cast<int>(Arguments.size());
    benchmark::Initialize(&ArgumentCount, Arguments.data());
}

/** One line "<Label> <ratio> <Goal>", or "not measured" for a negative ratio. */
inline void PrintRatio(double Value, const char* Label, const char* Goal)
{
    if (Value < 0.0)
    {
        std::printf("%-56s not measured\n", Label);
        return;
    }
    std::printf("%-56s %.3f  %s\n", Label, Value, Goal);
}

/** PrintRatio of the medians of Numerator and Denominator as the reporter recorded them. */
inline void PrintRatio(const FMedianReporter& Reporter, const char* Label, const char* Numerator,
                       const char* Denominator, const char* Goal)
{
    PrintRatio(Reporter.Ratio(Numerator, Denominator), Label, Goal);
}
