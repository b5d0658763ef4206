// SPDX-License-Identifier: GPL-3.0-or-later
#include "rezept_fixture.h"

#include <QRegularExpression>

namespace rezepttest
{

using rezept300::frmDialog;

namespace
{

/// The lines of the saved message that begin with the tag's structure key.
QStringList mit(const QStringList& zeilen, const QString& präfix)
{
    return zeilen.filter(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(präfix)));
}

} // namespace

TEST_F(Rezept, VorzeichenDerAbschläge)
{
    // Neither an empty code nor a part of a code ("R00") negates.
    const std::pair<const char*, bool> codes[] = {
        {"R004", true}, {"EBK", true}, {"r001", true}, {"-3,00", false}, {"XYZ", false}, {"", false}, {"R00", false}};
    for (const auto& [code, negativ] : codes)
        EXPECT_EQ(frmDialog::AbschlagNegativ(QString::fromUtf8(code)), negativ) << code;
}

TEST_F(Rezept, SummenUndAbschlägeBeiderSeitenErreichenDieNachricht)
{
    const qint32 nr = demoNachricht(QStringLiteral("C"));
    öffnen(nr);
    V::ModusÄndernSetzen();
    // Invoice-sum side: a reduction R004 of 12,50 is stored negative under the first totals.
    ui->txtNPR_3->setText(QStringLiteral("R004"));
    ui->txtNPR_2->setText(QStringLiteral("12,50"));
    ui->cmdNPR_3->click();
    EXPECT_EQ(ui->grdNPR_1->TextMatrix(4, 2), QStringLiteral("-12,50"));
    // A reduction with a code not listed keeps its sign.
    ui->txtNPR_3->setText(QStringLiteral("Z001"));
    ui->txtNPR_2->setText(QStringLiteral("1,00"));
    ui->cmdNPR_3->click();
    // Delete the first reduction (R004 -1,77).
    ui->grdNPR_1->setRow(1);
    ui->cmdNPR_4->click();
    // New totals on the invoice-sum side.
    ui->cmbGEP_Status_1->setListIndex(1);
    for (int i = 7; i <= 12; ++i)
        gep(i)->setText(QStringLiteral("%1,00").arg(i));
    ASSERT_TRUE(ui->cmdGEPübernehmen_1->isEnabled());
    ui->cmdGEPübernehmen_1->click();
    EXPECT_EQ(ui->grdGEP_1->Rows(), 3);
    EXPECT_TRUE(ui->fraGEP_1->Caption().isEmpty()) << "the take-over empties the frame's caption";

    // Reference side, second reference: new totals, then delete the old ones.
    ui->grdRFP->setRow(2);
    Q_EMIT ui->grdRFP->Click();
    ui->cmbGEP_Status_0->setListIndex(2);
    for (int i = 1; i <= 6; ++i)
        gep(i)->setText(QStringLiteral("%1").arg(i * 10));
    ui->cmdGEPübernehmen_0->click();
    EXPECT_EQ(ui->grdGEP_0->Rows(), 3);
    ui->grdGEP_0->setRow(1);
    ui->cmdGEPlöschen_0->click();
    EXPECT_EQ(ui->grdGEP_0->Rows(), 2);
    EXPECT_EQ(ui->grdGEP_0->TextMatrix(1, 2), QStringLiteral("10"));

    antworten = {A::Nein, A::Ja};
    ui->cmdNeu->click();
    const QStringList z = alsText(segmente(nr));
    const QString gespeichert = z.join(QLatin1Char('\n'));
    EXPECT_TRUE(gespeichert.contains(QStringLiteral("2NPR|NPR|R004|-12,50")));
    EXPECT_TRUE(gespeichert.contains(QStringLiteral("2NPR|NPR|Z001|1,00")));
    EXPECT_TRUE(gespeichert.contains(QStringLiteral("2GEP|GEP|1|12,00|11,00|10,00|9,00|8,00|7,00")));
    EXPECT_TRUE(gespeichert.contains(QStringLiteral("2GEP|GEP|3|10|20|30|40|50|60")));
    // The old totals of the second reference went with their reductions.
    EXPECT_FALSE(gespeichert.contains(QStringLiteral("800,00")));
    EXPECT_EQ(mit(z, QStringLiteral("2NPR|NPR|R004|-1,77")).size(), 0);
    // The first reference keeps its totals.
    EXPECT_EQ(mit(z, QStringLiteral("2GEP|GEP|1|450,00")).size(), 1);
}

TEST_F(Rezept, ReferenzenAnlegenUndLöschen)
{
    const qint32 nr = demoNachricht(QStringLiteral("C"));
    öffnen(nr);
    V::ModusÄndernSetzen();
    ui->cmbRFP_TypNummer->setListIndex(2);
    ui->txtRFP_1->setText(QStringLiteral("308833333"));
    ASSERT_TRUE(ui->cmdRFPübernehmen->isEnabled());
    ui->cmdRFPübernehmen->click();
    EXPECT_EQ(ui->grdRFP->Rows(), 4);
    EXPECT_EQ(ui->grdRFP->TextMatrix(3, 0), QStringLiteral("3"));
    // Refused while a field holds text.
    ui->txtRFP_2->setText(QStringLiteral("x"));
    meldungen.clear();
    antworten = {A::OK};
    ui->cmdRFPlöschen->click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Sie haben noch einen Eintrag im Änderungszugriff!")});
    ui->txtRFP_2->setText(QString());
    // Deleting the first of three keeps the second and third, in that order.
    ui->grdRFP->setRow(1);
    ui->cmdRFPlöschen->click();
    ui->cmdRFPändern->click();
    EXPECT_EQ(ui->fraRFP->Caption(), QStringLiteral("Zeile: 1"));
    EXPECT_EQ(ui->txtRFP_1->Text(), QStringLiteral("308822222"));
    ui->txtRFP_2->setText(QStringLiteral("308844444"));
    ui->cmdRFPübernehmen->click();
    antworten = {A::Nein, A::Ja};
    ui->cmdNeu->click();
    const QStringList rfp = mit(alsText(segmente(nr)), QStringLiteral("2RFP|"));
    ASSERT_EQ(rfp.size(), 2);
    EXPECT_EQ(rfp[0], QStringLiteral("2RFP|RFP|1|308822222|308844444"));
    EXPECT_EQ(rfp[1], QStringLiteral("2RFP|RFP|2|308833333|"));
}

TEST_F(Rezept, ImportarzneimittelUndEinzelrechnungen)
{
    const qint32 nr = demoNachricht(QStringLiteral("C"));
    öffnen(nr);
    V::ModusÄndernSetzen();
    ui->grdIMP->setRow(2);
    ui->cmdIMPlöschen->click();
    EXPECT_EQ(ui->grdIMP->Rows(), 2);
    ui->cmdIMPändern->click();
    ui->txtIMP_4->setText(QStringLiteral("9"));
    Q_EMIT ui->txtIMP_4->LostFocus();
    EXPECT_EQ(ui->txtIMP_4->Text(), QStringLiteral("9,00"));
    ui->cmdIMPübernehmen->click();
    // A single invoice changed in row 2 changes the second SER group.
    ui->grdSER->setRow(2);
    ui->cmdSER_0->click();
    EXPECT_EQ(ui->txtSER_1->Text(), QStringLiteral("Apotheke 2"));
    ui->txtSER_1->setText(QStringLiteral("Löwen-Apotheke"));
    ui->cmdSER_2->click();
    EXPECT_EQ(ui->grdSER->TextMatrix(2, 2), QStringLiteral("Löwen-Apotheke"));
    // The SRR fields are written back.
    ui->txtSRR_7->setText(QStringLiteral("RZ-ER-0002"));
    antworten = {A::Nein, A::Ja};
    ui->cmdNeu->click();
    const QStringList z = alsText(segmente(nr));
    const QStringList imp = mit(z, QStringLiteral("2IMP|"));
    ASSERT_EQ(imp.size(), 1);
    EXPECT_TRUE(imp[0].contains(QStringLiteral("|9,00|")));
    const QStringList ser = mit(z, QStringLiteral("2SER|"));
    ASSERT_EQ(ser.size(), 3);
    EXPECT_TRUE(ser[1].contains(QStringLiteral("|Löwen-Apotheke|")));
    EXPECT_TRUE(ser[0].contains(QStringLiteral("|Apotheke 1|")));
    const QStringList srr = mit(z, QStringLiteral("2SRR|"));
    ASSERT_EQ(srr.size(), 1);
    EXPECT_EQ(srr[0].split(QLatin1Char('|')).value(10), QStringLiteral("RZ-ER-0002"));
    EXPECT_EQ(srr[0].split(QLatin1Char('|')).value(4), QStringLiteral("D"));
}

} // namespace rezepttest

namespace rezepttest
{

TEST_F(Rezept, FehlendeGruppenWerdenAbgewiesen)
{
    // A new message has no invoice sums, single invoices or tax sums to change.
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral("-L:308800017"));
    ui->cmbGEP_Status_1->setListIndex(1);
    for (int i = 7; i <= 12; ++i)
        gep(i)->setText(QStringLiteral("1,00"));
    meldungen.clear();
    antworten = {A::OK};
    ui->cmdGEPübernehmen_1->click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Die Nachricht enthält keine Betragsummen (RES).")});
    EXPECT_TRUE(ui->grdGEP_1->TextMatrix(1, 1).isEmpty());
    ui->txtSER_0->setText(QStringLiteral("308810001"));
    meldungen.clear();
    antworten = {A::OK};
    ui->cmdSER_2->click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Zu dieser Zeile gibt es keine Einzelrechnung (SER).")});
    for (int i = 0; i <= 2; ++i) {
        meldungen.clear();
        antworten = {A::OK};
        form->cmbSteuersummen_Click(i);
        EXPECT_EQ(meldungen, QStringList {QStringLiteral("Zu dieser Rechnung sind keine Steuersummen vorhanden.")})
            << i;
    }
    // The form is not made for a refusal.
    const QStringList segmente = alsText(form->FormfelderAuslesen());
    EXPECT_TRUE(segmente.filter(QStringLiteral("2RES|")).isEmpty());
    EXPECT_TRUE(segmente.filter(QStringLiteral("2SER|")).isEmpty());
    // A new message writes the one blank import-drug row of its grid.
    EXPECT_EQ(segmente.filter(QStringLiteral("2IMP|")).size(), 1);
}

} // namespace rezepttest
