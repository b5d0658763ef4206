// SPDX-License-Identifier: GPL-3.0-or-later
// The insurer-case rules of the case dialog: the grid's case number and role texts, the IK test
// and where a message's head segment keeps its IKs.
#include "dialogs/hospital/fall_krankenhaus/fall_kk_regeln.h"

#include <QStringList>

namespace fallkh
{

QString FallNrKKAnzeige(
    const QString& fallNrKK, const QString& versichertenNr, const QString& berechtigtennummer, const QString& massnahme)
{
    if (!fallNrKK.isEmpty())
        return fallNrKK;
    if (versichertenNr.isEmpty() || berechtigtennummer.isEmpty() || massnahme.isEmpty())
        return {};
    return QStringLiteral("Az.: ") + versichertenNr + berechtigtennummer.right(1) + massnahme.right(2);
}

QString FunktionAnzeige(const QString& funktion, const QString& rolle, const QString& kostenträgerFunktion)
{
    if (funktion == QLatin1String("RV") || funktion == QLatin1String("KV"))
        return (rolle == QLatin1String("2") ? QStringLiteral("Beauftragte Stelle") : QStringLiteral("Kostenträger"))
            + QStringLiteral(" (") + funktion + QLatin1Char(')');
    return kostenträgerFunktion;
}

QString KostenträgerTypText(const QString& typ)
{
    if (typ == QLatin1String("KK"))
        return QStringLiteral("Krankenkasse");
    if (typ == QLatin1String("BS"))
        return QStringLiteral("Beauftragte Stelle");
    return typ;
}

bool IstIK(const QString& text)
{
    if (text.size() != 9)
        return false;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

std::optional<IKPositionen> IKPositionenDerNachricht(
    const QString& verfahren, const QString& kurzTyp, const QString& herkunft)
{
    if (verfahren == QStringLiteral("§301 Abs 1 SGB V") || verfahren == QLatin1String("PKV 301")) {
        // The insurer's messages name the insurer as sender: the hospital stands second.
        static const QStringList vonDerKasse {QStringLiteral("KOUB"),
            QStringLiteral("ZAHL"),
            QStringLiteral("PKOS"),
            QStringLiteral("PZAH"),
            QStringLiteral("ANFM"),
            QStringLiteral("SAMU"),
            QStringLiteral("ZAAO"),
            QStringLiteral("KAIN"),
            QStringLiteral("KANT")};
        if (vonDerKasse.contains(kurzTyp) || (kurzTyp == QLatin1String("FEHL") && herkunft != QLatin1String("KH")))
            return IKPositionen {5, 4};
        return IKPositionen {4, 5};
    }
    if (verfahren == QStringLiteral("§301 Abs 4 SGB V XML"))
        return IKPositionen {7, 5};
    return std::nullopt;
}

} // namespace fallkh
