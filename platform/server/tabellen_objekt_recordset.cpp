// SPDX-License-Identifier: GPL-3.0-or-later
// The bulk access of every table object: `RecordSet` (field list) reads the open record set as
// rows 1 … n with the fields from column 1; assigning it with a field list that begins with
// "Funktion" writes all rows at once, column 0 holding "N" (new), "U" (update by Nummer) or
// "D" (delete by Nummer). The rows are written in one transaction: a faulty row writes none.
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/server/bedingung_sql.h"
#include "platform/server/datenbank.h"
#include "platform/server/tabellen_objekt.h"

namespace platform::server
{

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

// Moves rows between a table object and two-dimensional arrays. RecordSetGet copies from m_zeilen,
// the rows the object already holds, while RecordSetLet turns each array row into an INSERT,
// UPDATE or DELETE and does not itself change m_zeilen. Both resolve the field list to columns
// before they touch a row, so an unknown field fails before any data moves. Null, Empty and
// missing cells read as empty text, which lets a row leave out its record number.
QString text(const Variant& v)
{
    return v.isNull() || v.isEmpty() || v.isMissing() ? QString() : platform::automation::toText(v);
}

} // namespace

Variant TabellenObjekt::RecordSetGet(const Variant& felder)
{
    lesenPrüfen();
    if (!m_offen)
        serverFehler(QStringLiteral("Es ist kein Recordset geöffnet."));
    const QStringList namen = feldListe(felder);
    std::vector<int> spalten;
    for (const QString& n : namen) {
        // The index is a position within a row of m_zeilen. The code relies on serverFehler not
        // returning: a -1 pushed here would become a huge size_t index in the copy loop.
        const int i = spaltenIndex(n);
        if (i < 0)
            serverFehler(QStringLiteral("Das Feld ") + n + QStringLiteral(" ist in der Tabelle ") + m_klasse.tabelle
                + QStringLiteral(" nicht vorhanden."));
        spalten.push_back(i);
    }
    // Both dimensions start at 0, but row 0 and column 0 stay unfilled; column 0 is where
    // RecordSetLet expects the function letter. Three rows and two fields give bounds 0 to 3 and 0
    // to 2; an empty record set still gives an array, with row 0 alone.
    SafeArray a(0, qint32(m_zeilen.size()), 0, qint32(namen.size()));
    for (size_t r = 0; r < m_zeilen.size(); ++r)
        for (size_t k = 0; k < spalten.size(); ++k)
            a(qint32(r + 1), qint32(k + 1)) = m_zeilen[r][size_t(spalten[k])];
    return a;
}

void TabellenObjekt::RecordSetLet(const Variant& felder, const Variant& zeilen)
{
    ändernPrüfen();
    const QStringList namen = feldListe(felder);
    if (namen.isEmpty() || namen[0].compare(QLatin1String("Funktion"), Qt::CaseInsensitive) != 0)
        serverFehler(QStringLiteral("Die Feldliste zum Schreiben muss mit \"Funktion\" beginnen."));
    if (!zeilen.isArray() || zeilen.asArray().dimensions() != 2)
        serverFehler(QStringLiteral("RecordSet erwartet ein zweidimensionales Array."));
    // Field k of the list (from the second) is column k - 1 of a row.
    std::vector<const Spalte*> spalten;
    int nummerSpalte = -1;
    for (qsizetype k = 1; k < namen.size(); ++k) {
        // A protected column is refused with the same message as an unknown one.
        const Spalte* s = m_klasse.spalte(namen[k]);
        if (!s || s->geschützt)
            serverFehler(QStringLiteral("Das Feld ") + namen[k] + QStringLiteral(" ist in der Tabelle ")
                + m_klasse.tabelle + QStringLiteral(" nicht vorhanden."));
        // The list position equals the array column. Column 0 belongs to "Funktion", so a found
        // Nummer is at least 1 and -1 means that the list has none.
        if (s->name == QLatin1String("Nummer"))
            nummerSpalte = int(k);
        // Nummer is kept in the list although the row loop skips it, so that spalten[k] still
        // matches array column k + 1. With "Funktion, Nummer, Name", Name is spalten[1] and column
        // 2.
        spalten.push_back(s);
    }
    const SafeArray& a = zeilen.asArray();
    const QString tabelle = SqlBauer::name(m_klasse.tabelle);
    Datenbank& datenbank = db();
    datenbank.beginTrans();
    try {
        // Row 0 is skipped, so an array laid out as RecordSetGet returns it fits here.
        for (qint32 r = std::max(a.lowerBound(1), 1); r <= a.upperBound(1); ++r) {
            // A column beyond the array's width reads as Empty, so a narrower array does not fail
            // on its missing last fields.
            auto zelle = [&](int k) { return k <= a.upperBound(2) ? a.at(r, qint32(k)) : Variant(); };
            const QString funktion = text(zelle(0)).trimmed().toUpper();
            const qint32 nummer = nummerSpalte > 0 && !text(zelle(nummerSpalte)).isEmpty()
                ? platform::automation::toLong(zelle(nummerSpalte))
                : 0;
            QStringList feldNamen;
            QVariantList werte;
            for (size_t k = 0; k < spalten.size(); ++k) {
                if (spalten[k]->name == QLatin1String("Nummer"))
                    continue;
                // Names and values must grow in step, because the placeholders are bound by
                // position.
                feldNamen << SqlBauer::name(spalten[k]->name);
                werte << datenbank.schreiben(zelle(int(k + 1)), spalten[k]->typ);
            }
            // An update without a record number (rows taken from a pasted list) adds the row.
            if (funktion == QLatin1String("N") || (funktion == QLatin1String("U") && nummer <= 0)) {
                // One placeholder more than there are fields: the new number is put in front to
                // match "Nummer" leading the column list. A number given in the row is not used
                // for the insert.
                QStringList fragen(feldNamen.size() + 1, QStringLiteral("?"));
                werte.prepend(qlonglong(datenbank.neueNummer(m_klasse.tabelle)));
                datenbank.ausführen(QStringLiteral("INSERT INTO ") + tabelle + QStringLiteral(" (\"Nummer\"")
                        + (feldNamen.isEmpty() ? QString()
                                               : QStringLiteral(", ") + feldNamen.join(QStringLiteral(", ")))
                        + QStringLiteral(") VALUES (") + fragen.join(QStringLiteral(", ")) + QLatin1Char(')'),
                    werte);
            } else if (funktion == QLatin1String("U")) {
                // With Nummer as the only field there is nothing to set, so the row is skipped and
                // its change counter stays as it was.
                if (feldNamen.isEmpty())
                    continue;
                QStringList zuweisungen;
                for (const QString& n : feldNamen)
                    zuweisungen << n + QStringLiteral(" = ?");
                // The counter takes no placeholder, so the bound values keep their order. COALESCE
                // makes a NULL counter count as 0, and the first update stores 1.
                if (m_klasse.mitÄnderungsstand) {
                    const QString stand = SqlBauer::name(ÄnderungsstandSpalte);
                    zuweisungen << stand + QStringLiteral(" = COALESCE(") + stand + QStringLiteral(", 0) + 1");
                }
                werte << qlonglong(nummer);
                datenbank.ausführen(QStringLiteral("UPDATE ") + tabelle + QStringLiteral(" SET ")
                        + zuweisungen.join(QStringLiteral(", ")) + QStringLiteral(" WHERE \"Nummer\" = ?"),
                    werte);
            } else if (funktion == QLatin1String("D")) {
                datenbank.ausführen(QStringLiteral("DELETE FROM ") + tabelle + QStringLiteral(" WHERE \"Nummer\" = ?"),
                    {qlonglong(nummer)});
            } else {
                serverFehler(QStringLiteral("Unbekannte Funktion \"") + funktion + QStringLiteral("\" in Zeile ")
                    + QString::number(r) + QStringLiteral(" (erwartet N, U oder D)."));
            }
        }
        datenbank.commitTrans();
    } catch (...) {
        // Any exception, also one from the commit, undoes the rows already written before it is
        // passed on to the caller.
        datenbank.rollbackTrans();
        throw;
    }
}

} // namespace platform::server
