// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/base/little_helpers.h"

#include <QStringList>

namespace framework::base::littleHelpers
{

bool IPAdresseUndPortGültig(const QString& text, const QString& trenner)
{
    if (trenner.isEmpty())
        return false;
    const qsizetype i = text.indexOf(trenner);
    if (i < 0)
        return false;
    const QStringList teile = text.left(i).trimmed().split(QLatin1Char('.'));
    if (teile.size() != 4)
        return false;
    for (const QString& t : teile) {
        bool ok = false;
        const int n = t.toInt(&ok);
        if (!ok || t.isEmpty() || n < 0 || n > 255)
            return false;
    }
    bool ok = false;
    const QString port = text.mid(i + trenner.size()).trimmed();
    port.toLongLong(&ok);
    return ok && !port.isEmpty() && !port.startsWith(QLatin1Char('-'));
}

} // namespace framework::base::littleHelpers
