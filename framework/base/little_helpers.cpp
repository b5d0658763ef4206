// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/base/little_helpers.h"

#include <QStringList>

namespace framework::base::littleHelpers
{

bool IPAdresseGültig(const QString& text)
{
    const QStringList teile = text.split(QLatin1Char('.'));
    QStringList belegt;
    for (const QString& t : teile)
        if (!t.trimmed().isEmpty())
            belegt << t;
    // Anything but four dotted parts is a host name.
    if (teile.size() != 4 || belegt.size() < 4)
        return true;
    for (const QString& t : belegt) {
        bool ok = false;
        const int n = t.trimmed().toInt(&ok);
        if (!ok || n < 0 || n > 255)
            return false;
    }
    return true;
}

bool IPAdresseUndPortGültig(const QString& text, const QString& trenner)
{
    if (trenner.isEmpty())
        return false;
    const qsizetype i = text.indexOf(trenner);
    if (i < 0)
        return false;
    const QString adresse = text.left(i).trimmed();
    if (adresse.isEmpty() || !IPAdresseGültig(adresse))
        return false;
    bool ok = false;
    const QString port = text.mid(i + trenner.size()).trimmed();
    const qlonglong nummer = port.toLongLong(&ok);
    return ok && !port.startsWith(QLatin1Char('-')) && nummer <= 2147483647LL;
}

} // namespace framework::base::littleHelpers
