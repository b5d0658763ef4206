// SPDX-License-Identifier: GPL-3.0-or-later
// The server's files directory as the file statistics see it: the entries of the folder
// "Dateien" in the server's data folder, the files of its defect folders ("Defekt…") and the
// deletion of one listed entry. Nothing outside the folder is reached: only plain names of
// entries directly in it, never paths, ".." or links that lead out of it.
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datei_klassen.h"
#include "platform/server/server.h"
#include "platform/server/session_intern.h"

#include <QDir>
#include <QFileInfo>

namespace platform::server
{

using namespace platform::automation;

namespace
{

// Marks empty files in the listing. The delete call strips the trimmed form of it again, so both
// places must keep using this one constant.
const QString OhneInhalt = QStringLiteral(" < 0KB >");

QString dateienOrdner()
{
    return Server::instanz().optionen().datenOrdner + QStringLiteral("/Dateien");
}

// canonicalFilePath() resolves links and ".." and gives an empty text for a path that does not
// exist, so a missing entry counts as outside. The added "/" keeps a sibling such as
// ".../Dateien2" from matching ".../Dateien"; the root itself does not count as inside either.
bool innerhalb(const QString& wurzel, const QString& pfad)
{
    const QString w = QFileInfo(wurzel).canonicalFilePath();
    const QString echt = QFileInfo(pfad).canonicalFilePath();
    return !w.isEmpty() && !echt.isEmpty() && echt.startsWith(w + QLatin1Char('/'));
}

Variant liste(const std::vector<Variant>& werte)
{
    // The array counts from 1: werte[0] becomes element 1.
    SafeArray a(1, qint32(werte.size()));
    for (size_t i = 0; i < werte.size(); ++i)
        a.set(qint32(i + 1), werte[i]);
    return Variant(std::move(a));
}

} // namespace

// Answers false for any other member and leaves args.result untouched. Both sides of each
// comparison go through memberKey(), so names match by their keys, not their spelling.
bool DateiTabelle::verzeichnisAufruf(const QString& member, Args& args)
{
    const QString key = memberKey(member);
    const QDir ordner(dateienOrdner());
    if (key == memberKey(QStringLiteral("DIRDateienverzeichnis"))) {
        lesenPrüfen();
        std::vector<Variant> namen;
        for (const QFileInfo& f :
            ordner.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::DirsFirst))
            if (innerhalb(ordner.path(), f.filePath()))
                namen.emplace_back(f.isFile() && f.size() == 0 ? f.fileName() + OhneInhalt : f.fileName());
        args.result = liste(namen);
        return true;
    }
    if (key == memberKey(QStringLiteral("DIRDefekteVerzeichnis"))) {
        lesenPrüfen();
        std::vector<Variant> zeilen;
        for (const QFileInfo& d :
            ordner.entryInfoList({QStringLiteral("Defekt*")}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            // Checked before the folder is read, so a "Defekt…" link to a directory elsewhere is
            // not listed; its files are checked one by one too, as each may be a link itself.
            if (!innerhalb(ordner.path(), d.filePath()))
                continue;
            for (const QFileInfo& f : QDir(d.filePath()).entryInfoList(QDir::Files, QDir::Name))
                if (innerhalb(ordner.path(), f.filePath()))
                    zeilen.emplace_back(
                        SafeArray::of({Variant(d.fileName()), Variant(QDir::toNativeSeparators(f.filePath()))}, 1));
        }
        args.result = liste(zeilen);
        return true;
    }
    if (key == memberKey(QStringLiteral("DateienVerzeichnisLöschen"))) {
        ändernPrüfen();
        // A missing argument becomes the empty name, which is refused below.
        QString name = args.positional.empty() ? QString() : intern::text(args.positional[0]).trimmed();
        // A name can be passed back as listed: "a.txt < 0KB >" loses its marker, then the space
        // left before it, and gives "a.txt".
        if (name.endsWith(OhneInhalt.trimmed()))
            name = name.left(name.size() - OhneInhalt.trimmed().size()).trimmed();
        const QString pfad = ordner.filePath(name);
        // The canonicalPath() comparison demands that the resolved entry lies directly in the
        // folder: a link to "Defekt1/x" is inside it, but resolves to the parent "Defekt1" and is
        // refused.
        if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
            || name == QLatin1String("..") || !innerhalb(ordner.path(), pfad)
            || QFileInfo(pfad).canonicalPath() != QFileInfo(ordner.path()).canonicalFilePath())
            serverFehler(QStringLiteral("Der Eintrag ") + name + QStringLiteral(" liegt nicht im Dateienverzeichnis."));
        // isDir() follows links, so a link to a directory is refused as well.
        if (QFileInfo(pfad).isDir())
            serverFehler(QStringLiteral("Der Eintrag ") + name
                + QStringLiteral(" ist ein Verzeichnis und wird nicht gelöscht."));
        if (!QFile::remove(pfad))
            serverFehler(QStringLiteral("Die Datei ") + name + QStringLiteral(" konnte nicht gelöscht werden."));
        args.result = Variant(true);
        return true;
    }
    return false;
}

} // namespace platform::server
