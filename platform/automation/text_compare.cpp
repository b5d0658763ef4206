// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/automation/text_compare.h"

#include <QString>

#include <array>
#include <utility>

namespace platform::automation
{
namespace
{
// Primary weights: 0 ignorable (hyphen, apostrophe), punctuation and symbols in the desktop's
// order, then digits, then letters by their base letter.
constexpr char16_t symbolOrder[] = u" !\"#$%&()*,./:;?@[\\]^_`{|}~\u00A1\u00A6\u00A8\u00AF\u00B4\u00B8\u00BF"
                                   u"\u00A2\u00A3\u00A4\u00A5\u20AC\u00A7\u00A9\u00AC\u00AE\u00B0\u00B1\u00B5\u00B6"
                                   u"\u00B7\u00D7\u00F7+<=>";
constexpr quint32 DigitBase = 1000;
constexpr quint32 LetterBase = 2000;
constexpr quint32 OtherBase = 100000;

struct Weight
{
    quint32 primary = 0;
    quint16 secondary = 0; ///< the diacritic, 0 for none
    char16_t expansion = 0; ///< a second base letter ("ß" is "ss")
};

/// Base letter and diacritic of the Latin-1 letters, so that the common case needs no
/// decomposition call.
struct Latin1Table
{
    std::array<Weight, 256> w {};
    Latin1Table()
    {
        for (int c = 0; c < 256; ++c) {
            Weight& x = w[c];
            const QChar ch {char16_t(c)};
            if (c >= '0' && c <= '9') {
                x.primary = DigitBase + quint32(c - '0');
            } else if (c == '-' || c == '\'' || c == 0xAD) {
                x.primary = 0;
            } else if (ch.isLetter()) {
                QChar base = ch;
                quint16 diacritic = 0;
                const QString dec = ch.decomposition();
                if (dec.size() >= 2 && ch.decompositionTag() == QChar::Canonical) {
                    base = dec.at(0);
                    diacritic = dec.at(1).unicode();
                }
                if (c == 0xDF) {
                    base = QLatin1Char('s');
                    x.expansion = u's';
                }
                x.primary = LetterBase + base.toCaseFolded().unicode();
                x.secondary = diacritic;
            } else {
                x.primary = OtherBase + quint32(c);
                for (size_t i = 0; i < sizeof symbolOrder / sizeof symbolOrder[0] - 1; ++i) {
                    if (symbolOrder[i] == char16_t(c)) {
                        x.primary = 1 + quint32(i);
                        break;
                    }
                }
            }
        }
        // Controls sort first of all.
        for (int c = 0; c < 32; ++c)
            w[c].primary = 1;
    }
};

const Latin1Table& latin1()
{
    static const Latin1Table table;
    return table;
}

Weight weightOf(char16_t c)
{
    if (c < 256)
        return latin1().w[c];
    for (size_t i = 0; i < sizeof symbolOrder / sizeof symbolOrder[0] - 1; ++i) {
        if (symbolOrder[i] == c)
            return {1 + quint32(i), 0, 0};
    }
    const QChar ch(c);
    Weight x;
    if (ch.isLetter()) {
        QChar base = ch;
        const QString dec = ch.decomposition();
        if (dec.size() >= 2 && ch.decompositionTag() == QChar::Canonical) {
            base = dec.at(0);
            x.secondary = dec.at(1).unicode();
        }
        x.primary = LetterBase + base.toCaseFolded().unicode();
        return x;
    }
    if (ch.isDigit()) {
        x.primary = DigitBase + quint32(qMax(0, ch.digitValue()));
        return x;
    }
    x.primary = OtherBase + c;
    return x;
}

/// Walks the weights of a text, skipping ignorables and expanding "ß" into two "s" that
/// carry a mark of their own.
class Cursor
{
public:
    explicit Cursor(QStringView s)
        : m_s(s)
    { }
    /// The next primary and secondary weight; primary 0 at the end.
    std::pair<quint32, quint16> next()
    {
        if (m_pending) {
            const quint32 p = m_pending;
            m_pending = 0;
            return {p, 1};
        }
        while (m_i < m_s.size()) {
            const Weight w = weightOf(m_s[m_i++].unicode());
            if (w.primary == 0)
                continue;
            if (w.expansion) {
                m_pending = LetterBase + w.expansion;
                return {w.primary, 1};
            }
            return {w.primary, w.secondary};
        }
        return {0, 0};
    }

private:
    QStringView m_s;
    qsizetype m_i = 0;
    quint32 m_pending = 0;
};

int sign(qint64 v)
{
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}
} // namespace

int compareText(QStringView a, QStringView b)
{
    // A common prefix weighs the same on both sides at every level.
    qsizetype same = 0;
    const qsizetype shorter = qMin(a.size(), b.size());
    while (same < shorter && a[same] == b[same])
        ++same;
    if (same == a.size() && same == b.size())
        return 0;
    a = a.mid(same);
    b = b.mid(same);
    Cursor ca(a), cb(b);
    int secondary = 0;
    while (true) {
        const auto [pa, sa] = ca.next();
        const auto [pb, sb] = cb.next();
        if (pa != pb)
            return pa < pb ? -1 : 1;
        if (pa == 0)
            break;
        if (secondary == 0 && sa != sb)
            secondary = sa < sb ? -1 : 1;
    }
    // Same letters: the first diacritic decides.
    if (secondary != 0)
        return secondary;
    // Then the ignorable characters: the text without them first.
    qsizetype ia = 0, ib = 0;
    for (const QChar c : a)
        ia += weightOf(c.unicode()).primary == 0;
    for (const QChar c : b)
        ib += weightOf(c.unicode()).primary == 0;
    if (ia != ib)
        return ia < ib ? -1 : 1;
    for (qsizetype k = 0; k < qMin(a.size(), b.size()); ++k) {
        const bool ga = weightOf(a[k].unicode()).primary == 0;
        const bool gb = weightOf(b[k].unicode()).primary == 0;
        if (ga != gb)
            return ga ? 1 : -1;
    }
    return 0;
}

int compareBinary(QStringView a, QStringView b)
{
    return sign(a.compare(b, Qt::CaseSensitive));
}

} // namespace platform::automation
