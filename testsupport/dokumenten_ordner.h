// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <optional>

namespace testsupport
{

/// Points the user's documents folder, where the PDF printer files its documents, at another
/// folder for the object's lifetime: XDG_CONFIG_HOME goes to a private folder whose
/// user-dirs.dirs names it. The variable is set back when the object ends, also when a failed
/// assertion leaves the test early, so that later tests of the program do not print into a
/// folder that is gone.
class DokumentenOrdner
{
public:
    /// Keeps the variable to set back; the documents folder stays as it is until `nach`.
    DokumentenOrdner();
    explicit DokumentenOrdner(const QString& ordner);
    ~DokumentenOrdner();
    DokumentenOrdner(const DokumentenOrdner&) = delete;
    DokumentenOrdner& operator=(const DokumentenOrdner&) = delete;

    /// Makes `ordner` the documents folder from now on; false when the setting cannot be written.
    bool nach(const QString& ordner);
    /// Whether the last setting was written.
    bool bereit() const { return m_bereit; }

private:
    QTemporaryDir m_konfig;
    std::optional<QByteArray> m_alteKonfig;
    bool m_bereit = false;
};

} // namespace testsupport
