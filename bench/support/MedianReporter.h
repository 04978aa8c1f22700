#pragma once

// Ratios of median times measured in one run, for the benchmarks that compare a wrapper against the library it uses.
#include <benchmark/benchmark.h>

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

	/** Median of Numerator over median of Denominator, or a negative value when either did not run. */
	double Ratio(const std::string& Numerator, const std::string& Denominator) const
	{
		const auto Top = Medians.find(Numerator);
		const auto Bottom = Medians.find(Denominator);
		if (Top == Medians.end() || Bottom == Medians.end() || Bottom->second <= 0.0)
		{
			return -1.0;
		}
		return Top->second / Bottom->second;
	}

	/** Prints Label, the ratio Numerator / Denominator and Goal on one line, or that it was not measured. */
	void PrintRatio(const char* Label, const char* Numerator, const char* Denominator, const char* Goal) const
	{
		const double Value = Ratio(Numerator, Denominator);
		if (Value < 0.0)
		{
			std::printf("%-52s not measured\n", Label);
			return;
		}
		std::printf("%-52s %.3f  %s\n", Label, Value, Goal);
	}

private:
	std::map<std::string, double> Medians;
};
