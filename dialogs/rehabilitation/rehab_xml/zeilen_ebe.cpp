// SPDX-License-Identifier: GPL-3.0-or-later
// The discharge report EBE_RV1 as rows: its segments, grids, key tables, mandatory fields and
// the arrays it locks. The epicrisis split and the discharge-document lines are code of the dialog.
#include "dialogs/rehabilitation/rehab_xml/zeilen_bau.h"

namespace rehax
{

using namespace zeilenbau;

namespace
{

// Lays the report out as data that the dialog's shared code can walk through. ebe() fills one
// DialogZeilen step by step: segments with their field rows, grids with their column rows, then
// key tables and mandatory fields; text() serves the rows whose mark belongs on a rich-text box
// instead of the field itself. Rows and key tables meet only through the combo number, so the 31
// in the row of EBE element 4 has to reappear in a tabelle() entry. EBEZeilen() keeps one finished
// copy, while EBEFormularRegeln() builds its rules anew on each call.
FeldZeile text(int element, const char* feld, int index, int eintrag, Steuer markieren)
{
    FeldZeile z = f(element, feld, index, eintrag);
    z.markieren = std::move(markieren);
    return z;
}

DialogZeilen ebe()
{
    DialogZeilen z;
    SegmentZeilen ebe {QStringLiteral("EBE"), QStringLiteral("rxEBE"), 14, 1, 13, {}, {}};
    // A k row gives element, array, index, combo and entry: k(4, "txtEBE", 2, 31, 3) is element 4
    // in txtEBE(2) with combo 31 and entry 3. The entry is the element less one, except for
    // element 13, which has -1 there. Indexes need not follow the elements: 13 uses index 8 and 14
    // uses index 7.
    ebe.felder = {text(2, "txtEBE", 0, 1, st("rtbText", 1)),
        f(3, "txtEBE", 1, 2),
        k(4, "txtEBE", 2, 31, 3),
        k(5, "txtEBE", 3, 4, 4),
        k(9, "txtEBE", 4, 5, 8),
        k(10, "txtEBE", 5, 6, 9),
        text(12, "txtEBE", 6, 11, st("rtbText", 2)),
        f(13, "txtEBE", 8, -1),
        k(14, "txtEBE", 7, 27, 13)};
    SegmentZeilen bze {QStringLiteral("BZE"), QStringLiteral("rxBZE_EBE"), 10, 1, 8, {}, {}};
    bze.felder = {d(3, "txtBZE", 0, 2, 2), d(4, "txtBZE", 1, 3, 3), k(6, "txtBZE", 2, 7, 5), k(9, "txtBZE", 3, 8, 8)};
    // Entry 1 has no field row of its own, so it is tied here to date box 2, the box that element
    // 3 already uses for entry 2.
    bze.zusatz = {{1, st("txtAnzeigeDatum", 2)}};
    SegmentZeilen uns {QStringLiteral("UNS"), QStringLiteral("rxUNS"), 9, 1, 8, {}, {}};
    // The array index departs from the element order from element 7 on: 7, 8 and 9 sit in
    // txtUNS(5), (3) and (4). Sorting the indexes would bind the values to other boxes.
    uns.felder = {d(2, "txtUNS", 0, 4, 1),
        f(3, "txtUNS", 1, 2),
        f(4, "txtUNS", 2, 3),
        f(7, "txtUNS", 5, 6),
        f(8, "txtUNS", 3, 7),
        f(9, "txtUNS", 4, 8)};
    // Elements 16 and 23 carry the epicrisis in two parts; the dialog writes and joins them.
    SegmentZeilen sml {QStringLiteral("SML"), QStringLiteral("rxSML"), 23, 3, 21, {}, {}};
    sml.felder = {f(2, "txtSML", 0, 1)};
    // Index, combo and entry are computed from the element: e = 3 gives txtSML(1), combo 13, entry
    // 2, and e = 10 gives txtSML(8), combo 20, entry 9.
    for (int e = 3; e <= 10; ++e)
        sml.felder << k(e, "txtSML", e - 2, 10 + e, e - 1);
    // The loop resumes at 12 because element 11 has no row. The same formula would give 11 the
    // index 9 and combo 21, which belong to element 22 below.
    for (int e = 12; e <= 15; ++e)
        sml.felder << k(e, "txtSML", e - 2, 10 + e, e - 1);
    sml.felder << k(17, "txtSML", 15, 26, 16) << f(18, "txtSML", 16, 17) << k(19, "txtSML", 17, 28, 18)
               << k(20, "txtSML", 18, 29, 19) << k(21, "txtSML", 19, 30, 20) << k(22, "txtSML", 9, 21, 21);
    // Element 16 has no row, yet its entry 15 still needs a control to mark, here rich-text box 3.
    sml.zusatz = {{15, st("rtbText", 3)}};
    SegmentZeilen lei {QStringLiteral("LEI"), QStringLiteral("rxLEI"), 4, 3, 3, {}, {}};
    lei.felder = {f(2, "txtLEI", 0, 1), text(3, "txtLEI", 1, 2, st("rtbText", 4)), f(4, "txtLEI", 2, 3)};
    z.segmente = {admZeilen(), ebe, bze, uns, sml, lei};

    // An empty diagnosis grid still gives one DIA segment.
    GridZeilen dia {QStringLiteral("DIA"), QStringLiteral("rxDIA"), 9, 2, 6, {}, {}, 5, false, false, true};
    dia.spalten = {sp(2, 1, st("txtDIA", 0)),
        sp(3, 2, st("cmbAuswahl", 9)),
        sp(4, 3, st("cmbAuswahl", 10)),
        sp(5, 4, st("cmbAuswahl", 11)),
        sp(6, 5, st("txtDIA", 4))};
    GridZeilen emp {QStringLiteral("EMP"), QStringLiteral("rxEMP"), 2, 1, 2, {}, {}, 1, true};
    emp.spalten = {sp(2, 1, st("cmbAuswahl", 12))};
    GridZeilen mas {QStringLiteral("MAS"), QStringLiteral("rxMAS_EBE"), 6, 3, 6, {}, {}, 4, false};
    mas.spalten
        = {sp(3, 1, st("txtMAS", 0)), sp(4, 2, st("txtMAS", 1)), sp(5, 3, st("txtMAS", 2)), sp(6, 4, st("txtMAS", 3))};
    GridZeilen edk {QStringLiteral("EDK"), QStringLiteral("rxEDK"), 4, 4, 4, {}, {}, 0, false};
    edk.spalten = {sp(2, 1, st("cmbAuswahl", 33)), sp(3, 2, st("cmbAuswahl", 34)), sp(4, 3, st("txtEDK", 2))};
    z.grids = {dia, emp, mas, edk};

    z.schlüssel = kopfTabellen();
    // This must follow the assignment of kopfTabellen(), which would otherwise replace the tables
    // added here. A number left out or changed here loses its link to the combo of that number in
    // the rows above.
    z.schlüssel << SchlüsselTabellen {tabelle("3014_XML_15_ARBEITSFÄHIGKEIT", {4}),
        tabelle("3014_XML_170_URSACHE_ERKRANKUN", {5}),
        tabelle("3014_XML_19_AU_ZEITEN", {6}),
        tabelle("3014_XML_20_ART_VERSORGUNG", {7}),
        tabelle("3014_XML_BEHANDLUNGSFORMEN", {8}),
        tabelle("3014_XML_54_LOKALISATION", {9}),
        tabelle("3014_XML_55_SICHERHEIT", {10}),
        tabelle("3014_XML_52_BEHANDLUNGSERGEBNI", {11}),
        tabelle("3014_XML_WEITERE_EMPFEHLUNG_RV", {12}),
        tabelle("3014_XML_127_LETZTE_TAETIGKEIT", {13}),
        tabelle("3014_XML_149_LEISTUNG_KOERPERL", {14}),
        tabelle("3014_XML_144_LEISTUNG_STEHEN", {15}),
        tabelle("3014_XML_142_LEISTUNG_GEHEN", {16}),
        tabelle("3014_XML_143_LEISTUNG_SITZEN", {17}),
        tabelle("3014_XML_147_LEISTUNG_TAG", {18}),
        tabelle("3014_XML_145_LEISTUNG_FRUEH_SP", {19}),
        tabelle("3014_XML_146_LEISTUNG_NACHT", {20}),
        tabelle("3014_XML_148_LEISTUNG_KEINE_EI", {21}),
        tabelle("3014_XML_135_BELASTBARKEIT_PSY", {22}),
        tabelle("3014_XML_136_LEISTUNG_SINNESOR", {23}),
        tabelle("3014_XML_137_LEISTUNG_BEWEGUNG", {24}),
        tabelle("3014_XML_138_LEISTUNG_GEFAEHRD", {25}),
        tabelle("3014_XML_158_TAETIGKEIT_UMFANG", {26}),
        tabelle("3014_XML_AU_AUFNAHME", {27}),
        tabelle("3014_XML_BESCHAEFTIG_BESTEHT", {28}),
        tabelle("3014_XML_KARDIO_PULMONAL", {29}),
        tabelle("3014_XML_SONSTIGE_EINSCHRAENK", {30}),
        tabelle("3014_XML_87_ENTLASSUNGSFORM", {31}),
        tabelle("3014_XML_50_DAUER", {32})};
    z.pflicht = kopfPflicht(true);
    return z;
}

} // namespace

const DialogZeilen& EBEZeilen()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference;
    // they all share this one constant object.
    static const DialogZeilen z = ebe();
    return z;
}

FormularRegeln EBEFormularRegeln()
{
    FormularRegeln r;
    r.dialog = QStringLiteral("EBE_RV1");
    for (const char* n : {"txtKOP",
             "txtADM",
             "txtVRS",
             "txtEBE",
             "txtBZE",
             "txtUNS",
             "txtEMP",
             "txtDIA",
             "txtSML",
             "txtLEI",
             "txtMAS",
             "txtEDK"})
        r.textFelder << QString::fromUtf8(n);
    r.gruppenKnöpfe = {QStringLiteral("EMP"), QStringLiteral("DIA"), QStringLiteral("MAS"), QStringLiteral("EDK")};
    return r;
}

} // namespace rehax
