// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/server/auftrag_bedingung.h"

#include "platform/automation/safe_array.h"
#include "platform/server/tabellen_objekt.h"

#include <QRegularExpression>

namespace platform::server
{

using platform::automation::SafeArray;
using platform::automation::Variant;

// Sorts an order's condition text into one of three forms: the login form is tried first, then
// nine bare digits, and only what is left goes to the condition parser. The check of an order's
// parameters runs the same function over the texts it finds and drops the result, as it only wants
// the error for an unreadable text.
Auftragsauswahl auftragsAuswahl(const QString& text)
{
    const QString t = text.trimmed();
    if (t.startsWith(QLatin1String("BEN:"), Qt::CaseInsensitive)) {
        const QString login = t.mid(4).trimmed();
        if (login.isEmpty() || login.contains(QLatin1Char(' ')) || login.contains(QLatin1Char('\'')))
            serverFehler(QStringLiteral("Die Benutzerangabe ") + t + QStringLiteral(" des Auftrags ist ungültig."));
        return {login, std::nullopt, {}};
    }
    // The cut-off orders of a client name the hospital group that sends for it by its IK alone.
    static const QRegularExpression neunZiffern(QStringLiteral("^\\d{9}$"));
    if (neunZiffern.match(t).hasMatch())
        return {std::nullopt, t, {}};
    return {std::nullopt, std::nullopt, bedingungLesen(t)};
}

void auftragsParameterPrüfen(const Variant& parameter)
{
    if (!parameter.isArray())
        return;
    const SafeArray äußere = parameter.asArray();
    for (qint32 i = äußere.lowerBound(); i <= äußere.upperBound(); ++i) {
        if (!äußere.at(i).isArray())
            continue;
        const SafeArray p = äußere.at(i).asArray();
        // Each row brings its own bounds, so 3 and 4 are tested before the access; blank texts and
        // values other than strings are passed over.
        for (qint32 k : {3, 4})
            if (k >= p.lowerBound() && k <= p.upperBound() && p.at(k).isString()
                && !p.at(k).asString().trimmed().isEmpty())
                auftragsAuswahl(p.at(k).asString());
    }
}

} // namespace platform::server
