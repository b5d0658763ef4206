// SPDX-License-Identifier: GPL-3.0-or-later
#include "attrappe.h"
#include "framework/dialog/datum_lesen.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/grid_zellen_puffer.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/steuerelemente.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/colors.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/grid.h"
#include "platform/ui/screen.h"
#include "platform/ui/text_box.h"
#include "platform/ui/text_breiten.h"
#include "qt_drucken.h"

#include <QDate>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using platform::automation::Args;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;

namespace
{

TEST(ComboSchluessel, FehlenderSchluesselWirdErgaenztUndGefunden)
{
    platform::ui::ComboBox combo;
    combo.AddItem(QStringLiteral("<keine Auswahl>"));
    combo.AddItem(QStringLiteral("01; eins"));
    combo.setListIndex(1);
    D::ComboSchlüsselAuswählen(&combo, QStringLiteral("07"));
    EXPECT_EQ(combo.ListCount(), 3);
    EXPECT_EQ(combo.List(2), QStringLiteral("07; <nicht im Schlüsselverzeichnis enthalten>"));
    EXPECT_EQ(combo.ListIndex(), 2);
    EXPECT_EQ(D::ComboSchlüsselLesen(&combo), QStringLiteral("07"));
    D::ComboSchlüsselAuswählen(&combo, QStringLiteral("01"));
    D::ComboSchlüsselAuswählen(&combo, QStringLiteral("07"));
    EXPECT_EQ(combo.ListCount(), 3);
    D::ComboSchlüsselAuswählen(&combo, QStringLiteral("  "));
    EXPECT_EQ(combo.ListIndex(), 0);
    EXPECT_EQ(D::ComboSchlüsselLesen(&combo), QString());
}

TEST(ComboSchluessel, KomboAufVerdeckterSeiteBleibtSichtbar)
{
    // A shown form whose combo lies on a page not in front: choosing an entry keeps the
    // combo's own visibility, so it is there when its page comes to the front.
    QWidget form;
    auto* vorn = new QWidget(&form);
    auto* verdeckt = new QWidget(&form);
    auto* combo = new platform::ui::ComboBox(verdeckt);
    combo->AddItem(QStringLiteral("<keine Auswahl>"));
    combo->AddItem(QStringLiteral("01; eins"));
    form.show();
    verdeckt->hide();
    vorn->show();
    D::ComboSchlüsselAuswählen(combo, QStringLiteral("01"));
    EXPECT_EQ(combo->ListIndex(), 1);
    EXPECT_FALSE(combo->isHidden());
    combo->setVisible(false);
    D::ComboSchlüsselAuswählen(combo, QStringLiteral("01"));
    EXPECT_TRUE(combo->isHidden());
}

TEST(KatalogListen, EinAufrufFuerAlleRegistrierungen)
{
    D::ZustandZurücksetzen();
    D::KatalogCacheLeeren();
    auto sitzung = std::make_shared<dialogtest::Attrappe>(QStringLiteral("LocalSession"));
    int aufrufe = 0;
    sitzung->wenn(QStringLiteral("KatalogListe"), [&](Args&) -> Variant {
        ++aufrufe;
        auto zeile = [](const char* k, const char* s, const char* t) {
            return Variant(SafeArray::of(
                {Variant(QString::fromUtf8(k)), Variant(QString::fromUtf8(s)), Variant(QString::fromUtf8(t))}));
        };
        return Variant(
            SafeArray::of({Variant(), zeile("A", "1", "eins"), zeile("A", "2", "zwei"), zeile("B", "x", "ix")}));
    });
    D::Sitzung = sitzung;
    platform::ui::ComboBox a1, a2, b;
    D::KatalogListenFüllen({{QStringLiteral("A"), {&a1, &a2}}, {QStringLiteral("B"), {&b}}});
    EXPECT_EQ(aufrufe, 1);
    EXPECT_EQ(a2.ListCount(), 3);
    EXPECT_EQ(a2.List(2), QStringLiteral("2; zwei"));
    EXPECT_EQ(b.List(0), QStringLiteral("<keine Auswahl>"));
    EXPECT_EQ(b.List(1), QStringLiteral("x; ix"));
    EXPECT_EQ(b.ListIndex(), 0);
    EXPECT_EQ(
        D::KatalogZeile(QStringLiteral("A"), QStringLiteral("2")).asArray().at(2), Variant(QStringLiteral("zwei")));
    EXPECT_TRUE(D::KatalogZeile(QStringLiteral("A"), QStringLiteral("9")).asArray().at(0).isNull());
    D::ZustandZurücksetzen();
    D::KatalogCacheLeeren();
}

TEST(Feldfarben, GrauBleibtGrau)
{
    platform::ui::TextBox feld;
    D::FeldFehlerhaftMarkieren(&feld);
    EXPECT_EQ(feld.BackColor(), D::FarbeFehlerhaft);
    D::FeldKorrektMarkieren(&feld);
    EXPECT_EQ(feld.BackColor(), platform::ui::SystemColor::WindowBackground);
    feld.setBackColor(D::FarbeGrau);
    D::FeldFehlerhaftMarkieren(&feld);
    EXPECT_EQ(feld.BackColor(), D::FarbeGrauFehlerhaft);
    D::FeldKorrektMarkieren(&feld);
    EXPECT_EQ(feld.BackColor(), D::FarbeGrau);
}

struct Eingabe
{
    const char* format;
    const char* text;
    bool nullDatum;
    const char* ziel;
    bool fehlerhaft;
};

class DatumEingabe : public ::testing::TestWithParam<Eingabe>
{
};

TEST_P(DatumEingabe, InsGespeicherteFormat)
{
    platform::ui::TextBox ziel, eingabe;
    // As long as the stored format, as the forms' stored boxes are.
    ziel.setMaxLength(int(qstrlen(GetParam().format)));
    eingabe.setText(QString::fromUtf8(GetParam().text));
    D::DatumEingabeÜbernehmen(&ziel, &eingabe, QString::fromUtf8(GetParam().format), GetParam().nullDatum);
    EXPECT_EQ(ziel.Text(), QString::fromUtf8(GetParam().ziel));
    EXPECT_EQ(eingabe.BackColor() == D::FarbeFehlerhaft, GetParam().fehlerhaft);
}

INSTANTIATE_TEST_SUITE_P(Tabelle,
    DatumEingabe,
    ::testing::Values(Eingabe {"yyyymmdd", "05.03.2024", false, "20240305", false},
        Eingabe {"yyyymmdd", "abc", false, "abc", true},
        Eingabe {"yyyymmdd", "00.03.2024", true, "20240300", false},
        Eingabe {"yyyymmdd", "19000000", true, "19000000", false},
        Eingabe {"yymm", "03/24", false, "2403", false},
        Eingabe {"yymm", "2403", false, "2403", false},
        Eingabe {"hhmm", "1230", false, "1230", false},
        Eingabe {"yyyymmdd", "00.05.1950", false, "00.05.1950", true},
        Eingabe {"yyyymmdd", "15. März 1940", false, "19400315", false},
        Eingabe {"yymm", "12. 2026", false, "2612", false},
        Eingabe {"yymm", "Dezember 2026", false, "2612", false}));

TEST(DatumEingabe, AngezeigtesDatumWieDasAllgemeineLesen)
{
    // A date as the boxes show it is stored as the general date reading reads it, also at the
    // bounds of its months and years; a text it cannot read goes in whole and is marked.
    for (const char* angezeigt : {"05.03.2024",
             "29.02.2024",
             "29.02.2023",
             "31.04.2024",
             "31.12.1899",
             "01.01.1900",
             "31.12.9999",
             "00.01.2024",
             "01.13.2024",
             "1.03.2024x"}) {
        SCOPED_TRACE(angezeigt);
        const QString text = QString::fromUtf8(angezeigt);
        const auto gelesen = framework::dialog::DatumEingabeLesen(Variant(text));
        platform::ui::TextBox ziel, eingabe;
        ziel.setMaxLength(8);
        // A box marked for a faulty entry before takes its correct date unmarked.
        D::FeldFehlerhaftMarkieren(&eingabe);
        eingabe.setText(text);
        D::DatumEingabeÜbernehmen(&ziel, &eingabe, QStringLiteral("yyyymmdd"), false);
        EXPECT_EQ(ziel.Text(), gelesen ? gelesen->toString(QStringLiteral("yyyyMMdd")) : text);
        EXPECT_EQ(eingabe.BackColor(), gelesen ? platform::ui::SystemColor::WindowBackground : D::FarbeFehlerhaft);
    }
}

TEST(DatumEingabeLeer, LeertDasGespeicherteDatumUndNimmtDieMarkierung)
{
    // An emptied entry after a faulty one: the stored date is empty and the box no longer
    // marked; a grey box stays grey.
    for (const bool grau : {false, true}) {
        SCOPED_TRACE(grau);
        platform::ui::TextBox ziel, eingabe;
        if (grau)
            eingabe.setBackColor(D::FarbeGrau);
        eingabe.setText(QStringLiteral("abc"));
        D::DatumEingabeÜbernehmen(&ziel, &eingabe, QStringLiteral("yyyymmdd"), false);
        ASSERT_EQ(ziel.Text(), QStringLiteral("abc"));
        ASSERT_EQ(eingabe.BackColor(), grau ? D::FarbeGrauFehlerhaft : D::FarbeFehlerhaft);
        eingabe.setText(QString());
        D::DatumEingabeÜbernehmen(&ziel, &eingabe, QStringLiteral("yyyymmdd"), false);
        EXPECT_TRUE(ziel.Text().isEmpty());
        EXPECT_EQ(eingabe.BackColor(), grau ? D::FarbeGrau : platform::ui::SystemColor::WindowBackground);
    }
}

TEST(Umlaute, WerdenAmCursorErsetzt)
{
    platform::ui::TextBox feld;
    feld.setText(QStringLiteral("Mller"));
    feld.setSelStart(1);
    int taste = 0xFC;
    D::UmlautErsetzen(&feld, taste);
    EXPECT_EQ(taste, 0);
    EXPECT_EQ(feld.Text(), QStringLiteral("Mueller"));
    EXPECT_EQ(feld.SelStart(), 3);
    int andere = 'a';
    D::UmlautErsetzen(&feld, andere);
    EXPECT_EQ(andere, int('a'));
}

TEST(Tasten, PfeilUndSeitentastenErreichenDasFokussierteFeld)
{
    // {DOWN} in an editable combo moves to the next entry, as the IK rules of the dialogs expect.
    QWidget fenster;
    auto* kombo = new platform::ui::ComboBox(&fenster);
    kombo->setStyle(0);
    for (const char* e : {"260100013; AOK", "260100024; BKK", "260100035; IKK"})
        kombo->AddItem(QString::fromUtf8(e));
    kombo->setListIndex(0);
    fenster.show();
    kombo->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster) || QApplication::focusWidget());
    D::TastenSenden(QStringLiteral("{DOWN}"));
    EXPECT_EQ(kombo->ListIndex(), 1);
    D::TastenSenden(QStringLiteral("{up}"));
    EXPECT_EQ(kombo->ListIndex(), 0);
    // A typed IK: Down goes to its entry, not to the one after the entry chosen before.
    kombo->setText(QStringLiteral("260100035"));
    D::TastenSenden(QStringLiteral("{DOWN}"));
    EXPECT_EQ(kombo->ListIndex(), 2);
    kombo->setText(QStringLiteral("999999999"));
    D::TastenSenden(QStringLiteral("{DOWN}"));
    EXPECT_EQ(kombo->ListIndex(), 2) << "no entry begins so: Down as always, after the last nothing";
    for (const char* t : {"{PGUP}", "{PGDN}", "{INSERT}", "{INS}", "{DEL}", "{BS}", "{BKSP}"})
        EXPECT_NO_THROW(D::TastenSenden(QString::fromUtf8(t))) << t;
    EXPECT_ANY_THROW(D::TastenSenden(QStringLiteral("{NICHTDA}")));
}

TEST(Grid, InitialisierenUndZelleSetzen)
{
    platform::ui::Grid grid;
    D::GridInitialisieren(&grid, {QString(), QStringLiteral("Datum"), QStringLiteral("Text")}, 3);
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.Cols(), 3);
    EXPECT_EQ(grid.TextMatrix(0, 0), QStringLiteral("Nr"));
    EXPECT_EQ(grid.TextMatrix(0, 2), QStringLiteral("Text"));
    EXPECT_EQ(grid.TextMatrix(3, 0), QStringLiteral("3"));
    const int breite = grid.ColWidth(2);
    D::GridZelleSetzen(&grid, 2, 1, QString(2000, QLatin1Char('x')));
    EXPECT_EQ(grid.TextMatrix(1, 2).size(), 1500);
    EXPECT_GT(grid.ColWidth(2), breite);
    D::GridZelleSetzen(&grid, 7, 1, QStringLiteral("nirgends"));
    D::GridInitialisieren(&grid, {QString(), QStringLiteral("A")});
    EXPECT_EQ(grid.Rows(), 2);
}

TEST(Grid, SpaltenAnpassenAnDenBreitestenTextDerErstenZeilen)
{
    // Repeated texts, a wider one after them and one further down; a column narrower than 100
    // twips stays as it is, rows beyond the count given are not looked at.
    platform::ui::Grid grid;
    D::GridInitialisieren(&grid, {QString(), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, 6);
    const QStringList a {
        "kurz", "kurz", "kurz", "ein deutlich längerer Text", "kurz", "der allerlängste Text dieser Spalte"};
    for (int r = 1; r <= 6; ++r) {
        grid.setTextMatrix(r, 1, a[r - 1]);
        grid.setTextMatrix(r, 2, QStringLiteral("gleich"));
        grid.setTextMatrix(r, 3, QStringLiteral("ein langer Text in der schmalen Spalte"));
    }
    grid.setColWidth(3, 50);
    D::GridSpaltenAnpassen(&grid, 5);
    EXPECT_EQ(grid.ColWidth(1), grid.TextWidth(QStringLiteral("ein deutlich längerer Text")) + 100);
    EXPECT_EQ(grid.ColWidth(2),
        std::max(grid.TextWidth(QStringLiteral("gleich")), grid.TextWidth(QStringLiteral("B"))) + 100);
    EXPECT_EQ(grid.ColWidth(3), 50);
    D::GridSpaltenAnpassen(&grid);
    EXPECT_EQ(grid.ColWidth(1), grid.TextWidth(QStringLiteral("der allerlängste Text dieser Spalte")) + 100);
}

TEST(Grid, NeuInitialisiertOhneAlteTitel)
{
    // Fewer columns, then more again: the new columns have no title of before, the others theirs.
    platform::ui::Grid grid;
    D::GridInitialisieren(&grid, {QString(), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, 2);
    D::GridInitialisieren(&grid, {QString(), QStringLiteral("X")}, 2);
    EXPECT_EQ(grid.Cols(), 2);
    EXPECT_EQ(grid.TextMatrix(0, 1), QStringLiteral("X"));
    grid.setCols(4);
    EXPECT_TRUE(grid.TextMatrix(0, 2).isEmpty());
    EXPECT_TRUE(grid.TextMatrix(0, 3).isEmpty());
    D::GridInitialisieren(&grid, {QString(), QStringLiteral("D"), QStringLiteral("E")}, 1);
    EXPECT_EQ(grid.Cols(), 3);
    EXPECT_EQ(grid.TextMatrix(0, 0), QStringLiteral("Nr"));
    EXPECT_EQ(grid.TextMatrix(0, 1), QStringLiteral("D"));
    EXPECT_EQ(grid.TextMatrix(0, 2), QStringLiteral("E"));
    EXPECT_EQ(grid.TextMatrix(1, 1), QString());
}

TEST(Grid, ZeilenWieEinzelneZellen)
{
    // Rows at once end as the same cells set one by one: texts, widths and the current cell.
    const QList<QStringList> zeilen {{QStringLiteral("1"), QStringLiteral("kurz"), QString(1800, QLatin1Char('w'))},
        {QStringLiteral("2"), QStringLiteral("ein längerer Text"), QStringLiteral("x")},
        {QStringLiteral("3"), QStringLiteral("kurz"), QStringLiteral("y"), QStringLiteral("ohne Spalte")}};
    platform::ui::Grid einzeln;
    platform::ui::Grid zusammen;
    for (platform::ui::Grid* g : {&einzeln, &zusammen})
        D::GridInitialisieren(g, {QString(), QStringLiteral("A"), QStringLiteral("B")}, 3);
    for (int z = 0; z < zeilen.size(); ++z)
        for (int s = 0; s < zeilen[z].size(); ++s)
            D::GridZelleSetzen(&einzeln, s, z + 1, zeilen[z][s]);
    D::GridZeilenSetzen(&zusammen, 1, zeilen);
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(zusammen.ColWidth(s), einzeln.ColWidth(s)) << s;
        for (int z = 0; z <= 3; ++z)
            EXPECT_EQ(zusammen.TextMatrix(z, s), einzeln.TextMatrix(z, s)) << z << s;
    }
    EXPECT_EQ(zusammen.Row(), einzeln.Row());
    EXPECT_EQ(zusammen.Col(), einzeln.Col());
    // Rows beyond the grid are left out.
    D::GridZeilenSetzen(&zusammen, 3, zeilen);
    EXPECT_EQ(zusammen.Rows(), 4);
    EXPECT_EQ(zusammen.TextMatrix(3, 1), QStringLiteral("kurz"));
}

TEST(Grid, ZeilenMitZahlenEinerFormWieEinzelneZellen)
{
    // Amounts, numbers and dates repeat their form from row to row; a text of one length but
    // another form after them, or a longer one of digits, still widens its column as cell by cell.
    const QStringList a {"1,50", "9,50", "WWWW", "10,50", "99,50"};
    const QStringList b {"01001", "01002", "WWWWW", "31.12", "01.01"};
    const QStringList c {"1", "2", "10", "100", "1000"};
    QList<QStringList> zeilen;
    for (qsizetype z = 0; z < a.size(); ++z)
        zeilen << QStringList {QString::number(z + 1), a[z], b[z], c[z]};
    platform::ui::Grid einzeln;
    platform::ui::Grid zusammen;
    for (platform::ui::Grid* g : {&einzeln, &zusammen})
        D::GridInitialisieren(
            g, {QString(), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, int(zeilen.size()));
    for (int z = 0; z < zeilen.size(); ++z)
        for (int s = 0; s < zeilen[z].size(); ++s)
            D::GridZelleSetzen(&einzeln, s, z + 1, zeilen[z][s]);
    D::GridZeilenSetzen(&zusammen, 1, zeilen);
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(zusammen.ColWidth(s), einzeln.ColWidth(s)) << s;
    const int rand = zusammen.ZellenRand();
    EXPECT_GE(zusammen.ColWidth(1), zusammen.TextWidth(QStringLiteral("WWWW")) + rand);
    EXPECT_GE(zusammen.ColWidth(2), zusammen.TextWidth(QStringLiteral("WWWWW")) + rand);
    EXPECT_GE(zusammen.ColWidth(3), zusammen.TextWidth(QStringLiteral("1000")) + rand);
}

TEST(Grid, SchriftMitUngleichenZiffernMisstJedeZahlSelbst)
{
    // A font that sets some digits apart (a kerned "11", or a "1" narrower than a "0") gives
    // texts of one form different widths: the fill then measures each of them, and no cell is
    // cut by a column sized to a narrower text of its form above it.
    const QString schmal = QStringLiteral("1111111111,11");
    const QString breit = QStringLiteral("1000000000,00");
    // Liberation Sans (fonts-liberation2, which the setup installs) kerns "11" at 8 points.
    const QFont schrift(QStringLiteral("Liberation Sans"), 8);
    ASSERT_EQ(QFontInfo(schrift).family(), schrift.family()) << "fonts-liberation2 fehlt";
    const QFontMetrics maße(schrift);
    ASSERT_FALSE(platform::ui::TextBreiten::ziffernGleichBreit(schrift));
    ASSERT_LT(maße.horizontalAdvance(schmal), maße.horizontalAdvance(breit));
    const QStringList texte {schmal, breit, QStringLiteral("1111111111,10"), QStringLiteral("1100000000,00")};
    QList<QStringList> zeilen;
    for (qsizetype z = 0; z < texte.size(); ++z)
        zeilen << QStringList {QString::number(z + 1), texte[z]};
    platform::ui::Grid einzeln;
    platform::ui::Grid zusammen;
    for (platform::ui::Grid* g : {&einzeln, &zusammen}) {
        g->setFont(schrift);
        D::GridInitialisieren(g, {QString(), QStringLiteral("A")}, int(zeilen.size()));
    }
    for (int z = 0; z < zeilen.size(); ++z)
        for (int s = 0; s < zeilen[z].size(); ++s)
            D::GridZelleSetzen(&einzeln, s, z + 1, zeilen[z][s]);
    D::GridZeilenSetzen(&zusammen, 1, zeilen);
    const int rand = zusammen.ZellenRand();
    for (const QString& text : texte) {
        const int nötig = platform::ui::pixelsToTwipsX(maße.horizontalAdvance(text)) + rand;
        EXPECT_EQ(zusammen.TextWidth(text) + rand, nötig) << qPrintable(text);
        EXPECT_GE(zusammen.ColWidth(1), nötig) << qPrintable(text);
    }
    EXPECT_EQ(zusammen.ColWidth(1), einzeln.ColWidth(1));
    EXPECT_EQ(zusammen.ColWidth(1), platform::ui::pixelsToTwipsX(maße.horizontalAdvance(breit)) + rand);
}

TEST(Grid, PufferWieEinzelneZellen)
{
    // Cells kept and written at once end as the same writes cell by cell: rows, texts, widths,
    // the current cell and the selection model's current index; meanwhile the kept rows and
    // texts are read as the grid would answer. Each case is a list of writes (column, row, text;
    // a row of -1 adds a row after the last one first).
    struct Schreiben
    {
        int spalte;
        int zeile;
        QString text;
    };
    const QString lang(1800, QLatin1Char('w'));
    const QList<QList<Schreiben>> fälle {
        {{0, -1, "1"}, {1, 1, "kurz"}, {2, 1, lang}, {0, -1, "2"}, {1, 2, "ein längerer Text"}, {2, 2, "x"}},
        // ending in the fixed column, and a column the grid has not
        {{0, -1, "1"}, {2, 1, "b"}, {0, -1, "2"}, {5, 2, "nirgends"}},
        // a row the grid has not moves nothing but the column
        {{1, 1, "a"}, {2, 9, "neben"}, {0, -1, "2"}, {0, 2, "nur die Nummer"}},
        // the title row and the fixed column only
        {{0, 0, "Titel"}, {0, 1, "1"}},
        {},
    };
    for (qsizetype f = 0; f < fälle.size(); ++f) {
        platform::ui::Grid einzeln;
        platform::ui::Grid gepuffert;
        for (platform::ui::Grid* g : {&einzeln, &gepuffert})
            D::GridInitialisieren(g, {QString(), QStringLiteral("A"), QStringLiteral("B")}, 1);
        D::GridZellenPuffer puffer(&gepuffert);
        for (const Schreiben& w : fälle[f]) {
            int zeile = w.zeile;
            if (zeile < 0) {
                einzeln.setRows(einzeln.Rows() + 1);
                puffer.setRows(puffer.Rows() + 1);
                zeile = einzeln.Rows() - 1;
            }
            D::GridZelleSetzen(&einzeln, w.spalte, zeile, w.text);
            puffer.ZelleSetzen(w.spalte, zeile, w.text);
            ASSERT_EQ(puffer.Rows(), einzeln.Rows()) << f;
            for (int z = 0; z < einzeln.Rows(); ++z)
                for (int s = 0; s < einzeln.Cols(); ++s)
                    ASSERT_EQ(puffer.TextMatrix(z, s), einzeln.TextMatrix(z, s)) << f << z << s;
        }
        puffer.schreiben();
        ASSERT_EQ(gepuffert.Rows(), einzeln.Rows()) << f;
        for (int s = 0; s < einzeln.Cols(); ++s) {
            EXPECT_EQ(gepuffert.ColWidth(s), einzeln.ColWidth(s)) << f << s;
            for (int z = 0; z < einzeln.Rows(); ++z)
                EXPECT_EQ(gepuffert.TextMatrix(z, s), einzeln.TextMatrix(z, s)) << f << z << s;
        }
        EXPECT_EQ(gepuffert.Row(), einzeln.Row()) << f;
        EXPECT_EQ(gepuffert.Col(), einzeln.Col()) << f;
        const QModelIndex erwartet
            = einzeln.selectionModel() ? einzeln.selectionModel()->currentIndex() : QModelIndex();
        const QModelIndex index
            = gepuffert.selectionModel() ? gepuffert.selectionModel()->currentIndex() : QModelIndex();
        EXPECT_EQ(index.row(), erwartet.row()) << f;
        EXPECT_EQ(index.column(), erwartet.column()) << f;
    }
}

/// A window with a combo box, a button and a list, as a locked form has them.
class Ziehen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&fenster);
        combo = new platform::ui::ComboBox(&fenster);
        combo->setStyle(2); // a list without free text
        combo->addItem(QStringLiteral("AOK"));
        combo->addItem(QStringLiteral("BKK"));
        knopf = new QPushButton(QStringLiteral("Familie"), &fenster);
        liste = new QListWidget(&fenster);
        liste->addItems({QStringLiteral("a"), QStringLiteral("b")});
        layout->addWidget(combo);
        layout->addWidget(knopf);
        layout->addWidget(liste);
        fenster.resize(300, 300);
        fenster.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
        QObject::connect(knopf, &QPushButton::clicked, [this] { ++klicks; });
        QObject::connect(combo, &platform::ui::ComboBox::DropDown, [this] { ++aufgeklappt; });
    }

    QWidget fenster;
    platform::ui::ComboBox* combo = nullptr;
    QPushButton* knopf = nullptr;
    QListWidget* liste = nullptr;
    int klicks = 0;
    int aufgeklappt = 0;
};

TEST_F(Ziehen, GesperrteComboLaesstSichNichtOeffnenUndFaelltAufSich)
{
    QList<QWidget*> abgelegt;
    D::AblageRoutineSetzen(combo, [&](QWidget* quelle) { abgelegt << quelle; });
    D::ComboZiehenErlauben(combo, true);
    EXPECT_EQ(D::ZiehModus(combo), D::ZiehenAutomatisch);
    QTest::mouseClick(combo, Qt::LeftButton);
    EXPECT_EQ(aufgeklappt, 0);
    EXPECT_EQ(abgelegt, QList<QWidget*> {combo});

    D::ComboZiehenErlauben(combo, false);
    EXPECT_EQ(D::ZiehModus(combo), D::ZiehenManuell);
    QTest::mouseClick(combo, Qt::LeftButton);
    EXPECT_EQ(aufgeklappt, 1);
    combo->hidePopup();
    EXPECT_EQ(abgelegt.size(), 1);

    // A combo box with free text: its text part takes the mouse, and is held as well.
    combo->setStyle(0);
    D::ComboZiehenErlauben(combo, true);
    QTest::mouseClick(combo->lineEdit(), Qt::LeftButton);
    EXPECT_EQ(abgelegt, QList<QWidget*>({combo, combo}));
}

TEST_F(Ziehen, ListenVonSteuerelementenBekommenDenModus)
{
    EXPECT_EQ(D::ZiehModus(knopf), D::ZiehenManuell);
    D::SteuerelementeZiehenErlauben({{combo}, {knopf, liste}}, true);
    for (QWidget* w : {static_cast<QWidget*>(combo), static_cast<QWidget*>(knopf), static_cast<QWidget*>(liste)})
        EXPECT_EQ(D::ZiehModus(w), D::ZiehenAutomatisch);
    QTest::mouseClick(knopf, Qt::LeftButton);
    const QRect zweite = liste->visualItemRect(liste->item(1));
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, zweite.center());
    EXPECT_EQ(klicks, 0);
    EXPECT_NE(liste->currentRow(), 1);

    D::SteuerelementeZiehenErlauben({{combo}, {knopf, liste}}, false);
    QTest::mouseClick(knopf, Qt::LeftButton);
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, zweite.center());
    EXPECT_EQ(klicks, 1);
    EXPECT_EQ(liste->currentRow(), 1);

    D::SteuerelementeZiehenErlauben({{QStringLiteral("Kassenart"), {combo}}}, true);
    EXPECT_EQ(D::ZiehModus(combo), D::ZiehenAutomatisch);
}

} // namespace
