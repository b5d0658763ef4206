// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialog/start_parameter.h"

namespace framework::dialog::kalVORITesDialog
{

namespace
{

// Works on the command line as one text: the arguments are joined, and start parameters and the
// second-instance permission are found by searching for markers in it.
const QString MehrfachMarke = QStringLiteral("-MULTIPLE CALL");
const QString ClientMarke = QStringLiteral("-KALVORI TESSARO CLIENT");

} // namespace

QString BefehlszeileZusammensetzen(const QStringList& argumente)
{
    // The single blank lets a marker that arrived split, as "-MULTIPLE" and "CALL", match again.
    return argumente.join(QLatin1Char(' '));
}

QString StartParameterLesen(const QString& befehlszeile)
{
    const QString zeile = befehlszeile.trimmed();
    const qsizetype marke = zeile.indexOf(QLatin1String("-P:"), 0, Qt::CaseInsensitive);
    if (marke < 0)
        return {};
    QString parameter = zeile.mid(marke + 3);
    parameter.remove(MehrfachMarke, Qt::CaseInsensitive);
    parameter.remove(ClientMarke, Qt::CaseInsensitive);
    // "-p:A=1 -Multiple Call" gives "A=1 "; a bare "-P:" gives one blank, unlike the empty text
    // without it.
    return parameter.trimmed() + QLatin1Char(' ');
}

bool MehrfachAufrufErlaubt(const QString& befehlszeile)
{
    return befehlszeile.trimmed().contains(MehrfachMarke, Qt::CaseInsensitive);
}

} // namespace framework::dialog::kalVORITesDialog
