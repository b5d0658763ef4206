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

/// ADM of the requests and answers without the ICD version.
SegmentZeilen admOhneICD()
{
    SegmentZeilen adm {QStringLiteral("ADM"), QStringLiteral("rxADM_ALL"), 6, 0, 2, {}, {}};
    adm.felder = {k(2, "txtADM", 0, 2, 1), f(3, "txtADM", 1, 2)};
    return adm;
}

const QStringList& leeren()
{
    static const QStringList l {QStringLiteral("txtKOP"),
        QStringLiteral("txtADM"),
        QStringLiteral("txtVRS"),
        QStringLiteral("txtLBS"),
        QStringLiteral("txtVER"),
        QStringLiteral("txtAnzeigeDatum"),
        QStringLiteral("rtbText")};
    return l;
}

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
    ZeilenFormDaten d;
    d.dialog = QStringLiteral("APW_KV1");
    d.präfix = QStringLiteral("APW_KV");
    d.klinikSendet = true;
    // The living donor is written whatever the family once one of its fields is filled.
    d.reihenfolge
        = {{QStringLiteral("ADM")}, {QStringLiteral("VRS")}, {QStringLiteral("VER")}, {QStringLiteral("LBS"), true}};
    d.heute = 3;
    d.felderLeeren = leeren();
    return d;
}

ZeilenFormDaten AAPFormDaten()
{
    ZeilenFormDaten d;
    d.dialog = QStringLiteral("AAP_KV1");
    d.präfix = QStringLiteral("AAP_KV");
    d.klinikSendet = false;
    d.reihenfolge
        = {{QStringLiteral("ADM")}, {QStringLiteral("VRS")}, {QStringLiteral("VER")}, {QStringLiteral("LBS"), true}};
    d.richTexte = {{1, QStringLiteral("VER"), 5}};
    d.heute = 4;
    d.felderLeeren = leeren();
    return d;
}

} // namespace rehax
