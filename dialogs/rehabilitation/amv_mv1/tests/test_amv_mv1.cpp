// SPDX-License-Identifier: GPL-3.0-or-later
// AMV_MV1 headless against the stand-in's rehabilitation clinic demo: the requests read back
// unchanged and the clerk's segment only when one of its fields is filled.
#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/amv_mv1/frm_dialog.h"
#include "dialogs/rehabilitation/rehab_xml/tests/reha_dialog_test.h"
#include "framework/message/mainform/tests/getippte_runde.h"
#include "framework/message/steuerelement_verweis.h"

namespace
{

using platform::automation::Variant;
using rehatest::segment;
using rehatest::tags;

class AMVMV1 : public rehatest::RehaDialogTest<amv::frmDialog, Ui::frmDialog>
{
};

TEST_F(AMVMV1, UnverändertGespeichertGibtDieSegmenteZurück)
{
    unverändertGespeichert({"AMV_MV11", "AMV_MV10"});
}

// Every box of the field map that the form shows, typed anew key by key, saved and opened
// again: each box of the form shows what it showed.
class AMVMV1Runde : public messagetest::GetippteRunde<AMVMV1>
{
};

TEST_F(AMVMV1Runde, GetippteFelderBleibenBeimSpeichern)
{
    for (const char* variante : {"AMV_MV11", "AMV_MV10"}) {
        rundeOhneAbweichung(nachricht(variante), variante, 1);
    }
}

TEST_F(AMVMV1, GeändertGespeichertZeigtDenNeuenText)
{
    geändertGespeichert({"AMV_MV11", "AMV_MV10"});
}

TEST_F(AMVMV1, SachbearbeiterNurMitEinemFeld)
{
    öffnen(nachricht("AMV_MV11"));
    ASSERT_TRUE(form);
    reiterBilder(QStringLiteral("amv_mv1"));
    form->ObjektInitialisieren();
    EXPECT_FALSE(tags(form->FormfelderAuslesen()).contains(QStringLiteral("SAC")));
    ui->txtSAC_1->setText(QStringLiteral("0971 1"));
    const QStringList sac = segment(form->FormfelderAuslesen(), QStringLiteral("SAC"));
    ASSERT_FALSE(sac.isEmpty());
    EXPECT_EQ(sac[18], QStringLiteral("0971 1"));
    EXPECT_EQ(sac[2], QString());
    using framework::message::SteuerelementAus;
    const Variant amv = form->SteuerElementeSegment(QStringLiteral("AMV"));
    EXPECT_EQ(amv.asArray().at(0).asArray().at(1), Variant(0));
    EXPECT_EQ(SteuerelementAus(amv.asArray().at(2)), ui->cmbAuswahl_5);
    EXPECT_EQ(SteuerelementAus(form->SteuerElementeSegment(QStringLiteral("SAC")).asArray().at(17)), ui->txtSAC_1);
}

} // namespace

namespace
{

class AMVMV1Demo : public rehatest::RehaDemoTest<amv::frmDialog, Ui::frmDialog>
{
};

TEST_P(AMVMV1Demo, JedeNachrichtDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("AMV_");
}

// The newest message as the clerk sees it on every tab, with the widest dates and entries.
TEST_P(AMVMV1Demo, LängsteInhalteStehenUngeschnitten)
{
    längsteInhalteUngeschnitten({"AMV\\_%"}, QStringLiteral("amv_mv1"));
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(AMVMV1Demo, LängsteWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"AMV\\_%"}))
        längsteWerteBleibenBeimSpeichern({variante.constData()});
}

// Free texts as long as the catalogue allows, in lines of text, saved after "Ändern": every
// segment as stored.
TEST_P(AMVMV1Demo, LängsteFreitexteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"AMV\\_%"}))
        längsteFreitexteBleibenBeimSpeichern({variante.constData()});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it.
TEST_P(AMVMV1Demo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"AMV\\_%"}))
        unbekannteSchlüsselBleibenBeimSpeichern({variante.constData()});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(AMVMV1Demo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"AMV\\_%"}))
        unbekannteSchlüsselBleibenBeimZeilenÄndern({variante.constData()});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(AMVMV1Demo, FormatWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"AMV\\_%"}))
        formatWerteBleibenBeimSpeichern({variante.constData()});
}

INSTANTIATE_TEST_SUITE_P(Arten, AMVMV1Demo, quarzeltest::demoArten, quarzeltest::demoArtName);

} // namespace
