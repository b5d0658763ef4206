// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialog/sql_literale.h"

#include "framework/dialog/datum_lesen.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/ziffern.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

namespace framework::dialog::kalVORITesDialog
{

using platform::automation::SafeArray;
using platform::automation::Variant;
using platform::automation::VarType;

namespace
{

// Turns values into SQL literals and joins these into IN lists, LIKE patterns and search
// conditions. SQLWert picks the literal by the Variant's type, and the list functions reach it
// through literalAnhängen, which writes whole numbers without that detour. Texts get their quotes
// in SQLText; in SQLSuchbedingung a typed part stands unquoted only after istZahl has accepted it,
// while the field name is inserted as given.
bool istZahl(const QString& text)
{
    // Digits are required before the point and after it: "-12" and "3.50" match, while "3,5", ".5"
    // and "1e3" do not.
    static const QRegularExpression zahl(QStringLiteral("^[+-]?[0-9]+(\\.[0-9]+)?$"));
    return zahl.match(text).hasMatch();
}

QString textImGebietsschema(const Variant& wert)
{
    switch (wert.type()) {
    case VarType::Single:
    case VarType::Double:
    case VarType::Currency:
        // Up to 15 significant digits with the locale's decimal sign, so 0.5 may become "0,5".
        // Such a text has to be quoted, as a bare comma would separate two values in SQL.
        return QLocale().toString(platform::automation::toDouble(wert), 'g', 15);
    default:
        return platform::automation::toText(wert);
    }
}

} // namespace

QString SQLNull()
{
    return QStringLiteral("NULL");
}

QString SQLZahl(qint32 zahl)
{
    return QString::number(zahl);
}

QString SQLBoolean(bool wert)
{
    return wert ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

QString SQLText(const QString& text)
{
    QString inhalt = text;
    // Inner quotes are doubled before the outer ones are added, which must stay single: O'Neil
    // becomes 'O''Neil'.
    inhalt.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + inhalt + QLatin1Char('\'');
}

QString SQLDatum(const QDateTime& datum)
{
    return ZeitstempelLiteral(datum);
}

QString SQLDatum(double oaDatum)
{
    return ZeitstempelLiteral(platform::automation::fromOADate(oaDatum));
}

QString SQLWert(const Variant& wert)
{
    // An array has no literal of its own and gives an empty quoted text.
    if (wert.isArray())
        return SQLText(QString());
    switch (wert.type()) {
    case VarType::Date:
        return SQLDatum(wert.asDate());
    case VarType::String:
        return SQLText(wert.asString());
    case VarType::Long:
        return SQLZahl(wert.asLong());
    case VarType::Integer:
        return SQLZahl(wert.asInteger());
    case VarType::Byte:
        return SQLZahl(wert.asByte());
    case VarType::Null:
    case VarType::Empty:
        return SQLNull();
    case VarType::Boolean:
        return SQLBoolean(wert.asBoolean());
    default:
        return SQLText(textImGebietsschema(wert));
    }
}

namespace
{

/// Appends the literal of `wert` as SQLWert gives it; a whole number's digits without a text
/// made for it (a list names thousands of message numbers).
void literalAnhängen(QString& ziel, const Variant& wert)
{
    // Arrays are left to SQLWert, so that both functions give the same literal.
    if (!wert.isArray()) {
        char16_t ziffern[platform::automation::ZiffernPlatz];
        switch (wert.type()) {
        case VarType::Long:
            ziel += platform::automation::ziffernSchreiben(wert.asLong(), ziffern);
            return;
        case VarType::Integer:
            ziel += platform::automation::ziffernSchreiben(wert.asInteger(), ziffern);
            return;
        case VarType::Byte:
            ziel += platform::automation::ziffernSchreiben(wert.asByte(), ziffern);
            return;
        default:
            break;
        }
    }
    ziel += SQLWert(wert);
}

/// "IN (" + the literals of elements `erstes` … `letztes`, each taken by `wert(i)`, + ")".
template <class Wert> QString inListe(qint32 erstes, qint32 letztes, Wert&& wert)
{
    QString l;
    // An estimate of 8 characters per element plus 5 for "IN (" and ")", so 29 for three elements;
    // longer literals simply make the string grow.
    l.reserve(qsizetype(letztes - erstes + 1) * 8 + 5);
    l += QLatin1String("IN (");
    for (qint32 i = erstes; i <= letztes; ++i) {
        if (i > erstes)
            l += QLatin1String(", ");
        literalAnhängen(l, wert(i));
    }
    l += QLatin1Char(')');
    return l;
}

} // namespace

QString SQLInListe(const Variant& liste)
{
    // IN (NULL) is valid SQL that matches no row, whereas empty parentheses would be a syntax
    // error in many databases.
    if (!liste.isArray() || liste.asArray().dimensions() != 1 || liste.asArray().upperBound() < 1)
        return QStringLiteral("IN (NULL)");
    const SafeArray& feld = liste.asArray();
    // Element 0 is left out: bounds 0 to 3 give the elements 1, 2 and 3, bounds 2 to 3 begin at 2.
    return inListe(
        std::max(1, feld.lowerBound()), feld.upperBound(), [&](qint32 i) -> const Variant& { return feld.at(i); });
}

QString SQLInListeSpalte(qint32 spalte, const Variant& zeilen)
{
    if (!zeilen.isArray() || zeilen.asArray().dimensions() != 1 || zeilen.asArray().upperBound() < 1)
        return QStringLiteral("IN (NULL)");
    const SafeArray& feld = zeilen.asArray();
    // Static because the lambda returns a reference, which must outlive its call.
    static const Variant leer;
    // A row that is no list, and a row number below the lower bound, give NULL.
    return inListe(1, feld.upperBound(), [&](qint32 i) -> const Variant& {
        if (i < feld.lowerBound())
            return leer;
        const Variant& zeile = feld.at(i);
        return zeile.isArray() && zeile.asArray().dimensions() == 1 ? zeile.asArray().at(spalte) : leer;
    });
}

QString SQLLikeMuster(const QString& getippt, const QString& vorn, const QString& hinten)
{
    QString muster;
    muster.reserve(getippt.size() + 8);
    for (const QChar c : getippt) {
        // Only the typed text is escaped, the backslash included; wildcards in vorn and hinten
        // keep their effect. Typed "a_b" with "%" behind it gives 'a\_b%'.
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            muster += QLatin1Char('\\');
        muster += c;
    }
    return SQLText(vorn + muster + hinten) + QStringLiteral(" ESCAPE '\\'");
}

QString SQLSuchbedingung(const QString& feld, const QString& suchText, const QString& modus)
{
    QString text = suchText.trimmed();
    if (text.startsWith(QLatin1Char('(')))
        text.remove(0, 1);
    if (text.endsWith(QLatin1Char(')')))
        text.chop(1);
    if (text.trimmed().isEmpty())
        return {};
    const bool nurText = modus == QLatin1String("A");
    const bool nurZahlen = modus == QLatin1String("N");
    QStringList bedingungen;
    QStringList inListe;
    for (QString teil : text.split(QLatin1Char(','))) {
        teil = teil.trimmed();
        // Tested before the hyphen, so "A-1%" is a pattern and not a range. The part is not
        // escaped here, so its wildcards work.
        if (teil.contains(QLatin1Char('%'))) {
            if (nurZahlen)
                return {};
            bedingungen << feld + QStringLiteral(" LIKE ") + SQLText(teil);
        } else if (const qsizetype strich = teil.indexOf(QLatin1Char('-')); strich >= 0) {
            const QString links = teil.left(strich).trimmed();
            const QString rechts = teil.mid(strich + 1).trimmed();
            // Both ends must be numbers to stand unquoted: "10-20" gives BETWEEN 10 AND 20, but
            // "10-2x" gives BETWEEN '10' AND '2x', or no condition at all in mode "N".
            if (!nurText && istZahl(links) && istZahl(rechts))
                bedingungen << feld + QStringLiteral(" BETWEEN ") + links + QStringLiteral(" AND ") + rechts;
            else if (nurZahlen)
                return {};
            else
                bedingungen << feld + QStringLiteral(" BETWEEN ") + SQLText(links) + QStringLiteral(" AND ")
                        + SQLText(rechts);
        } else if (!nurText && istZahl(teil)) {
            inListe << teil;
        } else if (nurZahlen) {
            return {};
        } else {
            inListe << SQLText(teil);
        }
    }
    // Single values share one IN after the patterns and ranges: "5,10-20" gives (feld BETWEEN 10
    // AND 20 OR feld IN(5)), with feld standing for the field's name.
    if (!inListe.isEmpty())
        bedingungen << feld + QStringLiteral(" IN(") + inListe.join(QStringLiteral(", ")) + QLatin1Char(')');
    if (bedingungen.isEmpty())
        return {};
    // The outer parentheses keep the OR parts together when the caller joins the condition to
    // others with AND.
    return QLatin1Char('(') + bedingungen.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

} // namespace framework::dialog::kalVORITesDialog
