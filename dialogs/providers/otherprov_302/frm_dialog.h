// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The rules header holds enums with umlauts, which moc cannot parse; moc needs none of it.
#ifndef Q_MOC_RUN
#include "dialogs/providers/otherprov_302/abrechnung_regeln.h"
#endif
#include "framework/dialog/haupt_form.h"
#include "platform/automation/variant.h"
#include "platform/ui/form.h"

#include <QStringList>

#include <array>
#include <functional>

class QAction;

namespace platform::ui
{
class ComboBox;
class CommandButton;
class Frame;
class Grid;
class CheckBox;
class DatePicker;
class Label;
class ListBox;
class OptionButton;
class ProgressBar;
class ScrollBar;
class Shape;
class StatusBar;
class TextBox;
class Toolbar;
} // namespace platform::ui

namespace otherprov302
{

/// The provider billing workbench: the billing messages of a facility's providers under one of
/// six procedures, found by invoice number, insurer, date and insured person, listed, opened,
/// created, copied, cut off, deleted and checked again.
class frmDialog final : public platform::ui::Form, public framework::dialog::HauptForm
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    QWidget* fenster() override { return this; }
    /// The status line names the workbench by its German name and the procedure it works on.
    QString msObjekt() const override { return m_objekt; }
    QString msDialogName() const override { return QString::fromUtf8("Abrechnung §302"); }
    void ObjektDialogStarten() override;
    void ObjektReloadReferenzen() override;
    QString ObjektVorgabeUnsichtbar() override { return {}; }
    void ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe) override;
    bool ObjektLöschenMeldung() override { return false; }
    bool ObjektNichtSpeichernMeldung() override { return false; }
    void KeinObjektMeldung() override;
    void ObjektInitialisieren() override;
    void ObjektÖffnen() override { }
    void ObjektSchließen() override { }
    bool ObjektLöschen() override { return false; }
    void ObjektLesen() override { }
    void ObjektSchreiben(bool) override { }
    bool ObjektPrüfen() override { return true; }
    void comKennung_Click() override;
    platform::automation::Variant AppIni() const override;
    void setAppIni(const platform::automation::Variant& wert) override;

    // Frame and procedures.
    void GesetzesbereichEinrichten();
    /// "D": no facility, the form initialised, the law set up, the menu switches as at start.
    void cmdDefault_Click();
    void optGesetz_Click(int index);
    void comLeistungserbringer_Click();
    void NachrichtenAktionenFreigeben(bool frei);
    /// Find-next in a combo: the next entry holding the text (without case), wrapping once;
    /// true on a hit. The facility and provider forms run the combo's click on a hit.
    bool EintragWeitersuchen(platform::ui::ComboBox* combo, const QString& suchText);
    void KennungWeitersuchen(const QString& suchText);
    void LeistungserbringerWeitersuchen(const QString& suchText);
    qint16 Gesetz() const { return m_gesetz; }
    const Verfahren* AktuellesVerfahren() const;
    qint32 Leistungserbringer() const { return m_leistungserbringer; }
    qint16 TrefferGrenze() const { return m_grenze; }
    const SuchHistorie& Historie() const { return m_historie; }

    // Search and list.
    void cmdNachrichtAktualisieren_Click();
    void AbrechnungsNachrichtenSuchen();
    void NachrichtenListeAnzeigen();
    void HistorieEintragWählen(const QString& eintrag);
    /// The history list box refilled from the set; the marker blue with entries, else grey.
    void HistorieMarkeSetzen();
    /// "X": the invoice numbers, the extended fields and the dates emptied, all insurers.
    void cmdSelektionLöschen_Click();
    /// "Von bis anzeigen": the hits from "von" to "bis" into the grid.
    void VonBisAnzeigen();
    /// "&Übernehmen" of the limit panel.
    void GrenzeÜbernehmen();
    /// The four selections over the rows of the last search.
    void AuswahlListenFüllen();
    /// A selection type (1 … 4) shows its combo; a chosen entry lists its rows.
    void cmbAuswahlTyp_Click();
    void AuswahlGewählt(int art);
    const QString& LetzteBedingung() const { return m_bedingung; }
    const std::vector<qint32>& Treffer() const { return m_treffer; }
    /// The empty grid with the workbench's header; markers hidden, info line emptied.
    void NachrichtenListenKopfSetzen();
    /// Scroll bar and the markers of the seven visible rows from the given first row.
    void ZeilenMarkierungenAnzeigen(int erste);
    /// The note of visible row i on hover of its note icon.
    void NachrichtNotizZeigen(int i);
    /// "Nachrichtennummern": the shown messages' numbers as "(n1, n2, …)"; the text.
    QString mnuNachrichtenNummern_Click();
    /// Rows the grid shows at once, each with its markers; also the scroll bar's large change.
    static constexpr int SichtbareZeilen = 13;
    const platform::automation::Variant& ListenZeilen() const { return m_zeilen; }
    int Zeilenzahl() const;
    std::vector<Zeile> ZeilenDaten() const;

    // Types and new messages.
    void NachrichtenTypenFüllen(const QDate& heute = QDate::currentDate());
    void comNachrichtTyp_Click();
    void cmdNachrichtNeu_Click();
    const QString& TypCode() const { return m_typCode; }

    // Actions of the row menu (index as the panel's labels).
    void lblAuswahl_Click(int index);
    /// The procedure of a row by the law of its message type; nullptr for a law without one.
    const Verfahren* ZeilenVerfahren(const platform::automation::Variant& zeile) const;
    void NachrichtÖffnen();
    void NachrichtKopieren();
    void NachrichtAbgrenzen();
    void AlleKassenAbgrenzen();
    /// The IK of the hospital group that sends for the chosen facility; empty for none.
    QString SendendeGruppeDerEinrichtung() const;
    void NachrichtLöschen();
    /// "Prüfen": every listed message checked again; the information text.
    QString mnuPrüfen_Click();

    // Transfer files of the current row and the accompanying slip.
    void DateienZeigen(int zeile);
    /// "&Begleitzettel": the slip of the selected insurer file, else of the grid's first one.
    void cmdBegleitzettel_Click();
    void DateiGridInitialisieren();
    /// A file row selected: processing lights, file note, paper acceptance office.
    void grdDateien_Click();
    void grdDateien_DblClick();
    /// The note of the selected file on hover of its icon.
    void DateiNotizZeigen();
    /// "Suchen" of "DateiNr/Name": the messages of the found transfer files; the hits.
    std::vector<qint32> DateiSuchen();
    /// "Versenden": the selected insurer file, else the grid's first, sent again.
    bool cmdDateiNeuVersenden_Click();
    /// "Dateien": the file dialog with every insurer file of the list once; the parameter.
    QString cmdDateienZuRechnungen_Click();
    /// "Schnittstelle ausgeben": the interface texts of the listed messages.
    void mnuSchnittstelle_Click();
    /// The paper acceptance office of an insurer file (its `PapierAnnahmestelle`).
    void PapierAnnahmestelleZeigen(QString p);
    void cmbPapierDAV_Click(bool leerenOhneKasse = true);
    /// "Begleitzettel für alle Rechnungen zurücksetzen": the files reset.
    int BegleitzettelZurücksetzen();
    /// "&Drucken" of the label frame: the files printed.
    std::vector<qint32> EtikettenDrucken();
    void cmbStandardDrucker302_Click();
    /// "Nachricht Hinweis": the processing status and note of the current row.
    void NachrichtHinweis();
    void cmdBearbeitungsStatus_Click(int index);
    /// The insurer files of the listed messages, each once; only each message's first.
    std::vector<qint32> KassenDateienDerListe(bool nurErste) const;

    // Multi-copy of the listed outgoing messages, nine to a page.
    void MultikopieListeAufbauen();
    void MultikopieSeiteAnzeigen();
    /// "&kopieren": each ticked row copied once with its changes and checked; the copies.
    std::vector<qint32> cmdMultikopieKopieren_Click();
    Multikopie& MultikopieListe() { return m_multikopie; }

    platform::ui::Toolbar* ToolObjekt = nullptr;
    platform::ui::Frame* fraObjekt = nullptr;
    platform::ui::ComboBox* comKennung = nullptr;
    platform::ui::TextBox* txtVorgabe = nullptr;
    platform::ui::Frame* fraLeistungserbringer = nullptr;
    platform::ui::Label* lblWeitersuchenKennung = nullptr;
    platform::ui::Label* lblWeitersuchenLeistungserbringer = nullptr;
    platform::ui::ComboBox* comLeistungserbringer = nullptr;
    std::array<platform::ui::OptionButton*, 6> optGesetz {};
    platform::ui::ComboBox* cmbKostenträger = nullptr;
    platform::ui::ComboBox* cmbVorsystem = nullptr;
    platform::ui::TextBox* txtRechnungsNummerSuchen = nullptr;
    platform::ui::TextBox* txtRechnungsNummerSuchenBis = nullptr;
    platform::ui::Label* lblAufnahmeNummerEnthält = nullptr;
    platform::ui::TextBox* txtAbrechnungVon = nullptr;
    platform::ui::TextBox* txtAbrechnungBis = nullptr;
    platform::ui::CommandButton* cmdErweiterteSuche = nullptr;
    platform::ui::TextBox* txtName = nullptr;
    platform::ui::TextBox* txtVorname = nullptr;
    platform::ui::TextBox* txtDateiname = nullptr;
    platform::ui::TextBox* txtRefNr = nullptr;
    platform::ui::TextBox* txtTransfernummer = nullptr;
    platform::ui::CommandButton* cmdDefault = nullptr;
    platform::ui::CommandButton* cmdNachrichtAktualisieren = nullptr;
    platform::ui::CommandButton* cmdSchließen = nullptr;
    platform::ui::Frame* fraNachrichten = nullptr;
    platform::ui::Grid* grdNachrichten = nullptr;
    platform::ui::ScrollBar* scrNachrichten = nullptr;
    std::array<platform::ui::Label*, SichtbareZeilen> lblNachrichtRichtung {};
    std::array<platform::ui::Shape*, SichtbareZeilen> shpNachricht {};
    std::array<platform::ui::Label*, SichtbareZeilen> imgNotizNachrichtVorhanden {};
    std::array<platform::ui::Label*, SichtbareZeilen> imgNotizNachrichtNichtVorhanden {};
    platform::ui::Label* lblInfotext = nullptr;
    platform::ui::ProgressBar* prgFortschritt = nullptr;
    platform::ui::Frame* fraNotizNachricht = nullptr;
    platform::ui::Label* lblHinweisNachricht = nullptr;
    platform::ui::TextBox* txtNachrichtenNummern = nullptr;
    platform::ui::Frame* fraTreffer = nullptr;
    platform::ui::Label* lblTreffer = nullptr;
    platform::ui::CommandButton* cmdAlleAnzeigen = nullptr;
    platform::ui::TextBox* txtTrefferVon = nullptr;
    platform::ui::TextBox* txtTrefferBis = nullptr;
    platform::ui::CommandButton* cmdVonBisAnzeigen = nullptr;
    platform::ui::Frame* fraGrenze = nullptr;
    platform::ui::TextBox* txtGrenze = nullptr;
    platform::ui::ComboBox* cmbAuswahlTyp = nullptr;
    std::array<platform::ui::ComboBox*, 4> cmbAuswahl {}; ///< insurer, read-in, invoice date, invoice number
    platform::ui::Label* lblHistory = nullptr;
    platform::ui::Shape* shpHistory = nullptr;
    platform::ui::CommandButton* cmdSelektionLöschen = nullptr;
    std::array<platform::ui::DatePicker*, 2> dtpDatumsBox {};
    platform::ui::Frame* fraSuchHistorie = nullptr;
    platform::ui::ListBox* lstSuchHistorie = nullptr;
    platform::ui::Frame* fraDateien = nullptr;
    platform::ui::Grid* grdDateien = nullptr;
    std::array<platform::ui::Shape*, 4> shpVerarbeitung {};
    platform::ui::Label* imgNotizDateiVorhanden = nullptr;
    platform::ui::Label* imgNotizDateiNichtVorhanden = nullptr;
    platform::ui::Frame* fraNotizDatei = nullptr;
    platform::ui::Label* lblHinweisDatei = nullptr;
    platform::ui::Frame* fraDateiSuchen = nullptr;
    platform::ui::TextBox* txtDateiSuchen = nullptr;
    platform::ui::CommandButton* cmdDateiSuchen = nullptr;
    platform::ui::ComboBox* cmbPapierDAV = nullptr;
    platform::ui::Label* lblPapierannahmestelle = nullptr;
    platform::ui::CommandButton* cmdBegleitzettel = nullptr;
    platform::ui::CommandButton* cmdEtiketten = nullptr;
    platform::ui::CommandButton* cmdDateiNeuVersenden = nullptr;
    platform::ui::CommandButton* cmdDateienZuRechnungen = nullptr;
    platform::ui::ComboBox* cmbStandardDrucker302 = nullptr;
    platform::ui::Frame* fraEtiketten = nullptr;
    std::array<platform::ui::OptionButton*, 3> optSortierung {};
    platform::ui::TextBox* txtStartetikett = nullptr;
    platform::ui::Frame* fraSchnittstellen = nullptr;
    platform::ui::TextBox* txtDateiInhauspartner = nullptr;
    platform::ui::TextBox* txtDateiKommunikationsPartner = nullptr;
    platform::ui::Frame* frmBearbeitungsStatus = nullptr;
    platform::ui::ComboBox* comNachrichtTyp = nullptr;
    platform::ui::CommandButton* cmdNachrichtNeu = nullptr;
    platform::ui::Label* imgRouting = nullptr;
    platform::ui::Frame* frmAuswahl = nullptr;
    std::array<platform::ui::Label*, 11> lblAuswahl {};
    platform::ui::Frame* frmMultikopie = nullptr;
    std::array<platform::ui::CheckBox*, 9> chkMultikopie {};
    std::array<platform::ui::Label*, 9> lblNameMultiKopie {};
    std::array<platform::ui::TextBox*, 9> txtlfndNummerMultikopie {};
    std::array<platform::ui::TextBox*, 9> txtVKZMultikopie {};
    std::array<platform::ui::TextBox*, 9> txtIKKKMultikopie {};
    std::array<platform::ui::TextBox*, 9> txtRECNrMultikopie {};
    platform::ui::TextBox* txtVorlage = nullptr;
    platform::ui::CheckBox* chkGanzeAuswahl = nullptr;
    platform::ui::CommandButton* cmdMultiKopieRückwärts = nullptr;
    platform::ui::CommandButton* cmdMultiKopieVorWärts = nullptr;
    platform::ui::CommandButton* cmdMultikopieAlle = nullptr;
    platform::ui::CommandButton* cmdMultikopieKopieren = nullptr;
    platform::ui::Frame* frmPrüfung = nullptr;
    platform::ui::Label* lblGes = nullptr;
    platform::ui::Label* lblOK = nullptr;
    platform::ui::Label* lblFehler = nullptr;
    platform::ui::ProgressBar* prgPrüfungFortschritt = nullptr;
    platform::ui::ProgressBar* prgOK = nullptr;
    platform::ui::ProgressBar* prgFehler = nullptr;
    platform::ui::StatusBar* StatusBar = nullptr;
    QAction* mnuPrüfen = nullptr;
    QAction* mnuGelöschte = nullptr;
    QAction* mnuAbgegrenzte = nullptr;
    QAction* mnuAlle = nullptr;
    QAction* mnuEinzelrechnung = nullptr;
    QAction* mnuEinstellungSpeichern = nullptr;
    QAction* mnuTrefferGrenze = nullptr;
    QAction* mnuSchnittstelle = nullptr;
    QAction* mnuNachrichtenNummern = nullptr;
    QAction* mnuBegleitzettelZurücksetzen = nullptr;

protected:
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
    /// Keeps which button was pressed last on a row-menu entry.
    void auswahlTasteMerken(platform::ui::Label* eintrag);
    bool m_auswahlRechts = false; ///< the last press on a row-menu entry was the right button
    void aufbauen();
    void multikopieBauen(QWidget* eltern);
    void zeilenBauen();
    void suchFelderBauen();
    /// The info line: the current row and the text of its seventh column.
    void InfoZeileSetzen();
    void dateienBauen(QWidget* mitte);
    void bearbeitungsStatusBauen();
    void prüfungBauen();
    /// Message frame, files, buttons and status bar below the search frame; the window height.
    void anordnen();
    /// The frames, the message list and the controls at their right edge as wide as the form.
    void verbreitern();
    qint32 KassenDateiDerZeile() const;
    bool papierSchlüsselGewählt() const;
    /// Enter remembers the combo's text, Ctrl+W (23) uses the remembered one: true for both.
    static bool suchTaste(int& taste, platform::ui::ComboBox* combo, QString& gemerkt);
    void IKGetippt(platform::ui::ComboBox* combo);
    void DruckerEinrichten();
    qint32 anzeigeTyp() const;
    qint32 vorgabeGesetz() const;
    void menüsBauen();
    void startParameterAnwenden();
    void rechteAnwenden();
    void grenzeAnzeigen(bool verdoppeln);
    qint32 aktuelleNummer() const;
    platform::automation::Variant aktuelleZeile() const;
    bool rechtPrüfen(const char* recht);

    bool m_bereit = false;
    int m_kennungKlicks = 0; ///< runs of the facility click, so that the start runs it once
    platform::ui::CommandButton* m_grenzeKnopf = nullptr;
    std::function<void()> m_grenzeÖffnen;
    qint16 m_gesetz = 0;
    /// "Abrechnung " + the caption of the chosen procedure's option.
    QString m_objekt = QString::fromUtf8("Abrechnung §302");
    qint32 m_leistungserbringer = 0;
    bool m_alleLeistungserbringer = false;
    QString m_leInListe;
    platform::automation::Variant m_dateiNotizen;
    QString m_papierSuchText, m_kennungSuchText, m_leSuchText, m_kasseSuchText;
    bool m_druckerWartet = false;
    bool m_gemalt = false; ///< the form has been painted once
    qint16 m_grenze = 50;
    bool m_erweitert = true;
    NummernModus m_modus = NummernModus::Teil;
    QString m_typCode;
    QString m_bedingung;
    std::vector<qint32> m_treffer;
    platform::automation::Variant m_zeilen;
    platform::automation::Variant m_notizen; ///< note state per shown row
    platform::automation::Variant m_dateiListen;
    SuchHistorie m_historie;
    Multikopie m_multikopie;
    AuswahlListen m_auswahl;
    std::vector<qint32> m_auswahlNummern; ///< the rows' message numbers when the selections were built
    std::vector<QString> m_vorsysteme;
    bool m_alleVorsysteme = false;
};

} // namespace otherprov302
