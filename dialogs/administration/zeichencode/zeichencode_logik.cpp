// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/administration/zeichencode/zeichencode_logik.h"

#include "platform/automation/byte_text.h"

#include <QStringList>

namespace zeichencode
{

// Converts between codes 0 to 255 and characters through the platform's single-byte code page and
// keeps a translation table in step with its reverse. Zeichen and Code are the two directions the
// table functions build on. RückTabelle derives a reverse from scratch, ZeichenTauschen then
// updates both strings after a swap without rebuilding, and ZelleAnPosition finds the grid cell
// that belongs to a point.
QChar Zeichen(int code)
{
    return platform::automation::bytesToText(QByteArray(1, char(code))).at(0);
}

int Code(QChar zeichen)
{
    return platform::automation::byteOfChar(zeichen.unicode());
}

QString ZeichenName(int code)
{
    static const QStringList steuer = QStringLiteral("NUL SOH STX ETX EOT ENQ ACK BEL BS HT LF VT FF CR SO SI DLE DC1 "
                                                     "DC2 DC3 DC4 NAK SYN ETB CAN EM SUB ESC IS4 IS3 IS2 IS1")
                                          .split(QLatin1Char(' '));
    static const QStringList hoch = QStringLiteral("PAD HOP BPH NBH IND NEL SSA ESA HTS HTJ VTS PLD PLU RI SS2 SS3 DCS "
                                                   "PU1 PU2 STS CCH MW SPA EPA SOS SGCI SCI CSI ST OSC PM APC")
                                        .split(QLatin1Char(' '));
    if (code >= 0 && code < 32)
        return steuer[code];
    if (code == 127)
        return QStringLiteral("DEL");
    // The second list starts at code 128: code 133 reads hoch[5], NEL.
    if (code >= 128 && code < 160)
        return hoch[code - 128];
    if (code == 160)
        return QStringLiteral("NBSP");
    if (code < 0 || code > 255)
        return {};
    return Zeichen(code);
}

QString Identität()
{
    QByteArray b(256, '\0');
    for (int i = 0; i < 256; ++i)
        b[i] = char(i);
    return platform::automation::bytesToText(b);
}

QString RückTabelle(const QString& tabelle)
{
    QString rück(256, QLatin1Char(' '));
    for (int k = 0; k < 256 && k < tabelle.size(); ++k) {
        const int ziel = Code(tabelle[k]);
        // A target without a code gives -1 and is skipped, since it cannot be an index.
        if (ziel >= 0)
            rück[ziel] = Zeichen(k);
    }
    return rück;
}

void ZeichenTauschen(QString& tabelle, QString& rück, int a, int b)
{
    if (a == b || a < 0 || b < 0 || a >= tabelle.size() || b >= tabelle.size())
        return;
    std::swap(tabelle[a], tabelle[b]);
    // x is now a's target and y is b's, while the reverse still holds the old owners, so one
    // exchange is enough. From the identity with a = 65 and b = 66: x = 66, y = 65, and rück[66]
    // becomes the character of 65.
    const int x = Code(tabelle[a]);
    const int y = Code(tabelle[b]);
    if (x >= 0 && y >= 0 && x < rück.size() && y < rück.size())
        std::swap(rück[x], rück[y]);
}

Zelle ZelleAnPosition(
    const std::vector<int>& spalten, const std::vector<int>& zeilen, int breite, int höhe, int x, int y)
{
    if (x < 0 || x > breite || y < 0 || y > höhe)
        return {};
    // With positions 0, 20, 50 the value 20 yields 1, and 50 or more yields the last index 2.
    auto finde = [](const std::vector<int>& pos, int p) {
        for (size_t i = 0; i + 1 < pos.size(); ++i)
            if (pos[i] <= p && p < pos[i + 1])
                return int(i);
        return int(pos.size()) - 1;
    };
    return {finde(zeilen, y), finde(spalten, x)};
}

} // namespace zeichencode
