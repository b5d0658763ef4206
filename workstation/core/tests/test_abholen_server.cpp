// SPDX-License-Identifier: GPL-3.0-or-later
// The unattended fetch run and LocalSession against the server stand-in, in process: a file
// that cannot be written, or whose fetch is not confirmed, stays ready for fetching.
#include "platform/automation/coerce.h"
#include "platform/server/datenbank.h"
#include "platform/server/tests/server_fixture.h"
#include "testsupport/kleiner_ordner.h"
#include "workstation/core/arbeitsplatz.h"
#include "workstation/core/local_session.h"
#include "workstation/core/transfer.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QSqlQuery>

using namespace workstation;
using namespace platform::automation;
using servertest::Backend;

namespace
{

class AbholenAmStandIn : public servertest::ServerTest
{
protected:
    void SetUp() override
    {
        ServerTest::SetUp();
        if (IsSkipped())
            return;
        // Two files ready for the in-house side, the second with an order file.
        for (const auto& [nr, auftrag] : {std::pair {9001, ""}, std::pair {9002, "AUFTRAG 9002"}}) {
            db().ausführen(QStringLiteral("INSERT INTO \"DateiInhausPartner\" (\"Nummer\", \"Name\", \"EigentümerIK\", "
                                          "\"AuftragsDatei\", \"Inhalt\") VALUES (?, ?, '260100013', ?, ?)"),
                {qlonglong(nr),
                    QStringLiteral("KH%1.ANT").arg(nr),
                    QString::fromUtf8(auftrag),
                    QByteArray("INHALT ") + QByteArray::number(nr)});
            db().ausführen(
                QStringLiteral("INSERT INTO \"DateiAnInhausPartner\" (\"Nummer\", \"Typ\", \"Objekt\", "
                               "\"NameKHV\", \"StatusVerarbeitung\", \"EigentümerIK\") VALUES (?, 'O', ?, ?, "
                               "'P', '260100013')"),
                {qlonglong(nr), qlonglong(nr), QStringLiteral("KH%1.ANT").arg(nr)});
        }
    }
    static platform::server::Datenbank& db() { return platform::server::Server::instanz().db(); }

    /// One fetch run of ADMIN into the folder, with its own session as a login would give it.
    int abholen(const QString& ordner)
    {
        Arbeitsplatz ap;
        ap.system.warten = [](int) {};
        ap.serverSession = anmelden(QStringLiteral("ADMIN"));
        const QString zeile = QStringLiteral("-fetch=") + ordner + QStringLiteral(" -log=") + log();
        ap.kommandozeile = zeile;
        ap.schalter = AufrufParameterLesen(zeile);
        QFile::remove(log());
        Transferlauf lauf(ap, nullptr);
        return lauf.ausführen();
    }
    QString log() const { return m_ordner.filePath(QStringLiteral("lauf.log")); }
    QString logText() const
    {
        QFile f(log());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    /// "StatusVerarbeitung" of each file and whether it is ready for fetching.
    static QStringList zustand()
    {
        QSqlQuery q
            = db().ausführen(QStringLiteral("SELECT \"Nummer\", \"StatusVerarbeitung\", \"Abgeholt\" FROM "
                                            "\"DateiAnInhausPartner\" WHERE \"Nummer\" IN (9001, 9002) ORDER BY "
                                            "\"Nummer\""));
        QStringList z;
        while (q.next())
            z << q.value(0).toString() + QLatin1Char(' ') + q.value(1).toString()
                    + (q.value(2).isNull() ? QStringLiteral(" bereit") : QStringLiteral(" abgeholt"));
        return z;
    }
    static QString name(int nr)
    {
        return QStringLiteral("KTS-") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))
            + QStringLiteral("-%1").arg(nr, 6, 10, QLatin1Char('0'));
    }
};

TEST_P(AbholenAmStandIn, VollePlatteLässtDieDateiZumAbholenBereit)
{
    testsupport::KleinerOrdner klein;
    if (!klein.bereit())
        GTEST_SKIP() << klein.grund().toStdString();
    ASSERT_TRUE(klein.füllen());
    EXPECT_EQ(abholen(klein.pfad()), 1);
    const QString text = logText();
    EXPECT_TRUE(text.contains(QStringLiteral("Fehler in der Verarbeitung: Die Datei ") + klein.pfad() + QLatin1Char('/')
        + name(9001)
        + QStringLiteral(" kann nicht geschrieben werden! (Auf dem Gerät ist kein Speicherplatz mehr verfügbar; Datei "
                         "Nr. 9001 auf dem Server). Die Datei Nr. 9001 bleibt auf dem Server zum Abholen bereit.")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral(" gespeichert"))) << text.toStdString();
    EXPECT_EQ(QDir(klein.pfad()).entryList(QDir::Files | QDir::Hidden), QStringList {QStringLiteral(".füllung")});
    // Neither file counts as fetched: the first was handed back, the second never asked for.
    EXPECT_EQ(zustand(), (QStringList {QStringLiteral("9001 P bereit"), QStringLiteral("9002 P bereit")}));

    // With room again the next run fetches both and confirms them: they stay fetched once its
    // session has ended.
    ASSERT_TRUE(QFile::remove(klein.pfad() + QStringLiteral("/.füllung")));
    EXPECT_EQ(abholen(klein.pfad()), 0) << logText().toStdString();
    EXPECT_EQ(zustand(), (QStringList {QStringLiteral("9001 A abgeholt"), QStringLiteral("9002 A abgeholt")}));
    for (const auto& [datei, inhalt] : {std::pair {name(9001), "INHALT 9001"},
             std::pair {name(9002), "INHALT 9002"},
             std::pair {name(9002) + QStringLiteral(".AUF"), "AUFTRAG 9002"}}) {
        QFile f(klein.pfad() + QLatin1Char('/') + datei);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << datei.toStdString();
        EXPECT_EQ(f.readAll(), QByteArray(inhalt));
    }
}

// Each dialog's LocalSession object shares the workstation's server session: the file one of
// them fetched unconfirmed is no other's to fetch, confirm or hand back, and is ready again
// once that object ends (its dialog closed or died) without confirming it.
TEST_P(AbholenAmStandIn, LocalSessionGibtUnbestätigteDateienBeimEndeZurück)
{
    Arbeitsplatz ap;
    ap.system.warten = [](int) {};
    ap.serverSession = anmelden(QStringLiteral("ADMIN"));
    ap.angemeldet = true;
    const auto lokal = [&ap](bool mitBestätigung) {
        ObjectRef l = std::make_shared<LocalSession>(ap);
        letProperty(l, QStringLiteral("AbholenMitBestätigung"), Variant(mitBestätigung));
        return l;
    };
    const auto fehler = [](const ObjectRef& l, const char* member, int nr) {
        Args a {Variant(QString::number(nr))};
        if (memberKey(QString::fromUtf8(member)) == memberKey(QStringLiteral("DateiAbholen"))) {
            a.positional.insert(a.positional.end(), {Variant(QString()), Variant(QString())});
            a.markByRef(1);
            a.markByRef(2);
        }
        try {
            invoke(l, QString::fromUtf8(member), InvokeKind::Method, a);
            return QString();
        } catch (const AutomationError& e) {
            return e.description();
        }
    };
    ObjectRef erste = lokal(true);
    EXPECT_EQ(fehler(erste, "DateiAbholen", 9001), QString());
    EXPECT_EQ(fehler(erste, "DateiAbholen", 9002), QString());
    EXPECT_EQ(zustand(), (QStringList {QStringLiteral("9001 A abgeholt"), QStringLiteral("9002 A abgeholt")}));
    EXPECT_EQ(fehler(erste, "DateiAbholenBestätigen", 9002), QString());
    const ObjectRef andere = lokal(true);
    for (const auto& [member, text] : {std::pair {"DateiAbholen", " ist nicht zum Abholen bereit."},
             std::pair {
                 "DateiAbholenBestätigen", " wurde in dieser Sitzung nicht abgeholt und kann nicht bestätigt werden."},
             std::pair {
                 "DateiZurückgeben", " wurde in dieser Sitzung nicht abgeholt und kann nicht zurückgegeben werden."}})
        EXPECT_EQ(fehler(andere, member, 9001), QStringLiteral("Die Datei 9001") + QString::fromUtf8(text)) << member;
    erste.reset();
    EXPECT_EQ(zustand(), (QStringList {QStringLiteral("9001 P bereit"), QStringLiteral("9002 A abgeholt")}));

    // A dialog that does not confirm fetches as before: the file stays fetched, and the server
    // session is switched back for it.
    ObjectRef ohne = lokal(false);
    EXPECT_EQ(fehler(ohne, "DateiAbholen", 9001), QString());
    EXPECT_FALSE(toBoolean(getProperty(ap.serverSession, QStringLiteral("AbholenMitBestätigung"))));
    ohne.reset();
    EXPECT_EQ(zustand(), (QStringList {QStringLiteral("9001 A abgeholt"), QStringLiteral("9002 A abgeholt")}));
}

INSTANTIATE_TEST_SUITE_P(
    Backends, AbholenAmStandIn, ::testing::Values(Backend::SQLite, Backend::PostgreSQL), servertest::backendName);

} // namespace
