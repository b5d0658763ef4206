// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTemporaryDir>

namespace testsupport
{

/// A folder on a small file system of its own, for writes that fail for want of space or on a
/// read-only file system: a size-limited tmpfs mounted on "Export" in a temporary folder. Only
/// a process that may mount gets one (root, as in CI); `bereit()` says whether it did and
/// `grund()` why not, for the test's skip note.
class KleinerOrdner
{
public:
    explicit KleinerOrdner(qint64 bytes = 256 * 1024);
    ~KleinerOrdner();
    KleinerOrdner(const KleinerOrdner&) = delete;
    KleinerOrdner& operator=(const KleinerOrdner&) = delete;

    bool bereit() const { return m_bereit; }
    const QString& grund() const { return m_grund; }
    /// The mounted folder.
    QString pfad() const;
    /// The temporary folder that holds it.
    QString basis() const { return m_basis.path(); }
    /// Fills the file system to its last byte with the file ".füllung".
    bool füllen();
    /// Mounts the file system again read-only.
    bool nurLesen();

private:
    QTemporaryDir m_basis;
    bool m_bereit = false;
    QString m_grund;
};

} // namespace testsupport
