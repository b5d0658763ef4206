// SPDX-License-Identifier: GPL-3.0-or-later
// The partner forms' reads that go on with a default after an error: a lost connection reaches
// the user as the connection message, any other error of the server goes to the event log with
// its text; a value that is no number or flag goes on quietly.
#include "dialogs/partners/common/partner_datensatz.h"
#include "dialogs/partners/common/partner_hauptform.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/tests/scheiternde_sitzung.h"
#include "platform/automation/variant.h"
#include "platform/ipc/connection.h"
#include "platform/os/event_log.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

using platform::automation::AutomationError;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;

namespace
{

/// Every box and every event-log entry of a test, and a session that fails as told.
class PartnerFehler : public ::testing::Test
{
protected:
    static void scheitern(const AutomationError& fehler) { dialogtest::FehlerMitschrift::scheitern(fehler); }

private:
    dialogtest::FehlerMitschrift m_mitschrift;

protected:
    QStringList& meldungen = m_mitschrift.meldungen;
    QStringList& ereignisse = m_mitschrift.ereignisse;
};

} // namespace

/// The maintenance user's check answers "no" when the session cannot say; a lost connection is
/// told by the connection message (once) and logged, any other error only logged with its text.
TEST_F(PartnerFehler, WartungsbenutzerOhneAntwortDerSitzung)
{
    scheitern(platform::ipc::connectionLost(QStringLiteral("Server beendet")));
    EXPECT_FALSE(partnerform::WartungsBenutzer());
    EXPECT_EQ(meldungen, QStringList {framework::dialog::VerbindungUnterbrochenText()});
    ASSERT_EQ(ereignisse.size(), 1);
    EXPECT_TRUE(ereignisse[0].startsWith(QStringLiteral("Benutzerkennung lesen: "))) << ereignisse[0].toStdString();
    EXPECT_TRUE(ereignisse[0].endsWith(framework::dialog::VerbindungUnterbrochenText()));

    meldungen.clear();
    ereignisse.clear();
    scheitern(
        AutomationError(-90000, QStringLiteral("Die Sitzung ist abgelaufen."), QStringLiteral("kalVORITesServer")));
    EXPECT_FALSE(partnerform::WartungsBenutzer());
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    EXPECT_EQ(
        ereignisse, QStringList {QStringLiteral("Benutzerkennung lesen: Fehler -90000: Die Sitzung ist abgelaufen.")});
}

/// A stored value that is no number or flag reads as 0 or "no" without a word: the conversion's
/// own errors are the expected ones.
TEST_F(PartnerFehler, WertOhneZahlOderKennzeichenGehtStillWeiter)
{
    EXPECT_EQ(partnerform::Zahl(Variant(QStringLiteral("zwölf"))), 0);
    EXPECT_EQ(partnerform::Zahl(Variant(1.0e12)), 0);
    EXPECT_FALSE(partnerform::Wahr(Variant(QStringLiteral("vielleicht"))));
    EXPECT_EQ(partnerform::Zahl(Variant(QStringLiteral("12"))), 12);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    EXPECT_TRUE(ereignisse.isEmpty()) << ereignisse.join('\n').toStdString();
}
