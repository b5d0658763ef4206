// SPDX-License-Identifier: GPL-3.0-or-later
#include "rezept_fixture.h"

#include <QDir>

namespace rezepttest
{

namespace
{

QStringList zeile(const platform::ui::Grid* g, int r)
{
    QStringList z;
    for (int c = 1; c < g->Cols(); ++c)
        z << g->TextMatrix(r, c);
    return z;
}

} // namespace

TEST_F(Rezept, SteuersummenZeigenÄndernUndSpeichern)
{
    const qint32 nr = demoNachricht(QStringLiteral("M"));
    öffnen(nr);
    V::ModusÄndernSetzen();
    ui->sstBenutzer->setTab(4);
    ui->grdSER->setRow(2);
    ui->cmbSteuersummen_2->click();
    auto* s = form->steuersummenForm();
    ASSERT_TRUE(s->isVisible());
    EXPECT_EQ(s->Kennzeichen(), QStringLiteral("SER002"));
    EXPECT_EQ(s->windowTitle(), QStringLiteral("Steuersummen"));
    EXPECT_EQ(st()->grdSGA_0->Rows(), 3);
    EXPECT_EQ(st()->grdSGA_0->TextMatrix(2, 0), QStringLiteral("2"));
    EXPECT_EQ(st()->grdSGB_0->TextMatrix(1, 1), QStringLiteral("R004"));
    EXPECT_EQ(st()->grdSEU_0->TextMatrix(1, 4), QStringLiteral("1"));
    EXPECT_EQ(st()->txtSGB_0->Text(), QStringLiteral("0"));
    s->show();
    s->grab().save(QDir::tempPath() + QStringLiteral("/prescription_300_steuersummen.png"));

    // Storing unchanged gives back the same segments in the same order.
    const QStringList vorher = alsText(form->mSteuersummen().Item(QStringLiteral("SER002")));
    ASSERT_TRUE(s->SteuersummenÜbernehmen());
    EXPECT_EQ(zeilen(alsText(form->mSteuersummen().Item(QStringLiteral("SER002")))), zeilen(vorher));

    // A new SGA row, a changed SEU row, a deleted SGB row.
    st()->cmbSGA_0->setListIndex(2);
    const QStringList sga {QStringLiteral("4"),
        QStringLiteral("40,00"),
        QStringLiteral("1,00"),
        QStringLiteral("0,50"),
        QStringLiteral("38,50"),
        QStringLiteral("7,00"),
        QStringLiteral("2,52"),
        QStringLiteral("35,98")};
    const QList<platform::ui::TextBox*> felder {st()->txtSGA_0,
        st()->txtSGA_1,
        st()->txtSGA_2,
        st()->txtSGA_3,
        st()->txtSGA_4,
        st()->txtSGA_5,
        st()->txtSGA_6,
        st()->txtSGA_7};
    for (int i = 0; i < felder.size(); ++i)
        felder[i]->setText(sga[i]);
    st()->cmdSGA_2->click();
    EXPECT_EQ(st()->grdSGA_0->Rows(), 4);
    EXPECT_EQ(zeile(st()->grdSGA_0, 3).mid(1), sga);
    EXPECT_EQ(st()->grdSGA_0->TextMatrix(3, 1), QStringLiteral("02"));

    st()->grdSEU_0->setRow(1);
    st()->cmdSEU_0->click();
    EXPECT_EQ(st()->cmdSEU_2->Caption(), QStringLiteral("ändern"));
    EXPECT_EQ(st()->txtSEU_0->Text(), QStringLiteral("19,00"));
    st()->txtSEU_2->setText(QStringLiteral("15,00"));
    st()->cmbSEU_0->setListIndex(2);
    st()->cmdSEU_2->click();
    EXPECT_EQ(st()->cmdSEU_2->Caption(), QStringLiteral("übernehmen"));
    EXPECT_EQ(st()->grdSEU_0->TextMatrix(1, 3), QStringLiteral("15,00"));
    EXPECT_EQ(st()->grdSEU_0->TextMatrix(1, 4), QStringLiteral("2"));

    // "Angabe fehlt": an SGB row without its amount is not taken over; the fields stay.
    st()->cmbSGB_0->setListIndex(1);
    st()->txtSGB_0->setText(QString());
    meldungen.clear();
    antworten = {A::OK};
    st()->cmdSGB_2->click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Angabe fehlt")});
    EXPECT_EQ(st()->grdSGB_0->Rows(), 2);
    st()->grdSGB_0->setRow(1);
    st()->cmdSGB_1->click();
    EXPECT_TRUE(st()->grdSGB_0->TextMatrix(1, 1).isEmpty());

    // The form's "übernehmen" stores and saves the message.
    antworten = {A::Nein, A::Ja};
    st()->cmbSteuersummen_0->click();
    EXPECT_FALSE(s->isVisible());
    const QStringList z = alsText(segmente(nr));
    // The second SER group: head, three SGA, no SGB, one SEU, in that order.
    qsizetype ser = -1;
    int gefunden = 0;
    for (qsizetype i = 0; i < z.size(); ++i)
        if (z[i].startsWith(QStringLiteral("2SER|")) && ++gefunden == 2)
            ser = i;
    ASSERT_GE(ser, 0);
    EXPECT_TRUE(z[ser + 1].startsWith(QStringLiteral("2SGA|SGA|01|")));
    EXPECT_TRUE(z[ser + 2].startsWith(QStringLiteral("2SGA|SGA|02|")));
    EXPECT_EQ(z[ser + 3], QStringLiteral("2SGA|SGA|02|") + sga.join(QLatin1Char('|')));
    EXPECT_EQ(z[ser + 4], QStringLiteral("2SEU|SEU|19,00|78,16|15,00|2"));
    EXPECT_EQ(z[ser + 5], QStringLiteral("]"));
}

TEST_F(Rezept, SteuersummenOhnePflichtangabeBleibenOffen)
{
    const qint32 nr = demoNachricht(QStringLiteral("M"));
    const QStringList vorher = alsText(segmente(nr));
    öffnen(nr);
    V::ModusÄndernSetzen();
    ui->cmbSteuersummen_1->click();
    auto* s = form->steuersummenForm();
    EXPECT_EQ(s->Kennzeichen(), QStringLiteral("SSA001"));
    const QStringList gruppe = alsText(form->mSteuersummen().Item(QStringLiteral("SSA001")));
    // The SEU row loses its rate: refused with its message, the form stays open with its rows.
    st()->grdSEU_0->setTextMatrix(1, 1, QString());
    meldungen.clear();
    antworten = {A::OK};
    st()->cmbSteuersummen_0->click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Eine Pflichkomponente ist im SEU nicht gefüllt")});
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(st()->grdSEU_0->TextMatrix(1, 2), QStringLiteral("78,16"));
    EXPECT_EQ(zeilen(alsText(form->mSteuersummen().Item(QStringLiteral("SSA001")))), zeilen(gruppe));
    EXPECT_EQ(zeilen(alsText(segmente(nr))), zeilen(vorher));

    // Deleting the only SGA row leaves the SGA grid without a complete row: the store is
    // refused and the rows are shown again from the kept group.
    st()->grdSGA_0->setRow(1);
    meldungen.clear();
    antworten = {A::OK};
    st()->cmdSGA_1->click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Eine Pflichkomponente ist im SGA nicht gefüllt")});
    EXPECT_EQ(st()->grdSGA_0->TextMatrix(1, 1), QStringLiteral("01"));
}

} // namespace rezepttest
