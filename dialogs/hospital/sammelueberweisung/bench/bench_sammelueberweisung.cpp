// SPDX-License-Identifier: GPL-3.0-or-later
// "Sammelüberweisung" beside the work it cannot do without, in the same run, offscreen: the
// start of the program's main form (bench_sammelueberweisung_programm) on a running
// tessaro-server with the demo installation, for the demo's transfer of 200 invoices, from
// process start to the first paint of the form with the invoices shown; beside a plain Qt
// program that shows one window (bench_dialog_fenster). Each is a child process.
#include "framework/dialog/bench/start_vergleich.h"
#include "platform/server/datenbank.h"

#include <QSqlQuery>

int main(int argc, char** argv)
{
    dialogbench::StartVergleich v;
    v.name = "SammelüberweisungStarten";
    v.programm = QStringLiteral("bench_sammelueberweisung_programm");
    v.text = "Sammelüberweisung start with a 200-invoice transfer / plain window";
    v.umfang = platform::server::ServerOptionen::DemoUmfang::Installation;
    // The demo's largest transfer: its invoice rows are the RED segments stored.
    v.vorbereiten = [](platform::server::Datenbank& db) {
        QSqlQuery q = db.ausführen(
            QStringLiteral("SELECT MIN(\"Nummer\") FROM \"Nachricht\" WHERE \"NachrichtenKennung\" = 'SAMU06'"));
        return q.next() ? q.value(0).toInt() : 0;
    };
    v.umgebung = {{QStringLiteral("TESSARO_BENCH_RECHNUNGEN"), QStringLiteral("200")}};
    return dialogbench::StartVergleichAusführen(argc, argv, v);
}
