// SPDX-License-Identifier: GPL-3.0-or-later
// ERG_RV1 started headless against the stand-in's rehabilitation clinic demo: the supplements of
// two versions read back unchanged, the ERG segment by version and the companion editor.
#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/erg_rv1/frm_dialog.h"
#include "dialogs/rehabilitation/rehab_xml/tests/reha_dialog_test.h"
#include "framework/dialog/listen.h"
#include "framework/message/mainform/tests/getippte_runde.h"
#include "platform/ui/grid.h"

namespace
{

using platform::automation::Variant;
using rehatest::segment;
using rehatest::tags;

class ERGRV1 : public rehatest::RehaDialogTest<erg::frmDialog, Ui::frmDialog>
{
};

TEST_F(ERGRV1, UnverändertGespeichertGibtDieSegmenteZurück)
{
    unverändertGespeichert({"ERG_RV11", "ERG_RV7"});
}

// Every box of the field map that the form shows, typed anew key by key, saved and opened
// again: each box of the form shows what it showed.
class ERGRV1Runde : public messagetest::GetippteRunde<ERGRV1>
{
};

TEST_F(ERGRV1Runde, GetippteFelderBleibenBeimSpeichern)
{
    for (const char* variante : {"ERG_RV11", "ERG_RV7"}) {
        rundeOhneAbweichung(nachricht(variante), variante, 1);
    }
}

TEST_F(ERGRV1, GeändertGespeichertZeigtDenNeuenText)
{
    geändertGespeichert({"ERG_RV11", "ERG_RV7"});
}

TEST_F(ERGRV1, ErgänzungNachVersion)
{
    öffnen(nachricht("ERG_RV11"));
    ASSERT_TRUE(form);
    EXPECT_EQ(ui->grdBPS->TextMatrix(1, 2), QStringLiteral("Bernd"));
    reiterBilder(QStringLiteral("erg_rv1"));
    struct Fall
    {
        int version;
        QStringList erwartet; // empty: no ERG segment
    } const fälle[] {
        {5, {}},
        {7, {}},
        {8, {"rxERG", "ERG", "1", "Text", "20260301", ""}},
        {9, {"rxERG", "ERG", "1", "Text", "20260301", ""}},
        {10, {"rxERG", "ERG", "1", "Text", "20260301", "2"}},
        {11, {"rxERG", "ERG", "1", "Text", "20260301", "2"}},
    };
    form->ObjektÖffnen();
    for (const Fall& f : fälle) {
        form->ObjektInitialisieren();
        form->modul.Version = qint16(f.version);
        framework::dialog::kalVORITesDialog::ComboSchlüsselAuswählen(ui->cmbAuswahl_5, QStringLiteral("1"));
        framework::dialog::kalVORITesDialog::ComboSchlüsselAuswählen(ui->cmbAuswahl_6, QStringLiteral("2"));
        ui->rtbText_1->setText(QStringLiteral("Text"));
        ui->txtAnzeigeDatum_3->setText(QStringLiteral("01.03.2026"));
        const Variant s = form->FormfelderAuslesen();
        EXPECT_EQ(segment(s, QStringLiteral("ERG")), f.erwartet) << f.version;
        EXPECT_FALSE(tags(s).contains(QStringLiteral("BPS"))) << "an empty companion row is not written";
    }
}

TEST_F(ERGRV1, BegleitpersonNurMitVorname)
{
    öffnen(nachricht("ERG_RV11"));
    ASSERT_TRUE(form);
    form->ObjektÖffnen();
    ui->txtBPS_0->setText(QStringLiteral("Ohne"));
    ui->cmdBPSÜbernehmen->click();
    EXPECT_EQ(ui->grdBPS->Rows(), 2);
    EXPECT_EQ(ui->grdBPS->TextMatrix(1, 1), QStringLiteral("Begleiter")) << "nothing taken over";
    ui->txtBPS_1->setText(QStringLiteral("Vorname"));
    ui->cmdBPSÜbernehmen->click();
    EXPECT_EQ(ui->grdBPS->Rows(), 3);
    EXPECT_EQ(ui->grdBPS->TextMatrix(2, 1), QStringLiteral("Ohne"));
    EXPECT_EQ(ui->grdBPS->TextMatrix(2, 2), QStringLiteral("Vorname"));
    const Variant s = form->FormfelderAuslesen();
    EXPECT_EQ(segment(s, QStringLiteral("BPS"), 1).value(8), QStringLiteral("Vorname"));
}

} // namespace

namespace
{

TEST_F(ERGRV1, NeueNachrichtIstDieDesRentenversicherers)
{
    öffnen(0);
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->modul.ArtRV);
    EXPECT_EQ(segment(form->FormfelderAuslesen(), QStringLiteral("KOP")).value(0), QStringLiteral("rxKOP_RV"));
    EXPECT_EQ(form->msObjekt(), QStringLiteral("ERG_RV"));
    // A stored variant below version 5 is read as 5.
    EXPECT_EQ(form->modul.NachrichtenVersionErmitteln(QStringLiteral("ERG_RV4")), 5);
    EXPECT_EQ(form->modul.NachrichtenVersionErmitteln(QStringLiteral("ERG_RV9")), 9);
}

} // namespace

namespace
{

class ERGRV1Demo : public rehatest::RehaDemoTest<erg::frmDialog, Ui::frmDialog>
{
};

TEST_P(ERGRV1Demo, JedeNachrichtDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("ERG_");
}

// The newest message as the clerk sees it on every tab, with the widest dates and entries.
TEST_P(ERGRV1Demo, LängsteInhalteStehenUngeschnitten)
{
    längsteInhalteUngeschnitten({"ERG\\_%"}, QStringLiteral("erg_rv1"));
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(ERGRV1Demo, LängsteWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"ERG\\_%"}))
        längsteWerteBleibenBeimSpeichern({variante.constData()});
}

// Free texts as long as the catalogue allows, in lines of text, saved after "Ändern": every
// segment as stored.
TEST_P(ERGRV1Demo, LängsteFreitexteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"ERG\\_%"}))
        längsteFreitexteBleibenBeimSpeichern({variante.constData()});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it.
TEST_P(ERGRV1Demo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"ERG\\_%"}))
        unbekannteSchlüsselBleibenBeimSpeichern({variante.constData()});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(ERGRV1Demo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"ERG\\_%"}))
        unbekannteSchlüsselBleibenBeimZeilenÄndern({variante.constData()});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(ERGRV1Demo, FormatWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"ERG\\_%"}))
        formatWerteBleibenBeimSpeichern({variante.constData()});
}

INSTANTIATE_TEST_SUITE_P(Arten, ERGRV1Demo, quarzeltest::demoArten, quarzeltest::demoArtName);

} // namespace
namespace
{

class ERGKV : public rehatest::RehaDialogTest<erg::frmDialog, Ui::frmDialog>
{
};

// A health insurer's supplements read after a message of an older version stay the health
// insurer's: the family follows the message's own version, its header is read back whole.
TEST_F(ERGKV, NachrichtDerKrankenkasseNachÄltererVersion)
{
    const qint32 kv = nachricht("ERG_KV11");
    ASSERT_GT(kv, 0);
    for (const char* vorher : {"ERG_RV7", "ERG_RV11"}) {
        öffnen(nachricht(vorher));
        ASSERT_TRUE(form) << vorher;
        this->schließen();
        öffnen(kv);
        ASSERT_TRUE(form) << vorher;
        EXPECT_FALSE(form->modul.ArtRV) << vorher;
        EXPECT_EQ(form->modul.ModulVariante, QStringLiteral("ERG_KV11")) << vorher;
        const QStringList kop = segment(form->FormfelderAuslesen(), QStringLiteral("KOP"));
        EXPECT_EQ(kop.value(0), QStringLiteral("rxKOP_KV")) << vorher;
        EXPECT_EQ(kop.value(12), QStringLiteral("R123456789")) << vorher;
        this->schließen();
    }
}

} // namespace
