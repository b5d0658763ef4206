// SPDX-License-Identifier: GPL-3.0-or-later
// The demo hospital installation's partners, cases and messages: insurers with their groups,
// hospitals with their group, providers, a few hundred hospital cases with their insurer cases
// and a few thousand messages of the §301, §302 and §105 procedures in every status, with bound
// texts, bindings and supplements. Messages are split into the segment tables by the message
// members' own routine. The benchmark set is the same installation with far more cases.
#include "platform/server/demo_faelle.h"

#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/demo_105.h"
#include "platform/server/demo_295.h"
#include "platform/server/demo_kassengruppen.h"
#include "platform/server/fall_kk_zaehler.h"
#include "platform/server/fall_klassen.h"
#include "platform/server/nachricht.h"
#include "platform/server/struktur_katalog.h"

#include <QDateTime>
#include <QSqlQuery>

#include <array>
#include <utility>

namespace platform::server
{

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

using W = std::vector<std::pair<const char*, Variant>>;

/// A fixed sequence of pseudo-random numbers, so that every demo installation is the same.
class Würfel
{
public:
    int operator()(int n)
    {
        m_stand = m_stand * 6364136223846793005ULL + 1442695040888963407ULL;
        return int((m_stand >> 33) % quint64(n));
    }

private:
    quint64 m_stand = 20260301;
};

Variant tag(int tageZurück)
{
    return Variant::date(platform::automation::toOADate(QDate::currentDate().addDays(-tageZurück)));
}

QString jjjjmmtt(const QDate& d)
{
    return d.toString(QStringLiteral("yyyyMMdd"));
}

/// A segment of a structure key with its values from element 2; the rest of the key's elements
/// hold the empty text.
Variant segment(const char* schlüssel, std::initializer_list<QString> werte)
{
    const KatalogSegmentVariante* v = StrukturKatalog::instanz().variante(QString::fromUtf8(schlüssel));
    Q_ASSERT(v);
    SafeArray s(0, v->elemente - 1);
    s(0) = Variant(v->schlüssel);
    s(1) = Variant(v->tag);
    qint32 i = 2;
    for (const QString& w : werte)
        if (i < v->elemente)
            s(i++) = Variant(w);
    for (; i < v->elemente; ++i)
        s(i) = Variant(QString(QLatin1String("")));
    return s;
}

} // namespace

Variant segmentAn(const char* schlüssel, std::initializer_list<std::pair<qint32, QString>> werte)
{
    const KatalogSegmentVariante* v = StrukturKatalog::instanz().variante(QString::fromUtf8(schlüssel));
    Q_ASSERT(v);
    SafeArray s(0, v->elemente - 1);
    s(0) = Variant(v->schlüssel);
    s(1) = Variant(v->tag);
    for (qint32 i = 2; i < v->elemente; ++i)
        s(i) = Variant(QString(QLatin1String("")));
    for (const auto& [i, w] : werte)
        if (i >= 2 && i < v->elemente)
            s(i) = Variant(w);
    return s;
}

namespace
{

using Partner = DemoPartner;

/// The insurers, each with the kind that decides its group.
const auto& kassen = DemoKassen;
/// The insurer installation's further payers: a commissioned office and an accident insurer.
const Partner weitereKostenträger[] = {{"109500016", "Beauftragte Stelle Abrechnungsprüfung Demo", "Hamburg"},
    {"120390002", "Berufsgenossenschaft Holz und Metall Demo", "Mainz"}};
const std::array<Partner, 4> krankenhäuser = {{{"260100013", "Klinikum Musterstadt", "Musterstadt"},
    {"260100024", "St. Jürgen Krankenhaus", "Bad Übersee"},
    {"260100046", "Kreiskrankenhaus Nordheide", "Nordheide"},
    {"260100057", "Rehaklinik Seeblick", "Seeblick"}}};
const std::array<Partner, 4> rehakliniken = {{{"260100013", "Rehaklinik Musterstadt", "Musterstadt"},
    {"260100024", "Rehazentrum St. Jürgen", "Bad Übersee"},
    {"260100046", "Fachklinik Nordheide", "Nordheide"},
    {"260100057", "Rehaklinik Seeblick", "Seeblick"}}};
/// Street and postcode of the partners the base installation does not hold, by IK, so that
/// lists, forms and prints show their whole address.
std::pair<QString, QString> demoAnschrift(const char* ik)
{
    static const std::array<std::tuple<const char*, const char*, const char*>, 12> anschriften = {{
        {"103000037", "Hildesheimer Straße 273", "30519"},
        {"104000048", "Bramfelder Straße 140", "22305"},
        {"105000059", "Domstraße 18", "50668"},
        {"106000060", "Knappschaftstraße 1", "44799"},
        {"107000071", "Nagelsweg 27", "20097"},
        {"108000082", "Kasernenstraße 9", "40213"},
        {"109500016", "Ballindamm 6", "20095"},
        {"120390002", "Kaiserstraße 45", "55116"},
        {"260100046", "Heideweg 20", "29640"},
        {"260100057", "Am Seeufer 3", "23714"},
        {"460100013", "Sonnenweg 7", "12345"},
        {"460100024", "Nordring 15", "23456"},
    }};
    for (const auto& [schlüssel, straße, plz] : anschriften)
        if (QByteArray(schlüssel) == ik)
            return {QString::fromUtf8(straße), QString::fromUtf8(plz)};
    return {};
}

/// Providers of §302 (the first two) and §105 (the others), each a client of hospital 1 or 2
/// (of itself in a provider installation).
const std::array<Partner, 4> leistungserbringer = {{{"330100011", "Physiotherapie am Markt", "Musterstadt"},
    {"330100022", "Sanitätshaus Gesund", "Bad Übersee"},
    {"460100013", "Pflegedienst Sonnenschein", "Musterstadt"},
    {"460100024", "Ambulante Pflege Nord", "Bad Übersee"}}};
/// Street and postcode of each provider, in the order above; the first two as the provider
/// installation's own houses have them.
const std::array<std::pair<const char*, const char*>, 4> leistungserbringerAnschriften
    = {{{"Hauptstraße 1", "12345"}, {"Kirchweg 5", "23456"}, {"Lindenallee 8", "12345"}, {"Deichstraße 21", "23456"}}};

const char* const nachnamen[] = {"Müller",
    "Schmidt",
    "Schneider",
    "Fischer",
    "Weber",
    "Meyer",
    "Wagner",
    "Becker",
    "Schulz",
    "Hoffmann",
    "Schäfer",
    "Koch",
    "Bauer",
    "Richter",
    "Klein",
    "Wolf",
    "Schröder",
    "Neumann",
    "Schwarz",
    "Zimmermann",
    "Braun",
    "Krüger",
    "Hofmann",
    "Hartmann"};
const char* const vornamen[] = {"Anna",
    "Jürgen",
    "Maria",
    "Peter",
    "Ursula",
    "Klaus",
    "Monika",
    "Hans",
    "Renate",
    "Günter",
    "Sabine",
    "Jörg",
    "Käthe",
    "Stefan",
    "Brigitte",
    "Thomas"};
const char* const straßen[] = {"Hauptstraße", "Lindenweg", "Am Markt", "Gartenstraße", "Schulstraße", "Bahnhofstraße"};

/// Every message status; the common ones more often.
const char* const statusFolge = "SOCRSOCDFMESLGHVNPOSCR";

/// Writes the demo rows through the demo's row writer and the message members' segment split.
class DemoFüller
{
public:
    DemoFüller(Datenbank& db, const DemoZeileEinfügen& einfügen, DemoArt art)
        : m_db(db)
        , m_einfügen(einfügen)
        , m_art(art)
        , m_häuser(demoHäuser(art))
    { }

    void partner()
    {
        const qint32 rzNord = m_einfügen("Rechenzentrum",
            W {{"IK", QStringLiteral("660100011")},
                {"Name", QStringLiteral("Abrechnungszentrum Nord")},
                {"Ort", QStringLiteral("Kiel")}});
        const qint32 rzSüd = m_einfügen("Rechenzentrum",
            W {{"IK", QStringLiteral("660100022")},
                {"Name", QStringLiteral("Datenannahmestelle Süd")},
                {"Ort", QStringLiteral("Augsburg")}});
        QSqlQuery d = m_db.ausführen(QStringLiteral("SELECT MIN(\"Nummer\") FROM \"DAV\""));
        const qint32 dav = d.next() ? qint32(d.value(0).toLongLong()) : 0;
        int i = 0;
        for (const DemoKasse& p : kassen) {
            const QString ik = QString::fromUtf8(p.ik);
            const bool vorhanden = i < 2; // the base installation has the first two
            // Each insurer joins the group of its kind.
            const QString gruppenIK = demoKassengruppe(ik);
            const qint32 gruppe = demoKassengruppeNummer(m_db, ik);
            const bool privat = QByteArray(p.kassenart) == "PKV";
            if (vorhanden)
                m_db.ausführen(QStringLiteral("UPDATE \"Krankenkasse\" SET \"KrankenkassenGruppe\" = ?, \"IKKKG\" = ?, "
                                              "\"Funktion\" = 'KV', \"Aktiv\" = ? WHERE \"IK\" = ?"),
                    {qlonglong(gruppe), gruppenIK, m_db.schreiben(Variant(true), Spaltentyp::Boolean), ik});
            else
                // The further insurers have a street and postcode besides their town.
                m_einfügen("Krankenkasse",
                    W {{"IK", ik},
                        {"Name", QString::fromUtf8(p.name)},
                        {"Straße", demoAnschrift(p.ik).first},
                        {"PLZ", demoAnschrift(p.ik).second},
                        {"Ort", QString::fromUtf8(p.ort)},
                        {"Kassenart", QString::fromUtf8(p.kassenart)},
                        {"Typ", privat ? QStringLiteral("PK") : QStringLiteral("KK")},
                        {"KostenträgerArt", privat ? QStringLiteral("PK") : QStringLiteral("KK")},
                        {"KrankenkassenGruppe", int(gruppe)},
                        {"IKKKG", gruppenIK},
                        {"Funktion", QStringLiteral("KV")},
                        {"Aktiv", true}});
            // The card IK of each insurer, and one older card IK.
            m_einfügen("KartenIKZuordnung", W {{"IKKarte", ik}, {"IKKK", ik}});
            if (i == 2)
                m_einfügen("KartenIKZuordnung", W {{"IKKarte", QStringLiteral("103999991")}, {"IKKK", ik}});
            // Each insurer's messages go through the demo's acceptance office, under every procedure.
            m_einfügen("KommunikationsPartner",
                W {{"IK", ik},
                    {"Typ", QStringLiteral("KK")},
                    {"DAV", int(dav)},
                    {"DAV302", int(dav)},
                    {"DAV105", int(dav)},
                    {"DAVPKV", int(dav)}});
            ++i;
        }
        // The insurer installation also works for a commissioned office and an accident insurer.
        if (m_art == DemoArt::Krankenkasse)
            for (const auto& [p, typ, kassenart] :
                {std::tuple {weitereKostenträger[0], "BS", "GKV"}, std::tuple {weitereKostenträger[1], "BG", "UV"}})
                m_einfügen("Krankenkasse",
                    W {{"IK", QString::fromUtf8(p.ik)},
                        {"Name", QString::fromUtf8(p.name)},
                        {"Straße", demoAnschrift(p.ik).first},
                        {"PLZ", demoAnschrift(p.ik).second},
                        {"Ort", QString::fromUtf8(p.ort)},
                        {"Kassenart", QString::fromUtf8(kassenart)},
                        {"Typ", QString::fromUtf8(typ)},
                        {"KostenträgerArt", QString::fromUtf8(typ)},
                        {"Funktion", QStringLiteral("KV")},
                        {"Aktiv", true}});
        const qint32 khGruppe = m_einfügen("KrankenhausGruppe",
            W {{"IK", QStringLiteral("260199999")},
                {"Name", QStringLiteral("Klinikverbund Musterland")},
                {"Ort", QStringLiteral("Musterstadt")}});
        i = 0;
        for (const Partner& p : m_häuser) {
            const QString ik = QString::fromUtf8(p.ik);
            const QString typ = m_art == DemoArt::Rehaklinik || i == 3 ? QStringLiteral("KL")
                : m_art == DemoArt::Leistungserbringer                 ? QStringLiteral("LE")
                                                                       : QStringLiteral("KH");
            if (i < 2)
                m_db.ausführen(QStringLiteral("UPDATE \"Krankenhaus\" SET \"KrankenhausGruppe\" = ?, "
                                              "\"Einrichtungstyp\" = ? WHERE \"IK\" = ?"),
                    {qlonglong(khGruppe), typ, ik});
            else
                // The third and fourth house have a street and postcode besides their town.
                m_einfügen("Krankenhaus",
                    W {{"IK", ik},
                        {"Name", QString::fromUtf8(p.name)},
                        {"Straße", demoAnschrift(p.ik).first},
                        {"PLZ", demoAnschrift(p.ik).second},
                        {"Ort", QString::fromUtf8(p.ort)},
                        {"KrankenhausGruppe", int(khGruppe)},
                        {"Einrichtungstyp", typ},
                        {"Aktiv", true}});
            // The hospitals are the insurer installation's transfer partners, elsewhere in-house ones.
            if (m_art == DemoArt::Krankenkasse)
                m_einfügen("KommunikationsPartner", W {{"IK", ik}, {"Typ", QStringLiteral("KH")}, {"DAV", int(dav)}});
            else
                m_einfügen("InhausPartner",
                    W {{"IK", ik},
                        {"Name", QString::fromUtf8(p.name)},
                        {"RechenZentrumNr", int(i % 2 ? rzSüd : rzNord)}});
            ++i;
        }
        i = 0;
        for (const Partner& p : leistungserbringer) {
            // The second provider bills with a discount template and two insurers on terms of
            // their own, one with its own discount.
            const auto skonto = [](const char* tage, const char* prozent) {
                return Variant(SafeArray::of({Variant(QString::fromUtf8(tage)), Variant(QString::fromUtf8(prozent))}));
            };
            // The providers' addresses were the town alone.
            W werte {{"IK", QString::fromUtf8(p.ik)},
                {"Name", QString::fromUtf8(p.name)},
                {"Straße", QString::fromUtf8(leistungserbringerAnschriften[std::size_t(i)].first)},
                {"PLZ", QString::fromUtf8(leistungserbringerAnschriften[std::size_t(i)].second)},
                {"Ort", QString::fromUtf8(p.ort)},
                {"KrankenhausNr", m_art == DemoArt::Leistungserbringer ? i + 1 : i % 2 + 1},
                {"GesetzesVorlage", i < 2 ? 2 : 7},
                {"Aktiv", true}};
            if (i == 1)
                werte.insert(werte.end(),
                    {{"AbrechnungsCode", QStringLiteral("15")},
                        {"TarifKennzeichen", QStringLiteral("02000")},
                        {"RechnungsArt", QStringLiteral("1")},
                        {"SkontoVorlage", Variant(SafeArray::of({Variant(), skonto("14", "2"), skonto("30", "1")}))}});
            m_einfügen("Leistungserbringer", werte);
            if (i == 1) {
                const std::pair<const char*, const char*> kassen[] = {{"101000015", "02150"}, {"102000026", "09000"}};
                int k = 0;
                for (const auto& [kasse, tarif] : kassen)
                    m_einfügen("LeistungserbringerAbweichung",
                        W {{"LeistungserbringerIK", QString::fromUtf8(p.ik)},
                            {"KrankenkassenIK", QString::fromUtf8(kasse)},
                            {"AbrechnungsCode", QStringLiteral("15")},
                            {"TarifKennzeichen", QString::fromUtf8(tarif)},
                            {"RechnungsArt", QStringLiteral("1")},
                            {"GesetzesVorlage", 0},
                            {"Umsatzsteuernummer", QStringLiteral("12/345/6789")},
                            {"UmsatzsteuerBefreit", k == 0},
                            {"Skontotabelle",
                                k++ == 0 ? Variant(SafeArray::of({Variant(), skonto("10", "3")}))
                                         : Variant(SafeArray(0, 0))},
                            {"GültigAb", QStringLiteral("01.01.2026")}});
            }
            ++i;
        }
    }

    void einstellungen()
    {
        // The case dialog lists the previous systems by their description.
        m_db.ausführen(QStringLiteral("UPDATE \"Vorsystem\" SET \"Beschreibung\" = \"Bezeichnung\""));
        auto einstellung = [&](const char* kennung, const char* ref1, const char* wert, int typ) {
            m_einfügen("Einstellung",
                W {{"Kennung", QString::fromUtf8(kennung)},
                    {"Referenz1", QString::fromUtf8(ref1)},
                    {"Referenz2", QString()},
                    {"Wert", QString::fromUtf8(wert)},
                    {"Typ", typ}});
        };
        // The medical-supply store's labels carry no sums.
        einstellung("ETIKETTEN_OHNE_SUMMEN", "330100022", "True", 11);
        einstellung("EINLESEN_OHNE_SICHERUNG_IN_DB", "", "False", 11);

        // Key tables: (key, text) entries.
        using Einträge = std::vector<std::pair<const char*, const char*>>;
        auto verzeichnis = [&](const char* kennung, const char* bezeichnung, const Einträge& einträge) {
            SafeArray werte(0, qint32(einträge.size()));
            werte(0) = Variant::missing();
            qint32 i = 0;
            for (const auto& [schlüssel, text] : einträge)
                werte(++i) = SafeArray::of({Variant::missing(),
                    Variant(QString::fromUtf8(schlüssel)),
                    Variant(false),
                    Variant(QString()),
                    Variant(QString()),
                    Variant(QString()),
                    Variant(QString::fromUtf8(text))});
            m_einfügen("SchluesselVerzeichnis",
                W {{"Kennung", QString::fromUtf8(kennung)},
                    {"SchlüsselPosition", 1},
                    {"SchlüsselLänge", 1},
                    {"Bezeichnung", QString::fromUtf8(bezeichnung)},
                    {"Werte", Variant(werte)}});
        };
        verzeichnis("NachrichtStatus",
            "Nachrichtenstatus",
            {{"D", "drucken"},
                {"F", "Papierverf."},
                {"R", "gelesen"},
                {"M", "verändert"},
                {"C", "geprüft"},
                {"E", "fehlerhaft"},
                {"S", "abgegrenzt"},
                {"L", "gelöscht"},
                {"O", "OK"},
                {"G", "angehalten m."},
                {"H", "angehalten"},
                {"V", "verdichtet"},
                {"N", "N.Filter"},
                {"P", "vorProdStart"}});
        verzeichnis("DateiStatus",
            "Dateistatus",
            {{"B", "bereitgestellt"},
                {"W", "wartet auf Versand"},
                {"S", "gesendet"},
                {"Q", "quittiert"},
                {"E", "fehlerhaft"},
                {"H", "fehlerhaft verarbeitet"},
                {"A", "abgeholt"}});
    }

    /// A hospital case with its insurer cases and its §301 messages.
    void fall(int n)
    {
        const int kh = n % 7 < 3 ? 0 : n % 7 < 5 ? 1 : n % 7 == 5 ? 2 : 3;
        const Partner& haus = m_häuser[size_t(kh)];
        const int kasse = w(7); // the private insurer only through its own procedure
        // The client of the case's messages: the hospital, on the insurer side the insurer.
        const int mandant = m_art == DemoArt::Krankenkasse ? kasse + 1 : kh + 1;
        int aufnahme = 5 + w(180);
        bool entlassen = aufnahme > 12 && w(4) != 0;
        // At an insurer's the clerk's client is the first insurer: two of its cases are admitted
        // within the last week, which the hospital case search shows by default.
        if (m_art == DemoArt::Krankenkasse && kasse == 0 && m_jüngsteKassenfälle < 2) {
            ++m_jüngsteKassenfälle;
            aufnahme = 1 + m_jüngsteKassenfälle;
            entlassen = false;
        }
        const int dauer = 2 + w(10);
        // At a clinic's the clerk's client is the first clinic: two of its cases still in the
        // clinic, without an extension, are admitted within the last week, so that the case
        // search's start shows them (it found none there).
        if (m_art == DemoArt::Rehaklinik && kh == 0 && !entlassen && dauer <= 7 && n % 41 != 0 && n % 23 != 0
            && m_jüngsteKlinikfälle < 2) {
            ++m_jüngsteKlinikfälle;
            aufnahme = 1 + m_jüngsteKlinikfälle;
        }
        const QDate aufnahmeTag = QDate::currentDate().addDays(-aufnahme);
        const QString name = QString::fromUtf8(nachnamen[w(std::size(nachnamen))]);
        const QString vorname = QString::fromUtf8(vornamen[w(std::size(vornamen))]);
        const QString geboren = jjjjmmtt(QDate(1935 + w(70), 1 + w(12), 1 + w(28)));
        const QString geschlecht = w(2) ? QStringLiteral("W") : QStringLiteral("M");
        const QString straße
            = QString::fromUtf8(straßen[w(std::size(straßen))]) + QLatin1Char(' ') + QString::number(1 + w(80));
        const QString fallNr = QStringLiteral("A") + QString::number(2026000 + n);
        const QString kvNr = QStringLiteral("A") + QString::number(100000000 + n * 7919 % 899999999);
        const QString plz = QString::number(10000 + w(89999));
        Variant hinweis = Variant(SafeArray(0, -1));
        if (n % 9 == 0)
            hinweis = SafeArray::of({Variant(QStringLiteral("Kostenübernahme telefonisch angefragt")),
                Variant(QStringLiteral("Rückruf der Kasse erbeten"))});

        const qint32 fallKH = m_einfügen("FallKH",
            W {{"IKKH", QString::fromUtf8(haus.ik)},
                {"KHNr", kh + 1},
                {"FallNrKH", fallNr},
                {"Name", name},
                {"Vorname", vorname},
                {"Geburtsdatum", geboren},
                {"Strasse", straße},
                {"Postleitzahl", plz},
                {"Wohnort", QString::fromUtf8(haus.ort)},
                {"Länderkennzeichen", QStringLiteral("D")},
                {"Aufnahmedatum", tag(aufnahme)},
                {"EntlaßDatum", entlassen ? tag(aufnahme - dauer) : Variant::null()},
                {"VorläufugeID", n % 23 == 0},
                {"Geschlecht", geschlecht},
                {"Fachabteilung", n % 3 == 0 ? QStringLiteral("0100") : QStringLiteral("1500")},
                {"KHVersichertenKennz", fallNr},
                {"Vorsystem", 1},
                {"HinweisText", hinweis},
                {"Status", n % 41 == 0 ? QStringLiteral("L") : QString()},
                {"PatID", QStringLiteral("P") + QString::number(500000 + n)},
                {"IKKK", QString::fromUtf8(kassen[kasse].ik)},
                {"Erfasst", tag(aufnahme)}});
        const int kassenAnzahl = n % 5 == 0 ? 2 : 1;
        std::vector<qint32> fälleKK;
        for (int k = 0; k < kassenAnzahl; ++k) {
            const DemoKasse& kk = kassen[(kasse + k * 3) % 7];
            fälleKK.push_back(m_einfügen("FallKK",
                W {{"IKKH", QString::fromUtf8(haus.ik)},
                    {"FallNrKH", fallNr},
                    {"FallNr", int(fallKH)},
                    {"IKKK", QString::fromUtf8(kk.ik)},
                    {"IKKARTE", QString::fromUtf8(kk.ik)},
                    {"FallNrKK", QStringLiteral("KK") + QString::number(700000 + n)},
                    {"SperrKennzeichen", false},
                    {"FallKKStorniert", false},
                    {"KrankenversichertenNr", kvNr},
                    {"Versichertenstatus", QStringLiteral("10000")},
                    {"KHVersichertenKennz", fallNr},
                    {"NameVersicherter", name},
                    {"VornameVersicherter", vorname},
                    {"GeburtsdatumVersicherter", geboren},
                    {"Strasse", straße},
                    {"Postleitzahl", plz},
                    {"Wohnort", QString::fromUtf8(haus.ort)},
                    {"Länderkennzeichen", QStringLiteral("D")},
                    {"AufnahmeDatum", tag(aufnahme)},
                    {"EntlaßDatum", entlassen ? tag(aufnahme - dauer) : Variant::null()},
                    {"GeschlechtKK", geschlecht},
                    {"RolleKostenträger", QStringLiteral("1")},
                    {"IKKrankenkassenGruppe", demoKassengruppe(QString::fromUtf8(kk.ik))},
                    {"IstAbgeschlossen", entlassen && n % 3 == 0},
                    {"IKKKanKH", QString::fromUtf8(kk.ik)},
                    {"Funktion", QStringLiteral("KV")},
                    {"AufnahmeGrund", QStringLiteral("0101")}}));
        }

        // The case's messages: admission, an extension, discharge and invoice from the hospital;
        // cost coverage and payment from the insurer; now and then an error message.
        const QString khIK = QString::fromUtf8(haus.ik);
        const QString kkIK = QString::fromUtf8(kassen[kasse].ik);
        const Variant inv = segment("INV", {kvNr, QStringLiteral("10000"), {}, {}, {}, {}, fallNr});
        // The notices of the first version carry no sex, which their address segment has no place
        // for (their forms write none, from version 7 on in small letters); so does the invoice.
        // The address goes on after the postcode with the insured person's town.
        const Variant nad = segment("NAD", {name, vorname, {}, geboren, straße, plz, QString::fromUtf8(haus.ort)});
        auto kopf = [&](const char* vk, bool vonKH) {
            return segment(
                "FKT", {QString::fromUtf8(vk), QStringLiteral("01"), vonKH ? khIK : kkIK, vonKH ? kkIK : khIK});
        };
        const QString aufnahmeText = jjjjmmtt(aufnahmeTag);
        nachricht(1,
            "AUFN",
            {kopf("10", true),
                inv,
                nad,
                segment("AUF", {aufnahmeText, QStringLiteral("0800"), QStringLiteral("0101"), QStringLiteral("1500")})},
            fallKH,
            fälleKK[0],
            mandant,
            true,
            aufnahme);
        if (kassenAnzahl == 2)
            nachricht(1,
                "AUFN",
                {kopf("10", true), inv, nad, segment("AUF", {aufnahmeText})},
                fallKH,
                fälleKK[1],
                mandant,
                true,
                aufnahme);
        // The cost-coverage mark has two digits.
        if (w(2) == 0)
            nachricht(10,
                "KOUB",
                {kopf("10", false),
                    inv,
                    nad,
                    segment("KOS", {jjjjmmtt(aufnahmeTag.addDays(14)), QStringLiteral("01")})},
                fallKH,
                fälleKK[0],
                mandant,
                false,
                aufnahme - 1);
        if (dauer > 7)
            nachricht(2,
                "VERL",
                {kopf("10", true), inv, nad, segment("DAU", {aufnahmeText})},
                fallKH,
                fälleKK[0],
                mandant,
                true,
                aufnahme - 7);
        // A rehabilitation clinic reports admission, approval and discharge in the XML procedure.
        if (m_art == DemoArt::Rehaklinik && n % 3 == 0) {
            auto rehaKopf = [&](bool vonKlinik, const QDate& erstellt) {
                return segmentAn("rxKOP_KV",
                    {{2, erstellt.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("101500")},
                        {3, vonKlinik ? khIK : kkIK},
                        {4, vonKlinik ? kkIK : khIK},
                        {5, kkIK},
                        {7, khIK},
                        {8, QStringLiteral("2300")},
                        {12, kvNr},
                        {13, kkIK},
                        {17, fallNr}});
            };
            const Variant vrs = segmentAn("rxVRS_ALL", {{5, name}, {8, vorname}, {10, geboren}});
            // Each message holds the segments its form always writes, each value in the element
            // of its field, so that the clerk's save keeps it as it stands.
            const auto adm = [&](const char* art) {
                return segmentAn("rxADM_ALL",
                    {{2, QStringLiteral("10")},
                        {3, QString::fromLatin1(art)},
                        {4, QString::number(aufnahmeTag.year())}});
            };
            const Variant dia = segmentAn(
                "rxDIA", {{2, QStringLiteral("M54.5")}, {3, QStringLiteral("B")}, {4, QStringLiteral("G")}});
            nachricht(28,
                "BEW_KV11",
                {rehaKopf(false, aufnahmeTag.addDays(-7)),
                    adm("01"),
                    // The approval carries the insured person in its own layout.
                    segmentAn("rxVRS_BEW", {{5, name}, {8, vorname}, {10, geboren}}),
                    segmentAn("rxKOS",
                        {{2, QStringLiteral("1")},
                            {3, QStringLiteral("14")},
                            {4, QStringLiteral("10.00")},
                            {6, QStringLiteral("2")}}),
                    segmentAn("rxIAU_KV",
                        {{6, QStringLiteral("1")},
                            {8, QStringLiteral("N")},
                            {9, aufnahmeText},
                            {13, jjjjmmtt(aufnahmeTag.addDays(-7))},
                            {17, QStringLiteral("21")}}),
                    dia,
                    // The approved days.
                    segmentAn("rxBZE_BEW", {{10, QStringLiteral("21")}})},
                fallKH,
                fälleKK[0],
                mandant,
                false,
                aufnahme + 7);
            nachricht(31,
                "AUF_KV11",
                {rehaKopf(true, aufnahmeTag),
                    adm("01"),
                    vrs,
                    segmentAn("rxAUF_KV", {{3, QStringLiteral("1")}, {4, aufnahmeText}}),
                    dia},
                fallKH,
                fälleKK[0],
                mandant,
                true,
                aufnahme);
            if (entlassen)
                nachricht(27,
                    "ENT_KV11",
                    {rehaKopf(true, aufnahmeTag.addDays(dauer)),
                        adm("02"),
                        vrs,
                        segmentAn("rxETL_KV",
                            {{2, QStringLiteral("0")},
                                {3, QStringLiteral("1")},
                                {4, QStringLiteral("1")},
                                {6, aufnahmeText},
                                {8, jjjjmmtt(aufnahmeTag.addDays(dauer))}}),
                        dia},
                    fallKH,
                    fälleKK[0],
                    mandant,
                    true,
                    aufnahme - dauer);
        }
        if (!entlassen)
            return;
        const QString entlassText = jjjjmmtt(aufnahmeTag.addDays(dauer));
        nachricht(3,
            "ENTL",
            // The discharge day travels in DAU, the time and reason in ETL, the department in FAB
            // (mended: of the old layout "FAB", which the discharge form writes in no version).
            {kopf("10", true),
                inv,
                nad,
                segment("DAU", {aufnahmeText, entlassText}),
                segmentAn("ETL", {{3, QStringLiteral("0900")}, {4, QStringLiteral("019")}}),
                segment("FAB02", {QStringLiteral("1500")})},
            fallKH,
            fälleKK[0],
            mandant,
            true,
            aufnahme - dauer);
        const QString betrag = QString::number(1500 + w(9000)) + QStringLiteral(",") + QString::number(10 + w(89));
        const Variant rec = segment("REC",
            {QStringLiteral("R") + QString::number(880000 + n),
                entlassText,
                QStringLiteral("01"),
                aufnahmeText,
                betrag});
        const qint32 rechnung = nachricht(
            7, "RECH", {kopf("10", true), inv, nad, rec}, fallKH, fälleKK[0], mandant, true, aufnahme - dauer - 1);
        // The paid amount and the check remark stand in ZPR, not in the co-payment segment ZLG.
        // The payment repeats the invoice it pays (REC), by whose number it is found.
        if (w(2) == 0)
            nachricht(11,
                "ZAHL",
                {kopf("10", false), inv, rec, segment("ZPR", {betrag, QStringLiteral("01")})},
                fallKH,
                fälleKK[0],
                mandant,
                false,
                aufnahme - dauer - 10);
        if (w(11) == 0) {
            const qint32 fehler = nachricht(18,
                "FEHL",
                {kopf("10", false),
                    // The error names the invoice's amount: segment REC at position 4, its field 5.
                    segment("FHL",
                        {QStringLiteral("REC"),
                            QStringLiteral("4"),
                            QStringLiteral("5"),
                            QStringLiteral("Rechnungsbetrag unplausibel"),
                            QStringLiteral("12345")})},
                fallKH,
                fälleKK[0],
                mandant,
                false,
                aufnahme - dauer - 5);
            binden(fehler, rechnung, "Fehler");
        }
    }

    /// The segments of a §302 collective invoice: function with provider, insurer and card IK,
    /// the invoice with its collective number and date, the sums in cents.
    static std::vector<Variant> sammelrechnung302(const QString& leIK,
        const QString& kkIK,
        const QString& rechnungsNr,
        int alter,
        int brutto,
        int zuzahlung,
        const QString& name,
        const std::pair<const char*, const char*>& anschrift,
        const QString& ort)
    {
        // The unversioned statement names the biller and the provider at 5 and 6, and its number at
        // 3, where its dialog reads it; the statistics read it as the collective number at 2.
        return {segmentAn("6FKT5", {{2, QStringLiteral("01")}, {5, leIK}, {6, leIK}, {7, kkIK}, {8, kkIK}}),
            segmentAn("6REC1",
                {{2, QStringLiteral("S") + rechnungsNr},
                    {3, QStringLiteral("S") + rechnungsNr},
                    {4, jjjjmmtt(QDate::currentDate().addDays(-alter))},
                    // The single invoice number has six places: the number without its letter.
                    {5, rechnungsNr.right(6)},
                    {6, QStringLiteral("1")}}),
            // The provider group (billing code and tariff) and the biller's name.
            segmentAn("6SRD", {{2, QStringLiteral("15")}, {3, QStringLiteral("02000")}}),
            segmentAn("6GES",
                {{2, QStringLiteral("00")},
                    {3, QString::number(brutto - zuzahlung)},
                    {4, QString::number(brutto)},
                    {5, QString::number(zuzahlung)}}),
            // The biller's address was missing: its street and its postcode with the town.
            segmentAn("6NAM",
                {{2, name},
                    {3, QStringLiteral("Abrechnung")},
                    {4, QString::fromUtf8(anschrift.first)},
                    {5, QString::fromUtf8(anschrift.second) + QLatin1Char(' ') + ort}})};
    }

    /// The segments of a §105 summary statement: function with provider and insurers, the invoice
    /// with its numbers, kind and currency, the provider group, one sum and the biller's name.
    static std::vector<Variant> gesamtaufstellung105(const Partner& le,
        const std::pair<const char*, const char*>& anschrift,
        const QString& leIK,
        const QString& kkIK,
        const QString& rechnungsNr,
        int alter,
        const QString& betrag)
    {
        // The segments in the layouts the care summary dialog writes for the unversioned statement.
        return {segmentAn("7FKT4",
                    {{2, QStringLiteral("01")}, {3, QStringLiteral("J")}, {4, leIK}, {6, leIK}, {7, kkIK}, {8, kkIK}}),
            segmentAn("7REC2",
                {{2, rechnungsNr},
                    {4, jjjjmmtt(QDate::currentDate().addDays(-alter))},
                    {5, rechnungsNr.right(6)},
                    {6, QStringLiteral("1")},
                    {7, QStringLiteral("EUR")}}),
            segmentAn("7SRD2", {{2, QStringLiteral("35")}, {3, QStringLiteral("00001")}, {4, QStringLiteral("01")}}),
            segmentAn("7GES2", {{2, betrag}, {4, QStringLiteral("0,00")}, {7, QStringLiteral("0,00")}, {8, betrag}}),
            // The biller's address was missing: its street and its postcode with the town.
            segmentAn("7NAM",
                {{2, QString::fromUtf8(le.name)},
                    {3, QStringLiteral("Abrechnung")},
                    {4, QString::fromUtf8(anschrift.first)},
                    {5, QString::fromUtf8(anschrift.second) + QLatin1Char(' ') + QString::fromUtf8(le.ort)}})};
    }

    /// An invoice of a provider of §302 or §105 with its supplement row; several of them are
    /// condensed into a collective invoice.
    void abrechnung(int n, bool pflege)
    {
        const int l = pflege ? 2 + n % 2 : n % 2;
        const Partner& le = leistungserbringer[size_t(l)];
        const int kasse = w(7);
        const DemoKasse& kk = kassen[kasse];
        const int mandant = m_art == DemoArt::Krankenkasse ? kasse + 1
            : m_art == DemoArt::Leistungserbringer         ? l + 1
                                                           : l % 2 + 1;
        const QString leIK = QString::fromUtf8(le.ik);
        const QString kkIK = QString::fromUtf8(kk.ik);
        const QString name = QString::fromUtf8(nachnamen[w(std::size(nachnamen))]);
        const QString vorname = QString::fromUtf8(vornamen[w(std::size(vornamen))]);
        const QString rechnungsNr = (pflege ? QStringLiteral("P") : QStringLiteral("H")) + QString::number(550000 + n);
        const int alter = 3 + w(150);
        const int brutto = 2000 + w(40000);
        const int zuzahlung = pflege ? 0 : w(1000);
        std::vector<Variant> segmente;
        const auto euro
            = [](int cent) { return QStringLiteral("%1,%2").arg(cent / 100).arg(cent % 100, 2, 10, QLatin1Char('0')); };
        // The IKs stand where the function segments carry them (the provider and biller, then the
        // insurer and, for care, the care insurer), the invoice number where the dialogs read it.
        if (pflege) {
            // The invoice with its collective and single number, kind and currency, and its one
            // billing case (the insured with his voucher, the amount) in a group of its own, as the
            // care billing dialog lists cases.
            const Variant fall(SafeArray::of({Variant::null(),
                segmentAn("7INV",
                    {{2, QStringLiteral("P") + QString::number(300000000 + n)},
                        {3, QStringLiteral("1")},
                        {4, QStringLiteral("B") + QString::number(10000 + n)}}),
                segmentAn("7NAD", {{2, name}, {3, vorname}, {4, QStringLiteral("19400101")}}),
                segmentAn("7IAF",
                    {{2, euro(brutto)},
                        {4, QStringLiteral("0,00")},
                        {5, QStringLiteral("0,00")},
                        {6, euro(brutto)}})}));
            // The function and invoice segments in the layouts the care billing dialog writes.
            segmente = {segmentAn("7FKT5", {{2, QStringLiteral("01")}, {4, leIK}, {6, leIK}, {7, kkIK}, {8, kkIK}}),
                segmentAn("7REC2",
                    {{2, rechnungsNr},
                        {4, jjjjmmtt(QDate::currentDate().addDays(-alter))},
                        {5, rechnungsNr.right(6)},
                        {6, QStringLiteral("1")},
                        {7, QStringLiteral("EUR")}}),
                fall};
        } else {
            // The billing case as the invoice form lists it: the insured with the invoice and
            // voucher numbers, the prescription date and the gross amount with the co-payment.
            const Variant fall(SafeArray::of({Variant::null(),
                segmentAn("6INV",
                    {{2, QStringLiteral("H") + QString::number(400000000 + n)},
                        {3, QStringLiteral("10000")},
                        {5, rechnungsNr},
                        {6, QString::number(10000 + n)}}),
                segment("6NAD", {name, vorname, QStringLiteral("19500101")}),
                segmentAn("6ZUV", {{4, jjjjmmtt(QDate::currentDate().addDays(-alter - 10))}}),
                segmentAn("6BES", {{2, euro(brutto)}, {3, euro(zuzahlung)}})}));
            // The function segment under the key the case-entry dialog writes ("6FKT2", the
            // elements of "6FKT5"), then the case: that dialog writes no invoice segment, the
            // invoice number stands in the case's INV.
            SafeArray fkt = segmentAn("6FKT5", {{2, QStringLiteral("01")}, {5, leIK}, {6, leIK}, {7, kkIK}}).asArray();
            fkt.set(0, Variant(QStringLiteral("6FKT2")));
            segmente = {Variant(fkt), fall};
        }
        const qint32 nr = nachricht(pflege ? 40 : 19, pflege ? "PLAA" : "SLLA", segmente, 0, 0, mandant, true, alter);
        m_einfügen(pflege ? "NachrichtenZusatz105" : "NachrichtenZusatz302",
            W {{"NachrichtNr", int(nr)},
                {"LeistungsErbringerIK", leIK},
                {"KrankenkassenIK", kkIK},
                {"IKKKG", demoKassengruppe(kkIK)},
                {"RechnungsNr", rechnungsNr},
                {"BelegNr", QString::number(10000 + n)},
                {"RechnungsDatum", tag(alter)},
                {"AbrechnungsDatum", tag(alter)},
                {"RechnungsNrIntern", rechnungsNr},
                {"RechnungsNrExtern", QStringLiteral("E") + rechnungsNr},
                {"EinzelRechnungsNrIntern", rechnungsNr + QStringLiteral("-1")},
                {"Bruttobetrag", QString::number(brutto)},
                {"Zuzahlung", QString::number(zuzahlung)},
                {"AbrechnungsCode", pflege ? QStringLiteral("35") : QStringLiteral("15")},
                {"TarifKennzeichen", QStringLiteral("02000")},
                {"RechnungsArt", QStringLiteral("1")},
                {"BelegNrExtern", QStringLiteral("E") + QString::number(10000 + n)},
                // Every seventh invoice is a cancellation.
                {"Verarbeitungskennzeichen", n % 7 == 6 ? QStringLiteral("04") : QStringLiteral("01")},
                {"Abrechnungsmonat", QDate::currentDate().addDays(-alter).toString(QStringLiteral("yyyyMM"))},
                {"NameVersicherter", name},
                {"VornameVersicherter", vorname},
                // A position's amount in euros, as the labels print it (the totals are in cents).
                {"Positionen",
                    SafeArray::of({Variant(),
                        SafeArray::of(
                            {Variant(), Variant(QStringLiteral("X0101")), Variant(1), Variant(brutto / 100.0)})})}});
        // Every fifth invoice is condensed into the provider's collective invoice of the month.
        if (n % 5 == 4) {
            m_db.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"NachrichtStatus\" = 'V' WHERE \"Nummer\" = ?"),
                {qlonglong(nr)});
            const qint32 gesamt = nachricht(pflege ? 41 : 21,
                pflege ? "PLGA" : "SLGA",
                pflege ? gesamtaufstellung105(
                    le, leistungserbringerAnschriften[size_t(l)], leIK, kkIK, rechnungsNr, alter, euro(brutto))
                       : sammelrechnung302(leIK,
                           kkIK,
                           rechnungsNr,
                           alter,
                           brutto,
                           zuzahlung,
                           QString::fromUtf8(le.name),
                           leistungserbringerAnschriften[size_t(l)],
                           QString::fromUtf8(le.ort)),
                0,
                0,
                mandant,
                true,
                alter);
            binden(nr, gesamt, "Verdichtung");
        }
    }

    /// Case-dialog informations of the hospital for every 29th insurer case (added after all
    /// other messages, whose order stays as it was).
    void falldialogInformationen()
    {
        QSqlQuery q = m_db.ausführen(
            QStringLiteral("SELECT k.\"Nummer\", k.\"FallNr\", k.\"IKKH\", k.\"IKKK\", k.\"KrankenversichertenNr\", "
                           "k.\"NameVersicherter\", k.\"VornameVersicherter\", k.\"FallNrKH\", h.\"Geburtsdatum\", "
                           "h.\"Strasse\", h.\"Postleitzahl\", h.\"Wohnort\" FROM \"FallKK\" k LEFT JOIN \"FallKH\" h "
                           "ON h.\"Nummer\" = k.\"FallNr\" WHERE k.\"Nummer\" % 29 = 0 ORDER BY k.\"Nummer\""));
        std::vector<std::array<QVariant, 12>> fälle;
        while (q.next()) {
            std::array<QVariant, 12> f;
            for (int i = 0; i < 12; ++i)
                f[size_t(i)] = q.value(i);
            fälle.push_back(f);
        }
        // Whole messages of the first version (its structure keys of the insured person and the
        // name), so that the clerk's check passes when he changes one.
        for (const auto& f : fälle)
            nachricht(15,
                "INKA",
                {segment("FKT", {QStringLiteral("10"), QStringLiteral("01"), f[2].toString(), f[3].toString()}),
                    segmentAn("INV", {{2, f[4].toString()}, {3, QStringLiteral("10000")}, {8, f[7].toString()}}),
                    segmentAn("NAD",
                        {{2, f[5].toString()},
                            {3, f[6].toString()},
                            {5, f[8].toString()},
                            {6, f[9].toString()},
                            {7, f[10].toString()},
                            {8, f[11].toString()}})},
                qint32(f[1].toLongLong()),
                qint32(f[0].toLongLong()),
                1,
                true,
                3);
    }

    /// A long-running case of hospital 1 with `anzahl` messages in turn of the §301 variants,
    /// running through every status: the case whose overview needs the hit limit.
    void vieleNachrichten(const QString& fallNr, int anzahl)
    {
        const Partner& haus = m_häuser[0];
        const DemoKasse& kasse = kassen[2];
        const int mandant = m_art == DemoArt::Krankenkasse ? 3 : 1;
        const QString khIK = QString::fromUtf8(haus.ik), kkIK = QString::fromUtf8(kasse.ik);
        const QDate aufnahme = QDate::currentDate().addDays(-400);
        const QString kvNr = QStringLiteral("A777000111");
        const qint32 fallKH = m_einfügen("FallKH",
            W {{"IKKH", khIK},
                {"KHNr", 1},
                {"FallNrKH", fallNr},
                {"Name", QStringLiteral("Langzeit")},
                {"Vorname", QStringLiteral("Käthe")},
                {"Geburtsdatum", QStringLiteral("19400315")},
                {"Strasse", QStringLiteral("Lindenweg 7")},
                {"Postleitzahl", QStringLiteral("20095")},
                {"Wohnort", QString::fromUtf8(haus.ort)},
                {"Länderkennzeichen", QStringLiteral("D")},
                {"Aufnahmedatum", tag(400)},
                {"Geschlecht", QStringLiteral("W")},
                {"Fachabteilung", QStringLiteral("1500")},
                {"KHVersichertenKennz", fallNr},
                {"Vorsystem", 1},
                {"HinweisText", Variant(SafeArray(0, -1))},
                {"Status", QString()},
                {"PatID", QStringLiteral("P599999")},
                {"IKKK", kkIK},
                {"Erfasst", tag(400)}});
        const qint32 fallKK = m_einfügen("FallKK",
            W {{"IKKH", khIK},
                {"FallNrKH", fallNr},
                {"FallNr", int(fallKH)},
                {"IKKK", kkIK},
                {"IKKARTE", kkIK},
                {"FallNrKK", QStringLiteral("KK799999")},
                {"SperrKennzeichen", false},
                {"FallKKStorniert", false},
                {"KrankenversichertenNr", kvNr},
                {"Versichertenstatus", QStringLiteral("10000")},
                {"KHVersichertenKennz", fallNr},
                {"NameVersicherter", QStringLiteral("Langzeit")},
                {"VornameVersicherter", QStringLiteral("Käthe")},
                {"GeburtsdatumVersicherter", QStringLiteral("19400315")},
                {"AufnahmeDatum", tag(400)},
                {"GeschlechtKK", QStringLiteral("W")},
                {"RolleKostenträger", QStringLiteral("1")},
                {"IKKrankenkassenGruppe", demoKassengruppe(kkIK)},
                {"IstAbgeschlossen", false},
                {"IKKKanKH", kkIK},
                {"Funktion", QStringLiteral("KV")},
                {"AufnahmeGrund", QStringLiteral("0101")}});
        const Variant inv = segment("INV", {kvNr, QStringLiteral("10000"), {}, {}, {}, {}, fallNr});
        // The first version's address segment holds no sex: its forms write none.
        const Variant nad
            = segment("NAD", {QStringLiteral("Langzeit"), QStringLiteral("Käthe"), {}, QStringLiteral("19400315")});
        for (int i = 0; i < anzahl; ++i) {
            const bool vonKH = i % 4 != 1;
            const Variant kopf = segment(
                "FKT", {QStringLiteral("10"), QStringLiteral("01"), vonKH ? khIK : kkIK, vonKH ? kkIK : khIK});
            const QString tagText = jjjjmmtt(aufnahme.addDays(i));
            switch (i % 4) {
            case 0:
                nachricht(
                    2, "VERL", {kopf, inv, nad, segment("DAU", {tagText})}, fallKH, fallKK, mandant, true, 400 - i);
                break;
            case 1:
                nachricht(10,
                    "KOUB",
                    {kopf, inv, nad, segment("KOS", {tagText, QStringLiteral("01")})},
                    fallKH,
                    fallKK,
                    mandant,
                    false,
                    400 - i);
                break;
            case 2:
                nachricht(1,
                    "AUFN",
                    {kopf, inv, nad, segment("AUF", {tagText, QStringLiteral("0800"), QStringLiteral("0101")})},
                    fallKH,
                    fallKK,
                    mandant,
                    true,
                    400 - i);
                break;
            default:
                nachricht(7,
                    "RECH",
                    {kopf,
                        inv,
                        nad,
                        segment("REC",
                            {QStringLiteral("R") + QString::number(990000 + i),
                                tagText,
                                QStringLiteral("01"),
                                tagText,
                                QStringLiteral("1200,00")})},
                    fallKH,
                    fallKK,
                    mandant,
                    true,
                    400 - i);
            }
        }
        // Two nursing-care invoices of the case, so that its message list opens their dialog.
        for (int i = 0; i < 2; ++i)
            pflegeDemoNachrichtAnlegen(m_db, fallKH, fallKK, kkIK);
        // The outpatient invoices of the case (procedure "§295 SGB V").
        abrechnung295DemoNachrichtenAnlegen(m_db, fallKH, fallKK, khIK, kkIK);
    }

    qint32 nachrichten() const { return m_nachrichten; }

private:
    int w(int n) { return m_würfel(n); }
    int w(size_t n) { return m_würfel(int(n)); }

    qint32 nachricht(qint32 variante,
        const char* kennung,
        const std::vector<Variant>& segmente,
        qint32 fallKH,
        qint32 fallKK,
        int mandant,
        bool vonKH,
        int tageZurück)
    {
        const int z = m_nachrichten++;
        const QString status = QString(QLatin1Char(statusFolge[z % int(qstrlen(statusFolge))]));
        qint32 hinweis = 0;
        qint32 system = 0;
        // Bound texts: a note now and then, the system note of every message that was changed.
        if (z % 13 == 0)
            hinweis = text(QStringLiteral("Rücksprache mit der Abrechnung halten.\r\n"));
        if (status != QLatin1String("S") && status != QLatin1String("O"))
            system = text(QStringLiteral("Nachricht eingelesen.\r\n-- ")
                + QDateTime::currentDateTime().addDays(-tageZurück).toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"))
                + QStringLiteral(" Benutzer ADMIN --\r\n"));
        // Side codes are the installation's: "KH" its own side, "KK" the partner's.
        if (m_art == DemoArt::Krankenkasse)
            vonKH = !vonKH;
        std::vector<Variant> alle {Variant::null()};
        alle.insert(alle.end(), segmente.begin(), segmente.end());
        const Variant gesendet = tag(tageZurück);
        const qint32 nr = m_einfügen("Nachricht",
            W {{"NachrichtenKennung", QString::fromUtf8(kennung)},
                {"NachrichtenTypVariante", int(variante)},
                {"NachrichtStatus", status},
                {"NachrichtDatum", gesendet},
                {"Eingelesen", gesendet},
                {"Herkunft", vonKH ? QStringLiteral("KH") : QStringLiteral("KK")},
                {"Empfänger", vonKH ? QStringLiteral("KK") : QStringLiteral("KH")},
                {"TestNachricht", false},
                {"Vorsystem", 1},
                {"FallNr", int(fallKH)},
                {"FallNrKK", QString::number(fallKK)},
                {"BearbeitungsStatus",
                    z % 17 == 0      ? 1
                        : z % 5 == 0 ? 2
                                     : 0},
                {"HinweisText", int(hinweis)},
                {"SystemHinweis", int(system)},
                {"Benutzer", QStringLiteral("ADMIN")},
                {"Mandant", mandant},
                {"Gelöscht", false},
                {"Bindungen", Variant(SafeArray::of({Variant::null()}))},
                {"GebundenAn", Variant(SafeArray::of({Variant::null()}))}});
        const QStringList tabellen = segmente::schreiben(m_db, nr, SafeArray::of(std::move(alle)));
        m_db.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"SegmentTabellen\" = ?, \"SegmentePlatzhalter\" = 1 "
                                      "WHERE \"Nummer\" = ?"),
            {tabellen.join(QLatin1Char(';')), qlonglong(nr)});
        return nr;
    }

    qint32 text(const QString& inhalt) { return m_einfügen("Texte", W {{"Text", inhalt}}); }

    /// Binds message `gebunden` into message `an`, as the message dialogs store it.
    void binden(qint32 gebunden, qint32 an, const char* art)
    {
        m_einfügen("NachrichtenBindung",
            W {{"Nachricht", int(gebunden)},
                {"GebundenAn", int(an)},
                {"ObjektTyp", 27},
                {"Art", QString::fromUtf8(art)}});
        m_db.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"GebundenAn\" = ? WHERE \"Nummer\" = ?"),
            {m_db.schreiben(
                 SafeArray::of({Variant::null(), SafeArray::of({Variant::null(), Variant(27), Variant(int(an))})}),
                 Spaltentyp::Array),
                qlonglong(gebunden)});
        m_db.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"Bindungen\" = ? WHERE \"Nummer\" = ?"),
            {m_db.schreiben(SafeArray::of({Variant::null(), Variant(int(gebunden))}), Spaltentyp::Array),
                qlonglong(an)});
    }

    Datenbank& m_db;
    const DemoZeileEinfügen& m_einfügen;
    DemoArt m_art;
    const std::array<Partner, 4>& m_häuser;
    Würfel m_würfel;
    qint32 m_nachrichten = 0;
    int m_jüngsteKassenfälle = 0;
    int m_jüngsteKlinikfälle = 0;
};

} // namespace

const std::array<DemoPartner, 4>& demoHäuser(DemoArt art)
{
    switch (art) {
    case DemoArt::Rehaklinik:
        return rehakliniken;
    case DemoArt::Leistungserbringer:
        return leistungserbringer;
    default:
        return krankenhäuser;
    }
}

DemoZahlen demoFälleFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, DemoUmfang umfang, DemoArt art)
{
    DemoZahlen zahlen;
    if (umfang == DemoUmfang::OhneFälle)
        return zahlen;
    DemoFüller füller(db, einfügen, art);
    füller.partner();
    füller.einstellungen();
    fallVerzeichnisseFüllen(einfügen);
    const int faktor = umfang == DemoUmfang::Benchmark ? 20 : 1;
    // A provider has no hospital cases: its messages are its invoices.
    const bool fälle = art != DemoArt::Leistungserbringer;
    zahlen.fälle = fälle ? 300 * faktor : 0;
    for (int n = 0; n < zahlen.fälle; ++n)
        füller.fall(n);
    for (int n = 0; n < 450 * faktor; ++n)
        füller.abrechnung(n, false);
    for (int n = 0; n < 450 * faktor; ++n)
        füller.abrechnung(n, true);
    if (fälle) {
        füller.vieleNachrichten(QStringLiteral("A2029990"), 45);
        füller.falldialogInformationen();
        zahlen.fälle += 1;
    }
    alleFallKKZählerAbgleichen(db);
    zahlen.nachrichten = füller.nachrichten();
    return zahlen;
}

} // namespace platform::server
