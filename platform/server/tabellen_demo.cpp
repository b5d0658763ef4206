// SPDX-License-Identifier: GPL-3.0-or-later
// The demo installation's data of the server table maintenance: the configuration's standard
// values, procedure types and layouts, a segment group per procedure, typed settings and
// character codes.
#include "platform/automation/byte_text.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/struktur_katalog.h"
#include "platform/server/tabellen_pflege.h"
#include "platform/server/termin_klassen.h"

#include <QHash>

namespace platform::server
{

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

using Werte = std::vector<std::pair<const char*, Variant>>;

// All values go out in one UPDATE, so the Konfiguration table must already hold its row: an UPDATE
// on an empty table changes nothing and reports no error here.
void konfigurationFüllen(Datenbank& db)
{
    // The installation's programs under /opt/tessaro, its folders under /var/lib/tessaro.
    const auto ordner
        = [](const char* name) { return Variant(QStringLiteral("/var/lib/tessaro/") + QString::fromUtf8(name)); };
    // The keys are column names of the class Konfiguration and contain umlauts, which is why the
    // loop below decodes them with fromUtf8 before the schema lookup.
    const std::pair<const char*, Variant> werte[] = {{"KonfigurationServer", QStringLiteral("/etc/tessaro/server.ini")},
        {"ProgrammVerzeichnisClient", QStringLiteral("/opt/tessaro/client")},
        {"DialogarbeitsplatzVerzeichnis", QStringLiteral("/opt/tessaro/client/Dialogarbeitsplatz")},
        {"ProgrammVerzeichnisServer", QStringLiteral("/opt/tessaro/server")},
        {"InstallationsVerzeichnis", QStringLiteral("/opt/tessaro/")},
        {"DebugVerzeichnis", ordner("Debug/")},
        {"ServerStartProgramm", 0},
        {"DateienVerzeichnis", ordner("Dateien")},
        {"AuftragsVerzeichnis", ordner("Aufträge")},
        {"VerfahrensVerzeichnis", ordner("Server/Verfahren")},
        {"ZeitstempelVerzeichnis", ordner("Zeitstempel")},
        {"LoggingVerzeichnis", ordner("Logging")},
        {"VersionierungsVerzeichnis", ordner("Versionierung")},
        {"AnzahlParallelerAufträge", 5},
        {"TaktfrequenzProzeßFortschritt", 1},
        {"TaktfrequenzProzeßRückmeldung", 90},
        {"TaktfrequenzProzeßPrüfung", 180},
        {"StreßKontrolle", false},
        {"NameKIS", QStringLiteral("Demo-KIS")},
        {"DateiKHproKKG", true},
        {"ProzesseInvis", false},
        {"ResponderTyp", QStringLiteral("FTAMlink")},
        {"KonfigurationsVerzeichnis", ordner("Konfiguration vom Krankenhaus")},
        {"KonfigurationsSatzEnde", QStringLiteral("0d0a")},
        {"AktionsVerzeichnis", ordner("Aufträge vom Krankenhaus")},
        {"AktionsSatzende", QStringLiteral("0d0a")},
        {"X25Typ", QStringLiteral("CAPI")},
        {"FTAMlinkResponderZeitRegel", QStringLiteral("nie")},
        {"ResponderVerzeichnis", ordner("FTAMlink/Jobout")},
        {"ResponderVerzeichnisAccess", QStringLiteral("rcpedixah")},
        {"ResponderPrüfung", true},
        {"FTAMlinkVerzeichnisDateienZurKrankenkasse", ordner("FTAMlink/Jobin")},
        {"FTAMlinkVerzeichnisDateienVonKrankenkasse", ordner("FTAMlink/Jobout")},
        {"CoCoNetResponderZeitRegel", QStringLiteral("e")},
        {"CoCoNetVerzeichnisDateienZurKrankenkasse", ordner("FTAM/Jobin")},
        {"CoCoNetVerzeichnisDateienVonKrankenkasse", ordner("FTAM/Jobout")},
        {"TolvGateVerzeichnisDateienZurKrankenkasse", ordner("TolvGate/Jobin")},
        {"TolvGateVerzeichnisDateienVonKrankenkasse", ordner("TolvGate/Jobout")},
        {"EMailVerzeichnisDateienZurKrankenkasse", ordner("EMail/Jobin")},
        {"EMailVerzeichnisDateienVonKrankenkasse", ordner("EMail/Jobout")},
        {"SMTPRelay", QStringLiteral("smtp.demo-klinik.de")},
        {"SMTPAuthUser", QStringLiteral("tessaro")},
        {"SMTPSender", QStringLiteral("tessaro@demo-klinik.de")},
        {"IMAPServer", QStringLiteral("imap.demo-klinik.de")},
        {"IMAPUser", QStringLiteral("tessaro")},
        {"IMAPBox", QStringLiteral("INBOX")},
        {"SicherungSchnittstelleAktiv", false},
        {"SicherungZippen", false},
        // A clerk types and reads dates in the readable display fields.
        {"IsKomforterfassung", true},
        // The demo installation has a card reader: scripts/run gives the stand-in reader a card.
        {"IsKartenleser", true}};
    // The two lists grow in step: the nth "?" in zuweisungen takes the nth entry of gebunden.
    QStringList zuweisungen;
    QVariantList gebunden;
    const Klasse* k = Schema::instance().tabelle(QStringLiteral("Konfiguration"));
    for (const auto& [name, wert] : werte) {
        // The looked-up column is used without a null check, so a key in the list above that the
        // schema does not know would crash here. A renamed column must be renamed in the list as
        // well.
        const Spalte* s = k->spalte(QString::fromUtf8(name));
        zuweisungen << SqlBauer::name(s->name) + QStringLiteral(" = ?");
        // Converting by the column's own type lets the list hold plain booleans, numbers and texts
        // side by side.
        gebunden << db.schreiben(wert, s->typ);
    }
    db.ausführen(QStringLiteral("UPDATE \"Konfiguration\" SET ") + zuweisungen.join(QStringLiteral(", ")), gebunden);
    // The demo's mail accounts have passwords, which the configuration form never shows.
    db.ausführen(QStringLiteral("UPDATE \"Konfiguration\" SET \"SMTPAuthPasswd\" = ?, \"IMAPPass\" = ?"),
        {QStringLiteral("Smtp-Demo-1"), QStringLiteral("Imap-Demo-1")});
}

/// One segment group per procedure, placing every segment variant of the procedure once, and
/// each message-type variant pointing to the group of its procedure.
void segmentGruppenFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen)
{
    // The catalogue supplies both loops: the first creates a group for every procedure template,
    // the second hangs the segment variants into those groups. The second needs the numbers that
    // the first one collects.
    const StrukturKatalog& k = StrukturKatalog::instanz();
    // Maps a procedure's number to the number of its group variant, as returned by the insert. The
    // group type's own number is needed just inside the loop below.
    QHash<qint32, qint32> variante;
    for (const auto& g : k.gesetzesVorlagen()) {
        const qint32 typ = einfügen("SegmentGruppenTyp",
            Werte {{"Name", g.name + QStringLiteral(".Nachricht")}, {"Bezeichnung", g.bezeichnung}});
        variante.insert(g.nummer,
            einfügen("SegmentGruppenTypVariante",
                Werte {{"Name", g.name + QStringLiteral(".Nachricht")}, {"SegmentGruppenTyp", typ}}));
        // This links message-type variants that are already in the table, so they have to be
        // filled in before this function runs. A procedure without any such row simply updates
        // nothing.
        db.ausführen(QStringLiteral("UPDATE \"NachrichtenTypVariante\" SET \"SegmentGruppenTyp\" = ? WHERE "
                                    "\"GesetzesVorlage\" = ?"),
            {qlonglong(typ), qlonglong(g.nummer)});
    }
    // Counts the places given out per procedure. A key not seen before starts at 0 and is raised
    // before use, so segment variants of the procedures 1, 1, 2, 1 get the sequence numbers 1, 2,
    // 1, 3.
    QHash<qint32, qint32> folge;
    // The order of the catalogue becomes the order of the segments within their group, since the
    // sequence numbers are handed out while walking through it.
    for (const auto& v : k.segmentVarianten()) {
        if (!variante.contains(v.gesetzesVorlage))
            continue;
        // The segment variants are referred to by their catalogue number, whereas the group
        // variant is referred to by the number its insert returned.
        einfügen("SegmentGruppenTypZuordnung",
            Werte {{"SegmentGruppenTypVariante", variante.value(v.gesetzesVorlage)},
                {"SequenzNummer", ++folge[v.gesetzesVorlage]},
                {"SegmentGruppenTyp", 0},
                {"SegmentTypVariante", v.nummer},
                {"MehrfachSegment", false}});
    }
}

// Builds the table text in which position n stands for byte n, for all 256 byte values. The letter
// swap further down indexes this text by character code and so depends on that order.
QString identität()
{
    QByteArray b(256, '\0');
    // From 128 on the cast to a signed char turns negative but keeps the same eight bits, so the
    // upper half of the table is filled correctly too.
    for (int i = 0; i < 256; ++i)
        b[i] = char(i);
    return platform::automation::bytesToText(b);
}

} // namespace

// Mixes updates of existing rows with inserts of new ones: the rows of Konfiguration, Verfahren
// and NachrichtenTypVariante must be present beforehand. The callback einfügen returns the number
// of the row it made, which later rows use as their reference.
void tabellenPflegeDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen)
{
    {
        konfigurationFüllen(db);
        // The single letter is the value that the column Typ of Verfahren refers to; the updates
        // after this loop set 'E' there, the letter of EDIFACT.
        for (const auto& [name, typ] : {std::pair {"Satzverfahren", "S"},
                 std::pair {"Feldverfahren", "F"},
                 std::pair {"Referenzverfahren", "V"},
                 std::pair {"EDIFACT", "E"}})
            einfügen("VerfahrenTyp",
                Werte {{"Name", QString::fromUtf8(name)},
                    {"Bezeichnung", QString::fromUtf8(name)},
                    {"Typ", QString::fromUtf8(typ)},
                    // The dispatch log's built-in text converter writes every kind of the demo.
                    {"OLESchlüssel", QStringLiteral("kalVORIKonverter.Text")}});
        // Both updates find their procedure by Kennung and pass silently over one that is not
        // installed. The second leaves SatzendeKennung as it was.
        db.ausführen(QStringLiteral("UPDATE \"Verfahren\" SET \"Typ\" = 'E', \"VersandeinheitsTypNr\" = 1, "
                                    "\"SatzendeKennung\" = '0d0a' WHERE \"Kennung\" = '301'"));
        db.ausführen(QStringLiteral("UPDATE \"Verfahren\" SET \"Typ\" = 'E', \"VersandeinheitsTypNr\" = 5 "
                                    "WHERE \"Kennung\" = '3014XML'"));
        segmentGruppenFüllen(db, einfügen);

        // Typed settings; "PASSWORT" holds the seven password rules (none set in the demo).
        const struct
        {
            const char* kennung;
            const char* bezeichnung;
            int typ;
            int ref1;
            const char* beschreibung;
            const char* vorgabe;
        } typen[] = {{"PASSWORT", "Passwortregeln", 3, 0, "Regeln für die Kennwörter der Benutzer", "0"},
            {"PDF_Anzeigen", "PDF anzeigen", 8, 3, "Programm zum Anzeigen von PDF-Dokumenten", ""},
            {"PDF_Ausdrucken", "PDF drucken", 8, 3, "Programm zum Drucken von PDF-Dokumenten", ""},
            {"SFTP_KENNWORT", "SFTP Kennwort", 1, 0, "Kennwort des SFTP-Zugangs", ""},
            {"KOMMUNIKATION_AKTIV", "Kommunikation aktiv", 11, 0, "Schaltet die Kommunikation ein", "True"}};
        // A type row describes a setting and its default; it holds no current value. Such a value
        // is a row of its own in Einstellung, tied to the type by the same Kennung, as the insert
        // after the loop shows.
        for (const auto& t : typen)
            einfügen("EinstellungsTyp",
                Werte {{"Kennung", QString::fromUtf8(t.kennung)},
                    {"Bezeichnung", QString::fromUtf8(t.bezeichnung)},
                    {"DatenTyp", t.typ},
                    {"ReferenzObjektTyp1", t.ref1},
                    {"ReferenzObjektTyp2", 0},
                    {"Beschreibung", QString::fromUtf8(t.beschreibung)},
                    {"DefaultWert", QString::fromUtf8(t.vorgabe)}});
        // Typ repeats the DatenTyp 1 of the type SFTP_KENNWORT. TabellenObjekt::Export passes a
        // row's own Typ to its check for secret settings, so the two must stay equal.
        einfügen("Einstellung",
            Werte {{"Kennung", QStringLiteral("SFTP_KENNWORT")},
                {"Referenz1", QStringLiteral("0")},
                {"Referenz2", QStringLiteral("0")},
                {"Wert", QStringLiteral("Sftp-Demo-1")},
                {"Typ", 1}});

        // Character codes: the identity and one that swaps upper and lower case letters.
        const QString gleich = identität();
        // The identity is its own inverse, so one text serves both for the way out and for the way
        // back.
        einfügen("Zeichencode",
            Werte {{"Kennung", QStringLiteral("ANSI")},
                {"Bezeichnung", QStringLiteral("Windows ANSI unverändert")},
                {"Tabelle", gleich},
                {"RückTabelle", gleich}});
        QString getauscht = gleich;
        // In ASCII a small letter lies 32 above its capital: 'A' (65) changes places with 'a'
        // (97), 'Z' (90) with 'z' (122). Umlauts and all other characters keep their place.
        for (int c = 'A'; c <= 'Z'; ++c)
            std::swap(getauscht[c], getauscht[c + 32]);
        // Swapping twice restores the text, so here too the same table works in both directions.
        einfügen("Zeichencode",
            Werte {{"Kennung", QStringLiteral("GROSSKLEIN")},
                {"Bezeichnung", QStringLiteral("Groß- und Kleinbuchstaben getauscht")},
                {"Tabelle", getauscht},
                {"RückTabelle", getauscht}});
    }
}

} // namespace platform::server
