#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// The console table, and each benchmark's median in milliseconds (by name without the
// repetitions) to print the goals after it.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                benchmark::BenchmarkName name = run.run_name;
                name.repetitions.clear();
                ms[name.str()] = run.GetAdjustedRealTime() * (run.time_unit == benchmark::kMillisecond ? 1.0 : 1e-6);
            }
        }
    }
    std::map<std::string, double> ms;
};
