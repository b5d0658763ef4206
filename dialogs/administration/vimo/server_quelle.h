// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/administration/vimo/status_auswertung.h"
#include "platform/automation/object.h"

#include <functional>
#include <memory>

namespace framework::base
{
class Schluessel;
}

namespace vimo
{

/// The field list of the processing-status rows, from position 1.
platform::automation::Variant FeldListe();
/// A row of `RecordSetLesen` or `FelderLesen` with that field list.
Zeile zeileAusSatz(const platform::automation::Variant& satz);

/// The evaluation's reads through the server object "VerarbeitungsStatus" of the form, the
/// session, the procedure table and the key directories of file and message statuses.
class ServerQuelle final : public Quelle
{
public:
    ServerQuelle(platform::automation::ObjectRef status, std::function<void(const QString&)> hinweis);
    ~ServerQuelle() override;

    QDateTime auswertungsDatum() override;
    std::vector<Zeile> zeilenLesen(const QString& bedingung) override;
    std::vector<Detail> standLesen(qint32 nummer, qint32 art) override;
    qint32 regelnAnzahl(const QString& bedingung) override;
    QString verfahrenName(qint32 gv) override;
    QString ikName(const QString& ik) override;
    QStringList pseudoIKs() override;
    QString einstellung(const QString& kennung, const QString& referenz1, qint32 referenz2) override;
    QString partnerEmail(const QString& ik) override;
    QString davName(const QString& kennung) override;
    QString dateiStatusText(const QString& buchstabe) override;
    QString nachrichtStatusText(const QString& buchstabe) override;
    void wartungsHinweis(const QString& text) override { m_hinweis(text); }

    std::shared_ptr<framework::base::Schluessel> schlDateiStatus;
    std::shared_ptr<framework::base::Schluessel> schlNachrichtStatus;

private:
    platform::automation::ObjectRef m_status;
    std::function<void(const QString&)> m_hinweis;
};

} // namespace vimo
