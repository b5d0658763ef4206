// SPDX-License-Identifier: GPL-3.0-or-later
// The texts a window's first paint draws are drawn ahead once per font, and the window's picture
// stays as it is.
#include "platform/ui/texte_vorzeichnen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace
{

using platform::ui::TexteZumVorzeichnen;

// Starts from the font a fresh widget has, so it differs from a window's font only in weight.
// Controls given this font compare equal and their texts end up in one entry.
QFont fett()
{
    QFont f = QWidget().font();
    f.setBold(true);
    return f;
}

// One row of the label test: the texts given to the labels and the list that must come back.
struct Fall
{
    const char* name;
    QStringList texte; ///< labels' texts, one label each, in this order
    QStringList erwartet; ///< the texts drawn in the window's one font
};

// The labels keep the window's font, so each row expects a single entry. The first occurrence
// fixes a text's place: Datei, Daten, Datei comes back as Datei, Daten.
TEST(TexteVorzeichnen, JederTextEinmalOhneKürzel)
{
    const Fall fälle[] = {
        {"Wiederholter Text einmal",
            {QStringLiteral("Datei"), QStringLiteral("Daten"), QStringLiteral("Datei")},
            {QStringLiteral("Datei"), QStringLiteral("Daten")}},
        {"Kürzel ohne '&'",
            {QStringLiteral("&Prüfen"), QStringLiteral("S&uchen")},
            {QStringLiteral("Prüfen"), QStringLiteral("Suchen")}},
        {"'&&' als ein '&'", {QStringLiteral("A && B")}, {QStringLiteral("A & B")}},
        {"Leere und Leerzeichentexte fehlen",
            {QString(), QStringLiteral("   "), QStringLiteral("x")},
            {QStringLiteral("x")}},
        {"Rich Text fehlt", {QStringLiteral("<b>fett</b>"), QStringLiteral("z")}, {QStringLiteral("z")}},
    };
    for (const Fall& f : fälle) {
        // A new window per row keeps labels of an earlier row out of the result; the labels belong
        // to it and go with it.
        QWidget fenster;
        for (const QString& t : f.texte)
            new QLabel(t, &fenster);
        fenster.show();
        const auto texte = TexteZumVorzeichnen(&fenster);
        // Must stop the test on failure, since the next lines index entry 0.
        ASSERT_EQ(texte.size(), 1) << f.name;
        EXPECT_EQ(texte[0].texte, f.erwartet) << f.name;
        EXPECT_EQ(texte[0].schrift, fenster.font()) << f.name;
    }
}

TEST(TexteVorzeichnen, JeSchriftIhreTexteUndNurGezeigteSteuerelemente)
{
    QWidget fenster;
    new QPushButton(QStringLiteral("&OK"), &fenster);
    auto* fettKnopf = new QPushButton(QStringLiteral("Neu"), &fenster);
    // An own font moves this button's text out of the window's entry and into a second one.
    fettKnopf->setFont(fett());
    // The same text in another font is drawn in that font too.
    auto* fettMarke = new QLabel(QStringLiteral("OK"), &fenster);
    fettMarke->setFont(fett());
    new QGroupBox(QStringLiteral("Kopf"), &fenster);
    auto* kasten = new QComboBox(&fenster);
    // Filling an empty combo box selects its first item, so only "Eins" is on display and
    // expected; "Zwei" is not.
    kasten->addItems({QStringLiteral("Eins"), QStringLiteral("Zwei")});
    new QLineEdit(QStringLiteral("Wert"), &fenster);
    auto* kennwort = new QLineEdit(QStringLiteral("geheim"), &fenster);
    // The field displays mask characters instead of its content, so "geheim" must not turn up in
    // the result.
    kennwort->setEchoMode(QLineEdit::Password);
    auto* reiter = new QTabBar(&fenster);
    reiter->addTab(QStringLiteral("Seite"));
    auto* verborgen = new QCheckBox(QStringLiteral("Aus"), &fenster);
    // Hidden by an explicit call, the check box stays hidden when the window is shown, and "Aus"
    // is not expected. A hidden label is treated differently, as the next control shows.
    verborgen->hide();
    // A label of a shown page, hidden itself yet, is drawn with the page.
    auto* marke = new QLabel(QStringLiteral("Marke"), &fenster);
    marke->hide();
    auto* versteckteSeite = new QWidget(&fenster);
    new QLabel(QStringLiteral("Andere Seite"), versteckteSeite);
    // The label on this page was never hidden itself, but its parent is. "Andere Seite" is
    // therefore left out, while "Marke", hidden directly on the shown window, is kept.
    versteckteSeite->hide();
    fenster.show();
    const auto texte = TexteZumVorzeichnen(&fenster);
    // One entry per font, the window's first. Repeats are dropped only within a font, so "OK"
    // stands in both entries: once from the button and once from the bold label.
    ASSERT_EQ(texte.size(), 2);
    EXPECT_EQ(texte[0].schrift, fenster.font());
    EXPECT_EQ(texte[0].texte,
        QStringList({QStringLiteral("OK"),
            QStringLiteral("Kopf"),
            QStringLiteral("Eins"),
            QStringLiteral("Wert"),
            QStringLiteral("Seite"),
            QStringLiteral("Marke")}));
    EXPECT_EQ(texte[1].schrift, fett());
    EXPECT_EQ(texte[1].texte, QStringList({QStringLiteral("Neu"), QStringLiteral("OK")}));
}

TEST(TexteVorzeichnen, FensterBildBleibt)
{
    QWidget fenster;
    fenster.resize(200, 80);
    auto* l = new QLabel(QStringLiteral("Prüfen &Datei"), &fenster);
    l->move(5, 5);
    auto* k = new QPushButton(QStringLiteral("&Schließen"), &fenster);
    k->move(5, 40);
    fenster.show();
    // The reference has to be taken before the drawing ahead, so that any change this makes to the
    // window's pixels or layout shows up in the comparison below.
    const QImage vorher = fenster.grab().toImage();
    platform::ui::TexteVorzeichnen(&fenster);
    EXPECT_EQ(fenster.grab().toImage(), vorher);
    // The property marks the window as drawn ahead; the tests of the steps rely on the same mark.
    EXPECT_TRUE(fenster.property("tessaroTexteVorgezeichnet").toBool());
}

/// A window as a form stands before its show: a tab control with a page in front and one
/// behind, a hidden button, a frame with a hidden label, a box and a text.
void formBauen(QWidget& fenster)
{
    auto* reiter = new QTabWidget(&fenster);
    // Both pages are created without a parent; addTab at the end hands them to the tab control,
    // which then owns them.
    auto* vorn = new QWidget;
    new QLabel(QStringLiteral("Kopf"), vorn);
    new QPushButton(QStringLiteral("&Suchen"), vorn);
    auto* verborgen = new QPushButton(QStringLiteral("Löschen"), vorn);
    verborgen->hide();
    auto* rahmen = new QGroupBox(QStringLiteral("Rechnung"), vorn);
    auto* marke = new QLabel(QStringLiteral("Marke"), rahmen);
    marke->hide();
    auto* kasten = new QComboBox(rahmen);
    kasten->addItems({QStringLiteral("Euro"), QStringLiteral("Mark")});
    new QLineEdit(QStringLiteral("0815"), rahmen);
    auto* hinten = new QWidget;
    // This text equals the title of its own tab, so "Fehler" is expected even with the page left
    // out. "Übernehmen" is the text that would give away a page behind being collected.
    new QLabel(QStringLiteral("Fehler"), hinten);
    new QPushButton(QStringLiteral("Übernehmen"), hinten);
    // The first page added becomes the current one, so this order decides which page is in front.
    reiter->addTab(vorn, QStringLiteral("Fälle"));
    reiter->addTab(hinten, QStringLiteral("Fehler"));
}

// Reduces each entry to its font and texts, so that two results can be compared whole, including
// the order of entries and of texts.
QList<std::pair<QFont, QStringList>> paare(const QList<platform::ui::VorzuzeichnendeTexte>& liste)
{
    QList<std::pair<QFont, QStringList>> p;
    for (const auto& t : liste)
        p.append({t.schrift, t.texte});
    return p;
}

TEST(TexteVorzeichnen, VorDemZeigenDieTexteDieDasZeigenZeigt)
{
    QWidget fenster;
    formBauen(fenster);
    // Polishing gives the window and its children their styled fonts. Showing would do it anyway;
    // done here, the fonts collected before the show can match those collected after it.
    fenster.ensurePolished();
    const auto vorher = platform::ui::TexteZumVorzeichnenVorDemZeigen(&fenster);
    // The page behind, the hidden button and the combo box's list are not among them.
    ASSERT_EQ(vorher.size(), 1);
    EXPECT_EQ(vorher[0].texte,
        QStringList({QStringLiteral("Kopf"),
            QStringLiteral("Suchen"),
            QStringLiteral("Rechnung"),
            QStringLiteral("Marke"),
            QStringLiteral("Euro"),
            QStringLiteral("0815"),
            QStringLiteral("Fälle"),
            QStringLiteral("Fehler")}))
        << vorher[0].texte.join(QLatin1Char('|')).toStdString();
    fenster.show();
    // The prediction made before the show must equal what is collected from the visible window, in
    // fonts, texts and order.
    EXPECT_EQ(paare(vorher), paare(TexteZumVorzeichnen(&fenster)));
}

TEST(TexteVorzeichnen, VorDemZeigenBleibtDasBildUndDasVorzeichnenDesGezeigten)
{
    QWidget fenster;
    formBauen(fenster);
    fenster.resize(300, 200);
    platform::ui::TexteVorzeichnenVorDemZeigen(&fenster);
    // Drawn ahead before the show, the window is still drawn ahead once shown.
    EXPECT_FALSE(fenster.property("tessaroTexteVorgezeichnet").toBool());
    fenster.show();
    const QImage bild = fenster.grab().toImage();
    // The variant for the time before the show is called on a visible window too, and must leave
    // its picture alone.
    platform::ui::TexteVorzeichnenVorDemZeigen(&fenster);
    EXPECT_EQ(fenster.grab().toImage(), bild);
    platform::ui::TexteVorzeichnen(&fenster);
    EXPECT_TRUE(fenster.property("tessaroTexteVorgezeichnet").toBool());
    // A second window of the same build and size, never drawn ahead, gives the picture to compare
    // with. Without the equal size the images would differ in any case.
    QWidget anderes;
    formBauen(anderes);
    anderes.resize(300, 200);
    anderes.show();
    EXPECT_EQ(anderes.grab().toImage(), bild);
}

} // namespace

TEST(TexteVorzeichnen, SchritteZeichnenJedenGezeigtenTextEinmalUndDasFensterNurEinmal)
{
    QWidget fenster;
    formBauen(fenster);
    fenster.resize(300, 200);
    // Not shown yet: the steps draw nothing and leave the window to be drawn ahead later.
    std::function<bool()> verfrüht = platform::ui::TexteVorzeichnenSchritte(&fenster);
    // The first call already reports the end, and the missing mark keeps the window open for a
    // later run.
    EXPECT_FALSE(verfrüht());
    EXPECT_FALSE(fenster.property("tessaroTexteVorgezeichnet").toBool());
    fenster.show();
    const QImage bild = fenster.grab().toImage();
    qsizetype texte = 0;
    // Sums over all fonts, because a text used in two fonts is drawn once for each.
    for (const auto& t : TexteZumVorzeichnen(&fenster))
        texte += t.texte.size();
    ASSERT_GT(texte, 1);
    std::function<bool()> schritt = platform::ui::TexteVorzeichnenSchritte(&fenster);
    qsizetype gezeichnet = 0;
    // Each true stands for one text drawn. The form's eight texts give eight times true, then
    // false. The bound ends the loop should the steps never finish; the count then stands at nine
    // and the comparison fails.
    while (schritt() && gezeichnet <= texte)
        ++gezeichnet;
    EXPECT_EQ(gezeichnet, texte);
    EXPECT_FALSE(schritt());
    EXPECT_TRUE(fenster.property("tessaroTexteVorgezeichnet").toBool());
    EXPECT_EQ(fenster.grab().toImage(), bild);
    // Drawn ahead once: another run of steps for the same window draws nothing.
    EXPECT_FALSE(platform::ui::TexteVorzeichnenSchritte(&fenster)());
}

TEST(TexteVorzeichnen, SchritteEinesGeschlossenenFenstersZeichnenNichts)
{
    // Held by pointer so that the window can be destroyed while the step function lives on. The
    // step has to notice this and report the end instead of touching the window.
    auto fenster = std::make_unique<QWidget>();
    formBauen(*fenster);
    fenster->show();
    std::function<bool()> schritt = platform::ui::TexteVorzeichnenSchritte(fenster.get());
    fenster.reset();
    EXPECT_FALSE(schritt());
}

TEST(ZellenTexteVorzeichnen, JederTextJeAusrichtungEinmal)
{
    struct Zellenfall
    {
        const char* name;
        std::vector<std::pair<QString, Qt::Alignment>> zellen;
        int gezeichnet; ///< texts drawn before the steps end
    };
    // Only the horizontal part of the alignment tells entries apart: "12" is noted four times, but
    // AlignRight and AlignRight with AlignVCenter count as one, which leaves three.
    const Zellenfall fälle[] = {
        {"Keine Zelle", {}, 0},
        {"Wiederholter Text einmal",
            {{QStringLiteral("260100013"), Qt::AlignLeft}, {QStringLiteral("260100013"), Qt::AlignLeft}},
            1},
        {"Andere Ausrichtung eigens",
            {{QStringLiteral("12"), Qt::AlignLeft},
                {QStringLiteral("12"), Qt::AlignRight},
                {QStringLiteral("12"), Qt::AlignHCenter},
                {QStringLiteral("12"), Qt::AlignRight | Qt::AlignVCenter}},
            3},
        {"Leere und Leerzeichentexte fehlen",
            {{QString(), Qt::AlignLeft}, {QStringLiteral("  "), Qt::AlignRight}, {QStringLiteral("V"), Qt::AlignLeft}},
            1},
    };
    for (const Zellenfall& f : fälle) {
        // Each row gets its own object, as noted texts would otherwise carry over into the next
        // row's count.
        platform::ui::ZellenTexteVorzeichner vorzeichner(QWidget().font());
        for (const auto& [text, ausrichtung] : f.zellen)
            vorzeichner.vormerken(text, ausrichtung);
        int gezeichnet = 0;
        // No more texts can be drawn than cells were noted, so the cell count bounds the loop.
        // With no cells the first call returns false and the count stays 0.
        while (vorzeichner.nächster() && gezeichnet <= int(f.zellen.size()))
            ++gezeichnet;
        EXPECT_EQ(gezeichnet, f.gezeichnet) << f.name;
        EXPECT_FALSE(vorzeichner.nächster()) << f.name;
        // A text noted after the steps ended is drawn by the next step.
        vorzeichner.vormerken(QStringLiteral("danach"), Qt::AlignLeft);
        EXPECT_TRUE(vorzeichner.nächster()) << f.name;
        EXPECT_FALSE(vorzeichner.nächster()) << f.name;
    }
}
