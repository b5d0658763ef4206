// SPDX-License-Identifier: GPL-3.0-or-later
// ZSZ_KV1 started headless against the stand-in's rehabilitation clinic demo: the payment
// records opened and read back unchanged, the group of the payer's check by its fields, the
// invoice data by family and version, the two fee editors and the error marking of the group.
#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/rehab_xml/tests/reha_dialog_test.h"
#include "dialogs/rehabilitation/zsz_kv1/frm_dialog.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/message/mainform/tests/getippte_runde.h"
#include "framework/message/steuerelement_verweis.h"

namespace
{

using platform::automation::Variant;
using rehatest::flach;
using rehatest::segment;
using rehatest::tags;
namespace D = framework::dialog::kalVORITesDialog;

class ZSZKV1 : public rehatest::RehaDialogTest<zsz::frmDialog, Ui::frmDialog>
{
};

TEST_F(ZSZKV1, UnverändertGespeichertGibtDieSegmenteZurück)
{
    unverändertGespeichert({"ZSZ_KV11", "ZSZ_KV6"});
}

// Every box of the field map that the form shows, typed anew key by key, saved and opened
// again: each box of the form shows what it showed.
class ZSZKV1Runde : public messagetest::GetippteRunde<ZSZKV1>
{
};

TEST_F(ZSZKV1Runde, GetippteFelderBleibenBeimSpeichern)
{
    for (const char* variante : {"ZSZ_KV11", "ZSZ_KV6"}) {
        rundeOhneAbweichung(nachricht(variante), variante, 1);
    }
}

// At the insurer's: the messages of the health-insurance family on the case of the clerk's insurer.
class ZSZKV1Kasse : public rehatest::BeiKasse<ZSZKV1>
{
};

TEST_F(ZSZKV1Kasse, DieKasseSiehtIhreNachrichtenUndSpeichertSieUnverändert)
{
    alsKasseGespeichert({"ZSZ_KV11", "ZSZ_KV6"}, true);
}

TEST_F(ZSZKV1, GeändertGespeichertZeigtDenNeuenText)
{
    geändertGespeichert({"ZSZ_KV11", "ZSZ_KV6"});
}

TEST_F(ZSZKV1, DemoZahlsatzZeigtSeineGruppe)
{
    öffnen(nachricht("ZSZ_KV11"));
    ASSERT_TRUE(form);
    EXPECT_EQ(ui->grdENT->Rows(), 3);
    ASSERT_EQ(ui->grdZPRENT->Rows(), 4);
    EXPECT_EQ(ui->grdZPRENT->TextMatrix(2, 2), QStringLiteral("140,00"));
    EXPECT_EQ(ui->grdZPRENT->TextMatrix(3, 0), QStringLiteral("3"));
    EXPECT_EQ(ui->txtZPR_0->Text(), QStringLiteral("2710,00"));
    reiterBilder(QStringLiteral("zsz_kv1"));
}

TEST_F(ZSZKV1, PrüfungsgruppeNachIhrenFeldern)
{
    öffnen(nachricht("ZSZ_KV11"));
    ASSERT_TRUE(form);
    struct Fall
    {
        const char* betrag;
        bool bezahlteZeile;
        QStringList gruppe;
    } const fälle[] {
        {"", false, {}},
        {"1500", false, {"[", "ZPR", "ENT", "]"}},
        {"", true, {"[", "ZPR", "ENT", "]"}},
    };
    for (const Fall& f : fälle) {
        form->ObjektInitialisieren();
        ui->txtZPR_0->setText(QString::fromUtf8(f.betrag));
        if (f.bezahlteZeile)
            ui->grdZPRENT->setTextMatrix(1, 1, QStringLiteral("K1234567"));
        const Variant s = form->FormfelderAuslesen();
        const QStringList t = tags(s);
        const qsizetype beginn = t.indexOf(QStringLiteral("["));
        EXPECT_EQ(beginn < 0 ? QStringList() : t.mid(beginn, 4), f.gruppe) << f.betrag;
        if (!f.gruppe.isEmpty()) {
            EXPECT_EQ(segment(s, QStringLiteral("ZPR"))[2], QString::fromUtf8(f.betrag)) << "no amount format";
        }
    }
}

// The first new message of the run starts with the euro; the next one has no currency chosen.
TEST_F(ZSZKV1, NurDieErsteNeueNachrichtBeginntMitDemEuro)
{
    öffnen(0);
    ASSERT_TRUE(form);
    EXPECT_TRUE(ui->cmbAuswahl_4->currentText().startsWith(QStringLiteral("EUR")))
        << meldungen.join(u'|').toStdString();
    EXPECT_EQ(segment(form->FormfelderAuslesen(), QStringLiteral("REC")).value(10), QStringLiteral("EUR"));
    form->ObjektInitialisieren();
    EXPECT_EQ(ui->cmbAuswahl_4->ListIndex(), 0);
    EXPECT_TRUE(segment(form->FormfelderAuslesen(), QStringLiteral("REC")).value(10).isEmpty());
}

TEST_F(ZSZKV1, RechnungNachFamilieUndVersion)
{
    öffnen(nachricht("ZSZ_KV11"));
    ASSERT_TRUE(form);
    struct Fall
    {
        bool rv;
        int version;
        QString element11, element13;
        bool sac;
    } const fälle[] {{false, 11, "999999999", "", true},
        {true, 8, "", "1", true},
        {true, 6, "", "", false},
        {false, 5, "999999999", "", true},
        {false, 4, "999999999", "", false}};
    for (const Fall& f : fälle) {
        // Only the first emptying of the run presets the euro.
        form->ObjektInitialisieren();
        EXPECT_EQ(ui->cmbAuswahl_4->ListIndex(), 0);
        D::ComboSchlüsselAuswählen(ui->cmbAuswahl_4, QStringLiteral("EUR"));
        form->modul.ArtRV = f.rv;
        form->modul.Version = qint16(f.version);
        ui->txtREC_7->setText(QStringLiteral("1500"));
        ui->txtREC_9->setText(QStringLiteral("999999999"));
        ui->txtSAC_0->setText(QStringLiteral("Kontakt"));
        D::ComboSchlüsselAuswählen(ui->cmbAuswahl_8, QStringLiteral("1"));
        const Variant s = form->FormfelderAuslesen();
        const QStringList rec = segment(s, QStringLiteral("REC"));
        ASSERT_EQ(rec.size(), 14);
        EXPECT_EQ(rec[9], QStringLiteral("1500")) << "written as typed";
        EXPECT_EQ(rec[11], f.element11) << f.rv << f.version;
        EXPECT_EQ(rec[13], f.element13) << f.rv << f.version;
        EXPECT_EQ(tags(s).contains(QStringLiteral("SAC")), f.sac) << f.rv << f.version;
        EXPECT_EQ(rec[10], QStringLiteral("EUR"));
    }
}

TEST_F(ZSZKV1, ZweiEntgeltEditorenUndFehlermarken)
{
    öffnen(nachricht("ZSZ_KV11"));
    ASSERT_TRUE(form);
    framework::dialog::kalVORITesVorgabe::ModusÄndernSetzen();
    form->ObjektInitialisieren();
    ui->txtZPRENT_0->setText(QStringLiteral("K1234567"));
    ui->txtZPRENT_1->setText(QStringLiteral("1500"));
    ui->cmdZPRENTÜbernehmen->click();
    ui->txtZPRENT_0->setText(QStringLiteral("K7654321"));
    ui->cmdZPRENTÜbernehmen->click();
    EXPECT_EQ(ui->grdZPRENT->Rows(), 3);
    EXPECT_EQ(ui->grdZPRENT->TextMatrix(1, 2), QStringLiteral("1500")) << "no amount format";
    EXPECT_EQ(ui->grdENT->TextMatrix(1, 1), QString()) << "the invoice grid stays";
    ui->grdZPRENT->setRow(1);
    ui->cmdZPRENTÄndern->click();
    EXPECT_TRUE(form->zprEnt.ÄnderungsModus);
    EXPECT_FALSE(form->ent.ÄnderungsModus);
    ui->txtZPRENT_1->setText(QStringLiteral("1400"));
    ui->cmdZPRENTÜbernehmen->click();
    EXPECT_EQ(ui->grdZPRENT->TextMatrix(1, 2), QStringLiteral("1400"));
    ui->cmdZPRENTLöschen->click();
    EXPECT_EQ(ui->grdZPRENT->Rows(), 2);
    using framework::message::SteuerelementAus;
    const Variant zprEnt = form->SteuerElementeSegment(QStringLiteral("ZPR/ENT"));
    EXPECT_EQ(SteuerelementAus(zprEnt.asArray().at(1)), ui->grdZPRENT);
    EXPECT_EQ(SteuerelementAus(zprEnt.asArray().at(4)), ui->txtAnzeigeDatum_6);
    EXPECT_EQ(SteuerelementAus(form->SteuerElementeSegment(QStringLiteral("ENT")).asArray().at(1)), ui->grdENT);
    EXPECT_EQ(SteuerelementAus(form->SteuerElementeSegment(QStringLiteral("ZPR")).asArray().at(2)), ui->cmbAuswahl_7);
    EXPECT_EQ(SteuerelementAus(form->SteuerElementeSegment(QStringLiteral("REC")).asArray().at(12)), ui->cmbAuswahl_8);
}

} // namespace

namespace
{

class ZSZKV1Demo : public rehatest::RehaDemoTest<zsz::frmDialog, Ui::frmDialog>
{
};

TEST_P(ZSZKV1Demo, JedeNachrichtDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("ZSZ_");
}

// The newest message as the clerk sees it on every tab, with the widest dates and entries.
TEST_P(ZSZKV1Demo, LängsteInhalteStehenUngeschnitten)
{
    längsteInhalteUngeschnitten({"ZSZ\\_%"}, QStringLiteral("zsz_kv1"));
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(ZSZKV1Demo, LängsteWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"ZSZ\\_%"}))
        längsteWerteBleibenBeimSpeichern({variante.constData()});
}

// Free texts as long as the catalogue allows, in lines of text, saved after "Ändern": every
// segment as stored.
TEST_P(ZSZKV1Demo, LängsteFreitexteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"ZSZ\\_%"}))
        längsteFreitexteBleibenBeimSpeichern({variante.constData()});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it.
TEST_P(ZSZKV1Demo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"ZSZ\\_%"}))
        unbekannteSchlüsselBleibenBeimSpeichern({variante.constData()});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(ZSZKV1Demo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"ZSZ\\_%"}))
        unbekannteSchlüsselBleibenBeimZeilenÄndern({variante.constData()});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(ZSZKV1Demo, FormatWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"ZSZ\\_%"}))
        formatWerteBleibenBeimSpeichern({variante.constData()});
}

INSTANTIATE_TEST_SUITE_P(Arten, ZSZKV1Demo, quarzeltest::demoArten, quarzeltest::demoArtName);

} // namespace
