// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/server/demo_vorlage.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimeZone>
#include <QUuid>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::server
{

namespace
{

/// How long a kept installation is used: the demo's times are relative to its creation, and a
/// test expecting "within the last hour" must not see an installation from the morning.
constexpr qint64 höchstesAlterSekunden = 3600;

const QString passwortDatei = QStringLiteral("demo-kennwoerter.txt");

/// The file of the library the demo is built by, its size and modification time: a new build
/// makes a new key, whatever it changed in the demo.
QByteArray bauKennung()
{
    Dl_info info {};
    if (::dladdr(reinterpret_cast<void*>(&demoAnlegen), &info) == 0 || !info.dli_fname)
        return {};
    struct stat st
    {
    };
    if (::stat(info.dli_fname, &st) != 0)
        return {};
    return QByteArray(info.dli_fname) + '|' + QByteArray::number(qint64(st.st_size)) + '|'
        + QByteArray::number(qint64(st.st_ino)) + '|' + QByteArray::number(qint64(st.st_mtim.tv_sec)) + '.'
        + QByteArray::number(qint64(st.st_mtim.tv_nsec));
}

/// Copies the files and folders below `von` into `nach` (which may exist), leaving out `ohne`.
bool baumKopieren(const QString& von, const QString& nach, const QStringList& ohne = {})
{
    const QDir quelle(von);
    if (!QDir().mkpath(nach))
        return false;
    QDirIterator it(
        von, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        if (ohne.contains(QFileInfo(pfad).absoluteFilePath()))
            continue;
        const QString ziel = nach + QLatin1Char('/') + quelle.relativeFilePath(pfad);
        const QFileInfo info = it.fileInfo();
        if (info.isDir() && !info.isSymLink()) {
            if (!QDir().mkpath(ziel))
                return false;
        } else if (info.isFile()) {
            if (!QFile::copy(pfad, ziel))
                return false;
            // The demo dates some files back (received data older than 30 days): keep their times.
            QFile kopie(ziel);
            if (kopie.open(QIODevice::ReadWrite))
                kopie.setFileTime(info.lastModified(), QFileDevice::FileModificationTime);
        }
    }
    return true;
}

/// The demo passwords of a kept installation's password file ("Benutzer: Kennwort" per line).
std::vector<DemoKennwort> kennwörterLesen(const QString& pfad)
{
    std::vector<DemoKennwort> kennwörter;
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return kennwörter;
    while (!f.atEnd()) {
        const QString zeile = QString::fromUtf8(f.readLine()).trimmed();
        const qsizetype trenner = zeile.indexOf(QLatin1String(": "));
        if (zeile.startsWith(QLatin1Char('#')) || trenner <= 0)
            continue;
        kennwörter.push_back({zeile.left(trenner), zeile.mid(trenner + 2)});
    }
    return kennwörter;
}

QString bezeichner(const QString& name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

/// A connection to the PostgreSQL server's maintenance database, for creating and copying
/// databases (which no connection to them may be open for).
class PostgresVerwaltung
{
public:
    explicit PostgresVerwaltung(const Verbindung& v)
        : m_name(QStringLiteral("tessaro_demo_vorlage_") + QUuid::createUuid().toString(QUuid::Id128))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_name);
        v.postgresEinstellen(db);
        db.setDatabaseName(QStringLiteral("postgres"));
        m_offen = db.open();
    }
    ~PostgresVerwaltung() { QSqlDatabase::removeDatabase(m_name); }
    PostgresVerwaltung(const PostgresVerwaltung&) = delete;
    PostgresVerwaltung& operator=(const PostgresVerwaltung&) = delete;

    bool offen() const { return m_offen; }
    bool ausführen(const QString& anweisung)
    {
        QSqlQuery q(QSqlDatabase::database(m_name, false));
        const bool ok = q.exec(anweisung);
        if (!ok)
            qWarning("DEMOVORLAGE %s: %s", qPrintable(anweisung), qPrintable(q.lastError().text()));
        return ok;
    }
    bool gibt(const QString& datenbank)
    {
        QSqlQuery q(QSqlDatabase::database(m_name, false));
        q.prepare(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = ?"));
        q.addBindValue(datenbank);
        return q.exec() && q.next();
    }

private:
    QString m_name;
    bool m_offen = false;
};

/// Puts the finished folder in place of the kept one (renaming is atomic); a kept one that is
/// younger than the new one's builder thought stays, and the new one is removed.
bool ordnerEinsetzen(const QString& neu, const QString& ziel, bool ersetzen)
{
    if (ersetzen && QFileInfo::exists(ziel)) {
        const QString alt = ziel + QStringLiteral(".alt-") + QUuid::createUuid().toString(QUuid::Id128);
        if (QDir().rename(ziel, alt))
            QDir(alt).removeRecursively();
    }
    if (QDir().rename(neu, ziel))
        return true;
    QDir(neu).removeRecursively();
    return false;
}

/// The name of the PostgreSQL database a kept installation's folder belongs to.
QString postgresVorlageLesen(const QString& ordner)
{
    QFile f(ordner + QStringLiteral("/postgres"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
}

bool istSqlite(const ServerOptionen& o)
{
    return o.verbindung.treiber == QLatin1String("QSQLITE");
}

} // namespace

DemoVorlage::DemoVorlage(const ServerOptionen& optionen, QString ordner, QString schlüssel)
    : m_optionen(optionen)
    , m_ordner(std::move(ordner))
    , m_schlüssel(std::move(schlüssel))
{ }

std::optional<DemoVorlage> DemoVorlage::fürOptionen(const ServerOptionen& optionen)
{
    const QString ordner = qEnvironmentVariable("TESSARO_DEMO_VORLAGEN");
    if (ordner.isEmpty() || !optionen.demoAnlegen)
        return std::nullopt;
    if (istSqlite(optionen)) {
        if (optionen.verbindung.datei.isEmpty() || QFileInfo(optionen.verbindung.datei).size() > 0)
            return std::nullopt;
    } else if (optionen.verbindung.treiber != QLatin1String("QPSQL")) {
        return std::nullopt;
    }
    const QByteArray bau = bauKennung();
    if (bau.isEmpty())
        return std::nullopt;
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(bau);
    h.addData(optionen.verbindung.treiber.toUtf8());
    h.addData(QByteArray::number(int(optionen.demoUmfang)) + '|' + QByteArray::number(int(optionen.demoArt)) + '|'
        + QByteArray::number(optionen.kennwortRunden));
    h.addData(QDate::currentDate().toString(Qt::ISODate).toLatin1());
    h.addData(QTimeZone::systemTimeZoneId());
    return DemoVorlage(optionen, ordner, QString::fromLatin1(h.result().toHex().left(16)));
}

QString DemoVorlage::vorlagenOrdner() const
{
    return m_ordner + QLatin1Char('/') + m_schlüssel;
}

std::optional<std::vector<DemoKennwort>> DemoVorlage::einsetzen(std::unique_ptr<Datenbank>& db) const
{
    const QString vorlage = vorlagenOrdner();
    const QFileInfo info(vorlage);
    if (!info.isDir() || info.lastModified().secsTo(QDateTime::currentDateTime()) > höchstesAlterSekunden)
        return std::nullopt;
    std::vector<DemoKennwort> kennwörter = kennwörterLesen(vorlage + QStringLiteral("/daten/") + passwortDatei);
    if (kennwörter.empty())
        return std::nullopt;

    if (istSqlite(m_optionen)) {
        const QString datei = m_optionen.verbindung.datei;
        if (db || !QFileInfo::exists(vorlage + QStringLiteral("/tessaro.sqlite")))
            return std::nullopt;
        QFile::remove(datei); // an empty file the caller may have made
        if (!QFile::copy(vorlage + QStringLiteral("/tessaro.sqlite"), datei)
            || !baumKopieren(vorlage + QStringLiteral("/daten"), m_optionen.datenOrdner)) {
            QFile::remove(datei);
            return std::nullopt;
        }
        QFile::setPermissions(datei, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        db = std::make_unique<Datenbank>(m_optionen.verbindung);
        return kennwörter;
    }

    // PostgreSQL: the new, empty database is made again as a copy of the kept one.
    if (!db || !db->db().tables().isEmpty())
        return std::nullopt;
    const QString kopiervorlage = postgresVorlageLesen(vorlage);
    PostgresVerwaltung verwaltung(m_optionen.verbindung);
    if (kopiervorlage.isEmpty() || !verwaltung.offen() || !verwaltung.gibt(kopiervorlage))
        return std::nullopt;
    const QString eigene = bezeichner(m_optionen.verbindung.datenbank);
    db.reset();
    const bool kopiert = verwaltung.ausführen(QStringLiteral("DROP DATABASE ") + eigene)
        && verwaltung.ausführen(
            QStringLiteral("CREATE DATABASE ") + eigene + QStringLiteral(" TEMPLATE ") + bezeichner(kopiervorlage));
    if (!kopiert) {
        // The database is made empty again, as the caller gave it, and the demo built anew.
        verwaltung.ausführen(
            QStringLiteral("CREATE DATABASE ") + eigene + QStringLiteral(" TEMPLATE template0 ENCODING 'UTF8'"));
        db = std::make_unique<Datenbank>(m_optionen.verbindung);
        return std::nullopt;
    }
    db = std::make_unique<Datenbank>(m_optionen.verbindung);
    if (!baumKopieren(vorlage + QStringLiteral("/daten"), m_optionen.datenOrdner))
        return std::nullopt;
    return kennwörter;
}

void DemoVorlage::ablegen(std::unique_ptr<Datenbank>& db) const
{
    if (!QDir().mkpath(m_ordner))
        return;
    // Installations of earlier builds and days are no longer used.
    for (const QFileInfo& alt : QDir(m_ordner).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (alt.lastModified().secsTo(QDateTime::currentDateTime()) > 2 * höchstesAlterSekunden)
            QDir(alt.absoluteFilePath()).removeRecursively();
    const QString ziel = vorlagenOrdner();
    const QFileInfo vorhanden(ziel);
    const bool veraltet
        = vorhanden.exists() && vorhanden.lastModified().secsTo(QDateTime::currentDateTime()) > höchstesAlterSekunden;
    if (vorhanden.exists() && !veraltet)
        return;
    const QString neu = ziel + QStringLiteral(".neu-") + QUuid::createUuid().toString(QUuid::Id128);
    QStringList ohne;
    if (istSqlite(m_optionen)) {
        const QString datei = QFileInfo(m_optionen.verbindung.datei).absoluteFilePath();
        ohne = {datei, datei + QStringLiteral("-wal"), datei + QStringLiteral("-shm")};
    }
    if (!QDir().mkpath(neu))
        return;
    QFile::setPermissions(neu, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!baumKopieren(m_optionen.datenOrdner, neu + QStringLiteral("/daten"), ohne)) {
        QDir(neu).removeRecursively();
        return;
    }

    if (istSqlite(m_optionen)) {
        // A copy of the database as one file, consistent whatever the log still holds.
        QSqlQuery q(db->db());
        q.prepare(QStringLiteral("VACUUM INTO ?"));
        q.addBindValue(neu + QStringLiteral("/tessaro.sqlite"));
        if (!q.exec()) {
            QDir(neu).removeRecursively();
            return;
        }
        ordnerEinsetzen(neu, ziel, veraltet);
        return;
    }

    // PostgreSQL: a database can only be copied while no connection to it is open. The copy gets
    // a name of its own, kept in the folder, so that folder and database always belong together.
    PostgresVerwaltung verwaltung(m_optionen.verbindung);
    if (!verwaltung.offen()) {
        QDir(neu).removeRecursively();
        return;
    }
    const QString kopie = QStringLiteral("tessaro_vorlage_") + m_schlüssel + QLatin1Char('_')
        + QUuid::createUuid().toString(QUuid::Id128).left(8);
    db.reset();
    const bool kopiert = verwaltung.ausführen(QStringLiteral("CREATE DATABASE ") + bezeichner(kopie)
        + QStringLiteral(" TEMPLATE ") + bezeichner(m_optionen.verbindung.datenbank));
    db = std::make_unique<Datenbank>(m_optionen.verbindung);
    QFile name(neu + QStringLiteral("/postgres"));
    if (!kopiert || !name.open(QIODevice::WriteOnly) || name.write(kopie.toUtf8()) != kopie.toUtf8().size()) {
        if (kopiert)
            verwaltung.ausführen(QStringLiteral("DROP DATABASE IF EXISTS ") + bezeichner(kopie));
        QDir(neu).removeRecursively();
        return;
    }
    name.close();
    const QString alteKopie = veraltet ? postgresVorlageLesen(ziel) : QString();
    if (!ordnerEinsetzen(neu, ziel, veraltet))
        verwaltung.ausführen(QStringLiteral("DROP DATABASE IF EXISTS ") + bezeichner(kopie));
    else if (!alteKopie.isEmpty())
        verwaltung.ausführen(QStringLiteral("DROP DATABASE IF EXISTS ") + bezeichner(alteKopie));
}

} // namespace platform::server
