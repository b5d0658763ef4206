// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/partners/common/partner_form.h"
#include "dialogs/partners/nachrichtenfilter/nachrichtenfilter_dialog.h"

#include <memory>

namespace Ui
{
class frmDialog;
}
namespace partnerform
{
struct Anschrift;
}
class frmKommunikation;
class QAction;

/// "DAV-Pflege": the data acceptance and distribution offices with their address and contact,
/// how the server contacts them (retries, error service, files per transfer, encryption), their
/// channels (the docked channel editor), the standing orders "DAV.SENDEN" and "DAV.PROTOKOLL",
/// the send log now or as document output, responder logins, message filter, bound messages and
/// notes. For the maintenance user the list shows each office's channel on request and two
/// menus switch offices to FTAM over TCP/IP or to e-mail.
class frmDialog final : public partnerform::PartnerForm, public dialogs::partners::NachrichtenFilterHost
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    QString msObjekt() const override { return QStringLiteral("DAV"); }
    QString msDialogName() const override { return QStringLiteral("DAV-Pflege"); }
    void ObjektDialogStarten() override;
    void ObjektReloadReferenzen() override;
    QString ObjektVorgabeUnsichtbar() override;
    void ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe) override;
    void ObjektInitialisieren() override;
    void ObjektÖffnen() override;
    void ObjektSchließen() override;
    void ObjektLesen() override;
    void ObjektSchreiben(bool anlegen) override;
    bool ObjektPrüfen() override;
    qint32 mnNachrichtenFilter() const override { return m_nachrichtenFilter; }
    void setMnNachrichtenFilter(qint32 nummer) override { m_nachrichtenFilter = nummer; }

    void cmdSofortSenden_Click();
    void cmdSendeProtokollDrucken_Click(bool letzterZeitpunkt);
    void cmdSendeProtokollAusgabe_Click();
    void chkSperrungProtokollDrucken_Click();
    void cmbExternerVerteiler_Click();
    void cmbGesetzenbereich_Click();
    void sstBenutzer_Click();

    /// The channel evaluation of the maintenance user: the table is rebuilt before every search,
    /// the list annotated and the activation menus rebuilt after it.
    void KommunikationswegeVorbereiten();
    void KommunikationswegeErgänzen();
    void AktivierungsMenüsAufbauen();
    void KommunikationswegAktivieren(const QString& kennung, const QString& code);
    bool AuswertungAn() const;
    /// An entry of the evaluation table: list position (-1 not found yet, -2 unknown), channel
    /// code, group "FTIP" or "MAIL", sending locked, and reachable over TCP/IP.
    struct Kanalauswertung
    {
        int position = -2;
        QString kanal;
        QString gruppe;
        bool gesperrt = true;
        bool tcp = false;
    };
    /// The table in the order the offices were read, by identification.
    std::vector<std::pair<QString, Kanalauswertung>> moKommunikationswege;
    QList<QAction*> mnuFTCP;
    QList<QAction*> mnuEMAIL;

    /// The standing-order list of the record shown.
    platform::automation::Variant mvDaueraufträge;
    /// That list as read with the record: a save sends only the orders changed since.
    platform::automation::Variant m_daueraufträgeGelesen;
    bool bFormLoad = true;

    std::unique_ptr<Ui::frmDialog> ui;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
    void verbinden();
    void menüsVerbinden();
    void sperren(bool gesperrt);
    partnerform::Anschrift anschrift() const;
    void suchen(bool schnell);
    void verteilerListeAufbauen();
    void aufträgeLesen();
    void aufträgeSchreiben();
    void dateienProÜbertragungSchreiben();
    QString dateienProÜbertragungLesen(const QString& kennung) const;
    partnerform::ObjektWorte objektWorte() const override;
    bool aktivesAbholen() const;
    QString ftamLinkDatei() const;
    Kanalauswertung* auswertung(const QString& kennung);
    std::unique_ptr<dialogs::partners::kalVORINachrichtenFilterDialog> m_filter;
    frmKommunikation* m_kanäle = nullptr;
    qint32 m_nachrichtenFilter = 0;
    QString m_dateienGespeichert;
    bool m_verfahrenGebaut = false;
    bool m_ersterDatensatz = false;
};
