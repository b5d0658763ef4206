// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A CSV reader after RFC 4180, written apart from the code that writes the files, so that a
// test reads an export back as a spreadsheet or Python's csv module would: a field is quoted
// only when the quote is its first character; inside quotes a doubled quote is one quote and
// separators and line breaks belong to the field; a record ends with CR LF or LF.

#include <QList>
#include <QString>
#include <QStringList>

namespace testsupport
{

struct CsvGelesen
{
    QList<QStringList> zeilen;
    /// Empty when the text is well-formed; else where it is not (a character after a closing
    /// quote, a quote that is never closed).
    QString fehler;
};

inline CsvGelesen csvLesen(const QString& text, QChar trenner = QLatin1Char(';'))
{
    CsvGelesen g;
    QStringList zeile;
    QString feld;
    qsizetype i = 0;
    const qsizetype n = text.size();
    bool zeileOffen = false;
    while (i < n) {
        zeileOffen = true;
        if (text.at(i) == QLatin1Char('"') && feld.isEmpty()) {
            ++i;
            for (;;) {
                if (i >= n) {
                    g.fehler = QStringLiteral("Anführungszeichen nicht geschlossen");
                    return g;
                }
                if (text.at(i) == QLatin1Char('"')) {
                    if (i + 1 < n && text.at(i + 1) == QLatin1Char('"')) {
                        feld += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                feld += text.at(i++);
            }
            if (i < n && text.at(i) != trenner && text.at(i) != QLatin1Char('\r') && text.at(i) != QLatin1Char('\n')) {
                g.fehler = QStringLiteral("Zeichen nach dem schließenden Anführungszeichen in Zeile ")
                    + QString::number(g.zeilen.size() + 1);
                return g;
            }
            continue;
        }
        const QChar c = text.at(i);
        if (c == trenner) {
            zeile << feld;
            feld.clear();
            ++i;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            zeile << feld;
            feld.clear();
            g.zeilen << zeile;
            zeile.clear();
            zeileOffen = false;
            i += (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n')) ? 2 : 1;
        } else {
            feld += c;
            ++i;
        }
    }
    if (zeileOffen) {
        zeile << feld;
        g.zeilen << zeile;
    }
    return g;
}

/// The cells of a file whose cells are separated by the separator and a blank ("a; b"): the
/// one blank that the separator puts before every cell after the first taken off.
inline QList<QStringList> ohneTrennerBlank(QList<QStringList> zeilen)
{
    for (QStringList& z : zeilen)
        for (qsizetype k = 1; k < z.size(); ++k)
            if (z[k].startsWith(QLatin1Char(' ')))
                z[k].remove(0, 1);
    return zeilen;
}

} // namespace testsupport
