// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/server/server_export.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace platform::server
{

/// The stored type of a column. Each maps to one automation subtype when read.
enum class Spaltentyp {
    Long, ///< 32-bit integer (Variant Long)
    Integer, ///< 16-bit integer
    Byte,
    Boolean,
    Double,
    Currency, ///< stored as the raw value times 10,000
    Date, ///< date and time, stored as text "yyyy-MM-dd HH:mm:ss" (SQLite) or TIMESTAMP
    String, ///< text
    Array, ///< a value of any shape (arrays), stored in the wire form
    Binary, ///< bytes, read as a byte-carrying text
};

/// One column of a server table.
struct TESSARO_SERVER_EXPORT Spalte
{
    QString name;
    Spaltentyp typ = Spaltentyp::String;
    /// Other names the clients use for the same column (read side only).
    QStringList aliase = {};
    /// Never read or written through the generic members (password hashes and the like).
    bool geschützt = false;
    /// A flag whose NULL means False: conditions and field lists read it so (rows written
    /// without the column, as the clients read them).
    bool nullIstFalsch = false;
};

/// One search criterion as `ObjektKriterien` hands it out.
struct TESSARO_SERVER_EXPORT Kriterium
{
    QString feldName;
    QString typName; ///< "String", "Long", … or with the prefix "Liste"
    std::vector<std::pair<QString, QString>> werte = {}; ///< (stored key, display text)
    QString anzeigeName = {};
};

/// The declaration of one server class: its table, columns, search criteria, list text and
/// sort field, and the right that guards it.
struct TESSARO_SERVER_EXPORT Klasse
{
    QString name; ///< class name without the "kalVORITesServer." prefix
    QString tabelle; ///< table name; every table has the key column "Nummer" (Long)
    std::vector<Spalte> spalten; ///< without "Nummer", which every table has first
    std::vector<Kriterium> kriterien = {};
    /// List text of a record: field names in braces are replaced by their values ("{IK}; {Name}").
    QString eintrag = {};
    QString sortierFeld = QStringLiteral("Nummer");
    /// The right a session needs to use the class (create it, read it) and the right it needs to
    /// change records ("BerechtigungKrankenhausÄndern"); empty: every logged-in session.
    QString rechtLesen = {};
    QString rechtÄndern = {};
    /// Internal tables of the server itself (settings, user settings): no class of that name.
    bool intern = false;
    /// Index of the structure table in the session members `db…`; -1 for other classes.
    int strukturTabelle = -1;
    /// Structure tables with a name column have it as their first column.
    bool hatNamensSpalte = false;
    /// A segment table of the structure catalogue: written by the message members only.
    bool segmentTabelle = false;
    /// Records that no field identifies (several share an IK): an import always creates them.
    bool ohneIdentifikation = false;
    /// Records that several users edit (messages, partners and their master data, files, users) carry the protected
    /// change stamp ÄnderungsstandSpalte, raised by every write (see TabellenObjekt).
    bool mitÄnderungsstand = false;

    /// The column of a name or alias (without case); null when the table lacks it.
    const Spalte* spalte(const QString& name) const;
    /// The comparison keys of the columns' names and aliases, filled once the schema is complete.
    QHash<QString, qsizetype> spaltenSchlüssel = {};
    /// All columns, "Nummer" first.
    std::vector<Spalte> alleSpalten() const;
};

/// The change stamp column of the classes with `mitÄnderungsstand` (NULL in rows of an earlier
/// version counts as 0).
inline const QString ÄnderungsstandSpalte = QStringLiteral("Änderungsstand");

/// The declared classes, found by class or table name without case.
class TESSARO_SERVER_EXPORT Schema
{
public:
    static const Schema& instance();

    const Klasse* klasse(const QString& name) const;
    const Klasse* tabelle(const QString& tabellenName) const;
    const std::vector<Klasse>& klassen() const { return m_klassen; }
    /// The 24 structure tables in the order of the session's `db…` members.
    const std::vector<const Klasse*>& strukturTabellen() const { return m_struktur; }

    /// Key under which identifiers compare: case folded, ß as ss.
    static QString schlüssel(const QString& name);

private:
    Schema();
    std::vector<Klasse> m_klassen;
    QHash<QString, const Klasse*> m_nachName; ///< class names' keys (internal tables left out)
    QHash<QString, const Klasse*> m_nachTabelle; ///< table names' keys, then class names' keys
    std::vector<const Klasse*> m_struktur;
};

/// The declarations, in schema_klassen.cpp.
std::vector<Klasse> deklarierteKlassen();
/// The tables of the server table maintenance, in schema_tabellen_pflege.cpp.
std::vector<Klasse> tabellenPflegeKlassen();
/// The tables of the desktop's printing, in schema_druck.cpp.
std::vector<Klasse> druckKlassen();

} // namespace platform::server
