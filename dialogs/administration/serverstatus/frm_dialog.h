// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/administration/pflege_form/werkzeug_form.h"
#include "platform/automation/object.h"

#include <QString>

#include <array>
#include <memory>

namespace Ui
{
class frmDialog;
}
namespace platform::ui
{
class Image;
class Label;
} // namespace platform::ui
class QAction;
class QMenu;

/// The server status "Serverstatusanzeige im Tessaro Server": the four background processes of
/// the server with their lights, states and commands, the resources of the server machine,
/// the processes' connection data and pending actions, the sessions and the connected-clients
/// report; the menu "Ser&ver" hands the restart and end of the server to the workstation.
class frmDialog final : public pflegeform::WerkzeugForm
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    QString msObjekt() const override { return QStringLiteral("Serverstatus"); }
    QString msDialogName() const override { return QStringLiteral("Serverstatus"); }
    void comKennung_Click() override { }
    platform::automation::Variant AppIni() const override;
    void setAppIni(const platform::automation::Variant& wert) override;

    /// One process slot: its member stem, pictures, lines and the four menu items.
    struct Prozess
    {
        QString stamm;
        platform::ui::Image* bild[3] {}; ///< green, yellow, red
        platform::ui::Label* zustand = nullptr;
        platform::ui::Label* zeit = nullptr;
        QMenu* menü = nullptr;
        QAction* anhalten = nullptr;
        QAction* freigeben = nullptr;
        QAction* starten = nullptr;
        QAction* beenden = nullptr;
    };
    std::array<Prozess, 4>& prozesse() { return m_prozesse; }

    /// The status refresh: process states, resources, connection data and actions.
    void StatusAktualisieren();
    /// One of the sixteen commands: the server member of the slot and action, then the marks.
    void ProzessBefehl(int slot, const QString& aktion);
    /// The sessions list from the session's answer.
    void SessionsAktualisieren();
    /// A tick of the 60-second timer: every fourth refreshes the status.
    void timDialog_Timer();
    void KTSClientsAnzeigen(int knopf);

    std::unique_ptr<Ui::frmDialog> ui;
    int tickZähler = 0;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
    void verbinden();
    void prozesseAnlegen();
    void ServerBefehl(const char* member);
    void beenden();

    platform::automation::ObjectRef m_prozesseObjekt;
    platform::automation::Variant m_clientListe;
    std::array<Prozess, 4> m_prozesse;
};
