// SPDX-License-Identifier: GPL-3.0-or-later
// The list of connected client installations that the session list carries in its element 0.
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/server/session_intern.h"
#include "platform/server/status_klassen.h"

#include <QDir>

namespace platform::server
{

using namespace platform::automation;
using intern::text;

Variant clientListe(const std::vector<Variant>& sitzungen)
{
    const QString version = QStringLiteral("4.20.0 #01.03.2026");
    SafeArray kopf = intern::liste(4);
    kopf(0) = SafeArray::of({Variant::null(),
        Variant(qEnvironmentVariable("USER", QStringLiteral("tessaro"))),
        Variant(QDir::toNativeSeparators(QDir::tempPath()) + QDir::separator())});
    kopf(1) = Variant(QStringLiteral("Server Update ausgeführt am: 01.03.2026 06:00:00"));
    kopf(2) = Variant(QStringLiteral("Client Versorgen ausgeführt am: 01.03.2026 06:30:00"));
    // The program texts stand from character 29 on.
    kopf(3) = Variant(QStringLiteral("KTS ClientExe(Server)  ....:") + version);
    kopf(4) = Variant(QStringLiteral("KTS ClientExe(Vorlage) ....:") + version);
    std::vector<Variant> clients;
    QStringList rechner;
    for (const Variant& z : sitzungen) {
        const SafeArray& s = z.asArray();
        const QString name = text(s.at(3));
        if (rechner.contains(name, Qt::CaseInsensitive))
            continue;
        rechner << name;
        clients.push_back(SafeArray::of({Variant::null(),
            Variant(name),
            s.at(5),
            Variant(QStringLiteral("Update:AUTO ") + version + QStringLiteral(" # User:") + text(s.at(2)))}));
    }
    SafeArray liste = intern::liste(qint32(clients.size()));
    liste(0) = Variant(kopf);
    for (size_t i = 0; i < clients.size(); ++i)
        liste(qint32(i + 1)) = clients[i];
    return Variant(liste);
}

} // namespace platform::server
