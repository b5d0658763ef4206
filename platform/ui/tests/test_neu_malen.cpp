// SPDX-License-Identifier: GPL-3.0-or-later
// What a shown tab control and grid paint again: a layout request that moves nothing and a
// window's activation that changes no colour paint nothing; a moved tab bar and an inactive
// colour of its own are painted as before.
#include "platform/ui/grid.h"
#include "platform/ui/tab_control.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

using namespace platform::ui;

namespace
{

/// Counts the paint events of a widget.
struct Maler : QObject
{
    int bilder = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        bilder += e->type() == QEvent::Paint;
        return false;
    }
};

void abarbeiten()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

TEST(NeuMalen, LayoutAnfrageOhneÄnderungMaltDieSeiteNichtNeu)
{
    QWidget fenster;
    auto* tabs = new TabControl(&fenster);
    auto* seite = new QLabel(QStringLiteral("Inhalt"));
    tabs->addTab(seite, QStringLiteral("Erste"));
    tabs->addTab(new QLabel(QStringLiteral("Zweite Seite")), QStringLiteral("Zweite"));
    tabs->setGeometry(10, 10, 300, 200);
    fenster.resize(320, 220);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    abarbeiten();
    Maler maler;
    seite->installEventFilter(&maler);

    QCoreApplication::postEvent(tabs, new QEvent(QEvent::LayoutRequest));
    abarbeiten();
    EXPECT_EQ(maler.bilder, 0);

    // A longer title widens the bar: laid out and painted as Qt does it.
    const int breite = tabs->tabBar()->width();
    tabs->setTabText(0, QStringLiteral("Längerer Titel"));
    abarbeiten();
    EXPECT_GT(maler.bilder, 0);
    EXPECT_GT(tabs->tabBar()->width(), breite);
}

TEST(NeuMalen, AktivierungOhneFarbwechselMaltDasGitterNichtNeu)
{
    for (const bool eigeneFarbe : {false, true}) {
        SCOPED_TRACE(eigeneFarbe);
        QWidget fenster;
        auto* grid = new Grid(&fenster);
        grid->setRows(4);
        grid->setCols(3);
        grid->setTextMatrix(1, 1, QStringLiteral("Wert"));
        grid->setGeometry(0, 0, 300, 120);
        // The focus elsewhere: a focused view repaints at its focus change.
        auto* feld = new QLabel(QStringLiteral("Feld"), &fenster);
        feld->setFocusPolicy(Qt::StrongFocus);
        feld->setGeometry(0, 120, 100, 20);
        feld->setFocus();
        if (eigeneFarbe) {
            QPalette p = grid->palette();
            p.setColor(QPalette::Inactive, QPalette::Base, Qt::yellow);
            grid->setPalette(p);
        }
        fenster.resize(300, 140);
        fenster.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
        abarbeiten();
        Maler maler;
        grid->viewport()->installEventFilter(&maler);

        // A second window takes the activation from the first.
        auto zweites = std::make_unique<QWidget>();
        zweites->resize(100, 50);
        zweites->show();
        zweites->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(zweites.get()));
        abarbeiten();
        EXPECT_EQ(maler.bilder > 0, eigeneFarbe);
    }
}

} // namespace
