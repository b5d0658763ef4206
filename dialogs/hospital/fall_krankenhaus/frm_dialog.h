// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/hospital/fall_krankenhaus/fall_export.h"
#include "dialogs/hospital/fall_krankenhaus/fall_info.h"
#include "dialogs/hospital/fall_krankenhaus/fall_suche.h"
#include "dialogs/hospital/fall_krankenhaus/multikopie.h"
#include "dialogs/hospital/fall_krankenhaus/uebersicht_zustand.h"
#include "framework/dialog/haupt_form.h"
#include "platform/automation/object.h"
#include "platform/ui/form.h"

#include <QHash>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

namespace Ui
{
class frmDialog;
class NeueNachricht;
class Schnittstellen;
}
namespace platform::ui
{
class ComboBox;
class Frame;
class Label;
class Shape;
class TextBox;
}
namespace platform::automation
{
class SafeArray;
}

namespace fallkh
{

class MarkierungsLeiste;

/// "Fall Krankenhaus": the hospital's view of one treatment case, found by patient, case number
/// or admission date, with its stay data, notes and deleted state.
class frmDialog final : public platform::ui::Form, public framework::dialog::HauptForm
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    QWidget* fenster() override { return this; }
    QString msObjekt() const override { return QStringLiteral("Fall-Krankenhaus"); }
    QString msDialogName() const override { return QStringLiteral("Fall-Krankenhaus pflegen"); }
    QString InstallationsHinweis() const override
    {
        return framework::dialog::Fälle301Hinweis(QStringLiteral("Fall Krankenhaus"));
    }
    void ObjektDialogStarten() override;
    void ObjektReloadReferenzen() override;
    QString ObjektVorgabeUnsichtbar() override;
    void ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe) override;
    bool ObjektLöschenMeldung() override;
    bool ObjektNichtSpeichernMeldung() override;
    void KeinObjektMeldung() override;
    void ObjektInitialisieren() override;
    void ObjektÖffnen() override;
    void ObjektSchließen() override;
    bool ObjektLöschen() override;
    void ObjektLesen() override;
    void ObjektSchreiben(bool anlegen) override;
    bool ObjektPrüfen() override;
    void comKennung_Click() override;
    platform::automation::Variant AppIni() const override;
    void setAppIni(const platform::automation::Variant& wert) override;

    void cmdSuchen_Click();
    /// Gives the focus back to the case-number field while the form has an active control
    /// other than the selection list and the field is visible.
    void FallNummerFokussieren();
    void comKrankenhausFüllen(const QString& ik = {});
    /// Fills the selection list from the search fields; false when a check ended the search.
    bool SuchbedingungBilden();
    void FallHistorieErgänzen(const QString& text);
    void Wiederherstellen();
    void NotizSpeichern();

    // Message actions: the frame "Auswahl" over the overview and the multi-copy frame "Kopieren".
    /// Runs the action of the label (nothing after a press with the right mouse button).
    void lblAuswahl_Click(int index);
    /// Opens the selected message in its dialog (mode Anzeigen with a case only).
    void cmdNachrichtAnzeigen_Click();
    void VerdichteteNachrichtÖffnen();
    void NachrichtLöschen();
    void NachrichtenFiltern();
    std::vector<qint32> GeprüfteNachrichtenJeTyp(const QString& präfix) const;
    QString KrankenhausGruppeIK() const;
    void MultikopieListeAufbauen();
    void MultikopieZeilenAnzeigen();
    void cmdMultikopieKopieren_Click();
    const Multikopie& MultikopieListe() const;

    /// The search condition handed to the framework search.
    const QString& Suchbedingung() const { return sSuchbedingung; }
    qint32 FallNummer() const { return gFallKH_Nummer; }
    qint32 Nachrichtengrenze() const { return mlNachrichtengrenze; }
    const QStringList& Fallhistorie() const { return gvFallHistorie; }

    // Layout, search keys, exports, stay certificate, message compare and extra modules.
    /// Message rows the overview grid shows at once.
    qint32 SichtbareZeilen() const { return mlSichtbareZeilen; }
    bool GroßeAnsicht() const { return bGroßeAnsicht; }
    /// The size the form was designed and loaded at, before it opened at its start size.
    QSize DesignGröße() const { return m_designGröße; }
    void KennungWeitersuchen(const QString& text);
    void KrankenhausWeitersuchen(const QString& text);
    /// A maintenance user clicked an overview row: the last two rows are compared.
    void AbgleichZeileMerken(int zeile) { m_abgleich.geklickt(zeile); }
    /// The message number of an overview row for the compare; the overview installs it.
    std::function<qint32(int zeile)> NachrichtNummerDerZeile;
    void cmdExportStarten_Click();
    void mnuLiegebescheinigung_Click();
    void mnuNachrichtAbgleichen_Click();

    std::unique_ptr<Ui::frmDialog> ui;

    // Message overview (tab "&Nachrichten"): query, hit limit, grid, markers and row state.
    /// Queries the messages of the loaded case and shows them, or the hit-limit frame.
    void NachrichtenUebersicht();
    /// Shows the message list (array from 1 of query rows) in the grid.
    void NachrichtenEintragen(const platform::automation::Variant& liste);
    void NachrichtenKopfSetzen();
    void MarkierungenEintragen(int oben);
    /// Shrinks the grid and its scroll bar to whole rows.
    void NachrichtenGridHöheAnpassen();
    void NachrichtenBedienungFreigeben();
    void NachrichtenBedienungSperren();
    QString FehlerZeileText(int zeile) const { return m_übersicht->FehlerZeileText(zeile); }
    ÜbersichtsZustand& Übersicht() { return *m_übersicht; }
    const ÜbersichtsZustand& Übersicht() const { return *m_übersicht; }
    MarkierungsLeiste* Markierungen() const { return m_markierungen; }

    // Notes and information of the overview's messages.
    /// The action "Nachricht Hinweis": the note frame of the current row's message.
    void NachrichtHinweisÖffnen();
    /// A button of the note frame: 0 save, 1 delete, 2 close.
    void BearbeitungsStatusKnopf(int index);
    /// The hover note of the row at index + top row.
    void NotizZeigen(int index);
    void NotizVerbergen();
    void NotizDoppelklick(int index);
    /// The parameter text that opens the dispatch log on the listed messages.
    QString VersandprotokollParameter();
    /// The dispatch information of a row as it goes to the clipboard.
    QString VersandInformation(int zeile) const;
    /// Starts the output of the message forms of the numbers.
    void NachrichtenFormulareDrucken(const std::vector<qint32>& nummern);

    // Case printout.
    /// Prints the case with every row of the overview as it is shown.
    void FallDrucken();
    /// Prints the head of each page of the case printout (the case information's page head).
    std::function<void()> Seitenkopf;

    // Re-check run.
    /// "Nachrichten prüfen": every message of the overview checked once more.
    void mnuNeuPrüfen_Click();
    /// The size the form opens at: on a screen with room larger than its design (up to 1280 ×
    /// 900 pixels, nine tenths of the free screen at most), so that the message list shows all
    /// its columns; never smaller than the design.
    static QSize StartGröße(const QSize& design, const QRect& bildschirm);
    /// Where a window of that frame stays within the free area: moved left and up as far as it
    /// reaches past it, never beyond its top left corner.
    static QPoint StartLage(const QRect& rahmen, const QRect& frei);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Resize() override;

private:
    /// The message-type combo back at its first entry, when it has entries.
    void nachrichtTypZurücksetzen();
    void verbinden();
    void suchfeldVerbinden();
    void falldatenVerbinden();
    void rechteAnwenden();
    void SuchfelderAnordnen();
    void FalldatenSperren(bool gesperrt);
    void suchsteuerungFreigeben(bool frei);
    void grenzeAnzeigen();
    void vorsystemeFüllen();
    void datumAnzeigen(const QString& jjjjmmtt, platform::ui::TextBox* anzeige);
    Suchfelder suchfelder() const;
    QString einrichtung() const;

    // Message actions.
    void aktionenVerbinden();
    void auswahlRahmenBauen();
    void multikopieRahmenBauen();
    void auswahlÖffnen(const QPoint& zeiger);
    void auswahlSperrenFürQS();
    void nachrichtÖffnen();
    void sortieren(bool absteigend);
    void zeilenSchreiben(bool gefiltert);
    bool nachrichtenRecht() const;
    QString partnerGruppeIK(qint32 nachricht, const QString& verfahren);
    QString eigeneGruppeIK(qint32 nachricht, const QString& verfahren);
    void nachAktualisieren(int zeile, int oben);
    class AktionenRahmen* m_aktionen = nullptr;

    platform::automation::ObjectRef oNachricht, oFallKH, oFallKK;
    qint32 gFallKH_Nummer = 0;
    QString gFallKH_IKKH;
    qint32 gFallKH_KHNr = 0;
    QString gFallKH_FallNrKH;
    std::vector<std::pair<qint32, QString>> gvKH1;
    bool bFormLoad = false;
    qint32 mlVorsystem = 0;
    bool bKassenSicht = false;
    QString sSuchbedingung;
    QString sKrankenhausIKListe;
    bool bErweiterteSuche = false;
    qint32 mlNachrichtengrenze = 20;
    QStringList gvFallHistorie;
    bool m_ersteInitialisierung = true;

    // Layout, search keys, exports, stay certificate, message compare and extra modules.
    void layoutVerbinden();
    void suchtastenVerbinden();
    void ausgabeVerbinden();
    void ausgabeRahmenBauen();
    // The output frame's path and file name, which every case opening sets: kept here, as a
    // search through the whole form for each cost a tenth of a millisecond.
    platform::ui::Label* m_lblPfad = nullptr;
    platform::ui::TextBox* m_txtExportCSV = nullptr;
    bool weitersuchen(platform::ui::ComboBox* liste, const QString& text);
    void sichtbareZeilenBerechnen(bool mitLinien);
    void designMerken();
    qint32 mlSichtbareZeilen = 6;
    bool bGroßeAnsicht = false;
    bool bGrößeAnpassen = false;
    /// Design geometry of the form's controls, taken at the first resize.
    QHash<QWidget*, QRect> gvFormPositionen;
    QSize m_designGröße;
    QString m_kennungSuche, m_krankenhausSuche;
    AbgleichZeilen m_abgleich;

    // Message overview.
    void übersichtVerbinden();
    void nachrichtZeileGewählt(bool geklickt);
    void trefferKnopf(int index);
    void grenzeÜbernehmen();
    void gelöschteNachrichtenZählen();
    void notizenVerbinden();
    void druckVerbinden();
    void prüfungVerbinden();
    std::unique_ptr<ÜbersichtsZustand> m_übersicht;
    MarkierungsLeiste* m_markierungen = nullptr;
    platform::ui::Frame* m_frmÜbersicht = nullptr;
    platform::ui::Frame* m_frmBearbeitungsStatus = nullptr;
    platform::ui::Frame* m_frmNotizNachricht = nullptr;

    // New message (type lists, insurer choice, new-case frame) and the transfer files of the
    // chosen message (files grid, processing lights, interface texts).
public:
    void NachrichtTypListeFüllen();
    /// Refills the type list with the types of a message row's procedure.
    void NachrichtTypListeVerfahren(const QString& verfahren);
    void comNachrichtTyp_Click();
    void cmdNachrichtNeu_Click();
    void cmdNeuAuswahlKrankenkasse_Click(int index);
    /// Starts the message dialog of the chosen type for the case shown.
    void NachrichtNeuStarten();
    bool IstRehaXMLFall(qint32 fallKK);
    /// The new-case frame over tab 0 with the types of the first message.
    void NeuanlageFallStarten();
    void NeuanlageTypenFüllen();
    /// Starts the message dialog of the type chosen in the new-case frame and leaves it.
    void NeuerFallAnlegen();
    /// The chosen type of the type list ("" for none).
    const QString& NachrichtTyp() const { return msNachrichtTyp; }
    void DateienKopfSetzen();
    void grdDateien_Click();
    void grdDateien_DblClick();
    void mnuSchnittstelle_Click();
    std::unique_ptr<Ui::NeueNachricht> uiNeu;
    std::unique_ptr<Ui::Schnittstellen> uiSchnittstellen;

private:
    void neuVerbinden();
    void dateienVerbinden();
    QString neuesKrankenhausIK();
    void suchsteuerungNachNeuanlage();
    QString msNachrichtTyp;
    std::array<platform::ui::Shape*, 4> m_verarbeitung {};
    platform::ui::Frame* m_frmPrüfung = nullptr;

    // Insurer cases of the case (tab "Krankenkassen"), the rebuild of the case from its messages
    // and the department's name and QS hint of the case record (frm_dialog_fallkk.cpp).
public:
    void FallKKKopfSetzen();
    void FallKKUebersicht();
    QString KostenträgerFunktion(const QString& ik);
    void FallNeuAufbauen(const QString& neueIKKH, const QString& neueIKKK);
    bool FallKKGeladen() const { return m_fallKK.geladen; }
    /// The insurer case numbers of the grid rows (row r is entry r - 1).
    const QList<qint32>& FallKKNummern() const { return m_fallKK.nummern; }
    /// The insurer choice of a new message: (entry text, insurer case number) per insurer case.
    const QList<std::pair<QString, qint32>>& FallKKAuswahl() const { return m_fallKK.auswahl; }
    // The case information per insurer group (frm_dialog_fallinfo.cpp).
    void cmdFallInformation_Click();
    void FallinfoStatusAnzeigen();
    /// The page head of the case printout.
    void FallinfoKopfDrucken();
    const FallInfoAuswertung& Fallinformation() const;

private:
    struct FallKKZustand
    {
        QList<qint32> nummern;
        QList<std::pair<QString, qint32>> auswahl;
        bool geladen = false;
    };
    void fallKKVerbinden();
    void fachabteilungAnzeigen();
    /// Whether a message of the case belongs to the procedure "§137 SGB V".
    bool QSNachrichtImFall(qint32 fall);
    bool schreibrechtPrüfen();
    void IKKKanKHÜbernehmen();
    void fallKKSchreiben(
        qint32 nummer, const std::function<void(platform::automation::SafeArray&)>& setzen, qint32 bis);
    void fallKKÄndern(const QString& frage,
        qint32 bis,
        const std::function<void(platform::automation::SafeArray&)>& setzen,
        const QString& erledigt);
    FallKKZustand m_fallKK;
    struct FallInfoRahmen;
    void fallInfoBauen();
    void fallInfoSchließen();
    std::shared_ptr<FallInfoRahmen> m_fallInfo; // shared: its type is complete in its own file only
};

} // namespace fallkh
