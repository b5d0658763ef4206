// SPDX-License-Identifier: GPL-3.0-or-later
// The co-payment credit and refund, the change, the interruption and the notification request
// as rows: their segments by version and family, key tables and order.
#include "dialogs/rehabilitation/rehab_xml/zeilen_meldungen.h"

#include "dialogs/rehabilitation/rehab_xml/zeilen_bau.h"

namespace rehax
{

using namespace zeilenbau;

namespace
{

// Holds four small messages that share one pattern. A builder such as zgr() lists the segments,
// key tables and mandatory fields, a matching ...Zeilen() function keeps that result as one
// constant object, and a ...FormDaten() function tells the form which arrays it has and in which
// order the segments stand. The two halves are joined by names and numbers alone: segment names,
// combo numbers and date box numbers have to agree between builder and form data.
DialogZeilen zgr()
{
    DialogZeilen z;
    SegmentZeilen rec {QStringLiteral("REC"), QStringLiteral("rxREC"), 13, 1, 10, {}, {}};
    rec.felder = {f(2, "txtREC", 1, 1),
        d(3, "txtREC", 2, 2, 2),
        k(4, "txtREC", 4, 5, 3),
        f(9, "txtREC", 3, 8),
        k(10, "txtREC", 6, 4, 9),
        f(11, "txtREC", 0, 10),
        f(12, "txtREC", 5, -1, {{-1, 4}})};
    z.segmente = {admOhneICD(), lbsZeilen(3), rec};
    z.schlüssel = kopfTabellen();
    z.schlüssel << tabelle("3014_XML_WAEHRUNG", {4}) << tabelle("3014_XML_150_RECHNUNGSART", {5});
    z.pflicht = kopfPflicht(false);
    return z;
}

DialogZeilen mwe()
{
    DialogZeilen z;
    SegmentZeilen m {QStringLiteral("MWE"), QStringLiteral("rxMWE"), 6, 0, 5, {}, {}};
    // Elements 2 and 3 are crossed against the array: 2 uses txtMWE(1) with combo 5, 3 uses
    // txtMWE(0) with combo 4.
    m.felder = {k(2, "txtMWE", 1, 5, 1),
        k(3, "txtMWE", 0, 4, 2),
        k(4, "txtMWE", 2, 6, 3),
        k(5, "txtMWE", 3, 7, 4),
        d(6, "txtMWE", 4, 2, 5)};
    SegmentZeilen dia {QStringLiteral("DIA"), QStringLiteral("rxDIA"), 9, 0, 3, {}, {}};
    dia.felder = {f(2, "txtDIA", 0, 1), k(3, "txtDIA", 1, 8, 2), k(4, "txtDIA", 2, 9, 3)};
    z.segmente = {admZeilen(), m, dia};
    z.schlüssel = kopfTabellen();
    // Combos 4 and 7, of elements 3 and 5, read the same table but remain separate choices.
    z.schlüssel << tabelle("3014_XML_20_ART_VERSORGUNG", {4, 7}) << tabelle("3014_XML_GRUND_WECHSEL", {5})
                << tabelle("3014_XML_FACHABTEILUNG", {6}) << tabelle("3014_XML_54_LOKALISATION", {8})
                << tabelle("3014_XML_55_SICHERHEIT", {9});
    z.pflicht = kopfPflicht(false);
    return z;
}

DialogZeilen unt()
{
    DialogZeilen z;
    SegmentZeilen ubr {QStringLiteral("UBR"), QStringLiteral("rxUBR"), 5, 0, 4, {}, {}};
    // The fourth number is a combo in a k row and a date box in a d row. Combo 4 of element 3 and
    // date box 4 of element 5 therefore do not collide.
    ubr.felder = {k(2, "txtUBR", 0, 5, 1), k(3, "txtUBR", 1, 4, 2), d(4, "txtUBR", 2, 3, 3), d(5, "txtUBR", 3, 4, 4)};
    z.segmente = {admOhneICD(), lbsZeilen(2), ubr};
    z.schlüssel = kopfTabellen();
    z.schlüssel << tabelle("3014_XML_20_ART_VERSORGUNG", {5}) << tabelle("3014_XML_90_UNTERBRECHUNG", {4});
    z.pflicht = kopfPflicht(false);
    return z;
}

DialogZeilen amv()
{
    DialogZeilen z;
    SegmentZeilen sac {QStringLiteral("SAC"), QStringLiteral("rxSAC"), 30, 0, 23, {}, {}};
    // Only four elements of this long segment have rows. csw() spells out the same four for its
    // own form, so a change to the layout concerns both places.
    sac.felder = {f(2, "txtSAC", 0, 1), f(18, "txtSAC", 1, 17), f(20, "txtSAC", 2, 19), f(21, "txtSAC", 3, 20)};
    SegmentZeilen a {QStringLiteral("AMV"), QStringLiteral("rxAMV"), 3, 0, 2, {}, {}};
    a.felder = {k(2, "txtAMV", 0, 4, 1), k(3, "txtAMV", 1, 5, 2)};
    z.segmente = {admOhneICD(), sac, a};
    z.schlüssel = kopfTabellen();
    z.schlüssel << tabelle("3014_XML_EILFALLGRUND", {4}) << tabelle("3014_XML_20_ART_VERSORGUNG", {5});
    z.pflicht = kopfPflicht(false);
    return z;
}

} // namespace

const DialogZeilen& ZGRZeilen()
{
    // Built on the first call, then shared; the other three accessors below work the same way.
    static const DialogZeilen z = zgr();
    return z;
}

const DialogZeilen& MWEZeilen()
{
    static const DialogZeilen z = mwe();
    return z;
}

const DialogZeilen& UNTZeilen()
{
    static const DialogZeilen z = unt();
    return z;
}

const DialogZeilen& AMVZeilen()
{
    static const DialogZeilen z = amv();
    return z;
}

ZeilenFormDaten ZGRFormDaten()
{
    ZeilenFormDaten d = ZeilenFormDatenVon("ZGR_KV1", "ZGR_KV", true, {"txtLBS", "txtREC"});
    // VRS has a place in the order although zgr() lists no rows for it.
    d.reihenfolge
        = {{QStringLiteral("ADM")}, {QStringLiteral("VRS")}, {QStringLiteral("LBS"), true}, {QStringLiteral("REC")}};
    // Date box 2 is the one of REC element 3 in zgr().
    d.heute = 2;
    // Combo 4 is the one of REC element 4, whose keys come from the currency table.
    d.comboVorgaben = {{4, QStringLiteral("EUR")}};
    return d;
}

ZeilenFormDaten MWEFormDaten()
{
    ZeilenFormDaten d = ZeilenFormDatenVon("MWE_RV1", "MWE_RV", true, {"txtMWE", "txtDIA"});
    d.reihenfolge
        = {{QStringLiteral("ADM")}, {QStringLiteral("VRS")}, {QStringLiteral("MWE")}, {QStringLiteral("DIA"), true}};
    return d;
}

ZeilenFormDaten UNTFormDaten()
{
    ZeilenFormDaten d = ZeilenFormDatenVon("UNT_KV1", "UNT_KV", true, {"txtUBR", "txtLBS"});
    // LBS takes part only for the family KV here, whereas the order in ZGRFormDaten() names no
    // family for it.
    d.reihenfolge = {{QStringLiteral("ADM")},
        {QStringLiteral("VRS")},
        {QStringLiteral("LBS"), true, NurFamilie::KV},
        {QStringLiteral("UBR")}};
    return d;
}

ZeilenFormDaten AMVFormDaten()
{
    // Dialog name and prefix are independent strings: the prefix here is not the dialog name
    // without its last digit, as it is for the other three messages.
    ZeilenFormDaten d = ZeilenFormDatenVon("AMV_MV1", "AMV_KV", false, {"txtAMV", "txtSAC"});
    // SAC stands before VRS, directly after ADM; the order of z.segmente in amv() does not show
    // this, since VRS is not in it.
    d.reihenfolge
        = {{QStringLiteral("ADM")}, {QStringLiteral("SAC"), true}, {QStringLiteral("VRS")}, {QStringLiteral("AMV")}};
    return d;
}

FormularRegeln AMVFormularRegeln()
{
    FormularRegeln r;
    r.dialog = QStringLiteral("AMV_MV1");
    for (const char* n : {"txtKOP", "txtADM", "txtVRS", "txtAMV", "txtSAC"})
        r.textFelder << QString::fromUtf8(n);
    return r;
}

} // namespace rehax
