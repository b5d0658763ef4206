// SPDX-License-Identifier: GPL-3.0-or-later
// A form taller than the screen scrolls its controls; one that fits is left as it is; the look at
// a window finds controls that no scrolling reaches.
#include "platform/ui/bildschirmfoto.h"
#include "platform/ui/fenster_rahmen.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/inhalt_rollen.h"
#include "platform/ui/text_box.h"
#include "platform/ui/toolbar.h"

#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace
{

using platform::ui::Form;
using platform::ui::Frame;
using platform::ui::TextBox;
using platform::ui::Toolbar;

// The tests' screen, 1280 by 800 with the frames a window system adds (read by the test main).
[[maybe_unused]] const bool bildschirm = [] {
    qputenv("TESSARO_BILDSCHIRM_DATEI", TESSARO_TEST_BILDSCHIRM);
    return true;
}();

template <class T> T* neu(QWidget* eltern, const char* name, QRect ort)
{
    auto* w = new T(eltern);
    w->setObjectName(QString::fromUtf8(name));
    w->setGeometry(ort);
    return w;
}

/// A form as the form files build them: a toolbar across the top, a box at its top, a frame,
/// and a box at `unten` pixels from the top, all at fixed places in the central widget.
struct Formular
{
    explicit Formular(QSize größe, int unten)
        : form(std::make_unique<Form>())
    {
        auto* mitte = new QWidget(form.get());
        mitte->setObjectName(QStringLiteral("centralwidget"));
        form->setCentralWidget(mitte);
        leiste = neu<Toolbar>(mitte, "ToolObjekt", {0, 0, größe.width(), 28});
        leiste->setAlign(1);
        txtOben = neu<TextBox>(mitte, "txtOben", {20, 40, 200, 22});
        fraMitte = neu<Frame>(mitte, "fraMitte", {10, 80, größe.width() - 20, unten - 100});
        fraMitte->setCaption(QStringLiteral("Angaben"));
        txtUnten = neu<TextBox>(mitte, "txtUnten", {20, unten, 200, 22});
        form->resize(größe);
    }
    void zeigen()
    {
        form->Show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        // The window is placed again once the window system has given it its frame.
        QTest::qWait(20);
    }
    /// Wholly in the window's part where the content shows: not under the toolbar or a scroll bar.
    bool ganzZuSehen(const QWidget* w) const
    {
        QRect band = form->rect().adjusted(0, leiste->height(), 0, 0);
        if (const QScrollBar* b = form->rollen()->senkrecht(); b && b->isVisible())
            band.setRight(b->x() - 1);
        if (const QScrollBar* b = form->rollen()->waagerecht(); b && b->isVisible())
            band.setBottom(b->y() - 1);
        return band.contains(QRect(w->mapTo(form.get(), QPoint(0, 0)), w->size()));
    }

    std::unique_ptr<Form> form;
    Toolbar* leiste = nullptr;
    TextBox* txtOben = nullptr;
    Frame* fraMitte = nullptr;
    TextBox* txtUnten = nullptr;
};

void rad(QWidget* ziel, int winkel)
{
    const QPointF ort(ziel->width() / 2.0, ziel->height() / 2.0);
    QWheelEvent ereignis(ort,
        ziel->mapToGlobal(ort),
        QPoint(),
        QPoint(0, winkel),
        Qt::NoButton,
        Qt::NoModifier,
        Qt::NoScrollPhase,
        false);
    QApplication::sendEvent(ziel, &ereignis);
}

TEST(InhaltRollen, ZuHoheFormRolltZuJedemFeld)
{
    platform::ui::FensterImmerAufBildschirm();
    const QRect bereich = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(bereich.size(), QSize(1280, 800));
    Formular f({600, 1000}, 900);
    f.zeigen();
    EXPECT_TRUE(bereich.contains(f.form->frameGeometry()));
    const QScrollBar* senkrecht = f.form->rollen()->senkrecht();
    ASSERT_NE(senkrecht, nullptr);
    EXPECT_TRUE(senkrecht->isVisible());
    // Widened by the bar: the controls keep their width, no horizontal bar.
    EXPECT_FALSE(f.form->rollen()->waagerecht()->isVisible());
    EXPECT_EQ(f.form->width(), 600 + senkrecht->width());
    EXPECT_TRUE(f.ganzZuSehen(f.txtOben));
    EXPECT_FALSE(f.ganzZuSehen(f.txtUnten));
    EXPECT_TRUE(platform::ui::FensterPrüfen(f.form.get()).filter(QStringLiteral("außerhalb des Fensters")).isEmpty());

    // Tab into the box out of view scrolls it in; the controls keep their places.
    f.txtOben->setFocus();
    QTest::keyClick(f.txtOben, Qt::Key_Tab);
    ASSERT_TRUE(f.txtUnten->isAncestorOf(QApplication::focusWidget()));
    EXPECT_TRUE(f.ganzZuSehen(f.txtUnten));
    EXPECT_EQ(f.txtUnten->geometry().topLeft(), QPoint(20, 900));
    EXPECT_EQ(senkrecht->value(), f.form->rollen()->versatz().y());
    EXPECT_GT(senkrecht->value(), 0);
    // The toolbar stays at the top of the window.
    EXPECT_EQ(f.leiste->mapTo(f.form.get(), QPoint(0, 0)), QPoint(0, 0));

    // The wheel over the form's free area (where a frame, which does not take it, hands it on)
    // scrolls back up, and down again.
    rad(f.form->centralWidget(), 120 * 40);
    EXPECT_EQ(f.form->rollen()->versatz(), QPoint(0, 0));
    EXPECT_TRUE(f.ganzZuSehen(f.txtOben));
    rad(f.form->centralWidget(), -120 * 40);
    EXPECT_TRUE(f.ganzZuSehen(f.txtUnten));
    EXPECT_EQ(senkrecht->value(), senkrecht->maximum());

    // Large enough again: no bar, the central widget as the window's layout puts it.
    f.form->resize(700, 1000);
    EXPECT_FALSE(senkrecht->isVisible());
    EXPECT_EQ(f.form->centralWidget()->geometry(), f.form->rect());
    EXPECT_TRUE(f.ganzZuSehen(f.txtUnten));
}

TEST(InhaltRollen, PassendeFormBleibtWieSieIst)
{
    Formular f({600, 500}, 400);
    // Put below the window by the program, to be out of sight.
    auto* versteckt = neu<TextBox>(f.form->centralWidget(), "txtVersteckt", {20, 700, 100, 22});
    f.zeigen();
    EXPECT_EQ(f.form->size(), QSize(600, 500));
    EXPECT_EQ(f.form->rollen()->senkrecht(), nullptr);
    EXPECT_EQ(f.form->centralWidget()->geometry(), QRect(0, 0, 600, 500));
    EXPECT_EQ(platform::ui::FensterPrüfen(f.form.get()).filter(QStringLiteral("außerhalb des Fensters")),
        QStringList(QStringLiteral("außerhalb des Fensters: txtVersteckt")));

    // Made lower by the user (through the window system) it scrolls as far as it reached before.
    f.form->windowHandle()->resize(600, 300);
    QTest::qWait(1);
    ASSERT_EQ(f.form->height(), 300);
    QScrollBar* senkrecht = f.form->rollen()->senkrecht();
    ASSERT_NE(senkrecht, nullptr);
    EXPECT_TRUE(senkrecht->isVisible());
    // The frame reaches under the vertical bar: a horizontal one as well.
    EXPECT_TRUE(f.form->rollen()->waagerecht()->isVisible());
    f.txtUnten->setFocus();
    EXPECT_TRUE(f.ganzZuSehen(f.txtUnten));
    senkrecht->setValue(senkrecht->maximum());
    // At the end the form's bottom as it was made is just above the horizontal bar.
    EXPECT_EQ(
        f.form->centralWidget()->mapTo(f.form.get(), QPoint(0, 499)).y(), f.form->rollen()->waagerecht()->y() - 1);
    EXPECT_FALSE(f.ganzZuSehen(versteckt));

    // As large as before: as before.
    f.form->windowHandle()->resize(600, 500);
    QTest::qWait(1);
    EXPECT_TRUE(senkrecht->isHidden());
    EXPECT_TRUE(f.form->rollen()->waagerecht()->isHidden());
    EXPECT_EQ(f.form->centralWidget()->geometry(), QRect(0, 0, 600, 500));
}

TEST(InhaltRollen, PrüfungFindetUnerreichbareFelder)
{
    // A window that does not scroll: what lies past its edges cannot be reached.
    QWidget fenster;
    fenster.resize(300, 200);
    neu<TextBox>(&fenster, "txtDa", {20, 20, 100, 22});
    neu<TextBox>(&fenster, "txtDraussen", {20, 250, 100, 22});
    auto* halb = neu<Frame>(&fenster, "fraHalb", {10, 150, 200, 100});
    neu<TextBox>(halb, "txtImHalben", {10, 60, 100, 22});
    fenster.show();
    const QStringList befund = platform::ui::FensterPrüfen(&fenster).filter(QStringLiteral("außerhalb des Fensters"));
    EXPECT_EQ(befund,
        QStringList({QStringLiteral("außerhalb des Fensters: txtDraussen"),
            QStringLiteral("außerhalb des Fensters: fraHalb")}));
}

TEST(InhaltRollen, BildschirmBildZeigtKeinenTitelÜberDenRahmenHinaus)
{
    // A window at the screen's top edge whose frame strip is lower than a line of text: the
    // picture shows the frame and the window, and no caption spilling over either.
    QWidget fenster;
    fenster.setWindowTitle(QStringLiteral("Daten Leistungserbringer Häusliche Krankenpflege (SLLA14 Typ C)"));
    QPalette farben = fenster.palette();
    farben.setColor(QPalette::Window, QColor(0x20, 0x60, 0x20));
    fenster.setPalette(farben);
    fenster.setAutoFillBackground(true);
    fenster.resize(700, 300);
    fenster.move(0, 0);
    fenster.show();
    platform::ui::FensterAufBildschirm(&fenster);
    QCoreApplication::processEvents();
    const QRect rahmen = fenster.frameGeometry();
    ASSERT_LT(fenster.geometry().top() - rahmen.top(), QFontMetrics(QApplication::font()).height());
    const QImage bild = platform::ui::BildschirmBild();
    int hell = 0;
    for (int y = std::max(0, rahmen.top()); y <= rahmen.bottom() && y < bild.height(); ++y)
        for (int x = std::max(0, rahmen.left()); x <= rahmen.right() && x < bild.width(); ++x)
            hell += qGray(bild.pixel(x, y)) > 0xc0 ? 1 : 0;
    EXPECT_EQ(hell, 0);
}

} // namespace
