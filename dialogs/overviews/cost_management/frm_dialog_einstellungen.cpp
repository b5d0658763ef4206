// SPDX-License-Identifier: GPL-3.0-or-later
// The cost management's user settings: one array of 25 elements per user, read once after the
// form is set up and written when the dialog ends; the defaults button "D"; the data-kind marker.
#include "ui_frm_dialog.h"

#include "dialogs/overviews/cost_management/frm_dialog.h"
#include "dialogs/shared/list_template/listen_werte.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/sitzungs_werte.h"
#include "framework/dialog/struktur_tabellen.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/label.h"
#include "platform/ui/option_button.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_box.h"

#include <QAction>

namespace kosten
{

namespace D = framework::dialog::kalVORITesDialog;
namespace T = framework::dialog::DialogStrukturTabellen;
using listenvorlage::element;
using listenvorlage::text;
using listenvorlage::zahlVon;
using platform::automation::SafeArray;

namespace
{

// AppIni and setAppIni share the positions 0 to 24 as their storage format. A moved position would
// put an already stored value into another control.
constexpr qint32 Elemente = 25;

/// An element that holds something: not empty, not Null, not an empty text.
bool vorhanden(const Variant& v)
{
    // A stored False or 0 counts as present; setAppIni leaves a control as it is when its element
    // is absent.
    return !(v.isEmpty() || v.isNull() || v.isMissing() || (v.isString() && v.asString().isEmpty()));
}

} // namespace

void frmDialog::einstellungenVerbinden()
{
    connect(ui->cmdDefault, &QPushButton::clicked, this, [this] { StandardEinstellungen(); });
}

// Derives m_datenart from the two menu ticks. With neither ticked the text is empty.
void frmDialog::DatenartAnzeigen()
{
    const bool echt = mnuEchtdaten->isChecked();
    const bool test = mnuTestdaten->isChecked();
    m_datenart = echt && test ? QStringLiteral("Echtdaten/Testdaten")
        : echt                ? QStringLiteral("Echtdaten")
        : test                ? QStringLiteral("Testdaten")
                              : QString();
}

void frmDialog::DatenartWechseln()
{
    // A left click on the marker: "Testdaten" after "Echtdaten", else "Echtdaten".
    const bool echt = mnuEchtdaten->isChecked();
    // The old tick is read before either menu entry changes, so exactly one is ticked afterwards:
    // with both ticked, "Echtdaten" goes off and "Testdaten" stays on.
    mnuEchtdaten->setChecked(!echt);
    mnuTestdaten->setChecked(echt);
    DatenartAnzeigen();
}

// Collects the current state of the controls by position; setAppIni must read each value at the
// same one.
Variant frmDialog::AppIni() const
{
    std::vector<Variant> v(Elemente);
    v[0] = Variant(QStringLiteral("Kostenmanagement"));
    v[1] = Variant(mnuEinstellungSpeichern->isChecked());
    v[2] = Variant(ui->sstErgebnis->Tab());
    v[3] = Variant(ui->lblGestzesVorlage->Caption());
    v[4] = Variant(m_datenart);
    // Combo choices are stored as list positions, not as keys, so setAppIni checks them against
    // the current ListCount before it applies them.
    v[5] = Variant(ui->cmbStatistikZeitraum->ListIndex());
    v[6] = Variant(ui->cmbMandanten->ListIndex());
    v[7] = Variant(ui->cmbLeistungserbringer->ListIndex());
    v[8] = Variant(mnuAbgeschlossen->isChecked());
    const int anzeige = ui->cmbAnzeigeTyp->ListIndex();
    // One flag per display type: ListIndex 1 gives False, True, False in elements 9 to 11, and no
    // choice (-1) gives three times False.
    for (int i = 0; i < 3; ++i)
        v[size_t(9 + i)] = Variant(anzeige == i);
    v[12] = Variant(ui->optDateiTyp_0->Value());
    v[13] = Variant(ui->optDateiTyp_1->Value());
    v[14] = Variant(ui->chkRichtung_0->Value());
    v[15] = Variant(ui->chkRichtung_1->Value());
    // The partner kind is spread over elements 16 to 22 in the same way: kind 2 sets only element
    // 18.
    const int partnerart = Partnerart();
    for (int i = 0; i < 7; ++i)
        v[size_t(16 + i)] = Variant(partnerart == i);
    v[23] = Variant(ui->txtIKSuchen->Text());
    v[24] = Variant(ui->lblPfad->Caption());
    // The lower bound 0 keeps the array's indexes equal to those of the vector.
    return Variant(SafeArray::of(std::move(v), 0));
}

// Restores through the same controls and methods that the user works with, so the order counts: a
// step that refills a list must come before the step that chooses from it.
void frmDialog::setAppIni(const Variant& wert)
{
    if (!wert.isArray() || wert.asArray().dimensions() != 1 || wert.asArray().upperBound() < 1) {
        // Nothing stored yet: the settings are stored at the end, the switch stays as designed.
        mnuEinstellungSpeichern->setEnabled(false);
        return;
    }
    // One try holds the whole restoration. The first element that fails ends it, and the controls
    // of the later elements keep their state.
    try {
        const auto e = [&wert](qint32 i) { return element(wert, i); };
        // The switch comes first: if it is off after this, nothing else is restored.
        if (vorhanden(e(1)))
            mnuEinstellungSpeichern->setChecked(platform::automation::toBoolean(e(1)));
        if (!mnuEinstellungSpeichern->isChecked())
            return;
        if (vorhanden(e(2))) {
            const int tab = zahlVon(e(2));
            if (tab >= 0 && tab < ui->sstErgebnis->count() && ui->sstErgebnis->TabVisible(tab))
                ui->sstErgebnis->setTab(tab);
        }
        if (vorhanden(e(3))) {
            const QString verfahren = text(e(3));
            // There is no direct jump to a procedure, only the step to the next one. The bound
            // ends the loop for a stored procedure that is no longer offered: with three offered,
            // after four steps.
            for (qsizetype i = 0; i <= m_angeboten.size() && ui->lblGestzesVorlage->Caption() != verfahren; ++i)
                NächsteGesetzesvorlage();
        }
        // DatenartWechseln yields only "Echtdaten" or "Testdaten"; the bound of three ends the
        // loop for a stored text that is neither.
        if (vorhanden(e(4)))
            for (int i = 0; i < 3 && m_datenart != text(e(4)); ++i)
                DatenartWechseln();
        if (vorhanden(e(6))) {
            const int i = zahlVon(e(6));
            if (i >= 0 && i < ui->cmbMandanten->ListCount())
                ui->cmbMandanten->setListIndex(i);
        }
        // The provider follows the client, because a Click of the client combo can refill the
        // provider combo and put it back to its first entry.
        if (vorhanden(e(7))) {
            const int i = zahlVon(e(7));
            if (i >= 0 && i < ui->cmbLeistungserbringer->ListCount())
                ui->cmbLeistungserbringer->setListIndex(i);
        }
        if (vorhanden(e(8)))
            mnuAbgeschlossen->setChecked(platform::automation::toBoolean(e(8)));
        // The display type comes back as chosen; it selects only while "Detail Suche" shows it,
        // which starts unticked.
        for (int i = 0; i < 3; ++i)
            if (vorhanden(e(9 + i)) && platform::automation::toBoolean(e(9 + i)) && i < ui->cmbAnzeigeTyp->ListCount())
                ui->cmbAnzeigeTyp->setListIndex(i);
        if (vorhanden(e(12)) && platform::automation::toBoolean(e(12)))
            ui->optDateiTyp_0->setValue(true);
        if (vorhanden(e(13)) && platform::automation::toBoolean(e(13)))
            ui->optDateiTyp_1->setValue(true);
        for (const auto& [i, box] : {std::pair {14, ui->chkRichtung_0}, std::pair {15, ui->chkRichtung_1}})
            if (vorhanden(e(i))) {
                // Only the values 0 to 2 are passed on to the check box; another stored number
                // leaves it unchanged.
                const int w = zahlVon(e(i));
                if (w >= 0 && w <= 2)
                    box->setValue(w);
            }
        // The kind already chosen is skipped, which saves reading its partner list from the server
        // again.
        for (int i = 0; i < 7; ++i)
            if (vorhanden(e(16 + i)) && platform::automation::toBoolean(e(16 + i)) && i != Partnerart())
                PartnerartWählen(i);
        // The search runs over the list that PartnerartWählen fills, so it has to follow the
        // partner kind.
        if (vorhanden(e(23))) {
            ui->txtIKSuchen->setText(text(e(23)));
            PartnerSuchen();
        }
        // The period preset last: it sets the period fields.
        if (vorhanden(e(5))) {
            const int i = zahlVon(e(5));
            if (i >= 0 && i < ui->cmbStatistikZeitraum->ListCount())
                ui->cmbStatistikZeitraum->setListIndex(i);
        }
        if (vorhanden(e(24)))
            ui->lblPfad->setCaption(text(e(24)));
    } catch (const platform::automation::AutomationError& fehler) {
        // What was restored stays; the form opens all the same.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Benutzer-Einstellungen laden"));
        if (auto* p = ui->StatusBar->Panels(1))
            p->setText(QStringLiteral("Benutzer-Einstellungen konnten nicht geladen werden!"));
    }
}

// Puts the controls back to their defaults. Server errors are caught step by step, so a failing
// step does not keep the later ones from running.
void frmDialog::StandardEinstellungen()
{
    // While this is false, the Click handlers of the client and period combos return without doing
    // their work.
    m_bereit = false;
    ui->sstErgebnis->setTab(0);
    // Looks up the number of the procedure now shown. It has to be read anew after each step,
    // since NächsteGesetzesvorlage changes what is current.
    const auto nummer
        = [this] { return zahlVon(element(T::GesetzesVorlageHolen(Variant(ui->lblGestzesVorlage->Caption())), 0)); };
    try {
        // The default procedure is set up afresh, also when it is current.
        if (nummer() == m_standard)
            NächsteGesetzesvorlage();
        // The count bounds the search, so that a default procedure which is not offered cannot
        // keep the loop running.
        for (qsizetype i = 0; i <= m_angeboten.size() && nummer() != m_standard; ++i)
            NächsteGesetzesvorlage();
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Gesetzesvorlage einstellen"));
    }
    // Two steps are enough from any state: "Echtdaten/Testdaten" goes to "Testdaten" and then to
    // "Echtdaten"; "Testdaten" or an empty text needs one.
    for (int i = 0; i < 3 && m_datenart != QLatin1String("Echtdaten"); ++i)
        DatenartWechseln();
    // An empty combo has no entry 0 to choose and is passed over.
    for (platform::ui::ComboBox* c : {ui->cmbMandanten, ui->cmbStatistikZeitraum, ui->cmbAnzeigeTyp})
        if (c->ListCount() > 0)
            c->setListIndex(0);
    mnuAbgeschlossen->setChecked(false);
    // The communication partners' files in both directions, the partner kind "DAV" and no search.
    ui->optDateiTyp_1->setValue(true);
    ui->chkRichtung_0->setValue(1);
    ui->chkRichtung_1->setValue(1);
    // Choosing the kind reads its partners from the server, hence a try of its own; after an error
    // the search text and the ready flag are still set.
    try {
        PartnerartWählen(0);
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Partnerart wählen"));
    }
    ui->txtIKSuchen->setText(QString());
    if (ui->cmbStatistikZeitraum->ListCount() > 0)
        ui->cmbStatistikZeitraum->setListIndex(0);
    // Reached after a reported error too; otherwise the combos' handlers would stay switched off.
    m_bereit = true;
}

} // namespace kosten
