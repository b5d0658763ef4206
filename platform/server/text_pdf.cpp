// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/server/text_pdf.h"

#include "platform/automation/byte_text.h"

#include <QByteArray>
#include <QList>

namespace platform::server
{

namespace
{

/// A line cut into pieces that fit the page's width, each broken after its last blank when
/// that leaves at least half a line.
QStringList umbrechen(QString zeile)
{
    // Tabs go first because the width below is counted in characters.
    zeile.replace(QLatin1Char('\t'), QStringLiteral("    "));
    QStringList teile;
    while (zeile.size() > ZeichenJeZeile) {
        // The search starts at index 90 itself, so a blank right after 90 characters still gives a
        // full piece.
        qsizetype schnitt = zeile.lastIndexOf(QLatin1Char(' '), ZeichenJeZeile);
        // With no blank the index is -1, which also lands here: a 200-character word is cut into
        // 90, 90 and 20.
        if (schnitt < ZeichenJeZeile / 2)
            schnitt = ZeichenJeZeile;
        teile << zeile.left(schnitt);
        zeile = zeile.mid(schnitt);
        // One blank is dropped at the break; further ones stay at the head of the next piece.
        if (zeile.startsWith(QLatin1Char(' ')))
            zeile.remove(0, 1);
    }
    teile << zeile;
    return teile;
}

} // namespace

QByteArray pdfZeichen(const QString& text)
{
    QByteArray t = platform::automation::textToBytes(text);
    // Backslashes come first, or those put before the brackets would be doubled in turn.
    t.replace('\\', "\\\\").replace('(', "\\(").replace(')', "\\)");
    return t;
}

QString textPdf(const QStringList& zeilen)
{
    // One page exists from the start, so `last()` is valid and an empty list still gives a page.
    QList<QStringList> seiten(1);
    for (const QString& zeile : zeilen) {
        if (zeile == QLatin1String("\f")) {
            if (!seiten.last().isEmpty())
                seiten.append(QStringList());
            continue;
        }
        for (const QString& teil : umbrechen(zeile)) {
            // Tested before adding, so exactly 68 pieces leave no empty page behind.
            if (seiten.last().size() >= ZeilenJeSeite)
                seiten.append(QStringList());
            seiten.last() << teil;
        }
    }
    // Objects: 1 catalogue, 2 page tree, 3 font, then a page and its content per page.
    QList<QByteArray> objekte = {"<< /Type /Catalog /Pages 2 0 R >>",
        QByteArray(),
        "<< /Type /Font /Subtype /Type1 /BaseFont /Courier /Encoding /WinAnsiEncoding >>"};
    QByteArray kinder;
    for (const QStringList& seite : seiten) {
        // The last of 68 lines sits at 800 - 67 * 11 = 63 points, still on the page.
        QByteArray inhalt = "BT /F1 9 Tf 56 800 Td 11 TL\n";
        for (const QString& z : seite)
            inhalt += "(" + pdfZeichen(z) + ") Tj T*\n";
        inhalt += "ET\n";
        // Numbers count from 1: the first page is object 4 with content 5, the next 6 and 7.
        const qsizetype nummer = objekte.size() + 1;
        kinder += QByteArray::number(nummer) + " 0 R ";
        objekte << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 3 0 R >> >> "
                   "/Contents "
                + QByteArray::number(nummer + 1) + " 0 R >>";
        objekte << "<< /Length " + QByteArray::number(inhalt.size()) + " >>\nstream\n" + inhalt + "endstream";
    }
    // The page tree keeps place 2 from the start and is filled once all page numbers are known.
    objekte[1] = "<< /Type /Pages /Kids [" + kinder.trimmed() + "] /Count " + QByteArray::number(seiten.size()) + " >>";
    return pdfAusObjekten(objekte);
}

QString pdfAusObjekten(const QList<QByteArray>& objekte)
{
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> lagen;
    for (qsizetype i = 0; i < objekte.size(); ++i) {
        lagen.push_back(pdf.size());
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objekte[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    // Each entry must be exactly 20 bytes, hence the blank before the line feed.
    pdf += "xref\n0 " + QByteArray::number(objekte.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype lage : lagen)
        pdf += QByteArray::number(lage).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objekte.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
        + QByteArray::number(xref) + "\n%%EOF\n";
    return platform::automation::bytesToText(pdf);
}

} // namespace platform::server
