// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/haupt_form.h"
#include "framework/message/mainform/mainform_export.h"
#include "framework/message/mainform/programm_werte.h"
#include "platform/automation/variant.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <utility>

namespace platform::ui
{
class ComboBox;
class DatePicker;
class Grid;
class TabControl;
class TextBox;
class Toolbar;
} // namespace platform::ui

namespace framework::message::hauptform
{

using platform::automation::Variant;

/// A field that must be filled before a new message is stored: control name (with its index
/// for a control array, else -1) and the caption the message names.
struct Pflichtfeld
{
    QString steuerelement;
    int index = -1;
    QString bezeichnung;
};

/// A date or time entry pair: the display box the user types into and reads, without a length
/// limit, and the stored box behind it (under it or hidden) that holds the message format.
struct Datumsfeldpaar
{
    QString anzeige;
    QString gespeichert;
    /// The message format of the stored box: "yyyymmdd", "yymm" or "hhmm".
    QString speicherFormat;
    /// The format Enter rewrites a typed date or shorthand in ("dd. mm. yyyy", "mm. yyyy"); for
    /// a time, "H" or "N" becomes the current time in it ("hh:mm"). Empty: Enter does nothing.
    QString kurzFormat;
    /// The birth date's zero dates ("19000000", a day 00) count as dates.
    bool nullDatum = false;
    /// The field's caption in messages ("Geburtsdatum").
    QString bezeichnung;
};

/// The edit area of a page: the buttons F3 and Alt+Ä/Ü/Ö press there.
struct SeitenKnöpfe
{
    int seite = 0;
    QString ändern;
    QString übernehmen;
    QString löschen;
};

/// The main form every message dialog derives from: the contract with the dialog framework,
/// the life cycle of the one message the dialog shows (start, read, write, save, two-step
/// delete, unload), the toolbar `ToolObjekt` by position, the menus, check routes, error grid
/// and error segments, routing frame, notes, status panel, keys and page focus, and the shared
/// field handlers. A dialog derives, calls `vorlageEinrichten` after its form is set up, and
/// supplies its fields: `ObjektInitialisieren`, `SteuerElementeSegment`, `FormfelderFüllen`,
/// `FormfelderAuslesen` and the hooks below. Controls are found by their names, so a dialog
/// without, say, a routing frame simply has none.
class TESSARO_MESSAGE_MAINFORM_EXPORT NachrichtenVorlage : public platform::ui::Form,
                                                           public framework::dialog::HauptForm,
                                                           public framework::dialog::NachrichtenHauptForm
{
    Q_OBJECT

public:
    /// `programm` names the row of the per-program values.
    explicit NachrichtenVorlage(const QString& programm, QWidget* parent = nullptr);
    ~NachrichtenVorlage() override;

    /// For a form that reads its message through this template's `ObjektLesen`: the start's
    /// first reads with known arguments (the row of the program's own message type, the message
    /// the start parameters name) are asked while the form is built (KopfVorabLesen). Called
    /// before the program's `main`, once.
    static void StartVorabLesen(const QString& programm);
    /// The load's further reads with known arguments, asked on the start's thread after the ones
    /// entered before: the partners the user may see (the message list's set-up, for the user
    /// area the start asked for), the previous systems and, when `routingGesetz` is not empty,
    /// the row of that law, which the routing shown reads. Called before the program's `main`,
    /// once, by a form whose load reads them.
    static void LadeVorabLesen(const QString& routingGesetz = {});
    /// The start's search for the message the start parameters name, asked on the start's thread
    /// after the reads entered before (KALVORITesDialogNachricht::SucheVorabLesen), for a form
    /// whose start searches with this template's hidden condition alone; `nummerVorDemStand` for
    /// a form whose `ObjektLesen` reads the opened record's number before the load reads its
    /// change stamp. Called before the program's `main`, once, after StartVorabLesen.
    static void SucheVorabLesen(bool nummerVorDemStand = false);

    const ProgrammWerte& werte() const { return m_werte; }

    // The main-form contract.
    QWidget* fenster() override { return this; }
    QString msObjekt() const override { return m_werte.objekt; }
    QString msDialogName() const override { return m_werte.dialogName; }
    void ObjektDialogStarten() override;
    /// "Nummer = " + the dialog's message.
    QString ObjektVorgabeUnsichtbar() override;
    void ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe) override;
    bool ObjektLöschenMeldung() override;
    bool ObjektNichtSpeichernMeldung() override;
    void ObjektReloadReferenzen() override;
    void KeinObjektMeldung() override;
    void ObjektÖffnen() override;
    void ObjektSchließen() override;
    bool ObjektLöschen() override;
    void ObjektLesen() override;
    void ObjektSchreiben(bool anlegen) override;
    /// A form with checks of its own before saving adds them to UngültigeDatumsfelderBestätigt().
    bool ObjektPrüfen() override;
    void ObjektPrüfenExtern(bool bPrüfungÜbergehen, bool bFachverfahren) override;
    void cmdRoutingÖffnen_Click() override;
    /// The shared message list `grdNachrichten`, one list.
    void NachrichtenDialogInitialisieren() override;

    // Check, errors, rounding.
    /// One message per empty mandatory field, in the list's order; true when none is empty.
    bool PflichtfelderPrüfen();
    /// `Fehler` of the header from the rows of `grdFehler` (13-element "FHL" segments).
    void FehlerSegmenteBilden();
    /// Commercial rounding to cents of the decimal text of the value: the magnitude is rounded
    /// and the sign kept. A Currency; 0 when the value cannot be converted.
    static Variant Vorprüfung_KaufmännischeRundung(double cPWert);
    /// The titles of the error grid's ten columns (element 0 for the "Nr" column).
    static QStringList FehlerGridTitel();
    /// The error segments of an error grid (rows 1 …, columns 1 … 10).
    static Variant FehlerSegmenteAusGrid(const platform::ui::Grid* grid);

    // Grid routines.
    static Variant GridInhaltLesen(const platform::ui::Grid* grid);
    static void GridInhaltSchreiben(platform::ui::Grid* grid, const Variant& spalten);
    /// New column titles (1 …), keeping the data of every column whose title stays.
    static void GridNeuAufbauen(platform::ui::Grid* grid, const QStringList& titel);

    // Shared field handlers.
    /// A date pair: Enter in the display box reads short forms (T+1, W-2, M1 …) in the display
    /// format; every change of the display box goes into the stored box in the stored format.
    void DatumPaarVerbinden(const QString& anzeige,
        const QString& gespeichert,
        const QString& anzeigeFormat,
        const QString& speicherFormat);
    /// A date pair of a dialog's table. The stored box takes every text uncut, typed or set by
    /// code; while the display box is hidden (comfort entry off) a readable date typed straight
    /// into the stored box is taken in the stored format when the box is left.
    void DatumPaarVerbinden(const Datumsfeldpaar& paar);
    /// The display box of a connected pair shows its stored date as a message read shows it
    /// ("15. März 1940", "Dezember 2026", "14:30"); a text that is no date stays as typed.
    void DatumAnzeigeAngleichen(platform::ui::TextBox* anzeige);
    /// The connected pairs whose stored box holds a text that is no date of its format, as
    /// caption and text ("Geburtsdatum (00.13.1950)").
    QStringList UngültigeDatumsfelder() const;
    /// Whether the message may be saved with the dates of UngültigeDatumsfelder() and the
    /// `weitere` a form names in the same way ("Beginn (31.02.2026)"): none, or the user agrees
    /// to save them as typed when asked.
    bool UngültigeDatumsfelderBestätigt(const QStringList& weitere = {}) const;
    /// The text is a date or time in the message format ("yyyymmdd", "yymm", "hhmm"); with
    /// `nullDatum` also "19000000" and a day 00 of a valid month.
    static bool DatumImFormat(const QString& text, const QString& format, bool nullDatum = false);
    /// Date pickers beside their display boxes: a day picked goes into the box as dd.mm.yyyy
    /// (while the form's events are on), whose own change handlers store it.
    void KalenderVerbinden(std::initializer_list<std::pair<platform::ui::DatePicker*, platform::ui::TextBox*>> paare);
    /// A key box and its combo ("key; text"): the key selects its entry; a typed key of the
    /// length selects the entry it begins (directly, without sending keystrokes).
    void SchlüsselComboVerbinden(const QString& schlüsselFeld, const QString& combo, int schlüsselLänge);
    /// The insured status (five characters) composed from its three combos (positions 1-2, 3-4
    /// and 5) when the user picks an entry in one of them.
    void VersichertenstatusVerbinden(
        const QString& statusFeld, const QString& combo12, const QString& combo34, const QString& combo5);
    /// The key of a combo entry ("key; text"); "" for no entry or the first entry.
    static QString ComboSchlüssel(const platform::ui::ComboBox* combo);
    /// The row buttons of a small edit grid (`cmdIBE(0 … 2)` with the fields `txtIBE(…)`):
    /// 0 change, 1 delete, 2 take over; a double-click on the grid changes; a field's change
    /// enables the take-over button when the field is filled.
    void ZeilenKnöpfeVerbinden(const QString& grid,
        const QString& knopf,
        const QString& felder,
        std::function<void()> ändern,
        std::function<void()> löschen,
        std::function<void()> übernehmen);
    /// Leaving a key combo on an entry after the first writes its key into the field.
    void ComboSchlüsselÜbernehmen(const QString& combo, const QString& feld, int index = -1);
    /// An amount box shows two decimals when it is left.
    void BetragFeldVerbinden(const QString& feld);
    /// The entry of a key combo that begins with the key + "; "; -1 when none does.
    static int SchlüsselEintrag(const platform::ui::ComboBox* combo, const QString& schlüssel);

    /// Lays the toolbar out at the template's positions.
    static void WerkzeugleisteAufbauen(platform::ui::Toolbar* leiste);

    // The toolbar, the action button and the shared handlers, public for the menus and tests.
    virtual void ToolObjekt_ButtonClick(const QString& schlüssel);
    void cmdNeu_Click();
    void BearbeitungsStatusZeigen();
    void cmdBearbeitungsStatus_Click(int index);
    void NachrichtKopieren();
    void KopfAktualisieren();
    void VorsystemUndNotizLaden();
    void grdFehler_DblClick();
    void grdFehlerKK_DblClick();
    /// The page's "->" cut-off and send orders of the routing frame.
    virtual void cmdRouting_Click(int index);
    /// The service of the cut-off orders of the routing frame: for the partner (buttons 0 and
    /// 1) or for the in-house partner (button 3).
    virtual QString AbgrenzDienst(bool inhauspartner) const;
    /// Enter in the insurer name: the insurer looked up by IK or name.
    void txtNameKostenträger_Enter();
    /// The name of the insurer of a nine-digit IK (the insurer of a card IK); "" otherwise.
    static QString KrankenkassenNameLesen(const QString& ik);
    /// The hospital dialog for a hospital's IK, else the insurer dialog; nine digits only.
    static void PartnerAnzeigen(const QString& ik);
    /// The "->" buttons of the routing frame: the dialog of the partner in the key label.
    void cmdRoutingAnzeigen_Click(int index);
    /// The header of a new message: the dialog's type, the program's sides, the start case,
    /// read in now, status "M".
    void NachrichtKopfVorbelegen();
    /// Eight characters that read as a valid date yyyymmdd.
    static bool DatumJJJJMMTTGültig(const QString& text);

    // The error edit area under `grdFehler`.
    /// The selected row (row 1 when none) into the ten fields.
    void FehlerÄndern();
    /// Removes the selected row; refused while a field holds a value.
    void FehlerLöschen();
    /// The ten fields into the edited row, or into a new row.
    void FehlerÜbernehmen();
    /// "&Übernehmen" enabled with a segment type and an error code or text.
    void FehlerKnöpfeSetzen();
    /// The grid row being edited; 0: the next take-over adds a row.
    int FehlerZeile = 0;

    /// False while the form's own code fills its controls.
    bool EreignisseAktiv = false;
    /// The fields marked for an error.
    Variant MarkierteFelder;

protected:
    /// Connects the template's controls, found by name; the dialog calls it after its set-up.
    void vorlageEinrichten();

    // Hooks of the dialog.
    /// The mandatory fields in the order of their messages.
    virtual QList<Pflichtfeld> Pflichtfelder() const { return {}; }
    /// Commits pending entries of the edit areas before the mandatory check.
    virtual void AusstehendeEingabenÜbernehmen() { }
    /// The invoice-total check of dialogs with an invoice amount; false stops the action.
    virtual bool RechnungsbetragPrüfen() { return true; }
    /// The toolbar's refusals of the invoice dialogs: no case opened for a case number of 0 or
    /// less, and a question before the pre-check is skipped for the recipient IK "000000000".
    /// Without them the case key goes to the case as it stands and "Prüfen" checks at once.
    virtual bool WerkzeugRückfragen() const { return true; }
    /// A toolbar button first takes back the marks of the fields of a reported error; without
    /// it the marks stay while the user works with the toolbar.
    virtual bool WerkzeugHebtMarkierungAuf() const { return true; }
    /// "Prüfen" goes straight to the controller, without the mandatory check and the question.
    virtual bool PrüfenOhneVorprüfungsfragen() const { return false; }
    /// "FachPrüfen" runs the mandatory check and the recipient question as "Prüfen" does and
    /// passes the application procedure on to the pre-check.
    virtual bool FachPrüfenWiePrüfen() const { return false; }
    /// The display box of the date the message takes as its date when saved (the time of
    /// saving when it holds no date); empty: the message keeps the date it has.
    virtual QString NachrichtDatumFeld() const { return {}; }
    /// Locks (true) or unlocks the input controls.
    virtual void FormularSperren(bool gesperrt) { }
    /// Inserts the case data of the start case.
    virtual void FalldatenEinfügen() { }
    /// Before and after the save button's check or save (not after Cancel).
    virtual void VorSpeichernAusführen() { }
    virtual void NachSpeichernAusgeführt() { }
    /// The routing of the message after every read: from `txtAbsenderIK` and `txtEmpfängerIK`
    /// under the law `RoutingGesetz` when the form has both; query errors leave the labels.
    virtual void RoutingErmitteln();
    /// Before the routing labels are read: a dialog that fills them only once the routing frame
    /// is shown fills them now.
    virtual void RoutingBereitstellen() { }
    virtual QString RoutingGesetz() const
    {
        return PrivatNachricht() ? QStringLiteral("PKV 301") : QStringLiteral("§301 Abs 1 SGB V");
    }
    /// A message of the private insurers: their law and cut-off services.
    virtual bool PrivatNachricht() const { return false; }
    /// The page each control brings to the front when it gets the focus.
    virtual QList<std::pair<QString, int>> FokusSeiten() const { return {}; }
    /// Per page, the control that the Tab key leads into from the tab strip once the page is
    /// chosen; a page without one (or past the list) puts the strip last in the tab order, so
    /// that Tab goes on to the form's first control. An empty list leaves the order alone.
    virtual QStringList ReiterEinstiege() const { return {}; }
    /// The edit areas F3 and Alt+Ä/Ü/Ö commit on.
    virtual QList<SeitenKnöpfe> Bearbeitungsbereiche() const { return {}; }
    /// The ten fields of the error edit area in grid-column order (columns 1 … 10).
    virtual QStringList FehlerFelder() const;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    /// Whether closing warns of an unchecked message also in the status "M" (changed since it
    /// was saved), not only in the status "R".
    virtual bool SchließenWarntBeiVerändert() const { return true; }
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_KeyUp(int& keyCode, int shift) override;

    template <class T> T* steuer(const QString& name) const
    {
        return qobject_cast<T*>(platform::ui::findControl(const_cast<NachrichtenVorlage*>(this), name));
    }
    template <class T> T* steuer(const QString& name, int index) const
    {
        return steuer<T>(index < 0 ? name : platform::ui::arrayElementName(name, index));
    }
    platform::ui::TabControl* register_() const;
    platform::ui::Grid* fehlerGridKK() const;
    void nachAktion(int seite);
    /// Clicks the button when it is there, visible and enabled; true when it was clicked.
    bool knopfDrücken(const QString& name);

    bool F3Verarbeitet = false;

private:
    QList<platform::ui::TextBox*> fehlerFelder() const;
    void fehlerBereichSetzen(bool offen);
    void notizZustandSetzen();
    void notizZustandÜbernehmen();
    void fokusSeitenVerbinden();
    void ReiterEinstiegSetzen();

    ProgrammWerte m_werte;
    bool m_gestartet = false; ///< whether the dialog's start went through (the login, the single instance)
    QList<std::pair<QWidget*, int>> m_fokusSeiten;
    QList<Datumsfeldpaar> m_datumspaare;
};

} // namespace framework::message::hauptform
