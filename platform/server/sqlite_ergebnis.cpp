// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/server/sqlite_ergebnis.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>

#include <sqlite3.h>

namespace platform::server
{

namespace
{

/// The type Qt's SQLite driver gives a column of this declared type.
QMetaType spaltenTyp(const QString& deklariert)
{
    // Only the lower-cased name is compared, in full except for the prefix "numeric":
    // "NUMERIC(10,2)" becomes double, while "VARCHAR(20)" and an empty declaration fall through to
    // QString.
    const QString name = deklariert.toLower();
    if (name == QLatin1String("integer") || name == QLatin1String("int"))
        return QMetaType::fromType<int>();
    if (name == QLatin1String("double") || name == QLatin1String("float") || name == QLatin1String("real")
        || name.startsWith(QLatin1String("numeric")))
        return QMetaType::fromType<double>();
    if (name == QLatin1String("blob"))
        return QMetaType::fromType<QByteArray>();
    if (name == QLatin1String("boolean") || name == QLatin1String("bool"))
        return QMetaType::fromType<bool>();
    return QMetaType::fromType<QString>();
}

} // namespace

SqliteErgebnis::SqliteErgebnis(Datenbank& db, const QString& sql, const QVariantList& werte)
    : QSqlResult(db.db().driver())
    , m_db(&db)
    , m_zeilen(std::make_unique<Datenbank::SqliteZeilen>(db, sql, werte))
{
    setQuery(sql);
    setForwardOnly(true);
    // The first row is read ahead while the position stays before it, so fetchFirst() later only
    // moves the position.
    m_zeileDa = m_zeilen->ersteZeile();
    // Registered only after the steps above: if one of them throws, the destructor does not run
    // and nothing would sign this object off again.
    db.ergebnisAnmelden(this);
    setSelect(true);
    setActive(true);
    setAt(QSql::BeforeFirstRow);
}

SqliteErgebnis::~SqliteErgebnis()
{
    loslassen();
}

// May run more than once, for example on closing and again from the destructor: m_db is set to
// null before the sign-off, so that happens once.
void SqliteErgebnis::loslassen()
{
    m_zeileDa = false;
    m_zeilen.reset();
    setActive(false);
    if (m_db)
        std::exchange(m_db, nullptr)->ergebnisAbmelden(this);
}

QVariant SqliteErgebnis::data(int spalte)
{
    if (!aufZeile() || spalte < 0 || spalte >= m_zeilen->spalten())
        return {};
    return m_zeilen->wert(spalte);
}

bool SqliteErgebnis::isNull(int spalte)
{
    if (!aufZeile() || spalte < 0 || spalte >= m_zeilen->spalten())
        return true;
    return m_zeilen->istNull(spalte);
}

bool SqliteErgebnis::fetchFirst()
{
    if (at() != QSql::BeforeFirstRow)
        return false;
    if (!aufZeile()) {
        setAt(QSql::AfterLastRow);
        return false;
    }
    setAt(0);
    return true;
}

bool SqliteErgebnis::fetchNext()
{
    if (at() == QSql::BeforeFirstRow)
        return fetchFirst();
    if (!aufZeile())
        return false;
    // Steps only from a row, so a finished or released result is never stepped again.
    const int rc = m_zeilen->schritt();
    if (rc == SQLITE_ROW) {
        setAt(at() + 1);
        return true;
    }
    m_zeileDa = false;
    // An error ends the rows like a normal end, but sets lastError. The mask cuts an extended code
    // down to its primary one: 517 & 0xff = 5 (SQLITE_BUSY).
    if (rc != SQLITE_DONE)
        setLastError(QSqlError(QStringLiteral("Unable to fetch row"),
            m_zeilen->fehlerText(),
            QSqlError::ConnectionError,
            QString::number(rc & 0xff)));
    setAt(QSql::AfterLastRow);
    return false;
}

bool SqliteErgebnis::fetch(int zeile)
{
    if (zeile == at() && aufZeile())
        return true;
    // On row 4, fetch(4) succeeds without a step, fetch(5) steps, and fetch(3) or fetch(7) fails
    // and leaves the position alone.
    if (zeile != at() + 1 && !(zeile == 0 && at() == QSql::BeforeFirstRow))
        return false;
    return fetchNext();
}

bool SqliteErgebnis::fetchLast()
{
    // Forward only: the last row is the one before the end, which a step past it loses.
    return false;
}

int SqliteErgebnis::numRowsAffected()
{
    return 0;
}

QSqlRecord SqliteErgebnis::record() const
{
    // Built at the first call and kept, so a description fetched before loslassen() stays
    // available after it.
    if (m_satz.isEmpty() && m_zeilen) {
        for (int i = 0; i < m_zeilen->spalten(); ++i) {
            const QString name = m_zeilen->spaltenName(i);
            m_satz.append(QSqlField(name, spaltenTyp(m_zeilen->spaltenDeklaration(i))));
        }
    }
    return m_satz;
}

} // namespace platform::server
