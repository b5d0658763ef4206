// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialog/client_konfig_quelle.h"

#include "framework/base/clnt_konfig.h"
#include "framework/base/helfer_verzeichnis_datei.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"

#include <QDebug>

#include <future>

namespace framework::dialog
{

using framework::base::ClntKonfig;
using framework::base::KonfigVarRef;
using platform::automation::AutomationError;
using platform::automation::Variant;

namespace
{

/// The settings of the client configuration by the names the framework asks for.
const std::pair<const char*, KonfigVarRef ClntKonfig::*> kEinstellungen[] = {
    {"UseLocalAppData", &ClntKonfig::UseLocalAppData},
    {"InstallationsVerzeichnis", &ClntKonfig::InstallationsVerzeichnis},
    {"KonfigurationServer", &ClntKonfig::KonfigurationServer},
    {"ProgrammVerzeichnisClient", &ClntKonfig::ProgrammVerzeichnisClient},
    {"UpdateVerzeichnis", &ClntKonfig::UpdateVerzeichnis},
    {"DebugVerzeichnis", &ClntKonfig::DebugVerzeichnis},
    {"UserName", &ClntKonfig::UserName},
    {"ServerName", &ClntKonfig::ServerName},
    {"ServerNameGlobal", &ClntKonfig::ServerNameGlobal},
    {"ServerHistory", &ClntKonfig::ServerHistory},
    {"ServerDAVerzeichnis", &ClntKonfig::ServerDAVerzeichnis},
    {"ServerProtokoll", &ClntKonfig::ServerProtokoll},
    {"DateienVerzeichnis", &ClntKonfig::DateienVerzeichnis},
    {"KeinCorbaDotNet", &ClntKonfig::KeinCorbaDotNet},
    {"OpenOfficePort", &ClntKonfig::OpenOfficePort},
    {"AMDAnzeigen", &ClntKonfig::AMDAnzeigen},
    {"SchluesselDatei", &ClntKonfig::SchluesselDatei},
    {"ServiceKennwort", &ClntKonfig::ServiceKennwort},
    {"NutzerBereich", &ClntKonfig::NutzerBereich},
    {"EinrichtungsTyp", &ClntKonfig::EinrichtungsTyp},
    {"NutzArt", &ClntKonfig::NutzArt},
    {"ProduktArt", &ClntKonfig::ProduktArt},
    {"Version", &ClntKonfig::Version},
    {"VersionDatum", &ClntKonfig::VersionDatum},
};

QString schlüssel(const QString& name)
{
    return platform::automation::memberKey(name);
}

std::shared_ptr<KonfigQuelle> konfigLesen(const QString& programmVerzeichnis)
{
    try {
        return std::make_shared<ClntKonfigQuelle>(std::make_shared<ClntKonfig>(programmVerzeichnis));
    } catch (const AutomationError& fehler) {
        qWarning().noquote() << QStringLiteral("Client-Konfiguration nicht lesbar: %1").arg(fehler.description());
        return std::make_shared<SpeicherKonfig>();
    }
}

/// The configuration read on a thread of its own while the program starts, with the program
/// folder it was read for. Only the main thread starts, takes or drops it.
struct KonfigVorab
{
    QString programmVerzeichnis;
    std::future<std::shared_ptr<KonfigQuelle>> konfig;
};

KonfigVorab& konfigVorab()
{
    // Never destroyed: a read still running when the statics end is waited for in its drop.
    static auto* v = new KonfigVorab;
    return *v;
}

} // namespace

ClntKonfigQuelle::ClntKonfigQuelle(std::shared_ptr<ClntKonfig> konfig)
    : m_konfig(std::move(konfig))
{ }

ClntKonfigQuelle::~ClntKonfigQuelle() = default;

QString ClntKonfigQuelle::wert(const QString& name) const
{
    const QString gesetzt = m_gesetzt.wert(name);
    if (!gesetzt.isEmpty())
        return gesetzt;
    for (const auto& [einstellung, mitglied] : kEinstellungen) {
        if (schlüssel(QString::fromUtf8(einstellung)) != schlüssel(name))
            continue;
        const KonfigVarRef& var = (*m_konfig).*mitglied;
        if (!var)
            return {};
        try {
            const Variant v = var->Value();
            return v.isNull() || v.isEmpty() || v.isMissing() ? QString() : platform::automation::toText(v);
        } catch (const AutomationError& fehler) {
            qWarning().noquote() << QStringLiteral("Einstellung %1 nicht lesbar: %2").arg(name, fehler.description());
            return {};
        }
    }
    return {};
}

void ClntKonfigQuelle::setzen(const QString& name, const Variant& wert)
{
    m_gesetzt.setzen(name, wert);
}

std::shared_ptr<KonfigQuelle> InstallationsKonfig(const QString& programmVerzeichnis)
{
    KonfigVorab& v = konfigVorab();
    if (v.konfig.valid()) {
        std::shared_ptr<KonfigQuelle> vorab = v.konfig.get();
        // Read for another folder (the program named its own since): read anew.
        const QString ordner = programmVerzeichnis.isEmpty()
            ? framework::base::HelferVerzeichnisDatei::ProgrammVerzeichnis()
            : programmVerzeichnis;
        if (ordner == std::exchange(v.programmVerzeichnis, QString()))
            return vorab;
    }
    return konfigLesen(programmVerzeichnis);
}

void InstallationsKonfigVorlesen()
{
    KonfigVorab& v = konfigVorab();
    if (v.konfig.valid())
        return;
    // The folder as the main thread names it now, handed over: the read names it the same way.
    v.programmVerzeichnis = framework::base::HelferVerzeichnisDatei::ProgrammVerzeichnis();
    v.konfig = std::async(std::launch::async, konfigLesen, v.programmVerzeichnis);
}

void InstallationsKonfigVorabVerwerfen()
{
    KonfigVorab& v = konfigVorab();
    if (v.konfig.valid())
        v.konfig.get();
    v.programmVerzeichnis.clear();
}

} // namespace framework::dialog
