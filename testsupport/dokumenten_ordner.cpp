// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/dokumenten_ordner.h"

#include <QFile>

namespace testsupport
{

// Swaps XDG_CONFIG_HOME for a private folder and puts the old value back at the end. The
// constructor saves it before `nach` can overwrite it; a variable that was unset leaves the
// optional empty, so the destructor unsets it again instead of setting it to nothing.
DokumentenOrdner::DokumentenOrdner()
{
    if (qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
        m_alteKonfig = qgetenv("XDG_CONFIG_HOME");
}

DokumentenOrdner::DokumentenOrdner(const QString& ordner)
    : DokumentenOrdner()
{
    nach(ordner);
}

DokumentenOrdner::~DokumentenOrdner()
{
    if (m_alteKonfig)
        qputenv("XDG_CONFIG_HOME", *m_alteKonfig);
    else
        qunsetenv("XDG_CONFIG_HOME");
}

bool DokumentenOrdner::nach(const QString& ordner)
{
    m_bereit = false;
    if (!m_konfig.isValid())
        return false;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_konfig.path()));
    QFile f(m_konfig.filePath(QStringLiteral("user-dirs.dirs")));
    const QByteArray zeile = "XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(ordner) + "\"\n";
    // QFile buffers, so a refusal by the disk may show only at the flush.
    m_bereit = f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(zeile) == zeile.size() && f.flush();
    return m_bereit;
}

} // namespace testsupport
