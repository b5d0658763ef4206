// SPDX-License-Identifier: GPL-3.0-or-later
// AAK_RV1 started headless against the stand-in's rehabilitation clinic demo: the answer read
// back unchanged with its reason of several lines, tied to its request by the document ids.
#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/aak_rv1/frm_dialog.h"
#include "dialogs/rehabilitation/rehab_xml/tests/reha_dialog_test.h"
#include "framework/message/mainform/tests/getippte_runde.h"
#include "framework/message/steuerelement_verweis.h"

namespace
{

using platform::automation::Variant;
using rehatest::segment;

class AAKRV1 : public rehatest::RehaDialogTest<aak::frmDialog, Ui::frmDialog>
{
};

TEST_F(AAKRV1, UnverändertGespeichertGibtDieSegmenteZurück)
{
    unverändertGespeichert({"AAK_RV8"});
}

// Every box of the field map that the form shows, typed anew key by key, saved and opened
// again: each box of the form shows what it showed.
class AAKRV1Runde : public messagetest::GetippteRunde<AAKRV1>
{
};

TEST_F(AAKRV1Runde, GetippteFelderBleibenBeimSpeichern)
{
    for (const char* variante : {"AAK_RV8"}) {
        rundeOhneAbweichung(nachricht(variante), variante, 1);
    }
}

TEST_F(AAKRV1, GeändertGespeichertZeigtDenNeuenText)
{
    geändertGespeichert({"AAK_RV8"});
}

TEST_F(AAKRV1, BegründungMitZeilenumbrüchen)
{
    öffnen(nachricht("AAK_RV8"));
    ASSERT_TRUE(form);
    EXPECT_TRUE(ui->rtbText_1->Text().contains(QStringLiteral("zugestimmt.")));
    EXPECT_EQ(ui->txtDokID_2->Text(), QStringLiteral("DOK-AVK-RV"));
    reiterBilder(QStringLiteral("aak_rv1"));
    ui->rtbText_1->setText(QStringLiteral("Erste Zeile\nZweite Zeile"));
    EXPECT_EQ(segment(form->FormfelderAuslesen(), QStringLiteral("VER")).value(5),
        QStringLiteral("Erste Zeile\r\nZweite Zeile"));
    EXPECT_EQ(framework::message::SteuerelementAus(form->SteuerElementeSegment(QStringLiteral("VER")).asArray().at(4)),
        ui->rtbText_1);
}

} // namespace

namespace
{

class AAKRV1Demo : public rehatest::RehaDemoTest<aak::frmDialog, Ui::frmDialog>
{
};

TEST_P(AAKRV1Demo, JedeNachrichtDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("AAK_");
}

// The newest message as the clerk sees it on every tab, with the widest dates and entries.
TEST_P(AAKRV1Demo, LängsteInhalteStehenUngeschnitten)
{
    längsteInhalteUngeschnitten({"AAK\\_%"}, QStringLiteral("aak_rv1"));
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(AAKRV1Demo, LängsteWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"AAK\\_%"}))
        längsteWerteBleibenBeimSpeichern({variante.constData()});
}

// Free texts as long as the catalogue allows, in lines of text, saved after "Ändern": every
// segment as stored.
TEST_P(AAKRV1Demo, LängsteFreitexteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"AAK\\_%"}))
        längsteFreitexteBleibenBeimSpeichern({variante.constData()});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it.
TEST_P(AAKRV1Demo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"AAK\\_%"}))
        unbekannteSchlüsselBleibenBeimSpeichern({variante.constData()});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(AAKRV1Demo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"AAK\\_%"}))
        unbekannteSchlüsselBleibenBeimZeilenÄndern({variante.constData()});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(AAKRV1Demo, FormatWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"AAK\\_%"}))
        formatWerteBleibenBeimSpeichern({variante.constData()});
}

INSTANTIATE_TEST_SUITE_P(Arten, AAKRV1Demo, quarzeltest::demoArten, quarzeltest::demoArtName);

} // namespace
