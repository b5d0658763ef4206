// SPDX-License-Identifier: GPL-3.0-or-later
// The reference for the start of the test dialog: a plain Qt program, linked to Qt Widgets only,
// that shows one window and ends when it has been painted.
#include "framework/dialog/bench/erstes_bild.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

static const bool BibliothekenGeladen = (dialogbench::Zeitpunkt("Bibliotheken"), true);

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    dialogbench::Zeitpunkt("QApplication");
    dialogbench::leeresFensterZeigen();
    dialogbench::Zeitpunkt("gemalt");
    dialogbench::ZeitlinieSchreiben();
    std::fflush(nullptr);
    std::_Exit(0);
}
