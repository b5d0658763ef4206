// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/overviews/cost_management/kosten_regeln.h"
#include "dialogs/overviews/cost_management/zwischenspeicher.h"
#include "dialogs/overviews/shared/listen_form.h"
#include "dialogs/shared/list_template/listen_vorlage.h"
#include "framework/dialog/rtf_zeilen.h"
#include "platform/automation/variant.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>

#include <memory>
#include <optional>

class QAction;
class QMenu;
class QDate;
class QPoint;

namespace platform::ui
{
class OptionButton;
class RichTextBox;
class TextBox;
} // namespace platform::ui

namespace suchliste
{
struct Markierung;
class ZeilenMarker;
}

namespace Ui
{
class frmDialog;
}

namespace kosten
{

/// One partner of a partner list: its IK and its record number.
struct Partnereintrag
{
    QString ik;
    qint32 nummer = 0;
};

/// "('ik1', 'ik2')" of the partners' IKs as SQL text literals.
QString PartnerINListe(const QList<Partnereintrag>& partner);

/// The cost management "Kostenmanagement im Tessaro Server": the insurer cases of one procedure
/// by case category over a period, as a case list and as distributions in the text result.
class frmDialog final : public uebersichten::ListenForm
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    QString msObjekt() const override { return QStringLiteral("Kostenmanagement"); }
    QString msDialogName() const override { return QStringLiteral("Kostenmanagement"); }
    void ObjektDialogStarten() override;
    void ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe) override;
    bool ObjektLöschenMeldung() override { return true; }
    void KeinObjektMeldung() override;
    void ObjektInitialisieren() override;
    platform::automation::Variant AppIni() const override;
    void setAppIni(const platform::automation::Variant& wert) override;

    std::unique_ptr<Ui::frmDialog> ui;

    // Procedures.
    /// Sets the procedure up (menu mark, columns, category tree); false for one not offered.
    bool VerfahrenWählen(const QString& schlüssel);
    /// The left click on the procedure label: the next offered procedure, the first after the last.
    void NächsteGesetzesvorlage();
    QString AktuellesVerfahren() const { return m_verfahren; }
    QStringList AngeboteneVerfahren() const { return m_angeboten; }
    QAction* Menüeintrag(const QString& schlüssel) const { return m_menü.value(schlüssel); }
    const QList<Fallkategorie>& Kategorien() const { return m_kategorien; }

    // The run.
    /// Selects the category node of the label (under the group, when given); false for none.
    bool KategorieWählen(const QString& bezeichnung, const QString& gruppe = {});
    /// The search of the selected category; false when it was refused or failed.
    bool Statistiklauf();
    /// Enter in a period field: a shorthand becomes a date, then the run starts.
    void DatumEingabe(platform::ui::TextBox* feld);
    const QList<Fallzeile>& Fallauswahl() const { return m_fälle; }
    /// The condition of the last fetch, with the prefix of the table read.
    const QString& LetzteBedingung() const { return m_letzteBedingung; }

    /// The case grid as a CSV file in the folder (its name from `txtExportCSV`), the row numbers
    /// under "Nr" first; the file's path, or "" when none was written.
    QString ListeInCsvExportieren(const QString& ordner, const QString& name);
    /// Titles and rows as a CSV file in the folder: safe name, overwrite confirmed, the given
    /// separator or else the configured one; the file's path, or "" when none was written.
    QString CsvDateiSchreiben(const QString& ordner,
        const QString& name,
        const QStringList& titel,
        const QList<QStringList>& zeilen,
        QChar trenner = QChar());

    // The intermediate result stores.
    /// The store button n (1 … 15): the buttons' bold state, the three store lists, the caption
    /// "n ausgewählt" and the store's name into the name field.
    void SpeicherAuswählen(int n);
    /// The selected store, read from the caption of `lblSpeicher`.
    int AusgewählterSpeicher() const;
    /// "&Übernehmen": the case selection of the last run into the selected store.
    void SpeicherÜbernehmen();
    /// "&anzeigen": the selected store's rows in the result grid.
    void SpeicherAnzeigen();
    /// "&Löschen": empties the selected store.
    void SpeicherLeeren();
    /// "&Übernehmen" of the combination: store 1 and store 2 by the operator into the target.
    void SpeicherZusammenführen();
    const Zwischenspeicherliste& Speicher() const { return m_speicher; }

    // The result grids.
    /// The row click of `grdStatistik`: the preview of a row not shown yet, the whole row selected.
    void StatistikzeileGeklickt();
    /// The preview of the current result row: a case's messages, or the files of a message.
    void FalldetailsAnzeigen();
    /// The row actions of the frame "Auswahl": 0 open the case, 1 mark it as worked on,
    /// 4 previous row, 5 next row, 6 cancel.
    void Fallaktion(int index);
    /// Sets only the closed flag of the insurer case.
    void FallAlsBearbeitetMarkieren(qint32 fall);
    /// Sorts the result rows by the column; the running numbers stay.
    void SpalteSortieren(int spalte);
    /// The condition of the chosen category (the XML rehabilitation catalogue carries one).
    QString KategorieBedingungLesen() const;
    const QList<qint32>& VorschauNachrichten() const { return m_vorschauNachrichten; }

    // The invoice lists of the billing procedures.
    /// The click of the category tree: the store name, the category label, the cost-bearer kind
    /// and, with the outpatient statistics on, the day kind, "Abgegrenzte" and the titles.
    void KategorieGeklickt();
    /// The day kind "Leistungstag"/"Rechnungstag", shown with "Rechnungstag" selected.
    void TagArtAnzeigen();
    /// The invoice lists and fee statistics the statistics run dispatches to.
    static bool IstRechnungsliste(const QString& bezeichnung);
    void RechnungslisteAuswerten(const QString& bezeichnung);
    /// The invoice rows of a supplement class for the condition; the frame caption counts them
    /// and they become the case selection.
    QList<Fallzeile> RechnungenLesen(const QString& klasse, const QStringList& felder, const QString& bedingung);
    QList<Fallzeile> Rechnungen115fLesen(const QString& bedingung);
    QList<Fallzeile> RechnungenASVLesen(const QString& bedingung);
    /// The §300 and §302 invoices, restricted to the permitted source systems.
    QList<Fallzeile> Rechnungen300Lesen(const QString& bedingung);
    QList<Fallzeile> Rechnungen302Lesen(const QString& bedingung);
    /// The sent §302 collective invoices of the period (a condition without "WHERE"), one row
    /// per collective invoice number, shaped like the §302 invoice rows.
    QList<Fallzeile> Sammelrechnungen302Lesen(const QString& bedingung);
    /// The invoice statistics of the §302 providers the statistics run dispatches to.
    static bool IstRechnungsstatistik302(const QString& bezeichnung);
    /// Reads the rows of the §302 invoice statistic, shows them and leaves its definition.
    void Rechnungsstatistik302Auswerten(const QString& bezeichnung);
    /// "Abrechnungsdaten" (ASV) and "Abrechnungsdaten 115f": the invoices with insurer names.
    void AbrechnungsdatenAnzeigen(bool asv, const QString& bedingung);
    /// The ASV services per fee code and doctor (LANR, team, site) from the segment table.
    void GOPSummenAnzeigen(const QString& segmentTabelle, const QString& bedingung);
    const Auswertungsdefinition& Definition() const { return m_definition; }

    // The statistics over the outpatient-surgery invoices; they keep the case selection.
    static bool IstAmboStatistik(const QString& bezeichnung);
    /// The filter of the sent outpatient-surgery invoices of the period by the day kind; nullopt
    /// (after the message) when a period field holds no date.
    std::optional<QString> AMBOAbfrage(bool geordnet);
    /// The location of a message: the cooperation site's text, else the sender's.
    QString Standorttext(const QString& bsnrKoop, const QString& absenderIK);
    /// "ASV GOP Statistik" or, with `sachkosten`, "ASV Sachkosten Statistik 2b".
    void AmboSummenAnzeigen(bool sachkosten);
    void ASVRechnungslisteAnzeigen();

    // The selection by files and by read-in date.
    /// 0 by case conditions, 1 by files, 2 by read-in date (the display type of the detail search).
    int Auswahlmodus() const;
    /// The display type's click: the file frame and its list, or the partner frame and a new run.
    void AnzeigeTypGeklickt();
    /// The transfer files of the procedure's chosen file kind provided in the period, all selected.
    void DateienListeFüllen();
    /// The double click on a file: its maintenance dialog.
    void DateiÖffnen();
    /// The number of the procedure's dispatch-unit type of in-house or partner files; 0 for none.
    qint32 Versandeinheitstyp(bool inhaus) const;

    // Printing.
    /// Page counter and margins of the current printer.
    void DruckSeiteEinrichten();
    /// Begins a page: frame and page number; `y` below the number.
    void NeueDruckseite(double& y);
    /// The title of the grid print.
    void DruckKopfSchreiben(double& y);
    /// One text at the printer's current x; `y` moves to the next line.
    void DruckZeileSchreiben(const QString& text, double& y, bool fett, bool unterstrichen, double größe);
    /// "&Drucken": the result grid in landscape, at most 17 columns; false for an empty grid.
    bool GridDrucken();
    /// "&Verprobung": per case of the grid its patient data and each invoice with its payment.
    bool VerprobungDrucken();
    int Seitenzähler() const { return m_seitenzähler; }
    /// "...": shows the folder chooser at the export folder, or hides it.
    void PfadSuchen();
    /// "&Übernehmen": the chosen folder becomes the export folder.
    void PfadÜbernehmen();

    // Partners.
    /// The client combo from the user's client rights: "<alle Mandanten>" and every client, or
    /// the permitted clients only.
    void MandantenListeFüllen();
    /// The provider combo: "<alle Mandanten>" and the providers of the permitted clients; shown
    /// in place of the client combo for the procedures billed by providers, when there are any.
    void LeistungserbringerListeFüllen();
    /// The partner list of a kind (0 DAV … 6 Leistungserbringer); "&Suchen" only with partners.
    void PartnerartWählen(int index);
    int Partnerart() const;
    /// "<-": the next partner whose entry contains the search text.
    void PartnerSuchen();
    /// "Detail Suche": the partner frame beside a tree of half the width.
    void DetailSucheUmschalten(bool an);
    void ÜbersichtsrahmenUmschalten(bool bleiben);
    /// The condition on the chosen partners (detail search) and the chosen client; `präfix` goes
    /// before every column.
    QString Partnerbedingung(bool rechnungsliste, const QString& präfix = {});

    /// The period presets "letzte Woche", "letzter Monat", "letztes Quartal", "letztes Jahr":
    /// back from `heute` by one interval.
    void ZeitraumVorgabeAnwenden(int vorgabe, const QDate& heute);

    // Settings.
    /// "D": the procedure, the data kind, client, period and options back to their defaults.
    void StandardEinstellungen();
    /// The data-kind marker as its two menu items show it ("Echtdaten", "Testdaten", both, none).
    const QString& Datenart() const { return m_datenart; }
    void DatenartWechseln();

    // The reminders.
    /// Reads the maintained reminder texts into `cmbMahnTexte`, once per form.
    void MahntexteLesen();
    /// One entry of `lstFälle` per case of the last run.
    void MahnlisteAufbauen();
    /// The chosen maintained text into `rtfText`.
    void MahntextWählen();
    /// The paragraphs of a rich text box, read from its RTF source, as rows of the column widths
    /// with the bold flag of each paragraph.
    /// The marker beside preview row `zeile`: the light's colour and the arrow of the message
    /// list, a border 2 wide for a bound message (element 19), the note picture when the
    /// processing status, the note or the system note is set.
    static suchliste::Markierung VorschauMarkierung(
        const platform::automation::Variant& zeilen, const platform::automation::Variant& notizen, int zeile);
    static QList<framework::dialog::kalVORITesDialog::RTFZeile> RTFInZeilen(
        const platform::ui::RichTextBox* box, const QList<int>& breiten);
    /// One reminder per selected case in one new in-house file; the file's number, 0 when
    /// nothing was sent.
    qint32 MahnungenSenden();

    QAction* mnuAbgeschlossen = nullptr;
    QAction* mnuZwischenspeicher = nullptr;
    QAction* mnuEchtdaten = nullptr;
    QAction* mnuTestdaten = nullptr;
    QAction* mnuDetailSuche = nullptr;
    QAction* mnuWHERE = nullptr;
    QAction* mnuEinstellungSpeichern = nullptr;
    QMenu* mnuOptionen = nullptr;

    /// The row cap of the case grid.
    static constexpr qint32 MaxZeilen = 15000;

protected:
    void Form_Load() override;

private:
    void menüsBauen();
    void verbinden();
    void speicherVerbinden();
    void speicherListenAufbauen();
    void speicherZurücksetzen();
    void vorschauVerbinden();
    void mahnenVerbinden();
    void druckenVerbinden();
    void einstellungenVerbinden();
    void partnerVerbinden();
    void rechnungenVerbinden();
    void LeistungserbringerAnzeigen();
    QString Rechnungszeitraum();
    void ZeilenAusgeben(const QStringList& titel, const QList<Fallzeile>& zeilen);
    platform::ui::OptionButton* partnerOption(int index) const;
    std::optional<QList<qint32>> erlaubteMandanten() const;
    QList<Partnereintrag> partnerAusgewählt() const;
    void DatenartAnzeigen();
    void druckerEinrichten();
    bool druckerWählen(bool enthält);
    void seitenrahmen();
    void vorschauZurücksetzen();
    void DateienDerNachrichtAnzeigen(qint32 nachricht);
    void NotizZeigen(int zeile);
    void FehlertextZeigen();
    void VorschauÖffnen();
    void KrankenhausfallÖffnen();
    void AuswahlZeigen(const QPoint& wo);
    void kategorienbaumAufbauen();
    void gridEinrichten();
    QList<Fallzeile> FälleErmitteln(const QString& bedingung, const QString& bezeichnung, const QString& typ = {});
    /// Set when the last selection by files or read-in dates ended before any case was read.
    bool m_keinFallGelesen = false;
    /// The case rows of the selection mode: 0 the condition, 1 the messages of the selected
    /// files, 2 the messages read in during the period; `typ` narrows the messages.
    QList<platform::automation::Variant> FallzeilenNachModus(
        int modus, const QStringList& spalten, const QString& bedingung, const QString& typ);
    void dateienVerbinden();
    void FälleAnzeigen(const QList<Fallzeile>& fälle);
    QString typVarianten(const QString& verfahren, const QString& typ);
    QString name(const QString& klasse, const QString& ik, QHash<QString, QString>& cache);
    /// Reads the names of the IKs not known yet in one call per 500 (frm_dialog.cpp).
    void namenVorlesen(const QString& klasse, const QStringList& iks, QHash<QString, QString>& cache);
    void aktivität(const QString& text);
    /// The engine's progress and status-bar texts on the form.
    Engine engineDesFormulars();
    /// The three sum columns "Rechnungsnummer", "Betrag", "Datum" after the result columns.
    void summenspaltenAnlegen();
    /// The progress bar of the activity frame at `wert` of `max`.
    void fortschritt(qint32 wert, qint32 max);

    QString m_verfahren;
    QStringList m_angeboten;
    QHash<QString, QAction*> m_menü;
    QList<Fallkategorie> m_kategorien;
    QStringList m_ergebnisspalten;
    QString m_statusspalte = QStringLiteral("Versichertenstatus");
    QList<Fallzeile> m_fälle;
    Zwischenspeicherliste m_speicher;
    bool m_fallErgebnis = true;
    QString m_ausgeblendet;
    int m_letzteFallzeile = 0;
    QList<qint32> m_vorschauNachrichten;
    platform::automation::Variant m_vorschauZeilen; ///< row records of the message list
    platform::automation::Variant m_vorschauNotizen; ///< per row (status, note text, system note)
    platform::automation::Variant m_vorschauFehler; ///< per row the error lines
    suchliste::ZeilenMarker* m_vorschauMarker = nullptr;
    listenvorlage::RechteTaste m_rechteTaste;
    QHash<QString, QStringList> m_mahntexte;
    int m_seitenzähler = 0;
    double m_randLinks = 250;
    double m_randOben = 100;
    double m_randRechts = 0;
    double m_randUnten = 0;
    bool m_verprobungAnzeigen = false;
    bool m_druckerBereit = false; ///< the printer list and page set-up are done
    QString m_datenart;
    QString m_partnerspalte;
    int m_baumBreite = 0; ///< the category tree's width as designed
    bool m_datenartGesetzt = false;
    bool m_mahntexteGelesen = false;
    QString m_letzteBedingung;
    QString m_kostenträger = QStringLiteral("KV");
    QString m_vorsysteme; ///< the IN list of the permitted source systems; empty for all
    QList<qint32> m_vorsystemNummern; ///< the same numbers, for the message list
    QHash<QString, QString> m_krankenhäuser;
    QHash<QString, QString> m_kassen;
    QHash<QString, QString> m_varianten;
    QSet<QString> m_ohneNamen;
    bool m_läuft = false;
    QString m_kategorie; ///< the label of the category last clicked
    QHash<QString, QString> m_standorte; ///< location texts by cooperation site and sender
    QString m_leistungserbringerIKs; ///< the IN list of the offered providers' IKs
    bool m_leistungserbringerAngeboten = false;
    QElapsedTimer m_aktivitätGemalt; ///< when the activity label was last painted
    QElapsedTimer m_fortschrittGemalt; ///< when the progress bar last moved
    std::optional<QString> m_pkvListe; ///< the IN list of the private insurers' IKs, once read
    Auswertungsdefinition m_definition; ///< what the last evaluation left for the engine
    bool m_bereit = false;
    qint32 m_standard = 0;
};

} // namespace kosten
