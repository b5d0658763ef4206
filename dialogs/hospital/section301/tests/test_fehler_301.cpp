// SPDX-License-Identifier: GPL-3.0-or-later
// The module's user name read that goes on with "" after an error: no session is no error, a lost
// connection reaches the user as the connection message, any other error goes to the event log.
#include "dialogs/hospital/section301/segment_301.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/tests/scheiternde_sitzung.h"
#include "platform/ipc/connection.h"
#include "platform/os/event_log.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

using platform::automation::AutomationError;
namespace D = framework::dialog::kalVORITesDialog;

TEST(Fehler301, BenutzerkennungOhneAntwortDerSitzung)
{
    dialogtest::FehlerMitschrift mitschrift;
    const struct
    {
        const char* fall;
        platform::automation::ObjectRef sitzung;
        QStringList meldungen;
        QStringList ereignisse;
    } fälle[] = {
        {"keine Sitzung", nullptr, {}, {}},
        {"Verbindung unterbrochen",
            std::make_shared<dialogtest::ScheiterndeSitzung>(
                platform::ipc::connectionLost(QStringLiteral("Server beendet"))),
            {framework::dialog::VerbindungUnterbrochenText()},
            {QStringLiteral("Benutzerkennung lesen: ") + framework::dialog::VerbindungUnterbrochenText()}},
        {"Fehler des Servers",
            std::make_shared<dialogtest::ScheiterndeSitzung>(AutomationError(
                -90000, QStringLiteral("Die Sitzung ist abgelaufen."), QStringLiteral("kalVORITesServer"))),
            {},
            {QStringLiteral("Benutzerkennung lesen: Fehler -90000: Die Sitzung ist abgelaufen.")}},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.fall);
        mitschrift.neuerFall();
        D::Sitzung = f.sitzung;
        EXPECT_EQ(section301::Benutzerkennung(), QString());
        EXPECT_EQ(mitschrift.meldungen, f.meldungen);
        EXPECT_EQ(mitschrift.ereignisse, f.ereignisse);
    }
}
