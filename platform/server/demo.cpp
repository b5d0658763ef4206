// SPDX-License-Identifier: GPL-3.0-or-later
// The demo installation: enough to log in and run the workstation and the framework's dialogs.
// No password is built in: each is generated here, hashed into the database, written once to a
// file only the server's user can read, and handed to the caller to show once.
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/server/datei_satz.h"
#include "platform/server/demo_105.h"
#include "platform/server/demo_105_pflege.h"
#include "platform/server/demo_295.h"
#include "platform/server/demo_300.h"
#include "platform/server/demo_301.h"
#include "platform/server/demo_3013.h"
#include "platform/server/demo_3014xml.h"
#include "platform/server/demo_3014xml_antraege.h"
#include "platform/server/demo_3014xml_dialoge.h"
#include "platform/server/demo_3014xml_kasse.h"
#include "platform/server/demo_3014xml_rechnung.h"
#include "platform/server/demo_302.h"
#include "platform/server/demo_302_alt.h"
#include "platform/server/demo_302_klein.h"
#include "platform/server/demo_ambo.h"
#include "platform/server/demo_ambo_suche.h"
#include "platform/server/demo_anschriften.h"
#include "platform/server/demo_asv.h"
#include "platform/server/demo_dateien.h"
#include "platform/server/demo_dateistatistik.h"
#include "platform/server/demo_dav.h"
#include "platform/server/demo_faelle.h"
#include "platform/server/demo_fallkk.h"
#include "platform/server/demo_fallwerkzeuge.h"
#include "platform/server/demo_kassengruppen.h"
#include "platform/server/demo_le_abrechnung.h"
#include "platform/server/demo_negativlisten.h"
#include "platform/server/demo_reha.h"
#include "platform/server/demo_storno.h"
#include "platform/server/demo_uebersichten.h"
#include "platform/server/demo_versand.h"
#include "platform/server/demo_versandstatistik.h"
#include "platform/server/demo_zaao.h"
#include "platform/server/einlesen.h"
#include "platform/server/fall_klassen.h"
#include "platform/server/gesamtabrechnung302.h"
#include "platform/server/kanal_klassen.h"
#include "platform/server/kennwort.h"
#include "platform/server/krankenhaus_satz.h"
#include "platform/server/partner_satz.h"
#include "platform/server/schema.h"
#include "platform/server/server.h"
#include "platform/server/session.h"
#include "platform/server/status_klassen.h"
#include "platform/server/tabellen_pflege.h"
#include "platform/server/termin_klassen.h"
#include "platform/server/verkehr_klassen.h"
#include "platform/server/zertifikat_klassen.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlQuery>

#include <fcntl.h>
#include <tuple>
#include <unistd.h>

namespace platform::server
{

using platform::automation::AutomationError;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

using Werte = std::vector<std::pair<const char*, Variant>>;

/// A hospital case belongs to the hospital of its IK: the demo's case makers name "KHNr" 1 for
/// any house, so it is derived here from the IK, as the server does on every write of a case.
Werte mitKrankenhausNummer(Datenbank& db, const Werte& werte)
{
    Werte w;
    qint32 kh = 0;
    for (const auto& [name, wert] : werte)
        if (QByteArray(name) == "IKKH")
            kh = krankenhausNummerDesIK(db, platform::automation::toText(wert));
    for (const auto& [name, wert] : werte)
        if (kh <= 0 || QByteArray(name) != "KHNr")
            w.emplace_back(name, wert);
    if (kh > 0)
        w.emplace_back("KHNr", Variant(int(kh)));
    return w;
}

qint32 einfügen(Datenbank& db, const char* klasse, const Werte& gegeben)
{
    const Werte werte = QByteArray(klasse) == "FallKH" ? mitKrankenhausNummer(db, gegeben) : gegeben;
    const Klasse* k = Schema::instance().tabelle(QString::fromUtf8(klasse));
    if (!k)
        throw platform::automation::AutomationError(-90000,
            QStringLiteral("Die Demodaten nennen die unbekannte Tabelle ") + QString::fromUtf8(klasse)
                + QLatin1Char('.'));
    const qint32 nr = db.neueNummer(k->tabelle);
    QStringList namen {QStringLiteral("\"Nummer\"")};
    QStringList fragen {QStringLiteral("?")};
    QVariantList gebunden {qlonglong(nr)};
    for (const auto& [name, wert] : werte) {
        const Spalte* s = k->spalte(QString::fromUtf8(name));
        // A demo row naming a column its table does not declare is a fault of the demo itself.
        if (!s)
            throw platform::automation::AutomationError(-90000,
                QStringLiteral("Die Demodaten nennen die Spalte ") + QString::fromUtf8(name)
                    + QStringLiteral(", die die Tabelle ") + k->tabelle + QStringLiteral(" nicht hat."));
        namen << SqlBauer::name(s->name);
        fragen << QStringLiteral("?");
        gebunden << db.schreiben(wert, s->typ);
    }
    db.ausführen(QStringLiteral("INSERT INTO ") + SqlBauer::name(k->tabelle) + QStringLiteral(" (")
            + namen.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") + fragen.join(QStringLiteral(", "))
            + QLatin1Char(')'),
        gebunden);
    return nr;
}

/// A message of a case belongs to the case's client, as the segments of such a message name it:
/// the case's hospital, at an insurer the insurer of its insurer case. The demo's makers of
/// single messages write the first client for any case.
void fallNachrichtenZuordnen(Datenbank& db, bool kasse)
{
    const QString mandant = kasse
        ? QStringLiteral("(SELECT MIN(kk.\"Nummer\") FROM \"FallKK\" k JOIN \"Krankenkasse\" kk ON kk.\"IK\" = "
                         "k.\"IKKK\" WHERE CAST(k.\"Nummer\" AS TEXT) = \"Nachricht\".\"FallNrKK\")")
        : QStringLiteral("(SELECT NULLIF(") + fallMandantSql(QStringLiteral("f"))
            + QStringLiteral(", 0) FROM \"FallKH\" f WHERE f.\"Nummer\" = \"Nachricht\".\"FallNr\")");
    db.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"Mandant\" = ") + mandant + QStringLiteral(" WHERE ")
        + mandant + QStringLiteral(" IS NOT NULL AND ") + mandant + QStringLiteral(" <> COALESCE(\"Mandant\", 0)"));
}

/// No case of the demo may name another client than the hospital of its IK: the client filters
/// of the cases and their messages rely on it.
void fälleGegenIKPrüfen(Datenbank& db)
{
    const std::pair<const char*, const char*> prüfungen[] = {
        {"SELECT f.\"Nummer\" FROM \"FallKH\" f WHERE COALESCE(f.\"KHNr\", 0) <> (SELECT MIN(k.\"Nummer\") FROM "
         "\"Krankenhaus\" k WHERE k.\"IK\" = f.\"IKKH\") ORDER BY 1",
            "Krankenhausfall"},
        {"SELECT kk.\"Nummer\" FROM \"FallKK\" kk JOIN \"FallKH\" f ON f.\"Nummer\" = kk.\"FallNr\" WHERE (SELECT "
         "MIN(k.\"Nummer\") FROM \"Krankenhaus\" k WHERE k.\"IK\" = kk.\"IKKH\") <> ",
            "Kassenfall"},
    };
    for (const auto& [sql, art] : prüfungen) {
        QString abfrage = QString::fromUtf8(sql);
        if (QByteArray(art) == "Kassenfall")
            abfrage += fallMandantSql(QStringLiteral("f")) + QStringLiteral(" ORDER BY 1");
        QSqlQuery q = db.ausführen(abfrage);
        if (q.next())
            throw AutomationError(-90000,
                QStringLiteral("Die Demodaten enthalten den ") + QString::fromUtf8(art) + QLatin1Char(' ')
                    + q.value(0).toString()
                    + QStringLiteral(", dessen Krankenhausnummer dem IK seines Krankenhauses widerspricht."));
    }
}

Variant heute(int tage = 0)
{
    return Variant::date(platform::automation::toOADate(QDateTime::currentDateTime().addDays(tage)));
}

Variant datum(int j, int m, int t)
{
    return Variant::date(platform::automation::toOADate(QDate(j, m, t)));
}

void einstellung(
    Datenbank& db, const char* kennung, const QString& wert, int typ = 8, const char* ref1 = "", const char* ref2 = "")
{
    einfügen(db,
        "Einstellung",
        {{"Kennung", QString::fromUtf8(kennung)},
            {"Referenz1", QString::fromUtf8(ref1)},
            {"Referenz2", QString::fromUtf8(ref2)},
            {"Wert", wert},
            {"Typ", typ}});
}

QString alleRechte()
{
    // Every right of the session's list, stored without the prefix "Berechtigung".
    QStringList r;
    for (const QString& name : rechteNamen())
        r << name.mid(int(qstrlen("Berechtigung")));
    return r.join(QLatin1Char(';'));
}

QString anzeigeRechte()
{
    QStringList r;
    for (const char* stamm : {"Benutzer",
             "Krankenhaus",
             "Krankenkasse",
             "Katalog",
             "Termin",
             "Service",
             "Nachricht",
             "Verfahren",
             "Protokoll"})
        r << QString::fromUtf8(stamm) + QStringLiteral("Anzeigen");
    return r.join(QLatin1Char(';'));
}

void modul(Datenbank& db,
    const char* name,
    const char* art,
    const char* bezeichnung,
    const char* anzeigen,
    const QByteArray& daten)
{
    const QString hex = QString::fromLatin1(QCryptographicHash::hash(daten, QCryptographicHash::Sha256).toHex());
    const Klasse* k = Schema::instance().tabelle(QStringLiteral("Modul"));
    const qint32 nr = einfügen(db,
        "Modul",
        {{"ProgrammName", QString::fromUtf8(name)},
            {"ModulDatum", datum(2026, 3, 1)},
            {"ModulVersion", QStringLiteral(TESSARO_FILE_VERSION_TEXT)},
            {"IsBereitstellenDA", true},
            {"Art", QString::fromUtf8(art)},
            {"Bezeichnung", QString::fromUtf8(bezeichnung)},
            {"Anzeigen", QString::fromUtf8(anzeigen)},
            {"Prüfsumme", hex},
            // The program's kind and identification, by which users are kept from seeing it.
            {"ModulTyp", QString::fromUtf8(art)},
            {"Kennung", QString::fromUtf8(name)}});
    db.ausführen(QStringLiteral("UPDATE \"Modul\" SET \"Daten\" = ? WHERE \"Nummer\" = ?"), {daten, qlonglong(nr)});
    Q_UNUSED(k);
}

/// Writes the password file with mode 0600 from its creation on.
void kennwortDateiSchreiben(const QString& pfad, const std::vector<DemoKennwort>& kennwörter)
{
    QByteArray inhalt = "# Kennwörter der Demo-Installation des Tessaro Servers (einmalig erzeugt)\n";
    for (const DemoKennwort& k : kennwörter)
        inhalt += k.benutzer.toUtf8() + ": " + k.kennwort.toUtf8() + '\n';
    const QByteArray name = QFile::encodeName(pfad);
    ::unlink(name.constData());
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    bool ok = fd >= 0;
    if (ok) {
        ok = ::write(fd, inhalt.constData(), size_t(inhalt.size())) == inhalt.size();
        ::close(fd);
    }
    if (!ok)
        throw AutomationError(-90000,
            QStringLiteral("Die Kennwortdatei ") + pfad + QStringLiteral(" kann nicht geschrieben werden."),
            QStringLiteral("kalVORITesServer"));
}

/// What sets the kinds of installation apart in their settings.
struct Installationsart
{
    DemoArt art;
    const char* code; ///< the code of --demo-art
    const char* nutzerBereich;
    const char* einrichtungsTyp;
};

// A rehabilitation clinic works in the hospitals' user area: the programs tell it by its
// facility type, as they name it "Rehaklinik" only there. The facility type is "KL" there and
// "KH" at every other installation.
// Each installation serves the facility type its programs know ("KH" for the insurer's and the
// provider's too), so that the side "KH" has its word.
constexpr Installationsart installationsarten[] = {{DemoArt::Krankenhaus, "KH", "KH", "KH"},
    {DemoArt::Krankenkasse, "KK", "KK", "KH"},
    {DemoArt::Rehaklinik, "KL", "KH", "KL"},
    {DemoArt::Leistungserbringer, "LE", "LE", "KH"}};

const Installationsart& installationsart(DemoArt art)
{
    for (const Installationsart& a : installationsarten)
        if (a.art == art)
            return a;
    return installationsarten[0];
}

} // namespace

std::optional<ServerOptionen::DemoArt> demoArtAusText(const QString& text)
{
    for (const Installationsart& a : installationsarten)
        if (text.trimmed().compare(QLatin1String(a.code), Qt::CaseInsensitive) == 0)
            return a.art;
    return std::nullopt;
}

QString demoArtText(ServerOptionen::DemoArt art)
{
    return QString::fromLatin1(installationsart(art).code);
}

std::vector<DemoKennwort> demoAnlegen(Datenbank& db, const ServerOptionen& optionen)
{
    std::vector<DemoKennwort> kennwörter;
    const Installationsart& art = installationsart(optionen.demoArt);
    const bool rehaklinik = optionen.demoArt == DemoArt::Rehaklinik;
    db.beginTrans();
    try {
        // Installation: of the chosen kind, in production use (its data is that of a working
        // house, whose IK fields the side texts must agree with), own product.
        einstellung(db, "INSTALLATION_NUTZERBEREICH", QString::fromLatin1(art.nutzerBereich));
        einstellung(db, "INSTALLATION_NUTZART", QStringLiteral("P"));
        einstellung(db, "INSTALLATION_PRODUKTART", QStringLiteral("E"));
        einstellung(db, "INSTALLATION_EINRICHTUNGSTYP", QString::fromLatin1(art.einrichtungsTyp));
        einstellung(db, "INSTALLATION_VERSION", QStringLiteral("4.20.0"));
        einstellung(db, "INSTALLATION_VERSIONDATUM", QStringLiteral("01.03.2026"));
        einstellung(db, "CLIENTUPDATEVERSORGT", QStringLiteral("2026-03-01 00:00:00"), 7);
        einstellung(db, "AnzeigeAMD", QStringLiteral("True"), 11);
        einstellung(db, "Einzelquittierung301", QStringLiteral("False"), 11);
        // A rehabilitation clinic of the pension insurance reports through the server.
        for (const auto& [schalter, reha] : {std::pair {"3014XML_DRV_KLINIK", true},
                 std::pair {"3014XML_MITTEILUNGSVERFAHREN_DURCH_TS", true},
                 std::pair {"KRANKENHAUSGRUPPE_SENDEN_KK", false},
                 std::pair {"FORMULARE_MIT_PATIENTENNAMEN", false},
                 std::pair {"3014XML_REHA_ABTEILUNG", true},
                 std::pair {"3014XML_KEIN_EBERICHT_PDF", false},
                 std::pair {"3014XML_EBERICHT_MIT_MEHREREN_DOKUMENTEN", false}})
            einstellung(db, schalter, rehaklinik && reha ? QStringLiteral("True") : QStringLiteral("False"), 11);

        // Users: all rights, a clerk, a clerk who may only look, maintenance, the file-transfer clerk whose login opens
        // the file transfer only, and the service account of the framework's export, about-box
        // and print sessions.
        struct Nutzer
        {
            const char* kennung;
            const char* name;
            QString rechte;
            const char* mandant;
            bool alleVorsysteme;
            int anzeigeTyp; ///< 1 one-row toolbar, 2 both toolbars, 3 the vertical window, 4 no window
        };
        const Nutzer nutzer[] = {{"ADMIN", "Administrator", alleRechte(), ">ALL", true, 2},
            // The clerk sees the installation's clients and partners of both sides: an insurer's
            // clients are insurers, and every message dialog names the insurer. He works on his
            // clients' messages (check, save, notes), but changes no master data.
            {"SACHBEARBEITER",
                "Sachbearbeiter",
                QStringLiteral(
                    "KrankenhausAnzeigen;KrankenkasseAnzeigen;KatalogAnzeigen;NachrichtAnzeigen;NachrichtÄndern"),
                ">1",
                false,
                1},
            // A clerk of the same client who may only look: information desk, auditors.
            {"AUSKUNFT",
                "Auskunft",
                QStringLiteral("KrankenhausAnzeigen;KrankenkasseAnzeigen;KatalogAnzeigen;NachrichtAnzeigen"),
                ">1",
                false,
                1},
            {"WARTUNG", "Wartung", alleRechte(), ">ALL", true, 3},
            {"Service", "Service", anzeigeRechte(), ">ALL", true, 0},
            {"DATEITRANSFER", "Dateitransfer", anzeigeRechte() + QStringLiteral(";NachrichtÄndern"), ">ALL", true, 4}};
        // A provider's users work on its §302 invoices, everybody else's on §301.
        const QString standardVerfahren = optionen.demoArt == DemoArt::Leistungserbringer
            ? QStringLiteral("§302 SGB V")
            : QStringLiteral("§301 Abs 1 SGB V");
        for (const Nutzer& n : nutzer) {
            const QString kennwort = zufallsKennwort(16);
            const KennwortHash h = kennwortHashen(kennwort, optionen.kennwortRunden);
            einfügen(db,
                "Benutzer",
                {{"Kennung", QString::fromUtf8(n.kennung)},
                    {"Name", QString::fromUtf8(n.name)},
                    {"Vorname", QString()},
                    {"KennwortHash", h.hash},
                    {"KennwortSalz", h.salz},
                    {"KennwortRunden", h.runden},
                    {"AnzeigeTyp", n.anzeigeTyp},
                    {"Drucker", QString()},
                    {"BerechtigungMandant", QString::fromUtf8(n.mandant)},
                    {"Rechte", n.rechte},
                    {"BerechtigungAlleVorsysteme", n.alleVorsysteme},
                    {"BerechtigteVorsysteme", QStringLiteral("1")},
                    {"StartModul", QString()},
                    {"InfoListenAnzeigen", false},
                    {"DefaultGesetzesvorlage", standardVerfahren},
                    {"Gesperrt", false},
                    {"MenüKalvori", true},
                    {"MenüAnzeige", true},
                    {"BenutzerKTSStoppen",
                        QByteArray(n.kennung) != "SACHBEARBEITER" && QByteArray(n.kennung) != "AUSKUNFT"}});
            kennwörter.push_back({QString::fromUtf8(n.kennung), kennwort});
        }

        // Partners: the installation's own houses (its clients, unless it is an insurer's).
        const auto& häuser = demoHäuser(optionen.demoArt);
        for (const auto& [haus, straße, plz] :
            {std::tuple {häuser[0], "Hauptstraße 1", "12345"}, std::tuple {häuser[1], "Kirchweg 5", "23456"}})
            einfügen(db,
                "Krankenhaus",
                {{"IK", QString::fromUtf8(haus.ik)},
                    {"Name", QString::fromUtf8(haus.name)},
                    {"Straße", QString::fromUtf8(straße)},
                    {"PLZ", QString::fromUtf8(plz)},
                    {"Ort", QString::fromUtf8(haus.ort)},
                    {"Aktiv", true}});
        // The base installation's two insurers, the first of the demo's.
        for (const DemoKasse& k : {DemoKassen[0], DemoKassen[1]})
            einfügen(db,
                "Krankenkasse",
                {{"IK", QString::fromUtf8(k.ik)},
                    {"Name", QString::fromUtf8(k.name)},
                    {"Ort", QString::fromUtf8(k.ort)},
                    {"Kassenart", QString::fromUtf8(k.kassenart)},
                    {"Typ", QStringLiteral("KK")},
                    {"KostenträgerArt", QStringLiteral("KK")}});
        einfügen(db,
            "Leistungserbringer",
            {{"IK", QStringLiteral("260100035")},
                {"Name", QStringLiteral("Tagesklinik Musterstadt")},
                // The provider's address was missing: its record and its letters showed none.
                {"Straße", QStringLiteral("Am Klinikum 2")},
                {"PLZ", QStringLiteral("12345")},
                {"Ort", QStringLiteral("Musterstadt")},
                {"KrankenhausNr", 1}});
        einfügen(db,
            "Vorsystem",
            {{"Kennung", QStringLiteral("KIS")},
                {"Bezeichnung", QStringLiteral("Krankenhausinformationssystem")},
                {"Beschreibung", QStringLiteral("Krankenhausinformationssystem")},
                {"IsDefault", true}});
        einfügen(db,
            "Vorsystem",
            {{"Kennung", QStringLiteral("MANUELL")},
                {"Bezeichnung", QStringLiteral("Manuelle Erfassung")},
                {"Beschreibung", QStringLiteral("Manuelle Erfassung")}});

        // Procedures, message types and dispatch-unit types come from the structure catalogue.
        einfügen(db,
            "Verfahren",
            {{"Kennung", QStringLiteral("301")}, {"Name", QStringLiteral("§301 Abs 1 SGB V")}, {"GesetzesVorlage", 1}});
        einfügen(db,
            "Verfahren",
            {{"Kennung", QStringLiteral("3014XML")},
                {"Name", QStringLiteral("§301 Abs 4 SGB V XML")},
                {"GesetzesVorlage", 3}});

        // Key directories and catalogues.
        auto eintrag = [](const char* teil, const char* text) {
            return Variant(SafeArray::of({Variant::missing(),
                Variant(QString::fromUtf8(teil)),
                Variant(false),
                Variant(QString()),
                Variant(QString()),
                Variant(QString()),
                Variant(QString::fromUtf8(text))}));
        };
        einfügen(db,
            "SchluesselVerzeichnis",
            {{"Kennung", QStringLiteral("Geschlecht")},
                {"SchlüsselPosition", 1},
                {"SchlüsselLänge", 1},
                {"Bezeichnung", QStringLiteral("Geschlecht")},
                {"Werte",
                    SafeArray::of({Variant::missing(),
                        eintrag("M", "männlich"),
                        eintrag("W", "weiblich"),
                        eintrag("D", "divers")})}});
        einfügen(db,
            "SchluesselVerzeichnis",
            {{"Kennung", QStringLiteral("Bundesland")},
                {"SchlüsselPosition", 1},
                {"SchlüsselLänge", 2},
                {"Bezeichnung", QStringLiteral("Bundesland")},
                {"Werte",
                    SafeArray::of({Variant::missing(),
                        eintrag("01", "Schleswig-Holstein"),
                        eintrag("02", "Hamburg"),
                        eintrag("09", "Bayern")})}});
        einfügen(db,
            "KatalogEintrag",
            {{"Katalog", QStringLiteral("ICD 10 Codes")},
                {"Schlüssel", QStringLiteral("A09.0")},
                {"Text", QStringLiteral("Sonstige Gastroenteritis")}});
        einfügen(db,
            "KatalogEintrag",
            {{"Katalog", QStringLiteral("ICD 10 Codes")},
                {"Schlüssel", QStringLiteral("J18.9")},
                {"Text", QStringLiteral("Pneumonie, nicht näher bezeichnet")}});
        // A catalogue of the catalogue maintenance with its entries.
        const qint32 fachabteilung = einfügen(db,
            "KatalogDefinition",
            {{"Kennung", QStringLiteral("FACHABTEILUNG")},
                {"Bezeichnung", QStringLiteral("Fachabteilungen")},
                {"SperrKennzeichen", false},
                {"SchlüsselFormat", QStringLiteral("N")},
                {"SchlüsselLänge", 4},
                {"UmSchlüsselFormat", QStringLiteral("A")},
                {"UmSchlüsselLänge", 10}});
        for (const auto& [schlüssel, um, bezeichnung] : {std::tuple {"0100", "INN", "Innere Medizin"},
                 std::tuple {"1500", "CHI", "Allgemeine Chirurgie"},
                 std::tuple {"2400", "GYN", "Frauenheilkunde und Geburtshilfe"}})
            einfügen(db,
                "KatalogEintrag",
                {{"KatalogNummer", fachabteilung},
                    {"Schlüssel", QString::fromUtf8(schlüssel)},
                    {"Umschlüssel", QString::fromUtf8(um)},
                    {"Bezeichnung", QString::fromUtf8(bezeichnung)}});
        einfügen(db, "Texte", {{"Text", QStringLiteral("Willkommen im Tessaro Server.")}});
        // A sheet of 4 × 10 labels of 48.5 × 25.4 mm on A4.
        einfügen(db,
            "Etiketten",
            {{"Kennung", QStringLiteral("ZWECKFORM_4780")},
                {"Bezeichnung", QStringLiteral("Zweckform 4780, 48,5 x 25,4 mm")},
                {"TopY", 215},
                {"Height", 215},
                {"Width", 80},
                {"TopX", 80},
                {"SkipX", 20},
                {"SkipY", 15},
                {"CountX", 4},
                {"CountY", 10}});

        // Services, orders, configuration and processes.
        einfügen(db,
            "Service",
            {{"Kennung", QStringLiteral("IP_CRQ_ERZEUGEN")},
                {"Bezeichnung", QStringLiteral("Zertifikatsanforderung erzeugen")},
                {"Priorität", 2},
                {"Zeitregel", QStringLiteral("d")},
                {"Timeout", 600}});
        einfügen(db,
            "Service",
            {{"Kennung", QStringLiteral("TC_ZERTIFIKATSREQUEST_SENDEN")},
                {"Bezeichnung", QStringLiteral("Zertifikatsanforderung senden")},
                {"Priorität", 2},
                {"Zeitregel", QStringLiteral("d")},
                {"Timeout", 600}});
        // The conflict management's errors: of a procedure, of the server (solved by a service)
        // and of a user.
        for (const auto& [kennung, typ, text, service] :
            {std::tuple {"100", "V", "Empfänger-IK der Nachricht ist nicht bekannt", 0},
                std::tuple {"200", "C", "Zertifikat des Kommunikationspartners ist abgelaufen", 1},
                std::tuple {"300", "U", "Benutzerkennung ist gesperrt", 0}})
            einfügen(db,
                "Fehler",
                {{"Kennung", QString::fromUtf8(kennung)},
                    {"Typ", QString::fromUtf8(typ)},
                    {"FehlerText", QString::fromUtf8(text)},
                    {"Service", service}});
        einfügen(db,
            "Dauerauftrag",
            {{"Typ", QStringLiteral("DA")},
                {"Kennung", QStringLiteral("TAGESABSCHLUSS")},
                {"Bezeichnung", QStringLiteral("Tagesabschluss")},
                {"Zeitregel", QStringLiteral("t")},
                {"Aktiv", true},
                {"Service", 1}});
        // The two standing orders the maintenance menu schedules.
        einfügen(db,
            "Dauerauftrag",
            {{"Typ", QStringLiteral("DA")},
                {"Kennung", QStringLiteral("STATUS_PRÜFEN")},
                {"Bezeichnung", QStringLiteral("Status prüfen")},
                {"Zeitregel", QStringLiteral("t")},
                {"Aktiv", true},
                {"Service", 2}});
        einfügen(db,
            "Dauerauftrag",
            {{"Typ", QStringLiteral("DA")},
                {"Kennung", QStringLiteral("BACKOFFICE")},
                {"Bezeichnung", QStringLiteral("Backoffice")},
                {"Zeitregel", QStringLiteral("t")},
                {"Aktiv", true},
                {"Service", 2}});
        einfügen(db,
            "Konfiguration",
            {{"DebugLevel", 0},
                {"Einzelquittierung301", false},
                {"ProzesseAutomatischAnstarten", true},
                {"PatchDatum", datum(2026, 3, 1)},
                {"PatchLevel", QStringLiteral("Servicepack 1 vom 01.03.2026")}});
        for (const char* stamm :
            {"KommunikationKrankenhaus", "Terminplan", "KommunikationKrankenkasse", "Datenfernübertragung"})
            einfügen(db,
                "Prozess",
                {{"Stamm", QString::fromUtf8(stamm)},
                    {"Rückmeldung", QStringLiteral("Prozess ist aktiv.")},
                    {"Läuft", true},
                    {"Gesperrt", false},
                    {"Unterbrochen", false}});
        einfügen(db,
            "DateiAnKommunikationsPartner",
            {{"Name", QStringLiteral("KH260100013.001")},
                {"EigentümerIK", QStringLiteral("260100013")},
                {"EmpfängerIK", QStringLiteral("101000015")},
                {"Richtung", QStringLiteral("S")},
                {"Status", QStringLiteral("W")},
                {"Bereitstellung", heute()}});
        const qint32 gesendet = einfügen(db,
            "DateiKommunikationsPartner",
            {{"Name", QStringLiteral("KK101000015.001")},
                {"EigentümerIK", QStringLiteral("260100013")},
                {"EmpfängerIK", QStringLiteral("260100013")},
                {"Richtung", QStringLiteral("S")},
                {"Status", QStringLiteral("B")},
                {"Bereich", QStringLiteral("KH")},
                {"Bereitstellung", heute()},
                {"Abgeholt", false}});
        // The sent file holds a complete interchange (UNB with date and reference, UNZ), its number
        // as the reference.
        db.ausführen(QStringLiteral("UPDATE \"DateiKommunikationsPartner\" SET \"Inhalt\" = ? WHERE \"Nummer\" = ?"),
            {db.schreiben(
                 Variant(QStringLiteral("UNA:+.? '")
                     + übertragungSchreiben({}, QStringLiteral("101000015"), QStringLiteral("260100013"), gesendet)),
                 Spaltentyp::Binary),
                qlonglong(gesendet)});
        const DemoZeileEinfügen zeile
            = [&db](const char* klasse, const Werte& werte) { return einfügen(db, klasse, werte); };
        // The provider and outpatient billings are made as their senders see them; at an insurer's,
        // whose own side "KH" is the insurer's, their sides are turned round.
        const auto letzteNachricht = [&db] {
            QSqlQuery q = db.ausführen(QStringLiteral("SELECT MAX(\"Nummer\") FROM \"Nachricht\""));
            return q.next() ? q.value(0).toLongLong() : 0;
        };
        const auto seitenDrehen = [&db, &optionen, &letzteNachricht](qlonglong nach) {
            if (optionen.demoArt != DemoArt::Krankenkasse)
                return;
            db.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"Herkunft\" = CASE \"Herkunft\" WHEN 'KH' THEN 'KK' "
                                        "WHEN 'KK' THEN 'KH' ELSE \"Herkunft\" END, \"Empfänger\" = CASE \"Empfänger\" "
                                        "WHEN 'KH' THEN 'KK' WHEN 'KK' THEN 'KH' ELSE \"Empfänger\" END WHERE "
                                        "\"Nummer\" > ? AND \"Nummer\" <= ?"),
                {nach, letzteNachricht()});
        };
        statusDemoFüllen(zeile);
        terminDemoFüllen(zeile);
        // The insurer groups come before the insurers of the cases, which join them by kind.
        kassengruppenDemoAnlegen(db, zeile);
        demoFälleFüllen(db, zeile, optionen.demoUmfang, optionen.demoArt);
        dateiDemoFüllen(db, zeile);
        dateiSatzDemoFüllen(db, zeile, optionen.datenOrdner);
        qlonglong vorher = letzteNachricht();
        pflegeDemoFüllen(db, zeile, optionen.demoUmfang != ServerOptionen::DemoUmfang::OhneFälle);
        pflege105DemoFüllen(db, zeile, optionen.demoUmfang != ServerOptionen::DemoUmfang::OhneFälle);
        seitenDrehen(vorher);
        abrechnung295DemoFüllen(zeile);
        abrechnung301DemoFüllen(db, zeile, optionen.demoUmfang != ServerOptionen::DemoUmfang::OhneFälle);
        anzeigen301DemoFüllen(db, zeile, optionen.demoUmfang != ServerOptionen::DemoUmfang::OhneFälle);
        information301DemoFüllen(db, zeile, optionen.demoUmfang != ServerOptionen::DemoUmfang::OhneFälle);
        sammelüberweisungDemoFüllen(db, zeile, optionen.demoUmfang != ServerOptionen::DemoUmfang::OhneFälle);
        if (optionen.demoUmfang != ServerOptionen::DemoUmfang::OhneFälle)
            versandDemoFüllen(db, !rehaklinik);
        vorher = letzteNachricht();
        ambulanteOperationDemoFüllen(db, zeile, optionen.demoUmfang != ServerOptionen::DemoUmfang::OhneFälle);
        zahlungAmbulanteOperationDemoFüllen(db, zeile, optionen.demoUmfang != ServerOptionen::DemoUmfang::OhneFälle);
        // The cancellation and recalculation of a quarter's outpatient invoices, at a hospital's.
        stornoDemoFüllen(db,
            zeile,
            QString::fromUtf8(häuser[0].ik),
            optionen.demoUmfang == ServerOptionen::DemoUmfang::Benchmark ? 200 : 0,
            optionen.demoUmfang != ServerOptionen::DemoUmfang::OhneFälle
                && optionen.demoArt == ServerOptionen::DemoArt::Krankenhaus);
        ambulanteVersorgungDemoFüllen(db, zeile, optionen.demoUmfang != ServerOptionen::DemoUmfang::OhneFälle);
        demo302Füllen(db, zeile, optionen.demoUmfang != ServerOptionen::DemoUmfang::OhneFälle);
        demo302AltFüllen(db, zeile, optionen.demoUmfang != ServerOptionen::DemoUmfang::OhneFälle);
        demo302KleinFüllen(db, zeile, optionen.demoUmfang != ServerOptionen::DemoUmfang::OhneFälle);
        seitenDrehen(vorher);
        if (optionen.demoArt == ServerOptionen::DemoArt::Krankenhaus)
            krankenhausGruppenDemoFüllen(db, zeile);
        if (optionen.demoArt == ServerOptionen::DemoArt::Krankenhaus
            || optionen.demoArt == ServerOptionen::DemoArt::Rehaklinik)
            krankenhausDiensteFüllen(zeile);
        // The §302 overall billing through the sending groups: of the hospitals and the
        // providers, received by the insurer.
        gesamtabrechnung302DemoFüllen(db,
            zeile,
            optionen.demoUmfang != ServerOptionen::DemoUmfang::OhneFälle && !rehaklinik,
            optionen.demoArt == ServerOptionen::DemoArt::Krankenkasse);
        gruppenDateienDemoFüllen(db, zeile, optionen.demoArt == ServerOptionen::DemoArt::Krankenkasse);
        vorher = letzteNachricht();
        rezept300DemoFüllen(db, zeile, optionen.demoUmfang != ServerOptionen::DemoUmfang::OhneFälle);
        seitenDrehen(vorher);
        tabellenPflegeDemoFüllen(db, zeile);
        verkehrDemoFüllen(zeile);
        // The rehabilitation cost approvals arrive at a rehabilitation clinic's installation.
        rehaDemoFüllen(db,
            zeile,
            optionen.demoUmfang != ServerOptionen::DemoUmfang::OhneFälle
                && optionen.demoArt == ServerOptionen::DemoArt::Rehaklinik);
        // Every installation keeps the key directories of the rehabilitation XML messages: their
        // dialogs are offered everywhere, and a new message's defaults are keys of them.
        rehaXmlSchlüsselFüllen(db, zeile);
        if (rehaklinik) {
            if (optionen.demoUmfang != ServerOptionen::DemoUmfang::OhneFälle) {
                rehaXmlDemoFüllen(db, zeile);
                rehaXmlDialogDemoFüllen(db, zeile);
                rehaXmlAntragDemoFüllen(db, zeile);
                rehaXmlRechnungDemoFüllen(db, zeile);
            }
            // The follow-up rehabilitation and the supplement, checklist and assessment messages.
            if (optionen.demoUmfang != ServerOptionen::DemoUmfang::OhneFälle)
                anschlussRehaDemoFüllen(db, zeile);
        }
        // The insurer receives the follow-up rehabilitation applications and answers them, and
        // exchanges the rehabilitation XML messages of the health-insurance family.
        if (optionen.demoArt == ServerOptionen::DemoArt::Krankenkasse
            && optionen.demoUmfang != ServerOptionen::DemoUmfang::OhneFälle) {
            anschlussRehaKassenDemoFüllen(db, zeile);
            rehaXmlKassenDemoFüllen(db, zeile);
        }
        // Every installation keeps the key directories of the follow-up rehabilitation.
        anschlussRehaSchlüsselFüllen(db, zeile);
        kanalDemoAnlegen(db);
        kassenfallDemoFüllen(db, zeile, optionen.demoUmfang != ServerOptionen::DemoUmfang::OhneFälle);
        übersichtenDemoFüllen(db, zeile, optionen.demoUmfang != ServerOptionen::DemoUmfang::OhneFälle);
        negativlistenDemoFüllen(db, zeile);
        // Faulty admissions: sent by the hospital, received by the insurer.
        if (optionen.demoUmfang != ServerOptionen::DemoUmfang::OhneFälle)
            versandstatistikDemoFüllen(db, optionen.demoArt == ServerOptionen::DemoArt::Krankenkasse);
        // At an insurer's the cost management counts its cases before the case tools add their
        // assignments, whose counters stay empty until a clinic admits or discharges.
        kostenmanagementDemoFüllen(db,
            optionen.demoUmfang != ServerOptionen::DemoUmfang::OhneFälle
                && optionen.demoArt == ServerOptionen::DemoArt::Krankenkasse);
        // The case tools work at an insurer's.
        fallwerkzeugeDemoFüllen(db,
            zeile,
            optionen.demoUmfang != ServerOptionen::DemoUmfang::OhneFälle
                && optionen.demoArt == ServerOptionen::DemoArt::Krankenkasse);
        krankenhausWerkzeugeDemoFüllen(db,
            zeile,
            optionen.demoUmfang != ServerOptionen::DemoUmfang::OhneFälle
                && optionen.demoArt == ServerOptionen::DemoArt::Krankenhaus,
            optionen.demoUmfang == ServerOptionen::DemoUmfang::Benchmark ? 100 : 1);
        // The insurer receives the hospitals' invoices with their fee lines, over the past year:
        // two cases had fee lines there, and the clerk's fee views little to show.
        if (optionen.demoUmfang != ServerOptionen::DemoUmfang::OhneFälle
            && optionen.demoArt == ServerOptionen::DemoArt::Krankenkasse)
            paragraph8DemoFälleFüllen(db, zeile, 6);
        // The outpatient search lists work in a hospital's installation.
        amboSucheDemoFüllen(db,
            zeile,
            optionen.demoUmfang != ServerOptionen::DemoUmfang::OhneFälle
                && optionen.demoArt == ServerOptionen::DemoArt::Krankenhaus);
        zertifikatDemoFüllen(db, zeile);
        // The acceptance-office dialog: orders, login, setting and a distributor chain.
        davDemoFüllen(db, zeile);
        // The insurer dialog: key tables, catalogues, insurers' groups, card IKs and links.
        kostenträgerDemoFüllen(db, zeile);
        kostenträgerAnschriftenFüllen(db);
        // The cost management evaluates the insurer cases at a hospital's (at an insurer's above).
        kostenmanagementDemoFüllen(db,
            optionen.demoUmfang != ServerOptionen::DemoUmfang::OhneFälle
                && optionen.demoArt == ServerOptionen::DemoArt::Krankenhaus);
        if (rehaklinik)
            partnerGruppenDemoFüllen(db, zeile);
        // The hospital and clinic dialogs: QS modules, check rules and the houses' own data.
        krankenhausDemoFüllen(db, zeile);
        // The insurer-group dialog: the production intake of the demo's hospitals.
        kassengruppenAufnahmeDemoFüllen(db, zeile);
        if (optionen.demoUmfang != ServerOptionen::DemoUmfang::OhneFälle)
            leistungserbringerAbrechnungDemoFüllen(db, zeile);
        if (optionen.demoArt != ServerOptionen::DemoArt::Krankenkasse)
            dateistatistikDemoFüllen(db, zeile, optionen.datenOrdner);
        else if (optionen.demoUmfang != ServerOptionen::DemoUmfang::OhneFälle)
            dateistatistikKassenDemoFüllen(db, zeile);
        dateiNummernkreiseFüllen(db, zeile);

        // Program files the clients fetch.
        modul(db,
            "kalVORI Tessaro Client.exe",
            "W",
            "Dialogarbeitsplatz",
            "J",
            QByteArray("\x7f"
                       "ELF demo workstation"));
        modul(db,
            "Fall Krankenhaus.exe",
            "D",
            "Fall Krankenhaus",
            "J",
            QByteArray("\x7f"
                       "ELF demo dialog"));
        // A few more programs of the data and configuration pages, so that the vertical main
        // window shows entries on both.
        for (const auto& [name, art] : {std::pair {"Termine", "D"},
                 std::pair {"Protokoll", "D"},
                 std::pair {"Serverstatus", "D"},
                 std::pair {"Benutzer", "K"},
                 std::pair {"Drucker", "K"},
                 std::pair {"Konfiguration", "K"},
                 std::pair {"Daueraufträge", "K"},
                 std::pair {"Katalog", "K"},
                 std::pair {"Abgrenzzeitpunkte", "K"}})
            modul(db,
                (QByteArray(name) + ".exe").constData(),
                art,
                name,
                "J",
                QByteArray("\x7f"
                           "ELF demo dialog"));
        modul(db,
            "dispatch_log.exe",
            "D",
            "Versendeprotokoll",
            "J",
            QByteArray("\x7f"
                       "ELF demo dialog"));
        modul(db, "KTSProxy.net.dll", "B", "Proxy", "N", QByteArray("demo proxy"));
        // The file transfer, the program of the user without a main window.
        modul(db,
            "DateiTransfer.exe",
            "D",
            "Dateitransfer",
            "J",
            QByteArray("\x7f"
                       "ELF demo dialog"));
        fallNachrichtenZuordnen(db, optionen.demoArt == DemoArt::Krankenkasse);
        fälleGegenIKPrüfen(db);
        db.commitTrans();
    } catch (...) {
        db.rollbackTrans();
        throw;
    }

    // The server folders.
    const QString ordner = optionen.datenOrdner + QStringLiteral("/Verzeichnisse/");
    for (const char* name : {"DOKUMENTE", "NEGATIVLISTE", "FEHLERLISTE", "DOKUMENTARCHIV"})
        QDir().mkpath(ordner + QString::fromUtf8(name));
    // The procedure file of the interface output of the dispatch log.
    const QString verfahren = optionen.datenOrdner + QStringLiteral("/Server/Verfahren/");
    QDir().mkpath(verfahren);
    QFile vrf(verfahren + QStringLiteral("§301 Abs 1 SGB V.Vrf"));
    if (!vrf.exists() && vrf.open(QIODevice::WriteOnly))
        vrf.write("§301 Abs 1 SGB V\r\nEDIFACT\r\n");
    negativlistenDateienSchreiben(db,
        ordner,
        optionen.demoUmfang != ServerOptionen::DemoUmfang::OhneFälle,
        optionen.demoArt == ServerOptionen::DemoArt::Krankenkasse);
    QFile handbuch(ordner + QStringLiteral("DOKUMENTE/Handbuch Dialogarbeitsplatz.pdf"));
    if (handbuch.open(QIODevice::WriteOnly))
        handbuch.write(
            "%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n2 0 obj<</Type/Pages/Count 0/Kids[]>>endobj\n"
            "trailer<</Root 1 0 R>>\n%%EOF\n");

    kennwortDateiSchreiben(optionen.datenOrdner + QStringLiteral("/demo-kennwoerter.txt"), kennwörter);
    for (const DemoKennwort& k : kennwörter)
        if (k.benutzer == QLatin1String("Service") && optionen.servicekennwortAblegen)
            optionen.servicekennwortAblegen(k.kennwort);
    return kennwörter;
}

} // namespace platform::server
