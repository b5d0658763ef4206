// SPDX-License-Identifier: GPL-3.0-or-later
// The occupancy answer and cancellation as rows, on the pseudonymised build of the module.
#include "dialogs/rehabilitation/rehab_xml/zeilen_belegung.h"

#include "dialogs/rehabilitation/rehab_xml/rehax_intern.h"
#include "dialogs/rehabilitation/rehab_xml/zeilen_bau.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/struktur_tabellen.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"

#include <QComboBox>

namespace rehax
{

using namespace zeilenbau;
using namespace intern;

namespace
{

// Adds combos 4 (sex) and 5 (country) to the header's 0 to 3. PseudoVRSZeilen uses exactly these
// two numbers, so each dialog that contains it starts from this list and numbers its own combos
// from 6.
SchlüsselTabellen tabellen()
{
    SchlüsselTabellen t = kopfTabellen();
    t << tabelle("3014_XML_104_GESCHLECHT", {4}) << tabelle("ALLE_LÄNDERKENNZEICHEN", {5});
    return t;
}

// Common start of AABFormDaten and AZBFormDaten, which then add their segment order and the
// callback that fills in the case data. The pseudonymised flag is set here so that both messages
// carry it.
ZeilenFormDaten formDaten(const char* dialog, const char* präfix, bool klinik)
{
    ZeilenFormDaten d = ZeilenFormDatenVon(dialog, präfix, klinik, {"txtAAB", "txtSAC"});
    d.pseudonymisiert = true;
    return d;
}

// Four segments and no grid. The numbers of the answer's boxes do not follow its elements: element
// 3 is box 2 and element 4 is box 1.
DialogZeilen aab()
{
    DialogZeilen z;
    // The clinic's contact person has the enquiry's clerk layout, its control list too.
    SegmentZeilen sac {QStringLiteral("SAC"), QStringLiteral("rxSAC"), 30, 0, 23, {}, {}};
    sac.felder = {f(2, "txtSAC", 0, 1), f(18, "txtSAC", 1, 17), f(20, "txtSAC", 2, 19), f(21, "txtSAC", 3, 20)};
    SegmentZeilen antwort {QStringLiteral("AAB"), QStringLiteral("rxAAB"), 4, 1, 3, {}, {}};
    FeldZeile text = f(3, "txtAAB", 2, 2);
    // Ties element 3 to the rich text box 1, the same pair that AABFormDaten enters in richTexte;
    // the two places have to agree.
    text.markieren = st("rtbText", 1);
    antwort.felder = {k(2, "txtAAB", 0, 6, 1), text, d(4, "txtAAB", 1, 1, 3)};
    z.segmente = {admOhneICD(), sac, PseudoVRSZeilen(), antwort};
    z.schlüssel = tabellen();
    z.schlüssel << tabelle("3014_XML_BELEGUNGSANTWORT", {6});
    z.pflicht = kopfPflicht(false);
    return z;
}

// Without fields of its own beyond the admin data and the person, the cancellation manages with
// combos 0 to 5.
DialogZeilen azb()
{
    DialogZeilen z;
    z.segmente = {admOhneICD(), PseudoVRSZeilen()};
    z.schlüssel = tabellen();
    z.pflicht = kopfPflicht(false);
    return z;
}

DialogZeilen anb()
{
    DialogZeilen z;
    SegmentZeilen adm {QStringLiteral("ADM"), QStringLiteral("rxADM_ALL"), 6, 0, 3, {}, {}};
    // The boxes are those of admZeilen, but element 4, the ICD version, applies from version 10
    // only.
    adm.felder = {k(2, "txtADM", 0, 2, 1), f(3, "txtADM", 1, 2), f(4, "txtADM", 2, 3, {{10, -1}})};
    SegmentZeilen sac {QStringLiteral("SAC"), QStringLiteral("rxSAC"), 30, 0, 23, {}, {}};
    sac.felder = {f(2, "txtSAC", 0, 1), f(18, "txtSAC", 1, 17), f(20, "txtSAC", 2, 19), f(21, "txtSAC", 3, 20)};
    SegmentZeilen anfrage {QStringLiteral("ANB"), QStringLiteral("rxANB"), 8, 1, 7, {}, {}};
    anfrage.felder = {k(2, "txtANB", 0, 6, 1),
        k(3, "txtANB", 1, 7, 2),
        k(4, "txtANB", 2, 8, 3),
        d(5, "txtANB", 3, 1, 4),
        d(6, "txtANB", 4, 2, 5),
        f(7, "txtANB", 5, 6),
        f(8, "txtANB", 6, 7)};
    z.segmente = {adm, sac, PseudoVRSZeilen(), anfrage};
    // The first diagnosis row is always written; the companions and children when a cell of
    // theirs holds more than blanks.
    GridZeilen dia {QStringLiteral("DIA"), QStringLiteral("rxDIA"), 9, 1, 9, {}, {}, 2, false, false, true};
    // Only elements 2 and 7 have a column. A text editor's index is its column less one, so column
    // 2 uses txtDIA 1.
    dia.spalten = {sp(2, 1, st("txtDIA", 0)), sp(7, 2, st("txtDIA", 1))};
    GridZeilen bps {QStringLiteral("BPS"), QStringLiteral("rxBPS"), 30, 1, 0, {}, {}, 3, true};
    // The second argument of sp sets the column, independent of the element order: 26, 30 and 27
    // appear as columns 1, 2 and 3. The combo columns leave gaps in the text-box numbers, which is
    // why column 2 is txtBPS 1.
    bps.spalten = {sp(26, 1, st("cmbAuswahl", 9)), sp(30, 2, st("txtBPS", 1)), sp(27, 3, st("cmbAuswahl", 10))};
    GridZeilen knd {QStringLiteral("KND"), QStringLiteral("rxKND"), 12, 1, 0, {}, {}, 3, true};
    knd.spalten = {sp(12, 1, st("txtKND", 0)), sp(7, 2, st("cmbAuswahl", 11)), sp(8, 3, st("txtKND", 2))};
    GridZeilen knddia {
        QStringLiteral("KNDDIA"), QStringLiteral("rxDIA"), 9, 1, 9, QStringLiteral("grdKNDDIA"), {}, 2, false};
    knddia.spalten = {sp(2, 1, st("txtKNDDIA", 0)), sp(7, 2, st("txtKNDDIA", 1))};
    z.grids = {dia, bps, knd, knddia};
    z.schlüssel = tabellen();
    // Combos 6 to 8 belong to the enquiry's elements 2 to 4, 9 and 10 to the companions, 11 to the
    // children.
    z.schlüssel << tabelle("3014_XML_175_VERFAHRENSART", {6}) << tabelle("3014_XML_20_ART_VERSORGUNG", {7})
                << tabelle("3014_XML_INDIKATIONSGZ", {8}) << tabelle("3014_XML_ART_BEGLEITPERSON", {9})
                << tabelle("3014_XML_PFLEGEGRAD", {10}) << tabelle("3014_XML_33_KIND", {11});
    z.pflicht = kopfPflicht(false);
    return z;
}

} // namespace

const DialogZeilen& ANBZeilen()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const DialogZeilen z = anb();
    return z;
}

// Shared by enquiry, answer and cancellation. PseudoVRSFalldaten writes to the same box and combo
// numbers, and AnfrageGeburtsjahr reads element 30 back from a stored message, so a change of
// numbers here affects both.
SegmentZeilen PseudoVRSZeilen()
{
    SegmentZeilen vrs {QStringLiteral("VRS"), QStringLiteral("rxVRS_BEW"), 30, 0, 29, {}, {}};
    vrs.felder = {f(13, "txtVRS", 3, 12),
        f(15, "txtVRS", 2, 14),
        k(16, "txtVRS", 1, 4, 15),
        k(17, "txtVRS", 4, 5, 16),
        f(30, "txtVRS", 0, 29)};
    return vrs;
}

const DialogZeilen& AABZeilen()
{
    static const DialogZeilen z = aab();
    return z;
}

const DialogZeilen& AZBZeilen()
{
    static const DialogZeilen z = azb();
    return z;
}

ZeilenFormDaten AABFormDaten()
{
    ZeilenFormDaten d = formDaten("AAB_KV1", "AAB_KV", true);
    d.reihenfolge
        = {{QStringLiteral("ADM")}, {QStringLiteral("SAC"), true}, {QStringLiteral("VRS")}, {QStringLiteral("AAB")}};
    d.richTexte = {{1, QStringLiteral("AAB"), 3}};
    // The header without the insured person's name, then the pseudonymised person with the
    // birth year of the newest enquiry of the case.
    d.falldaten = [](RehaZeilenForm& form, const Variant& werte) {
        textSetzen(steuerelement(&form, QStringLiteral("txtKOP"), 6), QString());
        textSetzen(steuerelement(&form, QStringLiteral("txtKOP"), 8), QString());
        // The year comes from the payer's enquiry, the rest of the person from werte. If no
        // enquiry is found the year is passed as an empty text, and the other boxes are still
        // filled.
        PseudoVRSFalldaten(&form, werte, AnfrageGeburtsjahr(form.modul.FallNrKH, form.modul.FallNrKK));
    };
    return d;
}

ZeilenFormDaten AZBFormDaten()
{
    ZeilenFormDaten d = formDaten("AZB_KV1", "AZB_KV", false);
    d.reihenfolge = {{QStringLiteral("ADM")}, {QStringLiteral("VRS")}};
    // The pseudonymised person with the birth year of the case's birth date.
    d.falldaten = [](RehaZeilenForm& form, const Variant& werte) {
        PseudoVRSFalldaten(&form, werte, GeburtsjahrAusFalldaten(werte));
    };
    return d;
}

FormularRegeln AABFormularRegeln()
{
    // No visibility rules and no group buttons are set: the rows of aab() have no version or
    // family condition, and there is no grid.
    FormularRegeln r;
    r.dialog = QStringLiteral("AAB_KV1");
    for (const char* n : {"txtKOP", "txtADM", "txtVRS", "txtAAB", "txtSAC"})
        r.textFelder << QString::fromUtf8(n);
    return r;
}

void PseudoVRSFalldaten(QWidget* form, const Variant& werte, const QString& geburtsjahr)
{
    namespace D = framework::dialog::kalVORITesDialog;
    textSetzen(steuerelement(form, QStringLiteral("txtVRS"), 0), geburtsjahr);
    textSetzen(steuerelement(form, QStringLiteral("txtVRS"), 2), element(werte, 32));
    textSetzen(steuerelement(form, QStringLiteral("txtVRS"), 3), element(werte, 33));
    // Pairs of combo number and case-data element: combo 4 takes the key from 31, combo 5 from 34.
    // A control that is missing or is not a combo box is skipped by the cast.
    for (const auto& [combo, i] : {std::pair {4, 31}, std::pair {5, 34}})
        if (auto* c = qobject_cast<QComboBox*>(steuerelement(form, QStringLiteral("cmbAuswahl"), combo)))
            D::ComboSchlüsselAuswählen(c, element(werte, i));
}

QString GeburtsjahrAusFalldaten(const Variant& werte)
{
    // An array that ends before index 17 counts as having no birth date instead of being read past
    // its end.
    const Variant geburt = werte.isArray() && werte.asArray().upperBound() >= 17 ? werte.asArray().at(17) : Variant();
    // Day 0 of the automation calendar, 30 December 1899, stands for an empty date here and gives
    // no year. Day 36526 is 1 January 2000 and gives 2000.
    if (geburt.isDate())
        return geburt.asDate() == 0 ? QString()
                                    : QString::number(platform::automation::fromOADate(geburt.asDate()).date().year());
    // A birth date held as text has to begin with the year: 19800512 gives 1980.
    return alsText(geburt).left(4).trimmed();
}

QString AnfrageGeburtsjahr(qint32 fallNrKH, qint32 fallNrKK)
{
    // Without a clinic case number there is nothing to search for, so the database is not asked.
    if (fallNrKH <= 0)
        return {};
    QStringList nummern;
    // Looks up the numbers of the variants ANB_KV9, ANB_KV10 and ANB_KV11; one without a number is
    // left out of the list.
    for (int v = 9; v <= 11; ++v) {
        const Variant zeile = framework::dialog::DialogStrukturTabellen::NachrichtenTypVarianteHolen(
            Variant(QStringLiteral("ANB_KV") + QString::number(v)));
        if (const QString n = element(zeile, 0); !n.isEmpty())
            nummern << n;
    }
    // An empty list would turn the condition below into IN (), which is not valid SQL.
    if (nummern.isEmpty())
        return {};
    // The descending order puts the newest message first. The brackets around the two states are
    // needed: AND binds tighter than OR, so without them messages in state S would escape the
    // variant filter and those in state C the case filter.
    const Variant nr = feldLesen("Nachricht",
        QStringLiteral("Nummer"),
        QStringLiteral("FallNr = %1 AND FallNrKK = %2 AND Herkunft = 'KK' AND Empfänger = 'KH' "
                       "AND (NachrichtStatus = 'S' OR NachrichtStatus = 'C') AND NachrichtenTypVariante IN (%3) "
                       "ORDER BY Nummer DESC")
            .arg(fallNrKH)
            .arg(fallNrKK)
            .arg(nummern.join(QStringLiteral(", "))));
    if (alsText(nr).isEmpty())
        return {};
    const Variant segmente = nachrichtSegmenteLesen(nr);
    // Element 1 of a segment is its tag, which is why the rows' element numbers start at 2. The
    // first VRS segment decides, even when its element 30 is empty; a result that is no array ends
    // the loop at once.
    for (qint32 i = 1; segmente.isArray() && i <= segmente.asArray().upperBound(); ++i)
        if (element(segmente.asArray().at(i), 1) == QLatin1String("VRS"))
            return element(segmente.asArray().at(i), 30);
    return {};
}

} // namespace rehax
