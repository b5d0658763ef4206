// SPDX-License-Identifier: GPL-3.0-or-later
// file_statistics beside plain Qt in the same run, offscreen: the start of the program's main
// form (bench_dateistatistik_programm) with "-LÜCKE:" on a running tessaro-server with the demo
// installation, from process start to the first paint of the filled file-number page; beside a
// plain Qt program that shows one window (bench_dialog_fenster). Each is a child process.
#include "framework/dialog/bench/start_vergleich.h"

int main(int argc, char** argv)
{
    dialogbench::StartVergleich v;
    v.name = "DateistatistikStarten";
    v.programm = QStringLiteral("bench_dateistatistik_programm");
    v.text = "file_statistics start with -LÜCKE: to the filled gap page / plain window";
    v.umfang = platform::server::ServerOptionen::DemoUmfang::Installation;
    return dialogbench::StartVergleichAusführen(argc, argv, v);
}
