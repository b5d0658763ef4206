// SPDX-License-Identifier: GPL-3.0-or-later
// The system notes of messages against the program tessaro-server over its socket, on SQLite and
// PostgreSQL, with two users: while the clerk's first note of a message is under way, the other
// user writes his first note of the same message; both notes stay with the message.
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/nachricht_status.h"
#include "local_session.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "server_am_socket.h"
#include "server_fixture.h"
#include "zwischenruf.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace
{

using platform::automation::Args;
using platform::automation::callMethod;
using platform::automation::InvokeKind;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;

class SystemHinweisÜberDenSocket : public ::testing::TestWithParam<servertest::Backend>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(m_server.starten(
            GetParam(), QStringLiteral("Versandstatistik"), QStringLiteral(TESSARO_BIN_DIR "/tessaro-server")));
        if (IsSkipped())
            return;
        D::ZustandZurücksetzen();
        D::Sitzung = std::make_shared<dialogtest::LocalSession>(
            std::make_shared<dialogtest::SitzungMitZwischenruf>(m_server.anmelden(), m_vorher, [](const QString& m) {
                return platform::automation::memberKey(m)
                    != platform::automation::memberKey(QStringLiteral("FeldLesen"));
            }));
        m_fremd = m_server.fremdesObjekt(QStringLiteral("Nachricht"));
    }
    void TearDown() override
    {
        m_vorher = {};
        D::ZustandZurücksetzen();
        m_fremd.reset();
        m_server.beenden();
    }

    /// Messages without a system note, `anzahl` of them.
    std::vector<qint32> ohneHinweis(qint32 anzahl)
    {
        return dialogtest::ersteNummern(m_fremd, QStringLiteral("SystemHinweis = 0"), anzahl);
    }
    /// The text of the message's system note as stored.
    QString hinweis(const ObjectRef& nachricht, qint32 nummer)
    {
        const Variant text = callMethod(nachricht,
            QStringLiteral("FeldLesen"),
            {Variant(QStringLiteral("SystemHinweis")), Variant(QStringLiteral("WHERE Nummer = %1").arg(nummer))});
        const ObjectRef texte = m_server.fremdesObjekt(QStringLiteral("Texte"));
        return platform::automation::toText(callMethod(texte, QStringLiteral("TextLesen"), {text}));
    }
    /// The other user's first note of the message, as the programs wrote one: the note's number
    /// read, a text started for none and its number written into the message.
    void fremdNotieren(qint32 nummer, const QString& zeile)
    {
        const qint32 bisher = platform::automation::toLong(callMethod(m_fremd,
            QStringLiteral("FeldLesen"),
            {Variant(QStringLiteral("SystemHinweis")), Variant(QStringLiteral("WHERE Nummer = %1").arg(nummer))}));
        const ObjectRef texte = m_server.fremdesObjekt(QStringLiteral("Texte"));
        Args a {Variant(bisher), Variant(SafeArray::of({Variant::missing(), Variant(zeile)}))};
        a.markByRef(0);
        platform::automation::invoke(texte, QStringLiteral("TextAnhängen"), InvokeKind::Method, a);
        callMethod(m_fremd,
            QStringLiteral("FelderUpdaten"),
            {Variant(nummer),
                Variant(SafeArray::of(
                    {Variant::missing(), Variant(QStringLiteral("SystemHinweis")), Variant(a.positional[0])}))});
    }

    dialogtest::ServerAmSocket m_server;
    ObjectRef m_fremd;
    std::function<void()> m_vorher;
};

TEST_P(SystemHinweisÜberDenSocket, ErsteHinweiseZweierBenutzerBleibenBeide)
{
    const std::vector<qint32> n = ohneHinweis(1);
    ASSERT_EQ(n.size(), 1u);
    m_vorher = [&] { fremdNotieren(n[0], QStringLiteral("Hinweis des anderen Benutzers.")); };
    const qint32 text = D::SystemHinweisAnhängen(n[0], QStringLiteral("Hinweis des Sachbearbeiters."));
    EXPECT_FALSE(m_vorher);

    EXPECT_GT(text, 0);
    const QString gespeichert = hinweis(m_fremd, n[0]);
    EXPECT_TRUE(gespeichert.contains(QStringLiteral("Hinweis des anderen Benutzers."))) << gespeichert.toStdString();
    EXPECT_TRUE(gespeichert.contains(QStringLiteral("Hinweis des Sachbearbeiters."))) << gespeichert.toStdString();
    EXPECT_EQ(platform::automation::toLong(callMethod(m_fremd,
                  QStringLiteral("FeldLesen"),
                  {Variant(QStringLiteral("SystemHinweis")), Variant(QStringLiteral("WHERE Nummer = %1").arg(n[0]))})),
        text);
}

INSTANTIATE_TEST_SUITE_P(Backends,
    SystemHinweisÜberDenSocket,
    ::testing::Values(servertest::Backend::SQLite, servertest::Backend::PostgreSQL),
    servertest::backendName);

} // namespace
