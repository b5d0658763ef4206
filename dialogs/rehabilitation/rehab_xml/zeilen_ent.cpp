// SPDX-License-Identifier: GPL-3.0-or-later
// The discharge message ENT_KV1 as rows: its segments, grids, key tables, mandatory fields and
// the fields by version and family.
#include "dialogs/rehabilitation/rehab_xml/zeilen_bau.h"

namespace rehax
{

using namespace zeilenbau;

namespace
{

// Describes the discharge message as data and states which controls are shown for which version
// and family. ent() collects segments, grids, key tables and mandatory fields into one
// DialogZeilen, which ENTZeilen() builds once and then shares. ENTFormularRegeln() supplies the
// matching form side: the text arrays, the grid groups and the visibility rules. Both sides name
// the same controls by array and index, and a restricted field can carry its limits in its row and
// again in a visibility rule, so a change to one calls for a look at the other.
DialogZeilen ent()
{
    DialogZeilen z;
    const SegmentZeilen lbs = lbsZeilen(7);

    // The times are written without ":" and shown as "hh:mm" (code of the dialog).
    SegmentZeilen etl {QStringLiteral("ETL"), QStringLiteral("rxETL_KV"), 12, 1, 11, {}, {}};
    // The trailing lists restrict a row by version, with -1 as an open end, and optionally by
    // family. Element 9 has two ranges, up to 5 and from 7; no version can meet both, so they are
    // alternatives and leave a gap at 6. Element 12 needs version 7 or later and the family KV.
    etl.felder = {k(2, "txtETL", 0, 9, 1),
        k(3, "txtETL", 1, 10, 2),
        k(4, "txtETL", 2, 11, 3),
        f(5, "txtETL", 3, 4, KV),
        d(6, "txtETL", 4, 5, 5),
        f(7, "txtETL", 5, 6, {{-1, 5}}),
        d(8, "txtETL", 6, 6, 7),
        f(9, "txtETL", 7, 8, {{-1, 5}, {7, -1}}),
        f(10, "txtETL", 8, 9, {{-1, 4}}),
        k(11, "txtETL", 9, 15, 10, {{6, -1}}),
        d(12, "txtETL", 10, 9, 11, {{7, -1, NurFamilie::KV}})};
    z.segmente = {admZeilen(), lbs, etl};

    GridZeilen bps {QStringLiteral("BPS"), QStringLiteral("rxBPS"), 30, 2, 29, {}, {}, 7, true};
    // Each column row gives element, grid column and control, so element order and column order
    // are independent: element 3 is shown in column 7, while element 5 fills column 1.
    bps.spalten = {sp(3, 7, st("cmbAuswahl", 14), {{-1, 5}}),
        sp(5, 1, st("txtBPS", 0)),
        sp(8, 2, st("txtBPS", 1)),
        sp(10, 6, st("txtAnzeigeDatum", 8)),
        sp(11, 4, st("txtBPS", 3)),
        sp(14, 5, st("txtBPS", 4)),
        sp(25, 3, st("txtBPS", 2)),
        sp(28, 8, st("txtAnzeigeDatum", 10), {{7, -1}}),
        sp(29, 9, st("txtAnzeigeDatum", 11), {{7, -1}})};
    GridZeilen knd {QStringLiteral("KND"), QStringLiteral("rxKND"), 12, 2, 11, {}, {}, 7, true};
    // kindSpalten(2) supplies the first columns; the rows for elements 9 to 11 are added to its
    // result before the whole list is assigned.
    knd.spalten = kindSpalten(2) << sp(9, 3, st("txtKND", 2)) << sp(10, 8, st("txtAnzeigeDatum", 12))
                                 << sp(11, 9, st("txtAnzeigeDatum", 13));
    // For RV and MV the secondary columns and the result count as empty and are not written.
    GridZeilen dia {QStringLiteral("DIA"), QStringLiteral("rxDIA"), 9, 1, 9, {}, {}, 7, false, true};
    // Elements 8 and 9 use their own combos 12 and 13 beside 4 and 5 of elements 3 and 4, so both
    // pairs can hold different choices in the same grid row.
    dia.spalten = {sp(2, 1, st("txtDIA", 0)),
        sp(3, 2, st("cmbAuswahl", 4)),
        sp(4, 3, st("cmbAuswahl", 5)),
        sp(5, 7, st("cmbAuswahl", 6), KV),
        sp(7, 4, st("txtDIA", 3), KV),
        sp(8, 5, st("cmbAuswahl", 12), KV),
        sp(9, 6, st("cmbAuswahl", 13), KV)};
    GridZeilen mas {QStringLiteral("MAS"), QStringLiteral("rxMAS_ETL"), 6, 1, 5, {}, {}, 2, false};
    mas.spalten = {sp(2, 1, st("txtMAS", 0)), sp(5, 2, st("txtMAS", 1))};
    GridZeilen emp {QStringLiteral("EMP"), QStringLiteral("rxEMP"), 2, 1, 2, {}, {}, 1, true};
    emp.spalten = {sp(2, 1, st("cmbAuswahl", 8))};
    GridZeilen anw {QStringLiteral("ANW"), QStringLiteral("rxANW"), 3, 1, 3, {}, {}, 1, false};
    anw.spalten = {sp(2, 1, st("txtAnzeigeDatum", 3)), sp(3, 2, st("txtAnzeigeDatum", 4))};
    z.grids = {bps, knd, dia, mas, emp, anw};

    z.schlüssel = kopfTabellen();
    // One table can serve several combos: localisation feeds 4 and 12 and certainty feeds 5 and
    // 13, the two pairs of the diagnosis grid. A further combo with the same keys only needs its
    // number in the list.
    z.schlüssel << SchlüsselTabellen {tabelle("3014_XML_54_LOKALISATION", {4, 12}),
        tabelle("3014_XML_55_SICHERHEIT", {5, 13}),
        tabelle("3014_XML_52_BEHANDLUNGSERGEBNI", {6}),
        tabelle("3014_XML_33_KIND", {7}),
        tabelle("3014_XML_76_EMPFEHLUNG", {8}),
        tabelle("3014_XML_15_ARBEITSFÄHIGKEIT", {9}),
        tabelle("3014_XML_87_ENTLASSUNGSFORM", {10}),
        tabelle("3014_XML_20_ART_VERSORGUNG", {11}),
        tabelle("3014_XML_108_HINWEIS_KOSTENUEB", {14}),
        tabelle("3014_XML_NACHSORGEEMPFEHLUNG", {15})};
    z.pflicht = kopfPflicht(true);
    return z;
}

} // namespace

const DialogZeilen& ENTZeilen()
{
    // Built on the first call; later calls return the same constant object.
    static const DialogZeilen z = ent();
    return z;
}

FormularRegeln ENTFormularRegeln()
{
    FormularRegeln r;
    r.dialog = QStringLiteral("ENT_KV1");
    for (const char* n :
        {"txtKOP", "txtADM", "txtVRS", "txtBPS", "txtKND", "txtETL", "txtDIA", "txtMAS", "txtEMP", "txtANW", "txtLBS"})
        r.textFelder << QString::fromUtf8(n);
    // These names repeat the first argument of the grids in ent(), though in another order; a grid
    // renamed there has to be renamed here as well.
    r.gruppenKnöpfe = {QStringLiteral("MAS"),
        QStringLiteral("BPS"),
        QStringLiteral("KND"),
        QStringLiteral("EMP"),
        QStringLiteral("DIA"),
        QStringLiteral("ANW")};
    const auto s = steuer;
    const auto alle = NurFamilie::Alle;
    // Assigned first, because the rules below are appended to this list and a later assignment
    // would drop them.
    r.sicht = LBSRegel();
    // Each rule lists its controls, then lowest version, highest version and family. A label, its
    // box and its date picker stand in one rule so that they appear and vanish together:
    // lblETL(10), txtAnzeigeDatum(9) and dtpDatumsBox(9) need version 7 or later and KV, the same
    // limits as the row of element 12. Frames carry -1 where the others have an array index.
    r.sicht << SichtRegel {s({{"lblETL", 3}, {"txtETL", 3}}), -1, -1, NurFamilie::KV}
            << SichtRegel {s({{"lblETL", 8}, {"txtETL", 8}}), -1, 5, alle}
            << SichtRegel {s({{"lblETL", 5}, {"txtETL", 5}}), -1, 6, alle}
            << SichtRegel {s({{"lblETL", 9}, {"cmbAuswahl", 15}}), 6, -1, NurFamilie::RV}
            << SichtRegel {s({{"lblETL", 10}, {"txtAnzeigeDatum", 9}, {"dtpDatumsBox", 9}}), 7, -1, NurFamilie::KV}
            << SichtRegel {s({{"frmLBS", -1}, {"frmMAS", -1}, {"frmEMP", -1}}), -1, -1, NurFamilie::KV}
            << SichtRegel {s({{"lblDIA", 2},
                               {"cmbAuswahl", 6},
                               {"lblDIA", 3},
                               {"txtDIA", 3},
                               {"lblDIA", 4},
                               {"cmbAuswahl", 12},
                               {"lblDIA", 5},
                               {"cmbAuswahl", 13}}),
                   -1,
                   -1,
                   NurFamilie::KV}
            << SichtRegel {s({{"lblBPS", 6}, {"cmbAuswahl", 14}}), -1, 5, alle}
            << SichtRegel {s({{"lblBPS", 7},
                               {"txtAnzeigeDatum", 10},
                               {"dtpDatumsBox", 10},
                               {"lblBPS", 8},
                               {"txtAnzeigeDatum", 11},
                               {"dtpDatumsBox", 11},
                               {"lblKND", 7},
                               {"txtAnzeigeDatum", 12},
                               {"dtpDatumsBox", 12},
                               {"lblKND", 8},
                               {"txtAnzeigeDatum", 13},
                               {"dtpDatumsBox", 13}}),
                   7,
                   -1,
                   alle}
            << VorsatzwortRegel();
    return r;
}

} // namespace rehax
