// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/file_version.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cctype>

namespace platform::os
{
// Finds a version marker by searching the file's raw bytes and brings its number into four-part
// form. The bytes are mapped into memory where possible and searched through one view. Candidates
// are checked in file order: the first well-formed one is the answer, and a malformed one only
// moves the search on.
QString fileVersion(const QString& linuxPath)
{
    const QFileInfo info(linuxPath);
    if (!info.isFile())
        return {};
    QFile file(linuxPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const qint64 size = file.size();
    const uchar* data = size > 0 ? file.map(0, size) : nullptr;
    QByteArray fallback;
    if (size > 0 && !data) {
        fallback = file.readAll();
        data = reinterpret_cast<const uchar*>(fallback.constData());
    }
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), data ? size : 0);
    // Built from two parts, so that this library's own copy of the needle is no marker.
    const QByteArray needle = QByteArray("TESSARO_FILE_") + QByteArray("VERSION=");
    qsizetype from = 0;
    while (true) {
        const qsizetype at = bytes.indexOf(needle, from);
        if (at < 0)
            return QStringLiteral("0.0.0.0");
        qsizetype end = at + needle.size();
        while (end < bytes.size() && (std::isdigit(uchar(bytes[end])) || bytes[end] == '.'))
            ++end;
        const QString text
            = QString::fromLatin1(bytes.sliced(at + needle.size(), end - at - needle.size()).toByteArray());
        const QStringList parts = text.split(QLatin1Char('.'));
        if (!text.isEmpty() && parts.size() <= 4) {
            QStringList numbers;
            bool good = true;
            for (const QString& p : parts) {
                bool ok = false;
                // An empty part fails the conversion, so "1..2" and "1.2." are refused, as is
                // 65536 by the range test. Leading zeros vanish: "007" becomes "7".
                const uint n = p.toUInt(&ok);
                good = good && ok && n <= 65535;
                numbers << QString::number(n);
            }
            if (good) {
                while (numbers.size() < 4)
                    numbers << QStringLiteral("0");
                return numbers.join(QLatin1Char('.'));
            }
        }
        from = at + 1;
    }
}

} // namespace platform::os
