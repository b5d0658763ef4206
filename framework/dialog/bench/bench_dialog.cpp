// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog framework beside plain Qt doing the same visible work in the same run, offscreen:
// - the start of the test dialog program (bench_dialog_testdialog) on a running server stand-in
//   (the tessaro-server program, started once with a demo installation, as users have it
//   running): the dialog logs a demo user on over the server's socket, opens its local session
//   and server object, runs its first search and ends when its main form has been painted;
//   beside a plain Qt program linked to Qt Widgets only (bench_dialog_fenster) that shows one
//   window; each a child process from start to end;
// - the same plain window linked to every library a message dialog links
//   (bench_dialog_fenster_bibliotheken): the share of every dialog's start that loading our
//   libraries and the Qt libraries they bring takes;
// - filling the selection list comKennung (the platform's combo box with ItemData) with 10,000
//   entries as the controller does, beside a plain QComboBox with addItem(text, data).
#include "bench/median_reporter.h"
#include "bench/vergleich_lauf.h"
#include "framework/dialog/bench/erstes_bild.h"
#include "framework/dialog/bench/laufender_server.h"
#include "platform/server/server.h"
#include "platform/ui/combo_box.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

namespace
{

constexpr int listenLänge = 10000;

using dialogbench::LaufenderServer;
using dialogbench::programmStarten;

std::unique_ptr<LaufenderServer> laufend;

LaufenderServer& laufenderServer()
{
    if (!laufend)
        laufend = std::make_unique<LaufenderServer>();
    return *laufend;
}

void TestdialogStarten(benchmark::State& state)
{
    QProcessEnvironment umgebung = laufenderServer().umgebung();
    umgebung.insert(QString::fromLatin1(dialogbench::KennwortVariable), laufenderServer().kennwort);
    programmStarten(state, QStringLiteral("bench_dialog_testdialog"), umgebung);
}
BENCHMARK(TestdialogStarten)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void FensterZeigen(benchmark::State& state)
{
    programmStarten(state, QStringLiteral("bench_dialog_fenster"), laufenderServer().umgebung());
}
BENCHMARK(FensterZeigen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void FensterMitBibliothekenZeigen(benchmark::State& state)
{
    programmStarten(state, QStringLiteral("bench_dialog_fenster_bibliotheken"), laufenderServer().umgebung());
}
BENCHMARK(FensterMitBibliothekenZeigen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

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

// The selection list as the test dialog's form has it: a drop-down list (Style 2).
void kennungslisteVorbereiten(platform::ui::ComboBox& liste)
{
    liste.setStyle(2);
    liste.setVisible(false);
    liste.setUpdatesEnabled(false);
}

// As the controller fills the list: hidden, without updates, the texts and numbers gathered
// while reading the rows and added in one go.
void KennungFuellen(benchmark::State& state)
{
    for (auto _ : state) {
        platform::ui::ComboBox liste;
        kennungslisteVorbereiten(liste);
        QStringList texte;
        QList<qint32> nummern;
        texte.reserve(listenLänge);
        nummern.reserve(listenLänge);
        for (int i = 0; i < listenLänge; ++i) {
            texte.append(einträge()[size_t(i)]);
            nummern.append(i + 1);
        }
        liste.AddItems(texte, nummern);
        liste.setUpdatesEnabled(true);
        benchmark::DoNotOptimize(liste.ItemData(listenLänge - 1));
    }
}
BENCHMARK(KennungFuellen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One entry at a time (AddItem + ItemData), as programs fill their own lists.
void KennungEinzelnFuellen(benchmark::State& state)
{
    for (auto _ : state) {
        platform::ui::ComboBox liste;
        kennungslisteVorbereiten(liste);
        for (int i = 0; i < listenLänge; ++i) {
            liste.AddItem(einträge()[size_t(i)]);
            liste.setItemData(liste.NewIndex(), i + 1);
        }
        liste.setUpdatesEnabled(true);
        benchmark::DoNotOptimize(liste.ItemData(listenLänge - 1));
    }
}
BENCHMARK(KennungEinzelnFuellen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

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

} // namespace

int main(int argc, char** argv)
{
    tessaro::bench::Vergleich v;
    v.imWechsel = true;
    v.aufräumen = [] {
        // The stand-in ends while the application that started it still exists.
        laufend.reset();
    };
    v.bericht = [](tessaro::bench::MedianReporter& reporter) {
        reporter.verhältnis("TestdialogStarten", "FensterZeigen", "test dialog start / plain window", 4);
        const auto mit = reporter.medians.find("FensterMitBibliothekenZeigen");
        const auto ohne = reporter.medians.find("FensterZeigen");
        if (mit != reporter.medians.end() && ohne != reporter.medians.end() && ohne->second > 0)
            std::printf("plain window with a message dialog's libraries / plain window: %.2f (%.3g ms vs %.3g ms, "
                        "%.1f ms for loading the libraries)\n",
                mit->second / ohne->second,
                mit->second,
                ohne->second,
                mit->second - ohne->second);
        reporter.verhältnis("KennungFuellen", "QComboBoxFuellen", "comKennung 10,000 entries / QComboBox", 2);
        reporter.verhältnis(
            "KennungEinzelnFuellen", "QComboBoxFuellen", "comKennung 10,000 entries one by one / QComboBox", 2);
    };
    return tessaro::bench::VergleichAusführen(argc, argv, v);
}
