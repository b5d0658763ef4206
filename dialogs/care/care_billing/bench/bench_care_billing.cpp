// SPDX-License-Identifier: GPL-3.0-or-later
// care_billing beside plain Qt doing the same visible work in the same run, offscreen: the start
// of the program's main form (bench_care_billing_programm) on a running tessaro-server with the
// demo installation, for a billing message of 500 cases (each with three Einsätze), from process
// start to the first paint of the form with the message read and its case grid filled; beside a
// plain Qt program that shows one window (bench_dialog_fenster). Each is a child process from
// start to end.
#include "framework/dialog/bench/start_vergleich.h"
#include "platform/server/demo_105_pflege.h"

int main(int argc, char** argv)
{
    dialogbench::StartVergleich v;
    v.name = "CareBillingStarten";
    v.programm = QStringLiteral("bench_care_billing_programm");
    v.text = "care_billing start with a 500-case message / plain window";
    v.vorbereiten = [](platform::server::Datenbank& db) {
        return platform::server::pflege105NachrichtAnlegen(db, QStringLiteral("PLAA06"), 500);
    };
    return dialogbench::StartVergleichAusführen(argc, argv, v);
}
