// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/os/os_export.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform::os
{
/// The most characters a value read from a profile file has (the programs' read buffer).
constexpr int ProfileValueLimit = 65526;

/// The text of a profile (INI) file with the profile API's semantics: section and key names
/// compare without case, the first occurrence counts, surrounding blanks and one pair of
/// enclosing quotes are dropped from values, and every line that is not touched - comments,
/// blank lines, lines that are no entry - is kept exactly as it stood.
///
/// Files are read as UTF-8 when they are valid UTF-8 and as Windows-1252 otherwise, so no byte
/// is ever lost, and written back in the encoding they were read in (a Windows-1252 file that
/// receives a character it cannot hold is written as UTF-8). CR LF, LF and CR alike end a line;
/// the file is written back with its own line end (the first one it has; LF for a new file).
class TESSARO_OS_EXPORT ProfileDocument
{
public:
    static ProfileDocument parse(const QByteArray& bytes);
    QByteArray serialize() const;

    /// The value of a key, cut to `maxLength` characters; nullopt when the section or key is missing.
    std::optional<QString> value(const QString& section, const QString& key, int maxLength = ProfileValueLimit) const;
    /// The key names of a section in file order (each name once); empty when the section is missing.
    QStringList keys(const QString& section) const;
    QStringList sections() const;

    /// Sets a key, appending the section or the key when they are missing. Raises -90000 with a
    /// German text for names or values that a profile line cannot hold (line breaks, "=" in a
    /// key, "]" in a section name, values above the length limit).
    void setValue(const QString& section, const QString& key, const QString& value);
    /// Removes a key; false when it was not there.
    bool removeKey(const QString& section, const QString& key);
    /// Removes a section with all its lines; false when it was not there.
    bool removeSection(const QString& section);

    const QStringList& lines() const { return m_lines; }

private:
    struct Range
    {
        int header = -1; ///< line of "[section]"
        int end = -1; ///< first line after the section
    };
    Range findSection(const QString& section) const;
    int findKey(const Range& range, const QString& key) const;

    QStringList m_lines;
    bool m_utf8 = true;
    bool m_bom = false;
    QString m_eol = QStringLiteral("\n"); ///< the file's line end: CR LF, LF or CR
    bool m_finalNewline = true;
};

/// Reads one value of a profile file. The path may be in Windows form and is found without
/// regard to the case of its names. A missing file or key gives nullopt; a file that exists but
/// cannot be read raises -90000.
TESSARO_OS_EXPORT std::optional<QString> readProfileString(
    const QString& path, const QString& section, const QString& key, int maxLength = ProfileValueLimit);
TESSARO_OS_EXPORT QStringList readProfileKeys(const QString& path, const QString& section);
TESSARO_OS_EXPORT QStringList readProfileSections(const QString& path);

/// Writes one value (nullopt removes the key) through a temporary file and a rename, creating
/// the file when needed. Raises -90000 with a German text when the file cannot be written; the
/// old file then stays as it was.
TESSARO_OS_EXPORT void writeProfileString(
    const QString& path, const QString& section, const QString& key, const std::optional<QString>& value);
TESSARO_OS_EXPORT void removeProfileSection(const QString& path, const QString& section);

/// Reads a whole profile file; a missing file is an empty document. Raises -90000 when the
/// file exists but cannot be read.
TESSARO_OS_EXPORT ProfileDocument loadProfile(const QString& path);

} // namespace platform::os
