// SPDX-License-Identifier: GPL-3.0-or-later
// The differences between the two summary-statement programs, as one table.
#include "dialogs/providers/gesamtaufstellung302/gesamtaufstellung_art.h"

namespace gesamtaufstellung302
{

// Supplies the constant data by which one form class serves two programs. Each record is built on
// the first call, and later calls return a reference to the same static object, so frmDialog can
// keep it in m_art. The initialisers are positional and follow the member order of
// Gesamtaufstellungsart, so a reordered member there needs the same change in both records.
const Gesamtaufstellungsart& UnversionierteArt()
{
    static const Gesamtaufstellungsart art {QStringLiteral("otherprov_summary"),
        false,
        QStringLiteral("0"),
        {QStringLiteral("SLZA"),
            QStringLiteral("SLLA"),
            QStringLiteral("SLGA-R"),
            QStringLiteral("SLGA-L"),
            QStringLiteral("FEHL302")},
        6,
        0,
        3,
        QStringLiteral("übernehmen"),
        QStringLiteral("ändern"),
        QStringLiteral("löschen"),
        QStringLiteral("Fehlerbearbeitung über 'F3'"),
        QStringLiteral("RechSummen")};
    return art;
}

// Plain "SLLA" is not among these kinds, so a directly bound SLLA goes to AndereNachrichten here,
// while the unversioned record lists it as a case.
const Gesamtaufstellungsart& VersionierteArt()
{
    static const Gesamtaufstellungsart art {QStringLiteral("otherprov_summary_v3"),
        true,
        QStringLiteral("Nachrichtendialoge\\Nicht Fallbezogene Nachrichten.htm"),
        {QStringLiteral("SLLA03"),
            QStringLiteral("FEHL302"),
            QStringLiteral("SLLA04"),
            QStringLiteral("SLLA05"),
            QStringLiteral("SLLA06A"),
            QStringLiteral("SLLA06B"),
            QStringLiteral("SLLA06C"),
            QStringLiteral("SLLA06D"),
            QStringLiteral("SLLA06E"),
            QStringLiteral("SLLA06F"),
            QStringLiteral("SLLA06")},
        9,
        8,
        2,
        QStringLiteral("&Übernehmen"),
        QStringLiteral("&Ändern"),
        QStringLiteral("L&öschen"),
        QStringLiteral("Fehlerbearbeitubg über 'F3'"),
        QStringLiteral("Rech&Summen")};
    return art;
}

// Applies to both programs: an SLZA bound to an SLLA06A is listed although VersionierteArt does
// not name SLZA.
const QStringList& FolgeAbrechnungsArten()
{
    static const QStringList arten {QStringLiteral("SLZA"),
        QStringLiteral("SLLA"),
        QStringLiteral("SLGA-R"),
        QStringLiteral("SLGA-L"),
        QStringLiteral("FEHL302")};
    return arten;
}

QString VersionsTitel(const QString& variantenName)
{
    // "SLGA06" ends in "06", and toInt drops the zero to give "Version 6"; "SLGA04" matches no
    // ending and gets version 3.
    const QString ende = variantenName.right(2);
    for (const char* v : {"09", "08", "07", "06", "03"})
        if (ende == QLatin1String(v))
            return QStringLiteral("Gesamtaufstellung Version ") + QString::number(ende.toInt())
                + QStringLiteral(" im Tessaro Server");
    return QStringLiteral("Gesamtaufstellung Version 3 im Tessaro Server");
}

} // namespace gesamtaufstellung302
