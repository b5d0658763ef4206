// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/client_update/befehlszeile.h"

namespace tools::client_update
{

namespace
{
const QString kAlleModule = QStringLiteral("#ALLEMODULE#");
// Both markers are compared without regard to case; istStillerLauf looks for this one in an
// upper-cased line, so it must stay in capitals.
const QString kStill = QStringLiteral("#S#");
} // namespace

QString befehlszeileAlsText(const QStringList& argumente)
{
    return argumente.join(QLatin1Char(' '));
}

bool istStillerLauf(const QStringList& argumente)
{
    const QString zeile = befehlszeileAlsText(argumente).toUpper();
    // The added blanks let a first or last "/s" match: "-user=a /s" becomes " -USER=A /S ", while
    // "/sx" has no blank after the S.
    return (QLatin1Char(' ') + zeile + QLatin1Char(' ')).contains(QLatin1String(" /S ")) || zeile.contains(kStill);
}

bool enthältAlleModule(const QStringList& argumente)
{
    return befehlszeileAlsText(argumente).contains(kAlleModule, Qt::CaseInsensitive);
}

QStringList neustartArgumente(const QStringList& argumente)
{
    if (!enthältAlleModule(argumente))
        return argumente;
    QStringList neu;
    for (QString a : argumente) {
        // Removed before the split: "#ALLEMODULE##S#" leaves "#S#", which splits into two empty
        // parts and yields just "/register".
        a.remove(kAlleModule, Qt::CaseInsensitive);
        // " /register" in place of "#S#": the blank before it separates it as an argument.
        const QStringList teile = a.split(kStill, Qt::KeepEmptyParts, Qt::CaseInsensitive);
        // Each boundary between two parts stands for one "#S#", so "a#S#b" gives "a", "/register",
        // "b".
        for (qsizetype i = 0; i < teile.size(); ++i) {
            if (i > 0)
                neu.append(QStringLiteral("/register"));
            if (!teile.at(i).trimmed().isEmpty())
                neu.append(teile.at(i));
        }
    }
    return neu;
}

} // namespace tools::client_update
