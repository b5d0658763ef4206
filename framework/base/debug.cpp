// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/base/debug.h"

#include "framework/base/fehlernummern.h"
#include "framework/base/konvertierung.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/os/shell_folders.h"
#include "platform/os/text_viewer.h"

#include <QStringList>

using namespace platform::automation;

namespace framework::base::kalVORITesDebug
{
// An error value with another number counts as a given argument, and so do Null, the empty text
// and 0. The type is tested first because the number is read from error values alone.
bool ArgumentFehlt(const Variant& value)
{
    if (value.isError())
        return value.asErrorNumber() == MissingErrorNumber;
    return value.isEmpty();
}

void AllesErsetzen(QString& text, const QString& suche, const QString& ersatz)
{
    // An empty search text has to stop here because QString::replace would otherwise put the
    // replacement between all characters. The contains test leaves a text without a match
    // completely untouched.
    if (suche.isEmpty() || !text.contains(suche))
        return;
    text.replace(suche, ersatz, Qt::CaseSensitive);
}

// Works in two passes: the text is first split at its line ends, then parts that are too long are
// cut. "ab", CR, LF, "cd" gives "ab" at index 1 and "cd" at index 2. A width of 0 or below, like a
// left-out one, means no cutting.
Variant TextInZeilen(const QString& text, const Variant& breite)
{
    const qint32 width = ArgumentFehlt(breite) ? 0 : toLong(breite);
    // The array is created with element 0 already in place, so the first append lands at index 1.
    SafeArray lines(0, 0, VarType::Variant);
    lines(0) = Variant();
    // Without this return the split below would deliver one empty part, and the empty text would
    // count as one line instead of none.
    if (text.isEmpty())
        return Variant(std::move(lines));
    QStringList parts;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            parts << text.mid(start, i - start);
            // The LF of a pair is skipped so that CR LF counts as one line end. Otherwise "a", CR,
            // LF, "b" would get an empty line between "a" and "b".
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            start = i + 1;
        }
    }
    // The rest behind the last line end is a line too, even when it is empty: "a" followed by LF
    // gives "a" and "".
    parts << text.mid(start);
    for (const QString& line : parts) {
        // With a width of 4, "abcdefghij" becomes "abcd", "efgh" and "ij"; mid shortens the last
        // piece by itself. An empty line has to take the other branch, since the cutting loop
        // would add nothing for it and the line would vanish.
        if (width > 0 && line.size() > width) {
            for (qsizetype p = 0; p < line.size(); p += width)
                lines.append(Variant(line.mid(p, width)));
        } else {
            lines.append(Variant(line));
        }
    }
    return Variant(std::move(lines));
}

namespace
{
// Prefers the conversion of kalVORITesKonvertierung and falls back to the general toText when that
// raises. An error from toText itself is not caught here and reaches the caller.
QString numberText(const Variant& value)
{
    try {
        return kalVORITesKonvertierung::TextWandeln(value);
    } catch (const AutomationError& fehler) {
        // The answer is ignored because both kinds of error go on with toText. The call matters
        // for its log entry, which is written when the error is not a conversion error.
        framework::base::kalVORITesHilfe::UmwandlungOderProtokoll(fehler, QStringLiteral("Zahl als Text"));
        return toText(value);
    }
}

// A failing property gives the empty text after a log entry, so vArray can go on with its
// remaining elements.
QString objectVarString(const Variant& value)
{
    try {
        return toText(getProperty(objectOf(value), QStringLiteral("VarString")));
    } catch (const AutomationError& fehler) {
        framework::base::kalVORITesHilfe::FehlerProtokollSchreiben(fehler, QStringLiteral("VarString eines Objekts"));
        return QString();
    }
}
} // namespace

// Calls itself for array elements, so nested arrays stay on one line: an array 1 To 2 with the
// texts a and b gives bArray(1 To 2){"a","b"}. Types without a case of their own give the empty
// text.
QString WertAlsText(const Variant& value, const Variant& leerStattWort)
{
    // The flag is tested for absence before its conversion, so a left-out flag means False. It is
    // handed down to array elements, where an Empty then leaves nothing between its commas.
    const bool blank = !ArgumentFehlt(leerStattWort) && toBoolean(leerStattWort);
    if (value.isArray()) {
        const SafeArray& a = value.asArray();
        // An array without dimensions has no bounds to ask for, so it is answered before
        // lowerBound and upperBound are called. The text has the same form as that of an array
        // whose upper bound is below its lower one.
        if (a.dimensions() < 1)
            return QStringLiteral("bArray(0 To -1){}");
        QString out = QStringLiteral("bArray(") + QString::number(a.lowerBound()) + QStringLiteral(" To ")
            + QString::number(a.upperBound()) + QStringLiteral("){");
        for (qint32 i = a.lowerBound(); i <= a.upperBound(); ++i) {
            if (i > a.lowerBound())
                out += QLatin1Char(',');
            // With more than one dimension the loop runs over the first, and the second stays at
            // its lower bound. An array (1 To 2, 1 To 3) therefore shows the elements (1, 1) and
            // (2, 1).
            out += WertAlsText(a.dimensions() == 1 ? a.at(i) : a.at(i, a.lowerBound(2)), leerStattWort);
        }
        return out + QLatin1Char('}');
    }
    switch (value.type()) {
    case VarType::Empty:
        return blank ? QString() : QStringLiteral("Empty");
    case VarType::Null:
        return blank ? QString() : QStringLiteral("Null");
    case VarType::Integer:
    case VarType::Long:
    case VarType::Single:
    case VarType::Double:
    case VarType::Currency:
    case VarType::Date:
    case VarType::Byte:
    case VarType::LongLong:
        return numberText(value);
    case VarType::String:
        return QLatin1Char('"') + value.asString() + QLatin1Char('"');
    case VarType::Object:
    case VarType::Unknown:
        if (value.isNothing())
            return QStringLiteral("<Object Nothing>");
        // An object without a one-line text form gives the empty text, its type name included.
        try {
            return QStringLiteral("<Object ") + value.typeName() + QLatin1Char('>')
                + toText(getProperty(objectOf(value), QStringLiteral("VarString")));
        } catch (const AutomationError& fehler) {
            framework::base::kalVORITesHilfe::FehlerProtokollSchreiben(
                fehler, QStringLiteral("VarString eines Objekts"));
            return QString();
        }
    case VarType::Error:
        return QStringLiteral("Err(") + QString::number(value.asErrorNumber()) + QLatin1Char(')');
    case VarType::Boolean:
        return value.asBoolean() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return QString();
    }
}

namespace
{
const QString crlf = QStringLiteral("\r\n");

/// The dump state: the path of indexes that names the element being written.
struct Dump
{
    // Printed in front of an element's own "(n) ". It is empty at the start, and extend and
    // shorten must be called in pairs so that the elements after a nested value get their former
    // prefix back.
    QString prefix;
    // The index of the element about to be descended into. The loops set it before the nested
    // call, because extend reads it from here; 0 is also the state before any element has been
    // entered.
    qint32 index = 0;

    // At the start of an array dump, index 0 gives the two blanks of the outermost level. Any
    // other index is added as one more step: with the prefix "  " and index 2 the result is "
    // (2)", so the first nested element is labelled "  (2)(1) ".
    void extend()
    {
        if (index != 0)
            prefix += QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
        else
            prefix = QStringLiteral("  ");
    }
    // Takes the last step off the path: "(1)(2)" becomes "(1)", and "  (2)" becomes the two blanks
    // again. A prefix without a bracket, or with its one bracket at the very start as in "(1)",
    // becomes empty.
    void shorten()
    {
        const qsizetype at = prefix.lastIndexOf(QLatin1Char('('));
        if (at <= 1)
            prefix.clear();
        else
            prefix.truncate(at);
    }

    // The second attempt after dump has failed on an object: it asks for the one-line text
    // instead. The type name is fetched before the try, so it still appears in front of the error
    // mark when this property fails too.
    QString objectFallback(const Variant& value)
    {
        const QString head = QStringLiteral("<Object ") + value.typeName() + QLatin1Char('>');
        try {
            return head + toText(getProperty(objectOf(value), QStringLiteral("VarString")));
        } catch (const AutomationError& fehler) {
            framework::base::kalVORITesHilfe::FehlerProtokollSchreiben(
                fehler, QStringLiteral("VarString eines Objekts"));
            return head + QStringLiteral("  < ERROR >");
        }
    }

    // Writes the row count, a line of numbered field names, then one line per row. The row loop
    // moves the object's own cursor and ends with it at EOF, so the dump changes the position of
    // the object it shows.
    QString query(const ObjectRef& o)
    {
        QString out = QStringLiteral("<SQLStatement> <AnzalRow = ") + toText(getProperty(o, QStringLiteral("RowCount")))
            + QLatin1Char('>') + crlf;
        const qint32 fields = toLong(getProperty(o, QStringLiteral("AnzahlFelder")));
        for (qint32 j = 1; j <= fields; ++j) {
            // The try covers a single field, so a name that cannot be read is left out and the
            // others still appear. Errors outside this loop go up to dump, which discards the text
            // collected so far and uses objectFallback.
            try {
                QString name = toText(getProperty(o, QStringLiteral("Feldname"), {Variant(j)}));
                const qsizetype dot = name.indexOf(QLatin1Char('.'));
                // Drops what stands before the first dot: "a.b" is shown as "b", and "a.b.c" as
                // "b.c". A name without a dot stays whole.
                if (dot >= 0)
                    name = name.mid(dot + 1);
                out += QLatin1Char('<') + QString::number(j) + QLatin1Char('>') + name + QLatin1Char(' ');
            } catch (const AutomationError& fehler) {
                framework::base::kalVORITesHilfe::FehlerProtokollSchreiben(
                    fehler, QStringLiteral("Feldname einer Abfrage"));
            }
        }
        callMethod(o, QStringLiteral("MoveFirst"));
        for (qint32 row = 1;; ++row) {
            // Written before the EOF test, so the first pass closes the line of field names and
            // each later pass closes the row before it. The last row gets its line end this way as
            // well.
            out += crlf;
            if (toBoolean(getProperty(o, QStringLiteral("EOF"))))
                break;
            out += QLatin1Char('<') + QString::number(row) + QLatin1Char('>');
            for (qint32 j = 1; j <= fields; ++j) {
                const Variant f = getProperty(o, QStringLiteral("Feld"), {Variant(j)});
                // Null gets a mark of its own so that it can be told from an empty text in the
                // dump.
                out += QStringLiteral("\t<") + QString::number(j) + QLatin1Char('>')
                    + (f.isNull() ? QStringLiteral("<NULL>") : toText(f));
            }
            callMethod(o, QStringLiteral("MoveNext"));
        }
        return out;
    }

    /// A column of a database result set: its column collection `rdoColumns` by number, and
    /// the column's `Value` when the collection answers the column object.
    static Variant resultSetColumn(const ObjectRef& o, qint32 c)
    {
        const Variant column = getProperty(o, QStringLiteral("rdoColumns"), {Variant(c)});
        if (column.isObject() && !column.isNothing())
            return getProperty(objectOf(column), QStringLiteral("Value"));
        return column;
    }

    /// A database result set: one line per row, each column as a tab, its number in angle
    /// brackets and its value ("<NULL>" for a null value).
    QString resultSet(const ObjectRef& o)
    {
        callMethod(o, QStringLiteral("MoveFirst"));
        // The columns are counted by reading them until a read fails, at most 201.
        qint32 columns = 0;
        // Column numbers begin at 0, so the limit admits 0 to 200. If reading number 3 fails, the
        // count stays at 3 and the row loop reads the columns 0, 1 and 2. The failure is the
        // expected end and is not logged.
        while (columns < 201) {
            try {
                resultSetColumn(o, columns);
            } catch (const AutomationError&) {
                // The first column that cannot be read ends the count.
                break;
            }
            ++columns;
        }
        QString out = QStringLiteral("<RdoResultset>") + crlf;
        for (qint32 row = 1; !toBoolean(getProperty(o, QStringLiteral("EOF"))); ++row) {
            out += QLatin1Char('<') + QString::number(row) + QLatin1Char('>');
            for (qint32 c = 0; c < columns; ++c) {
                const Variant v = resultSetColumn(o, c);
                out += QStringLiteral("\t<") + QString::number(c) + QLatin1Char('>')
                    + (v.isNull() ? QStringLiteral("<NULL>") : toText(v));
            }
            out += crlf;
            callMethod(o, QStringLiteral("MoveNext"));
        }
        return out;
    }

    // Writes one numbered entry per item, with the nested lines carrying the item's path. If item
    // 2 is an array 1 To 2, its heading is "(2) Array(1 To 2)" and its elements follow as "(2)(1)
    // " and "(2)(2) ".
    QString vArray(const ObjectRef& o)
    {
        const qint32 first = toLong(getProperty(o, QStringLiteral("FirstIndex")));
        const qint32 last = toLong(getProperty(o, QStringLiteral("LastIndex")));
        QString out = QStringLiteral("<Object IVArray>(") + QString::number(first) + QStringLiteral(" to ")
            + QString::number(last) + QLatin1Char(')') + crlf;
        for (qint32 i = first; i <= last; ++i) {
            // Has to be set before extend, which adds this number to the path.
            index = i;
            const Variant e = getProperty(o, QStringLiteral("Item"), {Variant(i)});
            if (e.isArray() && i > first)
                out += crlf;
            out += prefix + QLatin1Char('(') + QString::number(i) + QStringLiteral(") ");
            // The item's own label is already written with the outer prefix; from here to shorten
            // the prefix belongs to what lies inside the item.
            extend();
            if (e.isArray()) {
                const SafeArray& a = e.asArray();
                out += QStringLiteral("Array(") + QString::number(a.lowerBound()) + QStringLiteral(" To ")
                    + QString::number(a.upperBound()) + QLatin1Char(')');
                for (qint32 k = a.lowerBound(); k <= a.upperBound(); ++k)
                    out += crlf + prefix + QLatin1Char('(') + QString::number(k) + QStringLiteral(") ") + dump(a.at(k));
            } else if (e.isObject() && !e.isNothing() && e.typeName() == QStringLiteral("IVArray")) {
                // A nested variant array ends its own lines.
                out += dump(e);
            } else if (e.isObject() && !e.isNothing() && e.typeName() == QStringLiteral("Segment")) {
                out += QStringLiteral("<ObjSeg> ") + objectVarString(e) + crlf;
            } else if (e.isEmpty()) {
                out += QStringLiteral("<Empty>") + crlf;
            } else {
                out += dump(e) + crlf;
            }
            // All branches above end here, which keeps the pair with extend whole. A return or
            // continue added to one of them would leave the item's index in the prefix of the
            // items that follow.
            shorten();
        }
        return out;
    }

    // The central step of the recursion: arrays are handled first, then objects by their type
    // name, then plain values. Objects with data of their own go to resultSet, query or vArray,
    // and vArray calls back into this method for its items.
    QString dump(const Variant& value)
    {
        if (value.isArray()) {
            extend();
            const SafeArray& a = value.asArray();
            QString out;
            if (a.dimensions() < 1) {
                out = QStringLiteral("Array(0 To -1)");
            } else if (a.dimensions() == 1) {
                out = QStringLiteral("Array(") + QString::number(a.lowerBound()) + QStringLiteral(" To ")
                    + QString::number(a.upperBound()) + QLatin1Char(')');
                for (qint32 i = a.lowerBound(); i <= a.upperBound(); ++i) {
                    // The nested dump reads the index in its extend, so it is set before the call.
                    // For element 2 that is an array, the inner labels become "  (2)(1) ", "
                    // (2)(2) " and so on.
                    index = i;
                    out += crlf + prefix + QLatin1Char('(') + QString::number(i) + QStringLiteral(") ") + dump(a.at(i));
                }
            } else {
                out = QStringLiteral("Array(") + QString::number(a.lowerBound(1)) + QStringLiteral(" To ")
                    + QString::number(a.upperBound(1)) + QStringLiteral(", ") + QString::number(a.lowerBound(2))
                    + QStringLiteral(" To ") + QString::number(a.upperBound(2)) + QLatin1Char(')');
                // Cells are labelled with both indexes, as in "(2.3) " for row 2 and column 3.
                // They use the one-line form, so an array inside a cell does not open further
                // lines.
                for (qint32 i = a.lowerBound(1); i <= a.upperBound(1); ++i) {
                    for (qint32 j = a.lowerBound(2); j <= a.upperBound(2); ++j)
                        out += crlf + prefix + QLatin1Char('(') + QString::number(i) + QLatin1Char('.')
                            + QString::number(j) + QStringLiteral(") ") + WertAlsText(a.at(i, j));
                }
            }
            // Undoes the extend at the start of the branch, which also ran for an array without
            // dimensions.
            shorten();
            return out;
        }
        if (value.isObject() && !value.isNothing()) {
            const QString type = value.typeName();
            // An error anywhere in the object's text ends up here, and the part already built is
            // replaced by the shorter text of objectFallback. Nested objects have their own try,
            // so one that fails does not cost the outer object its text.
            try {
                const ObjectRef& o = objectOf(value);
                // A SegMap is shown through its Segmente, whose value goes through the whole
                // choice again.
                if (type == QStringLiteral("SegMap"))
                    return QStringLiteral("<<SegMap.Segmente>>") + dump(getProperty(o, QStringLiteral("Segmente")));
                if (type == QStringLiteral("rdoResultset"))
                    return resultSet(o);
                if (type == QStringLiteral("SQLStatement"))
                    return query(o);
                if (type == QStringLiteral("IVArray"))
                    return vArray(o);
                return QStringLiteral("<Object ") + type + QLatin1Char('>') + crlf
                    + toText(getProperty(o, QStringLiteral("VarStringMitCrLf")));
            } catch (const AutomationError& fehler) {
                framework::base::kalVORITesHilfe::FehlerProtokollSchreiben(
                    fehler, QStringLiteral("Text eines Objekts"));
                return objectFallback(value);
            }
        }
        switch (value.type()) {
        case VarType::Empty:
            return QStringLiteral("Empty");
        case VarType::Null:
            // Null is written as a pair of quotes here, while WertAlsText writes the word Null.
            // WertAnzeigen strips the quotes, so a lone Null is shown as an empty text.
            return QStringLiteral("\"\"");
        case VarType::String:
            return QLatin1Char('"') + value.asString() + QLatin1Char('"');
        case VarType::Error:
            return QStringLiteral("Err(") + QString::number(value.asErrorNumber()) + QLatin1Char(')');
        case VarType::Boolean:
            return value.asBoolean() ? QStringLiteral("True") : QStringLiteral("False");
        case VarType::Object:
        case VarType::Unknown:
            return QStringLiteral("<Object Nothing>");
        case VarType::Integer:
        case VarType::Long:
        case VarType::Single:
        case VarType::Double:
        case VarType::Currency:
        case VarType::Date:
        case VarType::Byte:
        case VarType::LongLong:
            return numberText(value);
        default:
            return QString();
        }
    }
};
} // namespace

QString WertAlsDebugText(const Variant& value)
{
    // A new Dump for each call provides the empty prefix and index 0 that the outermost level
    // relies on; nothing is carried over from an earlier dump.
    Dump d;
    return d.dump(value);
}

qint32 WertAnzeigen(const Variant& value, const Variant& caption)
{
    QString text = WertAlsDebugText(value);
    // A plain text is shown without the quotes that dump puts around it: "ab" with its quotes has
    // 4 characters, and the 2 in the middle remain. The length test keeps a single quote character
    // from being taken as both the opening and the closing one.
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        text = text.mid(1, text.size() - 2);
    QString title;
    if (!ArgumentFehlt(caption)) {
        const QString c = toText(caption);
        // A caption of nothing but blanks is treated like a missing one, so the title is the
        // program name alone. Otherwise two blanks separate the caption from the program name.
        if (!c.trimmed().isEmpty())
            title = c + QStringLiteral("  ");
    }
    title += platform::os::programName();
    return platform::os::TextAnzeigen(title, text) ? 1 : 0;
}

} // namespace framework::base::kalVORITesDebug
