// SPDX-License-Identifier: GPL-3.0-or-later
// An editable combo builds its edit line's completion on the first key and its drop-down list
// when first opened. These tests hold such a box against one built at once, and against the
// editable box Qt builds itself.
#include "platform/ui/combo_box.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace platform::ui;

namespace
{

// The order matters to the tests: index 1 is Birne and index 2 is Banane, and both are set by
// number further down. Three entries begin with B, and Apfel and apfelsine share five letters in
// different case, so a typed prefix can match several rows and case can make a difference.
const QStringList Einträge {QStringLiteral("Apfel"),
    QStringLiteral("Birne"),
    QStringLiteral("Banane"),
    QStringLiteral("Brombeere"),
    QStringLiteral("apfelsine")};

// Each entry gets its index plus 10 as item data, so Birne carries 11 and apfelsine 14. The data
// is written to the position NewIndex reports for the row just added, which ties it to that row's
// text and not to the loop counter.
void füllen(ComboBox& box)
{
    for (qsizetype i = 0; i < Einträge.size(); ++i) {
        box.AddItem(Einträge.at(i));
        box.setItemData(box.NewIndex(), qint32(10 + i));
    }
}

// Looks through the direct children by class name, because the container Qt wraps around the list
// is a private class without a public header. Asking view() instead would be no use as a probe:
// QComboBox creates the list when view() is called.
bool hatListe(const QComboBox& box)
{
    for (const QObject* kind : box.children())
        if (kind->inherits("QComboBoxPrivateContainer"))
            return true;
    return false;
}

/// A box in a window of its own, with every event it raises written down in order.
struct Aufbau
{
    QStringList ereignisse; // first: the box still raises LostFocus while the window goes
    QWidget fenster;
    // Declared after the window because its initialiser needs the window as parent; the window
    // owns the box and deletes it.
    ComboBox* box = new ComboBox(&fenster);

    // The box is filled, and with teileZuerst completed, before the recorders are connected, so
    // nothing raised by filling or building gets into the log. Showing and focusing come after the
    // connections and are logged; the test clears those entries before its first step.
    explicit Aufbau(bool teileZuerst)
    {
        fenster.resize(260, 80);
        box->setGeometry(10, 10, 200, 22);
        box->setStyle(0);
        füllen(*box);
        if (teileZuerst)
            box->eingabeTeileBauen();
        QObject::connect(box, &ComboBox::Click, [this] { ereignisse << QStringLiteral("Click ") + box->Text(); });
        QObject::connect(box, &ComboBox::Change, [this] { ereignisse << QStringLiteral("Change ") + box->Text(); });
        QObject::connect(box, &ComboBox::DropDown, [this] { ereignisse << QStringLiteral("DropDown"); });
        QObject::connect(box, &ComboBox::GotFocus, [this] { ereignisse << QStringLiteral("GotFocus"); });
        QObject::connect(box, &ComboBox::LostFocus, [this] { ereignisse << QStringLiteral("LostFocus"); });
        // The key code arrives by reference, so a handler could change it. This one just reads it,
        // and the box goes on with the key that was pressed.
        QObject::connect(box, &ComboBox::KeyDown, [this](int& k, int s) {
            ereignisse << QStringLiteral("KeyDown %1 %2").arg(k).arg(s);
        });
        QObject::connect(
            box, &ComboBox::KeyPress, [this](int& k) { ereignisse << QStringLiteral("KeyPress %1").arg(k); });
        QObject::connect(box, &ComboBox::KeyUp, [this](int& k, int s) {
            ereignisse << QStringLiteral("KeyUp %1 %2").arg(k).arg(s);
        });
        fenster.show();
        QApplication::setActiveWindow(&fenster);
        box->setFocus();
    }

    // Puts all that is compared into one string, so a single failed comparison shows the whole
    // difference. With Birne chosen it begins "Text=Birne ListIndex=1 ListCount=5" and has
    // ItemData=11; without a chosen row ItemData reads -1, as there is no row to ask.
    QString stand() const
    {
        // Each arg() call fills the lowest numbered marker still left, so the calls must stay in
        // the order of the numbers. A text that itself held something like %2 would swallow a
        // later value; the entries and the typed texts hold none.
        return QStringLiteral("Text=%1 ListIndex=%2 ListCount=%3 SelStart=%4 SelLength=%5 ItemData=%6 offen=%7 | %8")
            .arg(box->Text())
            .arg(box->ListIndex())
            .arg(box->ListCount())
            .arg(box->SelStart())
            .arg(box->SelLength())
            .arg(box->ListIndex() >= 0 ? box->ItemData(box->ListIndex()) : -1)
            .arg(box->view()->isVisible())
            .arg(ereignisse.join(u", "));
    }
};

using Schritt = std::function<void(ComboBox&)>;

// The text is captured by value because the step runs long after the caller's temporary string is
// gone. The keys go to the box, as they do when the box has the focus.
Schritt tippen(const QString& text)
{
    return [text](ComboBox& b) { QTest::keyClicks(&b, text); };
}

// Sends the keys straight to the edit line, past the box's own key handling. The box must have an
// edit line, so this step does not suit style 2.
Schritt zeileTippen(const QString& text)
{
    return [text](ComboBox& b) { QTest::keyClicks(b.lineEdit(), text); };
}

Schritt taste(Qt::Key key, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    return [key, mod](ComboBox& b) { QTest::keyClick(&b, key, mod); };
}

} // namespace

// Checks when each part appears by looking after every action, so the order of the steps is the
// test: the first key may bring the completion but not the list, and opening may bring the list.
TEST(ComboBoxTeile, EditierbareBoxBautErgaenzungUndListeErstBeiGebrauch)
{
    QWidget fenster;
    auto* box = new ComboBox(&fenster);
    box->setStyle(0);
    füllen(*box);
    fenster.show();
    // An assertion that ends the test, since the next line dereferences the edit line.
    ASSERT_NE(box->lineEdit(), nullptr);
    EXPECT_EQ(box->lineEdit()->completer(), nullptr);
    EXPECT_FALSE(hatListe(*box));

    QTest::keyClick(box, Qt::Key_B);
    QCompleter* ergänzer = box->lineEdit()->completer();
    ASSERT_NE(ergänzer, nullptr);
    EXPECT_EQ(ergänzer->completionMode(), QCompleter::InlineCompletion);
    EXPECT_EQ(ergänzer->caseSensitivity(), Qt::CaseInsensitive);
    EXPECT_EQ(ergänzer->model(), box->model());
    // The completer works for the box, not for the edit line it is set on, as QComboBox arranges
    // it for its own completer.
    EXPECT_EQ(ergänzer->widget(), box);
    EXPECT_EQ(box->completer(), ergänzer);
    // The key built the completion alone; the two parts do not come together.
    EXPECT_FALSE(hatListe(*box));

    box->showPopup();
    EXPECT_TRUE(hatListe(*box));
    box->hidePopup();

    // Keys sent to the edit line itself build the completion as well.
    ComboBox zeile;
    // This box stands in no window and is never shown, so building the completion does not depend
    // on a visible box.
    zeile.setStyle(0);
    füllen(zeile);
    QTest::keyClicks(zeile.lineEdit(), QStringLiteral("bro"));
    EXPECT_NE(zeile.lineEdit()->completer(), nullptr);

    // A drop-down list never builds an edit line nor its completion.
    ComboBox liste;
    liste.setStyle(2);
    füllen(liste);
    QTest::keyClick(&liste, Qt::Key_B);
    EXPECT_EQ(liste.lineEdit(), nullptr);
    // Index 1 is Birne, the first of the three entries with B in the order of the list.
    EXPECT_EQ(liste.ListIndex(), 1);
}

// Runs each case on two boxes that differ in when their parts were built, and compares their state
// and events after every step. The event log is not cleared between steps, so a difference in an
// early step shows in the later ones too.
TEST(ComboBoxTeile, OhneTeileAntwortetDieBoxWieMitTeilen)
{
    struct Fall
    {
        // Appears in the failure messages, to tell which case and which step went apart.
        const char* name;
        std::vector<Schritt> schritte;
    };
    const std::vector<Fall> fälle {
        {"ein Buchstabe", {tippen(QStringLiteral("b"))}},
        {"zwei Buchstaben", {tippen(QStringLiteral("ba"))}},
        {"klein wie gross", {tippen(QStringLiteral("APF"))}},
        {"zurück", {tippen(QStringLiteral("bi")), taste(Qt::Key_Backspace), tippen(QStringLiteral("r"))}},
        {"keine Ergänzung", {tippen(QStringLiteral("x"))}},
        {"Ab nach Text", {tippen(QStringLiteral("br")), taste(Qt::Key_Down)}},
        {"Ab und Auf", {taste(Qt::Key_Down), taste(Qt::Key_Down), taste(Qt::Key_Up)}},
        {"Eingabe", {tippen(QStringLiteral("ban")), taste(Qt::Key_Return)}},
        {"Ende und Entfernen",
            {tippen(QStringLiteral("ap")), taste(Qt::Key_End), taste(Qt::Key_Left), taste(Qt::Key_Delete)}},
        {"Liste auf und zu", {taste(Qt::Key_Down, Qt::AltModifier), taste(Qt::Key_Escape)}},
        {"Auswahl aus der Liste", {taste(Qt::Key_Down, Qt::AltModifier), taste(Qt::Key_Down), taste(Qt::Key_Return)}},
        {"Text aus Code, dann tippen",
            {[](ComboBox& b) { b.setText(QStringLiteral("Birne")); }, tippen(QStringLiteral("n"))}},
        {"Index aus Code, dann tippen",
            {[](ComboBox& b) { b.setListIndex(2); }, taste(Qt::Key_Home), tippen(QStringLiteral("Bro"))}},
        {"Auswahl aus Code",
            {[](ComboBox& b) {
                 b.setSelStart(1);
                 b.setSelLength(3);
             },
                tippen(QStringLiteral("i"))}},
        {"in die Zeile", {zeileTippen(QStringLiteral("apfels"))}},
        {"Leeren, dann tippen", {[](ComboBox& b) { b.Clear(); }, tippen(QStringLiteral("b"))}},
    };
    for (const Fall& fall : fälle) {
        // Both boxes are made anew for every case, so no text, selection or built part carries
        // over from the case before.
        Aufbau spät(false);
        Aufbau früh(true);
        // Showing them one after the other moved the focus; the steps start with neither focused.
        QWidget neutral;
        neutral.show();
        QApplication::setActiveWindow(&neutral);
        spät.ereignisse.clear();
        früh.ereignisse.clear();
        // Compares the untouched boxes first; otherwise a difference left by setting up would look
        // like one caused by step 0.
        EXPECT_EQ(spät.stand().toStdString(), früh.stand().toStdString()) << fall.name << " vor dem ersten Schritt";
        for (std::size_t i = 0; i < fall.schritte.size(); ++i) {
            QApplication::setActiveWindow(&spät.fenster);
            spät.box->setFocus();
            fall.schritte[i](*spät.box);
            // The state is read before the list is closed, so a step that opened the list is
            // recorded with offen=1. The list must then be closed before the other window is made
            // active, as an open popup takes the input.
            const QString nachSpät = spät.stand();
            spät.box->hidePopup();
            // Activating this window takes the focus from the late box after its state was read,
            // so its LostFocus shows in the next step's record. The early box loses the focus at
            // the start of the next step, with the same effect, and the two logs stay comparable.
            QApplication::setActiveWindow(&früh.fenster);
            früh.box->setFocus();
            fall.schritte[i](*früh.box);
            const QString nachFrüh = früh.stand();
            früh.box->hidePopup();
            EXPECT_EQ(nachSpät.toStdString(), nachFrüh.toStdString()) << fall.name << " nach Schritt " << i;
        }
    }
}

TEST(ComboBoxTeile, ListeUndBoxWieQtsEigeneEditierbareBox)
{
    // Qt's own editable box: a drop-down list first, then made editable, with everything built.
    auto bauen = [](QWidget& fenster, bool eigen, bool gesperrt) {
        fenster.resize(260, 200);
        auto* box = new ComboBox(&fenster);
        box->move(10, 10);
        if (eigen) {
            box->setStyle(0);
        } else {
            // The qualified call reaches QComboBox's own setEditable, which is not virtual, and
            // passes by whatever ComboBox does for an editable style. Starting from style 2 leaves
            // the box without an edit line until then.
            box->setStyle(2);
            box->QComboBox::setEditable(true);
        }
        füllen(*box);
        box->setListIndex(1);
        box->setEnabled(!gesperrt);
        fenster.show();
        return box;
    };
    struct Liste
    {
        QImage bild;
        QString stand;
    };
    // Opens the box's list with the box focused, as a click does, and writes down what it shows.
    auto öffnen = [](ComboBox* box) {
        // The returned picture and description are taken while the list is open, and the list is
        // closed before returning. So the two boxes can be opened one after the other without one
        // list covering or closing the other.
        QApplication::setActiveWindow(box->window());
        box->setFocus();
        box->showPopup();
        QAbstractItemView* liste = box->view();
        auto* rahmen = liste->parentWidget();
        // The frame around the list is of a private Qt class, so its shape, shadow and line width
        // are read as named properties. An unknown property would read as 0 for both boxes and
        // make no difference to the comparison.
        Liste l {rahmen->grab().toImage(),
            QStringLiteral("%1 %2 %3 %4 %5 | %6 %7 %8 %9")
                .arg(QString::fromLatin1(liste->itemDelegate()->metaObject()->className()))
                .arg(liste->verticalScrollBarPolicy())
                .arg(liste->horizontalScrollBarPolicy())
                .arg(liste->hasMouseTracking())
                .arg(liste->textElideMode())
                .arg(QString::number(rahmen->geometry().width()) + u'x' + QString::number(rahmen->geometry().height()))
                .arg(rahmen->property("frameShape").toInt())
                .arg(rahmen->property("frameShadow").toInt())
                .arg(rahmen->property("lineWidth").toInt())};
        // The object name keeps the two pictures apart, as combo_teile_liste_qt.png and
        // combo_teile_liste_eigen.png in the temporary folder. Each run overwrites them, and the
        // test does not depend on the saving.
        l.bild.save(QDir::tempPath() + QStringLiteral("/combo_teile_liste_%1.png").arg(box->objectName()));
        const QImage offen = box->grab().toImage();
        box->hidePopup();
        return std::pair {l, offen};
    };
    for (bool gesperrt : {false, true}) {
        QWidget fensterQt;
        QWidget fensterEigen;
        ComboBox* qt = bauen(fensterQt, false, gesperrt);
        ComboBox* eigen = bauen(fensterEigen, true, gesperrt);
        qt->setObjectName(QStringLiteral("qt"));
        eigen->setObjectName(QStringLiteral("eigen"));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fensterEigen));
        QWidget neutral;
        neutral.show();
        // With a third window active neither box has the focus, so no focus frame or blinking
        // caret can make the pictures differ.
        QApplication::setActiveWindow(&neutral);
        EXPECT_EQ(eigen->size(), qt->size()) << gesperrt;
        EXPECT_EQ(eigen->sizeHint(), qt->sizeHint());
        EXPECT_EQ(eigen->focusPolicy(), qt->focusPolicy());
        EXPECT_EQ(eigen->lineEdit()->geometry(), qt->lineEdit()->geometry());
        // QImage compares size and pixels, so one pixel of a different shade fails the test.
        EXPECT_EQ(eigen->grab().toImage(), qt->grab().toImage()) << "die Box, gesperrt " << gesperrt;
        // A disabled box is compared closed; its list is not opened.
        if (gesperrt)
            continue;

        const auto [listeQt, offenQt] = öffnen(qt);
        const auto [listeEigen, offenEigen] = öffnen(eigen);
        EXPECT_EQ(offenEigen, offenQt) << "die Box mit Fokus und offener Liste";
        EXPECT_EQ(listeEigen.stand.toStdString(), listeQt.stand.toStdString());
        EXPECT_EQ(listeEigen.bild, listeQt.bild) << "die offene Liste";
    }
}

TEST(ComboBoxTeile, SchriftwechselVorDerListeWieMitListe)
{
    // A frame made bold with its boxes in it, as a dialog's load makes its selection: the box
    // without a list yet against one whose list was built before, which QComboBox hands the font.
    struct Fall
    {
        const char* name;
        int stil;
        bool vorherGezeigt;
        bool größeGefragt; ///< its size hint asked before the change, which then must be computed anew
    };
    for (const Fall& fall : {Fall {"Liste", 2, false, false},
             Fall {"editierbar", 0, false, false},
             Fall {"Liste gezeigt", 2, true, false},
             Fall {"Liste, Größe gefragt", 2, false, true},
             Fall {"editierbar, Größe gefragt", 0, false, true}}) {
        // The font is set on the frame between window and box, so the box receives it by
        // inheritance. All preparation, such as building the list, showing once or asking the size
        // hint, must come before that change, because the test is about what the change does to
        // each state.
        auto bauen = [&fall](QWidget& fenster, bool listeZuerst) {
            fenster.resize(260, 200);
            auto* rahmen = new QWidget(&fenster);
            rahmen->setGeometry(0, 0, 260, 200);
            auto* box = new ComboBox(rahmen);
            box->setGeometry(10, 10, 200, 22);
            box->setStyle(fall.stil);
            füllen(*box);
            box->setListIndex(1);
            if (listeZuerst) {
                box->eingabeTeileBauen();
                box->view();
            }
            // Shown and hidden again, the box has been through its first display before the font
            // changes.
            if (fall.vorherGezeigt) {
                fenster.show();
                fenster.hide();
            }
            if (fall.größeGefragt)
                box->sizeHint();
            // Starts from the frame's own font and changes the weight alone, so family and size
            // stay as they were.
            QFont fett = rahmen->font();
            fett.setBold(true);
            rahmen->setFont(fett);
            return box;
        };
        QWidget fensterQt;
        QWidget fensterEigen;
        ComboBox* qt = bauen(fensterQt, true);
        ComboBox* eigen = bauen(fensterEigen, false);
        // Asking the size hint is what builds the list of the late box here. Having been shown
        // does not: "Liste gezeigt" has größeGefragt false and so expects no list.
        EXPECT_EQ(hatListe(*eigen), fall.größeGefragt) << fall.name;
        EXPECT_EQ(eigen->font(), qt->font()) << fall.name;
        EXPECT_EQ(eigen->sizeHint(), qt->sizeHint()) << fall.name << ", before the box is shown";
        fensterQt.show();
        fensterEigen.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fensterEigen));
        // Neither box's window active: the edit line draws no caret.
        QWidget neutral;
        neutral.show();
        QApplication::setActiveWindow(&neutral);
        EXPECT_EQ(eigen->sizeHint(), qt->sizeHint()) << fall.name;
        EXPECT_EQ(eigen->minimumSizeHint(), qt->minimumSizeHint()) << fall.name;
        // A box of style 2 has no edit line, and lineEdit() would be nullptr.
        if (fall.stil != 2) {
            EXPECT_EQ(eigen->lineEdit()->geometry(), qt->lineEdit()->geometry()) << fall.name;
        }
        EXPECT_EQ(eigen->grab().toImage(), qt->grab().toImage()) << fall.name;
        for (ComboBox* box : {qt, eigen}) {
            QApplication::setActiveWindow(box->window());
            box->setFocus();
            box->showPopup();
        }
        QAbstractItemView* listeQt = qt->view();
        QAbstractItemView* listeEigen = eigen->view();
        EXPECT_EQ(listeEigen->font(), listeQt->font()) << fall.name;
        EXPECT_EQ(listeEigen->parentWidget()->font(), listeQt->parentWidget()->font()) << fall.name;
        EXPECT_EQ(listeEigen->parentWidget()->geometry().size(), listeQt->parentWidget()->geometry().size())
            << fall.name;
        // An editable box's list built early is set up as a list box's (see listeEinrichten): its
        // picture is compared for the drop-down list alone.
        if (fall.stil == 2) {
            EXPECT_EQ(listeEigen->parentWidget()->grab().toImage(), listeQt->parentWidget()->grab().toImage())
                << fall.name;
        }
        qt->hidePopup();
        eigen->hidePopup();
        QApplication::setActiveWindow(&neutral);
        // A later change of the font reaches both lists alike.
        for (ComboBox* box : {qt, eigen}) {
            // Despite its name the copy is three points larger than the current font, so 9 points
            // would become 12. The lists are closed by now but still exist, and the pointers taken
            // above are used again to check that they follow.
            QFont klein = box->parentWidget()->font();
            klein.setPointSize(klein.pointSize() + 3);
            box->parentWidget()->setFont(klein);
        }
        EXPECT_EQ(listeEigen->font(), listeQt->font()) << fall.name;
        EXPECT_EQ(eigen->sizeHint(), qt->sizeHint()) << fall.name;
        EXPECT_EQ(eigen->grab().toImage(), qt->grab().toImage()) << fall.name;
    }
}
