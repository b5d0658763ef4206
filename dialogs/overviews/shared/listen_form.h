// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/haupt_form.h"
#include "platform/ui/form.h"

class QFont;

namespace platform::ui
{
class ComboBox;
class Frame;
class Label;
class TextBox;
class Toolbar;
} // namespace platform::ui

namespace uebersichten
{

/// The main form of an overview list: it shows and acts on lists of messages or files and has
/// no record of its own to edit, so the object members of the framework's contract do nothing
/// (no prompt before a deletion, nothing unsaved, nothing to lock, read, write or check, and a
/// click in the selection list loads nothing). A form that asks otherwise overrides the member.
class ListenForm : public platform::ui::Form, public framework::dialog::HauptForm
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ListenForm)

public:
    ~ListenForm() override;

    QWidget* fenster() override { return this; }
    /// The messages of the condition (all for an empty one) in the order of their numbers.
    void ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe) override;
    bool ObjektLöschenMeldung() override { return false; }
    bool ObjektNichtSpeichernMeldung() override { return true; }
    void KeinObjektMeldung() override { }
    void ObjektÖffnen() override { }
    void ObjektSchließen() override { }
    bool ObjektLöschen() override { return true; }
    void ObjektLesen() override { }
    void ObjektSchreiben(bool) override { }
    bool ObjektPrüfen() override { return true; }
    void comKennung_Click() override { }

    /// The controls the framework finds by name; a list built in code creates those it has.
    platform::ui::Frame* fraObjekt = nullptr;
    platform::ui::ComboBox* comKennung = nullptr;
    platform::ui::TextBox* txtKennung = nullptr;
    platform::ui::TextBox* txtVorgabe = nullptr;
    platform::ui::Toolbar* ToolObjekt = nullptr;

protected:
    explicit ListenForm(QWidget* parent);

    /// The window's title and fixed size (pixels) and its central widget "centralwidget".
    QWidget* fensterAnlegen(const QString& titel, int breite, int höhe);
    /// The object toolbar `ToolObjekt` on `eltern`, hidden.
    void werkzeugleisteAnlegen(QWidget* eltern);
    /// The selection `comKennung` and the fields `txtKennung` and `txtVorgabe` on `fraObjekt`,
    /// hidden: the list searches through its own controls.
    void auswahlAnlegen();
    /// The label "Gesetzesvorlage" over the procedure list on `fraObjekt`: framed, centred, in
    /// `schrift`; the form's event filter receives its clicks.
    platform::ui::Label* gesetzesVorlageAnlegen(int x, int y, int b, int h, const QFont& schrift);
};

} // namespace uebersichten
