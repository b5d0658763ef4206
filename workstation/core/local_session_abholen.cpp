// SPDX-License-Identifier: GPL-3.0-or-later
// Fetching with confirmation through LocalSession: every dialog's LocalSession object shares the
// workstation's one server session, so the workstation keeps which object fetched which file
// unconfirmed. Only that object confirms or hands it back, no other gets it, and the files it
// has not confirmed when it ends (its dialog closed or died) are handed back to the server.
#include "framework/base/fehlernummern.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/os/event_log.h"
#include "workstation/core/arbeitsplatz.h"
#include "workstation/core/local_session.h"

#include <optional>

namespace workstation
{

using namespace platform::automation;

namespace
{

enum class Abholung { Keine, Abholen, Zurückgeben, Bestätigen };

Abholung abholungVon(const QString& member)
{
    const QString k = memberKey(member);
    if (k == memberKey(QStringLiteral("DateiAbholen")))
        return Abholung::Abholen;
    if (k == memberKey(QStringLiteral("DateiZurückgeben")))
        return Abholung::Zurückgeben;
    if (k == memberKey(QStringLiteral("DateiAbholenBestätigen")))
        return Abholung::Bestätigen;
    return Abholung::Keine;
}

/// The file number of the call, as the server reads it; none for a value it refuses itself.
std::optional<qint32> dateiNummer(const Args& args)
{
    if (args.positional.empty())
        return std::nullopt;
    try {
        return toLong(coerce(Variant(toText(args.positional.front()).trimmed()), VarType::Long));
    } catch (const AutomationError& fehler) {
        framework::base::kalVORITesHilfe::UmwandlungOderProtokoll(fehler, QStringLiteral("Dateinummer"));
        return std::nullopt;
    }
}

} // namespace

Variant LocalSession::AbholenMitBestätigung()
{
    return Variant(m_abholenMitBestätigung);
}

void LocalSession::AbholenMitBestätigungSetzen(const Variant& wert)
{
    m_abholenMitBestätigung = toBoolean(wert);
}

void LocalSession::vorAbholung(const QString& member, const Args& args)
{
    const Abholung art = abholungVon(member);
    if (art == Abholung::Keine)
        return;
    const std::optional<qint32> nr = dateiNummer(args);
    if (!nr)
        return;
    const auto offen = m_ap.unbestätigteAbholungen.find(*nr);
    if (offen != m_ap.unbestätigteAbholungen.end() && offen->second != this) {
        const QString datei = QStringLiteral("Die Datei ") + QString::number(*nr);
        switch (art) {
        case Abholung::Abholen:
            throw AutomationError(-90000, datei + QStringLiteral(" ist nicht zum Abholen bereit."));
        case Abholung::Zurückgeben:
            throw AutomationError(-90000,
                datei + QStringLiteral(" wurde in dieser Sitzung nicht abgeholt und kann nicht zurückgegeben werden."));
        case Abholung::Bestätigen:
            throw AutomationError(-90000,
                datei + QStringLiteral(" wurde in dieser Sitzung nicht abgeholt und kann nicht bestätigt werden."));
        case Abholung::Keine:
            break;
        }
    }
}

void LocalSession::abholenVorbereiten(const QString& member)
{
    if (abholungVon(member) == Abholung::Abholen)
        m_ap.abholenMitBestätigungSetzen(m_abholenMitBestätigung);
}

void LocalSession::nachAbholung(const QString& member, const Args& args)
{
    const Abholung art = abholungVon(member);
    const std::optional<qint32> nr = art == Abholung::Keine ? std::nullopt : dateiNummer(args);
    if (!nr)
        return;
    if (art == Abholung::Abholen) {
        if (m_abholenMitBestätigung)
            m_ap.unbestätigteAbholungen.try_emplace(*nr, this);
        return;
    }
    const auto offen = m_ap.unbestätigteAbholungen.find(*nr);
    if (offen != m_ap.unbestätigteAbholungen.end() && offen->second == this)
        m_ap.unbestätigteAbholungen.erase(offen);
}

void LocalSession::offeneAbholungenZurückgeben() noexcept
{
    for (auto it = m_ap.unbestätigteAbholungen.begin(); it != m_ap.unbestätigteAbholungen.end();) {
        if (it->second != this) {
            ++it;
            continue;
        }
        try {
            m_ap.serverMethode(QStringLiteral("DateiZurückgeben"), {Variant(QString::number(it->first))});
        } catch (...) {
            platform::os::ausnahmeProtokollieren(QStringLiteral("DateiZurückgeben"));
            // The server makes it ready when the workstation's session ends.
        }
        it = m_ap.unbestätigteAbholungen.erase(it);
    }
}

} // namespace workstation
