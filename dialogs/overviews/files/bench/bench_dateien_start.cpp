// SPDX-License-Identifier: GPL-3.0-or-later
// The file maintenance dialog beside plain Qt doing the same visible work in the same run,
// offscreen: the start of the insurer build's form (bench_dateien_programm) on a running
// tessaro-server with the demo installation, for a file of 200 messages, from process start to
// the form painted with those messages on the message tab; beside a plain Qt program that shows
// one window (bench_dialog_fenster). Each is a child process from start to end.
#include "framework/dialog/bench/start_vergleich.h"

namespace
{

/// A partner file of the demo hospital holding the first 200 messages; its number.
qint32 grosseDatei(platform::server::Datenbank& db)
{
    QSqlQuery q = db.ausführen(QStringLiteral("SELECT \"Nummer\" FROM \"Nachricht\" ORDER BY \"Nummer\""));
    QList<qint64> nachrichten;
    while (q.next() && nachrichten.size() < 200)
        nachrichten << q.value(0).toLongLong();
    q.finish();
    const qint32 nr = db.neueNummer(QStringLiteral("DateiKommunikationsPartner"));
    db.ausführen(
        QStringLiteral("INSERT INTO \"DateiKommunikationsPartner\" (\"Nummer\", \"Name\", \"EigentümerIK\", "
                       "\"EmpfängerIK\", \"Richtung\", \"StatusVerarbeitung\", \"VersandEinheitsTyp\", "
                       "\"AnzahlNachrichten\") VALUES (?, 'BENCH0000', '260100013', '101000015', 'S', 'O', 1, ?)"),
        {qlonglong(nr), nachrichten.size()});
    for (qsizetype i = 0; i < nachrichten.size(); ++i)
        db.ausführen(QStringLiteral("INSERT INTO \"NachrichtenZuordnung\" (\"Nummer\", \"Nachricht\", "
                                    "\"VersandEinheitsTyp\", \"DateiNr\", \"Position\") VALUES (?, ?, 1, ?, ?)"),
            {qlonglong(db.neueNummer(QStringLiteral("NachrichtenZuordnung"))),
                nachrichten[i],
                qlonglong(nr),
                qlonglong(i + 1)});
    return nr;
}

} // namespace

int main(int argc, char** argv)
{
    dialogbench::StartVergleich v;
    v.name = "DateiKrankenkasseStarten";
    v.programm = QStringLiteral("bench_dateien_programm");
    v.text = "file dialog start with 200 messages on tab 5 / plain window";
    v.vorbereiten = grosseDatei;
    v.umfang = platform::server::ServerOptionen::DemoUmfang::Installation;
    return dialogbench::StartVergleichAusführen(argc, argv, v);
}
