// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/colors.h"
#include "platform/ui/frame.h"
#include "platform/ui/programm_stil.h"
#include "platform/ui/text_box.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QStyleFactory>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace platform::ui;

TEST(TextBox, ChangeAuchWennDerCodeDenTextSetzt)
{
    TextBox box;
    int changes = 0;
    QObject::connect(&box, &TextBox::Change, [&] { ++changes; });
    box.setText(QStringLiteral("abc"));
    box.setText(QStringLiteral("abc"));
    // Typed at the caret, which a text set by code leaves at its start.
    QTest::keyClicks(box.editor(), QStringLiteral("d"));
    EXPECT_EQ(box.Text(), QStringLiteral("dabc"));
    EXPECT_EQ(changes, 2);
}

TEST(TextBox, MaxLengthHaeltGetipptesGesetzterTextBleibtGanz)
{
    // A value set by code (a stored element) is kept whole, also when it is longer than the box's
    // limit: shown and answered by Text, so that a save writes it as it was. The limit holds what
    // is typed: never longer than the limit or than the longer text already is; the characters
    // typed that do not fit are dropped, never the text's end.
    struct Fall
    {
        bool mehrzeilig;
        bool editorZuerst;
        bool grenzeZuletzt;
        QString gesetzt;
        /// Typed from the caret: set by code it stands at the start; "^" selects everything,
        /// "<" is a Backspace, ">" moves to the end.
        QString tasten;
        QString danach;
    };
    const QString lang = QStringLiteral("abcdef");
    const QList<Fall> fälle {
        {false, false, false, lang, QString(), lang},
        {false, true, false, lang, QString(), lang},
        {false, true, true, lang, QString(), lang},
        {false, false, true, lang, QString(), lang},
        {true, false, false, lang, QString(), lang},
        {true, true, false, lang, QString(), lang},
        {true, true, true, lang, QString(), lang},
        {true, false, true, QStringLiteral("ab\r\ncdef"), QString(), QStringLiteral("ab\r\ncdef")},
        // The longer text is full: typed characters are dropped, the text stays.
        {false, true, false, lang, QStringLiteral("xy"), lang},
        {true, true, false, lang, QStringLiteral("xy"), lang},
        // Shortened by the user, it takes typing up to the limit again, no further.
        {false, true, false, lang, QStringLiteral("><x"), QStringLiteral("abcde")},
        {false, true, false, lang, QStringLiteral("><<<xyz"), QStringLiteral("abcx")},
        {true, true, false, lang, QStringLiteral("><<<xyz"), QStringLiteral("abcx")},
        {false, true, false, lang, QStringLiteral("^xyz12"), QStringLiteral("xyz1")},
        // A short text takes typing up to the limit, the characters after the caret kept.
        {false, true, false, QStringLiteral("ab"), QStringLiteral("xyz"), QStringLiteral("xyab")},
        {true, true, false, QStringLiteral("ab"), QStringLiteral("xyz"), QStringLiteral("xyab")},
    };
    for (const Fall& f : fälle) {
        const std::string name = QStringLiteral("%1 %2 %3 %4 %5")
                                     .arg(f.mehrzeilig)
                                     .arg(f.editorZuerst)
                                     .arg(f.grenzeZuletzt)
                                     .arg(f.gesetzt, f.tasten)
                                     .toStdString();
        TextBox box;
        int changes = 0;
        QObject::connect(&box, &TextBox::Change, [&] { ++changes; });
        box.setMultiLine(f.mehrzeilig);
        if (f.editorZuerst)
            box.editor();
        if (!f.grenzeZuletzt)
            box.setMaxLength(4);
        box.setText(f.gesetzt);
        if (f.grenzeZuletzt)
            box.setMaxLength(4);
        EXPECT_EQ(box.Text(), f.gesetzt) << name;
        EXPECT_EQ(box.MaxLength(), 4) << name;
        EXPECT_EQ(changes, 1) << name;
        for (const QChar c : f.tasten) {
            if (c == QLatin1Char('^'))
                QTest::keyClick(box.editor(), Qt::Key_A, Qt::ControlModifier);
            else if (c == QLatin1Char('<'))
                QTest::keyClick(box.editor(), Qt::Key_Backspace);
            else if (c == QLatin1Char('>'))
                QTest::keyClick(box.editor(), Qt::Key_End, f.mehrzeilig ? Qt::ControlModifier : Qt::NoModifier);
            else
                QTest::keyClicks(box.editor(), QString(c));
        }
        EXPECT_EQ(box.Text(), f.danach) << name;
    }
}

TEST(TextBox, MehrzeiligMitCrLfUndPositionen)
{
    TextBox box;
    box.setMultiLine(true);
    box.setText(QStringLiteral("Zeile 1\r\nZeile 2"));
    EXPECT_EQ(box.Text(), QStringLiteral("Zeile 1\r\nZeile 2"));
    box.setSelStart(9);
    box.setSelLength(5);
    EXPECT_EQ(box.SelText(), QStringLiteral("Zeile"));
    EXPECT_EQ(box.SelStart(), 9);
    box.setSelText(QStringLiteral("Reihe"));
    EXPECT_EQ(box.Text(), QStringLiteral("Zeile 1\r\nReihe 2"));
}

TEST(TextBox, KeyPressKannDasZeichenErsetzen)
{
    // As the programs replace a typed umlaut: swallow the key, insert the replacement.
    TextBox box;
    box.setText(QStringLiteral("Mller"));
    box.setSelStart(1);
    QObject::connect(&box, &TextBox::KeyPress, [&](int& ascii) {
        if (ascii == 252) {
            ascii = 0;
            box.setSelText(QStringLiteral("ue"));
        }
    });
    QTest::sendKeyEvent(QTest::Click, box.editor(), Qt::Key_Udiaeresis, QStringLiteral("ü"), Qt::NoModifier);
    EXPECT_EQ(box.Text(), QStringLiteral("Mueller"));
    EXPECT_EQ(box.SelStart(), 3);
}

TEST(TextBox, AnderesKeyAsciiTipptEinAnderesZeichen)
{
    TextBox box;
    QObject::connect(&box, &TextBox::KeyPress, [](int& ascii) {
        if (ascii >= 'a' && ascii <= 'z')
            ascii -= 32;
    });
    QTest::keyClicks(box.editor(), QStringLiteral("ab"));
    EXPECT_EQ(box.Text(), QStringLiteral("AB"));
}

TEST(TextBox, LockedVerhindertEingabeAberNichtAuswahl)
{
    TextBox box;
    box.setText(QStringLiteral("fest"));
    box.setLocked(true);
    QTest::keyClicks(box.editor(), QStringLiteral("x"));
    box.setSelStart(1);
    box.setSelLength(2);
    EXPECT_EQ(box.Text(), QStringLiteral("fest"));
    EXPECT_EQ(box.SelText(), QStringLiteral("es"));
}

TEST(TextBox, PasswordCharVerdecktDenText)
{
    TextBox box;
    box.setPasswordChar(QStringLiteral("*"));
    box.setText(QStringLiteral("geheim"));
    EXPECT_EQ(static_cast<QLineEdit*>(box.editor())->echoMode(), QLineEdit::Password);
    EXPECT_EQ(box.Text(), QStringLiteral("geheim"));
}

TEST(TextBox, EditorFuelltDieBoxUndBehaeltDieEinstellungenBeimWechsel)
{
    // Set before the form is shown, as a form file sets them; then switched to several lines and
    // back: the new editor has every setting and the text, and fills the box at each size.
    QWidget fenster;
    auto* box = new TextBox(&fenster);
    box->setGeometry(10, 10, 120, 21);
    box->setLocked(true);
    box->setMaxLength(5);
    box->setAlignment(1);
    box->setText(QStringLiteral("123456"));
    fenster.show();
    EXPECT_EQ(box->editor()->geometry(), QRect(0, 0, 120, 21));
    auto* zeile = static_cast<QLineEdit*>(box->editor());
    EXPECT_TRUE(zeile->isReadOnly());
    // The text set by code is longer than the limit: the line edit holds it whole.
    EXPECT_EQ(zeile->maxLength(), 6);
    EXPECT_EQ(zeile->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(box->Text(), QStringLiteral("123456"));
    EXPECT_EQ(box->sizeHint(), zeile->sizeHint());

    box->setMultiLine(true);
    box->resize(200, 60);
    EXPECT_TRUE(box->editor()->isVisible());
    EXPECT_EQ(box->editor()->geometry(), QRect(0, 0, 200, 60));
    EXPECT_EQ(box->Text(), QStringLiteral("123456"));
    box->setMultiLine(false);
    zeile = static_cast<QLineEdit*>(box->editor());
    EXPECT_TRUE(zeile->isVisible());
    EXPECT_TRUE(zeile->isReadOnly());
    EXPECT_EQ(zeile->maxLength(), 6);
    EXPECT_EQ(zeile->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(box->editor()->geometry(), QRect(0, 0, 200, 60));
}

TEST(TextBox, PasswordCharGiltAuchFuerDenNeuenEditor)
{
    // The password style belongs to an editor: after a switch to several lines and back the new
    // line edit draws its own password character again.
    TextBox box;
    box.setPasswordChar(QStringLiteral("#"));
    auto* vorher = static_cast<QLineEdit*>(box.editor());
    EXPECT_NE(vorher->style(), QApplication::style());
    box.setMultiLine(true);
    box.setMultiLine(false);
    auto* zeile = static_cast<QLineEdit*>(box.editor());
    EXPECT_EQ(zeile->echoMode(), QLineEdit::Password);
    EXPECT_NE(zeile->style(), QApplication::style());
}

TEST(TextBox, VerborgeneBoxGibtIhremEditorTextUndEinstellungen)
{
    // A box on a page that is not shown keeps text and settings without a line edit; when its
    // page is shown and the editor is built, the editor has them all, as one built with the box
    // would, and follows the box in the tab order.
    QWidget fenster;
    auto* vorn = new TextBox(&fenster);
    auto* seite = new QWidget(&fenster);
    seite->hide();
    auto* box = new TextBox(seite);
    auto* fest = new TextBox(seite);
    fest->setFocusPolicy(Qt::NoFocus);
    auto* hinten = new TextBox(&fenster);
    box->setGeometry(5, 5, 100, 21);
    int changes = 0;
    QObject::connect(box, &TextBox::Change, [&] { ++changes; });
    box->setMaxLength(6);
    box->setText(QStringLiteral("abcdefgh"));
    box->setText(QStringLiteral("abcdef"));
    box->setAlignment(2);
    box->setLocked(true);
    box->setBackColor(0xC0FFFF);
    box->setMaxLength(4);
    fenster.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    EXPECT_EQ(seite->findChildren<QLineEdit*>().size(), 0) << "the coloured box keeps its colour without an editor";
    EXPECT_EQ(fest->findChild<QLineEdit*>(), nullptr);
    EXPECT_EQ(fest->Text(), QString::fromLatin1(""));
    EXPECT_FALSE(fest->Text().isNull());
    // A limit set after the text holds what is typed; the text stays whole.
    EXPECT_EQ(box->Text(), QStringLiteral("abcdef"));
    EXPECT_EQ(changes, 2);

    seite->show();
    auto* zeile = qobject_cast<QLineEdit*>(fest->editor());
    ASSERT_NE(zeile, nullptr);
    EXPECT_TRUE(zeile->isVisible());
    EXPECT_EQ(zeile->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(fest->focusProxy(), zeile);
    zeile = static_cast<QLineEdit*>(box->editor());
    EXPECT_TRUE(zeile->isVisible());
    EXPECT_EQ(zeile->geometry(), QRect(0, 0, 100, 21));
    EXPECT_EQ(zeile->text(), QStringLiteral("abcdef"));
    EXPECT_EQ(zeile->maxLength(), 6);
    EXPECT_TRUE(zeile->isReadOnly());
    EXPECT_EQ(zeile->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
    EXPECT_EQ(zeile->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xC0));
    EXPECT_EQ(box->BackColor(), OleColor(0xC0FFFF));
    // The focus chain: each editor right after its box, in the order the boxes were built.
    EXPECT_EQ(vorn->nextInFocusChain(), vorn->editor());
    EXPECT_EQ(vorn->editor()->nextInFocusChain(), seite);
    EXPECT_EQ(seite->nextInFocusChain(), box);
    EXPECT_EQ(box->nextInFocusChain(), box->editor());
    EXPECT_EQ(box->editor()->nextInFocusChain(), fest);
    EXPECT_EQ(fest->nextInFocusChain(), fest->editor());
    EXPECT_EQ(fest->editor()->nextInFocusChain(), hinten);
    QTest::keyClicks(hinten->editor(), QStringLiteral("x"));
    EXPECT_EQ(hinten->Text(), QStringLiteral("x"));
}

TEST(TextBox, FokusUndAuswahlBauenDenEditor)
{
    // Focus given to the box, or a selection asked for, reaches a line edit with the text.
    QWidget fenster;
    auto* box = new TextBox(&fenster);
    auto* zweite = new TextBox(&fenster);
    box->setText(QStringLiteral("Wert"));
    zweite->setText(QStringLiteral("Zweiter"));
    EXPECT_EQ(zweite->SelStart(), 0);
    zweite->setSelStart(1);
    zweite->setSelLength(3);
    EXPECT_EQ(zweite->SelText(), QStringLiteral("wei"));
    fenster.show();
    QApplication::setActiveWindow(&fenster);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&fenster));
    box->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), box->editor());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("!"));
    EXPECT_EQ(box->Text(), QStringLiteral("!Wert"));
}

TEST(TextBox, GesetzterTextZeigtSeinenAnfangGetippterBleibtAmCaret)
{
    // A long value set by code shows from its start, whether the line edit was built before or
    // after; what the user types, also through a Change handler that rewrites it, goes on at
    // the caret.
    const QString lang = QStringLiteral("Deutsche Rentenversicherung Musterland, Abteilung Rehabilitation");
    for (bool vorherGezeigt : {false, true}) {
        QWidget fenster;
        fenster.resize(200, 40);
        auto* box = new TextBox(&fenster);
        box->setGeometry(0, 0, 80, 22);
        if (vorherGezeigt)
            fenster.show();
        box->setText(lang);
        fenster.show();
        auto* zeile = qobject_cast<QLineEdit*>(box->editor());
        ASSERT_NE(zeile, nullptr);
        EXPECT_EQ(zeile->cursorPosition(), 0) << vorherGezeigt;
        EXPECT_EQ(box->SelStart(), 0) << vorherGezeigt;
        // Painted, the line edit scrolls to its caret: the first character stands at the left.
        zeile->grab();
        EXPECT_LT(zeile->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), 10) << vorherGezeigt;
    }
    TextBox box;
    QObject::connect(&box, &TextBox::Change, [&] { box.setText(box.Text().toUpper()); });
    QTest::keyClicks(box.editor(), QStringLiteral("abc"));
    EXPECT_EQ(box.Text(), QStringLiteral("ABC"));
    EXPECT_EQ(box.SelStart(), 3);
    // A key handler's text, too, leaves the caret where the line edit puts it.
    QObject::connect(&box, &TextBox::KeyPress, [&](int& ascii) {
        if (ascii == 'x') {
            ascii = 0;
            box.setText(box.Text() + QStringLiteral("-"));
        }
    });
    QTest::keyClicks(box.editor(), QStringLiteral("xd"));
    EXPECT_EQ(box.Text(), QStringLiteral("ABC-D"));
}

TEST(TextBox, GesetzterTextErreichtDieZeileVorIhremMalenUndIhrerEingabe)
{
    // A text set by code into a shown box without focus: the box answers it and Change comes at
    // once; the line edit holds it when the event loop has run, when it paints, and before it
    // takes a key; a text set and set back comes to the line edit as the last one.
    QWidget fenster;
    fenster.resize(300, 40);
    auto* box = new TextBox(&fenster);
    box->setGeometry(0, 0, 120, 22);
    auto* andere = new TextBox(&fenster);
    andere->setGeometry(150, 0, 120, 22);
    fenster.show();
    auto* zeile = qobject_cast<QLineEdit*>(box->editor());
    ASSERT_NE(zeile, nullptr);
    ASSERT_EQ(zeile->parentWidget(), box);
    andere->setFocus();
    ASSERT_FALSE(zeile->hasFocus());
    QStringList geändert;
    QObject::connect(box, &TextBox::Change, [&] { geändert << box->Text(); });
    box->setText(QStringLiteral("Erster Wert, der länger ist als die Box"));
    EXPECT_EQ(geändert, QStringList {QStringLiteral("Erster Wert, der länger ist als die Box")});
    EXPECT_EQ(box->Text(), QStringLiteral("Erster Wert, der länger ist als die Box"));
    QCoreApplication::processEvents();
    EXPECT_EQ(zeile->text(), QStringLiteral("Erster Wert, der länger ist als die Box"));
    EXPECT_EQ(zeile->cursorPosition(), 0);

    box->setText(QStringLiteral("zwei"));
    zeile->grab();
    EXPECT_EQ(zeile->text(), QStringLiteral("zwei"));

    box->setText(QStringLiteral("drei"));
    box->setText(QStringLiteral("zwei"));
    EXPECT_EQ(geändert.size(), 4);
    QCoreApplication::processEvents();
    EXPECT_EQ(zeile->text(), QStringLiteral("zwei"));
    EXPECT_EQ(geändert.size(), 4) << "the line edit taking the text raises no Change of its own";

    box->setText(QStringLiteral("vier"));
    QTest::keyClick(zeile, Qt::Key_End);
    QTest::keyClicks(zeile, QStringLiteral("x"));
    EXPECT_EQ(box->Text(), QStringLiteral("vierx"));
    EXPECT_EQ(zeile->text(), QStringLiteral("vierx"));
}

TEST(TextBox, OhneEditorAntwortetDieBoxWieMitEditor)
{
    // A box keeps text and settings until its editor is built: it answers Text and fires Change
    // as a box whose editor was built first, and the editor built later shows that text.
    struct Fall
    {
        bool mehrzeilig;
        int grenze;
        QString text;
    };
    const QList<Fall> fälle {
        {true, 0, QStringLiteral("Zeile 1\r\nZeile 2")},
        {true, 0, QStringLiteral("nur LF\nund CR\rEnde")},
        {true, 0, QStringLiteral("Absatz\u2029Zeile\u2028geschützt\u00A0Leer")},
        {true, 0, QStringLiteral("\r\n\r\n")},
        {true, 0, QStringLiteral("Ende\r")},
        {true, 0, QStringLiteral("a\r\r\nb")},
        {true, 0, QStringLiteral("a\r\n\nb")},
        {true, 0, QString()},
        {true, 7, QStringLiteral("Zeile 1\r\nZeile 2")},
        {true, 8, QStringLiteral("Zeile 1\r\nZeile 2")},
        {true, 3, QStringLiteral("ab\ncd")},
        {false, 0, QStringLiteral("eine Zeile")},
        {false, 4, QStringLiteral("abcdef")},
    };
    for (const Fall& f : fälle) {
        for (bool grenzeZuletzt : {false, true}) {
            const QString name = QStringLiteral("%1 %2 %3").arg(f.mehrzeilig).arg(f.grenze).arg(grenzeZuletzt);
            TextBox ohne;
            TextBox mit;
            int changesOhne = 0;
            int changesMit = 0;
            QObject::connect(&ohne, &TextBox::Change, [&] { ++changesOhne; });
            QObject::connect(&mit, &TextBox::Change, [&] { ++changesMit; });
            ohne.setMultiLine(f.mehrzeilig);
            mit.setMultiLine(f.mehrzeilig);
            mit.editor();
            for (TextBox* box : {&ohne, &mit}) {
                if (!grenzeZuletzt)
                    box->setMaxLength(f.grenze);
                box->setText(f.text);
                box->setText(f.text);
                if (grenzeZuletzt)
                    box->setMaxLength(f.grenze);
            }
            EXPECT_EQ(ohne.findChild<QWidget*>(), nullptr) << qPrintable(name);
            EXPECT_EQ(ohne.Text(), mit.Text()) << qPrintable(name);
            EXPECT_FALSE(ohne.Text().isNull()) << qPrintable(name);
            EXPECT_EQ(changesOhne, changesMit) << qPrintable(name);
            ohne.editor();
            EXPECT_EQ(ohne.Text(), mit.Text()) << qPrintable(name);
            EXPECT_EQ(changesOhne, changesMit) << qPrintable(name);
            ohne.setText(f.text + QStringLiteral("x"));
            mit.setText(f.text + QStringLiteral("x"));
            EXPECT_EQ(ohne.Text(), mit.Text()) << qPrintable(name);
            EXPECT_EQ(changesOhne, changesMit) << qPrintable(name);
        }
    }
}

TEST(TextBox, VerborgeneMehrzeiligeBoxBautIhrenEditorErstBeimZeigen)
{
    // A multi-line box on a page that is not shown has no plain-text editor yet; shown, it gets
    // one with its text and settings, in the box's place in the tab order.
    QWidget fenster;
    auto* seite = new QWidget(&fenster);
    seite->hide();
    auto* box = new TextBox(seite);
    box->setMultiLine(true);
    auto* hinten = new TextBox(seite);
    box->setGeometry(5, 5, 200, 60);
    box->setScrollBars(2);
    box->setLocked(true);
    box->setText(QStringLiteral("eins\r\nzwei"));
    fenster.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    EXPECT_EQ(box->findChild<QPlainTextEdit*>(), nullptr);
    EXPECT_TRUE(box->MultiLine());

    seite->show();
    auto* text = box->findChild<QPlainTextEdit*>();
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isVisible());
    EXPECT_EQ(text->geometry(), QRect(0, 0, 200, 60));
    EXPECT_EQ(text->toPlainText(), QStringLiteral("eins\nzwei"));
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_EQ(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(box->focusProxy(), text);
    EXPECT_EQ(box->nextInFocusChain(), text);
    // The editor's own parts (viewport, scroll bars) follow it, then the next box.
    QWidget* danach = text->nextInFocusChain();
    while (text->isAncestorOf(danach))
        danach = danach->nextInFocusChain();
    EXPECT_EQ(danach, hinten);
    box->setSelStart(6);
    box->setSelLength(4);
    EXPECT_EQ(box->SelText(), QStringLiteral("zwei"));
}

TEST(TextBox, GroessenOhneEditorWieMitEditor)
{
    // A box a layout measures before it is shown does not build its editor for that; the sizes
    // are those its editor gives once built: with the form's font, a larger bold one, a locked
    // box, and in a frame without border that holds a group box (a style sheet).
    QWidget form;
    Frame ohneRand(&form);
    ohneRand.setBorderStyle(0);
    QGroupBox innen(&ohneRand);
    ohneRand.ensurePolished();
    QFont gross = form.font();
    gross.setPointSize(gross.pointSize() + 3);
    gross.setBold(true);
    for (int fall = 0; fall < 4; ++fall) {
        auto* box = new TextBox(fall == 3 ? static_cast<QWidget*>(&ohneRand) : &form);
        if (fall == 1)
            box->setFont(gross);
        if (fall == 2)
            box->setLocked(true);
        const QSize hinweis = box->sizeHint();
        const QSize mindestens = box->minimumSizeHint();
        EXPECT_EQ(box->findChild<QLineEdit*>() != nullptr, fall == 3) << fall;
        ASSERT_TRUE(box->editor());
        EXPECT_EQ(box->editor()->sizeHint(), hinweis) << fall;
        EXPECT_EQ(box->editor()->minimumSizeHint(), mindestens) << fall;
    }
}

TEST(TextBox, GezeigteBoxOhneZeileSiehtAusWieMitZeile)
{
    // A shown box whose line edit is not built yet draws the same pixels as a box whose line edit
    // was built, for texts short and long, with umlauts, descenders, spaces, tabs and line ends,
    // in each alignment, locked or not, enabled or not, and at several sizes; in the style Qt
    // chose and in the program's style over it.
    const QStringList texte {QString(),
        QStringLiteral("Hallo"),
        QStringLiteral("000000012.700001 vom 02.01.2027"),
        QStringLiteral("äöüß ÄÖÜ gjpqy"),
        QStringLiteral("Ein sehr langer Text, der nicht in das Feld passt und am Ende abgeschnitten wird"),
        QStringLiteral("  Leerzeichen  "),
        QStringLiteral("Tab\tdanach"),
        QStringLiteral("Zeile\r\nzwei"),
        QStringLiteral("<keine Zuordnung>")};
    const QString basis = QApplication::style()->name();
    for (bool programmStil : {false, true}) {
        QWidget fenster;
        fenster.resize(400, 60);
        std::unique_ptr<QStyle> stil;
        if (programmStil) {
            stil = std::make_unique<ProgrammStil>(QStyleFactory::create(basis));
            fenster.setStyle(stil.get());
        }
        auto* ohne = new TextBox(&fenster);
        auto* mit = new TextBox(&fenster);
        mit->editor();
        fenster.show();
        int fälle = 0;
        for (const QSize größe : {QSize(60, 18), QSize(110, 22), QSize(316, 30)})
            for (int ausrichtung : {0, 1, 2})
                for (bool gesperrt : {false, true})
                    for (bool aktiv : {true, false})
                        for (const QString& text : texte) {
                            const QString name = QStringLiteral("%1 %2x%3 %4 %5 %6 '%7'")
                                                     .arg(programmStil)
                                                     .arg(größe.width())
                                                     .arg(größe.height())
                                                     .arg(ausrichtung)
                                                     .arg(gesperrt)
                                                     .arg(aktiv)
                                                     .arg(text);
                            for (TextBox* box : {ohne, mit}) {
                                box->resize(größe);
                                box->setAlignment(ausrichtung);
                                box->setLocked(gesperrt);
                                box->setEnabled(aktiv);
                                box->setText(text);
                            }
                            const QImage bildOhne = ohne->grab().toImage();
                            ASSERT_EQ(ohne->findChild<QLineEdit*>(), nullptr) << qPrintable(name);
                            EXPECT_EQ(bildOhne, mit->grab().toImage()) << qPrintable(name);
                            ++fälle;
                        }
        EXPECT_EQ(fälle, 324);
        // The pictures show the text: another text, another picture.
        ohne->setText(QStringLiteral("eins"));
        mit->setText(QStringLiteral("zwei"));
        EXPECT_NE(ohne->grab().toImage(), mit->grab().toImage());
    }
}

TEST(TextBox, GefärbteBoxOhneZeileSiehtAusWieMitZeileUndGibtDerZeileIhreFarben)
{
    // A box given a back or fore colour before its line edit is built takes the colours itself
    // and draws the same pixels as a box whose line edit has them; the line edit built later shows the
    // colours and the same pixels.
    const struct
    {
        const char* name;
        OleColor hinten;
        OleColor vorn;
    } fälle[] = {
        {"hinten", 0xC0C0FF, -1},
        {"vorn", -1, 0x0000FF},
        {"beide", 0xC0FFC0, 0xFF0000},
        {"Systemfarben", SystemColor::ButtonFace, SystemColor::WindowText},
    };
    for (bool programmStil : {false, true}) {
        QWidget fenster;
        fenster.resize(400, 60);
        std::unique_ptr<QStyle> stil;
        if (programmStil) {
            stil = std::make_unique<ProgrammStil>(QStyleFactory::create(QApplication::style()->name()));
            fenster.setStyle(stil.get());
        }
        for (const auto& f : fälle) {
            SCOPED_TRACE(std::string(f.name) + (programmStil ? " im Programmstil" : ""));
            auto* ohne = new TextBox(&fenster);
            auto* mit = new TextBox(&fenster);
            mit->editor();
            fenster.show();
            for (TextBox* box : {ohne, mit}) {
                box->show();
                box->setGeometry(box == ohne ? 5 : 150, 5, 110, 22);
                box->setText(QStringLiteral("äöüß gjpqy 12,50"));
                if (f.hinten != -1)
                    setBackColor(box, f.hinten);
                if (f.vorn != -1)
                    setForeColor(box, f.vorn);
            }
            // Taken from the window, as it shows them: a box grabbed alone keeps an alpha channel
            // only when it does not fill its own background.
            const auto bild = [&](TextBox* box) { return fenster.grab(box->geometry()).toImage(); };
            const QImage bildOhne = bild(ohne);
            ASSERT_EQ(ohne->findChild<QLineEdit*>(), nullptr);
            EXPECT_EQ(bildOhne, bild(mit));
            ASSERT_TRUE(ohne->editor());
            if (f.hinten != -1) {
                EXPECT_EQ(ohne->gebauterEditor()->palette().color(QPalette::Base), toQColor(f.hinten));
            }
            if (f.vorn != -1) {
                EXPECT_EQ(ohne->gebauterEditor()->palette().color(QPalette::Text), toQColor(f.vorn));
            }
            EXPECT_EQ(bild(ohne), bild(mit));
            delete ohne;
            delete mit;
        }
    }
}

TEST(TextBox, GezeigteBoxBautIhreZeileWennSieGebrauchtWird)
{
    // A shown single-line box is read without its line edit (its text, a caret put at the start);
    // it builds it when pointed at, clicked (also a box that takes no focus), given dropped text,
    // or given a password character or a right-to-left text it cannot draw itself. The click
    // that built it reaches it: the caret goes where it was clicked and Click comes once.
    QWidget fenster;
    fenster.resize(400, 200);
    // The window's first focus goes to a box the test does not look at.
    auto* erste = new TextBox(&fenster);
    erste->setGeometry(250, 10, 100, 22);
    std::vector<TextBox*> boxen;
    for (int i = 0; i < 6; ++i) {
        auto* box = new TextBox(&fenster);
        box->setGeometry(10, 10 + 30 * i, 200, 22);
        box->setText(QStringLiteral("Wert einer Box"));
        boxen.push_back(box);
    }
    boxen[2]->setFocusPolicy(Qt::NoFocus);
    fenster.show();
    QApplication::setActiveWindow(&fenster);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    boxen[0]->setSelStart(0);
    EXPECT_EQ(boxen[0]->Text(), QStringLiteral("Wert einer Box"));
    for (TextBox* box : boxen)
        EXPECT_EQ(box->findChild<QLineEdit*>(), nullptr);

    QEnterEvent hinein(QPointF(5, 5), QPointF(15, 15), QPointF(15, 15));
    QCoreApplication::sendEvent(boxen[0], &hinein);
    auto* gezeigt = boxen[0]->findChild<QLineEdit*>();
    ASSERT_NE(gezeigt, nullptr) << "pointed at";
    EXPECT_EQ(gezeigt->cursor().shape(), Qt::IBeamCursor);

    for (int i : {1, 2}) {
        int klicks = 0;
        QObject::connect(boxen[size_t(i)], &TextBox::Click, [&] { ++klicks; });
        QTest::mouseClick(boxen[size_t(i)], Qt::LeftButton, {}, QPoint(150, 11));
        auto* zeile = boxen[size_t(i)]->findChild<QLineEdit*>();
        ASSERT_NE(zeile, nullptr) << i;
        EXPECT_GT(zeile->cursorPosition(), 5) << i;
        EXPECT_EQ(klicks, 1) << i;
        EXPECT_EQ(zeile->hasFocus(), i == 1) << i;
    }

    QMimeData text;
    text.setText(QStringLiteral("gezogen"));
    EXPECT_TRUE(boxen[3]->acceptDrops());
    QDragEnterEvent ziehen(QPoint(20, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(boxen[3], &ziehen);
    EXPECT_NE(boxen[3]->findChild<QLineEdit*>(), nullptr) << "a drag";
    EXPECT_TRUE(ziehen.isAccepted());

    boxen[4]->setPasswordChar(QStringLiteral("*"));
    auto* kennwort = boxen[4]->findChild<QLineEdit*>();
    ASSERT_NE(kennwort, nullptr);
    EXPECT_EQ(kennwort->echoMode(), QLineEdit::Password);
    boxen[5]->setText(QStringLiteral("\u05e9\u05dc\u05d5\u05dd"));
    EXPECT_NE(boxen[5]->findChild<QLineEdit*>(), nullptr) << "right to left";
}

TEST(TextBox, FokusAufGezeigteBoxOhneZeileKommtMitTextUndGrundAn)
{
    // A shown box without its line edit that gets the focus builds it; the focus reaches the line
    // edit once it holds the text, so GotFocus finds the text and its selection stays, and a Tab
    // selects the whole text as it does in a line edit.
    QWidget fenster;
    auto* erste = new TextBox(&fenster);
    auto* datum = new TextBox(&fenster);
    auto* getabbt = new TextBox(&fenster);
    datum->setGeometry(0, 30, 120, 22);
    getabbt->setGeometry(0, 60, 120, 22);
    datum->setText(QStringLiteral("01.01.2027"));
    getabbt->setText(QStringLiteral("Getabbt"));
    QStringList gesehen;
    QObject::connect(datum, &TextBox::GotFocus, [&] {
        gesehen << datum->Text();
        datum->setSelStart(0);
        datum->setSelLength(int(datum->Text().size()));
    });
    fenster.show();
    QApplication::setActiveWindow(&fenster);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    erste->setFocus();
    ASSERT_EQ(datum->findChild<QLineEdit*>(), nullptr);
    datum->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(gesehen, QStringList {QStringLiteral("01.01.2027")});
    EXPECT_EQ(datum->SelLength(), 10);
    ASSERT_EQ(getabbt->findChild<QLineEdit*>(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), getabbt->editor());
    EXPECT_EQ(getabbt->SelText(), QStringLiteral("Getabbt"));
}
