// SPDX-License-Identifier: GPL-3.0-or-later
// One million segments of the 10-element layout "115IFA" from eight texts, beside filling a plain
// std::vector<QString> of the same shape in the same run; prints the ratio of the two.
#include "bench/median_reporter.h"
#include "framework/segments/db_functions.h"

#include <QString>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace
{

constexpr benchmark::IterationCount segmentCount = 1'000'000;

struct Texte
{
    QString a[8] = {QStringLiteral("123456789"),
        QStringLiteral("0042"),
        QStringLiteral("20240131"),
        QStringLiteral("Mustermann"),
        QStringLiteral("Erika"),
        QStringLiteral("19700101"),
        QStringLiteral("W"),
        QStringLiteral("Hauptstraße 1")};
};

void segmentBauen(benchmark::State& state)
{
    const Texte t;
    for (auto _ : state) {
        auto segment = DBFunctions::Segment115IFA(t.a[0], t.a[1], t.a[2], t.a[3], t.a[4], t.a[5], t.a[6], t.a[7]);
        benchmark::DoNotOptimize(segment);
    }
}

void vektorFuellen(benchmark::State& state)
{
    const Texte t;
    for (auto _ : state) {
        std::vector<QString> segment(10);
        segment[0] = QStringLiteral("115IFA");
        segment[1] = QStringLiteral("IFA");
        for (int i = 0; i < 8; ++i)
            segment[size_t(i + 2)] = t.a[i];
        benchmark::DoNotOptimize(segment);
        benchmark::ClobberMemory();
    }
}

BENCHMARK(segmentBauen)->Iterations(segmentCount)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(vektorFuellen)->Iterations(segmentCount)->Repetitions(5)->ReportAggregatesOnly(true);

// The console report, plus the median time of each benchmark for the ratio.
using RatioReporter = tessaro::bench::MedianReporter;

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto ours = reporter.medians.find("segmentBauen");
    const auto reference = reporter.medians.find("vektorFuellen");
    if (ours != reporter.medians.end() && reference != reporter.medians.end() && reference->second > 0)
        std::printf(
            "Segment115IFA / std::vector<QString>: %.2f (target: at most 2)\n", ours->second / reference->second);
    return 0;
}
