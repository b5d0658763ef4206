// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/base/csv_text.h"
#include "testsupport/csv_leser.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace C = framework::base::CsvText;

// Checks how cells, rows and file names for CSV exports are written. The first tests compare
// single results with tables of expected texts. The later ones write a shared list of awkward
// cells and read it back, once with the test support's reader and once with Python's csv module,
// so the format is judged by what a reader gets out of it.
TEST(CsvText, ZellenWerdenMaskiertUndFormelnEntschaerft)
{
    // Two rules meet in this table. A separator, quote or line break puts the cell in quotes, and
    // a leading formula character gets an apostrophe in front. Where both apply, the apostrophe
    // stands inside the quotes. "1=1" stays as it is because its sign is not the first character.
    const struct
    {
        const char* roh;
        const char* geschrieben;
    } fälle[] = {{"", ""},
        {"Müller", "Müller"},
        {"Zeile 1\r\nZeile 2", "\"Zeile 1\r\nZeile 2\""},
        {"nur\nLF", "\"nur\nLF\""},
        {"sagt \"Hallo\"", "\"sagt \"\"Hallo\"\"\""},
        {"a;b", "\"a;b\""},
        {"=HYPERLINK(\"http://x\")", "\"'=HYPERLINK(\"\"http://x\"\")\""},
        {"+49 30", "'+49 30"},
        {"-2+3", "'-2+3"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\tcmd", "'\tcmd"},
        {"\r=1", "\"'\r=1\""},
        {"1=1", "1=1"}};
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.roh);
        EXPECT_EQ(C::Zelle(QString::fromUtf8(f.roh)), QString::fromUtf8(f.geschrieben));
    }
    // The last semicolon only separates the empty fourth cell; `Zeile` adds no ending of its own.
    EXPECT_EQ(C::Zeile({"Nr", "=1", "x\ny", ""}), QStringLiteral("Nr;'=1;\"x\ny\";"));
    // Quoting follows the separator passed in, so here the comma makes the quotes necessary.
    EXPECT_EQ(C::Zeile({"a,b", "c"}, QLatin1Char(',')), QStringLiteral("\"a,b\",c"));
}

TEST(CsvText, DateinameOhneOrdnerUndSteuerzeichen)
{
    // Separators and control characters become "_", and dots and blanks at the ends go:
    // "../../etc/passwd" turns into ".._.._etc_passwd" and then loses its two leading dots. A name
    // with nothing left is empty. The literal with \x01 is split because the following "b" would
    // otherwise be read as part of the hex escape.
    const struct
    {
        const char* eingabe;
        const char* name;
    } fälle[] = {{"A2026007", "A2026007"},
        {"../../etc/passwd", "_.._etc_passwd"},
        {"..\\..\\Windows\\win", "_.._Windows_win"},
        {"  Fall 1. ", "Fall 1"},
        {"a\x01"
         "b\tc",
            "a_b_c"},
        {"..", ""},
        {"   ", ""},
        {"x:y*z?", "x_y_z_"}};
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.eingabe);
        EXPECT_EQ(C::Dateiname(QString::fromUtf8(f.eingabe)), QString::fromUtf8(f.name));
    }
}

TEST(CsvText, ZahlenBleibenWieSieAngezeigtWerden)
{
    // A leading sign alone doesn't make a formula: plain signed numbers and a lone sign must come
    // out without an apostrophe.
    for (const char* zahl : {"-2000,00", "-1.234,56", "+5", "-0.5", "-7", "-", "+"})
        EXPECT_EQ(C::Zelle(QString::fromUtf8(zahl)), QString::fromUtf8(zahl));
    // A second operator, a letter, an exponent or a blank within the number is enough to get the
    // apostrophe.
    for (const char* formel : {"-2+3", "-A1", "+49 30", "-1,5E3", "-- x"})
        EXPECT_EQ(C::Zelle(QString::fromUtf8(formel)), QLatin1Char('\'') + QString::fromUtf8(formel));
}

namespace
{
// Each cell can break a simple reader in its own way. The one with its own leading blank shows
// that only the blank added after a separator is taken off again.
const QStringList schwierigeZellen {QStringLiteral("IK; Name"),
    QStringLiteral("sagt \"Hallo\""),
    QStringLiteral("\"ganz\""),
    QStringLiteral("Zeile 1\r\nZeile 2"),
    QStringLiteral("-2000,00"),
    QString(),
    QStringLiteral(" vorn blank"),
    QStringLiteral("Müller;")};
} // namespace

TEST(CsvText, ZeileMitBlankLiestJederCsvLeserZelleFuerZelle)
{
    // The ending is written after the last cell; the empty one leaves the row without a final
    // separator.
    for (const QString& ende : {QStringLiteral("; "), QStringLiteral(";"), QString()}) {
        SCOPED_TRACE(ende.toStdString());
        const QString text = C::ZeileMitBlank(schwierigeZellen, ende) + QStringLiteral("\r\n")
            + C::ZeileMitBlank({QStringLiteral("a"), QStringLiteral("b")}, ende) + QStringLiteral("\r\n");
        const testsupport::CsvGelesen g = testsupport::csvLesen(text);
        ASSERT_TRUE(g.fehler.isEmpty()) << g.fehler.toStdString() << "\n" << text.toStdString();
        QStringList erwartet = schwierigeZellen;
        QStringList zweite {QStringLiteral("a"), QStringLiteral("b")};
        if (!ende.isEmpty()) {
            // The separator after the last cell gives the reader one more, empty field.
            erwartet << QString();
            zweite << QString();
        }
        const QList<QStringList> zeilen = testsupport::ohneTrennerBlank(g.zeilen);
        ASSERT_EQ(zeilen.size(), 2);
        EXPECT_EQ(zeilen[0], erwartet);
        EXPECT_EQ(zeilen[1], zweite);
    }
    // The separators of the form stay: "; " between the cells, the ending as given.
    EXPECT_EQ(C::ZeileMitBlank({"1", "2", "3"}, QStringLiteral("; ")), QStringLiteral("1; 2; 3; "));
    // The blank moves inside the quotes, because a quote that follows a blank would not open a
    // quoted field for common readers.
    EXPECT_EQ(C::ZeileMitBlank({"1", "a;b"}, QStringLiteral(";")), QStringLiteral("1;\" a;b\";"));
}

TEST(CsvText, ZelleOhneTrennerNimmtDieTrennerHeraus)
{
    EXPECT_EQ(C::ZelleOhne(QStringLiteral("a;b"), QStringLiteral(";")), QStringLiteral("ab"));
    // Both listed characters are removed, the blanks around them stay, and the result needs no
    // quotes even with a comma as separator.
    EXPECT_EQ(C::ZelleOhne(QStringLiteral("Meier, Hans; Köln"), QStringLiteral(";,"), QLatin1Char(',')),
        QStringLiteral("Meier Hans Köln"));
    EXPECT_EQ(C::ZelleOhne(QStringLiteral("-2000,00"), QStringLiteral(";")), QStringLiteral("-2000,00"));
    // What the form leaves in the cell and would break the row is quoted.
    QStringList zellen;
    for (const QString& z : schwierigeZellen)
        zellen << C::ZelleOhne(z, QStringLiteral(";"));
    const testsupport::CsvGelesen g = testsupport::csvLesen(zellen.join(QLatin1Char(';')));
    ASSERT_TRUE(g.fehler.isEmpty()) << g.fehler.toStdString();
    // The cell with a line break must not split the row, which shows that `ZelleOhne` still quotes
    // it.
    ASSERT_EQ(g.zeilen.size(), 1);
    QStringList erwartet;
    // Taken by value because `remove` changes the text in place and the list is const.
    for (QString z : schwierigeZellen)
        erwartet << z.remove(QLatin1Char(';'));
    EXPECT_EQ(g.zeilen[0], erwartet);
}

TEST(CsvText, PythonsCsvModulLiestDieZeilenWieGeschrieben)
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        GTEST_SKIP() << "python3 is not installed on this machine";
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("liste.csv"));
    {
        // The inner block closes the file, and so flushes it, before Python opens it.
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((C::ZeileMitBlank(schwierigeZellen, QStringLiteral(";")) + QStringLiteral("\r\n")
            + C::ZeileMitBlank(schwierigeZellen, QStringLiteral("; ")) + QStringLiteral("\r\n"))
                    .toUtf8());
    }
    // Each cell as JSON, one row a line; the blank after each separator taken off as above.
    QProcess p;
    // `newline=''` leaves line breaks within cells to the csv module. The first cell has no
    // separator before it, so a blank is cut only from index 1 on. JSON escapes line breaks and
    // non-ASCII characters, which keeps each row on one output line.
    p.start(python,
        {QStringLiteral("-c"),
            QStringLiteral(
                "import csv, json, sys\n"
                "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                "    for row in csv.reader(f, delimiter=';'):\n"
                "        print(json.dumps([c[1:] if i and c.startswith(' ') else c for i, c in enumerate(row)]))\n"),
            datei});
    ASSERT_TRUE(p.waitForFinished(30000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QList<QByteArray> zeilen = p.readAllStandardOutput().trimmed().split('\n');
    ASSERT_EQ(zeilen.size(), 2);
    QStringList erwartet = schwierigeZellen;
    // Both rows were written with a final separator, so each reads back with one more, empty
    // field.
    erwartet << QString();
    for (const QByteArray& z : zeilen) {
        QStringList gelesen;
        for (const QJsonValue& v : QJsonDocument::fromJson(z).array())
            gelesen << v.toString();
        EXPECT_EQ(gelesen, erwartet) << z.toStdString();
    }
}
