// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/base/fehlernummern.h"

#include "framework/base/helfer_verzeichnis_datei.h"
#include "platform/os/event_log.h"
#include "platform/os/paths.h"
#include "platform/os/shell_open.h"

#include <QCoreApplication>

namespace H = framework::base::HelferVerzeichnisDatei;

namespace framework::base::kalVORITesFehlernummern
{
QString FehlerPräfix(qint32 nummer)
{
    if (nummer == -90001 || nummer == -90002 || nummer == -90009)
        return QStringLiteral("Hinweis: ");
    if (nummer < 0 && nummer != Anwendungsfehler)
        return QStringLiteral("Warnung: ");
    return QStringLiteral("Fehler: ");
}

} // namespace framework::base::kalVORITesFehlernummern

namespace framework::base::kalVORITesHilfe
{
namespace
{
QString& folder()
{
    static QString f;
    return f;
}
} // namespace

QString& HilfeSeiteDialog()
{
    static QString page;
    return page;
}

QString& HilfeSeite()
{
    return HilfeSeiteDialog();
}

QString& HilfeSeiteDurchführungshinweise()
{
    static QString page;
    return page;
}

void HilfeVerzeichnisVergessen()
{
    folder().clear();
}

QString HilfeVerzeichnis()
{
    if (!folder().isEmpty())
        return folder();
    QString candidate = H::ProgrammVerzeichnis();
    if (candidate.endsWith(QLatin1Char('\\')))
        candidate.chop(1);
    while (!candidate.isEmpty()) {
        if (H::IstVerzeichnis(candidate + QStringLiteral("\\Hilfen"))) {
            folder() = candidate + QStringLiteral("\\Hilfen\\");
            return folder();
        }
        const qsizetype at = candidate.lastIndexOf(QLatin1Char('\\'));
        candidate = at > 0 ? candidate.left(at) : QString();
    }
    return QString();
}

qint32 HilfeSeiteÖffnen(bool durchführungshinweise)
{
    const QString help = HilfeVerzeichnis();
    if (help.isEmpty())
        return 3; // path not found
    const QString page = durchführungshinweise ? HilfeSeiteDurchführungshinweise() : HilfeSeiteDialog();
    return platform::os::openWithShell(platform::os::nativePath(help + page));
}

void EreignisProtokollSchreiben(const QString& text)
{
    QString title = QCoreApplication::applicationName();
    if (title.isEmpty())
        title = H::ProgrammName();
    platform::os::writeEventLog(title, text);
}

} // namespace framework::base::kalVORITesHilfe
