// SPDX-License-Identifier: GPL-3.0-or-later
// For benchmarks beside the stand-in running in their own process: the demo installation's ADMIN
// logged on for the benchmark, and the server objects the measured calls go to.
#pragma once

#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/server/server.h"

#include <QLatin1String>
#include <QString>

namespace tessaro::bench
{

/// The ADMIN password of the running stand-in's demo installation.
inline QString adminKennwort()
{
    for (const auto& k : platform::server::Server::instanz().demoKennwörter())
        if (k.benutzer == QLatin1String("ADMIN"))
            return k.kennwort;
    return {};
}

/// A session of the running stand-in, logged on as ADMIN for the program "Benchmark".
inline platform::automation::ObjectRef adminSitzung()
{
    using platform::automation::Variant;
    const platform::automation::ObjectRef s
        = platform::automation::ClassRegistry::instance().createObject(QStringLiteral("kalVORITesServer.Session"));
    platform::automation::callMethod(
        s, QStringLiteral("SessionAnmelden"), {Variant("ADMIN"), Variant(adminKennwort()), Variant("Benchmark")});
    return s;
}

/// A new server object of `klasse`, created in `sitzung`.
inline platform::automation::ObjectRef objektErzeugen(
    const platform::automation::ObjectRef& sitzung, const QString& klasse)
{
    using namespace platform::automation;
    Args neu {Variant(klasse), Variant(false), Variant(false)};
    neu.markByRef(2);
    return objectOf(invoke(sitzung, QStringLiteral("CreateObject"), InvokeKind::Method, neu));
}

} // namespace tessaro::bench
