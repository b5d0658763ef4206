// SPDX-License-Identifier: GPL-3.0-or-later
// The re-check of stored messages against the program tessaro-server over its socket, on SQLite
// and PostgreSQL, with a second user who saves a message while it is being checked: his change
// is not written over, the re-check of that message ends with the server's text, and the next
// message is checked and written as before.
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/tests/beobachtete_sitzung.h"
#include "framework/dialog/tests/local_session.h"
#include "framework/dialog/tests/server_am_socket.h"
#include "framework/message/nachricht_neu_pruefen.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "server_fixture.h"

#include <gtest/gtest.h>

namespace
{

using platform::automation::Args;
using platform::automation::InvokeKind;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace Dok = framework::message::DokumentationDialog;

class NeuPrüfenÜberDenSocket : public ::testing::TestWithParam<servertest::Backend>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(m_server.starten(
            GetParam(), QStringLiteral("Versandstatistik"), QStringLiteral(TESSARO_BIN_DIR "/tessaro-server")));
        if (IsSkipped())
            return;
        D::ZustandZurücksetzen();
        D::Sitzung = std::make_shared<dialogtest::BeobachteteSitzung>(
            std::make_shared<dialogtest::LocalSession>(m_server.anmelden()), [this](const QString& member) {
                if (platform::automation::memberKey(member)
                        == platform::automation::memberKey(QStringLiteral("Vorprüfung"))
                    && m_dazwischen) {
                    auto d = std::move(m_dazwischen);
                    m_dazwischen = nullptr;
                    d();
                }
            });
        m_fremd = m_server.fremdesObjekt(QStringLiteral("Nachricht"));
    }
    void TearDown() override
    {
        D::ZustandZurücksetzen();
        m_fremd.reset();
        m_server.beenden();
    }

    /// Messages the re-check handles: neither cut off nor condensed nor held.
    std::vector<qint32> nachrichten(qint32 anzahl)
    {
        return dialogtest::ersteNummern(m_fremd, QStringLiteral("NachrichtStatus = 'E'"), anzahl);
    }
    Variant feld(qint32 nummer, const char* name)
    {
        Args a;
        a.name(QStringLiteral("Nummer"), Variant(nummer)).name(QString::fromUtf8(name), Variant(), true);
        platform::automation::invoke(m_fremd, QStringLiteral("NachrichtLesen"), InvokeKind::Method, a);
        return a.named[1].value;
    }
    /// The other user's save of the message's segments, with one text element changed to
    /// `neu`, against the stamp he read; answers the segment and element changed.
    std::pair<qint32, qint32> fremdSpeichern(qint32 nummer, const QString& neu)
    {
        using platform::automation::callMethod;
        callMethod(m_fremd, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = %1").arg(nummer))});
        const Variant stand = platform::automation::getProperty(m_fremd, QStringLiteral("Änderungsstand"));
        SafeArray segmente = feld(nummer, "Segmente").asArray();
        std::pair<qint32, qint32> wo {-1, -1};
        for (qint32 s = 1; s <= segmente.upperBound() && wo.first < 0; ++s) {
            if (!segmente.at(s).isArray())
                continue;
            SafeArray seg = segmente.at(s).asArray();
            for (qint32 e = 2; e <= seg.upperBound() && wo.first < 0; ++e)
                if (seg.at(e).isString() && !seg.at(e).asString().isEmpty()) {
                    seg(e) = Variant(neu);
                    segmente(s) = Variant(seg);
                    wo = {s, e};
                }
        }
        callMethod(m_fremd, QStringLiteral("Edit"));
        platform::automation::letProperty(m_fremd, QStringLiteral("Änderungsstand"), stand);
        Args a;
        a.name(QStringLiteral("Segmente"), Variant(segmente));
        platform::automation::invoke(m_fremd, QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, a);
        callMethod(m_fremd, QStringLiteral("Update"));
        callMethod(m_fremd, QStringLiteral("CloseRecordSet"));
        return wo;
    }

    dialogtest::ServerAmSocket m_server;
    ObjectRef m_fremd;
    std::function<void()> m_dazwischen;
};

TEST_P(NeuPrüfenÜberDenSocket, InzwischenGespeicherteNachrichtWirdÜbersprungen)
{
    const std::vector<qint32> n = nachrichten(2);
    ASSERT_EQ(n.size(), 2u);
    const Variant geprüftVorher = feld(n[0], "Geprüft");
    std::pair<qint32, qint32> wo;
    m_dazwischen = [&] { wo = fremdSpeichern(n[0], QStringLiteral("ANDERER")); };
    Variant fehler;
    bool ausgenommen = false;
    const QString antwort = Dok::NachrichtNeuPrüfen(n[0], fehler, ausgenommen, true);
    ASSERT_GE(wo.first, 1);
    EXPECT_EQ(antwort,
        QStringLiteral("Prüfung:Abschluß: Die Nachricht wurde inzwischen von einem anderen Benutzer geändert. Bitte "
                       "laden Sie sie neu."));
    EXPECT_TRUE(ausgenommen);
    // The other user's change stays, and the re-check wrote nothing.
    EXPECT_EQ(platform::automation::toText(feld(n[0], "Segmente").asArray().at(wo.first).asArray().at(wo.second)),
        QStringLiteral("ANDERER"));
    EXPECT_EQ(feld(n[0], "Geprüft"), geprüftVorher);

    // The next message is checked and written.
    const Variant geprüftDanach = feld(n[1], "Geprüft");
    EXPECT_EQ(Dok::NachrichtNeuPrüfen(n[1], fehler, ausgenommen, true), QString());
    EXPECT_FALSE(ausgenommen);
    EXPECT_NE(feld(n[1], "Geprüft"), geprüftDanach);
    // Checked again without a save between, the first message is written too.
    EXPECT_EQ(Dok::NachrichtNeuPrüfen(n[0], fehler, ausgenommen, true), QString());
    EXPECT_NE(feld(n[0], "Geprüft"), geprüftVorher);
}

INSTANTIATE_TEST_SUITE_P(Backends,
    NeuPrüfenÜberDenSocket,
    ::testing::Values(servertest::Backend::SQLite, servertest::Backend::PostgreSQL),
    servertest::backendName);

} // namespace
