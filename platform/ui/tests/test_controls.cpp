// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui_frm_test.h"

#include "frm_test.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/oa_date.h"
#include "platform/os/hilfe.h"
#include "platform/ui/check_box.h"
#include "platform/ui/colors.h"
#include "platform/ui/control_array.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/grid.h"
#include "platform/ui/hilfe.h"
#include "platform/ui/image_list.h"
#include "platform/ui/menu_array.h"
#include "platform/ui/option_button.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/rtf.h"
#include "platform/ui/screen.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/testing/screenshot.h"
#include "platform/ui/tests/error_of.h"
#include "platform/ui/text_box.h"
#include "platform/ui/time_picker.h"
#include "platform/ui/timer.h"
#include "platform/ui/tree_view.h"
#include "testsupport/wait_until.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <functional>

using namespace platform::ui;
using platform::automation::Variant;

namespace
{

using platform::ui::testing::errorOf;

} // namespace

// The name is joined from base, underscore and index without any check of either: a negative index
// keeps its sign and an empty name leaves just "_3".
TEST(SteuerelementSuche, NameEinesFeldElements)
{
    // The smallest int is written as -2147483647 - 1 because 2147483648 does not fit an int, so a
    // minus sign before it would not give an int constant. Both ends of the range are in the
    // table.
    const struct
    {
        QString name;
        int index;
        QString erwartet;
    } fälle[] = {
        {QStringLiteral("txtFeld"), 0, QStringLiteral("txtFeld_0")},
        {QStringLiteral("txtFeld"), 12, QStringLiteral("txtFeld_12")},
        {QStringLiteral("shpLogo"), -1, QStringLiteral("shpLogo_-1")},
        {QStringLiteral("cmdÄndern"), 2147483647, QStringLiteral("cmdÄndern_2147483647")},
        {QStringLiteral("x"), -2147483647 - 1, QStringLiteral("x_-2147483648")},
        {QString(), 3, QStringLiteral("_3")},
    };
    for (const auto& f : fälle)
        EXPECT_EQ(arrayElementName(f.name, f.index), f.erwartet) << qPrintable(f.erwartet);
}

// Follows one widget through renaming, moving and replacing, with a search after each change.
// Every remembered answer must therefore be checked against the widget's present name and form
// before it is given again.
TEST(SteuerelementSuche, GemerktesGiltNurSolangeEsPasst)
{
    // Controls found by name are remembered per form; a remembered one that was deleted,
    // renamed or moved to another form is searched again.
    QWidget form;
    auto* rahmen = new QWidget(&form);
    // Lies one level below a direct child of the form, so the search has to go deeper than the
    // form's own children.
    auto* feld = new QWidget(rahmen);
    feld->setObjectName(QStringLiteral("txtFeld"));
    auto* aktion = new QAction(&form);
    aktion->setObjectName(QStringLiteral("mnuAktion"));
    EXPECT_EQ(platform::ui::findControl(&form, QStringLiteral("txtFeld")), feld);
    // The same question twice: the first answer comes from a search, the second may come from
    // memory, and both must be the same.
    EXPECT_EQ(platform::ui::findControl(&form, QStringLiteral("txtFeld")), feld);
    EXPECT_EQ(platform::ui::findControl(&form, QStringLiteral("mnuAktion")), aktion);
    EXPECT_EQ(platform::ui::findControl(&form, QStringLiteral("gibtEsNicht")), nullptr);

    feld->setObjectName(QStringLiteral("txtAnders"));
    EXPECT_EQ(platform::ui::findControl(&form, QStringLiteral("txtFeld")), nullptr);
    // Found at once after the renaming, as nobody had searched this name in vain before. A name
    // already missed is another matter, see the next test.
    EXPECT_EQ(platform::ui::findControl(&form, QStringLiteral("txtAnders")), feld);
    QWidget andere;
    // The widget keeps its name and stays alive, so just its place has changed. The old form must
    // drop it although the remembered pointer is still valid.
    feld->setParent(&andere);
    EXPECT_EQ(platform::ui::findControl(&form, QStringLiteral("txtAnders")), nullptr);
    EXPECT_EQ(platform::ui::findControl(&andere, QStringLiteral("txtAnders")), feld);
    auto* neu = new QWidget(rahmen);
    neu->setObjectName(QStringLiteral("txtAnders"));
    EXPECT_EQ(platform::ui::findControl(&form, QStringLiteral("txtAnders")), neu);
    // After this a remembered pointer would dangle. The search has to notice the deletion without
    // touching the widget.
    delete neu;
    EXPECT_EQ(platform::ui::findControl(&form, QStringLiteral("txtAnders")), nullptr);
    // A control created after a search that missed it is found.
    auto* später = new QWidget(&form);
    // The name is set after the constructor has already attached the widget to the form. Whatever
    // reacts to the new child sees it without its name, so it cannot decide at that moment whether
    // the child is the one missed.
    später->setObjectName(QStringLiteral("gibtEsNicht"));
    EXPECT_EQ(platform::ui::findControl(&form, QStringLiteral("gibtEsNicht")), später);
}

TEST(SteuerelementSuche, VergeblicheSucheGiltBisZurNächstenÄnderung)
{
    // A name searched in vain is answered from memory until a control is added anywhere on the
    // form, a subtree is moved onto it, or the event loop runs again.
    QWidget form;
    auto* rahmen = new QWidget(&form);
    auto* innen = new QWidget(rahmen);
    // The first round walks the form and finds nothing, the second asks for the same missing name
    // again.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(platform::ui::findControl(&form, QStringLiteral("txtNeu")), nullptr);
    // The parent is two levels below the form. Qt tells a new child's direct parent about it, not
    // the form, so a memory that watched the form alone would go on answering nullptr.
    auto* neu = new QWidget(innen);
    neu->setObjectName(QStringLiteral("txtNeu"));
    EXPECT_EQ(platform::ui::findControl(&form, QStringLiteral("txtNeu")), neu);

    EXPECT_EQ(platform::ui::findControl(&form, QStringLiteral("txtDraussen")), nullptr);
    QWidget draussen;
    auto* gebaut = new QWidget(&draussen);
    gebaut->setObjectName(QStringLiteral("txtDraussen"));
    EXPECT_EQ(platform::ui::findControl(&form, QStringLiteral("txtDraussen")), nullptr);
    // The widget had its name before it came to the form, so here moving it in is the one change
    // the search can go by.
    gebaut->setParent(innen);
    EXPECT_EQ(platform::ui::findControl(&form, QStringLiteral("txtDraussen")), gebaut);

    EXPECT_EQ(platform::ui::findControl(&form, QStringLiteral("txtUmbenannt")), nullptr);
    rahmen->setObjectName(QStringLiteral("txtUmbenannt"));
    // Renaming adds no child to the form, so the earlier miss for this name may stand until the
    // event loop has run. Without this line the search would not have to find rahmen yet.
    QCoreApplication::processEvents();
    EXPECT_EQ(platform::ui::findControl(&form, QStringLiteral("txtUmbenannt")), rahmen);

    // A widget of the name comes before an action of it, wherever each lies on the form.
    auto* aktion = new QAction(&form);
    aktion->setObjectName(QStringLiteral("cmdDoppelt"));
    EXPECT_EQ(platform::ui::findControl(&form, QStringLiteral("cmdDoppelt")), aktion);
    auto* tief = new QWidget(innen);
    tief->setObjectName(QStringLiteral("cmdDoppelt2"));
    auto* zweitesMal = new QAction(rahmen);
    zweitesMal->setObjectName(QStringLiteral("cmdDoppelt2"));
    // The action hangs higher up, on rahmen, and the widget deeper, in innen. The widget is still
    // the answer, so the kind of object counts before the depth.
    EXPECT_EQ(platform::ui::findControl(&form, QStringLiteral("cmdDoppelt2")), tief);

    // A miss on one form leaves another form's controls alone.
    QWidget zweite;
    auto* dort = new QWidget(&zweite);
    dort->setObjectName(QStringLiteral("txtDort"));
    // The miss is noted for the first form; the same name must then still be found on the second.
    EXPECT_EQ(platform::ui::findControl(&form, QStringLiteral("txtDort")), nullptr);
    EXPECT_EQ(platform::ui::findControl(&zweite, QStringLiteral("txtDort")), dort);
}

TEST(SteuerelementSuche, MehrereNamenWieEinzeln)
{
    // Several names in one walk answer as one search per name would: the first widget of a
    // name before its action, nullptr for a name the form lacks, and what changed since.
    QWidget form;
    auto* rahmen = new QWidget(&form);
    auto* innen = new QWidget(rahmen);
    auto* vorn = new QWidget(&form);
    vorn->setObjectName(QStringLiteral("txtVorn"));
    auto* aktion = new QAction(&form);
    aktion->setObjectName(QStringLiteral("cmdDoppelt"));
    auto* tief = new QWidget(innen);
    tief->setObjectName(QStringLiteral("cmdDoppelt"));
    auto* nurAktion = new QAction(rahmen);
    nurAktion->setObjectName(QStringLiteral("mnuNur"));
    auto* flach = new QWidget(rahmen);
    flach->setObjectName(QStringLiteral("txtZweimal"));
    auto* zweiter = new QWidget(innen);
    zweiter->setObjectName(QStringLiteral("txtZweimal"));
    const QStringList namen {QStringLiteral("txtVorn"),
        QStringLiteral("cmdDoppelt"),
        QStringLiteral("gibtEsNicht"),
        QStringLiteral("mnuNur"),
        QStringLiteral("txtZweimal")};
    // The answers stand in the order of the names asked, with nullptr holding the place of a
    // missing one. For txtZweimal the answer is flach, although innen, which contains zweiter, was
    // added to rahmen earlier: the direct children of a widget are looked at before anything
    // nested in them.
    const QObjectList erwartet {vorn, tief, nullptr, nurAktion, flach};
    // The first search of the form notes every name; the second is answered from memory.
    EXPECT_EQ(platform::ui::findControls(&form, namen), erwartet);
    EXPECT_EQ(platform::ui::findControls(&form, namen), erwartet);

    // Renamed since: the old name is gone, the new one is found, as findControl finds it.
    vorn->setObjectName(QStringLiteral("txtHinten"));
    // Both names were settled by the earlier walks or are new, and one call has to correct the
    // first and find the second.
    EXPECT_EQ(platform::ui::findControls(&form, {QStringLiteral("txtVorn"), QStringLiteral("txtHinten")}),
        (QObjectList {nullptr, vorn}));
    EXPECT_EQ(platform::ui::findControl(&form, QStringLiteral("txtHinten")), vorn);
    // A control added after a walk that missed its name is found; a missed name is remembered
    // for single searches too until then.
    EXPECT_EQ(platform::ui::findControls(&form, {QStringLiteral("txtSpäter")}), (QObjectList {nullptr}));
    EXPECT_EQ(platform::ui::findControl(&form, QStringLiteral("txtSpäter")), nullptr);
    auto* später = new QWidget(innen);
    später->setObjectName(QStringLiteral("txtSpäter"));
    EXPECT_EQ(platform::ui::findControls(&form, {QStringLiteral("txtSpäter"), QStringLiteral("gibtEsNicht")}),
        (QObjectList {später, nullptr}));
    // Takes the control away again right after it was found, so the remembered hit must turn back
    // into a miss.
    delete später;
    EXPECT_EQ(platform::ui::findControls(&form, {QStringLiteral("txtSpäter")}), (QObjectList {nullptr}));
    // No names give an empty result, not a list with an empty entry.
    EXPECT_TRUE(platform::ui::findControls(&form, {}).isEmpty());
}

TEST(Farben, LongWerteInBlauGruenRot)
{
    // Red sits in the lowest byte and blue in the third: F0, C0, C0 become 0xC0C0F0, and the
    // colour 1, 2, 3 becomes 0x030201. Read as the usual RRGGBB, red and blue would be swapped.
    EXPECT_EQ(RGB(0xF0, 0xC0, 0xC0), 0xC0C0F0);
    EXPECT_EQ(toQColor(0xC0C0FF), QColor(0xFF, 0xC0, 0xC0));
    EXPECT_EQ(fromQColor(QColor(1, 2, 3)), 0x030201);
    TextBox box;
    EXPECT_EQ(box.BackColor(), SystemColor::WindowBackground);
    box.setBackColor(0xC0C0FF);
    EXPECT_EQ(box.BackColor(), 0xC0C0FF);
    EXPECT_EQ(box.editor()->palette().color(QPalette::Base), QColor(0xFF, 0xC0, 0xC0));
    box.setBackColor(SystemColor::WindowBackground);
    // A system colour is returned as its constant and not as the shade it currently stands for.
    // The constant has the highest bit set, so as a qint32 it is negative, which code comparing
    // colours has to expect.
    EXPECT_EQ(box.BackColor(), qint32(0x80000005));
    CheckBox check;
    EXPECT_EQ(check.BackColor(), SystemColor::ButtonFace);
}

TEST(Farben, HintergrundJeSteuerelementUndWoErGezeigtWird)
{
    // Boxes with a window background start with it; the colour set shows on the widget that
    // paints it: a text box's editor (single- or multi-line, built for the colour), else the
    // control itself.
    TextBox einzeilig;
    TextBox mehrzeilig;
    mehrzeilig.setMultiLine(true);
    Grid tabelle;
    TimePicker uhrzeit;
    CheckBox haken;
    DatePicker datum;
    // The widget to look at is given as a function and not as a pointer, because a text box may
    // build its editor when the colour is set. A pointer taken while filling the table could name
    // the wrong widget or none.
    const struct
    {
        const char* name;
        QWidget* steuerelement;
        OleColor anfang;
        std::function<QWidget*()> zeigt;
    } fälle[] = {
        {"einzeilig", &einzeilig, SystemColor::WindowBackground, [&] { return einzeilig.editor(); }},
        {"mehrzeilig", &mehrzeilig, SystemColor::WindowBackground, [&] { return mehrzeilig.editor(); }},
        {"Tabelle", &tabelle, SystemColor::WindowBackground, [&] { return static_cast<QWidget*>(&tabelle); }},
        {"Uhrzeit", &uhrzeit, SystemColor::WindowBackground, [&] { return static_cast<QWidget*>(&uhrzeit); }},
        {"Haken", &haken, SystemColor::ButtonFace, [&] { return static_cast<QWidget*>(&haken); }},
        {"Datum", &datum, SystemColor::WindowBackground, [&] { return static_cast<QWidget*>(datum.editor()); }},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(BackColor(f.steuerelement), f.anfang);
        setBackColor(f.steuerelement, 0xC0C0FF);
        EXPECT_EQ(BackColor(f.steuerelement), 0xC0C0FF);
        EXPECT_EQ(f.zeigt()->palette().color(QPalette::Base), QColor(0xFF, 0xC0, 0xC0));
        // 0x0000FF is pure red, as red is the lowest byte. Background and text colour are read
        // from two palette roles, Base and Text, of the same widget.
        setForeColor(f.steuerelement, 0x0000FF);
        EXPECT_EQ(f.zeigt()->palette().color(QPalette::Text), QColor(0xFF, 0, 0));
    }
    EXPECT_TRUE(qobject_cast<QPlainTextEdit*>(mehrzeilig.editor()));
}

TEST(Farben, DieselbeFarbeNochmalÄndertNichts)
{
    // A box marked again with the colour it shows is left as it is (no new palette, no repaint);
    // another colour, or a palette changed otherwise, takes the colour again.
    struct Zähler : QObject
    {
        // Counts palette changes and paints together, since either would show that the colour was
        // applied again. Returning false lets the events pass on to the widget, which goes on
        // working as without the filter.
        int änderungen = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::PaletteChange || e->type() == QEvent::Paint)
                ++änderungen;
            return false;
        }
    } zähler;
    for (const bool mehrzeilig : {false, true}) {
        SCOPED_TRACE(mehrzeilig);
        TextBox box;
        box.setMultiLine(mehrzeilig);
        box.resize(120, 40);
        box.show();
        setBackColor(&box, 0xC0C0FF);
        // Lets the paints waiting from show() and from the first colour happen now, before
        // counting starts. Otherwise they would be counted against the second, equal colour.
        QCoreApplication::processEvents();
        // Fetched after the colour has been set, as the editor may be built for it.
        QWidget* editor = box.editor();
        editor->installEventFilter(&zähler);
        // A scroll area such as the multi-line editor paints its contents in its viewport, and
        // those paint events do not reach the editor itself. The single-line editor is none, and
        // the filter on the editor is enough.
        if (auto* fläche = qobject_cast<QAbstractScrollArea*>(editor))
            fläche->viewport()->installEventFilter(&zähler);
        zähler.änderungen = 0;
        setBackColor(&box, 0xC0C0FF);
        QCoreApplication::processEvents();
        EXPECT_EQ(zähler.änderungen, 0);
        setBackColor(&box, SystemColor::WindowBackground);
        QCoreApplication::processEvents();
        // Proves that the counter does see a change of colour; without it the zeros before and
        // after could come from a filter that receives nothing.
        EXPECT_GT(zähler.änderungen, 0);
        EXPECT_EQ(editor->palette().color(QPalette::Base), toQColor(SystemColor::WindowBackground));
        zähler.änderungen = 0;
        setBackColor(&box, SystemColor::WindowBackground);
        QCoreApplication::processEvents();
        EXPECT_EQ(zähler.änderungen, 0);
        // Changes the editor's palette behind the box's back. The colour set next equals the last
        // one set through the box, so comparing with the remembered colour alone would leave the
        // editor green; what the editor really shows has to count.
        QPalette anders = box.editor()->palette();
        anders.setColor(QPalette::Base, Qt::green);
        box.editor()->setPalette(anders);
        setBackColor(&box, SystemColor::WindowBackground);
        EXPECT_EQ(box.editor()->palette().color(QPalette::Base), toQColor(SystemColor::WindowBackground));
        editor->removeEventFilter(&zähler);
        if (auto* fläche = qobject_cast<QAbstractScrollArea*>(editor))
            fläche->viewport()->removeEventFilter(&zähler);
    }
}

TEST(Twips, FuenfzehnJePixel)
{
    EXPECT_EQ(Screen::TwipsPerPixelX(), 15);
    EXPECT_EQ(Screen::TwipsPerPixelY(), 15);
    TextBox box;
    // The arguments are left, top, width and height in twips. Divided by 15 they give 100, 20, 200
    // and 21 pixels, and multiplied back the box reports the values it was given.
    Move(&box, 1500, 300, 3000, 315);
    EXPECT_EQ(box.geometry(), QRect(100, 20, 200, 21));
    EXPECT_EQ(box.Left(), 1500);
    EXPECT_EQ(box.Width(), 3000);
}

TEST(Sanduhr, GuardStelltDenZeigerWiederHer)
{
    {
        // Lives in a block of its own so that its destructor runs before the checks below. Inside
        // the block the override cursor exists and may be dereferenced; after it overrideCursor()
        // is nullptr, so no cursor is left on Qt's stack.
        HourglassGuard busy;
        EXPECT_EQ(Screen::MousePointer(), Screen::Hourglass);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(Screen::MousePointer(), Screen::Default);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(CheckBox, ValueAusCodeLoestClickAus)
{
    CheckBox check;
    int clicks = 0;
    QObject::connect(&check, &CheckBox::Click, [&] { ++clicks; });
    check.setValue(1);
    // The same value again raises no Click, so three calls make two clicks: 0 to 1 and 1 to 2.
    check.setValue(1);
    check.setValue(2);
    EXPECT_EQ(check.Value(), 2);
    EXPECT_EQ(clicks, 2);
    // 0, 1 and 2 are the states of a box; 3 is refused with error 380.
    EXPECT_EQ(errorOf([&] { check.setValue(3); }), 380);
}

TEST(OptionButton, GruppeImSelbenContainer)
{
    FrmTest form;
    int clicks = 0;
    QObject::connect(form.ui->optArt_1, &OptionButton::Click, [&] { ++clicks; });
    form.ui->optArt_0->setValue(true);
    // Choosing the second button clears the first without any call on it. The counter hangs on the
    // second button alone, so clearing the first adds nothing to it.
    form.ui->optArt_1->setValue(true);
    EXPECT_FALSE(form.ui->optArt_0->Value());
    EXPECT_EQ(clicks, 1);
}

// This bar runs the other way round, with its smallest value at the bottom, so the arrow Qt calls
// a step down has to raise the value. From 15 it goes to 16 and back, and each of the three
// changes is reported once.
TEST(ScrollBar, MinUeberMaxSteigtMitDemOberenPfeil)
{
    FrmTest form;
    ScrollBar* version = form.ui->scrVersion;
    QList<int> changes;
    QObject::connect(version, &ScrollBar::Change, [&] { changes << version->Value(); });
    EXPECT_EQ(version->Value(), 1);
    version->setValue(15);
    version->triggerAction(QAbstractSlider::SliderSingleStepSub); // the upper arrow
    EXPECT_EQ(version->Value(), 16);
    version->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(changes, (QList<int> {15, 16, 15}));
    // One beyond the 16 reached above is outside the range and refused, even though Min is the
    // larger bound here.
    EXPECT_EQ(errorOf([&] { version->setValue(17); }), 380);
}

TEST(Timer, IntervallUndEnabled)
{
    Timer timer;
    int ticks = 0;
    QObject::connect(&timer, &Timer::Tick, [&] { ++ticks; });
    timer.setInterval(5);
    // Waits for two ticks, not one, so a timer that fires once and stops would fail.
    EXPECT_TRUE(testsupport::waitUntil([&] { return ticks >= 2; }));
    timer.setEnabled(false);
    // Taken after the timer was switched off. The 30 milliseconds that follow would hold about six
    // intervals of 5 if it were still running.
    const int stopped = ticks;
    QTest::qWait(30);
    EXPECT_EQ(ticks, stopped);
    timer.setTag(Variant(3));
    EXPECT_EQ(timer.Tag(), Variant(3));
}

TEST(DatePicker, LeerIstNull)
{
    DatePicker picker;
    int changes = 0;
    QObject::connect(&picker, &DatePicker::Change, [&] { ++changes; });
    // A picker nobody has set yet has no date and does not start with today's.
    EXPECT_TRUE(picker.Value().isNull());
    const Variant day = Variant::date(platform::automation::toOADate(QDate(2024, 3, 5)));
    picker.setValue(day);
    EXPECT_EQ(picker.Value(), day);
    EXPECT_EQ(picker.text(), QStringLiteral("05.03.2024"));
    QTest::keyClick(&picker, Qt::Key_Delete);
    EXPECT_TRUE(picker.Value().isNull());
    // One change comes from setValue and one from the Delete key. Asking for the value and setting
    // up raise none.
    EXPECT_EQ(changes, 2);
    // A text that is no date fails with 13, not with the 380 the other controls give for a number
    // out of range.
    EXPECT_EQ(errorOf([&] { picker.setValue(Variant(QStringLiteral("gestern"))); }), 13);
}

TEST(ProgressBar, WertAusserhalbGibtFehler380)
{
    ProgressBar bar;
    bar.setMax(10);
    bar.setValue(10);
    EXPECT_EQ(bar.Value(), 10);
    // The maximum itself is allowed, as the line with 10 shows; one more is refused.
    EXPECT_EQ(errorOf([&] { bar.setValue(11); }), 380);
}

namespace
{

/// Counts the paint events of the widget it filters.
struct Bildzähler : QObject
{
    int bilder = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        // The comparison adds 1 for a paint event and 0 for any other. Returning false passes the
        // event on, so counting does not stop the widget from painting.
        bilder += e->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

// A value set for later is drawn with the window's next paint: the window's other parts waiting
// to be drawn are not drawn with it.
TEST(ProgressBar, VorgemerkterWertMitDemNaechstenBild)
{
    QWidget fenster;
    auto* bar = new ProgressBar(&fenster);
    auto* nachbar = new QWidget(&fenster);
    // Moved down so the bar and its neighbour do not overlap; a paint of one then need not include
    // the other.
    nachbar->move(0, 40);
    bar->setMax(10);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    // Handles the paints left over from showing the window before the counters are attached, so
    // both start from a drawn window.
    QCoreApplication::processEvents();
    Bildzähler barBilder, nachbarBilder;
    bar->installEventFilter(&barBilder);
    nachbar->installEventFilter(&nachbarBilder);
    nachbar->update();
    // The new value can be read at once, while no paint has happened by the time the call returns.
    // The neighbour has an update pending here, and it must still be pending afterwards.
    bar->WertVormerken(5);
    EXPECT_EQ(bar->Value(), 5);
    EXPECT_EQ(barBilder.bilder, 0);
    EXPECT_EQ(nachbarBilder.bilder, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return barBilder.bilder > 0; }, 2000));
    // A value set for later is checked against the range right away and not when it is drawn, with
    // the same error as setValue.
    EXPECT_EQ(errorOf([&] { bar->WertVormerken(11); }), 380);
    // setValue draws the bar at once, and what else waits to be drawn.
    nachbar->update();
    bar->setValue(10);
    // No event loop runs between the update and this check, so the paint can have happened just
    // inside setValue. A caller who sets a value often pays for such a paint each time.
    EXPECT_GT(nachbarBilder.bilder, 0);
}

// A range set for later is drawn with the window's next paint too, also when it leaves the value
// outside and so empties the bar, which Qt draws at once.
TEST(ProgressBar, VorgemerkterBereichMitDemNaechstenBild)
{
    QWidget fenster;
    auto* bar = new ProgressBar(&fenster);
    auto* nachbar = new QWidget(&fenster);
    nachbar->move(0, 40);
    bar->setMax(10);
    bar->setValue(10);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    QCoreApplication::processEvents();
    Bildzähler barBilder, nachbarBilder;
    bar->installEventFilter(&barBilder);
    nachbar->installEventFilter(&nachbarBilder);
    nachbar->update();
    // The value 10 lies outside 0 to 5, so the bar is left without a value and reports one below
    // Min. The new bounds can be read at once, as a value set for later can.
    bar->BereichVormerken(0, 5);
    EXPECT_EQ(bar->Min(), 0);
    EXPECT_EQ(bar->Max(), 5);
    EXPECT_LT(bar->Value(), 0);
    EXPECT_EQ(barBilder.bilder, 0);
    EXPECT_EQ(nachbarBilder.bilder, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return barBilder.bilder > 0; }, 2000));
    // 5 fits the new range. The check therefore uses the bounds set for later and not those last
    // drawn.
    bar->WertVormerken(5);
    EXPECT_EQ(bar->Value(), 5);
}

// A value set for later and set back to the one drawn before the next paint leaves the drawn bar
// as it stands; one that differs is drawn. A paint of part of the bar draws the new value there
// only, so the whole bar is drawn after it.
TEST(ProgressBar, ZurückgesetzterVorgemerkterWertWirdNichtNeuGezeichnet)
{
    QWidget fenster;
    auto* bar = new ProgressBar(&fenster);
    bar->resize(200, 12);
    bar->setMax(10);
    bar->setValue(3);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    QCoreApplication::processEvents();
    Bildzähler barBilder;
    bar->installEventFilter(&barBilder);
    // Both calls come within one pass of the event loop. The bar still shows 3 when the second one
    // sets 3 again, so there is nothing to draw, and none must follow within 50 milliseconds.
    bar->WertVormerken(10);
    bar->WertVormerken(3);
    QTest::qWait(50);
    EXPECT_EQ(barBilder.bilder, 0);
    EXPECT_EQ(bar->Value(), 3);

    bar->WertVormerken(10);
    bar->WertVormerken(7);
    EXPECT_TRUE(QTest::qWaitFor([&] { return barBilder.bilder > 0; }, 2000));
    QTest::qWait(50);
    // Two values set before the paint make one paint, showing 7. The counts below build on this
    // number, so the test ends here if it is wrong.
    ASSERT_EQ(barBilder.bilder, 1);

    // 7 is drawn; a paint of a corner shows 2 there only.
    bar->WertVormerken(2);
    // repaint() draws at once and makes the count 2. If this corner of 4 by 4 pixels counted as
    // the whole bar, 2 would be taken as drawn and the rest would go on showing 7; the third paint
    // waited for below shows that it does not.
    bar->repaint(QRect(0, 0, 4, 4));
    EXPECT_EQ(barBilder.bilder, 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return barBilder.bilder > 2; }, 2000));
}

// The user types and pastes only up to the limit, a line end counting as CR LF; a text set by
// code is taken whole, and a typed character replacing a selection still goes in.
TEST(RichTextBox, GrenzeGiltFürTippenUndEinfügen)
{
    RichTextBox box;
    // Set by property name, as form code may do, and read back through the method: both must reach
    // the same limit.
    box.setProperty("MaxLength", 6);
    EXPECT_EQ(box.MaxLength(), 6);
    box.show();
    box.setFocus();
    QTest::keyClicks(&box, QStringLiteral("abc"));
    QTest::keyClick(&box, Qt::Key_Return);
    // "abc" takes three places and the line end two, so d is the sixth and last character to go
    // in; x, y and z are dropped.
    QTest::keyClicks(&box, QStringLiteral("dxyz"));
    EXPECT_EQ(box.Text(), QStringLiteral("abc\r\nd"));
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(box.Text(), QStringLiteral("abc\r\nd")) << "no room for a line end";
    // Positions count the line end as two as well: a, b and c are 0 to 2, CR and LF are 3 and 4,
    // and d is 5. Replacing d by E keeps the length at 6, so a full box must still accept the key.
    box.setSelStart(5);
    box.setSelLength(1);
    QTest::keyClick(&box, Qt::Key_E);
    EXPECT_EQ(box.Text(), QStringLiteral("abc\r\ne"));
    box.setText(QStringLiteral("ab"));
    // Puts the cursor behind "ab" so the pasted text is appended there.
    QTextCursor ende = box.textCursor();
    ende.movePosition(QTextCursor::End);
    box.setTextCursor(ende);
    QMimeData daten;
    // Four places are left after "ab": 1 takes one, the line end two and 2 the last, so 345 is cut
    // off. The single LF of the clipboard text arrives as CR LF.
    daten.setText(QStringLiteral("1\n2345"));
    box.insertFromMimeData(&daten);
    EXPECT_EQ(box.Text(), QStringLiteral("ab1\r\n2"));
    box.setText(QStringLiteral("länger als die Grenze"));
    EXPECT_EQ(box.Text(), QStringLiteral("länger als die Grenze"));
    // 0 means no limit: the text of 21 characters, already longer than the old limit of 6, takes
    // one more and has 22.
    box.setMaxLength(0);
    QTest::keyClicks(&box, QStringLiteral("!"));
    EXPECT_EQ(box.Text().size(), 22);
}

TEST(RichTextBox, RtfHinUndZurueck)
{
    RichTextBox box;
    box.setText(QStringLiteral("Größe {1}\r\nZweite\tZeile €"));
    const QString rtf = box.TextRTF();
    EXPECT_TRUE(rtf.startsWith(QStringLiteral("{\\rtf1")));
    // ö and ß are written as hexadecimal escapes, f6 and df. The braces of the text need a
    // backslash, because a bare brace would open or close an RTF group.
    EXPECT_TRUE(rtf.contains(QStringLiteral("Gr\\'f6\\'dfe \\{1\\}")));
    RichTextBox other;
    other.setTextRTF(rtf);
    EXPECT_EQ(other.Text(), box.Text());
    EXPECT_EQ(rtfToText(QStringLiteral("{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\*\\generator x;}\\b Fett\\b0 \\u8364? "
                                       "\\par zwei}")),
        QStringLiteral("Fett€ \r\nzwei"));
}

namespace platform::ui
{
// GoogleTest finds this by the namespace of RtfRun, so it must stand in platform::ui and not in
// the anonymous one. A failed comparison of runs then shows text and format, for example "kursiv"
// followed by kursiv, instead of raw bytes.
void PrintTo(const RtfRun& run, std::ostream* os)
{
    *os << '"' << run.text.toStdString() << '"' << (run.bold ? " fett" : "") << (run.italic ? " kursiv" : "")
        << (run.underline ? " unterstrichen" : "");
}
} // namespace platform::ui

TEST(RichTextBox, FettKursivUnterstrichenUeberstehenDenRundweg)
{
    // A report marks its bold lines: the formatting survives TextRTF and setTextRTF.
    const std::vector<RtfRun> soll {{QStringLiteral("F Befund\r\n"), true},
        {QStringLiteral("normal "), false},
        {QStringLiteral("kursiv"), false, true},
        {QStringLiteral(" und "), false},
        {QStringLiteral("unterstrichen"), false, false, true},
        {QStringLiteral(" Größe"), true, true, true}};
    RichTextBox box;
    int änderungen = 0;
    QObject::connect(&box, &RichTextBox::Change, [&] { ++änderungen; });
    box.setTextRTF(runsToRtf(soll));
    // Loading six runs counts as one change of the text, not as one per run.
    EXPECT_EQ(änderungen, 1);
    EXPECT_EQ(box.Text(), QStringLiteral("F Befund\r\nnormal kursiv und unterstrichen Größe"));
    box.setSelStart(0);
    box.setSelLength(1);
    EXPECT_TRUE(box.SelBold());
    // What is read back has the same borders between runs as what was written, not just the same
    // text.
    EXPECT_EQ(rtfToRuns(box.TextRTF()), soll);
    RichTextBox zweite;
    zweite.setTextRTF(box.TextRTF());
    // Written, read and written again, the RTF is the same text, so loading and saving a report
    // repeatedly does not let it grow or drift.
    EXPECT_EQ(zweite.TextRTF(), box.TextRTF());
    // Groups keep their format to themselves; \plain and \b0 end it.
    EXPECT_EQ(rtfToRuns(QStringLiteral("{\\rtf1 a{\\b b}c\\i d\\plain e\\ul f\\ul0 g}")),
        (std::vector<RtfRun> {{QStringLiteral("a")},
            {QStringLiteral("b"), true},
            {QStringLiteral("c")},
            {QStringLiteral("d"), false, true},
            {QStringLiteral("e")},
            {QStringLiteral("f"), false, false, true},
            {QStringLiteral("g")}}));
}

TEST(TreeView, KnotenNachSchluesselUndVerwandtschaft)
{
    TreeView tree;
    tree.Add(Variant::missing(), TreeView::Last, QStringLiteral("N"), QStringLiteral("Nachricht"));
    tree.Add(Variant(QStringLiteral("N")), TreeView::Child, QStringLiteral("FKT"), QStringLiteral("FKT"));
    // Next and Previous place a node beside the one named and under the same parent. INV goes
    // behind FKT and NAD before INV, so the children of N stand as FKT, NAD, INV.
    tree.Add(Variant(QStringLiteral("FKT")), TreeView::Next, QStringLiteral("INV"), QStringLiteral("INV"));
    tree.Add(Variant(QStringLiteral("INV")), TreeView::Previous, QStringLiteral("NAD"), QStringLiteral("NAD"));
    // The key was given as NAD: keys are found without regard to case.
    const TreeNode nad = tree.Nodes(QStringLiteral("nad"));
    EXPECT_EQ(nad.Parent().Key(), QStringLiteral("N"));
    EXPECT_EQ(nad.Next().Key(), QStringLiteral("INV"));
    EXPECT_EQ(tree.Nodes(QStringLiteral("N")).Children(), 3);
    // Numbers start at 1 and follow the order of adding, not the place in the tree. NAD came
    // fourth, though it stands second among the children.
    EXPECT_EQ(tree.Nodes(4).Key(), QStringLiteral("NAD"));
    tree.Nodes(QStringLiteral("N")).setExpanded(true);
    EXPECT_TRUE(tree.Nodes(1).Expanded());
    // Since case does not count, fkt collides with FKT and is refused with 35602; a key that does
    // not exist gives 35601.
    EXPECT_EQ(errorOf([&] { tree.Add(Variant::missing(), TreeView::Last, QStringLiteral("fkt")); }), 35602);
    EXPECT_EQ(errorOf([&] { tree.Nodes(QStringLiteral("UNB")); }), 35601);
    // Removing the root takes its three children along, which leaves a count of 0.
    tree.Remove(tree.Nodes(QStringLiteral("N")));
    EXPECT_EQ(tree.NodeCount(), 0);
}

TEST(StatusBar, PanelsNachPositionMitBild)
{
    FrmTest form;
    StatusBar* bar = form.ui->StatusBar;
    bar->Panels(1)->setText(QStringLiteral("Modus: Nachricht anzeigen"));
    bar->Panels(1)->setPicture(form.ui->kalVORIImage->ListImage(1));
    EXPECT_EQ(bar->Panels(1)->Text(), QStringLiteral("Modus: Nachricht anzeigen"));
    // A panel of style 6 shows the current date by itself. That is why the next check reads
    // shownText and not Text, the text set by code.
    EXPECT_EQ(bar->Panels(2)->Style(), 6);
    EXPECT_EQ(bar->Panels(2)->shownText(), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    // Panels are numbered from 1, and a number without a panel fails with 35600.
    EXPECT_EQ(errorOf([&] { bar->Panels(4); }), 35600);
    QFont bold = bar->font();
    bold.setBold(true);
    bar->setFont(bold);
    EXPECT_TRUE(bar->font().bold());
}

TEST(MenuArray, ElementeZurLaufzeitLaden)
{
    FrmTest form;
    MenuArray* anhang = MenuArray::of(&form, QStringLiteral("mnuAnhang"));
    // Asking again for the same form and name gives the same object, so handlers connected to it
    // also serve code that fetches it later.
    EXPECT_EQ(MenuArray::of(&form, QStringLiteral("mnuAnhang")), anhang);
    QList<int> clicked;
    QObject::connect(anhang, &MenuArray::Click, [&](int i) { clicked << i; });
    QAction* second = anhang->Load(1);
    second->setText(QStringLiteral("Anhang 1"));
    anhang->Load(2);
    // Element 0 comes from the form itself and counts as well: with 1 and 2 loaded there are
    // three.
    EXPECT_EQ(anhang->Count(), 3);
    const QList<QAction*> entries = form.ui->mnuObjekt->actions();
    // A loaded entry is placed right behind its predecessor in the menu, not at the end, so
    // entries that follow the array keep their place after it.
    EXPECT_EQ(entries.indexOf(second), entries.indexOf(form.ui->mnuAnhang_0) + 1);
    second->trigger();
    form.ui->mnuAnhang_0->trigger();
    // One signal serves the whole array and carries the index of the entry, for loaded entries as
    // for the one from the form.
    EXPECT_EQ(clicked, (QList<int> {1, 0}));
    anhang->Unload(2);
    EXPECT_EQ(anhang->UBound(), 1);
    // Just what was loaded at run time can be unloaded; the entry from the form is refused with
    // 362. Loading an index that is already there fails with 360.
    EXPECT_EQ(errorOf([&] { anhang->Unload(0); }), 362);
    EXPECT_EQ(errorOf([&] { anhang->Load(1); }), 360);
    setChecked(form.ui->mnuObjektAnlegen, true);
    EXPECT_TRUE(form.ui->mnuObjektAnlegen->isChecked());
}

TEST(Hilfe, OrdnerWirdAufwaertsGesuchtUndGemerkt)
{
    QTemporaryDir root;
    // The search starts in A/B/Prog and finds the folder Hilfen two levels up, in A. Neither Prog
    // nor B contains one.
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("A/B/Prog")));
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("A/Hilfen/Dialoge")));
    QFile page(root.filePath(QStringLiteral("A/Hilfen/Dialoge/Allgemeine Dialogsteuerung.htm")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    QStringList opened;
    // Records the page in place of opening it. The function holds a reference to the local list,
    // so it must be taken back before the test ends.
    Hilfe::setPageOpener([&](const QString& path) {
        opened << path;
        return true;
    });
    Hilfe::setStartVerzeichnis(root.filePath(QStringLiteral("A/B/Prog")));
    // The page is given with a backslash, relative to the help folder, and still has to lead to
    // the file created above with slashes.
    Hilfe::setHilfeSeiteDialog(QStringLiteral("Dialoge\\Allgemeine Dialogsteuerung.htm"));
    // One page for the form layer and for code without forms.
    EXPECT_EQ(platform::os::hilfe::seiteDialog(), Hilfe::HilfeSeiteDialog());
    EXPECT_EQ(Hilfe::HilfeAnzeigen(nullptr), 42);
    ASSERT_EQ(opened.size(), 1);
    // Compares canonical paths because the temporary folder may be reached through a symbolic
    // link. Both files must still exist for that, so this comes before the folder is removed;
    // otherwise both sides would be empty and equal.
    EXPECT_EQ(QFileInfo(opened.at(0)).canonicalFilePath(), QFileInfo(page).canonicalFilePath());
    // Remembered: the folder is not searched again even when it goes away.
    QDir(root.filePath(QStringLiteral("A/Hilfen"))).removeRecursively();
    EXPECT_FALSE(Hilfe::HilfeVerzeichnis().isEmpty());
    EXPECT_EQ(Hilfe::HilfeAnzeigen(nullptr, Variant(true)), 2);
    // Setting the start folder again drops the remembered help folder, even though the path is the
    // same. The new search finds nothing, as Hilfen is gone.
    Hilfe::setStartVerzeichnis(root.filePath(QStringLiteral("A/B/Prog")));
    EXPECT_TRUE(Hilfe::HilfeVerzeichnis().isEmpty());
    // Opener and start folder are shared by the whole program, so they are reset here for the
    // tests that run after this one.
    Hilfe::setPageOpener({});
    Hilfe::setStartVerzeichnis({});
}

TEST(Screenshot, FormularMitJedemSteuerelement)
{
    FrmTest form;
    form.ui->comKennung->AddItem(QStringLiteral("260000001; AOK Niedersachsen"));
    form.ui->comKennung->setListIndex(0);
    form.ui->lstAuswahl->AddItem(QStringLiteral("Aufnahme"));
    form.ui->lstAuswahl->AddItem(QStringLiteral("Entlassung"));
    form.ui->lstAuswahl->setSelected(1, true);
    form.ui->chkTest->setValue(1);
    form.ui->optArt_0->setValue(true);
    form.ui->txtBemerkung->setText(QStringLiteral("Erste Zeile\r\nZweite Zeile"));
    form.ui->txtFeld_1->setBackColor(0xC0C0FF);
    Grid* grid = form.ui->grdNachrichten;
    const QStringList titles {QStringLiteral("Nr"),
        QStringLiteral("Krankenhaus"),
        QStringLiteral("Fallnummer"),
        QStringLiteral("Eingelesen")};
    // Row 0 holds the titles, and each column is made as wide as its title plus a margin of 200 in
    // the grid's own unit.
    for (int c = 0; c < 4; ++c) {
        grid->setTextMatrix(0, c, titles.at(c));
        grid->setColWidth(c, grid->TextWidth(titles.at(c)) + 200);
    }
    for (int r = 1; r < 4; ++r) {
        grid->setTextMatrix(r, 0, QString::number(r));
        grid->setTextMatrix(r, 1, QStringLiteral("260000001"));
        grid->setTextMatrix(r, 2, QStringLiteral("4711-%1").arg(r));
        grid->setTextMatrix(r, 3, QStringLiteral("05.03.2024"));
    }
    // Row and Col give one corner of the selection, RowSel and ColSel the opposite one: row 2 from
    // column 1 to column 3 is marked.
    grid->setRow(2);
    grid->setCol(1);
    grid->setRowSel(2);
    grid->setColSel(3);
    form.ui->treSegmente->Add(Variant::missing(), TreeView::Last, QStringLiteral("N"), QStringLiteral("Nachricht"));
    form.ui->treSegmente->Add(
        Variant(QStringLiteral("N")), TreeView::Child, QStringLiteral("FKT"), QStringLiteral("FKT Verarbeitung"));
    form.ui->treSegmente->Nodes(1).setExpanded(true);
    form.ui->rtbText->setTextRTF(textToRtf(QStringLiteral("Hinweistext\r\nzur Nachricht")));
    form.ui->dtpDatum->setValue(Variant::date(platform::automation::toOADate(QDate(2024, 3, 5))));
    form.ui->imgNotiz->setPicture(form.ui->kalVORIImage->ListImage(QStringLiteral("Hilfe")));
    form.ui->StatusBar->Panels(1)->setText(QStringLiteral("Modus: Nachricht anzeigen"));
    form.ui->StatusBar->Panels(1)->setPicture(form.ui->kalVORIImage->ListImage(1));
    form.ui->ToolObjekt->Buttons(1)->setValue(1);
    form.Show();
    // The window must really be on the screen before it is captured; a picture taken earlier could
    // lack parts that are not drawn yet.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QString path = platform::ui::testing::saveScreenshot(&form, QStringLiteral("frm_test"));
    ASSERT_FALSE(path.isEmpty());
    // Read back from the file, so the check covers the saving as well as the capture. A file that
    // cannot be read gives an empty image, and the size differs.
    const QImage shot(path);
    // The picture is measured in device pixels and the form in logical ones: at a ratio of 2 a
    // form 800 wide gives a picture 1600 wide.
    EXPECT_EQ(shot.size(), form.size() * form.devicePixelRatio());
}
