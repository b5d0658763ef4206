// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"
#include "platform/server/bedingung_sql.h"
#include "platform/server/schema.h"
#include "platform/server/server_export.h"

#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace platform::automation
{
class ValueWriter;
}

namespace platform::server
{

struct SqliteDatei;
class PgSchreiber;
class SqliteErgebnis;

/// The page cache of each SQLite connection, as PRAGMA cache_size takes it (negative: KiB).
inline constexpr int SqliteSeitenKiB = -16384;

/// The size an SQLite log is cut back to when it starts over after it grew past it.
inline constexpr qint64 SqliteLogGrenzeBytes = 64 * 1024 * 1024;

/// Where the server keeps its data: an SQLite file, or a PostgreSQL database.
struct TESSARO_SERVER_EXPORT Verbindung
{
    QString treiber = QStringLiteral("QSQLITE"); ///< "QSQLITE" or "QPSQL"
    QString datei; ///< SQLite: the database file
    QString host;
    int port = 5432;
    QString datenbank;
    QString benutzer;
    QString kennwort;
    /// PostgreSQL: the longest a single statement may run (0: no limit).
    int anweisungsFristMs = 0;

    static Verbindung sqlite(const QString& datei);
    /// A PostgreSQL connection from "host=… port=… dbname=… user=… password=…".
    static Verbindung postgres(const QString& verbindungsText);
    /// Gives a PostgreSQL connection of Qt's the host, port, database, user and password.
    void postgresEinstellen(QSqlDatabase& db) const;
};

/// The server's database connection: schema creation, statements with bound values, the
/// number ranges of the tables and the conversion between stored and automation values.
/// Errors of the database become -90000 with the driver's text; the statement itself is never
/// put into an error text shown to clients.
class TESSARO_SERVER_EXPORT Datenbank
{
public:
    explicit Datenbank(const Verbindung& verbindung);
    ~Datenbank();
    Datenbank(const Datenbank&) = delete;
    Datenbank& operator=(const Datenbank&) = delete;

    Dialekt dialekt() const { return m_dialekt; }
    QSqlDatabase& db() { return m_db; }
    /// "SQLite 3.40.1" or "PostgreSQL 15.8".
    QString dbms();

    /// Makes the connection ready for its first request: on SQLite the schema read and parsed,
    /// on PostgreSQL one round trip. Raises -90000 as ausführen() does.
    void aufwärmen();
    /// Creates the tables that are missing; true when the database was empty before.
    bool schemaAnlegen();

    /// Runs a statement with its bound values; raises -90000 on failure.
    QSqlQuery ausführen(const QString& sql, const QVariantList& werte = {});
    /// A statement prepared once per connection and kept, to be run many times with other
    /// values (the server's own frequent statements); finish() it after reading its rows.
    QSqlQuery vorbereitet(const QString& sql);
    void ausführen(QSqlQuery& vorbereitet, const QVariantList& werte);
    /// A write of many bound values (rows in batches), prepared once per connection and bound
    /// straight through the database's library: on SQLite Qt's binding of each value costs more
    /// than the row's insert, on PostgreSQL Qt's driver sends every value as a literal of an
    /// EXECUTE text. Values: integers, texts, byte arrays, doubles, booleans, date-times; an
    /// invalid value binds NULL.
    void ausführenViele(const QString& sql, const QVariantList& werte);
    /// PostgreSQL: whether rows can be sent with COPY (kopieren()).
    bool kopierbar() const;
    /// PostgreSQL: rows in COPY's text form (PgSchreiber::kopierZeile) written to the table's
    /// columns with one COPY; raises -90000 on failure.
    void kopieren(const QString& tabelle, const QStringList& spalten, const QByteArray& zeilen);
    /// PostgreSQL: one row written with a binary COPY (PgSchreiber::zeileKopieren), for a row of
    /// large bytes; false, with nothing written, where a value or a column's type does not allow
    /// it (or on SQLite); raises -90000 on failure.
    bool zeileKopieren(const QString& tabelle, const QStringList& spalten, const QVariantList& werte);
    /// The next number of a table's number range.
    qint32 neueNummer(const QString& tabelle);

    /// When an SQLite transaction takes the write lock: at once (the server's own short
    /// transactions, which then never fail on a lock taken by a writer that came between), or at
    /// its first write (a session's transaction, so that reading in it holds up nobody).
    enum class Sperre { Sofort, BeimSchreiben };
    void beginTrans(Sperre sperre = Sperre::Sofort);
    void commitTrans();
    /// In an open transaction: its commit returns at once instead of once the change is on the
    /// disk, for changes no one relies on before the next durable commit, which puts them on the
    /// disk too, in order (the log-on's last-login date and log line). A crashed process loses
    /// nothing either way; a crashed machine may lose such a change, never a later one. Inside
    /// an outer transaction it does nothing.
    void commitOhneWarten();
    void rollbackTrans();
    int transaktionsTiefe() const { return m_tiefe; }

    /// The time limit of the request being served on this thread: statements that run past it
    /// are cancelled with -90000 "Die Anfrage hat ihre Zeitgrenze … überschritten …". Nested
    /// limits keep the outer one.
    class TESSARO_SERVER_EXPORT FristBereich
    {
    public:
        explicit FristBereich(int ms);
        ~FristBereich();
        FristBereich(const FristBereich&) = delete;
        FristBereich& operator=(const FristBereich&) = delete;

    private:
        bool m_gesetzt = false;
    };

    /// A client's request that a worker serves: the answer of its outermost call goes to the
    /// client as the call leaves it, so that call may answer in the wire form already
    /// (platform::automation::EncodedValue). The program serving the socket marks its workers'
    /// requests so; calls made within a process are never marked.
    class TESSARO_SERVER_EXPORT AnfrageVonAußen
    {
    public:
        AnfrageVonAußen();
        ~AnfrageVonAußen();
        AnfrageVonAußen(const AnfrageVonAußen&) = delete;
        AnfrageVonAußen& operator=(const AnfrageVonAußen&) = delete;

    private:
        bool m_vorher;
    };
    /// Whether the call running now is the outermost call of a client's request (the server
    /// objects count their calls' nesting with their FristBereich), whose answer goes out as is.
    static bool antwortGehtHinaus();
    /// Whether the schema's data file has an index that starts with this column of the table
    /// (its primary key "Nummer" included), so that rows are found by its value without a scan.
    static bool spalteNachschlagbar(const QString& tabelle, const QString& spalte);

    /// SQLite: the rows of a SELECT in the wire form of a list of rows (an array 0 … n with the
    /// rows from 1 and Empty at 0, each row so too with its columns, as the table objects answer
    /// lists), every value as lesen() gives it for its column's type, written
    /// straight from the library's rows without building the values; the statement is kept per
    /// connection, as SqliteZeilen keeps it. Nothing on PostgreSQL,
    /// whose rows are read through Qt. Raises -90000 as ausführen() does, also for a read that
    /// stops midway.
    std::optional<QByteArray> zeilenKodiert(
        const QString& sql, const QVariantList& werte, const std::vector<Spaltentyp>& typen);

    /// SQLite: the rows of a SELECT read straight through the library, each value written in
    /// the wire form as lesen() gives it for its column's type (no Qt or automation value built
    /// per value). The statement is prepared once per connection and kept; a read of the same
    /// text while one is open prepares its own. Raises -90000 as ausführen() does, also for a
    /// read that stops midway. Only where dialekt() is SQLite.
    class TESSARO_SERVER_EXPORT SqliteZeilen
    {
    public:
        SqliteZeilen(Datenbank& db, const QString& sql, const QVariantList& werte);
        ~SqliteZeilen();
        SqliteZeilen(const SqliteZeilen&) = delete;
        SqliteZeilen& operator=(const SqliteZeilen&) = delete;

        /// The next row; false after the last.
        bool nächste();
        /// As nächste(), but a statement that fails is raised as a failed run of it (as
        /// ausführen() raises it), not as a read stopped midway: for the first row.
        bool ersteZeile();
        /// As nächste() without raising: SQLITE_ROW, SQLITE_DONE or the library's error code.
        int schritt();
        /// The library's text of the connection's last error.
        QString fehlerText() const;
        /// A column's name and its declared type ("" for an expression).
        QString spaltenName(int spalte) const;
        QString spaltenDeklaration(int spalte) const;
        /// A column's value of the current row as Qt's SQLite driver gives it.
        QVariant wert(int spalte) const;
        int spalten() const;
        bool istNull(int spalte) const;
        qint64 zahl(int spalte) const;
        QString text(int spalte) const;
        /// The characters of a text as length() counts them (up to a NUL), a blob's bytes, a
        /// number's digits; -1 for NULL. Taken from the value the row holds: with textAnfang() a long
        /// content is read from the file once, where two functions over it in the statement
        /// read it twice.
        qint64 zeichen(int spalte) const;
        /// The first `anzahl` characters as substr(x, 1, anzahl) gives them (a blob's bytes).
        QString textAnfang(int spalte, int anzahl) const;
        /// The value of a column of the current row in the wire form (NULL as Null).
        void schreiben(int spalte, Spaltentyp typ, platform::automation::ValueWriter& w) const;
        /// text() of a column of the current row in the wire form of a String, a stored text
        /// written from the library's bytes without making a QString of it.
        void textSchreiben(int spalte, platform::automation::ValueWriter& w) const;
        /// As istNull(spalte) ? an empty String : textSchreiben(spalte), from one look at the value.
        void textOderLeerSchreiben(int spalte, platform::automation::ValueWriter& w) const;
        /// A stored text's UTF-8 bytes, valid until the next row; nothing for a value that is no text.
        std::optional<QByteArrayView> utf8(int spalte) const;

    private:
        Datenbank& m_db;
        QString m_sql;
        void* m_anweisung = nullptr;
        bool m_behalten = false;
        std::vector<QByteArray> m_texte; ///< the bound texts' UTF-8, which SQLite takes uncopied
    };

    /// A stored value as the automation value of the column's type (NULL gives Null).
    platform::automation::Variant lesen(const QVariant& wert, Spaltentyp typ) const;
    /// An automation value as the value to bind for the column's type (Empty and Null give NULL).
    /// Raises 13 or 6 when the value does not fit the type.
    QVariant schreiben(const platform::automation::Variant& wert, Spaltentyp typ) const;

    /// The open SELECTs of this connection read through the library (SqliteErgebnis): the
    /// connection lets them go before it closes.
    void ergebnisAnmelden(SqliteErgebnis* ergebnis) { m_ergebnisse.insert(ergebnis); }
    void ergebnisAbmelden(SqliteErgebnis* ergebnis) { m_ergebnisse.remove(ergebnis); }

private:
    void faltungEinrichten();
    void sitzungsTransaktionEnde();
    void pgFristAnpassen();
    /// SQLite: takes this process's turn of the file's writers (see SqliteDatei), or raises
    /// -90000 when the request's time (or 30 s) runs out before it comes.
    void schreibSperreNehmen();
    void schreibSperreFreigeben();
    /// SQLite: answers once what was committed is on disk.
    void gesichert();
    /// SQLite on a file: a write outside a transaction, queued to the file's group writer, which
    /// commits it with the writes of other connections queued beside it; answers the rows changed
    /// once the commit is on disk, or raises the write's own error.
    qint64 gruppenSchreiben(const QString& sql, const QVariantList& werte);
    /// Whether a statement goes to the group writer: a write outside a transaction, while no
    /// read of this connection is open.
    bool gruppenWeise(const QString& sql) const;
    /// Whether a statement is a read that SqliteErgebnis serves.
    bool direktLesbar(const QString& sql) const;
    QString m_name;
    QSqlDatabase m_db;
    QHash<QString, QSqlQuery> m_vorbereitet; ///< prepared writes by their text
    QHash<QString, void*> m_sqliteVorbereitet; ///< sqlite3_stmt of ausführenViele by their text
    QHash<QString, void*> m_sqliteLesen; ///< sqlite3_stmt of SqliteZeilen not in use, by their text
    QSet<SqliteErgebnis*> m_ergebnisse;
    std::unique_ptr<PgSchreiber> m_pg; ///< PostgreSQL: ausführenViele and kopieren through libpq
    Dialekt m_dialekt;
    bool m_ohneWarten = false; ///< the open transaction's commit does not wait for the disk
    int m_tiefe = 0;
    bool m_sitzungsTransaktion = false; ///< the open transaction is a session's own
    int m_grundFrist = 0; ///< PostgreSQL: the connection's statement_timeout in ms (0: none)
    int m_gesetzteFrist = 0; ///< the one set now
    SqliteDatei* m_datei = nullptr; ///< SQLite on a file: what its connections share
    void* m_sqlite = nullptr; ///< SQLite: the library's connection
    int m_schreibSperre = 0; ///< turns of the file's writers this connection holds
};

/// The comparison key of texts on both backends: upper case, ß as SS.
TESSARO_SERVER_EXPORT QString falten(const QString& text);

} // namespace platform::server
