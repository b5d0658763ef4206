// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QHash>
#include <QMainWindow>

#include <array>
#include <map>
#include <vector>

class QAction;
class QCheckBox;
class QLineEdit;
class QMenu;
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
    void Aktivieren();
    void EinträgeAnordnen();
    void EintragStarten(int index);
    void ProzesseAnzeigen();
    void SendeaufträgeAnzeigen();
    void AlteAufträgeErmitteln();
    void Aktualisieren();
    void lblProzesse_MouseDown(int index, Qt::MouseButton knopf);
    void timCheckServer_Timer();
    bool Entladen(bool fragen = true);
    /// The help menu's opening: the remote-maintenance entry, the server's database system and
    /// the protocol of the login.
    void mnuHilfe_Öffnen();

    /// Whether entry i is shown, and its top in twips.
    bool eintragSichtbar(int index) const;
    int eintragOben(int index) const;
    int tabHöheTwips() const { return m_tabHöhe; }
    QTabWidget* tabDialogarbeitsplatz() const { return m_tab; }
    QAction* menü(const QString& name) const;
    QTimer* timCheckServer() const { return m_timCheckServer; }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void aufbauen();
    void prozessSeiteAufbauen(QWidget* seite);
    void warten(int ms);

    workstation::Arbeitsplatz& m_ap;
    workstation::Arbeitsplatzaktionen& m_akt;
    QTabWidget* m_tab = nullptr;
    std::array<QWidget*, 3> m_seiten {};
    std::map<int, workstation::KlickLabel*> lblButton;
    std::map<int, QToolButton*> imgButton;
    std::map<int, int> m_oben;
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
    QCheckBox* chkProzesseAutomatischAnstarten = nullptr;
    QLineEdit* txtPatchLevel = nullptr;
    QToolButton* cmdAktualisieren = nullptr;
    QTimer* m_timCheckServer = nullptr;
    QTimer* m_timProzeßClose = nullptr;
    QHash<QString, QAction*> m_menü;
    std::map<char, int> m_position;
    int m_anzahlK = 0;
    int m_tabHöhe = 0;
    int m_sendeaufträge = 0;
    QList<qint32> m_alteAufträge;
    bool m_entladen = false;
};
