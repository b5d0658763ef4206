// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/administration/dokument_ausgabe/arbeitsverzeichnis.h"

#include "platform/os/system_fehler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace dokumentausgabe
{

// Prepares a private working folder level by level, empties it and writes new files into it. Each
// level is created or accepted, then checked and restricted before the next one is built below it.
// Failures come back as an empty path or false, with the reason in the optional error text;
// emptying reports nothing.
QString PrivatesArbeitsverzeichnis(const QString& basis, const QStringList& teile, QString* fehler)
{
    QString pfad = basis;
    while (pfad.size() > 1 && pfad.endsWith(QLatin1Char('/')))
        pfad.chop(1);
    for (const QString& teil : teile) {
        // Each part must be exactly one level: a slash would add levels that are not checked one
        // by one, and ".." would lead out of the base.
        if (teil.isEmpty() || teil.contains(QLatin1Char('/')) || teil == QLatin1String(".")
            || teil == QLatin1String("..")) {
            if (fehler)
                *fehler = QStringLiteral("Unzulässiger Verzeichnisname: ") + teil;
            return {};
        }
        pfad += QLatin1Char('/') + teil;
        const QByteArray name = QFile::encodeName(pfad);
        // An existing entry is no error here, because the check below decides whether it can be
        // used.
        if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST) {
            if (fehler)
                *fehler = pfad + QStringLiteral(" (") + QString::fromLocal8Bit(std::strerror(errno)) + QLatin1Char(')');
            return {};
        }
        struct stat st
        {
        };
        // lstat does not follow links, so a link to a folder fails the folder test. The mode is
        // set last, which also brings a folder left from an earlier run to 0700.
        if (::lstat(name.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()
            || ::chmod(name.constData(), 0700) != 0) {
            if (fehler)
                *fehler = pfad + QStringLiteral(" (kein eigenes Verzeichnis dieses Benutzers)");
            return {};
        }
    }
    return pfad + QLatin1Char('/');
}

void ArbeitsverzeichnisLeeren(const QString& ordner)
{
    QDir dir(ordner);
    for (const QFileInfo& e :
        dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        // isDir is also true for a link to a folder; without the link test the target's contents
        // would be deleted instead of the link.
        if (e.isDir() && !e.isSymLink())
            QDir(e.filePath()).removeRecursively();
        else
            QFile::remove(e.filePath());
    }
}

bool PrivateDateiSchreiben(const QString& pfad, const QByteArray& inhalt, QString* fehler)
{
    QFile f(pfad);
    // NewOnly makes the open fail when the file exists, so nothing is overwritten. A short write
    // counts as a failure too.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)
        || !f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) || f.write(inhalt) != inhalt.size()
        || !f.flush()) {
        // The error text is taken before close and remove, which can replace it.
        if (fehler)
            *fehler = platform::os::systemFehlerTextDeutsch(f.errorString());
        // A file it made and could not fill is not left as the document.
        if (f.isOpen()) {
            // After a failed open the file is not open, so a file that was already there is not
            // removed.
            f.close();
            f.remove();
        }
        return false;
    }
    return true;
}

} // namespace dokumentausgabe
