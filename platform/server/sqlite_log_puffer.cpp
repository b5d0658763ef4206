// SPDX-License-Identifier: GPL-3.0-or-later
// A file layer over SQLite's own that gathers the writes of a connection to its write-ahead log.
//
// SQLite writes each frame of the log as two writes, the frame's 24-byte head and then its page.
// Storing a 10 MB file commits some 6,000 frames, and the kernel's cost per write (each page
// write also straddles two pages of the file) made the commit's writes three times as slow as
// the same bytes written in large pieces. Here the writes that follow one another in the log are
// kept in a buffer and written as one. Three rules keep what SQLite relies on:
// - The frame that ends a commit (its head names the size of the database, which only a commit
//   frame does) is written together with everything before it before SQLite's write of its page
//   returns, and a failure is that write's failure: when SQLite makes the commit visible to other
//   connections, its frames are in the file, as without the buffer, so a killed process loses
//   nothing that was committed.
// - Any other use of the log (a read, its size, a sync, a truncation, closing it) writes the
//   buffer first, so the connection reads back what it wrote.
// - Whenever the database's shared index is locked or its writes are ordered, the buffer of that
//   connection's log is written.
// - A write of the buffer that fails drops it (its frames are not in the file, as after a failed
//   write without the buffer; written later they could bring back a commit that was refused), and
//   every further write to the log fails the same way until the connection gives up its write
//   lock: SQLite takes the transaction back, and the next one starts clean.
#include "platform/server/sqlite_log_puffer.h"

#include <cstring>
#include <new>
#include <sqlite3.h>
#include <utility>
#include <vector>

namespace platform::server
{

namespace
{

/// Written once it holds this much: SQLite's file layer takes at most 128 KiB less a byte per
/// write, and a buffer this size has room for one more frame of the largest page.
constexpr size_t PufferBytes = 64 * 1024;
constexpr int FrameKopfBytes = 24;

/// One open file: our methods in front, SQLite's own file object right behind.
struct alignas(8) Datei
{
    sqlite3_file basis;
    sqlite3_file* echt = nullptr;
    bool istLog = false;
    Datei* log = nullptr; ///< a database file: its connection's log
    Datei* hauptdatei = nullptr; ///< a log: the database file of its connection
    std::vector<char> puffer; ///< writes not yet in the file, from `anfang` on
    sqlite3_int64 anfang = 0;
    bool seiteFolgt = false; ///< a commit frame's head was written; its page comes next
    sqlite3_int64 seiteBei = 0;
    int verloren = SQLITE_OK; ///< a write of the buffer failed: the log's writes fail until the write lock goes
};

sqlite3_vfs* unten(sqlite3_vfs* vfs)
{
    return static_cast<sqlite3_vfs*>(vfs->pAppData);
}

Datei* datei(sqlite3_file* f)
{
    return reinterpret_cast<Datei*>(f);
}

const sqlite3_io_methods& echt(const Datei* d)
{
    return *d->echt->pMethods;
}

int leeren(Datei* d)
{
    if (d->puffer.empty())
        return SQLITE_OK;
    const int rc = echt(d).xWrite(d->echt, d->puffer.data(), int(d->puffer.size()), d->anfang);
    d->puffer.clear();
    d->seiteFolgt = false;
    if (rc != SQLITE_OK)
        d->verloren = rc;
    return rc;
}

/// Whether a write is a frame head that ends a commit (its database size is not 0).
bool commitKopf(const void* z, int n)
{
    if (n != FrameKopfBytes)
        return false;
    const auto* b = static_cast<const unsigned char*>(z);
    return (b[4] | b[5] | b[6] | b[7]) != 0;
}

void anhängen(Datei* d, const void* z, int n, sqlite3_int64 bei)
{
    if (d->puffer.empty()) {
        d->anfang = bei;
        d->puffer.reserve(PufferBytes + 65536 + FrameKopfBytes);
    }
    const auto* b = static_cast<const char*>(z);
    d->puffer.insert(d->puffer.end(), b, b + n);
}

int logSchreiben(Datei* d, const void* z, int n, sqlite3_int64 bei)
{
    if (d->verloren != SQLITE_OK)
        return d->verloren;
    const bool anschluss = !d->puffer.empty() && bei == d->anfang + sqlite3_int64(d->puffer.size());
    if (!anschluss)
        if (const int rc = leeren(d); rc != SQLITE_OK)
            return rc;
    const bool seite = std::exchange(d->seiteFolgt, false) && bei == d->seiteBei;
    if (seite) {
        // The page of a commit frame: the commit is in the file when this returns.
        if (d->puffer.empty())
            return echt(d).xWrite(d->echt, z, n, bei);
        anhängen(d, z, n, bei);
        return leeren(d);
    }
    if (commitKopf(z, n)) {
        d->seiteFolgt = true;
        d->seiteBei = bei + n;
        // A head on its own (a rewrite of the heads' checksums) may have no page after it.
        if (d->puffer.empty())
            return echt(d).xWrite(d->echt, z, n, bei);
        anhängen(d, z, n, bei);
        return SQLITE_OK;
    }
    if (size_t(n) >= PufferBytes) {
        if (const int rc = leeren(d); rc != SQLITE_OK)
            return rc;
        return echt(d).xWrite(d->echt, z, n, bei);
    }
    anhängen(d, z, n, bei);
    return d->puffer.size() >= PufferBytes ? leeren(d) : SQLITE_OK;
}

/// The connection's log written out before the database's shared index is used.
void logLeeren(Datei* d)
{
    if (d->log)
        leeren(d->log);
}

int schließen(sqlite3_file* f)
{
    Datei* d = datei(f);
    const int geleert = leeren(d);
    if (d->log)
        d->log->hauptdatei = nullptr;
    if (d->hauptdatei)
        d->hauptdatei->log = nullptr;
    const int rc = echt(d).xClose(d->echt);
    d->~Datei();
    return rc != SQLITE_OK ? rc : geleert;
}

int lesen(sqlite3_file* f, void* z, int n, sqlite3_int64 bei)
{
    Datei* d = datei(f);
    if (const int rc = leeren(d); rc != SQLITE_OK)
        return rc;
    return echt(d).xRead(d->echt, z, n, bei);
}

int schreiben(sqlite3_file* f, const void* z, int n, sqlite3_int64 bei)
{
    Datei* d = datei(f);
    if (d->istLog)
        return logSchreiben(d, z, n, bei);
    return echt(d).xWrite(d->echt, z, n, bei);
}

int kürzen(sqlite3_file* f, sqlite3_int64 größe)
{
    Datei* d = datei(f);
    if (const int rc = leeren(d); rc != SQLITE_OK)
        return rc;
    return echt(d).xTruncate(d->echt, größe);
}

int sichern(sqlite3_file* f, int flags)
{
    Datei* d = datei(f);
    if (d->verloren != SQLITE_OK)
        return d->verloren;
    if (const int rc = leeren(d); rc != SQLITE_OK)
        return rc;
    return echt(d).xSync(d->echt, flags);
}

int größe(sqlite3_file* f, sqlite3_int64* ziel)
{
    Datei* d = datei(f);
    if (const int rc = leeren(d); rc != SQLITE_OK)
        return rc;
    return echt(d).xFileSize(d->echt, ziel);
}

int sperren(sqlite3_file* f, int art)
{
    return echt(datei(f)).xLock(datei(f)->echt, art);
}

int entsperren(sqlite3_file* f, int art)
{
    return echt(datei(f)).xUnlock(datei(f)->echt, art);
}

int gesperrt(sqlite3_file* f, int* ziel)
{
    return echt(datei(f)).xCheckReservedLock(datei(f)->echt, ziel);
}

int steuern(sqlite3_file* f, int op, void* arg)
{
    Datei* d = datei(f);
    leeren(d);
    return echt(d).xFileControl(d->echt, op, arg);
}

int sektor(sqlite3_file* f)
{
    return echt(datei(f)).xSectorSize(datei(f)->echt);
}

int eigenschaften(sqlite3_file* f)
{
    return echt(datei(f)).xDeviceCharacteristics(datei(f)->echt);
}

int indexAbbilden(sqlite3_file* f, int seite, int seitenGröße, int anlegen, void volatile** ziel)
{
    Datei* d = datei(f);
    logLeeren(d);
    return echt(d).xShmMap(d->echt, seite, seitenGröße, anlegen, ziel);
}

int indexSperren(sqlite3_file* f, int bei, int n, int flags)
{
    Datei* d = datei(f);
    logLeeren(d);
    // The write lock (slot 0) given up: the transaction is over, committed or taken back.
    if (d->log && bei == 0 && (flags & SQLITE_SHM_UNLOCK))
        d->log->verloren = SQLITE_OK;
    return echt(d).xShmLock(d->echt, bei, n, flags);
}

void indexOrdnen(sqlite3_file* f)
{
    Datei* d = datei(f);
    logLeeren(d);
    echt(d).xShmBarrier(d->echt);
}

int indexLösen(sqlite3_file* f, int löschen)
{
    Datei* d = datei(f);
    logLeeren(d);
    return echt(d).xShmUnmap(d->echt, löschen);
}

int abrufen(sqlite3_file* f, sqlite3_int64 bei, int n, void** ziel)
{
    return echt(datei(f)).xFetch(datei(f)->echt, bei, n, ziel);
}

int freigeben(sqlite3_file* f, sqlite3_int64 bei, void* z)
{
    return echt(datei(f)).xUnfetch(datei(f)->echt, bei, z);
}

const sqlite3_io_methods methoden = {3,
    schließen,
    lesen,
    schreiben,
    kürzen,
    sichern,
    größe,
    sperren,
    entsperren,
    gesperrt,
    steuern,
    sektor,
    eigenschaften,
    indexAbbilden,
    indexSperren,
    indexOrdnen,
    indexLösen,
    abrufen,
    freigeben};

int öffnen(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* f, int flags, int* ausFlags)
{
    auto* d = new (f) Datei;
    d->basis.pMethods = nullptr;
    d->echt = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(f) + sizeof(Datei));
    const int rc = unten(vfs)->xOpen(unten(vfs), name, d->echt, flags, ausFlags);
    // Only SQLite's own file layer is known to give every file the shared-index methods.
    if (rc != SQLITE_OK || !d->echt->pMethods || d->echt->pMethods->iVersion < 3) {
        if (rc == SQLITE_OK && d->echt->pMethods)
            d->echt->pMethods->xClose(d->echt);
        d->~Datei();
        return rc != SQLITE_OK ? rc : SQLITE_CANTOPEN;
    }
    d->basis.pMethods = &methoden;
    if ((flags & SQLITE_OPEN_WAL) && name) {
        d->istLog = true;
        // The database file of this log's connection, opened through this layer before it.
        if (sqlite3_file* haupt = sqlite3_database_file_object(name); haupt && haupt->pMethods == &methoden) {
            d->hauptdatei = datei(haupt);
            d->hauptdatei->log = d;
        }
    }
    return SQLITE_OK;
}

int löschen(sqlite3_vfs* vfs, const char* name, int sync)
{
    return unten(vfs)->xDelete(unten(vfs), name, sync);
}

int zugriff(sqlite3_vfs* vfs, const char* name, int art, int* ziel)
{
    return unten(vfs)->xAccess(unten(vfs), name, art, ziel);
}

int vollerName(sqlite3_vfs* vfs, const char* name, int n, char* ziel)
{
    return unten(vfs)->xFullPathname(unten(vfs), name, n, ziel);
}

void* bibliothekÖffnen(sqlite3_vfs* vfs, const char* name)
{
    return unten(vfs)->xDlOpen(unten(vfs), name);
}

void bibliothekFehler(sqlite3_vfs* vfs, int n, char* ziel)
{
    unten(vfs)->xDlError(unten(vfs), n, ziel);
}

void (*bibliothekSymbol(sqlite3_vfs* vfs, void* b, const char* name))(void)
{
    return unten(vfs)->xDlSym(unten(vfs), b, name);
}

void bibliothekSchließen(sqlite3_vfs* vfs, void* b)
{
    unten(vfs)->xDlClose(unten(vfs), b);
}

int zufall(sqlite3_vfs* vfs, int n, char* ziel)
{
    return unten(vfs)->xRandomness(unten(vfs), n, ziel);
}

int schlafen(sqlite3_vfs* vfs, int mikrosekunden)
{
    return unten(vfs)->xSleep(unten(vfs), mikrosekunden);
}

int zeit(sqlite3_vfs* vfs, double* ziel)
{
    return unten(vfs)->xCurrentTime(unten(vfs), ziel);
}

int letzterFehler(sqlite3_vfs* vfs, int n, char* ziel)
{
    return unten(vfs)->xGetLastError(unten(vfs), n, ziel);
}

int zeit64(sqlite3_vfs* vfs, sqlite3_int64* ziel)
{
    return unten(vfs)->xCurrentTimeInt64(unten(vfs), ziel);
}

int aufrufSetzen(sqlite3_vfs* vfs, const char* name, sqlite3_syscall_ptr p)
{
    return unten(vfs)->xSetSystemCall(unten(vfs), name, p);
}

sqlite3_syscall_ptr aufrufLesen(sqlite3_vfs* vfs, const char* name)
{
    return unten(vfs)->xGetSystemCall(unten(vfs), name);
}

const char* nächsterAufruf(sqlite3_vfs* vfs, const char* name)
{
    return unten(vfs)->xNextSystemCall(unten(vfs), name);
}

bool einrichten()
{
    sqlite3_vfs* u = sqlite3_vfs_find(nullptr);
    if (!u || u->iVersion < 3)
        return false;
    static sqlite3_vfs vfs;
    vfs.iVersion = 3;
    vfs.szOsFile = int(sizeof(Datei)) + u->szOsFile;
    vfs.mxPathname = u->mxPathname;
    vfs.zName = "tessaro-logpuffer";
    vfs.pAppData = u;
    vfs.xOpen = öffnen;
    vfs.xDelete = löschen;
    vfs.xAccess = zugriff;
    vfs.xFullPathname = vollerName;
    vfs.xDlOpen = bibliothekÖffnen;
    vfs.xDlError = bibliothekFehler;
    vfs.xDlSym = bibliothekSymbol;
    vfs.xDlClose = bibliothekSchließen;
    vfs.xRandomness = zufall;
    vfs.xSleep = schlafen;
    vfs.xCurrentTime = zeit;
    vfs.xGetLastError = letzterFehler;
    vfs.xCurrentTimeInt64 = zeit64;
    vfs.xSetSystemCall = aufrufSetzen;
    vfs.xGetSystemCall = aufrufLesen;
    vfs.xNextSystemCall = nächsterAufruf;
    return sqlite3_vfs_register(&vfs, 1) == SQLITE_OK;
}

} // namespace

void sqliteLogPufferEinrichten()
{
    static const bool eingerichtet = einrichten();
    (void)eingerichtet;
}

} // namespace platform::server
