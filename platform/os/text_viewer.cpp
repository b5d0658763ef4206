// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/text_viewer.h"

#include "platform/os/shell_folders.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QUrl>

#include <mutex>

namespace platform::os
{
namespace
{
// Hands a text to the installed viewer or, when none is set, writes it to a new file and lets the
// desktop open that. The mutex covers the installed function only. The folder for the files is
// made at the first text and serves the whole process.
std::mutex viewerMutex;

// Callers hold viewerMutex while they use the reference.
TextViewer& viewer()
{
    static TextViewer v;
    return v;
}

/// The process's private folder of shown texts; removed with its files at program end.
struct ShownTexts
{
    // Set only once the folder exists, so a failed creation is tried again with the next text.
    QString folder;
    QString last;
    ~ShownTexts()
    {
        if (!folder.isEmpty())
            QDir(folder).removeRecursively();
    }
};

ShownTexts& shown()
{
    static ShownTexts s;
    return s;
}

QString safeFileName(const QString& title)
{
    QString name;
    for (const QChar c : title) {
        // Replaced one for one: "a/b: c" becomes "a_b_ c", and no title can lead out of the
        // folder.
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 32 || c == QLatin1Char(':'))
            name += QLatin1Char('_');
        else
            name += c;
    }
    name = name.trimmed();
    // Keeps the file from being hidden: ".profil" becomes "Text.profil", an empty title "Text".
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        name.prepend(QStringLiteral("Text"));
    return name.left(120);
}

bool showInEditor(const QString& title, const QString& text)
{
    ShownTexts& s = shown();
    if (s.folder.isEmpty()) {
        const QString folder = tempFolder() + QStringLiteral("/tessaro-texte-") + loginName() + QLatin1Char('-')
            + QString::number(QCoreApplication::applicationPid());
        if (!QDir().mkpath(folder))
            return false;
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        s.folder = folder;
        // Registered once, with the folder; runs when the application object is destroyed, before
        // the destructor of ShownTexts repeats the removal.
        qAddPostRoutine([] { QDir(shown().folder).removeRecursively(); });
    }
    const QString path = s.folder + QLatin1Char('/') + safeFileName(title) + QLatin1Char(' ')
        + QDateTime::currentDateTime().toString(QStringLiteral("hh_mm_ss_zzz")) + QStringLiteral(".txt");
    QFile file(path);
    // NewOnly fails on an existing name instead of overwriting a text shown earlier.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // A short write or a failed flush (full disk) would show a cut text as the whole one.
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.close();
        file.remove();
        return false;
    }
    file.close();
    // Recorded before the desktop is asked, so the file can be found even if opening fails.
    s.last = path;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
} // namespace

bool TextAnzeigen(const QString& title, const QString& text)
{
    TextViewer v;
    {
        std::lock_guard lock(viewerMutex);
        // Copied under the lock and called outside it, so a viewer may itself call setTextViewer()
        // or TextAnzeigen() without a deadlock.
        v = viewer();
    }
    if (v) {
        v(title, text);
        return true;
    }
    return showInEditor(title, text);
}

void setTextViewer(TextViewer v)
{
    std::lock_guard lock(viewerMutex);
    viewer() = std::move(v);
}

QString lastTextViewerFile()
{
    return shown().last;
}

} // namespace platform::os
