// SPDX-License-Identifier: GPL-3.0-or-later
// The provider billing of §300, §295, ASV and §115f in the demo installation.
#include "platform/server/demo_le_abrechnung.h"

#include "platform/automation/oa_date.h"
#include "platform/server/datenbank.h"
#include "platform/server/demo_dateien.h"
#include "platform/server/demo_kassengruppen.h"

#include <QDateTime>
#include <QSqlQuery>

namespace platform::server
{

using platform::automation::Variant;

namespace
{

using W = std::vector<std::pair<const char*, Variant>>;

struct Verfahren
{
    const char* tabelle;
    const char* präfix; ///< of the invoice numbers
    const char* gruppenFeld;
    qint32 typ; ///< dispatch-unit type of the insurer files
    qint32 gesetz;
    const char* dienst;
    const char* bezeichnung;
};

const Verfahren verfahren[] = {{"NachrichtenZusatz300",
                                   "R3",
                                   "IKKKG",
                                   21,
                                   6,
                                   "KP_NACHRICHTEN_ABGRENZEN_300",
                                   "Nachrichten abgrenzen §300 (Kostenträger)"},
    {"NachrichtenZusatz295",
        "A5",
        "IKKrankenkassenGruppe",
        16,
        10,
        "KP_NACHRICHTEN_ABGRENZEN_295",
        "Nachrichten abgrenzen §295 (Kostenträger)"},
    {"NachrichtenZusatzASV",
        "AV",
        "KKGIK",
        25,
        12,
        "KP_NACHRICHTEN_ABGRENZEN_ASV",
        "Nachrichten abgrenzen ASV (Kostenträger)"},
    {"NachrichtenZusatz115f",
        "HY",
        "KKGIK",
        27,
        11,
        "KP_NACHRICHTEN_ABGRENZEN_115F",
        "Nachrichten abgrenzen §115f (Kostenträger)"}};

bool vorhanden(Datenbank& db, const QString& sql, const QVariantList& werte = {})
{
    QSqlQuery q = db.ausführen(sql, werte);
    return q.next() && q.value(0).toLongLong() > 0;
}

} // namespace

void leistungserbringerAbrechnungDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen)
{
    // The facility's own IK bills ASV and §115f: the facility carries it as one more provider,
    // so that its providers are several.
    QSqlQuery haus = db.ausführen(QStringLiteral(
        "SELECT \"Nummer\", \"IK\", \"Name\", \"Straße\", \"PLZ\", \"Ort\" FROM \"Krankenhaus\" WHERE \"Nummer\" > 0 "
        "ORDER BY \"Nummer\""));
    if (!haus.next())
        return;
    const qint64 hausNr = haus.value(0).toLongLong();
    const QString hausIK = haus.value(1).toString();
    const QString hausName = haus.value(2).toString();
    const QString hausStraße = haus.value(3).toString(), hausPLZ = haus.value(4).toString(),
                  hausOrt = haus.value(5).toString();
    haus.finish();
    if (!vorhanden(db, QStringLiteral("SELECT COUNT(*) FROM \"Leistungserbringer\" WHERE \"IK\" = ?"), {hausIK}))
        einfügen("Leistungserbringer",
            W {{"IK", hausIK},
                {"Name", hausName + QStringLiteral(" Ambulanz")},
                // The hospital's outpatient department had no address: it has its hospital's.
                {"Straße", hausStraße},
                {"PLZ", hausPLZ},
                {"Ort", hausOrt},
                {"KrankenhausNr", int(hausNr)},
                {"Aktiv", true}});

    // Two paper acceptance offices; the files name one by its number, another by an insurer IK.
    // The first is known by the IK of its insurer record, which the workbench's paper list
    // offers: a code of its own showed there as "<nicht im Schlüsselverzeichnis enthalten>".
    const qint32 papier = einfügen("AdressenPapier",
        W {{"Name", QStringLiteral("Papierannahmestelle Nord")},
            {"Strasse", QString::fromUtf8("Große Elbstraße 12")},
            {"PLZ", QStringLiteral("22767")},
            {"Ort", QStringLiteral("Hamburg")},
            {"Kennung", QStringLiteral("109910001")}});
    einfügen("AdressenPapier",
        W {{"Name", QString::fromUtf8("Papierannahmestelle Süd")},
            {"Strasse", QStringLiteral("Leopoldstraße 3")},
            {"PLZ", QStringLiteral("80802")},
            {"Ort", QString::fromUtf8("München")},
            {"Kennung", QStringLiteral("PAS002")}});
    QSqlQuery kk
        = db.ausführen(QStringLiteral("SELECT \"IK\" FROM \"Krankenkasse\" WHERE \"Nummer\" > 0 ORDER BY \"Nummer\""));
    QStringList kassen;
    while (kk.next())
        kassen << kk.value(0).toString();
    kk.finish();
    if (kassen.isEmpty())
        return;

    const QDate heute = QDate::currentDate();
    int dateiNr = 0;
    for (const Verfahren& v : verfahren) {
        if (!vorhanden(db,
                QStringLiteral("SELECT COUNT(*) FROM \"Service\" WHERE \"Kennung\" = ?"),
                {QString::fromUtf8(v.dienst)}))
            einfügen("Service",
                W {{"Kennung", QString::fromUtf8(v.dienst)},
                    {"Bezeichnung", QString::fromUtf8(v.bezeichnung)},
                    {"Priorität", 4},
                    {"Zeitregel", QStringLiteral("d")},
                    {"Timeout", 600}});
        const QString tabelle = QString::fromUtf8(v.tabelle);
        // Only what the procedure's own demo left empty is filled.
        QSqlQuery q = db.ausführen(QStringLiteral(
            "SELECT \"Nummer\", \"NachrichtNr\", \"KrankenkassenIK\" FROM \"%1\" ORDER BY \"NachrichtNr\"")
                                       .arg(tabelle));
        std::vector<std::pair<qint64, qint32>> zeilen;
        std::vector<QString> zeilenKassen; // the insurer the procedure's own demo named
        while (q.next()) {
            zeilen.emplace_back(q.value(0).toLongLong(), qint32(q.value(1).toLongLong()));
            zeilenKassen.push_back(q.value(2).toString());
        }
        q.finish();
        // The workbench lists messages by their pre-system; those made without one get the first.
        db.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"Vorsystem\" = 1 WHERE \"Vorsystem\" IS NULL AND "
                                    "\"Nummer\" IN (SELECT \"NachrichtNr\" FROM \"%1\")")
                         .arg(tabelle));
        std::vector<qint32> gesendet;
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            const QDate datum = heute.addDays(-qint64(i % 12));
            const Variant tag = Variant::date(platform::automation::toOADate(QDateTime(datum, QTime(0, 0))));
            const QString nr = QString::fromUtf8(v.präfix) + QString::number(700000 + int(i));
            const QString kasse = zeilenKassen[i].isEmpty() ? kassen[int(i) % kassen.size()] : zeilenKassen[i];
            db.ausführen(QStringLiteral("UPDATE \"%1\" SET "
                                        "\"KrankenkassenIK\" = COALESCE(\"KrankenkassenIK\", ?), "
                                        "\"%2\" = COALESCE(\"%2\", ?), "
                                        "\"RechnungsNr\" = COALESCE(\"RechnungsNr\", ?), "
                                        "\"RechnungsNrIntern\" = COALESCE(\"RechnungsNrIntern\", ?), "
                                        "\"RechnungsNrExtern\" = COALESCE(\"RechnungsNrExtern\", ?), "
                                        "\"RechnungsDatum\" = COALESCE(\"RechnungsDatum\", ?), "
                                        "\"AbrechnungsDatum\" = COALESCE(\"AbrechnungsDatum\", ?) "
                                        "WHERE \"Nummer\" = ?")
                             .arg(tabelle, QString::fromUtf8(v.gruppenFeld)),
                // The group is the insurer's.
                {kasse,
                    demoKassengruppe(kasse),
                    nr,
                    nr,
                    QStringLiteral("E") + nr,
                    db.schreiben(tag, Spaltentyp::Date),
                    db.schreiben(tag, Spaltentyp::Date),
                    zeilen[i].first});
            // The prescription invoices carry what the cost management's invoice reader lists:
            // billing code, tariff, kind, amounts in cents and now and then a cancellation.
            if (tabelle == QLatin1String("NachrichtenZusatz300"))
                db.ausführen(QStringLiteral("UPDATE \"NachrichtenZusatz300\" SET "
                                            "\"AbrechnungsCode\" = COALESCE(\"AbrechnungsCode\", '10'), "
                                            "\"TarifKennzeichen\" = COALESCE(\"TarifKennzeichen\", '00000'), "
                                            "\"RechnungsArt\" = COALESCE(\"RechnungsArt\", '1'), "
                                            "\"Bruttobetrag\" = COALESCE(\"Bruttobetrag\", ?), "
                                            "\"Zuzahlung\" = COALESCE(\"Zuzahlung\", ?), "
                                            "\"Verarbeitungskennzeichen\" = COALESCE(\"Verarbeitungskennzeichen\", ?) "
                                            "WHERE \"Nummer\" = ?"),
                    {QString::number(1500 + 37 * int(i)),
                        QString::number(500 + int(i % 4) * 100),
                        i % 6 == 5 ? QStringLiteral("04") : QStringLiteral("01"),
                        zeilen[i].first});
            if (gesendet.size() < 3)
                gesendet.push_back(zeilen[i].second);
        }
        ++dateiNr;
        demoDateiSenden(db,
            einfügen,
            v.typ,
            v.gesetz,
            gesendet,
            // A §295 file's name carries its kind in characters 2 to 4 ("DRB" for the B files).
            (v.typ == 16 ? QStringLiteral("EDRB0%1%2") : QStringLiteral("TLE0%1%2"))
                .arg(dateiNr)
                .arg(QString::fromUtf8(v.präfix)),
            dateiNr % 2 ? QString::number(papier) : kassen.first());
    }
}

} // namespace platform::server
