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

/// A node of the syntax tree of a condition in the clients' dialect.
struct TESSARO_SERVER_EXPORT Knoten
{
    enum class Art {
        Und,
        Oder,
        Nicht,
        ExOder,
        Imp,
        Äqv,
        Vergleich, ///< op: "=", "<>", "<", "<=", ">", ">="
        Wie, ///< LIKE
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

/// A parsed condition: the optional WHERE part and the optional ORDER BY part.
struct TESSARO_SERVER_EXPORT Bedingung
{
    KnotenPtr wurzel; ///< null for a condition without WHERE part
    std::vector<Sortierung> sortierung;
};

/// Parses a condition: an optional leading WHERE (any case), a Boolean expression with AND, OR,
/// NOT, XOR, IMP, EQV, comparisons, LIKE, BETWEEN, IN lists, IS NULL, EXISTS (SELECT * FROM …),
/// and an optional ORDER BY. Anything outside that grammar (comments, a second statement,
/// other keywords, unknown characters) raises -90000 with a German text naming the part.
/// Tables and columns are checked later, against the schema (bedingung_sql.h).
TESSARO_SERVER_EXPORT Bedingung bedingungLesen(const QString& text);

/// Parses one field of a field list: a column, table.column, or COUNT/MAX/MIN/SUM of a column
/// (COUNT also of "*").
TESSARO_SERVER_EXPORT KnotenPtr feldLesen(const QString& text);

/// Parses an ORDER BY list without the keywords ("IK, Name DESC").
TESSARO_SERVER_EXPORT std::vector<Sortierung> sortierungLesen(const QString& text);

/// The error all condition checks raise: -90000 "Fehler in der Bedingung: " + detail.
[[noreturn]] TESSARO_SERVER_EXPORT void bedingungsFehler(const QString& detail);

} // namespace platform::server
