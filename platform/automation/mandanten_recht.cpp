// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/automation/mandanten_recht.h"

#include <algorithm>
#include <limits>

namespace platform::automation
{

// Parses a client right text into a flag and a list of distinct numbers, and answers questions
// about them. The parser calls the membership test here to drop duplicates, so the list keeps
// first-seen order.
bool MandantenRecht::nennt(qint32 nummer) const
{
    return std::find(nummern.begin(), nummern.end(), nummer) != nummern.end();
}

bool MandantenRecht::erlaubt(qint32 nummer) const
{
    return alle || nennt(nummer);
}

QStringList MandantenRecht::nummernTexte() const
{
    QStringList t;
    for (qint32 n : nummern)
        t << QString::number(n);
    return t;
}

QString MandantenRecht::nummernListe() const
{
    return nummernTexte().join(QStringLiteral(", "));
}

MandantenRecht MandantenRechtLesen(const QString& recht)
{
    MandantenRecht r;
    r.alle = recht.contains(QLatin1String("ALL"), Qt::CaseInsensitive);
    qint64 zahl = 0;
    bool inZahl = false;
    bool zuGroß = false;
    // Closes a run of digits; between runs it changes nothing, so consecutive separators add no
    // number.
    const auto zahlEnde = [&] {
        if (inZahl && !zuGroß && !r.nennt(qint32(zahl)))
            r.nummern.push_back(qint32(zahl));
        inZahl = zuGroß = false;
        zahl = 0;
    };
    for (const QChar c : recht) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            zahlEnde();
            continue;
        }
        inZahl = true;
        zahl = zahl * 10 + (c.unicode() - '0');
        // 2147483648 is already too large. Resetting the value keeps a long run from overflowing
        // 64 bits, while the flag rejects the whole run.
        if (zahl > std::numeric_limits<qint32>::max()) {
            zuGroß = true;
            zahl = 0;
        }
    }
    zahlEnde();
    return r;
}

} // namespace platform::automation
