// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/overviews/file_statistics/backo_funktionen.h"
#include "dialogs/overviews/shared/listen_form.h"
#include "platform/automation/variant.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <QUrl>

#include <array>
#include <functional>
#include <optional>

class QAction;
class QMenu;

namespace platform::ui
{
class CheckBox;
class ComboBox;
class CommandButton;
class DirListBox;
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
class StatusBar;
class TabControl;
class TextBox;
} // namespace platform::ui

namespace dateistatistik
{

/// The file statistics: the transfer files of a period by processing state, the reference-
/// number sequences per partner with their gaps, the messages not cut off yet, the message
/// quota per partner, the received error messages and the server's files directory.
class frmDialog final : public uebersichten::ListenForm
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    QString msObjekt() const override { return QStringLiteral("Datei Statistik"); }
    QString msDialogName() const override { return QStringLiteral("Datei Statistik"); }
    void ObjektDialogStarten() override;
    void ObjektInitialisieren() override;
    platform::automation::Variant AppIni() const override;
    void setAppIni(const platform::automation::Variant& wert) override;

    bool Bereit() const { return mbBereit; }

    // Frame: procedures, filters, period.
    /// The procedure's menu click: makes the row of that name current; false when unknown.
    bool VerfahrenWählen(const QString& name);
    /// A left click on the procedure label: the next procedure, the overview reset, the group
    /// list refilled and page 4 shown or hidden.
    void NächstesVerfahren();
    QString AktuellesVerfahren() const;
    const BackoFunktionen::Verfahrenseintrag& Verfahrenseintrag() const;
    QAction* Menüeintrag(const char* objektName) const;
    /// The span in days moves "von" before "bis".
    void ZeitspanneAnwenden();
    /// "&Alle aktualisieren".
    void AlleAktualisieren();
    bool SeiteGeladen(int seite) const { return mbSeiteGeladen[size_t(seite)]; }
    QString IKMitName(const QString& ik, bool trenner = false) const;

    // Page 0: processing.
    /// The refresh; with a list of pairs (kind, number) those files instead of the period's.
    void VerarbeitungPrüfen(const std::optional<QList<std::pair<QString, qint32>>>& liste = std::nullopt);
    const BackoFunktionen::Auswertung& LetzteAuswertung() const { return m_auswertung; }
    const QList<BackoFunktionen::Dateizeile>& Dateien() const { return mvDateien; }
    void DateienVonHeuteAusblenden();
    void UnkritischeDateienEntfernen();
    void DateiLöschen();
    void DateiStatusAufBearbeitet();
    void DateienMitSendeauftrag();
    void FehlerhafteAnzeigen();
    /// A click on a files bar: 0 all files again, 1 the processed ones, 2 the faulty, 3 the empty.
    void AuswertungsBalkenKlick(int index);
    void LeereAnzeigen();
    /// Shows the listed files with the deletion button (the "->" of "leere Dateien" and both bars).
    void ListeMitLöschenAnzeigen(const QList<std::pair<QString, qint32>>& liste);
    void DateiDoppelklick();

    // Page 1: file numbers.
    void DateinummernAktualisieren();
    const QList<BackoFunktionen::LückenGruppe>& LückenExtern() const { return mvLückenExtern; }
    const QList<BackoFunktionen::LückenGruppe>& LückenIntern() const { return mvLückenIntern; }
    /// "Auffüllen": the gap groups of the shown side in the filling frame.
    void LückenAuffüllenAnzeigen();
    /// Fills the gap group at the position (from 1) of the shown side with pseudo files;
    /// answers the number of files written.
    int LückenGruppeAuffüllen(int position);
    /// "+" (1) shows or hides the individual filling, "X" (0) hides it.
    void IndividuellAnzeigen(int index);
    /// Fills the sender, receiver and Vorsystem combos of the individual filling once per procedure.
    void IndividuellListenFüllen();
    /// "Anlegen": pseudo files for the entered sender, receiver and numbers; answers the number written.
    int IndividuellAnlegen();
    /// "Analyse": the gap groups of the shown side in the analysis frame, the first loaded.
    void LückenAnalyseÖffnen();
    /// Loads the group selected in the analysis combo into its grid.
    void LückenAnalyseLaden();
    /// The buttons of the analysis frame by index (0 "X" … 4 "<----").
    void LückenAnalyseKnopf(int index);
    /// The list form of a gap group's text (no line breaks, no colon behind the direction).
    static QString LückenZeileKürzen(QString text);
    /// The request entries of the received gap groups: one per run of consecutive numbers
    /// ("00003 bis 00005"), a number met twice in a group once; `abgewiesen` tells for a partner
    /// IK whether a request by data transfer is refused.
    static QStringList AnforderungsEinträge(const QList<BackoFunktionen::LückenGruppe>& gruppen,
        const std::function<bool(const QString& partnerIK)>& abgewiesen);
    /// Pickup rows (own IK, number) of a run text: one number, or "first bis last" with first
    /// below last; anything else gives none.
    static void AbholNummernSammeln(
        QList<std::pair<QString, qint32>>& zeilen, const QString& eigenIK, const QString& lauf);
    /// The mail link of one request: subject and body percent-encoded, "%0d%0a" the line break.
    static QUrl AnforderungsMail(const QString& adresse, const QString& betreff, const QString& text);
    /// "Anfordern": the received gap runs in the request frame.
    void LückenAnfordernAnzeigen();
    /// The request frame's buttons by index (0 via DTA or eXTra, 1 via e-mail, 2 show, 3 cut off).
    void LückenAnfordern(int index);
    /// The error messages written since the request frame was opened.
    const QList<qint32>& AngeforderteNachrichten() const { return mvFehlnachrichtenNr; }

    // Page 2: messages not cut off yet.
    void NachrichtenStatusZählen();
    QString NegativListeGesendet() const { return txtNegativNachrichtNr_text(); }
    QString NegativListeEmpfangen() const;
    void NegativListeAnzeigen(const QString& liste);
    /// "Übernehmen": the messages of the sent or the received negative list in the status
    /// grid; answers the number of grid rows.
    qint32 NegativListeÜbernehmen(bool empfangen);
    /// The status grid's double click on one row: the message in its own dialog.
    void NachrichtenStatusÖffnen(qint32 zeile);

    // Page 3: message quota.
    void QuoteAktualisieren();

    // Page 4: error messages.
    void FehlnachrichtenSuchen();
    QList<qint32> FehlnachrichtenNummern() const { return m_fehlNummern; }
    /// The first item of the error-text chooser.
    static const QString KeinFehlText;
    /// The page rows of the last search (from 1) and their message numbers.
    qint32 FehlZeilenAnzahl() const;
    qint32 FehlNummer(qint32 zeile) const;
    /// A row's error text without the IK in front of it.
    QString FehlText(qint32 zeile) const;
    /// Whether the row's error text holds the chosen one (always at "<kein FEHL Text>").
    bool FehlZeilePasst(qint32 zeile) const;
    /// Whether the row's error text tells of a duplicate.
    bool FehlZeileUnkritisch(qint32 zeile) const;
    /// The row's error texts and the transfer files its error message is about.
    void FehlZeileDetails(qint32 zeile);
    /// Draws the direction, status and note marks beside the grid's visible rows from the
    /// page row `erste` on and sets the scroll bar.
    void FehlSeiteAnzeigen(qint32 erste);
    /// The rows marked at once (grid height in rows less 3, at most 8).
    int FehlSeitenGröße() const { return mnFehlSeitenGröße; }
    /// The note frame for the mark slot `i` (mouse over its note icon).
    void FehlNotizZeigen(int i);
    /// "Alle Nachrichten aus Fehlnachrichten": the faulty messages the rows point to, as a
    /// bracketed list in `txtAlleNachrichtenErmitteln` (made visible); answers the list.
    QString NachrichtenAusFehlnachrichten();
    /// The message numbers bound to a transfer file, in file order.
    static QList<qint32> DateiBindungen(qint32 datei);
    /// "&Nachrichten öffnen": the faulty message of the row in its dialog.
    void FehlerhafteNachrichtÖffnen();
    /// The row's message becomes the current one; its status is shown.
    void FehlZeileWählen(qint32 zeile);
    /// "&Speichern" (0), "&Löschen" (1), "-" (2) for the grid's current row.
    void FehlBearbeitungsStatus(int index);
    /// "&Alle speichern" / "Falls Text speichern": answers the number of messages saved.
    int AlleFehlnachrichtenSpeichern();
    /// "Nur kritische FEHL": saves the uncritical rows and keeps the others; answers the number saved.
    int NurKritischeFehlnachrichten();
    /// Reads the texts bound to the error messages of all rows or of the current row in
    /// through the intake; answers the result text it shows.
    QString GebundeneTexteEinlesen(bool alle);
    /// The export file: the chosen folder and the typed name, ".csv" added when it has none.
    QString FehlExportDatei() const;
    /// "&Exportieren": the grid of the page as a CSV list; answers whether a file was written.
    bool FehlnachrichtenExportieren();

    // Page 5: the server's files directory.
    void VerzeichnisAktualisieren();
    /// The hint whether deleting the directory entry is critical ("" when none applies).
    QString DateiLöschenBewerten(const QString& name);
    void DateienverzeichnisLöschen();
    void UnkritischeVerzeichnisDateienLöschen();
    /// "&DateiKK löschen": the insurer-file record of the last evaluation marked "L", or when
    /// it already is, deleted after a second question.
    void DateiKKLöschen();
    /// The file number the last evaluation took from its entry (0 when none).
    qint32 AusgewählteDateiNummer() const { return mlDateiKKNummer; }
    /// A folder button: opens its folder in the desktop's file manager.
    void DefektesVerzeichnisÖffnen(int index);

    // Controls.
    platform::ui::Label* lblGestzesVorlage = nullptr;
    platform::ui::ListBox* lstGV = nullptr;
    platform::ui::CommandButton* cmdSchließen = nullptr;
    std::array<platform::ui::TextBox*, 2> txtWHERE {};

    platform::ui::Frame* frmDateien = nullptr;
    platform::ui::ComboBox* cmbMandanten = nullptr;
    platform::ui::ComboBox* cmbKrankenkassengruppe = nullptr;
    platform::ui::Label* lblKrankenkassenGruppe = nullptr;
    std::array<platform::ui::TextBox*, 2> txtTag {};
    platform::ui::TextBox* txtZeitSpanne = nullptr;
    platform::ui::CheckBox* chkTestNachrichten = nullptr;
    platform::ui::Shape* shpStatusVerarbeitung = nullptr;
    platform::ui::Shape* shpStatusDateinummern = nullptr;
    platform::ui::Shape* shpStatusNachricht = nullptr;
    platform::ui::Shape* shpStatusFehlnachrichten = nullptr;
    platform::ui::Shape* shpNachrichtenquote = nullptr;
    platform::ui::Shape* shpVerzeichnisse = nullptr;
    platform::ui::Label* lblStatusFehlnachrichten = nullptr;
    platform::ui::CommandButton* cmdDefault = nullptr;
    platform::ui::CommandButton* cmdAllePrüfen = nullptr;
    platform::ui::TabControl* SSTab1 = nullptr;
    platform::ui::StatusBar* StatusBar = nullptr;
    platform::ui::ProgressBar* prgFortschritt = nullptr;
    platform::ui::CommandButton* cmdWartungseintrag = nullptr;

    // Page 0.
    platform::ui::Grid* grdDateien = nullptr;
    std::array<platform::ui::ProgressBar*, 4> prgAuswertung {};
    std::array<platform::ui::Label*, 4> lblAuswertung {};
    std::array<platform::ui::ProgressBar*, 4> prgNachrichten {};
    std::array<platform::ui::Label*, 4> lblNachrichten {};
    platform::ui::CheckBox* chkSenden = nullptr;
    platform::ui::CheckBox* chkEmpfangen = nullptr;
    platform::ui::CommandButton* cmdAkutalisieren = nullptr;
    platform::ui::CommandButton* cmdAlleDateien = nullptr;
    platform::ui::CommandButton* cmdFehlerDateienAnzeigen = nullptr;
    platform::ui::CommandButton* cmdLerreAnzeigen = nullptr;
    platform::ui::CommandButton* cmdDateiLöschen = nullptr;
    platform::ui::CommandButton* cmdDateiSatusAufOK = nullptr;
    platform::ui::CheckBox* chbDateiStatusAlle = nullptr;
    platform::ui::CommandButton* cmdDateienZählen = nullptr;
    platform::ui::CommandButton* cmdDateienMitSende = nullptr;
    platform::ui::Frame* frmVerteilung = nullptr;
    platform::ui::TextBox* txtVerteilung = nullptr;
    platform::ui::Frame* frmVerarbeitungprüfen = nullptr;
    platform::ui::Label* lblVerarbeitungsStatusPrüfen = nullptr;
    std::array<platform::ui::Shape*, 4> shpVerarbeitung {};

    // Page 1.
    platform::ui::CommandButton* cmdReferenznummern = nullptr;
    std::array<platform::ui::OptionButton*, 2> optLücken {};
    platform::ui::TabControl* sstLücken = nullptr;
    platform::ui::RichTextBox* txtLückenIP = nullptr;
    platform::ui::RichTextBox* txtLückenKP = nullptr;
    platform::ui::Frame* frmDateinummernprüfung = nullptr;
    platform::ui::Label* lblKostenträgerDateiPrüfung = nullptr;
    platform::ui::CommandButton* cmdLückenAuffüllenAnzeigen = nullptr;
    platform::ui::CommandButton* cmdLückenAnfordernAnzeigen = nullptr;
    platform::ui::Frame* frmLückenAnalyse = nullptr;
    platform::ui::ComboBox* cmbLückenAnalyse = nullptr;
    platform::ui::Grid* grdLücken = nullptr;
    std::array<platform::ui::TextBox*, 6> txtÜberlauf {};
    platform::ui::CheckBox* chkÜberlaufAuswahl = nullptr;
    std::array<platform::ui::CommandButton*, 9> cmdLückenAnalyse {};
    platform::ui::Frame* frmLückenAuffüllen = nullptr;
    platform::ui::ListBox* lstLückenAuffüllen = nullptr;
    platform::ui::CommandButton* cmdLückenAuffüllen = nullptr;
    platform::ui::Frame* frmLückenAuffüllenIndividuell = nullptr;
    std::array<platform::ui::CommandButton*, 2> cmdLückenAuffüllenIndividuel {};
    platform::ui::ComboBox* cmbLückenVorsystem = nullptr;
    platform::ui::Label* lblLückenVorsystem = nullptr;
    platform::ui::ComboBox* cmbIKAbsender = nullptr;
    platform::ui::ComboBox* cmbIKEmpfänger = nullptr;
    std::array<platform::ui::TextBox*, 2> txtNummerDateilückeAuffüllen {};
    platform::ui::CommandButton* cmdPseudoDateiAnlegen = nullptr;
    platform::ui::Frame* frmLückenAnfordern = nullptr;
    platform::ui::ListBox* lstLückenAnfordern = nullptr;
    std::array<platform::ui::CommandButton*, 4> cmdLückenAnfordern {};
    platform::ui::Label* lblSchreibeFehlnachrichten = nullptr;

    // Page 2.
    platform::ui::CheckBox* chkC = nullptr;
    platform::ui::CheckBox* chkH = nullptr;
    platform::ui::CheckBox* chkR = nullptr;
    platform::ui::CheckBox* chkE = nullptr;
    platform::ui::CheckBox* chkEmpfang = nullptr;
    platform::ui::TextBox* txtNachricht = nullptr;
    platform::ui::Label* lblNachricht = nullptr;
    std::array<platform::ui::Label*, 4> lblS {};
    std::array<platform::ui::Label*, 4> lblE {};
    platform::ui::TextBox* txtNegativNachrichtNr = nullptr;
    platform::ui::TextBox* txtNegativNachrichtNrEmpfang = nullptr;
    platform::ui::CommandButton* cmdNachrichtAktualisieren = nullptr;
    platform::ui::CommandButton* cmdSendeNachichtenAnzeigen = nullptr;
    platform::ui::CommandButton* cmdEmpfangsNachrichtenAnzeigen = nullptr;
    platform::ui::Grid* grdNachrichtenStatus = nullptr;

    // Page 3.
    platform::ui::RichTextBox* txtQuote = nullptr;
    platform::ui::Label* lblQuote = nullptr;
    platform::ui::CommandButton* cmdQuoteAktualisieren = nullptr;

    // Page 4.
    platform::ui::TextBox* txtSuchVorgabeFEHL = nullptr;
    std::array<platform::ui::OptionButton*, 3> optFehl {};
    platform::ui::CheckBox* chkKHKK = nullptr;
    platform::ui::CheckBox* chkKKKH = nullptr;
    platform::ui::Grid* grdNachrichten = nullptr;
    platform::ui::CommandButton* cmdFehlnachrichtenSuchen = nullptr;
    platform::ui::CommandButton* cmdFEHLNachrichtenInEXCEL = nullptr;
    platform::ui::Frame* frmBearbeitungsStatus = nullptr;
    platform::ui::ComboBox* cmbBearbeitungsStatus = nullptr;
    platform::ui::TextBox* txtBearbeitungsStatus = nullptr;
    std::array<platform::ui::CommandButton*, 3> cmdBearbeitungsStatus {};
    platform::ui::CommandButton* cmdAlleFehleNachrichtenSpeichern = nullptr;
    platform::ui::ComboBox* cmbFEHLBearbeitungsstatus = nullptr;
    platform::ui::CommandButton* cmdNurKritischeFEHL = nullptr;
    platform::ui::TextBox* txtFehlertext = nullptr;
    platform::ui::ScrollBar* scrNachrichten = nullptr;
    std::array<platform::ui::Label*, 8> lblNachrichtRichtung {};
    std::array<platform::ui::Shape*, 8> shpNachricht {};
    std::array<platform::ui::Image*, 8> imgNotizNachrichtVorhanden {};
    std::array<platform::ui::Image*, 8> imgNotizNachrichtNichtVorhanden {};
    platform::ui::Image* imgNotizNachricht = nullptr;
    platform::ui::Frame* frmNotizNachricht = nullptr;
    platform::ui::Label* lblHinweisNachricht = nullptr;
    platform::ui::Label* lblDateiKK = nullptr;
    platform::ui::ListBox* lstDateiKK = nullptr;
    platform::ui::Frame* frmFehlInEXCEL = nullptr;
    platform::ui::Frame* frmExport = nullptr;
    platform::ui::Label* lblPfad = nullptr;
    platform::ui::TextBox* txtExportCSV = nullptr;
    platform::ui::DirListBox* dirExport = nullptr;

    // Page 5.
    platform::ui::Frame* frmDateiverzeichnis = nullptr;
    platform::ui::TextBox* txtVerzeichnis = nullptr;
    platform::ui::ListBox* lstDateienverzeichnis = nullptr;
    platform::ui::Label* lblHinweisDateienverzeichnis = nullptr;
    platform::ui::ListBox* lstDefekteDateien = nullptr;
    platform::ui::Label* lblPfadEmpfangsverzeichnis = nullptr;
    platform::ui::CommandButton* cmdDateienverzeichisLöschen = nullptr;
    platform::ui::CommandButton* cmdUnkritischeDateienLöschen = nullptr;
    platform::ui::CommandButton* cmdDateienVerzeichnis = nullptr;
    platform::ui::CommandButton* cmdDateiKKLöschen = nullptr;
    std::array<platform::ui::CommandButton*, 2> cmdDefekteVerzeichnis {};

    QAction* mnuEinstellungSpeichern = nullptr;
    QAction* mnuAllePrüfen = nullptr;
    QAction* mnuFEHLEinlesen = nullptr;
    QAction* mnuAlleFEHLEinlesen = nullptr;
    QAction* mnuNachrichtenAusFehl = nullptr;
    platform::ui::TextBox* txtAlleNachrichtenErmitteln = nullptr;

protected:
    void Form_Load() override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void aufbauen();
    void seiteVerarbeitungAufbauen(QWidget* seite);
    void seiteDateinummernAufbauen(QWidget* seite);
    void seiteNachrichtenAufbauen(QWidget* seite);
    void seiteQuoteAufbauen(QWidget* seite);
    void seiteFehlnachrichtenAufbauen(QWidget* seite);
    void exportAufbauen(QWidget* eltern);
    void bearbeitungAufbauen(QWidget* eltern);
    /// The note box large (while it has the focus) or back under the status combo.
    void NotizFeldGröße(bool groß);
    void fehlSeiteAufbauen(QWidget* eltern);
    /// The partner IK of an error message's row, or its insurer group's partner IK when the
    /// insurer has no partner entry of its own (empty when it has no group either).
    QString PartnerOderGruppe(const QString& ik, const QString& partnerSpalte) const;
    void scrNachrichten_Change();
    int FehlZeilenSpeichern(const std::function<bool(qint32)>& auswahl);
    void seiteVerzeichnisAufbauen(QWidget* seite);
    void menüsBauen();
    void startSchalterAnwenden();
    void NutzerBereichEinstellen();
    void MandantenFüllen();
    void GruppenLesen();
    void KostenträgergruppenFüllen();
    void VorsystemeLesen();
    void FehlnachrichtenSeiteEinstellen();
    void ZeitraumVorbelegen();
    void GesetzesvorlageZurücksetzen();
    void SeiteAktualisieren();
    void VerarbeitungZurücksetzen();
    void VerteilungAnzeigen(const QList<BackoFunktionen::Dateizeile>& zeilen);
    void gridZeileZeigen();
    void DateiZeileEntfernen(int zeile);
    bool zeileEigeneArt(int zeile) const;
    qint32 zeileNummer(int zeile) const;
    QString txtNegativNachrichtNr_text() const;
    std::optional<QDateTime> tagDatum(int i) const;
    /// The span in days that the initialisation puts into `txtZeitSpanne`.
    QString StartSpanne() const;
    QString mandantIK() const;
    QString gruppeIK() const;
    /// The transfer files of the period for one side (full rows or check rows).
    QList<platform::automation::Variant> DateienLesen(const platform::automation::ObjectRef& tabelle,
        const QString& feldBeginn,
        const QString& feldEnde,
        const QString& seite,
        const QString& gruppe = {},
        bool prüfung = false,
        bool einschränken = false);
    void DateilückenPrüfen(bool extern_);
    void seiteAuffüllenAufbauen(QWidget* eltern);
    void seiteAnalyseAufbauen(QWidget* eltern);
    void seiteAnfordernAufbauen(QWidget* eltern);
    void FehlnachrichtenKnöpfeSetzen();
    void LückenPerDTAAnfordern(bool abholen);
    void LückenPerMailAnfordern();
    void FehlnachrichtenAbgrenzen();
    void AbholAuftragSchreiben(const QList<std::pair<QString, qint32>>& zeilen, bool test);
    void NächsteLückeSuchen(bool vonOben);
    bool PseudoDateiAnlegen(bool extern_,
        qint32 nummer,
        const QDateTime& bereitstellung,
        const QString& richtung,
        const QString& physAbsender,
        const QString& absender,
        const QString& physEmpfänger,
        const QString& empfänger,
        qint32 vorsystem,
        const platform::automation::ObjectRef& tabelle,
        const platform::automation::ObjectRef& zähler);
    qint32 VorsystemAusZeile(const QString& zeile) const;
    /// The direction and the physical sender and receiver of a pseudo file from the partners'
    /// acceptance-office numbers (0: the in-house partner's data centre).
    void PhysischeSeiten(qint32 ds,
        qint32 dr,
        const QString& s,
        const QString& r,
        QString& richtung,
        QString& physAbsender,
        QString& physEmpfänger) const;
    /// The provision time of the neighbour of `nummer` (below: the next lower number, else the
    /// next higher one), none when there is no such file.
    std::optional<QDateTime> NachbarZeit(
        const platform::automation::ObjectRef& tabelle, const QString& s, const QString& r, qint32 nummer, bool unten);
    void protokollieren(qint32 objektTyp, qint32 nummer, const QString& text);
    QString benutzer() const;

    bool mbBereit = false;
    std::array<bool, 5> mbSeiteGeladen {};
    bool mbKrankenkasse = false;
    QString msDateiartEigen = QStringLiteral("DateiKH");
    QString msDateiartPartner = QStringLiteral("DateiKK");
    QString msDateienVerzeichnis;
    QString msLückenIK;
    bool mbNurIntern = false;
    bool mbNurExtern = false;
    bool mbExternAnzeigen = true;
    bool mbZeitraumBisHeute = false;
    bool mbLückenExtern = false;
    bool mbLückenIntern = false;
    int mnGesetzesvorlage = 0;
    QList<BackoFunktionen::Verfahrenseintrag> mvGesetzesvorlagen;
    QList<BackoFunktionen::IKName> mvGruppen;
    QStringList mvGruppenIKListen;
    QList<BackoFunktionen::IKName> mvMandanten;
    QList<BackoFunktionen::IKName> mvMandantenGruppen;
    QList<BackoFunktionen::IKName> mvGruppenAuswahl;
    QList<std::pair<qint32, QString>> mvVorsysteme;
    QHash<QString, QString> mIKNamen;
    QHash<QString, QList<platform::automation::Variant>> gDateiCacheKH, gDateiCacheKK;
    bool m_cacheKHGefüllt = false, m_cacheKKGefüllt = false;
    QList<BackoFunktionen::Dateizeile> mvDateien;
    BackoFunktionen::Auswertung m_auswertung;
    QList<BackoFunktionen::LückenGruppe> mvLückenExtern, mvLückenIntern;
    QHash<QString, QAction*> m_menü;
    QList<qint32> m_fehlNummern;
    int mnFehlSeitenGröße = 8;
    qint32 m_fehlErste = 1;
    qint32 mlDateiKKNummer = 0;
    int mnIndividuellVorlage = -1;
    /// Off while the page redraws, so that the scroll bar and the grid's row change do not
    /// call each other.
    bool m_fehlSeiteAktiv = true;
    platform::automation::Variant m_fehlZeilen, m_fehlTexte;
    platform::automation::Variant m_statusZeilen; ///< the status grid's row records, from 1
    QString m_negativEmpfang;
    QString m_negativGesendet;
    qint32 mnLückenVerfahrenNr = 0;
    QString msÜberlaufBedingung;
    qint32 mnÜberlaufVorsystem = 0;
    qint32 mlZählerDatei = 0;
    qint32 mlÜberlaufDatei = 0;
    QDateTime mdPrüfungVon, mdPrüfungBis;
    QList<qint32> mvFehlnachrichtenNr;
    QList<std::pair<QString, QString>> mvFehlnachrichtenIK;
};

} // namespace dateistatistik
