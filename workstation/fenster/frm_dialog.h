// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/object.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QStringList>

#include <array>
#include <functional>
#include <utility>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;
class QToolButton;

namespace platform::ui
{
class ComboBox;
} // namespace platform::ui

namespace workstation
{
class Arbeitsplatz;
class Arbeitsplatzaktionen;
class KlickLabel;
class Lampe;
class Werkzeugleiste;
struct Leistenknopf;
} // namespace workstation

/// The toolbar main window `frmDialog`: three toolbars and the menu tree with one entry per
/// dialog program, the server-process panel with its lights and timers, and the maintenance
/// user's "Wartung" and "Debug" menus. Every dialog entry starts its program by number through
/// `Dialogarbeitsplatz.ModulStarten`.
class frmDialog : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmDialog)

public:
    /// Builds and loads the window (Form_Load); it stays hidden until the login shows it.
    explicit frmDialog(workstation::Arbeitsplatz& ap, QWidget* parent = nullptr);
    ~frmDialog() override;

    /// `FormAufbereiten`: fits toolbars and menus to the user, the installation and the server.
    void FormAufbereiten();
    /// Form_Activate: refreshes the panel, the status light and the last login.
    void Aktivieren();
    /// `LeistenAnordnen`: stacks the shown bands and sizes the window to them.
    void LeistenAnordnen();
    void HilfeAufrufen();
    /// The unload: the question (unless the maintenance user or `fragen` is false), the end of
    /// the session and of the program. False when the user cancelled.
    bool Entladen(bool fragen = true);
    /// The vertical window is the main window: this one is loaded only for its controls.
    void nurGeladen(bool nur) { m_nurGeladen = nur; }

    // --- process panel
    void ProzesseAnzeigen();
    void SendeaufträgeAnzeigen();
    void AlteAufträgeErmitteln();
    void MandantenFüllen();
    void DirektesAbgrenzenAnzeigen();
    void KKNADErhaltenAnzeigen();
    void lblProzesse_MouseDown(int index, Qt::MouseButton knopf);
    void cmdAlleProzesseStarten_Click();
    void chkProzesseAutomatischAnstarten_Click();
    void cmdAktualisieren_Click();
    void lblSendeAufträge_Click();
    void mnuAufträge_Click();
    void timCheckServer_Timer();
    void timProzeßClose_Timer();
    void cmdPosition_Click();
    int sendeaufträge() const { return m_sendeaufträge; }
    const QList<qint32>& alteAufträge() const { return m_alteAufträge; }

    // --- maintenance menu
    void mnuWartung_Öffnen();
    void CreateLink(const QString& ziel, const QString& linkDatei);
    void DauerauftragEinplanen(const QString& kennung);
    void UpdateLogHistorie();
    void lblKalvori_Click();
    void lblKalvoriBin_Click();
    void VerknüpfungenErstellen(const QString& welche);

    // --- debug diagnostics
    void DebugStatusAnzeigen();
    void mnuDebugModus_Click(int stufe);
    void mnuDebugBin_Click(int eintrag);
    void mnuDebugCorba_Click(int eintrag);
    void cmdStackTrace_Click();
    /// The opening of the debug menu: refreshes it and labels the server's debug levels.
    void mnuDebugStatus_Öffnen();
    /// "DebugBin - Aktivieren - Auswahl": fills and shows the choice list of program files.
    void DebugBinAuswahl();
    /// Switches the trace of the program file chosen in the list on or off.
    void DebugBinUmschalten();
    /// Shows the files that match the path's pattern in the document output.
    void DateienAnzeigen(const QString& pfadMitMuster, const QString& titel);
    int TraceDateienZählen(const QString& ordner,
        const QString& muster,
        QString& neuesteText,
        QDateTime& neuesteZeit,
        bool mitTitel,
        bool neueListe);

    /// A menu entry or menu by its object name (nullptr when the window has none).
    QAction* menü(const QString& name) const;
    QTimer* timCheckServer() const { return m_timCheckServer; }
    QTimer* timProzeßClose() const { return m_timProzeßClose; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    /// Runs an event handler: a server error ends it with the run time's error message
    /// ("Fehler <number>: <text>") instead of reaching Qt's event loop.
    void ereignis(const std::function<void()>& handler);
    /// Connects a signal of a control to a handler of this window through `ereignis`.
    template <typename Sender, typename Signal, typename Handler>
    void anbinden(Sender* sender, Signal signal, Handler handler);
    void aufbauen();
    void menüsAufbauen();
    void prozessBandAufbauen();
    void verbinden();
    void laden();
    void LogoStreifenPositionieren();
    qint32 benutzerNummerLesen();
    void leisteGeklickt(const std::vector<workstation::Leistenknopf>& tabelle, int position);
    void starten(int programm, const QString& parameter = {});
    QAction* eintrag(QMenu* menü, const QString& name, const QString& caption);
    void warten(int ms);
    void explorer(const QString& ordner);
    bool aufServerRechner() const;
    QString prozessName(int i) const;
    void menüEinblenden(const QString& name, bool an);
    void debugBinAuswahlVerbergen();
    QString programmOrdner() const;
    /// The name the label of the program folder shows: the local program copy or the program
    /// folder of the installation.
    QString programmOrdnerName() const;

    workstation::Arbeitsplatz& m_ap;
    /// The program menu's entries of programs that need a right, greyed when the menu opens.
    QList<std::pair<QAction*, int>> m_rechtsEinträge;
    workstation::Arbeitsplatzaktionen& m_akt;
    QHash<QString, QAction*> m_menü;
    QHash<QString, QMenu*> m_menüs;

    QWidget* m_mitte = nullptr;
    QFrame* frakalVORITes = nullptr;
    QFrame* frakalVORITesZweizeilig = nullptr;
    QFrame* frmProzesse = nullptr;
    workstation::Werkzeugleiste* toolkalVORI = nullptr;
    workstation::Werkzeugleiste* toolkalVORIDaten = nullptr;
    workstation::Werkzeugleiste* toolkalVORIKonfiguration = nullptr;
    std::array<QFrame*, 3> shpLogoStreifen {};

    std::array<workstation::KlickLabel*, 4> lblProzesse {};
    std::array<workstation::Lampe*, 4> imgProzesse {};
    std::array<workstation::KlickLabel*, 4> lblProzessrückmeldung {};
    QCheckBox* chkProzesseAutomatischAnstarten = nullptr;
    QPushButton* cmdAlleProzesseStarten = nullptr;
    QPushButton* cmdWartungseintrag = nullptr;
    QToolButton* imgRouting = nullptr;
    QToolButton* cmdAktualisieren = nullptr;
    workstation::Lampe* shpSendeAufträge = nullptr;
    workstation::KlickLabel* lblSendeAufträge = nullptr;
    workstation::Lampe* imgStatus = nullptr;
    workstation::KlickLabel* lblStatus = nullptr;
    workstation::KlickLabel* lblBenutzerAnzeige = nullptr;
    workstation::KlickLabel* lblBenutzerAuswahl = nullptr;
    workstation::KlickLabel* lblLetzterLogin = nullptr;
    QComboBox* cmbMandanten = nullptr;
    QLineEdit* txtMandanten = nullptr;
    workstation::KlickLabel* lblPatchLevel = nullptr;
    workstation::KlickLabel* lblKalvori = nullptr;
    workstation::KlickLabel* lblKalvoriBin = nullptr;
    workstation::KlickLabel* lblClientVersorgenWartung = nullptr;
    QPushButton* cmdBeenden = nullptr;
    QPushButton* cmdPosition = nullptr;
    workstation::KlickLabel* lblStackTrace = nullptr;
    workstation::Lampe* imgStackTrace = nullptr;
    QPushButton* cmdStackTrace = nullptr;
    platform::ui::ComboBox* cmbDebugBin = nullptr;
    std::array<QPushButton*, 2> cmdDebugBin {};
    QTimer* m_timCheckServer = nullptr;
    QTimer* m_timProzeßClose = nullptr;

    int m_breite = 0;
    bool m_inResize = false;
    bool m_nurGeladen = false;
    bool m_entladen = false;
    // While an activation waits on the server, its event loop may deliver further activations.
    bool m_aktivierenLäuft = false;
    int m_sendeaufträge = 0;
    QList<qint32> m_alteAufträge;
    QString m_mandantenBedingung;
    bool m_mandantenBedingungGebaut = false;
    bool m_direktesAbgrenzenGelesen = false;
    bool m_wartungVorbereitet = false;
    // debug diagnostics
    bool m_debugErsterLauf = true;
    bool m_debugOrdnerAngelegt = false;
    bool m_aufräumen = false;
    QString m_titelVorher;
    QMap<QString, QString> m_titelListe;
    qint32 m_debugStufe = 0;
    platform::automation::ObjectRef m_konfiguration;
};
