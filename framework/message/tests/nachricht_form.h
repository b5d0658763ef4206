// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/haupt_form.h"
#include "framework/message/feld_karte.h"
#include "framework/message/nachrichten_modul.h"
#include "framework/message/steuerelement_verweis.h"
#include "platform/ui/form.h"

#include <memory>

namespace Ui
{
class frmNachrichtDialog;
}

namespace messagetest
{

/// The section-301 message module of the test dialog: the side rule of its kinds.
class TestNachrichtenModul final : public framework::message::StandardNachrichtenModul
{
public:
    TestNachrichtenModul()
        : StandardNachrichtenModul({QStringLiteral("Datei"), QStringLiteral("Datum")})
    { }
    QString NachrichtenTypSeite(const QString& kennung) override
    {
        if (kennung.startsWith(QLatin1String("FEHL")))
            return QStringLiteral("FEHL");
        return kennung.startsWith(QLatin1String("AUFN")) ? QStringLiteral("KH") : QString();
    }
};

/// The main form of a small message dialog (admission messages "AUFN"), built as the message
/// dialogs build theirs: a Designer form with the shared header, status panel, routing frame
/// and additional-information tab, a field map for the single segment "6FKT5" and its own code
/// for the repeating segment "6BES5" shown in a grid.
class NachrichtForm final : public platform::ui::Form,
                            public framework::dialog::HauptForm,
                            public framework::dialog::NachrichtenHauptForm
{
    Q_OBJECT

public:
    explicit NachrichtForm(QWidget* parent = nullptr);
    ~NachrichtForm() override;

    QWidget* fenster() override { return this; }
    QString msObjekt() const override { return QStringLiteral("AUFN"); }
    QString msDialogName() const override { return QStringLiteral("Aufnahme (AUFN)"); }
    void ObjektDialogStarten() override;
    void ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe) override;
    bool ObjektLöschenMeldung() override;
    bool ObjektNichtSpeichernMeldung() override;
    void KeinObjektMeldung() override;
    void ObjektInitialisieren() override;
    void ObjektÖffnen() override;
    void ObjektSchließen() override;
    bool ObjektLöschen() override;
    void ObjektLesen() override;
    void ObjektSchreiben(bool anlegen) override;
    bool ObjektPrüfen() override { return true; }
    void ObjektPrüfenExtern(bool bPrüfungÜbergehen, bool bFachverfahren) override;
    void cmdRoutingÖffnen_Click() override;

    platform::automation::Variant SteuerElementeSegment(const QString& sSegm) override;
    void FormfelderFüllen(const platform::automation::Variant& mvSegmente) override;
    platform::automation::Variant FormfelderAuslesen() override;
    void NachrichtenDialogInitialisieren() override { }

    /// Mandatory fields of the map filled, else the message naming the first empty one.
    bool PflichtfelderPrüfen();
    /// The routing member: the routing of the message from its sender and receiver codes.
    void RoutingAnzeigen();

    std::unique_ptr<Ui::frmNachrichtDialog> ui;
    framework::message::Feldkarte karte;
    platform::automation::Variant markiert;
    TestNachrichtenModul modul;

protected:
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
};

} // namespace messagetest
