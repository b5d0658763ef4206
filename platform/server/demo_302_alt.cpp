// SPDX-License-Identifier: GPL-3.0-or-later
// The demo of the billing editor of formats 3 and 5: its catalogues and a message of each format.
#include "platform/server/demo_302_alt.h"

#include "platform/automation/automation_error.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/demo_302.h"
#include "platform/server/demo_302_weitere.h"

#include <QDate>
#include <QSqlQuery>

namespace platform::server
{

using platform::automation::Variant;

namespace
{

// One key and its text. Both point to UTF-8 literals that live as long as the program, so nothing
// has to be copied or freed; demo302AltFüllen turns them into QString with fromUtf8.
struct Eintrag
{
    // The key is kept as text because leading zeros count: "00" in one catalogue and "0" in
    // another are different keys and must reach the database unchanged.
    const char* schlüssel;
    const char* text;
};

// One catalogue with its entries; demo302AltFüllen writes it as one definition row plus one row
// per entry. The struct has to stay an aggregate. Its list does not own its entries, and brace
// initialisation of the namespace-scope array is what keeps them alive as long as the array
// itself. A constructor that takes the list and copies it into the member would leave it pointing
// to entries that are already gone.
struct Katalog
{
    // Identifies the catalogue and is repeated in each of its entry rows. It contains umlauts, so
    // it has to be read as UTF-8, not as Latin-1.
    const char* kennung;
    std::initializer_list<Eintrag> einträge;
    /// The name of the catalogue; its identification when none is given.
    const char* bezeichnung = nullptr;
};

// A few real entries of each catalogue the editor's combos bind.
const Katalog kataloge[] = {
    {"KTS_3011_Währungskennzeichen", {{"EUR", "Euro"}}},
    {"KTS_302_Zuzahlung", {{"0", "Zuzahlung nicht erhoben"}, {"1", "zuzahlungsbefreit"}, {"3", "Zuzahlung erhoben"}}},
    {"KTS_302_RechnungsArt",
        {{"1", "Abrechnung von Leistungserbringer und Zahlung an IK Leistungserbringer"},
            {"2", "Abrechnung über Abrechnungsstelle und Zahlung an IK Leistungserbringer"},
            {"3", "Abrechnung über Abrechnungsstelle und Zahlung an IK Abrechnungsstelle"}}},
    // The billing codes and tariff areas are also the texts of the provider records: one
    // catalogue each, as identifications are unique regardless of case.
    {"KTS_302_AbrechnungsCode",
        {{"11", "Apotheke"},
            {"15", "Sanitätshaus"},
            {"19", "sonstiger Hilfsmittellieferant"},
            {"22", "Physiotherapeut"},
            {"26", "Ergotherapeut"},
            {"31", "Häusliche Krankenpflege"},
            {"41", "Krankentransport"},
            {"50", "Hebamme"}}},
    {"KTS_302_Tarifbereich",
        {{"00", "Bundeseinheitlicher Tarif"},
            {"01", "Schleswig-Holstein"},
            {"02", "Hamburg"},
            {"03", "Niedersachsen"},
            {"05", "Nordrhein-Westfalen"},
            {"09", "Bayern"},
            {"12", "Hamburg"},
            {"23", "Niedersachsen"}}},
    {"KTS_302_KZMWS", {{"1", "voller Mehrwertsteuersatz"}, {"2", "ermäßigter Mehrwertsteuersatz"}}},
    {"KTS_3011_VersichertenStatus12", {{"10", "Mitglied"}, {"30", "Familienversicherter"}, {"50", "Rentner"}}},
    {"KTS_3011_VersichertenStatus34",
        {{"00", "nimmt nicht an Stichprobe teil"}, {"04", "Sozialhilfeempfänger"}, {"06", "BVG"}}},
    {"KTS_3011_VersichertenStatus5", {{"0", "kein DMP"}, {"1", "Diabetes mellitus Typ 2"}, {"2", "Brustkrebs"}}},
    {"KTS_302_KZWiedereinsatz", {{"1", "Wiedereinsatz"}, {"2", "Neulieferung"}}},
    {"KTS_302_ZUZAHLUNGSART", {{"01", "gesetzliche Zuzahlung"}, {"02", "Eigenanteil"}}},
    {"KTS_302_USTBefreiung", {{"1", "umsatzsteuerbefreit"}, {"2", "nicht umsatzsteuerbefreit"}}},
    {"KTS_302_KennzHilfsmittel", {{"01", "Neulieferung"}, {"02", "Wiedereinsatz"}, {"03", "Reparatur"}}},
    {"KTS_302_VERORDNUNGSBESONDERHEIT", {{"01", "Hausbesuch"}, {"02", "langfristiger Heilmittelbedarf"}}},
    {"KTS_302_VERORDNUNGSARTHEILMITTEL", {{"01", "Erstverordnung"}, {"02", "Folgeverordnung"}}},
    // The parts of the position numbers the case-entry editor builds, per kind of provision.
    {"KTS_302_AmbulanteRehaPos1", {{"1", "§ 40 Abs. 1 SGB V"}, {"2", "§ 41 SGB V"}}},
    {"KTS_302_AmbulanteRehaPos23", {{"01", "Physiotherapie"}, {"02", "Ergotherapie"}}},
    {"KTS_302_AmbulanteRehaPos46", {{"001", "Einzelbehandlung"}, {"002", "Gruppenbehandlung"}}},
    {"KTS_302_HEILMARTLE", {{"X", "alle Heilmittelerbringer"}, {"2", "Physiotherapeut"}, {"5", "Ergotherapeut"}}},
    {"KTS_302_HäuslicheKrankenpflege12",
        {{"01", "§ 37 Abs. 1 SGB V"}, {"02", "§ 37 Abs. 2 SGB V"}, {"03", "§ 38 SGB V Haushaltshilfe"}}},
    {"KTS_302_HäuslicheKrankenpflege3", {{"1", "Grundpflege"}, {"2", "Behandlungspflege"}}},
    {"KTS_302_HäuslicheKrankenpflege46", {{"001", "Einsatzpauschale"}, {"010", "Medikamentengabe"}}},
    {"KTS_302_Krankentransport1", {{"1", "Verordnung"}, {"4", "Notfall"}}},
    {"KTS_302_Krankentransport2", {{"1", "Krankentransportwagen"}, {"2", "Rettungswagen"}, {"3", "Taxi"}}},
    {"KTS_302_Krankentransport34", {{"10", "Grundpauschale"}, {"34", "Kilometerpauschale"}}},
    {"KTS_302_Krankentransport56", {{"01", "Hinfahrt"}, {"56", "Rückfahrt"}}},
    {"KTS_302_Hebammenhilfe", {{"01000", "Beratung der Schwangeren"}, {"02300", "Hilfe bei der Geburt"}}},
    {"KTS_302_BetriebshilfePos1", {{"1", "Fachkraft"}, {"2", "Hilfskraft"}}},
    {"KTS_302_BetriebshilfePos2", {{"1", "hauptberuflich"}, {"2", "nebenberuflich"}}},
    {"KTS_302_BetriebshilfePos3", {{"1", "Stundensatz"}, {"2", "Tagessatz"}}},
    {"KTS_302_Dialysesachleistungen1", {{"1", "Erwachsene"}, {"2", "Kinder und Jugendliche"}}},
    {"KTS_302_Dialysesachleistungen23", {{"01", "Zentrumsdialyse"}, {"02", "Heimdialyse"}}},
    {"KTS_302_Dialysesachleistungen46", {{"001", "Hämodialyse"}, {"002", "Peritonealdialyse"}}},
    {"KTS_302_AmbulanteRehaVorsorge1", {{"1", "ambulante Vorsorgekur"}, {"2", "ambulante Rehakur"}}},
    {"KTS_302_AmbulanteRehaVorsorge2", {{"1", "Prävention"}, {"2", "Gesundheitsförderung"}}},
    {"KTS_302_AmbulanteRehaVorsorge34", {{"01", "Kurmittel"}, {"02", "Kurtaxe"}}},
    // Remedies: the kinds of service of a provider type name their sub-catalogue.
    {"KTS_302_Zuordnung_HX", {{"05", "KTS_302_Heilmittel_X05"}, {"01", "KTS_302_Heilmittel_X01"}}},
    {"KTS_302_Heilmittel_X05",
        {{"01", "Krankengymnastik"}, {"02", "Krankengymnastik im Bewegungsbad"}},
        "Übungsbehandlung"},
    {"KTS_302_Heilmittel_X01", {{"06", "Wärmetherapie"}, {"07", "Kältetherapie"}}, "Thermotherapie"},
};

// Gives the day that lies tageZurück days before today as eight digits without separators. On 25
// March 2026, tag(20) gives "20260305". The demo dates therefore move with the day the data is
// created; a negative argument would give a day in the future.
QString tag(int tageZurück)
{
    return QDate::currentDate().addDays(-tageZurück).toString(QStringLiteral("yyyyMMdd"));
}

// Lets the calls name the highest field position of a segment rather than a count. One more is
// passed on because the positions are counted from 0: a 6IMG with 4 as its highest asks for 5,
// enough for 0 to 4. The pairs give position and value, and no position may lie above höchster.
// Fields without a value are simply not listed.
Variant seg(const char* schlüssel, int höchster, std::initializer_list<std::pair<int, QString>> werte)
{
    return demo302Segment(schlüssel, höchster + 1, werte);
}

} // namespace

// Builds the message as nested lists and stores it in one call at the end. The outer list holds
// the segments of the message and, as one element, the list of the case; the case in turn holds
// plain segments and one list per position. The type number is looked up first, so an unusable
// variant throws before anything is stored. The return value is the number from
// demo302SegmenteSpeichern.
qint32 demo302AltNachrichtAnlegen(Datenbank& db, const QString& variante, const QString& leIK, const QString& kkIK)
{
    QSqlQuery q = db.ausführen(
        QStringLiteral("SELECT \"Nummer\" FROM \"NachrichtenTypVariante\" WHERE \"Name\" = ?"), {variante});
    // 0 stands for "no such variant": it results when the query finds no row, and the check below
    // turns it into an error.
    const qint32 typ = q.next() ? q.value(0).toInt() : 0;
    const bool f5 = variante == QLatin1String("SLLA05");
    // Being present in the table is not enough, as segments are built here for SLLA03 and SLLA05
    // only. Another variant, say SLLA14C, is refused even if it has a row; without the second
    // condition it would be filled with the segments of format 3.
    if (typ == 0 || (!f5 && variante != QLatin1String("SLLA03")))
        throw platform::automation::AutomationError(
            -90000, QStringLiteral("Die Demodaten nennen die unbekannte Variante ") + variante + QLatin1Char('.'));
    // The days are fixed once and shared: both formats use d1 for the first position and d2, two
    // days later, for the second. The 6IMG segment cuts year and month out of d1 by position,
    // "20260305" giving "2026" and "03", and so depends on the eight-digit form of tag().
    const QString d1 = tag(20);
    const QString d2 = tag(18);
    // The segments both formats begin a case with. The positions, the closing segments and the
    // totals are appended below, and the order of the calls is the order in the stored case.
    std::vector<Variant> fall {
        seg("6INV2",
            9,
            {{2, QStringLiteral("A123456789")}, {3, QStringLiteral("10001")}, {6, QStringLiteral("B4711")}}),
        seg("6NAD",
            8,
            {{2, QStringLiteral("Mustermann")},
                {3, QStringLiteral("Erika")},
                {4, QStringLiteral("19480312")},
                {5, QStringLiteral("Lindenweg 3")},
                {6, QStringLiteral("20095")},
                {7, QStringLiteral("Hamburg")}}),
        seg("6IMG", 4, {{2, d1.left(4)}, {3, d1.mid(4, 2)}, {4, leIK}})};
    // From here the formats differ in their segment keys as well as their values: 6ENF5, 6SUT5 and
    // 6ZUV5 here, 6ENF2, 6SUT and 6ZUV in the other branch. A change to one branch does not carry
    // over to the other.
    if (f5) {
        // A position is a list of its own that starts with the 6ENF5 segment; what follows in the
        // list belongs to that position. The amounts are texts with a decimal comma. The 9,48 in
        // 6MWS is 19 percent of the 49,90 above, rounded.
        fall.push_back(demo302Liste({seg("6ENF5",
                                         14,
                                         {{2, QStringLiteral("01")},
                                             {3, QStringLiteral("1599000001")},
                                             {4, QStringLiteral("15")},
                                             {5, QStringLiteral("12345")},
                                             {6, QStringLiteral("1")},
                                             {7, QStringLiteral("49,90")},
                                             {9, d1},
                                             {10, QStringLiteral("1")},
                                             {11, QStringLiteral("5,00")},
                                             {12, QStringLiteral("01")},
                                             {13, QStringLiteral("INV-4711")}}),
            seg("6SUT5",
                7,
                {{2, QStringLiteral("12")},
                    {3, QStringLiteral("0800")},
                    {4, QStringLiteral("0900")},
                    {5, QStringLiteral("60")},
                    {6, d1},
                    {7, d2}}),
            seg("6TXT", 2, {{2, QStringLiteral("Rollator mit Sitz")}}),
            seg("6MWS", 4, {{2, QStringLiteral("1")}, {3, QStringLiteral("9,48")}})}));
        // The second position consists of the 6ENF5 segment alone, but is still wrapped in a list
        // so that both positions have the same nesting. Code that reads the message meets a
        // position without time, text or tax segment here.
        fall.push_back(demo302Liste({seg("6ENF5",
            14,
            {{2, QStringLiteral("02")},
                {3, QStringLiteral("1599000002")},
                {4, QStringLiteral("15")},
                {5, QStringLiteral("12345")},
                {6, QStringLiteral("2")},
                {7, QStringLiteral("12,35")},
                {9, d2},
                {11, QStringLiteral("1,24")}})}));
        // The 74,60 is the sum of the two positions, 1 × 49,90 + 2 × 12,35. It is a fixed text, so
        // it has to be changed by hand along with a price or quantity above.
        fall.push_back(seg("6ZUZ5",
            7,
            {{2, QStringLiteral("01")},
                {3, QStringLiteral("74,60")},
                {4, QStringLiteral("01")},
                {5, QStringLiteral("10,00")},
                {6, QStringLiteral("0,00")},
                {7, QStringLiteral("12")}}));
        fall.push_back(seg("6ZUV5",
            11,
            {{2, QStringLiteral("123456789")},
                {4, tag(30)},
                {5, QStringLiteral("3")},
                {8, QStringLiteral("M17.1")},
                {10, QStringLiteral("01")},
                {11, QStringLiteral("01")}}));
    } else {
        // The format 3 counterpart: quantity 6 at 21,11, with 2,11 per unit in field 11. That 2,11
        // comes back in the totals of the case as 6 × 2,11 = 12,66.
        fall.push_back(demo302Liste({seg("6ENF2",
                                         14,
                                         {{3, QStringLiteral("X0501")},
                                             {4, QStringLiteral("22")},
                                             {5, QStringLiteral("23007")},
                                             {6, QStringLiteral("6")},
                                             {7, QStringLiteral("21,11")},
                                             {9, d1},
                                             {10, QStringLiteral("2")},
                                             {11, QStringLiteral("2,11")},
                                             {13, QStringLiteral("")}}),
            seg("6SUT", 7, {{2, QStringLiteral("8")}, {3, QStringLiteral("1400")}, {4, QStringLiteral("1430")}}),
            seg("6TXT", 2, {{2, QStringLiteral("Krankengymnastik")}}),
            seg("6MWS", 4, {{2, QStringLiteral("2")}, {3, QStringLiteral("1,48")}})}));
        // A shorter position with just a text segment after 6ENF2, so the two positions of the
        // case differ in length in this format too.
        fall.push_back(demo302Liste({seg("6ENF2",
                                         14,
                                         {{3, QStringLiteral("X0106")},
                                             {4, QStringLiteral("22")},
                                             {5, QStringLiteral("23007")},
                                             {6, QStringLiteral("1")},
                                             {7, QStringLiteral("10,22")},
                                             {9, d2}}),
            seg("6TXT", 2, {{2, QStringLiteral("Wärmetherapie")}})}));
        fall.push_back(seg("6ZUV",
            11,
            {{2, QStringLiteral("123456789")},
                {4, tag(30)},
                {5, QStringLiteral("3")},
                {8, QStringLiteral("M54.5")},
                {9, QStringLiteral("0")}}));
    }
    // Shared by both formats. The relative dates keep their order on whatever day the demo is
    // created: 30 days back in the 6ZUV or 6ZUV5 segment, 25 here, 20 and 18 in the positions and
    // 5 in 6REC3. Keep that order when changing one of them.
    fall.push_back(seg("6SKZ", 4, {{2, QStringLiteral("G-2026-17")}, {3, tag(25)}}));
    // The totals close the case and are literals, not computed. For format 5 the 84,08 is the
    // 74,60 of the positions plus the 9,48 of the 6MWS segment; for format 3 the 12,66 is 6 ×
    // 2,11.
    fall.push_back(f5 ? seg("6BES5",
                       7,
                       {{2, QStringLiteral("84,08")},
                           {3, QStringLiteral("15,00")},
                           {4, QStringLiteral("7,47")},
                           {5, QStringLiteral("10,00")},
                           {6, QStringLiteral("0,00")}})
                      : seg("6BES", 7, {{2, QStringLiteral("137,62")}, {3, QStringLiteral("12,66")}}));
    // The case has to be complete here, as its vector is moved into the message and must not be
    // appended to afterwards. Field 2 of 6REC3 takes the last two characters of the variant, so
    // SLLA05 gives "SR005"; this relies on the check at the top. The provider and insurer numbers
    // in 6FKT5 are the same ones the message is bound to when it is stored.
    std::vector<Variant> segmente {
        seg("6FKT5", 12, {{2, QStringLiteral("01")}, {5, leIK}, {6, leIK}, {7, kkIK}, {8, kkIK}}),
        seg("6REC3",
            7,
            {{2, QStringLiteral("SR0%1").arg(variante.right(2))},
                {4, tag(5)},
                {5, QStringLiteral("000001")},
                {6, QStringLiteral("1")},
                {7, QStringLiteral("EUR")}}),
        demo302Liste(std::move(fall))};
    // These segments belong to the message, not to the case, and follow the case list. Only format
    // 5 gets them.
    if (f5) {
        segmente.push_back(seg("6UST", 3, {{2, QStringLiteral("DE123456789")}, {3, QStringLiteral("2")}}));
        // The same segment key occurs twice in a row, so the message cannot be treated as having
        // one segment per key.
        segmente.push_back(seg("6SKO", 3, {{2, QStringLiteral("2,00")}, {3, QStringLiteral("14")}}));
        segmente.push_back(seg("6SKO", 3, {{2, QStringLiteral("1,00")}, {3, QStringLiteral("30")}}));
    }
    // The insurer's complaint about the message.
    segmente.push_back(seg("6FHL",
        13,
        {{2, QStringLiteral("ENF")},
            {3, QStringLiteral("1")},
            {4, QStringLiteral("5")},
            {5, QStringLiteral("Positionsnummer unbekannt")},
            {6, QStringLiteral("12345")}}));
    // The complaint is stored as the last segment of the billing message itself, not as a message
    // of its own. Kind and sides are left at their defaults, "SLLA" from "KH" to "KK".
    return demo302SegmenteSpeichern(db, typ, leIK, kkIK, demo302Liste(std::move(segmente)));
}

// Builds a message of the variant named just SLLA with a chosen number of cases. A positive
// positionen gives each case that many positions; with 0 or less the cases alternate between one
// and two. With fälle at 0 the loop does not run, and the message holds only its 6FKT2 and 6FHL
// segments. As above, everything is collected first and stored in one call.
qint32 demo302FallNachrichtAnlegen(Datenbank& db, int fälle, int positionen, const QString& leIK, const QString& kkIK)
{
    QSqlQuery q
        = db.ausführen(QStringLiteral("SELECT \"Nummer\" FROM \"NachrichtenTypVariante\" WHERE \"Name\" = 'SLLA'"));
    const qint32 typ = q.next() ? q.value(0).toInt() : 0;
    // The number has been read, so the query is ended here and holds no open result while the
    // message is built and stored through the same database.
    q.finish();
    if (typ == 0)
        throw platform::automation::AutomationError(
            -90000, QStringLiteral("Die Demodaten nennen die unbekannte Variante SLLA."));
    // Names are reused in turn: the fourth case has the name of the first again, but its own
    // insurance number, invoice number and street number.
    static const char* const namen[][2] = {{"Mustermann", "Erika"}, {"Schmidt", "Hans"}, {"Weber", "Anna"}};
    // Key, unit price and text of a service. The price keeps its decimal comma because it goes
    // into the segment as it stands; only the summing below converts it.
    static const char* const leistungen[][3]
        = {{"X0501", "21,11", "Krankengymnastik"}, {"X0106", "10,22", "Wärmetherapie"}, {"341034", "48,50", ""}};
    std::vector<Variant> segmente {seg("6FKT2", 12, {{2, QStringLiteral("01")}, {5, leIK}, {6, leIK}, {7, kkIK}})};
    for (int f = 0; f < fälle; ++f) {
        const auto& name = namen[f % 3];
        // The numbers derive from the case index: the first case gets A123456789, R-2026-001 and
        // 1, the second A123456790, R-2026-002 and 2. Three digits are a minimum width, so longer
        // numbers are not cut off. Fields 5 and 8 carry the same invoice number and fields 6 and 9
        // the same running number; change them in pairs.
        std::vector<Variant> fall {seg("6INV",
                                       9,
                                       {{2, QStringLiteral("A%1").arg(123456789 + f)},
                                           {3, QStringLiteral("10001")},
                                           {5, QStringLiteral("R-2026-%1").arg(f + 1, 3, 10, QLatin1Char('0'))},
                                           {6, QString::number(f + 1)},
                                           {8, QStringLiteral("R-2026-%1").arg(f + 1, 3, 10, QLatin1Char('0'))},
                                           {9, QString::number(f + 1)}}),
            seg("6NAD",
                8,
                {{2, QString::fromUtf8(name[0])},
                    {3, QString::fromUtf8(name[1])},
                    {4, QStringLiteral("19480312")},
                    {5, QStringLiteral("Lindenweg %1").arg(f + 1)},
                    {6, QStringLiteral("20095")},
                    {7, QStringLiteral("Hamburg")}})};
        double brutto = 0;
        // Without a given count, the first case (f = 0) gets one position, the second two, the
        // third one again.
        const int anzahl = positionen > 0 ? positionen : 1 + f % 2;
        for (int p = 0; p < anzahl; ++p) {
            const auto& l = leistungen[p % 3];
            // The quantity follows the service: 1 of the first, 2 of the second, 3 of the third,
            // then from the start again.
            const int stück = 1 + p % 3;
            brutto += stück * QString::fromUtf8(l[1]).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
            // The quantity is written with at least three digits, 2 as "002". The service day runs
            // from 20 to 11 days back and starts over after ten positions, so it stays in the past
            // and after the 30 days of the 6ZUV segment, however many positions are asked for.
            std::vector<Variant> gruppe {seg("6ENF",
                14,
                {{3, QString::fromUtf8(l[0])},
                    {6, QStringLiteral("%1").arg(stück, 3, 10, QLatin1Char('0'))},
                    {7, QString::fromUtf8(l[1])},
                    {9, tag(20 - p % 10)}})};
            // Every third position gets a time segment. It goes before the text, the same order as
            // in the positions of formats 3 and 5.
            if (p % 3 == 2)
                gruppe.push_back(seg("6SUT", 7, {{2, QStringLiteral("12")}}));
            // Tests the first character: a service whose text is empty gets no 6TXT segment at
            // all, rather than one with an empty field.
            if (*l[2])
                gruppe.push_back(seg("6TXT", 2, {{2, QString::fromUtf8(l[2])}}));
            fall.push_back(demo302Liste(std::move(gruppe)));
        }
        fall.push_back(seg("6ZUV",
            11,
            {{2, QStringLiteral("123456789")}, {4, tag(30)}, {5, QStringLiteral("1")}, {6, QStringLiteral("2")}}));
        // Only the first case carries this segment, so a message with two or more cases shows
        // cases both with and without it.
        if (f == 0)
            fall.push_back(seg("6SKZ", 4, {{2, QStringLiteral("G-2026-17")}, {3, tag(25)}}));
        // The total can only be written after the loop over the positions. QString::number() gives
        // a decimal point, which is turned back into the comma of the other amounts: 41.55 becomes
        // "41,55". Field 3 is a fixed text and does not depend on the positions.
        fall.push_back(seg("6BES",
            7,
            {{2, QString::number(brutto, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','))},
                {3, QStringLiteral("10,00")}}));
        segmente.push_back(demo302Liste(std::move(fall)));
    }
    // The insurer's complaint about the message.
    segmente.push_back(seg("6FHL",
        13,
        {{2, QStringLiteral("INV")},
            {3, QStringLiteral("1")},
            {4, QStringLiteral("2")},
            {5, QStringLiteral("Versichertennummer unbekannt")},
            {6, QStringLiteral("12345")}}));
    return demo302SegmenteSpeichern(db, typ, leIK, kkIK, demo302Liste(std::move(segmente)));
}

// Writes the catalogues in every case and the three messages only with `nachrichten`. The messages
// look up their variants in NachrichtenTypVariante, so the rows for SLLA03, SLLA05 and SLLA must
// be there beforehand; otherwise the call ends with an AutomationError after the catalogues have
// been inserted.
void demo302AltFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, bool nachrichten)
{
    for (const Katalog& k : kataloge) {
        const QString kennung = QString::fromUtf8(k.kennung);
        // The definition has to be inserted before its entries, because they need the number it
        // returns. Each entry refers to its catalogue twice, by identification and by this number,
        // and the two must match.
        const qint32 nummer = einfügen("KatalogDefinition",
            {{"Kennung", Variant(kennung)},
                {"Bezeichnung", Variant(k.bezeichnung ? QString::fromUtf8(k.bezeichnung) : kennung)},
                {"SperrKennzeichen", Variant(false)},
                {"SchlüsselFormat", Variant(QStringLiteral("A"))},
                {"SchlüsselLänge", Variant(2)}});
        // The text of an entry is written to both Text and Bezeichnung, so the two columns start
        // out equal.
        for (const Eintrag& e : k.einträge)
            einfügen("KatalogEintrag",
                {{"Katalog", Variant(kennung)},
                    {"KatalogNummer", Variant(int(nummer))},
                    {"Schlüssel", Variant(QString::fromUtf8(e.schlüssel))},
                    {"Text", Variant(QString::fromUtf8(e.text))},
                    {"Bezeichnung", Variant(QString::fromUtf8(e.text))}});
    }
    if (!nachrichten)
        return;
    // This message and the last one are bound to the provider 330100023, while the SLLA05 message
    // takes the default provider of the declaration.
    demo302AltNachrichtAnlegen(db, QStringLiteral("SLLA03"), QStringLiteral("330100023"));
    demo302AltNachrichtAnlegen(db, QStringLiteral("SLLA05"));
    // Two cases with 0 for the positions: the first gets one position, the second two.
    demo302FallNachrichtAnlegen(db, 2, 0, QStringLiteral("330100023"));
}

} // namespace platform::server
