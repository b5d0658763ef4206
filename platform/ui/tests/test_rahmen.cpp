// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/frame.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

using platform::ui::Frame;

namespace
{

const QString RandlosBogen = QStringLiteral("QGroupBox { border: none; margin: 0; padding: 0; }");

/// A group box with a caption and a label in a layout, as the forms' inner frames are.
QGroupBox* gruppe(QWidget* eltern)
{
    auto* g = new QGroupBox(QStringLiteral("Innen"), eltern);
    g->setGeometry(10, 10, 180, 70);
    auto* l = new QVBoxLayout(g);
    l->addWidget(new QLabel(QStringLiteral("Text in der Gruppe"), g));
    return g;
}

QImage bild(QWidget& w)
{
    return w.grab().toImage();
}

} // namespace

TEST(Frame, OhneRandZeichnetNichtsUndLässtSeineSteuerelementeOhneStilbogen)
{
    // A borderless frame with controls but neither layout nor group box draws nothing of its
    // own, and its controls keep the program's style: a style sheet would only slow their polish
    // and paint.
    QWidget form;
    form.setFixedSize(220, 120);
    Frame rahmen(&form);
    rahmen.setGeometry(10, 10, 200, 100);
    rahmen.setCaption(QStringLiteral("Titel"));
    rahmen.setBorderStyle(0);
    auto* zeile = new QLineEdit(&rahmen);
    zeile->setGeometry(20, 60, 100, 24);
    form.show();
    const QImage mit = bild(form);
    EXPECT_TRUE(rahmen.styleSheet().isEmpty());
    EXPECT_FALSE(zeile->style()->inherits("QStyleSheetStyle"));
    // The frame's pixels are the form's: the same picture with the frame's controls alone.
    QWidget ohne;
    ohne.setFixedSize(220, 120);
    QWidget platz(&ohne);
    platz.setGeometry(10, 10, 200, 100);
    auto* zeile2 = new QLineEdit(&platz);
    zeile2->setGeometry(20, 60, 100, 24);
    ohne.show();
    EXPECT_EQ(mit, bild(ohne));
}

TEST(Frame, OhneRandNimmtGruppenDenRandWieSeinStilbogen)
{
    // A group box inside a borderless frame looks as the frame's style sheet has always drawn it,
    // whether it was there from the start, came in a control shown after the frame, or the frame
    // has a layout.
    struct Fall
    {
        const char* name;
        std::function<void(QWidget& halter, bool vorherZeigen)> bauen;
        bool nachDemZeigen;
    };
    const Fall fälle[] = {
        {"von Anfang an", [](QWidget& h, bool) { gruppe(&h); }, false},
        {"in einem später gezeigten Steuerelement",
            [](QWidget& h, bool) {
                auto* innen = new QWidget(&h);
                innen->setGeometry(0, 0, 200, 100);
                gruppe(innen);
                innen->show();
            },
            true},
        {"im Layout des Rahmens",
            [](QWidget& h, bool) {
                auto* l = new QVBoxLayout(&h);
                l->addWidget(new QLabel(QStringLiteral("Zeile im Rahmen"), &h));
            },
            false},
    };
    for (const Fall& fall : fälle) {
        // The style sheet as the frame had it from its construction on.
        QWidget vorbild;
        vorbild.setFixedSize(220, 120);
        QGroupBox bogen(&vorbild);
        bogen.setGeometry(10, 10, 200, 100);
        bogen.setFlat(true);
        bogen.setStyleSheet(RandlosBogen);
        fall.bauen(bogen, false);
        vorbild.show();

        QWidget form;
        form.setFixedSize(220, 120);
        Frame rahmen(&form);
        rahmen.setGeometry(10, 10, 200, 100);
        rahmen.setBorderStyle(0);
        if (fall.nachDemZeigen)
            form.show();
        fall.bauen(rahmen, true);
        form.show();
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_EQ(rahmen.contentsRect(), bogen.contentsRect()) << fall.name;
        EXPECT_EQ(bild(form), bild(vorbild)) << fall.name;
    }
}
