// SPDX-License-Identifier: GPL-3.0-or-later
// The widgets' accessibility interfaces wait for an assistive technology.
#include "platform/ui/command_button.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/zugaenglichkeit.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>

#include <gtest/gtest.h>

#include <string>

namespace
{

using platform::ui::CommandButton;
using platform::ui::Form;
using platform::ui::Label;

/// What an assistive technology reads of a widget: role and name, or "ungültig".
std::string gelesen(QObject* w)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    if (!i || !i->isValid())
        return "ungültig";
    return std::to_string(int(i->role())) + ' ' + i->text(QAccessible::Name).toStdString();
}

std::string rolle(QAccessible::Role r, const char* name)
{
    return std::to_string(int(r)) + ' ' + name;
}

/// The technology's announcements, as the platform makes them; inactive again at the end.
struct Technik
{
    Technik() { QAccessible::setActive(true); }
    ~Technik() { QAccessible::setActive(false); }
    Technik(const Technik&) = delete;
    Technik& operator=(const Technik&) = delete;
};

TEST(Zugänglichkeit, SchnittstellenEntstehenWennEineTechnikAktivWird)
{
    ASSERT_FALSE(QAccessible::isActive()) << "the test runs without an assistive technology";
    Form form;
    auto* lblName = new Label(&form);
    lblName->setCaption(QStringLiteral("Name:"));
    auto* cmdOk = new CommandButton(&form);
    cmdOk->setCaption(QStringLiteral("OK"));
    form.show();
    // Shown and captioned, announced to no one: the stand-ins only.
    for (QObject* w : {static_cast<QObject*>(&form), static_cast<QObject*>(lblName), static_cast<QObject*>(cmdOk)}) {
        SCOPED_TRACE(w->metaObject()->className());
        EXPECT_TRUE(platform::ui::ZugänglichkeitZurückgestellt(w));
        EXPECT_EQ(gelesen(w), "ungültig");
    }
    {
        const Technik technik;
        // The widgets built before read as Qt's own interfaces describe them.
        EXPECT_FALSE(platform::ui::ZugänglichkeitZurückgestellt(lblName));
        EXPECT_FALSE(platform::ui::ZugänglichkeitZurückgestellt(cmdOk));
        EXPECT_EQ(gelesen(lblName), rolle(QAccessible::StaticText, "Name:"));
        EXPECT_EQ(gelesen(cmdOk), rolle(QAccessible::Button, "OK"));
        QAccessibleInterface* knopf = QAccessible::queryAccessibleInterface(cmdOk);
        ASSERT_TRUE(knopf && knopf->parent());
        EXPECT_EQ(knopf->parent()->object(), &form);
        // One built while it is active, with a caption changed then.
        auto* cmdAbbrechen = new CommandButton(&form);
        cmdAbbrechen->setCaption(QStringLiteral("Abbrechen"));
        cmdAbbrechen->show();
        cmdAbbrechen->setCaption(QStringLiteral("Schließen"));
        EXPECT_FALSE(platform::ui::ZugänglichkeitZurückgestellt(cmdAbbrechen));
        EXPECT_EQ(gelesen(cmdAbbrechen), rolle(QAccessible::Button, "Schließen"));
    }
    // Inactive again: widgets built from now on wait once more.
    auto* lblOrt = new Label(&form);
    lblOrt->setCaption(QStringLiteral("Ort:"));
    lblOrt->show();
    EXPECT_TRUE(platform::ui::ZugänglichkeitZurückgestellt(lblOrt));
    delete lblOrt;
    EXPECT_FALSE(platform::ui::ZugänglichkeitZurückgestellt(lblOrt)) << "dropped with its widget";
}

} // namespace
