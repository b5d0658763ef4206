// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/base/zeichencode.h"

#include "platform/automation/byte_text.h"

namespace framework::base
{
namespace
{
// Translates between file bytes and characters through two tables, one for reading and one for
// writing, which need not be inverse to each other. The characters of the read table are worked
// out whenever the tables are filled, so that decoding is one lookup per byte.
QChar charOfCode(uchar code)
{
    const char c = char(code);
    return platform::automation::bytesToText(&c, 1).at(0);
}
} // namespace

Zeichencode::Zeichencode()
{
    for (int i = 0; i < 256; ++i) {
        m_read[i] = uchar(i);
        m_write[i] = uchar(i);
        m_readChars[i] = charOfCode(uchar(i));
    }
}

bool Zeichencode::setText(const QString& text)
{
    if (text.size() != 512)
        return false;
    bool ok = true;
    // The tables are filled only after the whole text has been converted, so a refused text
    // changes nothing.
    const QByteArray codes = platform::automation::textToBytes(text, &ok);
    if (!ok)
        return false;
    m_identity = true;
    for (int i = 0; i < 256; ++i) {
        m_read[i] = uchar(codes[i]);
        m_write[i] = uchar(codes[256 + i]);
        m_readChars[i] = charOfCode(m_read[i]);
        // A single entry that differs in either table clears the flag for good in this pass.
        m_identity = m_identity && m_read[i] == i && m_write[i] == i;
    }
    return true;
}

QString Zeichencode::text() const
{
    QByteArray codes(512, '\0');
    for (int i = 0; i < 256; ++i) {
        codes[i] = char(m_read[i]);
        codes[256 + i] = char(m_write[i]);
    }
    return platform::automation::bytesToText(codes);
}

bool Zeichencode::writeByte(QChar c, char& byte) const
{
    const int code = platform::automation::byteOfChar(c.unicode());
    if (code < 0)
        return false;
    byte = char(m_write[uchar(code)]);
    return true;
}

QString Zeichencode::decode(const char* data, qsizetype size) const
{
    QString out(size, Qt::Uninitialized);
    QChar* p = out.data();
    // The cast to uchar matters where char is signed: byte 0x80 would otherwise be a negative
    // index.
    for (qsizetype i = 0; i < size; ++i)
        p[i] = m_readChars[uchar(data[i])];
    return out;
}

bool Zeichencode::encode(const QString& text, QByteArray& out) const
{
    out.resize(text.size());
    bool ok = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // writeByte leaves b alone on failure, so a character without a byte becomes '?' and the
        // output keeps the text's length.
        char b = '?';
        if (!writeByte(text.at(i), b))
            ok = false;
        out[i] = b;
    }
    return ok;
}

} // namespace framework::base
