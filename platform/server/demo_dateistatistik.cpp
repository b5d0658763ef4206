// SPDX-License-Identifier: GPL-3.0-or-later
// The file statistics' demo files and the partner records they need.
#include "platform/server/demo_dateistatistik.h"

#include "platform/automation/oa_date.h"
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

const QString Gruppe = QStringLiteral("260199999"); // the hospital group, a client
const QString Kassen = QStringLiteral("109000093"); // the insurers' group with an acceptance office
const QString PseudoIK = QStringLiteral("260199980"); // the group's files to an acceptance office

// Hours back from now, so a larger value is earlier. The long long factor keeps the product in 64
// bits: 140 hours are 504000 seconds.
Variant vor(int stunden)
{
    return Variant::date(platform::automation::toOADate(QDateTime::currentDateTime().addSecs(-3600LL * stunden)));
}

} // namespace

// The folder on disk and the database rows are independent: the files are written even when the
// group or the DAV entry is missing and the rest is left out. In the database part the procedure
// number found or created midway is needed by the file groups and by the in-house files at the
// end.
void dateistatistikDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, const QString& datenOrdner)
{
    // The files directory.
    const QDir verzeichnis(datenOrdner + QStringLiteral("/Dateien"));
    // With an empty data folder the path would start at the root of the file system, hence the
    // test before mkpath. Creating the subfolder also creates Dateien above it, so one call serves
    // all the files below.
    if (!datenOrdner.isEmpty() && QDir().mkpath(verzeichnis.filePath(QStringLiteral("Defekt-260100013")))) {
        const std::pair<const char*, QByteArray> inhalte[] = {{"260100013.JOB", "JOB"},
            {"GESAMT.KEY", "KEY"},
            {"EAUF00003.LEER", {}},
            {"KALVORI Datei an Krankenkasse Nr 00000012", "UNA:+.? '"},
            {"Defekt-260100013/EAUF00077", "UNB"}};
        for (const auto& [name, inhalt] : inhalte) {
            QFile f(verzeichnis.filePath(QString::fromUtf8(name)));
            // Opening for writing creates the file even if there is nothing to write, which gives
            // the entry without content a file of length 0.
            if (f.open(QIODevice::WriteOnly))
                f.write(inhalt);
        }
        // The file is opened again only to set its time, as setFileTime needs an open file.
        // ReadWrite keeps the content, whereas WriteOnly alone would truncate it. The date has to
        // be set after the writing, which would otherwise renew it; the file then looks 40 days
        // old.
        QFile alt(verzeichnis.filePath(QStringLiteral("Defekt-260100013/EAUF00077")));
        if (alt.open(QIODevice::ReadWrite))
            alt.setFileTime(QDateTime::currentDateTime().addDays(-40), QFileDevice::FileModificationTime);
    }

    QSqlQuery q = db.ausführen(QStringLiteral("SELECT COUNT(*) FROM \"KrankenhausGruppe\" WHERE \"IK\" = ?"), {Gruppe});
    const bool gruppeDa = q.next() && q.value(0).toInt() > 0;
    q.finish();
    QSqlQuery d = db.ausführen(QStringLiteral("SELECT MIN(\"Nummer\") FROM \"DAV\""));
    // The lowest DAV number; over an empty table MIN gives NULL and so 0, which ends the function
    // below.
    const qint32 dav = d.next() ? qint32(d.value(0).toLongLong()) : 0;
    d.finish();
    // The group owns or receives all the statistics files, and the DAV number goes into the
    // partner record, so neither can be done without.
    if (!gruppeDa || dav == 0)
        return;
    // The insurers' group is shown in the group lists and has its acceptance office; every
    // partner gets a mail address for file requests.
    db.ausführen(QStringLiteral("UPDATE \"KrankenkassenGruppe\" SET \"IsAnzeige\" = ? WHERE \"IK\" = ?"),
        {db.schreiben(Variant(true), Spaltentyp::Boolean), Kassen});
    QSqlQuery p
        = db.ausführen(QStringLiteral("SELECT COUNT(*) FROM \"KommunikationsPartner\" WHERE \"IK\" = ?"), {Kassen});
    const bool partnerDa = p.next() && p.value(0).toInt() > 0;
    p.finish();
    // An existing partner gets the DAV number only where none is set, so an assignment made
    // earlier stays. Otherwise a new record takes the same number for DAV and DAVPKV.
    if (partnerDa)
        db.ausführen(
            QStringLiteral("UPDATE \"KommunikationsPartner\" SET \"DAV\" = ? WHERE \"IK\" = ? AND (\"DAV\" IS NULL OR "
                           "\"DAV\" = 0)"),
            {qlonglong(dav), Kassen});
    else
        einfügen("KommunikationsPartner",
            W {{"IK", Kassen}, {"Typ", QStringLiteral("KK")}, {"DAV", int(dav)}, {"DAVPKV", int(dav)}});
    // Runs after the partner record above is in place, so that a new one is covered too. Addresses
    // already entered are kept.
    db.ausführen(QStringLiteral("UPDATE \"KommunikationsPartner\" SET \"EMailAdresse\" = 'dta-' || \"IK\" || "
                                "'@annahmestelle.example' WHERE \"EMailAdresse\" IS NULL OR \"EMailAdresse\" = ''"));

    // The group's in-house §301 files go to an acceptance office under a pseudo IK: a file
    // group with that IK and the in-house procedure of the §301 files; a second group without
    // one is not a pseudo IK.
    QSqlQuery t = db.ausführen(
        QStringLiteral("SELECT \"Nummer\" FROM \"VersandEinheitsTyp\" WHERE \"Name\" = 'DateiKH-301-1'"));
    const qint32 kh301 = t.next() ? qint32(t.value(0).toLongLong()) : 0;
    t.finish();
    QSqlQuery v = db.ausführen(QStringLiteral("SELECT MIN(\"Nummer\") FROM \"Verfahren\" WHERE \"Typ\" = 'E' AND "
                                              "\"VersandeinheitsTypNr\" = ?"),
        {qlonglong(kh301)});
    // The lowest procedure of Typ E for this dispatch-unit type, or 0 if there is none. It is
    // reused where it exists, so the procedure is created only when lacking.
    qint32 verfahren = v.next() ? qint32(v.value(0).toLongLong()) : 0;
    v.finish();
    if (verfahren == 0)
        verfahren = einfügen("Verfahren",
            W {{"Kennung", QStringLiteral("KIS301DS")},
                {"Name", QStringLiteral("§301 an das KIS (Dateistatistik)")},
                {"Typ", QStringLiteral("E")},
                {"VersandeinheitsTypNr", int(kh301)}});
    einfügen("DateiGruppe",
        W {{"Typ", QStringLiteral("S3011")},
            {"Bereich", QStringLiteral("301")},
            {"GesetzesVorlage", 1},
            {"Eigentümer", Gruppe},
            {"DateiKHfürIK", PseudoIK},
            {"VerfahrenNr", int(verfahren)}});
    // Differs from the group above in its Typ and in the empty DateiKHfürIK, while owner and
    // procedure are the same.
    einfügen("DateiGruppe",
        W {{"Typ", QStringLiteral("E3011")},
            {"Bereich", QStringLiteral("301")},
            {"GesetzesVorlage", 1},
            {"Eigentümer", Gruppe},
            {"DateiKHfürIK", QString()},
            {"VerfahrenNr", int(verfahren)}});

    // One row of the table below. Its members are filled in order, so a new member has to go where
    // the rows expect it. The hours say how long ago the file was handled, and vorsystem is read
    // for in-house files only.
    struct Datei
    {
        const char* tabelle;
        const char* richtung;
        qint32 referenz;
        const char* status;
        int nachrichten;
        int stunden;
        qint32 vorsystem;
        // Comes last and has a default, so that only the rows for the pseudo IK need to name it.
        // It points to constants of this file, which live as long as the program.
        const QString* partner = &Kassen; // the insurers' side of the file
    };
    // Received from the insurers: 99997 … 99999, the overflow to 1, 2 twice, 3 missing, 4.
    // Sent to them: 10, 11 and 13 (12 missing). In-house, sent with Vorsystem 1: 5, 6, 8; to the
    // pseudo IK 1, 2, 4.
    const Datei dateien[] = {{"DateiKommunikationsPartner", "E", 99997, "G", 3, 140, 0},
        {"DateiKommunikationsPartner", "E", 99998, "T", 2, 120, 0},
        {"DateiKommunikationsPartner", "E", 99999, "B", 0, 100, 0},
        {"DateiKommunikationsPartner", "E", 1, "O", 4, 90, 0},
        {"DateiKommunikationsPartner", "E", 2, "O", 1, 80, 0},
        {"DateiKommunikationsPartner", "E", 2, "P", 2, 70, 0},
        {"DateiKommunikationsPartner", "E", 4, "E", 0, 60, 0},
        {"DateiKommunikationsPartner", "S", 10, "O", 5, 50, 0},
        {"DateiKommunikationsPartner", "S", 11, "I", 3, 40, 0},
        {"DateiKommunikationsPartner", "S", 13, "Q", 2, 30, 0},
        {"DateiKommunikationsPartner", "S", 14, "X", 0, 20, 0},
        {"DateiKommunikationsPartner", "S", 15, "L", 1, 10, 0},
        {"DateiInhausPartner", "S", 5, "P", 2, 130, 1},
        {"DateiInhausPartner", "S", 6, "G", 1, 110, 1},
        {"DateiInhausPartner", "S", 8, "W", 0, 95, 1},
        // To the acceptance office's pseudo IK: 1, 2 and 4 (3 missing).
        {"DateiInhausPartner", "S", 1, "O", 1, 85, 1, &PseudoIK},
        {"DateiInhausPartner", "S", 2, "O", 1, 75, 1, &PseudoIK},
        {"DateiInhausPartner", "S", 4, "O", 1, 65, 1, &PseudoIK}};
    for (const Datei& f : dateien) {
        // The comparison goes through QByteArray to compare the text; == on two char pointers
        // would compare addresses.
        const bool partner = QByteArray(f.tabelle) == "DateiKommunikationsPartner";
        const bool empfangen = QByteArray(f.richtung) == "E";
        // The owner is the sending side. A received file belongs to the insurers' group and goes
        // to the hospital group; a sent one has the two the other way round.
        const QString eigentümer = empfangen ? *f.partner : Gruppe;
        const QString empfänger = empfangen ? Gruppe : *f.partner;
        // The reference number is padded to five digits: received 1 gives EAUF00001.KP, in-house 5
        // gives SAUF00005.IP, and 99997 fills the width. The two received files with reference 2
        // share one name, so only their row numbers, states and times tell them apart.
        W w {{"Name",
                 QStringLiteral("%1%2.%3")
                     .arg(empfangen ? QStringLiteral("EAUF") : QStringLiteral("SAUF"))
                     .arg(f.referenz, 5, 10, QLatin1Char('0'))
                     .arg(partner ? QStringLiteral("KP") : QStringLiteral("IP"))},
            {"EigentümerIK", eigentümer},
            {"AbsenderIK", eigentümer},
            {"EmpfängerIK", empfänger},
            {"PhysikalischerEmpfängerIK", empfänger},
            {"Richtung", QString::fromUtf8(f.richtung)},
            {"StatusVerarbeitung", QString::fromUtf8(f.status)},
            {"Bereich", QStringLiteral("301")},
            {"GesetzesVorlage", 1},
            {"VersandEinheitsTyp", partner ? 1 : 2},
            {"DateiReferenzNr", int(f.referenz)},
            {"AnzahlNachrichten", f.nachrichten},
            {"AnzahlNachrichtenOk", f.nachrichten},
            {"AnzahlNachrichtenFehler", 0},
            {"TestDaten", false},
            {"Bereitstellung", vor(f.stunden)},
            {"EinspielungBeginn", vor(f.stunden)},
            {"EinspielungEnde", vor(f.stunden)}};
        // Transfer number and transfer times exist only for files exchanged with a partner;
        // in-house files carry the preceding system and the procedure in their place.
        if (partner) {
            w.emplace_back("Transfernummer", QString::number(f.referenz));
            w.emplace_back("ÜbertragungBeginn", vor(f.stunden));
            w.emplace_back("ÜbertragungEnde", vor(f.stunden));
        } else {
            w.emplace_back("Vorsystem", int(f.vorsystem));
            w.emplace_back("VerfahrenNr", int(verfahren));
        }
        einfügen(f.tabelle, w);
    }
}

// The counterpart at an insurer's, where the insurer takes the place of the hospital group. All
// IKs are fixed, and neither the hospitals nor the data centre are looked up beforehand.
void dateistatistikKassenDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen)
{
    const QString kasse = QStringLiteral("101000015");
    // The in-house files belong to the insurer's in-house §301 procedure with its data centre, so
    // that the file dialog names it.
    QSqlQuery v = db.ausführen(QStringLiteral(
        "SELECT MIN(\"Nummer\") FROM \"Verfahren\" WHERE \"Typ\" = 'E' AND \"VersandeinheitsTypNr\" = 2"));
    // As in the function above, an existing procedure is reused and 0 leads to a new one; here the
    // type is the fixed number 2, the one the in-house files below carry.
    qint32 verfahren = v.next() ? qint32(v.value(0).toLongLong()) : 0;
    v.finish();
    if (verfahren == 0)
        verfahren = einfügen("Verfahren",
            W {{"Kennung", QStringLiteral("RZ301")},
                {"Name", QStringLiteral("§301 an das Rechenzentrum")},
                {"Typ", QStringLiteral("E")},
                {"VersandeinheitsTypNr", 2}});
    // Unlike the struct above, a flag picks the table and each row names its other side as text.
    // The number of faulty messages must not exceed the total, since the faultless ones are
    // computed as the difference.
    struct Datei
    {
        bool partner; ///< a file of a transfer partner, else an in-house one
        const char* richtung;
        const char* gegenüber; ///< the hospital, or the data centre of an in-house file
        qint32 referenz;
        const char* status;
        int nachrichten;
        int fehler;
        int stunden;
    };
    // From the first hospital 41, 42 and 44 (43 missing), one faulty; from the second one empty
    // file. Sent to them 7 to 9. In-house to the data centre 1 and 2.
    const Datei dateien[] = {{true, "E", "260100013", 41, "O", 4, 0, 120},
        {true, "E", "260100013", 42, "O", 2, 0, 96},
        {true, "E", "260100013", 44, "E", 3, 1, 30},
        {true, "E", "260100024", 12, "O", 0, 0, 70},
        {true, "S", "260100013", 7, "O", 5, 0, 100},
        {true, "S", "260100013", 8, "O", 1, 0, 50},
        {true, "S", "260100024", 9, "I", 2, 0, 20},
        {false, "S", "660100011", 1, "P", 6, 0, 90},
        {false, "S", "660100011", 2, "W", 3, 0, 10}};
    for (const Datei& f : dateien) {
        const bool empfangen = QByteArray(f.richtung) == "E";
        const QString partner = QString::fromUtf8(f.gegenüber);
        // For received files the other side is the owner and the insurer the recipient; for sent
        // ones, in-house files to the data centre included, the insurer is the owner.
        const QString eigentümer = empfangen ? partner : kasse;
        const QString empfänger = empfangen ? kasse : partner;
        // Names follow the same pattern with prefixes of their own: reference 41 received gives
        // EKH00041.KP, in-house 1 gives SKK00001.IP. The faulty file with three messages and one
        // error is recorded with two in order.
        std::vector<std::pair<const char*, Variant>> w {
            {"Name",
                QStringLiteral("%1%2.%3")
                    .arg(empfangen ? QStringLiteral("EKH") : QStringLiteral("SKK"))
                    .arg(f.referenz, 5, 10, QLatin1Char('0'))
                    .arg(f.partner ? QStringLiteral("KP") : QStringLiteral("IP"))},
            {"EigentümerIK", eigentümer},
            {"AbsenderIK", eigentümer},
            {"EmpfängerIK", empfänger},
            {"PhysikalischerEmpfängerIK", empfänger},
            {"Richtung", QString::fromUtf8(f.richtung)},
            {"StatusVerarbeitung", QString::fromUtf8(f.status)},
            {"Bereich", QStringLiteral("301")},
            {"GesetzesVorlage", 1},
            // As everywhere, in-house files carry the in-house type ("DateiKH-301-1") and the
            // partners' files the partner type ("DateiKK-301-1").
            {"VersandEinheitsTyp", f.partner ? 1 : 2},
            {"DateiReferenzNr", int(f.referenz)},
            {"AnzahlNachrichten", f.nachrichten},
            {"AnzahlNachrichtenOk", f.nachrichten - f.fehler},
            {"AnzahlNachrichtenFehler", f.fehler},
            {"TestDaten", false},
            {"Bereitstellung", vor(f.stunden)},
            {"EinspielungBeginn", vor(f.stunden)},
            {"EinspielungEnde", vor(f.stunden)}};
        // The same split as in the other function: transfer data for partner files, preceding
        // system and procedure for in-house ones.
        if (f.partner) {
            w.emplace_back("Transfernummer", QString::number(f.referenz));
            w.emplace_back("ÜbertragungBeginn", vor(f.stunden));
            w.emplace_back("ÜbertragungEnde", vor(f.stunden));
        } else {
            w.emplace_back("Vorsystem", 1);
            if (verfahren > 0)
                w.emplace_back("VerfahrenNr", int(verfahren));
        }
        // Table and dispatch-unit type both follow from the same flag, so a row cannot land in one
        // table with the type of the other.
        einfügen(f.partner ? "DateiKommunikationsPartner" : "DateiInhausPartner", w);
    }
}

} // namespace platform::server
