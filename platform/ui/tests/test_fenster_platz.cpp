// SPDX-License-Identifier: GPL-3.0-or-later
// Windows placed wholly on the screen's free area.
#include "platform/ui/fenster_rahmen.h"
#include "platform/ui/form.h"
#include "platform/ui/inhalt_rollen.h"
#include "platform/ui/label.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

#include <gtest/gtest.h>

namespace
{

QRect bereich()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

TEST(FensterPlatz, FensterLiegtGanzAufDemBildschirm)
{
    const QRect b = bereich();
    struct Fall
    {
        QRect vorher;
        QSize mindestens;
        QRect nachher;
    };
    const Fall fälle[] = {
        // Larger than the screen: as large as the screen, at its corner.
        {{b.x() + 50, b.y() + 50, b.width() + 480, b.height() + 300}, {}, b},
        // Reaching past the right and bottom edges: moved in, size kept.
        {{b.right() - 100, b.bottom() - 50, 400, 300}, {}, {b.right() + 1 - 400, b.bottom() + 1 - 300, 400, 300}},
        // Above and left of the screen: moved in.
        {{b.x() - 40, b.y() - 30, 200, 100}, {}, {b.x(), b.y(), 200, 100}},
        // Already inside: untouched.
        {{b.x() + 10, b.y() + 20, 300, 200}, {}, {b.x() + 10, b.y() + 20, 300, 200}},
        // Its minimum is larger than the screen: the title bar stays on the screen.
        {{b.x() + 30, b.y() + 30, b.width() + 100, 100},
            {b.width() + 100, 100},
            {b.x(), b.y() + 30, b.width() + 100, 100}},
    };
    for (const Fall& f : fälle) {
        QMainWindow fenster;
        fenster.setMinimumSize(f.mindestens);
        fenster.setGeometry(f.vorher);
        platform::ui::FensterAufBildschirm(&fenster);
        EXPECT_EQ(fenster.geometry(), f.nachher) << f.vorher.x() << "," << f.vorher.y();
    }
}

TEST(FensterPlatz, JedesGezeigteFensterWirdPlatziert)
{
    platform::ui::FensterImmerAufBildschirm();
    const QRect b = bereich();
    QDialog dialog;
    dialog.setGeometry(b.right() - 50, b.bottom() - 50, 300, 200);
    dialog.show();
    EXPECT_TRUE(b.contains(dialog.frameGeometry())) << dialog.frameGeometry().x() << "," << dialog.frameGeometry().y();
}

// A window the program moves or makes larger once it is shown (a form that grows with what it
// shows, a position set after the start) is placed again: its frame, title bar included, stays on
// the screen.
TEST(FensterPlatz, VerschobenesUndVergrößertesFensterBleibtAufDemBildschirm)
{
    platform::ui::FensterImmerAufBildschirm();
    const QRect b = bereich();
    QMainWindow fenster;
    fenster.setWindowTitle(QStringLiteral("Unterbrechung"));
    fenster.setGeometry(b.x() + 40, b.y() + 40, 300, 200);
    fenster.show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(b.contains(fenster.frameGeometry()));
    struct Fall
    {
        const char* was;
        QRect neu;
    };
    const Fall fälle[] = {{"above the screen", {b.x() + 40, b.y() - 60, 300, 200}},
        {"left of it", {b.x() - 80, b.y() + 40, 300, 200}},
        {"grown below it", {b.x() + 40, b.bottom() - 100, 300, 400}},
        {"larger than it", {b.x() + 40, b.y() + 40, b.width() + 200, b.height() + 200}}};
    for (const Fall& f : fälle) {
        fenster.setGeometry(f.neu);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_TRUE(b.contains(fenster.frameGeometry()))
            << f.was << ": " << fenster.frameGeometry().x() << "," << fenster.frameGeometry().y() << " "
            << fenster.frameGeometry().width() << "x" << fenster.frameGeometry().height();
    }
}

// While the window system has not given a window its frame yet, the window is placed with room
// for a title bar: the frame it then gets lies on the screen.
TEST(FensterPlatz, RaumFürDieTitelleisteVorDemRahmen)
{
    const QRect b = bereich();
    QDialog dialog;
    dialog.setGeometry(b.x() + 20, b.y(), 300, 200);
    dialog.setAttribute(Qt::WA_WState_Visible, true);
    dialog.setAttribute(Qt::WA_Mapped, false);
    platform::ui::FensterAufBildschirm(&dialog);
    dialog.setAttribute(Qt::WA_WState_Visible, false);
    EXPECT_GE(dialog.geometry().top(), b.y() + dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight));
    EXPECT_EQ(dialog.geometry().left(), b.x() + 20) << "its border has room already";
}

// A form that fixed its size larger than the screen (a list form of 1180 x 780 on a screen of
// 800 lines with its title bar) gives way to the screen: its frame lies on it and its controls
// scroll, the lowest one still reached.
TEST(FensterPlatz, FesteFormGrößerAlsDerBildschirmRollt)
{
    platform::ui::FensterImmerAufBildschirm();
    const QRect b = bereich();
    platform::ui::Form form;
    auto* mitte = new QWidget(&form);
    form.setCentralWidget(mitte);
    auto* unten = new platform::ui::Label(mitte);
    unten->setCaption(QStringLiteral("Einlesen"));
    // At its right edge too: beside the vertical bar it fits only in a window made wider.
    unten->setGeometry(b.width() - 100 - 60, b.height() + 10, 55, 20);
    form.setFixedSize(b.width() - 100, b.height() + 40);
    form.show();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(b.contains(form.frameGeometry())) << form.frameGeometry().y() << " " << form.frameGeometry().height();
    ASSERT_NE(form.rollen(), nullptr);
    ASSERT_NE(form.rollen()->senkrecht(), nullptr);
    EXPECT_TRUE(form.rollen()->senkrecht()->isVisible());
    EXPECT_TRUE(!form.rollen()->waagerecht() || !form.rollen()->waagerecht()->isVisible())
        << "wider by the vertical bar, where the screen has room";
    form.rollen()->zeigen(unten);
    EXPECT_TRUE(QRect(QPoint(), form.size()).contains(QRect(unten->mapTo(&form, QPoint()), unten->size())));
}

} // namespace
