// SPDX-License-Identifier: GPL-3.0-or-later
// For the two programs whose start bench_dialog times: waits for a window's first paint.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <utility>
#include <vector>

namespace dialogbench
{

/// The wall clock (CLOCK_REALTIME, ns) when the benchmark started the program, and the file to
/// which the program appends one line of the steps of its start it reached (`Zeitpunkt`): where
/// the wall time of a start goes.
inline const char* const StartZeitVariable = "TESSARO_BENCH_T0";
inline const char* const ZeitlinieVariable = "TESSARO_BENCH_ZEITLINIE";

/// The steps of the start the program has reached, with the ms of wall time since the benchmark
/// started it; written with the CPU phases.
inline std::vector<std::pair<const char*, double>> Zeitpunkte;

/// Notes that the start has reached `schritt` (a word without blanks).
inline void Zeitpunkt(const char* schritt)
{
    static const double start = qEnvironmentVariable(StartZeitVariable).toDouble();
    if (start <= 0)
        return;
    timespec t {};
    ::clock_gettime(CLOCK_REALTIME, &t);
    Zeitpunkte.emplace_back(schritt, (double(t.tv_sec) * 1e9 + double(t.tv_nsec) - start) / 1e6);
}

/// Appends the steps noted so far as one line "step ms step ms …" to the file
/// $TESSARO_BENCH_ZEITLINIE names, if any.
inline void ZeitlinieSchreiben()
{
    const QString datei = qEnvironmentVariable(ZeitlinieVariable);
    if (datei.isEmpty() || Zeitpunkte.empty())
        return;
    QFile f(datei);
    if (!f.open(QIODevice::Append | QIODevice::Text))
        return;
    QByteArray zeile;
    for (const auto& [schritt, ms] : Zeitpunkte)
        zeile += QByteArray(schritt) + ' ' + QByteArray::number(ms, 'f', 3) + ' ';
    f.write(zeile.trimmed() + '\n');
}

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

/// Notes every window that has been painted itself, as an event filter of the application.
class FensterGemalt : public QObject
{
public:
    QSet<const QObject*> fenster;
    bool eventFilter(QObject* objekt, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && objekt->isWidgetType() && static_cast<QWidget*>(objekt)->isWindow())
            fenster.insert(objekt);
        return false;
    }
};

/// Runs the event loop one pass at a time until the window has been painted: work the program
/// queues for after its first paint is not counted. A program whose window is never painted (its
/// load failed, its server is not there) ends after a minute with exit code 3 instead of waiting
/// for ever, as no one watches a benchmark's run.
inline void bisGemalt(Gemalt& g)
{
    QTimer wecker;
    wecker.start(1000);
    const QDeadlineTimer frist(60'000);
    while (!g.gemalt) {
        if (frist.hasExpired()) {
            std::fprintf(stderr, "Das Fenster wurde nach 60 s nicht gemalt.\n");
            std::fflush(nullptr);
            std::_Exit(3);
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}

/// The reference programs' plain window: shown, and back once it has been painted.
inline void leeresFensterZeigen()
{
    Gemalt g;
    auto* fenster = new QWidget();
    fenster->resize(640, 480);
    fenster->installEventFilter(&g);
    fenster->show();
    bisGemalt(g);
}

/// The password of the demo user, handed to the test dialog in its environment.
inline const char* const KennwortVariable = "TESSARO_BENCH_KENNWORT";

/// The file to which each start of a dialog program appends where its CPU went (see
/// `PhasenSchreiben` in programm_start.h), handed to the program in its environment.
inline const char* const PhasenVariable = "TESSARO_BENCH_PHASEN";

} // namespace dialogbench
