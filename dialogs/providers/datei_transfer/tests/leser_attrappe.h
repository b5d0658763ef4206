// SPDX-License-Identifier: GPL-3.0-or-later
// The local session of the tests over the stand-in in this process, recording what the program
// asks of it: the calls of the reader `Einlesen` and the extra check sessions go on to the
// stand-in; the workstation's own members (document output, the workstation's end) are
// answered here.
#pragma once

#include "platform/automation/object.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace dateitransfertest
{

/// What the double saw, shared by the local session and the extra sessions.
struct LeserProtokoll
{
    struct Aufruf
    {
        QString sitzung; ///< "lokal" or "S" + number of the extra session
        bool speichern = false;
        bool mitDatei = false;
        QString dateiName;
        QString auftrag;
    };
    std::vector<Aufruf> aufrufe;
    QStringList gespeichert; ///< data file names the reader stored, in order
    QStringList anmeldungen; ///< (user, password matched, dialog) of the extra sessions
    int abmeldungen = 0;
    QString sitzungsId;
    QStringList dokumentAusgaben;
    platform::automation::Variant letzteDokumentParameter;
    int arbeitsplatzBeendet = 0;
};

/// A session as the program sees it, over a session of the stand-in.
class LeserSitzung final : public platform::automation::Object
{
public:
    LeserSitzung(platform::automation::ObjectRef ziel, std::shared_ptr<LeserProtokoll> protokoll, QString name);

    QString typeName() const override { return QStringLiteral("Session"); }
    void invoke(
        const QString& member, platform::automation::InvokeKind kind, platform::automation::Args& args) override;

    /// Serves "kalVORITesClient.LocalSession" with a session of the user over the double.
    static void registrieren(const QString& benutzer, std::shared_ptr<LeserProtokoll> protokoll);

private:
    platform::automation::ObjectRef m_ziel;
    std::shared_ptr<LeserProtokoll> m_protokoll;
    QString m_name;
    int m_extraZähler = 0;
    QString m_dateiName; ///< the data file in hand
};

} // namespace dateitransfertest
