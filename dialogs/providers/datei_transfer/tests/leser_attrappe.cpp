// SPDX-License-Identifier: GPL-3.0-or-later
#include "leser_attrappe.h"

#include "framework/dialog/tests/local_session.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"

namespace dateitransfertest
{

using platform::automation::Args;
using platform::automation::AutomationError;
using platform::automation::InvokeKind;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

// Both sides go through memberKey, so a member counts as the same here whenever the automation
// layer's own key says so, not only when the spelling is identical.
bool ist(const QString& member, const char* name)
{
    return platform::automation::memberKey(member) == platform::automation::memberKey(QString::fromUtf8(name));
}

} // namespace

LeserSitzung::LeserSitzung(ObjectRef ziel, std::shared_ptr<LeserProtokoll> protokoll, QString name)
    : m_ziel(std::move(ziel))
    , m_protokoll(std::move(protokoll))
    , m_name(std::move(name))
{ }

// The factory captures the user and the shared record by value, because it runs later, whenever
// the class is created. It logs on first and then reads the session id, which SessionAnmelden in
// invoke() compares against.
void LeserSitzung::registrieren(const QString& benutzer, std::shared_ptr<LeserProtokoll> protokoll)
{
    platform::automation::ClassRegistry::instance().registerClass(
        QStringLiteral("kalVORITesClient.LocalSession"), [benutzer, protokoll] {
            dialogtest::LocalSession::zuletzt = dialogtest::LocalSession::anmelden(benutzer);
            protokoll->sitzungsId = platform::automation::toText(
                platform::automation::getProperty(dialogtest::LocalSession::zuletzt, QStringLiteral("sessionid")));
            return ObjectRef(std::make_shared<LeserSitzung>(
                ObjectRef(dialogtest::LocalSession::zuletzt), protokoll, QStringLiteral("lokal")));
        });
}

void LeserSitzung::invoke(const QString& member, InvokeKind kind, Args& args)
{
    // Reading past the passed arguments gives an empty Variant, so a call with few arguments can
    // still be recorded.
    auto argument = [&args](size_t i) { return i < args.positional.size() ? args.positional[i] : Variant(); };
    if (ist(member, "Einlesen")) {
        const bool speichern = platform::automation::toBoolean(argument(1));
        // A call without file content leaves m_dateiName as it was, so follow-up calls are
        // recorded under the file begun earlier.
        const QString datei = platform::automation::toText(argument(2));
        if (!datei.isEmpty())
            m_dateiName = platform::automation::toText(argument(4));
        m_protokoll->aufrufe.push_back(
            {m_name, speichern, !datei.isEmpty(), m_dateiName, platform::automation::toText(argument(7))});
        m_ziel->invoke(member, kind, args);
        // Judged after the call, from the head row of the answer: argument 3 must be above zero
        // and the head's element 2 negative. The name is entered once, even if several calls meet
        // this.
        const Variant kopf = args.result.asArray().at(0);
        if (args.positional.size() > 3 && platform::automation::toLong(args.positional[3]) > 0
            && platform::automation::toLong(kopf.asArray().at(2)) < 0
            && !m_protokoll->gespeichert.contains(m_dateiName))
            m_protokoll->gespeichert << m_dateiName;
    } else if (ist(member, "CreateObject") && platform::automation::toText(argument(0)) == QLatin1String("Session")) {
        // The new session is wrapped as well, sharing the record, so its calls are seen too. The
        // first one made through this object is "S1", the next "S2".
        m_ziel->invoke(member, kind, args);
        args.result = Variant(ObjectRef(std::make_shared<LeserSitzung>(platform::automation::objectOf(args.result),
            m_protokoll,
            QStringLiteral("S") + QString::number(++m_extraZähler))));
    } else if (ist(member, "SessionAnmelden") && m_name != QLatin1String("lokal")) {
        // Gives for instance "Session|Id|DateiTransfer"; the middle part tells only whether the id
        // of the local session was passed. The local session's own logon is not recorded and falls
        // through to the last branch.
        m_protokoll->anmeldungen << platform::automation::toText(argument(0)) + QLatin1Char('|')
                + (platform::automation::toText(argument(1)) == m_protokoll->sitzungsId ? QStringLiteral("Id")
                                                                                        : QStringLiteral("falsch"))
                + QLatin1Char('|') + platform::automation::toText(argument(2));
        m_ziel->invoke(member, kind, args);
    } else if (ist(member, "SessionAbmelden") && m_name != QLatin1String("lokal")) {
        ++m_protokoll->abmeldungen;
        m_ziel->invoke(member, kind, args);
    } else if (ist(member, "DokumentAusgabe")) {
        // Names accumulate, but only the parameters of the latest output are kept.
        m_protokoll->dokumentAusgaben << platform::automation::toText(argument(0));
        m_protokoll->letzteDokumentParameter = argument(1);
        args.result = Variant();
    } else if (ist(member, "DialogArbeitsplatzBeenden")) {
        ++m_protokoll->arbeitsplatzBeendet;
        args.result = Variant();
    } else {
        m_ziel->invoke(member, kind, args);
    }
}

} // namespace dateitransfertest
