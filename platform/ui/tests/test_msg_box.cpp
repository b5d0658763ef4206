// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/automation/automation_error.h"
#include "platform/os/text_viewer.h"
#include "platform/ui/app.h"
#include "platform/ui/events.h"
#include "platform/ui/msg_box.h"
#include "platform/ui/testing/screenshot.h"
#include "platform/ui/testing/scripted_boxes.h"
#include "platform/ui/uebersetzung.h"

#include <QApplication>
#include <QDate>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLocale>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace platform::ui;
namespace scripted = platform::ui::testing;

// Checks message and input boxes, mostly without showing one: a test first queues the expected
// answers, and each box then takes the next answer from that queue instead of waiting for a user.
// The same script also catches errors turned into messages by runEvent and texts sent to the text
// viewer. The last test removes the script handler to measure a real box, and puts it back
// afterwards. Because queue, handler and default locale are shared by the whole process, a test
// that changes them has to leave them as the next one expects.
TEST(MsgBox, AntwortAusDemSkript)
{
    // The text given here need only occur somewhere in the message. Answers are used in the order
    // they were queued: No for the question, OK for the box after it.
    scripted::expectMsgBox(MsgBoxResult::No, QStringLiteral("vor dem Speichern"));
    scripted::expectMsgBox(MsgBoxResult::OK);
    const int answer = MsgBox(QStringLiteral("Möchten Sie die Nachricht vor dem Speichern prüfen lassen?"),
        MsgBoxStyle::YesNoCancel | MsgBoxStyle::Question,
        QStringLiteral("Prüfen"));
    EXPECT_EQ(answer, MsgBoxResult::No);
    EXPECT_EQ(scripted::lastBoxTitle(), QStringLiteral("Prüfen"));
    EXPECT_EQ(MsgBox(QStringLiteral("Kein Fall Krankenhaus ermittelbar!")), MsgBoxResult::OK);
    // Without a title of its own, a box takes the application's.
    EXPECT_EQ(scripted::lastBoxTitle(), App::Title());
    EXPECT_EQ(scripted::pendingBoxes(), 0);
}

TEST(MsgBox, UnerwarteteMeldungLaesstDenTestScheitern)
{
    int answer = 0;
    // The macro swallows the expected failure, so this test passes only if the unscripted box
    // reports one. MsgBox still returns, which keeps the code under test running.
    EXPECT_NONFATAL_FAILURE(answer = MsgBox(QStringLiteral("Soll gelöscht werden?"), MsgBoxStyle::YesNo),
        "Unerwartete Meldung: \"Soll gelöscht werden?\"");
    // The answer that changes least.
    EXPECT_EQ(answer, MsgBoxResult::No);
}

TEST(MsgBox, FalscherTextLaesstDenTestScheitern)
{
    scripted::expectMsgBox(MsgBoxResult::OK, QStringLiteral("Fehler"));
    // An answer is queued, but its text "Fehler" does not occur in the message, and that alone
    // must make the test fail.
    EXPECT_NONFATAL_FAILURE(MsgBox(QStringLiteral("Hinweis: alles gut")), "enthält nicht \"Fehler\"");
}

TEST(MsgBox, KnoepfeJeStil)
{
    using namespace MsgBoxResult;
    EXPECT_EQ(boxButtons(MsgBoxStyle::OKOnly), QList<int> {OK});
    // Icon and default button are combined into the same number as the button set, so boxButtons
    // has to ignore them: Critical here and DefaultButton2 below change nothing in the list.
    EXPECT_EQ(boxButtons(MsgBoxStyle::OKCancel | MsgBoxStyle::Critical), (QList<int> {OK, Cancel}));
    EXPECT_EQ(boxButtons(MsgBoxStyle::AbortRetryIgnore), (QList<int> {Abort, Retry, Ignore}));
    EXPECT_EQ(boxButtons(MsgBoxStyle::YesNoCancel | MsgBoxStyle::DefaultButton2), (QList<int> {Yes, No, Cancel}));
    EXPECT_EQ(boxButtons(MsgBoxStyle::YesNo), (QList<int> {Yes, No}));
    EXPECT_EQ(boxButtons(MsgBoxStyle::RetryCancel), (QList<int> {Retry, Cancel}));
}

TEST(InputBox, EingabeUndAbbruch)
{
    scripted::expectInputBox(QStringLiteral("4711"), QStringLiteral("Nummer"));
    scripted::expectInputBoxCancel();
    // The scripted "4711" replaces the default "0". A cancelled box gives an empty string.
    EXPECT_EQ(InputBox(QStringLiteral("Nummer der Nachricht:"), {}, QStringLiteral("0")), QStringLiteral("4711"));
    EXPECT_EQ(InputBox(QStringLiteral("Grund:")), QString());
}

TEST(EventFehler, FehlerEinesHandlersWirdZurMeldung)
{
    scripted::expectMsgBox(MsgBoxResult::OK, QStringLiteral("Fehler -90000: Kaputt"));
    // The exception must end inside runEvent and come out as a message built from its number and
    // its text.
    runEvent([] { throw platform::automation::AutomationError(-90000, QStringLiteral("Kaputt")); });
}

TEST(TextViewer, TexteDesBetriebssystemsGehenAnDenViewer)
{
    EXPECT_TRUE(platform::os::TextAnzeigen(QStringLiteral("Protokoll"), QStringLiteral("Zeile 1\r\nZeile 2")));
    // An assertion, since at(0) on the next line needs an entry to exist.
    ASSERT_EQ(scripted::shownTexts().size(), 1);
    EXPECT_EQ(scripted::shownTexts().at(0).first, QStringLiteral("Protokoll"));
}

TEST(Uebersetzung, StandardknoepfeSindDeutsch)
{
    // Qt's own standard buttons and dialogs speak German, whatever the desktop's language.
    ASSERT_TRUE(deutscheOberflaecheLaden());
    QDialogButtonBox knöpfe(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Open
        | QDialogButtonBox::Yes | QDialogButtonBox::No);
    // Removes the access key marks, which are part of the button text but not of the wording
    // compared here.
    auto text = [&](QDialogButtonBox::StandardButton k) { return knöpfe.button(k)->text().remove(QLatin1Char('&')); };
    EXPECT_EQ(text(QDialogButtonBox::Ok), QStringLiteral("OK"));
    EXPECT_EQ(text(QDialogButtonBox::Cancel), QStringLiteral("Abbrechen"));
    EXPECT_EQ(text(QDialogButtonBox::Open), QStringLiteral("Öffnen"));
    EXPECT_EQ(text(QDialogButtonBox::Yes), QStringLiteral("Ja"));
    EXPECT_EQ(text(QDialogButtonBox::No), QStringLiteral("Nein"));
    // QLocale() without arguments is the process-wide default, so loading the German interface
    // must have changed that as well as the button texts.
    EXPECT_EQ(QLocale().toString(QDate(2026, 3, 1), QLocale::ShortFormat), QStringLiteral("01.03.26"));
    QLocale::setDefault(QLocale::c());
}

TEST(MsgBox, KleineBoxenSindSoBreitWieIhrTitel)
{
    // The real box, not the test's script: it is measured once shown and then answered.
    const BoxHandler skript = setBoxHandler({});
    const QString titel = QStringLiteral("Dialogarbeitsplatz im Tessaro Server - Benutzeranmeldung");
    int breite = 0;
    // Queued before MsgBox is called, because that call blocks until the box is answered; the
    // timer fires from the box's own event loop. If no modal box is found, breite stays 0 and the
    // last check fails.
    QTimer::singleShot(0, [&breite] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            breite = box->width();
            scripted::saveScreenshot(box, QStringLiteral("meldung_breiter_titel"));
            box->findChild<QPushButton*>()->click();
        }
    });
    EXPECT_EQ(MsgBox(QStringLiteral("Ok?"), MsgBoxStyle::OKOnly, titel), MsgBoxResult::OK);
    // Later tests rely on the script again; without this their boxes would really open and wait
    // for an answer.
    setBoxHandler(skript);
    QFont fett = QApplication::font();
    fett.setBold(true);
    // Strictly wider than the bare text in bold, so the title fits with some room to spare
    // although the message is only "Ok?".
    EXPECT_GT(breite, QFontMetrics(fett).horizontalAdvance(titel));
}
