// SPDX-License-Identifier: GPL-3.0-or-later
// For the two programs whose start bench_dialog times: waits for a window's first paint.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace dialogbench
{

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

/// Runs the event loop one pass at a time until the window has been painted: work the program
/// queues for after its first paint is not counted.
inline void bisGemalt(Gemalt& g)
{
    while (!g.gemalt)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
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
