// SPDX-License-Identifier: GPL-3.0-or-later
// The reference for the start of the test dialog: a plain Qt program, linked to Qt Widgets only,
// that shows one window and ends when it has been painted.
#include "framework/dialog/bench/erstes_bild.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    dialogbench::Gemalt g;
    auto* fenster = new QWidget();
    fenster->resize(640, 480);
    fenster->installEventFilter(&g);
    fenster->show();
    dialogbench::bisGemalt(g);
    std::fflush(nullptr);
    std::_Exit(0);
}
