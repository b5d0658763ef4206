// SPDX-License-Identifier: GPL-3.0-or-later
// The cutting of a rich-text box's paragraphs into lines of fixed column widths.
#include "framework/dialog/rtf_zeilen.h"

#include <QTextBlock>
#include <QTextDocument>

namespace framework::dialog::kalVORITesDialog
{

QList<RTFZeile> RTFInZeilen(const QTextDocument* dokument, const QList<int>& breiten)
{
    struct Absatz
    {
        QString text;
        bool fett = false;
    };
    QList<Absatz> absätze;
    if (!dokument)
        return {};
    for (QTextBlock b = dokument->begin(); b.isValid(); b = b.next()) {
        Absatz a {b.text(), false};
        for (auto it = b.begin(); !it.atEnd() && !a.fett; ++it)
            a.fett = it.fragment().isValid() && it.fragment().charFormat().fontWeight() >= QFont::Bold;
        absätze.append(a);
    }
    while (!absätze.isEmpty() && absätze.last().text.isEmpty())
        absätze.removeLast();
    QList<RTFZeile> zeilen;
    // A width below one would never use up a paragraph.
    QList<int> b;
    for (int w : breiten)
        b.append(std::max(1, w));
    if (b.isEmpty())
        return zeilen;
    for (const Absatz& a : absätze) {
        qsizetype pos = 0;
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

} // namespace framework::dialog::kalVORITesDialog
