// SPDX-License-Identifier: GPL-3.0-or-later
// ERG_RV1, CSW_RV1 and NRA_KV1 as rows: their segments, key tables, mandatory fields, the
// companion editor, the locked arrays and the fields by version; and the enquiry's year of birth.
#include "dialogs/rehabilitation/rehab_xml/zeilen_nachreha.h"

#include "dialogs/rehabilitation/rehab_xml/rehax_intern.h"
#include "dialogs/rehabilitation/rehab_xml/zeilen_bau.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/struktur_tabellen.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"

namespace rehax
{

using namespace zeilenbau;
using namespace intern;

namespace
{

// Describes three messages as rows, gives each its form data and form rules, and reads one value
// from a stored enquiry. erg(), csw() and nra() build the rows, which the ...Zeilen() functions
// keep as shared constant objects; reich() makes the CSW rows whose mark goes to a rich-text box,
// and regeln() fills the part common to all form rules. Control numbers tie these pieces together,
// including the companion columns in ErgänzungGruppen(). AnfrageVersichertenLesen() stands apart:
// it queries the database and may store a case number in the dialog module.
FeldZeile reich(int element, int feld, int box, int eintrag)
{
    FeldZeile z = f(element, "txtCSW", feld, eintrag);
    z.markieren = st("rtbText", box);
    return z;
}

DialogZeilen erg()
{
    DialogZeilen z;
    SegmentZeilen e {QStringLiteral("ERG"), QStringLiteral("rxERG"), 5, 1, 4, {}, {}};
    FeldZeile text = f(3, "txtERG", 2, 2);
    // The mark has to be set before the row enters e.felder, because the list receives a copy. Box
    // 1 is also the one that ERGFormDaten() ties to ERG element 3.
    text.markieren = st("rtbText", 1);
    // Element 5 exists from version 10 on; ERGFormularRegeln() shows its combo 6 from the same
    // version.
    e.felder = {k(2, "txtERG", 0, 5, 1), text, d(4, "txtERG", 1, 3, 3), k(5, "txtERG", 3, 6, 4, {{10, -1}})};
    GridZeilen bps {QStringLiteral("BPS"), QStringLiteral("rxBPS"), 30, 1, 26, {}, {}, 7, true};
    // The rows are sorted by grid column, 1 to 7, not by element. ErgänzungGruppen() lists its
    // headings in this column order, so moving a column means changing both.
    bps.spalten = {sp(5, 1, st("txtBPS", 0)),
        sp(8, 2, st("txtBPS", 1)),
        sp(25, 3, st("txtBPS", 2)),
        sp(11, 4, st("txtBPS", 3)),
        sp(14, 5, st("txtBPS", 4)),
        sp(10, 6, st("txtAnzeigeDatum", 2)),
        sp(3, 7, st("cmbAuswahl", 4))};
    z.segmente = {admOhneICD(), e};
    z.grids = {bps};
    z.schlüssel = kopfTabellen();
    z.schlüssel << tabelle("3014_XML_108_HINWEIS_KOSTENUEB", {4}) << tabelle("3014_XML_20_ART_VERSORGUNG", {5})
                << tabelle("3014_XML_EILFALLGRUND", {6});
    z.pflicht = kopfPflicht(false);
    return z;
}

DialogZeilen csw()
{
    DialogZeilen z;
    SegmentZeilen sac {QStringLiteral("SAC"), QStringLiteral("rxSAC"), 30, 0, 23, {}, {}};
    sac.felder = {f(2, "txtSAC", 0, 1), f(18, "txtSAC", 1, 17), f(20, "txtSAC", 2, 19), f(21, "txtSAC", 3, 20)};
    SegmentZeilen c {QStringLiteral("CSW"), QStringLiteral("rxCSW"), 17, 1, 14, {}, {}};
    // In reich() the numbers are element, txtCSW index, rich-text box and entry: reich(6, 3, 1, 5)
    // is element 6 in txtCSW(3), marked on rtbText(1) for entry 5. Elements 16 and 17 have -1 in
    // place of an entry. Element 3 uses index 13, out of sequence with its neighbours.
    c.felder = {d(2, "txtCSW", 0, 2, 1),
        f(3, "txtCSW", 13, 2),
        k(4, "txtCSW", 1, 4, 3),
        k(5, "txtCSW", 2, 5, 4),
        reich(6, 3, 1, 5),
        reich(7, 4, 2, 6),
        reich(8, 5, 3, 7),
        k(9, "txtCSW", 6, 6, 8),
        k(10, "txtCSW", 7, 7, 9),
        k(11, "txtCSW", 8, 8, 10),
        k(12, "txtCSW", 9, 9, 11),
        k(13, "txtCSW", 10, 10, 12),
        reich(14, 11, 4, 13),
        k(15, "txtCSW", 12, 11, 14),
        k(16, "txtCSW", 14, 12, -1),
        k(17, "txtCSW", 15, 13, -1)};
    z.segmente = {admOhneICD(), sac, c};
    // The list is complete in itself and covers combos 0 to 13. The other builders start from
    // kopfTabellen() and add their own tables from 4 upwards, so tables added to the common head
    // do not reach this message.
    z.schlüssel = {tabelle("3014_XML_FACHABTEILUNG", {0}),
        tabelle("3014_XML_139_PAPIERANLAGE", {1, 12, 13}),
        tabelle("3014_XML_174_VERARBEITUNGSKENN", {2}),
        tabelle("3014_XML_LEBENDSPENDE", {3}),
        tabelle("3014_XML_J_STP", {4, 5, 6, 7, 8, 9, 10}),
        tabelle("3014_XML_20_ART_VERSORGUNG", {11})};
    z.pflicht = kopfPflicht(false);
    return z;
}

DialogZeilen nra()
{
    DialogZeilen z;
    SegmentZeilen n {QStringLiteral("NRA"), QStringLiteral("rxNRA"), 5, 0, 2, {}, {}};
    n.felder = {k(2, "txtNRA", 0, 4, 1), d(3, "txtNRA", 1, 2, 2)};
    z.segmente = {admOhneICD(), n};
    z.schlüssel = kopfTabellen();
    z.schlüssel << tabelle("3014_XML_ERWERBSPROGNOSE", {4});
    z.pflicht = kopfPflicht(false);
    return z;
}

FormularRegeln regeln(const char* dialog, std::initializer_list<const char*> felder)
{
    FormularRegeln r;
    r.dialog = QString::fromUtf8(dialog);
    for (const char* n : felder)
        r.textFelder << QString::fromUtf8(n);
    return r;
}

} // namespace

const DialogZeilen& ERGZeilen()
{
    // Built on the first call and returned by reference from then on, as in the two accessors that
    // follow.
    static const DialogZeilen z = erg();
    return z;
}

const DialogZeilen& CSWZeilen()
{
    static const DialogZeilen z = csw();
    return z;
}

const DialogZeilen& NRAZeilen()
{
    static const DialogZeilen z = nra();
    return z;
}

ZeilenFormDaten ERGFormDaten()
{
    ZeilenFormDaten d = ZeilenFormDatenVon("ERG_RV1", "ERG_RV", false, {"txtBPS", "txtERG"});
    d.nurRV = true;
    d.reihenfolge = {{QStringLiteral("ADM")}, {QStringLiteral("VRS")}, {QStringLiteral("ERG")}};
    // Box, segment and element: rich-text box 1 holds the text of ERG element 3.
    d.richTexte = {{1, QStringLiteral("ERG"), 3}};
    return d;
}

ZeilenFormDaten CSWFormDaten()
{
    ZeilenFormDaten d = ZeilenFormDatenVon("CSW_RV1", "CSW_RV", true, {"txtCSW", "txtSAC"});
    d.nurRV = true;
    d.reihenfolge
        = {{QStringLiteral("ADM")}, {QStringLiteral("SAC"), true}, {QStringLiteral("VRS")}, {QStringLiteral("CSW")}};
    // These four links mirror the reich() rows in csw(): boxes 1 to 4 belong to elements 6, 7, 8
    // and 14. If one side changes alone, the text and its mark end up on different boxes.
    d.richTexte = {{1, QStringLiteral("CSW"), 6},
        {2, QStringLiteral("CSW"), 7},
        {3, QStringLiteral("CSW"), 8},
        {4, QStringLiteral("CSW"), 14}};
    return d;
}

ZeilenFormDaten NRAFormDaten()
{
    ZeilenFormDaten d = ZeilenFormDatenVon("NRA_KV1", "NRA_KV", true, {"txtNRA"});
    d.reihenfolge = {{QStringLiteral("ADM")}, {QStringLiteral("VRS")}, {QStringLiteral("NRA")}};
    return d;
}

FormularRegeln ERGFormularRegeln()
{
    FormularRegeln r = regeln("ERG_RV1", {"txtKOP", "txtADM", "txtVRS", "txtBPS"});
    r.gruppenKnöpfe = {QStringLiteral("BPS")};
    const auto s = steuer;
    // Every rule here is open upwards and applies to all families; they differ only in the version
    // from which the controls appear: 7, 8 and 10.
    r.sicht << SichtRegel {s({{"lblBPS", 2}, {"txtBPS", 2}}), 7, -1, NurFamilie::Alle}
            << SichtRegel {s({{"frmERG", -1}}), 8, -1, NurFamilie::Alle}
            << SichtRegel {s({{"lblERG", 3}, {"cmbAuswahl", 6}}), 10, -1, NurFamilie::Alle};
    return r;
}

FormularRegeln CSWFormularRegeln()
{
    return regeln("CSW_RV1", {"txtKOP", "txtADM", "txtVRS", "txtCSW", "txtSAC"});
}

FormularRegeln NRAFormularRegeln()
{
    return regeln("NRA_KV1", {"txtKOP", "txtADM", "txtVRS", "txtNRA"});
}

QList<GruppenSpalten> ErgänzungGruppen(const QString& dialog)
{
    // Every other dialog gets an empty list, so only ERG_RV1 has companion columns.
    if (dialog != QLatin1String("ERG_RV1"))
        return {};
    // A companion is taken over only with a first name.
    GruppenSpalten bps {QStringLiteral("BPS"),
        {QStringLiteral("Nachname"),
            QStringLiteral("Vorname"),
            QStringLiteral("Vorsatz"),
            QStringLiteral("Zusatz"),
            QStringLiteral("Titel"),
            QStringLiteral("Geburtsdatum"),
            QStringLiteral("Kostenüber.")},
        {{6, 4, QStringLiteral("3014_XML_108_HINWEIS_KOSTENUEB")}},
        {{5, 2}},
        1,
        {},
        {},
        1,
        false,
        false,
        {45, 45, 20, 20, 20, 8, 45}};
    return {bps};
}

QString AnfrageVersichertenLesen(kalVORITesDialogNachrichtRehaX& modul)
{
    // One of the two case numbers is enough to go on; without either there is nothing to search
    // for and the result is empty.
    if (modul.FallNrKK <= 0 && modul.FallNrKH <= 0)
        return {};
    // The check above guarantees a positive FallNrKH here, so it can serve to look up the missing
    // payer case. Descending order puts the highest number first.
    if (modul.FallNrKK <= 0) {
        const Variant n = feldLesen(
            "FallKK", QStringLiteral("Nummer"), QStringLiteral("FallNr = %1 ORDER BY Nummer DESC").arg(modul.FallNrKH));
        if (alsText(n).isEmpty() || platform::automation::toLong(n) <= 0)
            return {};
        // The number found stays in the module, even if no enquiry turns up afterwards and the
        // result is empty.
        modul.FallNrKK = platform::automation::toLong(n);
    }
    const Variant typ = framework::dialog::DialogStrukturTabellen::NachrichtenTypHolen(
        Variant(QStringLiteral("§301 Abs 4 SGB V XML.ANB")));
    // The bound is checked before entry 7 is read; a result that is no array or is too short
    // leaves the variants as an empty Variant.
    const Variant varianten = typ.isArray() && typ.asArray().upperBound() >= 7 ? typ.asArray().at(7) : Variant();
    // The case numbers enter the condition as numbers.
    const Variant nummer = feldLesen("Nachricht",
        QStringLiteral("Nummer"),
        QStringLiteral("FallNr = %1 AND (FallNrKK = %2 OR FallNrBST = %2) AND Herkunft = 'KK' AND Empfänger = 'KH' "
                       "AND Nachrichtstatus IN ('S', 'C') AND NachrichtenTypVariante %3 ORDER BY Nummer DESC")
            .arg(modul.FallNrKH)
            .arg(modul.FallNrKK)
            .arg(kalVORITesDialogNachrichtRehaX::InListe(varianten)));
    // No matching enquiry ends in an empty string, the same result as for an enquiry without a VRS
    // segment.
    if (alsText(nummer).isEmpty())
        return {};
    const Variant segmente = nachrichtSegmenteLesen(nummer);
    if (!segmente.isArray())
        return {};
    const SafeArray& a = segmente.asArray();
    // The loop uses the array's own bounds and does not assume that it starts at 0. Entries that
    // are no arrays are skipped before their name in element 1 is read.
    for (qint32 i = a.lowerBound(); i <= a.upperBound(); ++i) {
        const Variant& e = a.at(i);
        if (!e.isArray() || element(e, 1) != QLatin1String("VRS"))
            continue;
        // Only the first VRS segment counts.
        return e.asArray().upperBound() >= 30 ? element(e, 30) : QString();
    }
    return {};
}

} // namespace rehax
