// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/automation/arbeitsmappe/tests/xlsx_lesen.h"

#include <QFile>
#include <QXmlStreamReader>

#include <unzip.h>

namespace xlsxtest
{

namespace
{

// Unpacks a workbook as the ZIP archive of XML parts that it is and gathers its cells, styles and
// number formats per sheet. XlsxLesen reads the shared strings, the sheet names and the styles
// first, because the cells refer to strings and styles only by index. Each part is loaded whole
// into memory. A part that is absent arrives as empty bytes, on which the XML loops end without
// collecting anything. The ok flag therefore says only that the archive could be opened.
QByteArray eintrag(unzFile z, const char* name)
{
    // Locating makes the entry the current one, and opening works on the current entry, so the
    // order is fixed.
    if (unzLocateFile(z, name, 0) != UNZ_OK || unzOpenCurrentFile(z) != UNZ_OK)
        return {};
    QByteArray daten;
    char puffer[8192];
    // The count is 0 at the end of the entry and negative on an error; both end the loop, and the
    // bytes read until then are kept.
    for (int n; (n = unzReadCurrentFile(z, puffer, sizeof puffer)) > 0;)
        daten.append(puffer, n);
    unzCloseCurrentFile(z);
    return daten;
}

/// The number format of each cell style (its index in cellXfs): the styles' own formats and
/// the built-in ones a spreadsheet knows by number.
QList<QString> zahlformateDerStile(const QByteArray& styles)
{
    // The built-in formats are not spelled out in the styles part, so those needed are entered
    // here. A number that is neither here nor in the file gives an empty text.
    QHash<int, QString> eigene {{0, QStringLiteral("General")}, {4, QStringLiteral("#,##0.00")}};
    QList<QString> stile;
    QXmlStreamReader x(styles);
    // Elements named xf also occur in cellStyleXfs. Only those inside cellXfs may be counted, or
    // the list index would no longer match a cell's "s" attribute.
    bool inZellStilen = false;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == QLatin1String("numFmt"))
            eigene.insert(x.attributes().value(QLatin1String("numFmtId")).toInt(),
                x.attributes().value(QLatin1String("formatCode")).toString());
        else if (x.isStartElement() && x.name() == QLatin1String("cellXfs"))
            inZellStilen = true;
        else if (x.isEndElement() && x.name() == QLatin1String("cellXfs"))
            inZellStilen = false;
        else if (inZellStilen && x.isStartElement() && x.name() == QLatin1String("xf"))
            stile << eigene.value(x.attributes().value(QLatin1String("numFmtId")).toInt());
    }
    return stile;
}

} // namespace

Gelesen XlsxLesen(const QString& pfad)
{
    Gelesen g;
    unzFile z = unzOpen(QFile::encodeName(pfad).constData());
    if (!z)
        return g;
    QStringList geteilt;
    {
        QXmlStreamReader x(eintrag(z, "xl/sharedStrings.xml"));
        QString text;
        while (!x.atEnd()) {
            x.readNext();
            // One shared string may be split into several t elements, for instance when its parts
            // are formatted differently. They are joined until si ends, so each si adds exactly
            // one entry and the indexes stay right.
            if (x.isStartElement() && x.name() == QLatin1String("si"))
                text.clear();
            else if (x.isStartElement() && x.name() == QLatin1String("t"))
                text += x.readElementText();
            else if (x.isEndElement() && x.name() == QLatin1String("si"))
                geteilt << text;
        }
    }
    {
        QXmlStreamReader x(eintrag(z, "xl/workbook.xml"));
        while (!x.atEnd())
            if (x.readNext() == QXmlStreamReader::StartElement && x.name() == QLatin1String("sheet"))
                g.blätter << x.attributes().value(QLatin1String("name")).toString();
    }
    const QList<QString> formate = zahlformateDerStile(eintrag(z, "xl/styles.xml"));
    // The sheet at index i is read from sheet(i + 1).xml, which requires the part numbers to
    // follow the order of the names in workbook.xml.
    for (qsizetype i = 0; i < g.blätter.size(); ++i) {
        QHash<QString, QString> zellen;
        QHash<QString, int> stile;
        QHash<QString, QString> zahlformate;
        QXmlStreamReader x(
            eintrag(z, QByteArray("xl/worksheets/sheet" + QByteArray::number(i + 1) + ".xml").constData()));
        QString adresse, typ;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == QLatin1String("c")) {
                adresse = x.attributes().value(QLatin1String("r")).toString();
                typ = x.attributes().value(QLatin1String("t")).toString();
                const int s = x.attributes().value(QLatin1String("s")).toInt();
                // Style 0 is the default and is left out, so a lookup with value() gives 0 for a
                // plain cell and for a missing one.
                if (s > 0)
                    stile.insert(adresse, s);
                if (!formate.value(s).isEmpty() && formate.value(s) != QLatin1String("General"))
                    zahlformate.insert(adresse, formate.value(s));
            } else if (x.isStartElement() && x.name() == QLatin1String("v")) {
                const QString v = x.readElementText();
                // With type "s" the element holds an index into the shared strings; otherwise its
                // text is the value as written, such as "12.5".
                zellen.insert(adresse, typ == QLatin1String("s") ? geteilt.value(v.toInt()) : v);
            }
        }
        g.zellen << zellen;
        g.stile << stile;
        g.zahlformate << zahlformate;
    }
    unzClose(z);
    g.ok = true;
    return g;
}

} // namespace xlsxtest
