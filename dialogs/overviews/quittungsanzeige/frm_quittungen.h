// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/overviews/quittungsanzeige/quittung_regeln.h"
#include "framework/dialog/haupt_form.h"
#include "platform/automation/variant.h"
#include "platform/ui/form.h"

#include <QStringList>

#include <array>

// Declared at global scope because Qt's class lives there; inside platform::ui the same line would
// name a different, unrelated type.
class QAction;

namespace platform::ui
{
// Forward declarations are enough here because the class only stores pointers to these controls.
// Code that calls a member on one of them needs the full header of that control.
class ComboBox;
class CommandButton;
class Frame;
class Grid;
class Image;
class Label;
class ProgressBar;
class ScrollBar;
class Shape;
class StatusBar;
class TabControl;
class TextBox;
class Toolbar;
} // namespace platform::ui

namespace quittung
{

/// The receipt search "Quittungsanzeige im Tessaro Server": the receipts ("MELD") of the
/// hospital procedure by read-in date, admission number, document ID, hospital or a pasted list
/// of document IDs, and their check by the server's pre-check.
class frmDialog final : public platform::ui::Form, public framework::dialog::HauptForm
{
    Q_OBJECT

public:
    // Sizes the four marker arrays below, so one index from 0 to 20 is valid in each of them. It
    // must stay a compile-time constant, as std::array takes its length as a template argument.
    static constexpr int Marken = 21;

    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    // Gives code that knows the dialog only as a HauptForm its widget without a cast. The pointer
    // is the dialog itself, so it is valid only as long as the dialog exists.
    QWidget* fenster() override { return this; }
    QString msObjekt() const override { return QStringLiteral("Quittungsanzeige"); }
    QString msDialogName() const override { return QStringLiteral("Quittungsanzeige pflegen"); }
    void ObjektDialogStarten() override;
    void ObjektReloadReferenzen() override;
    QString ObjektVorgabeUnsichtbar() override;
    // Names with umlauts must match the base class in their encoded form too: an "ä" typed as "a"
    // plus a combining mark may count as another name, and override then stops the build.
    void ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe) override;
    bool ObjektLöschenMeldung() override;
    bool ObjektNichtSpeichernMeldung() override;
    void KeinObjektMeldung() override;
    void ObjektInitialisieren() override;
    // This and the other inline Objekt overrides satisfy the framework interface without doing any
    // work. Deleting and checking report true unconditionally, so a caller cannot read that result
    // as proof that something was removed or verified.
    void ObjektÖffnen() override { }
    void ObjektSchließen() override { }
    bool ObjektLöschen() override { return true; }
    void ObjektLesen() override { }
    void ObjektSchreiben(bool) override { }
    bool ObjektPrüfen() override { return true; }
    void comKennung_Click() override;
    platform::automation::Variant AppIni() const override;
    void setAppIni(const platform::automation::Variant& wert) override;

    /// "&Suchen": the receipt search.
    void cmdSuchen_Click();
    void QuittungenSuchen();
    /// The condition of the last search.
    const QString& LetzteBedingung() const { return m_bedingung; }
    // Returns a reference to the member, not a snapshot: a caller that keeps the reference sees
    // later changes to the list. Copy it to hold on to one result; QList shares its data until one
    // side is modified, so the copy is cheap.
    const QList<platform::automation::Variant>& Quittungen() const { return m_quittungen; }
    /// "X" (0) and "D" (1).
    void cmdSelektionLöschen_Click(int index);
    /// "Prüfen": the check of the last search's receipts; the summary.
    QString mnuNeuPrüfen_Click();
    void NachrichtenBlättern(int oben);
    void grdNachrichten_DblClick();
    /// "&Anlegen": the framework's action, or with the caption "&Verweise lesen" the loading of
    /// the chosen entry; the button hides itself either way.
    void cmdNeu_Click();
    /// The hidden "Anzeigen" below the grid: in mode Anzeigen, as a double click on the row.
    void cmdAnzeigen_Click();
    // Reads the member at the time of the call; until something assigns it, the result is the
    // initial 6, and 15 for the limit below.
    qint32 NachrichtenJeSeite() const { return m_jeSeite; }
    qint32 Nachrichtengrenze() const { return m_grenze; }
    const QString& gIKKH() const { return m_ik; }

    // The control pointers from here on start as null, so none of them may be dereferenced before
    // it has been assigned.
    platform::ui::Frame* fraObjekt = nullptr;
    platform::ui::ComboBox* comKennung = nullptr;
    platform::ui::TextBox* txtKennung = nullptr;
    platform::ui::TextBox* txtVorgabe = nullptr;
    platform::ui::Label* lblVorgabe = nullptr;
    platform::ui::CommandButton* cmdSelektieren = nullptr;
    platform::ui::CommandButton* cmdPlus = nullptr;
    platform::ui::Toolbar* ToolObjekt = nullptr;
    platform::ui::ComboBox* comKrankenhaus = nullptr;
    platform::ui::TextBox* txtSucheDOKIDVon = nullptr;
    platform::ui::TextBox* txtSucheDOKIDBis = nullptr;
    platform::ui::CommandButton* cmdListe = nullptr;
    platform::ui::TextBox* txtVon = nullptr;
    platform::ui::TextBox* txtBis = nullptr;
    platform::ui::Label* lblAufnahmeNummerEnthält = nullptr;
    platform::ui::TextBox* txtVorgabeFallNummer = nullptr;
    // Two buttons, matching the index 0 or 1 that cmdSelektionLöschen_Click takes. The empty
    // braces set both elements to null; without them the pointers would be indeterminate.
    std::array<platform::ui::CommandButton*, 2> cmdSelektionLöschen {};
    platform::ui::CommandButton* cmdSuchen = nullptr;
    platform::ui::CommandButton* cmdSchließen = nullptr;
    platform::ui::CommandButton* cmdNeu = nullptr;
    platform::ui::CommandButton* cmdHilfe = nullptr;
    platform::ui::CommandButton* cmdLöschen = nullptr;
    platform::ui::CommandButton* cmdAnzeigen = nullptr;
    platform::ui::CommandButton* cmdWartungseintrag = nullptr;
    platform::ui::TabControl* sstObjekt = nullptr;
    platform::ui::Grid* grdNachrichten = nullptr;
    platform::ui::ScrollBar* scrNachrichten = nullptr;
    // The four marker arrays share the length Marken and start with null elements. operator[] does
    // not check its index, so a loop over them must stop before Marken.
    std::array<platform::ui::Shape*, Marken> shpNachricht {};
    std::array<platform::ui::Label*, Marken> lblNachrichtRichtung {};
    std::array<platform::ui::Image*, Marken> imgNotizNachrichtVorhanden {};
    std::array<platform::ui::Image*, Marken> imgNotizNachrichtNichtVorhanden {};
    platform::ui::TextBox* txtFehlerZeile = nullptr;
    platform::ui::TextBox* txtNachrichtenNummern = nullptr;
    platform::ui::Frame* frmListe = nullptr;
    platform::ui::TextBox* txtListe = nullptr;
    platform::ui::CommandButton* cmdListeSuchen = nullptr;
    platform::ui::Frame* frmPrüfung = nullptr;
    platform::ui::ProgressBar* prgPrüfungFortschritt = nullptr;
    platform::ui::ProgressBar* prgOK = nullptr;
    platform::ui::ProgressBar* prgFehler = nullptr;
    platform::ui::Label* lblGes = nullptr;
    platform::ui::Label* lblOK = nullptr;
    platform::ui::Label* lblFehler = nullptr;
    platform::ui::Frame* frmNotizNachricht = nullptr;
    platform::ui::Label* lblHinweisNachricht = nullptr;
    platform::ui::Frame* frmSteuerung = nullptr;
    // The processing status and note of a message, and the second note frame with its own list.
    platform::ui::Frame* frmBearbeitungsStatus = nullptr;
    platform::ui::ComboBox* cmbBearbeitungsStatus = nullptr;
    platform::ui::TextBox* txtBearbeitungsStatus = nullptr;
    platform::ui::TextBox* txtSystemMeldungen = nullptr;
    platform::ui::Frame* frmNachrichtBearbeitungsStatus = nullptr;
    platform::ui::ComboBox* cmbNachrichtBearbeitungsstatus = nullptr;
    platform::ui::TextBox* txtNachrichtBearbeitungsStatus = nullptr;
    platform::ui::TextBox* txtStatus = nullptr;
    platform::ui::ProgressBar* prgFortschritt = nullptr;
    // The member has the same name as its type, so inside the class the plain name means this
    // pointer; the type has to be written with its namespace.
    platform::ui::StatusBar* StatusBar = nullptr;
    QAction* mnuNachrichtengrenze = nullptr;
    QAction* mnuNachrichtennummern = nullptr;
    QAction* mnuNeuPrüfen = nullptr;
    QAction* mnuZurücksetzen = nullptr;
    QAction* mnuFelderLöschen = nullptr;
    QAction* mnuEinstellungSpeichern = nullptr;

protected:
    // Virtual dispatch reaches this override only once construction has got as far as this class:
    // a call made in the constructor of Form would not arrive here.
    void Form_Load() override;
    // cancel is passed by reference, so a value written here gets back to the caller; unloadMode
    // is a copy and only informs.
    void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
    void aufbauen();
    void menüsBauen();
    void comKrankenhausFüllen(const QString& ik);
    void ÜbersichtSchreiben();
    void markenAusblenden();
    /// The empty grid with its headers, the markers hidden.
    void gridInitialisieren();
    void grdNachrichten_RowColChange();
    // The initialisers of these members run before the constructor body, so code called from there
    // already finds the flags false, the lists and strings empty and the numbers at their
    // defaults.
    bool m_bFormLoad = false;
    bool m_startFertig = false;
    bool m_ohneKrankenhaus = false;
    QList<platform::automation::Variant> m_quittungen;
    platform::automation::Variant m_listenZeilen;
    platform::automation::Variant m_notizen;
    // Initial values behind NachrichtenJeSeite and Nachrichtengrenze. Both are signed, so the type
    // itself does not rule out zero or a negative number.
    qint32 m_jeSeite = 6;
    qint32 m_grenze = 15;
    QString m_ik;
    QString m_startIK;
    QString m_bedingung;
    qint32 m_krankenhäuser = 0;
};

} // namespace quittung
