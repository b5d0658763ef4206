// SPDX-License-Identifier: GPL-3.0-or-later
// The approval message BEW_KV1 as rows: its segments, grids, key tables and mandatory fields.
#include "dialogs/rehabilitation/rehab_xml/zeilen_bau.h"

namespace rehax
{

using namespace zeilenbau;

namespace
{

/// Names, address and contact of a person segment (MIT, TRP) from its text-box array.
SegmentZeilen person(const char* tag, const char* schlüssel, const char* feld, int anrede, int lkz)
{
    SegmentZeilen s {QString::fromUtf8(tag), QString::fromUtf8(schlüssel), 30, 1, 24, {}, {}};
    // MIT and TRP have the same elements and the same box order, so one list serves both, and only
    // the array name and the two combo numbers differ: 11 and 13 for MIT, 32 and 33 for TRP. Boxes
    // are not numbered by element; element 9 is box 5, while element 11 is box 3. Element 25
    // applies from version 7.
    s.felder = {k(4, feld, 0, anrede, 3),
        f(5, feld, 1, 4),
        f(8, feld, 2, 7),
        f(9, feld, 5, 8),
        f(11, feld, 3, 10),
        f(12, feld, 6, 11),
        f(13, feld, 7, 12),
        f(14, feld, 4, 13),
        f(15, feld, 8, 14),
        k(17, feld, 9, lkz, 16),
        f(18, feld, 10, 17),
        f(20, feld, 11, 19),
        f(21, feld, 12, 20),
        f(22, feld, 13, 21),
        f(25, feld, 14, 24, über6)};
    return s;
}

// Called once for txtSAC with combo 40 and once for txtSAC2 with combo 41. The condition covers
// element 24 alone: the first clerk has it for KV, the second passes an empty list, which means no
// restriction. The other four elements go to boxes 0 to 3, the same boxes the KRK segment can fill
// in versions 5 and 6.
SegmentZeilen sachbearbeiter(const char* feld, int art, QList<Bedingung> artWenn)
{
    SegmentZeilen s {QStringLiteral("SAC"), QStringLiteral("rxSAC"), 30, 1, 23, {}, {}};
    s.felder = {f(2, feld, 0, 1),
        f(18, feld, 1, 17),
        f(20, feld, 2, 19),
        f(21, feld, 3, 20),
        k(24, feld, 4, art, 23, std::move(artWenn))};
    return s;
}

// Assembles fourteen segments, five grids and the key tables for combos 4 to 45. Text boxes,
// combos and dates are addressed by number alone, so each combo and date number may belong to one
// field only; the dates occupy 1 to 15. Conditions placed on rows here have their counterparts in
// BEWFormularRegeln, and a change to one usually calls for a look at the other.
DialogZeilen bew()
{
    DialogZeilen z;
    // The entries of a list are alternatives, and one that matches is enough. Version 4 of either
    // family meets the first two lists; version 5 for KV meets the second and the last; version 5
    // for RV meets only the third.
    const QList<Bedingung> a {{-1, 4}};
    const QList<Bedingung> ab {{-1, 4}, {5, -1, NurFamilie::KV}};
    const QList<Bedingung> c {{5, -1, NurFamilie::RV}};
    const QList<Bedingung> b {{5, -1, NurFamilie::KV}};

    const SegmentZeilen adm = admZeilen();

    SegmentZeilen vrs {QStringLiteral("VRS"), QStringLiteral("rxVRS_BEW"), 30, 0, 24, {}, {}};
    // Element 4, the salutation, is limited to versions up to 5, and element 25 begins with
    // version 7. Element 19 is for RV only, as is its box 16 in the visibility rules.
    vrs.felder = {k(4, "txtVRS", 5, 16, 3, unter6),
        f(5, "txtVRS", 0, 4),
        f(8, "txtVRS", 1, 7),
        f(9, "txtVRS", 8, 8),
        d(10, "txtVRS", 2, 1, 9),
        f(11, "txtVRS", 3, 10),
        f(12, "txtVRS", 6, 11),
        f(13, "txtVRS", 7, 12),
        f(14, "txtVRS", 4, 13),
        f(15, "txtVRS", 9, 14),
        k(16, "txtVRS", 10, 17, 15),
        k(17, "txtVRS", 11, 18, 16),
        f(18, "txtVRS", 12, 17),
        f(19, "txtVRS", 16, 18, RV),
        f(20, "txtVRS", 13, 19),
        f(21, "txtVRS", 14, 20),
        f(22, "txtVRS", 15, 21),
        f(25, "txtVRS", 17, 24, über6)};
    // Element 2 has no row, so no field takes entry 1 of the control list. This extra entry
    // assigns it to combo 16, the control of element 4.
    vrs.zusatz = {{1, st("cmbAuswahl", 16)}};

    SegmentZeilen lbs {QStringLiteral("LBS"), QStringLiteral("rxLBS"), 30, 1, 24, {}, {}};
    // A fuller layout than the one from lbsZeilen: it adds salutation, sex, country and contact
    // boxes, and the box numbers differ. Here the birth date is box 6 with date 10, there it is
    // box 2.
    lbs.felder = {k(4, "txtLBS", 0, 12, 3, unter6),
        f(5, "txtLBS", 1, 4),
        f(8, "txtLBS", 2, 7),
        f(9, "txtLBS", 7, 8),
        d(10, "txtLBS", 6, 10, 9),
        f(11, "txtLBS", 3, 10),
        f(12, "txtLBS", 8, 11),
        f(13, "txtLBS", 9, 12),
        f(14, "txtLBS", 4, 13),
        f(15, "txtLBS", 10, 14),
        k(16, "txtLBS", 5, 19, 15),
        k(17, "txtLBS", 11, 20, 16),
        f(18, "txtLBS", 12, 17),
        f(20, "txtLBS", 13, 19),
        f(21, "txtLBS", 14, 20),
        f(22, "txtLBS", 15, 21),
        f(25, "txtLBS", 16, 24, über6)};

    // The insurer's elements for RV, then the clerk's contact of versions 5 and 6, which the fill
    // writes only into clerk boxes a SAC segment read before left empty.
    SegmentZeilen krk {QStringLiteral("KRK"), QStringLiteral("rxKRK"), 30, 1, 22, {}, {}};
    const QList<Bedingung> v56 {{5, 6}};
    // The first eight rows are the insurer's own and apply to RV. The last four go to the txtSAC
    // boxes 0 to 3, the name from element 23 and the contact from 18, 20 and 21.
    krk.felder = {f(2, "txtKRK", 0, 1, RV),
        f(7, "txtKRK", 1, 6, RV),
        f(9, "txtKRK", 2, 8, RV),
        f(12, "txtKRK", 3, 11, RV),
        f(13, "txtKRK", 4, 12, RV),
        f(15, "txtKRK", 5, 14, RV),
        k(17, "txtKRK", 6, 31, 16, RV),
        f(22, "txtKRK", 7, 21, RV),
        f(23, "txtSAC", 0, 22, v56),
        f(18, "txtSAC", 1, 17, v56),
        f(20, "txtSAC", 2, 19, v56),
        f(21, "txtSAC", 3, 20, v56)};
    // Starts at 8, the first clerk row. The number depends on the order of the list, so a row
    // added to or removed from the insurer's part has to shift it.
    for (int i = 8; i < krk.felder.size(); ++i)
        krk.felder[i].nurWennLeer = true;

    SegmentZeilen par {QStringLiteral("PAR"), QStringLiteral("rxPAR"), 30, 4, 24, {}, {}};
    // The first two boxes are crossed: element 5 is box 1 and element 6 is box 0. Entry 1 of the
    // control list, added below, also points to box 0.
    par.felder = {f(5, "txtPAR", 1, 4),
        f(6, "txtPAR", 0, 5),
        f(8, "txtPAR", 2, 7),
        f(11, "txtPAR", 3, 10),
        f(14, "txtPAR", 4, 13),
        f(25, "txtPAR", 5, 24, über6)};
    par.zusatz = {{1, st("txtPAR", 0)}};

    SegmentZeilen kos {QStringLiteral("KOS"), QStringLiteral("rxKOS"), 9, 2, 8, {}, {}};
    // Elements 5, 7, 8 and 9 are for RV, the others for both families. Box and element order part
    // at elements 5 and 6, which use boxes 4 and 3.
    kos.felder = {k(2, "txtKOS", 0, 14, 1),
        f(3, "txtKOS", 1, 2),
        f(4, "txtKOS", 2, 3),
        k(5, "txtKOS", 4, 34, 4, RV),
        k(6, "txtKOS", 3, 15, 5),
        k(7, "txtKOS", 5, 35, 6, RV),
        k(8, "txtKOS", 6, 36, 7, RV),
        f(9, "txtKOS", 7, 8, RV)};
    // Works on the last row, which has to remain element 9, so that this element is the one tied
    // to the rich text box.
    kos.felder.last().markieren = st("rtbText", 1);

    // Three layouts: A below version 5, B from 5 for KV, C from 5 for RV ("rxIAU_RV").
    SegmentZeilen iau {QStringLiteral("IAU"), QStringLiteral("rxIAU_KV"), 27, 3, 25, {}, {}};
    // The seven rows without a condition, elements 6, 8, 9, 10, 13, 17 and 18, belong to all three
    // layouts. Element 11 is the odd one: KV has it up to version 5, RV in every version. For RV
    // in version 5 the list yields element 2 from box 17 and element 5 from box 18, while elements
    // 3, 4 and 7 drop out.
    iau.felder = {k(2, "txtIAU", 17, 30, 1, c),
        f(3, "txtIAU", 0, 2, ab),
        f(4, "txtIAU", 1, 3, ab),
        f(5, "txtIAU", 18, 4, c),
        k(6, "txtIAU", 2, 21, 5),
        f(7, "txtIAU", 3, 6, ab),
        k(8, "txtIAU", 5, 22, 7),
        d(9, "txtIAU", 6, 3, 8),
        d(10, "txtIAU", 7, 4, 9),
        d(11, "txtIAU", 8, 5, 10, {{-1, 4}, {5, 5, NurFamilie::KV}, {5, -1, NurFamilie::RV}}),
        d(12, "txtIAU", 19, 13, 11, c),
        d(13, "txtIAU", 10, 6, 12),
        k(14, "txtIAU", 9, 23, 13, ab),
        // Layout A writes element 15 twice; the second, from the stationary sections, holds.
        f(15, "txtIAU", 11, -1, a),
        f(15, "txtIAU", 21, 14, {{-1, 4}, {5, -1, NurFamilie::RV}}),
        d(16, "txtIAU", 12, 7, 15, ab),
        f(17, "txtIAU", 13, 16),
        d(18, "txtIAU", 4, 8, 17),
        f(20, "txtIAU", 20, 19, c),
        k(21, "txtIAU", 14, 27, 20, b),
        k(22, "txtIAU", 15, 28, 21, b),
        k(23, "txtIAU", 16, 29, 22, b),
        k(24, "txtIAU", 22, 42, 23, {{7, -1, NurFamilie::KV}}),
        k(25, "txtIAU", 23, 45, 24, {{8, -1, NurFamilie::RV}}),
        d(26, "txtIAU", 24, 14, -1, {{9, -1, NurFamilie::KV}}),
        d(27, "txtIAU", 25, 15, -1, {{9, -1, NurFamilie::KV}})};
    // Element 19 has no row, so entry 18 would have no control; it is given box 13, which also
    // serves element 17.
    iau.zusatz = {{18, st("txtIAU", 13)}, {25, Steuer {QString(), 26}}};

    SegmentZeilen bze {QStringLiteral("BZE"), QStringLiteral("rxBZE_BEW"), 10, 3, 9, {}, {}};
    // One of two elements is used depending on family and version. KV in version 4 has element 2
    // from box 0, KV from version 5 has element 10 from box 1, and RV has element 10 in every
    // version.
    bze.felder = {f(2, "txtBZE", 0, 1, {{-1, 4, NurFamilie::KV}}),
        k(5, "txtBZE", 4, 39, 4, RV),
        f(7, "txtBZE", 2, 6, KV),
        f(8, "txtBZE", 3, 7, KV),
        f(10, "txtBZE", 1, 9, {{-1, -1, NurFamilie::RV}, {5, -1, NurFamilie::KV}})};
    // Relies on element 2 being the first row of the list.
    bze.felder.first().markieren = st("txtBZE", 1);

    SegmentZeilen the1 {QStringLiteral("THE"), QStringLiteral("rxTHE"), 3, 3, 2, {}, {}};
    the1.felder = {k(2, "txtTHE", 0, 37, 1), f(3, "txtTHE", 1, 2)};
    // The copy keeps tag, key and tab, and only the rows are replaced: boxes 2 and 3 with combo 38
    // instead of boxes 0 and 1 with combo 37. Both combos share one key table, and the message can
    // thus hold two THE segments.
    SegmentZeilen the2 = the1;
    the2.felder = {k(2, "txtTHE", 2, 38, 1), f(3, "txtTHE", 3, 2)};

    // Two pairs here share a tag, SAC and THE, so a segment cannot be identified by its tag alone;
    // its place in the list tells the first from the second.
    z.segmente = {adm,
        vrs,
        lbs,
        person("MIT", "rxMIT", "txtMIT", 11, 13),
        krk,
        sachbearbeiter("txtSAC", 40, KV),
        sachbearbeiter("txtSAC2", 41, {}),
        person("TRP", "rxTRP", "txtTRP", 32, 33),
        kos,
        par,
        iau,
        bze,
        the1,
        the2};

    GridZeilen dia {QStringLiteral("DIA"), QStringLiteral("rxDIA"), 9, 3, 9, {}, {}, 0, false};
    // RV has only columns 1 to 3. The three KV columns reappear in the visibility rules as text
    // box 3 and combos 6 and 24.
    dia.spalten = {sp(2, 1, st("txtDIA", 0)),
        sp(3, 2, st("cmbAuswahl", 4)),
        sp(4, 3, st("cmbAuswahl", 5)),
        sp(7, 4, st("txtDIA", 3), KV),
        sp(8, 5, st("cmbAuswahl", 6), KV),
        sp(9, 6, st("cmbAuswahl", 24), KV)};
    GridZeilen bps {QStringLiteral("BPS"), QStringLiteral("rxBPS"), 30, 4, 27, {}, {}, 8, true};
    // Companion elements 26 and 27 apply to KV from version 7, the same limits as the rule for
    // combos 43 and 44.
    const QList<Bedingung> ab7kv {{7, -1, NurFamilie::KV}};
    bps.spalten = {sp(3, 7, st("cmbAuswahl", 25)),
        sp(5, 1, st("txtBPS", 0)),
        sp(8, 2, st("txtBPS", 1)),
        sp(10, 6, st("txtAnzeigeDatum", 9)),
        sp(11, 4, st("txtBPS", 3)),
        sp(14, 5, st("txtBPS", 4)),
        sp(25, 3, st("txtBPS", 2)),
        sp(26, 8, st("cmbAuswahl", 43), ab7kv),
        sp(27, 9, st("cmbAuswahl", 44), ab7kv)};
    GridZeilen lze {QStringLiteral("LZE"), QStringLiteral("rxLZE"), 3, 3, 3, {}, {}, 2, false};
    // Both columns are dates and are edited in the date boxes 11 and 12, not in text boxes of the
    // grid's own.
    lze.spalten = {sp(2, 1, st("txtAnzeigeDatum", 11)), sp(3, 2, st("txtAnzeigeDatum", 12))};
    GridZeilen knd {QStringLiteral("KND"), QStringLiteral("rxKND"), 12, 4, 9, {}, {}, 8, true};
    // The date box for a child's birth date is 2 here. Element 9 takes the free column 3 from
    // version 7.
    knd.spalten = kindSpalten(2) << sp(8, 8, st("txtKND", 7)) << sp(9, 3, st("txtKND", 2), {{7, -1}});
    // A child's diagnoses (control list "KND/DIA").
    GridZeilen knddia {
        QStringLiteral("KNDDIA"), QStringLiteral("rxDIA"), 9, 4, 9, QStringLiteral("grdKNDDIA"), {}, 0, false};
    knddia.spalten = {sp(2, 1, st("txtKNDDIA", 0)),
        sp(3, 2, st("cmbAuswahl", 8)),
        sp(4, 3, st("cmbAuswahl", 9)),
        sp(7, 4, st("txtKNDDIA", 3)),
        sp(8, 5, st("cmbAuswahl", 10)),
        sp(9, 6, st("cmbAuswahl", 26))};
    z.grids = {dia, bps, lze, knd, knddia};

    // A pointer to the builder, used as a short name. Its parameter types are fixed, so the braced
    // combo lists still convert to QList.
    const auto t = tabelle;
    z.schlüssel = kopfTabellen();
    // Each combo from 4 to 45 appears exactly once, after the header's 0 to 3. Tables are shared
    // where fields take the same keys: the salutation table serves combo 16 for VRS, 12 for LBS,
    // 11 for MIT and 32 for TRP.
    z.schlüssel << SchlüsselTabellen {t("3014_XML_54_LOKALISATION", {4, 6}),
        t("3014_XML_55_SICHERHEIT", {5, 24}),
        t("3014_XML_33_KIND", {7}),
        t("3014_XML_58_LOKALISATION_KIND", {8, 10}),
        t("3014_XML_59_SICHERHEIT_KIND", {9, 26}),
        t("3014_XML_6_ANREDE", {11, 16, 12, 32}),
        t("3014_XML_104_GESCHLECHT", {17, 19}),
        t("ALLE_LÄNDERKENNZEICHEN", {13, 18, 20, 31, 33}),
        t("3014_XML_20_ART_VERSORGUNG", {21}),
        t("3014_XML_22_AUFNAHME_ERFOLGT", {22}),
        t("3014_XML_INDIKATIONSGZ", {23}),
        t("3014_XML_203_ZUZAHLUNGSEINZUG", {14}),
        t("3014_XML_175_VERFAHRENSART", {15}),
        t("3014_XML_108_HINWEIS_KOSTENUEB", {25}),
        t("3014_XML_SONSTIGE_REHAEMPFEHL", {27}),
        t("3014_XML_FALLPAUSCHALE", {28, 29}),
        t("3014_XML_47_DATENWEITERGABE", {34}),
        t("3014_XML_75_EILFALL", {35}),
        t("3014_XML_LEISTUNGSART", {36}),
        t("3014_XML_165_THERAPIEART", {37, 38}),
        t("3014_XML_BEHANDLUNGSRHYTHMUS", {39}),
        t("3014_XML_160_STELLUNGNAHME_ERF", {30}),
        t("3014_XML_ART_ANSPRECHPARTNER", {40, 41}),
        t("3014_XML_VORL_KOSTENZUSAGE", {42}),
        t("3014_XML_ART_BEGLEITPERSON", {43}),
        t("3014_XML_PFLEGEGRAD", {44}),
        t("3014_XML_UEBERMITTLUNGDIAGNOSE", {45})};
    z.pflicht = kopfPflicht(false);
    return z;
}

} // namespace

const DialogZeilen& BEWZeilen()
{
    // The table is built once, on the first call, and later calls return the same object.
    static const DialogZeilen z = bew();
    return z;
}

} // namespace rehax

namespace rehax
{

// Lists the text-box arrays, the grids with group buttons and the visibility rules that go with
// bew(). Nothing is computed from the rows, so a field added there with a version or family limit
// needs its controls entered here by hand.
FormularRegeln BEWFormularRegeln()
{
    FormularRegeln r;
    r.dialog = QStringLiteral("BEW_KV1");
    // Names each text-box array used by the rows or the mandatory fields, except the shared date
    // boxes txtAnzeigeDatum. The second clerk is an array of its own, txtSAC2.
    for (const char* n : {"txtKOP",
             "txtADM",
             "txtVRS",
             "txtDIA",
             "txtBZE",
             "txtKOS",
             "txtIAU",
             "txtKND",
             "txtKNDDIA",
             "txtMIT",
             "txtKRK",
             "txtSAC",
             "txtSAC2",
             "txtTRP",
             "txtLZE",
             "txtTHE",
             "txtBPS",
             "txtPAR",
             "txtLBS"})
        r.textFelder << QString::fromUtf8(n);
    // The same five grids as in bew(), though in a different order.
    r.gruppenKnöpfe = {QStringLiteral("KND"),
        QStringLiteral("KNDDIA"),
        QStringLiteral("DIA"),
        QStringLiteral("LZE"),
        QStringLiteral("BPS")};
    const auto s = steuer;
    // These locals hide the condition lists of the same names from zeilenbau. A visibility rule
    // takes a single family value, whereas a row takes a list of conditions.
    const auto KV = NurFamilie::KV;
    const auto RV = NurFamilie::RV;
    const auto alle = NurFamilie::Alle;
    // A rule gives its controls, the first and last version and the family, with -1 for an open
    // end. The limits follow the rows: combos 27 to 29 are IAU elements 21 to 23, KV from version
    // 5; combo 45 is element 25, RV from version 8. A date field needs its label, display box and
    // picker listed together, as for dates 14 and 15, KV from version 9. A frame covers its whole
    // group with one entry.
    r.sicht = {
        {s({{"lblVRS", 0}, {"cmbAuswahl", 16}, {"lblLBS", 0}, {"cmbAuswahl", 12}}), -1, 6, alle},
        {s({{"lblVRS", 6}, {"txtVRS", 16}}), -1, -1, RV},
        {s({{"lblVRS", 7},
             {"txtVRS", 17},
             {"lblLBS", 16},
             {"txtLBS", 16},
             {"lblTRP", 14},
             {"txtTRP", 14},
             {"lblVRSB", 16},
             {"txtMIT", 14},
             {"lblPAR", 5},
             {"txtPAR", 5}}),
            7,
            -1,
            alle},
        VorsatzwortRegel(),
        {s({{"lblIAU", 11}, {"txtIAU", 11}}), -1, 5, alle},
        {s({{"lblIAU", 15},
             {"cmbAuswahl", 27},
             {"lblIAU", 16},
             {"cmbAuswahl", 28},
             {"lblIAU", 17},
             {"cmbAuswahl", 29}}),
            5,
            -1,
            KV},
        {s({{"lblIAU", 25}, {"cmbAuswahl", 45}}), 8, -1, RV},
        {s({{"lblIAU", 26},
             {"txtAnzeigeDatum", 14},
             {"dtpDatumsBox", 14},
             {"lblIAU", 27},
             {"txtAnzeigeDatum", 15},
             {"dtpDatumsBox", 15}}),
            9,
            -1,
            KV},
        {s({{"lblBZE", 0}, {"txtBZE", 0}}), -1, 5, alle},
        {s({{"lblBZE", 1}, {"txtBZE", 1}}), 5, -1, alle},
        {s({{"frmLBS", -1},
             {"frmKND", -1},
             {"lblIAU", 0},
             {"txtIAU", 0},
             {"lblIAU", 1},
             {"txtIAU", 1},
             {"lblIAU", 19},
             {"txtIAU", 3},
             {"lblIAU", 9},
             {"cmbAuswahl", 23},
             {"lblIAU", 12},
             {"txtAnzeigeDatum", 7},
             {"dtpDatumsBox", 7},
             {"lblBZE", 2},
             {"txtBZE", 2},
             {"lblBZE", 3},
             {"txtBZE", 3},
             {"lblDIA", 13},
             {"lblDIA", 14},
             {"lblDIA", 15},
             {"txtDIA", 3},
             {"cmbAuswahl", 6},
             {"cmbAuswahl", 24}}),
            -1,
            -1,
            KV},
        {s({{"lblIAU", 21},
             {"txtAnzeigeDatum", 13},
             {"dtpDatumsBox", 13},
             {"lblIAU", 20},
             {"txtIAU", 20},
             {"lblIAU", 22},
             {"cmbAuswahl", 30},
             {"lblIAU", 18},
             {"txtIAU", 18},
             {"frmTRP", -1},
             {"frmKOS", 1},
             {"frmLZE", -1},
             {"frmPAR", -1},
             {"frmTHE", -1},
             {"lblBZE", 4},
             {"cmbAuswahl", 39}}),
            -1,
            -1,
            RV},
        {s({{"lblIAU", 24}, {"cmbAuswahl", 42}}), 7, -1, KV},
        {s({{"frmKRK", -1}}), 5, -1, RV},
        {s({{"frmSAC", -1}}), 5, -1, alle},
        {s({{"frmSAC2", -1}}), 7, -1, KV},
        {s({{"lblSAC", 13}, {"cmbAuswahl", 40}}), 7, -1, KV},
        {s({{"lblBPS", 7}, {"cmbAuswahl", 43}, {"lblBPS", 8}, {"cmbAuswahl", 44}}), 7, -1, KV},
    };
    return r;
}

} // namespace rehax
