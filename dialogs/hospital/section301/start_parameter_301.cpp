// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/hospital/section301/start_parameter_301.h"

#include "framework/message/dialog_nachricht.h"

#include <QRegularExpression>

namespace section301
{

namespace N = framework::message::KALVORITesDialogNachricht;

QString StartIK(const QString& parameter, const QString& marke)
{
    const qsizetype i = parameter.indexOf(marke);
    if (i < 0)
        return {};
    // An IK of the command line is taken only as nine digits.
    const QString wert = parameter.mid(i + marke.size(), 9);
    static const QRegularExpression neunZiffern(QStringLiteral("^\\d{9}$"));
    return neunZiffern.match(wert).hasMatch() ? wert : QString();
}

qint32 StartZiffern(const QString& parameter, const QString& marke)
{
    const qsizetype i = parameter.indexOf(marke);
    if (i < 0)
        return 0;
    qsizetype e = i + marke.size();
    QString ziffern;
    while (e < parameter.size() && parameter[e].isDigit())
        ziffern += parameter[e++];
    return ziffern.toInt();
}

int StartFallÜbernehmen(const QString& parameter)
{
    if (const qint32 fall = StartZiffern(parameter, QStringLiteral("-FKH")); fall > 0)
        N::Kopf.FallNr = fall;
    const qint32 fallKK = StartZiffern(parameter, QStringLiteral("-FKK"));
    if (fallKK <= 0)
        return 0;
    N::Kopf.FallNrKK = fallKK;
    N::StartFallNrKK = fallKK;
    bool ok = false;
    const int v = N::FallNachrichtenTyp(fallKK).trimmed().toInt(&ok);
    return ok && v >= 1 && v <= 16 ? v : 0;
}

} // namespace section301
