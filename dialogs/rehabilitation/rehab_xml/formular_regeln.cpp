// SPDX-License-Identifier: GPL-3.0-or-later
// Form locking, version-dependent fields and case data of the rehabilitation main forms, driven
// by one row per dialog.
#include "dialogs/rehabilitation/rehab_xml/formular_regeln.h"

#include "dialogs/rehabilitation/rehab_xml/rehax_intern.h"
#include "dialogs/rehabilitation/rehab_xml/segment_zeilen.h"
#include "dialogs/rehabilitation/rehab_xml/zeilen_absage.h"
#include "dialogs/rehabilitation/rehab_xml/zeilen_belegung.h"
#include "dialogs/rehabilitation/rehab_xml/zeilen_fehlernachricht.h"
#include "dialogs/rehabilitation/rehab_xml/zeilen_meldungen.h"
#include "dialogs/rehabilitation/rehab_xml/zeilen_nachreha.h"
#include "dialogs/rehabilitation/rehab_xml/zeilen_rechnung.h"
#include "dialogs/rehabilitation/rehab_xml/zeilen_verlaengerung.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/steuerelemente.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/ui/combo_box.h"

#include <QWidget>

namespace rehax
{

using namespace intern;
namespace D = framework::dialog::kalVORITesDialog;

// Two rules, because a SichtRegel carries one version bound for all its controls. At version 6 the
// first rule shows index 3 and 4 while the second (6 >= 7 fails) hides index 5. The list is
// returned by value, so a dialog can append its own rules with <<.
QList<SichtRegel> LBSRegel()
{
    return {{{{QStringLiteral("lblLBS"), 3},
                 {QStringLiteral("txtLBS"), 3},
                 {QStringLiteral("lblLBS"), 4},
                 {QStringLiteral("txtLBS"), 4}},
                6,
                -1,
                NurFamilie::Alle},
        {{{QStringLiteral("lblLBS"), 5}, {QStringLiteral("txtLBS"), 5}}, 7, -1, NurFamilie::Alle}};
}

SichtRegel VorsatzwortRegel()
{
    return {{{QStringLiteral("lblBPS"), 2},
                {QStringLiteral("txtBPS"), 2},
                {QStringLiteral("lblKND"), 2},
                {QStringLiteral("txtKND"), 2}},
        7,
        -1,
        NurFamilie::Alle};
}

// Dialogs with a row function of their own return early; the others are put together below from
// shared pieces. A name that matches no branch falls through with just `dialog` set, so
// FormularMechanik then does the module's part, the docFrame and nothing else.
FormularRegeln FormularRegelnVon(const QString& dialog)
{
    if (dialog == QLatin1String("BEW_KV1"))
        return BEWFormularRegeln();
    if (dialog == QLatin1String("ENT_KV1"))
        return ENTFormularRegeln();
    if (dialog == QLatin1String("AUF_KV1"))
        return AUFFormularRegeln();
    if (dialog == QLatin1String("EBE_RV1"))
        return EBEFormularRegeln();
    if (dialog == QLatin1String("ATV_KV1"))
        return ATVFormularRegeln();
    if (dialog == QLatin1String("AAV_KV1"))
        return AAVFormularRegeln();
    if (dialog == QLatin1String("ABE_KV1"))
        return ABEFormularRegeln();
    if (dialog == QLatin1String("ABK_RV1"))
        return ABKFormularRegeln();
    if (dialog == QLatin1String("ERG_RV1"))
        return ERGFormularRegeln();
    if (dialog == QLatin1String("CSW_RV1"))
        return CSWFormularRegeln();
    if (dialog == QLatin1String("NRA_KV1"))
        return NRAFormularRegeln();
    // The invoice and the payment record.
    if (dialog == QLatin1String("REC_KV1"))
        return RECFormularRegeln();
    if (dialog == QLatin1String("ZSZ_KV1"))
        return ZSZFormularRegeln();
    if (dialog == QLatin1String("FEH_KV1"))
        return FEHFormularRegeln();
    if (dialog == QLatin1String("AAB_KV1"))
        return AABFormularRegeln();
    if (dialog == QLatin1String("AMV_MV1"))
        return AMVFormularRegeln();
    FormularRegeln r;
    r.dialog = dialog;
    const QStringList kopf {QStringLiteral("txtKOP"), QStringLiteral("txtADM"), QStringLiteral("txtVRS")};
    // Both version bounds are -1, so the family alone decides about the frame; the version rules
    // for the boxes inside it stay separate.
    const SichtRegel lbsNurKV {{{QStringLiteral("frmLBS"), -1}}, -1, -1, NurFamilie::KV};
    // Starts from a copy of `kopf`, so the three header arrays come first in the result and `kopf`
    // itself stays unchanged for the AZB_KV1 branch, which uses it bare.
    auto felder = [&](std::initializer_list<const char*> weitere) {
        QStringList l = kopf;
        for (const char* w : weitere)
            l << QString::fromLatin1(w);
        return l;
    };
    if (dialog == QLatin1String("APW_KV1")) {
        r.textFelder = felder({"txtLBS", "txtVER"});
        r.sicht = LBSRegel();
        // Element 23 of the case data selects the key in cmbAuswahl(4). The combo index and the
        // element number differ between dialogs, so a row cannot be copied to another dialog
        // unchecked.
        r.falldaten = {{FalldatenRegel::Art::Combo, {QStringLiteral("cmbAuswahl"), 4}, 23}};
    } else if (dialog == QLatin1String("AAP_KV1")) {
        r.textFelder = felder({"txtVER", "txtLBS"});
        r.sicht = LBSRegel();
    } else if (dialog == QLatin1String("UNT_KV1")) {
        r.textFelder = felder({"txtUBR", "txtLBS"});
        r.sicht = LBSRegel() << lbsNurKV;
        r.falldaten = {{FalldatenRegel::Art::Combo, {QStringLiteral("cmbAuswahl"), 5}, 22}};
    } else if (dialog == QLatin1String("AAK_RV1")) {
        r.textFelder = felder({"txtVER"});
        // Version and family must both hold: at version 8 the label and combo appear for RV or MV
        // and stay hidden for KV.
        r.sicht = {{{{QStringLiteral("lblVER"), 4}, {QStringLiteral("cmbAuswahl"), 5}}, 8, -1, NurFamilie::RV}};
        r.falldaten = {{FalldatenRegel::Art::Combo, {QStringLiteral("cmbAuswahl"), 5}, 22}};
    } else if (dialog == QLatin1String("ANV_RV1") || dialog == QLatin1String("AVK_RV1")) {
        r.textFelder = felder({"txtVER"});
        r.sicht = {{{{QStringLiteral("lblVER"), 2}, {QStringLiteral("cmbAuswahl"), 4}}, 8, -1, NurFamilie::RV}};
        r.falldaten = {{FalldatenRegel::Art::Combo, {QStringLiteral("cmbAuswahl"), 4}, 22}};
    } else if (dialog == QLatin1String("MWE_RV1")) {
        r.textFelder = felder({"txtMWE", "txtDIA"});
        r.falldaten = {{FalldatenRegel::Art::Combo, {QStringLiteral("cmbAuswahl"), 4}, 22}};
    } else if (dialog == QLatin1String("AZB_KV1")) {
        r.textFelder = kopf;
    } else if (dialog == QLatin1String("ANB_KV1")) {
        r.textFelder = felder({"txtSAC", "txtANB", "txtDIA", "txtBPS", "txtKND", "txtKNDDIA"});
        r.gruppenKnöpfe
            = {QStringLiteral("DIA"), QStringLiteral("BPS"), QStringLiteral("KND"), QStringLiteral("KNDDIA")};
        r.sicht = {{{{QStringLiteral("lblADM"), 2}, {QStringLiteral("txtADM"), 2}, {QStringLiteral("frmDIA"), -1}},
            10,
            -1,
            NurFamilie::Alle}};
    } else if (dialog == QLatin1String("ZGR_KV1")) {
        // The appended rule works the other way round from LBSRegel: `unter` is 5 and `ab` is
        // open, so lblZUZ(0) and txtREC(5) show at version 4 and disappear at version 5.
        r.textFelder = felder({"txtREC", "txtLBS"});
        r.sicht = LBSRegel() << SichtRegel {
                      {{QStringLiteral("lblZUZ"), 0}, {QStringLiteral("txtREC"), 5}}, -1, 5, NurFamilie::Alle};
    }
    return r;
}

FormularMechanik::FormularMechanik(QWidget* form, kalVORITesDialogNachrichtRehaX& modul, FormularRegeln regeln)
    : m_form(form)
    , m_modul(modul)
    , m_regeln(std::move(regeln))
{ }

// Reversible: the same call with false unlocks the fields and shows the buttons again. The button
// names are built from the tag, "DIA" giving cmdDIAÜbernehmen, cmdDIAÄndern and cmdDIALöschen;
// fromUtf8 is needed for their umlauts.
void FormularMechanik::FormularSperren(bool gesperrt)
{
    m_modul.SteuerelementeSperren(gesperrt);
    for (const QList<QWidget*>& feld : steuerelementFelder(m_form, m_regeln.textFelder))
        D::SteuerelementeSperren(feld, gesperrt);
    for (const QString& tag : m_regeln.gruppenKnöpfe)
        for (const char* knopf : {"Übernehmen", "Ändern", "Löschen"})
            sichtbarSetzen(steuerelement(m_form, QStringLiteral("cmd") + tag + QString::fromUtf8(knopf)), !gesperrt);
    // Disabling a QWidget also disables its children, so this one call covers whatever lies inside
    // the frame. Forms without a docFrame skip it.
    if (QWidget* ablage = steuerelement(m_form, QStringLiteral("docFrame")))
        ablage->setEnabled(!gesperrt);
}

// Must run again whenever Version or ArtRV of the module changes, since the visibility is computed
// once per call. The dialog's rules run after the module has arranged its own fields, and where
// two rules name the same control the later one wins.
void FormularMechanik::FelderNachVersion()
{
    m_modul.KopfFelderAnordnen();
    m_modul.VRSFelderNachVersion();
    const int v = m_modul.Version;
    for (const SichtRegel& r : m_regeln.sicht) {
        // `ab` is inclusive, `unter` is exclusive and a negative value means no bound. With ab 6
        // and unter 8 a field would show at versions 6 and 7.
        bool an = (r.ab < 0 || v >= r.ab) && (r.unter < 0 || v < r.unter);
        if (r.familie == NurFamilie::KV)
            an = an && !m_modul.ArtRV;
        else if (r.familie == NurFamilie::RV)
            an = an && m_modul.ArtRV;
        for (const Steuer& s : r.steuerelemente)
            sichtbarSetzen(steuerelement(m_form, s.name, s.index), an);
    }
}

void FormularMechanik::FalldatenEintragen(const Variant& werte)
{
    m_modul.FalldatenKOPEintragen(werte);
    for (const FalldatenRegel& r : m_regeln.falldaten) {
        QWidget* ziel = steuerelement(m_form, r.ziel.name, r.ziel.index);
        // A missing element becomes an empty Variant instead of an access past the end: with an
        // upper bound of 22, a rule for element 23 gets the empty value. The same happens when
        // `werte` is no array at all.
        const Variant wert
            = werte.isArray() && r.element <= werte.asArray().upperBound() ? werte.asArray().at(r.element) : Variant();
        switch (r.art) {
        case FalldatenRegel::Art::Combo:
            // qobject_cast gives null for a missing control as well as for one of another type, so
            // such a rule is skipped silently.
            if (auto* c = qobject_cast<platform::ui::ComboBox*>(ziel))
                D::ComboSchlüsselAuswählen(c, alsText(wert));
            break;
        case FalldatenRegel::Art::Text:
            textSetzen(ziel, alsText(wert));
            break;
        // The year comes from the OLE date number: 45292 is 1 January 2024 and gives "2024".
        // Unlike the Text step, which also writes when the element is missing, this one can leave
        // the old text standing.
        case FalldatenRegel::Art::Jahr:
            // Only a date that is set gives a year; the empty date leaves the field.
            if (wert.isDate() && wert.asDate() != 0)
                textSetzen(ziel, QString::number(platform::automation::fromOADate(wert.asDate()).date().year()));
            break;
        }
    }
}

} // namespace rehax
