// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/providers/datei_transfer/dateitransfer_logik.h"
#include "framework/dialog/haupt_form.h"
#include "platform/automation/object.h"
#include "platform/ui/form.h"

#include <QElapsedTimer>
#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace Ui
{
class frmDialog;
}
namespace platform::ui
{
class ComboBox;
class ListBox;
class TextBox;
} // namespace platform::ui

/// The main form of the file-transfer program ("Datei Transfer im Tessaro Server"): it lists
/// the files of a folder, has the server's reader check them message by message and store
/// them for dispatch, archives stored files, searches messages and transfer files, fetches
/// files the server holds ready and shows the overview of the current procedure and client.
///
/// The framework's search controller is not used; of its contract the form keeps `AppIni`
/// (the user's settings under the key "DateiTransfer") and `ObjektLesen` (their restore).
class frmDialog final : public platform::ui::Form, public framework::dialog::HauptForm
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    QWidget* fenster() override { return this; }
    QString msObjekt() const override { return QStringLiteral("Datei"); }
    QString msDialogName() const override { return QStringLiteral("DateiTransfer"); }
    void ObjektDialogStarten() override { }
    void ListeAuswählbarerObjekteÖffnen(const QString&) override { }
    bool ObjektLöschenMeldung() override { return false; }
    bool ObjektNichtSpeichernMeldung() override { return true; }
    void KeinObjektMeldung() override { }
    void ObjektInitialisieren() override { }
    void ObjektÖffnen() override { }
    void ObjektSchließen() override { }
    bool ObjektLöschen() override { return false; }
    void ObjektLesen() override;
    void ObjektSchreiben(bool) override { }
    bool ObjektPrüfen() override { return false; }
    platform::automation::Variant AppIni() const override;
    void setAppIni(const platform::automation::Variant& wert) override;

    // Form, settings and file list.
    void DialogInitialisieren();
    void MandantenLaden();
    void VerfahrenWechseln(int richtung);
    void DateilisteAktualisieren();
    void DateiListeKlick();
    void ImportdateiLesen(const QString& datei);
    void HinweisEinblenden(const QString& text, double sekunden);
    void Wait(double sekunden);
    QString BereichsKennung() const;
    void ExistenzPrüfungEinstellen();
    void VorlagenLesen();
    void VorlageSpeichern();
    void MandantSuchen(int index);
    /// The transfer folder as listed, with its trailing "\".
    QString Transferordner() const { return m_transferordner; }
    /// Whether the client list holds more than one client (fetching is refused then).
    bool MehrereMandanten() const { return m_mandanten.size() > 1; }

    // The check run.
    void DateienVerarbeiten(bool speichern);
    void VerarbeitungAnzeigen(bool läuft);
    void FortschrittZeile(const QString& text);
    void FehlerZeile(const QString& text);
    void EreignisseVerarbeiten();
    void VerarbeitungsStatusAnzeigen(int geprüft, int fehlerhaft, int defekt);
    void VerarbeitungsprotokollAnzeigen(bool nurFehler);
    platform::automation::ObjectRef PrüfSitzung(int n);
    void PrüfSitzungAbmelden(int n);
    void PrüfSitzungenAbmelden();
    void PrüfSitzungenAnlegen(int n);
    /// The number of extra check sessions that are logged in.
    int OffenePrüfSitzungen() const;
    bool Läuft() const { return m_läuft; }
    /// `cmdTesten`: the hint on large check runs, then a check-only run.
    void PrüfungMitHinweis();
    /// Scales the waits of the overlay (tests set 0).
    static inline double Wartefaktor = 1.0;

    // Searches, fetch lists and fetching.
    void NachrichtenUebersicht(const platform::automation::Variant& liste = platform::automation::Variant::missing());
    void NachrichtenAnzeigen();
    void NachrichtenGridEinrichten();
    /// The symbol column beside the found messages, from the grid's top row.
    void NachrichtenZeilenAnzeigen(int oben);
    /// Opens the message of the grid's current row in its dialog.
    void NachrichtÖffnen();
    /// The row records of the shown messages (from 1).
    const platform::automation::Variant& NachrichtenZeilen() const { return m_zeilen; }
    void DateienSuchen();
    /// The file grid's titles of the kind chosen ("intern" or "extern").
    void DateienGridEinrichten();
    void AbholListeAktualisieren();
    void DateienAbholen(bool positiv);
    /// The condition of the message search from the tab's fields (without a list); the empty
    /// text when the search is refused (a message told why).
    QString NachrichtenBedingung();
    /// The hit list of the last search (message numbers).
    const std::vector<qint32>& Treffer() const { return m_treffer; }

    // The overview of the start tab.
    void NachrichtenStatus();
    void HistorieAktualisieren();
    void Drucken();
    platform::automation::Variant HistorieAuswahl();
    /// The document-output parameters of the last print (for tests and the job).
    const platform::automation::Variant& LetzteDruckParameter() const { return m_druckParameter; }

    std::unique_ptr<Ui::frmDialog> ui;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
    void verbinden();
    void verbindenDateiliste();
    void verbindenPrüfung();
    void verbindenSuche();
    void verbindenÜbersicht();
    void beenden();
    void einstellungenSpeichern();
    void ordnerWählen(platform::ui::TextBox* feld, const QString& titel);
    platform::ui::ComboBox* mandantCombo(int index) const;
    platform::automation::ObjectRef suchObjekt(const QString& klasse);
    /// The client selected in a combo, checked against the user's clients: its IK, or the
    /// empty text for none (or "<alle Mandanten>").
    QString gewählterMandantIK(int index) const;
    const DateiTransferLogik::Verfahren* aktuellesVerfahren() const;
    QString partnerName(const QString& ik) const;
    void dateiSchreiben(const QString& pfad, const QString& inhalt);
    QString auftragsdateiSuchen(const QString& datei) const;

    struct Lauf;
    void dateiVerarbeiten(Lauf& lauf, const DateiTransferLogik::DateiPaar& paar, int listenIndex);
    bool nurPrüfen(Lauf& lauf,
        const QString& name,
        const QString& inhalt,
        const QString& auftrag,
        const QString& pfad,
        qint32& dateiNr,
        platform::automation::Variant& letzte);
    bool prüfenUndSpeichern(Lauf& lauf,
        const QString& name,
        const QString& pfad,
        const QString& inhalt,
        const QString& auftrag,
        qint32& dateiNr,
        platform::automation::Variant& letzte,
        const platform::automation::ObjectRef& sitzung,
        bool schonGeprüft);
    platform::automation::Variant einlesen(const platform::automation::ObjectRef& sitzung,
        bool speichern,
        const QString& inhalt,
        qint32& dateiNr,
        const QString& pfad,
        const QString& auftrag);
    void NachrichtenFortschritt(qint32 n, qint32 m);
    bool ersteAntwortPrüfen(Lauf& lauf, const QString& name, qint32 m);
    void archivieren(const QString& datei, const QString& auftrag);
    void importAngebot(Lauf& lauf);
    void zusammenfassung(Lauf& lauf);
    void defekt(Lauf& lauf, const QString& pfad);
    void fehlerZeilenAusgeben(Lauf& lauf,
        const QString& name,
        qint32 n,
        const platform::automation::Variant& antwort,
        bool beimSpeichern,
        bool& ersterFehler);
    void startVerschieben(qint64 ms) { m_startVerschiebung += ms; }

    // Start and client state.
    QString m_anzeigeTyp;
    bool m_mandantenGeladen = false;
    struct Mandant
    {
        QString ik;
        QString name;
        qint32 nummer = 0;
    };
    std::vector<Mandant> m_mandanten;
    QString m_leistungserbringerIK;
    QHash<QString, QString> m_partnerNamen;
    QStringList m_mandantSuchtext {QString(), QString()};
    std::vector<int> m_verfahren; ///< indexes into the procedure table, in list order
    std::vector<QStringList> m_varianten; ///< variant numbers per listed procedure
    int m_aktuell = 0;
    QString m_defaultGesetzesvorlage;

    // File list.
    QHash<QString, QString> m_marken; ///< file name (folded) → mark
    QString m_transferordner;
    bool m_bereit = false;
    bool m_auswählen = false;
    int m_hinweisZähler = 0;
    bool m_hinweisBetrachtet = false;
    bool m_initialisiert = false;

    // Check run.
    bool m_läuft = false;
    bool m_abbrechen = false;
    bool m_speicherSchalter = false;
    QElapsedTimer m_uhr;
    QElapsedTimer m_fortschrittUhr;
    QElapsedTimer m_ereignisUhr;
    qint64 m_startVerschiebung = 0;
    std::vector<platform::automation::ObjectRef> m_sitzungen; ///< slot 0 unused, slot 1 the local session

    // Searches.
    std::vector<qint32> m_treffer;
    platform::automation::Variant m_zeilen;
    platform::automation::Variant m_notizen;
    std::vector<qint32> m_nichtVersendet;
    platform::automation::ObjectRef m_statusObjekt;
    QString m_statusKlasse;
    platform::automation::Variant m_druckParameter;
};
