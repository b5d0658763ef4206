// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/hilfe.h"

#include "platform/os/shell_open.h"

#include <QDir>
#include <QFileInfo>

namespace platform::os::hilfe
{

namespace
{

// Keeps two page names and the help folder in one static state and opens a page out of that
// folder. Callers set the page names through the references handed out; seiteÖffnen gets the
// folder from verzeichnis, joins the page name to it and hands the file to the given function or
// to openWithShell.
struct Zustand
{
    QString seiteDialog;
    QString seiteHinweise;
    QString verzeichnis;
};

Zustand& zustand()
{
    static Zustand z;
    return z;
}

} // namespace

QString& seiteDialog()
{
    return zustand().seiteDialog;
}

QString& seiteDurchführungshinweise()
{
    return zustand().seiteHinweise;
}

QString verzeichnisSuchen(const QString& start)
{
    if (start.isEmpty())
        return {};
    QDir ordner(QDir::cleanPath(QDir(start).absolutePath()));
    for (;;) {
        const QString kandidat = ordner.filePath(QStringLiteral("Hilfen"));
        if (QFileInfo(kandidat).isDir())
            return kandidat + QLatin1Char('/');
        // The root's own folder is tried before the loop ends: from /a/b it looks at /a/b/Hilfen,
        // /a/Hilfen and /Hilfen.
        if (ordner.isRoot() || !ordner.cdUp())
            return {};
    }
}

QString verzeichnis(const QString& start)
{
    // Once a folder is remembered, `start` no longer matters until verzeichnisVergessen clears it.
    QString& gemerkt = zustand().verzeichnis;
    if (gemerkt.isEmpty())
        gemerkt = verzeichnisSuchen(start);
    return gemerkt;
}

void verzeichnisVergessen()
{
    zustand().verzeichnis.clear();
}

qint32 seiteÖffnen(const QString& start, bool durchführungshinweise, const Öffner& öffnen)
{
    const QString ordner = verzeichnis(start);
    if (ordner.isEmpty())
        return 3;
    // The programs name their pages with the Windows separator.
    QString seite = durchführungshinweise ? zustand().seiteHinweise : zustand().seiteDialog;
    seite.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString pfad = ordner + seite;
    if (seite.isEmpty() || !QFileInfo(pfad).isFile())
        return 2;
    const bool geöffnet = öffnen ? öffnen(pfad) : openWithShell(pfad) > 32;
    return geöffnet ? 42 : 31;
}

} // namespace platform::os::hilfe
