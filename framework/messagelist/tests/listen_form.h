// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/haupt_form.h"
#include "platform/automation/variant.h"
#include "platform/ui/form.h"

#include <functional>
#include <memory>

namespace Ui
{
class frmListenDialog;
}

namespace listentest
{

/// The main form of a list dialog as the partner and case dialogs build theirs: the shared
/// message list on the grid `grdNachrichten`, the processing lights of a file, the segment
/// tree and the note frame "Notiz zur Nachricht". Re-reading the object refills the list with
/// the messages it shows.
class ListenForm final : public platform::ui::Form, public framework::dialog::HauptForm
{
    Q_OBJECT

public:
    explicit ListenForm(QWidget* parent = nullptr);
    ~ListenForm() override;

    QWidget* fenster() override { return this; }
    QString msObjekt() const override { return QStringLiteral("Nachricht"); }
    QString msDialogName() const override { return QStringLiteral("Nachrichtenliste Testdialog"); }
    void ObjektDialogStarten() override { }
    void ListeAuswählbarerObjekteÖffnen(const QString&) override { }
    bool ObjektLöschenMeldung() override { return false; }
    bool ObjektNichtSpeichernMeldung() override { return true; }
    void KeinObjektMeldung() override { }
    void ObjektInitialisieren() override { }
    void ObjektÖffnen() override { }
    void ObjektSchließen() override { }
    bool ObjektLöschen() override { return false; }
    /// Fills the list with the messages of `nachrichten`.
    void ObjektLesen() override;
    void ObjektSchreiben(bool) override { }
    bool ObjektPrüfen() override { return true; }

    /// Sets the list up and fills it.
    void listeZeigen(const platform::automation::Variant& liste);

    std::unique_ptr<Ui::frmListenDialog> ui;
    platform::automation::Variant nachrichten;
    platform::automation::Variant datensätze;
    int gelesen = 0;
};

} // namespace listentest
