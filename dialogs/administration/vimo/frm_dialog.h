// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/administration/pflege_form/werkzeug_form.h"
#include "dialogs/administration/vimo/status_auswertung.h"
#include "platform/automation/object.h"

#include <QDateTime>

#include <memory>
#include <vector>

namespace Ui
{
class frmDialog;
}
namespace platform::ui
{
class CommandButton;
class Frame;
class Label;
class Shape;
} // namespace platform::ui
class QAction;
class frmVimoRegeln;
namespace vimo
{
class ServerQuelle;
}

/// The system status "Systemstatus im Tessaro Server" (program AMD): the evaluation of the
/// server's processing-status rows as lights and button rows, the list of the row chosen, the
/// actions on its entries, the status check with its waiting timer, and the rules form. The
/// framework's search controller is not used.
///
/// With "PRÜFUNGROT" in the command line (the workstation's red status light), red problem
/// counts alone make the first activation start the status check.
class frmDialog final : public pflegeform::WerkzeugForm
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    QString msObjekt() const override { return QStringLiteral("Systemstatus"); }
    QString msDialogName() const override { return QStringLiteral("Systemstatus"); }

    /// One row of the form: the button pair of a type, its light and its menu item.
    struct Reihe
    {
        QString typ;
        platform::ui::CommandButton* knopf[2] {};
        platform::ui::Shape* licht = nullptr;
        QAction* menü = nullptr;
    };
    /// The row of a type code; null for an unknown one.
    Reihe* reihe(const QString& typ);

    /// One evaluation for all clients, the chosen client, or the IK given, and its display.
    void StatusErmitteln(const QString& ik = QString());
    /// Shows the status list of a type in the grid or the text box.
    void StatusListeZeigen(const QString& typ);
    /// Gives the shown list the focus, unless the client list or no control of the form has it.
    void listeFokussieren(QWidget* liste);
    /// "&Suchen": evaluation, currency checks.
    void cmdAktualisieren_Click();
    /// Switches the expert view off (also after saving the rules form's defaults).
    void Benutzer_Default();
    void StatusÜberprüfenStarten();
    void mnuStandAktualisieren_Click();
    void Timer_Timer();
    bool TerminplanAktiv();
    void AuswertungsStandPrüfen();
    void AnzeigeAktualitätPrüfen();

    /// The actions on the shown list's rows.
    void cmdAnzeigen_Click();
    void cmdAnzeigenAlle_Click();
    void cmdBearbeitet_Click();
    void cmdBearbeitetAlle_Click();
    void cmdEmailText_Click();
    void lblKontAbschließen_Click();
    /// A right click at y twips below the grid's top and x twips right of its left edge.
    void grdStatus_RechtsKlick(int y, int x = 600);
    void ObjekteAnzeigen(const QString& art, const QString& nummern, qint32 gv = 0);
    void NegativlisteGenerieren(const QString& kennung);
    void mnuInformation_Click();
    void DauerauftragBearbeitetSetzen(qint32 nummer, bool fragen);
    void VerzeichnisErneuern(qint32 nummer, bool fragen);

    /// The directory of a hospital group's file-group type below the installation folder; empty
    /// when the IK or the type is not a plain name.
    static QString VerzeichnisPfad(const QString& installation, const QString& ik, const QString& typ);

    std::unique_ptr<Ui::frmDialog> ui;
    vimo::Auswertung& auswertung() { return *m_a; }
    frmVimoRegeln* regelnForm() { return m_regeln; }

    /// The user's defaults of the rules form: stored as rules of type "Benutzer" with the login
    /// and read back at start.
    bool gbNurAdmin = false;
    bool gbNurFachlich = false;
    bool gbStatusAlles = false;
    bool gbVimoAufrufen = false;
    bool gbStatusExperte = false;
    void BenutzerVorgabenLesen();
    void BenutzerVorgabenSchreiben(bool experte);

    // The state of the shown list.
    QString msListenTyp;
    QString msListenArt;
    qint32 mnListenGV = 0;
    qint32 mnListenAnzahl = 0;
    vimo::NegativSumme mvNegativAktuell;
    bool mbWartung = false;
    bool mbKrankenkasse = false;
    bool mbServerRechner = false;
    bool mbAuswertungFertig = true;
    bool mbÜberprüfenNötig = false;
    /// When waiting began; invalid while not waiting.
    QDateTime mdWartenSeit;
    /// The note prompt's answer (0 none yet, 1 go on, 2 cancel) and the note.
    int mnNotizAntwort = 0;
    QString msNotiz;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    /// The right mouse button on the list's grid opens the context frame.
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void verbinden();
    void reihenAnlegen();
    void VorsystemeLesen();
    void MandantenLesen();
    void StatusAnzeigen();
    void ZeileAnzeigen(bool zeigen, Reihe& r);
    void blockAnzeigen(
        bool zeigen, platform::ui::Frame* titel, platform::ui::Frame* anzahl, platform::ui::Shape* licht);
    void ZeilenNormalSchrift();
    void FormularBeschäftigt();
    void FormularBereit();
    void AuswahlFreigeben(bool an);
    void cmbMandant_Click();
    void MandantenFilterAufbauen();
    void cmdSelektionLöschen_Click();
    void KürzelAnzeigen(bool zeigen);
    /// The text fitted to a width in twips in the form's font: cut (from 30 characters on) with
    /// two blanks when it is too wide, else filled with blanks (at most 100) up to the width.
    QString TextAufBreite(const QString& text, int twips) const;
    void WartenAnzeigen();
    void WartenBeenden();
    bool ObjekteVerändert(const QString& tabelle, const QString& feld, const std::map<QString, QString>& karte);
    void ObjekteBearbeitetSetzen(const QString& schlüssel, qint32 anzahl);
    bool NotizAbfragen();
    void ListeNeuZeigen(const QString& schlüssel);
    void NegativlisteNummerEntfernen(qint32 nummer);
    void EintragsZeileWählen();
    QString ZeilenSchlüssel();
    void ÜberprüfenBeimBeenden();
    void fehlerMelden(const QString& aktion, const QString& text);
    void Timer_Schritt();

    platform::automation::ObjectRef m_status;
    std::unique_ptr<vimo::ServerQuelle> m_quelle;
    std::unique_ptr<vimo::Auswertung> m_a;
    std::vector<Reihe> m_reihen;
    platform::ui::Frame* m_fehlTitel[2] {};
    platform::ui::Frame* m_fehlAnzahl[2] {};
    platform::ui::Label* m_fehlLabel[2] {};
    platform::ui::Label* m_fehlAnzLabel[2] {};
    platform::ui::Shape* m_fehlLicht[2] {};
    platform::ui::Frame* m_nachrichtenTitel = nullptr;
    platform::ui::Frame* m_nachrichtenAnzahl = nullptr;
    platform::ui::Label* m_nachrichtenLabel = nullptr;
    platform::ui::Label* m_nachrichtenAnzLabel = nullptr;
    platform::ui::Shape* m_nachrichtLicht = nullptr;
    frmVimoRegeln* m_regeln = nullptr;
    std::vector<int> m_filterZeilen;
    int mnTop = 0;
    bool m_gewählt = false;
    bool m_ersteAktivierung = true;
    bool mbMandantGewählt = false;
    bool mbStandGemeldet = false;
    bool mbÄnderungGeprüft = false;
    bool mbWartenHinweisGezeigt = false;
    bool mbAbfrageTakt = false;
    bool mbZweiMinutenGemeldet = false;
    bool mbFünfMinutenGefragt = false;
    bool m_hatMeldung = false;
    QDateTime mdAuswertungAngezeigt;
    vimo::Zeile m_letzteMeldung;
};
