// SPDX-License-Identifier: GPL-3.0-or-later
// otherprov_302 beside plain Qt doing the same visible work in the same run, offscreen: the
// start of the billing workbench (bench_otherprov_302_programm) on a running tessaro-server with
// the demo installation, started as other programs start it for a provider under §302, from
// process start to the first paint with the provider's §302 messages searched and listed; beside
// a plain Qt program that shows one window (bench_dialog_fenster). Each is a child process from
// start to end.
#include "framework/dialog/bench/start_vergleich.h"

int main(int argc, char** argv)
{
    dialogbench::StartVergleich v;
    v.name = "WerkbankStarten";
    v.programm = QStringLiteral("bench_otherprov_302_programm");
    v.text = "otherprov_302 start with a provider's §302 list / plain window";
    v.umfang = platform::server::ServerOptionen::DemoUmfang::Installation;
    return dialogbench::StartVergleichAusführen(argc, argv, v);
}
