// SPDX-License-Identifier: GPL-3.0-or-later
// The layout data file is the source of the builders: these tests check the file itself, then
// that the generated builders place every argument where its line says.
#include "framework/segments/db_functions.h"
#include "framework/segments/tests/segment_test_util.h"
#include "platform/automation/automation_error.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#include <gtest/gtest.h>

using platform::automation::AutomationError;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

// Parses segment_layouts.tsv into rows and holds first the rows, then the builders, against each
// other. The rows keep their numbers as text, so that a malformed line reaches the tests and is
// reported with its place in the file. The tests on keys, tags and positions establish what the
// builder test relies on when it uses positions as indexes. The parameterised suite at the end
// needs no rows: it checks the error numbers for unknown keys and wrong text counts.
struct Zeile
{
    // Counted from 1 over all lines, including comments, blank lines and the header, so it matches
    // what an editor shows.
    int lineNumber = 0;
    QString key;
    QString tag;
    // The size of the segment including key and tag; the highest position is therefore one less.
    QString elements;
    QString arguments;
    // Entry j names the element for argument j, or "-" for an argument stored nowhere. The layout
    // of KSA1, with 6 elements and 4 arguments, corresponds to 2,5,3,4.
    QStringList positions;
};

// The file is read at the first call; later calls return the same list, so references to its rows
// stay valid across the tests.
const QList<Zeile>& zeilen()
{
    static const QList<Zeile> rows = [] {
        QList<Zeile> result;
        QFile file(QStringLiteral(TESSARO_TEST_DATA_DIR "/../segment_layouts.tsv"));
        // An unopened file gives no rows, and loops over the rows would then check nothing. The
        // expected count of 1095 turns this into a failure.
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return result;
        QTextStream in(&file);
        int number = 0;
        bool header = true;
        while (!in.atEnd()) {
            const QString line = in.readLine();
            ++number;
            if (line.isEmpty() || line.startsWith(u'#'))
                continue;
            // The first line that is neither blank nor a comment holds the column names.
            if (header) {
                header = false;
                continue;
            }
            const QStringList fields = line.split(u'\t');
            Zeile z;
            z.lineNumber = number;
            // value() gives an empty text for a field that is not there, so a short line can be
            // read without an index check.
            z.key = fields.value(0);
            z.tag = fields.value(1);
            z.elements = fields.value(2);
            z.arguments = fields.value(3);
            z.positions = fields.size() == 5 ? fields[4].split(u',') : QStringList();
            // A line with 4 fields gets the key "<4 fields>". Its angle brackets and blank fail
            // the name pattern below, which reports the line number and the field count together.
            if (fields.size() != 5)
                z.key = QStringLiteral("<%1 fields>").arg(fields.size());
            result.append(z);
        }
        return result;
    }();
    return rows;
}

QString where(const Zeile& z)
{
    return QStringLiteral("line %1 (%2)").arg(z.lineNumber).arg(z.key);
}

TEST(SegmentLayouts, HatJedenSchluesselGenauEinmal)
{
    QSet<QString> keys;
    QStringList twice;
    for (const Zeile& z : zeilen()) {
        if (keys.contains(z.key))
            twice.append(where(z));
        keys.insert(z.key);
    }
    // Adding or removing a layout means changing both numbers. With one key repeated the rows
    // would still count 1095 but the distinct keys 1094, and the list names the line of the
    // repetition.
    EXPECT_EQ(zeilen().size(), 1095);
    EXPECT_EQ(keys.size(), 1095);
    EXPECT_TRUE(twice.isEmpty()) << twice.join(u", ").toStdString();
}

TEST(SegmentLayouts, SchluesselSindNamenUndTagsDreiZeichen)
{
    // The key is the tail of a builder's name, as in Segment4FHL, so it may begin with a digit but
    // may hold only characters allowed in an identifier.
    static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9_]+$"));
    static const QRegularExpression tag(QStringLiteral("^[A-Z0-9]{3}$"));
    for (const Zeile& z : zeilen()) {
        EXPECT_TRUE(name.match(z.key).hasMatch()) << where(z).toStdString();
        EXPECT_TRUE(tag.match(z.tag).hasMatch()) << where(z).toStdString() << " tag " << z.tag.toStdString();
    }
}

TEST(SegmentLayouts, PositionenPassenZuArgumentenUndElementen)
{
    for (const Zeile& z : zeilen()) {
        const std::string at = where(z).toStdString();
        bool ok = false;
        const int elements = z.elements.toInt(&ok);
        // An unreadable number ends the test here, since toInt() would give 0 and the checks below
        // would compare against that.
        ASSERT_TRUE(ok) << at;
        const int arguments = z.arguments.toInt(&ok);
        ASSERT_TRUE(ok) << at;
        // The "-" entries count too: an argument stored nowhere is still an argument the caller
        // passes.
        EXPECT_EQ(arguments, z.positions.size()) << at;
        EXPECT_GE(arguments, 1) << at;
        EXPECT_LE(arguments, 50) << at;
        QSet<int> filled;
        for (const QString& p : z.positions) {
            if (p == u"-")
                continue;
            const int position = p.toInt(&ok);
            EXPECT_TRUE(ok) << at << " position " << p.toStdString();
            // Elements 0 and 1 belong to the key and the tag.
            EXPECT_GE(position, 2) << at;
            EXPECT_LE(position, elements - 1) << at;
            // Two arguments on one element would leave only one of the two texts in the segment.
            EXPECT_FALSE(filled.contains(position)) << at << " position " << position << " twice";
            filled.insert(position);
        }
    }
}

// Every generated builder, reached by its key, against the line it was generated from: distinct
// texts show each argument's element, and every other element must be the empty text.
TEST(SegmentLayouts, GenerierteBuilderFolgenDerDatei)
{
    // The loop visits only lines of the file, so a surplus layout in the compiled table shows up
    // only in this comparison.
    ASSERT_EQ(qsizetype(framework::segments::segmentLayouts().size()), zeilen().size());
    for (const Zeile& z : zeilen()) {
        const std::string at = where(z).toStdString();
        const QStringList args = segmenttest::numbered(QStringLiteral("w"), int(z.positions.size()));
        QStringList expected(z.elements.toInt(), QString());
        expected[0] = z.key;
        expected[1] = z.tag;
        // With positions 2,5,3,4 the texts w1 to w4 give w1, w3, w4, w2 in elements 2 to 5. A "-"
        // leaves its text out of the expected list altogether.
        for (qsizetype j = 0; j < z.positions.size(); ++j) {
            if (z.positions[j] != u"-")
                expected[z.positions[j].toInt()] = args[j];
        }
        EXPECT_EQ(Variant(DBFunctions::SegmentBauen(z.key, args)), segmenttest::segment(expected)) << at;

        const auto* layout = framework::segments::findSegmentLayout(z.key);
        // Stops before the pointer is used when the key is not found.
        ASSERT_NE(layout, nullptr) << at;
        EXPECT_EQ(QString::fromUtf16(layout->tag), z.tag) << at;
        EXPECT_EQ(layout->elementCount, z.elements.toInt()) << at;
        EXPECT_EQ(layout->argumentCount(), z.positions.size()) << at;
    }
}

struct Fehlaufruf
{
    const char* name;
    QString key;
    QStringList args;
    qint32 error;
};

void PrintTo(const Fehlaufruf& c, std::ostream* os)
{
    *os << c.name;
}

class SegmentBauenFehler : public testing::TestWithParam<Fehlaufruf>
{
};

TEST_P(SegmentBauenFehler, MeldetPlattformfehler)
{
    try {
        DBFunctions::SegmentBauen(GetParam().key, GetParam().args);
        // FAIL() records the failure and returns; it throws no AutomationError, so the handler
        // below does not take it for the expected error.
        FAIL() << "no error";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), GetParam().error);
    }
}

// Each case has one cause: "ksa1" comes with the four texts KSA1 takes, so only the spelling can
// fail, and the counts 3 and 5 lie directly on either side of the right one.
INSTANTIATE_TEST_SUITE_P(Faelle,
    SegmentBauenFehler,
    testing::Values(Fehlaufruf {"UnbekannterSchluessel", QStringLiteral("XYZ9"), {QStringLiteral("a")}, 438},
        Fehlaufruf {"SchluesselMitAndererSchreibung", QStringLiteral("ksa1"), segmenttest::numbered("a", 4), 438},
        Fehlaufruf {"LeererSchluessel", QString(), {}, 438},
        Fehlaufruf {"ZuWenigeTexte", QStringLiteral("KSA1"), segmenttest::numbered("a", 3), 450},
        Fehlaufruf {"ZuVieleTexte", QStringLiteral("KSA1"), segmenttest::numbered("a", 5), 450}),
    [](const testing::TestParamInfo<Fehlaufruf>& info) { return std::string(info.param.name); });

} // namespace
