// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/server/pg_schreiber.h"

#include "platform/server/bedingung_sql.h"

#include <QDate>
#include <QDateTime>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QStringList>

#include <cmath>
#include <cstring>
#include <libpq-fe.h>
#include <libpq/libpq-fs.h>
#include <limits>
#include <vector>

namespace platform::server
{

namespace
{

// Writes rows over the libpq connection that Qt's driver already holds, by one of three paths.
// `ausführen` runs a cached prepared statement, `kopieren` sends rows that `kopierZeile` has
// collected as text, and `zeileKopieren` sends a single row in binary form. Before a command goes
// out, `verbindungFrei` clears leftover results, because the connection is shared with Qt's own
// queries. Both COPY paths run between `kopierenBeginnen` and `kopierenBeenden`; once the first
// has succeeded, the second has to follow, or the connection stays in copy mode. Failures come
// back as a `QSqlError` built from libpq's message and SQLSTATE.
QSqlError pgFehler(PGconn* pg, const PGresult* r)
{
    const char* status = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
    QString text = QString::fromUtf8(r ? PQresultErrorMessage(r) : PQerrorMessage(pg)).trimmed();
    // A result can carry no message of its own, for instance when the status is merely not the
    // expected one; the connection's message then stands in.
    if (text.isEmpty())
        text = QString::fromUtf8(PQerrorMessage(pg)).trimmed();
    return QSqlError(text, text, QSqlError::StatementError, status ? QString::fromLatin1(status) : QString());
}

/// A value in PostgreSQL's text form (what both a text parameter and COPY read); false for NULL.
bool alsText(const QVariant& w, QByteArray& ziel)
{
    // The switch goes by the type held in the variant, so a null QString still yields an empty
    // text, while an invalid variant or a null date answers false and becomes NULL.
    switch (w.typeId()) {
    case QMetaType::UnknownType:
        return false;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
        ziel = QByteArray::number(w.toLongLong());
        return true;
    case QMetaType::Bool:
        // "1" and "0" read as a boolean and as a number alike.
        ziel = w.toBool() ? QByteArrayLiteral("1") : QByteArrayLiteral("0");
        return true;
    case QMetaType::Double: {
        const double d = w.toDouble();
        // 17 significant digits are enough for a double to read back as exactly the same value.
        // NaN and the infinities are spelled out in the words PostgreSQL's float input accepts.
        ziel = std::isnan(d) ? QByteArrayLiteral("NaN")
            : std::isinf(d)  ? (d > 0 ? QByteArrayLiteral("Infinity") : QByteArrayLiteral("-Infinity"))
                             : QByteArray::number(d, 'g', 17);
        return true;
    }
    case QMetaType::QString:
        ziel = static_cast<const QString*>(w.constData())->toUtf8();
        return true;
    case QMetaType::QDateTime: {
        const QDateTime z = w.toDateTime();
        if (z.isNull())
            return false;
        ziel = z.toString(Qt::ISODateWithMs).toUtf8();
        return true;
    }
    case QMetaType::QDate: {
        const QDate t = w.toDate();
        if (t.isNull())
            return false;
        ziel = t.toString(Qt::ISODate).toUtf8();
        return true;
    }
    default:
        ziel = w.toString().toUtf8();
        return true;
    }
}

/// A text as a value of COPY's text form: the separators and the escape character escaped.
void kopierText(QByteArray& puffer, const char* text, qsizetype länge)
{
    // `anfang` marks the start of the stretch not yet copied, so ordinary text is appended in runs
    // and not byte by byte. Looking at single bytes is enough in UTF-8, since the bytes of a
    // multi-byte character are all 0x80 or above and cannot match a separator. A tab between a and
    // b comes out as a, backslash, t, b.
    const char* anfang = text;
    const char* ende = text + länge;
    for (const char* p = text; p < ende; ++p) {
        const char c = *p;
        if (c != '\\' && c != '\t' && c != '\n' && c != '\r')
            continue;
        puffer.append(anfang, p - anfang);
        puffer.append('\\');
        puffer.append(c == '\t' ? 't' : c == '\n' ? 'n' : c == '\r' ? 'r' : '\\');
        anfang = p + 1;
    }
    puffer.append(anfang, ende - anfang);
}

/// Bytes from this size on go through a large object, in pieces of this size.
constexpr qsizetype GroßeBytesAb = 1024 * 1024;
constexpr qsizetype GroßeBytesStück = 256 * 1024;

} // namespace

// When the driver's handle is of another type, `m_pg` stays null. The other members use the
// pointer without checking it, so a caller asks `verfügbar()` first.
PgSchreiber::PgSchreiber(const QSqlDatabase& db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    // Qt's meta type names the pointer by the struct behind libpq's typedef.
    if (handle.isValid() && (qstrcmp(handle.typeName(), "pg_conn*") == 0 || qstrcmp(handle.typeName(), "PGconn*") == 0))
        m_pg = *static_cast<PGconn* const*>(handle.constData());
}

// The connection belongs to Qt's driver and is not closed here; the prepared statements stay on it
// as well.
PgSchreiber::~PgSchreiber() = default;

// Numbers count the placeholders from left to right, in step with the order of the values. "a = ?
// AND b = '?' AND c = ?" becomes "a = $1 AND b = '?' AND c = $2".
QByteArray PgSchreiber::nummerierteParameter(const QString& sql, const QList<int>& ausObjekt)
{
    QString aus;
    aus.reserve(sql.size() * 5 / 4);
    QChar quote;
    int n = 0;
    for (const QChar c : sql) {
        // Only the quote character that opened a section closes it, so an apostrophe inside a
        // quoted identifier changes nothing. A doubled quote closes and reopens at once, which
        // leaves the state right.
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'?') {
            ++n;
            aus += ausObjekt.contains(n) ? QStringLiteral("lo_get($%1::oid)").arg(n)
                                         : QLatin1Char('$') + QString::number(n);
            continue;
        }
        aus += c;
    }
    return aus.toUtf8();
}

// Rows still waiting are thrown away, so a forward-only query on this connection cannot go on
// reading after a write.
void PgSchreiber::verbindungFrei()
{
    // A forward-only query of Qt's driver reads its rows one by one and may have left some.
    if (PQtransactionStatus(m_pg) == PQTRANS_ACTIVE)
        while (PGresult* r = PQgetResult(m_pg))
            PQclear(r);
}

// Needs an open transaction, because a large object descriptor is valid only within one. The
// caller is responsible for unlinking the returned object.
unsigned int PgSchreiber::alsObjekt(const QByteArray& bytes)
{
    const Oid objekt = lo_creat(m_pg, INV_READ | INV_WRITE);
    if (objekt == InvalidOid)
        return 0;
    const int fd = lo_open(m_pg, objekt, INV_WRITE);
    bool ok = fd >= 0;
    for (qsizetype von = 0; ok && von < bytes.size(); von += GroßeBytesStück) {
        // The last piece is the shorter rest: 1,200,000 bytes go as four pieces of 262,144 and one
        // of 151,424. A write that takes fewer bytes than asked ends the loop as a failure.
        const size_t n = size_t(qMin(GroßeBytesStück, bytes.size() - von));
        ok = lo_write(m_pg, fd, bytes.constData() + von, n) == int(n);
    }
    // The close stands first in the condition so that it also runs after a failed write; an error
    // on closing counts as a failure too.
    if (fd >= 0)
        ok = lo_close(m_pg, fd) == 0 && ok;
    return ok ? objekt : 0;
}

QSqlError PgSchreiber::ausführen(const QString& sql, const QVariantList& werte, qint64& zeilen)
{
    zeilen = 0;
    verbindungFrei();
    const int anzahl = int(werte.size());
    // Large bytes go to the database in pieces, through a large object of the transaction that
    // the statement reads: bound as a parameter, libpq took the whole value into its send
    // buffer, which keeps its largest size for the connection's life (a 64 MiB file's content
    // held 32 MB of the server for good).
    QList<int> ausObjekt;
    // Outside a transaction block the list stays empty and large byte arrays are bound directly,
    // since the object has to live from its writing until the statement reads it.
    if (PQtransactionStatus(m_pg) == PQTRANS_INTRANS)
        for (int i = 0; i < anzahl; ++i)
            if (werte[i].typeId() == QMetaType::QByteArray
                && static_cast<const QByteArray*>(werte[i].constData())->size() >= GroßeBytesAb)
                ausObjekt.push_back(i + 1);
    // The same SQL text translates differently depending on which placeholders read from an
    // object, so their numbers are part of the cache key. A large third value makes placeholder 3
    // `lo_get($3::oid)`, a small one plain `$3`, and each form gets its own prepared statement.
    QString schlüssel = sql;
    for (const int n : ausObjekt)
        schlüssel += QLatin1Char('\x01') + QString::number(n);
    auto name = m_vorbereitet.constFind(schlüssel);
    if (name == m_vorbereitet.cend()) {
        // The number grows only with successful prepares, so names in the cache do not collide,
        // and a failed prepare leaves its number for the next attempt.
        const QByteArray neu = QByteArrayLiteral("tessaro_schreiben_") + QByteArray::number(m_vorbereitet.size() + 1);
        // No parameter types are given; the server infers them from the statement, which is why
        // the values can be sent in text form.
        PGresult* r = PQprepare(m_pg, neu.constData(), nummerierteParameter(sql, ausObjekt).constData(), 0, nullptr);
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
        const QSqlError fehler = ok ? QSqlError() : pgFehler(m_pg, r);
        PQclear(r);
        if (!ok)
            return fehler;
        name = m_vorbereitet.insert(schlüssel, neu);
    }
    // `texte` owns the converted values and `zeiger` points into them, so both have to last until
    // the statement has run. An entry of `zeiger` left null is sent as NULL.
    std::vector<QByteArray> texte(static_cast<size_t>(anzahl));
    std::vector<const char*> zeiger(size_t(anzahl), nullptr);
    std::vector<int> längen(size_t(anzahl), 0);
    std::vector<int> formen(size_t(anzahl), 0);
    std::vector<Oid> objekte;
    // The objects are only carriers for the parameters and are removed on every way out from here.
    // A returned error is built before the guard runs, so the unlinking cannot overwrite the
    // connection's message.
    const auto aufräumen = qScopeGuard([&] {
        for (const Oid o : objekte)
            lo_unlink(m_pg, o);
    });
    for (int i = 0; i < anzahl; ++i) {
        const QVariant& w = werte[i];
        if (ausObjekt.contains(i + 1)) {
            const Oid o = alsObjekt(*static_cast<const QByteArray*>(w.constData()));
            if (o == 0)
                return pgFehler(m_pg, nullptr);
            objekte.push_back(o);
            texte[size_t(i)] = QByteArray::number(o);
            zeiger[size_t(i)] = texte[size_t(i)].constData();
        } else if (w.typeId() == QMetaType::QByteArray) {
            // Bytes go as they are, in binary; a null byte array is NULL.
            const QByteArray& b = *static_cast<const QByteArray*>(w.constData());
            if (b.isNull())
                continue;
            // Binary values need their length because they may contain zero bytes; libpq ignores
            // the length for text values. An empty array that is not null arrives as an empty
            // value, not as NULL.
            zeiger[size_t(i)] = b.constData();
            längen[size_t(i)] = int(b.size());
            formen[size_t(i)] = 1;
        } else if (alsText(w, texte[size_t(i)])) {
            zeiger[size_t(i)] = texte[size_t(i)].constData();
        }
    }
    PGresult* r = PQexecPrepared(m_pg, name->constData(), anzahl, zeiger.data(), längen.data(), formen.data(), 0);
    const ExecStatusType status = PQresultStatus(r);
    // A statement that returns rows, such as one with RETURNING, ends with PGRES_TUPLES_OK and
    // counts as success too.
    const bool ok = status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
    const QSqlError fehler = ok ? QSqlError() : pgFehler(m_pg, r);
    if (ok)
        zeilen = QByteArray(PQcmdTuples(r)).toLongLong();
    PQclear(r);
    return fehler;
}

void PgSchreiber::kopierZeile(QByteArray& puffer, const QVariant* werte, qsizetype anzahl)
{
    QByteArray text;
    for (qsizetype i = 0; i < anzahl; ++i) {
        if (i > 0)
            puffer.append('\t');
        const QVariant& w = werte[i];
        if (w.typeId() == QMetaType::QByteArray) {
            const QByteArray& b = *static_cast<const QByteArray*>(w.constData());
            if (b.isNull()) {
                // The NULL mark goes in unescaped. Through `kopierText` its backslash would be
                // doubled and the column would receive the two characters as text.
                puffer.append("\\N", 2);
                continue;
            }
            // bytea in its hex form, the backslash escaped for COPY.
            puffer.append("\\\\x", 3);
            // The bytes 01 FF stand in the buffer as two backslashes followed by x01ff; COPY takes
            // one backslash away and bytea reads the rest as hex.
            puffer.append(b.toHex());
        } else if (w.typeId() == QMetaType::QString) {
            const QString& t = *static_cast<const QString*>(w.constData());
            text = t.toUtf8();
            kopierText(puffer, text.constData(), text.size());
        } else if (alsText(w, text)) {
            kopierText(puffer, text.constData(), text.size());
        } else {
            puffer.append("\\N", 2);
        }
    }
    puffer.append('\n');
}

QSqlError PgSchreiber::kopierenBeginnen(const QString& tabelle, const QStringList& spalten, bool binär)
{
    verbindungFrei();
    QStringList namen;
    for (const QString& s : spalten)
        namen << SqlBauer::name(s);
    const QByteArray befehl
        = (QStringLiteral("COPY ") + SqlBauer::name(tabelle) + QStringLiteral(" (") + namen.join(QStringLiteral(", "))
            + QStringLiteral(") FROM STDIN") + (binär ? QStringLiteral(" (FORMAT binary)") : QString()))
              .toUtf8();
    PGresult* r = PQexec(m_pg, befehl.constData());
    // Only this status means the server is waiting for rows. With any other one no COPY is
    // running, so `kopierenBeenden` must not be called.
    if (PQresultStatus(r) != PGRES_COPY_IN) {
        const QSqlError fehler = pgFehler(m_pg, r);
        PQclear(r);
        return fehler;
    }
    PQclear(r);
    return QSqlError();
}

QSqlError PgSchreiber::kopierenBeenden(bool gesendet)
{
    // A non-null text makes the server fail the COPY, so that none of the rows sent so far are
    // kept.
    PQputCopyEnd(m_pg, gesendet ? nullptr : "abgebrochen");
    QSqlError fehler;
    // Results are read until there are none, as the connection accepts no new command before that.
    // The first error is the one reported.
    while (PGresult* e = PQgetResult(m_pg)) {
        if (PQresultStatus(e) != PGRES_COMMAND_OK && !fehler.isValid())
            fehler = pgFehler(m_pg, e);
        PQclear(e);
    }
    if (!gesendet && !fehler.isValid())
        fehler = pgFehler(m_pg, nullptr);
    return fehler;
}

QSqlError PgSchreiber::kopieren(const QString& tabelle, const QStringList& spalten, const QByteArray& puffer)
{
    if (puffer.isEmpty())
        return QSqlError();
    if (const QSqlError fehler = kopierenBeginnen(tabelle, spalten, false); fehler.isValid())
        return fehler;
    const bool gesendet = PQputCopyData(m_pg, puffer.constData(), int(puffer.size())) == 1;
    return kopierenBeenden(gesendet);
}

// The reference points into the cache and may become invalid when another table is added, so use
// it before asking for the next one.
const QHash<QString, unsigned int>& PgSchreiber::spaltenTypen(const QString& tabelle)
{
    auto it = m_spaltenTypen.find(tabelle);
    if (it != m_spaltenTypen.end())
        return *it;
    QHash<QString, unsigned int> typen;
    verbindungFrei();
    // The cast to regclass parses its text like an identifier in SQL, so the name gets the same
    // treatment as in the COPY command.
    const QByteArray name = SqlBauer::name(tabelle).toUtf8();
    const char* werte[] = {name.constData()};
    PGresult* r = PQexecParams(m_pg,
        "SELECT attname, atttypid FROM pg_attribute WHERE attrelid = $1::regclass AND attnum > 0 AND NOT "
        "attisdropped",
        1,
        nullptr,
        werte,
        nullptr,
        nullptr,
        0);
    if (PQresultStatus(r) == PGRES_TUPLES_OK)
        for (int i = 0; i < PQntuples(r); ++i)
            typen.insert(QString::fromUtf8(PQgetvalue(r, i, 0)), unsigned(QByteArray(PQgetvalue(r, i, 1)).toUInt()));
    PQclear(r);
    // A table that is not there is not remembered: it may be made later.
    if (typen.isEmpty()) {
        static const QHash<QString, unsigned int> keine;
        return keine;
    }
    return *m_spaltenTypen.insert(tabelle, typen);
}

namespace
{

// Highest byte first, as PostgreSQL's binary format wants it: 258 in 4 bytes is 00 00 01 02. A
// negative number cast to quint64 keeps its two's complement, so -1 gives FF in each byte.
void großEndig(QByteArray& ziel, quint64 wert, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        ziel.append(char((wert >> (8 * i)) & 0xff));
}

/// The binary form of a value for a column of type `typ` (PostgreSQL's oids); false where the
/// type is not one of these or the value does not read as one.
bool alsBinär(const QVariant& w, unsigned int typ, QByteArray& ziel)
{
    constexpr unsigned int Bool = 16, Int8 = 20, Int2 = 21, Int4 = 23, Text = 25, Float8 = 701, Varchar = 1043,
                           Timestamp = 1114;
    const bool zahl = w.typeId() == QMetaType::Int || w.typeId() == QMetaType::LongLong || w.typeId() == QMetaType::UInt
        || w.typeId() == QMetaType::Bool;
    switch (typ) {
    case Int2:
    case Int4:
    case Int8: {
        if (!zahl)
            return false;
        const qint64 n = w.toLongLong();
        const int bytes = typ == Int2 ? 2 : typ == Int4 ? 4 : 8;
        // The value must fit the column's width, or the row is refused before it could be cut
        // short: a 2-byte column takes -32768 to 32767, so 40000 answers false.
        if (bytes < 8 && (n < -(qint64(1) << (8 * bytes - 1)) || n >= (qint64(1) << (8 * bytes - 1))))
            return false;
        großEndig(ziel, quint64(n), bytes);
        return true;
    }
    case Bool:
        if (!zahl)
            return false;
        ziel.append(w.toLongLong() != 0 ? '\1' : '\0');
        return true;
    case Float8: {
        if (!zahl && w.typeId() != QMetaType::Double)
            return false;
        const double d = w.toDouble();
        quint64 bits = 0;
        std::memcpy(&bits, &d, sizeof bits);
        großEndig(ziel, bits, 8);
        return true;
    }
    case Text:
    case Varchar:
        // A byte array would otherwise fall into `alsText`'s default branch and be decoded as a
        // text.
        if (w.typeId() == QMetaType::QByteArray)
            return false;
        return alsText(w, ziel);
    case Timestamp: {
        QDateTime z;
        if (w.typeId() == QMetaType::QDateTime)
            z = w.toDateTime();
        else if (w.typeId() == QMetaType::QString)
            z = QDateTime::fromString(w.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (!z.isValid())
            return false;
        // Microseconds since 2000-01-01 00:00, of the date and time as they stand (no zone).
        constexpr qint64 Tag = 86'400'000'000;
        // Julian day 2,451,545 is 2000-01-01. For 2000-01-02 00:00:01 the sum is 1 ×
        // 86,400,000,000 + 1000 × 1000 = 86,401,000,000. Earlier dates give negative values.
        const qint64 us = (z.date().toJulianDay() - 2'451'545) * Tag + qint64(z.time().msecsSinceStartOfDay()) * 1000;
        großEndig(ziel, quint64(us), 8);
        return true;
    }
    default:
        return false;
    }
}

} // namespace

QSqlError PgSchreiber::zeileKopieren(
    const QString& tabelle, const QStringList& spalten, const QVariantList& werte, bool& möglich)
{
    // Stays false until the whole row has been converted, so each early return below leaves the
    // COPY unstarted and the caller free to write the row another way.
    möglich = false;
    const QHash<QString, unsigned int>& typen = spaltenTypen(tabelle);
    if (typen.isEmpty() || spalten.size() != werte.size())
        return QSqlError();
    constexpr unsigned int Bytea = 17;
    // Header (signature, flags, no extension), the field count; each field its length (-1: NULL)
    // and its bytes.
    QByteArray kopf("PGCOPY\n\377\r\n\0", 11);
    großEndig(kopf, 0, 4);
    großEndig(kopf, 0, 4);
    großEndig(kopf, quint64(spalten.size()), 2);
    // The pointers refer to the arrays inside `werte`, so large contents are not copied. A row of
    // integer, bytea and text makes two parts: header, integer and the bytea's length before the
    // array, then the text and the trailer with no array.
    std::vector<std::pair<QByteArray, const QByteArray*>> teile; // bytes before, then a byte array's
    QByteArray feld;
    for (qsizetype i = 0; i < spalten.size(); ++i) {
        const auto typ = typen.constFind(spalten[i]);
        if (typ == typen.cend())
            return QSqlError();
        const QVariant& w = werte[i];
        if (!w.isValid() || w.isNull()) {
            großEndig(kopf, quint64(qint64(-1)), 4);
            continue;
        }
        if (*typ == Bytea) {
            if (w.typeId() != QMetaType::QByteArray)
                return QSqlError();
            const QByteArray& b = *static_cast<const QByteArray*>(w.constData());
            // The length field is a signed 32-bit number, so a longer array cannot be expressed.
            if (b.size() > std::numeric_limits<qint32>::max())
                return QSqlError();
            großEndig(kopf, quint64(b.size()), 4);
            teile.emplace_back(kopf, &b);
            kopf.clear();
            continue;
        }
        feld.clear();
        if (!alsBinär(w, *typ, feld))
            return QSqlError();
        // The length goes before the bytes, which is why the value is first converted into `feld`.
        großEndig(kopf, quint64(feld.size()), 4);
        kopf.append(feld);
    }
    großEndig(kopf, quint64(qint64(-1)), 2); // the trailer
    teile.emplace_back(kopf, nullptr);
    möglich = true;

    if (const QSqlError fehler = kopierenBeginnen(tabelle, spalten, true); fehler.isValid())
        return fehler;
    const auto senden = [this](const char* daten, qsizetype länge) {
        for (qsizetype von = 0; von < länge; von += GroßeBytesStück)
            if (PQputCopyData(m_pg, daten + von, int(qMin(GroßeBytesStück, länge - von))) != 1)
                return false;
        return true;
    };
    bool gesendet = true;
    for (const auto& [vorher, bytes] : teile) {
        // After the first failed piece nothing more is sent, but the COPY is still ended below, as
        // abandoned.
        gesendet = gesendet && senden(vorher.constData(), vorher.size());
        if (bytes)
            gesendet = gesendet && senden(bytes->constData(), bytes->size());
    }
    return kopierenBeenden(gesendet);
}

} // namespace platform::server
