// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/automation/oa_date.h"
#include "platform/ui/date_picker.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace platform::ui;
using platform::automation::Variant;

namespace
{

Variant tag(int jahr, int monat, int tag)
{
    return Variant::date(platform::automation::toOADate(QDate(jahr, monat, tag)));
}

/// A window that counts the keys its children leave.
class ZählFenster : public QWidget
{
public:
    int tasten = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        ++tasten;
        event->accept();
    }
};

} // namespace

TEST(DatePicker, OhneEditorAntwortetWieMitEditor)
{
    // A picker keeps its date and settings until its editor is built: it answers and fires
    // Change as one whose editor was built first, and the editor built later has it all.
    struct Fall
    {
        const char* name;
        std::function<void(DatePicker&)> schritte;
    };
    const QList<Fall> fälle {
        {"nichts", [](DatePicker&) {}},
        {"ein Tag", [](DatePicker& p) { p.setValue(tag(2024, 3, 5)); }},
        {"derselbe Tag zweimal",
            [](DatePicker& p) {
                p.setValue(tag(2024, 3, 5));
                p.setValue(tag(2024, 3, 5));
            }},
        {"Tag und wieder leer",
            [](DatePicker& p) {
                p.setValue(tag(1999, 12, 31));
                p.setValue(Variant::null());
            }},
        {"ungültiges Datum", [](DatePicker& p) { p.setDate(QDate()); }},
        {"Datum vor dem Bereich", [](DatePicker& p) { p.setDate(QDate(1700, 1, 1)); }},
        {"Bereich schiebt das Datum",
            [](DatePicker& p) {
                p.setDate(QDate(2020, 6, 1));
                p.setMinimumDate(QDate(2021, 1, 1));
            }},
        {"Höchstdatum unter dem Mindestdatum",
            [](DatePicker& p) {
                p.setDate(QDate(2020, 6, 1));
                p.setMaximumDate(QDate(1700, 1, 1));
            }},
        {"Mindestdatum über dem Höchstdatum",
            [](DatePicker& p) {
                p.setMaximumDate(QDate(2000, 1, 1));
                p.setMinimumDate(QDate(2001, 1, 1));
            }},
        {"Mindestdatum zu früh", [](DatePicker& p) { p.setMinimumDate(QDate(50, 1, 1)); }},
        {"Format, nur lesen, ohne Kalender",
            [](DatePicker& p) {
                p.setCustomFormat(QStringLiteral("yyyy-MM-dd"));
                p.setReadOnly(true);
                p.setCalendarPopup(false);
                p.setDate(QDate(2023, 5, 31));
            }},
    };
    for (const Fall& f : fälle) {
        DatePicker ohne;
        DatePicker mit;
        mit.editor();
        int changesOhne = 0;
        int changesMit = 0;
        int datumOhne = 0;
        int datumMit = 0;
        QObject::connect(&ohne, &DatePicker::Change, [&] { ++changesOhne; });
        QObject::connect(&mit, &DatePicker::Change, [&] { ++changesMit; });
        QObject::connect(&ohne, &DatePicker::dateChanged, [&] { ++datumOhne; });
        QObject::connect(&mit, &DatePicker::dateChanged, [&] { ++datumMit; });
        f.schritte(ohne);
        f.schritte(mit);
        const auto vergleichen = [&](const char* wann) {
            const std::string name = std::string(f.name) + ", " + wann;
            EXPECT_EQ(ohne.date(), mit.date()) << name;
            EXPECT_EQ(ohne.Value(), mit.Value()) << name;
            EXPECT_EQ(ohne.isEmptyDate(), mit.isEmptyDate()) << name;
            EXPECT_EQ(ohne.minimumDate(), mit.minimumDate()) << name;
            EXPECT_EQ(ohne.maximumDate(), mit.maximumDate()) << name;
            EXPECT_EQ(ohne.CustomFormat(), mit.CustomFormat()) << name;
            EXPECT_EQ(ohne.isReadOnly(), mit.isReadOnly()) << name;
            EXPECT_EQ(ohne.calendarPopup(), mit.calendarPopup()) << name;
            EXPECT_EQ(changesOhne, changesMit) << name;
            EXPECT_EQ(datumOhne, datumMit) << name;
        };
        vergleichen("ohne Editor");
        EXPECT_EQ(ohne.findChild<QDateEdit*>(), nullptr) << f.name;
        EXPECT_EQ(ohne.text(), mit.text()) << f.name;
        EXPECT_NE(ohne.findChild<QDateEdit*>(), nullptr) << f.name;
        vergleichen("mit Editor");
        EXPECT_EQ(ohne.editor()->isReadOnly(), mit.editor()->isReadOnly()) << f.name;
        EXPECT_EQ(ohne.editor()->calendarPopup(), mit.editor()->calendarPopup()) << f.name;
        EXPECT_EQ(ohne.editor()->displayFormat(), mit.editor()->displayFormat()) << f.name;
        ohne.setValue(tag(2010, 10, 10));
        mit.setValue(tag(2010, 10, 10));
        vergleichen("danach");
    }
}

TEST(DatePicker, VerborgenerPickerBautSeinenEditorErstBeimZeigen)
{
    // Pickers on a page that is not shown have no editor; when the page is shown, each gets one
    // that fills it, right after it in the tab order, with the focus setting, the enabled state,
    // the colour and the date set before, and the page looks as one whose editors came first.
    const auto bauen = [](QWidget& fenster, bool editorenZuerst) {
        fenster.resize(300, 120);
        auto* vorn = new QLineEdit(&fenster);
        vorn->setGeometry(0, 0, 80, 22);
        auto* seite = new QWidget(&fenster);
        seite->setGeometry(0, 30, 300, 90);
        seite->hide();
        auto* offen = new DatePicker(seite);
        offen->setObjectName(QStringLiteral("offen"));
        auto* schmal = new DatePicker(seite);
        schmal->setObjectName(QStringLiteral("schmal"));
        auto* gesperrt = new DatePicker(seite);
        gesperrt->setObjectName(QStringLiteral("gesperrt"));
        auto* ohneFokus = new DatePicker(seite);
        ohneFokus->setObjectName(QStringLiteral("ohneFokus"));
        auto* hinten = new QLineEdit(&fenster);
        hinten->setGeometry(100, 0, 80, 22);
        offen->setGeometry(5, 5, 100, 22);
        schmal->setGeometry(110, 5, 20, 22);
        gesperrt->setGeometry(5, 35, 100, 22);
        ohneFokus->setGeometry(140, 35, 100, 22);
        if (editorenZuerst) {
            for (auto* p : seite->findChildren<DatePicker*>())
                p->editor();
        }
        offen->setValue(tag(2024, 2, 29));
        gesperrt->setValue(tag(2001, 1, 2));
        gesperrt->setEnabled(false);
        ohneFokus->setFocusPolicy(Qt::NoFocus);
        ohneFokus->setReadOnly(true);
        ohneFokus->setValue(tag(2030, 12, 24));
        return seite;
    };
    QWidget fenster;
    QWidget vergleich;
    QWidget* seite = bauen(fenster, false);
    QWidget* seiteVergleich = bauen(vergleich, true);
    fenster.show();
    vergleich.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&vergleich));
    EXPECT_TRUE(seite->findChildren<QDateEdit*>().isEmpty());
    // Coloured while hidden: the colour is the editor's, so that one is built.
    auto* bunt = seite->findChild<DatePicker*>(QStringLiteral("schmal"));
    bunt->setBackColor(0xC0FFFF);
    seiteVergleich->findChild<DatePicker*>(QStringLiteral("schmal"))->setBackColor(0xC0FFFF);
    EXPECT_EQ(seite->findChildren<QDateEdit*>().size(), 1);

    seite->show();
    seiteVergleich->show();
    QApplication::processEvents();
    const auto pickers = seite->findChildren<DatePicker*>();
    ASSERT_EQ(pickers.size(), 4);
    for (DatePicker* p : pickers) {
        QDateEdit* editor = p->findChild<QDateEdit*>();
        ASSERT_NE(editor, nullptr) << qPrintable(p->objectName());
        EXPECT_EQ(p->editor(), editor);
        EXPECT_TRUE(editor->isVisible()) << qPrintable(p->objectName());
        EXPECT_EQ(editor->geometry(), p->rect()) << qPrintable(p->objectName());
        EXPECT_EQ(p->focusProxy(), editor);
        EXPECT_EQ(p->nextInFocusChain(), editor) << qPrintable(p->objectName());
    }
    auto* gesperrt = seite->findChild<DatePicker*>(QStringLiteral("gesperrt"));
    auto* ohneFokus = seite->findChild<DatePicker*>(QStringLiteral("ohneFokus"));
    EXPECT_FALSE(gesperrt->editor()->isEnabled());
    EXPECT_EQ(gesperrt->text(), QStringLiteral("02.01.2001"));
    EXPECT_EQ(ohneFokus->editor()->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(ohneFokus->editor()->isReadOnly());
    EXPECT_EQ(bunt->editor()->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xC0));
    EXPECT_TRUE(seite->grab().toImage() == seiteVergleich->grab().toImage());

    // Tab goes from the line edit before the page through the pickers' editors in the order the
    // pickers were made, the disabled one and the one without focus left out, to the line edit
    // after it: as with editors built first.
    const auto tabWeg = [](QWidget& fenster) {
        QStringList weg;
        QWidget* w = fenster.nextInFocusChain();
        for (int i = 0; w != &fenster && i < 100; ++i, w = w->nextInFocusChain()) {
            if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy() && w->isVisibleTo(&fenster)
                && w->isEnabled())
                weg << (qobject_cast<QDateEdit*>(w) ? w->parentWidget()->objectName() : w->metaObject()->className());
        }
        return weg;
    };
    EXPECT_EQ(tabWeg(fenster),
        (QStringList {QStringLiteral("QLineEdit"),
            QStringLiteral("offen"),
            QStringLiteral("schmal"),
            QStringLiteral("QLineEdit")}));
    EXPECT_EQ(tabWeg(fenster), tabWeg(vergleich));
}

TEST(DatePicker, InEinemLayoutSoGrossWieDerEditor)
{
    // In a layout the picker takes the size its editor would take there.
    for (bool editorZuerst : {false, true}) {
        QWidget fenster;
        auto* zeile = new QHBoxLayout(&fenster);
        auto* picker = new DatePicker(&fenster);
        auto* dateEdit = new QDateEdit(&fenster);
        dateEdit->setCalendarPopup(true);
        dateEdit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        auto* hoch = new QWidget(&fenster);
        hoch->setMinimumHeight(80);
        zeile->addWidget(picker);
        zeile->addWidget(dateEdit);
        zeile->addWidget(hoch);
        if (editorZuerst)
            picker->editor();
        EXPECT_EQ(picker->sizePolicy(), dateEdit->sizePolicy());
        fenster.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
        EXPECT_EQ(picker->size(), dateEdit->size()) << editorZuerst;
        EXPECT_EQ(picker->editor()->geometry(), picker->rect()) << editorZuerst;
    }
}

TEST(DatePicker, TabFolgeDesProgrammsNimmtDenEditorMit)
{
    // A tab order the program sets moves the picker with its editor, before and after the editor
    // is built.
    for (bool editorZuerst : {false, true}) {
        QWidget fenster;
        auto* a = new QLineEdit(&fenster);
        auto* picker = new DatePicker(&fenster);
        auto* b = new QLineEdit(&fenster);
        if (editorZuerst)
            picker->editor();
        QWidget::setTabOrder(b, picker);
        QWidget::setTabOrder(picker, a);
        fenster.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
        EXPECT_EQ(b->nextInFocusChain(), picker) << editorZuerst;
        EXPECT_EQ(picker->nextInFocusChain(), picker->editor()) << editorZuerst;
        QWidget* nachEditor = picker->editor()->nextInFocusChain();
        // The editor's own line edit (its focus goes to the editor) and the window, which takes no
        // focus, may stand between.
        while (nachEditor && (picker->isAncestorOf(nachEditor) || nachEditor == &fenster))
            nachEditor = nachEditor->nextInFocusChain();
        EXPECT_EQ(nachEditor, a) << editorZuerst;
    }
}

TEST(DatePicker, FokusAufDenPickerGehtAnSeinenEditor)
{
    QWidget fenster;
    auto* picker = new DatePicker(&fenster);
    picker->setGeometry(0, 0, 100, 22);
    picker->hide();
    fenster.show();
    QApplication::setActiveWindow(&fenster);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    EXPECT_EQ(picker->findChild<QDateEdit*>(), nullptr);
    picker->show();
    picker->SetFocus();
    EXPECT_EQ(QApplication::focusWidget(), picker->editor());
    EXPECT_TRUE(picker->hasFocus());
}

TEST(DatePicker, TastenKommenEinmalAnWoImmerSieAnkommen)
{
    // A key goes to the editor once, whether it is sent to the picker or to its editor, before
    // and after the editor is there; a key the editor leaves reaches the window once.
    struct Fall
    {
        const char* name;
        Qt::Key taste;
        bool anDenEditor;
        bool gezeigt;
        int fensterTasten;
    };
    const QList<Fall> fälle {
        {"Ziffer an den Picker, verborgen", Qt::Key_5, false, false, 0},
        {"Ziffer an den Picker, gezeigt", Qt::Key_5, false, true, 0},
        {"Ziffer an den Editor, gezeigt", Qt::Key_5, true, true, 0},
        {"F5 an den Picker, verborgen", Qt::Key_F5, false, false, 1},
        {"F5 an den Picker, gezeigt", Qt::Key_F5, false, true, 1},
        {"F5 an den Editor, gezeigt", Qt::Key_F5, true, true, 1},
        {"F5 an den Editor, verborgen", Qt::Key_F5, true, false, 1},
    };
    for (const Fall& f : fälle) {
        ZählFenster fenster;
        auto* picker = new DatePicker(&fenster);
        picker->setGeometry(0, 0, 100, 22);
        if (f.gezeigt) {
            fenster.show();
            QApplication::setActiveWindow(&fenster);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster)) << f.name;
            picker->SetFocus();
        }
        int keyDown = 0;
        int keyUp = 0;
        QObject::connect(picker, &DatePicker::KeyDown, [&] { ++keyDown; });
        QObject::connect(picker, &DatePicker::KeyUp, [&] { ++keyUp; });
        QWidget* ziel = f.anDenEditor ? static_cast<QWidget*>(picker->editor()) : picker;
        QTest::keyClick(ziel, f.taste);
        EXPECT_EQ(keyDown, 1) << f.name;
        EXPECT_EQ(keyUp, 1) << f.name;
        EXPECT_EQ(fenster.tasten, f.fensterTasten) << f.name;
        // A second key: nothing of the first is left over.
        QTest::keyClick(picker, f.taste);
        EXPECT_EQ(keyDown, 2) << f.name;
        EXPECT_EQ(fenster.tasten, 2 * f.fensterTasten) << f.name;
    }
}

TEST(DatePicker, KalenderEinesLeerenPickersÖffnetBeiHeute)
{
    QWidget fenster;
    auto* picker = new DatePicker(&fenster);
    picker->setGeometry(0, 0, 140, 24);
    fenster.show();
    ASSERT_TRUE(picker->isEmptyDate());
    // The arrow at the right edge opens the calendar.
    QDateEdit* editor = picker->editor();
    EXPECT_FALSE(editor->findChild<QCalendarWidget*>()) << "the calendar is made when it first opens";
    QTest::mouseClick(editor, Qt::LeftButton, {}, QPoint(editor->width() - 6, editor->height() / 2));
    QCalendarWidget* kalender = editor->calendarWidget();
    ASSERT_TRUE(kalender);
    EXPECT_TRUE(kalender->isVisible());
    EXPECT_EQ(kalender->yearShown(), QDate::currentDate().year());
    EXPECT_EQ(kalender->monthShown(), QDate::currentDate().month());
    EXPECT_TRUE(picker->isEmptyDate()) << "opening chooses no day";
    kalender->window()->hide();
    // A picker with a date opens at its date.
    picker->setValue(tag(2012, 3, 5));
    QTest::mouseClick(editor, Qt::LeftButton, {}, QPoint(editor->width() - 6, editor->height() / 2));
    EXPECT_EQ(kalender->yearShown(), 2012);
    EXPECT_EQ(kalender->monthShown(), 3);
    kalender->window()->hide();
}

TEST(DatePicker, GemessenOhneEditorSoGrossWieMitEditor)
{
    // A hidden picker a layout measures builds no editor for it once a picker of its kind has
    // one, and tells the sizes its own editor has once built, whatever state the program gave
    // the picker before.
    const std::vector<std::pair<const char*, std::function<void(DatePicker&)>>> fälle {
        {"frisch", [](DatePicker&) {}},
        {"Datum", [](DatePicker& p) { p.setValue(tag(2024, 2, 29)); }},
        {"Format", [](DatePicker& p) { p.setDisplayFormat(QStringLiteral("d. MMMM yyyy")); }},
        {"Bereich",
            [](DatePicker& p) {
                p.setMinimumDate(QDate(2000, 1, 1));
                p.setMaximumDate(QDate(2099, 12, 31));
            }},
        {"ohne Kalender", [](DatePicker& p) { p.setCalendarPopup(false); }},
        {"gesperrt", [](DatePicker& p) { p.setReadOnly(true); }},
        {"Schrift", [](DatePicker& p) { p.setFont(QFont(QStringLiteral("DejaVu Sans"), 14, QFont::Bold)); }},
    };
    for (const auto& [name, einstellen] : fälle) {
        QWidget fenster;
        auto* erster = new DatePicker(&fenster);
        einstellen(*erster);
        const QSize ersterHinweis = erster->sizeHint();
        auto* picker = new DatePicker(&fenster);
        einstellen(*picker);
        const QSize hinweis = picker->sizeHint();
        const QSize mindestens = picker->minimumSizeHint();
        EXPECT_EQ(picker->gebauterEditor(), nullptr) << name;
        EXPECT_TRUE(picker->findChildren<QDateEdit*>().isEmpty()) << name;
        EXPECT_EQ(hinweis, ersterHinweis) << name;
        EXPECT_EQ(hinweis, picker->editor()->sizeHint()) << name;
        EXPECT_EQ(mindestens, picker->editor()->minimumSizeHint()) << name;
    }
}
