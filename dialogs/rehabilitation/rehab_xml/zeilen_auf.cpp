// SPDX-License-Identifier: GPL-3.0-or-later
// The admission message AUF_KV1 as rows: its segments, grids, key tables, mandatory fields and
// the fields by version and family.
#include "dialogs/rehabilitation/rehab_xml/zeilen_bau.h"

namespace rehax
{

using namespace zeilenbau;

namespace
{

// Builds the table in one pass: segments, grids, key tables, mandatory fields. The parts are tied
// together by numbers. A combo number given to k() or to a cmbAuswahl editor is listed in exactly
// one key table below, and a date number is shared with the txtAnzeigeDatum array: 2 for LBS, 3
// and 4 for AUF, 5 for KND, 6 for BPS. A new combo or date field therefore needs a number not yet
// taken.
DialogZeilen auf()
{
    DialogZeilen z;
    SegmentZeilen adm = admZeilen();
    // Index 2 is the row of element 4, the ICD version, which admZeilen leaves open to both
    // families. The position must stay in step with the row order in that builder.
    adm.felder[2].nurWenn = KV;
    SegmentZeilen sac {QStringLiteral("SAC"), QStringLiteral("rxSAC"), 30, 0, 20, {}, {}};
    sac.felder = {f(2, "txtSAC", 0, 1), f(18, "txtSAC", 1, 17), f(20, "txtSAC", 2, 19), f(21, "txtSAC", 3, 20)};
    SegmentZeilen aufn {QStringLiteral("AUF"), QStringLiteral("rxAUF_KV"), 9, 1, 8, {}, {}};
    aufn.felder = {f(2, "txtAUF", 0, 1, KV),
        k(3, "txtAUF", 1, 11, 2),
        d(4, "txtAUF", 2, 3, 3),
        f(5, "txtAUF", 3, 4, KV),
        d(6, "txtAUF", 4, 4, 5),
        f(7, "txtAUF", 5, 6, KV),
        k(8, "txtAUF", 6, 15, 7, KV),
        k(9, "txtAUF", 7, 16, 8, KV)};
    z.segmente = {adm, sac, lbsZeilen(2), aufn};

    GridZeilen bps {QStringLiteral("BPS"), QStringLiteral("rxBPS"), 30, 2, 26, {}, {}, 7, true};
    // Element 3 is limited to versions up to 5; AUFFormularRegeln sets the same bound for its
    // combo 14.
    bps.spalten = {sp(3, 7, st("cmbAuswahl", 14), {{-1, 5}}),
        sp(5, 1, st("txtBPS", 0)),
        sp(8, 2, st("txtBPS", 1)),
        sp(10, 6, st("txtAnzeigeDatum", 6)),
        sp(11, 4, st("txtBPS", 3)),
        sp(14, 5, st("txtBPS", 4)),
        sp(25, 3, st("txtBPS", 2))};
    GridZeilen knd {QStringLiteral("KND"), QStringLiteral("rxKND"), 12, 2, 9, {}, {}, 8, true};
    // Element 9 fills column 3, the gap that kindSpalten leaves between columns 2 and 4, and
    // applies from version 7.
    knd.spalten = kindSpalten(5) << sp(8, 8, st("txtKND", 7)) << sp(9, 3, st("txtKND", 2), über6);
    // The first diagnosis row is always written, filled or not.
    GridZeilen dia {QStringLiteral("DIA"), QStringLiteral("rxDIA"), 9, 1, 9, {}, {}, 6, false, false, true};
    dia.spalten = {sp(2, 1, st("txtDIA", 0)),
        sp(3, 2, st("cmbAuswahl", 4)),
        sp(4, 3, st("cmbAuswahl", 5)),
        sp(7, 4, st("txtDIA", 3)),
        sp(8, 5, st("cmbAuswahl", 6)),
        sp(9, 6, st("cmbAuswahl", 10))};
    GridZeilen knddia {
        QStringLiteral("KNDDIA"), QStringLiteral("rxDIA"), 9, 2, 9, QStringLiteral("grdKNDDIA"), {}, 0, false};
    // Same elements and columns as DIA, but with the child's own text boxes and combos.
    knddia.spalten = {sp(2, 1, st("txtKNDDIA", 0)),
        sp(3, 2, st("cmbAuswahl", 8)),
        sp(4, 3, st("cmbAuswahl", 9)),
        sp(7, 4, st("txtKNDDIA", 3)),
        sp(8, 5, st("cmbAuswahl", 12)),
        sp(9, 6, st("cmbAuswahl", 13))};
    z.grids = {bps, knd, dia, knddia};

    z.schlüssel = kopfTabellen();
    // One table can serve two combos: the DIA grid offers 4 and 5 for elements 3 and 4, and again
    // 6 and 10 for elements 8 and 9.
    z.schlüssel << SchlüsselTabellen {tabelle("3014_XML_54_LOKALISATION", {4, 6}),
        tabelle("3014_XML_55_SICHERHEIT", {5, 10}),
        tabelle("3014_XML_33_KIND", {7}),
        tabelle("3014_XML_58_LOKALISATION_KIND", {8, 12}),
        tabelle("3014_XML_59_SICHERHEIT_KIND", {9, 13}),
        tabelle("3014_XML_20_ART_VERSORGUNG", {11}),
        tabelle("3014_XML_108_HINWEIS_KOSTENUEB", {14}),
        tabelle("3014_XML_SONSTIGE_REHAEMPFEHL", {15}),
        tabelle("3014_XML_INDIKATIONSGZ", {16})};
    z.pflicht = kopfPflicht(true);
    return z;
}

} // namespace

const DialogZeilen& AUFZeilen()
{
    static const DialogZeilen z = auf();
    return z;
}

FormularRegeln AUFFormularRegeln()
{
    FormularRegeln r;
    r.dialog = QStringLiteral("AUF_KV1");
    for (const char* n :
        {"txtKOP", "txtADM", "txtSAC", "txtVRS", "txtDIA", "txtBPS", "txtAUF", "txtKND", "txtKNDDIA", "txtLBS"})
        r.textFelder << QString::fromUtf8(n);
    r.gruppenKnöpfe = {QStringLiteral("DIA"), QStringLiteral("BPS"), QStringLiteral("KND"), QStringLiteral("KNDDIA")};
    const auto s = steuer;
    r.sicht = LBSRegel();
    // These controls mirror the KV conditions set in auf(): text boxes 0, 3 and 5 of txtAUF,
    // combos 15 and 16 and the ICD version. A frame has index -1 because it is named without an
    // array position.
    r.sicht << SichtRegel {s({{"lblADM", 2},
                               {"txtADM", 2},
                               {"lblAUF", 6},
                               {"cmbAuswahl", 15},
                               {"lblAUF", 7},
                               {"cmbAuswahl", 16},
                               {"lblAUF", 0},
                               {"txtAUF", 0},
                               {"lblAUF", 3},
                               {"txtAUF", 3},
                               {"lblAUF", 5},
                               {"txtAUF", 5},
                               {"frmLBS", -1},
                               {"frmDIA", -1},
                               {"frmBPS", -1}}),
        -1,
        -1,
        NurFamilie::KV}
            << SichtRegel {s({{"lblBPS", 6}, {"cmbAuswahl", 14}}), -1, 5, NurFamilie::Alle} << VorsatzwortRegel();
    return r;
}

} // namespace rehax
