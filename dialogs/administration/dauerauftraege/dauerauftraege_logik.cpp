// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/administration/dauerauftraege/dauerauftraege_logik.h"

#include "platform/automation/safe_array.h"

#include <vector>

namespace DauerauftraegeLogik
{

// Turns dialog texts into the forms used elsewhere: a search condition with or without the lock
// filter, a printer parameter and an array of lines. The three functions share no state. A filter
// already present is never added twice.
QString SuchtextAktivAnpassen(const QString& suchtext, bool aktiv)
{
    const QString gleich = QStringLiteral("SperrKennzeichen = False");
    const QString undNicht = QStringLiteral(" AND NOT SperrKennzeichen");
    QString text = suchtext;
    if (!aktiv) {
        if (const qsizetype i = text.indexOf(gleich); i >= 0)
            text.remove(i, gleich.size());
        else if (const qsizetype j = text.indexOf(undNicht); j >= 0)
            text.remove(j, undNicht.size());
        return text;
    }
    if (text.contains(QLatin1String("SperrKennzeichen")))
        return text;
    return text.isEmpty() ? gleich : text + undNicht;
}

// Cuts the printer text at "  --  (", so "Laser  --  (Raum 2)" becomes "Laser". Two services,
// compared regardless of case, get "DR:" in front.
QString DruckerParameter(const QString& druckerText, const QString& serviceKennung)
{
    QString drucker = druckerText;
    if (const qsizetype i = drucker.indexOf(QLatin1String("  --  (")); i >= 0)
        drucker.truncate(i);
    const QString service = serviceKennung.toUpper();
    if (service == QLatin1String("FORMULARE_3011") || service == QLatin1String("IP_KP_SENDEPROTOKOLL_DRUCKEN"))
        drucker.prepend(QStringLiteral("DR:"));
    return drucker;
}

// Lines count from 1, as slot 0 stays empty; empty text yields that slot alone.
platform::automation::Variant JetztParameter(const QString& text)
{
    using platform::automation::Variant;
    const QString ende = QStringLiteral("\r\n");
    // A closing line break is ensured, so the loop finds the last line too.
    QString rest = text.endsWith(ende) ? text : text + ende;
    std::vector<Variant> zeilen {Variant()};
    if (!text.isEmpty())
        for (qsizetype i = rest.indexOf(ende); i >= 0; i = rest.indexOf(ende)) {
            zeilen.emplace_back(rest.left(i));
            rest = rest.mid(i + 2);
            // A remainder of one blank line ends the list: "a\r\n \r\n" gives only "a". Blank
            // lines between others are kept.
            QString ohneBlanks = rest;
            ohneBlanks.remove(QLatin1Char(' '));
            if (ohneBlanks == ende)
                break;
        }
    return Variant(platform::automation::SafeArray::of(zeilen));
}

} // namespace DauerauftraegeLogik
