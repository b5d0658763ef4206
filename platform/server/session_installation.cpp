// SPDX-License-Identifier: GPL-3.0-or-later
// The installation's configuration values, and the user's identity and rights, that a dialog
// reads at its start, each in one call.
#include "platform/automation/automation_error.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/automation/sitzungs_werte.h"
#include "platform/server/session.h"
#include "platform/server/session_intern.h"

#include <utility>

namespace platform::server
{

using namespace platform::automation;

Variant Session::InstallationsWerte(const Variant& namen)
{
    using Leser = Variant (Session::*)();
    static const std::pair<const char*, Leser> werte[] = {
        {"NutzerBereich", &Session::NutzerBereich},
        {"EinrichtungsTyp", &Session::EinrichtungsTyp},
        {"NutzArt", &Session::NutzArt},
        {"ProduktArt", &Session::ProduktArt},
        {"Version", &Session::Version},
        {"VersionDatum", &Session::VersionDatum},
    };
    // Before the login the login window reads the values one by one; this is for the dialogs.
    angemeldet();
    if (!namen.isArray() || namen.asArray().dimensions() != 1)
        throw AutomationError(-90000,
            QStringLiteral("Die Namen der Installationswerte sind keine Liste."),
            QStringLiteral("kalVORITesServer.Session"));
    const SafeArray& liste = namen.asArray();
    SafeArray antwort(liste.lowerBound(), liste.upperBound());
    for (qint32 i = liste.lowerBound(); i <= liste.upperBound(); ++i) {
        const QString name = intern::text(liste.at(i));
        Leser leser = nullptr;
        for (const auto& [wertName, funktion] : werte)
            if (memberKey(QString::fromUtf8(wertName)) == memberKey(name))
                leser = funktion;
        if (!leser)
            throw AutomationError(-90000,
                QStringLiteral("Der Installationswert ") + name + QStringLiteral(" ist nicht bekannt."),
                QStringLiteral("kalVORITesServer.Session"));
        antwort(i) = (this->*leser)();
    }
    return antwort;
}

Variant Session::SitzungsWerte(const Variant& namen)
{
    angemeldet();
    return sitzungsWerteLesen(namen, QStringLiteral("kalVORITesServer.Session"), [this](const QString& name) {
        // Read as on its own, within this call (the session's call lock is held already).
        Args args;
        DeclaredObject<Session>::invoke(name, InvokeKind::PropertyGet, args);
        return args.result;
    });
}

} // namespace platform::server
