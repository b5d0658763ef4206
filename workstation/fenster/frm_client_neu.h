// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QHash>
#include <QMainWindow>

#include <array>
#include <functional>
#include <map>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QTimer;
class QToolButton;

namespace workstation
{
class Arbeitsplatz;
class Arbeitsplatzaktionen;
class KlickLabel;
class Lampe;

/// One row of the window module list: name, kind letter, "N" flag and the entry index.
struct ModulZeile
{
    QString name;
    QString art;
    QString anzeigen;
    int eintrag = -1;
};
/// `EintragZuModul`: the entry a module name makes appear, -1 when none.
int EintragZuModul(const QString& modul);
/// Whether `EinträgeAnordnen` skips a row (before looking at visibility).
bool eintragÜberspringen(const ModulZeile& z);
} // namespace workstation

/// `frmClientNeu`: the vertical main window, entries on the pages "Daten" and "Konfig" and the
/// server processes on "Prz".
class frmClientNeu : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmClientNeu)

public:
    explicit frmClientNeu(workstation::Arbeitsplatz& ap, QWidget* parent = nullptr);
    ~frmClientNeu() override;

    void FormAufbereiten();
    /// Form_Activate: the insurer-side copies, the last login, the process page and the
    /// master-data menu.
    void Aktivieren();
    void EinträgeAnordnen();
    /// The window's width: at least the designed width, and wide enough for its menu bar.
    void BreiteAnpassen();
    void EintragStarten(int index);
    void EintragBeschriften(int index, const QString& caption);
    void ProzesseAnzeigen();
    void SendeaufträgeAnzeigen();
    void AlteAufträgeErmitteln();
    void DirektesAbgrenzenAnzeigen();
    /// The label "KK NAD erhalten aktiviert" (label 2 of lblDirektesAbgrenzen).
    void KKNADErhaltenAnzeigen();
    /// The refresh of the process page (the refresh picture, the switch to "Prz", the timer).
    void Aktualisieren();
    /// The refresh picture: the refresh and the overdue orders and markers.
    void cmdAktualisieren_Click();
    void cmdAlleProzesseStarten_Click();
    void mnuAufträge_Click();
    void lblProzesse_MouseDown(int index, Qt::MouseButton knopf);
    void timCheckServer_Timer();
    bool Entladen(bool fragen = true);
    /// The help menu's opening: the remote-maintenance entry, the server's database system and
    /// the protocol of the login.
    void mnuHilfe_Öffnen();
    /// The process that owns a window.
    static qint64 FensterProzessId(const QWidget* fenster);

    /// Whether entry i is shown, and its top in twips.
    bool eintragSichtbar(int index) const;
    int eintragOben(int index) const;
    int tabHöheTwips() const { return m_tabHöhe; }
    int sendeaufträge() const { return m_sendeaufträge; }
    const QList<qint32>& alteAufträge() const { return m_alteAufträge; }
    QTabWidget* tabDialogarbeitsplatz() const { return m_tab; }
    QAction* menü(const QString& name) const;
    QTimer* timCheckServer() const { return m_timCheckServer; }
    QTimer* timProzeßClose() const { return m_timProzeßClose; }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void aufbauen();
    void prozessSeiteAufbauen(QWidget* seite);
    void warten(int ms);
    /// Runs a handler of a control; a server error ends it with the numbered message.
    void abfangen(const std::function<void()>& handler);
    void timProzeßClose_Timer();

    workstation::Arbeitsplatz& m_ap;
    workstation::Arbeitsplatzaktionen& m_akt;
    QTabWidget* m_tab = nullptr;
    std::array<QWidget*, 3> m_seiten {};
    std::map<int, workstation::KlickLabel*> lblButton;
    std::map<int, QToolButton*> imgButton;
    std::map<int, int> m_oben;
    /// The insurer-side copies of the entries 68 (data centre) and 59 (DAV) on page "Konfig".
    QToolButton* imgButtonRZKK = nullptr;
    workstation::KlickLabel* lblButtonRZKK = nullptr;
    QToolButton* imgButtonDAVKK = nullptr;
    workstation::KlickLabel* lblButtonDAVKK = nullptr;
    std::array<QToolButton*, 3> imgRouting {};
    std::vector<workstation::ModulZeile> m_module;
    std::array<workstation::KlickLabel*, 4> lblProzesse {};
    std::array<workstation::KlickLabel*, 4> lblProzessrückmeldung {};
    std::array<workstation::Lampe*, 4> imgProzesse {};
    workstation::Lampe* shpSendeAufträge = nullptr;
    workstation::KlickLabel* lblSendeAufträge = nullptr;
    workstation::Lampe* imgStatus = nullptr;
    workstation::KlickLabel* lblStatus = nullptr;
    workstation::KlickLabel* lblBenutzerAuswahl = nullptr;
    workstation::KlickLabel* lblLetzterLogin = nullptr;
    std::array<QLabel*, 3> lblDirektesAbgrenzen {};
    QCheckBox* chkProzesseAutomatischAnstarten = nullptr;
    QPushButton* cmdAlleProzesseStarten = nullptr;
    QPushButton* cmdWartungseintrag = nullptr;
    QLineEdit* txtPatchLevel = nullptr;
    QToolButton* cmdAktualisieren = nullptr;
    QTimer* m_timCheckServer = nullptr;
    QTimer* m_timProzeßClose = nullptr;
    QTimer* m_timMeldung = nullptr;
    QHash<QString, QAction*> m_menü;
    std::map<char, int> m_position;
    int m_anzahlK = 0;
    int m_tabHöhe = 0;
    int m_fensterHöhe = 0; ///< the height the entries need, in pixels
    int m_sendeaufträge = 0;
    QList<qint32> m_alteAufträge;
    QString m_mandantenBedingung;
    bool m_mandantenBedingungGebaut = false;
    bool m_direktesAbgrenzenGelesen = false;
    bool m_entladen = false;
};
