// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/file_write.h"

#include "platform/os/system_fehler.h"

#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::os
{
namespace
{
bool writeAll(int fd, const QByteArray& data)
{
    const char* p = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

QString systemError(const QString& what, const QString& path)
{
    return what + QStringLiteral(" \"") + path + QStringLiteral("\": ") + systemFehlerText(errno);
}

/// The longest file name the folder's file system takes.
qsizetype longestName(const QByteArray& folder)
{
    const long n = ::pathconf(folder.isEmpty() ? "." : folder.constData(), _PC_NAME_MAX);
    return n > 0 ? qsizetype(n) : 255;
}

/// The mkstemp template of the temporary file beside `target`: "." + its name + ".XXXXXX", the
/// name shortened (at a whole UTF-8 character) where it would exceed the longest name the
/// folder takes, so that every name the file system allows can be replaced.
QByteArray temporaryTemplate(const QString& target)
{
    const QFileInfo info(target);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    QByteArray name = QFile::encodeName(info.fileName());
    const qsizetype room = longestName(folder) - qsizetype(sizeof(".") - 1) - qsizetype(sizeof(".XXXXXX") - 1);
    if (name.size() > room) {
        qsizetype cut = std::max<qsizetype>(room, 0);
        while (cut > 0 && (uchar(name.at(cut)) & 0xC0) == 0x80)
            --cut;
        name.truncate(cut);
    }
    return folder + "/." + name + ".XXXXXX";
}

/// The file that a write to `linuxPath` replaces, or a failure: an empty name, a link that
/// `verknüpfung` refuses or that points nowhere, a path that names no regular file.
struct Target
{
    QString path;
    QByteArray bytes;
    bool exists = false;
    struct stat st
    {
    };
    int fehlernummer = 0;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

Target resolveTarget(const QString& linuxPath, Verknüpfung verknüpfung)
{
    Target t;
    if (linuxPath.isEmpty()) {
        t.fehlernummer = ENOENT;
        t.error = QStringLiteral("Es ist kein Dateiname angegeben");
        return t;
    }
    const QFileInfo info(linuxPath);
    if (info.isSymLink()) {
        if (verknüpfung == Verknüpfung::ablehnen) {
            t.fehlernummer = ELOOP;
            t.error = QStringLiteral("\"") + linuxPath + QStringLiteral("\" ist eine symbolische Verknüpfung auf \"")
                + info.symLinkTarget() + QStringLiteral("\", die nicht verfolgt wird");
            return t;
        }
        // Follow the link so that the link itself survives the rename.
        t.path = info.canonicalFilePath();
        if (t.path.isEmpty()) {
            t.error = QStringLiteral("Die Verknüpfung \"") + linuxPath + QStringLiteral("\" zeigt auf \"")
                + info.symLinkTarget() + QStringLiteral("\", das nicht vorhanden ist");
            return t;
        }
    } else {
        t.path = info.absoluteFilePath();
    }
    t.bytes = QFile::encodeName(t.path);
    t.exists = ::stat(t.bytes.constData(), &t.st) == 0;
    if (linuxPath.endsWith(QLatin1Char('/')) || (t.exists && !S_ISREG(t.st.st_mode))) {
        t.fehlernummer = 0;
        t.error = QStringLiteral("\"") + linuxPath + QStringLiteral("\" ist keine Datei");
    }
    return t;
}
} // namespace

bool writeFileAtomically(const QString& linuxPath, const QByteArray& data, QString* error)
{
    return writeFileAtomically(linuxPath, data, error, nullptr);
}

bool writeFileAtomically(const QString& linuxPath,
    const QByteArray& data,
    QString* error,
    int* fehlernummer,
    int modus,
    Verknüpfung verknüpfung)
{
    if (fehlernummer)
        *fehlernummer = 0;
    const Target target = resolveTarget(linuxPath, verknüpfung);
    if (!target.ok()) {
        if (fehlernummer)
            *fehlernummer = target.fehlernummer;
        if (error)
            *error = target.error;
        return false;
    }
    const bool exists = target.exists;
    const struct stat& st = target.st;
    // Never in place: a folder that takes no new file (read-only, no right, full) refuses the
    // write, and the earlier file stays whole.
    QByteArray tmpl = temporaryTemplate(target.path);
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0) {
        if (fehlernummer)
            *fehlernummer = errno;
        if (error)
            *error = systemError(QStringLiteral("Datei kann nicht angelegt werden"), linuxPath);
        return false;
    }
    bool ok = writeAll(fd, data);
    if (ok) {
        if (modus != -1) {
            ::fchmod(fd, mode_t(modus));
            if (exists && ::fchown(fd, st.st_uid, st.st_gid) != 0)
                (void)::fchown(fd, uid_t(-1), st.st_gid);
        } else if (exists) {
            ::fchmod(fd, st.st_mode & 07777);
            // Only a privileged process may give the file away; others keep their own owner.
            if (::fchown(fd, st.st_uid, st.st_gid) != 0)
                (void)::fchown(fd, uid_t(-1), st.st_gid);
        } else {
            const mode_t mask = ::umask(0);
            ::umask(mask);
            ::fchmod(fd, 0666 & ~mask);
        }
        ok = ::fsync(fd) == 0;
    }
    int nummer = ok ? 0 : errno;
    QString failure = ok ? QString() : systemError(QStringLiteral("Fehler beim Schreiben"), linuxPath);
    // A file system may report a failed write only at close.
    if (::close(fd) != 0 && ok) {
        nummer = errno;
        failure = systemError(QStringLiteral("Fehler beim Schreiben"), linuxPath);
        ok = false;
    }
    if (ok && ::rename(tmpl.constData(), target.bytes.constData()) != 0) {
        nummer = errno;
        failure = systemError(QStringLiteral("Datei kann nicht ersetzt werden"), linuxPath);
        ok = false;
    }
    if (!ok) {
        ::unlink(tmpl.constData());
        if (fehlernummer)
            *fehlernummer = nummer;
        if (error)
            *error = failure;
        return false;
    }
    // Make the rename itself durable.
    const int dirFd = ::open(
        QFile::encodeName(QFileInfo(target.path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

AtomicFileWriter::~AtomicFileWriter()
{
    cancel();
}

bool AtomicFileWriter::open(const QString& linuxPath, int* fehlernummer, Verknüpfung verknüpfung)
{
    cancel();
    m_fehler = 0;
    const Target target = resolveTarget(linuxPath, verknüpfung);
    if (!target.ok()) {
        if (fehlernummer)
            *fehlernummer = target.fehlernummer != 0 ? target.fehlernummer : (target.exists ? EISDIR : ENOENT);
        return false;
    }
    QByteArray tmpl = temporaryTemplate(target.path);
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0) {
        if (fehlernummer)
            *fehlernummer = errno;
        return false;
    }
    m_fd = fd;
    m_temp = tmpl;
    m_target = target.bytes;
    return true;
}

bool AtomicFileWriter::write(const QByteArray& data)
{
    if (m_fd < 0 || m_fehler != 0)
        return false;
    if (!writeAll(m_fd, data)) {
        m_fehler = errno;
        return false;
    }
    return true;
}

bool AtomicFileWriter::commit(int* fehlernummer)
{
    if (m_fd < 0) {
        if (fehlernummer)
            *fehlernummer = EBADF;
        return false;
    }
    int nummer = m_fehler;
    if (nummer == 0) {
        struct stat st
        {
        };
        if (::stat(m_target.constData(), &st) == 0) {
            ::fchmod(m_fd, st.st_mode & 07777);
            // Only a privileged process may give the file away; others keep their own owner.
            if (::fchown(m_fd, st.st_uid, st.st_gid) != 0)
                (void)::fchown(m_fd, uid_t(-1), st.st_gid);
        } else {
            const mode_t mask = ::umask(0);
            ::umask(mask);
            ::fchmod(m_fd, 0666 & ~mask);
        }
        if (::fsync(m_fd) != 0)
            nummer = errno;
    }
    // A file system may report a failed write only at close.
    if (::close(m_fd) != 0 && nummer == 0)
        nummer = errno;
    m_fd = -1;
    if (nummer == 0 && ::rename(m_temp.constData(), m_target.constData()) != 0)
        nummer = errno;
    if (nummer != 0) {
        ::unlink(m_temp.constData());
        m_fehler = nummer;
        if (fehlernummer)
            *fehlernummer = nummer;
        return false;
    }
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(m_target)).absolutePath());
    const int dirFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

void AtomicFileWriter::cancel()
{
    if (m_fd < 0)
        return;
    ::close(m_fd);
    m_fd = -1;
    ::unlink(m_temp.constData());
}

bool appendToFile(const QString& linuxPath, const QByteArray& data, int* fehlernummer)
{
    const QByteArray name = QFile::encodeName(linuxPath);
    const bool neu = ::access(name.constData(), F_OK) != 0;
    const int fd = ::open(name.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    struct stat vorher
    {
    };
    bool ok = fd >= 0 && ::fstat(fd, &vorher) == 0 && writeAll(fd, data) && ::fsync(fd) == 0;
    int nummer = ok ? 0 : errno;
    // A failed append (a full disk) takes back what it wrote, so that the file stays as it was
    // and a retry does not leave a cut piece before the whole one.
    if (!ok && fd >= 0 && !neu && S_ISREG(vorher.st_mode)) {
        if (::ftruncate(fd, vorher.st_size) == 0)
            (void)::fsync(fd);
    }
    // A file system may report a failed write only at close.
    if (fd >= 0 && ::close(fd) != 0 && ok) {
        ok = false;
        nummer = errno;
    }
    if (!ok && neu && fd >= 0)
        ::unlink(name.constData());
    if (fehlernummer)
        *fehlernummer = nummer;
    return ok;
}

} // namespace platform::os
