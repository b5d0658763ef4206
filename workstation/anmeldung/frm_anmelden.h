// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workstation/anmeldung/logo_leiste.h"

#include <QDialog>
#include <QHash>

#include <functional>
#include <memory>

namespace Ui
{
class frmAnmelden;
}

class QAction;
class QMenu;
class QMenuBar;
class QStatusBar;

namespace workstation
{
class Arbeitsplatz;
class Werkzeugleiste;
}

/// The login window: user, password, the try counter, "&Anmelden" and "A&bbrechen".
class frmAnmelden : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmAnmelden)

public:
    explicit frmAnmelden(workstation::Arbeitsplatz& ap, QWidget* parent = nullptr);
    ~frmAnmelden() override;

    void benutzerSetzen(const QString& benutzer);
    void kennwortSetzen(const QString& kennwort);
    /// Called after a successful login; opens the main window or runs the transfer.
    std::function<void()> angemeldet;

    /// `cmdAnmelden_Click`: the login with its repeats.
    void cmdAnmelden_Click();
    /// The server list of the remote protocols, filled by the start (hidden for the direct one).
    void serverListeFüllen(const QString& serverName, const QString& proxyTyp);
    /// The maintenance user's server list (`txtBenutzer_Change`).
    void txtBenutzer_Change();
    /// A choice in the server list: "<TCP/IP direkt>" switches to the direct protocol.
    void cmdServer_Click();
    /// `txtBenutzer_KeyUp`: the automatic-logout field for the maintenance user.
    void txtBenutzer_KeyUp();
    /// The hidden "&wartung": the maintenance user's login.
    void cmdWartung_Click();
    /// The automatic-logout hours of the maintenance user (0 for every other user).
    int abmeldeStunden() const { return m_abmeldeStunden; }
    /// `gbProtokollAuswählen`: the server list may offer the protocol choice.
    bool protokollAuswählen = false;

    /// `Form_Activate`: the "AppPath" caption, the status line and the folder flags.
    void Form_Activate();
    /// The program folder cannot be written (computed again at every activation).
    bool nurLesen() const { return m_nurLesen; }
    /// A test file was redirected into a virtual store; Linux has none, so this stays false.
    bool virtualStore() const { return m_virtualStore; }
    /// `LogoLeisteAnordnen`: the logo bar below the toolbar over the rest of the height.
    void LogoLeisteAnordnen();
    /// `Form_Unload`: logs, closes the splash window and clears the toolbar.
    void Form_Unload();
    /// Accepting or cancelling the window unloads it.
    void done(int ergebnis) override;

    /// The toolbar (its one button shows the help) and the logo bar.
    workstation::Werkzeugleiste* toolBenutzer = nullptr;
    workstation::LogoLeiste shpLogo {};

    /// The menu entries by object name ("mnuAppPath", "mnuStackTrace", …), for tests.
    QAction* menü(const QString& name) const { return m_menüs.value(name); }

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    void menüsAnlegen();
    void anordnen();
    void hilfeZeigen();
    void imDateimanagerÖffnen(const QString& ordner);
    void mnuHilfe_Öffnen();
    void mnuKonfigurationStatus_Click();
    void stackTraceMenüPrüfen();
    void mnuStackTrace_Click();
    static QString programmOrdner();
    void verbinden();
    void cmdExit_Click();
    /// The password window; true when the password was changed (the new one is in the field).
    bool kennwortÄndern();
    void serverEintragen(const QString& name);

    std::unique_ptr<Ui::frmAnmelden> ui;
    workstation::Arbeitsplatz& m_ap;
    bool m_läuft = false;
    bool m_wartungsListe = false;
    bool m_wartungsKnopf = false;
    int m_abmeldeStunden = 0;
    QMenuBar* m_menüleiste = nullptr;
    QStatusBar* m_statusleiste = nullptr;
    QHash<QString, QAction*> m_menüs;
    bool m_hilfeGeöffnet = false;
    bool m_stackTraceGeprüft = false;
    bool m_nurLesen = false;
    bool m_virtualStore = false;
    bool m_platziert = false;
};
