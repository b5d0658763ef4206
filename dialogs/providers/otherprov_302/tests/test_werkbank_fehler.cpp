// SPDX-License-Identifier: GPL-3.0-or-later
// The workbench's reads of a right and of a session text that go on with "no" or "" after an
// error: a lost connection reaches the user as the connection message instead of reading as a
// missing right, any other error of the server goes to the event log with its text.
#include "dialogs/providers/otherprov_302/frm_dialog_p.h"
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

TEST(WerkbankFehler, RechtUndSitzungstextOhneAntwortDerSitzung)
{
    dialogtest::FehlerMitschrift mitschrift;
    const QString verbindung = framework::dialog::VerbindungUnterbrochenText();
    const QString abgelaufen = QStringLiteral("Fehler -90000: Die Sitzung ist abgelaufen.");
    const struct
    {
        const char* fall;
        AutomationError fehler;
        QStringList meldungen;
        QStringList ereignisse;
    } fälle[] = {
        {"Verbindung unterbrochen",
            platform::ipc::connectionLost(QStringLiteral("Server beendet")),
            {verbindung},
            {QStringLiteral("Recht BerechtigungNachrichtÄndern: ") + verbindung,
                QStringLiteral("Sitzungseigenschaft BenutzerKennung: ") + verbindung}},
        {"Fehler des Servers",
            AutomationError(-90000, QStringLiteral("Die Sitzung ist abgelaufen."), QStringLiteral("kalVORITesServer")),
            {},
            {QStringLiteral("Recht BerechtigungNachrichtÄndern: ") + abgelaufen,
                QStringLiteral("Sitzungseigenschaft BenutzerKennung: ") + abgelaufen}},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.fall);
        mitschrift.neuerFall();
        mitschrift.scheitern(f.fehler);
        EXPECT_FALSE(otherprov302::sitzungsRecht("BerechtigungNachrichtÄndern"));
        EXPECT_EQ(otherprov302::sitzungsText("BenutzerKennung"), QString());
        // Both reads belong to one user action: the connection message shows once.
        EXPECT_EQ(mitschrift.meldungen, f.meldungen);
        EXPECT_EQ(mitschrift.ereignisse, f.ereignisse);
    }
}
