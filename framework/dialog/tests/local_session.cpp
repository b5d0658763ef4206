// SPDX-License-Identifier: GPL-3.0-or-later
#include "local_session.h"

#include "platform/automation/automation_error.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
#include "platform/server/server.h"

namespace dialogtest
{

using platform::automation::Args;
using platform::automation::AutomationError;
using platform::automation::InvokeKind;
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

LocalSession::LocalSession(ObjectRef serverSitzung)
    : m_server(std::move(serverSitzung))
{ }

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

void LocalSession::invoke(const QString& member, InvokeKind kind, Args& args)
{
    const QString name = platform::automation::memberKey(member);
    protokoll << member;
    auto argument = [&args](size_t i) { return i < args.positional.size() ? args.positional[i] : Variant(); };
    if (name == platform::automation::memberKey(QStringLiteral("DialogAnmelden"))) {
        dialogName = platform::automation::toText(argument(0));
        prozess = platform::automation::toLong(argument(1));
        angemeldet = true;
        args.result = Variant();
    } else if (name == platform::automation::memberKey(QStringLiteral("DialogAbmelden"))) {
        angemeldet = false;
        args.result = Variant();
    } else if (name == platform::automation::memberKey(QStringLiteral("SessionFreigabe"))) {
        args.result = Variant(true);
    } else if (name == platform::automation::memberKey(QStringLiteral("ProxyTyp"))) {
        args.result = Variant(QStringLiteral("KTSPROXY.NET"));
    } else if (name == platform::automation::memberKey(QStringLiteral("sessionid"))) {
        args.result = platform::automation::getProperty(m_server, QStringLiteral("SessionId"));
    } else if (name == platform::automation::memberKey(QStringLiteral("BenutzerEinstellung"))) {
        const QString programm = platform::automation::toText(argument(0));
        if (kind == InvokeKind::PropertyLet || kind == InvokeKind::PropertySet)
            benutzerEinstellungen.insert(programm, args.positional.back());
        else
            args.result = benutzerEinstellungen.value(programm);
    } else {
        m_server->invoke(member, kind, args);
    }
}

} // namespace dialogtest
