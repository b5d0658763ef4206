// SPDX-License-Identifier: GPL-3.0-or-later
// The start of the dispatch list (bench_outbox_view_programm) on a running tessaro-server with the
// demo installation, from process start to the first paint of the form with the default
// procedure switched; beside a plain Qt program that shows one window (bench_dialog_fenster).
// Each is a child process from start to end.
#include "framework/dialog/bench/start_vergleich.h"

int main(int argc, char** argv)
{
    dialogbench::StartVergleich v;
    v.name = "VersandlisteStarten";
    v.programm = QStringLiteral("bench_outbox_view_programm");
    v.text = "outbox_view start / plain window";
    return dialogbench::StartVergleichAusführen(argc, argv, v);
}
