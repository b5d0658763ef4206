// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/base/helfer_verzeichnis_datei.h"

#include "framework/base/debug.h"
#include "framework/base/fehlernummern.h"
#include "framework/base/konvertierung.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/byte_text.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/os/directory.h"
#include "platform/os/file_read.h"
#include "platform/os/file_version.h"
#include "platform/os/file_write.h"
#include "platform/os/paths.h"
#include "platform/os/shell_folders.h"
#include "platform/os/system_fehler.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

using namespace platform::automation;
using framework::base::kalVORITesDebug::ArgumentFehlt;
using platform::os::nativePath;

namespace framework::base::HelferVerzeichnisDatei
{
namespace
{
constexpr qint32 ApplicationError = -90000;
const QChar bs = QLatin1Char('\\');

QString withBackslash(const QString& p)
{
    return p.isEmpty() || p.endsWith(bs) ? p : p + bs;
}

bool flag(const Variant& v, bool fallback = false)
{
    return ArgumentFehlt(v) ? fallback : toBoolean(v);
}

Variant emptyList()
{
    SafeArray a(0, 0);
    a(0) = Variant::null();
    return Variant(std::move(a));
}

void append(SafeArray& a, const QString& name)
{
    a.append(Variant(name));
}

struct Override
{
    QString folder;
    QString name;
};
Override& programOverride()
{
    static Override o;
    return o;
}
} // namespace

QString ProgrammVerzeichnis()
{
    if (!programOverride().folder.isEmpty())
        return withBackslash(programOverride().folder);
    return withBackslash(platform::os::toWindowsPath(platform::os::programFolder()));
}

QString ProgrammName()
{
    return programOverride().name.isEmpty() ? platform::os::programName() : programOverride().name;
}

void setProgrammVerzeichnis(const QString& windowsFolder, const QString& name)
{
    programOverride() = {windowsFolder, name};
}

QString DateiNameAusPfad(const QString& pfad)
{
    const qsizetype at = pfad.lastIndexOf(bs);
    return at < 0 ? pfad : pfad.mid(at + 1);
}

QString VerzeichnisAusPfad(const QString& pfad)
{
    const qsizetype at = pfad.lastIndexOf(bs);
    return at < 0 ? pfad : pfad.left(at + 1);
}

QString OhneEndung(const QString& pfad)
{
    const qsizetype at = pfad.lastIndexOf(QLatin1Char('.'));
    return at < 0 ? pfad : pfad.left(at);
}

QString DateiEndung(const QString& pfad)
{
    for (qsizetype i = pfad.size() - 1; i >= 0; --i) {
        const QChar c = pfad.at(i);
        if (c == bs || c == QLatin1Char('/'))
            return QString();
        if (c == QLatin1Char('.'))
            return pfad.mid(i + 1);
    }
    return QString();
}

QString LetzterPfadTeil(const QString& pfad)
{
    QString p = pfad;
    if (p.endsWith(bs))
        p.chop(1);
    const qsizetype at = p.lastIndexOf(bs);
    return at < 0 ? pfad : p.mid(at + 1);
}

QString PfadWurzel(const QString& pfad)
{
    const qsizetype from = pfad.startsWith(QStringLiteral("\\\\")) ? 2 : 0;
    const qsizetype at = pfad.indexOf(bs, from);
    return at < 0 ? pfad : pfad.left(at + 1);
}

QString ÜbergeordnetesVerzeichnis(const QString& pfad)
{
    if (pfad.isEmpty())
        return pfad;
    const qsizetype at = pfad.lastIndexOf(bs, pfad.size() - 2);
    return at < 0 ? pfad : pfad.left(at + 1);
}

bool IstVerzeichnis(const QString& pfad)
{
    if (pfad.trimmed().isEmpty() || pfad == QStringLiteral("\\") || pfad.endsWith(QStringLiteral("\\\\")))
        return false;
    const QString last = LetzterPfadTeil(pfad);
    if (last == QStringLiteral(".") || last == QStringLiteral(".."))
        return false;
    return QFileInfo(nativePath(pfad)).isDir();
}

bool DateiVorhanden(const QString& pfad, const Variant& attribute)
{
    try {
        const QString name = DateiNameAusPfad(pfad);
        if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral("..") || IstVerzeichnis(pfad))
            return false;
        const QString folder = VerzeichnisAusPfad(pfad);
        if (folder == pfad || !IstVerzeichnis(folder))
            return false;
        if (name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'))) {
            const int attrs = ArgumentFehlt(attribute) ? 0 : toLong(attribute);
            const QStringList found = platform::os::findEntries(nativePath(folder), name, attrs);
            for (const QString& f : found) {
                if (QFileInfo(nativePath(folder) + QLatin1Char('/') + f).isFile())
                    return true;
            }
            return false;
        }
        return QFileInfo(nativePath(pfad)).isFile();
    } catch (const AutomationError& fehler) {
        framework::base::kalVORITesHilfe::FehlerProtokollSchreiben(fehler, QStringLiteral("DateiVorhanden"));
        return false;
    }
}

qint64 DateiLänge(const QString& pfad)
{
    const QFileInfo info(nativePath(pfad));
    return info.isFile() && info.isReadable() ? info.size() : -1;
}

bool DateiErreichbar(const QString& pfad)
{
    return DateiLänge(pfad) >= 0;
}

QString DateiFehlerText(const QString& pfad)
{
    if (!IstVerzeichnis(VerzeichnisAusPfad(pfad)))
        return QStringLiteral("Verzeichnis nicht vorhanden!");
    if (!DateiVorhanden(pfad))
        return IstVerzeichnis(pfad) ? QStringLiteral("Datei ist Verzeichnis!")
                                    : QStringLiteral("Datei nicht vorhanden!");
    return QString();
}

QString DateiVersion(const QString& pfad)
{
    return platform::os::fileVersion(nativePath(pfad));
}

QString DateiLesen(const QString& pfad, const Variant& fehlerWennFehlt)
{
    const auto fail = [&](const QString& description) {
        throw AutomationError(ApplicationError,
            QStringLiteral("DateiLesen: ") + description + QStringLiteral(" --") + pfad,
            QStringLiteral("HelferVerzeichnisDatei"));
    };
    if (!DateiVorhanden(pfad)) {
        if (flag(fehlerWennFehlt))
            fail(QStringLiteral("Datei nicht vorhanden"));
        return QString();
    }
    QByteArray bytes;
    int nummer = 0;
    if (!platform::os::readWholeFile(nativePath(pfad), bytes, &nummer)) {
        qWarning().noquote() << QStringLiteral("DateiLesen %1: %2").arg(pfad, platform::os::systemFehlerText(nummer));
        // A read that fails part way is an error, never the whole file; a refused access keeps its
        // text, another failure names the system's cause.
        if (nummer == EACCES || nummer == EPERM)
            fail(QStringLiteral("Zugriff verweigert"));
        fail(platform::os::systemFehlerText(nummer));
    }
    return bytesToText(bytes);
}

void DateiSchreiben(const QString& pfad, const QString& text, const Variant& nurWennGeändert)
{
    const auto fail = [&](const QString& description) {
        throw AutomationError(ApplicationError,
            QStringLiteral("DateiSchreiben: ") + description + QStringLiteral(" --") + pfad,
            QStringLiteral("HelferVerzeichnisDatei"));
    };
    if (flag(nurWennGeändert) && DateiVorhanden(pfad) && DateiLesen(pfad) == text)
        return;
    bool ok = true;
    const QByteArray bytes = textToBytes(text, &ok);
    if (!ok)
        fail(QStringLiteral("Der Text enthält Zeichen, die die Datei nicht aufnehmen kann"));
    QString error;
    int nummer = 0;
    if (!platform::os::writeFileAtomically(nativePath(pfad), bytes, &error, &nummer)) {
        qWarning().noquote() << QStringLiteral("DateiSchreiben %1: %2").arg(pfad, error);
        // A refused access keeps its text; any other failure, a full disk too, names the system's
        // cause.
        if (nummer == EACCES || nummer == EPERM)
            fail(QStringLiteral("Zugriff verweigert"));
        fail(nummer != 0 ? platform::os::systemFehlerText(nummer) : error);
    }
}

void DateiSchreibenAnhang(const QString& dateiName, const QString& text)
{
    try {
        const ObjectRef file = createObject(QStringLiteral("kalVORIData.File"));
        letProperty(file, QStringLiteral("FileName"), Variant(dateiName));
        letProperty(file, QStringLiteral("XPosition"), getProperty(file, QStringLiteral("XLength")));
        callMethod(file, QStringLiteral("WriteChars"), {Variant(text)});
        callMethod(file, QStringLiteral("Sync"));
    } catch (const AutomationError& e) {
        throw AutomationError(e.number(),
            QStringLiteral("DateiSchreibenAnhang: ") + e.description() + QStringLiteral(" --") + dateiName,
            e.source());
    }
}

bool DateiEntfernen(const QString& pfad)
{
    const QString native = nativePath(pfad);
    const QFileInfo info(native);
    if (!info.exists() && !info.isSymLink())
        return true;
    if (info.isDir())
        return false;
    return QFile::remove(native) || !QFileInfo::exists(native);
}

bool DateiKopieren(const QString& quelle, const QString& ziel)
{
    if (!DateiVorhanden(quelle))
        return true;
    QByteArray bytes;
    // A read that fails part way copies nothing.
    return platform::os::readWholeFile(nativePath(quelle), bytes)
        && platform::os::writeFileAtomically(nativePath(ziel), bytes);
}

bool DateiKopierenWennGeändert(const QString& quelle, const QString& ziel)
{
    if (!DateiVorhanden(quelle))
        return false;
    if (DateiVorhanden(ziel) && DateiLesen(quelle) == DateiLesen(ziel))
        return false;
    if (!DateiKopieren(quelle, ziel))
        throw AutomationError(ApplicationError,
            QStringLiteral("Datei ") + quelle + QStringLiteral(" kann nicht nach ") + ziel
                + QStringLiteral(" kopiert werden"),
            QStringLiteral("HelferVerzeichnisDatei"));
    return true;
}

bool DateiUmbenennen(const QString& alt, const QString& neu)
{
    if (!DateiVorhanden(alt))
        return false;
    const QString folder = VerzeichnisAusPfad(neu);
    if (!IstVerzeichnis(folder) && !VerzeichnisAnlegen(folder))
        return false;
    // rename() replaces an existing target in one step, so it is never lost before the move.
    return std::rename(QFile::encodeName(nativePath(alt)).constData(), QFile::encodeName(nativePath(neu)).constData())
        == 0;
}

QString DateiNameEindeutig(
    const QString& verzeichnis, const QString& dateiName, const Variant& obergrenze, const Variant& ersteNummer)
{
    const QString folder = withBackslash(verzeichnis);
    const bool firstGiven = !ArgumentFehlt(ersteNummer);
    if (!firstGiven && !DateiVorhanden(folder + dateiName))
        return dateiName;
    const qint32 limit = ArgumentFehlt(obergrenze) ? 1000 : toLong(obergrenze);
    const qint32 first = firstGiven ? toLong(ersteNummer) : 2;
    const QString stem = OhneEndung(dateiName);
    const QString ext = DateiEndung(dateiName);
    for (qint32 n = first; n <= limit; ++n) {
        const QString candidate
            = stem + QLatin1Char('.') + QString::number(n).rightJustified(3, QLatin1Char('0')) + QLatin1Char('.') + ext;
        if (!DateiVorhanden(folder + candidate))
            return candidate;
    }
    throw AutomationError(ApplicationError,
        QStringLiteral("DateiNameEindeutig: Obergrenze von 1000 erreicht"),
        QStringLiteral("HelferVerzeichnisDatei"));
}

QString UmlauteErsetzen(const QString& text)
{
    QString out = text;
    out.replace(QStringLiteral("Ä"), QStringLiteral("Ae"))
        .replace(QStringLiteral("ä"), QStringLiteral("ae"))
        .replace(QStringLiteral("Ö"), QStringLiteral("Oe"))
        .replace(QStringLiteral("ö"), QStringLiteral("oe"))
        .replace(QStringLiteral("Ü"), QStringLiteral("Ue"))
        .replace(QStringLiteral("ü"), QStringLiteral("ue"))
        .replace(QStringLiteral("ß"), QStringLiteral("ss"));
    return out;
}

QString DateiNameBereinigen(const QString& text, const Variant& weitere)
{
    QString bad = QStringLiteral("<>?\":|\\/*%\r\n\t");
    if (!ArgumentFehlt(weitere)) {
        if (weitere.isArray()) {
            for (const Variant& v : weitere.asArray())
                bad += toText(v);
        } else {
            bad += toText(weitere);
        }
    }
    QString out = text;
    for (QChar& c : out) {
        if (bad.contains(c))
            c = QLatin1Char('_');
    }
    return out;
}

bool UngültigeZeichenEnthalten(const QString& text, const Variant& weitere)
{
    return DateiNameBereinigen(text, weitere) != text;
}

QString ZeilenumbrücheMaskieren(const QString& text)
{
    QString out = text;
    return out.replace(QLatin1Char('\r'), QStringLiteral("\\r")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
}

bool VerzeichnisAnlegen(const QString& pfad)
{
    try {
        if (!IstVerzeichnis(PfadWurzel(pfad)))
            return false;
        if (IstVerzeichnis(pfad))
            return true;
        const QString last = LetzterPfadTeil(pfad);
        if (last == QStringLiteral(".") || last == QStringLiteral(".."))
            return false;
        const QString parent = ÜbergeordnetesVerzeichnis(pfad);
        if (parent == pfad || !VerzeichnisAnlegen(parent))
            return false;
        return QDir().mkdir(nativePath(pfad)) || IstVerzeichnis(pfad);
    } catch (const AutomationError& fehler) {
        framework::base::kalVORITesHilfe::FehlerProtokollSchreiben(fehler, QStringLiteral("VerzeichnisAnlegen"));
        return false;
    }
}

bool VerzeichnisLeeren(const QString& pfad, const Variant& auchEntfernen)
{
    if (pfad == PfadWurzel(pfad) || platform::os::isRootPath(pfad))
        return true;
    const QString folder = withBackslash(pfad);
    if (!IstVerzeichnis(folder))
        return true;
    const bool remove = flag(auchEntfernen);
    bool failed = false;
    const SafeArray files = DateiListe(folder).asArray();
    for (qint32 i = 1; i <= files.upperBound(); ++i)
        failed = !DateiEntfernen(folder + toText(files.at(i))) || failed;
    const SafeArray folders = VerzeichnisListe(folder).asArray();
    for (qint32 i = 1; i <= folders.upperBound(); ++i)
        failed = !VerzeichnisLeeren(folder + toText(folders.at(i)), Variant(remove)) || failed;
    if (failed || !remove)
        return !failed;
    return QDir().rmdir(nativePath(folder));
}

bool VerzeichnisLöschen(const QString& pfad)
{
    return VerzeichnisLeeren(pfad, Variant(true));
}

bool VerzeichnisLöschenWennLeer(const QString& pfad)
{
    if (!IstVerzeichnis(pfad))
        return false;
    if (DateiListe(pfad).asArray().upperBound() > 0 || VerzeichnisListe(pfad).asArray().upperBound() > 0)
        return false;
    return QDir().rmdir(nativePath(pfad));
}

void AlteDateienLöschen(
    const QString& verzeichnis, const Variant& datum, const Variant& muster, const Variant& mitUnterverzeichnissen)
{
    const double limit = kalVORITesKonvertierung::DatumAusWert(datum).asDate();
    const SafeArray files = DateiListe(verzeichnis, muster, mitUnterverzeichnissen).asArray();
    const QString folder = withBackslash(verzeichnis);
    for (qint32 i = 1; i <= files.upperBound(); ++i) {
        const QString path = folder + toText(files.at(i));
        if (toOADate(QFileInfo(nativePath(path)).lastModified()) < limit)
            DateiEntfernen(path);
    }
}

Variant VerzeichnisDatum(const QString& pfad)
{
    if (platform::os::isRootPath(pfad) || !IstVerzeichnis(pfad))
        return Variant::date(0);
    return Variant::date(toOADate(QFileInfo(nativePath(pfad)).lastModified()));
}

Variant DateiListe(
    const QString& verzeichnis, const Variant& muster, const Variant& mitUnterverzeichnissen, const Variant& attribute)
{
    Variant result = emptyList();
    if (!IstVerzeichnis(verzeichnis))
        return result;
    const QString folder = withBackslash(verzeichnis);
    QString pattern = ArgumentFehlt(muster) ? QString() : toText(muster);
    if (!pattern.isEmpty() && !pattern.contains(QLatin1Char('*')) && !pattern.contains(QLatin1Char('?')))
        pattern = QLatin1Char('*') + pattern + QLatin1Char('*');
    const int attrs = ArgumentFehlt(attribute) ? 0 : toLong(attribute);
    SafeArray& list = result.array();
    if (flag(mitUnterverzeichnissen)) {
        const SafeArray subs = VerzeichnisListe(folder, Variant(), Variant(true)).asArray();
        for (qint32 i = 1; i <= subs.upperBound(); ++i) {
            const QString sub = toText(subs.at(i));
            for (const QString& name : platform::os::findEntries(nativePath(folder + sub), pattern, attrs)) {
                if (QFileInfo(nativePath(folder + sub) + QLatin1Char('/') + name).isFile())
                    append(list, sub + bs + name);
            }
        }
    }
    const QString native = nativePath(folder);
    for (const QString& name : platform::os::findEntries(native, pattern, attrs)) {
        if (QFileInfo(native + QLatin1Char('/') + name).isFile())
            append(list, name);
    }
    return result;
}

Variant VerzeichnisListe(const QString& verzeichnis, const Variant& muster, const Variant& mitUnterverzeichnissen)
{
    Variant result = emptyList();
    if (!IstVerzeichnis(verzeichnis))
        return result;
    const QString folder = withBackslash(verzeichnis);
    const QString pattern = ArgumentFehlt(muster) ? QString() : toText(muster);
    const QStringList names = platform::os::findFolders(nativePath(folder), pattern);
    SafeArray& list = result.array();
    for (const QString& name : names) {
        append(list, name);
        if (flag(mitUnterverzeichnissen)) {
            const SafeArray subs = VerzeichnisListe(folder + name, muster, Variant(true)).asArray();
            for (qint32 i = 1; i <= subs.upperBound(); ++i)
                append(list, name + bs + toText(subs.at(i)));
        }
    }
    return result;
}

void ElementAnhängen(Variant& liste, const Variant& wert)
{
    if (!liste.isArray())
        liste = emptyList();
    liste.array().append(wert);
}

void FeldAnhängen(Variant& liste, const Variant& zweiteListe)
{
    if (!zweiteListe.isArray())
        return;
    const SafeArray& second = zweiteListe.asArray();
    for (qint32 i = 1; i <= second.upperBound(); ++i)
        ElementAnhängen(liste, second.at(i));
}

void TraceSchreiben(const QString& text)
{
    const QString folder = ProgrammVerzeichnis() + QStringLiteral("StackTrace\\");
    if (!IstVerzeichnis(folder))
        return;
    try {
        const Variant now = Variant::date(toOADate(QDateTime::currentDateTime()));
        DateiSchreibenAnhang(folder + ProgrammName() + QStringLiteral(".app.dbg"),
            kalVORITesKonvertierung::TextWandeln(now) + QStringLiteral("  ") + text + QStringLiteral("\r\n"));
    } catch (const AutomationError& fehler) {
        framework::base::kalVORITesHilfe::FehlerProtokollSchreiben(fehler, QStringLiteral("TraceSchreiben"));
        // The trace must never disturb the program it watches.
    }
}

void TraceProtokoll(const QString& text)
{
    static bool on = false;
    static QDateTime nextTest;
    const QString switchFile = ProgrammVerzeichnis() + ProgrammName() + QStringLiteral(".app.dba");
    const QDateTime now = QDateTime::currentDateTime();
    if (!nextTest.isValid() || now > nextTest) {
        on = DateiErreichbar(switchFile);
        nextTest = now.addSecs(60);
    }
    if (!on)
        return;
    if (DateiErreichbar(switchFile))
        TraceSchreiben(text);
    else
        on = false;
}

} // namespace framework::base::HelferVerzeichnisDatei
