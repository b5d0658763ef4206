// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/haupt_form.h"
#include "platform/ui/form.h"

#include <QString>

#include <memory>

namespace platform::ui
{
class ComboBox;
class ListBox;
class Shape;
class StatusBar;
class TextBox;
} // namespace platform::ui

namespace partnerform
{

struct ObjektWorte;
class Historie;

/// The main form of a partner program (acceptance offices, hospitals, health insurers, providers,
/// data centres, trust centres): the prompts that name the object, the history of the objects
/// shown with its user setting, the notes marker and the shared end. The program's own form
/// hands over its controls of the shared names once after `setupUi` (`kitEinrichten`).
class PartnerForm : public platform::ui::Form, public framework::dialog::HauptForm
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PartnerForm)

public:
    ~PartnerForm() override;

    QWidget* fenster() override { return this; }
    /// The framework deletes the record; the program has nothing of its own to do.
    bool ObjektLöschen() override { return true; }
    bool ObjektLöschenMeldung() override;
    bool ObjektNichtSpeichernMeldung() override;
    void KeinObjektMeldung() override;
    /// The history as the user setting, element 0 the program's `einstellungsWort`; none where
    /// the program keeps no setting.
    platform::automation::Variant AppIni() const override;
    void setAppIni(const platform::automation::Variant& wert) override;
    /// The record just read joins the history (nothing without a selected object).
    void HistorieErgänzen(const QString& eintrag);

    /// The program form's controls of the shared names.
    struct Kontrollen
    {
        platform::ui::TextBox* txtName = nullptr;
        platform::ui::TextBox* txtKennung = nullptr;
        platform::ui::ComboBox* comKennung = nullptr;
        platform::ui::ListBox* lstHistorie = nullptr;
        platform::ui::Shape* shpHistory = nullptr;
        platform::ui::StatusBar* StatusBar = nullptr;
        QWidget* lblKeineNotiz = nullptr;
        QWidget* lblNotizVorhanden = nullptr;
        platform::ui::TextBox* txtHinweisText = nullptr;
        QWidget* lblHistory = nullptr;
    };

protected:
    explicit PartnerForm(QWidget* parent);
    /// Once after `setupUi`: names the window "frmDialog" and fixes its size, brings the label
    /// "History" to the top, takes the program form's controls and builds the history on them.
    void kitEinrichten(const Kontrollen& kontrollen);
    /// The note pictures' hover text `lblHinweisText` (made when the form has none).
    void notizHinweisEinrichten();

    /// The words the prompts name the object with.
    virtual ObjektWorte objektWorte() const = 0;
    /// The program's word of the user setting (its history); empty for a program that keeps none.
    virtual QString einstellungsWort() const { return {}; }

    /// The selection list `comKennung` of the program's form `ui`, as `AuswahlVerbinden` wires it
    /// with the form's event switch and remembered search text (in partner_steuerung.h).
    template <class U> void auswahlVerbinden(U* ui, bool ikBox);

    /// Shows "Keine Notiz" or "Notiz vorhanden".
    void notizenZeigen(bool vorhanden);
    /// Shows the record's notes lines (from 1) in `txtHinweisText`, joined by CRLF, and marks
    /// whether there are any.
    void notizenLesen(const platform::automation::Variant& zeilen);
    /// The user setting, at the first activation only: later activations keep the history shown.
    void einstellungEinmalLaden();
    /// The shared end; true unless it was cancelled (`cancel` says so to the form).
    bool dialogEntladen(int& cancel);

    std::unique_ptr<Historie> m_historie;
    /// The form's event switch: list steps made by the program load nothing.
    bool m_ereignisseAktiv = true;
    /// The text Enter remembered in the selection list, for Ctrl+W.
    QString m_suchText;

private:
    Kontrollen m_kontrollen;
    bool m_einstellungGeladen = false;
};

} // namespace partnerform
