// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog framework beside plain Qt doing the same visible work in the same run, offscreen:
// - the start of the test dialog program (the server stand-in in its process, local session,
//   server object, first search) up to its first painted main form, beside a plain Qt program
//   that shows one window, each a child process from start to end;
// - filling the selection list comKennung (the platform's combo box with ItemData) with 10,000
//   entries as the controller does, beside a plain QComboBox with addItem(text, data).
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fenster.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/tests/local_session.h"
#include "framework/dialog/tests/vertrag_form.h"
#include "platform/server/server.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/form_registry.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>

namespace
{

using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;

constexpr int listenLänge = 10000;

/// Notes the first paint of a window.
class Gemalt : public QObject
{
public:
    bool gemalt = false;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            gemalt = true;
        return false;
    }
};

void bisGemalt(Gemalt& g)
{
    while (!g.gemalt)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

/// Child process "dialog <folder>": the test dialog program. It starts the server stand-in on a
/// new data folder (the demo installation, whose passwords only its creator knows), the dialog
/// with its local session and first search, and ends as soon as the main form has been painted.
int dialogProgramm(const QString& datenOrdner)
{
    platform::server::ServerOptionen optionen;
    optionen.datenOrdner = datenOrdner;
    optionen.kennwortRunden = 1000;
    platform::server::Server::starten(optionen);
    framework::dialog::MeldungsFunktionSetzen([](const QString& text, qint32, const QString&) -> qint32 {
        std::fprintf(stderr, "Meldung: %s\n", qPrintable(text));
        return framework::dialog::Antwort::OK;
    });
    D::ProgrammName = QStringLiteral("Vertragsdialog-Messung");
    D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT -MULTIPLE CALL");
    dialogtest::LocalSession::registrieren(QStringLiteral("ADMIN"));
    Gemalt g;
    auto* form = new dialogtest::VertragForm();
    form->installEventFilter(&g);
    platform::ui::Load(form);
    bisGemalt(g);
    std::fflush(nullptr);
    std::_Exit(form->ui && form->isVisible() ? 0 : 1);
}

/// Child process "fenster": a plain Qt program that shows one window.
int fensterProgramm()
{
    Gemalt g;
    auto* fenster = new QWidget();
    fenster->resize(640, 480);
    fenster->installEventFilter(&g);
    fenster->show();
    bisGemalt(g);
    std::fflush(nullptr);
    std::_Exit(0);
}

void programmStarten(benchmark::State& state, QStringList argumente, bool mitServer)
{
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir ordner;
        if (mitServer)
            argumente.last() = ordner.filePath(QStringLiteral("server"));
        state.ResumeTiming();
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QCoreApplication::applicationFilePath(), argumente);
        if (!p.waitForFinished(60000) || p.exitCode() != 0) {
            state.SkipWithError("Das Programm ist nicht sauber gelaufen.");
            break;
        }
    }
}

void TestdialogStarten(benchmark::State& state)
{
    programmStarten(state, {QStringLiteral("dialog"), QString()}, true);
}
BENCHMARK(TestdialogStarten)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void FensterZeigen(benchmark::State& state)
{
    programmStarten(state, {QStringLiteral("fenster")}, false);
}
BENCHMARK(FensterZeigen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

const std::vector<QString>& einträge()
{
    static const std::vector<QString> e = [] {
        std::vector<QString> v;
        v.reserve(listenLänge);
        for (int i = 0; i < listenLänge; ++i)
            v.push_back(QStringLiteral("2601%1; Krankenhaus Nummer %2").arg(i, 5, 10, QLatin1Char('0')).arg(i));
        return v;
    }();
    return e;
}

// As the controller fills the list: hidden, without updates, AddItem + ItemData.
void KennungFuellen(benchmark::State& state)
{
    for (auto _ : state) {
        platform::ui::ComboBox liste;
        liste.setVisible(false);
        liste.setUpdatesEnabled(false);
        for (int i = 0; i < listenLänge; ++i) {
            liste.AddItem(einträge()[size_t(i)]);
            liste.setItemData(liste.NewIndex(), i + 1);
        }
        liste.setUpdatesEnabled(true);
        benchmark::DoNotOptimize(liste.ItemData(listenLänge - 1));
    }
}
BENCHMARK(KennungFuellen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void QComboBoxFuellen(benchmark::State& state)
{
    for (auto _ : state) {
        QComboBox liste;
        liste.setVisible(false);
        liste.setUpdatesEnabled(false);
        for (int i = 0; i < listenLänge; ++i)
            liste.addItem(einträge()[size_t(i)], i + 1);
        liste.setUpdatesEnabled(true);
        benchmark::DoNotOptimize(liste.itemData(listenLänge - 1).toInt());
    }
}
BENCHMARK(QComboBoxFuellen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The console report, plus the median time of each benchmark for the ratios.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void verhältnis(const char* unser, const char* bezug, const char* text, double ziel) const
    {
        const auto a = medians.find(unser);
        const auto b = medians.find(bezug);
        if (a != medians.end() && b != medians.end() && b->second > 0)
            std::printf("%s: %.2f (%.3g ms vs %.3g ms; target: at most %.0f)\n",
                text,
                a->second / b->second,
                a->second,
                b->second,
                ziel);
    }
    std::map<std::string, double> medians;
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList a = QCoreApplication::arguments();
    if (a.size() >= 3 && a.at(1) == QLatin1String("dialog"))
        return dialogProgramm(a.at(2));
    if (a.size() >= 2 && a.at(1) == QLatin1String("fenster"))
        return fensterProgramm();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    reporter.verhältnis("TestdialogStarten", "FensterZeigen", "test dialog start / plain window", 3);
    reporter.verhältnis("KennungFuellen", "QComboBoxFuellen", "comKennung 10,000 entries / QComboBox", 2);
    return 0;
}
