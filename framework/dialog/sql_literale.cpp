// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialog/sql_literale.h"

#include "framework/dialog/datum_lesen.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"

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

bool istZahl(const QString& text)
{
    static const QRegularExpression zahl(QStringLiteral("^[+-]?[0-9]+(\\.[0-9]+)?$"));
    return zahl.match(text).hasMatch();
}

QString textImGebietsschema(const Variant& wert)
{
    switch (wert.type()) {
    case VarType::Single:
    case VarType::Double:
    case VarType::Currency:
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

QString SQLInListe(const Variant& liste)
{
    if (!liste.isArray() || liste.asArray().dimensions() != 1 || liste.asArray().upperBound() < 1)
        return QStringLiteral("IN (NULL)");
    const SafeArray& feld = liste.asArray();
    QStringList werte;
    for (qint32 i = std::max(1, feld.lowerBound()); i <= feld.upperBound(); ++i)
        werte << SQLWert(feld.at(i));
    return QStringLiteral("IN (") + werte.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString SQLInListeSpalte(qint32 spalte, const Variant& zeilen)
{
    if (!zeilen.isArray() || zeilen.asArray().dimensions() != 1 || zeilen.asArray().upperBound() < 1)
        return QStringLiteral("IN (NULL)");
    const SafeArray& feld = zeilen.asArray();
    SafeArray werte(0, feld.upperBound());
    werte(0) = Variant(1);
    for (qint32 i = std::max(1, feld.lowerBound()); i <= feld.upperBound(); ++i) {
        const Variant& zeile = feld.at(i);
        if (zeile.isArray() && zeile.asArray().dimensions() == 1)
            werte(i) = zeile.asArray().at(spalte);
    }
    return SQLInListe(Variant(werte));
}

QString SQLLikeMuster(const QString& getippt, const QString& vorn, const QString& hinten)
{
    QString muster;
    muster.reserve(getippt.size() + 8);
    for (const QChar c : getippt) {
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
        if (teil.contains(QLatin1Char('%'))) {
            if (nurZahlen)
                return {};
            bedingungen << feld + QStringLiteral(" LIKE ") + SQLText(teil);
        } else if (const qsizetype strich = teil.indexOf(QLatin1Char('-')); strich >= 0) {
            const QString links = teil.left(strich).trimmed();
            const QString rechts = teil.mid(strich + 1).trimmed();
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
    if (!inListe.isEmpty())
        bedingungen << feld + QStringLiteral(" IN(") + inListe.join(QStringLiteral(", ")) + QLatin1Char(')');
    if (bedingungen.isEmpty())
        return {};
    return QLatin1Char('(') + bedingungen.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

} // namespace framework::dialog::kalVORITesDialog
