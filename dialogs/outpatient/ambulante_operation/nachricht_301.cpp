// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/outpatient/ambulante_operation/nachricht_301.h"

#include "dialogs/outpatient/ambulante_operation/ambo_werte.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/steuerelemente.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/control_array.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/text_box.h"

#include <QAction>

namespace ambo::KALVORITesDialogNachricht301
{

namespace D = framework::dialog::kalVORITesDialog;

namespace
{

// Supplies the base module with the additional column titles and answers "KH" for every message
// type, since the argument is ignored.
class Modul301 final : public framework::message::StandardNachrichtenModul
{
public:
    Modul301()
        : StandardNachrichtenModul({QStringLiteral("Datei"),
              QStringLiteral("Datum"),
              QStringLiteral("Zeit"),
              QStringLiteral("Nachricht"),
              QStringLiteral("DateiNr.")})
    {
    }
    QString NachrichtenTypSeite(const QString&) override { return QStringLiteral("KH"); }
};

// Gives null when the control is not of class `T`, so callers test the result before use. The name
// is decoded as UTF-8 because some control names contain umlauts, such as "txtEmpfängerIK".
template <class T> T* finde(QWidget& form, const char* name)
{
    return qobject_cast<T*>(platform::ui::findControl(&form, QString::fromUtf8(name)));
}

} // namespace

framework::message::NachrichtenModul& Modul()
{
    // Built at the first call and kept until the program ends, so all callers share one module and
    // the reference stays valid.
    static Modul301 modul;
    return modul;
}

void FehlerGridInitialisieren(platform::ui::Grid* grid)
{
    Modul().FehlerGridInitialisieren(grid);
}

QString BenutzerKennung()
{
    // A failed property read becomes an empty text, which callers cannot tell from an empty user
    // name. Other exception types pass through.
    try {
        return platform::automation::toText(
            platform::automation::getProperty(D::Sitzung, QStringLiteral("BenutzerKennung")));
    } catch (const platform::automation::AutomationError&) {
        return {};
    }
}

void VersichertenFelderNachVersion(QWidget& form, int version)
{
    // Everything that depends on the version is hidden first and then shown selectively, so the
    // result does not depend on which version was displayed before. Controls the form lacks are
    // skipped.
    for (const char* name : {"cmbVersichertenArt",
             "cmbBesondererPersonenkreis",
             "cmbDMPTeilnahme",
             "cmbVersichertenStatus12",
             "cmbVersichertenStatus34",
             "cmbVersichertenStatus5",
             "txtVersichertenstatus",
             "lblINV_0",
             "txtINV_0"})
        if (auto* w = finde<QWidget>(form, name))
            w->setVisible(false);
    if (version < 12) {
        for (const char* name :
            {"cmbVersichertenStatus12", "cmbVersichertenStatus34", "cmbVersichertenStatus5", "txtVersichertenstatus"})
            if (auto* w = finde<QWidget>(form, name))
                w->setVisible(true);
        return;
    }
    auto* kreis = finde<platform::ui::ComboBox>(form, "cmbBesondererPersonenkreis");
    auto* dmp = finde<platform::ui::ComboBox>(form, "cmbDMPTeilnahme");
    if (kreis && dmp) {
        // The chosen keys are read before the lists are refilled, because they are needed
        // afterwards to select the matching entry in the new list.
        const QString alterKreis = D::ComboSchlüsselLesen(kreis);
        const QString alterDmp = D::ComboSchlüsselLesen(dmp);
        const bool v2 = version >= 15;
        D::SchlüsselListenFüllen({{v2 ? QStringLiteral("3011_BESONDERERPERSONENKREISV2")
                                      : QStringLiteral("3011_BESONDERERPERSONENKREIS"),
                                     {kreis}},
            {v2 ? QStringLiteral("3011_DMP_TEILNAHMEV2") : QStringLiteral("3011_DMP_TEILNAHME"), {dmp}}});
        // The keys are one digit in versions 12 to 14 and two digits from 15 ("9" is "99").
        auto umrechnen = [v2](const QString& alt, bool istDmp) -> QString {
            if (alt.isEmpty())
                return {};
            // Going back to one digit keeps the last character: "02" becomes "2" and "99" becomes
            // "9".
            if (!v2)
                return alt.right(1);
            // A key that already has two digits stays as it is, as when changing from version 15
            // to 16.
            if (alt.size() >= 2)
                return alt;
            // Only the DMP key "9" turns into "99"; a DMP key "2" becomes "02", and a special
            // group key "9" becomes "09".
            return istDmp && alt == QLatin1String("9") ? QStringLiteral("99") : QLatin1Char('0') + alt;
        };
        // With no earlier choice the key is empty and nothing is selected, which leaves the combo
        // as the refill left it.
        if (const QString k = umrechnen(alterKreis, false); !k.isEmpty())
            D::ComboSchlüsselAuswählen(kreis, k);
        if (const QString k = umrechnen(alterDmp, true); !k.isEmpty())
            D::ComboSchlüsselAuswählen(dmp, k);
    }
    // This limit is one version later than that of the lists: version 15 has the two-digit keys
    // but still hides these two controls.
    if (version > 15)
        for (const char* name : {"lblINV_0", "txtINV_0"})
            if (auto* w = finde<QWidget>(form, name))
                w->setVisible(true);
    for (const char* name : {"cmbVersichertenArt", "cmbBesondererPersonenkreis", "cmbDMPTeilnahme"})
        if (auto* w = finde<QWidget>(form, name))
            w->setVisible(true);
}

void SteuerelementeSperren(QWidget& form, const QList<QComboBox*>& kataloge, bool sperren)
{
    for (const char* name : {"cmdKartenLeser", "chkTestnachricht", "scrVersion", "txtNachrichtenVersion"})
        if (auto* w = finde<QWidget>(form, name))
            w->setEnabled(!sperren);
    // Menu entries are `QAction` objects and not widgets, so `finde` with a widget type cannot
    // return them; they are looked up as children of the form.
    for (const char* name : {"mnuPrüfungÜbergehen", "mnuFachverfahren", "mnuFalldatenEinfügen"})
        if (auto* a = form.findChild<QAction*>(QString::fromUtf8(name)))
            a->setEnabled(!sperren);
    // The version box stays read-only even after unlocking; `sperren` only changes whether it is
    // enabled.
    if (auto* t = finde<platform::ui::TextBox>(form, "txtNachrichtenVersion"))
        t->setLocked(true);
    for (QComboBox* c : kataloge)
        D::ComboZiehenErlauben(c, sperren);
    const platform::ui::ControlArray<platform::ui::DatePicker> datum(&form, QStringLiteral("dtpDatumsBox"));
    // The index range may have gaps, so each index is checked before the date picker is accessed.
    for (int i = datum.LBound(); i <= datum.UBound(); ++i)
        if (datum.contains(i))
            datum(i)->setEnabled(!sperren);
    // These boxes are locked and not disabled. The lock is set whether or not a box is visible, so
    // one that a version change shows later already has the right state.
    for (const char* name : {"txtAbsenderIK",
             "txtEmpfängerIK",
             "txtNameKostenträger",
             "txtVerarbeitungsKennzeichen",
             "txtLaufendeNummer",
             "txtKrankenversichertennr",
             "txtVersichertenstatus",
             "txtVersichertenkarteGültigBis",
             "txtVersichertenkarteGültigBisAnzeige",
             "txtKHVersichertenKennzeichen",
             "txtKKFallNr",
             "txtKKAktenzeichen",
             "txtBeginnVersicherungsschutz",
             "txtBeginnVersicherungsschutzAnzeige",
             "txtVertragskennzeichen"})
        if (auto* t = finde<platform::ui::TextBox>(form, name))
            t->setLocked(sperren);
    for (const char* reiheName : {"txtPNV", "txtDokID"})
        for (platform::ui::TextBox* t : reihe(&form, reiheName))
            t->setLocked(sperren);
}

} // namespace ambo::KALVORITesDialogNachricht301
