// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/overviews/dispatch_log/multikopie.h"
#include "dialogs/overviews/dispatch_log/versand_daten.h"
#include "dialogs/overviews/dispatch_log/versand_suche.h"
#include "dialogs/overviews/shared/listen_form.h"
#include "dialogs/shared/list_template/listen_vorlage.h"
#include "platform/automation/object.h"
#include "platform/automation/variant.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QSize>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QMenu;
class QTabWidget;

namespace platform::ui
{
class CheckBox;
class ComboBox;
class CommandButton;
class DatePicker;
class DirListBox;
class DriveListBox;
class Frame;
class Grid;
class Image;
class Label;
class ListBox;
class OptionButton;
class ProgressBar;
class RichTextBox;
class ScrollBar;
class Shape;
class TextBox;
} // namespace platform::ui

namespace Ui
{
class frmDialog;
}

namespace framework::messagelist::kalVORITesDialogNachrichten
{
struct Richtung;
}

namespace versand
{

/// The dispatch log "Versendeprotokoll im Tessaro Server": the messages of one procedure at a
/// time, found by the form's choices or by numbers, page by page in the message grid.
class Storno;
class SchnittstellenAusgabe;

class frmDialog final : public uebersichten::ListenForm
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    QString msObjekt() const override { return QStringLiteral("Versendeprotokoll"); }
    QString msDialogName() const override { return QStringLiteral("Versendeprotokoll"); }
    void ObjektDialogStarten() override;
    void ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe) override;
    void ObjektInitialisieren() override;
    platform::automation::Variant AppIni() const override;
    void setAppIni(const platform::automation::Variant& wert) override;

    std::unique_ptr<Ui::frmDialog> ui;

    // Procedures.
    /// Runs the switch of the procedure with this key; false for a key not offered.
    bool VerfahrenWählen(const QString& name);
    /// The procedure chosen; nullptr before the first switch.
    const Verfahren* AktuellesVerfahren() const { return m_verfahren; }
    /// The keys of the offered procedures in list order.
    QStringList AngeboteneVerfahren() const;
    QAction* Menüeintrag(const QString& name) const;
    const Spaltensatz& Spaltentabelle() const { return m_spalten; }
    /// The statement text the box "txtSelect" shows (also while it is hidden).
    QString SelectAnzeige() const;

    // Search.
    void cmdSuchen_Click();
    /// The search: the form search without a text, the number search with one.
    void NachrichtenErmitteln(const std::optional<QString>& suchtext = std::nullopt);
    /// The choices of the form as the search sees them.
    Suchauswahl SuchauswahlAusForm();
    const QList<qint32>& Suchergebnis() const { return m_suchergebnis; }
    /// Takes message numbers as the result (the cancellation form hands its messages back so).
    void SuchergebnisSetzen(const QList<qint32>& nummern) { m_suchergebnis = nummern; }
    qint32 Nachrichtengrenze() const { return m_grenze; }
    void NachrichtengrenzeSetzen(qint32 grenze);
    /// "Nachrichtengrenze (n)": the limit steps 100 → 500 → 1000 → 100 and says so.
    void NachrichtengrenzeWeiterschalten();
    QAction* mnuTrefferGrenze = nullptr;
    const QStringList& SuchHistorie() const { return m_historie; }
    /// "Heute", the default period of a number of days.
    void ZeitraumSetzen(qint32 tage);
    /// "Heute": today, or the last seven days when today is shown.
    void HeuteKlicken();
    /// "+" of the selector strip: opens or closes the selector lists all at once.
    void AlleListenUmschalten();
    bool AlleListenOffen() const { return m_alleListenOffen; }
    /// Type-ahead in a client, provider or group combo: selects the next entry containing the
    /// text (any letter case), wrapping once, and shows the search text in frmWeitersuche.
    void Weitersuchen(platform::ui::ComboBox* combo, const QString& suchtext);
    /// The Down key of an editable combo: selects the first entry that begins with the typed
    /// text (any letter case); without one the choice stays.
    void EintragZumTextWählen(platform::ui::ComboBox* combo);

    // Grid.
    /// Enters the result positions von … bis (1-based, inclusive) into the grid or the CSV text.
    void NachrichtenEintragen(qint32 von = 1, qint32 bis = -1);
    qint32 AnzeigeVon() const { return m_anzeigeVon; }
    qint32 AnzeigeBis() const { return m_anzeigeBis; }
    /// The ÜbersichtsListe calls of the last fill (for the chunking).
    qint32 ÜbersichtsAufrufe() const { return m_übersichtsAufrufe; }
    /// The grid column captioned "Nummer TS" (first from the left, compared in upper case); 0 for
    /// none. The grid's own titles decide: the dispatch times go in before the number.
    int NummerSpalte() const;
    /// The column a row's message number is read from: "Nummer TS", else the last column.
    int ZeilenNummerSpalte() const;
    /// Double click: opens the current row's message in the dialog of its type ("Datei Nr: "
    /// rows the file, "qdek…" types only a notice); the current cell stays.
    void ZeileNachrichtÖffnen();
    /// Sorts the grid rows by a column (a caption holding "betrag" sorts by number).
    void SpalteSortieren(int spalte, bool aufsteigend);
    /// The CSV text of the last fill in CSV mode.
    const QString& CsvText() const { return m_csv; }

    // Row menu (frm_dialog_zeilenmenue.cpp).
    /// Shows the row menu over the message grid.
    void ZeilenmenüZeigen();
    /// A right press (or a move with the right button held) at this place of the grid's
    /// viewport: selects the row under it (row 1 below the last) and opens the row menu there;
    /// not for §137.
    void ZeilenmenüAmZeiger(const QPoint& ort);
    /// The label of the array lblAuswahl with this index; nullptr for none.
    platform::ui::Label* lblAuswahl(int index);
    /// The sort state in the row menu: the sort column, and light green on it and its direction.
    void SortierAnzeigeSetzen();
    /// The action of the label with this index on the grid's current row.
    void lblAuswahl_Click(int index);
    /// The row menu's frames over the message grid and over the case list; built when first
    /// asked for, as the menu is hidden until a row's right click.
    platform::ui::Frame* frmAuswahl();
    platform::ui::Frame* frmAuswahl2();

    // Tabs below the grid (frm_dialog_info.cpp).
    /// The tab control sstInfo: "Info" (0), "Dateien" (1), "Fall" (2), "Ausgabe" (3), "Suche" (4).
    QTabWidget* sstInfo = nullptr;
    /// Tab "Dateien": the transfer files of the clicked row. The controls of "Dateien" and
    /// "Fall" are built when first asked for or shown, as both pages are hidden after the start.
    platform::ui::Grid* grdDateien();
    /// On tab "Dateien": shown while the clicked row has a file planned by a cut-off order whose
    /// record is not there yet.
    platform::ui::Shape* shpAbgrenzAuftrag();
    /// Tab "Fall": every message of the clicked row's hospital case, with a light and a
    /// direction arrow beside each of its first five rows (0–4).
    platform::ui::Grid* grdFall();
    platform::ui::ScrollBar* scrFall();
    platform::ui::Shape* shpNachricht(int i);
    platform::ui::Label* lblNachrichtRichtung(int i);
    platform::ui::Label* lblInfotext = nullptr;
    /// Tab "Info": the errors and the text segment of the clicked row.
    platform::ui::TextBox* txtFehlertext = nullptr;
    platform::ui::TextBox* txtNachrichtenText = nullptr;
    /// Tab "Ausgabe": the printer of the overview print and the outputs. Its controls and the
    /// folder chooser are built when first asked for or shown, as "Dateien" and "Fall" are.
    platform::ui::ComboBox* cmbDrucker();
    /// The export folder of "Exportieren" (the working folder after the start).
    platform::ui::Label* lblPfad();
    /// The file name stem of "Exportieren" (kept in the settings).
    platform::ui::TextBox* txtExportCSV();
    /// "...": shows the folder chooser frmExport beside "Übersicht drucken", or hides it.
    void PfadSuchen();
    /// "&Übernehmen": the chosen folder becomes the export folder; the chooser closes.
    void PfadÜbernehmen();
    platform::ui::CommandButton* cmdPfadSuchen();
    platform::ui::Frame* frmExport();
    platform::ui::DirListBox* dirExport();
    platform::ui::CommandButton* cmdSucheÜbernehmen();
    platform::ui::CommandButton* cmdSucheAbbrechen();
    /// The file records of a message (slots 1 … 11 of each; 9 is "DIP" or "DKP").
    QList<QStringList> DateienDerNachricht(qint32 nummer) const { return m_dateienJeNachricht.value(nummer); }
    /// Fills the case grid with the messages of the current row's hospital case.
    void FallAnsichtFüllen();
    /// After a bulk change: the case view filled again while tab "Fall" is open.
    void FallAnsichtErneuern();
    /// The lights and arrows beside the case grid's rows from its top row on.
    void FallAnsichtMarkierungen();
    /// The row records of the case grid (element 17: message number).
    const platform::automation::Variant& FallAnsichtZeilen() const { return m_fallZeilen; }
    /// The case panel frmAuswahl2 at the pointer's position over the case grid.
    void FallmenüZeigen();
    /// Group IK → name: the insurer groups, or the hospital groups in an insurer installation.
    const QHash<QString, QString>& GruppenNamen() const { return m_gruppenNamen; }
    /// Whether the insurer group's partner record names a data office in that column ("DAV302" …).
    bool KassengruppeMitDAV(const QString& ik, const QString& spalte) const
    {
        return m_kassengruppeMitDAV.contains(ik + spalte);
    }
    /// The printers offered on tab "Ausgabe", read once.
    void DruckerVorbereiten();

    // Note frame (frm_dialog_notiz.cpp).
    /// "Nachricht Hinweis": the frame frmBearbeitungsStatus with the message's processing
    /// status, note and system notes.
    void NachrichtHinweisÖffnen(qint32 nummer);
    /// 0 saves the note and status, 1 deletes the note after the question, 2 closes the frame.
    void cmdBearbeitungsStatus_Click(int index);
    platform::ui::Frame* frmBearbeitungsStatus = nullptr;
    /// The note pictures beside the grid's visible rows: a note or none per row.
    void NotizBilderAnzeigen();
    /// The pointer over the note picture of a slot: the row's note in frmNotizNachricht.
    void imgNotizNachrichtVorhanden_MouseMove(int platz);
    void NachrichtNotizSchließen();
    /// Enough note places for the rows of a grid enlarged to a full screen.
    static constexpr int NotizPlätze = 48;
    platform::ui::Image* imgNotizNachrichtVorhanden[NotizPlätze] = {};
    platform::ui::Image* imgNotizNachrichtNichtVorhanden[NotizPlätze] = {};
    platform::ui::Frame* frmNotizNachricht = nullptr;
    platform::ui::Label* lblHinweisNachricht = nullptr;
    /// The file note pop-up frmNotizDatei: the note of the file grid's current row while the
    /// pointer is over a file note picture; a note of blanks only shows nothing.
    void imgNotizDatei_MouseMove();
    /// The file note pictures: "note present" for the file grid's current row, else "none".
    void DateiNotizBilderSetzen();
    platform::ui::Image* imgNotizDateiVorhanden();
    platform::ui::Image* imgNotizDateiNichtVorhanden();
    platform::ui::Frame* frmNotizDatei();
    platform::ui::Label* lblHinweisDatei();

    // Result filter (frm_dialog_filter.cpp).
    /// Narrows the shown rows to those whose cell of the grid column contains the text
    /// ("enthält") or does not ("enthält nicht"; an empty text keeps the empty cells), or, with
    /// an entry of `AbgrenzStatusLaden`, those in that cut-off state. A refinement filters the
    /// rows shown; `neu` the rows as they were before the first filter.
    void FilterAnwenden(int spalte,
        const QString& operation,
        const QString& text,
        const QString& abgrenzEintrag = {},
        bool neu = false);
    /// Ends the filter: the rows, result and range as they were.
    void FilterBeenden();
    /// Paging while a filter is in force: the positions von … bis of the filtered result (all
    /// without bounds) become the rows before the filter, and the filter runs over them again.
    void FilterSeiteAnzeigen(qint32 von = 1, qint32 bis = -1);
    bool FilterAktiv() const { return m_filter.aktiv; }
    /// "Filter: n von m" and the filter's second line.
    const QString& FilterAnzahlText() const { return m_filter.anzahlText; }
    /// "<keine Auswahl>" and per cut-off state of the shown rows: state + "  /  " + count.
    QStringList AbgrenzStatusLaden();

    // Tab "Suche" and the bottom bar (frm_dialog_suchtab.cpp).
    /// The filter buttons: 0 "Suchen", 1 "<-", 2 "X" (filter text), 3 "Abbrechen", 4 "+"/"-"
    /// (mark column), 5 "Anhalten", 6 "Bearbeitet", 7 "Neu", 8 "Laden", 9 "X" (cut-off state).
    void cmdFilterAuswahl_Click(int index);
    /// 0 the filter column (brought into view and selected), 1 the cut-off state.
    void cmbFilterAuswahl_Click(int index);
    /// The filter columns: the captions of the grid's columns after the number column.
    void FilterFelderFüllen();
    /// Forgets the cut-off states read; a cut-off filter in force ends.
    void AbgrenzStatusZurücksetzen();
    platform::ui::CommandButton* cmdFilterAuswahl[10] = {};
    platform::ui::ComboBox* cmbFilterAuswahl[2] = {};
    platform::ui::TextBox* txtFilterAuswahl[2] = {};
    platform::ui::Label* lblEnthält = nullptr;
    /// 3 the filter summary, 5 and 7 its marks while a filter is in force, 6 "Abgrenzstatus".
    platform::ui::Label* lblPrüfung[8] = {};
    platform::ui::CommandButton* cmdNachrichtenNummern = nullptr;
    /// "Nachrichtennummern": the numbers of the shown results into the number list, tab "Suche".
    void NachrichtenNummernAnzeigen();
    QAction* mnuNachrichtenNummern = nullptr;

    /// "Anhalten" (status "G" for messages in "C", "E", "M", "R"; the processing status too
    /// when the user says so) or "Bearbeitet" (processing status 2) for the messages, by default
    /// those of the row choice after its question; the count box; answers the number changed.
    qint32 SammelStatusSetzen(bool anhalten, QList<qint32> nummern = {});

    // Row choice of the bulk actions (frm_dialog_markierung.cpp).
    /// The message numbers of the rows the choice "Alle"/"Markiert" stands for, after the
    /// question "… " + verb + " werden?" (and the note); empty for No or no rows.
    QList<qint32> NachrichtenAuswahlBestätigen(const QString& verb, const QString& hinweis = {});
    /// Clears the marks: one marker row per grid row.
    void MarkierungenZurücksetzen();
    /// Marks a grid row, or clears its mark.
    void MarkierungUmschalten(int zeile);
    /// The caption of "Markiert": the marks, else the grid's selected rows.
    void MarkierungAnzeigen();
    qint32 MarkierteAnzahl() const { return m_markierteAnzahl; }
    platform::ui::OptionButton* optPrüfen[2] = {nullptr, nullptr};
    platform::ui::Grid* grdPrüfen = nullptr;

    // Progress panel of the bulk actions (frm_dialog_fortschritt.cpp).
    /// Shows the panel "Prüfung" for n steps; the ok and faulty counts blank or at "0".
    void FortschrittStarten(qint32 anzahl, bool zählerLeer = false);
    /// Steps done (not beyond the total).
    void FortschrittSetzen(qint32 schritt);
    void AnzahlOkSetzen(qint32 anzahl);
    void AnzahlFehlerhaftSetzen(qint32 anzahl);
    void FortschrittBeenden();
    platform::ui::Frame* frmPrüfung = nullptr;
    platform::ui::ProgressBar* prgFortschritt = nullptr;
    platform::ui::ProgressBar* prgOK[2] = {nullptr, nullptr};
    platform::ui::Label* lblGes = nullptr;
    platform::ui::Label* lblOK = nullptr;
    platform::ui::Label* lblFehler = nullptr;

    // Multi-copy (frm_dialog_multikopie.cpp).
    /// "Mehrere Nachrichten": the panel frmMultikopie with the shown messages.
    void MultikopieÖffnen();
    void MultikopieListeAufbauen();
    void MultikopieSeiteAnzeigen();
    /// "&kopieren": copies the ticked entries with their changes; the number copied.
    qint32 MultikopieKopieren();
    QList<KopierEintrag>& KopierListe() { return m_kopierListe; }
    qint32 KopierSeitenAnfang() const { return m_kopierSeitenAnfang; }
    platform::ui::Frame* frmMultikopie = nullptr;
    platform::ui::CheckBox* chkMultikopieAlle = nullptr;
    platform::ui::CommandButton* cmdMultikopieZurück = nullptr;
    platform::ui::CommandButton* cmdMultikopieWeiter = nullptr;
    platform::ui::CommandButton* cmdMultikopieKopieren = nullptr;
    struct MultikopieZeile
    {
        platform::ui::CheckBox* chk = nullptr;
        platform::ui::Label* name = nullptr;
        platform::ui::Label* ikLabel = nullptr;
        platform::ui::TextBox* ik = nullptr;
        platform::ui::TextBox* lfdNr = nullptr;
        platform::ui::TextBox* vkz = nullptr;
    };
    MultikopieZeile m_multikopieZeilen[13];

    // Overview print (frm_dialog_druck.cpp).
    /// "Übersicht drucken": the shown grid on landscape pages of the printer (by default the
    /// current one); false when nothing was printed.
    bool ÜbersichtDrucken(const QString& drucker = {});
    QAction* mnuÜbersichtDrucken = nullptr;
    /// "Nachrichtenformulare drucken" (the button of the output tab and the first entry of the
    /// options menu): the forms of the shown results go to the document output.
    void NachrichtenformulareDrucken();
    QAction* mnuNachrichtenFormulare = nullptr;

    // Maintenance comparison (frm_dialog_abgleich.cpp).
    /// "Nachrichten abgleichen": the messages of the two grid rows clicked last, compared; the
    /// text shown, "" when refused.
    QString NachrichtenpaarAbgleichen();
    QAction* mnuAbgleichen = nullptr;

    // Case rebuild (frm_dialog_faelle.cpp).
    /// "Fälle neu aufbauen": every case of the found messages rebuilt by the server after the
    /// question; answers the result box's text.
    QString FälleNeuAufbauen();
    QAction* mnuFälleNeuAufbauen = nullptr;
    /// "Status Gedruckt zurücksetzen": the printed stamp of the shown messages cleared; the
    /// number cleared.
    qint32 GedrucktZurücksetzen();
    QAction* mnuGedrucktZurücksetzen = nullptr;

    // Re-check (frm_dialog_pruefen.cpp).
    /// "&Prüfen": checks the messages, by default those of the row choice after its question;
    /// answers the result box's text.
    QString NachrichtenPrüfen(QList<qint32> nummern = {});
    /// "Nachrichten prüfen (inkl abgegrenzte)": every shown result, cut-off ones too.
    QString AngezeigteNachrichtenPrüfen();
    /// "Nachrichten freigeben": "M" for the shown messages but deleted and condensed ones, then
    /// the check when the user says so; answers the number released.
    qint32 NachrichtenFreigeben();
    QAction* mnuNeuPrüfen = nullptr;
    QAction* mnuPrüfungÜbergehen = nullptr;
    QAction* mnuFreigeben = nullptr;

    /// Deletes the messages, by default those of the row choice after its question: "L" ones
    /// physically when the user confirms once per run, those sent to an insurer ("S" to "KK" or
    /// "BS") not at all, the others logically ("L"). Answers the result box's text.
    QString NachrichtenLöschen(QList<qint32> nummern = {});

    // Outputs (frm_dialog_ausgabe.cpp).
    /// The shown page as a CSV file (stem of the settings + ".csv") in the folder, by default the
    /// working folder, after the question; the file's path, or "" when none was written.
    QString AngezeigteNachrichtenExportieren(const QString& ordner = {});
    QAction* mnuExportCSV = nullptr;

    // Interface texts (frm_dialog_texte.cpp).
    /// "Schnittstellenformate gegnüberstellen": the units of both sides of the shown messages
    /// (and of the condensed messages bound to them); false when none has text lines.
    bool SchnittstellenformateGegenüberstellen();
    /// "Gebundene Texte anzeigen": the texts bound to the shown messages; false for none.
    bool GebundeneTexteAnzeigen();
    /// "&einlesen": reads the bound texts in again as new files; the number read in.
    qint32 GebundeneTexteEinlesen();
    /// "Versendezeitpunkt eintragen": the columns "Datei KH" and "Datei KK" (once per grid
    /// layout, the number stays last) with the latest time of the row's files of each side.
    bool VersendezeitpunktEintragen();
    QAction* mnuVersand = nullptr;
    QAction* mnuTexteAusgeben = nullptr;
    QAction* mnuGebundene = nullptr;
    QAction* mnuTrennzeichen = nullptr;
    platform::ui::Frame* frmNachrichtenTexte = nullptr;
    platform::ui::RichTextBox* txtDateiInhauspartner = nullptr;
    platform::ui::RichTextBox* txtDateiKommunikationsPartner = nullptr;
    platform::ui::CommandButton* cmdGebundeneTexteEinlesen = nullptr;

    // Interface output (frm_dialog_schnittstelle.cpp).
    /// "Schnittstelle ausgeben": the frame "Ausgabe aus DB" with the procedure files of the
    /// procedure's dispatch-unit types; false when there is none.
    bool SchnittstelleAusgeben();
    /// The output of the chosen procedure file; true when "Ausgabe Beendet" was reached.
    bool cmbVerfahren_Click();
    /// The folder of the procedure files: installation folder + "Server\Verfahren\".
    static QString VerfahrensOrdner();
    const QString& AusgabeDatei() const { return m_ausgabeDatei; }
    /// The converter's write calls of the last output.
    int AusgabeAufrufe() const { return m_ausgabeAufrufe; }
    QAction* mnuAusgab = nullptr;
    platform::ui::Frame* frmAusgabeAusDB = nullptr;
    platform::ui::ComboBox* cmbVerfahren = nullptr;
    platform::ui::Label* lblAusgabePfad = nullptr;
    platform::ui::ProgressBar* prgAusgabe = nullptr;

    // Menus.
    QAction* mnuSenden = nullptr;
    QAction* mnuEmpfangen = nullptr;
    QAction* mnuEchtdaten = nullptr;
    QAction* mnuTestdaten = nullptr;
    QAction* mnuFehlerhaft = nullptr;
    QAction* mnuPositiv = nullptr;
    QAction* mnuNichtVersendet = nullptr;
    QAction* mnuVersendet = nullptr;
    QAction* mnuAbgegrenzt = nullptr;
    QAction* mnuAlleNachrichten = nullptr;
    QAction* mnuVerdichtungen = nullptr;
    QAction* mnuGelöschte = nullptr;
    QAction* mnuNichtGelöschte = nullptr;
    QAction* mnuWHERE = nullptr;
    QAction* mnuLetztesSuchergebnis = nullptr;
    QAction* mnuAusgabeCSV = nullptr;
    QAction* mnuFEHLSegment = nullptr;
    QAction* mnuLöschen = nullptr;
    QAction* mnuPrüfen = nullptr;
    QAction* mnuStornoNeuberechnung = nullptr;
    QMenu* mnuWartung = nullptr;

    /// "Storno Neuberechnung": the form "Storno und Neuberechnung" for the chosen client.
    void mnuStornoNeu_Click();
    /// The open cancellation form; nullptr when none is open.
    Storno* StornoFormular() const;

protected:
    void Form_Load() override;
    /// The message grid grows and shrinks with the window (never below the design size).
    void Form_Resize() override;

private:
    void menüsBauen();
    // Which control's event runs which handler, by group of controls.
    void verbinden();
    void knöpfeVerbinden();
    void datumsfelderVerbinden();
    void menüsVerbinden();
    void auswahlschalterVerbinden();
    void nummernUndHistorieVerbinden();
    void trefferRahmenVerbinden();
    void rasterVerbinden();
    // The handlers.
    /// "Standard": the form as at its start, the lists closed and the special field "enthält".
    void cmdDefault_Click();
    static void cmdWartungseintrag_Click();
    /// The other date kind keeps valid dates; otherwise its default period.
    void optDatumTyp_Click();
    static void txtTag_GotFocus(platform::ui::TextBox* feld);
    void txtTag_KeyPress(platform::ui::TextBox* feld, const QString& format, int& taste);
    void ccrDatum_Change(platform::ui::DatePicker* picker, platform::ui::TextBox* feld, const QString& zeit);
    void mnuWHERE_Click();
    void mnuLetztesSuchergebnis_Click();
    /// Of two menu entries one stays checked: the other one when the clicked one went off.
    static void einerBleibtAn(QAction* geklickt, QAction* anderer);
    void cmbNachrichtenStatus_Click();
    void mnuErgebnisStatus_Click(QAction* geklickt);
    void mnuVersandStatus_Click(QAction* geklickt);
    void mnuAlleNachrichten_Click();
    void lblGV_Drücken(int knopf);
    void lstGV_Click();
    /// A selector label with its list: left steps on (`weiter`), right resets to `grundwert`,
    /// right with Shift opens the list (and runs `öffnen`); an entry of the list is chosen.
    void auswahlschalter(platform::ui::Label* label,
        platform::ui::ListBox* liste,
        void (frmDialog::*weiter)(),
        void (frmDialog::*wählen)(int),
        int grundwert,
        void (frmDialog::*öffnen)() = nullptr);
    void richtungWeiter();
    void richtungWählen(int i);
    void richtungslisteÖffnen();
    void datenartWeiter();
    void datenartWählen(int i);
    void statusWeiter();
    void abgrenzungWeiter();
    void lblBesonderesSuchfeld_Drücken();
    void cmbMandanten_Click();
    void chkVariante_Click();
    void cmdAnzeigen_Click();
    void chbEingeschränkteSuche_Click();
    void lblHistory_Click();
    void lstSuchHistorie_Click();
    void lstSuchHistorie_DblClick();
    void alleTrefferAnzeigen();
    void trefferVonBisAnzeigen();
    /// After a choice in a selector list (and before a search): ends the all-lists mode once no
    /// list is open, and puts away the row menu and the limit prompt; a press on a selector
    /// label (nachEinerWahl false) leaves those two.
    void auswahllistenSchließen(bool nachEinerWahl = true);
    void richtungAnzeigen();
    void datenAnzeigen();
    void statusSetzen(int zustand);
    void abgrenzungSetzen(int zustand);
    void mandantenFüllen();
    void leistungserbringerFüllen();
    void kassengruppenFüllen();
    bool kassengruppenDerRechteFüllen();
    /// A group entry (not the "all" entry) is chosen in cmbKKG.
    bool kassengruppeGewählt() const;
    void weitersucheVerbinden();
    void benutzerFüllen();
    void benutzerLesen(const QString& rechte);
    void vorsystemeFüllen();
    QString vorsystemBedingung() const;
    /// The condition of the clients' read; empty when the rights name no client.
    QString mandantenBedingung(bool alleSichtbar) const;
    /// Sends the start's list reads to the server together (`ZusammenLesen`).
    void listenVorablesen();
    void nachrichtenTypenFüllen();
    void suchfelderAufbauen();
    void spaltenAufbauen();
    void trefferAnzeigen();
    void historieErgänzen(const QString& text);
    void historieListeFüllen();
    /// Stores the settings as the user's setting "dispatch_log".
    void einstellungenSpeichern();
    void historieWiederherstellen(const QString& text);
    void historieMarkeSetzen();
    QString historieText() const;
    void suchTitelMarkieren();
    void erweiterteSucheSetzen(bool an);
    void startParameterAuswerten();
    /// The variants of the chosen message type; with `alle` those of the whole procedure.
    QList<qint32> variantenDerAuswahl(bool alle = false) const;
    QList<qint32> lesen(const QString& bedingung);
    platform::automation::ObjectRef& nachrichtObjekt();
    void zeileDetails(int zeile);
    void vorzeichenAnwenden();
    /// The state colours of the number column; `mitPfeil` also puts the arrow before numbers without.
    /// `bekannt` holds the rows' directions where the caller has them already (from row 1 on).
    void zeilenMarkieren(bool mitPfeil = true,
        const std::vector<framework::messagelist::kalVORITesDialogNachrichten::Richtung>* bekannt = nullptr);
    /// The FHL segments of the message's bound hospital file (a 1-based list, empty for none).
    platform::automation::Variant FehlerSegmenteDerBindung(qint32 nummer);
    /// The arrow and light colour of a row, from its sides, state and its type's positive direction.
    framework::messagelist::kalVORITesDialogNachrichten::Richtung zeilenRichtung(
        const platform::automation::Variant& roh);
    void zeilenmenüBauen();
    void zeilenmenüAufbauen();
    QString abgrenzStatusVon(qint32 nummer, const platform::automation::Variant& zeile);
    void zeilenZeigen(const QList<QStringList>& zeilen,
        const QList<platform::automation::Variant>& werte,
        const QStringList& notizen);
    void ausgabeBauen();
    /// The file name stem, the folder button and the folder chooser of tab "Ausgabe".
    void exportOrdnerBauen(QWidget* seite);
    /// Builds the controls of the tab page "Ausgabe" once.
    void ausgabeSeiteBauen();
    /// The file name stem of "Exportieren", also in its box once that is built.
    void exportStammSetzen(const QString& stamm);
    void texteBauen();
    void texteRahmenBauen();
    void texteZeigen();
    void schnittstelleBauen();
    /// The dispatch-unit types of the current procedure on one side as "(n, …)"; "" for none.
    QString einheitsTypListe(bool kk) const;
    void löschenBauen();
    void zeilenmenüSchließen();
    void notizRahmenBauen();
    void notizNachrichtBauen();
    /// The rows' note pictures of the strip, made once when a row is first shown beside them.
    void notizBilderBauen();
    /// The file note pictures and frmNotizDatei on tab "Dateien" (its page and width).
    void notizDateiBauen(QWidget* seite, int breite);
    /// Build the controls of the tab pages "Dateien" and "Fall" once.
    void dateienSeiteBauen();
    void fallSeiteBauen();
    void markierungBauen();
    void fortschrittBauen();
    void prüfenBauen();
    void multikopieBauen();
    void fälleBauen();
    void abgleichBauen();
    void druckBauen();
    void infoBauen();
    /// The error and text boxes beside the field list of tab "Info".
    void zeilenTexteBauen();
    void sucheBauen();
    /// The filter's buttons and labels while a filter is in force, or not.
    void filterAnzeigeSetzen(bool aktiv);
    void gruppenLesen();
    void gruppenNamenLesen();
    /// The case grid, the file grid and the case panel as after the start.
    void infoZurücksetzen();
    void infoTabGewählt(int index);
    /// Reads the transfer-file records of the fetched rows (two reads, one per file table).
    /// `gelesen` runs after each of the two file reads (for the maintenance user's lap times).
    void dateiSätzeLesen(
        const QList<platform::automation::Variant>& zeilen, int n, const std::function<void()>& gelesen = {});
    /// The message-status cell as the message's partner files override it.
    QString dateiStatusÜberschreiben(qint32 nummer, const QString& zelle) const;
    void dateienAnzeigen(qint32 nummer);
    void fallAuswahlClick(int index);
    qint32 fallNachricht() const;
    int m_vorigeZeile = 0, m_aktuelleZeile = 0;
    QList<KopierEintrag> m_kopierListe;
    qint32 m_kopierSeitenAnfang = 1;
    struct PrüfZähler
    {
        qint32 geprüft = 0, ok = 0, fehlerhaft = 0, ausgenommen = 0, übergangen = 0, fehlgeschlagen = 0;
    };
    /// Checks the messages one by one; the failures, each on a line of its own.
    QString prüfLauf(const QList<qint32>& nummern, bool mitAbgegrenzten, bool übergehen, PrüfZähler& z);
    void prüfErgebnisZeigen(const QString& fehlschläge, const PrüfZähler& z);
    static QString ausnahmeHinweis(const PrüfZähler& z);
    void markenSpalteZeigen(bool an);
    qint32 m_markierteAnzahl = 0;
    QElapsedTimer m_fortschrittGezeichnet; ///< since the progress panel was drawn last
    /// Whether the user may change messages; otherwise "Sie haben keine Berechtigung, Nachrichten " + `zuTun`
    /// (the action as "zu ändern", "einzulesen", "freizugeben") + "!" is shown.
    bool nachrichtÄndernErlaubt(const QString& zuTun);
    void nachrichtAnhalten(qint32 nummer);
    void nachrichtBearbeitet(qint32 nummer);
    /// Copies the message after the question (by default the one on the grid's current row),
    /// unless it is a faulty message received from an insurer.
    void nachrichtKopieren(qint32 nummer, const platform::automation::Variant& zeile, const QString& frage = {});
    /// The record of a message as the fill stores it: the shown row's, else read for it alone.
    platform::automation::Variant gespeicherteZeile(qint32 nummer);
    void fallKHÖffnen(qint32 nummer, const platform::automation::Variant& zeile);
    void fallKKÖffnen(qint32 nummer);
    void dateienÖffnen(bool kk);
    void zeileWechseln(int schritt);
    // Cut-off orders (frm_dialog_abgrenzen.cpp).
    enum class AbgrenzPartner {
        Gruppe, ///< the insurer group
        Kasse, ///< the insurer itself, where the supplement table names it
        Partner, ///< the insurer group, or the hospital's sending group for an insurer installation
        Haus, ///< the hospital
        HausEinzeln ///< the hospital of one message
    };
    /// The cut-off entries 2, 3, 18, 19 and 20 of the row menu.
    bool abgrenzen(int index, qint32 nummer, const platform::automation::Variant& zeile);
    /// The procedure of a stored row's own message type; the chosen one when it is not known.
    QString nachrichtVerfahren(const platform::automation::Variant& zeile) const;
    QStringList abgrenzPartner(const Abgrenzregel& regel, const QList<qint32>& nummern, AbgrenzPartner art);
    static QStringList listenTexte(const QList<qint32>& nummern);
    /// The IK of the hospital group that sends for the hospital; "" for none.
    static QString sendendeGruppe(const QString& krankenhausIK);
    /// The numbers of the shown rows whose "Nach" column is one of the sides, up to the limit.
    QList<qint32> abgrenzNummern(const QStringList& seiten, qint32 grenze);
    void nachrichtenExportieren();

    bool EreignisseAktiv = true;
    bool GridBereit = false;
    bool m_statusStart = true;
    bool m_verdichtetGewählt = false; ///< a "V" entry of the status combo is chosen
    bool m_verdichtungenVorher = true; ///< "Verdichtungen ausblenden" before it was
    bool m_erweitert = false;
    bool m_alleListenOffen = false;
    /// The window size the layout was last fitted to.
    QSize m_größe;
    QHash<const QObject*, QString> m_suchtexte; ///< per combo: the text last confirmed with Enter
    bool m_alleMandanten = false;
    QList<qint32> m_verfahrenNummern;
    QHash<QString, int> m_position; ///< procedure key → list position (1-based)
    QList<QList<QStringList>> m_typen; ///< per position: rows (Kennung, Bezeichnung, Nummer)
    QHash<QString, QAction*> m_menü; ///< procedure key → menu entry
    const Verfahren* m_verfahren = nullptr;
    qint32 m_standardVerfahren = 0;
    Spaltensatz m_spalten;
    /// Whether the hidden statement box still lacks the statement text of the column set (made
    /// from `m_spalten` when the box is shown or the text asked for).
    bool m_selectTextOffen = false;
    QList<qint32> m_kopierspalten;
    QList<qint32> m_suchergebnis;
    QList<qint32> m_letztesSuchergebnis;
    qint32 m_anzeigeVon = 0;
    /// "Suchen" after the search button, "Anzeigen" after a message-number search.
    QString m_letzteSuchart;
    QHash<qint32, QString> m_levelQuittungen; ///< acknowledgement level by message, for the arrows
    qint32 m_anzeigeBis = 0;
    qint32 m_grenze = 100;
    qint32 m_übersichtsAufrufe = 0;
    bool m_eingetragen = false; ///< a fill ran, the next ones check the connection first
    QStringList m_historie;
    QString m_csvStamm = QStringLiteral("Versendeprotokoll");
    QString m_mandantenIKListe;
    QMap<QString, QString> m_leistungserbringer; ///< IK → name
    QHash<QString, QList<QStringList>> m_leJeMandant; ///< client IK (or the all entry) → providers (IK, name)
    QList<qint32> m_vorsystemListe;
    std::vector<QList<BesonderesSuchfeld::Ort>> m_suchfelder; ///< entry i+1 of cmbBesonderesSuchfeld
    QList<platform::automation::Variant> m_zeilenwerte; ///< per shown row (grid row r = index r-1)
    QStringList m_notizen; ///< per shown row: the note text
    QString m_csv;
    int m_sortierSpalte = 0;
    bool m_sortierungAufsteigend = true;
    listenvorlage::IKAnzeige m_ikAnzeige;
    listenvorlage::RechteTaste m_rechteTaste;
    platform::automation::ObjectRef m_nachricht;
    QHash<int, platform::ui::Label*> m_lblAuswahl;
    // The pages "Dateien" and "Fall" of sstInfo and their controls, built on first need
    // (dateienSeiteBauen, fallSeiteBauen in frm_dialog_info.cpp).
    QWidget* m_seiteDateien = nullptr;
    QWidget* m_seiteFall = nullptr;
    int m_seitenBreite = 0;
    int m_seitenHöhe = 0;
    platform::ui::Grid* m_grdDateien = nullptr;
    platform::ui::Image* m_imgNotizDateiVorhanden = nullptr;
    platform::ui::Image* m_imgNotizDateiNichtVorhanden = nullptr;
    platform::ui::Frame* m_frmNotizDatei = nullptr;
    platform::ui::Label* m_lblHinweisDatei = nullptr;
    platform::ui::Grid* m_grdFall = nullptr;
    platform::ui::ScrollBar* m_scrFall = nullptr;
    platform::ui::Shape* m_shpNachricht[5] = {};
    platform::ui::Shape* m_shpAbgrenzAuftrag = nullptr;
    platform::ui::Label* m_lblNachrichtRichtung[5] = {};
    // The page "Ausgabe" and its controls, built on first need (ausgabeSeiteBauen).
    QWidget* m_seiteAusgabe = nullptr;
    platform::ui::ComboBox* m_cmbDrucker = nullptr;
    platform::ui::Label* m_lblPfad = nullptr;
    platform::ui::TextBox* m_txtExportCSV = nullptr;
    platform::ui::CommandButton* m_cmdPfadSuchen = nullptr;
    platform::ui::Frame* m_frmExport = nullptr;
    platform::ui::DriveListBox* m_drvExport = nullptr;
    platform::ui::DirListBox* m_dirExport = nullptr;
    platform::ui::CommandButton* m_cmdSucheÜbernehmen = nullptr;
    platform::ui::CommandButton* m_cmdSucheAbbrechen = nullptr;
    /// "Fall KH" and "Fall KK" of the row menu as the procedure offers them.
    bool m_fallKHImMenü = true;
    bool m_fallKKImMenü = true;
    void fallEinträgeSetzen();
    platform::ui::Frame* m_frmAuswahl = nullptr;
    platform::ui::Frame* m_frmAuswahl2 = nullptr;
    bool m_löschHinweisGezeigt = false; ///< the notice on sent messages shows once
    QHash<qint32, QString> m_abgrenzStatus; ///< message number → its cut-off state
    struct Filter
    {
        bool aktiv = false;
        QList<QStringList> zeilen; ///< the unfiltered grid rows
        QList<platform::automation::Variant> werte;
        QStringList notizen;
        QList<qint32> treffer;
        QList<qint32> seite;
        qint32 von = 0, bis = 0;
        QString beschreibung; ///< caption + "##" + text of the last filter
        QString anzahlText;
        int spalte = 0; ///< the last filter's column, operation, text and cut-off entry
        QString operation, text, abgrenzEintrag;
    } m_filter;
    struct GebundenerText
    {
        QString text, herkunft, empfänger;
    };
    QList<GebundenerText> m_gebundeneTexte;
    bool m_versandSpaltenAngezeigt = false; ///< the dispatch-time columns are in the grid
    QPointer<Storno> m_storno;
    QHash<qint32, QList<QStringList>> m_dateienJeNachricht; ///< message number → its file records
    QList<qint32> m_dateiNotizen; ///< per file grid row: the file's note text number (row 0 unused)
    platform::automation::Variant m_fallZeilen;
    int m_fallAnsichtZeile = -1;
    bool m_druckerVorbereitet = false;
    QHash<QString, QString> m_gruppenNamen;
    QSet<QString> m_kassengruppeMitDAV; ///< group IK + data-office column
    /// Per procedure name: the groups offered for it (entry text, number), read on first use.
    QHash<QString, QList<std::pair<QString, qint32>>> m_kassenGruppenJeVerfahren;
    QHash<QString, QString> m_dateiTabelle; ///< dispatch-unit type → its file table
    QHash<QString, QString> m_dateiStatusTexte; ///< file state letter → its key text, read once
    QString m_ausgabeDatei;
    int m_ausgabeAufrufe = 0;
};

} // namespace versand
