// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QSqlError>
#include <QString>
#include <QVariantList>

class QSqlDatabase;
struct pg_conn;

namespace platform::server
{

/// Writes of many bound values on a PostgreSQL connection of Qt's driver, straight through
/// libpq on the same connection (so in its open transaction): each statement prepared once per
/// connection, its values sent as parameters, byte arrays in binary. Qt's driver writes every
/// value of a prepared statement as a literal into an EXECUTE text (a byte array as hex, twice
/// its size), which the server then parses anew for every batch.
class PgSchreiber
{
public:
    /// Without a PostgreSQL connection of Qt's driver, verfügbar() is false.
    explicit PgSchreiber(const QSqlDatabase& db);
    ~PgSchreiber();
    PgSchreiber(const PgSchreiber&) = delete;
    PgSchreiber& operator=(const PgSchreiber&) = delete;

    bool verfügbar() const { return m_pg != nullptr; }

    /// Runs a statement with "?" placeholders and its values: integers, doubles, booleans,
    /// texts (a null text is the empty text), byte arrays, date-times; an invalid value is NULL.
    /// Answers the rows changed in `zeilen`; the database's error, or an invalid one.
    QSqlError ausführen(const QString& sql, const QVariantList& werte, qint64& zeilen);

    /// Adds one row to `puffer` in the text form of COPY … FROM STDIN (values as above).
    static void kopierZeile(QByteArray& puffer, const QVariant* werte, qsizetype anzahl);
    /// Sends the rows of `puffer` to the table's columns with one COPY; the database's error,
    /// or an invalid one.
    QSqlError kopieren(const QString& tabelle, const QStringList& spalten, const QByteArray& puffer);

    /// Writes one row with one COPY in binary form, byte arrays sent in pieces as they stand: for
    /// a row with a large byte array, which neither grows libpq's send buffer to its size nor
    /// goes through a large object or a hex text. Values as above, converted to the columns'
    /// types (integers, booleans, texts, byte arrays, doubles, date-times, a date-time also as
    /// "yyyy-MM-dd HH:mm:ss"). `möglich` is false, and nothing is sent, where a column's type or
    /// a value does not fit; otherwise the database's error, or an invalid one.
    QSqlError zeileKopieren(
        const QString& tabelle, const QStringList& spalten, const QVariantList& werte, bool& möglich);

    /// "?" placeholders outside quotes as PostgreSQL's "$1", "$2", …; a placeholder whose
    /// number (from 1) is in `ausObjekt` reads its bytes from the large object it names.
    static QByteArray nummerierteParameter(const QString& sql, const QList<int>& ausObjekt = {});

private:
    /// Takes back what a query of Qt's driver left unread on the connection.
    void verbindungFrei();
    /// Starts a COPY … FROM STDIN of the table's columns, in text or binary form; the
    /// database's error, or an invalid one when the rows may be sent.
    QSqlError kopierenBeginnen(const QString& tabelle, const QStringList& spalten, bool binär);
    /// Ends the running COPY (abandoned where not everything was `gesendet`); the database's
    /// error, or an invalid one.
    QSqlError kopierenBeenden(bool gesendet);
    /// Writes `bytes` in pieces into a new large object of the running transaction; 0 when
    /// the database refused it.
    unsigned int alsObjekt(const QByteArray& bytes);
    pg_conn* m_pg = nullptr;
    /// The type (oid) of each column of a table by its name; empty where it was not to be read.
    const QHash<QString, unsigned int>& spaltenTypen(const QString& tabelle);
    QHash<QString, QByteArray> m_vorbereitet; ///< statement names by their text
    QHash<QString, QHash<QString, unsigned int>> m_spaltenTypen; ///< by table
};

} // namespace platform::server
