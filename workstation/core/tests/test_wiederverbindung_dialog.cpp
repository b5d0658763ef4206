// SPDX-License-Identifier: GPL-3.0-or-later
// A dialog whose server goes away and comes back while the user types: the dialog's session is
// the workstation's own LocalSession, logged in at the program tessaro-server, which is stopped
// and started again. The save after the reconnect goes through with the typed input.
#include "ui_vertrag_form.h"

#include "formular_am_socket.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/speichern.h"
#include "platform/automation/coerce.h"
#include "platform/ipc/connection.h"
#include "server_fixture.h"
#include "testsupport/wait_until.h"
#include "vertrag_form.h"
#include "workstation/core/anmeldung.h"
#include "workstation/core/arbeitsplatz.h"
#include "workstation/core/local_session.h"

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

using dialogtest::VertragForm;
using platform::automation::ObjectRef;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace A = framework::dialog::Antwort;

class DialogBeimServerNeustart : public dialogtest::FormularAmSocket<VertragForm>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(serverStarten(QStringLiteral("Testdialog"), QStringLiteral(TESSARO_SERVER_PROGRAMM)));
        if (IsSkipped())
            return;
        ap.system.uhrMs = [this] { return uhr; };
        ap.system.warten = [this](int ms) {
            uhr += ms;
            if (++warteAufrufe == neustartBeimWarten)
                m_server.serverStarten();
        };
        ap.oberflaeche.warteFensterVersuch = [this](int v, int) { versuche.push_back(v); };
        ap.oberflaeche.abmeldungAnzeigen = [this](const QString& g) { abmeldungen.append(g); };
        ap.oberflaeche.programmBeenden = [this](int code) { beendet = code; };
        const workstation::Anmeldeergebnis e = workstation::anmelden(ap, QStringLiteral("ADMIN"), kennwort());
        ASSERT_EQ(e.art, workstation::Anmeldeergebnis::Art::Angemeldet) << e.text.toStdString();
        m_server.sitzungSetzen([this] { return std::make_shared<workstation::LocalSession>(ap); });
        // Every question of a save is answered Yes.
        ASSERT_NO_FATAL_FAILURE(formularLaden(A::Ja));
    }
    void TearDown() override
    {
        FormularAmSocket::TearDown();
        ap.serverSession.reset();
    }
    QString kennwort() const
    {
        QFile datei(m_server.datenOrdner() + QStringLiteral("/demo-kennwoerter.txt"));
        if (!datei.open(QIODevice::ReadOnly))
            return {};
        for (const QByteArray& zeile : datei.readAll().split('\n'))
            if (zeile.startsWith("ADMIN: "))
                return QString::fromUtf8(zeile.mid(7)).trimmed();
        return {};
    }
    /// The server stops as a stopped service does; the dialog's connection has seen it go.
    void anhalten()
    {
        const auto verbindung = platform::ipc::connectionOf(D::DialogObjekt);
        m_server.prozess().terminate();
        ASSERT_TRUE(m_server.prozess().waitForFinished(10000));
        EXPECT_TRUE(testsupport::waitUntil([&] { return !verbindung || !verbindung->isConnected(); }));
    }
    /// The name of St. Jürgen as stored, read through a session of its own.
    QString nameAufDemServer()
    {
        return platform::automation::toText(
            platform::automation::callMethod(m_server.fremdesObjekt(QStringLiteral("Krankenhaus")),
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

    workstation::Arbeitsplatz ap;
    qint64 uhr = 0;
    int warteAufrufe = 0;
    int neustartBeimWarten = -1;
    std::vector<int> versuche;
    QStringList abmeldungen;
    int beendet = -1;
};

const QString Frage = QStringLiteral("Möchten Sie den Datensatz ändern?");

TEST_P(DialogBeimServerNeustart, GetippteEingabeWirdNachDerWiederverbindungGespeichert)
{
    ASSERT_NO_FATAL_FAILURE(ändern(QStringLiteral("St. Jürgen nach dem Neustart")));
    ASSERT_NO_FATAL_FAILURE(anhalten());
    // The save waits in the workstation's reconnect loop; the server is back in its third try.
    neustartBeimWarten = 4;
    QTest::mouseClick(ui->cmdNeu, Qt::LeftButton);
    EXPECT_EQ(versuche, (std::vector<int> {1, 2, 3}));
    EXPECT_TRUE(abmeldungen.isEmpty());
    EXPECT_EQ(beendet, -1);
    EXPECT_EQ(meldungen, QStringList({Frage}));
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen);
    EXPECT_FALSE(V::SpeichernUnterbrochen());
    EXPECT_EQ(ui->txtName->Text(), QStringLiteral("St. Jürgen nach dem Neustart"));
    EXPECT_EQ(nameAufDemServer(), QStringLiteral("St. Jürgen nach dem Neustart"));
}

TEST_P(DialogBeimServerNeustart, NeuerDatensatzWirdNachDerWiederverbindungAngelegt)
{
    // Nothing was loaded before: the dialog's object is made anew by the class it was made for.
    V::ModusAnlegenSetzen();
    ASSERT_EQ(V::Bearbeitungsmodus, V::Anlegen);
    ui->txtIK->setText(QStringLiteral("260100099"));
    ui->txtName->setText(QStringLiteral("Haus nach dem Neustart"));
    meldungen.clear();
    ASSERT_NO_FATAL_FAILURE(anhalten());
    neustartBeimWarten = 3;
    QTest::mouseClick(ui->cmdNeu, Qt::LeftButton);
    EXPECT_EQ(versuche, (std::vector<int> {1, 2}));
    EXPECT_EQ(meldungen, QStringList({QStringLiteral("Möchten Sie den Datensatz neu anlegen?")}));
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen);
    EXPECT_EQ(platform::automation::toText(
                  platform::automation::callMethod(m_server.fremdesObjekt(QStringLiteral("Krankenhaus")),
                      QStringLiteral("FeldLesen"),
                      {Variant("Name"), Variant(QStringLiteral("WHERE IK = '260100099'"))})),
        QStringLiteral("Haus nach dem Neustart"));
}

INSTANTIATE_TEST_SUITE_P(Backends,
    DialogBeimServerNeustart,
    ::testing::Values(servertest::Backend::SQLite, servertest::Backend::PostgreSQL),
    servertest::backendName);

} // namespace
