// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/kleiner_ordner.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace testsupport
{

// Mounts a tmpfs in the constructor and detaches it in the destructor. m_bereit becomes true only
// after the mount has succeeded and gates filling, remounting and unmounting; otherwise m_grund
// holds the reason. Files a test needs in the folder must be written before `füllen` or
// `nurLesen`.
KleinerOrdner::KleinerOrdner(qint64 bytes)
{
    if (!m_basis.isValid()) {
        m_grund = QStringLiteral("kein temporärer Ordner");
        return;
    }
    QDir().mkpath(pfad());
    const QByteArray optionen = "size=" + QByteArray::number(bytes) + ",mode=0755";
    if (::mount(
            "tessaro-test", QFile::encodeName(pfad()).constData(), "tmpfs", MS_NOSUID | MS_NODEV, optionen.constData())
        != 0) {
        m_grund = QStringLiteral("Ein kleines Dateisystem kann hier nicht eingehängt werden (")
            + QString::fromLocal8Bit(std::strerror(errno))
            + QStringLiteral("); volle und schreibgeschützte Ordner werden nur als root geprüft.");
        return;
    }
    m_bereit = true;
}

KleinerOrdner::~KleinerOrdner()
{
    // Runs before m_basis is destroyed, which removes the folder beneath the mount. MNT_DETACH
    // works even while a file there is open.
    if (m_bereit)
        ::umount2(QFile::encodeName(pfad()).constData(), MNT_DETACH);
}

QString KleinerOrdner::pfad() const
{
    return m_basis.filePath(QStringLiteral("Export"));
}

bool KleinerOrdner::füllen()
{
    if (!m_bereit)
        return false;
    const int fd = ::open(QFile::encodeName(pfad() + QStringLiteral("/.füllung")).constData(),
        O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC,
        0644);
    if (fd < 0)
        return false;
    const QByteArray block(4096, 'x');
    for (;;) {
        // A short write counts as progress. At the default 256 KiB at most 64 blocks fit.
        const ssize_t n = ::write(fd, block.constData(), size_t(block.size()));
        if (n > 0)
            continue;
        if (n < 0 && errno == EINTR)
            continue;
        break;
    }
    // The last bytes that a page still takes.
    while (::write(fd, "x", 1) == 1) { }
    // Taken before close, which may change errno.
    const bool voll = errno == ENOSPC;
    ::close(fd);
    return voll;
}

bool KleinerOrdner::nurLesen()
{
    return m_bereit
        && ::mount(nullptr, QFile::encodeName(pfad()).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

} // namespace testsupport
