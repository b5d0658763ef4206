// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/label.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace
{

// Holds the size hints of platform::ui::Label against QLabel's own, both measured on the same
// object, so font, margins and text are identical on either side. The first test walks a table of
// cases and applies each setup to a new label before setting its text. The second keeps one label
// and changes it step by step, comparing after every change. The expected sizes come from Qt at
// run time, so no pixel number here depends on the fonts or style of the machine.
struct Fall
{
    // Printed only when a comparison fails, to tell which case it was.
    const char* name;
    QString text;
    // Takes a QLabel&, so non-virtual setters such as setAlignment resolve to QLabel's even if
    // Label has members of the same name.
    std::function<void(QLabel&)> einrichten;
};

} // namespace

TEST(LabelGröße, GibtDieGrößenVonQLabel)
{
    // Each case: both hints are the ones QLabel measures for the same label.
    QFont fett;
    fett.setBold(true);
    fett.setPointSize(11);
    const QList<Fall> fälle = {
        {"links", QStringLiteral("Leistungserbringer-IK:"), [](QLabel&) {}},
        {"rechts", QStringLiteral("Betrag"), [](QLabel& l) { l.setAlignment(Qt::AlignRight | Qt::AlignTop); }},
        {"mitte", QStringLiteral("Zentriert"), [](QLabel& l) { l.setAlignment(Qt::AlignHCenter | Qt::AlignTop); }},
        {"rand und einzug", QStringLiteral("Rand"), [](QLabel& l) { l.setMargin(3), l.setIndent(5); }},
        {"rahmen",
            QStringLiteral("Gerahmt"),
            [](QLabel& l) { l.setFrameStyle(QFrame::Box | QFrame::Plain), l.setLineWidth(2); }},
        {"rahmen mit einzug",
            QStringLiteral("Gerahmt"),
            [](QLabel& l) { l.setFrameStyle(QFrame::Panel | QFrame::Sunken), l.setIndent(4); }},
        {"ränder", QStringLiteral("Ränder"), [](QLabel& l) { l.setContentsMargins(2, 4, 6, 8); }},
        {"mindestbreite", QStringLiteral("kurz"), [](QLabel& l) { l.setMinimumWidth(150); }},
        {"mindesthöhe", QStringLiteral("kurz"), [](QLabel& l) { l.setMinimumHeight(40); }},
        {"fett", QStringLiteral("Überschrift"), [fett](QLabel& l) { l.setFont(fett); }},
        {"von rechts", QStringLiteral("\u05e9\u05dc\u05d5\u05dd"), [](QLabel&) {}},
        {"zwei zeilen", QStringLiteral("erste\nzweite"), [](QLabel&) {}},
        {"umbruch",
            QStringLiteral("ein langer Text, der umbrochen werden darf"),
            [](QLabel& l) { l.setWordWrap(true); }},
        {"reicher text", QStringLiteral("<b>fett</b> und nicht"), [](QLabel&) {}},
        {"wählbar",
            QStringLiteral("wählbarer Text"),
            [](QLabel& l) { l.setTextInteractionFlags(Qt::TextSelectableByMouse); }},
        {"zeichen &", QStringLiteral("A & B"), [](QLabel&) {}},
        {"tabulator", QStringLiteral("Betrag\tEUR"), [](QLabel&) {}},
        {"tabulator rechts",
            QStringLiteral("Betrag\tEUR"),
            [](QLabel& l) { l.setAlignment(Qt::AlignRight | Qt::AlignTop); }},
        {"zugriffstaste", QStringLiteral("&Name"), [](QLabel& l) { l.setBuddy(l.parentWidget()); }},
    };
    for (const Fall& fall : fälle) {
        QWidget fenster;
        // Declared after its parent, so it is destroyed first and leaves the parent's child list;
        // the other way round the parent would delete an object on the stack. The access key case
        // also uses this parent as its buddy.
        platform::ui::Label label(&fenster);
        fall.einrichten(label);
        label.setText(fall.text);
        // The qualified call switches off virtual dispatch: the right side runs QLabel's code on
        // this very label, the left side whatever Label provides.
        EXPECT_EQ(label.sizeHint(), label.QLabel::sizeHint()) << fall.name;
        EXPECT_EQ(label.minimumSizeHint(), label.QLabel::minimumSizeHint()) << fall.name;
    }
}

TEST(LabelGröße, MisstNachEinerÄnderungNeu)
{
    platform::ui::Label label;
    // Changes add up on the one label, and each comparison also asks for both hints. A size
    // remembered from one step and not dropped at the next change would therefore differ from
    // QLabel's here.
    const auto gleich = [&label](const std::function<void(QLabel&)>& ändern) {
        ändern(label);
        EXPECT_EQ(label.sizeHint(), label.QLabel::sizeHint());
        EXPECT_EQ(label.minimumSizeHint(), label.QLabel::minimumSizeHint());
    };
    gleich([](QLabel& l) { l.setText(QStringLiteral("kurz")); });
    gleich([](QLabel& l) { l.setText(QStringLiteral("ein längerer Text")); });
    gleich([](QLabel& l) {
        QFont f = l.font();
        f.setPointSize(f.pointSize() + 4);
        l.setFont(f);
    });
    gleich([](QLabel& l) { l.setMargin(6); });
    gleich([](QLabel& l) { l.setContentsMargins(1, 2, 3, 4); });
    gleich([](QLabel& l) { l.setMinimumWidth(300); });
    gleich([](QLabel& l) { l.setAlignment(Qt::AlignRight | Qt::AlignTop); });
    // Wrapping comes last and so is measured together with the larger font, margins, minimum width
    // and alignment set before.
    gleich([](QLabel& l) { l.setWordWrap(true); });
}
