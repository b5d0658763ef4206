// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/hilfe.h"

#include "platform/automation/coerce.h"
#include "platform/ui/app.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace platform::ui::Hilfe
{

namespace
{

struct State
{
    QString seiteDialog;
    QString seiteHinweise;
    QString verzeichnis;
    QString start;
    PageOpener opener;
};

State& state()
{
    static State s;
    return s;
}

} // namespace

QString HilfeSeiteDialog()
{
    return state().seiteDialog;
}

void setHilfeSeiteDialog(const QString& page)
{
    state().seiteDialog = page;
}

QString HilfeSeiteDurchführungshinweise()
{
    return state().seiteHinweise;
}

void setHilfeSeiteDurchführungshinweise(const QString& page)
{
    state().seiteHinweise = page;
}

QString hilfeVerzeichnisSuchen(const QString& start)
{
    if (start.isEmpty())
        return {};
    QDir candidate(QDir::cleanPath(QDir(start).absolutePath()));
    for (;;) {
        if (QFileInfo(candidate.filePath(QStringLiteral("Hilfen"))).isDir())
            return candidate.filePath(QStringLiteral("Hilfen")) + QLatin1Char('/');
        if (candidate.isRoot() || !candidate.cdUp())
            return {};
    }
}

QString HilfeVerzeichnis()
{
    State& s = state();
    if (s.verzeichnis.isEmpty())
        s.verzeichnis = hilfeVerzeichnisSuchen(s.start.isEmpty() ? App::Path() : s.start);
    return s.verzeichnis;
}

qint32 HilfeAnzeigen(Form*, const platform::automation::Variant& durchführungshinweise)
{
    const bool hinweise = !durchführungshinweise.isMissing() && platform::automation::toBoolean(durchführungshinweise);
    const QString folder = HilfeVerzeichnis();
    QString page = hinweise ? state().seiteHinweise : state().seiteDialog;
    // Page names are written with the platform's separator.
    page.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString path = folder + page;
    if (folder.isEmpty() || page.isEmpty() || !QFileInfo::exists(path))
        return 2;
    const bool opened = state().opener ? state().opener(path) : QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    return opened ? 42 : 31;
}

void setStartVerzeichnis(const QString& folder)
{
    state().start = folder;
    state().verzeichnis.clear();
}

void setPageOpener(PageOpener opener)
{
    state().opener = std::move(opener);
    state().verzeichnis.clear();
}

} // namespace platform::ui::Hilfe
