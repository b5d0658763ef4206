// SPDX-License-Identifier: GPL-3.0-or-later
// The cost-commitment extension request AVK_RV1, the extension notice ANV_RV1 and the answer
// AAK_RV1 as rows. The request and the notice are one layout with the structure key "rxVER_ANV";
// their error lists differ in one entry.
#include "dialogs/rehabilitation/rehab_xml/zeilen_kostenzusage.h"

#include "dialogs/rehabilitation/rehab_xml/zeilen_bau.h"

namespace rehax
{

using namespace zeilenbau;

namespace
{

const QList<Bedingung> rvAb8 {{8, -1, NurFamilie::RV}};

DialogZeilen anv(bool antrag)
{
    DialogZeilen z;
    SegmentZeilen ver {QStringLiteral("VER"), QStringLiteral("rxVER_ANV"), 20, 0, 9, {}, {}};
    ver.felder = {f(3, "txtVER", 0, 2), d(4, "txtVER", 1, 2, 3), k(9, "txtVER", 2, 4, 8, rvAb8)};
    // The request names the days also at its first entry.
    if (antrag)
        ver.zusatz = {{1, st("txtVER", 0)}};
    z.segmente = {admOhneICD(), ver};
    z.schlüssel = kopfTabellen();
    z.schlüssel << tabelle("3014_XML_20_ART_VERSORGUNG", {4});
    z.pflicht = kopfPflicht(false);
    return z;
}

DialogZeilen aak()
{
    DialogZeilen z;
    SegmentZeilen ver {QStringLiteral("VER"), QStringLiteral("rxVER_AAK"), 20, 1, 8, {}, {}};
    ver.felder = {k(2, "txtVER", 0, 4, 1),
        f(3, "txtVER", 2, 2),
        d(4, "txtVER", 3, 2, 3),
        f(5, "txtVER", 1, 4),
        k(9, "txtVER", 4, 5, 8, rvAb8)};
    ver.felder[3].markieren = st("rtbText", 1);
    z.segmente = {admOhneICD(), ver};
    z.schlüssel = kopfTabellen();
    z.schlüssel << tabelle("3014_XML_199_ZUSTIMMUNGSKENNZE", {4}) << tabelle("3014_XML_20_ART_VERSORGUNG", {5});
    z.pflicht = kopfPflicht(false);
    return z;
}

ZeilenFormDaten formDaten(const char* dialog, const char* präfix, bool klinik)
{
    ZeilenFormDaten d = ZeilenFormDatenVon(dialog, präfix, klinik, {"txtVER"});
    d.reihenfolge = {{QStringLiteral("ADM")}, {QStringLiteral("VRS")}, {QStringLiteral("VER")}};
    return d;
}

} // namespace

const DialogZeilen& AVKZeilen()
{
    static const DialogZeilen z = anv(true);
    return z;
}

const DialogZeilen& ANVZeilen()
{
    static const DialogZeilen z = anv(false);
    return z;
}

const DialogZeilen& AAKZeilen()
{
    static const DialogZeilen z = aak();
    return z;
}

ZeilenFormDaten AVKFormDaten()
{
    return formDaten("AVK_RV1", "AVK_RV", true);
}

ZeilenFormDaten ANVFormDaten()
{
    return formDaten("ANV_RV1", "ANV_RV", true);
}

ZeilenFormDaten AAKFormDaten()
{
    ZeilenFormDaten d = formDaten("AAK_RV1", "AAK_RV", false);
    d.richTexte = {{1, QStringLiteral("VER"), 5}};
    return d;
}

} // namespace rehax
