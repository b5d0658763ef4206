// SPDX-License-Identifier: GPL-3.0-or-later
// The transfer-file record as the file dialogs read and write it: the fields beyond the shared
// ones, the writers' positional form, notes as lines, protocol rows and bound error messages,
// and the members that plan a processing step again, renumber a file and reach its backup copy.
// Every member that changes a file needs the right to change messages and the file's client.
#include "platform/server/datei_satz.h"

#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/os/event_log.h"
#include "platform/server/bedingung_sql.h"
#include "platform/server/datei_klassen.h"
#include "platform/server/datenbank.h"
#include "platform/server/edifact/edifact.h"
#include "platform/server/fall_klassen.h"
#include "platform/server/schema_spalten.h"
#include "platform/server/session_intern.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace platform::server
{

using namespace platform::automation;
using intern::fehlt;
using intern::text;

namespace
{

using namespace spalten;

/// The positions of the partner-file writer, from 1 (1 to 11 as the short form has them).
const char* const PartnerPositionen[] = {"Name",
    "EigentümerIK",
    "EmpfängerIK",
    "VerfahrenNr",
    "Richtung",
    "Status",
    "Bereich",
    "AuftragsDatei",
    "StatusVerarbeitung",
    "Nummer",
    "EtikettenGedruckt",
    "Verzeichnis",
    "AbsenderIK",
    "PhysikalischerEmpfängerIK",
    "Bereitstellung",
    "EinspielungBeginn",
    "EinspielungEnde",
    "PrüfungBeginn",
    "PrüfungEnde",
    "ÜbertragungBeginn",
    "ÜbertragungEnde",
    "AnzahlNachrichten",
    "AnzahlNachrichtenOk",
    "AnzahlNachrichtenFehler",
    "AnzahlZeilenDefekt",
    "Kompression",
    "Verschlüsselung",
    "ElektronischeUnterschrift",
    "DateiReferenzNr",
    "Transfernummer",
    "TestDaten",
    "GesetzesVorlage",
    "VersandEinheitsTyp",
    "PhysischerDateiName",
    "DateiGrößeNutzdaten",
    "DateiGrößeSendedaten",
    "GesamtAufstellungGedruckt",
    "BegleitZettelGedruckt",
    "EtikettenGedruckt",
    "FehlerNummer",
    "FehlerText",
    "Verfahrenskennung",
    "AnzahlVersuche",
    "Unterschreiber",
    "Verschlüssler",
    "HinweisText",
    "PapierAnnahmestelle",
    "VerzeichnisAblage",
    "CheckSumme",
    "DateiModus",
    "D2DEventId",
    "TimeOut"};

/// The positions of the in-house-file writer, from 1.
const char* const InhausPositionen[] = {"Name",
    "Richtung",
    "Verzeichnis",
    "EigentümerIK",
    "AbsenderIK",
    "StatusVerarbeitung",
    "EmpfängerIK",
    "PhysikalischerEmpfängerIK",
    "Bereitstellung",
    "EinspielungBeginn",
    "EinspielungEnde",
    "PrüfungBeginn",
    "PrüfungEnde",
    "AnzahlNachrichten",
    "AnzahlNachrichtenOk",
    "AnzahlNachrichtenFehler",
    "AnzahlZeilenDefekt",
    "DateiArt",
    "DateiReferenzNr",
    "Transfernummer",
    "TestDaten",
    "GesetzesVorlage",
    "VersandEinheitsTyp",
    "VerfahrenNr",
    "Vorsystem",
    "CheckSumme",
    "HinweisText",
    "DateiModus",
    "Nummer",
    "TimeOut"};

// Both names go through `memberKey`, so member and field names compare here as they do in the
// dispatch.
bool gleich(const QString& a, const char* b)
{
    return memberKey(a) == memberKey(QString::fromUtf8(b));
}

// The local time as an OLE Automation date, the form date columns are written in through
// `Datenbank::schreiben`.
Variant jetzt()
{
    return Variant::date(toOADate(QDateTime::currentDateTime()));
}

/// Notes as lines: from an array of texts (any bounds) or a text with line breaks.
QString zeilenText(const Variant& wert)
{
    QStringList zeilen;
    if (wert.isArray()) {
        const SafeArray& a = wert.asArray();
        for (qint32 i = a.lowerBound(); i <= a.upperBound(); ++i)
            zeilen << text(a.at(i));
    } else {
        zeilen = text(wert).split(QRegularExpression(QStringLiteral("\r\n|\n")));
    }
    // Empty lines at the end are dropped, those in between stay: "a", an empty line, "b" and a
    // final line break are stored as "a", an empty line and "b". Line breaks are stored as a
    // single "\n", which `DateiTabelle::lesen` splits on.
    while (!zeilen.isEmpty() && zeilen.constLast().isEmpty())
        zeilen.removeLast();
    return zeilen.join(QLatin1Char('\n'));
}

/// The status letters of a file that has nothing running (a lower-case letter is a running step).
bool läuft(const QString& status, const Variant& timeOut)
{
    // A step counts as running when two things hold: the first status letter is lower case and the
    // TimeOut still lies ahead. An empty status is never running.
    if (status.isEmpty() || !status.at(0).isLower())
        return false;
    // Status "e" with a TimeOut of 11:00 is running at 10:59 and idle at 11:01, so a step that
    // never finished stops blocking the file once its time has passed. A lower-case status without
    // a TimeOut counts as idle.
    return timeOut.isDate() && timeOut.asDate() > 0 && fromOADate(timeOut.asDate()) > QDateTime::currentDateTime();
}

} // namespace

// The two file classes are extended only if they are already declared, whereas the two helper
// classes at the end are created when absent.
void dateiSatzKlassenErgänzen(std::vector<Klasse>& klassen)
{
    for (const char* name : {"DateiKomPartner", "DateiInhausPartner"})
        if (Klasse* k = klasseFinden(klassen, name))
            spaltenErgänzen(*k,
                {S("DateiModus"),
                    D("TimeOut"),
                    // The user's notes, one line per line; "Hinweistext" stays the text number.
                    S("HinweisZeilen"),
                    L("Transfernummer"),
                    S("CheckSumme"),
                    L("Unterschreiber"),
                    L("Verschlüssler")});
    if (Klasse* k = klasseFinden(klassen, "DateiKomPartner")) {
        // Columns that only partner files have: sizes, encryption, signature, errors and printed
        // papers. Calls that name them on an in-house file find no such column.
        spaltenErgänzen(*k,
            {L("DateiGrößeNutzdaten"),
                L("DateiGrößeSendedaten"),
                S("Verfahrenskennung"),
                B("Kompression"),
                B("Verschlüsselung"),
                B("ElektronischeUnterschrift"),
                S("FehlerNummer"),
                S("FehlerText"),
                L("AnzahlVersuche"),
                B("GesamtAufstellungGedruckt"),
                B("BegleitZettelGedruckt"),
                S("D2DEventId")});
        // Transfer numbers are counted; searched by ranges they compare as numbers.
        for (Spalte& s : k->spalten)
            if (s.name == QLatin1String("Transfernummer"))
                s.typ = Spaltentyp::Long;
    }
    // The log of a file. `DateiTabelle` and `Datei` together name the file, since both file tables
    // count their own numbers. Sorting by `Nummer` gives the order in which entries were made,
    // even for equal times.
    if (!klasseFinden(klassen, "DateiProtokoll")) {
        Klasse k {QStringLiteral("DateiProtokoll"),
            QStringLiteral("DateiProtokoll"),
            {S("DateiTabelle"), L("Datei"), D("Zeitpunkt"), S("Meldung"), S("Service")}};
        k.eintrag = QStringLiteral("{Datei}; {Meldung}");
        k.sortierFeld = QStringLiteral("Nummer");
        k.rechtLesen = R("NachrichtAnzeigen");
        k.rechtÄndern = R("NachrichtÄndern");
        klassen.push_back(std::move(k));
    }
    // Error messages bound to a file, again found by table name and number together;
    // `satzFeldLesen` answers `FehlerNachrichten` from here.
    if (!klasseFinden(klassen, "DateiFehlerNachricht")) {
        Klasse k {QStringLiteral("DateiFehlerNachricht"),
            QStringLiteral("DateiFehlerNachricht"),
            {S("DateiTabelle"), L("Datei"), L("Nachricht")}};
        k.eintrag = QStringLiteral("{Datei}; {Nachricht}");
        k.sortierFeld = QStringLiteral("Nachricht");
        k.rechtLesen = R("NachrichtAnzeigen");
        k.rechtÄndern = R("NachrichtÄndern");
        klassen.push_back(std::move(k));
    }
}

void dateiAuftragPrüfen(Datenbank& db, const SitzungsDaten& sitzung, const Variant& service)
{
    // No service given means there is nothing to check.
    if (fehlt(service) || service.isNull())
        return;
    qint32 nummer = 0;
    try {
        nummer = toLong(service);
    } catch (const AutomationError& fehler) {
        platform::os::umwandlungOderProtokollieren(QStringLiteral("Nummer des Service"), fehler);
        return;
    }
    QSqlQuery q
        = db.ausführen(QStringLiteral("SELECT \"Kennung\" FROM \"Service\" WHERE \"Nummer\" = ?"), {qlonglong(nummer)});
    // The text is taken out before `finish()` releases the statement. A number without a service
    // row gives an empty text, which does not match the one service checked below.
    const QString kennung = q.next() ? q.value(0).toString() : QString();
    q.finish();
    // Just this one service needs the extra right, because its job acknowledges messages. The
    // comparison ignores letter case; for other services the function returns without asking for a
    // right.
    if (kennung.compare(QLatin1String("KP_NACHRICHTEN_QUITTIEREN"), Qt::CaseInsensitive) == 0
        && !sitzung.hatRecht(QStringLiteral("BerechtigungNachrichtÄndern")))
        rechtFehlt(QStringLiteral("Keine Berechtigung, Nachrichten zu quittieren."),
            QStringLiteral("BerechtigungNachrichtÄndern"));
}

// The copy lies in "Sicherung", then the table name, then the file number, so equal numbers of the
// two tables do not meet. The folder's first file by name is taken; a folder that is absent or
// empty gives an empty path, which callers use as the sign that there is no copy.
QString dateiSicherungsPfad(qint32 datei, const QString& tabelle)
{
    const QDir ordner(Server::instanz().optionen().datenOrdner + QStringLiteral("/Sicherung/") + tabelle
        + QLatin1Char('/') + QString::number(datei));
    const QStringList dateien = ordner.entryList(QDir::Files, QDir::Name);
    return dateien.isEmpty() ? QString() : ordner.filePath(dateien.first());
}

// Expects a key already made by `memberKey`. The keys it compares with are built once, as this
// runs for each field of a read. `DateiTabelle::lesen` switches over the result, so a new kind
// needs a case there as well.
SatzFeld satzFeldArt(const QString& key)
{
    static const QString fehler = memberKey(QStringLiteral("FehlerNachrichten"));
    static const QString protokoll = memberKey(QStringLiteral("Protokoll"));
    static const QString hinweis = memberKey(QStringLiteral("HinweisText"));
    static const QStringList zahlen {memberKey(QStringLiteral("Unterschreiber")),
        memberKey(QStringLiteral("Verschlüssler")),
        memberKey(QStringLiteral("Transfernummer")),
        memberKey(QStringLiteral("AnzahlVersuche"))};
    if (key == fehler || key == protokoll)
        return SatzFeld::AndereTabelle;
    if (key == hinweis)
        return SatzFeld::Hinweis;
    return zahlen.contains(key) ? SatzFeld::Zahl : SatzFeld::Keines;
}

// Fills the argument and returns true, or returns false for a name that is not stored in another
// table. `satzFeldArt` must name the same fields, or `lesen` never comes here for them.
bool DateiTabelle::satzFeldLesen(NamedArgument& a, qint32 nummer)
{
    const QString tabelle = klasse().tabelle;
    if (gleich(a.name, "FehlerNachrichten")) {
        QSqlQuery q = db().ausführen(QStringLiteral("SELECT \"Nachricht\" FROM \"DateiFehlerNachricht\" WHERE "
                                                    "\"Datei\" = ? AND \"DateiTabelle\" = ? ORDER BY \"Nachricht\""),
            {qlonglong(nummer), tabelle});
        SafeArray liste = intern::liste(0);
        while (q.next())
            liste.append(Variant(int(q.value(0).toLongLong())));
        a.value = liste;
        return true;
    }
    if (gleich(a.name, "Protokoll")) {
        QSqlQuery q = db().ausführen(QStringLiteral("SELECT \"Zeitpunkt\", \"Meldung\", \"Service\" FROM "
                                                    "\"DateiProtokoll\" WHERE \"Datei\" = ? AND \"DateiTabelle\" = ? "
                                                    "ORDER BY \"Nummer\""),
            {qlonglong(nummer), tabelle});
        SafeArray zeilen = intern::liste(0);
        while (q.next()) {
            // Each log row is an array of six places counted from 1: the time at 1, the message at
            // 3 and the service at 6. Places 2, 4 and 5 hold empty texts, so the positions the
            // reader expects do not shift.
            SafeArray z = intern::liste(6);
            const Variant zeit = db().lesen(q.value(0), Spaltentyp::Date);
            // A row without a valid time shows an empty text instead of a date.
            z(1) = Variant(
                zeit.isDate() ? fromOADate(zeit.asDate()).toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")) : QString());
            z(2) = Variant(QString());
            z(3) = Variant(q.value(1).toString());
            z(4) = z(5) = Variant(QString());
            z(6) = Variant(q.value(2).toString());
            zeilen.append(Variant(z));
        }
        a.value = zeilen;
        return true;
    }
    return false;
}

// Returns true when the call is fully answered. False means go on, and for two members it does so
// after changing the arguments: `…Schreiben` gets them named, and `ErneutesVersenden` of a partner
// file gets them emptied.
bool DateiTabelle::satzAufruf(const QString& member, InvokeKind kind, Args& args)
{
    if (kind != InvokeKind::Method && kind != InvokeKind::PropertyGet)
        return false;
    const QString key = memberKey(member);
    const bool inhaus = klasse().tabelle == QLatin1String("DateiInhausPartner");
    const QString tabelle = klasse().tabelle;

    if (key == memberKey(m_schreiben)) {
        // The positional form: each position stands for its field (the partner writer's short
        // form of up to eleven values is the class's own member).
        if (!args.positional.empty() && (inhaus || args.positional.size() > 11)) {
            // The table must fit the kind of file, because the positions differ: the third value
            // is `EmpfängerIK` for a partner file but `Verzeichnis` for an in-house one.
            const auto* namen = inhaus ? InhausPositionen : PartnerPositionen;
            const size_t anzahl = inhaus ? std::size(InhausPositionen) : std::size(PartnerPositionen);
            // A value past the end has no field name; the check also keeps the index below within
            // the table.
            if (args.positional.size() > anzahl)
                serverFehler(QStringLiteral("Zu viele Argumente für ") + member + QLatin1Char('.'));
            for (size_t i = 0; i < args.positional.size(); ++i) {
                // A position left out or Empty keeps its field.
                if (args.positional[i].isMissing() || args.positional[i].isEmpty())
                    continue;
                // An argument passed by name goes before the one at its position. The partner
                // table lists `EtikettenGedruckt` at positions 11 and 39, so if both are filled
                // the first is taken and the second is skipped as a duplicate.
                bool doppelt = false;
                for (const NamedArgument& n : args.named)
                    doppelt = doppelt || gleich(n.name, namen[i]);
                if (!doppelt)
                    args.name(QString::fromUtf8(namen[i]), args.positional[i]);
            }
            // The values now live in `args.named`; left in place, they would be there twice for
            // whoever handles the call next.
            args.positional.clear();
            args.byRef.clear();
        }
        for (NamedArgument& n : args.named) {
            // Notes arrive as lines; the text number of the shared column is left alone.
            if (gleich(n.name, "HinweisText") && (n.value.isArray() || n.value.isString())) {
                // Renaming sends texts and arrays to the column of note lines. A number is not
                // renamed and goes on to the column of the text number, where `schreiben` checks
                // that the text can be reached.
                n.name = QStringLiteral("HinweisZeilen");
                n.value = Variant(zeilenText(n.value));
                continue;
            }
            // The empty text for a number, date or switch leaves the field as it is.
            const Spalte* sp = klasse().spalte(n.name);
            // `schreiben` skips missing values, so the column is not touched. Passed on as it is,
            // the empty text would have to be converted to the column's type there. A text column
            // takes the empty text as its new value.
            if (sp && sp->typ != Spaltentyp::String && n.value.isString() && n.value.asString().isEmpty())
                n.value = Variant::missing();
        }
        // Not answered yet: `eigenerAufruf` goes on and calls `schreiben` with the arguments
        // prepared here.
        return false;
    }

    // The members below act on the current record or on the file a number names.
    const auto dateiNummer = [&](const Variant& v) {
        // A call without a number takes the current record; if there is none either, the number is
        // not positive and the call ends with an error.
        const qint32 n = fehlt(v) ? aktuelleNummer() : toLong(v);
        if (n <= 0)
            serverFehler(QStringLiteral("Es ist keine Datei angegeben."));
        return n;
    };
    // Reads one column of one row, each call with its own statement. A file that is not found
    // raises an error, so callers get a value or do not go on.
    const auto feld = [&](qint32 n, const QString& name) {
        const auto w = auswählen({name}, QStringLiteral("WHERE Nummer = ") + QString::number(n));
        if (w.empty())
            serverFehler(QStringLiteral("Die Datei ") + QString::number(n) + QStringLiteral(" ist nicht vorhanden."));
        return w[0][0];
    };
    // Writes one column directly and checks neither right nor client; callers do both beforehand.
    // `name` must be a declared column of the class, because the pointer is used without a test.
    const auto ändern = [&](qint32 n, const QString& name, const Variant& wert) {
        const Spalte* s = klasse().spalte(name);
        db().ausführen(QStringLiteral("UPDATE ") + SqlBauer::name(tabelle) + QStringLiteral(" SET ")
                + SqlBauer::name(s->name) + QStringLiteral(" = ? WHERE \"Nummer\" = ?"),
            {db().schreiben(wert, s->typ), qlonglong(n)});
    };
    // Adds a log row under this object's table name, the same pair of table and number that
    // `satzFeldLesen` looks for.
    const auto protokoll = [&](qint32 n, const QString& meldung) {
        db().ausführen(QStringLiteral("INSERT INTO \"DateiProtokoll\" (\"Nummer\", \"DateiTabelle\", \"Datei\", "
                                      "\"Zeitpunkt\", \"Meldung\", \"Service\") VALUES (?, ?, ?, ?, ?, ?)"),
            {qlonglong(db().neueNummer(QStringLiteral("DateiProtokoll"))),
                tabelle,
                qlonglong(n),
                db().schreiben(jetzt(), Spaltentyp::Date),
                meldung,
                QStringLiteral("Service: Dateiverwaltung")});
    };
    // A position that was not passed reads as missing, so the members below can ask for optional
    // arguments without checking the count.
    const auto arg = [&](size_t i) { return i < args.positional.size() ? args.positional[i] : Variant::missing(); };

    // Planning a processing step again: the file must be the user's, not deleted and idle.
    const auto planen = [&](const QString& schritt, const QString& geplant, const QString& nurBei) {
        // Right, number and client are checked before the status is read, so a user without access
        // learns nothing about the file's state.
        ändernPrüfen();
        // The file a named `Nummer` gives, else the current record.
        Variant genannt = Variant::missing();
        for (const NamedArgument& a : args.named)
            if (gleich(a.name, "Nummer"))
                genannt = a.value;
        // With no `Nummer` argument the variant is still missing, and `dateiNummer` falls back to
        // the current record.
        const qint32 n = dateiNummer(genannt);
        zugriffPrüfen(n);
        const QString status = text(feld(n, QStringLiteral("StatusVerarbeitung")));
        if (status == QLatin1String("L"))
            serverFehler(QStringLiteral("Die Datei ") + QString::number(n) + QStringLiteral(" ist gelöscht."));
        // This refuses a second plan while the first is under way. A file planned at 10:00 has its
        // TimeOut at 11:00: another attempt at 10:30 fails here, one at 11:01 gets past this test.
        if (läuft(status, feld(n, QStringLiteral("TimeOut"))))
            serverFehler(QStringLiteral("Für die Datei ") + QString::number(n)
                + QStringLiteral(" läuft bereits ein Verarbeitungsschritt."));
        // `nurBei` is the one status the step may start from; empty means this test is skipped.
        if (!nurBei.isEmpty() && status != nurBei)
            serverFehler(schritt + QStringLiteral(" ist für die Datei ") + QString::number(n)
                + QStringLiteral(" im Status '") + status + QStringLiteral("' nicht möglich."));
        // The lower-case letter and the TimeOut one hour ahead belong together: `läuft` needs both
        // to see the file as busy.
        ändern(n, QStringLiteral("StatusVerarbeitung"), Variant(geplant));
        ändern(n, QStringLiteral("TimeOut"), Variant::date(toOADate(QDateTime::currentDateTime().addSecs(3600))));
        QString wer = sitzung().kennung;
        // The second positional argument is added to the user's name in the log as a release note;
        // absent or empty, the name stands alone.
        if (!fehlt(arg(1)) && !text(arg(1)).isEmpty())
            wer += QStringLiteral(" (Freigabe ") + text(arg(1)) + QLatin1Char(')');
        protokoll(n, schritt + QStringLiteral(" eingeplant von Benutzer: ") + wer);
        args.result = Variant(true);
        return true;
    };
    if (key == memberKey(QStringLiteral("ErneutesEinlesen")))
        return planen(QStringLiteral("Einlesen"), QStringLiteral("e"), {});
    // The only one of the four steps bound to a starting status. The comparison is case-sensitive,
    // so a file still at "x" is refused even after its TimeOut has passed.
    if (key == memberKey(QStringLiteral("ErneutesEntschlüsseln")))
        return planen(QStringLiteral("Entschlüsseln"), QStringLiteral("x"), QStringLiteral("X"));
    if (key == memberKey(QStringLiteral("ErneutesVorprüfen")))
        return planen(QStringLiteral("Vorprüfung"), QStringLiteral("v"), {});
    if (key == memberKey(QStringLiteral("ErneutesFachverfahren")))
        return planen(QStringLiteral("Fachverfahren"), QStringLiteral("f"), {});
    if (key == memberKey(QStringLiteral("ErneutesVersenden"))) {
        ändernPrüfen();
        if (!inhaus) {
            // The partner file's send job is the class's own member; it takes no login.
            args.positional.clear();
            args.byRef.clear();
            return false;
        }
        const qint32 n = dateiNummer(Variant::missing());
        zugriffPrüfen(n);
        // An in-house file is not sent but offered for fetching, as a row of type 'D' whose
        // `Objekt` is the file number. The owner IK is copied along because the access filter of
        // `DateiAnIP` goes by it alone.
        db().ausführen(QStringLiteral("INSERT INTO \"DateiAnInhausPartner\" (\"Nummer\", \"Typ\", \"Objekt\", "
                                      "\"NameKHV\", \"StatusVerarbeitung\", \"EigentümerIK\", \"Bereitstellung\") "
                                      "VALUES (?, 'D', ?, ?, 'P', ?, ?)"),
            {qlonglong(db().neueNummer(QStringLiteral("DateiAnInhausPartner"))),
                qlonglong(n),
                text(feld(n, QStringLiteral("Name"))),
                text(feld(n, QStringLiteral("EigentümerIK"))),
                db().schreiben(jetzt(), Spaltentyp::Date)});
        protokoll(n, QStringLiteral("Versenden eingeplant von Benutzer: ") + sitzung().kennung);
        return true;
    }

    // New numbers: the next one after the highest of the same partners and kind of file.
    const auto neueNummer = [&](const QString& spalte, const QString& gruppe) {
        // Shared by the two renumbering members: `spalte` is the column to renumber, `gruppe` the
        // comma-separated columns that must agree for files to count as one series.
        ändernPrüfen();
        const qint32 n = dateiNummer(Variant::missing());
        zugriffPrüfen(n);
        // The file itself is left out of the search. If the others of its series have 4 and 6, it
        // gets 7, and asking again gives 7 again instead of 8.
        QString bedingung = QStringLiteral("\"Nummer\" <> ?");
        QVariantList werte {qlonglong(n)};
        for (const QString& g : gruppe.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const Variant w = feld(n, g);
            if (w.isNull() || fehlt(w)) {
                // In SQL, `= NULL` matches no row, so a field without a value needs its own test
                // and binds nothing. Placeholders and `werte` must stay in the same order.
                bedingung += QStringLiteral(" AND ") + SqlBauer::name(g) + QStringLiteral(" IS NULL");
            } else {
                bedingung += QStringLiteral(" AND ") + SqlBauer::name(g) + QStringLiteral(" = ?");
                werte << db().schreiben(w, klasse().spalte(g)->typ);
            }
        }
        // The highest number is read and the new one written in one transaction that others drawing
        // a number of this column wait for, so that two sessions never give two files of the same
        // partners the same number; on SQLite the write transaction holds the file from its start.
        Datenbank& d = db();
        d.beginTrans();
        qint32 neu = 0;
        try {
            // The lock's key is made of table and column, so renumbering another column does not
            // have to wait, barring equal hashes. PostgreSQL releases it when the transaction
            // ends, so no unlock is needed in either branch.
            if (d.dialekt() == Dialekt::PostgreSQL)
                d.ausführen(QStringLiteral("SELECT pg_advisory_xact_lock(hashtext(?))"), {tabelle + u'.' + spalte});
            QSqlQuery q = d.ausführen(QStringLiteral("SELECT MAX(") + SqlBauer::name(spalte) + QStringLiteral(") FROM ")
                    + SqlBauer::name(tabelle) + QStringLiteral(" WHERE ") + bedingung,
                werte);
            // MAX over no rows is NULL, which reads as 0, so the first file of a series gets 1.
            neu = qint32((q.next() ? q.value(0).toLongLong() : 0) + 1);
            q.finish();
            // Number and log row are written in the same transaction: either both remain or
            // neither does.
            ändern(n, spalte, Variant(neu));
            protokoll(n, spalte + QStringLiteral(" neu ermittelt: ") + QString::number(neu));
            d.commitTrans();
        } catch (...) {
            // Rolls back while a transaction is still open and passes the first error on.
            if (d.transaktionsTiefe() > 0)
                d.rollbackTrans();
            throw;
        }
        args.result = Variant(neu);
        return true;
    };
    // The two series differ: transfer numbers count per owner and receiver, reference numbers also
    // per dispatch-unit type. Files that differ in type alone share one series for the first and
    // have separate ones for the second.
    if (key == memberKey(QStringLiteral("DateiTransfernummerNeuErmitteln")))
        return neueNummer(QStringLiteral("Transfernummer"), QStringLiteral("EigentümerIK,EmpfängerIK"));
    if (key == memberKey(QStringLiteral("DateiReferenznummerNeuErmitteln")))
        return neueNummer(
            QStringLiteral("DateiReferenzNr"), QStringLiteral("EigentümerIK,EmpfängerIK,VersandEinheitsTyp"));

    // The messages bound to a file of one dispatch-unit type (the file's own type when left
    // out), ascending and each once; the messages of other clients are left out.
    if (key == memberKey(QStringLiteral("NachrichtenBindungen"))) {
        lesenPrüfen();
        const qint32 n = dateiNummer(arg(0));
        zugriffPrüfen(n);
        // Missing, Null and blank text all mean that the caller did not choose a type.
        const bool eigenerTyp = fehlt(arg(1)) || arg(1).isNull() || text(arg(1)).trimmed().isEmpty();
        const Variant eigener = feld(n, QStringLiteral("VersandEinheitsTyp")); // a missing file is an error
        const Variant typWert = eigenerTyp ? eigener : arg(1);
        // A file without a type is searched with type 0 instead of failing in the conversion.
        const qint32 typ = typWert.isNull() || fehlt(typWert) ? 0 : toLong(typWert);
        // The file check above covers the file alone, and the messages bound to it may belong to
        // other clients, so they are filtered on their own. An empty filter means no restriction
        // and adds nothing to the statement.
        const QString mandanten = nachrichtenMandantenFilter(sitzung());
        QSqlQuery q = db().ausführen(
            QStringLiteral("SELECT DISTINCT \"Nachricht\" FROM \"NachrichtenZuordnung\" WHERE \"DateiNr\" = ? AND "
                           "\"VersandEinheitsTyp\" = ?")
                + (mandanten.isEmpty()
                        ? QString()
                        : QStringLiteral(" AND \"Nachricht\" IN (SELECT \"Nummer\" FROM \"Nachricht\" WHERE ")
                            + mandanten + QLatin1Char(')'))
                + QStringLiteral(" ORDER BY \"Nachricht\""),
            {qlonglong(n), qlonglong(typ)});
        SafeArray liste = intern::liste(0);
        while (q.next())
            liste.append(Variant(int(q.value(0).toLongLong())));
        args.result = Variant(liste);
        return true;
    }
    if (key == memberKey(QStringLiteral("DateiImSicherungsVerzeichnisVorhanden"))) {
        lesenPrüfen();
        const qint32 n = dateiNummer(arg(0));
        zugriffPrüfen(n);
        // The answer is the path of the copy, or an empty text when there is none.
        args.result = Variant(dateiSicherungsPfad(n, tabelle));
        return true;
    }
    if (key == memberKey(QStringLiteral("DateiErneutEinspielen"))) {
        const qint32 n = dateiNummer(arg(0));
        // The second argument asks for a trial reading, the third, when it is 1, just for the
        // path. Given both, the path is answered and the file is not read.
        const bool verproben = !fehlt(arg(1)) && toBoolean(arg(1));
        const bool pfad = !fehlt(arg(2)) && toLong(arg(2)) == 1;
        // Path and trial change nothing, so the right to read is enough for them; the real run
        // needs the right to change.
        if (verproben || pfad)
            lesenPrüfen();
        else
            ändernPrüfen();
        zugriffPrüfen(n);
        const QString sicherung = dateiSicherungsPfad(n, tabelle);
        const QString name = text(feld(n, QStringLiteral("Name")));
        if (pfad) {
            // Without a copy the answer is the path where one would be expected. `fileName()`
            // drops the folders from the stored name, so "ein/abc.edi" ends as "abc.edi" in the
            // backup folder; a file without a name uses "Datei".
            args.result = Variant(sicherung.isEmpty() ? Server::instanz().optionen().datenOrdner
                        + QStringLiteral("/Sicherung/") + tabelle + QLatin1Char('/') + QString::number(n)
                        + QLatin1Char('/') + (name.isEmpty() ? QStringLiteral("Datei") : QFileInfo(name).fileName())
                                                      : sicherung);
            return true;
        }
        if (sicherung.isEmpty()) {
            // Missing or unreadable copies are answered as text in the result, not raised as
            // errors, and the file's status stays as it was. Callers have to look at the text.
            args.result = Variant(QStringLiteral("Für die Datei ") + QString::number(n)
                + QStringLiteral(" ist keine Sicherung vorhanden."));
            return true;
        }
        QFile f(sicherung);
        if (!f.open(QIODevice::ReadOnly)) {
            args.result = Variant(QStringLiteral("Die Sicherung ") + sicherung + QStringLiteral(" ist nicht lesbar."));
            return true;
        }
        // Latin-1 maps each byte to one character, so the reading cannot fail on a byte sequence,
        // whatever character set the file uses.
        const edifact::Übertragung ü = edifact::lesen(QString::fromLatin1(f.readAll()));
        if (verproben) {
            // The trial ends here with a count of messages and findings, before anything is
            // written.
            args.result = Variant(QStringLiteral("Verprobung der Datei ") + QString::number(n) + QStringLiteral(": ")
                + QString::number(ü.nachrichten.size()) + QStringLiteral(" Nachrichten, ")
                + (ü.befunde.empty() ? QStringLiteral("keine Fehler.")
                                     : QString::number(ü.befunde.size()) + QStringLiteral(" Fehler.")));
            return true;
        }
        const QString richtung = text(feld(n, QStringLiteral("Richtung")));
        // The direction letters work the other way round for the two kinds of file: "S" leads to
        // status "e" for an in-house file, "E" does so for a partner file. Any other direction
        // leads to "s".
        const bool einspielen = inhaus ? richtung == QLatin1String("S") : richtung == QLatin1String("E");
        ändern(
            n, QStringLiteral("StatusVerarbeitung"), Variant(einspielen ? QStringLiteral("e") : QStringLiteral("s")));
        // As in `planen`, the lower-case status needs a TimeOut ahead to count as running, here
        // again one hour.
        ändern(n, QStringLiteral("TimeOut"), Variant::date(toOADate(QDateTime::currentDateTime().addSecs(3600))));
        const QString ziel = text(feld(n, QStringLiteral("Verzeichnis")));
        const QString t = QStringLiteral("Datei ") + QString::number(n)
            + (einspielen ? QStringLiteral(" wurde eingespielt in: ") : QStringLiteral(" wurde bereitgestellt in: "))
            + ziel;
        protokoll(n, t + QStringLiteral(" von Benutzer: ") + sitzung().kennung);
        args.result = Variant(t);
        return true;
    }

    // The interchange header (UNB) or trailer (UNZ) of the stored file as an array: the tag, the
    // file number and the file's service string advice (UNA, the standard one when it has none),
    // then from element 3 its data elements in order, each as its element text (components
    // joined by ":", their ":" and "?" released). Empty when there is none.
    if (key == memberKey(QStringLiteral("DateiKopf")) || key == memberKey(QStringLiteral("DateiEnde"))) {
        lesenPrüfen();
        const qint32 n = dateiNummer(arg(0));
        zugriffPrüfen(n);
        QSqlQuery q = db().ausführen(QStringLiteral("SELECT \"Inhalt\" FROM ") + SqlBauer::name(tabelle)
                + QStringLiteral(" WHERE \"Nummer\" = ?"),
            {qlonglong(n)});
        // Reads the content stored in the file's row, not the backup copy. A row without content
        // gives an empty text and so an empty array in the end.
        const QString inhalt = q.next() ? text(db().lesen(q.value(0), Spaltentyp::Binary)) : QString();
        q.finish();
        const bool kopf = key == memberKey(QStringLiteral("DateiKopf"));
        // Split with the file's own service characters and release characters, by the one reader.
        edifact::Übertragung ü;
        // The callback does nothing with the messages, since only the header, the trailer and the
        // service characters are used afterwards.
        edifact::lesen(inhalt, ü, [](edifact::Nachricht&, int) {});
        const edifact::Segment& segment = kopf ? ü.unb : ü.unz;
        Variant ergebnis;
        if (!segment.tag.isEmpty()) {
            // The bounds are inclusive: a segment with 3 elements gives indexes 0 to 5, of which 0
            // to 2 hold tag, file number and service characters and 3 to 5 the elements.
            SafeArray a(0, qint32(segment.elemente.size()) + 2);
            a(0) = Variant(segment.tag);
            a(1) = Variant(int(n));
            a(2) = Variant(ü.zeichen.una());
            for (qsizetype i = 0; i < segment.elemente.size(); ++i)
                a(qint32(i + 3)) = Variant(segment.elemente[i]);
            ergebnis = Variant(a);
        } else {
            // An upper bound below the lower one makes an array without elements, so the caller
            // gets an array in both cases and can go by its bounds.
            ergebnis = Variant(SafeArray(0, -1));
        }
        args.result = Variant(ergebnis);
        return true;
    }
    return false;
}

} // namespace platform::server
