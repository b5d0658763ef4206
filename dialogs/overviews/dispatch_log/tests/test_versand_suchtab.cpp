// SPDX-License-Identifier: GPL-3.0-or-later
// Tab "Suche" of the dispatch log: the number search's controls and the result filter driven
// through its buttons, combos and labels; the bottom bar's mark-column switch.
#include "dialogs/overviews/dispatch_log/tests/versand_fixture.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/option_button.h"
#include "platform/ui/text_box.h"

#include <QKeyEvent>
#include <QMenu>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace
{

using versand::test::Versandprotokoll;

class Suchtab : public Versandprotokoll
{
protected:
    int spalte(const QString& titel) const
    {
        for (int c = 1; c < ui->grdNachrichten->Cols(); ++c)
            if (ui->grdNachrichten->TextMatrix(0, c) == titel)
                return c;
        return -1;
    }
    QStringList spaltenWerte(int c) const
    {
        QStringList l;
        for (int r = 1; r < ui->grdNachrichten->Rows(); ++r)
            if (!ui->grdNachrichten->TextMatrix(r, ui->grdNachrichten->Cols() - 1).isEmpty())
                l << ui->grdNachrichten->TextMatrix(r, c);
        return l;
    }
};

TEST_F(Suchtab, NummernsucheAufDemTab)
{
    öffnen();
    ASSERT_EQ(form->sstInfo->count(), 5);
    EXPECT_EQ(form->sstInfo->tabText(4), QStringLiteral("Suche"));
    EXPECT_TRUE(form->sstInfo->widget(4)->isAncestorOf(ui->txtNachrichtenNummern));
    form->sstInfo->setCurrentIndex(4);
    // "X" empties the list.
    ui->txtNachrichtenNummern->setText(QStringLiteral("(1, 2)"));
    form->cmdNachrichtenNummern->click();
    EXPECT_TRUE(ui->txtNachrichtenNummern->Text().isEmpty());
    // "Aufnahmenummer" ends the restriction and allows none; "NachrichtenNr" allows it again.
    ui->chbEingeschränkteSuche->setValue(1);
    ui->optSuchTyp_1->setValue(true);
    EXPECT_EQ(ui->chbEingeschränkteSuche->Value(), 0);
    EXPECT_FALSE(ui->chbEingeschränkteSuche->isEnabled());
    ui->optSuchTyp_0->setValue(true);
    EXPECT_EQ(ui->chbEingeschränkteSuche->Value(), 0);
    EXPECT_TRUE(ui->chbEingeschränkteSuche->isEnabled());
    // The options menu carries the entries of the outputs, the re-check and the cases.
    auto* optionen = form->findChild<QMenu*>(QStringLiteral("mnuOptionen"));
    ASSERT_TRUE(optionen);
    QStringList einträge;
    for (const QAction* a : optionen->actions())
        einträge << a->objectName();
    for (const char* name : {"mnuAusgab",
             "mnuÜbersichtDrucken",
             "mnuNeuPrüfen",
             "mnuPrüfungÜbergehen",
             "mnuFälleNeuAufbauen",
             "mnuGedrucktZurücksetzen",
             "mnuNachrichtenNummern"})
        EXPECT_TRUE(einträge.contains(QString::fromUtf8(name))) << name;
    // Without results "Nachrichtennummern" leaves just the bracket.
    form->mnuNachrichtenNummern->trigger();
    EXPECT_EQ(ui->txtNachrichtenNummern->Text(), QStringLiteral("("));
}

// Enter in the number list writes it in its normal form and searches it; the button "Anzeigen"
// then has the focus again.
TEST_F(Suchtab, EnterInDerNummernlisteSucht)
{
    öffnen();
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    ASSERT_GE(form->Suchergebnis().size(), 3);
    const QList<qint32> nummern = form->Suchergebnis().mid(0, 3);
    form->sstInfo->setCurrentIndex(4);
    ui->txtNachrichtenNummern->setText(QStringLiteral("%1; %2:%3").arg(nummern[0]).arg(nummern[1]).arg(nummern[2]));
    ui->txtNachrichtenNummern->setFocus();
    QKeyEvent drücken(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(ui->txtNachrichtenNummern->editor(), &drücken);
    QKeyEvent loslassen(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(ui->txtNachrichtenNummern->editor(), &loslassen);
    EXPECT_EQ(ui->txtNachrichtenNummern->Text(),
        QStringLiteral("(%1, %2,%3)").arg(nummern[0]).arg(nummern[1]).arg(nummern[2]));
    QList<qint32> gefunden = form->Suchergebnis();
    QList<qint32> erwartet = nummern;
    std::sort(gefunden.begin(), gefunden.end());
    std::sort(erwartet.begin(), erwartet.end());
    EXPECT_EQ(gefunden, erwartet);
    EXPECT_EQ(form->focusWidget(), ui->cmdAnzeigen);
}

TEST_F(Suchtab, FilterUeberDieKnoepfe)
{
    öffnen();
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    form->sstInfo->setCurrentIndex(4);
    const int nachricht = spalte(QStringLiteral("Nachricht"));
    ASSERT_GT(nachricht, 0);
    const QStringList vorher = spaltenWerte(nachricht);
    const qint32 enthalten = qint32(vorher.filter(QStringLiteral("ENTL")).size());
    ASSERT_GT(enthalten, 0);
    ASSERT_LT(enthalten, vorher.size());
    // The filter columns are the grid's columns after the number column.
    ASSERT_EQ(form->cmbFilterAuswahl[0]->ListCount(), ui->grdNachrichten->Cols() - 1);
    EXPECT_TRUE(form->cmdFilterAuswahl[7]->isHidden());

    form->cmbFilterAuswahl[0]->setListIndex(nachricht - 1);
    form->txtFilterAuswahl[0]->setText(QStringLiteral("entl"));
    form->cmdFilterAuswahl[0]->click();
    ASSERT_TRUE(form->FilterAktiv());
    EXPECT_EQ(spaltenWerte(nachricht).size(), enthalten);
    EXPECT_FALSE(form->cmdFilterAuswahl[3]->isHidden());
    EXPECT_FALSE(form->cmdFilterAuswahl[7]->isHidden());
    EXPECT_FALSE(form->cmdFilterAuswahl[8]->isEnabled());
    EXPECT_TRUE(form->lblPrüfung[3]->Caption().startsWith(QStringLiteral("Filter: ") + QString::number(enthalten)
        + QStringLiteral(" von ") + QString::number(vorher.size())));
    EXPECT_TRUE(ui->frmVerarbeitung->Caption().endsWith(QStringLiteral(" # Filter")));
    bild(QStringLiteral("dispatch_log_suche"));

    // The operator label toggles; "Neu" filters the rows of before the first filter.
    Q_EMIT form->lblEnthält->Click();
    EXPECT_EQ(form->lblEnthält->Caption(), QStringLiteral("enthält nicht"));
    form->cmdFilterAuswahl[7]->click();
    EXPECT_EQ(spaltenWerte(nachricht).size(), vorher.size() - enthalten);
    EXPECT_TRUE(spaltenWerte(nachricht).filter(QStringLiteral("ENTL")).isEmpty());

    // A refresh of the shown rows keeps the chosen filter column.
    form->NachrichtenEintragen(form->AnzeigeVon(), form->AnzeigeBis());
    EXPECT_EQ(form->cmbFilterAuswahl[0]->ListIndex(), nachricht - 1);
    // "<-" brings back the previous text, "X" empties both.
    form->txtFilterAuswahl[0]->setText(QStringLiteral("anders"));
    form->cmdFilterAuswahl[1]->click();
    EXPECT_EQ(form->txtFilterAuswahl[0]->Text(), QStringLiteral("entl"));
    form->cmdFilterAuswahl[2]->click();
    EXPECT_TRUE(form->txtFilterAuswahl[0]->Text().isEmpty());

    // "Abbrechen" shows the rows as they were.
    form->cmdFilterAuswahl[3]->click();
    EXPECT_FALSE(form->FilterAktiv());
    EXPECT_EQ(spaltenWerte(nachricht), vorher);
    EXPECT_TRUE(form->cmdFilterAuswahl[3]->isHidden());
    EXPECT_TRUE(form->cmdFilterAuswahl[7]->isHidden());
    EXPECT_TRUE(form->lblPrüfung[3]->isHidden());
    EXPECT_TRUE(form->cmdFilterAuswahl[8]->isEnabled());
    EXPECT_FALSE(ui->frmVerarbeitung->Caption().contains(QStringLiteral(" # Filter")));
}

// The filter fields are the captions of the column set; a procedure with the same set keeps the
// chosen field and the typed texts, a new set starts on its first field with empty texts.
TEST_F(Suchtab, FilterfelderNurMitNeuenSpaltenNeu)
{
    öffnen();
    form->sstInfo->setCurrentIndex(4);
    ASSERT_TRUE(form->VerfahrenWählen(QStringLiteral("§301 Abs 1 SGB V")));
    platform::ui::ComboBox* felder = form->cmbFilterAuswahl[0];
    ASSERT_EQ(felder->ListCount(), 43);
    EXPECT_EQ(felder->List(0), "Nachricht");
    EXPECT_EQ(felder->List(42), "Nummer TS");
    felder->setListIndex(7);
    form->txtFilterAuswahl[0]->setText(QStringLiteral("Meier"));
    form->txtFilterAuswahl[1]->setText(QStringLiteral("x"));
    ASSERT_TRUE(form->VerfahrenWählen(QStringLiteral("PKV 301")));
    EXPECT_EQ(felder->ListIndex(), 7);
    EXPECT_EQ(form->txtFilterAuswahl[0]->Text(), "Meier");
    EXPECT_EQ(form->txtFilterAuswahl[1]->Text(), "x");
    ASSERT_TRUE(form->VerfahrenWählen(QStringLiteral("§300 SGB V")));
    ASSERT_EQ(felder->ListCount(), 16);
    EXPECT_EQ(felder->List(4), "Irrläufer");
    EXPECT_EQ(felder->ListIndex(), 0);
    EXPECT_TRUE(form->txtFilterAuswahl[0]->Text().isEmpty());
    EXPECT_TRUE(form->txtFilterAuswahl[1]->Text().isEmpty());
    // The columns whose display is off in other programs stand in the grid and the fields.
    ASSERT_TRUE(form->VerfahrenWählen(QStringLiteral("EDIKUR")));
    EXPECT_EQ(felder->List(28), "Art");
    EXPECT_EQ(ui->grdNachrichten->TextMatrix(0, 29), "Art");
}

// An empty filter text keeps the empty cells of a text column; a list or date column "contains"
// it in every row and "does not contain" it in none.
TEST_F(Suchtab, LeererFiltertextNachDerArtDerSpalte)
{
    öffnen();
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    form->sstInfo->setCurrentIndex(4);
    const qsizetype alle = spaltenWerte(1).size();
    ASSERT_GT(alle, 2);
    const qsizetype leer = spaltenWerte(spalte(QStringLiteral("Aktenzeichen KK"))).count(QString());
    struct Fall
    {
        const char* spalte;
        bool nicht;
        qsizetype behalten;
    };
    for (const Fall& f : {Fall {"Aktenzeichen KK", false, leer},
             Fall {"Fehler", true, 0},
             Fall {"Fehler", false, alle},
             Fall {"Eingelesen", true, 0},
             Fall {"Eingelesen", false, alle}}) {
        const int c = spalte(QString::fromUtf8(f.spalte));
        ASSERT_GT(c, 0) << f.spalte;
        form->cmbFilterAuswahl[0]->setListIndex(c - 1);
        if ((form->lblEnthält->Caption() == QStringLiteral("enthält nicht")) != f.nicht)
            Q_EMIT form->lblEnthält->Click();
        form->txtFilterAuswahl[0]->setText(QString());
        form->txtFilterAuswahl[1]->setText(QString());
        form->cmdFilterAuswahl[0]->click();
        EXPECT_TRUE(form->FilterAnzahlText().startsWith(QStringLiteral("Filter: %1 von %2").arg(f.behalten).arg(alle)))
            << f.spalte << " " << f.nicht << ": " << form->FilterAnzahlText().toStdString();
        form->cmdFilterAuswahl[3]->click();
        ASSERT_FALSE(form->FilterAktiv());
    }
}

TEST_F(Suchtab, AbgrenzStatusLadenUndWaehlen)
{
    öffnen();
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    form->sstInfo->setCurrentIndex(4);
    const int zeilen = ui->grdNachrichten->Rows() - 1;
    form->cmdFilterAuswahl[8]->click();
    platform::ui::ComboBox* c = form->cmbFilterAuswahl[1];
    ASSERT_GE(c->ListCount(), 2);
    EXPECT_EQ(c->List(0), QStringLiteral("<keine Auswahl>"));
    EXPECT_TRUE(form->cmdFilterAuswahl[8]->isHidden());
    EXPECT_FALSE(form->cmdFilterAuswahl[9]->isHidden());
    // Every row counts once under its state.
    qint32 summe = 0;
    for (int i = 1; i < c->ListCount(); ++i)
        summe += c->List(i).section(QStringLiteral("  /  "), 1).toInt();
    EXPECT_EQ(summe, zeilen);

    // A state filters its rows; "<keine Auswahl>" ends the filter.
    c->setListIndex(1);
    ASSERT_TRUE(form->FilterAktiv());
    EXPECT_EQ(ui->grdNachrichten->Rows() - 1, c->List(1).section(QStringLiteral("  /  "), 1).toInt());
    EXPECT_TRUE(form->lblPrüfung[3]->Caption().endsWith(c->List(1)));
    form->cmdFilterAuswahl[9]->click();
    EXPECT_FALSE(form->FilterAktiv());
    EXPECT_EQ(ui->grdNachrichten->Rows() - 1, zeilen);

    // A new search forgets the states.
    c->setListIndex(1);
    ASSERT_TRUE(form->FilterAktiv());
    ui->cmdSuchen->click();
    if (!ui->frmTreffer->isHidden())
        ui->cmdTreffer_0->click();
    EXPECT_FALSE(form->FilterAktiv());
    EXPECT_EQ(c->ListCount(), 1);
    EXPECT_FALSE(form->cmdFilterAuswahl[8]->isHidden());
    EXPECT_TRUE(form->cmdFilterAuswahl[9]->isHidden());
    EXPECT_TRUE(form->cmdFilterAuswahl[3]->isHidden());
}

TEST_F(Suchtab, MarkierspalteUeberDenKnopf)
{
    öffnen();
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    platform::ui::CommandButton* k = form->cmdFilterAuswahl[4];
    ASSERT_FALSE(form->grdPrüfen->isHidden());
    EXPECT_EQ(k->text(), QStringLiteral("-"));
    const int x = ui->grdNachrichten->x();
    k->click();
    EXPECT_TRUE(form->grdPrüfen->isHidden());
    EXPECT_EQ(k->text(), QStringLiteral("+"));
    EXPECT_LT(ui->grdNachrichten->x(), x);
    k->click();
    EXPECT_FALSE(form->grdPrüfen->isHidden());
    EXPECT_EQ(k->text(), QStringLiteral("-"));
    EXPECT_EQ(ui->grdNachrichten->x(), x);
    EXPECT_TRUE(form->optPrüfen[1]->Value());
}

} // namespace
