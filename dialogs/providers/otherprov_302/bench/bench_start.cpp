// SPDX-License-Identifier: GPL-3.0-or-later
// otherprov_302 beside plain Qt doing the same visible work in the same run, offscreen: the
// start of the billing workbench (bench_otherprov_302_programm) on a running tessaro-server with
// the demo installation, started as other programs start it for a provider under §302, from
// process start to the first paint with the provider's §302 messages of the last two weeks
// searched and listed; beside a plain Qt program that shows one window (bench_dialog_fenster).
// Each is a child process from start to end.
#include "framework/dialog/bench/start_vergleich.h"
#include "platform/automation/oa_date.h"

#include <QDateTime>

int main(int argc, char** argv)
{
    dialogbench::StartVergleich v;
    v.name = "WerkbankStarten";
    v.programm = QStringLiteral("bench_otherprov_302_programm");
    v.text = "otherprov_302 start with a provider's §302 list / plain window";
    v.umfang = platform::server::ServerOptionen::DemoUmfang::Installation;
    // The provider of a facility with the most §302 invoices of the default window of 14 days;
    // its IK goes to the program in place of a message number.
    v.vorbereiten = [](platform::server::Datenbank& db) {
        using platform::automation::Variant;
        const Variant grenze
            = Variant::date(platform::automation::toOADate(QDateTime(QDate::currentDate().addDays(-14), QTime(0, 0))));
        QSqlQuery q = db.ausführen(
            QStringLiteral(
                "SELECT z.\"LeistungsErbringerIK\", COUNT(*) FROM \"NachrichtenZusatz302\" z JOIN "
                "\"Leistungserbringer\" l ON l.\"IK\" = z.\"LeistungsErbringerIK\" WHERE l.\"KrankenhausNr\" "
                "> 0 AND z.\"AbrechnungsDatum\" >= ? GROUP BY z.\"LeistungsErbringerIK\" ORDER BY 2 DESC"),
            {db.schreiben(grenze, platform::server::Spaltentyp::Date)});
        return q.next() ? qint32(q.value(0).toString().toInt()) : 0;
    };
    return dialogbench::StartVergleichAusführen(argc, argv, v);
}
