// SPDX-License-Identifier: GPL-3.0-or-later
// The reference of the file statistics' start: a plain Qt program that makes the server calls
// of the program's start, read from TESSARO_BENCH_AUFZEICHNUNG, straight on the stand-in (whose
// socket lies in $TESSARO_RUNTIME_DIR) and shows one window; it ends when the window has been
// painted, 0 when calls were made.
#include "dialogs/overviews/file_statistics/bench/aufzeichnung.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    dateistatistikbench::ServerVerbinden();
    QFile f(qEnvironmentVariable(dateistatistikbench::AufzeichnungVariable));
    const int anzahl = f.open(QIODevice::ReadOnly)
        ? dateistatistikbench::Abspielen(f.readAll(), QStringLiteral("file_statistics"))
        : 0;
    if (anzahl == 0)
        std::fprintf(stderr, "Es wurden keine Aufrufe gelesen.\n");
    dialogbench::leeresFensterZeigen();
    std::fflush(nullptr);
    std::_Exit(anzahl > 0 ? 0 : 1);
}
