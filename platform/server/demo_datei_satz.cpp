// SPDX-License-Identifier: GPL-3.0-or-later
// The demo's transfer files in the states the file dialogs treat apart: a received file waiting
// for its reference-number sequence, one that could not be decrypted, a deleted one and a
// received one in error; each file gets its protocol, the sent ones the insurers' error
// messages and a backup copy of their interchange.
#include "platform/automation/oa_date.h"
#include "platform/server/datei_satz.h"
#include "platform/server/datenbank.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSqlQuery>

namespace platform::server
{

using platform::automation::Variant;

namespace
{

using W = std::vector<std::pair<const char*, Variant>>;

// The argument counts backwards from now, so a larger value is an earlier time: zeit(7200) lies
// two hours back. The clock is read on each call, so two calls with the same argument may differ
// slightly.
Variant zeit(qint64 sekundenZurück)
{
    return Variant::date(platform::automation::toOADate(QDateTime::currentDateTime().addSecs(-sekundenZurück)));
}

} // namespace

// Builds on rows that are already there: the IKs come from the first partner file, and the sent
// files and in-house files are read back from their tables. It has to run after those files exist.
// Only the service row is checked for presence; a second run would add the received files and the
// protocol rows again.
void dateiSatzDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, const QString& datenOrdner)
{
    // The owner of the lowest-numbered partner file is taken as the hospital and its recipient as
    // the insurer. That holds when this file is one the hospital sent, as dateiDemoFüllen creates
    // them.
    QSqlQuery q = db.ausführen(QStringLiteral("SELECT \"EigentümerIK\", \"EmpfängerIK\" FROM "
                                              "\"DateiKommunikationsPartner\" ORDER BY \"Nummer\""));
    // With no partner file there is no IK to work with, and the later parts for the service and
    // the in-house files are left out too.
    if (!q.next())
        return;
    const QString haus = q.value(0).toString();
    const QString kasse = q.value(1).toString();
    // The two values are copied out before the query is closed; after finish() they could no
    // longer be read from it.
    q.finish();

    // Received partner files in the states of their own.
    const std::tuple<const char*, const char*, int, const char*> empfangen[]
        = {{"W", "EAUF0007", 7, "Datei wartet auf fehlende Dateireferenznummern 5, 6"},
            {"X", "EAUF0008", 8, "Datei konnte nicht entschlüsselt werden"},
            {"L", "EAUF0009", 9, "Datei wurde gelöscht"},
            {"E", "EAUF0010", 10, "Datei wurde mit Fehlern eingelesen"}};
    // The same number serves as file reference and as transfer number. The first message fits its
    // file: reference 7 waits because 5 and 6 have not arrived.
    for (const auto& [status, name, referenz, meldung] : empfangen) {
        // The returned number links the protocol row below to this file. The times keep their
        // natural order: the transfer starts 7200 seconds ago, ends at 7100, and the protocol
        // entry follows at 7000.
        const qint32 nr = einfügen("DateiKommunikationsPartner",
            W {{"Name", QString::fromUtf8(name)},
                {"PhysischerDateiName", QString::fromUtf8(name)},
                {"EigentümerIK", haus},
                {"AbsenderIK", kasse},
                {"EmpfängerIK", haus},
                {"PhysikalischerEmpfängerIK", haus},
                {"Richtung", QStringLiteral("E")},
                {"StatusVerarbeitung", QString::fromUtf8(status)},
                {"Bereich", QStringLiteral("301")},
                {"GesetzesVorlage", 1},
                {"VersandEinheitsTyp", 1},
                {"DateiReferenzNr", referenz},
                {"Transfernummer", referenz},
                {"Verfahrenskennung", QStringLiteral("EAUF0")},
                {"Kompression", false},
                {"Verschlüsselung", true},
                {"ElektronischeUnterschrift", true},
                {"AnzahlVersuche", 1},
                {"AnzahlNachrichten", 0},
                {"AnzahlNachrichtenOk", 0},
                {"AnzahlNachrichtenFehler", 0},
                {"AnzahlZeilenDefekt", 0},
                {"TestDaten", false},
                {"Bereitstellung", zeit(7200)},
                {"ÜbertragungBeginn", zeit(7200)},
                {"ÜbertragungEnde", zeit(7100)}});
        // A protocol row finds its file by table name and number together, because the same column
        // also takes numbers of DateiInhausPartner further down.
        einfügen("DateiProtokoll",
            W {{"DateiTabelle", QStringLiteral("DateiKommunikationsPartner")},
                {"Datei", int(nr)},
                {"Zeitpunkt", zeit(7000)},
                {"Meldung", QString::fromUtf8(meldung)},
                {"Service", QStringLiteral("Service: Einlesen")}});
    }

    // The sent files: a protocol that ends with the transfer, an order file and a backup copy.
    QSqlQuery gesendet = db.ausführen(QStringLiteral("SELECT \"Nummer\", \"Name\", \"Inhalt\" FROM "
                                                     "\"DateiKommunikationsPartner\" WHERE \"Richtung\" = 'S' "
                                                     "ORDER BY \"Nummer\""));
    // The rows are collected first, so that the updates below do not change the table while a
    // query is still reading from it. The contents of all sent files are in memory during this
    // time.
    std::vector<std::tuple<qint32, QString, QByteArray>> dateien;
    while (gesendet.next())
        dateien.emplace_back(
            qint32(gesendet.value(0).toLongLong()), gesendet.value(1).toString(), gesendet.value(2).toByteArray());
    gesendet.finish();
    const QString& ordner = datenOrdner;
    for (const auto& [nr, name, inhalt] : dateien) {
        // All three entries lie one hour back, with hardly any difference between them, so their
        // sequence rests on the order in which they are inserted.
        for (const auto& [meldung, service] : {std::pair {"Datei wurde erstellt", "Service: Versenden"},
                 std::pair {"Datei wurde verschlüsselt und signiert", "Service: Versenden"},
                 std::pair {"Datei wurde ohne Fehler verschickt", "Service: Versenden"}})
            einfügen("DateiProtokoll",
                W {{"DateiTabelle", QStringLiteral("DateiKommunikationsPartner")},
                    {"Datei", int(nr)},
                    {"Zeitpunkt", zeit(3600)},
                    {"Meldung", QString::fromUtf8(meldung)},
                    {"Service", QString::fromUtf8(service)}});
        // The values are bound by position and must stay in the order of the ten placeholders. A
        // content of 2000 bytes is recorded as 2000 bytes of user data and 2512 bytes sent.
        // Reference and transfer number become the file's own number, replacing what was there, so
        // sent files with chosen reference numbers, such as those of dateistatistikDemoFüllen,
        // have to be added after this step.
        db.ausführen(
            QStringLiteral("UPDATE \"DateiKommunikationsPartner\" SET \"Verfahrenskennung\" = ?, "
                           "\"Kompression\" = ?, \"Verschlüsselung\" = ?, \"ElektronischeUnterschrift\" = ?, "
                           "\"AnzahlVersuche\" = 1, \"DateiGrößeNutzdaten\" = ?, \"DateiGrößeSendedaten\" = ?, "
                           "\"DateiReferenzNr\" = ?, \"Transfernummer\" = ?, \"Bereitstellung\" = ? "
                           "WHERE \"Nummer\" = ?"),
            {QStringLiteral("EAUF0"),
                db.schreiben(Variant(false), Spaltentyp::Boolean),
                db.schreiben(Variant(true), Spaltentyp::Boolean),
                db.schreiben(Variant(true), Spaltentyp::Boolean),
                qlonglong(inhalt.size()),
                qlonglong(inhalt.size() + 512),
                qlonglong(nr),
                qlonglong(nr),
                db.schreiben(zeit(3600), Spaltentyp::Date),
                qlonglong(nr)});
        // The file number is a folder of its own in the path, so two files of the same name do not
        // overwrite each other's copy.
        const QString sicherung
            = ordner + QStringLiteral("/Sicherung/DateiKommunikationsPartner/") + QString::number(nr);
        // A file without content gets neither folder nor copy. mkpath creates missing parent
        // folders and also succeeds when the folder exists; if it fails, only the copy is left out
        // and the database rows stay.
        if (!inhalt.isEmpty() && QDir().mkpath(sicherung)) {
            QFile f(sicherung + QLatin1Char('/') + name);
            // WriteOnly truncates, so a copy left from an earlier run is replaced and not appended
            // to.
            if (f.open(QIODevice::WriteOnly))
                f.write(inhalt);
        }
    }

    // The insurers' error messages belong to the first file sent without fault.
    QSqlQuery ok = db.ausführen(QStringLiteral("SELECT MIN(\"Nummer\") FROM \"DateiKommunikationsPartner\" WHERE "
                                               "\"Richtung\" = 'S' AND \"StatusVerarbeitung\" = 'O'"));
    // MIN without a matching row still answers one row, holding NULL, which converts to 0. So 0
    // stands for "no such file" in both cases and the test below covers them.
    const qint32 fehlerDatei = ok.next() ? qint32(ok.value(0).toLongLong()) : 0;
    ok.finish();
    if (fehlerDatei > 0) {
        QSqlQuery fehl = db.ausführen(QStringLiteral("SELECT \"Nummer\" FROM \"Nachricht\" WHERE "
                                                     "\"NachrichtenKennung\" = 'FEHL' ORDER BY \"Nummer\""));
        std::vector<qint32> nummern;
        // At most the two lowest-numbered messages are taken; with one message there is one link,
        // with none there are no links.
        while (fehl.next() && nummern.size() < 2)
            nummern.push_back(qint32(fehl.value(0).toLongLong()));
        fehl.finish();
        for (qint32 n : nummern)
            einfügen("DateiFehlerNachricht",
                W {{"DateiTabelle", QStringLiteral("DateiKommunikationsPartner")},
                    {"Datei", int(fehlerDatei)},
                    {"Nachricht", int(n)}});
    }

    // The service that writes the acknowledgements of sent files.
    QSqlQuery dienst = db.ausführen(
        QStringLiteral("SELECT COUNT(*) FROM \"Service\" WHERE \"Kennung\" = 'KP_NACHRICHTEN_QUITTIEREN'"));
    // The row is added only when its Kennung is absent, so an installation that already has the
    // service keeps its own settings.
    const bool dienstDa = dienst.next() && dienst.value(0).toInt() > 0;
    dienst.finish();
    if (!dienstDa)
        einfügen("Service",
            W {{"Kennung", QStringLiteral("KP_NACHRICHTEN_QUITTIEREN")},
                {"Bezeichnung", QStringLiteral("Nachrichten quittieren (Kostenträger)")},
                {"Programm", QStringLiteral("TSQuittieren.exe")},
                {"Priorität", 4},
                {"Zeitregel", QStringLiteral("d")},
                {"Timeout", 600}});

    // In-house files: the hospital's delivery carries a note and its intake protocol.
    QSqlQuery inhaus
        = db.ausführen(QStringLiteral("SELECT \"Nummer\" FROM \"DateiInhausPartner\" ORDER BY \"Nummer\""));
    // As with the sent files, the numbers are gathered and the query closed before anything is
    // written.
    std::vector<qint32> inhausDateien;
    while (inhaus.next())
        inhausDateien.push_back(qint32(inhaus.value(0).toLongLong()));
    inhaus.finish();
    for (qint32 nr : inhausDateien)
        for (const char* meldung : {"Datei wurde eingelesen", "Datei wurde vorgeprüft"})
            einfügen("DateiProtokoll",
                W {{"DateiTabelle", QStringLiteral("DateiInhausPartner")},
                    {"Datei", int(nr)},
                    {"Zeitpunkt", zeit(5400)},
                    {"Meldung", QString::fromUtf8(meldung)},
                    {"Service", QStringLiteral("Service: Einlesen")}});
    // The query is ordered by number, so front() is the oldest number and the only file that gets
    // the note. The test is needed because front() on an empty vector is undefined. The line break
    // inside the text makes it two note lines in one column.
    if (!inhausDateien.empty())
        db.ausführen(QStringLiteral("UPDATE \"DateiInhausPartner\" SET \"HinweisZeilen\" = ? WHERE \"Nummer\" = ?"),
            {QStringLiteral("Vom KIS nachgeliefert.\nRückfrage an die Patientenverwaltung."),
                qlonglong(inhausDateien.front())});
}

} // namespace platform::server
