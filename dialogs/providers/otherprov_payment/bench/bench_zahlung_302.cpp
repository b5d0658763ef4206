// SPDX-License-Identifier: GPL-3.0-or-later
// otherprov_payment beside plain Qt doing the same visible work in the same run, offscreen: the
// start of the program's main form (bench_otherprov_payment_programm) on a running
// tessaro-server with the demo installation, for a demo payment notice, from process start to
// the first paint of the form with the payment read and shown; beside a plain Qt program that
// shows one window (bench_dialog_fenster). Each is a child process from start to end.
#include "framework/dialog/bench/start_vergleich.h"
#include "platform/server/demo_302_klein.h"

int main(int argc, char** argv)
{
    dialogbench::StartVergleich v;
    v.name = "ZahlungssatzStarten";
    v.programm = QStringLiteral("bench_otherprov_payment_programm");
    v.text = "otherprov_payment start with a demo payment / plain window";
    v.vorbereiten = [](platform::server::Datenbank& db) { return platform::server::demo302ZahlungAnlegen(db); };
    return dialogbench::StartVergleichAusführen(argc, argv, v);
}
