// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/overviews/dispatch_log/multikopie.h"

#include "framework/base/little_helpers.h"

namespace versand
{

namespace
{
using framework::base::littleHelpers::NurZiffern;
} // namespace

QString VKZAusEingabe(const QString& eingabe)
{
    const QString t = eingabe.trimmed();
    // Processing codes count in tens ("10", "20", "30"): a single digit is their first digit.
    return NurZiffern(t) ? QString(t + QStringLiteral("00")).left(2) : QStringLiteral("10");
}

QString LfdNrAusEingabe(const QString& eingabe)
{
    const QString t = eingabe.trimmed();
    return NurZiffern(t) ? QString(QStringLiteral("00") + t).right(2) : QStringLiteral("01");
}

QString IKAusEingabe(const QString& eingabe)
{
    const QString t = eingabe.trimmed();
    return NurZiffern(t) ? t : QString();
}

std::vector<KopierÄnderung> KopierÄnderungen(const QString& verfahren, const KopierEintrag& e)
{
    const QString ik = e.empfängerIK.left(9);
    if (verfahren == QStringLiteral("§301 Abs 1 SGB V"))
        return {{QStringLiteral("FKT"), e.lfdNr, 3}, {QStringLiteral("FKT"), e.vkz, 2}, {QStringLiteral("FKT"), ik, 5}};
    if (verfahren == QStringLiteral("§301 Abs 4 SGB V"))
        return {
            {QStringLiteral("4BGM"), e.vkz, 4}, {QStringLiteral("4RFNG"), e.vkz, 4}, {QStringLiteral("4PNMR"), ik, 6}};
    // Elements 7 and 8 of the function segment take the receiver IK like the other procedures' IK
    // elements, not the entry's description.
    if (verfahren == QStringLiteral("§302 SGB V"))
        return {{QStringLiteral("6FKT5"), ik, 7},
            {QStringLiteral("6FKT5"), ik, 8},
            {QStringLiteral("6FKT5"), e.vkz, 2},
            {QStringLiteral("6INV2"), e.lfdNr, 6}};
    if (verfahren == QStringLiteral("§105 SGB XI"))
        return {{QStringLiteral("7FKT5"), ik, 7},
            {QStringLiteral("7FKT5"), ik, 8},
            {QStringLiteral("7FKT5"), e.vkz, 2},
            {QStringLiteral("7REC2"), e.lfdNr, 3}};
    return {};
}

} // namespace versand
