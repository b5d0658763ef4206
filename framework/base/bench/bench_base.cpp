// SPDX-License-Identifier: GPL-3.0-or-later
// The basic services beside a reference doing the same work in the same run:
// - Mapping insert and lookup of 100,000 keys beside std::map with the same case-insensitive
//   comparator (compareText) and the same values;
// - reading a 50 MB text file line by line through File (data object and direct) beside
//   QFile::readLine.
#include "bench/median_reporter.h"
#include "framework/base/file.h"
#include "framework/base/mapping.h"
#include "framework/base/text_compare.h"
#include "platform/os/paths.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <random>

using framework::base::compareText;
using platform::automation::Variant;

namespace
{
// Four measurements in two pairs, each pair fed by one shared input: the key list, or a generated
// text file. Both inputs are built on first use and then kept for the whole run. main runs the
// measurements through one reporter and afterwards asks it for the ratio of each pair by
// registered name, so renaming a function or a capture means changing the names in main too.
constexpr int keyCount = 100000;

const std::vector<QString>& keys()
{
    // The fixed seed gives the same keys in every run. The random part scatters the order, the
    // running number keeps keys distinct: 42 drawn at i = 5 and i = 9 gives "Schlüssel-42-5" and
    // "Schlüssel-42-9".
    static const std::vector<QString> k = [] {
        std::vector<QString> v;
        std::mt19937 rng(7);
        v.reserve(keyCount);
        for (int i = 0; i < keyCount; ++i)
            v.push_back(QStringLiteral("Schlüssel-%1-%2").arg(rng() % 1000000).arg(i));
        return v;
    }();
    return k;
}

struct TextLess
{
    bool operator()(const QString& a, const QString& b) const { return compareText(a, b) < 0; }
};

void MappingInsertLookup(benchmark::State& state)
{
    for (auto _ : state) {
        // A new mapping per iteration, so the inserts start from empty each time and its
        // destruction is measured too.
        framework::base::Mapping m;
        for (int i = 0; i < keyCount; ++i)
            m.setItem(keys()[size_t(i)], Variant(i));
        // The values 0 to 99,999 add up to 4,999,950,000, too much for 32 bits. Handing the sum to
        // DoNotOptimize keeps the lookups from being dropped.
        qint64 sum = 0;
        for (const QString& k : keys())
            sum += m.Item(k).asLong();
        benchmark::DoNotOptimize(sum);
    }
    // One insert and one lookup per key: 200,000 items per iteration.
    state.SetItemsProcessed(state.iterations() * keyCount * 2);
}
BENCHMARK(MappingInsertLookup)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

void StdMapInsertLookup(benchmark::State& state)
{
    for (auto _ : state) {
        std::map<QString, Variant, TextLess> m;
        for (int i = 0; i < keyCount; ++i)
            m.insert_or_assign(keys()[size_t(i)], Variant(i));
        qint64 sum = 0;
        // find is dereferenced without a check against end(), which holds because the loop above
        // inserted every one of these keys.
        for (const QString& k : keys())
            sum += m.find(k)->second.asLong();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * keyCount * 2);
}
BENCHMARK(StdMapInsertLookup)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

const QString& textFile()
{
    // Declared before `path`, whose initialiser uses it. The folder and the file in it are removed
    // when the program ends.
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.filePath(QStringLiteral("gross.txt"));
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        // 75 bytes with CR LF; the three escaped bytes are ä, ö and ü in Windows-1252 and Latin-1
        // alike.
        const QByteArray line
            = "UNH+00001+DIAG:14:000:00'FKT+10+01+123456789+987654321'Zeile mit Text \xE4\xF6\xFC\r\n";
        QByteArray block;
        // Only whole lines are added, so no line is split between blocks: 13,982 lines make
        // 1,048,650 bytes, and 50 blocks make 52,432,500.
        while (block.size() < (1 << 20))
            block += line;
        for (int i = 0; i < 50; ++i)
            f.write(block);
        return p;
    }();
    return path;
}

void FileZeileLesen(benchmark::State& state, bool direct)
{
    // Asking for the path ahead of the loop keeps the writing of the file out of the measured
    // time.
    const QString path = platform::os::toWindowsPath(textFile());
    for (auto _ : state) {
        framework::base::File f;
        f.OpenFile(path, false, direct);
        qsizetype total = 0;
        while (!f.atEOF())
            total += f.ZeileLesen().size();
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(state.iterations() * QFile(textFile()).size());
}
BENCHMARK_CAPTURE(FileZeileLesen, Datenobjekt, false)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(FileZeileLesen, Direkt, true)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void QFileReadLine(benchmark::State& state)
{
    for (auto _ : state) {
        QFile f(textFile());
        f.open(QIODevice::ReadOnly);
        qsizetype total = 0;
        while (!f.atEnd()) {
            // The same work as ZeileLesen: the line without its end, as a text of Windows-1252.
            QByteArray line = f.readLine();
            // Takes off CR LF, which every generated line has: 75 bytes leave 73 characters.
            line.chop(2);
            total += QString::fromLatin1(line).size();
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(state.iterations() * QFile(textFile()).size());
}
BENCHMARK(QFileReadLine)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Takes the benchmark library's own options out of argc and argv.
    benchmark::Initialize(&argc, argv);
    tessaro::bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // The ratios come last because they need the results the reporter collected during the run.
    reporter.verhältnis("MappingInsertLookup", "StdMapInsertLookup", "Mapping of 100,000 keys / std::map", 2);
    reporter.verhältnis("FileZeileLesen/Datenobjekt",
        "QFileReadLine",
        "a 50 MB text file by File.ZeileLesen (data object) / QFile::readLine",
        2);
    reporter.verhältnis(
        "FileZeileLesen/Direkt", "QFileReadLine", "a 50 MB text file by File.ZeileLesen (direct) / QFile::readLine", 2);
    return 0;
}
