// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"
#include "platform/ui/form.h"

#include <QPointer>

#include <memory>
#include <optional>

namespace Ui
{
class frmZertifikat;
}

/// "Zertifikat", the certificate list behind "Anzeigen" of the certificate tab: one certificate
/// of the partner at a time with its dates, the request and the certificate as PEM letters, the
/// public key as a hex dump with its SHA-256 fingerprint, and the actions on it (print, send or
/// re-create the request, delete a request, export, clear and set the revocation date). While it
/// is shown the host main form is disabled.
class frmZertifikat final : public platform::ui::Form
{
    Q_OBJECT

public:
    explicit frmZertifikat(QWidget* parent = nullptr);
    ~frmZertifikat() override;

    /// Loads and shows the form on a certificate list, without waiting.
    static frmZertifikat* Zeigen(QWidget* host, const platform::automation::Variant& liste);

    void ZertifikatInitialisieren();
    void ZertifikatAnzeigen(const platform::automation::Variant& liste, int zeile);

    void cmdDrucken_Click();
    void cmdSenden_Click();
    void cmdErstellen_Click();
    void cmdZertifikatsrequestLöschen_Click();
    void cmdAufgehobenZumLöschen_Click();
    void cmdAufhebenAusführen_Click();
    void cmdExportieren_Click();

    /// Where exported key pairs go: a folder of the user's own, readable by the owner only.
    static QString ExportOrdner();

    std::unique_ptr<Ui::frmZertifikat> ui;

protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

private:
    /// A trust centre as its record reads: its code and its entry in the list ("Liste").
    struct TrustCenterEintrag
    {
        qint32 nummer = 0;
        bool gefunden = false;
        QString kennung;
        QString eintrag;
    };
    qint32 gewählteNummer() const;
    /// The one stand-in object of the trust centres this form reads.
    const platform::automation::ObjectRef& trustCenter();
    /// Opens trust centre `nummer` and reads its code and list entry (both empty without it).
    TrustCenterEintrag trustCenterLesen(qint32 nummer);
    platform::automation::Variant m_liste;
    QPointer<QWidget> m_host;
    platform::automation::ObjectRef m_trustCenter;
    /// The trust centre the load read for the certificate it shows first, until it is shown.
    std::optional<TrustCenterEintrag> m_geladen;
};
