// SPDX-License-Identifier: GPL-3.0-or-later
// The invoice entries of a transfer file, as the label printing reads them: one entry per
// message of the file that has a supplement row (the invoices of §302, §105, §300, §295 …), with
// its invoice fields, the insured person's name and the invoice positions.
#include "platform/automation/coerce.h"
#include "platform/server/bedingung_sql.h"
#include "platform/server/datenbank.h"
#include "platform/server/fall_klassen.h"
#include "platform/server/session_intern.h"

#include <QSqlQuery>

namespace platform::server
{

using namespace platform::automation;

namespace
{

// Gives a string for every column value: a number comes out as its text, SQL NULL as an empty
// string, so the reader never meets a null field.
Variant text(const QVariant& w)
{
    return Variant(w.isNull() ? QString(QLatin1String("")) : w.toString());
}

} // namespace

// Looks up the file's name, then runs one query per supplement table and appends an entry for each
// row found. A file without matching messages leaves `einträge` as an empty list, not as Empty.
void zusatzErmitteln(
    Datenbank& db, const QString& nachrichtenFilter, qint32 datei, Variant& dateiText, Variant& einträge)
{
    QSqlQuery name = db.ausführen(
        QStringLiteral("SELECT \"Name\" FROM \"DateiKommunikationsPartner\" WHERE \"Nummer\" = ?"), {qlonglong(datei)});
    dateiText = name.next() ? text(name.value(0)) : Variant(QString(QLatin1String("")));
    SafeArray liste(1, 0);
    // The filter is finished SQL on the columns of "Nachricht". Standing alone in the subquery, an
    // OR within it cannot loosen the conditions outside; when it is empty, the message must still
    // exist.
    const QString sichtbar = QStringLiteral(" AND z.\"NachrichtNr\" IN (SELECT \"Nummer\" FROM \"Nachricht\"")
        + (nachrichtenFilter.isEmpty() ? QString() : QStringLiteral(" WHERE ") + nachrichtenFilter) + QLatin1Char(')');
    // Sorting by message number holds within one table only; the list as a whole follows the order
    // of the tables.
    for (const QString& tabelle : nachrichtenZusatzTabellen()) {
        // The file number alone does not decide: an assignment counts only if its type points to
        // the table from which the name was read.
        QSqlQuery q
            = db.ausführen(QStringLiteral("SELECT z.\"RechnungsNr\", z.\"BelegNr\", z.\"RechnungsDatum\", "
                                          "z.\"Bruttobetrag\", z.\"Zuzahlung\", z.\"LeistungsErbringerIK\", "
                                          "z.\"KrankenkassenIK\", z.\"NachrichtNr\", z.\"NameVersicherter\", "
                                          "z.\"VornameVersicherter\", z.\"Positionen\", z.\"Abrechnungsmonat\" FROM ")
                    + SqlBauer::name(tabelle)
                    + QStringLiteral(" z JOIN \"NachrichtenZuordnung\" a ON a.\"Nachricht\" = z.\"NachrichtNr\" WHERE "
                                     "a.\"DateiNr\" = ? AND a.\"VersandEinheitsTyp\" IN (SELECT \"Nummer\" FROM "
                                     "\"VersandEinheitsTyp\" WHERE \"Tabelle\" = 'DateiKommunikationsPartner')")
                    + sichtbar + QStringLiteral(" ORDER BY z.\"NachrichtNr\""),
                {qlonglong(datei)});
        while (q.next()) {
            // Result columns 0 to 7 land three places higher (column 3, the gross amount, in field
            // 6). Fields 1 and 2 stay empty, and column 11 fills field 11.
            SafeArray felder(1, 11);
            felder(1) = Variant(QString::fromLatin1(""));
            felder(2) = Variant(QString::fromLatin1(""));
            felder(3) = text(q.value(0));
            felder(4) = text(q.value(1));
            // A value that does not read as a date gives an empty text.
            const Variant datum = db.lesen(q.value(2), Spaltentyp::Date);
            felder(5) = Variant(datum.isDate() ? platform::automation::toText(datum) : QString(QLatin1String("")));
            felder(6) = text(q.value(3));
            felder(7) = text(q.value(4));
            felder(8) = text(q.value(5));
            felder(9) = text(q.value(6));
            felder(10) = Variant(int(q.value(7).toLongLong()));
            felder(11) = text(q.value(11));
            const Variant positionen = db.lesen(q.value(10), Spaltentyp::Array);
            // Surname and first name form their own pair, numbered from 1. Missing positions
            // become an empty array, so that a reader can loop without asking first.
            liste.append(SafeArray::of({Variant::null(),
                Variant(felder),
                Variant(SafeArray::of({text(q.value(8)), text(q.value(9))}, 1)),
                positionen.isArray() ? positionen : Variant(SafeArray(1, 0))}));
        }
    }
    einträge = liste;
}

} // namespace platform::server
