// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/haupt_form.h"
#include "platform/ui/form.h"

#include <QString>

namespace listenformular
{

/// The main form of a list program: it finds and lists cases or messages and opens them in
/// their own dialogs, but holds no record itself, so the record routines of the dialog
/// contract do nothing and report nothing to save.
class Listenformular : public platform::ui::Form, public framework::dialog::HauptForm
{
public:
    explicit Listenformular(QWidget* parent = nullptr);

    QWidget* fenster() override { return this; }
    /// The list starts as a case list starts.
    void ObjektDialogStarten() override;
    /// The dialog object's record set, newest first: all records, or none while a condition is typed.
    void ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe) override;
    bool ObjektLöschenMeldung() override { return false; }
    bool ObjektNichtSpeichernMeldung() override { return true; }
    void ObjektÖffnen() override { }
    void ObjektSchließen() override { }
    bool ObjektLöschen() override { return true; }
    void ObjektLesen() override { }
    void ObjektSchreiben(bool) override { }
    bool ObjektPrüfen() override { return false; }

protected:
    void Form_QueryUnload(int& cancel, int unloadMode) override;
};

} // namespace listenformular
