// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui_frm_test.h"

#include "frm_test.h"
#include "platform/automation/automation_error.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/control_array.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/dir_list_box.h"
#include "platform/ui/drive_list_box.h"
#include "platform/ui/file_list_box.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/image.h"
#include "platform/ui/image_list.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/option_button.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/shape.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_box.h"
#include "platform/ui/timer.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/tree_view.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

using namespace platform::ui;

namespace
{

// Tests run outside an event loop, where a form waiting for its deferred delete would stay alive.
// Naming the event type delivers just these deletes, and the null receiver covers the waiting
// objects of the whole thread.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The search goes through the whole tree below the form and needs both the exact object name and
// the class T. A control of the right name built as another class counts as missing.
template <class T> bool has(QObject* form, const char* name)
{
    // Names such as "cmdSchließen" hold non-ASCII letters, so the bytes are read as UTF-8.
    return form->findChild<T*>(QString::fromUtf8(name)) != nullptr;
}

} // namespace

TEST(Form, LaedtJedesSteuerelementAusDerFormulardatei)
{
    FrmTest form;
    EXPECT_TRUE(has<Toolbar>(&form, "ToolObjekt"));
    EXPECT_TRUE(has<ImageList>(&form, "kalVORIImage"));
    EXPECT_TRUE(has<Frame>(&form, "fraObjekt"));
    EXPECT_TRUE(has<Label>(&form, "lblVorgabe"));
    EXPECT_TRUE(has<TextBox>(&form, "txtVorgabe"));
    EXPECT_TRUE(has<CommandButton>(&form, "cmdSchließen"));
    EXPECT_TRUE(has<ComboBox>(&form, "comKennung"));
    EXPECT_TRUE(has<CheckBox>(&form, "chkTest"));
    EXPECT_TRUE(has<OptionButton>(&form, "optArt_1"));
    EXPECT_TRUE(has<ListBox>(&form, "lstAuswahl"));
    EXPECT_TRUE(has<Grid>(&form, "grdNachrichten"));
    EXPECT_TRUE(has<TabControl>(&form, "sstBenutzer"));
    EXPECT_TRUE(has<StatusBar>(&form, "StatusBar"));
    EXPECT_TRUE(has<TreeView>(&form, "treSegmente"));
    EXPECT_TRUE(has<RichTextBox>(&form, "rtbText"));
    EXPECT_TRUE(has<DatePicker>(&form, "dtpDatum"));
    EXPECT_TRUE(has<ProgressBar>(&form, "prgFortschritt"));
    EXPECT_TRUE(has<Shape>(&form, "shpLogo_2"));
    EXPECT_TRUE(has<Image>(&form, "imgNotiz"));
    EXPECT_TRUE(has<ScrollBar>(&form, "scrVersion"));
    EXPECT_TRUE(has<Timer>(&form, "timPrüfen"));
    EXPECT_TRUE(has<DriveListBox>(&form, "drvLaufwerk"));
    EXPECT_TRUE(has<DirListBox>(&form, "dirOrdner"));
    EXPECT_TRUE(has<FileListBox>(&form, "filDateien"));
    EXPECT_TRUE(has<QAction>(&form, "mnuObjektÄndern"));
    // Properties from the form file arrive through the controls' own members.
    EXPECT_EQ(form.ui->txtVorgabe->Text(), QStringLiteral("Muster"));
    EXPECT_EQ(form.ui->comKennung->Style(), 2);
    EXPECT_TRUE(form.ui->txtBemerkung->MultiLine());
    EXPECT_EQ(form.ui->txtFeld_0->MaxLength(), 10);
    EXPECT_EQ(form.ui->ToolObjekt->ButtonCount(), 8);
    EXPECT_EQ(form.ui->StatusBar->PanelCount(), 3);
    EXPECT_EQ(form.ui->scrVersion->Min(), 16);
    EXPECT_EQ(form.ui->lblVorgabe->text(), QStringLiteral("Suche:"));
}

// The name is looked up without regard to case: "FRMTEST" finds the form called "frmTest". Unload
// takes the form out of the register at once, while the object itself lives until flushDeletes.
TEST(Form, RegisterFindetFormularNachNamenOhneGrossKlein)
{
    auto* form = new FrmTest();
    Load(form);
    EXPECT_EQ(form->log, QStringList {QStringLiteral("Load")});
    EXPECT_EQ(findForm(QStringLiteral("FRMTEST")), form);
    EXPECT_TRUE(Forms().contains(form));
    EXPECT_TRUE(Unload(form));
    EXPECT_EQ(findForm(QStringLiteral("frmTest")), nullptr);
    flushDeletes();
}

TEST(Form, AlleAusserDemHauptformularEntladen)
{
    auto* main = new FrmTest();
    // All three forms are of one class, so each needs a name of its own for findForm to tell them
    // apart.
    main->setObjectName(QStringLiteral("frmDialog"));
    auto* second = new FrmTest();
    second->setObjectName(QStringLiteral("frmVorgabe"));
    auto* third = new FrmTest();
    third->setObjectName(QStringLiteral("frmInfo"));
    for (Form* f : {static_cast<Form*>(main), static_cast<Form*>(second), static_cast<Form*>(third)})
        Load(f);
    unloadAllExcept(findForm(QStringLiteral("frmDialog")));
    // Checked before flushDeletes: the two unloaded forms have left the list although their
    // objects may still await deletion.
    EXPECT_EQ(Forms(), QList<Form*> {main});
    flushDeletes();
    Unload(main);
    flushDeletes();
    EXPECT_TRUE(Forms().isEmpty());
}

TEST(Form, QueryUnloadKannDasEntladenAbbrechen)
{
    auto* form = new FrmTest();
    form->Show();
    // A value other than 0 makes the form refuse. Unload then returns false, and the form stays
    // visible.
    form->cancelUnload = 1;
    EXPECT_FALSE(Unload(form));
    EXPECT_TRUE(form->isVisible());
    form->close(); // the user's close button asks with mode 0
    EXPECT_TRUE(form->isVisible());
    // mid(1) drops the first entry, logged before the two questions. Unload from code asks with
    // mode 1, close() with mode 0.
    EXPECT_EQ(form->log.mid(1), (QStringList {QStringLiteral("QueryUnload 1"), QStringLiteral("QueryUnload 0")}));
    // Without this reset the form would refuse again and stay registered for the tests that
    // follow.
    form->cancelUnload = 0;
    EXPECT_TRUE(Unload(form));
    EXPECT_FALSE(form->isVisible());
    flushDeletes();
}

TEST(Form, EntladenesFormularTicktNichtMehrBisEsGeloeschtIst)
{
    // Unloaded outside an event loop, the form lives on until the loop deletes it; its timers
    // stop at the unload, so no Tick runs the unloaded form's code in the meantime.
    auto* form = new FrmTest();
    Load(form);
    auto* timer = form->findChild<Timer*>(QStringLiteral("timPrüfen"));
    ASSERT_TRUE(timer);
    int ticks = 0;
    QObject::connect(timer, &Timer::Tick, [&] { ++ticks; });
    // The interval is tiny against the 50 ms waited below, so a timer still running after the
    // unload would show in the count.
    timer->setInterval(1);
    timer->setEnabled(true);
    // The QPointer turns null when the form is destroyed, which tells a form still waiting for its
    // delete from one already gone.
    const QPointer<FrmTest> bleibt(form);
    EXPECT_TRUE(Unload(form));
    QElapsedTimer uhr;
    uhr.start();
    // Called outside a running event loop, processEvents handles timers and other events but
    // leaves deferred deletes queued. The form therefore outlives this loop.
    while (uhr.elapsed() < 50)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_TRUE(bleibt); // still waiting for its deferred delete
    EXPECT_EQ(ticks, 0);
    flushDeletes();
    EXPECT_FALSE(bleibt);
}

// The first call creates and loads the form, the second returns the same object. It is unloaded at
// the end because other tests compare the whole list of forms.
TEST(Form, FormInstanceLaedtBeiBedarf)
{
    FrmTest* first = formInstance<FrmTest>();
    EXPECT_EQ(formInstance<FrmTest>(), first);
    EXPECT_TRUE(first->isLoaded());
    Unload(first);
    flushDeletes();
}

TEST(ControlArray, ElementNachNamenUndIndex)
{
    FrmTest form;
    // An element is found by array name, underscore and index: "txtFeld" with 1 is txtFeld_1.
    // Three elements from 0 give Count 3 and UBound 2.
    EXPECT_EQ(control<TextBox>(&form, QStringLiteral("txtFeld"), 1), form.ui->txtFeld_1);
    const ControlArray<TextBox> felder(&form, QStringLiteral("txtFeld"));
    EXPECT_EQ(felder.Count(), 3);
    EXPECT_EQ(felder.UBound(), 2);
    for (const auto& [index, box] : felder)
        box->setText(QString::number(index));
    EXPECT_EQ(form.ui->txtFeld_2->Text(), QStringLiteral("2"));
    // Caught by hand instead of with EXPECT_THROW, so that the error's number and text can be
    // checked. Index 3 is one past UBound.
    try {
        felder(3);
        ADD_FAILURE() << "kein Fehler";
    } catch (const platform::automation::AutomationError& e) {
        EXPECT_EQ(e.number(), 340);
        EXPECT_TRUE(e.description().contains(QStringLiteral("txtFeld(3)")));
    }
    // Element 0 exists but is a TextBox; asking for it as another class is an error too, not a
    // null pointer.
    EXPECT_THROW(control<ComboBox>(&form, QStringLiteral("txtFeld"), 0), platform::automation::AutomationError);
}

TEST(Form, KeyPreviewSiehtTastenVorDemSteuerelement)
{
    FrmTest form;
    form.setKeyPreview(true);
    // The form sees F5 first and swallows it, so code 116 appears in the form's log but not in the
    // text box's order.
    form.swallowKey = 116; // F5
    QStringList order;
    QObject::connect(form.ui->txtVorgabe, &TextBox::KeyDown, [&](int& code, int shift) {
        order << QStringLiteral("txtKeyDown %1 %2").arg(code).arg(shift);
    });
    // Keys go to the box's inner editor, the widget that takes the typing. With the modifier
    // given, keyClick also presses Shift itself, hence two entries for Shift+F3.
    QTest::keyClick(form.ui->txtVorgabe->editor(), Qt::Key_F3, Qt::ShiftModifier);
    QTest::keyClick(form.ui->txtVorgabe->editor(), Qt::Key_F5);
    // The Shift key itself comes first, as on the platform (code 16).
    EXPECT_EQ(form.log,
        (QStringList {QStringLiteral("FormKeyDown 16 1"),
            QStringLiteral("FormKeyDown 114 1"),
            QStringLiteral("FormKeyDown 116 0")}));
    EXPECT_EQ(order, (QStringList {QStringLiteral("txtKeyDown 16 1"), QStringLiteral("txtKeyDown 114 1")}));
}

TEST(Form, OhneKeyPreviewNurTastenDesFormulars)
{
    FrmTest form;
    QTest::keyClick(form.ui->txtVorgabe->editor(), Qt::Key_F3);
    // The form was never loaded, so its log has no "Load" entry either and must be entirely empty.
    EXPECT_TRUE(form.log.isEmpty());
}

TEST(Form, EnterKlicktStandardknopfEscapeDenAbbruchknopf)
{
    FrmTest form;
    form.Show();
    QApplication::setActiveWindow(&form);
    form.ui->txtVorgabe->SetFocus();
    // Until the window is active, focusWidget() may be null and the key clicks below would have no
    // target.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    int suchen = 0;
    int schliessen = 0;
    QObject::connect(form.ui->cmdSuchen, &CommandButton::Click, [&] { ++suchen; });
    QObject::connect(form.ui->cmdSchließen, &CommandButton::Click, [&] { ++schliessen; });
    // The focus is in the text box, not on a button, so each click counted must come from the form
    // passing the key on.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(suchen, 1);
    EXPECT_EQ(schliessen, 1);
}

TEST(Form, EnterFindetEinenStandardknopfDerVorOderNachDemZeigenEntsteht)
{
    // A form without a default or cancel button of its own gets one as a direct child before
    // it is shown (its Show walks the buttons) or while it is shown (its ChildPolished does).
    for (const bool nachDemZeigen : {false, true}) {
        SCOPED_TRACE(nachDemZeigen ? "nach dem Zeigen" : "vor dem Zeigen");
        Form form;
        form.resize(300, 200);
        auto* feld = new TextBox(&form);
        feld->setGeometry(10, 10, 100, 24);
        auto knopfAnlegen = [&form] {
            auto* knopf = new CommandButton(&form);
            knopf->setGeometry(10, 50, 100, 24);
            knopf->setDefault(true);
            // Qt does not show a child added to an already visible parent by itself; the round
            // after Show needs this call.
            knopf->show();
            return knopf;
        };
        CommandButton* knopf = nachDemZeigen ? nullptr : knopfAnlegen();
        form.Show();
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        if (nachDemZeigen) {
            // The button must exist before the connect below, as knopf is null until here in this
            // round.
            knopf = knopfAnlegen();
            QCoreApplication::processEvents();
        }
        int klicks = 0;
        QObject::connect(knopf, &CommandButton::Click, [&] { ++klicks; });
        // With the focus in the field, Enter reaches the button only as the form's default button,
        // not as the focused one.
        feld->SetFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(klicks, 1);
    }
}
