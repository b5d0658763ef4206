// SPDX-License-Identifier: GPL-3.0-or-later
// A combo box keeps its items in the model its QComboBox builds itself. These tests hold such a
// box against a QComboBox that shows our list model, as the boxes did before: through Qt's own
// members and through the item store's, step by step, the answers, the box's signals and pixels.
#include "platform/ui/combo_box.h"
#include "platform/ui/list_model.h"
#include "platform/ui/standard_item_list.h"
#include "platform/ui/tests/error_of.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace platform::ui;

namespace
{

/// A box with every signal it gives written down in order.
struct Protokoll
{
    // One list for the three kinds of signal, so their order among each other is compared too.
    // stand() reads it and empties it.
    QStringList signale;

    // Call this once the box is set up: signals given before the connections are made do not enter
    // the record. The lambdas hold this, so the record has to stay at its address from here on.
    void mitschreiben(QComboBox* box)
    {
        QObject::connect(
            box, &QComboBox::currentIndexChanged, [this](int i) { signale << QStringLiteral("index %1").arg(i); });
        QObject::connect(box, &QComboBox::currentTextChanged, [this](const QString& t) {
            signale << QStringLiteral("text '%1'").arg(t);
        });
        QObject::connect(box, &QComboBox::editTextChanged, [this](const QString& t) {
            signale << QStringLiteral("zeile '%1'").arg(t);
        });
    }
};

/// What the box answers through Qt's members and its model.
QString stand(const QComboBox& box, Protokoll& p)
{
    QStringList einträge;
    // The model is asked beside the box's own members, so a row or an edit text that the box hides
    // or answers differently still shows up as a difference.
    const QAbstractItemModel* m = box.model();
    for (int i = 0; i < box.count(); ++i) {
        const QModelIndex x = m->index(i, 0);
        // A plain "Apfel" without item data gives "Apfel/Apfel/0/33": no data reads as 0, and
        // selectable (1) plus enabled (32) make 33. The mask leaves out flags such as editable and
        // draggable, which a QStandardItem carries by default.
        einträge << QStringLiteral("%1/%2/%3/%4")
                        .arg(box.itemText(i), m->data(x, Qt::EditRole).toString())
                        .arg(box.itemData(i, ListItemModel::ItemDataRole).toInt())
                        .arg(int(m->flags(x) & (Qt::ItemIsEnabled | Qt::ItemIsSelectable)));
    }
    // A box without a line edit gives "-", which keeps it apart from an editable box with an empty
    // line. findText runs with Qt's default flags, so it answers -1 as soon as no entry reads
    // exactly "Birne".
    const QString s = QStringLiteral("count=%1 rows=%2 columns=%3 index=%4 text='%5' zeile='%6' find=%7 [%8] | %9")
                          .arg(box.count())
                          .arg(m->rowCount())
                          .arg(m->columnCount())
                          .arg(box.currentIndex())
                          .arg(box.currentText())
                          .arg(box.lineEdit() ? box.lineEdit()->text() : QStringLiteral("-"))
                          .arg(box.findText(QStringLiteral("Birne")))
                          .arg(einträge.join(u", "), p.signale.join(u", "));
    // Emptied at each call, so a state lists just the signals since the state before it. A second
    // call without a step between them would show none.
    p.signale.clear();
    return s;
}

using QtSchritt = std::function<void(QComboBox&)>;

// Not in alphabetical order: sorting swaps Birne and Banane, so a chosen Birne moves from row 1 to
// row 2.
const QStringList Obst {QStringLiteral("Apfel"), QStringLiteral("Birne"), QStringLiteral("Banane")};

} // namespace

// Runs each list of steps on a ComboBox with its own model and on a plain QComboBox over
// ListItemModel, and compares both states before the first step and after each one. The steps take
// a QComboBox&, so they reach Qt's members and not those ComboBox declares itself.
TEST(ComboBoxListe, QtsGliederAntwortenWieMitEigenemModell)
{
    struct Fall
    {
        const char* name;
        // Run in order on the same two boxes, so each step starts from what the steps before it
        // left.
        std::vector<QtSchritt> schritte;
    };
    // The cases aim at the places where the chosen index has to move or get lost. In the first,
    // Banane is chosen at 2 and "Dattel" inserted at 0, so the choice must stand at 3. In the
    // third, rows 1, 0 and 0 are removed until the box is empty.
    const std::vector<Fall> fälle {
        {"füllen und wählen",
            {[](QComboBox& b) { b.addItems(Obst); },
                [](QComboBox& b) { b.setCurrentIndex(2); },
                [](QComboBox& b) { b.addItem(QStringLiteral("Kiwi")); },
                [](QComboBox& b) { b.insertItem(0, QStringLiteral("Dattel")); }}},
        {"Texte ändern",
            {[](QComboBox& b) { b.addItems(Obst); },
                [](QComboBox& b) { b.setCurrentIndex(1); },
                [](QComboBox& b) { b.setItemText(1, QStringLiteral("Quitte")); },
                [](QComboBox& b) { b.setItemText(0, QStringLiteral("Pflaume")); }}},
        {"entfernen",
            {[](QComboBox& b) { b.addItems(Obst); },
                [](QComboBox& b) { b.setCurrentIndex(1); },
                [](QComboBox& b) { b.removeItem(1); },
                [](QComboBox& b) { b.removeItem(0); },
                [](QComboBox& b) { b.removeItem(0); }}},
        {"leeren und neu füllen",
            {[](QComboBox& b) { b.addItems(Obst); },
                [](QComboBox& b) { b.setCurrentIndex(0); },
                [](QComboBox& b) { b.clear(); },
                [](QComboBox& b) { b.addItems(Obst); },
                [](QComboBox& b) { b.setCurrentIndex(-1); }}},
        {"vor der Wahl einfügen",
            {[](QComboBox& b) { b.addItem(QStringLiteral("Kiwi")); },
                [](QComboBox& b) {
                    // Kiwi is chosen at row 0 and slides to 3 behind the three new entries.
                    b.insertItems(0, Obst);
                    // 3 + 1 = 4 lies past the last row of four entries, so QComboBox ends up with
                    // nothing chosen. The next step then removes rows through the model, without
                    // the box's own members.
                    b.setCurrentIndex(b.currentIndex() + 1);
                },
                [](QComboBox& b) { b.model()->removeRows(0, 2); }}},
        {"Text der Zeile",
            {[](QComboBox& b) { b.addItems(Obst); },
                [](QComboBox& b) { b.setEditText(QStringLiteral("Ba")); },
                [](QComboBox& b) { b.setCurrentIndex(2); }}},
    };
    for (bool editierbar : {false, true})
        for (const Fall& fall : fälle) {
            ComboBox eigen;
            // Style 0 stands for the editable box and 2 for the one that is not, matching
            // setEditable() on the other box below.
            eigen.setStyle(editierbar ? 0 : 2);
            QComboBox mitModell;
            // The box is the model's parent and deletes it; setModel() alone would not take it
            // over.
            mitModell.setModel(new ListItemModel(&mitModell));
            // QComboBox by default appends a line confirmed with Return as a new entry; NoInsert
            // turns that off.
            mitModell.setInsertPolicy(QComboBox::NoInsert);
            mitModell.setEditable(editierbar);
            Protokoll pEigen;
            Protokoll pModell;
            // Connected after the set-up, so what setModel() and setEditable() signal stays out of
            // the comparison.
            pEigen.mitschreiben(&eigen);
            pModell.mitschreiben(&mitModell);
            // Compares the empty boxes first, so a difference here comes from the set-up and not
            // from a step.
            EXPECT_EQ(stand(eigen, pEigen).toStdString(), stand(mitModell, pModell).toStdString()) << fall.name;
            for (std::size_t i = 0; i < fall.schritte.size(); ++i) {
                fall.schritte[i](eigen);
                fall.schritte[i](mitModell);
                EXPECT_EQ(stand(eigen, pEigen).toStdString(), stand(mitModell, pModell).toStdString())
                    << fall.name << " nach Schritt " << i << (editierbar ? " editierbar" : "");
            }
        }
}

namespace
{

/// One step on the item store, the same on both: the store of the box's own model or our list
/// model.
struct SpeicherSchritt
{
    const char* name;
    // StandardItemList and ListItemModel are called through separate functions, so the two need no
    // common base class, just members of the same names.
    std::function<void(StandardItemList&)> eigen;
    std::function<void(ListItemModel&)> modell;
};

// Writes the call once and puts it into two lambdas, so both stores get the same arguments. The
// call must name its store l, and since the lambdas capture nothing it can use literals and
// globals such as Obst. A comma as in {7, 8} does no harm because it stands inside the call's
// parentheses.
#define SCHRITT(name, aufruf)                                                                                          \
    SpeicherSchritt                                                                                                    \
    {                                                                                                                  \
        name, [](StandardItemList& l) { aufruf; }, [](ListItemModel& l) { aufruf; }                                    \
    }

using platform::ui::testing::errorOf;

/// Two boxes, editable or not, with every signal written down: one keeping its items in its own
/// model, the other showing our list model.
struct Paar
{
    // Must stand before eigen, which is built with its address; members are built in the order of
    // their declaration. The same holds for boxModell and modell.
    QComboBox boxEigen;
    StandardItemList eigen {&boxEigen};
    QComboBox boxModell;
    ListItemModel* modell = new ListItemModel(&boxModell);
    Protokoll pEigen;
    Protokoll pModell;

    // Sets up both boxes but records nothing yet, so a test can fill them and choose an entry
    // before mitschreiben() starts the record.
    explicit Paar(bool editierbar)
    {
        boxModell.setModel(modell);
        boxEigen.setEditable(editierbar);
        boxModell.setEditable(editierbar);
    }

    void mitschreiben()
    {
        pEigen.mitschreiben(&boxEigen);
        pModell.mitschreiben(&boxModell);
    }

    // Empties the record of its box through stand(), so ask each side once per step.
    std::string standEigen() { return stand(boxEigen, pEigen).toStdString(); }
    std::string standModell() { return stand(boxModell, pModell).toStdString(); }
};

} // namespace

// Checks StandardItemList against ListItemModel directly, without ComboBox: after each step the
// errors, the entries, the searches and the state of the boxes showing them must agree.
TEST(ComboBoxListe, SpeicherAntwortetWieUnserModell)
{
    // Positions 5 and -2 are tried while two entries are stored. No error number is fixed here:
    // the two stores must agree on it. The second list gives appendItems() fewer data than texts,
    // {7, 8} for three entries, and then goes through sorted, unsorted and emptied stores.
    const std::vector<std::vector<SpeicherSchritt>> fälle {
        {SCHRITT("anfügen", l.addItem(QStringLiteral("Birne"))),
            SCHRITT("an Stelle 0", l.addItem(QStringLiteral("Apfel"), 0)),
            SCHRITT("hinter dem Ende", l.addItem(QStringLiteral("Kiwi"), 5)),
            SCHRITT("vor Stelle -2", l.addItem(QStringLiteral("Kiwi"), -2)),
            SCHRITT("Daten", l.setItemData(1, 42)),
            SCHRITT("Daten ausserhalb", l.setItemData(2, 1)),
            SCHRITT("Text", l.setText(0, QStringLiteral("Quitte"))),
            SCHRITT("Text ausserhalb", l.setText(-1, QStringLiteral("x"))),
            SCHRITT("entfernen ausserhalb", l.removeItem(2)),
            SCHRITT("entfernen", l.removeItem(0))},
        {SCHRITT("viele", l.appendItems(Obst, {7, 8})),
            SCHRITT("keine", l.appendItems({}, {})),
            SCHRITT("sortiert", l.setSorted(true)),
            SCHRITT("sortiert anfügen", l.addItem(QStringLiteral("banane"))),
            SCHRITT("sortiert vorn", l.addItem(QStringLiteral("aal"))),
            SCHRITT("sortiert viele", l.appendItems({QStringLiteral("Zwetschge"), QStringLiteral("Ananas")}, {1})),
            SCHRITT("unsortiert", l.setSorted(false)),
            SCHRITT("unsortiert anfügen", l.addItem(QStringLiteral("Aprikose"))),
            SCHRITT("leeren", l.clear()),
            SCHRITT("nach dem Leeren", l.addItem(QStringLiteral("Kiwi")))},
    };
    for (bool editierbar : {false, true})
        for (const auto& schritte : fälle) {
            Paar paar(editierbar);
            paar.mitschreiben();
            StandardItemList& eigen = paar.eigen;
            ListItemModel* modell = paar.modell;
            for (const SpeicherSchritt& s : schritte) {
                // A step may fail, as long as it fails with the same number on both. The checks
                // below then show whether the failed step left both stores alike.
                const qint32 fEigen = errorOf([&] { s.eigen(eigen); });
                const qint32 fModell = errorOf([&] { s.modell(*modell); });
                EXPECT_EQ(fEigen, fModell) << s.name;
                EXPECT_EQ(eigen.count(), modell->count()) << s.name;
                EXPECT_EQ(eigen.sorted(), modell->sorted()) << s.name;
                // Runs from -1 up to and including count(), so one index before the first entry
                // and one behind the last are asked as well. With two entries that is -1, 0, 1 and
                // 2.
                for (int i = -1; i <= modell->count(); ++i) {
                    EXPECT_EQ(eigen.text(i), modell->text(i)) << s.name << " " << i;
                    // Compares the error before the value, so that an index outside may throw in
                    // both stores without ending the test.
                    EXPECT_EQ(errorOf([&] { eigen.itemData(i); }), errorOf([&] { modell->itemData(i); }));
                    if (i >= 0 && i < modell->count()) {
                        EXPECT_EQ(eigen.itemData(i), modell->itemData(i)) << s.name << " " << i;
                        const QAbstractItemModel* m = paar.boxEigen.model();
                        // All flags are compared here, not just the two that stand() keeps, so the
                        // store must give its entries the same flags as our list model.
                        EXPECT_EQ(m->flags(m->index(i, 0)), modell->flags(modell->index(i)));
                    }
                }
                // Upper and lower case differ from the stored "Birne" and "Kiwi", so both stores
                // must treat case alike; "x" is in neither.
                for (const QString& t : {QStringLiteral("BIRNE"), QStringLiteral("kiwi"), QStringLiteral("x")})
                    EXPECT_EQ(eigen.find(t), modell->find(t)) << s.name;
                EXPECT_EQ(paar.standEigen(), paar.standModell()) << s.name << (editierbar ? " editierbar" : "");
            }
        }
}

// Sorting moves entries under a choice already made. The choice, an unfinished text in the line
// and the signals must come out the same for both stores.
TEST(ComboBoxListe, SortierenNimmtDieWahlWieUnserModell)
{
    for (bool editierbar : {false, true}) {
        Paar paar(editierbar);
        // Both ways at once: a step on both boxes, or on both stores.
        const auto beide = [&](const std::function<void(QComboBox&)>& box) {
            box(paar.boxEigen);
            box(paar.boxModell);
        };
        // Different data for each entry, so that it can be seen whether the data moves along with
        // its text.
        paar.eigen.appendItems(Obst, {1, 2, 3});
        paar.modell->appendItems(Obst, {1, 2, 3});
        beide([](QComboBox& b) { b.setCurrentIndex(1); });
        if (editierbar)
            beide([](QComboBox& b) { b.setEditText(QStringLiteral("Bir")); });
        // Starts after filling and choosing, so the first comparison holds the signals of
        // setSorted() alone.
        paar.mitschreiben();
        paar.eigen.setSorted(true);
        paar.modell->setSorted(true);
        EXPECT_EQ(paar.standEigen(), paar.standModell()) << editierbar;
        // Fixed values beside the comparison, as two stores that both failed to sort would still
        // agree. Banane came third with data 3 and now stands at 1.
        EXPECT_EQ(paar.eigen.text(0), QStringLiteral("Apfel"));
        EXPECT_EQ(paar.eigen.itemData(1), 3);
        // Text of the same entry again: the box hears of it, and an editable one shows it again.
        beide([](QComboBox& b) { b.setCurrentIndex(0); });
        if (editierbar)
            beide([](QComboBox& b) { b.setEditText(QStringLiteral("Ap")); });
        paar.eigen.setText(0, QStringLiteral("Apfel"));
        paar.modell->setText(0, QStringLiteral("Apfel"));
        EXPECT_EQ(paar.standEigen(), paar.standModell()) << editierbar;
        // Item data is no change the box shows.
        paar.eigen.setItemData(0, 9);
        paar.modell->setItemData(0, 9);
        // The state lists the item data, so the 9 must be there on both sides, and the signals
        // must match as well.
        EXPECT_EQ(paar.standEigen(), paar.standModell()) << editierbar;
    }
}

// Compares the closed box in four forms, editable or not and enabled or not, and the open list for
// the enabled ones.
TEST(ComboBoxListe, PixelWieMitEigenemModell)
{
    // Takes a QComboBox&, so both boxes are filled through Qt's members even where ComboBox has
    // its own.
    auto füllen = [](QComboBox& box) {
        box.addItems({QStringLiteral("260000001; AOK Nordost"),
            QStringLiteral("100000002; BKK"),
            QStringLiteral("300000003; Techniker Krankenkasse mit langem Namen")});
        box.setCurrentIndex(1);
    };
    for (bool editierbar : {false, true})
        for (bool gesperrt : {false, true}) {
            QWidget fensterEigen;
            QWidget fensterModell;
            for (QWidget* f : {&fensterEigen, &fensterModell})
                f->resize(300, 220);
            auto* eigen = new ComboBox(&fensterEigen);
            eigen->setStyle(editierbar ? 0 : 2);
            // A box as they were built before: our list model set in, filled through Qt's members
            // only, as the box's own members would write to the model it was built with.
            auto* mitModell = new ComboBox(&fensterModell);
            mitModell->setStyle(editierbar ? 0 : 2);
            mitModell->setModel(new ListItemModel(mitModell));
            for (ComboBox* b : {eigen, mitModell}) {
                b->move(10, 10);
                füllen(*b);
                b->setEnabled(!gesperrt);
                b->window()->show();
            }
            // Waits for the window shown second, before anything is measured or grabbed.
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&fensterModell));
            // The window shown last is active, and its box focused: neither shall be.
            QWidget neutral;
            neutral.show();
            QApplication::setActiveWindow(&neutral);
            EXPECT_EQ(eigen->sizeHint(), mitModell->sizeHint()) << editierbar << gesperrt;
            EXPECT_EQ(eigen->size(), mitModell->size());
            const QImage bildEigen = eigen->grab().toImage();
            const QImage bildModell = mitModell->grab().toImage();
            // Saved before the comparison, so the pictures are there to look at when it fails. The
            // name ends in editable and disabled as 0 or 1: "_10" is the editable, enabled box.
            bildEigen.save(
                QDir::tempPath() + QStringLiteral("/combo_liste_box_eigen_%1%2.png").arg(editierbar).arg(gesperrt));
            bildModell.save(
                QDir::tempPath() + QStringLiteral("/combo_liste_box_modell_%1%2.png").arg(editierbar).arg(gesperrt));
            EXPECT_EQ(bildEigen, bildModell) << editierbar << gesperrt;
            if (gesperrt)
                continue;
            for (ComboBox* b : {eigen, mitModell}) {
                QApplication::setActiveWindow(b->window());
                b->setFocus();
            }
            // The loop above leaves the other window active, so this one is made active again
            // before its list opens.
            QApplication::setActiveWindow(&fensterEigen);
            eigen->showPopup();
            // The view's parent is the popup that QComboBox puts around it, so the frame of the
            // list is compared too. It must be grabbed before hidePopup().
            const QImage listeEigen = eigen->view()->parentWidget()->grab().toImage();
            const QSize größeEigen = eigen->view()->parentWidget()->size();
            eigen->hidePopup();
            QApplication::setActiveWindow(&fensterModell);
            mitModell->showPopup();
            const QImage listeModell = mitModell->view()->parentWidget()->grab().toImage();
            const QSize größeModell = mitModell->view()->parentWidget()->size();
            mitModell->hidePopup();
            listeEigen.save(QDir::tempPath() + QStringLiteral("/combo_liste_eigen_%1.png").arg(editierbar));
            EXPECT_EQ(größeEigen, größeModell) << editierbar;
            EXPECT_EQ(listeEigen, listeModell) << "die offene Liste " << editierbar;
        }
}

TEST(ComboBoxListe, OffeneLangeListeWieMitEigenemModell)
{
    // Many entries wider than the box, the widest at the start, inside and at the end: the list
    // opens as wide, as high and at the same place as with our list model, whose entries
    // QComboBox measures all, its pixels alike; again after a refill with the same texts and
    // after a change of the font, in which another text is the widest; with an entry chosen or
    // none (the chosen one opens over the box).
    const int anzahl = 300;
    // The row of W is the widest in a proportional font. The row of i has more letters but is
    // narrower there, and becomes the widest once all letters are equally wide. A width taken from
    // the letter count, or kept from before the change of font, would therefore be noticed.
    auto texte = [](int breiter, int schmal) {
        QStringList t;
        for (int i = 0; i < anzahl; ++i)
            t << (i == breiter    ? QStringLiteral("%1; WWWWWWWWWWWWWWWWWW").arg(i)
                    : i == schmal ? QStringLiteral("%1; iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii").arg(i)
                                  : QStringLiteral("%1; AOK").arg(i));
        return t;
    };
    QWidget fensterEigen;
    QWidget fensterModell;
    auto* eigen = new ComboBox(&fensterEigen);
    auto* mitModell = new ComboBox(&fensterModell);
    mitModell->setModel(new ListItemModel(mitModell));
    for (ComboBox* b : {eigen, mitModell}) {
        b->window()->resize(400, 300);
        b->setStyle(2);
        // At 90 pixels the box is narrower than its widest entry, so the list has to open wider
        // than the box.
        b->setGeometry(10, 10, 90, b->sizeHint().height());
        b->window()->show();
    }
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fensterModell));
    // What the program sees of the entries once the list is open and can run its code.
    QStringList gesehen;
    // Reads all entries at the moments when code of the program could run while the list opens, so
    // texts not yet in place at that time would be noticed.
    struct Beobachter : QObject
    {
        ComboBox* box;
        QStringList* gesehen;
        bool eventFilter(QObject*, QEvent* e) override
        {
            // Several such events can come during one opening, and each appends all the entries
            // again.
            if (e->type() == QEvent::FocusIn || e->type() == QEvent::Show)
                for (int i = 0; i < box->count(); ++i)
                    *gesehen << box->itemText(i);
            // Lets the event go on to the view and its popup, which open as usual.
            return false;
        }
    } beobachter;
    beobachter.box = eigen;
    beobachter.gesehen = &gesehen;
    // view() builds the list and its popup if they do not exist yet, so the filters are in place
    // before the first opening.
    eigen->view()->installEventFilter(&beobachter);
    eigen->view()->parentWidget()->installEventFilter(&beobachter);
    const QFont fest(QStringLiteral("DejaVu Sans Mono"));
    struct Fall
    {
        const char* name;
        int breiter;
        int schmal;
        bool festeSchrift;
        // The row to choose, or -1 for none.
        int gewählt;
    };
    // The order counts, as the same two boxes go through all cases. The third repeats the texts of
    // the second, and the fixed font is never set back, so its cases come last.
    for (const Fall& f : {Fall {"vorn", 0, 1, false, -1},
             Fall {"mitten", 150, 151, false, -1},
             Fall {"mitten, neu gefüllt", 150, 151, false, 40},
             Fall {"am Ende", anzahl - 1, 7, false, anzahl - 1},
             Fall {"feste Schrift", 150, 151, true, -1},
             Fall {"feste Schrift am Ende", 3, anzahl - 1, true, 2}}) {
        const QStringList t = texte(f.breiter, f.schmal);
        // Place 0 belongs to the box with its own model, place 1 to the one with our list model,
        // in the order of the loop below.
        QImage bild[2];
        QRect platz[2];
        int i = 0;
        for (ComboBox* b : {eigen, mitModell}) {
            if (f.festeSchrift)
                b->setFont(fest);
            if (b == eigen) {
                b->Clear();
                b->AddItems(t, {});
            } else {
                // As before: our list model filled through Qt's members.
                b->clear();
                b->addItems(t);
            }
            // Set after filling, even for -1, because QComboBox chooses the first entry by itself
            // when an empty box is filled.
            b->setCurrentIndex(f.gewählt);
            QApplication::setActiveWindow(b->window());
            b->setFocus();
            if (b == eigen)
                gesehen.clear();
            b->showPopup();
            QWidget* liste = b->view()->parentWidget();
            // The two windows stand at different places on the screen, so the place is taken
            // relative to the box. A box at (110, 60) with its list at (110, 82) gives (0, 22).
            platz[i] = liste->geometry().translated(-b->mapToGlobal(QPoint(0, 0)));
            bild[i] = liste->grab().toImage();
            b->hidePopup();
            ++i;
        }
        EXPECT_GT(platz[0].width(), eigen->width()) << f.name;
        EXPECT_EQ(platz[0], platz[1]) << f.name;
        EXPECT_EQ(bild[0], bild[1]) << f.name;
        ASSERT_FALSE(gesehen.isEmpty()) << f.name;
        // The first pass over the entries counts: already then each text must be in its place.
        EXPECT_EQ(gesehen.mid(0, anzahl), t) << f.name;
        QStringList danach;
        for (int k = 0; k < anzahl; ++k)
            danach << eigen->List(k);
        EXPECT_EQ(danach, t) << f.name;
    }
}
