// SPDX-License-Identifier: GPL-3.0-or-later
// The cancellations ABE_KV1 and ABK_RV1 as rows: the ABS segment by family and version, the key
// tables, the order of the segments and the fields by version and family.
#include "dialogs/rehabilitation/rehab_xml/zeilen_absage.h"

#include "dialogs/rehabilitation/rehab_xml/zeilen_bau.h"

namespace rehax
{

using namespace zeilenbau;

namespace
{

// Both forms take their data from here, so a change to the segment order reaches ABE and ABK
// alike. LBS is the one entry tied to the KV family.
ZeilenFormDaten formDaten(const char* dialog, const char* präfix, bool klinik)
{
    ZeilenFormDaten d = ZeilenFormDatenVon(dialog, präfix, klinik, {"txtLBS", "txtABS"});
    d.reihenfolge = {{QStringLiteral("ADM")},
        {QStringLiteral("VRS")},
        {QStringLiteral("LBS"), true, NurFamilie::KV},
        {QStringLiteral("ABS")}};
    d.heute = 2;
    return d;
}

DialogZeilen abe()
{
    DialogZeilen z;
    SegmentZeilen abs {QStringLiteral("ABS"), QStringLiteral("rxABS"), 5, 1, 4, {}, {}};
    // The number after the txtABS index is the combo index, and the key table has to carry the
    // same one: field 4 reads txtABS 2 with combo 5, and 3014_XML_20_ART_VERSORGUNG is registered
    // under 5 below.
    abs.felder = {d(2, "txtABS", 0, 2, 1),
        k(3, "txtABS", 1, 4, 2),
        k(4, "txtABS", 2, 5, 3, {{8, -1, NurFamilie::RV}}),
        f(5, "txtABS", 3, -1, {{9, -1, NurFamilie::KV}})};
    z.segmente = {admOhneICD(), lbsZeilen(3), abs};
    // The assignment replaces the whole list, so the form's own tables can only be appended after
    // it.
    z.schlüssel = kopfTabellen();
    z.schlüssel << tabelle("3014_XML_ABSAGEGRUENDE", {4}) << tabelle("3014_XML_20_ART_VERSORGUNG", {5});
    z.pflicht = kopfPflicht(false);
    return z;
}

DialogZeilen abk()
{
    DialogZeilen z;
    // The reason is the health insurer's field, the treatment kind the pension insurer's.
    SegmentZeilen abs {QStringLiteral("ABS"), QStringLiteral("rxABS"), 5, 0, 4, {}, {}};
    // Indexes are swapped against abe(): here the treatment kind sits at txtABS 1 with combo 4 and
    // the reason at txtABS 2 with combo 5, so rows can't be copied between the two.
    abs.felder
        = {d(2, "txtABS", 0, 2, 1), k(3, "txtABS", 2, 5, -1, KV), k(4, "txtABS", 1, 4, 3, {{8, -1, NurFamilie::RV}})};
    z.segmente = {admOhneICD(), lbsZeilen(3), abs};
    z.schlüssel = kopfTabellen();
    z.schlüssel << tabelle("3014_XML_20_ART_VERSORGUNG", {4}) << tabelle("3014_XML_ABSAGEGRUENDE_KTR", {5});
    z.pflicht = kopfPflicht(false);
    return z;
}

} // namespace

const DialogZeilen& ABEZeilen()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const DialogZeilen z = abe();
    return z;
}

const DialogZeilen& ABKZeilen()
{
    static const DialogZeilen z = abk();
    return z;
}

ZeilenFormDaten ABEFormDaten()
{
    ZeilenFormDaten d = formDaten("ABE_KV1", "ABE_KV", true);
    // Links rich text 1 to ABS field 5, the KV row that abe() adds at txtABS 3.
    d.richTexte = {{1, QStringLiteral("ABS"), 5}};
    return d;
}

ZeilenFormDaten ABKFormDaten()
{
    return formDaten("ABK_RV1", "ABK_RV", false);
}

FormularRegeln ABEFormularRegeln()
{
    FormularRegeln r;
    r.dialog = QStringLiteral("ABE_KV1");
    for (const char* n : {"txtKOP", "txtADM", "txtVRS", "txtLBS", "txtABS"})
        r.textFelder << QString::fromUtf8(n);
    const auto s = steuer;
    r.sicht = LBSRegel();
    // These limits repeat those of the rows in abe(): combo 5 goes with field 4 (8, RV), rtbText 1
    // with field 5 (9, KV). Change both places together, or a control and its field drift apart.
    r.sicht << SichtRegel {s({{"frmLBS", -1}}), -1, -1, NurFamilie::KV}
            << SichtRegel {s({{"lblABS", 2}, {"cmbAuswahl", 5}}), 8, -1, NurFamilie::RV}
            << SichtRegel {s({{"lblABS", 3}, {"rtbText", 1}}), 9, -1, NurFamilie::KV};
    r.falldaten = {{FalldatenRegel::Art::Combo, {QStringLiteral("cmbAuswahl"), 5}, 22}};
    return r;
}

FormularRegeln ABKFormularRegeln()
{
    FormularRegeln r;
    r.dialog = QStringLiteral("ABK_RV1");
    for (const char* n : {"txtKOP", "txtADM", "txtVRS", "txtABS", "txtLBS"})
        r.textFelder << QString::fromUtf8(n);
    const auto s = steuer;
    r.sicht << SichtRegel {s({{"lblABS", 1}, {"cmbAuswahl", 4}}), -1, -1, NurFamilie::RV}
            << SichtRegel {s({{"lblABS", 2}, {"cmbAuswahl", 5}, {"frmLBS", -1}}), -1, -1, NurFamilie::KV};
    // Combo 4 is the treatment kind here, while ABE has it at 5; the index must follow the key
    // table in abk().
    r.falldaten = {{FalldatenRegel::Art::Combo, {QStringLiteral("cmbAuswahl"), 4}, 22}};
    return r;
}

} // namespace rehax
