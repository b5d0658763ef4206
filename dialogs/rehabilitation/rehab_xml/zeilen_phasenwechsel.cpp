// SPDX-License-Identifier: GPL-3.0-or-later
// The phase-change request APW_KV1 and its answer AAP_KV1 as rows: their segments, key tables,
// mandatory fields and the order in which the form writes them.
#include "dialogs/rehabilitation/rehab_xml/zeilen_phasenwechsel.h"

#include "dialogs/rehabilitation/rehab_xml/zeilen_bau.h"

namespace rehax
{

using namespace zeilenbau;

namespace
{

DialogZeilen apw()
{
    DialogZeilen z;
    SegmentZeilen ver {QStringLiteral("VER"), QStringLiteral("rxVER_APW"), 20, 0, 11, {}, {}};
    ver.felder = {k(6, "txtVER", 1, 4, 5), d(12, "txtVER", 0, 3, 11)};
    ver.zusatz = {{1, st("txtAnzeigeDatum", 3)}};
    z.segmente = {admOhneICD(), ver, lbsZeilen(2)};
    z.schlüssel = kopfTabellen();
    z.schlüssel << tabelle("3014_XML_INDIKATIONSGZ", {4});
    z.pflicht = kopfPflicht(false);
    return z;
}

DialogZeilen aap()
{
    DialogZeilen z;
    // The reason is written also when it is empty.
    SegmentZeilen ver {QStringLiteral("VER"), QStringLiteral("rxVER_AAP"), 20, 1, 11, {}, {}};
    ver.felder = {k(2, "txtVER", 1, 4, 1), f(5, "txtVER", 3, 4), d(7, "txtVER", 2, 4, 6), d(12, "txtVER", 0, 3, 11)};
    ver.felder[1].markieren = st("rtbText", 1);
    z.segmente = {admOhneICD(), ver, lbsZeilen(2)};
    z.schlüssel = kopfTabellen();
    z.schlüssel << tabelle("3014_XML_199_ZUSTIMMUNGSKENNZE", {4});
    z.pflicht = kopfPflicht(false);
    return z;
}

} // namespace

const DialogZeilen& APWZeilen()
{
    static const DialogZeilen z = apw();
    return z;
}

const DialogZeilen& AAPZeilen()
{
    static const DialogZeilen z = aap();
    return z;
}

ZeilenFormDaten APWFormDaten()
{
    ZeilenFormDaten d = ZeilenFormDatenVon("APW_KV1", "APW_KV", true, {"txtLBS", "txtVER"});
    // The living donor is written whatever the family once one of its fields is filled.
    d.reihenfolge
        = {{QStringLiteral("ADM")}, {QStringLiteral("VRS")}, {QStringLiteral("VER")}, {QStringLiteral("LBS"), true}};
    d.heute = 3;
    return d;
}

ZeilenFormDaten AAPFormDaten()
{
    ZeilenFormDaten d = ZeilenFormDatenVon("AAP_KV1", "AAP_KV", false, {"txtLBS", "txtVER"});
    d.reihenfolge
        = {{QStringLiteral("ADM")}, {QStringLiteral("VRS")}, {QStringLiteral("VER")}, {QStringLiteral("LBS"), true}};
    d.richTexte = {{1, QStringLiteral("VER"), 5}};
    d.heute = 4;
    return d;
}

} // namespace rehax
