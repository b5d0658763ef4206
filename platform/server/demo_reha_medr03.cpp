// SPDX-License-Identifier: GPL-3.0-or-later
// The demo's medical discharge reports of "§301 Abs 4 SGB V" (MEDR03): the clinic's discharge
// notices (reasons 04 and 57, with attendance periods and a living donor), discharge statistics
// (58, and 20 in the layouts of 2008 and 2015) and discharge reports (59, and 21 in both layouts,
// one with three KTL parts with explanations, a report of 54 lines, children and two
// attachments); the catalogues of the KTL codes, occupational groups and proposals of 2015; and a
// case of the clinic admitted in 2015, which the reports of the 2008 layout belong to.
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/demo_reha.h"

#include <QDate>
#include <QSqlQuery>

namespace platform::server
{

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

// Text values for element 6 or 7 of the party and patient segments. Klinik is also IKKH of the
// case of 2015, which keeps that row in line with its messages.
constexpr const char* Klinik = "510912345";
constexpr const char* Rentenversicherung = "980000004";
constexpr const char* Kasse = "101000015";

// Builds one segment as an array from 0 to `letztes` inclusive, with the key in element 0, the tag
// in 1 and the values at the positions given. Positions must not exceed `letztes`.
Variant seg(const char* schlüssel, const char* tag, int letztes, std::initializer_list<std::pair<int, QString>> werte)
{
    SafeArray s(0, letztes);
    // Fills the whole segment with empty texts, so an element that is not named in `werte` still
    // holds a text.
    for (int i = 0; i <= letztes; ++i)
        s(i) = Variant(QString());
    s(0) = Variant(QString::fromUtf8(schlüssel));
    s(1) = Variant(QString::fromUtf8(tag));
    // Runs after key and tag, so a pair for position 0 or 1 would overwrite them, and of two pairs
    // for one position the later one stays.
    for (const auto& [i, w] : werte)
        s(i) = Variant(w);
    return Variant(s);
}

// Wraps the members behind a Null placeholder as one nested element. It takes a QList because
// several blocks below are collected step by step, with segments that depend on the layout.
Variant gruppe(const QList<Variant>& glieder)
{
    Variant g(SafeArray::of({Variant::null()}));
    for (const Variant& s : glieder)
        g.array().append(s);
    return g;
}

// The qualifier in element 2 tells the kinds of text apart, such as "TXT", "SMX" for sheet 1a and
// "LTX" for the report. `weiter` goes to element 8, right behind the line itself.
Variant text(const char* qualifier, const QString& zeile, bool fett = false, const QString& weiter = {})
{
    return seg("4FTXT", "FTX", 13, {{2, QString::fromUtf8(qualifier)}, {5, fett ? "F" : "B"}, {7, zeile}, {8, weiter}});
}

// The format describes how the value is written and is not checked: "102" for one date, "401" for
// a time such as "1030", "711" for two dates joined to 16 digits.
Variant datum(const char* schlüssel, const char* qualifier, const QString& wert, const char* format = "102")
{
    return seg(schlüssel, "DTM", 4, {{2, QString::fromUtf8(qualifier)}, {3, wert}, {4, QString::fromUtf8(format)}});
}

/// The header, the parties and the patient every report begins with.
Variant kopf(const QString& anlass, const QString& kennzeichen, bool bericht)
{
    // The clinic's group grows in a fixed order: three segments are always there, and `bericht`
    // puts the place, three doctors and a date between and behind them, which makes eight.
    QList<Variant> klinik {seg("4PNMT", "PNA", 20, {{2, "MT"}, {6, QString::fromUtf8(Klinik)}})};
    if (bericht)
        klinik << seg("4ADRO", "ADR", 11, {{2, "2"}, {5, QStringLiteral("Bad Kissingen")}});
    klinik << seg("4CTRA", "CTA", 3, {{2, "ABT"}, {3, "ORTH"}});
    if (bericht)
        klinik << seg("4CTLA", "CTA", 3, {{2, "DRL"}, {3, QStringLiteral("Prof. Dr. Lindner")}})
               << seg("4CTST", "CTA", 3, {{2, "DRS"}, {3, QStringLiteral("Dr. Haas")}})
               << seg("4CTOA", "CTA", 3, {{2, "DRO"}, {3, QStringLiteral("Dr. Öztürk")}});
    // The only value in this header that depends on the case. It must equal FallNrKH of the case
    // the message is stored on, since nothing compares the two.
    klinik << seg("4RFAE", "RFF", 3, {{2, "AES"}, {3, kennzeichen}});
    if (bericht)
        klinik << datum("4D242", "242", QStringLiteral("20260312"));
    // Patient, payer and dates are constants, as each report here is about the same person; the
    // dates do not move with the day the demo is filled. The clinic's group collected above goes
    // in as one element behind the payer's.
    Variant s(SafeArray::of({Variant::null(),
        seg("4BGM", "BGM", 5, {{2, anlass}, {4, "10"}}),
        datum("4D137", "137", QStringLiteral("20260312")),
        seg("4RFNG", "RFF", 3, {{2, "ACD"}, {3, "01"}}),
        gruppe({seg("4PNMS", "PNA", 20, {{2, "MS"}, {6, QString::fromUtf8(Klinik)}})}),
        gruppe({seg("4PNMR", "PNA", 20, {{2, "MR"}, {6, QString::fromUtf8(Rentenversicherung)}})}),
        gruppe({seg("4PNBY", "PNA", 20, {{2, "BY"}, {6, QString::fromUtf8(Rentenversicherung)}}),
            seg("4CTBE", "CTA", 3, {{2, "BEA"}, {3, "0815"}}),
            seg("4RFFI", "RFF", 3, {{2, "FI"}, {3, QStringLiteral("12 120458 B 007")}})}),
        gruppe(klinik),
        seg("4AGR", "AGR", 4, {{2, "BY"}, {3, "01"}}),
        seg("4FCMD", "FCA", 2, {{2, "MD"}}),
        seg("4PNBM",
            "PNA",
            20,
            {{2, "BM"},
                {4, "A123456789"},
                {7, QString::fromUtf8(Kasse)},
                {9, "2"},
                {10, "1"},
                {11, QStringLiteral("Brenner")},
                {12, "2"},
                {13, QStringLiteral("Hildegard")},
                {18, "C"},
                {19, QStringLiteral("Vogt")}}),
        seg("4RFVN", "RFF", 3, {{2, "AGU"}, {3, "12120458B007"}}),
        seg("4RFBN", "RFF", 3, {{2, "AGF"}, {3, "1"}}),
        seg("4RFMN", "RFF", 3, {{2, "ADE"}, {3, "3"}}),
        datum("4D329", "329", QStringLiteral("19580412"))}));
    return s;
}

// Appends to the message itself, in list order and on the top level. The blocks given here are
// mostly finished groups.
void anhängen(Variant& segmente, const QList<Variant>& weitere)
{
    for (const Variant& s : weitere)
        segmente.array().append(s);
}

/// The discharge notice block with two diagnoses, measures and proposals.
Variant meldung(const QString& aufnahme, const QString& entlassung)
{
    // Both dates are used twice: singly in 4D194 and 4D293, and joined in 4DMAU, where "20260219"
    // and "20260312" become "2026021920260312". They must therefore be eight digits each, or the
    // period of format "711" breaks.
    return gruppe({seg("4PRET", "PRC", 3, {{2, "ETL"}}),
        seg("4IM02", "IMD", 7, {{3, "1"}, {7, "B02"}}),
        seg("4IM07", "IMD", 7, {{3, "1"}, {7, "B07"}}),
        seg("4CIDI", "CIN", 12, {{2, "DIA"}, {4, "M17.1"}, {5, "10K"}}),
        seg("4CIDI", "CIN", 12, {{2, "DIA"}, {4, "E11.9"}, {5, "10K"}}),
        datum("4D194", "194", aufnahme),
        datum("4D293", "293", entlassung),
        datum("4D096", "96", QStringLiteral("1030"), "401"),
        datum("4DMAU", "48", aufnahme + entlassung, "711"),
        seg("4RFVE", "RFF", 3, {{2, "STA"}, {3, "510955550"}}),
        seg("4Q180", "QTY", 4, {{2, "180"}, {3, "7"}, {4, "DAY"}}),
        seg("4CKTL", "CLI", 6, {{2, "KTL"}, {5, "A01-"}, {6, "KTL"}}),
        seg("4CVMS", "CLI", 6, {{2, "VMS"}, {3, "03"}, {6, "MSN"}})});
}

/// Sheet 1 of the layout (weights in 2008, the special forms in 2015).
Variant blatt1(bool layout2015, const QString& version, bool berufsgruppe = true)
{
    // `version` is written as given and not derived from the layout, so callers must pass a
    // matching pair: "04" with the layout of 2015, "03" with that of 2008.
    QList<Variant> l {seg("4PRBL", "PRC", 3, {{2, "BL1"}, {3, version}}),
        seg("4IM06", "IMD", 7, {{3, "1"}, {7, "B06"}}),
        seg("4IM01", "IMD", 7, {{3, "1"}, {7, "B01"}}),
        seg("4IM10", "IMD", 7, {{3, "9"}, {7, "B10"}}),
        seg("4IM03", "IMD", 7, {{3, "2"}, {7, "B03"}})};
    // These two put their value in element 5 and element 6, unlike the other IMD segments of the
    // sheet, which use element 3.
    if (layout2015)
        l << seg("4IM14", "IMD", 7, {{5, "1"}, {7, "B14"}}) << seg("4IM15", "IMD", 7, {{6, "1"}, {7, "B15"}});
    // The diagnoses are numbered in element 9, so the second one carries "2" there.
    l << seg("4CIDI", "CIN", 12, {{2, "DIA"}, {4, "M17.1"}, {5, "10K"}, {7, "1"}, {8, "G"}, {9, "1"}})
      << seg("4CIDI", "CIN", 12, {{2, "DIA"}, {4, "I10.00"}, {5, "10K"}, {7, "3"}, {8, "G"}, {9, "2"}});
    // The key "7211" is an entry of the catalogue of occupational groups created below. The
    // discharge statistics of reason 58 leave both segments out.
    if (berufsgruppe)
        l << seg("4RFBG", "RFF", 3, {{2, "AEA"}, {3, "7211"}}) << text("BRF", QStringLiteral("Bürokauffrau"), false);
    // Two weights and the height, each with its unit in element 4, exist in the older layout only.
    if (!layout2015)
        l << seg("4QAGW", "QTY", 4, {{2, "AGW"}, {3, "82"}, {4, "KG"}})
          << seg("4QEGW", "QTY", 4, {{2, "EGW"}, {3, "80"}, {4, "KG"}})
          << seg("4QGRO", "QTY", 4, {{2, "GRO"}, {3, "168"}, {4, "CM"}});
    // A group inside the group: the period belongs to its 4PAS segment and not to the sheet as a
    // whole. It reads 20260219 to 20260312.
    l << gruppe({seg("4PAS", "PAS", 2, {{2, "1"}}), datum("4D322", "322", QStringLiteral("2026021920260312"), "711")})
      << seg("4CVMS", "CLI", 6, {{2, "VMS"}, {3, "01"}, {6, "MSN"}});
    return gruppe(l);
}

Variant blatt1Texte(const QString& version)
{
    // Each kind of text is a nested group opened by its CLI segment, so the lines behind it need
    // no further mark. The diagnosis line fills elements 7 and 8 of a single 4FTXT.
    return gruppe({seg("4PR1X", "PRC", 3, {{2, "B1X"}, {3, version}}),
        gruppe({seg("4CDTX", "CLI", 6, {{2, "DTX"}}),
            seg("4FTXT",
                "FTX",
                13,
                {{2, "TXT"},
                    {5, "B"},
                    {7, QStringLiteral("Gonarthrose rechts")},
                    {8, QStringLiteral("Z. n. Knie-TEP")}})}),
        gruppe({seg("4CMAS", "CLI", 6, {{2, "MAS"}}),
            text("TXT", QStringLiteral("Fortführung der Physiotherapie am Wohnort."), true),
            text("TXT", QStringLiteral("Rehabilitationssport für sechs Monate."))}),
        gruppe({seg("4CMED", "CLI", 6, {{2, "MED"}}), text("TXT", QStringLiteral("Ibuprofen 400 mg bei Bedarf"))})});
}

Variant blatt1a(const QString& version)
{
    // This sheet has its own version: the reports in the layout of 2008 pass "02" here but "03"
    // for the other two sheets, while those of 2015 pass "04" for all three.
    return gruppe({seg("4PR1A", "PRC", 3, {{2, "B1a"}, {3, version}}),
        seg("4CIML", "CIN", 12, {{2, "SML"}, {3, "1"}, {5, "C05"}}),
        seg("4CIML", "CIN", 12, {{2, "SML"}, {3, "2"}, {5, "C01"}}),
        text("SMX", QStringLiteral("Leichte bis mittelschwere Tätigkeiten überwiegend im Sitzen."), true),
        text("SMX", QStringLiteral("Kein Heben über 10 kg."))});
}

/// A KTL part with an explanation and `zeilen` rows of `texte` text lines.
Variant ktlTeil(int teil, int zeilen, int texte, int erläuterungen)
{
    // Both tables are indexed by `teil` itself; the empty first entry only shifts them, so part 2
    // finds "4PRB2" and "Bb2". Values other than 1 to 3 are not allowed: 0 gives an empty key, and
    // larger ones read past the end.
    static const char* const schlüssel[] = {"", "4PRB1", "4PRB2", "4PRB3"};
    static const char* const art[] = {"", "Bb1", "Bb2", "Bb3"};
    QList<Variant> l {seg(schlüssel[teil], "PRC", 3, {{2, QString::fromUtf8(art[teil])}, {3, "01"}})};
    // The explanations stand before the rows, directly in the part's group, and only the first is
    // bold.
    for (int i = 0; i < erläuterungen; ++i)
        l << text("TXT",
            QStringLiteral("Erläuterung %1 zu Teil %2: Therapie nach Plan durchgeführt.").arg(i + 1).arg(teil),
            i == 0);
    // All eight codes exist in the KTL catalogue of the demo. A new code here needs an entry there
    // to be found.
    static const char* const codes[] = {"A01-", "B023", "C05-", "E110", "F071", "G232", "K010", "L051"};
    // Rows may outnumber the codes: row 9 has r = 8, and 8 % 8 is 0, so it starts again with
    // "A01-". The value of 4IM00 runs from 1 to 9 and returns to 1 in row 10.
    for (int r = 0; r < zeilen; ++r) {
        QList<Variant> u {seg("4CKTL", "CLI", 6, {{2, "KTL"}, {5, QString::fromUtf8(codes[r % 8])}, {6, "KTL"}}),
            seg("4IM00", "IMD", 7, {{3, QString::number(r % 9 + 1)}})};
        // The second line is the bold one, so rows with a single text line have none.
        for (int t = 0; t < texte; ++t)
            u << text("TXT", QStringLiteral("Leistung %1, Zeile %2 des Textes").arg(r + 1).arg(t + 1), t == 1);
        // The quantity differs from row to row, which makes rows with the same code
        // distinguishable: 10 in row 1, 34 in row 25.
        u << seg("4Q003", "QTY", 4, {{2, "3"}, {3, QString::number(r + 10)}});
        // Each row is a group of its own, which keeps its texts and quantity with its code.
        l << gruppe(u);
    }
    return gruppe(l);
}

Variant epikrise(int zeilen)
{
    // A group separate from the KTL parts, with one segment for each line and the first line in
    // bold. With 0 lines only the opening segment would remain.
    QList<Variant> l {seg("4PBA2", "PRC", 3, {{2, "Ba2"}, {3, "01"}})};
    for (int i = 0; i < zeilen; ++i)
        l << text("TXT", QStringLiteral("Epikrise Zeile %1: Verlauf komplikationslos.").arg(i + 1), i == 0);
    return gruppe(l);
}

/// The medical report: its lines in pages of 53.
Variant bericht(int zeilen)
{
    // The number of pages is rounded up by integer division: 53 lines give 105 / 53 = 1, 54 lines
    // give 106 / 53 = 2, and 0 lines give 0. It must agree with the number of groups the loop
    // below creates.
    QList<Variant> l {seg("4PRBR", "PRC", 3, {{2, "BER"}}),
        seg("4Q003", "QTY", 4, {{2, "3"}, {3, QString::number((zeilen + 52) / 53)}})};
    // Runs once for each page begun: with 54 lines, page 0 (0 < 54) and page 1 (53 < 54) are
    // built, and 106 < 54 ends the loop.
    for (int seite = 0; seite * 53 < zeilen; ++seite) {
        QList<Variant> u {seg("4CLDT", "CLI", 6, {{2, "LDT"}}), seg("4IM05", "IMD", 7, {{3, "1"}, {7, "B05"}})};
        for (int i = seite * 53; i < zeilen && i < (seite + 1) * 53; ++i)
            u << text("LTX", QStringLiteral("Bericht Zeile %1: Befund und Verlauf.").arg(i + 1), i % 10 == 0);
        l << gruppe(u);
    }
    return gruppe(l);
}

Variant kind(const QString& name, const QString& vorname, const QString& geboren)
{
    // Elements 7 and 8 are the same for each child; only the name and the birth date vary.
    return seg("4KND", "KND", 12, {{2, name}, {3, vorname}, {6, geboren}, {7, "J"}, {8, "10"}});
}

Variant dkx(const QString& typ, const QString& inhalt, const QString& name)
{
    // All seven elements are set one by one below, so no filling with empty texts is needed. An
    // element added to the range would have to be set as well.
    SafeArray s(0, 6);
    s(0) = Variant(QStringLiteral("4DKX"));
    s(1) = Variant(QStringLiteral("DKX"));
    s(2) = Variant(typ);
    // The length is that of the QString, counted in UTF-16 units. It equals the number of bytes
    // only for plain ASCII, as both attachments of the demo are.
    s(3) = Variant(QString::number(inhalt.size()));
    s(4) = Variant(QStringLiteral("J"));
    s(5) = Variant(inhalt);
    s(6) = Variant(name);
    return Variant(s);
}

} // namespace

Variant rehaEntlassberichtVoll(const QString& kennzeichen)
{
    // Only builds the message and stores nothing; the caller gets the segments and decides on the
    // case. `kennzeichen` ends up in 4RFAE of the clinic's group.
    Variant s = kopf(QStringLiteral("21"), kennzeichen, true);
    // Three parts of 25 rows with 11 lines make 825 text lines, besides 7 explanations. The 106
    // report lines fill exactly two pages of 53, so a single line more would open a third.
    anhängen(s,
        {blatt1(true, QStringLiteral("04")),
            blatt1Texte(QStringLiteral("04")),
            blatt1a(QStringLiteral("04")),
            epikrise(99),
            ktlTeil(1, 25, 11, 3),
            ktlTeil(2, 25, 11, 2),
            ktlTeil(3, 25, 11, 2),
            bericht(106)});
    return s;
}

void rehaEntlassberichteFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, qint32 fallKH, qint32 fallKK)
{
    using W = std::vector<std::pair<const char*, Variant>>;
    // The catalogues of the KTL codes (three letters and "-", or four), the occupational groups
    // and the proposals of the 2015 report.
    const auto katalog = [&](const char* kennung,
                             const char* bezeichnung,
                             std::initializer_list<std::pair<const char*, const char*>> einträge) {
        // The definition has to be inserted first, because its number goes into each entry.
        const qint32 nummer = einfügen("KatalogDefinition",
            W {{"Kennung", QString::fromUtf8(kennung)},
                {"Bezeichnung", QString::fromUtf8(bezeichnung)},
                {"SperrKennzeichen", false},
                {"SchlüsselFormat", QStringLiteral("A")},
                {"SchlüsselLänge", 4}});
        // An entry refers to its catalogue twice, by name and by number, and its text fills both
        // Text and Bezeichnung.
        for (const auto& [schlüssel, text] : einträge)
            einfügen("KatalogEintrag",
                W {{"Katalog", QString::fromUtf8(kennung)},
                    {"KatalogNummer", nummer},
                    {"Schlüssel", QString::fromUtf8(schlüssel)},
                    {"Text", QString::fromUtf8(text)},
                    {"Bezeichnung", QString::fromUtf8(text)}});
    };
    // The last three keys contain "%", "_" and an apostrophe. The first two are wildcards in an
    // SQL LIKE pattern and the third ends a string literal, so a search that does not treat them
    // as plain characters shows up with these entries.
    katalog("KTS_3014_KTL_Codes",
        "KTL-Codes",
        {{"A01-", "Ärztliche Beratung"},
            {"A011", "Ärztliche Beratung, Einzelgespräch"},
            {"B023", "Physiotherapie einzeln"},
            {"C05-", "Ergotherapie"},
            {"E110", "Sporttherapie in der Gruppe"},
            {"F071", "Psychologische Beratung"},
            {"G232", "Ernährungsschulung"},
            {"K010", "Massage"},
            {"L051", "Sozialberatung"},
            {"P10%", "Prozent-Schlüssel der Prüfung"},
            {"P1_0", "Unterstrich-Schlüssel der Prüfung"},
            {"P'10", "Hochkomma-Schlüssel der Prüfung"}});
    // "7211" must stay, as sheet 1 refers to it.
    katalog("KTS_3014_Berufsgruppen",
        "Berufsgruppen",
        {{"7211", "Bürokaufleute"}, {"7212", "Industriekaufleute"}, {"8131", "Gesundheits- und Krankenpflege"}});
    // The keys are not consecutive. "01" is the proposal that sheet 1 writes, and "03" the one in
    // the discharge notice.
    katalog("KTS3014_VORSCHL_WEITERE_15",
        "Vorschläge weitere Maßnahmen 2015",
        {{"01", "stufenweise Wiedereingliederung"},
            {"02", "Leistungen zur Teilhabe am Arbeitsleben"},
            {"03", "Rehabilitationssport"},
            {"06", "Nachsorgeprogramm"}});

    // A case admitted in 2015: the reports of the 2008 layout belong to it.
    const qint32 fallKH2015 = einfügen("FallKH",
        W {{"IKKH", QString::fromUtf8(Klinik)},
            {"FallNrKH", QStringLiteral("R-2015-0412")},
            {"Name", QStringLiteral("Brenner")},
            {"Vorname", QStringLiteral("Hildegard")},
            {"Geburtsdatum", QStringLiteral("19580412")},
            {"AufnahmeDatum",
                Variant::date(platform::automation::toOADate(QDateTime(QDate(2015, 11, 2), QTime(8, 0))))},
            {"Anrede", QStringLiteral("2")},
            {"Geschlecht", QStringLiteral("W")}});
    // The clinic's case is chosen for each message, while the payer's case is the same for all.
    // The case must fit the number given to kopf: `fallKH` with "R-2026-0815", `fallKH2015` with
    // "R-2015-0412".
    const auto ablegen = [&](const char* variante, const char* status, qint32 fall, const Variant& segmente) {
        // The variant is passed whole because it cannot be derived from the reason: reason 20 is
        // stored as "MEDR03-208A" or "MEDR03-2015A", depending on the layout.
        const qint32 n
            = rehaNachrichtAnlegen(db, QString::fromUtf8(variante), QString::fromUtf8(status), fall, fallKK, segmente);
        // Every message here goes from the clinic to the payer. Selecting by number touches just
        // the message stored a moment ago.
        db.ausführen(
            QStringLiteral("UPDATE \"Nachricht\" SET \"Herkunft\" = 'KH', \"Empfänger\" = 'KK' WHERE \"Nummer\" = ?"),
            {qlonglong(n)});
        return n;
    };

    // 04: discharge notice with attendance periods and a living donor.
    Variant s = kopf(QStringLiteral("04"), QStringLiteral("R-2026-0815"), false);
    // The two attendance periods begin and end with the stay but leave out 27 and 28 February, so
    // the notice shows an interrupted attendance.
    anhängen(s,
        {meldung(QStringLiteral("20260219"), QStringLiteral("20260312")),
            seg("rxLBS", "LBS", 30, {{5, QStringLiteral("Brenner")}, {8, QStringLiteral("Klaus")}, {10, "19550101"}}),
            seg("rxANW", "ANW", 3, {{2, "20260219"}, {3, "20260226"}}),
            seg("rxANW", "ANW", 3, {{2, "20260301"}, {3, "20260312"}})});
    ablegen("MEDR03-04a", "M", fallKH, s);
    // 57: discharge notice AL.
    s = kopf(QStringLiteral("57"), QStringLiteral("R-2026-0815"), false);
    // One period that covers the whole stay, as the counterpart to the interrupted one of reason
    // 04.
    anhängen(s,
        {meldung(QStringLiteral("20260219"), QStringLiteral("20260305")),
            seg("rxANW", "ANW", 3, {{2, "20260219"}, {3, "20260305"}})});
    ablegen("MEDR03-57a", "S", fallKH, s);
    // 58: discharge statistics AL, the notice block and sheet 1.
    s = kopf(QStringLiteral("58"), QStringLiteral("R-2026-0815"), false);
    // Combines the block of the notices with sheet 1, here without the occupational group; the
    // header is the short one without doctors.
    anhängen(s,
        {meldung(QStringLiteral("20260219"), QStringLiteral("20260312")), blatt1(false, QStringLiteral("03"), false)});
    ablegen("MEDR03-58a", "M", fallKH, s);
    // 59: discharge report AL with a short report.
    s = kopf(QStringLiteral("59"), QStringLiteral("R-2026-0815"), true);
    // Five report lines fit on one page, so 4Q003 says "1" and a single page group follows.
    anhängen(s,
        {blatt1(false, QStringLiteral("03")),
            blatt1Texte(QStringLiteral("03")),
            blatt1a(QStringLiteral("02")),
            ktlTeil(1, 3, 2, 1),
            bericht(5)});
    ablegen("MEDR03-59a", "M", fallKH, s);
    // 20 in the 2008 layout (admission in 2015) and in the 2015 layout.
    s = kopf(QStringLiteral("20"), QStringLiteral("R-2015-0412"), true);
    // Neither an Epikrise nor a report belongs to this message; it ends with the KTL part.
    anhängen(s,
        {blatt1(false, QStringLiteral("03")),
            blatt1Texte(QStringLiteral("03")),
            blatt1a(QStringLiteral("02")),
            ktlTeil(1, 2, 1, 1)});
    ablegen("MEDR03-208A", "S", fallKH2015, s);
    s = kopf(QStringLiteral("20"), QStringLiteral("R-2026-0815"), true);
    // Same reason as the message before, but with version "04" on all three sheets and an
    // Epikrise, which the messages in the layout of 2008 do not have.
    anhängen(s,
        {blatt1(true, QStringLiteral("04")),
            blatt1Texte(QStringLiteral("04")),
            blatt1a(QStringLiteral("04")),
            epikrise(3),
            ktlTeil(1, 2, 1, 1)});
    ablegen("MEDR03-2015A", "M", fallKH, s);
    // 21 in the 2008 layout.
    s = kopf(QStringLiteral("21"), QStringLiteral("R-2015-0412"), true);
    // Differs from reason 20 in this layout by the report at the end, whose 20 lines stay on one
    // page.
    anhängen(s,
        {blatt1(false, QStringLiteral("03")),
            blatt1Texte(QStringLiteral("03")),
            blatt1a(QStringLiteral("02")),
            ktlTeil(1, 4, 2, 1),
            bericht(20)});
    ablegen("MEDR03-218A", "S", fallKH2015, s);
    // 21 in the 2015 layout: three KTL parts with explanations, a report of 54 lines (two
    // pages), two children and two attachments.
    s = kopf(QStringLiteral("21"), QStringLiteral("R-2026-0815"), true);
    anhängen(s,
        {blatt1(true, QStringLiteral("04")),
            blatt1Texte(QStringLiteral("04")),
            blatt1a(QStringLiteral("04")),
            epikrise(12),
            ktlTeil(1, 4, 3, 2),
            ktlTeil(2, 3, 2, 2),
            ktlTeil(3, 2, 1, 1),
            bericht(54),
            kind(QStringLiteral("Brenner"), QStringLiteral("Lena"), QStringLiteral("20150607")),
            kind(QStringLiteral("Brenner"), QStringLiteral("Paul"), QStringLiteral("20180909")),
            dkx(QStringLiteral("pdf"),
                QStringLiteral("%PDF-1.4 % Entlassungsbericht Seite 1 trailer<</Root 1 0 R>> %%EOF"),
                QStringLiteral("entlassbericht.pdf")),
            dkx(QStringLiteral("pdf"),
                QStringLiteral("%PDF-1.4 % Laborbefunde trailer<</Root 1 0 R>> %%EOF"),
                QStringLiteral("labor.pdf"))});
    ablegen("MEDR03-2115A", "M", fallKH, s);
}

RehaEntlassberichteDemo rehaEntlassberichteNummern(Datenbank& db)
{
    // Members keep their defaults until they are looked up; a message or case that is not in the
    // database ends up as 0.
    RehaEntlassberichteDemo d;
    // Returns the first column of the first row. Without a row it is 0, and the NULL that MIN
    // yields over no messages also becomes 0 through toInt.
    const auto nummer = [&db](const QString& sql, const QVariantList& werte = {}) {
        QSqlQuery q = db.ausführen(sql, werte);
        return q.next() ? q.value(0).toInt() : 0;
    };
    // The lowest number is taken if a variant occurs more than once, which makes the answer
    // unique.
    const QString je = QStringLiteral("SELECT MIN(\"Nummer\") FROM \"Nachricht\" WHERE \"NachrichtenKennung\" = ?");
    // These names must match those stored by rehaEntlassberichteFüllen letter for letter; a
    // variant added there stays unknown to `nummer` until it is listed here.
    for (const char* v : {"MEDR03-04a",
             "MEDR03-57a",
             "MEDR03-58a",
             "MEDR03-59a",
             "MEDR03-208A",
             "MEDR03-2015A",
             "MEDR03-218A",
             "MEDR03-2115A"})
        d.nachrichten.push_back({QString::fromUtf8(v), nummer(je, {QString::fromUtf8(v)})});
    // Found by the clinic's case number, so it must stay the same as in the row inserted when
    // filling.
    d.fallKH2015 = nummer(QStringLiteral("SELECT \"Nummer\" FROM \"FallKH\" WHERE \"FallNrKH\" = 'R-2015-0412'"));
    return d;
}

} // namespace platform::server
