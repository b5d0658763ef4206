// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialog/anhang_menue_verbinden.h"
#include "platform/automation/automation_error.h"
#include "platform/ui/msg_box.h"
#include "platform/ui/testing/scripted_boxes.h"

#include <QAction>
#include <QEventLoop>
#include <QMenu>
#include <QTimer>

#include <gtest/gtest.h>

namespace scripted = platform::ui::testing;
using framework::dialog::AnhangMenüVerbinden;

namespace
{

// Text and object name are the same string here. The tests tell entries apart by name, and
// QMenu::addAction on its own sets just the text. The menu owns the returned action, so the
// pointer is good for as long as the menu lives.
QAction* eintragAnhängen(QMenu& menü, const QString& name)
{
    QAction* a = menü.addAction(name);
    a->setObjectName(name);
    return a;
}

/// Triggers the entries one after another from inside a running event loop, as the menu does.
void ImEreignisSchleifeAuslösen(const QList<QAction*>& einträge)
{
    QEventLoop schleife;
    // A zero timer does not fire before exec() runs the loop, so the triggers happen inside it.
    // The captures by reference hold because exec() returns after quit(), when the lambda has done
    // its work.
    QTimer::singleShot(0, &schleife, [&] {
        for (QAction* a : einträge)
            a->trigger();
        schleife.quit();
    });
    schleife.exec();
}

} // namespace

TEST(AnhangMenüVerbinden, EintragGibtSeineNummerUndAusgabeIhrenAufrufAuchFürSpäterGeladeneEinträge)
{
    QMenu menü;
    QObject form;
    QStringList aufgerufen;
    QAction* erster = eintragAnhängen(menü, QStringLiteral("mnuAnhang_0"));
    QAction* ausgabe = eintragAnhängen(menü, QStringLiteral("mnuAnhangAusgabe"));
    QAction* fremder = eintragAnhängen(menü, QStringLiteral("mnuAnhängeSortieren"));
    AnhangMenüVerbinden(
        &menü,
        &form,
        [&](int i) { aufgerufen << QStringLiteral("Anhang %1").arg(i); },
        [&] { aufgerufen << QStringLiteral("Ausgabe"); });
    // Added after the connecting call on purpose: "Anhang 12" in the expected list shows that
    // entries which join the menu later are served too.
    QAction* späterer = eintragAnhängen(menü, QStringLiteral("mnuAnhang_12"));

    // The order differs from the order of creation, so the expected list proves that calls follow
    // the triggers. The "mnuAnhängeSortieren" entry is triggered second and leaves no trace,
    // although its name begins much like the others.
    ImEreignisSchleifeAuslösen({späterer, fremder, erster, ausgabe});

    EXPECT_EQ(
        aufgerufen, QStringList({QStringLiteral("Anhang 12"), QStringLiteral("Anhang 0"), QStringLiteral("Ausgabe")}));
}

TEST(AnhangMenüVerbinden, OhneAusgabeBleibtDieserEintragDemFormularUndEinFehlerWirdZurMeldung)
{
    QMenu menü;
    QStringList aufgerufen;
    QAction* erster = eintragAnhängen(menü, QStringLiteral("mnuAnhang_0"));
    QAction* zweiter = eintragAnhängen(menü, QStringLiteral("mnuAnhang_1"));
    QAction* ausgabe = eintragAnhängen(menü, QStringLiteral("mnuAnhangAusgabe"));
    {
        // The form lives in a scope of its own so that it dies before the menu and its actions do.
        QObject form;
        // No output function is given this time, so triggering "mnuAnhangAusgabe" below must add
        // nothing. The handler logs before it throws, which is why "Anhang 0" is in the list
        // although its call fails.
        AnhangMenüVerbinden(&menü, &form, [&](int i) {
            aufgerufen << QStringLiteral("Anhang %1").arg(i);
            if (i == 0)
                throw platform::automation::AutomationError(-90000, QStringLiteral("Der Server antwortet nicht."));
        });

        // The expected box has to be scripted before the loop runs, since the message comes up
        // during the trigger. The count of 0 pending boxes afterwards proves it was shown.
        scripted::expectMsgBox(
            platform::ui::MsgBoxResult::OK, QStringLiteral("Fehler -90000: Der Server antwortet nicht."));
        // The second attachment comes after the failing one, to show that an error does not stop
        // later entries.
        ImEreignisSchleifeAuslösen({erster, ausgabe, zweiter});
        EXPECT_EQ(scripted::pendingBoxes(), 0);
    }
    // The connection ended with the form.
    erster->trigger();

    // The first entry was triggered twice but is listed once: the trigger after the form's end
    // reached no handler.
    EXPECT_EQ(aufgerufen, QStringList({QStringLiteral("Anhang 0"), QStringLiteral("Anhang 1")}));
}
