// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Invoices for the benchmarks, written through the stand-in running in this process.

#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/server.h"

#include <QSqlQuery>

namespace rechnungbench
{

using namespace platform::automation;

/// A session of ADMIN on the stand-in running in this process.
inline ObjectRef sitzung()
{
    QString kennwort;
    for (const auto& k : platform::server::Server::instanz().demoKennwörter())
        if (k.benutzer == QLatin1String("ADMIN"))
            kennwort = k.kennwort;
    const ObjectRef s = ClassRegistry::instance().createObject(QStringLiteral("kalVORITesServer.Session"));
    callMethod(s, QStringLiteral("SessionAnmelden"), {Variant("ADMIN"), Variant(kennwort), Variant("Benchmark")});
    return s;
}

inline ObjectRef nachrichtObjekt(const ObjectRef& s)
{
    Args neu {Variant("Nachricht"), Variant(false), Variant(false)};
    neu.markByRef(2);
    return objectOf(invoke(s, QStringLiteral("CreateObject"), InvokeKind::Method, neu));
}

/// The demo's first RECH16 invoice.
inline qint32 demoRechnung()
{
    QSqlQuery q = platform::server::Server::instanz().db().ausführen(
        QStringLiteral("SELECT MIN(\"Nummer\") FROM \"Nachricht\" WHERE \"NachrichtenKennung\" = 'RECH16'"));
    return q.next() ? q.value(0).toInt() : 0;
}

/// A copy of the demo invoice on its case: its fee lines repeated to `entgelte` lines, the invoice
/// number made its own by `zähler`. Answers the new message's number.
inline qint32 rechnungKopieren(const ObjectRef& n, qint32 vorlage, int entgelte, int zähler)
{
    Args lesen;
    const char* const felder[] = {"Segmente", "NachrichtenTypVariante", "FallNr", "FallNrKK", "Herkunft", "Empfänger"};
    lesen.name(QStringLiteral("Nummer"), Variant(vorlage), true);
    for (const char* f : felder)
        lesen.name(QString::fromUtf8(f), Variant(), true);
    invoke(n, QStringLiteral("NachrichtLesen"), InvokeKind::Method, lesen);
    const SafeArray alt = lesen.named[1].value.asArray();
    SafeArray neu = SafeArray::of({Variant::null()});
    Variant ent;
    for (qint32 i = 1; i <= alt.upperBound(); ++i) {
        Variant s = alt.at(i);
        const QString tag = toText(s.asArray().at(1));
        if (tag == QLatin1String("ENT")) {
            if (ent.isEmpty())
                ent = s;
            continue;
        }
        if (tag == QLatin1String("REC"))
            s.array().set(2, Variant(QStringLiteral("B301-%1").arg(zähler, 4, 10, QLatin1Char('0'))));
        neu.append(s);
    }
    for (int i = 0; i < entgelte; ++i)
        neu.append(ent);
    Args schreiben;
    schreiben.name(QStringLiteral("Nummer"), Variant(0), true);
    for (size_t i = 1; i < lesen.named.size(); ++i)
        schreiben.name(lesen.named[i].name, i == 1 ? Variant(neu) : lesen.named[i].value);
    schreiben.name(QStringLiteral("NachrichtStatus"), Variant(QStringLiteral("M")));
    invoke(n, QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, schreiben);
    return toLong(schreiben.named[0].value);
}

} // namespace rechnungbench
