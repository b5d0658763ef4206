// SPDX-License-Identifier: GPL-3.0-or-later
// The interruption form opens wholly on a screen of 1280 by 800 pixels, with the frames a window
// system adds, placed as the program's start places every window, and stays there when it is
// moved or grows once it is shown.
#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/rehab_xml/tests/reha_dialog_test.h"
#include "dialogs/rehabilitation/unt_kv1/frm_dialog.h"
#include "platform/ui/fenster_rahmen.h"

#include <QCoreApplication>
#include <QScreen>

namespace
{

// Read by the test main before the application is built.
[[maybe_unused]] const bool bildschirm = [] {
    qputenv("TESSARO_BILDSCHIRM_DATEI", TESSARO_TEST_BILDSCHIRM);
    return true;
}();

class UNTKV1Fensterplatz : public rehatest::RehaDialogTest<unt::frmDialog, Ui::frmDialog>
{
protected:
    void liegtAufDemBildschirm(const char* was)
    {
        const QRect bereich = form->screen()->availableGeometry();
        const QRect rahmen = form->frameGeometry();
        EXPECT_TRUE(bereich.contains(rahmen))
            << was << ": " << rahmen.x() << "," << rahmen.y() << " " << rahmen.width() << "x" << rahmen.height();
        EXPECT_GT(rahmen.top(), form->geometry().top() - 100) << was;
    }
};

TEST_F(UNTKV1Fensterplatz, FormLiegtMitTitelleisteGanzAufDemBildschirm)
{
    platform::ui::FensterImmerAufBildschirm();
    öffnen(nachricht("UNT_KV11"));
    ASSERT_TRUE(form);
    QCoreApplication::processEvents();
    ASSERT_EQ(form->screen()->geometry().size(), QSize(1280, 800));
    liegtAufDemBildschirm("opened");
    const QRect bereich = form->screen()->availableGeometry();
    // Placed by the program above the screen, and grown below it.
    form->move(bereich.left() + 40, bereich.top() - 80);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    liegtAufDemBildschirm("moved above the screen");
    form->resize(form->width(), bereich.height() + 200);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    liegtAufDemBildschirm("grown below the screen");
    bild(QStringLiteral("unt_kv1_1280x800"));
}

} // namespace
