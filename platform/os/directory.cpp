// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/directory.h"

#include <QDir>
#include <QFileInfo>

namespace platform::os
{
namespace
{
// Lists a folder's entries and filters their names by wildcard. Both public finders go through
// list, which leaves kind and order to QDir and the name test to matchesWildcard. That function
// settles the special patterns itself and hands the rest to match, which walks the name once and
// returns to the latest star when a character does not fit.
bool match(QStringView p, QStringView n)
{
    // Iterative wildcard match with one back-track point, linear in practice.
    qsizetype pi = 0, ni = 0, star = -1, mark = 0;
    while (ni < n.size()) {
        if (pi < p.size() && (p[pi] == QLatin1Char('?') || p[pi].toCaseFolded() == n[ni].toCaseFolded())) {
            ++pi;
            ++ni;
        } else if (pi < p.size() && p[pi] == QLatin1Char('*')) {
            star = pi++;
            mark = ni;
        } else if (star >= 0) {
            // The latest star takes one more character and the rest of the pattern is tried again:
            // "*ab" on "aab" fails at the second "a", restarts there and then matches.
            pi = star + 1;
            ni = ++mark;
        } else {
            return false;
        }
    }
    // Stars left over stand for nothing, so "ab*" takes "ab".
    while (pi < p.size() && p[pi] == QLatin1Char('*'))
        ++pi;
    return pi == p.size();
}

QStringList list(const QString& folder, const QString& pattern, int attributes, bool foldersOnly)
{
    QDir dir(folder);
    if (!dir.exists())
        return {};
    QDir::Filters filters = QDir::NoDotAndDotDot | QDir::System;
    if (foldersOnly)
        filters |= QDir::Dirs;
    else
        filters |= QDir::Files | ((attributes & FileAttribute::Directory) ? QDir::Dirs : QDir::Filters());
    if (attributes & FileAttribute::Hidden)
        filters |= QDir::Hidden;
    QStringList result;
    const QStringList names = dir.entryList(filters, QDir::Name);
    for (const QString& name : names) {
        if (!(attributes & FileAttribute::Hidden) && name.startsWith(QLatin1Char('.')))
            continue;
        if (pattern.isEmpty() || matchesWildcard(pattern, name))
            result << name;
    }
    return result;
}
} // namespace

bool matchesWildcard(const QString& pattern, const QString& name)
{
    if (pattern == QStringLiteral("*.*") || pattern == QStringLiteral("*"))
        return true;
    if (match(pattern, name))
        return true;
    // For "readme.*" and "README" the full match fails at the dot; without the last two
    // characters, "readme" matches.
    if (pattern.endsWith(QStringLiteral(".*")) && !name.contains(QLatin1Char('.')))
        return match(QStringView(pattern).chopped(2), name);
    return false;
}

QStringList findEntries(const QString& linuxFolder, const QString& pattern, int attributes)
{
    return list(linuxFolder, pattern, attributes, false);
}

QStringList findFolders(const QString& linuxFolder, const QString& pattern)
{
    // Normal is 0 and carries no Hidden bit, so folders that begin with "." are left out.
    return list(linuxFolder, pattern, FileAttribute::Normal, true);
}

} // namespace platform::os
