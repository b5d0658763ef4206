// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/administration/pflege_form/ansicht_form.h"
#include "dialogs/administration/protokoll/protokoll_abfrage.h"
#include "platform/ui/text_box.h"

#include <QDateTime>
#include <QTimer>

#include <memory>
#include <vector>

namespace Ui
{
class frmDialog;
}

/// The log view "Protokollanzeige": the server's log of one day by kind, client and period,
/// searched on the server or in the loaded entries, refreshed by the newer entries of today,
/// with jumps to a time of day, the objects of an entry, printing and the day protocol.
class frmDialog final : public pflegeform::AnsichtsForm
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    QString msObjekt() const override { return QStringLiteral("Protokoll"); }
    QString msDialogName() const override { return QStringLiteral("Protokoll"); }
    void ObjektDialogStarten() override;
    bool ObjektNichtSpeichernMeldung() override { return false; }
    void ObjektInitialisieren() override;
    /// Offers the print entries while at least one printer is installed.
    void DruckEinträgeFreigeben();
    void ObjektSchließen() override;
    void ObjektLesen() override { ProtokollLaden(); }
    void comKennung_Click() override { }
    platform::automation::Variant AppIni() const override;
    void setAppIni(const platform::automation::Variant& wert) override;

    /// The views by kind, in the order of the view menu and the toolbar.
    struct Ansicht
    {
        const char* schlüssel; ///< toolbar key
        const char* art; ///< kind code, empty for all kinds
        const char* titel;
    };
    static const std::vector<Ansicht>& Ansichten();
    void AnsichtWählen(int i);

    // The data operations of the view.
    void ProtokollLaden(bool nurMitObjekt = false);
    QString SuchbedingungBilden();
    void ProtokollFiltern();
    void AbZeitAnzeigen(const QString& zeit);
    void Suchen();
    void Aktualisieren();
    void SuchfelderLeeren();
    void MandantenFüllen(const QString& berechtigung);

    // Day, period and time of day.
    void TagAnzeigen(const QDate& tag);
    void DatumÜbernehmen();
    /// The quarter-hour time before `jetzt`: 15 minutes back, minutes cut to 0 or 5.
    static QString ZeitVorViertelstunde(const QDateTime& jetzt);
    /// Rewrites ".", "," and ";" as ":"; true when the text is a time.
    static bool UhrzeitPrüfen(QString& text);
    void ZeitSuchen(QString zeit);
    void Zoomen();

    // The actions on entries and the outputs.
    void Doppelklick();
    void RechtsKlick();
    void StackTraceMarkieren();
    void ProtokollDrucken();
    /// The day protocol's text from rows [Nummer, Zeitpunkt, Meldung, Benutzer, ObjektTyp, ObjektNr].
    static QString TagesprotokollText(const platform::automation::Variant& zeilen);
    void TagesprotokollAnzeigen();

    /// A temporary search with the given object and text fields (user field empty); the search
    /// fields are restored afterwards.
    void MitVorgabeSuchen(const QString& objekt, const QString& text);

    const std::vector<protokoll::Eintrag>& GeladeneEinträge() const { return m_liste.einträge(); }
    QTimer* Zeitgeber() { return &m_timer; }

    std::unique_ptr<Ui::frmDialog> ui;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void verbinden();
    QString ansichtTitel() const;
    QString abfrageSchlüssel(bool nurMitObjekt) const;
    std::pair<QDateTime, QDateTime> zeitraumErmitteln();
    void zeilenAnzeigen(qsizetype ab, bool leeren);
    void zeileAnhängen(const protokoll::Eintrag& e);
    void anzeigeAbschließen();
    void gesamtlisteSichern();
    void meldungsartenZählen();
    void meldungsartKlick(int art);
    void timerTick();
    void timerSchritt();
    void fensterEinstellungenLesen();
    void suchfeldAusGrid(platform::ui::TextBox* feld, int spalte);
    bool suchfelderGesetzt();

    int m_ansicht = 7;
    QDateTime m_tag;
    protokoll::Protokollliste m_liste;
    QString m_schlüssel = QStringLiteral("Dummy");
    std::vector<protokoll::Eintrag> m_gesichert;
    QString m_gesichertSchlüssel = QStringLiteral("Dummy2");
    protokoll::Suchfelder m_filter;
    bool m_filterAus = false;
    bool m_keinNachladen = false;
    bool m_neuAnzeigen = false;
    bool m_wartung = false;
    bool m_ersterLadenErledigt = false;
    bool m_fürTagGestartet = false;
    bool m_initialisiert = false;
    bool m_ersterTick = true;
    /// Set once the form unloads: a tick that was under way then stops before its next step.
    bool m_schließend = false;
    bool m_serverRechner = false;
    bool m_stackTraceGeprüft = false;
    QString m_stackTraceMuster;
    std::vector<std::pair<QString, QString>> m_services; ///< Kennung, Programm
    bool m_servicesGeladen = false;
    bool m_einstellungSpeichern = true;
    bool m_toggle[3] = {false, false, false};
    QTimer m_timer;
};
