// SPDX-License-Identifier: GPL-3.0-or-later
// The extension request ATV_KV1 and its answer AAV_KV1 as rows: their segments, grids, key
// tables, mandatory fields, row editors and the fields by version and family.
#include "dialogs/rehabilitation/rehab_xml/zeilen_verlaengerung.h"

#include "dialogs/rehabilitation/rehab_xml/rehax_intern.h"
#include "dialogs/rehabilitation/rehab_xml/zeilen_bau.h"
#include "platform/ui/msg_box.h"

namespace rehax
{

using namespace zeilenbau;

namespace
{

/// The person columns the request and the answer share: companion (BPS) and child (KND).
GridZeilen bpsZeilen(int datum, int art, int artSpalte, int prüfSpalten)
{
    // In both calls `prüfSpalten` is one less than `artSpalte`, so the columns that are checked
    // end before the companion's kind.
    GridZeilen bps {QStringLiteral("BPS"), QStringLiteral("rxBPS"), 30, 2, 27, {}, {}, prüfSpalten, true};
    // The columns follow the order of the editor, not of the elements: the prefix word is element
    // 25 but column 3. The kind, element 26, exists from version 7 for KV.
    bps.spalten = {sp(5, 1, st("txtBPS", 0)),
        sp(8, 2, st("txtBPS", 1)),
        sp(25, 3, st("txtBPS", 2)),
        sp(11, 4, st("txtBPS", 3)),
        sp(14, 5, st("txtBPS", 4)),
        sp(10, 6, st("txtAnzeigeDatum", datum)),
        sp(26, artSpalte, st("cmbAuswahl", art), {{7, -1, NurFamilie::KV}})};
    return bps;
}

// Unlike the companion, all seven columns are checked, the treatment flag in column 7 included.
// Element 9 stands in column 3 so that child and companion share the order of the name columns.
GridZeilen kndZeilen(int datum, int kind)
{
    GridZeilen knd {QStringLiteral("KND"), QStringLiteral("rxKND"), 12, 2, 9, {}, {}, 7, true};
    knd.spalten = {sp(2, 1, st("txtKND", 0)),
        sp(3, 2, st("txtKND", 1)),
        sp(9, 3, st("txtKND", 2)),
        sp(4, 4, st("txtKND", 3)),
        sp(5, 5, st("txtKND", 4)),
        sp(6, 6, st("txtAnzeigeDatum", datum)),
        sp(7, 7, st("cmbAuswahl", kind))};
    return knd;
}

/// A THE segment of the addiction therapy: the therapy kind and its count.
SegmentZeilen theZeilen(int feld, int combo)
{
    SegmentZeilen the {QStringLiteral("THE"), QStringLiteral("rxTHE"), 3, 1, 2, {}, {}};
    // The kind takes box `feld` and the count the next one, so callers step by two: 0 uses boxes 0
    // and 1, 2 uses boxes 2 and 3.
    the.felder = {k(2, "txtTHE", feld, combo, 1), f(3, "txtTHE", feld + 1, 2)};
    return the;
}

// Each combo and date box number has to be unique within the dialog, since VER, the grids and the
// therapy segments draw on the same control arrays.
DialogZeilen atv()
{
    DialogZeilen z;
    // Both layouts of VER in one row: the old period fields up to version 3, the fields of the
    // treatment kinds from version 4.
    const QList<Bedingung> bis3 {{-1, 3}};
    // A condition reads from version, to version, family, with -1 for an open end.
    const QList<Bedingung> ab4 {{4, -1}};
    const QList<Bedingung> rvAb4 {{4, -1, NurFamilie::RV}};
    SegmentZeilen ver {QStringLiteral("VER"), QStringLiteral("rxVER_ATV"), 20, 1, 19, {}, {}};
    // Several conditions on one field are alternatives: element 16 applies from version 9 for
    // every family or from version 4 for RV. A KV request in version 4 thus has elements 6, 9, 11
    // to 15 and 17; for RV 16 and 18 to 20 come on top. Elements 11 and 12 exist in version 4
    // alone.
    ver.felder = {f(3, "txtVER", 0, -1, bis3),
        d(4, "txtVER", 1, 2, -1, bis3),
        k(6, "txtVER", 2, 4, 5, {{-1, 5}, {-1, -1, NurFamilie::RV}}),
        k(9, "txtVER", 3, 5, 8),
        k(11, "txtVER", 8, 12, -1, {{4, 4}}),
        d(12, "txtVER", 9, 8, -1, {{4, 4}}),
        f(13, "txtVER", 4, 12, ab4),
        d(14, "txtVER", 5, 6, 13, ab4),
        f(15, "txtVER", 6, 14, ab4),
        f(16, "txtVER", 10, 15, {{9, -1}, {4, -1, NurFamilie::RV}}),
        d(17, "txtVER", 7, 7, 16, ab4),
        k(18, "txtVER", 13, 15, 17, rvAb4),
        f(19, "txtVER", 11, 18, rvAb4),
        d(20, "txtVER", 12, 9, 19, rvAb4)};
    // THE occurs twice, once per therapy kind, with boxes 0 and 1 on combo 13 and boxes 2 and 3 on
    // combo 14.
    z.segmente = {admZeilen(), lbsZeilen(4), ver, theZeilen(0, 13), theZeilen(2, 14)};

    // A diagnosis is written when the diagnosis, its side, certainty or result is filled; the
    // first row always.
    GridZeilen dia {QStringLiteral("DIA"), QStringLiteral("rxDIA"), 9, 1, 9, {}, {}, 7, false, false, true};
    // Columns 4 to 6, the secondary diagnosis, are left out: a later row with nothing but these
    // filled is not written.
    dia.prüfListe = {1, 2, 3, 7};
    // The result is element 5 but stands last, in column 7, behind the secondary diagnosis. The
    // elements 7 to 9 are limited to KV, as are their controls in ATVFormularRegeln.
    dia.spalten = {sp(2, 1, st("txtDIA", 0)),
        sp(3, 2, st("cmbAuswahl", 7)),
        sp(4, 3, st("cmbAuswahl", 8)),
        sp(5, 7, st("cmbAuswahl", 6)),
        sp(7, 4, st("txtDIA", 3), KV),
        sp(8, 5, st("cmbAuswahl", 9), KV),
        sp(9, 6, st("cmbAuswahl", 10), KV)};
    z.grids = {dia, bpsZeilen(3, 16, 7, 6), kndZeilen(5, 11)};

    z.schlüssel = kopfTabellen();
    // A table used by two controls lists both combos: localisation and certainty serve the primary
    // diagnosis (7, 8) and the secondary one (9, 10), the therapy kind both THE segments.
    z.schlüssel << SchlüsselTabellen {tabelle("3014_XML_INDIKATIONSGZ", {4}),
        tabelle("3014_XML_20_ART_VERSORGUNG", {5}),
        tabelle("3014_XML_52_BEHANDLUNGSERGEBNI", {6}),
        tabelle("3014_XML_54_LOKALISATION", {7, 9}),
        tabelle("3014_XML_55_SICHERHEIT", {8, 10}),
        tabelle("3014_XML_33_KIND", {11}),
        tabelle("3014_XML_SPEZIIFIKATION_MITTEI", {12}),
        tabelle("3014_XML_165_THERAPIEART", {13, 14}),
        tabelle("3014_XML_BEHANDLUNGSRHYTHMUS", {15}),
        tabelle("3014_XML_ART_BEGLEITPERSON", {16})};
    z.pflicht = kopfPflicht(false);
    return z;
}

// The numbering is the dialog's own: the treatment kind is combo 12 here and 5 in the request, so
// rows cannot be copied between the two without renumbering.
DialogZeilen aav()
{
    DialogZeilen z;
    const SegmentZeilen adm = admOhneICD();

    // The three layouts of VER: below version 5, from version 5 for RV/MV, from version 5 for KV.
    const QList<Bedingung> bis4 {{-1, 4}};
    const QList<Bedingung> ab5 {{5, -1}};
    const QList<Bedingung> rvAb5 {{5, -1, NurFamilie::RV}};
    SegmentZeilen ver {QStringLiteral("VER"), QStringLiteral("rxVER_AAV"), 20, 1, 19, {}, {}};
    // For version 5 the families part: KV has elements 6 and 8, RV has 16 and 18 to 20 instead.
    // Element 9 carries no condition. The order of this list matters beyond the form, because
    // element 5 is addressed below by its index 3; a row inserted before it would move the marking
    // to another field.
    ver.felder = {k(2, "txtVER", 0, 6, 1),
        f(3, "txtVER", 4, -1, bis4),
        d(4, "txtVER", 5, 2, -1, bis4),
        f(5, "txtVER", 1, 4),
        k(6, "txtVER", 6, 5, 5, {{-1, 4}, {5, 5, NurFamilie::KV}}),
        d(7, "txtVER", 2, 3, 6),
        f(8, "txtVER", 3, 7, {{-1, 4}, {5, -1, NurFamilie::KV}}),
        k(9, "txtVER", 18, 12, -1),
        f(10, "txtVER", 7, -1, bis4),
        k(11, "txtVER", 8, 7, -1, {{4, 4}}),
        d(12, "txtVER", 9, 6, -1, {{4, 4}}),
        f(13, "txtVER", 11, 12, ab5),
        d(14, "txtVER", 13, 9, 13, ab5),
        f(15, "txtVER", 12, 14, ab5),
        f(16, "txtVER", 14, 15, {{5, -1, NurFamilie::RV}, {9, -1}}),
        d(17, "txtVER", 10, 8, 16, ab5),
        k(18, "txtVER", 17, 11, 17, rvAb5),
        f(19, "txtVER", 15, 18, rvAb5),
        d(20, "txtVER", 16, 10, 19, rvAb5)};
    // The reason is named by its rich-text box.
    ver.felder[3].markieren = st("rtbText", 1);
    z.segmente = {adm, lbsZeilen(5), ver, theZeilen(0, 9), theZeilen(2, 10)};

    // The answer has one column more than the request: the cost note takes column 7, the kind
    // moves to 8 and the checked columns grow to 7, so a filled cost note counts where the kind
    // does not.
    GridZeilen bps = bpsZeilen(4, 13, 8, 7);
    // The row names its grid column itself, so standing first in the list does not make it the
    // first column.
    bps.spalten.insert(0, sp(3, 7, st("cmbAuswahl", 4)));
    z.grids = {bps, kndZeilen(7, 8)};

    z.schlüssel = kopfTabellen();
    z.schlüssel << SchlüsselTabellen {tabelle("3014_XML_199_ZUSTIMMUNGSKENNZE", {6}),
        tabelle("3014_XML_108_HINWEIS_KOSTENUEB", {4}),
        tabelle("3014_XML_INDIKATIONSGZ", {5}),
        tabelle("3014_XML_SPEZIIFIKATION_MITTEI", {7}),
        tabelle("3014_XML_33_KIND", {8}),
        tabelle("3014_XML_165_THERAPIEART", {9, 10}),
        tabelle("3014_XML_BEHANDLUNGSRHYTHMUS", {11}),
        tabelle("3014_XML_20_ART_VERSORGUNG", {12}),
        tabelle("3014_XML_ART_BEGLEITPERSON", {13})};
    // Written out here instead of taken from kopfPflicht; box 2 of the header is not mandatory.
    z.pflicht = {{st("txtKOP", 0), QStringLiteral("Erstellungsdatum")},
        {st("txtKOP", 1), QStringLiteral("IK Kostenträger")},
        {st("txtKOP", 3), QStringLiteral("IK Klinik")}};
    return z;
}

// Decoded as UTF-8 because titles such as "Kostenüber." contain umlauts.
QStringList titel(std::initializer_list<const char*> t)
{
    QStringList l;
    for (const char* s : t)
        l << QString::fromUtf8(s);
    return l;
}

} // namespace

// Built once on first use; the reference stays valid until the program ends.
const DialogZeilen& ATVZeilen()
{
    static const DialogZeilen z = atv();
    return z;
}

const DialogZeilen& AAVZeilen()
{
    static const DialogZeilen z = aav();
    return z;
}

// Positions count from 0 here but from 1 in the grid rows, where column 0 lies before the data:
// the birth date is position 5 here and column 6 in bpsZeilen. Combo and date box numbers have to
// match those in atv() and aav(). The closing list has one number per title, so a new title needs
// its number at the same place.
QList<GruppenSpalten> VerlängerungGruppen(const QString& dialog)
{
    const QString kind = QStringLiteral("3014_XML_33_KIND");
    const QString art = QStringLiteral("3014_XML_ART_BEGLEITPERSON");
    const QStringList person = titel({"Nachname", "Vorname", "Vorsatz", "Zusatz", "Titel", "Geburtsdatum"});
    if (dialog == QLatin1String("ATV_KV1")) {
        // The companion's kind alone does not hold a deletion; the child's does.
        GruppenSpalten bps {QStringLiteral("BPS"),
            person + titel({"Art"}),
            {{6, 16, art}},
            {{5, 3}},
            0,
            {},
            {},
            0,
            false,
            false,
            {45, 45, 20, 20, 20, 8, 0}};
        // The child's flag is position 6 on combo 11 and its birth date box 5, the numbers that
        // atv() passes to kndZeilen.
        GruppenSpalten knd {QStringLiteral("KND"),
            person + titel({"Behandlungsbeduerftig"}),
            {{6, 11, kind}},
            {{5, 5}},
            0,
            {},
            {},
            2,
            true,
            false,
            {45, 45, 20, 20, 20, 8, 1}};
        // Position 1 with combo 7 is column 2 of the DIA grid, and position 6 with combo 6 is the
        // result in column 7. There is no date, hence the empty list after the combos.
        GruppenSpalten dia {QStringLiteral("DIA"),
            titel({"Diagnose",
                "Lok.",
                "Sicherheit",
                "Sek. Diagnose",
                "Sek. Lok.",
                "Sek. Sicherheit",
                "Behandlungsergebnis"}),
            {{1, 7, QStringLiteral("3014_XML_54_LOKALISATION")},
                {2, 8, QStringLiteral("3014_XML_55_SICHERHEIT")},
                {4, 9, QStringLiteral("3014_XML_54_LOKALISATION")},
                {5, 10, QStringLiteral("3014_XML_55_SICHERHEIT")},
                {6, 6, QStringLiteral("3014_XML_52_BEHANDLUNGSERGEBNI")}},
            {},
            0,
            {},
            {},
            0,
            true,
            true,
            {6, 0, 0, 6, 0, 0, 0}};
        return {dia, bps, knd};
    }
    // Both extra columns of the companion are combos: position 6, the cost note, on combo 4 and
    // position 7, the kind, on combo 13.
    if (dialog == QLatin1String("AAV_KV1")) {
        // A companion is taken over only with a first name.
        GruppenSpalten bps {QStringLiteral("BPS"),
            person + titel({"Kostenüber.", "Art"}),
            {{6, 4, QStringLiteral("3014_XML_108_HINWEIS_KOSTENUEB")}, {7, 13, art}},
            {{5, 4}},
            1,
            {},
            {},
            1,
            false,
            false,
            {45, 45, 20, 20, 20, 8, 0, 0}};
        GruppenSpalten knd {QStringLiteral("KND"),
            person + titel({"Behandlungsbeduerftig"}),
            {{6, 8, kind}},
            {{5, 7}},
            0,
            {},
            {},
            2,
            true,
            false,
            {45, 45, 20, 20, 20, 8, 1}};
        return {bps, knd};
    }
    // Other dialogs have no row editors from here.
    return {};
}

// Takes over what is still typed into the row editors. False means that one of them refused its
// row and the user has been told; rows of groups handled before it remain taken over. Every
// pointer in the map has to be set.
bool OffeneZeilenÜbernehmen(QWidget* form, const std::map<QString, std::unique_ptr<GruppenEditor>>& gruppen)
{
    for (const auto& [tag, g] : gruppen) {
        bool offen = false;
        // One filled box is enough to call the row open, so the search ends there. The boxes are
        // found by name, "txt" plus the tag, which ties the tags to the names of the controls.
        for (int i = 0; i < g->spalten().titel.size() && !offen; ++i)
            offen = !intern::textVon(intern::steuerelement(form, QStringLiteral("txt") + tag, i)).isEmpty();
        // The order of the two tests matters: an editor with empty boxes is passed over without a
        // call to Übernehmen, and a result above 0 counts as taken over.
        if (!offen || g->Übernehmen() > 0)
            continue;
        platform::ui::MsgBox(QStringLiteral("Sie haben noch eine Tabellenzeile im Änderungszugriff!"),
            platform::ui::MsgBoxStyle::Exclamation,
            QStringLiteral("Tabellenzeile übernehmen"));
        return false;
    }
    return true;
}

// States by version and family which controls belong to the form, next to the conditions in atv()
// that decide about the elements. Both have to be changed together.
FormularRegeln ATVFormularRegeln()
{
    FormularRegeln r;
    r.dialog = QStringLiteral("ATV_KV1");
    for (const char* n : {"txtKOP", "txtADM", "txtVRS", "txtLBS", "txtVER", "txtDIA", "txtTHE", "txtBPS", "txtKND"})
        r.textFelder << QString::fromUtf8(n);
    // These tags are the same as those of the groups that VerlängerungGruppen returns for this
    // dialog.
    r.gruppenKnöpfe = {QStringLiteral("DIA"), QStringLiteral("BPS"), QStringLiteral("KND")};
    const auto s = steuer;
    const auto alle = NurFamilie::Alle;
    r.sicht = LBSRegel();
    // Ranges may overlap: for KV in version 4 the frames 0 to 3 all apply, in version 5 frame 2
    // drops out, from version 6 frame 3 as well. Combo 15 belongs to element 18, txtDIA 3 with
    // combos 9 and 10 to the KV columns of the diagnosis, and combo 16 to the companion's kind
    // from version 7.
    r.sicht << SichtRegel {s({{"frmReha", 0}, {"frmReha", 1}}), 4, -1, alle}
            << SichtRegel {s({{"frmReha", 2}}), -1, 4, NurFamilie::KV}
            << SichtRegel {s({{"frmReha", 3}}), 4, 5, NurFamilie::KV}
            << SichtRegel {s({{"frmReha", 4}, {"frmTHE", -1}, {"lblVER", 13}, {"cmbAuswahl", 15}}),
                   -1,
                   -1,
                   NurFamilie::RV}
            << SichtRegel {s({{"frmLBS", -1},
                               {"lblDIA", 13},
                               {"txtDIA", 3},
                               {"lblDIA", 14},
                               {"cmbAuswahl", 9},
                               {"lblDIA", 15},
                               {"cmbAuswahl", 10}}),
                   -1,
                   -1,
                   NurFamilie::KV}
            << VorsatzwortRegel() << SichtRegel {s({{"lblBPS", 6}, {"cmbAuswahl", 16}}), 7, -1, NurFamilie::KV};
    // Combo 5 is the treatment kind and combo 4 is filled from the table 3014_XML_INDIKATIONSGZ;
    // renumbering them in atv() has to reach this list too.
    r.falldaten = {{FalldatenRegel::Art::Jahr, {QStringLiteral("txtADM"), 2}, 21},
        {FalldatenRegel::Art::Combo, {QStringLiteral("cmbAuswahl"), 5}, 22},
        {FalldatenRegel::Art::Combo, {QStringLiteral("cmbAuswahl"), 4}, 23}};
    return r;
}

// There is no txtDIA and no DIA button, since the answer has no diagnosis grid.
FormularRegeln AAVFormularRegeln()
{
    FormularRegeln r;
    r.dialog = QStringLiteral("AAV_KV1");
    for (const char* n : {"txtKOP", "txtADM", "txtVRS", "txtLBS", "txtVER", "txtTHE", "txtBPS", "txtKND"})
        r.textFelder << QString::fromUtf8(n);
    r.gruppenKnöpfe = {QStringLiteral("BPS"), QStringLiteral("KND")};
    const auto s = steuer;
    const auto alle = NurFamilie::Alle;
    r.sicht = LBSRegel();
    // The frames 0 and 1 start with version 5, where the elements 13 to 15 and 17 begin, one
    // version later than in the request. Combo 11 belongs to element 18 and combo 13 to the
    // companion's kind.
    r.sicht << SichtRegel {s({{"frmReha", 0}, {"frmReha", 1}}), 5, -1, alle}
            << SichtRegel {s({{"frmReha", 2}}), -1, 5, NurFamilie::KV}
            << SichtRegel {s({{"lblVER", 5}, {"txtVER", 3}, {"frmLBS", -1}}), -1, -1, NurFamilie::KV}
            << SichtRegel {s({{"lblVER", 4}, {"cmbAuswahl", 5}}), -1, 6, NurFamilie::KV}
            << SichtRegel {s({{"lblVER", 8},
                               {"cmbAuswahl", 7},
                               {"lblVER", 9},
                               {"txtAnzeigeDatum", 6},
                               {"dtpDatumsBox", 6}}),
                   4,
                   5,
                   alle}
            << SichtRegel {s({{"frmReha", 4}, {"frmTHE", -1}, {"lblVER", 17}, {"cmbAuswahl", 11}}),
                   -1,
                   -1,
                   NurFamilie::RV}
            << VorsatzwortRegel() << SichtRegel {s({{"lblBPS", 7}, {"cmbAuswahl", 13}}), 7, -1, NurFamilie::KV};
    // The same number 22 goes with the treatment kind in the request, there on combo 5; here that
    // is combo 12.
    r.falldaten = {{FalldatenRegel::Art::Combo, {QStringLiteral("cmbAuswahl"), 12}, 22}};
    return r;
}

} // namespace rehax
