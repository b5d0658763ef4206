// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/server/bedingung.h"
#include "platform/server/schema.h"
#include "platform/server/server_export.h"

#include <QString>
#include <QVariantList>

#include <functional>

namespace platform::server
{

/// The SQL dialect of the connection: the statements are the same, only bound values differ.
enum class Dialekt { SQLite, PostgreSQL };

/// A statement with positional placeholders ("?") and the values bound to them.
struct TESSARO_SERVER_EXPORT SqlText
{
    QString sql;
    QVariantList werte;
};

/// One selected field: its SQL expression and the type its values are read as.
struct TESSARO_SERVER_EXPORT AuswahlFeld
{
    QString sql;
    Spaltentyp typ;
    QString name; ///< the declared column name, empty for aggregates
};

/// Turns parsed conditions into SQL for one class, checking every table and column against the
/// schema. Text comparisons (=, <>, LIKE, IN, BETWEEN, <, >) go through the function
/// tessaro_fold on both sides, so they ignore case, umlauts included, on both backends.
/// Chains of AND, OR, XOR and EQV become balanced SQL of logarithmic depth, each term written
/// once, so that neither this builder nor the database's parser nests deeply.
class TESSARO_SERVER_EXPORT SqlBauer
{
public:
    /// Checks that the session may read a table a condition names; raises the error of a missing
    /// read right.
    using Leserecht = std::function<void(const Klasse&)>;

    /// The condition (SQL over the table's own name, without bound values) every row of a class
    /// the session reads must meet, such as the user's clients; empty for none.
    using Zeilenfilter = std::function<QString(const Klasse&)>;

    /// `leserecht` is asked for every table of a sub-select (the class itself is the caller's to
    /// check); without it, every table may be named. `zeilenfilter` is asked for every table of
    /// a sub-select as well: the sub-select reads only the rows the session may read of it, so
    /// that no EXISTS or IN tells of a row the table itself would not give.
    SqlBauer(const Klasse& klasse, Dialekt dialekt, Leserecht leserecht = {}, Zeilenfilter zeilenfilter = {});

    /// The WHERE part (without the keyword; empty for no condition), the GROUP BY part and the
    /// ORDER BY part (without the keywords; `vorgabeSortierung` when the condition has none).
    struct Teile
    {
        QString where;
        QString groupBy;
        QString orderBy;
        QVariantList werte;
        QStringList gruppenSpalten; ///< the SQL of each GROUP BY column
    };
    Teile übersetzen(const Bedingung& bedingung, const QString& vorgabeSortierung = {});
    /// The same for condition text (parsed with bedingungLesen).
    Teile übersetzen(const QString& bedingung, const QString& vorgabeSortierung = {});

    /// A field of a field list; raises -90000 for unknown or protected columns.
    AuswahlFeld feld(const QString& text);
    /// Raises -90000 when a grouped query selects a column it does not group by.
    static void gruppiertPrüfen(const AuswahlFeld& feld, const Teile& teile);

    /// The value to bind for a column of the given type (dates as the dialect stores them).
    static QVariant bindeWert(const QVariant& wert, Spaltentyp typ, Dialekt dialekt);
    /// The quoted identifier.
    static QString name(const QString& bezeichner);

private:
    struct Bereich;
    QString knoten(const Knoten& k, std::vector<Bereich>& bereiche, QVariantList& werte);
    QString kette(const Knoten& k, std::vector<Bereich>& bereiche, QVariantList& werte);
    QString auswahl(const Knoten& k, std::vector<Bereich>& bereiche, QVariantList& werte);
    QStringList gruppierung(const std::vector<Feldbezug>& felder, const std::vector<Bereich>& bereiche);
    struct Operand;
    Operand operand(const Knoten& k, const std::vector<Bereich>& bereiche);
    Operand spalte(const Knoten& n, const Knoten& an, const QString& wozu, const std::vector<Bereich>& bereiche);
    static QString gefaltet(const Operand& o);
    /// Whether an EXISTS tied to the outer row by "drinnen = draußen" is better written as IN.
    bool inGewinnt(
        const Operand& drinnen, const Operand& draußen, const QStringList& rest, const std::vector<Bereich>& bereiche);
    QString wert(const Knoten& k, Spaltentyp typ, const QString& feld, QVariantList& werte);
    QString vergleich(const Knoten& k, std::vector<Bereich>& bereiche, QVariantList& werte);

    const Klasse& m_klasse;
    Dialekt m_dialekt;
    Leserecht m_leserecht;
    Zeilenfilter m_zeilenfilter;
    int m_tiefe = 0;
    /// The EXISTS of the condition's top-level AND terms (auswahl() may write them as IN).
    std::vector<const Knoten*> m_alsIn;
};

} // namespace platform::server
