// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui_frm_ebm2000.h"

#include "ambo_fixture.h"
#include "dialogs/outpatient/ambulante_operation/frm_ebm2000.h"
#include "platform/automation/byte_text.h"
#include "platform/os/card_reader.h"
#include "platform/os/shell_open.h"
#include "platform/ui/toolbar.h"

namespace ambotest
{

namespace
{
// Checks how the day-surgery form starts: which message version it takes, what the command line
// fills in, what stays locked, and how the catalogue, browser and card reader are reached. Each
// test opens the form through öffnen and then reads it through form, ui, meldungen and the message
// header N::Kopf. Clock, shell opener and card reader are process-wide hooks, so a test that
// replaces one has to put it back or leave that to TearDown.
QDate letzterMärz()
{
    return {2023, 3, 31};
}
// The day after letzterMärz: the pair straddles the change of the default version, 15 on 31 March
// and 16 on 1 April.
QDate ersterApril()
{
    return {2023, 4, 1};
}
} // namespace

class AmboStart : public Ambo
{
protected:
    void TearDown() override
    {
        // Heute is static and outlives the form, so without this reset the next test would start
        // on the fixed day of the last one.
        ambo::frmDialog::Heute = [] { return QDate::currentDate(); };
        Ambo::TearDown();
    }
};

TEST_F(AmboStart, StandardversionAmStichtag)
{
    // Set before öffnen, because the version is expected to be right as soon as the form is open.
    ambo::frmDialog::Heute = letzterMärz;
    öffnen(0);
    EXPECT_EQ(form->Version(), 15) << meldungen.join('|').toStdString();
    EXPECT_EQ(N::Kopf.NachrichtenKennung, QStringLiteral("AMBO15"));
    // A later run keeps the version the user chose.
    ui->scrVersion->setValue(12);
    // Heute still gives 31 March here, so falling back to the default would show 15 instead of 12.
    form->ObjektInitialisieren();
    EXPECT_EQ(form->Version(), 12);
    this->schließen();
    ambo::frmDialog::Heute = ersterApril;
    öffnen(0);
    EXPECT_EQ(form->Version(), 16);
}

TEST_F(AmboStart, VersionDerKassenfallnachricht)
{
    // Stored in version 11 with the number 4711, which the command line below names after -FKK;
    // öffnen itself gets 0, no message of its own.
    anlegen(11, QStringLiteral("M"), false, 4711);
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" -FKK4711 "));
    EXPECT_EQ(form->Version(), 11) << meldungen.join('|').toStdString();
    ui->scrVersion->setValue(14);
    // Unlike the version picked by hand in the test above, the 14 does not survive: the case
    // message's version wins again.
    form->ObjektInitialisieren();
    EXPECT_EQ(form->Version(), 11);
}

// The IK after IKKH and IKKK is the nine characters that follow, an IK that is none too (the IK
// box and its checks show it as such).
TEST_F(AmboStart, IKDerBefehlszeileSindDieNeunZeichenDanach)
{
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" IKKH260100013 IKKK10100A015 "));
    EXPECT_EQ(ui->txtAbsenderIK->Text(), QStringLiteral("260100013"));
    EXPECT_EQ(ui->txtEmpfängerIK->Text(), QStringLiteral("10100A015"));
}

TEST_F(AmboStart, OhneÄnderungsrechtGesperrt)
{
    öffnen(anlegen(16), QStringLiteral("AUSKUNFT"));
    for (const char* schlüssel : {"Anlegen", "Ändern", "Löschen"})
        EXPECT_FALSE(ui->ToolObjekt->Buttons(QString::fromUtf8(schlüssel))->action()->isVisible()) << schlüssel;
    // The form stays locked: the fee edit buttons are hidden, the boxes locked.
    EXPECT_TRUE(ui->cmdEntgeltÜbernehmen->isHidden());
    EXPECT_TRUE(ui->txtRechnungsNr->Locked());
    EXPECT_FALSE(ui->scrVersion->isEnabled());
}

TEST_F(AmboStart, EBMKatalogSuchtNachZiffer)
{
    öffnen(anlegen(16));
    ui->cmbEBMKatalog_1->click();
    auto* ebm = form->findChild<ambo::frmEBM2000*>();
    ASSERT_TRUE(ebm);
    // Row 0 holds the titles, so 11 rows are ten catalogue entries, and the 2 rows after the
    // search are one hit.
    EXPECT_EQ(ebm->ui->grdEBM->Rows(), 11);
    EXPECT_EQ(ebm->ui->grdEBM->TextMatrix(1, 1), QStringLiteral("01100"));
    EXPECT_EQ(ebm->ui->grdEBM->TextMatrix(3, 2), QStringLiteral("1195"));
    ebm->ui->txtEBMSuchen->setText(QStringLiteral("31102"));
    ebm->ui->cmbEBMSuchen->click();
    EXPECT_EQ(ebm->ui->grdEBM->Rows(), 2);
    EXPECT_EQ(ebm->ui->grdEBM->TextMatrix(1, 4), QStringLiteral("165,96"));
    ebm->ui->txtEBMSuchen->setText(QStringLiteral("99999"));
    // Emptied first, so that the comparison below sees just the message of this search; the answer
    // must be queued before the click that asks for it.
    meldungen.clear();
    antworten = {A::OK};
    ebm->ui->cmbEBMSuchen->click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("EBM-Ziffer nicht im Katalog vorhanden")});
    EXPECT_TRUE(ebm->ui->txtEBMSuchen->Text().isEmpty());
    ebm->ui->cmdBinLaden->click();
    EXPECT_EQ(ebm->ui->grdEBM->Rows(), 11);
}

TEST_F(AmboStart, EntgeltartenÖffnetDieSucheImBrowser)
{
    auto& db = platform::server::Server::instanz().db();
    db.ausführen(QStringLiteral("INSERT INTO \"Einstellung\" (\"Nummer\", \"Kennung\", \"Referenz1\", \"Referenz2\", "
                                "\"Wert\", \"Typ\") VALUES (?, '3011_Entgeltarten_Suche', '', '', ?, 8)"),
        {qlonglong(db.neueNummer(QStringLiteral("Einstellung"))),
            QStringLiteral("https://entgelte.example.org/suche.aspx")});
    QStringList geöffnet;
    // The opener captures this by reference, so changing it later changes the result of the next
    // click: 33 counts as opened, 31 as failed.
    int ergebnis = 33;
    // Takes the opener back even when an ASSERT leaves the test early. Declared after the two
    // locals the opener refers to, it is destroyed before them.
    struct Zurück
    {
        ~Zurück() { platform::os::setShellOpener({}); }
    } zurück;
    platform::os::setShellOpener([&](const QString& adresse) {
        geöffnet << adresse;
        return ergebnis;
    });
    öffnen(anlegen(16));
    ui->cmbEBMKatalog_0->click();
    EXPECT_EQ(geöffnet, QStringList {QStringLiteral("https://entgelte.example.org/suche.aspx")});
    EXPECT_FALSE(form->findChild<ambo::frmEBM2000*>());
    // No browser opened the page: the catalogue form instead.
    ergebnis = 31;
    ui->cmbEBMKatalog_0->click();
    // The browser was tried a second time before the catalogue form took over.
    EXPECT_EQ(geöffnet.size(), 2);
    auto* ebm = form->findChild<ambo::frmEBM2000*>();
    ASSERT_TRUE(ebm);
    EXPECT_EQ(ebm->ui->grdEBM->Rows(), 11);
    // Only web addresses are opened.
    EXPECT_EQ(platform::os::openAddressWithShell(QStringLiteral("file:///bin/sh")), 31);
    EXPECT_EQ(platform::os::openAddressWithShell(QStringLiteral("/bin/sh")), 31);
}

} // namespace ambotest

namespace ambotest
{

namespace
{
// A card reader that returns one fixed record for a made-up insured person.
class Karte final : public platform::os::CardReader
{
public:
    int readCard(int, int, int, QByteArray& record, int& status) override
    {
        // Field widths in bytes, in the order of the values below; the two arrays must keep the
        // same 16 entries.
        const int breiten[] = {28, 7, 12, 5, 4, 3, 15, 28, 15, 28, 8, 28, 3, 7, 23, 4};
        const char* werte[] = {"Musterkasse Nord",
            "1000015",
            "A123456789",
            "12345",
            "1000",
            "1",
            "Dr.",
            "Jürgen",
            "von",
            "Müller",
            "01021970",
            "Hauptstraße 1",
            "D",
            "12345",
            "Berlin",
            "1227"};
        record.clear();
        // Padding follows the conversion to bytes, so widths count bytes: "A123456789" gets two
        // blanks to fill 12. A value longer than its width would not be cut and would shift the
        // fields after it.
        for (int i = 0; i < 16; ++i)
            record += platform::automation::textToBytes(QString::fromUtf8(werte[i])).leftJustified(breiten[i], ' ');
        status = 0;
        return 0;
    }
};
} // namespace

TEST_F(AmboStart, KarteLesen)
{
    öffnen(0);
    platform::os::setCardReader(std::make_unique<Karte>());
    form->cmdKartenLeser_Click();
    // Removed before the checks, so that no later test reads this card.
    platform::os::setCardReader(nullptr);
    // The card's seven digits 1000015 with 10 put in front.
    EXPECT_EQ(ui->txtEmpfängerIK->Text(), QStringLiteral("101000015"));
    EXPECT_EQ(ui->txtNameKostenträger->Text(), QStringLiteral("Musterkasse Nord"));
    EXPECT_EQ(ui->txtKrankenversichertennr->Text(), QStringLiteral("A123456789"));
    // Two card fields joined: 1000 and 1.
    EXPECT_EQ(ui->txtVersichertenstatus->Text(), QStringLiteral("10001"));
    EXPECT_EQ(ui->txtNameVersicherter_0->Text(), QStringLiteral("von Müller"));
    // The card's 01021970, day first, turned to year, month, day; the expiry 1227 likewise becomes
    // 2712.
    EXPECT_EQ(ui->txtNameVersicherter_6->Text(), QStringLiteral("19700201"));
    EXPECT_EQ(ui->txtVersichertenkarteGültigBis->Text(), QStringLiteral("2712"));
}

TEST_F(AmboStart, StartMitVorabFragenZeigtDasselbe)
{
    const qint32 nr = anlegen(16);
    const auto [ohne, mit] = ohneUndMitVorabÖffnen(nr, [this] {
        EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
        EXPECT_EQ(N::Kopf.NachrichtenKennung, QStringLiteral("AMBO16"));
        EXPECT_GT(ui->comWährung->count(), 1) << "the key directories are read, asked ahead or not";
        EXPECT_TRUE(ui->txtRechnungsNr->Locked());
    });
    // Two empty lists would be equal too and prove nothing.
    ASSERT_FALSE(ohne.segmente.empty());
    EXPECT_EQ(mit.segmente, ohne.segmente);
    // The start's own seven, the message type's row and its version's, the message, the key directories, the
    // insurer's IK and name (with its object) and the hospital's name, the partners the user may
    // see, the previous systems (object and read each), the routing law's row, and the search's
    // opening, list and closing with its one hit's opening.
    EXPECT_EQ(mit.beantwortet, 23);
    // No answer asked ahead may be left without a taker.
    EXPECT_EQ(mit.übrig, 0);
}

} // namespace ambotest
