// SPDX-License-Identifier: GPL-3.0-or-later
// German names with umlauts in C++ identifiers, moc's signals, slots and properties, and the
// object names of Designer forms.
#include "ui_umlaut_probe.h"

#include "umlaut_probe.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(Umlaute, GermanMembersBesideAsciiSignalsAndProperties)
{
    UmlautProbe probe;
    QSignalSpy spy(&probe, &UmlautProbe::GroesseGeaendert);
    EXPECT_TRUE(probe.setProperty("Groesse", 5));
    EXPECT_EQ(probe.Größe(), 5);
    EXPECT_EQ(spy.count(), 1);
    // A German member connected by function pointer, no slot needed.
    QObject::connect(&probe, &UmlautProbe::GroesseGeaendert, &probe, &UmlautProbe::ObjektÖffnen);
    probe.setGröße(6);
    EXPECT_EQ(probe.m_geöffnet, 1);
}

TEST(Umlaute, UicKeepsObjectNames)
{
    QWidget form;
    Ui::frmUmlautPrüfung ui;
    ui.setupUi(&form);
    EXPECT_EQ(form.objectName(), QStringLiteral("frmUmlautPrüfung"));
    EXPECT_EQ(ui.txtGröße->objectName(), QStringLiteral("txtGröße"));
    EXPECT_EQ(form.findChild<QPushButton*>(QStringLiteral("cmdÖffnen")), ui.cmdÖffnen);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Prüfung der Umlaute im Tessaro Server"));
}
