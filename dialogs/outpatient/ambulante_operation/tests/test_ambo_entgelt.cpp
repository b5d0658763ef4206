// SPDX-License-Identifier: GPL-3.0-or-later
#include "ambo_fixture.h"
#include "dialogs/outpatient/ambulante_operation/betrag.h"
#include "testsupport/fenster_aktivieren.h"

#include <QApplication>
#include <QTest>

namespace ambotest
{

TEST(AmboRegeln, EntgeltVorzeichen)
{
    const std::pair<const char*, const char*> fälle[] = {{"09000001", "(-)"},
        {"00200000", "(-)"},
        {"06019000", "(-)"},
        {"06029123", "(-)"},
        {"00031102", "(+)"},
        {"0900000", "(+)"},
        {"31102", "(+)"},
        {"", "(+)"}};
    for (const auto& [art, zeichen] : fälle)
        EXPECT_EQ(ambo::frmDialog::EntgeltVorzeichen(QString::fromUtf8(art)), QString::fromUtf8(zeichen)) << art;
}

TEST(AmboRegeln, BeträgeUndVersionen)
{
    EXPECT_EQ(ambo::betragText(-12.345), QStringLiteral("-12,35"));
    EXPECT_EQ(ambo::betragText(12.345), QStringLiteral("12,35"));
    EXPECT_EQ(ambo::währungText(99.99), QStringLiteral("99,99"));
    EXPECT_EQ(ambo::währungText(-100), QStringLiteral("-100"));
    EXPECT_EQ(ambo::zweiStellen(QStringLiteral("12,5")), QStringLiteral("12,50"));
    EXPECT_EQ(ambo::zweiStellen(QStringLiteral("abc")), QStringLiteral("abc"));
    EXPECT_FALSE(ambo::betrag(QString()).has_value());
    EXPECT_EQ(ambo::frmDialog::VariantenVersion(QStringLiteral("AMBO")), 0);
    EXPECT_EQ(ambo::frmDialog::VariantenVersion(QStringLiteral("AMBO09")), 9);
    EXPECT_EQ(ambo::frmDialog::VariantenKennung(1), QStringLiteral("AMBO"));
    EXPECT_EQ(ambo::frmDialog::VariantenKennung(2), QStringLiteral("AMBO02"));
    EXPECT_EQ(ambo::frmDialog::StandardVersion(QDate(2023, 3, 31)), 15);
    EXPECT_EQ(ambo::frmDialog::StandardVersion(QDate(2023, 4, 1)), 16);
}

class AmboEntgelt : public Ambo
{
protected:
    void eintragen(const char* art, const char* betrag, const char* anzahl, const char* punkte = "100")
    {
        ui->txtENA_0->setText(QString::fromUtf8(art));
        ui->txtENA_1->setText(QStringLiteral("20260105"));
        ui->txtENA_2->setText(QString::fromUtf8(punkte));
        ui->txtENA_4->setText(QString::fromUtf8(betrag));
        ui->txtENA_5->setText(QString::fromUtf8(anzahl));
        ui->cmdEntgeltÜbernehmen->click();
    }
};

TEST_F(AmboEntgelt, ÜbernehmenÄndernLöschenHaltenDieSummen)
{
    öffnen(anlegen(16));
    V::ModusÄndernSetzen();
    const double summe = form->EntgeltSumme, gesamt = form->ErmittelterRechnungsbetrag;
    eintragen("00031103", "10,00", "3");
    ASSERT_EQ(ui->grdEntgelt->Rows(), 5) << meldungen.join('|').toStdString();
    EXPECT_EQ(ui->grdEntgelt->TextMatrix(4, 5), QStringLiteral("(+)10,00"));
    EXPECT_NEAR(form->EntgeltSumme, summe + 30, 1e-9);
    EXPECT_NEAR(form->ErmittelterRechnungsbetrag, gesamt + 30, 1e-9);
    // The same row changed into a deduction of the same value: twice the value less.
    ui->grdEntgelt->setRow(4);
    ui->cmdEntgeltÄndern->click();
    EXPECT_EQ(ui->cmdEntgeltÜbernehmen->Caption(), QStringLiteral("ändern"));
    EXPECT_EQ(ui->txtENA_4->Text(), QStringLiteral("10,00"));
    ui->txtENA_0->setText(QStringLiteral("09000003"));
    ui->cmdEntgeltÜbernehmen->click();
    EXPECT_EQ(ui->grdEntgelt->Rows(), 5);
    EXPECT_EQ(ui->grdEntgelt->TextMatrix(4, 5), QStringLiteral("(-)10,00"));
    EXPECT_NEAR(form->EntgeltSumme, summe - 30, 1e-9);
    EXPECT_EQ(ui->cmdEntgeltÜbernehmen->Caption(), QStringLiteral("&Übernehmen"));
    // Deleting the deduction gives its value back.
    ui->grdEntgelt->setRow(4);
    ui->grdEntgelt->setSelStartRow(4);
    ui->cmdEntgeltLöschen->click();
    EXPECT_EQ(ui->grdEntgelt->Rows(), 4);
    EXPECT_NEAR(form->EntgeltSumme, summe, 1e-9);
    EXPECT_NEAR(form->ErmittelterRechnungsbetrag, gesamt, 1e-9);
}

TEST_F(AmboEntgelt, SeitensummenFolgenDenZeilen)
{
    öffnen(anlegen(16));
    V::ModusÄndernSetzen();
    const double ohne40 = form->EntgeltSummeOhneKapitel40;
    // A fee of chapter 40 up to 40872 stays out of the sum without chapter 40, also on edit.
    eintragen("00040870", "25,50", "1", "");
    EXPECT_NEAR(form->EntgeltSummeOhneKapitel40, ohne40, 1e-9);
    eintragen("00031103", "10,00", "1");
    EXPECT_NEAR(form->EntgeltSummeOhneKapitel40, ohne40 + 10, 1e-9);
    ui->ENAohneKAP_0->setValue(1);
    EXPECT_EQ(ui->lblGesamtENA->Caption(), ambo::betragText(ohne40 + 10));
    ui->ENAohneKAP_1->setValue(1);
    EXPECT_EQ(ui->ENAohneKAP_0->Value(), 0);
}

TEST_F(AmboEntgelt, EingabeprüfungenUndLöschsperre)
{
    öffnen(anlegen(16));
    V::ModusÄndernSetzen();
    antworten = {A::OK, A::OK, A::OK, A::OK};
    eintragen("3110", "10,00", "1");
    eintragen("00031103", "", "1");
    eintragen("00031103", "zehn", "1");
    eintragen("00031103", "10,00", "x");
    EXPECT_EQ(meldungen,
        QStringList({QStringLiteral("Die Entgeltart muss 8-stellig sein!"),
            QStringLiteral("Der Entgeltbetrag muss gefüllt sein!"),
            QStringLiteral("Der Entgeltbetrag numerisch sein!"),
            QStringLiteral("Der Entgeltanzahl numerisch sein!")}));
    meldungen.clear();
    const int zeilen = ui->grdEntgelt->Rows();
    antworten = {A::OK};
    ui->cmdEntgeltLöschen->click();
    EXPECT_EQ(meldungen, QStringList({QStringLiteral("Sie haben noch einen Eintrag im Änderungszugriff!")}));
    EXPECT_EQ(ui->grdEntgelt->Rows(), zeilen);
}

TEST_F(AmboEntgelt, RechnungsbetragNachDemBetragVerglichen)
{
    öffnen(anlegen(16));
    V::ModusÄndernSetzen();
    // A computed -100,00 against an entered 100,00 is the same amount: no question.
    form->ErmittelterRechnungsbetrag = -100;
    ui->txtRechnungsbetrag->setText(QStringLiteral("100,00"));
    form->RechnungsbetragAbgleichen();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    // A different amount asks; "Nein" keeps the entry, "Ja" writes the computed amount with its sign.
    form->ErmittelterRechnungsbetrag = -99.99;
    antworten = {A::Nein};
    form->RechnungsbetragAbgleichen();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0],
        QStringLiteral("Es wurde ein anderer Rechnungsbetrag ermittelt -99,99\r\n als eingetragen ist 100,00\r\nWollen "
                       "Sie den Ermittelten Betrag übernehmen"));
    EXPECT_EQ(ui->txtRechnungsbetrag->Text(), QStringLiteral("100,00"));
    meldungen.clear();
    antworten = {A::Ja};
    form->RechnungsbetragAbgleichen();
    EXPECT_EQ(meldungen.size(), 1);
    EXPECT_EQ(ui->txtRechnungsbetrag->Text(), QStringLiteral("-99,99"));
    meldungen.clear();
    form->ErmittelterRechnungsbetrag = 99.99;
    ui->txtRechnungsbetrag->setText(QStringLiteral("100,00"));
    antworten = {A::Ja};
    form->RechnungsbetragAbgleichen();
    EXPECT_EQ(ui->txtRechnungsbetrag->Text(), QStringLiteral("99,99"));
    meldungen.clear();
    form->RechnungsbetragAbgleichen();
    EXPECT_TRUE(meldungen.isEmpty());
    // No amount entered: nothing to compare.
    ui->txtRechnungsbetrag->setText(QString());
    form->RechnungsbetragAbgleichen();
    EXPECT_TRUE(meldungen.isEmpty());
}

TEST_F(AmboEntgelt, ÄndernUndÜbernehmenGebenDemErstenFeldDenFokus)
{
    öffnen(anlegen(16));
    V::ModusÄndernSetzen();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    ui->sstBenutzer->setTab(4);
    ui->grdEntgelt->setRow(1);
    ui->grdEntgelt->setFocus();
    ui->cmdEntgeltÄndern->click();
    EXPECT_TRUE(testsupport::hatFokus(ui->txtENA_0));
    ui->grdEntgelt->setFocus();
    ui->cmdEntgeltÜbernehmen->click();
    EXPECT_TRUE(testsupport::hatFokus(ui->txtENA_0)) << meldungen.join('|').toStdString();
    EXPECT_TRUE(ui->txtENA_0->Text().isEmpty());

    ui->sstBenutzer->setTab(5);
    ui->grdEinzelvergütung->setRow(1);
    ui->grdEinzelvergütung->setFocus();
    ui->cmdEinzelvergütungÄndern->click();
    EXPECT_TRUE(testsupport::hatFokus(ui->txtEinzelvergütung_0));
    ASSERT_FALSE(ui->txtEinzelvergütung_0->Text().isEmpty());
    ui->grdEinzelvergütung->setFocus();
    ui->cmdEinzelvergütungÜbernehmen->click();
    EXPECT_TRUE(testsupport::hatFokus(ui->txtEinzelvergütung_0));
    EXPECT_TRUE(ui->txtEinzelvergütung_0->Text().isEmpty());
}

TEST_F(AmboEntgelt, EinzelvergütungMitAnzahl)
{
    öffnen(anlegen(16));
    V::ModusÄndernSetzen();
    const double gesamt = form->ErmittelterRechnungsbetrag;
    ui->txtEinzelvergütung_0->setText(QStringLiteral("10,00"));
    ui->txtEinzelvergütung_1->setText(QStringLiteral("3"));
    ui->cmdEinzelvergütungÜbernehmen->click();
    EXPECT_NEAR(form->ErmittelterRechnungsbetrag, gesamt + 30, 1e-9);
    ui->grdEinzelvergütung->setSelStartRow(2);
    ui->cmdEinzelvergütungLöschen->click();
    EXPECT_NEAR(form->ErmittelterRechnungsbetrag, gesamt, 1e-9);
}

} // namespace ambotest

namespace ambotest
{

TEST_F(AmboEntgelt, ImplantatEingriffeMitHashwertenUndZehnWiederholungen)
{
    öffnen(anlegen(16));
    V::ModusÄndernSetzen();
    auto hinzufügen = [this](int n) {
        ui->txtIBE_0->setText(QStringLiteral("MB-%1").arg(n));
        ui->txtIBE_1->setText(QStringLiteral("hash-%1").arg(n));
        ui->cmdIBE_2->click();
    };
    for (int n = 2; n <= 10; ++n)
        hinzufügen(n);
    ASSERT_EQ(ui->grdIBE->Rows(), 11);
    antworten = {A::Nein};
    hinzufügen(11);
    EXPECT_EQ(
        meldungen.value(0), QStringLiteral("Möchten Sie tatsächlich mehr als die erlaubten 10 Wiederholungen anlegen"));
    EXPECT_EQ(ui->grdIBE->Rows(), 11);
    EXPECT_TRUE(ui->txtIBE_0->Text().isEmpty());
    antworten = {A::Ja};
    hinzufügen(11);
    EXPECT_EQ(ui->grdIBE->Rows(), 12);
    // Deleting row 2 moves the hash strings up with their rows.
    ui->grdIBE->setSelStartRow(2);
    ui->cmdIBE_1->click();
    EXPECT_EQ(ui->grdIBE->Rows(), 11);
    EXPECT_EQ(ui->grdIBE->TextMatrix(2, 0), QStringLiteral("2"));
    ui->grdIBE->setRow(2);
    ui->cmdIBE_0->click();
    EXPECT_EQ(ui->txtIBE_1->Text(), QStringLiteral("hash-3"));
    EXPECT_EQ(ui->cmdIBE_2->Caption(), QStringLiteral("Ändern"));
}

TEST_F(AmboEntgelt, DiagnoseLöschenNurOhneOffeneEingabe)
{
    öffnen(anlegen(16));
    V::ModusÄndernSetzen();
    ui->txtBehandlungsdia_0->setText(QStringLiteral("K40.9"));
    antworten = {A::OK};
    ui->comBehandlungsdiaLöschen->click();
    EXPECT_EQ(meldungen, QStringList({QStringLiteral("Sie haben noch einen Eintrag im Änderungszugriff!")}));
    ui->comBehandlungsdiaÜbernehmen->click();
    EXPECT_EQ(ui->grdBehandlungsdia->Rows(), 3);
    EXPECT_EQ(ui->grdBehandlungsdia->TextMatrix(2, 1), QStringLiteral("K40.9"));
    EXPECT_TRUE(ui->txtBehandlungsdia_0->Text().isEmpty());
    ui->grdBehandlungsdia->setSelStartRow(1);
    ui->comBehandlungsdiaLöschen->click();
    EXPECT_EQ(ui->grdBehandlungsdia->Rows(), 2);
    EXPECT_EQ(ui->grdBehandlungsdia->TextMatrix(1, 0), QStringLiteral("1"));
    EXPECT_EQ(ui->grdBehandlungsdia->TextMatrix(1, 1), QStringLiteral("K40.9"));
}

TEST_F(AmboEntgelt, ÜbernehmenKnöpfeFolgenIhrenFeldern)
{
    öffnen(anlegen(16));
    V::ModusÄndernSetzen();
    // Diagnoses: any typed field enables the take-over, the take-over disables it again.
    ui->comBehandlungsdiaÜbernehmen->setEnabled(false);
    ui->txtBehandlungsdia_1->setText(QStringLiteral("G"));
    EXPECT_TRUE(ui->comBehandlungsdiaÜbernehmen->isEnabled());
    ui->txtBehandlungsdia_0->setText(QStringLiteral("K40.9"));
    ui->comBehandlungsdiaÜbernehmen->click();
    EXPECT_EQ(ui->grdBehandlungsdia->TextMatrix(ui->grdBehandlungsdia->Rows() - 1, 1), QStringLiteral("K40.9"));
    EXPECT_FALSE(ui->comBehandlungsdiaÜbernehmen->isEnabled());
    // Procedures: three characters leave the button as it was, the fourth enables it.
    ui->cmdPRZÜbernehmen->setEnabled(false);
    ui->txtPRZ_0->setText(QStringLiteral("5-5"));
    EXPECT_FALSE(ui->cmdPRZÜbernehmen->isEnabled());
    ui->txtPRZ_0->setText(QStringLiteral("5-53"));
    EXPECT_TRUE(ui->cmdPRZÜbernehmen->isEnabled());
    ui->cmdPRZÜbernehmen->click();
    EXPECT_FALSE(ui->cmdPRZÜbernehmen->isEnabled());
    EXPECT_TRUE(ui->txtPRZ_0->Text().isEmpty());
    // Changing a row enables its take-over.
    ui->grdPRZ->setRow(1);
    ui->cmdPRZÄndern->click();
    EXPECT_TRUE(ui->cmdPRZÜbernehmen->isEnabled());
    // Services: a service type and a count are both needed.
    ui->cmdLEI_2->setEnabled(false);
    ui->cmbLeistungsArt->setListIndex(0);
    ui->txtLei_1->setText(QStringLiteral("1"));
    EXPECT_FALSE(ui->cmdLEI_2->isEnabled());
    if (ui->cmbLeistungsArt->ListCount() > 1) {
        ui->cmbLeistungsArt->setListIndex(1);
        ui->txtLei_2->setText(QStringLiteral("20260302"));
        EXPECT_TRUE(ui->cmdLEI_2->isEnabled());
    }
    // Implant interventions: the changed field decides.
    ui->txtIBE_0->setText(QStringLiteral("ID1"));
    EXPECT_TRUE(ui->cmdIBE_2->isEnabled());
    ui->txtIBE_0->setText(QString());
    EXPECT_FALSE(ui->cmdIBE_2->isEnabled());
}

} // namespace ambotest
