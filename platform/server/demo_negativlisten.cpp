// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/server/demo_negativlisten.h"

#include "platform/server/datenbank.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QSqlQuery>

namespace platform::server
{

using platform::automation::Variant;

// Prepares the demo for the list dialogs in two independent steps, one in the database and one on
// disk. Both start from the same list of folder keys: the first step adds a standing order for the
// leading ten keys, the second creates a folder for each key and may put CSV files into them. The
// file step builds one text per client from that client's messages and writes it under several
// names, so those lists hold the same rows. The order of the keys matters, because the standing
// orders are taken by position.
QStringList negativlistenVerzeichnisse()
{
    return {QStringLiteral("NEGATIVLISTE3011"),
        QStringLiteral("NEGATIVLISTE3014"),
        QStringLiteral("NEGATIVLISTE3014XML"),
        QStringLiteral("NEGATIVLISTE302"),
        QStringLiteral("NEGATIVLISTE295"),
        QStringLiteral("NEGATIVLISTE105"),
        QStringLiteral("NEGATIVLISTE300"),
        QStringLiteral("NEGATIVLISTEDALE"),
        QStringLiteral("NEGATIVLISTEASV"),
        QStringLiteral("NEGATIVLISTE115F"),
        QStringLiteral("NEGATIVLISTEPKV"),
        QStringLiteral("NICHTVERSENDET"),
        QStringLiteral("NICHTVERSENDET3011"),
        QStringLiteral("VERSENDEPROTOKOLL"),
        QStringLiteral("NICHTVERSANDLISTE"),
        QStringLiteral("ABSAGENLISTE"),
        QStringLiteral("NACHRICHTENLISTE"),
        QStringLiteral("ZAHLLISTE"),
        QStringLiteral("RECHNUNGSLISTE")};
}

// The service number is looked up once and shared by the new orders, so the Service row has to
// exist before this runs. Without it the orders are still inserted, with a null service.
void negativlistenDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen)
{
    // One order per negative-list folder of a procedure: the dialog orders new lists by them. The
    // lists are written by the processing-status service, the one of an order already there.
    QSqlQuery dienst = db.ausführen(QStringLiteral("SELECT \"Nummer\" FROM \"Service\" WHERE \"Kennung\" = ?"),
        {QStringLiteral("VERARBEITUNGSSTATUS")});
    const Variant service = dienst.next() ? Variant(qint32(dienst.value(0).toLongLong())) : Variant::null();
    // The first ten keys run from NEGATIVLISTE3011 to NEGATIVLISTE115F; NEGATIVLISTEPKV is the
    // eleventh and gets no order. A key inserted further up the list would push another one out of
    // this range.
    for (const QString& kennung : negativlistenVerzeichnisse().mid(0, 10)) {
        QSqlQuery da = db.ausführen(
            QStringLiteral("SELECT COUNT(*) FROM \"Dauerauftrag\" WHERE UPPER(\"Kennung\") = ?"), {kennung});
        // An order that already has this key, in whatever letter case, is left as it is, so a
        // second run adds no duplicate.
        if (da.next() && da.value(0).toInt() > 0)
            continue;
        einfügen("Dauerauftrag",
            {{"Typ", Variant(QStringLiteral("DA"))},
                {"Kennung", Variant(kennung)},
                {"Bezeichnung", Variant(QStringLiteral("Liste ") + kennung)},
                {"ObjektNr", Variant(0)},
                {"Zeitregel", Variant(QStringLiteral("t"))},
                {"Aktiv", Variant(true)},
                {"SperrKennzeichen", Variant(false)},
                // 'Stunde = 1' in the token form of the time-expression language.
                {"ZeitBerechnung", Variant(QStringLiteral("FR@0001"))},
                {"Service", service}});
    }
    einfügen("Einstellung",
        {{"Kennung", Variant(QStringLiteral("Nachrichten_D_In_NegativListe"))},
            {"Referenz1", Variant(QString())},
            {"Referenz2", Variant(QString())},
            {"Wert", Variant(QStringLiteral("False"))},
            {"Typ", Variant(11)}});
}

namespace
{

// Replaces an existing file completely. It creates no folder: when the file can't be opened,
// nothing is written and the caller isn't told.
void schreiben(const QString& pfad, const QString& text)
{
    QFile datei(pfad);
    if (datei.open(QIODevice::WriteOnly | QIODevice::Truncate))
        datei.write(text.toLatin1()); // the list jobs write their files in the server's 8-bit code
}

// One message as the lists need it: the number goes to the KTSNummer column, the type to
// NachrichtenTyp and the status to Status, unless the row pattern overrides it.
struct Meldung
{
    qint64 nummer;
    QString typ;
    QString status;
};

} // namespace

void negativlistenDateienSchreiben(Datenbank& db, const QString& ordner, bool nachrichten, bool kasse)
{
    // The key is appended directly, so `ordner` has to end with a separator. The folders come
    // first because schreiben() can't create them; mkpath() also accepts folders that already
    // exist.
    for (const QString& kennung : negativlistenVerzeichnisse())
        QDir().mkpath(ordner + kennung);
    if (!nachrichten)
        return;

    // Eleven columns. Each row built below has to keep the same count, including the one that
    // names a file.
    const QString kopf = QStringLiteral("IKMandant,KTSNummer,NachrichtenTyp,Name,Vorname,AufnahmeNr,Status,Fehlertext,"
                                        "Aufnahmedatum,IKKasse,NameKasse\r\n");
    // The clients' lists: an insurer's clients are insurers, whose partners are the hospitals.
    QSqlQuery häuser
        = db.ausführen(kasse ? QStringLiteral("SELECT \"Nummer\", \"IK\" FROM \"Krankenkasse\" WHERE "
                                              "\"Nummer\" > 0 ORDER BY \"Nummer\" LIMIT 2")
                             : QStringLiteral("SELECT \"Nummer\", \"IK\" FROM \"Krankenhaus\" ORDER BY \"Nummer\""));
    // The names are ready-made CSV fields: the one with a comma carries its own quotes, without
    // which it would split into two columns.
    const QString partner[2][2] = {{QStringLiteral("101000015"), QStringLiteral("\"Musterkasse Nord, Hamburg\"")},
        {QStringLiteral("102000026"), QStringLiteral("Betriebskrankenkasse Süd")}};
    const QString häuserAlsPartner[2][2]
        = {{QStringLiteral("260100013"), QStringLiteral("\"Klinikum Musterstadt, Musterstadt\"")},
            {QStringLiteral("260100024"), QStringLiteral("St. Jürgen Krankenhaus")}};
    // Both arrays have the same type, so this binds to the chosen one without a copy.
    const auto& gegenüber = kasse ? häuserAlsPartner : partner;
    int haus = 0;
    while (häuser.next()) {
        const qlonglong mandant = häuser.value(0).toLongLong();
        const QString ik = häuser.value(1).toString();
        QList<Meldung> meldungen;
        QSqlQuery q = db.ausführen(QStringLiteral("SELECT \"Nummer\", \"NachrichtenKennung\", \"NachrichtStatus\" FROM "
                                                  "\"Nachricht\" WHERE \"Mandant\" = ? ORDER BY \"Nummer\""),
            {mandant});
        // Takes the 24 messages with the lowest numbers at most; a client without messages still
        // gets its files, with just the header and the file row.
        while (q.next() && meldungen.size() < 24)
            meldungen << Meldung {q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString()};
        // A fixed start keeps the dates independent of the day the demo is built. Row i is dated i
        // days later, so a full list ends on 24.03.2025.
        const QDate tag(2025, 3, 1);
        QString text = kopf;
        int i = 0;
        // The index alone decides the special cases: with 24 rows, 3, 10 and 17 get "D", 5 and 16
        // get "H", and the rest keep the status of their message.
        for (const Meldung& m : meldungen) {
            const QString abteilung = i % 3 == 0 ? QStringLiteral("0100") : QStringLiteral("1500");
            // Every fourth row holds a comma and a doubled quote inside its quoted fields; a few
            // are held in "D" or "H".
            const QString status = i % 7 == 3 ? QStringLiteral("D") : i % 11 == 5 ? QStringLiteral("H") : m.status;
            // Written with CSV escaping: a reader gets Müller, gen. "Lüdenscheid" back as one
            // field. Row 1 is plain "Patient2".
            const QString name = i % 4 == 0 ? QStringLiteral("\"Müller, gen. \"\"Lüdenscheid\"\"\"")
                                            : QStringLiteral("Patient%1").arg(i + 1);
            // At an insurer the lists say that the hospital has not answered.
            const QString zeile = QStringLiteral("%1,%2,%3,%4,Demo,%5,%6,\"Keine Antwort ")
                + (kasse ? QStringLiteral("des Krankenhauses") : QStringLiteral("der Kasse"))
                + QStringLiteral(" (Abt. %7), Eingelesen am %8\",%9,%10,%11\r\n");
            // Each arg() call fills the lowest markers still open, so the order is fixed: client,
            // number, then five texts for %3 to %7, then %8 to %11. The admission number of row 0
            // becomes "A-0100", and %8 and %9 receive the same day.
            text
                += zeile.arg(ik)
                       .arg(m.nummer)
                       .arg(
                           m.typ, name, QStringLiteral("A-%1").arg(100 + i, 4, 10, QLatin1Char('0')), status, abteilung)
                       .arg(tag.addDays(i).toString(QStringLiteral("dd.MM.yyyy")),
                           tag.addDays(i).toString(QStringLiteral("dd.MM.yyyy")),
                           gegenüber[i % 2][0],
                           gegenüber[i % 2][1]);
            ++i;
        }
        // A row that names a file, not a message, and one of another client: neither is shown.
        text += QStringLiteral("%1,DATEI0001,,,,,,Datei ohne Nachricht,,,\r\n").arg(ik);
        for (const char* verzeichnis :
            {"NEGATIVLISTE3011", "NEGATIVLISTE3014XML", "NEGATIVLISTE302", "NEGATIVLISTEDALE"}) {
            const QString v = QString::fromUtf8(verzeichnis);
            // "NEGATIVLISTE" has 12 letters, so NEGATIVLISTE3014XML leaves "3014XML" and the file
            // name starts with "Negativliste3014XML".
            const QString teil = QStringLiteral("Negativliste") + v.mid(12);
            schreiben(
                ordner + v + QStringLiteral("/") + teil + QStringLiteral(" ") + ik + QStringLiteral(".csv"), text);
            // The empty list of the client: a header without rows, next to the filled one in the
            // same folder.
            schreiben(ordner + v + QStringLiteral("/") + teil + QStringLiteral(" ") + ik
                    + QStringLiteral(" 2024-12  (0).csv"),
                kopf);
        }
        schreiben(ordner + QStringLiteral("NEGATIVLISTEPKV/NegativlistePKV ") + ik + QStringLiteral(".csv"), text);
        schreiben(
            ordner + QStringLiteral("NICHTVERSENDET3011/NichtVersendetListe3011 ") + ik + QStringLiteral(".csv"), text);
        schreiben(ordner + QStringLiteral("VERSENDEPROTOKOLL/Versendeprotokoll für Mandant ") + ik
                + QStringLiteral(" vom 01.03.2025.csv"),
            text);
        schreiben(ordner + QStringLiteral("FEHLERLISTE/Fehlerliste ") + ik + QStringLiteral(".csv"), text);
        // This name has no client IK in it, so one file serves the folder and is written for the
        // first client alone.
        if (haus == 0)
            schreiben(ordner + QStringLiteral("NEGATIVLISTE3011/TempListe.csv"), kopf);
        ++haus;
    }
}

} // namespace platform::server
