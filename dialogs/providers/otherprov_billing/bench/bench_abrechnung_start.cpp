// SPDX-License-Identifier: GPL-3.0-or-later
// otherprov_billing beside plain Qt doing the same visible work in the same run, offscreen: the
// start of the program's main form (bench_otherprov_billing_programm) on a running
// tessaro-server with the demo installation, for a billing message of 50 cases, from process
// start to the first paint of the form with its case list filled; beside a plain Qt program
// that shows one window (bench_dialog_fenster). Each is a child process from start to end.
#include "framework/dialog/bench/start_vergleich.h"
#include "platform/server/demo_302_alt.h"

int main(int argc, char** argv)
{
    dialogbench::StartVergleich v;
    v.name = "AbrechnungsfälleStarten";
    v.programm = QStringLiteral("bench_otherprov_billing_programm");
    v.text = "otherprov_billing start with 50 billing cases / plain window";
    v.vorbereiten
        = [](platform::server::Datenbank& db) { return platform::server::demo302FallNachrichtAnlegen(db, 50); };
    return dialogbench::StartVergleichAusführen(argc, argv, v);
}
