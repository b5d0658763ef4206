// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/hospital/section301/start_parameter_301.h"

#include "framework/message/dialog_nachricht.h"

namespace section301
{

namespace N = framework::message::KALVORITesDialogNachricht;

QString StartIK(const QString& parameter, const QString& marke)
{
    const qsizetype i = parameter.indexOf(marke);
    if (i < 0)
        return {};
    // The nine characters after the mark, as they stand: the IK box and its checks show the
    // user an IK that is none.
    return parameter.mid(i + marke.size(), 9);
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
