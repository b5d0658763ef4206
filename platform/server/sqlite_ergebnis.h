// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/server/datenbank.h"

#include <QSqlRecord>
#include <QSqlResult>

#include <memory>

namespace platform::server
{

/// The rows of a SELECT on SQLite behind a QSqlQuery, read straight through the library
/// (Datenbank::SqliteZeilen): the statement is kept per connection and its row is not described
/// anew at every run, as Qt's driver does. Forward only, as every query of the server; values as
/// Qt's driver gives them. The first row is read at once, so that an error of the statement is
/// raised where it is run. When the last row was read, the statement goes back to the connection
/// at once, and with it the statement's view of the file.
class SqliteErgebnis : public QSqlResult
{
public:
    SqliteErgebnis(Datenbank& db, const QString& sql, const QVariantList& werte);
    ~SqliteErgebnis() override;
    SqliteErgebnis(const SqliteErgebnis&) = delete;
    SqliteErgebnis& operator=(const SqliteErgebnis&) = delete;

    /// The connection closes: the statement goes back to it, and no row is read any more.
    void loslassen();

protected:
    QVariant data(int spalte) override;
    bool isNull(int spalte) override;
    bool reset(const QString&) override { return false; }
    bool fetch(int zeile) override;
    bool fetchFirst() override;
    bool fetchNext() override;
    bool fetchLast() override;
    int size() override { return -1; }
    int numRowsAffected() override;
    QSqlRecord record() const override;
    void detachFromResultSet() override { loslassen(); }

private:
    bool aufZeile() const { return m_zeilen && m_zeileDa; }

    Datenbank* m_db;
    std::unique_ptr<Datenbank::SqliteZeilen> m_zeilen;
    bool m_zeileDa = false; ///< the statement stands on a row (read ahead before the first fetch)
    mutable QSqlRecord m_satz;
};

} // namespace platform::server
