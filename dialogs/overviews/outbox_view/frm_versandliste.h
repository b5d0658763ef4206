// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/overviews/outbox_view/versandliste_regeln.h"
#include "dialogs/overviews/shared/listen_form.h"
#include "dialogs/shared/list_template/listen_vorlage.h"
#include "platform/automation/object.h"
#include "platform/automation/variant.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <array>

class QAction;
class QMenu;

namespace platform::ui
{
class CheckBox;
class ComboBox;
class CommandButton;
class Frame;
class Grid;
class Image;
class Label;
class ListBox;
class ProgressBar;
class ScrollBar;
class Shape;
class StatusBar;
class TextBox;
class Timer;
} // namespace platform::ui

namespace versandliste
{

/// The dispatch list "outbox_view im Tessaro Server" and, built from the same form, the message
/// list "Nachrichtenliste im Tessaro Server": the messages of one procedure, period and client,
/// 15 rows a page, with the row menu, notes, cut-off orders and the export.
class frmDialog final : public uebersichten::ListenForm
{
    Q_OBJECT

public:
    static constexpr int Seite = 15; ///< visible grid rows
    static constexpr int Grenze = 5000; ///< messages per search

    explicit frmDialog(Programm programm = Programm::Versandliste, QWidget* parent = nullptr);
    ~frmDialog() override;

    Programm programm() const { return m_programm; }
    bool istListe() const { return m_programm == Programm::Nachrichtenliste; }

    // Main-form contract.
    /// The status line names the program by its German name.
    QString msObjekt() const override
    {
        return istListe() ? QStringLiteral("Nachrichtenliste") : QStringLiteral("Versandliste");
    }
    QString msDialogName() const override { return QStringLiteral("Versandliste"); }
    void ObjektDialogStarten() override;
    QString ObjektVorgabeUnsichtbar() override { return {}; }
    bool ObjektNichtSpeichernMeldung() override { return false; }
    void ObjektInitialisieren() override;
    platform::automation::Variant AppIni() const override;
    void setAppIni(const platform::automation::Variant& wert) override;

    bool Bereit() const { return m_bereit; }
    bool SichtKrankenkasse() const { return m_kk; }

    // Procedures.
    const QList<const Verfahren*>& Verfahrensliste() const { return m_verfahrensliste; }
    /// The current entry; nullptr when no procedure is offered.
    const Verfahren* AktuellesVerfahren() const;
    /// The menu entry's action of the procedure; false for a key that is not offered.
    bool VerfahrenWählen(const QString& name);
    QAction* Menüeintrag(const QString& name) const { return m_menü.value(name); }
    void lblGestzesVorlage_MouseDown(int knopf);
    void lstGV_Click();
    const QList<qint32>& MandantenNummern() const { return m_mandantenNummern; }
    const QList<qint32>& Vorsystemliste() const { return m_vorsystemliste; }

    // Search and grid.
    void cmdAkutalisieren_Click();
    /// The choices of the form as the condition sees them.
    Suchzustand SuchzustandAusForm() const;
    /// The condition of the last search ("" when it ended before reading).
    const QString& LetzteBedingung() const { return m_letzteBedingung; }
    const QList<qint32>& Treffer() const { return m_treffer; }
    const platform::automation::Variant& Zeilendaten() const { return m_zeilendaten; }
    qint32 Zeilenzahl() const;
    void ZeilenSymboleAnzeigen(int oben);
    void ZeilenSymboleAusblenden();
    void ZeitraumVorbelegen(int tage);
    void grdNachrichten_Click();
    void grdNachrichten_DblClick();
    void scrNachrichten_Change();
    /// The right-button press over the grid at the row: the row menu at the pointer.
    void grdNachrichten_Rechtsklick(int zeile, const QPoint& ort = {});
    /// The pointer moved over the grid with only the right button held: the row under it becomes
    /// the current row and the row menu stands at the pointer.
    void grdNachrichten_RechtsGezogen(int zeile, const QPoint& ort = {});
    void txtTag_KeyPress(int index, int taste);
    /// The timer's tick of the message list.
    void tmAktualisieren_Timer();

    // Row menu and actions.
    void lblAuswahl_MouseDown(int index, int knopf);
    void lblAuswahl_Click(int index);
    void NachrichtenNeuPrüfen();
    void mnuNachrichtAbgrenzen_Click();
    void mnuNachrichtenAbgrenzen_Click();
    void AbgrenzMenüSchalten(bool vonNichtAbgegrenzt);

    // Notes and number lists.
    void imgNotizNachrichtVorhanden_MouseMove(int i);
    void imgNotizNachrichtVorhanden_DblClick(int i);
    void imgNotizNachrichtNichtVorhanden_MouseMove(int i);
    void mnuFallnummern_Click();
    void mnuNachrichtenNummern_Click();
    void txtNachrichtenNummern_DblClick();

    // Export.
    /// Writes the grid into lblPfad + txtExportCSV + ".csv"; the path, or "" when none was written.
    QString cmdExportStarten_Click();
    void cmdSucheÜbernehmen_Click(const QString& ordner);

    // Controls (the program's names).
    platform::ui::Label* lblGestzesVorlage = nullptr;
    platform::ui::ListBox* lstGV = nullptr;
    platform::ui::ComboBox* cmbVorsystem = nullptr;
    platform::ui::ComboBox* cmbMandanten = nullptr;
    platform::ui::ComboBox* cmbLeistungserbringer = nullptr;
    platform::ui::ComboBox* cmbZeitraum = nullptr;
    std::array<platform::ui::TextBox*, 2> txtTag {};
    platform::ui::TextBox* txtFallNummer = nullptr;
    platform::ui::TextBox* txtName = nullptr;
    platform::ui::TextBox* txtVorname = nullptr;
    platform::ui::CheckBox* chkVersendeteNachrichten = nullptr;
    platform::ui::CheckBox* chkNichtVersendeteNachrichten = nullptr;
    platform::ui::ListBox* lstNachrichtenTyp = nullptr;
    platform::ui::CommandButton* cmdAkutalisieren = nullptr;
    platform::ui::CommandButton* cmdSchließen = nullptr;
    platform::ui::CommandButton* cmdWartungseintrag = nullptr;
    platform::ui::Label* lblNachrichtenInfo = nullptr;
    platform::ui::Grid* grdNachrichten = nullptr;
    platform::ui::ScrollBar* scrNachrichten = nullptr;
    std::array<platform::ui::Shape*, Seite + 1> shpNachricht {};
    std::array<platform::ui::Label*, Seite + 1> lblNachrichtRichtung {};
    std::array<platform::ui::Image*, Seite + 1> imgNotizNachrichtVorhanden {};
    std::array<platform::ui::Image*, Seite + 1> imgNotizNachrichtNichtVorhanden {};
    /// The invisible strip along the note column: moving over it hides the preview.
    platform::ui::Image* imgNotizNachricht = nullptr;
    platform::ui::TextBox* txtFehlerZeile = nullptr;
    platform::ui::TextBox* txtNachrichtenNummern = nullptr;
    platform::ui::Frame* frmAuswahl = nullptr;
    QHash<int, platform::ui::Label*> lblAuswahl;
    platform::ui::Frame* frmBearbeitungsStatus = nullptr;
    platform::ui::ComboBox* cmbBearbeitungsStatus = nullptr;
    platform::ui::TextBox* txtBearbeitungsStatus = nullptr;
    platform::ui::TextBox* txtSystemMeldungen = nullptr;
    std::array<platform::ui::CommandButton*, 3> cmdBearbeitungsStatus {};
    platform::ui::Frame* frmNotizNachricht = nullptr;
    platform::ui::Label* lblHinweisNachricht = nullptr;
    platform::ui::Frame* frmExportAnwahl = nullptr;
    platform::ui::Label* lblPfad = nullptr;
    platform::ui::TextBox* txtExportCSV = nullptr;
    platform::ui::CommandButton* cmdExportStarten = nullptr;
    platform::ui::Frame* frmAktivität = nullptr;
    platform::ui::Label* lblAktivität = nullptr;
    platform::ui::ProgressBar* prgFortschritt = nullptr;
    platform::ui::StatusBar* StatusBar = nullptr;
    platform::ui::Timer* tmAktualisieren = nullptr;

    QMenu* mnuOptionen = nullptr;
    QAction* mnuExport = nullptr;
    QAction* mnuFallnummern = nullptr;
    QAction* mnuNachrichtAbgrenzen = nullptr;
    QAction* mnuNachrichtenAbgrenzen = nullptr;
    QAction* mnuNachrichtenNummern = nullptr;
    QAction* mnuGelöschte = nullptr;
    QAction* mnuNichtGelöschte = nullptr;
    QAction* mnuTestnachrichten = nullptr;
    QAction* mnuEinstellungSpeichern = nullptr;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void aufbauen();
    void menüsBauen();
    void zeilenmenüBauen();
    void rahmenBauen();
    void MandantenLaden();
    void vorsystemeLaden();
    void verfahrenstabelleBauen();
    void NachrichtenTypenLaden(const QString& name);
    void LeistungserbringerLaden();
    void VerfahrensmenüZurücksetzen();
    void platzhalterKopf();
    /// The search; false when it could not read (the error is shown).
    bool NachrichtenSuchen(bool auffrischen = false);
    QList<qint32> variantenDerAuswahl();
    platform::automation::Variant zeile(qint32 r) const;
    QString zeilenVerfahren(const platform::automation::Variant& satz) const;
    qint32 fallNummer(qint32 nachricht, const QString& verfahren);
    QString fallFeld(const QString& feld, qint32 fall);
    bool rechtPrüfen(const char* recht, const QString& was) const;
    void zeilenAktion(int index);
    void hinweisÖffnen(qint32 nummer);
    void nachrichtLöschen(qint32 nummer);
    void alleKassenAbgrenzen(qint32 r);
    void alleNachrichtenAbgrenzen();
    void fehler(const QString& aktion, const QString& text);
    platform::automation::ObjectRef& nachricht();

    Programm m_programm;
    bool m_bereit = false;
    bool m_kk = false;
    bool m_sucheLäuft = false;
    bool m_refreshFehlerGemeldet = false;
    qint32 m_standardVerfahren = 0;
    QList<const Verfahren*> m_verfahrensliste;
    QHash<QString, qint32> m_verfahrensnummer;
    QHash<QString, QAction*> m_menü;
    int m_aktuell = -1;
    QList<qint32> m_mandantenNummern;
    QList<qint32> m_vorsystemliste;
    QList<qint32> m_treffer;
    QString m_letzteBedingung;
    platform::automation::Variant m_zeilendaten;
    platform::automation::Variant m_zeilenFehler;
    platform::automation::Variant m_zeilenHinweise;
    listenvorlage::RechteTaste m_rechteTaste;
    platform::automation::ObjectRef m_nachricht;
    int m_gvHöhe = 17;
    bool m_blättern = false;
    QPoint m_typenOrt;
};

} // namespace versandliste
