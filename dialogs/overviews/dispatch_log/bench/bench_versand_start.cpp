// SPDX-License-Identifier: GPL-3.0-or-later
// The start of the dispatch log (bench_versand_programm) on a running tessaro-server with the
// demo installation, from process start to the first paint of the form with the default
// procedure switched; beside a plain Qt program that shows one window (bench_dialog_fenster).
// Each is a child process from start to end.
#include "framework/dialog/bench/start_vergleich.h"

int main(int argc, char** argv)
{
    dialogbench::StartVergleich v;
    v.name = "VersandprotokollStarten";
    v.programm = QStringLiteral("bench_versand_programm");
    v.text = "dispatch log start / plain window";
    return dialogbench::StartVergleichAusführen(argc, argv, v);
}
