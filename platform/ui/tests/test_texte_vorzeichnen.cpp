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
#include <QWidget>

#include <gtest/gtest.h>

namespace
{

using platform::ui::TexteZumVorzeichnen;

QFont fett()
{
    QFont f = QWidget().font();
    f.setBold(true);
    return f;
}

struct Fall
{
    const char* name;
    QStringList texte; ///< labels' texts, one label each, in this order
    QStringList erwartet; ///< the texts drawn in the window's one font
};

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
        QWidget fenster;
        for (const QString& t : f.texte)
            new QLabel(t, &fenster);
        fenster.show();
        const auto texte = TexteZumVorzeichnen(&fenster);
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
    fettKnopf->setFont(fett());
    // The same text in another font is drawn in that font too.
    auto* fettMarke = new QLabel(QStringLiteral("OK"), &fenster);
    fettMarke->setFont(fett());
    new QGroupBox(QStringLiteral("Kopf"), &fenster);
    auto* kasten = new QComboBox(&fenster);
    kasten->addItems({QStringLiteral("Eins"), QStringLiteral("Zwei")});
    new QLineEdit(QStringLiteral("Wert"), &fenster);
    auto* kennwort = new QLineEdit(QStringLiteral("geheim"), &fenster);
    kennwort->setEchoMode(QLineEdit::Password);
    auto* reiter = new QTabBar(&fenster);
    reiter->addTab(QStringLiteral("Seite"));
    auto* verborgen = new QCheckBox(QStringLiteral("Aus"), &fenster);
    verborgen->hide();
    // A label of a shown page, hidden itself yet, is drawn with the page.
    auto* marke = new QLabel(QStringLiteral("Marke"), &fenster);
    marke->hide();
    auto* versteckteSeite = new QWidget(&fenster);
    new QLabel(QStringLiteral("Andere Seite"), versteckteSeite);
    versteckteSeite->hide();
    fenster.show();
    const auto texte = TexteZumVorzeichnen(&fenster);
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
    const QImage vorher = fenster.grab().toImage();
    platform::ui::TexteVorzeichnen(&fenster);
    EXPECT_EQ(fenster.grab().toImage(), vorher);
    EXPECT_TRUE(fenster.property("tessaroTexteVorgezeichnet").toBool());
}

} // namespace
