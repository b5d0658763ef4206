// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/file_read.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::os
{

// Reads a file with plain system calls into a growing buffer and hands it over only once read
// reports the end. Failures leave through the lambda fehler, which empties the result and passes
// on the error number.
bool readWholeFile(const QString& linuxPath, QByteArray& data, int* fehlernummer)
{
    data.clear();
    const auto fehler = [&](int nummer) {
        data.clear();
        if (fehlernummer)
            *fehlernummer = nummer;
        return false;
    };
    const int fd = ::open(QFile::encodeName(linuxPath).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return fehler(errno);
    struct stat info
    {
    };
    // Opening a directory for reading succeeds, so it is turned away here.
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        return fehler(EISDIR);
    }
    // Files of /proc and pipes tell no size: read until the end in any case.
    QByteArray puffer(info.st_size > 0 ? qsizetype(info.st_size) + 1 : 64 * 1024, Qt::Uninitialized);
    qsizetype gelesen = 0;
    for (;;) {
        // A request for zero bytes would return 0 and look like the end, so a full buffer grows
        // first. A 100-byte file gets 101 bytes and needs no growth.
        if (gelesen == puffer.size())
            puffer.resize(puffer.size() * 2);
        const ssize_t n = ::read(fd, puffer.data() + gelesen, size_t(puffer.size() - gelesen));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // Saved first, because close may change errno.
            const int nummer = errno;
            ::close(fd);
            return fehler(nummer);
        }
        if (n == 0)
            break;
        gelesen += n;
    }
    ::close(fd);
    puffer.truncate(gelesen);
    data = std::move(puffer);
    if (fehlernummer)
        *fehlernummer = 0;
    return true;
}

} // namespace platform::os
