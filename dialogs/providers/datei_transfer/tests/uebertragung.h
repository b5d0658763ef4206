// SPDX-License-Identifier: GPL-3.0-or-later
// Transfer files of the demo installation for the tests and the benchmark.
#pragma once

#include <QByteArray>
#include <QString>

namespace dateitransfertest
{

/// A §301 interchange of admission messages from the demo client 260100013; message
/// `fehlerhaft` has a sequence number that is no number (two findings at one field), or with
/// `syntax` an unknown segment (the file cannot be stored).
inline QByteArray übertragung(int anzahl, int fehlerhaft = 0, bool syntax = false)
{
    QString t = QStringLiteral("UNB+UNOC:3+260100013+101000015+261219:0830+4711'\r\n");
    for (int i = 1; i <= anzahl; ++i) {
        const QString ref = QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0'));
        const bool falsch = i == fehlerhaft;
        t += QStringLiteral("UNH+") + ref + QStringLiteral("+AUFN:13:000:00'\r\nFKT+10+")
            + (falsch && !syntax ? QStringLiteral("ABC") : QStringLiteral("01"))
            + QStringLiteral("+260100013+101000015'\r\n") + (falsch && syntax ? QStringLiteral("XYZ+1'") : QString())
            + QStringLiteral("NAD+Muster+Max+M'\r\nUNT+") + QString::number(falsch && syntax ? 5 : 4) + QLatin1Char('+')
            + ref + QStringLiteral("'\r\n");
    }
    t += QStringLiteral("UNZ+%1+4711'\r\n").arg(anzahl);
    return t.toLatin1();
}

} // namespace dateitransfertest
