// SPDX-License-Identifier: GPL-3.0-or-later
// The text form of a message and the compact comparison of two versions, for messages of 2,000
// segments, beside a plain loop that formats the same lines into one QString. The structure
// tables come from the server stand-in in this process, read once before the runs.
#include "bench/median_reporter.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/tests/local_session.h"
#include "framework/message/nachrichten_abgleich.h"
#include "framework/message/nachrichten_editieren.h"
#include "platform/automation/safe_array.h"
#include "platform/server/server.h"

#include <QApplication>
#include <QHash>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace
{

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;

// Builds two long messages, has the message code turn them into text and compare them, and sets
// those times against a hand-written loop over the same data. alt() and neu() keep the messages
// for the life of the process, so the runs share them and building them is not timed. main has to
// start the server and sign in first, then makes one untimed pass and hands over to the benchmark
// runner. The ratios come last, from the medians the reporter has kept, when session and server
// are already gone.
constexpr int Segmente = 2000;

// The first text lands at index 0 and the second at 1; Schleife relies on this when it takes the
// tag from 1 and the values from 2 on.
Variant segment(const QStringList& werte)
{
    std::vector<Variant> v;
    for (const QString& w : werte)
        v.emplace_back(w);
    return Variant(SafeArray::of(std::move(v)));
}

/// A billing message: header, billing data, proofs of service, document identifiers. The
/// second version changes every tenth proof and drops one.
Variant nachricht(bool geändert)
{
    // Element 0 is Null, so the segments count from 1, as Schleife walks them.
    std::vector<Variant> s {Variant::null()};
    s.push_back(segment({"elnHDR",
        "HDR",
        "bench@pflege.kim.telematik",
        "260100013",
        "101000015",
        "20260301",
        "101500",
        "00000000-0000-4000-8000-000000002000",
        "EPFL0"}));
    s.push_back(segment({"elnABR", "ABR", "<Abrechnung><Zeitraum>202602</Zeitraum></Abrechnung>"}));
    // Header, billing data and document segment make three, so 1997 proofs bring the first version
    // to 2,000 segments.
    for (int i = 1; i <= Segmente - 3; ++i) {
        // The second version ends up with 1999 segments. 500 is a multiple of ten too, so 198
        // proofs differ there, not 199.
        if (geändert && i == 500)
            continue;
        const bool anders = geändert && i % 10 == 0;
        // The number is padded to four digits, so i = 7 gives "LN-0007". In the second version i =
        // 10 carries 27 days and "01" where the first has 28 and "02".
        s.push_back(segment({"elnABU",
            "ABU",
            QStringLiteral("LN-%1").arg(i, 4, 10, QLatin1Char('0')),
            QStringLiteral("<Leistungsnachweis><Nr>%1</Nr><Tage>%2</Tage></Leistungsnachweis>")
                .arg(i)
                .arg(anders ? 27 : 28),
            QStringLiteral("01"),
            anders ? QStringLiteral("01") : QStringLiteral("02")}));
    }
    s.push_back(segment({"elnDOK", "DOK", "DOK-1", "PAT-1", "REF-1"}));
    return Variant(SafeArray::of(std::move(s)));
}

const Variant& alt()
{
    // Built at the first call; later calls return the same object, so the reference stays valid.
    static const Variant n = nachricht(false);
    return n;
}
const Variant& neu()
{
    static const Variant n = nachricht(true);
    return n;
}

void Textform(benchmark::State& state)
{
    // DoNotOptimize keeps the compiler from dropping a call whose result nobody uses.
    for (auto _ : state)
        benchmark::DoNotOptimize(
            framework::message::NachrichtenEditieren::NachrichtAlsText(alt(), Variant(QStringLiteral("ELNABR"))));
}
BENCHMARK(Textform)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void Abgleich(benchmark::State& state)
{
    namespace E = framework::message::NachrichtenEditieren;
    // Both texts are made before the timed loop starts, so the comparison alone is measured.
    const QString a = E::NachrichtAlsText(alt(), Variant(QStringLiteral("ELNABR")));
    const QString b = E::NachrichtAlsText(neu(), Variant(QStringLiteral("ELNABR")));
    for (auto _ : state)
        benchmark::DoNotOptimize(framework::message::NachrichtenAbgleich::NachrichtenAbgleichen(a, b, Variant(true)));
}
BENCHMARK(Abgleich)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

/// The same lines formatted by a plain loop: path and structure key, one line per value.
void Schleife(benchmark::State& state)
{
    for (auto _ : state) {
        // Text and counters start afresh in each pass, so the growth of the string belongs to the
        // measured time.
        QString text = QStringLiteral("0.TYP.1:Variante=ELNABR\r\n\r\n");
        QHash<QString, int> anzahl;
        const SafeArray& s = alt().asArray();
        for (qint32 i = 1; i <= s.upperBound(); ++i) {
            const SafeArray& seg = s.at(i).asArray();
            const QString tag = seg.at(1).asString();
            // An unknown tag enters the hash with 0 and is counted up at once: the first proof
            // gives "1.ABU.1:=[elnABU]", the second "2.ABU.1:=[elnABU]".
            text += QString::number(++anzahl[tag]) + QLatin1Char('.') + tag + QStringLiteral(".1:=[")
                + seg.at(0).asString() + QStringLiteral("]\r\n");
            // Elements 0 and 1 already stand in the key line; empty values get no line.
            for (qint32 e = 2; e <= seg.upperBound(); ++e)
                if (!seg.at(e).asString().isEmpty())
                    text += QLatin1Char('.') + QString::number(e) + QStringLiteral(":=") + seg.at(e).asString()
                        + QStringLiteral("\r\n");
            text += QStringLiteral("\r\n");
        }
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(Schleife)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

class RatioReporter : public tessaro::bench::MedianReporter
{
public:
    RatioReporter()
        : MedianReporter(Zeit::Cpu)
    { }
    // Prints nothing when a filter on the command line left out one of the two benchmarks. Medians
    // of 30 ms and 20 ms give 1.50; the target is printed but has no effect on the exit code.
    void verhältnis(const char* unser, const char* text) const
    {
        const auto a = medians.find(unser);
        const auto b = medians.find("Schleife");
        if (a != medians.end() && b != medians.end() && b->second > 0)
            std::printf("%s / plain loop: %.2f (%.3g ms vs %.3g ms CPU; target: at most 2)\n",
                text,
                a->second / b->second,
                a->second,
                b->second);
    }
};

} // namespace

int main(int argc, char** argv)
{
    // Has to be set before QApplication is constructed, which picks the platform plugin;
    // "offscreen" needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Initialize removes the switches it knows from argv; what is left over ends the program
    // before a server is started.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // The folder is deleted when main returns, which is after the server using it has been
    // stopped.
    QTemporaryDir ordner;
    platform::server::ServerOptionen o;
    o.datenOrdner = ordner.filePath(QStringLiteral("daten"));
    o.kennwortRunden = 1000;
    platform::server::Server::starten(o);
    D::Sitzung = dialogtest::LocalSession::anmelden(QStringLiteral("ADMIN"));
    // The structure rows and field names are read once, as in a dialog after its first message.
    framework::message::NachrichtenAbgleich::NachrichtenAbgleichen(
        framework::message::NachrichtenEditieren::NachrichtAlsText(alt(), Variant(QStringLiteral("ELNABR"))),
        framework::message::NachrichtenEditieren::NachrichtAlsText(neu(), Variant(QStringLiteral("ELNABR"))),
        Variant(true));
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // The session goes before the server it is signed in to.
    D::Sitzung.reset();
    platform::server::Server::beenden();
    reporter.verhältnis("Textform", "text form of 2,000 segments");
    reporter.verhältnis("Abgleich", "compact comparison of two 2,000-segment messages");
    return 0;
}
