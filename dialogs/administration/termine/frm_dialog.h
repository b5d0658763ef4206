// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/administration/pflege_form/werkzeug_form.h"
#include "platform/automation/object.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>

namespace Ui
{
class frmDialog;
}
namespace platform::ui
{
class Grid;
}
class frmDauerauftrag;

/// The main form of the schedule display "Termine" ("Terminanzeige im Tessaro Server"): the job
/// schedule, the send jobs, the waiting mails and the standing orders by partner kind, each
/// page read directly from the server, the shown page refreshed every 60 seconds. The
/// framework's search controller is not used; of its contract the form keeps `AppIni`.
///
/// The switch "-Tab:" + digit in the command line selects the page shown after the start.
class frmDialog final : public pflegeform::WerkzeugForm
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    // The main-form contract: only AppIni has a meaning here.
    QString msObjekt() const override { return QStringLiteral("Termine"); }
    QString msDialogName() const override { return QStringLiteral("Terminanzeige"); }
    platform::automation::Variant AppIni() const override;
    void setAppIni(const platform::automation::Variant& wert) override;

    /// Page 0: every waiting job, per service counted.
    void TerminplanAktualisieren();
    /// Page 1: the send and fetch jobs of the clients the user may see.
    void SendeaufträgeAktualisieren();
    /// Page 2: the mails, in the mode last chosen (waiting mails or the filter's search).
    void EMailListeAktualisieren();
    void EMailFilterZurücksetzen();
    /// Page 3: the standing orders of a DAV and its partners, of a data centre's in-house
    /// partners, of a trust centre, or every general one (type "DA").
    void InitialisierenDA();
    void InitialisierenDAV();
    void InitialisierenRZ();
    void InitialisierenTC();
    /// Opens the standing-order editor for an order of page 3.
    void DauerauftragAnzeigen(qint32 nummer, const QString& einrichtung = {}, const QString& bezeichnung = {});
    /// Loads the listing chosen on page 3 again (after the editor closed).
    void DauerauftragslisteLaden();
    /// The refresh of a page, as the timer and a click on a tab run it (never page 3).
    void SeiteAktualisieren(int seite);
    /// The details of the job of the grid's current row, over the grid (right mouse press).
    void AuftragsinfoZeigen();
    /// An entry of the send-job grid's context frame (0 "Alle versenden" … 8 "DAV öffnen").
    void AuswahlEintrag(int eintrag);
    /// The standing-order editor, once it was opened.
    frmDauerauftrag* Editor() const { return m_editor; }

    std::unique_ptr<Ui::frmDialog> ui;
    /// The client restriction of the send-job and mail conditions; empty for every client.
    QString msMandantenIKs;
    bool mbKrankenkasse = false;
    /// The message why the file cannot be sent on its channel to the DAV; empty when it can.
    QString kanalFehler(const QString& ik, qint32 datei);
    bool mbEMailSuche = false;

protected:
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
    void verbinden();
    void verbindenTerminplan();
    void verbindenAuftragsinfo();
    void verbindenSendeaufträge();
    void verbindenSendeauswahl();
    void verbindenEMail();
    void verbindenDaueraufträge();
    bool darfÄndern() const { return m_darfÄndern; }
    void timerSchalten(bool an);
    void fehlerMelden(const QString& beschreibung);
    void mandantenLesen();

    // Page 0.
    void auftragLöschen();
    void aufträgeDesServiceLöschen();
    void alleAufträgeLöschen();
    void auftragJetztAusführen();
    QString serviceKennung(qint32 nummer);
    // Page 1.
    QString DAVNameLesen(const QString& ik);
    QString DateinameLesen(qint32 nummer);
    void dateiInfoZeigen();
    void davVersenden();
    void alleVersenden();
    void neuAnlegen();
    void sendeauftragLöschen();
    void alleSendeaufträgeLöschen();
    bool auswahlPasst(int zeile) const;
    void auswahlLöschen();
    void auswahlNeuAnlegen();
    void sendeauftragEntfernen(qint32 auftrag);
    void protokollieren(qint32 objekt, const QString& text);
    void dateiBearbeitetSetzen(qint32 datei, bool mitProtokoll);
    // Page 2.
    void emailAktion(int knopf);
    void emailÖffnen();
    // Page 3.
    void verfahrenGewählt();
    void partnerGewählt();
    void listingZeile(const QStringList& zellen, qint32 nummer);
    void davPartnerZeilen(qint32 davNummer);
    void offeneAufträgeZeilen(
        const platform::automation::ObjectRef& da, const std::function<QStringList(const QString&)>& anfang);

    bool m_darfÄndern = false;
    /// The session's right to read send jobs and e-mails; without it those pages stay empty
    /// instead of reporting the refused read at every refresh.
    bool m_darfAnzeigen = false;
    platform::automation::ObjectRef moAuftrag;
    QHash<qint32, QString> m_serviceKennungen;
    QList<std::pair<QString, QString>> m_serviceProgramme; ///< (Kennung, Programm), read once
    bool m_serviceProgrammeGelesen = false;
    bool m_auswahlRechts = false; ///< the last press on a context entry was made with the right button
    QHash<QString, QString> m_davNamen;
    QHash<qint32, QString> m_dateinamen;
    std::optional<qint32> m_sendeService;
    QVector<qint32> m_dauerauftragsNummern;
    bool m_einstellungSpeichern = true;
    frmDauerauftrag* m_editor = nullptr;
};
