// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/overviews/negative_list/negativliste_regeln.h"
#include "dialogs/overviews/shared/listen_form.h"
#include "platform/automation/variant.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <array>
#include <optional>

class QAction;
class QMenu;

namespace uebersichten
{
class PrüfungsRahmen;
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
class Image;
class Label;
class ListBox;
class ProgressBar;
class ScrollBar;
class Shape;
class StatusBar;
class TextBox;
} // namespace platform::ui

namespace negativliste
{

/// One procedure of the menu "&Gesetzesbereich".
struct Verfahren
{
    QString name; ///< the `Kennung` of the procedure
    QString menü; ///< the menu item's caption
    bool sichtbar; ///< visible in the form even when not offered
    bool fallbezogen;
    bool anbietbar; ///< offered when the session shows the procedure
};

/// The procedures in menu order.
const QList<Verfahren>& VerfahrensTabelle();

/// The service key of the cut-off of one or the marked messages by procedure; "" for others.
QString AbgrenzDienstA(const QString& verfahren);
/// Where "Alle Kassen abgrenzen" finds the insurer groups of a procedure, and its service key.
struct AbgrenzQuelleB
{
    bool fall = false; ///< the insurer cases of the messages
    QString klasse; ///< else this supplement table …
    QString feld; ///< … and its group-IK field
    QString dienst;
};
AbgrenzQuelleB AbgrenzQuelleFür(const QString& verfahren);

/// The negative lists "Negativliste im Tessaro Server": the list files of the server's list jobs
/// per procedure and client, a chosen list's messages page by page, and the actions that work
/// them off.
class frmDialog final : public uebersichten::ListenForm
{
    Q_OBJECT

public:
    static constexpr int Seite = 20;
    /// The slots of symbols beside the rows: the page and the partly visible row below it.
    static constexpr int Plätze = Seite + 1;

    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    QString msObjekt() const override { return QStringLiteral("Anzeige Negativliste"); }
    QString msDialogName() const override { return QStringLiteral("Anzeige Negativliste"); }
    void ObjektDialogStarten() override;
    void ObjektInitialisieren() override;
    platform::automation::Variant AppIni() const override;
    void setAppIni(const platform::automation::Variant& wert) override;

    // Procedures and clients.
    /// Selects the procedure of this name as its menu item does; false for an unknown name.
    bool VerfahrenWählen(const QString& name);
    QString AktuellesVerfahren() const { return m_verfahren; }
    /// The names of the offered procedures in menu order.
    QStringList AngeboteneVerfahren() const;
    QAction* Menüeintrag(const QString& name) const;
    /// The next offered procedure (a left click on the procedure label).
    void NächstesVerfahren();
    bool Bereit() const { return m_bereit; }

    // List files.
    /// Lists the list files of the procedure and client and reads the first ("&Suchen").
    void ListenDateienFüllen();
    /// Reads and shows one list file.
    void ListeLesen(const QString& name);
    /// The folder a listed entry was found in.
    QString OrdnerVon(const QString& eintrag) const { return m_ordner.value(eintrag); }
    /// "Neue Listen": orders the procedure's standing order to run now.
    void NeueListen();

    // View.
    /// Builds the view of the list read.
    void ListeAnzeigen();
    /// "Anzeige aktualisieren": the whole list again with the filters kept.
    void AnzeigeAktualisieren();
    const Ansicht& AktuelleAnsicht() const { return m_ansicht; }
    const QList<QStringList>& Liste() const { return m_liste; }
    /// Shows the page from this row (1-based) on.
    void SeiteZeigen(int oben);
    int SeiteOben() const { return m_oben; }
    /// Draws the symbols beside the rows from this row (1-based; 0 is 1) on: the status symbol in
    /// the colour of the message's direction and status, the direction arrow in the colour of
    /// its status, and the note picture.
    void NachrichtenSeiteAnzeigen(int ersteZeile);
    /// The rows the grid shows whole; the scroll bar's range and the page keys go by them.
    int SichtbareZeilen() const;
    /// The middle of a grid row (1-based) in the message frame; nothing for a row not in view.
    std::optional<int> ZeilenMitte(int zeile) const;
    /// Paging by the scroll bar: the page from its value, the top row the current one.
    void scrNachrichten_Change();

    // Marks.
    bool Markiert(qint32 nummer) const { return m_auswahl.value(nummer, false); }
    void MarkeSetzen(qint32 nummer, bool an);
    /// "A" all, "K" none.
    void AlleMarkieren(bool an);
    QList<qint32> MarkierteNummern() const;
    /// The row of the message as the frame "bearbeitete Nachrichten" lists it.
    QString ZeilenBeschreibung(qint32 nummer) const;
    /// Shows the frame of the rows the last action touched.
    void BearbeiteteZeigen();
    /// The end of an action on the marked messages: its error (if any) in a box, the view and
    /// the handled list brought up to date, the activity line cleared.
    void aktionBeenden(const QString& fehler);

    // Actions.
    /// "Nachricht bearbeitet": the marked messages get the processing state 2.
    void NachrichtBearbeitet();
    /// "Nachrichten Löschen": the marked messages deleted, their list entries emptied.
    void NachrichtenLöschen();
    /// "&Exportieren": the list as shown to the folder; the file's path or "" when none.
    QString Exportieren(const QString& ordner = {});
    /// "...": shows or hides the folder chooser, at the export folder.
    void PfadSuchen();
    /// The grid's click: "Nr. " + row + ":  " + name + " / " + info above the grid, the whole row
    /// selected, the client list at the row's client.
    void ZeilenInfo();
    /// The grid's double click: the current row's hospital case while "Fall öffnen" is ticked,
    /// else its message.
    void NachrichtOderFallÖffnen();
    /// "NachrichtenNummern": "(" + the number column of every row joined by ", " + ")" in the box
    /// `txtNachrichtenNummern`, shown.
    void NachrichtenNummernZeigen();
    /// The box's double click: the dispatch log on those messages and the procedure.
    void NachrichtenNummernÖffnen();
    /// "A": every shown check box of the page inverted, its row marked or unmarked with it.
    void AlleAufSeiteUmkehren();
    /// "+"/"-": shows or hides the case-number search; the grid takes or gives its place.
    void SuchAuswahlUmschalten();

    // The row menu.
    void lblAuswahl_Click(int index);
    /// Sorts the rows by the text of a grid column; the running numbers stay.
    void Sortieren(int spalte, bool absteigend);
    /// Opens the row's message in the dialog of its type, or (`fall`) its hospital case; a
    /// message without a case shows "Fall wurde nicht gefunden!!!" beside a red light.
    void NachrichtOderFallÖffnen(int zeile, bool fall);
    /// One cut-off order per marked message for its insurer group.
    void MarkierteAbgrenzen();
    /// One cut-off order per insurer group of every message shown since the start.
    void AlleKassenAbgrenzen(int zeile);
    /// The first nine characters of the client combo when they are digits, else "".
    QString MandantIK() const;
    /// The message type of a row (1-based) and the procedure of a type.
    QString ZeilenTyp(int zeile) const;
    static QString VerfahrenVonTyp(const QString& typ);

    /// "&Fall ist bearbeitet": the insurer cases of the marked messages are closed.
    void FallBearbeitet();
    /// "Nachrichten neu prüfen": the shown messages checked again, their insurer cases given
    /// the hospital case's dates they lack.
    void NeuPrüfen();
    /// "Nachrichtenformulare drucken": the forms of the marked messages, else of all shown.
    void NachrichtenformulareDrucken();
    /// "&Drucken": the rows of the grid as the view shows them, in landscape.
    void ÜbersichtDrucken();

    platform::ui::ComboBox* cmbMandanten = nullptr;
    platform::ui::ListBox* lstDateien = nullptr;
    platform::ui::Label* lblGestzesVorlage = nullptr;
    platform::ui::ListBox* lstGV = nullptr;
    platform::ui::Label* lblNameKlinik = nullptr;
    platform::ui::CheckBox* chkLeereListe = nullptr;
    platform::ui::CommandButton* cmdNeueListen = nullptr;
    platform::ui::CommandButton* cmdSchließen = nullptr;
    platform::ui::CommandButton* cmdListenSuchen = nullptr;
    platform::ui::CommandButton* cmdWartungseintrag = nullptr;

    platform::ui::Frame* frmNachrichten = nullptr;
    platform::ui::Label* lblGridInfo = nullptr;
    platform::ui::Grid* grdNachrichten = nullptr;
    platform::ui::ScrollBar* scrNachrichten = nullptr;
    std::array<platform::ui::CheckBox*, Seite> chkLöschen {};
    std::array<platform::ui::Shape*, Plätze> shpNachricht {};
    std::array<platform::ui::Label*, Plätze> lblNachrichtRichtung {};
    std::array<platform::ui::Image*, Plätze> imgNotizNachrichtVorhanden {};
    std::array<platform::ui::Image*, Plätze> imgNotizNachrichtNichtVorhanden {};
    platform::ui::Label* lblAktivität = nullptr;

    platform::ui::CommandButton* cmdAlleAufSeiteMarkieren = nullptr;
    platform::ui::CommandButton* cmdSuchAuswahl = nullptr;
    platform::ui::TextBox* txtNachrichtenNummern = nullptr;
    platform::ui::Shape* shpFallGelöscht = nullptr;
    platform::ui::Label* lblFallGelöscht = nullptr;
    QAction* mnuFallÖffnen = nullptr;
    QAction* mnuNachrichtÖffnen = nullptr;
    QAction* mnuNachrichtenNummern = nullptr;

    platform::ui::Frame* frmAuswahlSuche = nullptr;
    platform::ui::ComboBox* cmbNachrichtenTyp = nullptr;
    platform::ui::ComboBox* cmbNachrichtenStatus = nullptr;
    platform::ui::ComboBox* cmbIKKrankenkasse = nullptr;
    platform::ui::ComboBox* cmbFachabteilung = nullptr;
    platform::ui::ComboBox* cmbAufnahmedatum = nullptr;
    platform::ui::ListBox* lstFallNummern = nullptr;
    platform::ui::CommandButton* cmdListeAktualisieren = nullptr;

    platform::ui::CommandButton* cmdNachrichtBearbeitet = nullptr;
    platform::ui::CommandButton* cmdNachrichtenLöschen = nullptr;
    platform::ui::CommandButton* cmdListeBearbeitet = nullptr;
    platform::ui::CommandButton* cmdÜbersichtDrucken = nullptr;
    /// The output frame "Ausgabe" (menu "Ausgabe/Drucken") with the print and the export.
    platform::ui::Frame* frmAusgabe = nullptr;
    platform::ui::CommandButton* cmdExportAbbrechen = nullptr;
    platform::ui::CommandButton* cmdPfadSuchen = nullptr;
    /// The folder chooser of the export.
    platform::ui::Frame* frmExport = nullptr;
    platform::ui::DriveListBox* drvExport = nullptr;
    platform::ui::DirListBox* dirExport = nullptr;
    QAction* mnudrucken = nullptr;
    platform::ui::ComboBox* cmbDrucker = nullptr;
    platform::ui::Frame* frmAuswahl = nullptr;
    /// The frame "Prüfung" of a re-check run.
    uebersichten::PrüfungsRahmen* frmPrüfung = nullptr;
    std::array<platform::ui::Label*, 9> lblAuswahl {};
    platform::ui::CommandButton* cmdExportStarten = nullptr;
    platform::ui::Label* lblExportPfad = nullptr;
    platform::ui::Frame* frmMarkierungen = nullptr;
    platform::ui::ListBox* lstBearbeitete = nullptr;
    platform::ui::CommandButton* cmdBearbeiteteSchließen = nullptr;
    platform::ui::ProgressBar* prgFortschritt = nullptr;
    platform::ui::StatusBar* StatusBar = nullptr;

    QAction* mnuEinstellungSpeichern = nullptr;
    QAction* mnuStatus = nullptr;
    QAction* mnuStatusDrucken = nullptr;
    QAction* mnuAngehalteneNachrichten = nullptr;
    QAction* mnuGanzeListe = nullptr;
    QAction* mnuNeueListe = nullptr;
    QAction* mnuNachrichtenFormulare = nullptr;
    QAction* mnuNeuPrüfen = nullptr;

protected:
    void Form_Load() override;
    /// A key released anywhere in the window outside the grid and the filters: Up and Down page,
    /// the letter keys mark, unmark or work off.
    void Form_KeyUp(int& keyCode, int shift) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void aufbauen();
    void menüsBauen();
    void MandantenFüllen();
    void DialogSperren();
    void DialogFreigeben();
    /// The search, list and deletion controls and the status menu, enabled or not.
    void bedienungAktiv(bool an);
    void gridLeeren(const QString& titel);
    void filterListenLeeren();
    Filter filterAusForm() const;
    void eintragen(const QString& name, const QString& namensteil, const QString& ordner);
    QString mandantIK() const;
    /// The letter keys act only while no text box or list has the focus.
    bool tasteAnnehmen(int taste);
    /// Up, Down, Page Up and Page Down in the grid: the page follows the current row.
    bool blätterTaste(int taste);
    void zeilenSymboleAusblenden();
    void zeilenMenüBauen();
    void zeilenBedienungBauen();
    void ÖffnenUmschalten(QAction* gewählt);
    /// A case-based procedure opens cases, the others messages.
    void ÖffnenNachVerfahren();
    void fallNichtGefundenZeigen(bool an);
    void mandantDerZeileWählen(const QString& ik);
    void FallÖffnen(qint32 nummer);
    QString gruppeAmFall(qint32 nummer, const QString& verfahren);
    void FormulareDrucken(const QList<qint32>& nummern);
    bool m_auswahlRechts = false;

    bool m_bereit = false;
    bool m_listet = false;
    bool m_aktualisieren = false;
    bool m_startMitVerfahren = false;
    bool m_erstesInit = true;
    QString m_verfahren;
    bool m_fallbezogen = true;
    QStringList m_angeboten;
    QHash<QString, QAction*> m_menü;
    QHash<QString, QString> m_ordner; ///< entry -> folder it was listed from
    int m_leere = 0;
    QString m_listenName;
    QList<QStringList> m_liste;
    QList<QStringList> m_listeGesamt;
    Rollen m_rollen;
    Ansicht m_ansicht;
    QHash<qint32, bool> m_auswahl;
    int m_oben = 1;
    /// The page is being redrawn by the program: the scroll bar's change does nothing.
    bool m_blättern = false;
};

} // namespace negativliste
