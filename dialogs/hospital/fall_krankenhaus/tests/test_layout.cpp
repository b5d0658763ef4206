// SPDX-License-Identifier: GPL-3.0-or-later
// The case dialog's frame: the enlarged and the design layout, the condition display, the
// routing picture, the search-on keys of the two combos and the insurer view's search.
#include "dialogs/hospital/fall_krankenhaus/tests/fall_fixture.h"
#include "framework/dialog/sql_literale.h"
#include "platform/automation/coerce.h"
#include "platform/ui/grid.h"
#include "platform/ui/screen.h"
#include "platform/ui/testing/screenshot.h"

#include <QApplication>
#include <QMouseEvent>

namespace
{

using fallkh::test::FallDialog;
namespace D = framework::dialog::kalVORITesDialog;

using Layout = FallDialog;

TEST_F(Layout, VergroessertWachsenNachrichtenZeilenUndZurueckDasDesign)
{
    öffnen();
    // Shown and brought to the design size first, with the events processed, so that the
    // geometries noted next are those of the finished layout. They serve as the measure for the
    // growth and for the way back.
    form->show();
    form->resize(form->DesignGröße());
    QApplication::processEvents();
    const QSize design = form->size();
    const QRect grid = ui->grdNachrichten->geometry();
    const QRect kassen = ui->grdFallKK->geometry();
    const QRect übernehmen = ui->cmdIKKKanKH->geometry();
    const QRect sperren = ui->cmdFallKKSperren->geometry();
    const QRect tab = ui->sstObjekt->geometry();
    const qint32 zeilen = form->SichtbareZeilen();
    EXPECT_GT(zeilen, 0);
    EXPECT_FALSE(form->GroßeAnsicht());

    // The form grows by 200 x 300 pixels. The checks on the tab and the message grid ask for a
    // little less, so they hold even if the layout keeps some of the room for itself.
    form->resize(design.width() + 200, design.height() + 300);
    QApplication::processEvents();
    EXPECT_TRUE(form->GroßeAnsicht());
    EXPECT_GT(ui->sstObjekt->height(), tab.height() + 250);
    EXPECT_GT(ui->sstObjekt->width(), tab.width() + 150);
    EXPECT_GE(ui->grdNachrichten->height(), grid.height() + 200);
    EXPECT_GT(form->SichtbareZeilen(), zeilen);
    // "W" and the status bar stay at the bottom right.
    EXPECT_GT(ui->cmdWartungseintrag->geometry().right(), ui->sstObjekt->geometry().right() - 30);
    EXPECT_GT(ui->cmdWartungseintrag->y(), ui->sstObjekt->geometry().bottom());
    // Kept for the extended search row, which may take height from the tab but must not move its
    // lower edge.
    const int unten = ui->sstObjekt->geometry().bottom();
    // QRect::bottom() is the last row inside the rectangle, hence the height minus 1.
    EXPECT_EQ(ui->StatusBar->geometry().bottom(), form->centralWidget()->height() - 1);
    ui->sstObjekt->setCurrentIndex(2);
    bild(QStringLiteral("fall_krankenhaus_gross"));
    // The insurer-case grid grows as well; its buttons go below it, the right ones to its right edge.
    const int dw = ui->sstObjekt->width() - tab.width();
    // The growth of the tab, not of the form, is the measure for what lies inside it. The insurer
    // grid takes up both differences in full; the button at the left only moves down, the ones at
    // the right move down and across.
    const int dh = ui->sstObjekt->height() - tab.height();
    EXPECT_EQ(ui->grdFallKK->geometry(), kassen.adjusted(0, 0, dw, dh));
    EXPECT_EQ(ui->cmdIKKKanKH->geometry(), übernehmen.translated(0, dh));
    EXPECT_EQ(ui->cmdFallKKSperren->geometry(), sperren.translated(dw, dh));
    EXPECT_EQ(ui->cmdVersichertendaten->geometry().right(), ui->grdFallKK->geometry().right());
    // The page is brought to the front before its height is used, so that the comparison is made
    // with a page that has been laid out.
    ui->sstObjekt->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_LT(ui->cmdVersichertendaten->geometry().bottom(), ui->tabKrankenkassen->height());
    bild(QStringLiteral("fall_krankenhaus_gross_kassen"));

    // The extended search row in the enlarged form keeps the tab to the bottom.
    ui->cmdErweiterteSuche->click();
    EXPECT_EQ(ui->sstObjekt->geometry().bottom(), unten);
    // Folds the row away again, so that the design geometry can be compared afterwards without it.
    ui->cmdErweiterteSuche->click();

    form->resize(design);
    QApplication::processEvents();
    EXPECT_FALSE(form->GroßeAnsicht());
    // Exact equality is wanted here: positions worked out from the previous size instead of the
    // design would drift a little with each change.
    EXPECT_EQ(ui->grdNachrichten->geometry(), grid);
    EXPECT_EQ(ui->grdFallKK->geometry(), kassen);
    EXPECT_EQ(ui->cmdFallKKSperren->geometry(), sperren);
    EXPECT_EQ(ui->sstObjekt->geometry(), tab);
    EXPECT_EQ(form->SichtbareZeilen(), zeilen);
}

TEST_F(Layout, WhereKlauselAnzeigenVerbergenUndImFensterZeigen)
{
    QStringList gezeigt;
    öffnen();
    // The handler takes the place of the text window and notes two strings for each call, title
    // and text. A list of two therefore means exactly one window.
    platform::ui::setTextHandler([&gezeigt](const QString& titel, const QString& text) { gezeigt << titel << text; });
    ui->txtVorgabeName->setText(QStringLiteral("Krüger"));
    ui->cmdSuchen->click();
    ui->mnuWHERE->trigger();
    EXPECT_FALSE(ui->txtWHERE->isHidden());
    Q_EMIT ui->txtWHERE->DblClick();
    ASSERT_EQ(gezeigt.size(), 2);
    EXPECT_TRUE(gezeigt[0].startsWith(QStringLiteral("WHERE")));
    EXPECT_EQ(gezeigt[1], ui->txtWHERE->Text());
    // The typed name is searched as a beginning, so a "%" is put behind it.
    EXPECT_TRUE(gezeigt[1].contains(QStringLiteral("Name LIKE 'Krüger%'")));
    // A real mouse event goes through the widget's own handling. The right button hides the field
    // again and has to clear the tick in the menu, or the two would disagree.
    QMouseEvent rechts(
        QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(ui->txtWHERE, &rechts);
    EXPECT_TRUE(ui->txtWHERE->isHidden());
    EXPECT_FALSE(ui->mnuWHERE->isChecked());
}

TEST_F(Layout, RoutingBildStartetDenRoutingDialog)
{
    öffnen();
    // A reference, so that the list shows the start that happens later; its size is copied
    // beforehand for the comparison.
    const auto& gestartet = sitzung().gestartet;
    const auto vorher = gestartet.size();
    const auto ausgaben = sitzung().ausgaben.size();
    Q_EMIT ui->imgRouting->Click();
    const auto nummer = D::ProgrammNummerErmitteln(QStringLiteral("Routing"));
    ASSERT_TRUE(nummer.has_value());
    ASSERT_EQ(gestartet.size(), vorher + 1) << meldungen.join('|').toStdString();
    // The start must not leave any output in the session, such as an error text.
    EXPECT_EQ(sitzung().ausgaben.size(), ausgaben);
    EXPECT_EQ(gestartet.back().first, *nummer);
}

TEST_F(Layout, WeitersuchenMitEnterUndStrgWUndNeunZiffern)
{
    öffnen();
    ASSERT_GT(ui->comKrankenhaus->ListCount(), 3);
    // Enter searches the typed text in the entries behind the chosen one, Ctrl+W goes on, and
    // the search turns round to the first entries.
    const QString gesucht = ui->comKrankenhaus->List(1).mid(13, 3);
    QList<int> treffer;
    // The expected hits are worked out independently of the form, by the same rule: the text
    // anywhere in the entry, without regard to case.
    for (int i = 0; i < ui->comKrankenhaus->ListCount(); ++i)
        if (ui->comKrankenhaus->List(i).toUpper().contains(gesucht.toUpper()))
            treffer << i;
    ASSERT_FALSE(treffer.isEmpty()) << gesucht.toStdString();
    ui->comKrankenhaus->setListIndex(0);
    ui->comKrankenhaus->setEditText(gesucht);
    // Key codes 13 and 23 are Enter and Ctrl+W. KeyPress takes the code by reference, hence the
    // variable in place of a plain number.
    int taste = 13;
    Q_EMIT ui->comKrankenhaus->KeyPress(taste);
    EXPECT_EQ(ui->comKrankenhaus->ListIndex(), treffer[0]);
    EXPECT_FALSE(ui->lblWeitersuchen->isHidden());
    // The last step goes one beyond the hits to test the turn: with three of them the indices are
    // 1, 2 and then 3 % 3 = 0. A single hit has to be found again each time.
    for (int k = 1; k <= int(treffer.size()); ++k) {
        // Set anew before each key, because a handler may put the code to 0 once it has dealt with
        // the key.
        taste = 23;
        Q_EMIT ui->comKrankenhaus->KeyPress(taste);
        EXPECT_EQ(ui->comKrankenhaus->ListIndex(), treffer[k % treffer.size()]);
    }
    // The chosen hospital is taken as by a click.
    ui->cmdSuchen->click();
    // Moving the choice by key must also reach the search condition; the first nine characters of
    // the entry are the IK.
    EXPECT_TRUE(ui->txtWHERE->Text().contains(QStringLiteral("IKKH = '")
        + ui->comKrankenhaus->List(ui->comKrankenhaus->ListIndex()).left(9) + QLatin1Char('\'')));

    // Nine typed digits choose the hospital with that IK.
    const QString ik = ui->comKrankenhaus->List(2).left(9);
    ui->comKrankenhaus->setListIndex(0);
    // No key is pressed here: the ninth digit in the text is enough for the choice.
    ui->comKrankenhaus->setText(ik);
    EXPECT_EQ(ui->comKrankenhaus->ListIndex(), 2);
}

TEST_F(Layout, SchnellsucheKurzdatumUndWeitersuchenInDerAuswahl)
{
    öffnen();
    const QString fallNr = fallMitNachrichten("S");
    // Enter in the hidden search text searches the bare value as a case number.
    ui->txtVorgabe->setText(fallNr);
    int taste = 13;
    Q_EMIT ui->txtVorgabe->KeyPress(taste);
    // A code set to 0 swallows the key, so that the Enter is not passed on to the text field.
    EXPECT_EQ(taste, 0);
    ASSERT_GE(ui->comKennung->ListCount(), 1) << meldungen.join('|').toStdString();
    EXPECT_TRUE(ui->comKennung->List(0).startsWith(fallNr));

    // The date shorthand becomes the date before the search.
    ui->txtVorgabeName->setText(QString());
    ui->txtVorgabeAufnahmeDatum->setText(QStringLiteral("T-30"));
    taste = 13;
    Q_EMIT ui->txtVorgabeAufnahmeDatum->KeyPress(taste);
    // "T" stands for today: entered on 31.03.2026, "T-30" becomes "01. 03. 2026". The field shows
    // the result, so the user sees which date was searched.
    EXPECT_EQ(ui->txtVorgabeAufnahmeDatum->Text(),
        QDate::currentDate().addDays(-30).toString(QStringLiteral("dd. MM. yyyy")));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    EXPECT_TRUE(ui->txtWHERE->Text().contains(
        QStringLiteral("AufnahmeDatum >= ") + D::SQLDatum(QDateTime(QDate::currentDate().addDays(-30), QTime(0, 0)))))
        << ui->txtWHERE->Text().toStdString();

    // Enter and Ctrl+W in the selection list find the next case whose entry holds the text.
    ASSERT_GT(ui->comKennung->ListCount(), 1);
    // An entry begins with the case number, then "; " and the name. The part before the comma is
    // the surname.
    const QString name = ui->comKennung->List(1).section(QStringLiteral("; "), 1).section(QLatin1Char(','), 0, 0);
    ui->comKennung->setListIndex(0);
    taste = 23;
    Q_EMIT ui->comKennung->KeyPress(taste);
    EXPECT_EQ(ui->comKennung->ListIndex(), 0) << "Ctrl+W before any text searches nothing";
    // Moves the choice to the entry that supplied the name, then Enter starts a search, after
    // which Ctrl+W would have a text to go on with.
    ui->comKennung->setListIndex(1);
    taste = 13;
    Q_EMIT ui->comKennung->KeyPress(taste);
    const int gefunden = ui->comKennung->ListIndex();
    EXPECT_TRUE(ui->comKennung->List(gefunden).contains(name)) << name.toStdString();
    // The entry found is opened as well; without this the list and the displayed case would
    // differ.
    EXPECT_EQ(form->FallNummer(), ui->comKennung->ItemData(gefunden));
}

TEST_F(Layout, KassensichtBeschraenktAufErlaubteKassen)
{
    // The old row is removed first, so that the setting exists once and the value inserted next is
    // the one that counts.
    abfrage(QStringLiteral("DELETE FROM \"Einstellung\" WHERE \"Kennung\" = 'INSTALLATION_NUTZERBEREICH'"));
    abfrage(QStringLiteral("INSERT INTO \"Einstellung\" (\"Kennung\", \"Referenz1\", \"Referenz2\", \"Wert\", "
                           "\"Typ\") VALUES ('INSTALLATION_NUTZERBEREICH', '', '', 'KK', 8)"));
    // A clerk of one client who may read the insurers.
    abfrage(QStringLiteral("UPDATE \"Benutzer\" SET \"Rechte\" = \"Rechte\" || ';KrankenkasseAnzeigen' WHERE "
                           "\"Kennung\" = 'SACHBEARBEITER'"));
    D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT");
    platform::ui::deutscheOberflaecheLaden();
    // The settings and the rights are in the database before the start, because the view is built
    // from them: the insurer tab goes, two search boxes appear and "Vorläufig" is hidden.
    starten(QStringLiteral("SACHBEARBEITER"));
    EXPECT_FALSE(ui->sstObjekt->isTabVisible(1));
    EXPECT_FALSE(ui->chkFallSuche_1->isHidden());
    EXPECT_FALSE(ui->chkFallSuche_2->isHidden());
    EXPECT_TRUE(ui->chkVorläufig->isHidden());
    // The limit to the permitted insurers is in the condition before anything has been searched.
    // It is checked again after a search by name, since input must add to the limit and not
    // replace it.
    EXPECT_TRUE(form->Suchbedingung().contains(QStringLiteral("AND EXISTS (SELECT * FROM FallKK WHERE FallKK.FallNr = "
                                                              "FallKH.Nummer AND IKKK IN ('")))
        << form->Suchbedingung().toStdString();
    ui->txtVorgabeAufnahmeDatum->setText(QString());
    ui->txtVorgabeName->setText(QStringLiteral("K"));
    ui->cmdSuchen->click();
    EXPECT_TRUE(form->Suchbedingung().contains(QStringLiteral("IKKK IN ('")))
        << form->Suchbedingung().toStdString() << meldungen.join('|').toStdString();
    bild(QStringLiteral("fall_krankenhaus_kassensicht"));
}

TEST_F(Layout, InDerRehaklinikHeisstDerFallUndDieAuswahlRehaklinik)
{
    abfrage(QStringLiteral("DELETE FROM \"Einstellung\" WHERE \"Kennung\" = 'INSTALLATION_EINRICHTUNGSTYP'"));
    abfrage(QStringLiteral("INSERT INTO \"Einstellung\" (\"Kennung\", \"Referenz1\", \"Referenz2\", \"Wert\", "
                           "\"Typ\") VALUES ('INSTALLATION_EINRICHTUNGSTYP', '', '', 'KL', 8)"));
    D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT");
    platform::ui::deutscheOberflaecheLaden();
    // Started after the setting is written, because the title, the menu and the label take their
    // wording from the type of institution.
    starten();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Fall Rehaklinik im Tessaro Server"));
    EXPECT_EQ(ui->mnuObjekt->title(), QStringLiteral("Fall &Rehaklinik"));
    EXPECT_EQ(ui->lblKrankenhaus->Caption(), QStringLiteral("Rehaklinik"));
    bild(QStringLiteral("fall_rehaklinik"));
}

} // namespace

TEST(Startgroesse, AufEinemGrossenBildschirmGroesserAlsDasDesign)
{
    const QSize design(820, 650);
    // The start size is 90 % of the screen, at most 1280 x 900 and never below the design. For
    // 1024 x 768 that gives 921.6 x 691.2, cut to 921 x 691; 1920 x 1040 would give 1728 x 936 and
    // meets the upper limit; 800 x 600 would give 720 x 540 and falls back to the design.
    const struct
    {
        QRect bildschirm;
        QSize erwartet;
    } fälle[] = {
        {QRect(0, 0, 1920, 1040), QSize(1280, 900)},
        {QRect(0, 0, 1024, 768), QSize(921, 691)},
        {QRect(0, 0, 800, 600), design},
    };
    for (const auto& f : fälle)
        EXPECT_EQ(fallkh::frmDialog::StartGröße(design, f.bildschirm), f.erwartet) << f.bildschirm.width();
}

TEST(Startgroesse, DasGewachseneFensterBleibtAufDemBildschirm)
{
    const QRect frei(0, 0, 1280, 800);
    // The window is moved only as far as it sticks out. In the first row 230 + 1152 = 1382 goes
    // past 1280, so x becomes 1280 - 1152 = 128, while 75 + 720 = 795 still fits and y stays. The
    // last frame is larger than the screen and goes to the top left corner, which keeps its title
    // bar within reach.
    const struct
    {
        QRect rahmen;
        QPoint erwartet;
    } fälle[] = {
        {QRect(230, 75, 1152, 720), QPoint(128, 75)}, // placed for 820 x 650, grown to 90 %
        {QRect(100, 50, 820, 650), QPoint(100, 50)},
        {QRect(600, 400, 1400, 900), QPoint(0, 0)},
    };
    for (const auto& f : fälle)
        EXPECT_EQ(fallkh::frmDialog::StartLage(f.rahmen, frei), f.erwartet) << f.rahmen.x();
}

TEST_F(Layout, InDerStartgroesseZeigtDieNachrichtenlisteAlleSpalten)
{
    öffnen();
    form->show();
    form->resize(fallkh::frmDialog::StartGröße(form->size(), QRect(0, 0, 1920, 1040)));
    QApplication::processEvents();
    EXPECT_TRUE(form->GroßeAnsicht());
    platform::ui::Grid* grid = ui->grdNachrichten;
    // Column widths are in twips and the grid's width in pixels, so the latter is converted before
    // the two are compared. If the sum were larger, the last columns could be reached only by
    // scrolling.
    int spalten = 0;
    for (int c = 0; c < grid->Cols(); ++c)
        spalten += grid->ColWidth(c);
    EXPECT_LE(spalten, platform::ui::pixelsToTwipsX(grid->width()));
    platform::ui::testing::saveScreenshot(form, QStringLiteral("fall_krankenhaus_startgroesse"));
}
