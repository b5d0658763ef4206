// SPDX-License-Identifier: GPL-3.0-or-later
// The cutting of a rich-text box's paragraphs into lines of fixed column widths.
#include "framework/dialog/rtf_zeilen.h"

#include "platform/automation/byte_text.h"

#include <QTextBlock>
#include <QTextDocument>

namespace framework::dialog::kalVORITesDialog
{

namespace
{

// A paragraph between reading and cutting; both readers produce these, so schneiden alone decides
// how lines are formed.
struct Absatz
{
    QString text;
    bool fett = false;
};

// Takes the list by value because it removes the empty paragraphs at the end. A paragraph of
// blanks only is not empty here and still gives a line.
QList<RTFZeile> schneiden(QList<Absatz> absätze, const QList<int>& breiten)
{
    while (!absätze.isEmpty() && absätze.last().text.isEmpty())
        absätze.removeLast();
    QList<RTFZeile> zeilen;
    // A width below one would never use up a paragraph.
    QList<int> b;
    for (int w : breiten)
        b.append(std::max(1, w));
    // Without columns the position below would never advance and the loop would not end for a
    // paragraph with text.
    if (b.isEmpty())
        return zeilen;
    for (const Absatz& a : absätze) {
        qsizetype pos = 0;
        // Runs at least once, so an empty paragraph keeps its line. With widths 3 and 2, "ABCDEFG"
        // gives ("ABC", "DE") and then ("FG", ""); a position past the end yields empty columns.
        do {
            RTFZeile z {a.fett, {}};
            for (int w : b) {
                z.spalten.append(a.text.mid(pos, w));
                pos += w;
            }
            zeilen.append(z);
        } while (pos < a.text.size() && !a.text.mid(pos).trimmed().isEmpty());
    }
    return zeilen;
}

// Plain ASCII on purpose: control words consist of these letters, and a broader letter test would
// swallow umlauts that follow a word.
bool kleinbuchstabe(QChar c)
{
    return c >= QLatin1Char('a') && c <= QLatin1Char('z');
}

} // namespace

QList<RTFZeile> RTFInZeilen(const QTextDocument* dokument, const QList<int>& breiten)
{
    if (!dokument)
        return {};
    QList<Absatz> absätze;
    for (QTextBlock b = dokument->begin(); b.isValid(); b = b.next()) {
        Absatz a {b.text(), false};
        // Stops at the first bold fragment, as one is enough to mark the whole paragraph.
        for (auto it = b.begin(); !it.atEnd() && !a.fett; ++it)
            a.fett = it.fragment().isValid() && it.fragment().charFormat().fontWeight() >= QFont::Bold;
        absätze.append(a);
    }
    return schneiden(absätze, breiten);
}

QList<RTFZeile> RTFQuelleInZeilen(const QString& s, const QList<int>& breiten)
{
    // A stack with one visibility flag per open group. The bottom entry is never removed, so
    // last() is valid even with surplus closing braces.
    QList<bool> sichtbar {true};
    QList<Absatz> absätze {Absatz {}};
    bool fett = false;
    // The list already holds one paragraph, so the first "\par" or "\pard" must not add another:
    // "\pard A\par B" gives two paragraphs, not three.
    bool erstesAbsatzzeichen = true;
    // Adds a character unless the current group is hidden. Bold is recorded only together with a
    // visible character, so "\b\b0" without text between leaves the paragraph normal.
    const auto text = [&](QChar c) {
        if (!sichtbar.last())
            return;
        absätze.last().text += c;
        if (fett)
            absätze.last().fett = true;
    };
    // The last character closes the document's group and is not examined.
    const qsizetype n = s.size() - 1;
    qsizetype p = 0;
    while (p < n) {
        const QChar c = s.at(p);
        if (c == QLatin1Char('{')) {
            // The new group inherits the flag, which keeps groups nested inside a hidden one
            // hidden too.
            sichtbar.append(sichtbar.last());
            ++p;
        } else if (c == QLatin1Char('}')) {
            if (sichtbar.size() > 1)
                sichtbar.removeLast();
            ++p;
        } else if (c == QLatin1Char('\\') && p + 1 < s.size()) {
            const QChar d = s.at(p + 1);
            if (d == QLatin1Char('\\') || d == QLatin1Char('{') || d == QLatin1Char('}')) {
                text(d);
                p += 2;
            } else if (d == QLatin1Char('\'')) {
                // "\'e4" is read as hexadecimal 228 and converted as one byte. All four characters
                // are consumed even when the digits are invalid or the group is hidden.
                bool ok = false;
                const int code = s.mid(p + 2, 2).toInt(&ok, 16);
                if (ok && sichtbar.last())
                    absätze.last().text
                        += platform::automation::bytesToText(QByteArray(1, char(static_cast<unsigned char>(code))));
                p += 4;
            } else if (d == QLatin1Char('*')) {
                // Hides the rest of this group; its closing brace brings back the outer flag.
                sichtbar.last() = false;
                p += 2;
            } else if (kleinbuchstabe(d)) {
                // Reads the word, then its number, then at most one space, which is the delimiter
                // and not text. In "\b0 Text" the scan continues at "T"; a second space would be
                // kept.
                qsizetype e = p + 1;
                while (e < s.size() && kleinbuchstabe(s.at(e)))
                    ++e;
                const QString wort = s.mid(p + 1, e - p - 1).toUpper();
                const qsizetype zahlAnfang = e;
                while (e < s.size() && (s.at(e).isDigit() || s.at(e) == QLatin1Char('-')))
                    ++e;
                const QString zahl = s.mid(zahlAnfang, e - zahlAnfang);
                if (e < s.size() && s.at(e) == QLatin1Char(' '))
                    ++e;
                if (wort == QLatin1String("PAR") || wort == QLatin1String("PARD")) {
                    if (erstesAbsatzzeichen)
                        erstesAbsatzzeichen = false;
                    else
                        absätze.append(Absatz {});
                } else if (wort == QLatin1String("B")) {
                    // "\b" without a number switches bold on, as does any number text other than
                    // "0".
                    fett = zahl != QLatin1String("0");
                } else if (wort == QLatin1String("PLAIN")) {
                    fett = false;
                } else if (wort == QLatin1String("FONTTBL") || wort == QLatin1String("COLORTBL")
                    || wort == QLatin1String("STYLESHEET") || wort == QLatin1String("INFO")) {
                    sichtbar.last() = false;
                } else if (wort == QLatin1String("U") && !zahl.isEmpty()) {
                    // A Unicode character: its number, negative above 32767; the substitute that
                    // follows for older readers is dropped.
                    int code = zahl.toInt();
                    if (code < 0)
                        code += 65536;
                    text(QChar(char16_t(code)));
                    if (e < n && s.at(e) != QLatin1Char('\\') && s.at(e) != QLatin1Char('{')
                        && s.at(e) != QLatin1Char('}'))
                        ++e;
                }
                p = e;
            } else {
                // Any other character after a backslash is skipped along with it and gives no
                // text.
                p += 2;
            }
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            ++p;
        } else {
            text(c);
            ++p;
        }
    }
    return schneiden(absätze, breiten);
}

} // namespace framework::dialog::kalVORITesDialog
