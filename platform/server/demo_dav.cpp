// SPDX-License-Identifier: GPL-3.0-or-later
// The demo's acceptance offices: the northern office with orders, login and setting, and a
// chain of two offices whose first hands its files to the second as external distributor.
#include "platform/server/demo_dav.h"

#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"

#include <QSqlQuery>

namespace platform::server
{

using platform::automation::SafeArray;
using platform::automation::Variant;
using W = std::vector<std::pair<const char*, Variant>>;

namespace
{

// Gives a full hour on a day counted from today, as an automation date. Negative days lie in the
// past: filled on 10 March, zeitpunkt(-1, 6) is 9 March, 06:00. The hour must be 0 to 23; with any
// other value QTime is invalid and QDateTime falls back to midnight without an error.
Variant zeitpunkt(int tage, int stunde)
{
    return Variant::date(
        platform::automation::toOADate(QDateTime(QDate::currentDate().addDays(tage), QTime(stunde, 0))));
}

// Reads a single number: the first column of the first row. The result is 0 when there is no row,
// and also when the value is NULL or not a number, so a caller can take 0 only as "nothing found".
qint32 zahl(Datenbank& db, const QString& sql)
{
    QSqlQuery q = db.ausführen(sql);
    // The query stands before its first row until next() is called, so value() may be read only
    // after next() has returned true.
    return q.next() ? q.value(0).toInt() : 0;
}

} // namespace

// The northern office must already be in the database, since it is only updated here; everything
// else is inserted without looking for existing rows, so this belongs in a single run on a fresh
// demo.
void davDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen)
{
    const qint32 nord = zahl(db, QStringLiteral("SELECT \"Nummer\" FROM \"DAV\" WHERE \"Kennung\" = '109900019'"));
    // Without the northern office nothing at all is written, not even the other offices further
    // down, which do not depend on it.
    if (nord == 0)
        return;
    // The values are bound by position: twelve for the SET columns in their order, then the
    // office's number for the WHERE. A new column needs its placeholder and its value at the same
    // place. The note is an array, so it goes through schreiben() to get the form of an array
    // column; its first element is null and the text lines follow.
    db.ausführen(
        QStringLiteral("UPDATE \"DAV\" SET \"Straße\" = ?, \"PLZ\" = ?, \"Telefon\" = ?, \"Ansprechpartner\" = ?, "
                       "\"AnsprechpartnerTelefon\" = ?, \"AnzahlKontakte\" = ?, \"ZeitberechnungFehler\" = ?, "
                       "\"SecurityTyp\" = ?, \"ZertifikatSatzendeKennung\" = ?, \"IsAOKDAV\" = ?, "
                       "\"DefaultRZIK\" = ?, \"HinweisText\" = ? WHERE \"Nummer\" = ?"),
        {QStringLiteral("Hafenstraße 12"),
            QStringLiteral("24103"),
            QStringLiteral("0431 98765-0"),
            QStringLiteral("Frau Annahme"),
            QStringLiteral("0431 98765-12"),
            3,
            QStringLiteral("Stunde + 2"),
            QStringLiteral("PKCS#7"),
            QStringLiteral("0D0A"),
            false,
            QStringLiteral("661430046"),
            db.schreiben(Variant(SafeArray::of({Variant::null(),
                             Variant(QStringLiteral("Annahme werktags bis 18 Uhr.")),
                             Variant(QStringLiteral("Störungen an die Hotline melden."))})),
                Spaltentyp::Array),
            qlonglong(nord)});

    // The service numbers are looked up by identification, as they are for the office. Here 0 does
    // not end the filling: the order is then stored with service 0.
    const qint32 senden = zahl(
        db, QStringLiteral("SELECT \"Nummer\" FROM \"Service\" WHERE \"Kennung\" = 'KP_NACHRICHTENDATEI_SENDEN'"));
    const qint32 protokoll = zahl(
        db, QStringLiteral("SELECT \"Nummer\" FROM \"Service\" WHERE \"Kennung\" = 'IP_KP_SENDEPROTOKOLL_DRUCKEN'"));
    // ObjektKlasse and ObjektNr together tie the order to the northern office. Its times are
    // relative to the day of filling, so it began 30 days ago and last ran yesterday at 6,
    // whenever the demo is set up.
    einfügen("Dauerauftrag",
        W {{"Typ", QStringLiteral("DAV")},
            {"ObjektKlasse", QStringLiteral("DAV")},
            {"ObjektNr", nord},
            {"Kennung", QStringLiteral("DAV.SENDEN")},
            {"Bezeichnung", QStringLiteral("DAV.SENDEN")},
            {"SperrKennzeichen", false},
            {"StartZeitpunkt", zeitpunkt(-30, 6)},
            {"LetzterZeitpunkt", zeitpunkt(-1, 6)},
            {"ZeitBerechnung", QStringLiteral("Tag + 1")},
            {"Service", senden},
            {"Parameter", SafeArray::of({Variant::null(), Variant(QStringLiteral("$IK$"))})},
            {"Eingeplant", true},
            {"TatsächlicherLetzterZeitpunkt", zeitpunkt(-1, 6)}});
    // The counterpart to the order above: it has the same times but is not scheduled and has no
    // actual last run, so the demo holds both states. The parameters form a plain list after a
    // leading null; leaving one out would move all those behind it.
    einfügen("Dauerauftrag",
        W {{"Typ", QStringLiteral("DAV")},
            {"ObjektKlasse", QStringLiteral("DAV")},
            {"ObjektNr", nord},
            {"Kennung", QStringLiteral("DAV.PROTOKOLL")},
            {"Bezeichnung", QStringLiteral("DAV.PROTOKOLL")},
            {"SperrKennzeichen", false},
            {"StartZeitpunkt", zeitpunkt(-30, 6)},
            {"LetzterZeitpunkt", zeitpunkt(-1, 6)},
            {"ZeitBerechnung", QStringLiteral("Tag + 1")},
            {"Service", protokoll},
            {"Parameter",
                SafeArray::of({Variant::null(),
                    Variant(QStringLiteral("$startzeitpunkt$")),
                    Variant(QStringLiteral("$letzterzeitpunkt$")),
                    Variant(QString()),
                    Variant(QStringLiteral("$IK$")),
                    Variant(QStringLiteral("1")),
                    Variant(QStringLiteral("1")),
                    Variant(QStringLiteral("0")),
                    Variant(QStringLiteral("0"))})},
            {"Eingeplant", false}});
    // This row is written with plain SQL and not through the row writer, so its number has to be
    // drawn here with neueNummer(). Only that number and the partner are bound. The doubled
    // backslashes are C++ escapes; the stored path has single ones.
    db.ausführen(
        QStringLiteral("INSERT INTO \"ResponderLogin\" (\"Nummer\", \"PartnerKlasse\", \"Partner\", \"Kennung\", "
                       "\"LoginName\", \"LoginPasswort\", \"LoginAccount\", \"Verzeichnis\", "
                       "\"VerzeichnisAccess\", \"Netzadressen\", \"x25AbsenderTyp\", \"x25AbsenderDaten\", "
                       "\"x25EmpfängerTyp\", \"x25EmpfängerDaten\", \"x25CallUserData\") "
                       "VALUES (?, 'DAV', ?, '', 'DAVNORD', 'demo-responder', 'TESSARO', "
                       "'C:\\Tessaro\\Responder\\DAVNORD\\', 'rcpa', '', 'I', '109900019', 'K', '', '')"),
        {qlonglong(db.neueNummer(QStringLiteral("ResponderLogin"))), qlonglong(nord)});

    // Files per transfer: a setting per office identification.
    einfügen("EinstellungsTyp",
        W {{"Kennung", QStringLiteral("DATEIEN_PRO_ÜBERTRAGUNG")},
            {"Bezeichnung", QStringLiteral("Dateien pro Übertragung")},
            {"DatenTyp", 2},
            {"ReferenzObjektTyp1", 0},
            {"ReferenzObjektTyp2", 0},
            {"Beschreibung", QStringLiteral("Anzahl der Dateien, die je Übertragung an die DAV gesendet werden")},
            {"DefaultWert", QStringLiteral("1")}});
    // The setting refers to the office by its identification, not by its row number as the orders
    // do. Kennung and the type 2 repeat those of the setting type above, so change both rows
    // together.
    einfügen("Einstellung",
        W {{"Kennung", QStringLiteral("DATEIEN_PRO_ÜBERTRAGUNG")},
            {"Referenz1", QStringLiteral("109900019")},
            {"Referenz2", QStringLiteral("0")},
            {"Wert", QStringLiteral("1")},
            {"Typ", 2}});

    // The chain: the southern office hands its files to the western one.
    const qint32 west = einfügen("DAV",
        W {{"IK", QStringLiteral("590533311")},
            {"Kennung", QStringLiteral("590533311")},
            {"Name", QStringLiteral("Datenannahmestelle West")},
            {"Ort", QStringLiteral("Düsseldorf")},
            {"SecurityTyp", QStringLiteral("DEFAULT")},
            {"Hinweis", QStringLiteral("10.20.30.40 3001")},
            {"IsAnzeige", true}});
    // ExternerVerteiler holds the row number that the insertion of the western office returned, so
    // that office has to be inserted first.
    einfügen("DAV",
        W {{"IK", QStringLiteral("109905003")},
            {"Kennung", QStringLiteral("109905003")},
            {"Name", QStringLiteral("Datenannahmestelle Süd")},
            {"Ort", QStringLiteral("München")},
            {"SecurityTyp", QStringLiteral("KALVORI")},
            {"ExternerVerteiler", west},
            {"IsAnzeige", true}});
    // An office outside the FTAM/TCP list, reached over X.400, whose note names a TCP address:
    // the channel evaluation offers it in both activation menus.
    const SafeArray x400 = SafeArray::of({Variant::null(),
        Variant(SafeArray::of({Variant(QStringLiteral("*")),
            Variant(QStringLiteral("109977711")),
            Variant(qint16(0)),
            Variant(false),
            Variant(QStringLiteral("X400")),
            Variant(qint32(0)),
            Variant::byte(0),
            Variant(SafeArray::of({Variant::null()}))}))});
    // The identification 109977711 stands in IK, in Kennung and again inside the communication
    // entry built above; a change has to reach all three.
    einfügen("DAV",
        W {{"IK", QStringLiteral("109977711")},
            {"Kennung", QStringLiteral("109977711")},
            {"Name", QStringLiteral("Datenannahmestelle Ost")},
            {"Ort", QStringLiteral("Leipzig")},
            {"Hinweis", QStringLiteral("10.20.30.41 3002")},
            {"Kommunikation", Variant(x400)},
            {"IsAnzeige", true}});
    // Of the four offices inserted here this is the only one with IsAnzeige false.
    einfügen("DAV",
        W {{"IK", QStringLiteral("108018007")},
            {"Kennung", QStringLiteral("108018007")},
            {"Name", QStringLiteral("Datenannahmestelle alt")},
            {"Ort", QStringLiteral("Bonn")},
            {"IsAnzeige", false}});
}

} // namespace platform::server
