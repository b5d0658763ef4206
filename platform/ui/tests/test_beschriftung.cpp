// SPDX-License-Identifier: GPL-3.0-or-later
// Labels follow the fields they name, and the look at a window finds cut texts.
#include "platform/ui/beschriftung.h"
#include "platform/ui/bildschirmfoto.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/text_box.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace
{

using platform::ui::ComboBox;
using platform::ui::Label;
using platform::ui::TextBox;

template <class T> T* neu(QWidget* eltern, const char* name, QRect ort)
{
    auto* w = new T(eltern);
    w->setObjectName(QString::fromUtf8(name));
    w->setGeometry(ort);
    return w;
}

TEST(Beschriftung, VerborgenesFeldVerbirgtSeineBeschriftung)
{
    QWidget form;
    auto* lblName = neu<Label>(&form, "lblName", {8, 10, 100, 20});
    lblName->setCaption(QStringLiteral("Name"));
    auto* txtName = neu<TextBox>(&form, "txtName", {112, 8, 150, 22});
    // One label over two boxes in one place: a display box and the stored box under it.
    auto* lblDatum = neu<Label>(&form, "lblDatum", {8, 40, 100, 20});
    lblDatum->setCaption(QStringLiteral("Geburtsdatum"));
    auto* anzeige = neu<TextBox>(&form, "txtDatumAnzeige", {112, 38, 150, 22});
    auto* gespeichert = neu<TextBox>(&form, "txtDatum", {112, 38, 150, 22});
    // A label the program hides itself.
    auto* lblOrt = neu<Label>(&form, "lblOrt", {8, 70, 100, 20});
    lblOrt->setCaption(QStringLiteral("Ort"));
    auto* txtOrt = neu<TextBox>(&form, "txtOrt", {112, 68, 150, 22});
    EXPECT_EQ(platform::ui::BeschrifteteFelder(lblName), QList<QWidget*> {txtName});
    txtName->hide();
    lblOrt->hide();
    platform::ui::BeschriftungenFolgenFeldern(&form);
    EXPECT_TRUE(platform::ui::OhneFeld(lblName)) << "hidden before the rule applied";
    EXPECT_FALSE(lblName->isHidden()) << "the visibility the program reads stays";
    txtName->show();
    EXPECT_FALSE(platform::ui::OhneFeld(lblName));
    anzeige->hide();
    EXPECT_FALSE(platform::ui::OhneFeld(lblDatum)) << "the stored box is still shown";
    gespeichert->hide();
    EXPECT_TRUE(platform::ui::OhneFeld(lblDatum));
    anzeige->show();
    EXPECT_FALSE(platform::ui::OhneFeld(lblDatum));
    txtOrt->hide();
    txtOrt->show();
    EXPECT_TRUE(lblOrt->isHidden()) << "a label the program hid stays hidden";
}

TEST(Beschriftung, JedeBeschriftungFolgtDenFeldernIhresRahmens)
{
    // Two frames with a label and a box each at the same places: a label names only the box of
    // its own frame, whichever frame's labels come first.
    QWidget form;
    auto* links = neu<QWidget>(&form, "fraLinks", {0, 0, 300, 100});
    auto* rechts = neu<QWidget>(&form, "fraRechts", {300, 0, 300, 100});
    auto* lblLinks = neu<Label>(links, "lblLinks", {8, 10, 100, 20});
    lblLinks->setCaption(QStringLiteral("Links"));
    auto* txtLinks = neu<TextBox>(links, "txtLinks", {112, 8, 150, 22});
    auto* lblRechts = neu<Label>(rechts, "lblRechts", {8, 10, 100, 20});
    lblRechts->setCaption(QStringLiteral("Rechts"));
    auto* txtRechts = neu<TextBox>(rechts, "txtRechts", {112, 8, 150, 22});
    // A second label of the left frame on a line of its own, beside no box.
    auto* lblÜberschrift = neu<Label>(links, "lblÜberschrift", {8, 60, 100, 20});
    lblÜberschrift->setCaption(QStringLiteral("Überschrift"));
    form.show();
    txtLinks->hide();
    platform::ui::BeschriftungenFolgenFeldern(&form);
    EXPECT_TRUE(platform::ui::OhneFeld(lblLinks));
    EXPECT_FALSE(platform::ui::OhneFeld(lblRechts)) << "the right frame's box is shown";
    EXPECT_FALSE(platform::ui::OhneFeld(lblÜberschrift)) << "a label beside no box keeps its text";
    txtRechts->hide();
    EXPECT_TRUE(platform::ui::OhneFeld(lblRechts));
    txtLinks->show();
    EXPECT_FALSE(platform::ui::OhneFeld(lblLinks));
    EXPECT_TRUE(platform::ui::OhneFeld(lblRechts));
}

TEST(Beschriftung, FensterPrüfenFindetAbgeschnitteneTexte)
{
    QWidget form;
    form.resize(400, 200);
    auto* kurz = neu<Label>(&form, "lblKurz", {8, 10, 20, 20});
    kurz->setCaption(QStringLiteral("Krankenhausbehandlung vollständig"));
    auto* passt = neu<Label>(&form, "lblPasst", {8, 40, 380, 20});
    passt->setCaption(QStringLiteral("Name"));
    auto* feld = neu<TextBox>(&form, "txtDatum", {8, 70, 30, 22});
    feld->setText(QStringLiteral("20. Dezember 2026"));
    // A rich text box wraps a long text onto its lines.
    auto* bericht = neu<platform::ui::RichTextBox>(&form, "rtbBericht", {8, 160, 120, 30});
    bericht->setText(QStringLiteral("Der Rehabilitand wurde mit Rückenschmerzen aufgenommen."));
    // Boxes as wide as their entry and the arrow: the frame around both still cuts the entry.
    const QString eintrag = QStringLiteral("1; Erstattung öffentliche Verkehrsmittel");
    auto* knapp = neu<ComboBox>(&form, "cmbKnapp", {8, 100, 0, 22});
    auto* weit = neu<ComboBox>(&form, "cmbWeit", {8, 130, 0, 22});
    for (ComboBox* box : {knapp, weit}) {
        box->AddItem(eintrag);
        box->setListIndex(0);
    }
    const int pfeil = knapp->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, knapp);
    knapp->resize(knapp->fontMetrics().horizontalAdvance(eintrag) + pfeil + 8, 22);
    weit->resize(knapp->fontMetrics().horizontalAdvance(eintrag) + 40, 22);
    form.show();
    const QStringList befund = platform::ui::FensterPrüfen(&form);
    EXPECT_TRUE(befund.contains(QStringLiteral("abgeschnitten: lblKurz \u201eKrankenhausbehandlung vollständig\u201c")))
        << befund.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(befund.contains(QStringLiteral("abgeschnitten: txtDatum \u201e20. Dezember 2026\u201c")))
        << befund.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(befund.contains(QStringLiteral("abgeschnitten: cmbKnapp \u201e") + eintrag + QStringLiteral("\u201c")))
        << befund.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(befund.join(QLatin1Char('\n')).contains(QStringLiteral("lblPasst")));
    EXPECT_FALSE(befund.join(QLatin1Char('\n')).contains(QStringLiteral("rtbBericht")));
    EXPECT_FALSE(befund.join(QLatin1Char('\n')).contains(QStringLiteral("cmbWeit")));
}

TEST(Beschriftung, FensterPrüfenSiehtLängsteEinträgeReiterSpaltentitelUndNieGewählteSeiten)
{
    QWidget form;
    form.resize(400, 300);
    // Asked for, a box is measured by its longest entry: the one shown fits, the longest would be
    // cut once chosen.
    auto* schlüssel = neu<QComboBox>(&form, "cmbSchlüssel", {8, 10, 120, 24});
    schlüssel->addItems({QStringLiteral("1; kurz"), QStringLiteral("2; Abrechnung über Abrechnungsstelle")});
    auto* passend = neu<QComboBox>(&form, "cmbPassend", {140, 10, 250, 24});
    passend->addItems({QStringLiteral("1; kurz"), QStringLiteral("2; etwas länger")});
    // A date spelled out is measured with the widest month: the box holds May, not September.
    auto* tag = neu<TextBox>(&form, "txtTag", {200, 40, 0, 22});
    tag->setText(QStringLiteral("05. Mai 2026"));
    tag->resize(tag->fontMetrics().horizontalAdvance(tag->Text()) + 8, 22);
    // More tabs than the bar has room for: those past its end are out of sight.
    auto* reiter = neu<QTabWidget>(&form, "sstReiter", {8, 40, 180, 60});
    for (const char* titel : {"Versicherter", "Krankenkasse", "Diagnose", "Nachrichten"})
        reiter->addTab(new QWidget, QString::fromUtf8(titel));
    // A page never chosen whose label the layout gives room only once the page is laid out.
    auto* seiten = neu<QTabWidget>(&form, "sstSeiten", {8, 110, 380, 150});
    seiten->addTab(new QWidget, QStringLiteral("Eins"));
    auto* zwei = new QWidget;
    auto* spalte = new QVBoxLayout(zwei);
    auto* text = new QLabel(QStringLiteral("Beschriftung, die ihre Seite braucht"));
    text->setObjectName(QStringLiteral("lblSeite"));
    spalte->addWidget(text);
    seiten->addTab(zwei, QStringLiteral("Zwei"));
    // A page never chosen with a frame placed by hand that takes its size from its layout only
    // when the page is first shown.
    auto* drei = new QWidget;
    auto* rahmen = new QWidget(drei);
    rahmen->move(0, 0);
    auto* rahmenSpalte = new QVBoxLayout(rahmen);
    auto* rahmenText = new QLabel(QStringLiteral("Beschriftung im Rahmen, der sich selbst bemisst"));
    rahmenText->setObjectName(QStringLiteral("lblRahmen"));
    rahmenSpalte->addWidget(rahmenText);
    // In it a tab control: its tab bar and its first page are placed only when it is shown.
    auto* innen = new QTabWidget;
    innen->setUsesScrollButtons(false);
    auto* innenSeite = new QWidget;
    auto* innenSpalte = new QVBoxLayout(innenSeite);
    auto* innenText = new QLabel(QStringLiteral("Beschriftung auf der ersten inneren Seite"));
    innenText->setObjectName(QStringLiteral("lblInnen"));
    innenSpalte->addWidget(innenText);
    innen->addTab(innenSeite, QStringLiteral("Innen eins"));
    innen->addTab(new QWidget, QStringLiteral("Innen zwei"));
    rahmenSpalte->addWidget(innen);
    seiten->addTab(drei, QStringLiteral("Drei"));
    // A grid's column title, the column dragged narrower than its title by the user.
    auto* raster = neu<platform::ui::Grid>(&form, "grdRaster", {8, 265, 380, 30});
    raster->setRows(2);
    raster->setCols(3);
    raster->setTextMatrix(0, 1, QStringLiteral("Sek. Diagnose"));
    raster->setTextMatrix(0, 2, QStringLiteral("Lok."));
    raster->horizontalHeader()->resizeSection(0, 20);
    form.show();
    qputenv("TESSARO_DIALOG_BILDER_LAENGSTE", "1");
    const QString befund = platform::ui::FensterPrüfen(&form).join(QLatin1Char('\n'));
    qunsetenv("TESSARO_DIALOG_BILDER_LAENGSTE");
    EXPECT_TRUE(
        befund.contains(QStringLiteral("abgeschnitten: cmbSchlüssel \u201e2; Abrechnung über Abrechnungsstelle\u201c")))
        << befund.toStdString();
    EXPECT_TRUE(befund.contains(QStringLiteral("abgeschnitten: txtTag"))) << befund.toStdString();
    EXPECT_FALSE(platform::ui::FensterPrüfen(&form).join(QLatin1Char('\n')).contains(QStringLiteral("txtTag")));
    EXPECT_FALSE(befund.contains(QStringLiteral("cmbPassend"))) << befund.toStdString();
    EXPECT_TRUE(befund.contains(QStringLiteral("\u201eNachrichten\u201c"))) << befund.toStdString();
    EXPECT_FALSE(befund.contains(QStringLiteral("\u201eVersicherter\u201c"))) << befund.toStdString();
    EXPECT_FALSE(befund.contains(QStringLiteral("lblSeite"))) << befund.toStdString();
    EXPECT_FALSE(befund.contains(QStringLiteral("lblRahmen"))) << befund.toStdString();
    EXPECT_FALSE(befund.contains(QStringLiteral("lblInnen"))) << befund.toStdString();
    EXPECT_FALSE(befund.contains(QStringLiteral("\u201eInnen zwei\u201c"))) << befund.toStdString();
    EXPECT_FALSE(rahmen->testAttribute(Qt::WA_Resized)) << "the frame is sized again when shown";
    seiten->setCurrentWidget(drei);
    EXPECT_GE(rahmenText->width(), rahmenText->sizeHint().width());
    EXPECT_TRUE(befund.contains(QStringLiteral("abgeschnitten: grdRaster \u201eSek. Diagnose\u201c")))
        << befund.toStdString();
    EXPECT_FALSE(befund.contains(QStringLiteral("\u201eLok.\u201c"))) << befund.toStdString();
}

} // namespace
