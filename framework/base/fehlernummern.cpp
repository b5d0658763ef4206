// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/base/fehlernummern.h"

#include "framework/base/helfer_verzeichnis_datei.h"
#include "platform/os/event_log.h"
#include "platform/os/hilfe.h"
#include "platform/os/paths.h"

#include <QCoreApplication>

namespace H = framework::base::HelferVerzeichnisDatei;

namespace framework::base::kalVORITesFehlernummern
{
// The order of the tests matters, since the notes are negative too and would otherwise be taken
// for warnings. So -90002 gives "Hinweis: ", -90005 gives "Warnung: ", and both -90000 and 13 give
// "Fehler: ".
QString FehlerPräfix(qint32 nummer)
{
    if (nummer == -90001 || nummer == -90002 || nummer == -90009)
        return QStringLiteral("Hinweis: ");
    if (nummer < 0 && nummer != Anwendungsfehler)
        return QStringLiteral("Warnung: ");
    return QStringLiteral("Fehler: ");
}

bool IstUmwandlungsFehler(const platform::automation::AutomationError& fehler)
{
    return platform::os::istUmwandlungsFehler(fehler);
}

} // namespace framework::base::kalVORITesFehlernummern

namespace framework::base::kalVORITesHilfe
{
namespace
{
QString programmOrdner()
{
    return platform::os::nativePath(H::ProgrammVerzeichnis());
}
} // namespace

QString& HilfeSeiteDialog()
{
    return platform::os::hilfe::seiteDialog();
}

// Hands out the same reference as HilfeSeiteDialog, so a page assigned under one name is seen
// under the other.
QString& HilfeSeite()
{
    return HilfeSeiteDialog();
}

QString& HilfeSeiteDurchführungshinweise()
{
    return platform::os::hilfe::seiteDurchführungshinweise();
}

void HilfeVerzeichnisVergessen()
{
    platform::os::hilfe::verzeichnisVergessen();
}

QString HilfeVerzeichnis()
{
    const QString ordner = platform::os::hilfe::verzeichnis(programmOrdner());
    // Must come before chopped(1), which requires at least one character.
    if (ordner.isEmpty())
        return {};
    // The last character is taken off before the conversion, and the backslash is added afterwards
    // if the converted path does not already end with one.
    QString windows = platform::os::toWindowsPath(ordner.chopped(1));
    return windows.endsWith(QLatin1Char('\\')) ? windows : windows + QLatin1Char('\\');
}

qint32 HilfeSeiteÖffnen(bool durchführungshinweise)
{
    return platform::os::hilfe::seiteÖffnen(programmOrdner(), durchführungshinweise);
}

void EreignisProtokollSchreiben(const QString& text)
{
    // The name known to Qt has priority as the source of the entry; ProgrammName steps in when it
    // is empty.
    QString title = QCoreApplication::applicationName();
    if (title.isEmpty())
        title = H::ProgrammName();
    platform::os::writeEventLog(title, text);
}

void FehlerProtokollSchreiben(const platform::automation::AutomationError& fehler, const QString& wo)
{
    EreignisProtokollSchreiben(platform::os::fehlerEintrag(wo, fehler));
}

// A conversion error leaves no log entry, so values that merely do not fit the target type do not
// fill the log.
bool UmwandlungOderProtokoll(const platform::automation::AutomationError& fehler, const QString& wo)
{
    if (kalVORITesFehlernummern::IstUmwandlungsFehler(fehler))
        return true;
    FehlerProtokollSchreiben(fehler, wo);
    return false;
}

} // namespace framework::base::kalVORITesHilfe
