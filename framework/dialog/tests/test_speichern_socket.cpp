// SPDX-License-Identifier: GPL-3.0-or-later
// Saves of the test dialog against the program tessaro-server over its socket, on SQLite and
// PostgreSQL: the server killed before the save and while its write waits in the database, and a
// record saved meanwhile by another user. The user is told what is known, in German, and keeps
// what he typed.
#include "ui_vertrag_form.h"

#include "formular_am_socket.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fenster.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/speichern.h"
#include "local_session.h"
#include "platform/automation/coerce.h"
#include "platform/ipc/connection.h"
#include "platform/server/datenbank.h"
#include "platform/ui/form_registry.h"
#include "server_fixture.h"
#include "testsupport/wait_until.h"
#include "vertrag_form.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <sys/syscall.h>

namespace
{

using dialogtest::LocalSession;
using dialogtest::VertragForm;
using platform::automation::ObjectRef;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace A = framework::dialog::Antwort;

/// The workstation's session as the dialog sees it: once the server is back, SessionFreigabe
/// logs on anew, as the workstation's reconnect does.
class WiederverbindendeSitzung final : public platform::automation::Object
{
public:
    explicit WiederverbindendeSitzung(std::function<ObjectRef()> anmelden)
        : m_anmelden(std::move(anmelden))
    {
        neu();
    }
    QString typeName() const override { return QStringLiteral("LocalSession"); }
    void invoke(const QString& member, platform::automation::InvokeKind kind, platform::automation::Args& args) override
    {
        if (platform::automation::memberKey(member)
                == platform::automation::memberKey(QStringLiteral("SessionFreigabe"))
            && !platform::ipc::connectionOf(m_server)->isConnected())
            neu();
        m_sitzung->invoke(member, kind, args);
    }

private:
    void neu()
    {
        m_server = m_anmelden();
        m_sitzung = std::make_shared<LocalSession>(m_server);
    }
    std::function<ObjectRef()> m_anmelden;
    ObjectRef m_server;
    std::shared_ptr<LocalSession> m_sitzung;
};

class SpeichernÜberDenSocket : public dialogtest::FormularAmSocket<VertragForm>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(
            serverStarten(QStringLiteral("Testdialog"), QStringLiteral(TESSARO_BIN_DIR "/tessaro-server")));
        if (IsSkipped())
            return;
        m_server.sitzungSetzen(
            [this] { return std::make_shared<WiederverbindendeSitzung>([this] { return m_server.anmelden(); }); });
        // Every question of a save is answered Yes.
        ASSERT_NO_FATAL_FAILURE(formularLaden(A::Ja));
    }
    void TearDown() override
    {
        m_fremdeSitzungen.clear();
        FormularAmSocket::TearDown();
    }

    /// The server dies; the dialog's connection has seen it go.
    void abschießen()
    {
        const auto verbindung = platform::ipc::connectionOf(D::DialogObjekt);
        m_fremdeSitzungen.clear();
        m_server.prozess().kill();
        m_server.prozess().waitForFinished(5000);
        EXPECT_TRUE(testsupport::waitUntil([&] { return !verbindung || !verbindung->isConnected(); }));
    }
    /// A hospital record as another user sees it, through a session of his own.
    ObjectRef fremdesKrankenhaus()
    {
        platform::automation::Args args {Variant(QStringLiteral("Krankenhaus")), Variant(false), Variant(false)};
        args.markByRef(2);
        m_fremdeSitzungen.push_back(m_server.anmelden()); // the object lives as long as its session
        platform::automation::invoke(
            m_fremdeSitzungen.back(), QStringLiteral("CreateObject"), platform::automation::InvokeKind::Method, args);
        return platform::automation::objectOf(args.result);
    }
    QString nameAufDemServer()
    {
        return platform::automation::toText(platform::automation::callMethod(fremdesKrankenhaus(),
            QStringLiteral("FeldLesen"),
            {Variant("Name"), Variant(QStringLiteral("WHERE IK = '260100024'"))}));
    }
    /// St. Jürgen, opened for a change, its name typed anew.
    void ändern(const QString& name)
    {
        ui->txtVorgabe->setText(QStringLiteral("IK = \"260100024\""));
        QTest::mouseClick(ui->cmdSuchen, Qt::LeftButton);
        ASSERT_EQ(ui->comKennung->count(), 1);
        V::ModusÄndernSetzen();
        ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
        ui->txtName->setText(name);
        meldungen.clear();
    }
    void speichern() { QTest::mouseClick(ui->cmdNeu, Qt::LeftButton); }
    /// The user's input and mode are still there after a save that did not go through.
    void eingabeErhalten(const QString& name)
    {
        EXPECT_EQ(V::Bearbeitungsmodus, V::Ändern);
        EXPECT_EQ(ui->txtName->Text(), name);
        EXPECT_TRUE(V::SpeichernUnterbrochen());
    }

    /// Whether the server's write waits for the record the test holds: on PostgreSQL a backend
    /// blocked by the holder's (`halterPid`), on SQLite a thread of the server in the sleep of the
    /// busy handler, the server's only sleep.
    bool schreibenWartet(const QSqlDatabase& halter, qint64 halterPid)
    {
        if (halterPid != 0) {
            QSqlQuery q(halter);
            return q.exec(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE %1 = ANY(pg_blocking_pids(pid))")
                              .arg(halterPid))
                && q.next() && q.value(0).toInt() > 0;
        }
        const QString aufgaben = QStringLiteral("/proc/%1/task").arg(m_server.prozess().processId());
        for (const QString& faden : QDir(aufgaben).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile aufruf(aufgaben + QLatin1Char('/') + faden + QStringLiteral("/syscall"));
            if (!aufruf.open(QIODevice::ReadOnly))
                continue;
            const QByteArray nummer = aufruf.readAll().split(' ').value(0).trimmed();
            if (nummer == QByteArray::number(SYS_nanosleep) || nummer == QByteArray::number(SYS_clock_nanosleep))
                return true;
        }
        return false;
    }

    std::vector<ObjectRef> m_fremdeSitzungen;
};

const QString Frage = QStringLiteral("Möchten Sie den Datensatz ändern?");

TEST_P(SpeichernÜberDenSocket, ServerVorDemSpeichernWegHeißtNichtGespeichert)
{
    ändern(QStringLiteral("St. Jürgen vorher"));
    abschießen();
    speichern();
    EXPECT_EQ(meldungen,
        QStringList({Frage,
            QStringLiteral("Die Verbindung zum Server ist unterbrochen. Der Datensatz wurde nicht gespeichert; Ihre "
                           "Eingaben bleiben erhalten. Bitte speichern Sie erneut, sobald die Verbindung "
                           "wiederhergestellt ist.")}));
    eingabeErhalten(QStringLiteral("St. Jürgen vorher"));
    // Once the server is back, the same input is saved.
    ASSERT_NO_FATAL_FAILURE(m_server.serverStarten());
    meldungen.clear();
    speichern();
    EXPECT_EQ(meldungen, QStringList({Frage}));
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen);
    EXPECT_EQ(nameAufDemServer(), QStringLiteral("St. Jürgen vorher"));
}

TEST_P(SpeichernÜberDenSocket, ServerWährendDesSchreibensWegHeißtNichtBekannt)
{
    ändern(QStringLiteral("St. Jürgen unterwegs"));
    // Another connection holds the record, so that the server's write waits in the database
    // until the server is killed: the request has gone out, its outcome is not known.
    const QString name = QStringLiteral("halter");
    {
        QSqlDatabase halter;
        if (m_server.postgres().isEmpty()) {
            halter = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            halter.setDatabaseName(m_server.datenOrdner() + QStringLiteral("/tessaro.sqlite"));
        } else {
            const platform::server::Verbindung v = platform::server::Verbindung::postgres(m_server.postgres());
            halter = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
            v.postgresEinstellen(halter);
        }
        ASSERT_TRUE(halter.open()) << halter.lastError().text().toStdString();
        QSqlQuery q(halter);
        if (m_server.postgres().isEmpty()) {
            ASSERT_TRUE(q.exec(QStringLiteral("BEGIN IMMEDIATE"))) << q.lastError().text().toStdString();
        } else {
            ASSERT_TRUE(q.exec(QStringLiteral("BEGIN")));
            ASSERT_TRUE(q.exec(QStringLiteral("SELECT 1 FROM \"Krankenhaus\" WHERE \"IK\" = '260100024' FOR UPDATE")))
                << q.lastError().text().toStdString();
        }
        qint64 halterPid = 0;
        if (!m_server.postgres().isEmpty()) {
            QSqlQuery pid(halter);
            ASSERT_TRUE(pid.exec(QStringLiteral("SELECT pg_backend_pid()")) && pid.next());
            halterPid = pid.value(0).toLongLong();
        }
        // The server dies once its write is seen waiting for the record.
        bool gewartet = false;
        QTimer wache;
        QElapsedTimer uhr;
        uhr.start();
        QObject::connect(&wache, &QTimer::timeout, &m_server.prozess(), [&] {
            if (gewartet || m_server.prozess().state() != QProcess::Running)
                return;
            gewartet = schreibenWartet(halter, halterPid);
            if (gewartet || uhr.hasExpired(60000))
                m_server.prozess().kill();
        });
        wache.start(5);
        speichern();
        wache.stop();
        EXPECT_TRUE(gewartet) << "Das Schreiben des Servers wartete nie auf den gehaltenen Datensatz.";
        q.exec(QStringLiteral("ROLLBACK"));
        q.finish();
        halter.close();
    }
    QSqlDatabase::removeDatabase(name);
    EXPECT_EQ(meldungen,
        QStringList({Frage,
            QStringLiteral("Die Verbindung zum Server ist unterbrochen. Ob der Datensatz gespeichert wurde, ist nicht "
                           "bekannt; bitte öffnen Sie ihn neu.")}));
    eingabeErhalten(QStringLiteral("St. Jürgen unterwegs"));
    m_server.prozess().waitForFinished(5000);
    ASSERT_NO_FATAL_FAILURE(m_server.serverStarten());
    // Either outcome is possible, which is why the user is not told either: SQLite's waiting
    // write died with the server, PostgreSQL's went on once the record was free and landed.
    const QString gespeichert = nameAufDemServer();
    EXPECT_TRUE(gespeichert == QStringLiteral("St. Jürgen Krankenhaus")
        || gespeichert == QStringLiteral("St. Jürgen unterwegs"))
        << gespeichert.toStdString();
}

TEST_P(SpeichernÜberDenSocket, InzwischenGeänderterDatensatzWirdNichtÜberschrieben)
{
    ändern(QStringLiteral("St. Jürgen von mir"));
    // Another user saves the record after this dialog loaded it.
    const ObjectRef fremd = fremdesKrankenhaus();
    platform::automation::callMethod(fremd, QStringLiteral("OpenRecordSet"), {Variant("IK = '260100024'")});
    platform::automation::callMethod(fremd, QStringLiteral("Edit"));
    platform::automation::letProperty(fremd, QStringLiteral("Name"), Variant("St. Jürgen vom anderen"));
    platform::automation::callMethod(fremd, QStringLiteral("Update"));
    speichern();
    EXPECT_EQ(meldungen,
        QStringList({Frage,
            QStringLiteral("Der Datensatz wurde inzwischen von einem anderen Benutzer geändert. Bitte laden Sie ihn "
                           "neu.")}));
    eingabeErhalten(QStringLiteral("St. Jürgen von mir"));
    EXPECT_EQ(nameAufDemServer(), QStringLiteral("St. Jürgen vom anderen"));
    // Loaded anew, the user's save lands.
    V::ModusAnzeigenSetzen(Variant(true));
    ändern(QStringLiteral("St. Jürgen von mir"));
    speichern();
    EXPECT_EQ(meldungen, QStringList({Frage}));
    EXPECT_EQ(nameAufDemServer(), QStringLiteral("St. Jürgen von mir"));
}

TEST_P(SpeichernÜberDenSocket, InzwischenGeänderterDatensatzWirdNichtGelöscht)
{
    const auto anzahl = [this] {
        return platform::automation::toLong(platform::automation::callMethod(fremdesKrankenhaus(),
            QStringLiteral("FeldLesen"),
            {Variant("COUNT(*)"), Variant(QStringLiteral("WHERE IK = '260100024'"))}));
    };
    ui->txtVorgabe->setText(QStringLiteral("IK = \"260100024\""));
    QTest::mouseClick(ui->cmdSuchen, Qt::LeftButton);
    ASSERT_EQ(ui->comKennung->count(), 1);
    V::ModusLöschenSetzen();
    ASSERT_EQ(V::Bearbeitungsmodus, V::Löschen);
    // Another user saves the record after this dialog loaded it.
    const ObjectRef fremd = fremdesKrankenhaus();
    platform::automation::callMethod(fremd, QStringLiteral("OpenRecordSet"), {Variant("IK = '260100024'")});
    platform::automation::callMethod(fremd, QStringLiteral("Edit"));
    platform::automation::letProperty(fremd, QStringLiteral("Name"), Variant("St. Jürgen vom anderen"));
    platform::automation::callMethod(fremd, QStringLiteral("Update"));
    meldungen.clear();
    speichern();
    const QString löschFrage = QStringLiteral("Möchten Sie das Krankenhaus St. Jürgen Krankenhaus löschen?");
    EXPECT_EQ(meldungen,
        QStringList({löschFrage,
            QStringLiteral("Der Datensatz wurde inzwischen von einem anderen Benutzer geändert. Bitte laden Sie ihn "
                           "neu.")}));
    EXPECT_TRUE(V::SpeichernUnterbrochen());
    EXPECT_EQ(V::Bearbeitungsmodus, V::Löschen);
    EXPECT_EQ(anzahl(), 1);
    EXPECT_EQ(nameAufDemServer(), QStringLiteral("St. Jürgen vom anderen"));
    // Loaded anew, the delete goes through.
    V::ModusAnzeigenSetzen(Variant(true));
    QTest::mouseClick(ui->cmdSuchen, Qt::LeftButton);
    ASSERT_EQ(ui->comKennung->count(), 1);
    V::ModusLöschenSetzen();
    meldungen.clear();
    speichern();
    EXPECT_EQ(meldungen, QStringList({QStringLiteral("Möchten Sie das Krankenhaus St. Jürgen vom anderen löschen?")}));
    EXPECT_FALSE(V::SpeichernUnterbrochen());
    EXPECT_EQ(anzahl(), 0);
}

TEST_P(SpeichernÜberDenSocket, EigenesFeldDesDatensatzesHältDasSpeichernOffen)
{
    ändern(QStringLiteral("St. Jürgen von mir"));
    const auto ortSchreiben = [](const ObjectRef& o) {
        const Variant nummer = platform::automation::callMethod(
            o, QStringLiteral("FeldLesen"), {Variant("Nummer"), Variant(QStringLiteral("WHERE IK = '260100024'"))});
        return std::pair {platform::automation::toLong(nummer),
            platform::automation::callMethod(o,
                QStringLiteral("FelderUpdaten"),
                {nummer,
                    platform::automation::SafeArray::of(
                        {Variant::missing(), Variant("Ort"), Variant("Eigener Ort")})})};
    };
    // The form writes a field of its own record alone and takes the stamp that write left: its
    // save goes through.
    const auto [nummer, stand] = ortSchreiben(D::ServerObjektErzeugen(QStringLiteral("Krankenhaus")));
    ASSERT_TRUE(stand.isNumeric());
    V::StandNachFeldern(QStringLiteral("Krankenhaus"), nummer, stand);
    speichern();
    EXPECT_EQ(meldungen, QStringList({Frage}));
    EXPECT_EQ(nameAufDemServer(), QStringLiteral("St. Jürgen von mir"));
    // Another user's write of one field refuses the save of the record loaded before it.
    V::ModusAnzeigenSetzen(Variant(true));
    ändern(QStringLiteral("St. Jürgen noch einmal"));
    ortSchreiben(fremdesKrankenhaus());
    speichern();
    EXPECT_EQ(meldungen,
        QStringList({Frage,
            QStringLiteral("Der Datensatz wurde inzwischen von einem anderen Benutzer geändert. Bitte laden Sie ihn "
                           "neu.")}));
    eingabeErhalten(QStringLiteral("St. Jürgen noch einmal"));
    EXPECT_EQ(nameAufDemServer(), QStringLiteral("St. Jürgen von mir"));
}

INSTANTIATE_TEST_SUITE_P(Backends,
    SpeichernÜberDenSocket,
    ::testing::Values(servertest::Backend::SQLite, servertest::Backend::PostgreSQL),
    servertest::backendName);

} // namespace
