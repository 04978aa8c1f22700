#pragma once

// Ratios of benchmarks measured in the same run: the console report, plus each benchmark's median time (its one run
// without repetitions) for the closing lines that compare a piece of the system with its baseline.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

/** One closing line of a benchmark binary: Numerator's time over Denominator's, each per its work Units. */
struct FRatioLine
{
    const char* Label;
    std::string Numerator;
    std::string Denominator;
    const char* Goal;
    double NumeratorUnits = 1.0;
    double DenominatorUnits = 1.0;
};

/** Prints as the console reporter does and keeps each benchmark's median time for the ratios. */
class FRatioReporter final : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& Reports) override
    {
        for (const Run& Report : Reports)
        {
            // With repetitions the median stands for the benchmark; otherwise its one run does. Aggregates are
            // reported after the runs they sum up, so the median is the value that stays.
            const bool bMedian = Report.run_type == Run::RT_Aggregate && Report.aggregate_name == "median";
            if (!Report.error_occurred && (bMedian || Report.run_type == Run::RT_Iteration))
            {
                const std::string& Args = Report.run_name.args;
                Nanoseconds[Report.run_name.function_name + (Args.empty() ? "" : "/" + Args)] =
                    Report.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                    benchmark::GetTimeUnitMultiplier(Report.time_unit);
            }
        }
        ConsoleReporter::ReportRuns(Reports);
    }

    /** Nanoseconds per iteration of a benchmark (name and arguments as reported, "BM_Walk/1000"); 0 when it did not
     * run. */
    double Time(const std::string& Name) const
    {
        const auto Found = Nanoseconds.find(Name);
        return Found == Nanoseconds.end() ? 0.0 : Found->second;
    }

    /**
     * Numerator's time over Denominator's, each first divided by its work Units (say, the items it handled); negative
     * when either did not run.
     */
    double Ratio(const std::string& Numerator, const std::string& Denominator, const double NumeratorUnits = 1.0,
                 const double DenominatorUnits = 1.0) const
    {
        const auto Top = Nanoseconds.find(Numerator);
        const auto Bottom = Nanoseconds.find(Denominator);
        if (Top == Nanoseconds.end() || Bottom == Nanoseconds.end() || Bottom->second <= 0.0)
        {
            return -1.0;
        }
        return (Top->second / NumeratorUnits) / (Bottom->second / DenominatorUnits);
    }

    /** Prints one line "<Label> <Ratio(...)> <Goal>", or "<Label> not measured". */
    void PrintRatio(const char* Label, const std::string& Numerator, const std::string& Denominator, const char* Goal,
                    const double NumeratorUnits = 1.0, const double DenominatorUnits = 1.0) const
    {
        const double Value = Ratio(Numerator, Denominator, NumeratorUnits, DenominatorUnits);
        if (Value < 0.0)
        {
            std::printf("%-60s not measured\n", Label);
            return;
        }
        std::printf("%-60s %.3f  %s\n", Label, Value, Goal);
    }

    /** Prints a heading, then PrintRatio of each line. */
    void PrintRatios(const std::initializer_list<FRatioLine> Lines) const
    {
        std::printf("\nratios of medians (same run):\n");
        for (const FRatioLine& Line : Lines)
        {
            PrintRatio(Line.Label, Line.Numerator, Line.Denominator, Line.Goal, Line.NumeratorUnits,
                       Line.DenominatorUnits);
        }
    }

private:
    std::map<std::string, double> Nanoseconds;
};
