// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/os/os_export.h"

#include <QByteArray>
#include <QString>

namespace platform::os
{
/// What a write does with a symbolic link at the path: `folgen` replaces the file it points to
/// (the link stays), `ablehnen` refuses the write (ELOOP), for files a user names for an
/// export, whose data must not land outside the folder he chose.
enum class Verknüpfung { folgen, ablehnen };

/// Replaces the content of a file so that a crash never leaves it truncated: the data goes to a
/// temporary file in the same folder, is flushed to disk and renamed over the old file, which
/// keeps its mode and (where the process may set it) its owner and group. A symbolic link is
/// followed, so the link stays; one that points nowhere is refused. The file is never written
/// in place: where the folder takes no temporary file (read-only, no right, full), the write
/// fails and the old file stays as it was. The temporary name fits every name the folder's
/// file system takes. A new file gets the mode the process's umask allows.
///
/// Returns false and a German description in `error` when the file cannot be written.
TESSARO_OS_EXPORT bool writeFileAtomically(const QString& linuxPath, const QByteArray& data, QString* error = nullptr);

/// As above; `fehlernummer` receives the system's error number (errno) of a failure, 0 for a
/// failure without one (a path that is no file, a link that points nowhere). `modus` (0600 …),
/// when not -1, is the mode of the written file, new or replaced; it is set before the file
/// gets its name, so that a key is never readable by others.
TESSARO_OS_EXPORT bool writeFileAtomically(const QString& linuxPath,
    const QByteArray& data,
    QString* error,
    int* fehlernummer,
    int modus = -1,
    Verknüpfung verknüpfung = Verknüpfung::folgen);

/// Appends `data` to the file (made when missing), the write, the flush to disk and the close
/// checked; a file this call made is removed again when it cannot be written, and a file that
/// was there is cut back to its earlier length, so that a failed append leaves it as it was.
/// False with the system's error number in `fehlernummer`.
TESSARO_OS_EXPORT bool appendToFile(const QString& linuxPath, const QByteArray& data, int* fehlernummer = nullptr);

/// A file replaced by content written piece by piece, as `writeFileAtomically` replaces it
/// whole: the pieces go to a temporary file beside it, each write checked; `commit` flushes it
/// to disk, gives it the old file's mode and owner and renames it over the old file. Until then,
/// after a failed write and when the writer is cancelled or destroyed uncommitted, the old file
/// stays as it was and the temporary file is removed.
class TESSARO_OS_EXPORT AtomicFileWriter
{
public:
    AtomicFileWriter() = default;
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    /// Starts the temporary file; false with the system's error number when it cannot be made
    /// (a missing or read-only folder), the path names no file (EISDIR, ENOENT for an empty
    /// name or a link that points nowhere) or is a link that `verknüpfung` refuses (ELOOP).
    bool open(const QString& linuxPath, int* fehlernummer = nullptr, Verknüpfung verknüpfung = Verknüpfung::folgen);
    /// Appends `data`; false once any write failed (a full disk), after which nothing more is
    /// written and `commit` fails.
    bool write(const QByteArray& data);
    /// Puts the file in place; false with the error number of the first failure.
    bool commit(int* fehlernummer = nullptr);
    void cancel();
    bool isOpen() const { return m_fd >= 0; }
    /// The temporary file's name between `open` and `commit`, for a library that writes the file
    /// by its name itself; `commit` then flushes and renames what it wrote.
    const QByteArray& temporaryPath() const { return m_temp; }
    /// The error number of the first failed write; 0 while all went well.
    int failure() const { return m_fehler; }

private:
    int m_fd = -1;
    int m_fehler = 0;
    QByteArray m_temp;
    QByteArray m_target;
};

} // namespace platform::os
