// SPDX-License-Identifier: GPL-3.0-or-later
// AVK_RV1 started headless against the stand-in's rehabilitation clinic demo: the requests to
// extend the cost commitment read back unchanged, the treatment kind from version 8, and the
// same segments as the notice ANV_RV1 from the same form.
#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/avk_rv1/frm_dialog.h"
#include "dialogs/rehabilitation/rehab_xml/tests/reha_dialog_test.h"
#include "framework/dialog/listen.h"
#include "framework/message/mainform/tests/getippte_runde.h"
#include "framework/message/steuerelement_verweis.h"
#include "platform/automation/safe_array.h"

namespace
{

using platform::automation::SafeArray;
using platform::automation::Variant;
using rehatest::segment;
using rehatest::tags;

class AVKRV1 : public rehatest::RehaDialogTest<avk::frmDialog, Ui::frmDialog>
{
};

TEST_F(AVKRV1, UnverändertGespeichertGibtDieSegmenteZurück)
{
    unverändertGespeichert({"AVK_RV7", "AVK_RV8"});
}

// Every box of the field map that the form shows, typed anew key by key, saved and opened
// again: each box of the form shows what it showed.
class AVKRV1Runde : public messagetest::GetippteRunde<AVKRV1>
{
};

TEST_F(AVKRV1Runde, GetippteFelderBleibenBeimSpeichern)
{
    for (const char* variante : {"AVK_RV7", "AVK_RV8"}) {
        rundeOhneAbweichung(nachricht(variante), variante, 1);
    }
}

TEST_F(AVKRV1, GeändertGespeichertZeigtDenNeuenText)
{
    geändertGespeichert({"AVK_RV7", "AVK_RV8"});
}

TEST_F(AVKRV1, BehandlungsartAbVersion8UndGruppenÜbergangen)
{
    öffnen(nachricht("AVK_RV8"));
    ASSERT_TRUE(form);
    EXPECT_EQ(ui->txtVER_0->Text(), QStringLiteral("14"));
    EXPECT_FALSE(ui->cmbAuswahl_4->isHidden());
    EXPECT_FALSE(ui->optNachrichtArt_0->isEnabled());
    reiterBilder(QStringLiteral("avk_rv1"));
    for (int v : {7, 8}) {
        form->modul.Version = v;
        framework::dialog::kalVORITesDialog::ComboSchlüsselAuswählen(ui->cmbAuswahl_4, QStringLiteral("1"));
        const Variant s = form->FormfelderAuslesen();
        EXPECT_EQ(tags(s), QStringList({"KOP", "ADM", "VRS", "VER", "DID"}));
        EXPECT_EQ(segment(s, QStringLiteral("VER")).value(0), QStringLiteral("rxVER_ANV"));
        EXPECT_EQ(segment(s, QStringLiteral("VER")).value(9), v == 8 ? QStringLiteral("1") : QString()) << v;
    }
    form->ObjektInitialisieren();
    form->FormfelderFüllen(Variant(SafeArray::of({Variant::null(), Variant(SafeArray::of({Variant::null()}))})));
    EXPECT_TRUE(ui->txtVER_0->Text().isEmpty());
    using framework::message::SteuerelementAus;
    const Variant liste = form->SteuerElementeSegment(QStringLiteral("VER"));
    EXPECT_EQ(SteuerelementAus(liste.asArray().at(1)), ui->txtVER_0);
    EXPECT_EQ(SteuerelementAus(liste.asArray().at(3)), ui->txtAnzeigeDatum_2);
    EXPECT_EQ(SteuerelementAus(liste.asArray().at(8)), ui->cmbAuswahl_4);
}

} // namespace

namespace
{

class AVKRV1Demo : public rehatest::RehaDemoTest<avk::frmDialog, Ui::frmDialog>
{
};

TEST_P(AVKRV1Demo, JedeNachrichtDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("AVK_");
}

// The newest message as the clerk sees it on every tab, with the widest dates and entries.
TEST_P(AVKRV1Demo, LängsteInhalteStehenUngeschnitten)
{
    längsteInhalteUngeschnitten({"AVK\\_%"}, QStringLiteral("avk_rv1"));
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(AVKRV1Demo, LängsteWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"AVK\\_%"}))
        längsteWerteBleibenBeimSpeichern({variante.constData()});
}

// Free texts as long as the catalogue allows, in lines of text, saved after "Ändern": every
// segment as stored.
TEST_P(AVKRV1Demo, LängsteFreitexteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"AVK\\_%"}))
        längsteFreitexteBleibenBeimSpeichern({variante.constData()});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it.
TEST_P(AVKRV1Demo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"AVK\\_%"}))
        unbekannteSchlüsselBleibenBeimSpeichern({variante.constData()});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(AVKRV1Demo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"AVK\\_%"}))
        unbekannteSchlüsselBleibenBeimZeilenÄndern({variante.constData()});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(AVKRV1Demo, FormatWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"AVK\\_%"}))
        formatWerteBleibenBeimSpeichern({variante.constData()});
}

INSTANTIATE_TEST_SUITE_P(Arten, AVKRV1Demo, quarzeltest::demoArten, quarzeltest::demoArtName);

} // namespace
