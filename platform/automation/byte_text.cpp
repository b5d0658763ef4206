// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/automation/byte_text.h"

#include <array>
#include <cstring>

namespace platform::automation
{

namespace
{

// Windows-1252 for 0x80 … 0x9F; the unassigned bytes map to the control character of their own value.
constexpr char16_t kHigh[32] = {
    0x20AC,
    0x0081,
    0x201A,
    0x0192,
    0x201E,
    0x2026,
    0x2020,
    0x2021,
    0x02C6,
    0x2030,
    0x0160,
    0x2039,
    0x0152,
    0x008D,
    0x017D,
    0x008F,
    0x0090,
    0x2018,
    0x2019,
    0x201C,
    0x201D,
    0x2022,
    0x2013,
    0x2014,
    0x02DC,
    0x2122,
    0x0161,
    0x203A,
    0x0153,
    0x009D,
    0x017E,
    0x0178,
};

bool istFensterZeichen(unsigned char b)
{
    return b >= 0x80 && b < 0xA0;
}

/// The first byte from 0x80 to 0x9F, `size` when there is none: eight bytes at a time, looked at
/// one by one only where one of them has its high bit set.
qsizetype ersteFensterStelle(const char* data, qsizetype size)
{
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 wort;
        std::memcpy(&wort, data + i, sizeof wort);
        if ((wort & 0x8080808080808080ULL) == 0)
            continue;
        for (qsizetype k = i; k < i + 8; ++k)
            if (istFensterZeichen(static_cast<unsigned char>(data[k])))
                return k;
    }
    for (; i < size; ++i)
        if (istFensterZeichen(static_cast<unsigned char>(data[i])))
            return i;
    return size;
}

} // namespace

QString bytesToText(const char* data, qsizetype size)
{
    // Every byte outside 0x80 … 0x9F is its Latin-1 character: the text is decoded as Latin-1
    // in one go, and only the bytes from the first of that range on are looked at again.
    if (size <= 0)
        return QString(0, Qt::Uninitialized);
    QString text = QString::fromLatin1(data, size);
    const qsizetype erste = ersteFensterStelle(data, size);
    if (erste == size)
        return text;
    QChar* out = text.data();
    for (qsizetype i = erste; i < size; ++i) {
        const unsigned char b = static_cast<unsigned char>(data[i]);
        if (istFensterZeichen(b))
            out[i] = QChar(kHigh[b - 0x80]);
    }
    return text;
}

QString bytesToText(const QByteArray& bytes)
{
    return bytesToText(bytes.constData(), bytes.size());
}

int byteOfChar(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] == c)
            return 0x80 + i;
    }
    return -1;
}

QByteArray textToBytes(const QString& text, bool* ok)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    bool allMapped = true;
    const QChar* in = text.constData();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = in[i].unicode();
        int b = (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) ? int(c) : byteOfChar(c);
        if (b < 0) {
            b = '?';
            allMapped = false;
        }
        out[i] = char(b);
    }
    if (ok)
        *ok = allMapped;
    return bytes;
}

} // namespace platform::automation
