// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/automation/automation_error.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/msg_box.h"
#include "platform/ui/testing/scripted_boxes.h"

#include <QAction>
#include <QEventLoop>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <gtest/gtest.h>

using namespace platform::ui;
namespace scripted = platform::ui::testing;

namespace
{

class Formular : public QMainWindow
{
public:
    QStringList aufgerufen;
    void Drucken()
    {
        aufgerufen << QStringLiteral("Drucken");
        throw platform::automation::AutomationError(484, QStringLiteral("Es ist kein Drucker eingerichtet."));
    }
    void Markieren(bool an) { aufgerufen << QStringLiteral("Markieren %1").arg(an); }
};

/// Triggers the actions one after another from inside a running event loop, as the menu does.
void ImEreignisSchleifeAuslösen(const QList<QAction*>& aktionen)
{
    QEventLoop schleife;
    QTimer::singleShot(0, &schleife, [&] {
        for (QAction* a : aktionen)
            a->trigger();
        schleife.quit();
    });
    schleife.exec();
}

} // namespace

TEST(AktionVerbinden, FehlerEinesMenüpunktsWirdZurMeldungUndDasProgrammLäuftWeiter)
{
    Formular form;
    QMenu* datei = form.menuBar()->addMenu(QStringLiteral("&Datei"));
    QAction* drucken = datei->addAction(QStringLiteral("&Drucken"));
    QAction* speichern = datei->addAction(QStringLiteral("&Speichern"));
    QAction* markieren = datei->addAction(QStringLiteral("&Markieren"));
    markieren->setCheckable(true);
    AktionVerbinden(drucken, &form, &Formular::Drucken);
    AktionVerbinden(speichern, &form, [&form] {
        form.aufgerufen << QStringLiteral("Speichern");
        throw platform::automation::AutomationError(-90000, QStringLiteral("Der Server antwortet nicht."));
    });
    AktionVerbinden(markieren, &form, &Formular::Markieren);
    QAction* beenden = datei->addAction(QStringLiteral("&Beenden"));
    AktionVerbinden(beenden, &form, [&form](bool) { form.aufgerufen << QStringLiteral("Beenden"); });

    scripted::expectMsgBox(MsgBoxResult::OK, QStringLiteral("Fehler 484: Es ist kein Drucker eingerichtet."));
    scripted::expectMsgBox(MsgBoxResult::OK, QStringLiteral("Fehler -90000: Der Server antwortet nicht."));
    ImEreignisSchleifeAuslösen({drucken, speichern, markieren, beenden});

    EXPECT_EQ(form.aufgerufen,
        QStringList({QStringLiteral("Drucken"),
            QStringLiteral("Speichern"),
            QStringLiteral("Markieren 1"),
            QStringLiteral("Beenden")}));
    EXPECT_EQ(scripted::pendingBoxes(), 0);
}

TEST(AktionVerbinden, EndetMitDemFormular)
{
    QAction aktion(QStringLiteral("&Drucken"));
    int aufrufe = 0;
    {
        Formular form;
        AktionVerbinden(&aktion, &form, [&aufrufe] { ++aufrufe; });
        aktion.trigger();
    }
    aktion.trigger();
    EXPECT_EQ(aufrufe, 1);
}
