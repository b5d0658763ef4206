// SPDX-License-Identifier: GPL-3.0-or-later
// The follow-up rehabilitation messages as tables, and the controls built from them.
#include "dialogs/rehabilitation/follow_up_rehab/layout_3013.h"

#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"

#include <QFontMetrics>
#include <QVarLengthArray>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>

namespace anschlussreha
{

namespace
{

// Turns the UTF-8 literals of the tables into QString. Captions with umlauts go through here, so
// this source must stay saved as UTF-8.
QString u(const char* text)
{
    return QString::fromUtf8(text);
}

// The three short makers t, k and d describe a plain text field, a key field and a date field. The
// element number is also the index of the text box that holds the value, while `box` numbers the
// visible selection or date box.
Feld t(int element, const char* titel)
{
    return {element, u(titel)};
}

// `box` is the index of the `cmbAuswahl` control. These indices run across the whole form and not
// per segment, so a new key field needs a number no other segment or grid uses, and an entry in
// `SchlüsselTabellen`.
Feld k(int element, const char* titel, int box)
{
    return {element, u(titel), FeldArt::Schlüssel, box};
}

// `box` is the index of the `txtAnzeigeDatum` and `dtpDatumsBox` pair. The tables use 0 to 9 for
// dates, 6 of them in the OPS grid, and 10 for the creation time in the header.
Feld d(int element, const char* titel, int box)
{
    return {element, u(titel), FeldArt::Datum, box};
}

/// The captions every person and institution segment shares.
const std::map<int, const char*>& personTitel()
{
    static const std::map<int, const char*> m {{2, "Name"},
        {3, "Institutionskennzeichen"},
        {4, "Kennzeichen Vertretung"},
        {5, "Nachname"},
        {6, "Vorname"},
        {7, "Strasse / Hausnummer"},
        {8, "Titel"},
        {9, "Telefon"},
        {10, "Hausnummer"},
        {11, "Fax"},
        {12, "Namenszusatz"},
        {13, "PLZ / Ort"},
        {14, "Datum"},
        {15, "Ort"},
        {16, "Vorsatzwort"},
        {17, "Anschriftenzusatz"},
        {18, "LKZ"},
        {19, "KV-Nummer"},
        {20, "Geburtsdatum"},
        {21, "Geschlecht"},
        {22, "Fallnummer der Klinik"}};
    return m;
}

// Builds a segment from the shared captions. The order of `elemente` is the order on screen, and
// an entry in `besondere` replaces the plain text field of its element, for example to make it a
// date. The 23 boxes cover the indices 0 to 22, the highest element in `personTitel`.
Einzelsegment person(const char* tag,
    const char* feld,
    int seite,
    const char* titel,
    std::initializer_list<int> elemente,
    std::map<int, Feld> besondere = {})
{
    // The frame name swaps the "txt" of the array name for "frm", so "txtVTR2" gives "frmVTR2".
    // `feld` must therefore begin with a prefix of three letters.
    Einzelsegment s {u(tag), u(feld), 23, seite, QStringLiteral("frm") + u(feld).mid(3), u(titel), {}};
    for (int e : elemente) {
        const auto b = besondere.find(e);
        // `at` throws for an element that has neither a special field nor a shared caption, so a
        // wrong number in a table shows up when the tables are first built.
        s.felder << (b != besondere.end() ? b->second : t(e, personTitel().at(e)));
    }
    return s;
}

QList<Einzelsegment> segmente()
{
    QList<Einzelsegment> l;
    Einzelsegment hdr {QStringLiteral("HDR"),
        QStringLiteral("txtHDR"),
        13,
        0,
        QStringLiteral("frmHDR"),
        QStringLiteral("Header  HDR"),
        {}};
    // Fields fill the rows from left to right, three a row: 2, 3, 4, then 5, 6, 7. This puts the
    // IK fields in the first and third columns, which are the two given 280 pixels below.
    // Inserting a field shifts all later ones by a column.
    hdr.felder = {{2, u("KH Absender IK"), FeldArt::IK},
        t(3, "KH Absender KIS"),
        {4, u("KK Absender IK"), FeldArt::IK},
        {5, u("KH Empfänger IK"), FeldArt::IK},
        t(6, "KH Empfänger KIS"),
        {7, u("KK Empfänger IK"), FeldArt::IK},
        d(8, "Erstellungsdatum", 0),
        {9, u("Erstellungszeit"), FeldArt::Zeit, 10},
        t(10, "Datei-ID"),
        t(11, "Verfahrenskennung"),
        t(12, "Unterverfahren")};
    // Captions as wide as their columns' texts leave room for the partner names beside the IKs.
    hdr.feldBreiten = {280, 0, 280};
    l << hdr;
    Einzelsegment sto {QStringLiteral("STO"),
        QStringLiteral("txtSTO"),
        5,
        0,
        QStringLiteral("frmSTO"),
        QStringLiteral("Stornierung  STO"),
        {}};
    // The date of the array index does not matter here: 2 is the selection box of the reasons. The
    // width list below names two columns only; a column without an entry counts as 0 and takes the
    // width that is left.
    sto.felder = {t(2, "Datei-ID"), k(3, "Grund", 2), {4, u("Erläuterung"), FeldArt::Mehrzeilig}};
    // One row of fields and one text of several lines make the frame 22 + 25 + 48 + 6 = 101 high,
    // so it ends at 241, just above the insured person's frame at 248. Another row here means
    // moving that frame down.
    sto.y = 140;
    // The reasons are long keys ("01; Antrag irrtümlich gesendet").
    sto.feldBreiten = {180, 216};
    l << sto;
    Einzelsegment vrs = person("VRS",
        "txtVRS",
        0,
        "Versicherter  VRS",
        {22, 19, 5, 6, 16, 12, 8, 20, 21, 9, 7, 10, 17, 13, 15, 18},
        {{20, d(20, "Geburtsdatum", 1)}, {21, k(21, "Geschlecht", 0)}, {18, k(18, "LKZ", 1)}});
    vrs.y = 248;
    l << vrs;

    Einzelsegment arh {QStringLiteral("ARH"),
        QStringLiteral("txtARH"),
        59,
        1,
        QStringLiteral("frmARH"),
        QStringLiteral("Antrag Anschlussrehabilitation  ARH"),
        {}};
    // Each column's captions fit ("Ausreichende Therapiebelastbarkeit"), and the selection boxes
    // of the first two columns their longest keys ("1; öffentliche Verkehrsmittel").
    arh.breite = 1204;
    // A positive number fixes the width of that column's fields, and 0 lets the column take what
    // captions and fixed columns leave over.
    arh.feldBreiten = {205, 205, 0};
    // The free texts have no length limit: each wraps in a box of two lines, two a row below the
    // keys, dates and short values, so that a long text shows whole.
    arh.mehrzeiligSpalten = 2;
    // Every element from 2 to 58 stands either in this set or in `reihe` below. One in both would
    // get two captions and share one box; one in neither would keep only its hidden box.
    const std::set<int> freieTexte {6, 8, 11, 14, 29, 31, 33, 34, 35, 37, 43, 44, 46, 48, 52, 57};
    const std::pair<int, const char*> texte[] {{2, "Verarbeitungskennzeichen"},
        {3, "Ursprüngliche Datei-ID"},
        {4, "Antrag Pflegebedürftigkeit"},
        {5, "Altersrente"},
        {6, "Träger Altersrente"},
        {7, "Erwerbsminderungsrente"},
        {8, "Träger Erwerbsminderungsrente"},
        {9, "Stockwerk"},
        {10, "Aufzug"},
        {11, "Besonderh. häusliche Situation"},
        {12, "Wohnsituation"},
        {13, "Versorgung Sichergestellt"},
        {14, "Anforderungen Wünsche"},
        {15, "Willenserklaerung Unterschrift"},
        {16, "Entbindung Schweigepflicht"},
        {17, "Einwilligung Übermittlung"},
        {18, "Standortnummer"},
        {19, "Deutsche Sprache"},
        {20, "Sprache"},
        {21, "Rehaeinrichtung nicht angefragt"},
        {22, "Frühestmögl. Aufnah."},
        {23, "Behandlung Beginn"},
        {24, "Behandlung Ende"},
        {25, "Version ICD"},
        {26, "Frührehabilitation"},
        {27, "Kennzeichen Verlegung"},
        {28, "Datum Verlegung"},
        {29, "Begründung Verlegung"},
        {30, "Operation Durchgeführt"},
        {31, "Andere Behandlung"},
        {32, "Komplikationen Aufgetreten"},
        {33, "Komplikation mit ARDiagnose"},
        {34, "Kardiovaskuläre Komplikation"},
        {35, "Sonstige Komplikation"},
        {36, "Keimbesiedelung"},
        {37, "Art Keime"},
        {38, "Gesamtpunkte"},
        {39, "Ausreichende Therapiebelastbarkeit"},
        {40, "Belastbarkeit nach OP"},
        {41, "Teilbelastbar mit"},
        {42, "Anpassung Interimsprothese erfolgt"},
        {43, "Besonderheiten Rehafähigkeit"},
        {44, "Rehabilitationsziel"},
        {45, "Rehaschwerpunkt"},
        {46, "Erläuterung Rehaschwerpunkt"},
        {47, "Empfohlene Rehabilitationsart"},
        {48, "Begründung Rehabilitationsart"},
        {49, "Fall §16"},
        {50, "Keine besonderen Anforderungen"},
        {51, "Dialyseverfahren"},
        {52, "Erläuterung Anforderungen"},
        {53, "Pflegegrad Angehoeriger"},
        {54, "Grad Dekubitus"},
        {55, "Last bis"},
        {56, "Verkehrsmittel"},
        {57, "Begründung KTW"},
        {58, "Begleitperson"}};
    // Element number to index of its selection box. The indices 3 to 28 must agree with
    // `SchlüsselTabellen`, which decides which catalogue each box offers.
    const std::map<int, int> schlüssel {{2, 3},
        {4, 4},
        {5, 5},
        {7, 6},
        {10, 7},
        {12, 8},
        {13, 9},
        {15, 10},
        {16, 11},
        {17, 12},
        {19, 13},
        {21, 14},
        {26, 15},
        {27, 16},
        {30, 17},
        {32, 18},
        {36, 19},
        {39, 20},
        {40, 21},
        {42, 22},
        {45, 23},
        {47, 24},
        {49, 25},
        {50, 26},
        {56, 27},
        {58, 28}};
    // Element number to index of its date box.
    const std::map<int, int> daten {{22, 2}, {23, 3}, {24, 4}, {28, 5}};
    // The keys, dates and short values three a row in the order of their elements, but that the
    // third column, the narrowest, holds only short values and keys ("9; unbekannt"): the dates
    // and the long keys ("1; öffentliche Verkehrsmittel") stand in the first two.
    const int reihe[] {2,
        3,
        4,
        5,
        7,
        9,
        10,
        12,
        13,
        15,
        16,
        17,
        18,
        19,
        20,
        21,
        22,
        25,
        23,
        24,
        26,
        27,
        28,
        30,
        32,
        36,
        38,
        39,
        40,
        41,
        42,
        45,
        49,
        47,
        50,
        51,
        53,
        54,
        55,
        56,
        58};
    std::map<int, const char*> titel;
    for (const auto& [e, text] : texte)
        titel.emplace(e, text);
    // The position in `reihe` modulo three is the column. Element 25 comes before 23 for this
    // reason: 22, 25, 23 and 24 have the positions 16, 17, 18 and 19, so the three dates fall in
    // the first two columns and 25 in the third.
    for (const int e : reihe) {
        if (const auto s = schlüssel.find(e); s != schlüssel.end())
            arh.felder << k(e, titel.at(e), s->second);
        else if (const auto dd = daten.find(e); dd != daten.end())
            arh.felder << d(e, titel.at(e), dd->second);
        else
            arh.felder << t(e, titel.at(e));
    }
    // The free texts follow the short fields in the list, in ascending order of element because
    // the set is sorted. They are counted apart from the short fields when the frame is laid out.
    for (const int e : freieTexte)
        arh.felder << Feld {e, u(titel.at(e)), FeldArt::Mehrzeilig};
    l << arh;

    // The information page: four fields a row.
    auto info = [&l](Einzelsegment s, int y) {
        s.y = y;
        s.spalten = 4;
        // The selection boxes of a row of four show "<keine Auswahl>" whole.
        s.beschriftung = 146;
        l << s;
    };
    // The y values are set by hand from the frame heights. Seven fields in rows of four need two
    // rows, 22 + 2 * 25 + 6 = 78, so this frame ends at 82 and the next starts at 88. A field that
    // opens a third row pushes its frame into the one below.
    info(person("HAR", "txtHAR", 2, "Hausarzt  HAR", {5, 6, 7, 10, 13, 15, 9}), 4);
    // The representatives' columns as wide as their captions: the kind of representation is a
    // long key ("3; gesetzlicher Vertreter").
    auto vertreter = [&info](Einzelsegment s, int y) {
        // Giving widths makes the layout measure the captions, so the fixed caption width that
        // `info` sets has no effect on these two segments.
        s.feldBreiten = {172, 0, 0, 0};
        info(s, y);
    };
    vertreter(person("VTR",
                  "txtVTR",
                  2,
                  "Vertreter  VTR",
                  {4, 5, 6, 7, 10, 13, 15, 9},
                  {{4, k(4, "Kennzeichen Vertretung", 38)}}),
        88);
    // Both representatives have the segment tag VTR. The array name, the frame name and the
    // selection box (38 and 29) keep them apart, so look them up by `feld`, not by `tag`.
    vertreter(person("VTR",
                  "txtVTR2",
                  2,
                  "Vertreter  VTR (2)",
                  {4, 5, 6, 7, 10, 13, 15, 9},
                  {{4, k(4, "Kennzeichen Vertretung", 29)}}),
        172);
    info(person("ASP", "txtASP", 2, "Ansprechpartner  ASP", {5, 6, 9}), 256);
    info(person("REH", "txtREH", 2, "Rehaeinrichtung  REH", {3, 2, 7, 10, 13, 15, 9}), 314);
    Einzelsegment ara {QStringLiteral("ARA"),
        QStringLiteral("txtARA"),
        12,
        2,
        QStringLiteral("frmARA"),
        QStringLiteral("Antwort  ARA"),
        {}};
    ara.felder = {k(2, "Verarbeitungskennzeichen", 30),
        t(3, "Ursprüngliche Datei-ID"),
        t(4, "Datei-ID Antrag"),
        k(5, "Antwortkennzeichen", 31),
        t(6, "Name Kostenträger"),
        d(8, "Aufnahme Reha geplant", 8),
        d(9, "Aufnehme Reha frühestens", 9),
        k(10, "Rehabilitationsart", 39),
        k(11, "Abweichender Rehaschwerpunkt", 40),
        {7, u("Erläuterung"), FeldArt::Mehrzeilig}};
    // Answer and deviating facility stand alone on the answer's page: three fields a row.
    ara.y = 398;
    // Nine short fields make three rows and the explanation one text row: 22 + 75 + 48 + 6 = 151.
    // From 398 the frame ends at 549, just above the deviating facility at 553. The three zeros
    // below are not the same as an empty list: they switch on measured captions and share the rest
    // equally.
    ara.spalten = 3;
    // Captions as wide as their texts: the fields take the rest, so the kind of rehabilitation
    // shows "2; ganztägig ambulant" whole.
    ara.feldBreiten = {0, 0, 0};
    l << ara;
    Einzelsegment abw = person("ABW", "txtABW", 2, "Abweichende Einrichtung  ABW", {2, 5, 6, 7, 10, 13, 15, 9, 11});
    abw.y = 553;
    l << abw;

    Einzelsegment arz = person("ARZ", "txtARZ", 3, "Arzt  ARZ", {5, 6, 8, 9, 14}, {{14, d(14, "Datum", 7)}});
    // The frame fills the space right of the ANF grid, which ends at 4 + 378 = 382, and its right
    // edge at 386 + 762 = 1148 lines up with the grids above.
    arz.x = 386;
    arz.y = 342;
    arz.breite = 762;
    arz.spalten = 2;
    l << arz;
    Einzelsegment feh {QStringLiteral("FEH"),
        QStringLiteral("txtFEH"),
        4,
        4,
        QStringLiteral("frmFEH"),
        QStringLiteral("Fehlermeldung  FEH"),
        {t(2, "Datei-ID"), t(3, "Message-ID")}};
    l << feh;
    return l;
}

} // namespace

// The tables are built on the first call and kept until the program ends, so references to them
// and the pointers from `SegmentVon` stay valid.
const QList<Einzelsegment>& Einzelsegmente()
{
    static const QList<Einzelsegment> l = segmente();
    return l;
}

// Finds a segment by the name of its text-box array, such as "txtVTR2". The result is null for a
// name no segment has, for instance that of a grid's entry boxes, so callers must check it.
const Einzelsegment* SegmentVon(const QString& feld)
{
    for (const Einzelsegment& s : Einzelsegmente())
        if (s.feld == feld)
            return &s;
    return nullptr;
}

const QList<NachrichtenArt>& NachrichtenArten()
{
    static const QList<NachrichtenArt> l {{QStringLiteral("ARH"), QStringLiteral("Antrag Anschlussrehabilitation")},
        {QStringLiteral("ARA"), QStringLiteral("Antwort Antrag Anschlussrehabilitation")},
        {QStringLiteral("STO"), QStringLiteral("Stornonachricht")},
        {QStringLiteral("FEH"), QStringLiteral("Fehlernachricht")}};
    return l;
}

// Each catalogue with the indices of the selection boxes that show it. The indices 0 to 40 each
// occur exactly once across the list; a box left out would have no catalogue, and one listed twice
// would have two.
const QList<std::pair<QString, QList<int>>>& SchlüsselTabellen()
{
    static const QList<std::pair<QString, QList<int>>> l {{QStringLiteral("3013_GESCHLECHT"), {0}},
        {QStringLiteral("3013_STORNOGRUND"), {2}},
        {QStringLiteral("3013_VERARBEITUNGSKENNZEICHEN"), {3, 30}},
        {QStringLiteral("3013_NEIN_JA"), {4, 7, 9, 11, 13, 15, 17, 18, 20, 22, 28, 37}},
        {QStringLiteral("3013_BEANTRAGT"), {5, 6}},
        {QStringLiteral("3013_WOHNSITUATION"), {8}},
        {QStringLiteral("3013_JA"), {10, 12, 14, 25, 26}},
        {QStringLiteral("3013_ART_VERLEGUNG"), {16}},
        {QStringLiteral("3013_NEIN_JA_UNBEKANNT"), {19}},
        {QStringLiteral("3013_BELASTBARKEIT_NACH_OP"), {21}},
        {QStringLiteral("3013_REHASCHWERPUNKT"), {23, 40}},
        {QStringLiteral("3013_REHABILITAIONSART"), {24, 39}},
        {QStringLiteral("3013_VERKEHRSMITTEL"), {27}},
        {QStringLiteral("3013_ART_VERTRETTUNG"), {38, 29}},
        {QStringLiteral("3013_ANTWORTKENNZEICHEN"), {31}},
        {QStringLiteral("3013_URSACHE_DIAGNOSE"), {32}},
        {QStringLiteral("3013_ICF_ITEM"), {33}},
        {QStringLiteral("3013_FRUEHREHA_INDEX"), {34}},
        {QStringLiteral("3013_BEGRUENDUNG_§16"), {35}},
        {QStringLiteral("3013_BESONDERE_ANFORDERUNG"), {36}},
        {QStringLiteral("ALLE_LÄNDERKENNZEICHEN"), {1}}};
    return l;
}

// The order of the numbers matters: selection box, the entry it replaces, date box, page, then x,
// y, width and height, followed by optional length limits and the selection width. -1 means that
// the grid has no selection box or no date box.
const QList<GridSegment>& GridSegmente()
{
    static const QList<GridSegment> l {
        {QStringLiteral("DIA"),
            {u("Lfd."), u("Diagnose"), u("ICD"), u("Urs.")},
            {u("Lfd. Nr."), u("Diagnose"), u("ICD-10-GM"), u("Ursache")},
            32,
            3,
            -1,
            3,
            4,
            4,
            570,
            180,
            {},
            140},
        {QStringLiteral("OPS"),
            {u("Wundh."), u("Datum")},
            {u("Wundheilung"), u("OP-Datum")},
            37,
            0,
            6,
            3,
            578,
            4,
            370,
            180},
        {QStringLiteral("OPC"), {u("OPS-Code")}, {u("OPS-Code")}, -1, 0, -1, 3, 952, 4, 196, 180},
        {QStringLiteral("BEI"),
            {u("Item"), u("Punkte")},
            {u("Item"), u("Punkte")},
            33,
            0,
            -1,
            3,
            4,
            188,
            378,
            150,
            {0, 2},
            200},
        {QStringLiteral("KRI"), {u("FR-Index")}, {u("FR-Index")}, 34, 0, -1, 3, 386, 188, 378, 150},
        {QStringLiteral("BEG"), {u("Begründung")}, {u("Begründung")}, 35, 0, -1, 3, 768, 188, 380, 150},
        {QStringLiteral("ANF"), {u("Anforderung")}, {u("Anforderung")}, 36, 0, -1, 3, 4, 342, 378, 150},
        {QStringLiteral("FHI"),
            {u("Code"), u("Fehlertext"), u("XPath")},
            {u("Fehlercode"), u("Fehlertext"), u("Fehler XPath")},
            -1,
            0,
            -1,
            4,
            4,
            62,
            1148,
            300},
    };
    return l;
}

// The position of a title is the page number used as `seite` in both tables, so reordering the
// titles means renumbering the segments.
QStringList SeitenTitel()
{
    return {QStringLiteral("Header"),
        QStringLiteral("Antrag"),
        QStringLiteral("Info"),
        QStringLiteral("Diagnose"),
        QStringLiteral("Fehlermeldung")};
}

namespace
{

// Keeps the character widths per font for the whole run. The first lookup of a font creates an
// empty table, which `obergrenze` fills as characters turn up, so a character is measured once per
// font.
QHash<char16_t, qreal>& zeichenBreiten(const QFont& schrift)
{
    static QHash<QString, QHash<char16_t, qreal>> jeSchrift;
    return jeSchrift[schrift.key()];
}

} // namespace

Beschriftungsmaß::Beschriftungsmaß(const QFont& schrift)
    : m_maß(schrift)
    , m_zeichenMaß(schrift)
    , m_zeichen(zeichenBreiten(schrift))
{ }

// Adds up single character widths to get a width the shaped text should not exceed, without
// shaping it. Eight characters that sum to 50.3 give 51 + 2 + 2 = 55.
int Beschriftungsmaß::obergrenze(const QString& titel)
{
    qreal summe = 0;
    for (const QChar z : titel) {
        // Marks, surrogate pairs and characters from 0x250 up can combine or change shape, so
        // their single widths bound nothing. -1 tells the caller to measure the text itself.
        if (z.unicode() >= 0x250 || z.isSurrogate() || z.category() == QChar::Mark_NonSpacing)
            return -1;
        auto it = m_zeichen.constFind(z.unicode());
        if (it == m_zeichen.constEnd())
            it = m_zeichen.insert(z.unicode(), m_zeichenMaß.horizontalAdvance(z));
        summe += *it;
    }
    // Kerning moves a pair by a pixel or two at most; a pixel for every fourth character is kept.
    return int(std::ceil(summe)) + 2 + int(titel.size()) / 4;
}

// Returns the width of the widest title plus `zugabe`, shaping as few titles as it can. An empty
// list gives 0, without `zugabe`.
int Beschriftungsmaß::breitester(const QStringList& titel, int zugabe)
{
    struct Kandidat
    {
        int grenze; // -1: no bound, always shaped
        qsizetype index;
    };
    QVarLengthArray<Kandidat, 16> kandidaten;
    for (qsizetype i = 0; i < titel.size(); ++i)
        kandidaten.push_back({obergrenze(titel[i]), i});
    // Titles without a bound count as the widest possible and so come first. They are all measured
    // before the loop below can stop early.
    const auto vorne = [](const Kandidat& k) { return k.grenze < 0 ? std::numeric_limits<int>::max() : k.grenze; };
    std::stable_sort(kandidaten.begin(), kandidaten.end(), [&](const Kandidat& a, const Kandidat& b) {
        return vorne(a) > vorne(b);
    });
    int breite = 0;
    for (const Kandidat& k : kandidaten) {
        // The bounds fall from here on, so once one cannot beat the width found, none of the later
        // ones can. With bounds of 120, 100 and 60 and a measured 110, the loop stops after one
        // title.
        if (k.grenze >= 0 && k.grenze + zugabe <= breite)
            break;
        breite = std::max(breite, m_maß.horizontalAdvance(titel[k.index]) + zugabe);
    }
    return breite;
}

namespace
{

// The parent owns the new control, so the returned pointer needs no delete. The object name is how
// a control is found later, which makes it part of the contract with the form.
template <class T> T* neu(QWidget* eltern, const QString& name, int x, int y, int w, int h)
{
    auto* c = new T(eltern);
    c->setObjectName(name);
    c->setGeometry(x, y, w, h);
    return c;
}

// Names a member of a control array, such as "txtARH_6". The index follows the last underscore.
QString n(const QString& basis, int index)
{
    return basis + QLatin1Char('_') + QString::number(index);
}

void beschriftung(QWidget* eltern, const QString& name, int x, int y, int w, const QString& text)
{
    // The label is 20 high and starts two pixels lower, so it ends level with a box of 22 at the
    // same y.
    neu<platform::ui::Label>(eltern, name, x, y + 2, w, 20)->setCaption(text);
}

// Lays out one segment in passes: column widths, then row counts and frame height, then all boxes,
// then the short fields, and last the texts of several lines. The passes must skip the same fields
// and count columns alike, or captions and boxes drift apart.
void einzelsegment(QWidget* seite, const Einzelsegment& s)
{
    constexpr int zeile = 25;
    const int zellen = s.breite - 16;
    // Without given widths all columns are equal. A frame of 762 with two columns has cells of
    // (762 - 16) / 2 = 373, and a caption of 170 leaves 195 for the field.
    const int zelle = zellen / s.spalten;
    const int beschriftungsBreite
        = s.beschriftung > 0 ? s.beschriftung : (s.spalten == 4 ? 150 : (s.spalten == 2 ? 170 : 210));
    // Each column's caption and field width and its left edge.
    QList<int> beschriftungen(s.spalten, beschriftungsBreite);
    QList<int> feldBreiten(s.spalten, zelle - beschriftungsBreite - 8);
    QList<int> spaltenX(s.spalten);
    for (int c = 0; c < s.spalten; ++c)
        spaltenX[c] = 8 + c * zelle;
    if (!s.feldBreiten.isEmpty()) {
        Beschriftungsmaß maß(seite->font());
        QList<QStringList> spaltenTitel(s.spalten);
        int j = 0;
        // Texts of several lines stand under the first column's captions, unless they have
        // columns of their own.
        for (const Feld& f : s.felder) {
            if (f.art == FeldArt::Mehrzeilig && s.mehrzeiligSpalten > 1)
                continue;
            // The short fields are dealt out to the columns just as they are placed further down.
            // A text of several lines uses no column and so does not advance the counter.
            spaltenTitel[f.art == FeldArt::Mehrzeilig ? 0 : j++ % s.spalten] << f.titel;
        }
        for (int c = 0; c < s.spalten; ++c)
            beschriftungen[c] = maß.breitester(spaltenTitel[c], 4);
        // Each column needs 10 pixels for gaps, 2 between caption and field and 8 behind the
        // field.
        int rest = zellen - s.spalten * 10;
        int offen = 0;
        for (int c = 0; c < s.spalten; ++c) {
            rest -= beschriftungen[c] + s.feldBreiten.value(c);
            offen += s.feldBreiten.value(c) > 0 ? 0 : 1;
        }
        for (int c = 0; c < s.spalten; ++c) {
            // Open columns share the rest equally. The divisor is at least 1, so it stays valid
            // when every column has a fixed width.
            feldBreiten[c] = s.feldBreiten.value(c) > 0 ? s.feldBreiten.value(c) : rest / std::max(1, offen);
            if (c > 0)
                spaltenX[c] = spaltenX[c - 1] + beschriftungen[c - 1] + 2 + feldBreiten[c - 1] + 8;
        }
    }
    int zeilen = 0;
    int spalte = 0;
    int mehrzeilig = 0;
    for (const Feld& f : s.felder) {
        if (f.art == FeldArt::Mehrzeilig)
            ++mehrzeilig;
        else if (++spalte == s.spalten) {
            spalte = 0;
            ++zeilen;
        }
    }
    // A last row that is only partly filled still needs its height.
    if (spalte > 0)
        ++zeilen;
    const int mehrSpalten = std::max(1, s.mehrzeiligSpalten);
    // Rounds up: 16 texts in two columns need 8 rows, and 15 would need 8 as well.
    const int mehrZeilen = (mehrzeilig + mehrSpalten - 1) / mehrSpalten;
    // 22 is for the frame's caption, 25 for each row of fields, 48 for each row of texts and 6 for
    // the lower edge.
    const int höhe = 22 + zeilen * zeile + mehrZeilen * 48 + 6;
    auto* rahmen = neu<platform::ui::Frame>(seite, s.rahmen, s.x, s.y, s.breite, höhe);
    rahmen->setCaption(s.titel);
    // Every box of the array; the ones no field shows stay hidden and carry their value.
    QList<platform::ui::TextBox*> boxen;
    // The list position is the element number, so `boxen.value(f.element)` finds a field's box.
    // `s.boxen` must be greater than the highest element used.
    for (int i = 0; i < s.boxen; ++i) {
        auto* b = neu<platform::ui::TextBox>(rahmen, n(s.feld, i), 0, 0, 10, 10);
        b->setVisible(false);
        boxen << b;
    }
    const QString lbl = QStringLiteral("lbl") + s.feld.mid(3);
    int i = 0;
    int y = 20;
    for (const Feld& f : s.felder) {
        if (f.art == FeldArt::Mehrzeilig)
            continue;
        const int sp = i % s.spalten;
        const int x = spaltenX[sp];
        y = 20 + (i / s.spalten) * zeile;
        ++i;
        beschriftung(rahmen, n(lbl, f.element), x, y, beschriftungen[sp], f.titel);
        const int fx = x + beschriftungen[sp] + 2;
        const int fw = feldBreiten[sp];
        platform::ui::TextBox* box = boxen.value(f.element);
        // An element beyond the array has no box to hold a value, so only its caption appears.
        if (!box)
            continue;
        switch (f.art) {
        case FeldArt::Text:
            box->setGeometry(fx, y, fw, 22);
            box->setVisible(true);
            if (f.länge > 0)
                box->setMaxLength(f.länge);
            break;
        case FeldArt::Schlüssel:
            // The text box of the array stays hidden behind the selection box. The selection box
            // carries its own index, not the element number.
            neu<platform::ui::ComboBox>(rahmen, n(QStringLiteral("cmbAuswahl"), f.box), fx, y, fw, 22)->setStyle(2);
            break;
        case FeldArt::Datum:
        case FeldArt::Zeit: {
            // Leaves 2 pixels of gap and 20 for the picker, but no date box grows beyond 150. A
            // field of 140 gets 118 + 2 + 20. A time has the same box without a picker.
            const int dw = std::min(fw - 22, 150);
            neu<platform::ui::TextBox>(rahmen, n(QStringLiteral("txtAnzeigeDatum"), f.box), fx, y, dw, 22);
            if (f.art == FeldArt::Datum)
                neu<platform::ui::DatePicker>(rahmen, n(QStringLiteral("dtpDatumsBox"), f.box), fx + dw + 2, y, 20, 22);
            break;
        }
        case FeldArt::IK: {
            box->setGeometry(fx, y, 90, 22);
            box->setVisible(true);
            // Button and partner name are numbered by element alone. This is unique only because
            // the header is the one segment with IK fields. In its columns of 280 the name gets
            // 280 - 118 = 162.
            neu<platform::ui::CommandButton>(rahmen, n(QStringLiteral("cmdIKAnzeigen"), f.element), fx + 92, y, 24, 22)
                ->setCaption(QStringLiteral("->"));
            neu<platform::ui::Label>(rahmen, n(QStringLiteral("lblIKName"), f.element), fx + 118, y + 2, fw - 118, 20);
            break;
        }
        // Not reached, since these fields were skipped at the top of the loop. It keeps the switch
        // complete for the field kinds.
        case FeldArt::Mehrzeilig:
            break;
        }
    }
    // The texts of several lines, row by row across their columns.
    const int mehrBreite = zellen / mehrSpalten;
    // A single column takes over the caption width of the first field column, so its boxes line up
    // with the fields above.
    QList<int> mehrBeschriftungen(mehrSpalten, beschriftungen[0]);
    if (mehrSpalten > 1) {
        Beschriftungsmaß maß(seite->font());
        QList<QStringList> spaltenTitel(mehrSpalten);
        int j = 0;
        for (const Feld& f : s.felder)
            if (f.art == FeldArt::Mehrzeilig)
                spaltenTitel[j++ % mehrSpalten] << f.titel;
        for (int c = 0; c < mehrSpalten; ++c)
            mehrBeschriftungen[c] = maß.breitester(spaltenTitel[c], 4);
    }
    int m = 0;
    for (const Feld& f : s.felder) {
        if (f.art != FeldArt::Mehrzeilig)
            continue;
        const int sp = m % mehrSpalten;
        const int x = 8 + sp * mehrBreite;
        // Starts below all rows of short fields. The step of 48 leaves 4 pixels between boxes that
        // are 44 high.
        y = 20 + zeilen * zeile + (m / mehrSpalten) * 48;
        ++m;
        beschriftung(rahmen, n(lbl, f.element), x, y, mehrBeschriftungen[sp], f.titel);
        if (platform::ui::TextBox* box = boxen.value(f.element)) {
            box->setMultiLine(true);
            // One column across the frame reaches its right edge; of several, each leaves a gap.
            const int breite
                = mehrSpalten > 1 ? mehrBreite - mehrBeschriftungen[sp] - 12 : s.breite - mehrBeschriftungen[sp] - 26;
            box->setGeometry(x + mehrBeschriftungen[sp] + 2, y, breite, 44);
            box->setVisible(true);
        }
    }
}

// Builds a frame with the grid on the left, three buttons on the right and one row of entry boxes
// below. The control names are made from the tag, so the tag must be unique among the grids.
void gridSegment(QWidget* seite, const GridSegment& g)
{
    auto* rahmen = neu<platform::ui::Frame>(seite, QStringLiteral("frm") + g.tag, g.x, g.y, g.breite, g.höhe);
    const bool schmal = g.tag == QLatin1String("OPC");
    static const std::map<QString, QString> titel {{QStringLiteral("DIA"), QStringLiteral("Diagnosen  DIA")},
        {QStringLiteral("OPS"), QStringLiteral("Operationen  OPS")},
        {QStringLiteral("OPC"), QStringLiteral("OPS-Codes  OPC")},
        {QStringLiteral("BEI"), QStringLiteral("Beeinträchtigungen  BEI")},
        {QStringLiteral("KRI"), QStringLiteral("Frühreha-Kriterien  KRI")},
        {QStringLiteral("BEG"), QStringLiteral("Begründungen  BEG")},
        {QStringLiteral("ANF"), QStringLiteral("Besondere Anforderungen  ANF")},
        {QStringLiteral("FHI"), QStringLiteral("Fehlereinträge  FHI")}};
    const auto t = titel.find(g.tag);
    rahmen->setCaption(t != titel.end() ? t->second : g.tag);
    const int knopfBreite = schmal ? 60 : 96;
    const int gridBreite = g.breite - knopfBreite - 22;
    const bool mehrzeilig = g.tag == QLatin1String("FHI");
    const int eingabeHöhe = mehrzeilig ? 60 : 22;
    // The grid gets what remains after the caption, the entry captions, the entry boxes and the
    // lower edge. In a frame of 180 that is 180 - 20 - 22 - 22 - 8 = 108.
    const int gridHöhe = g.höhe - 20 - 22 - eingabeHöhe - 8;
    neu<platform::ui::Grid>(rahmen, QStringLiteral("grd") + g.tag, 8, 20, gridBreite, gridHöhe);
    const QStringList knöpfe = schmal
        ? QStringList {QStringLiteral("&Über."), QStringLiteral("&Änd."), QStringLiteral("L&ösch.")}
        : QStringList {QStringLiteral("&Übernehmen"), QStringLiteral("&Ändern"), QStringLiteral("L&öschen")};
    const char* namen[] {"Übernehmen", "Ändern", "Löschen"};
    for (int i = 0; i < 3; ++i)
        neu<platform::ui::CommandButton>(rahmen,
            QStringLiteral("cmd") + g.tag + QString::fromUtf8(namen[i]),
            g.breite - knopfBreite - 8,
            20 + i * 28,
            knopfBreite,
            24)
            ->setCaption(knöpfe[i]);
    const int anzahl = int(g.eingaben.size());
    const int y = 20 + gridHöhe + 4;
    // Below the buttons the entry boxes have the frame's whole width.
    const int zeilenBreite = y - 2 >= 20 + 2 * 28 + 24 ? g.breite - 16 : gridBreite;
    const int gleich = (zeilenBreite - (anzahl - 1) * 4) / anzahl;
    // A selection box is wide enough for its longest entry; the other boxes share the rest.
    const int auswahlBreite = g.auswahlBreite;
    // The selection box is widened only if an equal share is too small, and only with other
    // entries to take the width from. In DIA the equal share is (554 - 12) / 4 = 135, below 140,
    // so the other three get (554 - 12 - 140) / 3 = 134 each.
    const bool auswahlBreiter = g.combo >= 0 && anzahl > 1 && gleich < auswahlBreite;
    const int andere = auswahlBreiter ? (zeilenBreite - (anzahl - 1) * 4 - auswahlBreite) / (anzahl - 1) : gleich;
    int x = 8;
    for (int i = 0; i < anzahl; ++i) {
        const int breite = auswahlBreiter && i == g.comboEingabe ? auswahlBreite : andere;
        // FHI: the XPath gets the rest of the row, the code a third.
        beschriftung(rahmen, n(QStringLiteral("lbl") + g.tag, i), x, y - 2, breite, g.eingaben[i]);
        auto* box
            = neu<platform::ui::TextBox>(rahmen, n(QStringLiteral("txt") + g.tag, i), x, y + 18, breite, eingabeHöhe);
        if (mehrzeilig && i == 2)
            box->setMultiLine(true);
        // The list of limits may be shorter than the entries, and 0 means no limit. BEI has {0,
        // 2}, which limits only the points, to two characters.
        if (i < g.längen.size() && g.längen[i] > 0)
            box->setMaxLength(g.längen[i]);
        if (g.combo >= 0 && i == g.comboEingabe) {
            // The numbered text box stays in the array, hidden, so that every entry has its box
            // under the same name scheme. The selection box takes its place on screen.
            box->setGeometry(0, 0, 10, 10);
            box->setVisible(false);
            neu<platform::ui::ComboBox>(rahmen, n(QStringLiteral("cmbAuswahl"), g.combo), x, y + 18, breite, 22)
                ->setStyle(2);
        }
        // A grid's date is always its second entry. The visible date box gives up 22 pixels to the
        // picker.
        if (g.datum >= 0 && i == 1) {
            box->setGeometry(0, 0, 10, 10);
            box->setVisible(false);
            neu<platform::ui::TextBox>(
                rahmen, n(QStringLiteral("txtAnzeigeDatum"), g.datum), x, y + 18, breite - 22, 22);
            neu<platform::ui::DatePicker>(
                rahmen, n(QStringLiteral("dtpDatumsBox"), g.datum), x + breite - 20, y + 18, 20, 22);
        }
        x += breite + 4;
    }
}

} // namespace

// `seiten` must be in the order of `SeitenTitel`. Segments of a page that is not passed are left
// out. Call it once per set of pages: a second call would add a second set of controls with the
// same names.
void SteuerelementeAufbauen(const QList<QWidget*>& seiten)
{
    for (const Einzelsegment& s : Einzelsegmente())
        if (s.seite < seiten.size())
            einzelsegment(seiten[s.seite], s);
    for (const GridSegment& g : GridSegmente())
        if (g.seite < seiten.size())
            gridSegment(seiten[g.seite], g);
    // The preview of long application texts under the application.
    if (seiten.size() > 1) {
        // The application's frame must already exist here, because its height follows from its
        // fields and decides where the preview goes. Without the frame the preview starts at 528.
        const QWidget* antrag = seiten[1]->findChild<QWidget*>(QStringLiteral("frmARH"));
        const int y = antrag ? antrag->geometry().bottom() + 4 : 528;
        beschriftung(seiten[1], QStringLiteral("lblARHVorschau"), 8, y, 1196, QString());
        auto* vorschau = neu<platform::ui::TextBox>(seiten[1], QStringLiteral("txtARHVorschau"), 4, y + 20, 1204, 52);
        vorschau->setMultiLine(true);
    }
}

} // namespace anschlussreha
