// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/base/base_export.h"

#include <QByteArray>
#include <QString>

#include <array>

namespace framework::base
{
/// A character code: two tables of 256 entries, file byte → character code for reading and
/// character code → file byte for writing, given as a text of exactly 512 characters whose
/// first 256 characters are the read table and whose last 256 the write table. Character
/// codes are the Windows-1252 codes of the characters. A new code is the identity.
class TESSARO_BASE_EXPORT Zeichencode
{
public:
    Zeichencode();
    /// False for a text that is not 512 characters long or holds a character outside
    /// Windows-1252; the code then stays as it was.
    bool setText(const QString& text);
    QString text() const;

    /// The character a file byte stands for.
    QChar readChar(uchar byte) const { return m_readChars[byte]; }
    /// The file byte of a character; false for a character outside Windows-1252.
    bool writeByte(QChar c, char& byte) const;
    QString decode(const char* data, qsizetype size) const;
    /// False when a character has no byte; the bytes are then incomplete.
    bool encode(const QString& text, QByteArray& out) const;
    bool isIdentity() const { return m_identity; }

private:
    std::array<uchar, 256> m_read {};
    std::array<uchar, 256> m_write {};
    std::array<QChar, 256> m_readChars {};
    bool m_identity = true;
};

} // namespace framework::base
