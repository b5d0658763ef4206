// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/base/debug.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/object.h"
#include "platform/os/text_viewer.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace framework::base::kalVORITesDebug;
using namespace platform::automation;

namespace
{
// Checks how variants, arrays and late-bound objects turn into text, mostly by comparing complete
// output strings, so spaces and line breaks count. The classes derived from Object play a result
// set, a query and an indexed array; the dump code learns about them through typeName and invoke,
// and they answer from values held in memory. The result set and the query keep a cursor that
// MoveFirst resets, MoveNext advances and EOF tests against the row count. The last test swaps the
// shared text viewer and must reset it before its local variables go.
TEST(ArgumentFehlt, OnlyMissingAndEmpty)
{
    EXPECT_TRUE(ArgumentFehlt(Variant::missing()));
    EXPECT_TRUE(ArgumentFehlt(Variant()));
    // Zero, an empty string, Null and an error value count as supplied; a caller may pass them on
    // purpose.
    EXPECT_FALSE(ArgumentFehlt(Variant(0)));
    EXPECT_FALSE(ArgumentFehlt(Variant(QString())));
    EXPECT_FALSE(ArgumentFehlt(Variant::null()));
    EXPECT_FALSE(ArgumentFehlt(Variant::error(5)));
}

TEST(AllesErsetzen, ReplacesWithoutRescanning)
{
    QString t = QStringLiteral("a*b*");
    AllesErsetzen(t, QStringLiteral("*"), QString());
    EXPECT_EQ(t, QStringLiteral("ab"));
    QString u = QStringLiteral("aa");
    // The replacement contains the search text. Two letters become two each, four in total;
    // scanning inserted text again would find new matches without end.
    AllesErsetzen(u, QStringLiteral("a"), QStringLiteral("aa"));
    EXPECT_EQ(u, QStringLiteral("aaaa"));
    QString v = QStringLiteral("xyz");
    // An empty search text matches nowhere, so the text comes back unchanged.
    AllesErsetzen(v, QString(), QStringLiteral("q"));
    EXPECT_EQ(v, QStringLiteral("xyz"));
}

// Gathers the lines from index 1, where the first line stands. Index 0 belongs to the array, as
// the check on the lower bound shows, but is left out of the list.
QStringList lines(const Variant& v)
{
    QStringList out;
    const SafeArray& a = v.asArray();
    // EXPECT is needed here: the ASSERT macros return without a value and do not compile in a
    // function that returns one.
    EXPECT_EQ(a.lowerBound(), 0);
    for (qint32 i = 1; i <= a.upperBound(); ++i)
        out << a.at(i).asString();
    return out;
}

TEST(TextInZeilen, SplitsAtEveryLineEnd)
{
    // CR LF counts as one line end, so no empty line appears between a and b; a lone LF and a lone
    // CR split as well.
    EXPECT_EQ(lines(TextInZeilen(QStringLiteral("a\r\nb\nc\rd"))),
        QStringList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}));
    // A line end at the very end opens one more, empty line, whereas an empty text has no line at
    // all.
    EXPECT_EQ(lines(TextInZeilen(QStringLiteral("x\r\n"))), QStringList({QStringLiteral("x"), QString()}));
    EXPECT_TRUE(lines(TextInZeilen(QString())).isEmpty());
    // The second argument limits the line length: 600 characters at 256 give 256 + 256 + 88.
    const QStringList cut = lines(TextInZeilen(QString(600, QLatin1Char('z')), Variant(256)));
    // ASSERT stops the test here, because cut[2] would be out of range in a shorter list.
    ASSERT_EQ(cut.size(), 3);
    EXPECT_EQ(cut[2].size(), 88);
}

/// A database result set of rows of columns; a column beyond the last cannot be read.
class Ergebnismenge : public Object
{
public:
    explicit Ergebnismenge(QList<QList<Variant>> rows)
        : m_rows(std::move(rows))
    { }
    QString typeName() const override { return QStringLiteral("rdoResultset"); }
    void invoke(const QString& member, InvokeKind, Args& args) override
    {
        const QString m = memberKey(member);
        if (m == memberKey(QStringLiteral("MoveFirst"))) {
            m_row = 0;
        } else if (m == memberKey(QStringLiteral("MoveNext"))) {
            ++m_row;
        } else if (m == memberKey(QStringLiteral("EOF"))) {
            // With no rows this is 0 >= 0, so an empty set is at its end from the start.
            args.result = Variant(m_row >= m_rows.size());
        } else if (m == memberKey(QStringLiteral("rdoColumns"))) {
            const qint32 c = args.positional.at(0).asLong();
            // A cursor past the last row falls back to row 0, so columns can still be asked for
            // there.
            const qsizetype row = m_row < m_rows.size() ? m_row : 0;
            // The test for no rows must come first, since indexing the empty list would be out of
            // range. No member reports the number of columns; this error is how a reader finds the
            // end of a row.
            if (m_rows.isEmpty() || c >= m_rows[row].size())
                throw AutomationError(-2147217887, QStringLiteral("Spalte nicht vorhanden"));
            args.result = m_rows[row][c];
        } else {
            throw AutomationError(438, member);
        }
    }

private:
    QList<QList<Variant>> m_rows;
    // MoveNext raises this without a limit, hence the range checks in EOF and rdoColumns.
    qsizetype m_row = 0;
};

TEST(WertAlsText, OneLineForms)
{
    EXPECT_EQ(WertAlsText(Variant(SafeArray::of({Variant(1), Variant(QStringLiteral("a"))}))),
        QStringLiteral("bArray(0 To 1){1,\"a\"}"));
    EXPECT_EQ(WertAlsText(Variant()), QStringLiteral("Empty"));
    EXPECT_EQ(WertAlsText(Variant::null(), Variant(true)), QString());
    EXPECT_EQ(WertAlsText(Variant::error(448)), QStringLiteral("Err(448)"));
    EXPECT_EQ(WertAlsText(Variant(true)), QStringLiteral("True"));
    // A result set has no one-line text form: the whole text is empty.
    EXPECT_EQ(WertAlsText(Variant(ObjectRef(std::make_shared<Ergebnismenge>(QList<QList<Variant>> {})))), QString());
}

TEST(WertAlsDebugText, Dumps)
{
    // At the top level Null looks like an empty quoted string; within a result set or query it
    // appears as <NULL>.
    EXPECT_EQ(WertAlsDebugText(Variant::null()), QStringLiteral("\"\""));
    EXPECT_EQ(WertAlsDebugText(Variant()), QStringLiteral("Empty"));
    EXPECT_EQ(WertAlsDebugText(Variant(SafeArray::of({Variant(1), Variant(QStringLiteral("b"))}))),
        QStringLiteral("Array(0 To 1)\r\n  (0) 1\r\n  (1) \"b\""));
}

TEST(WertAlsDebugText, ResultSetsRowByRowWithNullMarks)
{
    const ObjectRef rs = std::make_shared<Ergebnismenge>(
        QList<QList<Variant>> {{Variant(7), Variant(QStringLiteral("AUFN"))}, {Variant(8), Variant::null()}});
    // Rows count from 1 but columns from 0, and strings stand without quotes. A tab precedes each
    // cell and a line break ends each row.
    EXPECT_EQ(WertAlsDebugText(Variant(rs)),
        QStringLiteral("<RdoResultset>\r\n<1>\t<0>7\t<1>AUFN\r\n<2>\t<0>8\t<1><NULL>\r\n"));
    const ObjectRef leer = std::make_shared<Ergebnismenge>(QList<QList<Variant>> {});
    EXPECT_EQ(WertAlsDebugText(Variant(leer)), QStringLiteral("<RdoResultset>\r\n"));
}

/// A server query of two fields over rows of values; the second field's name cannot be read
/// when `nameFehlt` is set.
class Abfrage : public Object
{
public:
    // Replacing the rows does not move the cursor.
    QList<QList<Variant>> zeilen;
    bool nameFehlt = false;
    QString typeName() const override { return QStringLiteral("SQLStatement"); }
    void invoke(const QString& member, InvokeKind, Args& args) override
    {
        const QString m = memberKey(member);
        if (m == memberKey(QStringLiteral("RowCount")))
            args.result = Variant(qint32(zeilen.size()));
        else if (m == memberKey(QStringLiteral("AnzahlFelder")))
            args.result = Variant(2);
        else if (m == memberKey(QStringLiteral("Feldname"))) {
            const qint32 j = args.positional.at(0).asLong();
            if (j == 2 && nameFehlt)
                throw AutomationError(-90000, QStringLiteral("kein Feld"));
            // The first name carries its table before the dot; the dump is expected to print just
            // Nummer.
            args.result = Variant(j == 1 ? QStringLiteral("Nachricht.Nummer") : QStringLiteral("Status"));
        } else if (m == memberKey(QStringLiteral("MoveFirst")))
            m_zeile = 0;
        else if (m == memberKey(QStringLiteral("MoveNext")))
            ++m_zeile;
        else if (m == memberKey(QStringLiteral("EOF")))
            args.result = Variant(m_zeile >= zeilen.size());
        else if (m == memberKey(QStringLiteral("Feld")))
            args.result = zeilen[m_zeile][args.positional.at(0).asLong() - 1];
        else
            throw AutomationError(438, member);
    }

private:
    // Feld indexes the rows with this unchecked, so a caller has to ask EOF before reading.
    qsizetype m_zeile = 0;
};

TEST(WertAlsDebugText, QueriesWithFieldNamesAfterTheirTable)
{
    auto q = std::make_shared<Abfrage>();
    q->zeilen = {{Variant(7), Variant(QStringLiteral("E"))}, {Variant(8), Variant::null()}};
    // Fields count from 1 here, unlike result set columns, and a blank follows each name, the last
    // one too.
    EXPECT_EQ(WertAlsDebugText(Variant(ObjectRef(q))),
        QStringLiteral("<SQLStatement> <AnzalRow = 2>\r\n<1>Nummer <2>Status \r\n<1>\t<1>7\t<2>E\r\n<2>\t<1>8\t<2>"
                       "<NULL>\r\n"));
    // A name that cannot be read is left out; the values stay.
    q->nameFehlt = true;
    // The first dump left the cursor beyond row 0, so the second one reaches this single row only
    // if it calls MoveFirst.
    q->zeilen = {{Variant(9), Variant(QStringLiteral("A"))}};
    EXPECT_EQ(WertAlsDebugText(Variant(ObjectRef(q))),
        QStringLiteral("<SQLStatement> <AnzalRow = 1>\r\n<1>Nummer \r\n<1>\t<1>9\t<2>A\r\n"));
}

/// The server's variant array over a list of values from index 1.
class VariantenFeld : public Object
{
public:
    explicit VariantenFeld(QList<Variant> werte)
        : m_werte(std::move(werte))
    { }
    QString typeName() const override { return QStringLiteral("IVArray"); }
    void invoke(const QString& member, InvokeKind, Args& args) override
    {
        const QString m = memberKey(member);
        if (m == memberKey(QStringLiteral("FirstIndex")))
            args.result = Variant(1);
        else if (m == memberKey(QStringLiteral("LastIndex")))
            args.result = Variant(qint32(m_werte.size()));
        else if (m == memberKey(QStringLiteral("Item")))
            args.result = m_werte.at(args.positional.at(0).asLong() - 1);
        else
            throw AutomationError(438, member);
    }

private:
    // Element 0 answers to index 1. An empty list gives LastIndex 0 below FirstIndex 1, which is
    // an empty range.
    QList<Variant> m_werte;
};

TEST(WertAlsDebugText, VariantArraysLineByLineWithTheirIndexes)
{
    const ObjectRef innen = std::make_shared<VariantenFeld>(QList<Variant> {Variant(QStringLiteral("x"))});
    const ObjectRef feld = std::make_shared<VariantenFeld>(QList<Variant> {
        Variant(QStringLiteral("a")), Variant(), Variant(SafeArray::of({Variant(1), Variant(2)})), Variant(innen)});
    // Nested lines repeat the outer index, as in (3)(0). The plain array in element 3 starts with
    // a line break and ends without one, so (4) follows directly on its last value.
    EXPECT_EQ(WertAlsDebugText(Variant(feld)),
        QStringLiteral("<Object IVArray>(1 to 4)\r\n"
                       "(1) \"a\"\r\n"
                       "(2) <Empty>\r\n"
                       "\r\n(3) Array(0 To 1)\r\n(3)(0) 1\r\n(3)(1) 2"
                       "(4) <Object IVArray>(1 to 1)\r\n(4)(1) \"x\"\r\n"));
}

TEST(WertAnzeigen, GoesToTheTextViewerWithoutOuterQuotes)
{
    QString title, text;
    platform::os::setTextViewer([&](const QString& t, const QString& x) {
        title = t;
        text = x;
    });
    EXPECT_EQ(WertAnzeigen(Variant(QStringLiteral("Bericht")), Variant(QStringLiteral("XMLValidierung"))), 1);
    platform::os::setTextViewer({});
    // Two blanks follow the given title; whatever comes after them is left unchecked.
    EXPECT_TRUE(title.startsWith(QStringLiteral("XMLValidierung  ")));
    EXPECT_EQ(text, QStringLiteral("Bericht"));
}

} // namespace
