// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/overviews/dispatch_log/varianten_liste.h"

#include "framework/base/konvertierung.h"
#include "platform/automation/coerce.h"

#include <algorithm>

namespace versand
{

QList<VarianteDerListe> VariantenNachVersion(const QList<VarianteDerListe>& varianten)
{
    QList<std::pair<QString, VarianteDerListe>> mitVersion;
    for (const VarianteDerListe& v : varianten) {
        if (v.kennung.contains(QLatin1String("GEN")))
            continue;
        const qint64 zahl
            = platform::automation::toLong(framework::base::kalVORITesKonvertierung::ZahlAusText(v.kennung.mid(6)));
        const QString version = QStringLiteral("%1").arg(zahl, 2, 10, QLatin1Char('0'));
        if (version <= QLatin1String("04"))
            continue;
        mitVersion.push_back({version, v});
    }
    std::stable_sort(
        mitVersion.begin(), mitVersion.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QList<VarianteDerListe> ergebnis;
    ergebnis.reserve(mitVersion.size());
    for (const auto& [version, v] : std::as_const(mitVersion))
        ergebnis.push_back(v);
    return ergebnis;
}

} // namespace versand
