// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/partners/common/directory.h"

#include "framework/base/datei_ausgabe.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/os/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace Directory
{

namespace
{

// The platform's error numbers for what the file routines report.
constexpr qint32 kPfadFehler = 75;
constexpr qint32 kPfadNichtGefunden = 76;

// The public functions here all pass their paths through this, so blanks around a path never
// count.
QString pfadAus(const QString& pfad)
{
    return platform::os::nativePath(pfad.trimmed());
}

} // namespace

QByteArray BytesLesen(const QString& pfad)
{
    const QByteArray leer(1, '\0');
    if (pfad.trimmed().isEmpty())
        return leer;
    QFile f(pfadAus(pfad));
    if (!f.open(QIODevice::ReadOnly))
        return leer;
    const QByteArray inhalt = f.readAll();
    // A read error discards even the bytes already read, so a caller never gets part of a file.
    return inhalt.isEmpty() || f.error() != QFileDevice::NoError ? leer : inhalt;
}

void BytesSchreiben(const QString& pfad, const QByteArray& bytes)
{
    QString fehler;
    if (!framework::base::DateiAusgabe::DateiErsetzen(pfadAus(pfad), bytes, &fehler))
        throw platform::automation::AutomationError(-90000, fehler);
}

Variant Dateinamen(const QString& muster, const Variant& attribute)
{
    const QString p = pfadAus(muster);
    const QFileInfo info(p);
    QDir dir = info.dir();
    QString filter = info.fileName();
    // As a Qt wildcard "*.*" demands a dot in the name; "*" also finds names without one.
    if (filter == QLatin1String("*.*"))
        filter = QStringLiteral("*");
    QDir::Filters art = QDir::Files;
    const bool mitMaske = !attribute.isArray()
        && (attribute.type() == platform::automation::VarType::Integer
            || attribute.type() == platform::automation::VarType::Long
            || attribute.type() == platform::automation::VarType::Byte);
    if (mitMaske) {
        // The bits combine: 18 is 16 + 2 and adds folders and hidden entries to the plain files.
        const qint64 maske = platform::automation::toLong(attribute);
        if (maske & 16)
            art |= QDir::Dirs | QDir::NoDotAndDotDot;
        if (maske & 2)
            art |= QDir::Hidden;
        if (maske & 4)
            art |= QDir::System;
    }
    const QStringList namen
        = dir.exists() ? dir.entryList({filter}, art, QDir::Name | QDir::IgnoreCase) : QStringList();
    // One element more than there are matches: three names give bounds 0 to 3, none gives just the
    // empty element 0.
    SafeArray a(0, qint32(namen.size()));
    a(0) = Variant(QString());
    for (qsizetype i = 0; i < namen.size(); ++i)
        a(qint32(i + 1)) = Variant(namen.at(i));
    return Variant(a);
}

// A blank path, a missing file or a folder answers 0 with nothing deleted; only a failed removal
// gives 75.
qint32 DateiLöschen(const QString& pfad)
{
    if (pfad.trimmed().isEmpty())
        return 0;
    const QString p = pfadAus(pfad);
    if (!QFileInfo(p).isFile())
        return 0;
    return QFile::remove(p) ? 0 : kPfadFehler;
}

// A source that is missing or no file answers 0 and nothing is renamed. An existing target is left
// untouched and gives 75.
qint32 Umbenennen(const QString& alt, const QString& neu)
{
    if (alt.trimmed().isEmpty())
        return 0;
    const QString a = pfadAus(alt);
    if (!QFileInfo(a).isFile())
        return 0;
    const QString n = pfadAus(neu);
    if (QFileInfo::exists(n))
        return kPfadFehler;
    return QFile::rename(a, n) ? 0 : kPfadFehler;
}

qint32 OrdnerAnlegen(const QString& pfad)
{
    const QString p = pfadAus(pfad);
    if (p.isEmpty())
        return kPfadNichtGefunden;
    if (QFileInfo::exists(p))
        return kPfadFehler;
    // mkdir creates the last level only, so a missing parent is answered with 76 beforehand.
    if (!QFileInfo(p).dir().exists())
        return kPfadNichtGefunden;
    return QDir().mkdir(p) ? 0 : kPfadFehler;
}

qint32 OrdnerLöschen(const QString& pfad)
{
    const QString p = pfadAus(pfad);
    if (p.isEmpty() || !QFileInfo(p).isDir())
        return kPfadNichtGefunden;
    // rmdir removes empty folders only; one that still has content gives 75.
    return QDir().rmdir(p) ? 0 : kPfadFehler;
}

} // namespace Directory
