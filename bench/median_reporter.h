// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace tessaro::bench
{

/// The console report of Google Benchmark that also keeps the median of each benchmark's
/// repetitions by its function name, so that a benchmark program can print the ratio of ours
/// to its reference after the run.
class MedianReporter : public benchmark::ConsoleReporter
{
public:
    enum class Zeit { Wand, Cpu };

    explicit MedianReporter(Zeit zeit = Zeit::Wand)
        : m_zeit(zeit)
    { }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[run.run_name.function_name]
                    = m_zeit == Zeit::Cpu ? run.GetAdjustedCPUTime() : run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    /// Prints the ratio of one benchmark's median to its reference's, with both times in the
    /// unit the benchmarks report (`stellen` significant digits) and the target ratio.
    void verhältnis(const char* unser,
        const char* bezug,
        const char* text,
        double ziel,
        const char* einheit = "ms",
        int stellen = 3) const
    {
        const auto a = medians.find(unser);
        const auto b = medians.find(bezug);
        if (a != medians.end() && b != medians.end() && b->second > 0)
            std::printf("%s: %.2f (%.*g %s vs %.*g %s; target: at most %g)\n",
                text,
                a->second / b->second,
                stellen,
                a->second,
                einheit,
                stellen,
                b->second,
                einheit,
                ziel);
    }

    std::map<std::string, double> medians;

private:
    Zeit m_zeit;
};

} // namespace tessaro::bench
