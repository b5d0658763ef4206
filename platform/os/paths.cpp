// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/paths.h"

#include "platform/os/profile_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <dirent.h>
#include <vector>

namespace platform::os
{
namespace
{
// Maps Windows paths to Linux paths and back through a table of drive and share roots, and finds
// names on disk that differ in letter case. readRoots turns the configuration file into the table,
// configuredRoots keeps a copy per thread and reads it anew when the file changes, and toLinuxPath
// and toWindowsPath pick the longest root that ends at a folder boundary. nativePath maps first
// and then corrects the case, because the search needs a Linux path to walk.
struct Root
{
    QString windows; ///< "C:" or "\\srv\share", without a trailing "\"
    QString linux; ///< without a trailing "/" ("" for the root)
};

/// The configured drive and share roots; read from the platform file on every call, since
/// tests and the configuration program change it while programs run.
std::vector<Root> readRoots(const QString& path)
{
    std::vector<Root> roots;
    ProfileDocument doc;
    QFile file(path);
    // A file that cannot be opened leaves the document empty, so the table has no roots and the
    // conversions use their built-in defaults.
    if (file.open(QIODevice::ReadOnly))
        doc = ProfileDocument::parse(file.readAll());
    const auto add = [&](const QString& section, bool drive) {
        for (const QString& key : doc.keys(section)) {
            QString win = key;
            if (drive) {
                if (win.size() < 1 || !win.at(0).isLetter())
                    continue;
                // Only the first letter counts, so the keys "c", "C:" and "C:\" all become "C:".
                win = win.left(1).toUpper() + QLatin1Char(':');
            } else {
                // Without this, "\\srv\daten\" would fail the boundary test in toLinuxPath, which
                // expects the "\" right after the root.
                while (win.endsWith(QLatin1Char('\\')))
                    win.chop(1);
                if (!win.startsWith(QStringLiteral("\\\\")))
                    continue;
            }
            QString lin = doc.value(section, key).value_or(QString());
            while (lin.size() > 1 && lin.endsWith(QLatin1Char('/')))
                lin.chop(1);
            // The root folder is kept as empty text because the rest of a path brings its own "/":
            // "" and "/x" give "/x", not "//x".
            if (lin == QStringLiteral("/"))
                lin.clear();
            roots.push_back({win, lin});
        }
    };
    // Drives go in before shares. Among roots of equal length the first one wins, so a folder
    // mapped as both a drive and a share gets the drive letter in toWindowsPath.
    add(QStringLiteral("Laufwerke"), true);
    add(QStringLiteral("Freigaben"), false);
    return roots;
}

/// The roots, read again whenever the file's name, time or size changed.
std::vector<Root> configuredRoots()
{
    struct Cache
    {
        QString path;
        QDateTime modified;
        qint64 size = -1;
        std::vector<Root> roots;
    };
    // One cache per thread, so that no lock is needed; each thread notices a changed file by
    // itself.
    static thread_local Cache cache;
    const QString path = platformConfigPath();
    const QFileInfo info(path);
    const QDateTime modified = info.exists() ? info.lastModified() : QDateTime();
    // Size -1 and an invalid time stand for a missing file, so its absence is remembered too and
    // its later appearance is noticed.
    const qint64 size = info.exists() ? info.size() : -1;
    if (path != cache.path || modified != cache.modified || size != cache.size) {
        cache.roots = readRoots(path);
        cache.path = path;
        cache.modified = modified;
        cache.size = size;
    }
    return cache.roots;
}

bool hasDrive(const QString& p)
{
    return p.size() >= 2 && p.at(1) == QLatin1Char(':') && p.at(0).isLetter() && p.at(0).unicode() < 128;
}
} // namespace

QString platformConfigPath()
{
    // Read at each call; configuredRoots compares the path as well, so a changed variable takes
    // effect at the next conversion. An empty variable counts as unset.
    const QString env = qEnvironmentVariable("TESSARO_PLATFORM_INI");
    if (!env.isEmpty())
        return env;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/tessaro/plattform.ini");
}

QString toLinuxPath(const QString& windowsPath)
{
    if (windowsPath.isEmpty())
        return windowsPath;
    const bool drive = hasDrive(windowsPath);
    const bool share = windowsPath.startsWith(QStringLiteral("\\\\"));
    // Plain Linux paths and bare names leave here, before the configuration file is looked at.
    if (!drive && !share && !windowsPath.contains(QLatin1Char('\\')))
        return windowsPath;

    QString rest = windowsPath;
    QString base;
    if (drive || share) {
        const auto roots = configuredRoots();
        const Root* found = nullptr;
        for (const Root& r : roots) {
            // The character after the root must be "\" or the end: "\\srv\daten" must not take
            // "\\srv\daten2\x". Of several matching roots the longest wins, so a share's subfolder
            // can have an entry of its own.
            if (rest.startsWith(r.windows, Qt::CaseInsensitive)
                && (rest.size() == r.windows.size() || rest.at(r.windows.size()) == QLatin1Char('\\'))
                && (!found || r.windows.size() > found->windows.size()))
                found = &r;
        }
        if (found) {
            base = found->linux;
            rest = rest.mid(found->windows.size());
        } else if (drive) {
            rest = rest.mid(2);
        } else {
            base = QStringLiteral("/net");
            // Drops one of the two leading "\": "\\srv\daten\x" leaves "\srv\daten\x" and ends as
            // /net/srv/daten/x.
            rest = rest.mid(1);
        }
        // Keeps the base and the rest apart: with C=/srv/kalvori, "C:x.ini" becomes
        // /srv/kalvori/x.ini, and "C:" alone becomes /srv/kalvori/.
        if (rest.isEmpty() || !rest.startsWith(QLatin1Char('\\')))
            rest.prepend(QLatin1Char('\\'));
    }
    rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return base + rest;
}

QString displayPath(const QString& anyPath)
{
    return toLinuxPath(anyPath);
}

QString programPath(const QString& shownPath)
{
    return toWindowsPath(shownPath);
}

QString toWindowsPath(const QString& linuxPath)
{
    // A relative path, or one already in Windows form, has no root to look up; only its separators
    // change.
    if (!linuxPath.startsWith(QLatin1Char('/'))) {
        QString p = linuxPath;
        return p.replace(QLatin1Char('/'), QLatin1Char('\\'));
    }
    const auto roots = configuredRoots();
    const Root* found = nullptr;
    for (const Root& r : roots) {
        // An empty root would match every path; it is considered below, when no longer root fits.
        if (r.linux.isEmpty())
            continue;
        if (linuxPath.startsWith(r.linux)
            && (linuxPath.size() == r.linux.size() || linuxPath.at(r.linux.size()) == QLatin1Char('/'))
            && (!found || r.linux.size() > found->linux.size()))
            found = &r;
    }
    QString head = QStringLiteral("C:");
    QString rest = linuxPath;
    if (found) {
        head = found->windows;
        rest = linuxPath.mid(found->linux.size());
        // The mapped folder itself becomes the drive's root: /srv/kalvori gives "C:\", not "C:".
        if (rest.isEmpty())
            rest = QStringLiteral("/");
    } else {
        // Takes the first drive mapped to "/", so with Z=/ the path /etc/x becomes "Z:\etc\x";
        // without such a drive "C:" stays.
        for (const Root& r : roots) {
            if (r.linux.isEmpty() && !r.windows.startsWith(QLatin1Char('\\'))) {
                head = r.windows;
                break;
            }
        }
    }
    rest.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return head + rest;
}

namespace
{

/// The entries of the folder whose names equal `name` but for case, read straight from the
/// directory: a sorted listing stated and ordered all of a large folder (a program folder of a
/// hundred programs) for each name a start looks for.
QStringList gleichNamige(const QString& ordner, const QString& name)
{
    QStringList gefunden;
    // A folder that cannot be opened gives an empty list, which resolveCaseInsensitive treats as a
    // missing name.
    DIR* verzeichnis = ::opendir(QFile::encodeName(ordner).constData());
    if (!verzeichnis)
        return gefunden;
    while (const dirent* eintrag = ::readdir(verzeichnis)) {
        const char* n = eintrag->d_name;
        if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0)))
            continue;
        const QString e = QFile::decodeName(n);
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            gefunden << e;
    }
    ::closedir(verzeichnis);
    return gefunden;
}

} // namespace

QString resolveCaseInsensitive(const QString& linuxPath)
{
    if (linuxPath.isEmpty() || QFileInfo::exists(linuxPath))
        return linuxPath;
    const bool absolute = linuxPath.startsWith(QLatin1Char('/'));
    // Remembered here because the split drops empty parts, and with them the closing "/".
    const bool trailing = linuxPath.endsWith(QLatin1Char('/'));
    const QStringList parts = linuxPath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current = absolute ? QStringLiteral("/") : QString();
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        const QString candidate = current.isEmpty() ? part
            : current.endsWith(QLatin1Char('/'))    ? current + part
                                                    : current + QLatin1Char('/') + part;
        // A name that exists as given wins over others that differ in case. "." and ".." are taken
        // over without a search, since gleichNamige leaves them out.
        if (QFileInfo::exists(candidate) || part == QStringLiteral(".") || part == QStringLiteral("..")) {
            current = candidate;
            continue;
        }
        // A relative path begins with no folder, so its first part is looked up in the working
        // directory.
        const QString ordner = current.isEmpty() ? QStringLiteral(".") : current;
        QString match;
        const QStringList gleiche = gleichNamige(ordner, part);
        if (gleiche.size() == 1) {
            match = gleiche.constFirst();
        } else if (gleiche.size() > 1) {
            // Names that differ only in case: the first in the folder's sorted list, as before.
            const QStringList entries
                = QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            for (const QString& e : entries) {
                if (e.compare(part, Qt::CaseInsensitive) == 0) {
                    match = e;
                    break;
                }
            }
        }
        if (match.isEmpty()) {
            // Parts found so far keep their case on disk: if only /srv/Inst exists,
            // /srv/INST/Neu/x.txt gives /srv/Inst/Neu/x.txt, which suits a file yet to be created.
            QString result = candidate;
            for (int j = i + 1; j < parts.size(); ++j)
                result += QLatin1Char('/') + parts[j];
            return trailing ? result + QLatin1Char('/') : result;
        }
        current = current.isEmpty()              ? match
            : current.endsWith(QLatin1Char('/')) ? current + match
                                                 : current + QLatin1Char('/') + match;
    }
    return trailing && !current.endsWith(QLatin1Char('/')) ? current + QLatin1Char('/') : current;
}

QString nativePath(const QString& anyPath)
{
    return resolveCaseInsensitive(toLinuxPath(anyPath));
}

bool isRootPath(const QString& windowsPath)
{
    QString p = windowsPath;
    if (hasDrive(p))
        return p.size() == 2 || (p.size() == 3 && p.at(2) == QLatin1Char('\\'));
    if (p.startsWith(QStringLiteral("\\\\"))) {
        while (p.endsWith(QLatin1Char('\\')))
            p.chop(1);
        return p.size() > 2 && p.indexOf(QLatin1Char('\\'), 2) < 0;
    }
    return p == QStringLiteral("\\") || p == QStringLiteral("/");
}

} // namespace platform::os
