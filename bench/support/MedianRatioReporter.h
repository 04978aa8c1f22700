#pragma once

// Ratios of benchmarks measured in the same run: the console report, plus each benchmark's median time (its one run
// without repetitions) for the closing lines that compare a piece of the system with its baseline.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

class FMedianRatioReporter final : public benchmark::ConsoleReporter
{
public:
	void ReportRuns(const std::vector<Run>& Reports) override
	{
		for (const Run& Report : Reports)
		{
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

	/** Nanoseconds of a benchmark (name and arguments as reported, "BM_Walk/1000"), or a negative value. */
	double Time(const std::string& Name) const
	{
		const auto Found = Nanoseconds.find(Name);
		return Found == Nanoseconds.end() ? -1.0 : Found->second;
	}

	/** Prints Label, Numerator's time over Denominator's (each divided by its work Units) and the goal. */
	void PrintRatio(const char* Label, const std::string& Numerator, const std::string& Denominator, const char* Goal,
					const double NumeratorUnits = 1.0, const double DenominatorUnits = 1.0) const
	{
		const double Top = Time(Numerator);
		const double Bottom = Time(Denominator);
		if (Top < 0.0 || Bottom <= 0.0)
		{
			std::printf("%-60s not measured\n", Label);
			return;
		}
		std::printf("%-60s %.3f  %s\n", Label, (Top / NumeratorUnits) / (Bottom / DenominatorUnits), Goal);
	}

private:
	std::map<std::string, double> Nanoseconds;
};
