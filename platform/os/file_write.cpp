// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/file_write.h"

#include "platform/os/system_fehler.h"

#include <QFileInfo>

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

bool writeInPlace(
    const QByteArray& target, const QString& path, const QByteArray& data, QString* error, int* fehlernummer, int modus)
{
    const int fd = ::open(target.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) {
        if (fehlernummer)
            *fehlernummer = errno;
        if (error)
            *error = systemError(QStringLiteral("Datei kann nicht geschrieben werden"), path);
        return false;
    }
    if (modus != -1)
        ::fchmod(fd, mode_t(modus));
    bool ok = writeAll(fd, data) && ::fsync(fd) == 0;
    int nummer = ok ? 0 : errno;
    // A file system may report a failed write only at close.
    if (::close(fd) != 0 && ok) {
        ok = false;
        nummer = errno;
    }
    if (!ok) {
        if (fehlernummer)
            *fehlernummer = nummer;
        if (error) {
            errno = nummer;
            *error = systemError(QStringLiteral("Fehler beim Schreiben"), path);
        }
    }
    return ok;
}
} // namespace

bool writeFileAtomically(const QString& linuxPath, const QByteArray& data, QString* error)
{
    return writeFileAtomically(linuxPath, data, error, nullptr);
}

bool writeFileAtomically(const QString& linuxPath, const QByteArray& data, QString* error, int* fehlernummer, int modus)
{
    if (fehlernummer)
        *fehlernummer = 0;
    QFileInfo info(linuxPath);
    // Follow a symbolic link so that the link itself survives the rename.
    const QString target = info.isSymLink() ? info.canonicalFilePath() : info.absoluteFilePath();
    const QByteArray targetBytes = QFile::encodeName(target);
    struct stat st
    {
    };
    const bool exists = ::stat(targetBytes.constData(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode)) {
        if (error)
            *error = QStringLiteral("\"") + linuxPath + QStringLiteral("\" ist keine Datei");
        return false;
    }

    const QFileInfo targetInfo(target);
    QByteArray tmpl = QFile::encodeName(
        targetInfo.absolutePath() + QStringLiteral("/.") + targetInfo.fileName() + QStringLiteral(".XXXXXX"));
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0) {
        if (exists && (errno == EACCES || errno == EROFS || errno == EPERM))
            return writeInPlace(targetBytes, linuxPath, data, error, fehlernummer, modus);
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
    if (ok && ::rename(tmpl.constData(), targetBytes.constData()) != 0) {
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
    const int dirFd = ::open(QFile::encodeName(targetInfo.absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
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

bool AtomicFileWriter::open(const QString& linuxPath, int* fehlernummer)
{
    cancel();
    m_fehler = 0;
    const QFileInfo info(linuxPath);
    // Follow a symbolic link so that the link itself survives the rename.
    const QString target = info.isSymLink() ? info.canonicalFilePath() : info.absoluteFilePath();
    struct stat st
    {
    };
    const QByteArray targetBytes = QFile::encodeName(target);
    if (::stat(targetBytes.constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
        if (fehlernummer)
            *fehlernummer = EISDIR;
        return false;
    }
    const QFileInfo targetInfo(target);
    QByteArray tmpl = QFile::encodeName(
        targetInfo.absolutePath() + QStringLiteral("/.") + targetInfo.fileName() + QStringLiteral(".XXXXXX"));
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0) {
        if (fehlernummer)
            *fehlernummer = errno;
        return false;
    }
    m_fd = fd;
    m_temp = tmpl;
    m_target = targetBytes;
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
    bool ok = fd >= 0 && writeAll(fd, data) && ::fsync(fd) == 0;
    int nummer = ok ? 0 : errno;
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
