// SPDX-License-Identifier: GPL-3.0-or-later
// Logging a demo user on with the stand-in in this process: apart from the local session itself,
// so that a program that gives the local session a server session of its own does not link the
// stand-in.
#include "local_session.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/class_registry.h"
#include "platform/server/server.h"

namespace dialogtest
{

using platform::automation::AutomationError;
using platform::automation::ObjectRef;
using platform::automation::Variant;

std::shared_ptr<LocalSession> LocalSession::zuletzt;

namespace
{

const QString Klasse = QStringLiteral("kalVORITesClient.LocalSession");

QString kennwortVon(const QString& benutzer)
{
    for (const platform::server::DemoKennwort& k : platform::server::Server::instanz().demoKennwörter())
        if (k.benutzer.compare(benutzer, Qt::CaseInsensitive) == 0)
            return k.kennwort;
    throw AutomationError(-90000, QStringLiteral("Kein Demo-Benutzer ") + benutzer);
}

} // namespace

std::shared_ptr<LocalSession> LocalSession::anmelden(const QString& benutzer)
{
    ObjectRef sitzung = platform::automation::createObject(QStringLiteral("kalVORITesServer.Session"));
    platform::automation::callMethod(sitzung,
        QStringLiteral("SessionAnmelden"),
        {Variant(benutzer), Variant(kennwortVon(benutzer)), Variant(QStringLiteral("Testdialog"))});
    return std::make_shared<LocalSession>(sitzung);
}

void LocalSession::registrieren(const QString& benutzer)
{
    platform::automation::ClassRegistry::instance().registerClass(Klasse, [benutzer] {
        zuletzt = anmelden(benutzer);
        return ObjectRef(zuletzt);
    });
}

void LocalSession::abmelden()
{
    platform::automation::ClassRegistry::instance().unregisterClass(Klasse);
    zuletzt.reset();
}

} // namespace dialogtest
