// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/overviews/files/dateien_regeln.h"
#include "framework/dialog/haupt_form.h"
#include "platform/automation/object.h"
#include "platform/automation/variant.h"
#include "platform/ui/form.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>

#include <memory>

namespace platform::os
{
class XmlSchemaSammlung;
}
namespace platform::ui
{
class CheckBox;
class ComboBox;
class CommandButton;
class DirListBox;
class DriveListBox;
class Frame;
class Grid;
class Label;
class RichTextBox;
class ScrollBar;
class Shape;
class TextBox;
}

namespace Ui
{
class frmDialog;
}

namespace dateien
{

/// The error-message variant of a file request: "FEHL" or, for private insurers, "PFEH", with
/// "15" before the first of April 2023 and "16" from that day on.
QString FehlVariante(bool privat, const QDate& heute);

/// The file maintenance dialog "Datei <build word> im Tessaro Server": finds transfer files,
/// shows one on its tab pages and runs the processing steps on it. The build word
/// ("Krankenkasse", "Rehaklinik" or "Krankenhaus") is fixed by the program that shows the form.
class frmDialog : public platform::ui::Form, public framework::dialog::HauptForm
{
    Q_OBJECT

public:
    explicit frmDialog(const QString& bauwort, QWidget* parent = nullptr);
    ~frmDialog() override;

    QWidget* fenster() override { return this; }
    QString msObjekt() const override { return QStringLiteral("Datei") + m_bauwort; }
    QString msDialogName() const override { return QStringLiteral("Datei ") + m_bauwort + QStringLiteral(" pflegen"); }
    void ObjektDialogStarten() override;
    void ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe) override;
    bool ObjektLöschenMeldung() override;
    bool ObjektNichtSpeichernMeldung() override;
    void KeinObjektMeldung() override;
    void ObjektInitialisieren() override;
    void ObjektÖffnen() override;
    void ObjektSchließen() override;
    bool ObjektLöschen() override;
    void ObjektLesen() override;
    void ObjektSchreiben(bool) override { }
    bool ObjektPrüfen() override { return true; }
    void comKennung_Click() override;
    platform::automation::Variant AppIni() const override;
    void setAppIni(const platform::automation::Variant& wert) override;

    std::unique_ptr<Ui::frmDialog> ui;

    const QString& Bauwort() const { return m_bauwort; }
    bool InhausModus() const { return m_inhaus; }
    qint32 Nachrichtengrenze() const { return m_grenze; }
    void NachrichtengrenzeSetzen(qint32 grenze) { m_grenze = grenze; }
    /// The search fields as the condition builder reads them.
    Suchfelder SuchfelderAusForm() const;
    /// Builds the condition from the fields into `txtVorgabe`.
    void SuchbedingungBilden();
    void cmdSuchen_Click();
    void cmdLetzteDateien_Click();
    /// The version search of the reference-number box ("V" + version).
    void VersionSuchen();
    void sstObjekt_Click(int vorher);
    /// The buttons of "Gefundene Nachrichten": 0 all messages, 1 the range von/bis (which
    /// stays the file's list until it is read again), 2 close, 3 the message limit.
    void cmdTreffer_Click(int index);
    void cmdÜbersichtaktualisieren_Click(int index);

    // The state ObjektLesen leaves for the actions.
    QString Status() const { return m_status; }
    qint32 DateiNummer() const { return m_datei; }
    const QList<qint32>& Bindungen() const { return m_bindungen; }
    const QList<qint32>& FehlerNachrichten() const { return m_fehler; }

    // Single-file actions; each logs its change under the kind "ND".
    void cmdEinlesen_Click();
    void cmdVorprüfung_Click();
    void cmdFachverfahren_Click();
    void cmdVersenden_Click();
    /// Switches encryption and signature of a file to be sent, after a question: the send job
    /// goes, the certificate numbers become -1 (off) or 0 (on, the keys determined again).
    void cmdVerschlüsseln_Click();
    /// Whether a later certificate of the same holder exists; kept per number for the run.
    bool NeueresZertifikatVorhanden(qint32 zertifikat);
    /// Whether the signing or encrypting certificate of a partner file has a later one.
    bool AktuellereZertifikateVorhanden(qint32 datei);
    /// Enter in the file-mode box (5), the name box (1) or the physical-name box (2).
    void txtVerwaltung_KeyPress(int index, int& taste);
    /// "Zertifikat Informationen": fills and toggles the certificate frame.
    void mnuZertifikatInfo_Click();
    /// The text of a certificate, with its certifier's after "Zertifikat ist verknüpft mit :".
    QString ZertifikatText(qint32 zertifikat);
    /// The protocol tab: 0 refresh, 1 the send protocol, 2 and 3 narrow and wide list.
    void cmdProtokoll_Click(int index);
    /// The protocol list's double click: the log dialog at the line's moment, or (No) the whole
    /// protocol in the text viewer.
    void lstProtokoll_DblClick();
    /// "Fälle neu aufbauen": the cases of the file's messages built anew from their messages,
    /// then the search again; answers the number of cases rebuilt.
    qint32 mnuPrüfen_Click();
    /// "Nachrichtennummern": the overview's message numbers as a bracketed list in the box.
    void mnuNachrichtennummern_Click();
    /// A double click on the list opens the dispatch log on those messages.
    void txtNachrichtenNummern_DblClick();
    platform::ui::TextBox* NachrichtenNummernBox() const { return m_nachrichtenNummern; }
    /// "->" beside the current (0) or the target (1) directory: opens it in the file manager.
    void cmdExplorerÖffnen_Click(int index);
    void cmdStatusOK_Click();
    void cmdWiederherstellen_Click();
    /// "Stornieren": after the question, copies every bound message into a new in-house file;
    /// the copies of an ASV file carry the cancellation mark "1" in element 5 of "asvREA".
    void NachrichtenStornieren();
    /// "Datei kopieren": the file's messages into a new in-house file, noted on this file; an
    /// unfinished file with a red status light is then offered 'bearbeitet'.
    void cmdKopieren_Click();
    /// Appends the note of the copy in file `neueDatei` to the file's notes and shows them.
    void KopieVermerken(qint32 neueDatei);
    void cmdDRneuErmitteln_Click();
    /// Whether the server checks the file sequence between the file's receiver and owner.
    bool DateifolgePrüfen() const;
    /// "Dateilücken auffüllen": the file statistics on the gap page of the file's partners;
    /// "Dateilücken übergehen": the status check's standing order started now.
    void cmdDateiLückenBearbeiten_Click();
    void cmdTransfernummerNeuErmitteln_Click();
    /// The backup buttons of the file page: 0 read in or provide again, 1 trial read-in, 2 show,
    /// 3 write out (in-house) or decrypt (partner), 4 open the backup's folder.
    void cmdSicherung_Click(int index);
    /// Reads the backup of file `datei` in again or provides it again; the server's text and
    /// whether it says so.
    std::pair<QString, bool> SicherungEinspielen(qint32 datei);
    /// Whether a status letter is a finished one ("B", "L", "I"; "P" in-house, "G" partner).
    bool StatusFertig(const QString& status) const;
    /// After "bearbeitet": the bound error messages, when the user agrees, deleted while not
    /// cut off, else marked processed (Bearbeitungsstatus 2).
    void FehlnachrichtenBearbeitetSetzen(const QList<qint32>& fehler, bool mehrereDateien);
    /// The send jobs waiting for the file's physical receiver.
    void SendeAufträgeAnzeigen();
    void cmdSendeAuftragLöschen_Click();
    /// Stores the notes box as the file's lines of notes.
    void cmdHinweisSpeichern_Click();

    // Actions on many marked files.
    /// The numbers of the marked entries of the bulk list, from the last entry to the first.
    QList<qint32> MarkierteDateien() const;
    void cmdMultiFunktionen_Click(int index);
    void cmdDateinummernAnzeigen_Click();
    /// "Nach Name sortieren": the bulk list by name and number, ascending with
    /// "aufsteigend sortieren", else descending; one entry per name and number.
    void cmdMultiNachNameSortieren_Click();
    /// The step-by-step search: from the entry after the selected one, the next entry holding
    /// the text (in any case), round once from entry 1; then the hint "Weitersuchen mit Ctrl W".
    void ComboWeitersuchen(const QString& suchtext, platform::ui::ComboBox* box);
    /// One acknowledgement order for the files; none for an empty list. True when written.
    bool QuittierenEinplanen(const QList<qint32>& dateien);
    void cmdQuittieren_Click() { QuittierenEinplanen({m_datei}); }
    /// The release login of the re-run members: the user's for the states that need one.
    QString freigabeBenutzer(const QString& status) const;

    // Outputs.
    QString DokumentTitel() const;
    /// The lines of the CSV export of the message overview.
    QStringList CsvZeilen() const;
    void cmdExportStarten_Click();
    /// "&Export": shows or hides the export frame over the overview.
    void ExportRahmenUmschalten();
    /// "...": shows or hides the folder chooser of the export.
    void cmdPfadSuchen_Click();
    /// "&Übernehmen": the chosen folder becomes the export folder.
    void cmdSucheÜbernehmen_Click();
    /// Row click of the overview: the row's error line and its info line.
    void grdNachrichten_Click();
    /// Puts the warning line in front of the info text when the file's message list differs in
    /// length from the file's stored message count.
    void AnzahlNachrichtenPrüfen();
    void mnuNachrichtenFormulare_Click();
    void mnuSendeprotokoll_Click();
    void cmdBegleitDokumente_Click();

    // The print page of billing files.
    /// Fills the printer and label-layout boxes; once per run.
    void DruckseiteEinrichten();
    void cmdDateienOhne_Click(int index);
    /// Selects the billing files (§302, §300, §105) of the print list that lack the document
    /// of the letter ("G", "B", "E") and deselects every other file.
    void DateienOhneDruckAuswählen(const QString& buchstabe);
    /// The files to print: [missing, number, entry text] per selected entry, else the current file.
    Variant DruckDateienLesen() const;
    /// The parameter array of the document order "BegleitdokumenteDrucken" for the files.
    Variant BegleitdokumenteParameter(const Variant& dateien) const;
    void cmdMasterDruck_Click(int index);
    void mnuDruckstatus_Click();
    void cmdMarkierungAufheben_Click(int index);
    void cmdMehrfachZurücksetzen_Click();

    // The interface texts of the file's messages.
    /// The message numbers of the overview rows, in grid order.
    QList<qint32> ÜbersichtsNummern() const;
    /// The interface texts of a message's units: (external side, lines each ended by CR LF).
    static QList<std::pair<bool, QString>> SchnittstellenTexte(qint32 nachricht);
    /// The header line "UNB+…'" of the header's data elements from element 3 on, in the file's
    /// service characters (element 2); empty without.
    static QString KopfText(const Variant& kopf);
    /// The trailer line "UNZ+…'" of the trailer's data elements from element 3 on, in the file's
    /// service characters (element 2); empty without.
    static QString EndeText(const Variant& ende);
    void mnuSchnittstelle_Click();

    // Requesting the file again and reading in the error messages' bound texts.
    void cmdFehlnachrichtenEinlesen_Click(int index);
    /// Writes an error message (FEHL, PFEH) to the sender of the shown received file that asks
    /// for the missing or wrong file reference numbers.
    void DateiAnfordern();
    /// Reads the texts bound to the file's error messages in as new transfer files.
    void FehlnachrichtenTexteEinlesen();
    /// The number of the error message the last request wrote (0 for none).
    qint32 AngeforderteNachricht() const { return m_angefordert; }

    // The row menu of the message overview.
    /// The procedure name of an overview row, from its message-type variant.
    static QString ZeilenVerfahren(const Variant& zeile);
    void lblAuswahl_Click(int index);
    /// Orders the cut-off of the row's message or (`kasse`) of its partner's messages; false
    /// when the row's procedure has no cut-off.
    bool Abgrenzen(const Variant& zeile, bool kasse);
    /// The first nine characters of the client combo's text when they are digits, else "".
    QString KrankenhausGruppenIK() const;
    /// The row menu, built on its first use.
    platform::ui::Frame* ZeilenMenü() { return zeilenMenü(); }
    /// The export folder chooser's drive and folder lists, built on their first use.
    platform::ui::DriveListBox* ExportLaufwerke();
    platform::ui::DirListBox* ExportOrdner();
    /// The send jobs' grid, built when its frame is first shown or the grid first asked for.
    platform::ui::Grid* SendeAufträge();
    /// The error tab's list, built when its tab is first shown or the list first asked for.
    platform::ui::Grid* FehlerListe();
    /// The interface texts' boxes (the partner's side and the in-house side), built on their
    /// first use.
    platform::ui::RichTextBox* TexteExtern();
    platform::ui::RichTextBox* TexteIntern();
    /// The option buttons below the overview: 0 delete the marked messages, 1 the filter
    /// "Fehlerhafte"/"Positive", 2 the bound file, 3 the case or billing, 4 the export frame.
    void cmdOptionen_Click(int index);
    /// The right button on the filter button switches it between "Fehlerhafte" and "Positive".
    void cmdOptionen_MouseDown(int index, int knopf);
    /// Sorts the overview rows ascending by the text of the grid's current column.
    void NachrichtenSortieren();
    /// Deletes the marked messages: cut-off ones stay and are counted.
    void MarkierteNachrichtenLöschen();
    /// Shows the messages whose light is red (`fehlerhafte`) or green; starts from all rows.
    void NachrichtenFiltern(bool fehlerhafte);
    /// Opens the file the current row's message is bound to in the other dispatch-unit type.
    void GebundeneDateiÖffnen();
    /// Opens the case (or, for billing files, the billing) of the current row's message.
    void FallÖffnen();
    /// The row records of the overview (1-based; element 13 the mark, 17 the message number).
    const Variant& ÜbersichtsZeilen() const { return m_nachrichtenZeilen; }
    /// The error lines of an overview row, each followed by CR LF.
    QString FehlerZeilenText(int zeile) const;

    // The pages of the two message grids.
    /// Rows per page: 0 the message overview (at most 18), 1 the error messages (at most 13).
    int ZeilenJeSeite(int grid) const { return m_seite[grid].zeilen; }
    /// Draws the decorations of the page that starts with list row `erste` (0 read as 1).
    void NachrichtenSeiteAnzeigen(int erste) { seiteAnzeigen(0, erste); }
    void FehlerSeiteAnzeigen(int erste) { seiteAnzeigen(1, erste); }
    /// A mark box of the page was clicked: its value goes into the row beside it.
    void chkMarkierungNachrichten_Click(int index);
    platform::ui::ScrollBar* SeitenLeiste(int grid) const { return m_seite[grid].leiste; }
    /// Fills the message-type box (then "Alle") and the cost-bearer box from the overview rows.
    void AuswahlListenFüllen();
    /// Flips the marks of the rows of the chosen message type, of every row for "Alle".
    void NachrichtenTypMarkieren();
    /// The new message limit from `txtÜbersicht`: 0, empty or no number gives 15.
    void cmdNachrichtenÜbersichtÜbernhemen_Click();
    /// Shows the frame of the message limit with the current limit.
    void mnuTrefferGrenze_Click();

    /// The schema folder of the XML validation in the installation folder.
    QString SchemaOrdner() const;
    /// Validates one XML file against the schemas of the folder and shows the result.
    void XMLValidierung(const QString& datei, const QString& ordner);
    void mnuXMLValidierung_Click();

protected:
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
    void verbinden();
    /// The record page's "->" buttons: each opens the dialog of the file's partner for the
    /// file's direction, keyed by the partner's IK (nothing for an empty IK).
    void partnerKnöpfeVerbinden();
    /// The menu "Bearbeiten" with "Fälle neu aufbauen".
    void bearbeitenMenüBauen();
    /// The box of the overview's message numbers on the message tab, and its menu entry.
    void nachrichtenNummernBauen();
    /// The partners' and the paper acceptance office's "->" for a client right naming "ALL".
    void partnerKnöpfeZeigen(const QString& mandantenRecht);
    void einrichten();
    void inhausLayout();
    void rechteAnwenden(bool mitDritterRegel);
    void mandantenFüllen();
    /// The client box's entry that chooses no client: "<keine Auswahl>" at an insurer, else "<alle Mandanten>".
    QString mandantOhneAuswahl() const;
    void verfahrenFüllen();
    void verfahrenGewählt();
    void vorsystemeFüllen();
    void erweitertSetzen(bool offen);
    void zeitraumStandard();
    void selektionLöschen(bool standard);
    void partnerName(const QString& ik, bool absender);
    void partnerNamenAnzeigen(const QString& eigentümer,
        const QString& absender,
        const QString& empfänger,
        const QString& physEmpfänger,
        const QString& papier);
    void sendeauftragLicht(const QString& richtung);
    /// Enter, Ctrl+W, a typed IK and leaving the box in the hospital and provider boxes.
    void weitersuchenVerbinden();
    /// A received in-house file: the target folder of its send job when it is not the files
    /// folder, with what is missing or already there.
    void zielVerzeichnisPrüfen();
    void nachrichtenLaden();
    void nachrichtenFüllen();
    void fehlerSeiteFüllen();
    void mehrfachListenFüllen();
    void historieFortschreiben(const QString& text);
    void historieAnzeigen();
    /// Logs a change of the current file: the text, then the user's login.
    void protokollieren(const QString& text);
    /// Logs a change of file `datei`: the text, then the user's login.
    void dateiProtokollieren(qint32 datei, const QString& text);
    /// The bulk list's entry of file `datei` (its number when it has none).
    QString eintragText(qint32 datei) const;
    /// The bound messages of the files, in their order (read from each record).
    QList<qint32> gebundeneNachrichten(const QList<qint32>& dateien);
    /// Writes the backup of the shown in-house file out as a text file and opens it (with the
    /// order or payload file beside it).
    void SicherungAnlegen(const QString& pfad);
    /// Opens the folder of the backup `pfad`.
    void SicherungsOrdnerÖffnen(const QString& pfad);
    /// Bulk "Sicherung einspielen/bereitstellen" (or, `verproben`, "Sicherung verproben").
    void mehrfachSicherung(const QList<qint32>& dateien, bool verproben);
    /// Bulk "Mehrfach Nachrichten aus Dateien finden": the files of another dispatch-unit type
    /// that hold the messages of the files.
    void mehrfachAndereDateien(const QList<qint32>& dateien);
    /// The marked error messages deleted (after a question for those already deleted
    /// logically) or set to "L".
    void fehlnachrichtenLöschen(const QList<qint32>& fehler);
    /// Writes what "neue Auftragsdatei ermitteln", "Schlüssel neu ermitteln" and "SecurityTyp
    /// neu ermitteln" ask for a partner file before it is sent again.
    void schlüsselNeuErmitteln(qint32 datei, bool auftragsdatei, bool schlüssel, bool securityTyp);
    /// Shows the stored-documents frame of a partner file and counts its documents in the archive.
    void begleitdokumenteZählen(const QString& ablage, const QString& verfahren);
    /// The trust centres by number: [Nummer, Name, SecurityTyp].
    void trustCenterLaden();
    /// Runs a member of the current file on a record opened for it; false after an error box.
    bool aufDatei(const QString& member,
        const std::vector<platform::automation::Variant>& argumente,
        platform::automation::Variant* ergebnis = nullptr);
    platform::automation::ObjectRef tabellenObjekt() const;
    /// Sets the opened record's status to 'bearbeitet' ("B") and stores it.
    void bearbeitetSchreiben(const platform::automation::ObjectRef& objekt) const;
    /// Update of the user's own write into the file opened in `objekt`; a file the form shows
    /// keeps the stamp it leaves as loaded when nobody saved it since.
    static void eigenesUpdate(const platform::automation::ObjectRef& objekt);
    /// The grid's mouse handling that opens the row menu and the option buttons below it.
    void zeilenBedienungBauen();
    /// The row menu, built the first time it is asked for: a start that never opens it does not
    /// pay for its frame and entries.
    platform::ui::Frame* zeilenMenü();
    void zeilenMenüBauen();
    void zeilenMenüÖffnen(int x);
    /// Hides the row menu's entry `index`, now or when the menu is built.
    void auswahlVerbergen(int index);
    /// Sets the caption of the row menu's entry `index`, now or when the menu is built.
    void auswahlTextSetzen(int index, const QString& text);
    /// The caption the row menu's entry `index` shows or will show when built.
    QString auswahlText(int index) const;
    /// The export folder chooser's lists: they read the mounted volumes and the working folder,
    /// which a start that never opens the chooser does not need.
    void exportAuswahlBauen();
    /// The interface texts' two boxes, whose frame a start seldom shows.
    void schnittstellenTexteBauen();
    /// The send jobs' grid lies on the processing tab, which a start does not show.
    void sendeAufträgeBauen();
    /// Shows or hides the send jobs' grid, now or when it is built.
    void sendeAufträgeZeigen(bool sichtbar);
    /// The error tab's list with its clicks; the error tab is not shown at a start.
    void fehlerListeBauen();
    /// Enables or disables the error tab's list, now or when it is built.
    void fehlerListeFreigeben(bool frei);
    void seitenBauen();
    void seiteBauen(int grid);
    void grenzeBauen();
    void seiteAnzeigen(int grid, int erste);
    void seitenBlättern(int grid);
    /// The note pop-up of page slot `s` of a grid.
    void notizAnzeigen(int grid, int s, bool doppelklick);
    /// Fills the overview from the numbers; `voll` with notes and source systems.
    void übersichtFüllen(const QList<qint32>& nummern, bool voll);
    platform::ui::Grid* seitenGrid(int grid) const;
    Variant aktuelleZeile() const;
    bool druckstatusGewählt() const;
    /// Clears the checked print marks of one partner file on the shared record object.
    void druckstatusZurücksetzen(const platform::automation::ObjectRef& objekt, qint32 nummer) const;
    QString tabelle() const
    {
        return m_inhaus ? QStringLiteral("DateiInhausPartner") : QStringLiteral("DateiKomPartner");
    }
    QString benutzer() const;
    QString schlüsselText(const QString& buchstabe);
    /// A new file reference number (`referenz`) or transfer number for the shown file.
    void nummerNeuErmitteln(bool referenz);
    void berichten(const QString& erledigt,
        const QString& abgelehnt,
        const QString& grund,
        const QList<qint32>& ja,
        const QList<qint32>& nein);

    QString m_bauwort;
    bool m_inhaus = false;
    bool bFormLoad = false;
    QString m_krankenhausSuche, m_leistungserbringerSuche;
    bool m_erweitert = false;
    bool m_mitListe = false;
    bool m_wartung = false;
    bool m_nachrichtenGeladen = false;
    bool m_fehlerGeladen = false;
    bool m_druckseiteEingerichtet = false;
    qint32 m_angefordert = 0;
    QHash<qint32, Variant> m_trustCenter;
    QHash<qint32, int> m_neuereZertifikate; ///< 1 a later certificate exists, 0 none
    platform::automation::ObjectRef m_zertifikatDateien; ///< kept for the bulk key question
    platform::ui::Frame* m_zeilenMenü = nullptr;
    platform::ui::DriveListBox* m_exportLaufwerke = nullptr;
    platform::ui::DirListBox* m_exportOrdner = nullptr;
    platform::ui::RichTextBox* m_texteExtern = nullptr;
    platform::ui::RichTextBox* m_texteIntern = nullptr;
    platform::ui::Grid* m_sendeAufträge = nullptr;
    bool m_sendeAufträgeVerborgen = false; ///< hidden before the grid was built
    platform::ui::Grid* m_fehlerListe = nullptr;
    bool m_fehlerListeGesperrt = false; ///< disabled before the list was built
    platform::ui::TextBox* m_nachrichtenNummern = nullptr;
    qint32 m_nummernVerfahren = 0; ///< the procedure of the listed numbers' file, 0 for none
    QHash<int, platform::ui::Label*> m_auswahl; ///< the row menu's entries by index
    QSet<int> m_auswahlVerborgen; ///< entries hidden before the menu was built
    QHash<int, QString> m_auswahlTexte; ///< captions set before the menu was built
    bool m_auswahlRechts = false; ///< the last press on an entry was the right button
    bool m_physisch = false; ///< the confirmed deletion is physical
    bool m_fehlerLöschen = false; ///< the bound error messages go with the file
    qint32 m_grenze = 50;
    QString m_bereich;
    QString m_status;
    QString m_richtung;
    qint32 m_datei = 0;
    qint32 m_unterschreiber = 0;
    qint32 m_verschlüssler = 0;
    qint32 m_typ = 0;
    QList<qint32> m_bindungen;
    /// For the copies of the bound messages: the owner of a partner file (empty in-house) and
    /// the source system of an in-house file.
    QString m_kopieEigentümerIK;
    Variant m_kopieVorsystem;
    QList<qint32> m_fehler;
    Variant m_vorsystem; ///< the shown in-house file's source system
    QStringList m_historie;
    QString m_mandantenINListe;
    QString m_hausINListe;
    bool m_alleMandanten = true;
    QHash<QString, QString> m_statusTexte;
    bool m_statusTexteGeladen = false;
    QList<qint32> m_alleTypen;
    bool m_alleVorsysteme = true;
    QList<qint32> m_vorsysteme;
    QHash<QString, QList<qint32>> m_typenJeVerfahren;
    /// The controls beside the visible rows of a grid, by page slot.
    struct Seite
    {
        int zeilen = 0; ///< rows per page
        platform::ui::ScrollBar* leiste = nullptr;
        QList<platform::ui::Label*> pfeile;
        QList<platform::ui::Shape*> lichter;
        QList<platform::ui::Label*> notizen; ///< note present
        QList<platform::ui::Label*> ohneNotiz; ///< no note
        QList<platform::ui::CheckBox*> marken; ///< grid 0 only
        bool zeichnen = false; ///< a page is being drawn: mark boxes write nothing
    };
    Seite m_seite[2];
    platform::ui::Frame* m_notizRahmen = nullptr;
    platform::ui::Label* m_notizText = nullptr;
    platform::ui::Frame* m_grenzeRahmen = nullptr;
    platform::ui::TextBox* m_grenzeText = nullptr;
    QList<platform::ui::CommandButton*> m_optionen;
    Variant m_notizenListe[2]; ///< per row: [Null, processing status, note, system note]
    Variant m_fehlerTexte; ///< per overview row: its error lines (1-based list or empty)
    Variant m_sicherungZeilen; ///< the rows before the first filter
    Variant m_sicherungFehlerTexte;
    Variant m_nachrichtenZeilen; ///< the row records of the message overview
    Variant m_fehlerZeilen; ///< the row records of the error-message list
    /// The schemas of the XML validation, loaded on the first validation of the run.
    std::shared_ptr<platform::os::XmlSchemaSammlung> m_schemas;
};

} // namespace dateien
