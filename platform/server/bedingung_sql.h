// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/server/bedingung.h"
#include "platform/server/schema.h"
#include "platform/server/server_export.h"

#include <QString>
#include <QVariantList>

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
class TESSARO_SERVER_EXPORT SqlBauer
{
public:
    SqlBauer(const Klasse& klasse, Dialekt dialekt);

    /// The WHERE part (without the keyword; empty for no condition) and the ORDER BY part
    /// (without the keywords; `vorgabeSortierung` when the condition has none).
    struct Teile
    {
        QString where;
        QString orderBy;
        QVariantList werte;
    };
    Teile übersetzen(const Bedingung& bedingung, const QString& vorgabeSortierung = {});
    /// The same for condition text (parsed with bedingungLesen).
    Teile übersetzen(const QString& bedingung, const QString& vorgabeSortierung = {});

    /// A field of a field list; raises -90000 for unknown or protected columns.
    AuswahlFeld feld(const QString& text);

    /// The value to bind for a column of the given type (dates as the dialect stores them).
    static QVariant bindeWert(const QVariant& wert, Spaltentyp typ, Dialekt dialekt);
    /// The quoted identifier.
    static QString name(const QString& bezeichner);

private:
    struct Bereich;
    QString knoten(const Knoten& k, std::vector<Bereich>& bereiche, QVariantList& werte);
    struct Operand;
    Operand operand(const Knoten& k, const std::vector<Bereich>& bereiche);
    QString wert(const Knoten& k, Spaltentyp typ, const QString& feld, QVariantList& werte);
    QString vergleich(const Knoten& k, std::vector<Bereich>& bereiche, QVariantList& werte);

    const Klasse& m_klasse;
    Dialekt m_dialekt;
};

} // namespace platform::server
