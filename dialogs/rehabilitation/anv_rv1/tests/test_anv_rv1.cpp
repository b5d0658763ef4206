// SPDX-License-Identifier: GPL-3.0-or-later
// ANV_RV1 started headless against the stand-in's rehabilitation clinic demo: the notices read
// back unchanged, the same segments as a request AVK_RV1 from the same fields, and its error
// list without the days at the first entry.
#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/anv_rv1/frm_dialog.h"
#include "dialogs/rehabilitation/rehab_xml/tests/reha_dialog_test.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/mainform/tests/getippte_runde.h"
#include "framework/message/steuerelement_verweis.h"

namespace
{

using platform::automation::Variant;
using rehatest::flach;
using rehatest::segment;

class ANVRV1 : public rehatest::RehaDialogTest<anv::frmDialog, Ui::frmDialog>
{
};

TEST_F(ANVRV1, UnverändertGespeichertGibtDieSegmenteZurück)
{
    unverändertGespeichert({"ANV_RV7", "ANV_RV8", "ANV_MV11"});
}

// Every box of the field map that the form shows, typed anew key by key, saved and opened
// again: each box of the form shows what it showed.
class ANVRV1Runde : public messagetest::GetippteRunde<ANVRV1>
{
};

TEST_F(ANVRV1Runde, GetippteFelderBleibenBeimSpeichern)
{
    for (const char* variante : {"ANV_RV7", "ANV_RV8", "ANV_MV11"}) {
        rundeOhneAbweichung(nachricht(variante), variante, 1);
    }
}

TEST_F(ANVRV1, GeändertGespeichertZeigtDenNeuenText)
{
    geändertGespeichert({"ANV_RV7", "ANV_RV8", "ANV_MV11"});
}

TEST_F(ANVRV1, GleicheSegmenteWieDerAntrag)
{
    // The demo's notice and request of version 8 hold the same fields: the notice's form gives
    // the request's stored segments but for the header's own stamps.
    öffnen(nachricht("AVK_RV8"));
    const QStringList antrag = flach(framework::message::KALVORITesDialogNachricht::Kopf.Segmente);
    this->schließen();
    öffnen(nachricht("ANV_RV8"));
    ASSERT_TRUE(form);
    const QStringList anzeige = flach(form->FormfelderAuslesen());
    ASSERT_EQ(anzeige.size(), antrag.size());
    for (int i = 1; i < anzeige.size(); ++i)
        EXPECT_EQ(anzeige[i], antrag[i]) << i;
    reiterBilder(QStringLiteral("anv_rv1"));
    const Variant liste = form->SteuerElementeSegment(QStringLiteral("VER"));
    EXPECT_EQ(liste.asArray().at(1), Variant(qint32(2)));
    EXPECT_EQ(framework::message::SteuerelementAus(liste.asArray().at(2)), ui->txtVER_0);
    EXPECT_EQ(form->SteuerElementeSegment(QStringLiteral("THE")).asArray().upperBound(), 0);
}

} // namespace

namespace
{

class ANVRV1Demo : public rehatest::RehaDemoTest<anv::frmDialog, Ui::frmDialog>
{
};

TEST_P(ANVRV1Demo, JedeNachrichtDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("ANV_");
}

// The newest message as the clerk sees it on every tab, with the widest dates and entries.
TEST_P(ANVRV1Demo, LängsteInhalteStehenUngeschnitten)
{
    längsteInhalteUngeschnitten({"ANV\\_%"}, QStringLiteral("anv_rv1"));
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(ANVRV1Demo, LängsteWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"ANV\\_%"}))
        längsteWerteBleibenBeimSpeichern({variante.constData()});
}

// Free texts as long as the catalogue allows, in lines of text, saved after "Ändern": every
// segment as stored.
TEST_P(ANVRV1Demo, LängsteFreitexteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"ANV\\_%"}))
        längsteFreitexteBleibenBeimSpeichern({variante.constData()});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it.
TEST_P(ANVRV1Demo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"ANV\\_%"}))
        unbekannteSchlüsselBleibenBeimSpeichern({variante.constData()});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(ANVRV1Demo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"ANV\\_%"}))
        unbekannteSchlüsselBleibenBeimZeilenÄndern({variante.constData()});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(ANVRV1Demo, FormatWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"ANV\\_%"}))
        formatWerteBleibenBeimSpeichern({variante.constData()});
}

INSTANTIATE_TEST_SUITE_P(Arten, ANVRV1Demo, quarzeltest::demoArten, quarzeltest::demoArtName);

} // namespace
