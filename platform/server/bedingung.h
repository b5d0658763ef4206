// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/server/server_export.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace platform::server
{

/// A column named in a GROUP BY list.
struct TESSARO_SERVER_EXPORT Feldbezug
{
    QString tabelle;
    QString name;
    int stelle = 0;
};

/// A node of the syntax tree of a condition in the clients' dialect.
struct TESSARO_SERVER_EXPORT Knoten
{
    /// Und, Oder, ExOder, Äqv and Imp hold a whole chain of one operator, its terms in order
    /// (two or more), so that long chains make a flat tree; Imp groups from the left.
    enum class Art {
        Und,
        Oder,
        Nicht,
        ExOder,
        Imp,
        Äqv,
        Vergleich, ///< op: "=", "<>", "<", "<=", ">", ">="
        Wie, ///< LIKE: kinder operand, pattern and, with ESCAPE, the escape character
        Zwischen, ///< BETWEEN: kinder operand, from, to
        In, ///< kinder: operand, then the list items
        InAuswahl, ///< IN (SELECT column FROM … WHERE …): kinder operand, selected column, condition
        IstNull,
        Existiert, ///< EXISTS (SELECT * FROM tabellen WHERE kinder[0])
        Spalte, ///< tabelle (may be empty) and name
        Aggregat, ///< name = function (COUNT, MAX, MIN, SUM); kinder[0] the column or none for "*"
        Text,
        Zahl,
        Zeitstempel,
        Wahrheitswert,
        Null,
    };

    Art art;
    QString op;
    bool negiert = false; ///< NOT LIKE, NOT BETWEEN, NOT IN, IS NOT NULL
    QString tabelle;
    QString name;
    QString text; ///< Text; for Zahl the digits as written
    double zahl = 0;
    bool ganzzahlig = false;
    QDateTime zeit;
    bool wahr = false;
    QStringList tabellen; ///< Existiert and InAuswahl: the tables after FROM
    QStringList aliase; ///< for each of the tables its alias, empty where it has none
    std::vector<Feldbezug> gruppierung; ///< Existiert and InAuswahl: the GROUP BY columns
    int stelle = 0; ///< 1-based position in the condition text, for error texts
    std::vector<std::unique_ptr<Knoten>> kinder;

    Knoten(Art a, int pos)
        : art(a)
        , stelle(pos)
    { }
};
using KnotenPtr = std::unique_ptr<Knoten>;

struct TESSARO_SERVER_EXPORT Sortierung
{
    QString tabelle;
    QString name;
    bool absteigend = false;
    int stelle = 0;
};

/// A parsed condition: the optional WHERE part, GROUP BY part and ORDER BY part.
struct TESSARO_SERVER_EXPORT Bedingung
{
    KnotenPtr wurzel; ///< null for a condition without WHERE part
    std::vector<Feldbezug> gruppierung;
    std::vector<Sortierung> sortierung;
};

/// Parses a condition: an optional leading WHERE (any case), a Boolean expression with AND, OR,
/// NOT, XOR, IMP, EQV, comparisons, LIKE, BETWEEN, IN lists, IS NULL, EXISTS (SELECT * FROM …)
/// and IN (SELECT column FROM …) with table aliases and GROUP BY, and an optional GROUP BY and
/// ORDER BY.
/// Anything outside that grammar (comments, a second statement, other keywords, unknown
/// characters, nesting deeper than the server serves) raises -90000 with a German text naming
/// the part.
/// Tables and columns are checked later, against the schema (bedingung_sql.h).
TESSARO_SERVER_EXPORT Bedingung bedingungLesen(const QString& text);

/// The deepest nesting of brackets, NOT and functions a condition may have.
inline constexpr int höchsteTiefe = 64;

/// Parses one field of a field list: a column, table.column, or COUNT/MAX/MIN/SUM of a column
/// (COUNT also of "*").
TESSARO_SERVER_EXPORT KnotenPtr feldLesen(const QString& text);

/// Parses an ORDER BY list without the keywords ("IK, Name DESC").
TESSARO_SERVER_EXPORT std::vector<Sortierung> sortierungLesen(const QString& text);

/// The error all condition checks raise: -90000 "Fehler in der Bedingung: " + detail.
[[noreturn]] TESSARO_SERVER_EXPORT void bedingungsFehler(const QString& detail);

/// Counts one level of nesting for as long as it lives. Beyond the bound the condition is refused,
/// before the recursion of the reader or of the SQL builder can exhaust the stack.
class Tiefe
{
public:
    explicit Tiefe(int& tiefe, int grenze = höchsteTiefe)
        : m_tiefe(tiefe)
    {
        if (++m_tiefe > grenze)
            bedingungsFehler(QStringLiteral("Die Bedingung ist zu tief geschachtelt."));
    }
    ~Tiefe() { --m_tiefe; }
    Tiefe(const Tiefe&) = delete;
    Tiefe& operator=(const Tiefe&) = delete;

private:
    int& m_tiefe;
};

} // namespace platform::server
