// SPDX-License-Identifier: GPL-3.0-or-later
// A form's content scrolls in a window smaller than it, the status bar stays in sight.
#include "platform/ui/inhalt_rollbar.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/text_box.h"

#include <QApplication>
#include <QMainWindow>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace
{

TEST(InhaltRollbar, KleinesFensterRolltDenInhaltUndHaeltDieStatusleiste)
{
    QMainWindow form;
    auto* inhalt = new QWidget;
    form.setCentralWidget(inhalt);
    auto* feld = new platform::ui::TextBox(inhalt);
    feld->setObjectName(QStringLiteral("txtUnten"));
    feld->setGeometry(8, 370, 584, 22);
    auto* leiste = new platform::ui::StatusBar(inhalt);
    leiste->setGeometry(0, 400, 600, 22);
    form.resize(600, 430);
    platform::ui::InhaltRollbar(&form);
    platform::ui::InhaltRollbar(&form);
    form.show();
    QApplication::processEvents();
    auto* fläche = form.findChild<QScrollArea*>();
    ASSERT_TRUE(fläche);
    EXPECT_EQ(form.findChild<platform::ui::TextBox*>(QStringLiteral("txtUnten")), feld);
    EXPECT_EQ(form.findChildren<QScrollArea*>().size(), 1) << "a second call changes nothing";
    EXPECT_EQ(fläche->focusPolicy(), Qt::NoFocus);
    // As large as laid out: nothing scrolls, the bar lies across the bottom.
    EXPECT_FALSE(fläche->verticalScrollBar()->isVisible());
    EXPECT_FALSE(fläche->horizontalScrollBar()->isVisible());
    EXPECT_EQ(leiste->geometry().bottom(), form.centralWidget()->height() - 1);

    // Lower: the content scrolls, the window widens by the bar, the status bar stays in sight.
    form.resize(600, 250);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_TRUE(fläche->verticalScrollBar()->isVisible());
    EXPECT_FALSE(fläche->horizontalScrollBar()->isVisible());
    EXPECT_GT(form.width(), 600);
    EXPECT_EQ(leiste->geometry().bottom(), form.centralWidget()->height() - 1);
    EXPECT_TRUE(leiste->isVisible());
    // The lowest field comes into sight by scrolling.
    fläche->ensureWidgetVisible(feld);
    EXPECT_GT(fläche->verticalScrollBar()->value(), 0);
}

} // namespace
