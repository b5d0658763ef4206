// SPDX-License-Identifier: GPL-3.0-or-later
// Free texts: the RTF text of a rich-text box cut into stored lines, and stored lines put back.
#include "dialogs/rehabilitation/quarzel/quarzel.h"
#include "platform/automation/byte_text.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/rich_text_box.h"

#include <vector>

namespace Quarzel
{

using platform::automation::SafeArray;

namespace
{

bool hexZiffer(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

} // namespace

// Reads the RTF once from left to right and drops every control word it doesn't know. A paragraph
// is bold as a whole once one visible plain character was added while bold was on. Text without
// visible characters gives an empty list.
QList<Absatz> RtfAbsätze(const QString& rtf)
{
    // One entry per open brace group, telling whether its text counts. A group inherits the state
    // of its parent, and hiding it ends with its closing brace.
    std::vector<bool> sichtbar {true};
    bool fett = false;
    bool ersterUmbruch = true;
    QList<Absatz> absätze {Absatz {}};
    const auto anhängen = [&](QChar c) {
        if (!sichtbar.back())
            return;
        if (fett)
            absätze.last().fett = true;
        absätze.last().text += c;
    };
    const qsizetype n = rtf.size();
    // The last character (the document's closing brace) is not read.
    qsizetype i = 0;
    while (i < n - 1) {
        const QChar c = rtf.at(i);
        if (c == QLatin1Char('{')) {
            sichtbar.push_back(sichtbar.back());
            ++i;
        } else if (c == QLatin1Char('}')) {
            // The bottom entry stays even on a surplus closing brace, because `back()` needs a
            // non-empty vector.
            if (sichtbar.size() > 1)
                sichtbar.pop_back();
            ++i;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // Raw line breaks in RTF source are no text; paragraphs come from control words alone.
            ++i;
        } else if (c == QLatin1Char('\\')) {
            if (i + 1 >= n) {
                ++i;
                continue;
            }
            const QChar d = rtf.at(i + 1);
            if (d == QLatin1Char('\\') || d == QLatin1Char('{') || d == QLatin1Char('}')) {
                anhängen(d);
                i += 2;
            } else if (d == QLatin1Char('\'')) {
                const QString hex = rtf.mid(i + 2, 2);
                // Both digits are checked first because `toInt` would also take a sign or a blank,
                // as in "+5".
                if (sichtbar.back() && hex.size() == 2 && hexZiffer(hex.at(0)) && hexZiffer(hex.at(1))) {
                    const char byte = char(hex.toInt(nullptr, 16));
                    absätze.last().text += platform::automation::bytesToText(&byte, 1);
                }
                i += 4;
            } else if (d == QLatin1Char('*')) {
                // Marks a destination that readers may ignore, so the rest of this group is
                // hidden.
                sichtbar.back() = false;
                i += 2;
            } else if (d >= QLatin1Char('a') && d <= QLatin1Char('z')) {
                qsizetype j = i + 1;
                while (j < n
                    && ((rtf.at(j) >= QLatin1Char('a') && rtf.at(j) <= QLatin1Char('z'))
                        || (rtf.at(j) >= QLatin1Char('0') && rtf.at(j) <= QLatin1Char('9'))
                        || rtf.at(j) == QLatin1Char('-')))
                    ++j;
                // Digits stay part of the word, which keeps "B0" apart from "B"; "fs20" matches
                // nothing below and is dropped.
                const QString wort = rtf.mid(i + 1, j - i - 1).toUpper();
                // One blank after a control word only ends it: "\b Text" gives "Text".
                if (j < n && rtf.at(j) == QLatin1Char(' '))
                    ++j;
                i = j;
                if (wort == QLatin1String("PAR") || wort == QLatin1String("PARD")) {
                    // The first break opens the paragraph that already exists: "\pard Eins\par
                    // Zwei\par" gives "Eins", "Zwei" and an empty one, which is removed at the
                    // end.
                    if (ersterUmbruch)
                        ersterUmbruch = false;
                    else
                        absätze << Absatz {};
                } else if (wort == QLatin1String("B")) {
                    fett = true;
                } else if (wort == QLatin1String("B0") || wort == QLatin1String("PLAIN")) {
                    fett = false;
                } else if (wort == QLatin1String("FONTTBL") || wort == QLatin1String("COLORTBL")
                    || wort == QLatin1String("STYLESHEET") || wort == QLatin1String("INFO")) {
                    // Keeps font names, style names and the like out of the text.
                    sichtbar.back() = false;
                }
            } else {
                i += 2;
            }
        } else {
            anhängen(c);
            ++i;
        }
    }
    // Only trailing empty paragraphs go; those between texts stay as blank lines.
    while (!absätze.isEmpty() && absätze.last().text.isEmpty())
        absätze.removeLast();
    return absätze;
}

// Gives a list whose element 0 is Null, with the rows from 1 on. Each paragraph starts a new row
// and fills the columns by width, without regard to words: "abcdefg" with widths 3 and 2 gives
// "abc", "de" and then "fg", "".
Variant RtfTextZerlegen(const QString& rtf, const QList<int>& breiten)
{
    Variant liste(SafeArray::of({Variant::null()}));
    const qsizetype m = breiten.size();
    if (m == 0)
        return liste;
    for (const Absatz& absatz : RtfAbsätze(rtf)) {
        QString rest = absatz.text;
        // Runs at least once, so an empty paragraph still gets its row.
        do {
            QStringList spalten(m);
            for (qsizetype k = 0; k < m; ++k) {
                // A width of 0 would take nothing from `rest`, and with only such widths the loop
                // would not end.
                const int breite = qMax(1, breiten[k]);
                // With two columns, a blank ending the first moves to the start of the second:
                // "Haus am See" with widths 5 and 10 gives "Haus" and " am See", which still join
                // to the same text.
                const bool zweiteMitBlank
                    = m == 2 && k == 1 && !spalten[0].isEmpty() && spalten[0].endsWith(QLatin1Char(' '));
                if (rest.size() <= breite) {
                    if (zweiteMitBlank) {
                        spalten[0].chop(1);
                        spalten[k] = QLatin1Char(' ') + rest;
                    } else {
                        spalten[k] = rest;
                    }
                    rest.clear();
                    break;
                }
                if (zweiteMitBlank) {
                    spalten[0].chop(1);
                    spalten[k] = QLatin1Char(' ') + rest;
                    rest.clear();
                    break;
                }
                spalten[k] = rest.left(breite);
                rest = rest.mid(breite);
            }
            // Row layout: 0 is Null, 1 the bold mark of the whole paragraph, 2 to m + 1 the
            // columns.
            SafeArray zeile(0, qint32(m + 1));
            zeile(0) = Variant::null();
            zeile(1) = Variant(absatz.fett);
            for (qsizetype k = 0; k < m; ++k)
                zeile(qint32(k + 2)) = Variant(spalten[k]);
            // A remainder of blanks alone gets no row of its own.
            liste.array().append(Variant(zeile));
        } while (!rest.trimmed().isEmpty());
    }
    return liste;
}

Variant RtfTextZerlegen(const platform::ui::RichTextBox* box, const QList<int>& breiten)
{
    // Without a box the result is the same as for an empty text: just the Null element.
    if (!box)
        return Variant(SafeArray::of({Variant::null()}));
    return RtfTextZerlegen(box->TextRTF(), breiten);
}

// Appends one line at the end of the box, bold for the mark "F" or "f" and not bold for any other.
void ProtokollZeileAnhängen(platform::ui::RichTextBox* box, const QString& text, const QString& kennzeichen)
{
    if (!box)
        return;
    box->setSelStart(int(box->Text().size()));
    // With an empty selection the new text is inserted and replaces nothing. Bold is set before
    // the text so that it applies to what is inserted there.
    box->setSelLength(0);
    box->setSelBold(kennzeichen.toUpper() == QLatin1String("F"));
    box->setSelText(text + QStringLiteral("\r\n"));
}

} // namespace Quarzel
