// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/server/datenbank.h"

#include "platform/automation/automation_error.h"
#include "platform/automation/byte_text.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/serialization.h"
#include "platform/os/event_log.h"
#include "platform/server/fall_klassen.h"
#include "platform/server/pg_schreiber.h"
#include "platform/server/pseudo_entgelte.h"
#include "platform/server/sqlite_ergebnis.h"
#include "platform/server/sqlite_log_puffer.h"

#include <QAtomicInt>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlResult>
#include <QStringEncoder>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <fcntl.h>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sqlite3.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace platform::server
{

using platform::automation::AutomationError;
using platform::automation::Variant;

struct GruppenSchreiben;
class Sicherungspunkte;

/// What the connections of one SQLite file share: the turn of its writers, and the sync of its
/// write-ahead log. Commits write their log frames without a sync of their own (synchronous =
/// NORMAL) and are answered once a sync of the log begun after them is done; one sync serves
/// every commit made before it began, so writers no longer hold the write lock across the disk's
/// flush nor wait for one flush each (group commit). A process kill loses nothing either way: the
/// frames are in the file once the commit returns.
struct SqliteDatei
{
    QByteArray name; ///< the database file's name
    QByteArray wal; ///< the log file's name
    /// The writers of this process outside a session's transaction take turns here, in order,
    /// instead of polling SQLite's lock (a poll slept up to 20 ms while the lock was free again
    /// after a fraction of a millisecond).
    std::recursive_timed_mutex schreiber;
    std::mutex sperre;
    std::condition_variable gesichertSignal;
    quint64 geschrieben = 0; ///< commits made
    quint64 gesichert = 0; ///< commits made before the last finished sync began
    bool sichert = false; ///< a sync runs now

    /// Group commit of the writes outside a transaction: the writes that queue while a group is
    /// being written are run by the first of their writers in one transaction of a connection of
    /// its own, committed once and acknowledged each once that commit is on disk.
    std::mutex gruppe;
    std::deque<GruppenSchreiben*> warteschlange;
    bool gruppeLäuft = false; ///< a writer runs a group now
    int verbindungen = 0; ///< open connections of this process to the file
    sqlite3* gruppenVerbindung = nullptr;
    dev_t gerät = 0; ///< the file the group's connection opened (a file made anew is opened anew)
    ino_t knoten = 0;
    QHash<QString, sqlite3_stmt*> gruppenAnweisungen;

    /// The file's checkpoints, from the first asked for until the last connection closes.
    std::mutex sicherungSperre;
    std::unique_ptr<Sicherungspunkte> sicherungspunkte;
};

/// One write outside a transaction, queued for the group writer.
struct GruppenSchreiben
{
    const QString* sql = nullptr;
    const QVariantList* werte = nullptr;
    QDeadlineTimer frist; ///< how long its writer waits for its turn
    bool genommen = false; ///< in the group being written
    bool fertig = false; ///< written (or failed) and, if written, on disk
    qint64 zeilen = 0; ///< rows changed
    QSqlError fehler; ///< the database's error, raised in the writer's thread
    std::exception_ptr anderer; ///< another error (the log's sync)
    /// Wakes this write's writer only: when its write is done, or when it is first in the queue
    /// and may write the next group. One signal for all woke every waiting writer several times
    /// per group.
    std::condition_variable signal;
};

namespace
{

/// The plain indexes of single columns the schema adds besides the primary keys.
const char* const verknüpfungen[][2]
    = {{"Nachricht", "FallNr"}, {"Nachricht", "FallNrKK"}, {"FallKK", "FallNr"}, {"FallKK", "FallNrKH"}};
const char* const nachschlagen[][2] = {{"NachrichtenZuordnung", "DateiNr"},
    {"NachrichtenBindung", "Nachricht"},
    {"NachrichtenBindung", "GebundenAn"},
    {"Nachricht", "NachrichtDatum"},
    {"Nachricht", "Eingelesen"},
    {"DateiKommunikationsPartner", "DateiReferenzNr"},
    {"DateiInhausPartner", "DateiReferenzNr"}};

QAtomicInt verbindungsZähler;

thread_local QDeadlineTimer t_frist;
thread_local bool t_hatFrist = false;
thread_local int t_fristMs = 0;

[[noreturn]] void fristFehler()
{
    const int sekunden = std::max(1, (t_fristMs + 999) / 1000);
    throw AutomationError(-90000,
        QStringLiteral("Die Anfrage hat ihre Zeitgrenze von %1 überschritten und wurde abgebrochen.")
            .arg(sekunden == 1 ? QStringLiteral("1 Sekunde") : QStringLiteral("%1 Sekunden").arg(sekunden)),
        QStringLiteral("kalVORITesServer"));
}

/// How long a writer waits for the write lock of another connection when its request has no time
/// limit of its own.
constexpr qint64 SperreWartenOhneFristMs = 30000;
thread_local QDeadlineTimer t_sperreWarten;

/// The sessions' own transactions open now (BeginTrans of a client), over every connection.
std::atomic<int> sitzungsTransaktionen {0};

/// SQLite's busy handler: a writer waits its turn for the write lock, which a session storing a
/// large file in one transaction holds for many seconds, as long as its request may run (without
/// a time limit, SperreWartenOhneFristMs), polling at growing intervals up to 20 ms.
int sqliteBesetzt(void*, int versuche)
{
    if (versuche == 0)
        t_sperreWarten = QDeadlineTimer(SperreWartenOhneFristMs);
    if (t_hatFrist ? t_frist.hasExpired() : t_sperreWarten.hasExpired())
        return 0;
    sqlite3_sleep(std::min(1 + versuche, 20));
    return 1;
}

} // namespace

/// The checkpoints of one SQLite file (the log copied back into the database file) run on a
/// thread of their own, asked for by the commit that grew the log past 1,000 pages; SQLite ran
/// them in that commit, which then waited for the copy of the whole log (a seventh of storing a
/// large file). The thread keeps one connection to the file, with the schema it read, from its
/// first copy until the process's last connection to the file closes: a connection opened for
/// each copy read the schema anew each time.
class Sicherungspunkte
{
public:
    explicit Sicherungspunkte(QByteArray datei)
        : m_datei(std::move(datei))
        , m_thread([this] { schleife(); })
    { }
    /// Ends the thread once a copy running now is done; its connection closes with it.
    ~Sicherungspunkte()
    {
        {
            const std::lock_guard lock(m_sperre);
            m_ende = true;
        }
        m_signal.notify_one();
        m_thread.join();
    }
    Sicherungspunkte(const Sicherungspunkte&) = delete;
    Sicherungspunkte& operator=(const Sicherungspunkte&) = delete;

    void anstoßen()
    {
        {
            const std::lock_guard lock(m_sperre);
            m_angestoßen = true;
        }
        m_signal.notify_one();
    }

private:
    void schleife()
    {
        std::chrono::steady_clock::time_point zuletzt;
        std::unique_lock lock(m_sperre);
        for (;;) {
            m_signal.wait(lock, [this] { return m_angestoßen || m_ende; });
            // Under steady writing beside readers the log stays past its bound (its start can be
            // reused only once no reader is in it), and every commit asks again: one copy at most
            // every 100 ms.
            if (m_ende
                || m_signal.wait_until(lock, zuletzt + std::chrono::milliseconds(100), [this] { return m_ende; }))
                break;
            m_angestoßen = false;
            lock.unlock();
            zuletzt = std::chrono::steady_clock::now();
            kopieren();
            lock.lock();
        }
        lock.unlock();
        verbindungSchließen();
    }

    /// Copies the log on the thread's connection. sqlite3_wal_checkpoint_v2() on a connection that
    /// has not read yet does nothing (SQLite opens the log at the first read): the statement reads
    /// the schema first and so opens the log, so that checkpoints run and the log does not grow for
    /// as long as the server does. A copy that fails for another reason than a lock held elsewhere
    /// closes the connection: the next copy opens it anew.
    void kopieren()
    {
        if (!verbindungÖffnen())
            return;
        const int rc = sqlite3_exec(m_db, "PRAGMA wal_checkpoint(PASSIVE)", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK && rc != SQLITE_BUSY && rc != SQLITE_LOCKED)
            verbindungSchließen();
    }

    /// The connection, opened at the first copy and again when the file was made anew meanwhile
    /// (a connection to the removed file would copy into nothing); a file gone is left.
    bool verbindungÖffnen()
    {
        struct stat st = {};
        const bool da = ::stat(m_datei.constData(), &st) == 0;
        if (m_db && (!da || st.st_dev != m_gerät || st.st_ino != m_knoten))
            verbindungSchließen();
        if (m_db)
            return true;
        if (!da)
            return false;
        // Used by this thread alone.
        if (sqlite3_open_v2(m_datei.constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr)
            != SQLITE_OK) {
            verbindungSchließen();
            return false;
        }
        m_gerät = st.st_dev;
        m_knoten = st.st_ino;
        return true;
    }

    void verbindungSchließen()
    {
        sqlite3_close(m_db);
        m_db = nullptr;
    }

    const QByteArray m_datei;
    std::mutex m_sperre;
    std::condition_variable m_signal;
    bool m_angestoßen = false;
    bool m_ende = false;
    sqlite3* m_db = nullptr; ///< the thread's own
    dev_t m_gerät = 0; ///< the file the connection opened
    ino_t m_knoten = 0;
    std::thread m_thread;
};

namespace
{

/// Asks the file's checkpoint thread for a copy, starting it at the first.
void sicherungspunktAnstoßen(SqliteDatei& d)
{
    const std::lock_guard lock(d.sicherungSperre);
    if (!d.sicherungspunkte)
        d.sicherungspunkte = std::make_unique<Sicherungspunkte>(d.name);
    d.sicherungspunkte->anstoßen();
}

/// Ends the file's checkpoint thread and closes its connection, once the process's last
/// connection to the file closes.
void sicherungspunkteBeenden(SqliteDatei& d)
{
    std::unique_ptr<Sicherungspunkte> ende;
    {
        const std::lock_guard lock(d.sicherungSperre);
        ende = std::move(d.sicherungspunkte);
    }
}

int walGewachsen(void* datei, sqlite3*, const char*, int seiten)
{
    if (seiten >= 1000)
        sicherungspunktAnstoßen(*static_cast<SqliteDatei*>(datei));
    return SQLITE_OK;
}

SqliteDatei* sqliteDatei(const QString& datei)
{
    if (datei.isEmpty() || datei.startsWith(QLatin1Char(':')) || datei.startsWith(QLatin1String("file:")))
        return nullptr;
    static std::mutex sperre;
    static std::map<QString, std::unique_ptr<SqliteDatei>> dateien;
    const std::lock_guard lock(sperre);
    std::unique_ptr<SqliteDatei>& d = dateien[QFileInfo(datei).absoluteFilePath()];
    if (!d) {
        d = std::make_unique<SqliteDatei>();
        d->name = QFile::encodeName(datei);
        d->wal = d->name + "-wal";
    }
    return d.get();
}

/// Waits until the log holds every commit made so far on disk; the first waiter syncs for all.
void walSichern(SqliteDatei& d)
{
    std::unique_lock lock(d.sperre);
    const quint64 meiner = ++d.geschrieben;
    while (d.gesichert < meiner) {
        if (d.sichert) {
            d.gesichertSignal.wait(lock);
            continue;
        }
        d.sichert = true;
        const quint64 bis = d.geschrieben;
        lock.unlock();
        bool ok = true;
        // A missing log was checkpointed into the database file and removed, which syncs it.
        if (const int fd = ::open(d.wal.constData(), O_RDONLY | O_CLOEXEC); fd >= 0) {
            ok = ::fdatasync(fd) == 0;
            ::close(fd);
        }
        lock.lock();
        d.sichert = false;
        if (ok)
            d.gesichert = std::max(d.gesichert, bis);
        d.gesichertSignal.notify_all();
        if (!ok)
            throw AutomationError(-90000,
                QStringLiteral("Datenbankfehler: Die Änderung konnte nicht auf den Datenträger geschrieben werden."),
                QStringLiteral("kalVORITesServer"));
    }
}

/// While a commit of many megabytes (a large file's transaction, with its enlarged cache) writes
/// its pages into the log, the kernel is asked every few milliseconds to start writing what is in
/// already: the sync that acknowledges the commit then waits only for the last of it, where it
/// waited for the whole log after the commit had written it (a fifth of storing a 10 MB file).
class LogVorschreiben
{
public:
    explicit LogVorschreiben(const QByteArray& wal)
        : m_fd(::open(wal.constData(), O_RDONLY | O_CLOEXEC))
    {
        if (m_fd >= 0)
            m_thread = std::thread([this] { schleife(); });
    }
    ~LogVorschreiben()
    {
        {
            const std::lock_guard l(m_sperre);
            m_ende = true;
        }
        m_signal.notify_one();
        if (m_thread.joinable())
            m_thread.join();
        if (m_fd >= 0)
            ::close(m_fd);
    }
    LogVorschreiben(const LogVorschreiben&) = delete;
    LogVorschreiben& operator=(const LogVorschreiben&) = delete;

    /// Whether the transaction of this connection holds enough pages for it.
    static bool lohnt(sqlite3* db)
    {
        int jetzt = 0;
        int höchst = 0;
        return sqlite3_db_status(db, SQLITE_DBSTATUS_CACHE_USED, &jetzt, &höchst, 0) == SQLITE_OK
            && jetzt > 8 * 1024 * 1024;
    }

private:
    void schleife()
    {
        std::unique_lock l(m_sperre);
        while (!m_ende) {
            l.unlock();
            ::sync_file_range(m_fd, 0, 0, SYNC_FILE_RANGE_WRITE);
            l.lock();
            m_signal.wait_for(l, std::chrono::milliseconds(3), [this] { return m_ende; });
        }
    }

    int m_fd = -1;
    std::mutex m_sperre;
    std::condition_variable m_signal;
    bool m_ende = false;
    std::thread m_thread;
};

/// A statement that changes rows (the writes the server runs outside a transaction).
bool schreibend(const QString& sql)
{
    return sql.startsWith(QLatin1String("INSERT ")) || sql.startsWith(QLatin1String("UPDATE "))
        || sql.startsWith(QLatin1String("DELETE ")) || sql.startsWith(QLatin1String("REPLACE "));
}

/// Interrupts an SQLite statement of a request whose time is up.
int sqliteFortschritt(void*)
{
    return t_hatFrist && t_frist.hasExpired() ? 1 : 0;
}

[[noreturn]] void dbFehler(const QSqlError& fehler)
{
    const QString code = fehler.nativeErrorCode();
    // A write that waits in vain for the write lock names what it waited for: another session's
    // transaction only where one is open.
    if (code == QLatin1String("5") || code == QLatin1String("6")) {
        if (sitzungsTransaktionen.load() > 0)
            throw AutomationError(-90000,
                QStringLiteral("Die Datenbank ist durch die Transaktion einer anderen Sitzung belegt. Bitte versuchen "
                               "Sie es später erneut."),
                QStringLiteral("kalVORITesServer"));
        const qint64 ms = t_hatFrist ? t_fristMs : SperreWartenOhneFristMs;
        const qint64 sekunden = std::max<qint64>(1, (ms + 999) / 1000);
        throw AutomationError(-90000,
            QStringLiteral("Die Datenbank ist durch andere Schreibvorgänge ausgelastet: Die Änderung hat bis zu %1 "
                           "auf ihre Reihe gewartet und wurde nicht gespeichert. Bitte versuchen Sie es später erneut.")
                .arg(sekunden == 1 ? QStringLiteral("1 Sekunde") : QStringLiteral("%1 Sekunden").arg(sekunden)),
            QStringLiteral("kalVORITesServer"));
    }
    // SQLITE_INTERRUPT from the progress handler, query_canceled from statement_timeout.
    if ((t_hatFrist && t_frist.hasExpired()) || code == QLatin1String("57014"))
        fristFehler();
    QString text = fehler.databaseText().trimmed();
    if (text.isEmpty())
        text = fehler.text().trimmed();
    throw AutomationError(-90000, QStringLiteral("Datenbankfehler: ") + text, QStringLiteral("kalVORITesServer"));
}

void sqliteFalten(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (argc != 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const int länge = sqlite3_value_bytes(argv[0]);
    if (!text) {
        sqlite3_result_error_nomem(ctx);
        return;
    }
    // Searches by name fold every row of a table: plain ASCII, the usual case, is upper-cased
    // here without the round trip through QString (for ASCII both give the same text). A text
    // without small letters (numbers, codes, status letters) is its own folding and goes back
    // as it came; a short one is upper-cased on the stack, so that a row costs no allocation.
    bool ascii = true;
    bool klein = false;
    for (int i = 0; i < länge; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            ascii = false;
            break;
        }
        klein = klein || (c >= 'a' && c <= 'z');
    }
    if (ascii) {
        if (!klein) {
            sqlite3_result_text(ctx, text, länge, SQLITE_TRANSIENT);
            return;
        }
        constexpr int Kurz = 128;
        char puffer[Kurz];
        QByteArray lang;
        char* ziel = puffer;
        if (länge > Kurz) {
            lang.resize(länge);
            ziel = lang.data();
        }
        for (int i = 0; i < länge; ++i) {
            const char c = text[i];
            ziel[i] = c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
        }
        sqlite3_result_text(ctx, ziel, länge, SQLITE_TRANSIENT);
        return;
    }
    const QByteArray gefaltet = falten(QString::fromUtf8(text, länge)).toUtf8();
    sqlite3_result_text(ctx, gefaltet.constData(), int(gefaltet.size()), SQLITE_TRANSIENT);
}

/// The characters of `bytes` bytes of UTF-8: the bytes that do not continue a sequence, counted
/// eight at a time.
sqlite3_int64 zeichenZählen(const unsigned char* text, size_t bytes)
{
    // A byte continues a sequence when its top bits are 10, i.e. bit 7 set and bit 6 (shifted
    // onto bit 7) clear; the flags are summed per byte for up to 255 words, then across the
    // eight bytes.
    constexpr quint64 hoch = 0x8080808080808080ULL;
    sqlite3_int64 fortsetzungen = 0;
    const unsigned char* p = text;
    size_t rest = bytes;
    while (rest >= 8) {
        const size_t wörter = std::min<size_t>(rest / 8, 255);
        quint64 jeByte = 0;
        for (size_t w = 0; w < wörter; ++w) {
            quint64 x;
            std::memcpy(&x, p + 8 * w, 8);
            jeByte += ((x & ~(x << 1)) & hoch) >> 7;
        }
        jeByte = (jeByte & 0x00FF00FF00FF00FFULL) + ((jeByte >> 8) & 0x00FF00FF00FF00FFULL);
        fortsetzungen += sqlite3_int64((jeByte * 0x0001000100010001ULL) >> 48);
        p += 8 * wörter;
        rest -= 8 * wörter;
    }
    for (; rest > 0; --rest, ++p)
        fortsetzungen += (*p & 0xC0) == 0x80;
    return sqlite3_int64(bytes) - fortsetzungen;
}

/// `tessaro_zeichen(x)`: length(x), for texts of megabytes (attachment contents). SQLite's own
/// steps through the text character by character; here the bytes that do not continue a UTF-8
/// sequence are counted (the same count for the valid UTF-8 the server writes), up to the first
/// NUL as there. Blobs count their bytes, NULL stays NULL.
void sqliteZeichen(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (argc != 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    if (sqlite3_value_type(argv[0]) == SQLITE_BLOB) {
        sqlite3_result_int64(ctx, sqlite3_value_bytes(argv[0]));
        return;
    }
    const auto* text = sqlite3_value_text(argv[0]);
    if (!text) {
        sqlite3_result_error_nomem(ctx);
        return;
    }
    const size_t gesamt = size_t(sqlite3_value_bytes(argv[0]));
    const auto* nul = static_cast<const unsigned char*>(std::memchr(text, 0, gesamt));
    sqlite3_result_int64(ctx, zeichenZählen(text, nul ? size_t(nul - text) : gesamt));
}

/// Makes the folding function `tessaro_fold` and the length `tessaro_zeichen` known to an SQLite
/// connection.
int faltungAnmelden(sqlite3* db)
{
    const int rc = sqlite3_create_function_v2(
        db, "tessaro_fold", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, &sqliteFalten, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        return rc;
    return sqlite3_create_function_v2(db,
        "tessaro_zeichen",
        1,
        SQLITE_UTF8 | SQLITE_DETERMINISTIC,
        nullptr,
        &sqliteZeichen,
        nullptr,
        nullptr,
        nullptr);
}

QString sqlTyp(Spaltentyp typ, Dialekt d)
{
    const bool pg = d == Dialekt::PostgreSQL;
    switch (typ) {
    case Spaltentyp::Long:
        return QStringLiteral("INTEGER");
    case Spaltentyp::Integer:
        return pg ? QStringLiteral("SMALLINT") : QStringLiteral("INTEGER");
    case Spaltentyp::Byte:
        return pg ? QStringLiteral("SMALLINT") : QStringLiteral("INTEGER");
    case Spaltentyp::Boolean:
        return pg ? QStringLiteral("BOOLEAN") : QStringLiteral("INTEGER");
    case Spaltentyp::Double:
        return pg ? QStringLiteral("DOUBLE PRECISION") : QStringLiteral("REAL");
    case Spaltentyp::Currency:
        return pg ? QStringLiteral("BIGINT") : QStringLiteral("INTEGER");
    case Spaltentyp::Date:
        return pg ? QStringLiteral("TIMESTAMP") : QStringLiteral("TEXT");
    case Spaltentyp::String:
        return QStringLiteral("TEXT");
    case Spaltentyp::Array:
    case Spaltentyp::Binary:
        return pg ? QStringLiteral("BYTEA") : QStringLiteral("BLOB");
    }
    return QStringLiteral("TEXT");
}

/// Creates a missing SQLite file readable by its owner only, before SQLite opens it: SQLite
/// creates the side files (-wal, -shm, -journal) with the mode of the database file.
void sqliteDateiAnlegen(const QString& datei)
{
    if (datei.isEmpty() || datei.startsWith(QLatin1Char(':')) || datei.startsWith(QLatin1String("file:")))
        return;
    const QByteArray name = QFile::encodeName(datei);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0)
        ::close(fd);
}

/// Binds the values of a statement straight through SQLite, as Qt's driver binds them; a null
/// text is the empty text, an invalid value NULL. The texts' UTF-8 is kept in `texte`, which
/// must outlive the statement's run (SQLite takes it without a copy of its own): all of it in
/// one buffer of the room the texts can take, so that a batch of rows costs no allocation per
/// text.
int sqliteBinden(sqlite3_stmt* anweisung, const QVariantList& werte, std::vector<QByteArray>& texte)
{
    qsizetype platz = 0;
    for (const QVariant& w : werte)
        if (w.typeId() == QMetaType::QString)
            platz += static_cast<const QString*>(w.constData())->size() * 3;
    texte.resize(1);
    // Texts of their own go behind it; moving them with the vector keeps their bytes in place.
    QByteArray& puffer = texte.front();
    if (puffer.size() < platz)
        puffer.resize(platz);
    char* frei = puffer.data();
    for (int i = 0; i < int(werte.size()); ++i) {
        const QVariant& w = werte[i];
        int rc = SQLITE_OK;
        switch (w.typeId()) {
        case QMetaType::UnknownType:
            rc = sqlite3_bind_null(anweisung, i + 1);
            break;
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::Bool:
            rc = sqlite3_bind_int64(anweisung, i + 1, w.toLongLong());
            break;
        case QMetaType::Double:
            rc = sqlite3_bind_double(anweisung, i + 1, w.toDouble());
            break;
        case QMetaType::QByteArray: {
            // A null byte array binds NULL (SQLite takes a null pointer so).
            const QByteArray& b = *static_cast<const QByteArray*>(w.constData());
            // Taken without a copy, as the texts: the values outlive the statement's run.
            rc = sqlite3_bind_blob(anweisung, i + 1, b.constData(), int(b.size()), SQLITE_STATIC);
            break;
        }
        case QMetaType::QString: {
            // The database holds UTF-8: Qt's encoder is several times faster than SQLite's
            // translation of UTF-16.
            const QString& t = *static_cast<const QString*>(w.constData());
            if (t.isNull()) {
                rc = sqlite3_bind_text(anweisung, i + 1, "", 0, SQLITE_STATIC);
                break;
            }
            QStringEncoder utf8(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
            char* const anfang = frei;
            frei = utf8.appendToBuffer(frei, t);
            if (utf8.hasError()) {
                // A lone surrogate: the encoder writes U+FFFD for it, the stored texts have '?'
                // (QString::toUtf8), as they had before.
                frei = anfang;
                const QByteArray& eigen = texte.emplace_back(t.toUtf8());
                rc = sqlite3_bind_text(anweisung, i + 1, eigen.constData(), int(eigen.size()), SQLITE_STATIC);
                break;
            }
            rc = sqlite3_bind_text(anweisung, i + 1, anfang, int(frei - anfang), SQLITE_STATIC);
            break;
        }
        case QMetaType::QDateTime: {
            const QDateTime z = w.toDateTime();
            if (z.isNull()) {
                rc = sqlite3_bind_null(anweisung, i + 1);
                break;
            }
            const QByteArray t = z.toString(Qt::ISODateWithMs).toUtf8();
            rc = sqlite3_bind_text(anweisung, i + 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            break;
        }
        default: {
            const QString t = w.toString();
            rc = sqlite3_bind_text16(anweisung, i + 1, t.utf16(), int(t.size() * 2), SQLITE_TRANSIENT);
        }
        }
        if (rc != SQLITE_OK)
            return rc;
    }
    return SQLITE_OK;
}

QSqlError sqliteFehler(sqlite3* db, int rc)
{
    const QString text = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    return QSqlError(text, text, QSqlError::StatementError, QString::number(rc & 0xff));
}

/// The rows a write of the group writer changed, as the query whose numRowsAffected() the
/// callers read.
class GruppenErgebnis : public QSqlResult
{
public:
    GruppenErgebnis(const QSqlDriver* treiber, const QString& sql, qint64 zeilen)
        : QSqlResult(treiber)
        , m_zeilen(int(zeilen))
    {
        setQuery(sql);
        setSelect(false);
        setActive(true);
        setAt(QSql::AfterLastRow);
    }

protected:
    QVariant data(int) override { return {}; }
    bool isNull(int) override { return true; }
    bool reset(const QString&) override { return false; }
    bool fetch(int) override { return false; }
    bool fetchFirst() override { return false; }
    bool fetchLast() override { return false; }
    int size() override { return -1; }
    int numRowsAffected() override { return m_zeilen; }

private:
    int m_zeilen;
};

void gruppenVerbindungSchließen(SqliteDatei& d)
{
    for (sqlite3_stmt* a : std::as_const(d.gruppenAnweisungen))
        sqlite3_finalize(a);
    d.gruppenAnweisungen.clear();
    sqlite3_close(d.gruppenVerbindung);
    d.gruppenVerbindung = nullptr;
}

/// The group writer's connection, opened at its first group and again when the file was made
/// anew meanwhile (a connection to the removed file would write into nothing).
int gruppenVerbindungÖffnen(SqliteDatei& d)
{
    struct stat st = {};
    const bool da = ::stat(d.name.constData(), &st) == 0;
    if (d.gruppenVerbindung && (!da || st.st_dev != d.gerät || st.st_ino != d.knoten))
        gruppenVerbindungSchließen(d);
    if (d.gruppenVerbindung)
        return SQLITE_OK;
    sqlite3* db = nullptr;
    // Used by one thread at a time: the writers' turn (SqliteDatei::schreiber) is held around it.
    int rc = sqlite3_open_v2(d.name.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // The busy handler is set before the first statements, so that their read of the schema waits
    // while another connection rolls back a write (a vanished client's transaction).
    if (rc == SQLITE_OK)
        sqlite3_busy_handler(db, &sqliteBesetzt, nullptr);
    if (rc == SQLITE_OK)
        rc = faltungAnmelden(db);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, "PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close(db);
        return rc;
    }
    sqlite3_wal_hook(db, &walGewachsen, &d);
    d.gruppenVerbindung = db;
    d.gerät = da ? st.st_dev : 0;
    d.knoten = da ? st.st_ino : 0;
    return SQLITE_OK;
}

/// Runs a group of writes in one transaction of the group writer's connection and commits it
/// once. A write that fails takes back its own changes only (SQLite undoes a failed statement
/// within the transaction); an error that ends the whole transaction fails every write of it.
void gruppeSchreiben(SqliteDatei& d, const std::vector<GruppenSchreiben*>& gruppe)
{
    const auto alleFehler = [&](const QSqlError& f) {
        for (GruppenSchreiben* g : gruppe)
            if (!g->fehler.isValid())
                g->fehler = f;
    };
    // The group waits for the write lock as long as the most patient of its writers may.
    QDeadlineTimer grenze = gruppe.front()->frist;
    for (const GruppenSchreiben* g : gruppe)
        if (grenze < g->frist)
            grenze = g->frist;
    const bool hatteFrist = std::exchange(t_hatFrist, true);
    const QDeadlineTimer vorher = std::exchange(t_frist, grenze);
    const int vorherMs = std::exchange(t_fristMs, int(std::max<qint64>(1, grenze.remainingTime())));
    const auto zurück = qScopeGuard([&] {
        t_hatFrist = hatteFrist;
        t_frist = vorher;
        t_fristMs = vorherMs;
    });
    if (!d.schreiber.try_lock_for(std::chrono::milliseconds(std::max<qint64>(0, grenze.remainingTime())))) {
        alleFehler(QSqlError(QString(), QString(), QSqlError::StatementError, QStringLiteral("5")));
        return;
    }
    const std::unique_lock<std::recursive_timed_mutex> reihe(d.schreiber, std::adopt_lock);
    if (const int rc = gruppenVerbindungÖffnen(d); rc != SQLITE_OK) {
        alleFehler(sqliteFehler(nullptr, rc));
        return;
    }
    sqlite3* db = d.gruppenVerbindung;
    if (const int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr); rc != SQLITE_OK) {
        alleFehler(sqliteFehler(db, rc));
        return;
    }
    for (GruppenSchreiben* g : gruppe) {
        sqlite3_stmt* anweisung = d.gruppenAnweisungen.value(*g->sql);
        if (!anweisung) {
            const QByteArray text = g->sql->toUtf8();
            if (const int rc = sqlite3_prepare_v2(db, text.constData(), int(text.size()), &anweisung, nullptr);
                rc != SQLITE_OK) {
                g->fehler = sqliteFehler(db, rc);
                continue;
            }
            if (d.gruppenAnweisungen.size() >= 256) {
                for (sqlite3_stmt* a : std::as_const(d.gruppenAnweisungen))
                    sqlite3_finalize(a);
                d.gruppenAnweisungen.clear();
            }
            d.gruppenAnweisungen.insert(*g->sql, anweisung);
        }
        std::vector<QByteArray> texte;
        int rc = sqliteBinden(anweisung, *g->werte, texte);
        if (rc == SQLITE_OK)
            do
                rc = sqlite3_step(anweisung);
            while (rc == SQLITE_ROW);
        if (rc == SQLITE_DONE)
            g->zeilen = sqlite3_changes64(db);
        else
            g->fehler = sqliteFehler(db, rc);
        sqlite3_reset(anweisung);
        sqlite3_clear_bindings(anweisung);
        if (rc != SQLITE_DONE && sqlite3_get_autocommit(db)) {
            alleFehler(g->fehler);
            return;
        }
    }
    if (const int rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr); rc != SQLITE_OK) {
        alleFehler(sqliteFehler(db, rc));
        if (!sqlite3_get_autocommit(db))
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

} // namespace

QString falten(const QString& text)
{
    QString t = text.toUpper();
    t.replace(QChar(0x00DF), QLatin1String("SS"));
    t.replace(QChar(0x1E9E), QLatin1String("SS"));
    return t;
}

Verbindung Verbindung::sqlite(const QString& datei)
{
    Verbindung v;
    v.datei = datei;
    return v;
}

void Verbindung::postgresEinstellen(QSqlDatabase& db) const
{
    db.setHostName(host);
    db.setPort(port);
    db.setDatabaseName(datenbank);
    db.setUserName(benutzer);
    db.setPassword(kennwort);
}

Verbindung Verbindung::postgres(const QString& verbindungsText)
{
    Verbindung v;
    v.treiber = QStringLiteral("QPSQL");
    for (const QString& teil : verbindungsText.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const qsizetype gleich = teil.indexOf(QLatin1Char('='));
        if (gleich < 0)
            continue;
        const QString schlüssel = teil.left(gleich).trimmed().toLower();
        const QString wert = teil.mid(gleich + 1).trimmed();
        if (schlüssel == QLatin1String("host"))
            v.host = wert;
        else if (schlüssel == QLatin1String("port"))
            v.port = wert.toInt();
        else if (schlüssel == QLatin1String("dbname"))
            v.datenbank = wert;
        else if (schlüssel == QLatin1String("user"))
            v.benutzer = wert;
        else if (schlüssel == QLatin1String("password"))
            v.kennwort = wert;
    }
    return v;
}

Datenbank::Datenbank(const Verbindung& verbindung)
    : m_name(QStringLiteral("tessaro_server_") + QString::number(verbindungsZähler.fetchAndAddRelaxed(1)))
    , m_dialekt(verbindung.treiber == QLatin1String("QPSQL") ? Dialekt::PostgreSQL : Dialekt::SQLite)
{
    // SQLite counts every allocation of every connection under one lock of the process; with
    // many clients the workers queued on it (a sixth of the server's time). Nothing here reads
    // those counts. Only takes effect before SQLite's first use in the process.
    static const bool ohneSpeicherStatistik = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
    Q_UNUSED(ohneSpeicherStatistik);
    sqliteLogPufferEinrichten();
    m_db = QSqlDatabase::addDatabase(verbindung.treiber, m_name);
    if (m_dialekt == Dialekt::SQLite) {
        // The file is created for its owner alone, not with the process's umask.
        sqliteDateiAnlegen(verbindung.datei);
        m_db.setDatabaseName(verbindung.datei);
        // While the connection opens; then the busy handler below lets writers wait their turn.
        m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    } else {
        verbindung.postgresEinstellen(m_db);
    }
    if (!m_db.open()) {
        const QSqlError fehler = m_db.lastError();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
        dbFehler(fehler);
    }
    faltungEinrichten();
    if (m_dialekt == Dialekt::SQLite) {
        ausführen(QStringLiteral("PRAGMA journal_mode = WAL"));
        // Large files stored one after the other can begin each transaction before the copy of
        // the one before ended, so the log grows by every file: once it starts over it is cut
        // back to the bound instead of keeping that size on disk for good.
        ausführen(QStringLiteral("PRAGMA journal_size_limit = %1").arg(SqliteLogGrenzeBytes));
        ausführen(QStringLiteral("PRAGMA foreign_keys = ON"));
        // 16 MB of pages per connection (SQLite's own 2 MB): a case's messages of ten years lie
        // on pages of their own each, about eight pages a message for the case dialog's reads,
        // and every page missing from the cache is a read of the file. A working set just over the
        // cache misses on every page, as the least recently used page is always the next needed.
        ausführen(QStringLiteral("PRAGMA cache_size = %1").arg(SqliteSeitenKiB));
        const QVariant handle = m_db.driver()->handle();
        if (auto* sqlite = handle.isValid() ? *static_cast<sqlite3* const*>(handle.constData()) : nullptr) {
            m_sqlite = sqlite;
            // The commit no longer syncs the log itself: gesichert() does, for many commits at once.
            m_datei = sqliteDatei(verbindung.datei);
            if (m_datei) {
                ausführen(QStringLiteral("PRAGMA synchronous = NORMAL"));
                sqlite3_wal_hook(sqlite, &walGewachsen, m_datei);
                const std::lock_guard l(m_datei->gruppe);
                ++m_datei->verbindungen;
            }
            sqlite3_progress_handler(sqlite, 1000, &sqliteFortschritt, nullptr);
            // Writers wait their turn behind another session's long transaction rather than giving
            // up after 5 s.
            sqlite3_busy_handler(sqlite, &sqliteBesetzt, nullptr);
        }
    } else {
        ausführen(QStringLiteral("SET client_min_messages = WARNING"));
        // Long values (a file's content, a message's findings) are compressed with lz4 where the
        // server has it: pglz took 50 ms of a 10 MB file's storing, lz4 a fifth of it, and reads
        // back faster. The values read back the same; without lz4 the server's default stays.
        {
            QSqlQuery q(m_db);
            q.exec(QStringLiteral("SET default_toast_compression = lz4"));
        }
        m_grundFrist = std::max(0, verbindung.anweisungsFristMs);
        if (m_grundFrist > 0)
            ausführen(QStringLiteral("SET statement_timeout = %1").arg(m_grundFrist));
        m_gesetzteFrist = m_grundFrist;
        m_pg = std::make_unique<PgSchreiber>(m_db);
    }
}

Datenbank::~Datenbank()
{
    sitzungsTransaktionEnde();
    while (m_schreibSperre > 0)
        schreibSperreFreigeben();
    // The last connection of the process to the file closes the group writer's too.
    if (m_datei) {
        const std::lock_guard l(m_datei->gruppe);
        if (--m_datei->verbindungen == 0 && m_datei->gruppenVerbindung) {
            const std::lock_guard reihe(m_datei->schreiber);
            gruppenVerbindungSchließen(*m_datei);
        }
        // Its checkpoint thread's connection before this one, so that this last connection still
        // copies the log back and removes it as it closes.
        if (m_datei->verbindungen == 0)
            sicherungspunkteBeenden(*m_datei);
    }
    for (void* a : std::as_const(m_sqliteVorbereitet))
        sqlite3_finalize(static_cast<sqlite3_stmt*>(a));
    m_sqliteVorbereitet.clear();
    while (!m_ergebnisse.isEmpty())
        (*m_ergebnisse.begin())->loslassen();
    for (void* a : std::as_const(m_sqliteLesen))
        sqlite3_finalize(static_cast<sqlite3_stmt*>(a));
    m_sqliteLesen.clear();
    m_pg.reset();
    m_vorbereitet.clear();
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

void Datenbank::faltungEinrichten()
{
    if (m_dialekt == Dialekt::SQLite) {
        const QVariant handle = m_db.driver()->handle();
        auto* sqlite = handle.isValid() ? *static_cast<sqlite3* const*>(handle.constData()) : nullptr;
        if (!sqlite || faltungAnmelden(sqlite) != SQLITE_OK)
            throw AutomationError(-90000,
                QStringLiteral("Datenbankfehler: Die Textvergleichsfunktion kann nicht eingerichtet werden."),
                QStringLiteral("kalVORITesServer"));
        return;
    }
    QSqlQuery q(m_db);
    // The length of the attachment reads, which SQLite counts in a function of its own.
    if (!(q.exec(QStringLiteral("SELECT 1 FROM pg_proc WHERE proname = 'tessaro_zeichen'")) && q.next()))
        ausführen(QStringLiteral("CREATE OR REPLACE FUNCTION tessaro_zeichen(t text) RETURNS integer AS $$ SELECT "
                                 "length(t) $$ LANGUAGE sql IMMUTABLE"));
    // With a limit, for the attachment reads: the length when over it, else -1 (SQLite's reader
    // counts itself). In PL/pgSQL, so that the length is taken once (an SQL function would be
    // inlined with length(t) twice).
    if (!(q.exec(QStringLiteral("SELECT 1 FROM pg_proc WHERE proname = 'tessaro_zeichen' AND pronargs = 2"))
            && q.next()))
        ausführen(QStringLiteral("CREATE OR REPLACE FUNCTION tessaro_zeichen(t text, grenze integer) RETURNS integer "
                                 "AS $$ DECLARE l integer := length(t); BEGIN RETURN CASE WHEN l > grenze THEN l "
                                 "ELSE -1 END; END $$ LANGUAGE plpgsql IMMUTABLE"));
    // ICU upper-cases umlauts whatever the database's locale; without ICU the locale's upper().
    if (q.exec(QStringLiteral("SELECT 1 FROM pg_proc WHERE proname = 'tessaro_fold'")) && q.next())
        return;
    const bool icu = q.exec(QStringLiteral("SELECT 1 FROM pg_collation WHERE collname = 'und-x-icu'")) && q.next();
    const QString upper = icu ? QStringLiteral("upper(t COLLATE \"und-x-icu\")") : QStringLiteral("upper(t)");
    ausführen(QStringLiteral("CREATE OR REPLACE FUNCTION tessaro_fold(t text) RETURNS text AS $$ SELECT "
                             "replace(replace(")
        + upper + QStringLiteral(", 'ß', 'SS'), 'ẞ', 'SS') $$ LANGUAGE sql IMMUTABLE"));
}

QString Datenbank::dbms()
{
    if (m_dialekt == Dialekt::SQLite) {
        QSqlQuery q = ausführen(QStringLiteral("SELECT sqlite_version()"));
        return QStringLiteral("SQLite ") + (q.next() ? q.value(0).toString() : QString());
    }
    QSqlQuery q = ausführen(QStringLiteral("SHOW server_version"));
    return QStringLiteral("PostgreSQL ")
        + (q.next() ? q.value(0).toString().section(QLatin1Char(' '), 0, 0) : QString());
}

void Datenbank::aufwärmen()
{
    // SQLite reads and parses the whole schema at a connection's first statement (a few
    // milliseconds for this schema), which would otherwise fall to the first call served on it.
    if (m_dialekt == Dialekt::SQLite)
        ausführen(QStringLiteral("SELECT count(*) FROM sqlite_master")).finish();
    else
        ausführen(QStringLiteral("SELECT 1")).finish();
}

bool Datenbank::schemaAnlegen()
{
    const QStringList vorhanden = m_db.tables();
    auto hat = [&](const QString& t) { return vorhanden.contains(t, Qt::CaseSensitive); };
    const bool leer = !hat(QStringLiteral("Benutzer"));
    // The copies of the pseudo fees, new to a data file that already holds fee lines.
    const bool pseudoEntgelteNachtragen = !hat(pseudo_entgelte::tabelle()) && hat(pseudo_entgelte::quelle());
    beginTrans();
    try {
        for (const Klasse& k : Schema::instance().klassen()) {
            if (hat(k.tabelle)) {
                // A data file of an earlier version gets the columns declared since.
                const QSqlRecord da = m_db.record(k.tabelle);
                for (const Spalte& s : k.spalten)
                    if (da.indexOf(s.name) < 0)
                        ausführen(QStringLiteral("ALTER TABLE ") + SqlBauer::name(k.tabelle)
                            + QStringLiteral(" ADD COLUMN ") + SqlBauer::name(s.name) + QLatin1Char(' ')
                            + sqlTyp(s.typ, m_dialekt));
                continue;
            }
            QStringList spalten {SqlBauer::name(QStringLiteral("Nummer")) + QStringLiteral(" INTEGER PRIMARY KEY")};
            for (const Spalte& s : k.spalten)
                spalten << SqlBauer::name(s.name) + QLatin1Char(' ') + sqlTyp(s.typ, m_dialekt);
            ausführen(QStringLiteral("CREATE TABLE ") + SqlBauer::name(k.tabelle) + QStringLiteral(" (")
                + spalten.join(QStringLiteral(", ")) + QLatin1Char(')'));
        }
        if (!hat(QStringLiteral("Nummernkreis")))
            ausführen(
                QStringLiteral("CREATE TABLE \"Nummernkreis\" (\"Tabelle\" TEXT PRIMARY KEY, \"Letzte\" INTEGER)"));
        // The files handed out to a session that confirms each once its copy is written: the
        // server's own bookkeeping, reached by no class.
        if (!hat(QStringLiteral("AbholungOffen")))
            ausführen(
                QStringLiteral("CREATE TABLE \"AbholungOffen\" (\"Nummer\" INTEGER PRIMARY KEY, \"Sitzung\" TEXT, "
                               "\"StatusVorher\" TEXT)"));
        // The links between cases and messages that the case searches join on: without an index
        // each correlated sub-query read its whole table once per row of the outer one. A data
        // file of an earlier version gets them too.
        for (const auto& [tabelle, spalte] : verknüpfungen) {
            const Klasse* k = Schema::instance().tabelle(QString::fromUtf8(tabelle));
            if (!k || !k->spalte(QString::fromUtf8(spalte)))
                continue;
            ausführen(QStringLiteral("CREATE INDEX IF NOT EXISTS ")
                + SqlBauer::name(QStringLiteral("i_%1_%2").arg(QString::fromUtf8(tabelle), QString::fromUtf8(spalte)))
                + QStringLiteral(" ON ") + SqlBauer::name(k->tabelle) + QStringLiteral(" (")
                + SqlBauer::name(QString::fromUtf8(spalte)) + QLatin1Char(')'));
        }
        // What a large installation looks up besides: a message's file and bindings, the messages
        // of a period (the dispatch log's search), the files of some reference numbers (the
        // numbers missing in a partner's sequence). Without them each read went through every
        // message of ten years or every file of the partners.
        for (const auto& [tabelle, spalte] : nachschlagen) {
            const Klasse* k = Schema::instance().tabelle(QString::fromUtf8(tabelle));
            if (!k || !k->spalte(QString::fromUtf8(spalte)))
                continue;
            ausführen(QStringLiteral("CREATE INDEX IF NOT EXISTS ")
                + SqlBauer::name(QStringLiteral("i_%1_%2").arg(QString::fromUtf8(tabelle), QString::fromUtf8(spalte)))
                + QStringLiteral(" ON ") + SqlBauer::name(k->tabelle) + QStringLiteral(" (")
                + SqlBauer::name(QString::fromUtf8(spalte)) + QLatin1Char(')'));
        }
        // The files of messages (the case dialog asks for those of all the case's messages) read
        // from the index alone, with the file's number beside the message's: on a large
        // installation each message's row lay on a page of its own, one more page per message that
        // crowded the case's other pages out of the connection's cache. It does the work of the
        // index on the message alone, which a data file of an earlier version drops.
        if (const Klasse* k = Schema::instance().tabelle(QStringLiteral("NachrichtenZuordnung"));
            k && k->spalte(QStringLiteral("Nachricht")) && k->spalte(QStringLiteral("DateiNr"))) {
            ausführen(QStringLiteral("CREATE INDEX IF NOT EXISTS \"i_NachrichtenZuordnung_Nachricht_DateiNr\" ON ")
                + SqlBauer::name(k->tabelle) + QStringLiteral(" (\"Nachricht\", \"DateiNr\")"));
            ausführen(QStringLiteral("DROP INDEX IF EXISTS \"i_NachrichtenZuordnung_Nachricht\""));
        }
        // Conditions compare text fields without regard to case, through the folding function on
        // both sides ("FallKK.FallNrKH = F2.FallNrKH", the newest insurer case of a hospital case),
        // which the plain index does not serve, so these columns have folded indexes: without them
        // such a sub-query reads the whole table per outer row. The messages of a case by its
        // insurer case or its accepting office ("FallNrKK = n OR FallNrBST = n", the case preview)
        // need both text columns folded; a hospital case by its admission number (the dispatch
        // log's search) and an invoice by its number (a payment's invoice) are looked up so too.
        static const char* const gefaltet[][2] = {{"FallKK", "FallNrKH"},
            {"Nachricht", "FallNrKK"},
            {"Nachricht", "FallNrBST"},
            {"FallKH", "FallNrKH"},
            {"SegmentRechnung", "RechnungsNr"}};
        for (const auto& [tabelle, spalte] : gefaltet) {
            const Klasse* k = Schema::instance().tabelle(QString::fromUtf8(tabelle));
            if (!k || !k->spalte(QString::fromUtf8(spalte)))
                continue;
            ausführen(QStringLiteral("CREATE INDEX IF NOT EXISTS ")
                + SqlBauer::name(
                    QStringLiteral("i_%1_%2_gefaltet").arg(QString::fromUtf8(tabelle), QString::fromUtf8(spalte)))
                + QStringLiteral(" ON ") + SqlBauer::name(k->tabelle) + QStringLiteral(" (tessaro_fold(")
                + SqlBauer::name(QString::fromUtf8(spalte)) + QStringLiteral("))"));
        }
        // A message names its insurer case by the case's number as text ("FallNrKK"): the check
        // of one message for a user limited to some insurers looks that case up by this
        // expression, which without the index compared the text of every insurer case's number.
        if (const Klasse* k = Schema::instance().tabelle(QStringLiteral("FallKK")))
            ausführen(QStringLiteral("CREATE INDEX IF NOT EXISTS \"i_FallKK_Nummer_text\" ON ")
                + SqlBauer::name(k->tabelle) + QStringLiteral(" (") + kassenfallNummerAlsText(QString())
                + QLatin1Char(')'));
        // The settings, the key directories and the structure tables are looked up by name the
        // same way (a dialog's start asks for dozens of them), and each look-up folded every row
        // of its table.
        std::vector<std::pair<QString, QString>> namen {{QStringLiteral("Einstellung"), QStringLiteral("Kennung")},
            {QStringLiteral("SchluesselVerzeichnis"), QStringLiteral("Kennung")}};
        for (const Klasse* k : Schema::instance().strukturTabellen())
            if (k && k->hatNamensSpalte && !k->spalten.empty())
                namen.emplace_back(k->tabelle, k->spalten[0].name);
        for (const auto& [tabelle, spalte] : namen) {
            const Klasse* k = Schema::instance().tabelle(tabelle);
            if (!k || !k->spalte(spalte))
                continue;
            ausführen(QStringLiteral("CREATE INDEX IF NOT EXISTS ")
                + SqlBauer::name(QStringLiteral("i_%1_%2_gefaltet").arg(tabelle, spalte)) + QStringLiteral(" ON ")
                + SqlBauer::name(k->tabelle) + QStringLiteral(" (tessaro_fold(") + SqlBauer::name(spalte)
                + QStringLiteral("))"));
        }
        if (pseudoEntgelteNachtragen)
            pseudo_entgelte::nachtragen(*this);
        commitTrans();
    } catch (...) {
        rollbackTrans();
        throw;
    }
    return leer;
}

namespace
{

thread_local bool t_vonAußen = false; ///< a client's request runs on this thread
thread_local int t_aufrufTiefe = 0; ///< server objects' calls open on this thread

} // namespace

Datenbank::FristBereich::FristBereich(int ms)
{
    ++t_aufrufTiefe;
    if (t_hatFrist || ms <= 0)
        return;
    t_frist = QDeadlineTimer(ms);
    t_fristMs = ms;
    t_hatFrist = true;
    m_gesetzt = true;
}

Datenbank::FristBereich::~FristBereich()
{
    --t_aufrufTiefe;
    if (m_gesetzt)
        t_hatFrist = false;
}

Datenbank::AnfrageVonAußen::AnfrageVonAußen()
    : m_vorher(t_vonAußen)
{
    t_vonAußen = true;
}

Datenbank::AnfrageVonAußen::~AnfrageVonAußen()
{
    t_vonAußen = m_vorher;
}

bool Datenbank::antwortGehtHinaus()
{
    return t_vonAußen && t_aufrufTiefe == 1;
}

namespace
{

/// A statement with many bound whole numbers, with those numbers written into its text.
/// Qt's SQLite driver gives every "?" a name of its own, and SQLite looks each new name up among
/// all before it: 20,000 values of a long condition took half a minute to prepare. Only whole
/// numbers are written, as our own digits; texts and other values stay bound.
std::pair<QString, QVariantList> zahlenEingesetzt(const QString& sql, const QVariantList& werte)
{
    QString text;
    text.reserve(sql.size() + werte.size() * 8);
    QVariantList übrige;
    qsizetype nächster = 0;
    QChar inQuote;
    for (QChar c : sql) {
        if (!inQuote.isNull()) {
            if (c == inQuote)
                inQuote = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            inQuote = c;
        } else if (c == QLatin1Char('?') && nächster < werte.size()) {
            const QVariant& w = werte[nächster++];
            const int typ = w.typeId();
            if (typ == QMetaType::Int || typ == QMetaType::LongLong || typ == QMetaType::UInt
                || typ == QMetaType::ULongLong) {
                // A negative number goes in brackets: after a "-" it must not start a comment.
                const QString zahl = w.toString();
                text += zahl.startsWith(QLatin1Char('-')) ? QLatin1Char('(') + zahl + QLatin1Char(')') : zahl;
                continue;
            }
            übrige << w;
        }
        text += c;
    }
    // A statement that does not place its values as expected keeps them all bound.
    if (nächster != werte.size() || !inQuote.isNull())
        return {sql, werte};
    return {text, übrige};
}

} // namespace

QSqlQuery Datenbank::ausführen(const QString& sql, const QVariantList& werte)
{
    if (m_dialekt == Dialekt::SQLite && werte.size() > 500 && sql.startsWith(QLatin1String("SELECT"))) {
        auto [eingesetzt, übrige] = zahlenEingesetzt(sql, werte);
        if (übrige.size() < werte.size())
            return ausführen(eingesetzt, übrige);
    }
    if (t_hatFrist && t_frist.hasExpired())
        fristFehler();
    if (m_dialekt == Dialekt::PostgreSQL)
        pgFristAnpassen();
    // PostgreSQL prepares statements as PREPARE … AS, which takes no DDL: run those directly.
    // A write outside a transaction goes to the group writer: it is committed with the writes
    // of other sessions queued beside it and answered once that commit is on disk.
    if (gruppenWeise(sql))
        return QSqlQuery(new GruppenErgebnis(m_db.driver(), sql, gruppenSchreiben(sql, werte)));
    if (direktLesbar(sql) && !werte.isEmpty())
        return QSqlQuery(new SqliteErgebnis(*this, sql, werte));
    if (werte.isEmpty()) {
        QSqlQuery q(m_db);
        q.setForwardOnly(true);
        const bool alleine = m_datei && m_tiefe == 0 && schreibend(sql);
        if (alleine)
            schreibSperreNehmen();
        const bool ok = q.exec(sql);
        if (alleine)
            schreibSperreFreigeben();
        if (!ok)
            dbFehler(q.lastError());
        if (alleine && q.numRowsAffected() != 0)
            gesichert();
        return q;
    }
    // Writes that give no rows are prepared once per connection and run again with new values:
    // the server's inserts of many rows (segments, demo data) spend most of their time preparing.
    const bool wiederholbar = sql.startsWith(QLatin1String("INSERT ")) || sql.startsWith(QLatin1String("UPDATE "))
        || sql.startsWith(QLatin1String("DELETE "));
    const auto gefunden = wiederholbar ? m_vorbereitet.constFind(sql) : m_vorbereitet.cend();
    QSqlQuery q;
    if (gefunden != m_vorbereitet.cend()) {
        q = *gefunden;
    } else {
        q = QSqlQuery(m_db);
        q.setForwardOnly(true);
        if (!q.prepare(sql))
            dbFehler(q.lastError());
        if (wiederholbar) {
            if (m_vorbereitet.size() >= 256)
                m_vorbereitet.clear();
            m_vorbereitet.insert(sql, q);
        }
    }
    ausführen(q, werte);
    return q;
}

QSqlQuery Datenbank::vorbereitet(const QString& sql)
{
    const auto gefunden = m_vorbereitet.constFind(sql);
    if (gefunden != m_vorbereitet.cend())
        return *gefunden;
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        dbFehler(q.lastError());
    if (m_vorbereitet.size() >= 256)
        m_vorbereitet.clear();
    m_vorbereitet.insert(sql, q);
    return q;
}

void Datenbank::ausführen(QSqlQuery& vorbereitet, const QVariantList& werte)
{
    if (t_hatFrist && t_frist.hasExpired())
        fristFehler();
    if (m_dialekt == Dialekt::PostgreSQL)
        pgFristAnpassen();
    if (gruppenWeise(vorbereitet.lastQuery())) {
        const QString sql = vorbereitet.lastQuery();
        vorbereitet = QSqlQuery(new GruppenErgebnis(m_db.driver(), sql, gruppenSchreiben(sql, werte)));
        return;
    }
    if (direktLesbar(vorbereitet.lastQuery())) {
        const QString sql = vorbereitet.lastQuery();
        vorbereitet = QSqlQuery(new SqliteErgebnis(*this, sql, werte));
        return;
    }
    for (qsizetype i = 0; i < werte.size(); ++i) {
        const QVariant& w = werte[i];
        // A null text is the empty text here; only an invalid value binds NULL.
        if (w.typeId() == QMetaType::QString && w.toString().isNull())
            vorbereitet.bindValue(int(i), QString(QLatin1String("")));
        else
            vorbereitet.bindValue(int(i), w);
    }
    // A write beside a read of this connection still open is a transaction of its own here: it
    // waits its turn, and is answered once it is on disk.
    const bool alleine = m_datei && m_tiefe == 0 && schreibend(vorbereitet.lastQuery());
    if (alleine)
        schreibSperreNehmen();
    const bool ok = vorbereitet.exec();
    if (alleine)
        schreibSperreFreigeben();
    if (!ok)
        dbFehler(vorbereitet.lastError());
    if (alleine && vorbereitet.numRowsAffected() != 0)
        gesichert();
}

void Datenbank::ausführenViele(const QString& sql, const QVariantList& werte)
{
    const QVariant handle = m_dialekt == Dialekt::SQLite ? m_db.driver()->handle() : QVariant();
    auto* sqlite = handle.isValid() ? *static_cast<sqlite3* const*>(handle.constData()) : nullptr;
    if (m_pg && m_pg->verfügbar()) {
        if (t_hatFrist && t_frist.hasExpired())
            fristFehler();
        pgFristAnpassen();
        qint64 zeilen = 0;
        if (const QSqlError f = m_pg->ausführen(sql, werte, zeilen); f.isValid())
            dbFehler(f);
        return;
    }
    if (!sqlite) {
        QSqlQuery q = vorbereitet(sql);
        ausführen(q, werte);
        q.finish();
        return;
    }
    if (t_hatFrist && t_frist.hasExpired())
        fristFehler();
    auto* anweisung = static_cast<sqlite3_stmt*>(m_sqliteVorbereitet.value(sql));
    const auto fehler = [&](int code) {
        const QString text = QString::fromUtf8(sqlite3_errmsg(sqlite));
        if (anweisung) {
            sqlite3_reset(anweisung);
            sqlite3_clear_bindings(anweisung);
        }
        dbFehler(QSqlError(text, text, QSqlError::StatementError, QString::number(code & 0xff)));
    };
    if (!anweisung) {
        const QByteArray text = sql.toUtf8();
        if (const int rc = sqlite3_prepare_v2(sqlite, text.constData(), int(text.size()), &anweisung, nullptr);
            rc != SQLITE_OK)
            fehler(rc);
        m_sqliteVorbereitet.insert(sql, anweisung);
    }
    const bool alleine = m_datei && m_tiefe == 0;
    if (alleine)
        schreibSperreNehmen();
    const auto freigeben = qScopeGuard([&] {
        if (alleine)
            schreibSperreFreigeben();
    });
    std::vector<QByteArray> texte;
    if (const int rc = sqliteBinden(anweisung, werte, texte); rc != SQLITE_OK)
        fehler(rc);
    if (const int rc = sqlite3_step(anweisung); rc != SQLITE_DONE) {
        if (t_hatFrist && t_frist.hasExpired()) {
            sqlite3_reset(anweisung);
            sqlite3_clear_bindings(anweisung);
            fristFehler();
        }
        fehler(rc);
    }
    sqlite3_reset(anweisung);
    sqlite3_clear_bindings(anweisung);
    if (alleine && sqlite3_changes(sqlite) != 0)
        gesichert();
}

bool Datenbank::kopierbar() const
{
    return m_pg && m_pg->verfügbar();
}

void Datenbank::kopieren(const QString& tabelle, const QStringList& spalten, const QByteArray& zeilen)
{
    if (!kopierbar())
        throw AutomationError(-90000,
            QStringLiteral("Datenbankfehler: COPY ist nur mit PostgreSQL möglich."),
            QStringLiteral("kalVORITesServer"));
    if (t_hatFrist && t_frist.hasExpired())
        fristFehler();
    pgFristAnpassen();
    if (const QSqlError f = m_pg->kopieren(tabelle, spalten, zeilen); f.isValid())
        dbFehler(f);
}

bool Datenbank::zeileKopieren(const QString& tabelle, const QStringList& spalten, const QVariantList& werte)
{
    if (!kopierbar())
        return false;
    if (t_hatFrist && t_frist.hasExpired())
        fristFehler();
    pgFristAnpassen();
    bool möglich = false;
    if (const QSqlError f = m_pg->zeileKopieren(tabelle, spalten, werte, möglich); f.isValid())
        dbFehler(f);
    return möglich;
}

void Datenbank::pgFristAnpassen()
{
    // The server cancels a statement at statement_timeout; it is lowered to what is left of the
    // request's time when that is a second or more shorter, and set back after the request.
    int soll = m_grundFrist;
    if (t_hatFrist) {
        const int rest = int(std::max<qint64>(1, t_frist.remainingTime()));
        if (soll == 0 || rest < soll)
            soll = rest;
    }
    // A rollback takes back a SET made in the transaction: the setting is then unknown (-1).
    const bool kürzer = soll > 0 && (m_gesetzteFrist <= 0 || m_gesetzteFrist - soll > 1000);
    const bool zurück = !t_hatFrist && m_gesetzteFrist != m_grundFrist;
    if (!kürzer && !zurück)
        return;
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("SET statement_timeout = %1").arg(soll)))
        dbFehler(q.lastError());
    m_gesetzteFrist = soll;
}

qint32 Datenbank::neueNummer(const QString& tabelle)
{
    beginTrans();
    try {
        QSqlQuery u = vorbereitet(
            QStringLiteral("UPDATE \"Nummernkreis\" SET \"Letzte\" = \"Letzte\" + 1 WHERE \"Tabelle\" = ?"));
        ausführen(u, {tabelle});
        const bool vorhanden = u.numRowsAffected() > 0;
        u.finish();
        if (!vorhanden) {
            QSqlQuery m = ausführen(QStringLiteral("SELECT MAX(\"Nummer\") FROM ") + SqlBauer::name(tabelle));
            const qint64 höchste = m.next() ? m.value(0).toLongLong() : 0;
            m.finish();
            // Two sessions may start a table's range at once: the one that comes second counts
            // on from the row the first one made instead of failing on its key.
            QSqlQuery i
                = ausführen(QStringLiteral("INSERT INTO \"Nummernkreis\" (\"Tabelle\", \"Letzte\") VALUES (?, ?) "
                                           "ON CONFLICT (\"Tabelle\") DO NOTHING"),
                    {tabelle, qlonglong(höchste + 1)});
            if (i.numRowsAffected() <= 0)
                ausführen(
                    QStringLiteral("UPDATE \"Nummernkreis\" SET \"Letzte\" = \"Letzte\" + 1 WHERE \"Tabelle\" = ?"),
                    {tabelle});
        }
        QSqlQuery s = vorbereitet(QStringLiteral("SELECT \"Letzte\" FROM \"Nummernkreis\" WHERE \"Tabelle\" = ?"));
        ausführen(s, {tabelle});
        const qint32 nummer = s.next() ? qint32(s.value(0).toLongLong()) : 0;
        s.finish();
        commitTrans();
        return nummer;
    } catch (...) {
        rollbackTrans();
        throw;
    }
}

void Datenbank::beginTrans(Sperre sperre)
{
    if (m_tiefe > 0) {
        ++m_tiefe;
        return;
    }
    if (m_dialekt == Dialekt::SQLite && sperre == Sperre::Sofort) {
        if (m_datei)
            schreibSperreNehmen();
        try {
            ausführen(QStringLiteral("BEGIN IMMEDIATE"));
        } catch (...) {
            if (m_datei)
                schreibSperreFreigeben();
            throw;
        }
    } else if (!m_db.transaction()) {
        dbFehler(m_db.lastError());
    }
    m_tiefe = 1;
    m_sitzungsTransaktion = sperre == Sperre::BeimSchreiben;
    if (m_sitzungsTransaktion)
        ++sitzungsTransaktionen;
}

void Datenbank::commitOhneWarten()
{
    if (m_tiefe == 0)
        throw AutomationError(
            -90000, QStringLiteral("Es ist keine Transaktion offen."), QStringLiteral("kalVORITesServer"));
    // Only for a transaction of its own: inside another one, that one's commit decides.
    if (m_tiefe != 1)
        return;
    // PostgreSQL writes its log for this commit later, in the background (still in order).
    if (m_dialekt == Dialekt::PostgreSQL)
        ausführen(QStringLiteral("SET LOCAL synchronous_commit TO OFF"));
    m_ohneWarten = true;
}

void Datenbank::commitTrans()
{
    if (m_tiefe == 0)
        throw AutomationError(
            -90000, QStringLiteral("Es ist keine Transaktion offen."), QStringLiteral("kalVORITesServer"));
    if (--m_tiefe > 0)
        return;
    sitzungsTransaktionEnde();
    const bool warten = !std::exchange(m_ohneWarten, false);
    // Any write counts, also a change of the schema (which changes no rows).
    const bool geändert = m_sqlite && sqlite3_txn_state(static_cast<sqlite3*>(m_sqlite), nullptr) == SQLITE_TXN_WRITE;
    std::optional<LogVorschreiben> vorschreiben;
    if (geändert && warten && m_datei && LogVorschreiben::lohnt(static_cast<sqlite3*>(m_sqlite)))
        vorschreiben.emplace(m_datei->wal);
    const bool ok = m_db.commit();
    vorschreiben.reset();
    if (m_schreibSperre > 0)
        schreibSperreFreigeben();
    if (!ok)
        dbFehler(m_db.lastError());
    if (geändert && warten)
        gesichert();
}

bool Datenbank::direktLesbar(const QString& sql) const
{
    // Qt's driver describes a statement's row anew at every run, which cost more than most of the
    // server's reads: SELECTs on SQLite read through the library, their statements kept per
    // connection.
    return m_sqlite && m_dialekt == Dialekt::SQLite && sql.startsWith(QLatin1String("SELECT "));
}

bool Datenbank::gruppenWeise(const QString& sql) const
{
    // A read of this connection still open keeps its view of the file: a write committed by
    // another connection would be missing from it, and a write of its own would then be refused.
    // Such a write stays on this connection, as before.
    return m_datei && m_tiefe == 0 && schreibend(sql)
        && sqlite3_txn_state(static_cast<sqlite3*>(m_sqlite), nullptr) == SQLITE_TXN_NONE;
}

qint64 Datenbank::gruppenSchreiben(const QString& sql, const QVariantList& werte)
{
    SqliteDatei& d = *m_datei;
    GruppenSchreiben meins;
    meins.sql = &sql;
    meins.werte = &werte;
    meins.frist = t_hatFrist ? t_frist : QDeadlineTimer(SperreWartenOhneFristMs);
    std::unique_lock l(d.gruppe);
    d.warteschlange.push_back(&meins);
    while (!meins.fertig) {
        if (!meins.genommen && !d.gruppeLäuft) {
            // This writer writes the group: every write queued now, its own among them.
            d.gruppeLäuft = true;
            const std::vector<GruppenSchreiben*> gruppe(d.warteschlange.begin(), d.warteschlange.end());
            d.warteschlange.clear();
            for (GruppenSchreiben* g : gruppe)
                g->genommen = true;
            l.unlock();
            try {
                gruppeSchreiben(d, gruppe);
            } catch (...) {
                for (GruppenSchreiben* g : gruppe)
                    g->anderer = std::current_exception();
            }
            const bool geschrieben = std::any_of(gruppe.begin(), gruppe.end(), [](const GruppenSchreiben* g) {
                return !g->fehler.isValid() && !g->anderer && g->zeilen != 0;
            });
            // The next group may be written while this one's commit goes to disk: by the first
            // writer that queued meanwhile.
            l.lock();
            d.gruppeLäuft = false;
            if (!d.warteschlange.empty())
                d.warteschlange.front()->signal.notify_one();
            l.unlock();
            std::exception_ptr sync;
            if (geschrieben) {
                try {
                    walSichern(d);
                } catch (...) {
                    sync = std::current_exception();
                }
            }
            l.lock();
            for (GruppenSchreiben* g : gruppe) {
                if (sync && !g->fehler.isValid() && !g->anderer)
                    g->anderer = sync;
                g->fertig = true;
                if (g != &meins)
                    g->signal.notify_one();
            }
            break;
        }
        if (meins.genommen || !t_hatFrist) {
            meins.signal.wait(l);
            continue;
        }
        // A writer whose request runs out of time before its group is taken leaves the queue
        // (a group runs then: else it would have taken the queue itself above).
        meins.signal.wait_for(l, std::chrono::milliseconds(std::max<qint64>(1, t_frist.remainingTime())));
        if (!meins.genommen && t_frist.hasExpired()) {
            d.warteschlange.erase(std::find(d.warteschlange.begin(), d.warteschlange.end(), &meins));
            // The turn it was woken for, if any, goes to the next in the queue.
            if (!d.gruppeLäuft && !d.warteschlange.empty())
                d.warteschlange.front()->signal.notify_one();
            l.unlock();
            fristFehler();
        }
    }
    l.unlock();
    if (meins.anderer)
        std::rethrow_exception(meins.anderer);
    if (meins.fehler.isValid())
        dbFehler(meins.fehler);
    return meins.zeilen;
}

void Datenbank::schreibSperreNehmen()
{
    const qint64 ms = t_hatFrist ? std::max<qint64>(0, t_frist.remainingTime()) : SperreWartenOhneFristMs;
    if (!m_datei->schreiber.try_lock_for(std::chrono::milliseconds(ms))) {
        if (t_hatFrist && t_frist.hasExpired())
            fristFehler();
        dbFehler(QSqlError(QString(), QString(), QSqlError::StatementError, QStringLiteral("5")));
    }
    ++m_schreibSperre;
}

void Datenbank::schreibSperreFreigeben()
{
    --m_schreibSperre;
    m_datei->schreiber.unlock();
}

void Datenbank::gesichert()
{
    if (m_datei)
        walSichern(*m_datei);
}

void Datenbank::sitzungsTransaktionEnde()
{
    if (std::exchange(m_sitzungsTransaktion, false))
        --sitzungsTransaktionen;
}

void Datenbank::rollbackTrans()
{
    if (m_tiefe == 0)
        throw AutomationError(
            -90000, QStringLiteral("Es ist keine Transaktion offen."), QStringLiteral("kalVORITesServer"));
    m_tiefe = 0;
    m_ohneWarten = false;
    sitzungsTransaktionEnde();
    if (m_dialekt == Dialekt::PostgreSQL)
        m_gesetzteFrist = -1;
    const bool ok = m_db.rollback();
    if (m_schreibSperre > 0)
        schreibSperreFreigeben();
    if (!ok)
        dbFehler(m_db.lastError());
}

namespace
{

/// A column of the current row as Qt's SQLite driver gives it.
QVariant alsQVariant(sqlite3_stmt* anweisung, int spalte)
{
    switch (sqlite3_column_type(anweisung, spalte)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(anweisung, spalte)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(anweisung, spalte));
    case SQLITE_NULL:
        return QVariant(QMetaType::fromType<QString>());
    case SQLITE_BLOB:
        return QVariant(QByteArray(
            static_cast<const char*>(sqlite3_column_blob(anweisung, spalte)), sqlite3_column_bytes(anweisung, spalte)));
    default:
        return QVariant(QString(static_cast<const QChar*>(sqlite3_column_text16(anweisung, spalte)),
            sqlite3_column_bytes16(anweisung, spalte) / qsizetype(sizeof(QChar))));
    }
}

/// The head of a list of `anzahl` values in the wire form: a Variant array 0 … anzahl whose
/// element 0 is Empty, as the table objects answer lists; the values follow.
void listenKopf(platform::automation::ValueWriter& w, quint32 anzahl)
{
    w.writeU16(quint16(platform::automation::VarType::Variant) | platform::automation::ArrayFlag);
    w.writeU8(1);
    w.writeI32(0);
    w.writeU32(anzahl + 1);
    w.writeU16(quint16(platform::automation::VarType::Empty));
}

/// A stored text of the current row in the wire form of a String. The file holds UTF-8: ASCII is
/// widened as it is, other texts go through Qt's decoder, which is several times faster than
/// SQLite's translation to UTF-16.
void utf8Schreiben(const char* t, int bytes, platform::automation::ValueWriter& w)
{
    w.writeU16(quint16(platform::automation::VarType::String));
    w.writeUtf8(t, bytes);
}

void textSchreiben(sqlite3_stmt* anweisung, int i, platform::automation::ValueWriter& w)
{
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(anweisung, i));
    utf8Schreiben(t, sqlite3_column_bytes(anweisung, i), w);
}

/// A stored date text, "yyyy-MM-dd" or "yyyy-MM-dd HH:mm:ss" in ASCII digits, as the date value
/// lesen() makes of it, written without a QString and QDateTime per value (the dates of a long
/// list were a tenth of its time); false, writing nothing, for any other text, which lesen() reads.
bool datumSchreiben(sqlite3_stmt* anweisung, int i, platform::automation::ValueWriter& w)
{
    const auto* t = reinterpret_cast<const unsigned char*>(sqlite3_column_text(anweisung, i));
    const int bytes = sqlite3_column_bytes(anweisung, i);
    if (!t || (bytes != 10 && bytes != 19) || t[4] != '-' || t[7] != '-')
        return false;
    if (bytes == 19 && (t[10] >= 0x80 || t[13] >= 0x80 || t[16] >= 0x80))
        return false;
    const auto zahl = [t](int von, int länge) {
        int n = 0;
        for (int k = von; k < von + länge; ++k) {
            if (t[k] < '0' || t[k] > '9')
                return -1;
            n = n * 10 + (t[k] - '0');
        }
        return n;
    };
    const int jahr = zahl(0, 4);
    const int monat = zahl(5, 2);
    const int tag = zahl(8, 2);
    const int stunde = bytes == 19 ? zahl(11, 2) : 0;
    const int minute = bytes == 19 ? zahl(14, 2) : 0;
    const int sekunde = bytes == 19 ? zahl(17, 2) : 0;
    if (jahr < 0 || monat < 0 || tag < 0 || stunde < 0 || minute < 0 || sekunde < 0 || !QDate::isValid(jahr, monat, tag)
        || !QTime::isValid(stunde, minute, sekunde))
        return false;
    // As toOADate of the date and time: before the epoch the fraction runs forward.
    const double tage = platform::automation::toOADate(QDate(jahr, monat, tag));
    const double anteil = double(QTime(stunde, minute, sekunde).msecsSinceStartOfDay()) / 86400000.0;
    w.writeU16(quint16(platform::automation::VarType::Date));
    w.writeF64(tage >= 0 ? tage + anteil : tage - anteil);
    return true;
}

/// A column of the current row in the wire form, as lesen() gives it for the column's type; `art`
/// is the column's SQLite type. The frequent cases are written as they come; the others as lesen()
/// converts them.
void wertSchreiben(
    const Datenbank& db, sqlite3_stmt* anweisung, int i, int art, Spaltentyp typ, platform::automation::ValueWriter& w)
{
    using platform::automation::VarType;
    if (art == SQLITE_NULL) {
        w.writeU16(quint16(VarType::Null));
    } else if (art == SQLITE_TEXT && typ == Spaltentyp::String) {
        textSchreiben(anweisung, i, w);
    } else if (art == SQLITE_INTEGER && typ == Spaltentyp::Long) {
        w.writeU16(quint16(VarType::Long));
        w.writeI32(qint32(sqlite3_column_int64(anweisung, i)));
    } else if (art != SQLITE_TEXT || typ != Spaltentyp::Date || !datumSchreiben(anweisung, i, w)) {
        w.writeVariant(db.lesen(alsQVariant(anweisung, i), typ));
    }
}

/// The error of a read's statement that failed to prepare, bind or run its first step, as
/// ausführen() raises a failed statement (the time limit first, a locked file by its code).
[[noreturn]] void anweisungsFehler(sqlite3* sqlite, int rc)
{
    if (t_hatFrist && t_frist.hasExpired())
        fristFehler();
    const QString text = QString::fromUtf8(sqlite3_errmsg(sqlite));
    dbFehler(QSqlError(text, text, QSqlError::StatementError, QString::number(rc & 0xff)));
}

/// The error of a read stopped midway (time limit, lost connection): never a shorter answer.
[[noreturn]] void leseAbbruch(sqlite3* sqlite)
{
    if (t_hatFrist && t_frist.hasExpired())
        fristFehler();
    throw AutomationError(-90000,
        QStringLiteral("Die Anfrage wurde abgebrochen: ") + QString::fromUtf8(sqlite3_errmsg(sqlite)),
        QStringLiteral("kalVORITesServer"));
}

} // namespace

Datenbank::SqliteZeilen::SqliteZeilen(Datenbank& db, const QString& sql, const QVariantList& werte)
    : m_db(db)
    , m_sql(sql)
{
    auto* sqlite = static_cast<sqlite3*>(db.m_sqlite);
    if (db.m_dialekt != Dialekt::SQLite || !sqlite)
        dbFehler(QSqlError(QStringLiteral("Keine SQLite-Verbindung"), QString(), QSqlError::StatementError));
    QVariantList gebunden = werte;
    if (werte.size() > 500) {
        auto [eingesetzt, übrige] = zahlenEingesetzt(sql, werte);
        if (übrige.size() < werte.size()) {
            m_sql = std::move(eingesetzt);
            gebunden = std::move(übrige);
        }
    }
    if (t_hatFrist && t_frist.hasExpired())
        fristFehler();
    const auto fehler = [sqlite](int rc) { anweisungsFehler(sqlite, rc); };
    // A kept statement is taken out while it reads: a nested read of the same text prepares its own.
    m_anweisung = db.m_sqliteLesen.take(m_sql);
    m_behalten = true;
    if (!m_anweisung) {
        const QByteArray text = m_sql.toUtf8();
        sqlite3_stmt* neu = nullptr;
        if (const int rc = sqlite3_prepare_v2(sqlite, text.constData(), int(text.size()), &neu, nullptr);
            rc != SQLITE_OK)
            fehler(rc);
        m_anweisung = neu;
    }
    if (const int rc = sqliteBinden(static_cast<sqlite3_stmt*>(m_anweisung), gebunden, m_texte); rc != SQLITE_OK) {
        m_behalten = false;
        sqlite3_finalize(static_cast<sqlite3_stmt*>(std::exchange(m_anweisung, nullptr)));
        fehler(rc);
    }
}

Datenbank::SqliteZeilen::~SqliteZeilen()
{
    auto* anweisung = static_cast<sqlite3_stmt*>(m_anweisung);
    if (!anweisung)
        return;
    // Reset, so that the kept statement holds no snapshot of the file.
    sqlite3_reset(anweisung);
    sqlite3_clear_bindings(anweisung);
    if (!m_behalten || m_db.m_sqliteLesen.contains(m_sql)) {
        sqlite3_finalize(anweisung);
        return;
    }
    if (m_db.m_sqliteLesen.size() >= 64) {
        for (void* a : std::as_const(m_db.m_sqliteLesen))
            sqlite3_finalize(static_cast<sqlite3_stmt*>(a));
        m_db.m_sqliteLesen.clear();
    }
    m_db.m_sqliteLesen.insert(m_sql, anweisung);
}

bool Datenbank::SqliteZeilen::nächste()
{
    const int rc = sqlite3_step(static_cast<sqlite3_stmt*>(m_anweisung));
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE)
        leseAbbruch(static_cast<sqlite3*>(m_db.m_sqlite));
    return false;
}

bool Datenbank::SqliteZeilen::ersteZeile()
{
    const int rc = sqlite3_step(static_cast<sqlite3_stmt*>(m_anweisung));
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    anweisungsFehler(static_cast<sqlite3*>(m_db.m_sqlite), rc);
}

int Datenbank::SqliteZeilen::schritt()
{
    return sqlite3_step(static_cast<sqlite3_stmt*>(m_anweisung));
}

QString Datenbank::SqliteZeilen::fehlerText() const
{
    return QString::fromUtf8(sqlite3_errmsg(static_cast<sqlite3*>(m_db.m_sqlite)));
}

QString Datenbank::SqliteZeilen::spaltenName(int spalte) const
{
    return QString::fromUtf8(sqlite3_column_name(static_cast<sqlite3_stmt*>(m_anweisung), spalte));
}

QString Datenbank::SqliteZeilen::spaltenDeklaration(int spalte) const
{
    return QString::fromUtf8(sqlite3_column_decltype(static_cast<sqlite3_stmt*>(m_anweisung), spalte));
}

QVariant Datenbank::SqliteZeilen::wert(int spalte) const
{
    return alsQVariant(static_cast<sqlite3_stmt*>(m_anweisung), spalte);
}

int Datenbank::SqliteZeilen::spalten() const
{
    return sqlite3_column_count(static_cast<sqlite3_stmt*>(m_anweisung));
}

bool Datenbank::SqliteZeilen::istNull(int spalte) const
{
    return sqlite3_column_type(static_cast<sqlite3_stmt*>(m_anweisung), spalte) == SQLITE_NULL;
}

qint64 Datenbank::SqliteZeilen::zahl(int spalte) const
{
    auto* anweisung = static_cast<sqlite3_stmt*>(m_anweisung);
    // The row's value looked at once (each sqlite3_column_* call finds the column anew); the
    // connection is this thread's while the statement reads.
    sqlite3_value* wert = sqlite3_column_value(anweisung, spalte);
    if (sqlite3_value_type(wert) == SQLITE_INTEGER)
        return sqlite3_value_int64(wert);
    return alsQVariant(static_cast<sqlite3_stmt*>(m_anweisung), spalte).toLongLong();
}

QString Datenbank::SqliteZeilen::text(int spalte) const
{
    auto* anweisung = static_cast<sqlite3_stmt*>(m_anweisung);
    if (sqlite3_column_type(anweisung, spalte) == SQLITE_TEXT)
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(anweisung, spalte)),
            sqlite3_column_bytes(anweisung, spalte));
    return alsQVariant(static_cast<sqlite3_stmt*>(m_anweisung), spalte).toString();
}

qint64 Datenbank::SqliteZeilen::zeichen(int spalte) const
{
    auto* anweisung = static_cast<sqlite3_stmt*>(m_anweisung);
    switch (sqlite3_column_type(anweisung, spalte)) {
    case SQLITE_BLOB:
        return sqlite3_column_bytes(anweisung, spalte);
    case SQLITE_TEXT: {
        const auto* text = sqlite3_column_text(anweisung, spalte);
        const size_t bytes = size_t(sqlite3_column_bytes(anweisung, spalte));
        const auto* nul = text ? static_cast<const unsigned char*>(std::memchr(text, 0, bytes)) : nullptr;
        return text ? zeichenZählen(text, nul ? size_t(nul - text) : bytes) : 0;
    }
    case SQLITE_NULL:
        return -1;
    default:
        return text(spalte).size(); // a number's digits
    }
}

QString Datenbank::SqliteZeilen::textAnfang(int spalte, int anzahl) const
{
    auto* anweisung = static_cast<sqlite3_stmt*>(m_anweisung);
    const int typ = sqlite3_column_type(anweisung, spalte);
    if (typ == SQLITE_BLOB) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(anweisung, spalte));
        return QString::fromUtf8(bytes, std::min(sqlite3_column_bytes(anweisung, spalte), anzahl));
    }
    if (typ != SQLITE_TEXT)
        return text(spalte).left(anzahl);
    // As substr steps: a character is a byte and the bytes that continue it, up to a NUL.
    const auto* anfang = sqlite3_column_text(anweisung, spalte);
    if (!anfang)
        return QString();
    const auto* ende = anfang + sqlite3_column_bytes(anweisung, spalte);
    const unsigned char* p = anfang;
    for (int i = 0; i < anzahl && p < ende && *p; ++i)
        if (*p++ >= 0xC0)
            while (p < ende && (*p & 0xC0) == 0x80)
                ++p;
    return QString::fromUtf8(reinterpret_cast<const char*>(anfang), p - anfang);
}

void Datenbank::SqliteZeilen::schreiben(int spalte, Spaltentyp typ, platform::automation::ValueWriter& w) const
{
    auto* anweisung = static_cast<sqlite3_stmt*>(m_anweisung);
    wertSchreiben(m_db, anweisung, spalte, sqlite3_column_type(anweisung, spalte), typ, w);
}

void Datenbank::SqliteZeilen::textSchreiben(int spalte, platform::automation::ValueWriter& w) const
{
    auto* anweisung = static_cast<sqlite3_stmt*>(m_anweisung);
    if (sqlite3_column_type(anweisung, spalte) == SQLITE_TEXT) {
        ::platform::server::textSchreiben(anweisung, spalte, w);
        return;
    }
    w.writeU16(quint16(platform::automation::VarType::String));
    w.writeString(text(spalte));
}

void Datenbank::SqliteZeilen::textOderLeerSchreiben(int spalte, platform::automation::ValueWriter& w) const
{
    auto* anweisung = static_cast<sqlite3_stmt*>(m_anweisung);
    sqlite3_value* wert = sqlite3_column_value(anweisung, spalte);
    switch (sqlite3_value_type(wert)) {
    case SQLITE_NULL:
        w.writeU16(quint16(platform::automation::VarType::String));
        w.writeU32(0);
        return;
    case SQLITE_TEXT: {
        const auto* t = reinterpret_cast<const char*>(sqlite3_value_text(wert));
        utf8Schreiben(t, sqlite3_value_bytes(wert), w);
        return;
    }
    default:
        w.writeU16(quint16(platform::automation::VarType::String));
        w.writeString(text(spalte));
    }
}

std::optional<QByteArrayView> Datenbank::SqliteZeilen::utf8(int spalte) const
{
    auto* anweisung = static_cast<sqlite3_stmt*>(m_anweisung);
    sqlite3_value* wert = sqlite3_column_value(anweisung, spalte);
    if (sqlite3_value_type(wert) != SQLITE_TEXT)
        return std::nullopt;
    const auto* t = reinterpret_cast<const char*>(sqlite3_value_text(wert));
    return QByteArrayView(t, sqlite3_value_bytes(wert));
}

std::optional<QByteArray> Datenbank::zeilenKodiert(
    const QString& sql, const QVariantList& werte, const std::vector<Spaltentyp>& typen)
{
    if (m_dialekt != Dialekt::SQLite || !m_sqlite)
        return std::nullopt;
    SqliteZeilen z(*this, sql, werte);
    const int anzahl = int(typen.size());
    if (z.spalten() != anzahl)
        dbFehler(QSqlError(QStringLiteral("Spaltenzahl"), QString(), QSqlError::StatementError));
    platform::automation::ValueWriter w;
    listenKopf(w, 0);
    const qsizetype zeilenStelle = w.size() - 6; // the count, before the Empty element

    quint32 zeilen = 0;
    while (z.nächste()) {
        listenKopf(w, quint32(anzahl));
        for (int i = 0; i < anzahl; ++i)
            z.schreiben(i, typen[size_t(i)], w);
        ++zeilen;
    }
    w.patchU32(zeilenStelle, zeilen + 1);
    return w.take();
}

Variant Datenbank::lesen(const QVariant& wert, Spaltentyp typ) const
{
    if (wert.isNull())
        return Variant::null();
    switch (typ) {
    case Spaltentyp::Long:
        return Variant(int(wert.toLongLong()));
    case Spaltentyp::Integer:
        return Variant(qint16(wert.toInt()));
    case Spaltentyp::Byte:
        return Variant::byte(quint8(wert.toInt()));
    case Spaltentyp::Boolean:
        return Variant(wert.typeId() == QMetaType::QString ? wert.toString() == QLatin1String("true") : wert.toBool());
    case Spaltentyp::Double:
        return Variant(wert.toDouble());
    case Spaltentyp::Currency:
        return Variant::currencyRaw(wert.toLongLong());
    case Spaltentyp::Date: {
        // The stored text is taken as the date and time it names, without the local time zone:
        // a zone look-up per value made long lists slow, and a local time that the change to
        // summer time skips would not read back.
        QDateTime z;
        if (wert.typeId() == QMetaType::QString) {
            // "yyyy-MM-dd HH:mm:ss", read digit by digit (the format parser is slow for lists).
            const QString t = wert.toString();
            auto zahl = [&t](qsizetype von, qsizetype länge) {
                int n = 0;
                for (qsizetype i = von; i < von + länge; ++i) {
                    if (i >= t.size() || !t[i].isDigit())
                        return -1;
                    n = n * 10 + t[i].digitValue();
                }
                return n;
            };
            const bool mitZeit = t.size() >= 19;
            const QDate tag(zahl(0, 4), zahl(5, 2), zahl(8, 2));
            const QTime zeit = mitZeit ? QTime(zahl(11, 2), zahl(14, 2), zahl(17, 2)) : QTime(0, 0);
            if ((t.size() != 10 && t.size() != 19) || t[4] != QLatin1Char('-') || t[7] != QLatin1Char('-'))
                return Variant::null();
            z = QDateTime(tag, zeit, Qt::UTC);
        } else {
            z = wert.toDateTime();
        }
        if (!z.isValid())
            return Variant::null();
        return Variant::date(platform::automation::toOADate(z));
    }
    case Spaltentyp::String:
        return Variant(wert.toString());
    case Spaltentyp::Array:
        try {
            return platform::automation::deserialize(wert.toByteArray());
        } catch (const AutomationError& fehler) {
            platform::os::fehlerProtokollieren(QStringLiteral("Gespeicherte Liste lesen"), fehler);
            return Variant::null();
        }
    case Spaltentyp::Binary:
        return Variant(platform::automation::bytesToText(wert.toByteArray()));
    }
    return Variant::null();
}

QVariant Datenbank::schreiben(const Variant& wert, Spaltentyp typ) const
{
    using namespace platform::automation;
    if (wert.isEmpty() || wert.isNull() || wert.isMissing())
        return QVariant();
    switch (typ) {
    case Spaltentyp::Long:
        return qlonglong(toLong(wert));
    case Spaltentyp::Integer:
        return qlonglong(coerce(wert, VarType::Integer).asInteger());
    case Spaltentyp::Byte:
        return qlonglong(coerce(wert, VarType::Byte).asByte());
    case Spaltentyp::Boolean:
        return SqlBauer::bindeWert(toBoolean(wert), typ, m_dialekt);
    case Spaltentyp::Double:
        return toDouble(wert);
    case Spaltentyp::Currency:
        return qlonglong(coerce(wert, VarType::Currency).asCurrencyRaw());
    case Spaltentyp::Date:
        return SqlBauer::bindeWert(fromOADate(coerce(wert, VarType::Date).asDate()), typ, m_dialekt);
    case Spaltentyp::String:
        return toText(wert);
    case Spaltentyp::Array:
        return serialize(wert);
    case Spaltentyp::Binary: {
        bool ok = true;
        const QByteArray bytes = textToBytes(toText(wert), &ok);
        return bytes;
    }
    }
    return QVariant();
}

bool Datenbank::spalteNachschlagbar(const QString& tabelle, const QString& spalte)
{
    if (spalte.compare(QLatin1String("Nummer"), Qt::CaseInsensitive) == 0)
        return true;
    const auto ist = [&](const char* t, const char* s) {
        return tabelle.compare(QString::fromUtf8(t), Qt::CaseInsensitive) == 0
            && spalte.compare(QString::fromUtf8(s), Qt::CaseInsensitive) == 0;
    };
    for (const auto& [t, s] : verknüpfungen)
        if (ist(t, s))
            return true;
    for (const auto& [t, s] : nachschlagen)
        if (ist(t, s))
            return true;
    // The first column of the index of a message's files.
    return ist("NachrichtenZuordnung", "Nachricht");
}

} // namespace platform::server
