// SPDX-License-Identifier: GPL-3.0-or-later
// AAP_KV1 started headless against the stand-in's rehabilitation clinic demo: the answers to the
// phase change opened and read back unchanged, the reason written also when empty, the living
// donor by version and the mandatory fields.
#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/aap_kv1/frm_dialog.h"
#include "dialogs/rehabilitation/rehab_xml/tests/reha_dialog_test.h"
#include "framework/message/mainform/tests/getippte_runde.h"
#include "framework/message/steuerelement_verweis.h"

namespace
{

using platform::automation::Variant;
using rehatest::segment;
using rehatest::tags;

class AAPKV1 : public rehatest::RehaDialogTest<aap::frmDialog, Ui::frmDialog>
{
};

TEST_F(AAPKV1, UnverändertGespeichertGibtDieSegmenteZurück)
{
    unverändertGespeichert({"AAP_KV11", "AAP_KV5"});
}

// Every box of the field map that the form shows, typed anew key by key, saved and opened
// again: each box of the form shows what it showed.
class AAPKV1Runde : public messagetest::GetippteRunde<AAPKV1>
{
};

TEST_F(AAPKV1Runde, GetippteFelderBleibenBeimSpeichern)
{
    for (const char* variante : {"AAP_KV11", "AAP_KV5"}) {
        rundeOhneAbweichung(nachricht(variante), variante, 1);
    }
}

// At the insurer's: the messages of the health-insurance family on the case of the clerk's insurer.
class AAPKV1Kasse : public rehatest::BeiKasse<AAPKV1>
{
};

TEST_F(AAPKV1Kasse, DieKasseSiehtIhreNachrichtenUndSpeichertSieUnverändert)
{
    alsKasseGespeichert({"AAP_KV11", "AAP_KV5"}, true);
}

TEST_F(AAPKV1, GeändertGespeichertZeigtDenNeuenText)
{
    geändertGespeichert({"AAP_KV11", "AAP_KV5"});
}

TEST_F(AAPKV1, BegründungUndLebendspender)
{
    öffnen(nachricht("AAP_KV11"));
    ASSERT_TRUE(form);
    EXPECT_EQ(ui->txtVER_3->Text(),
        QStringLiteral("Dem Phasenwechsel wird zugestimmt.\r\nDie Kostenzusage gilt ab dem Änderungsdatum."));
    EXPECT_EQ(ui->txtDokID_2->Text(), QStringLiteral("DOK-APW-KV"));
    reiterBilder(QStringLiteral("aap_kv1"));
    form->ObjektInitialisieren();
    form->modul.Version = 5;
    ui->txtLBS_3->setText(QStringLiteral("von"));
    ui->txtLBS_5->setText(QStringLiteral("van"));
    const Variant s = form->FormfelderAuslesen();
    EXPECT_EQ(tags(s), QStringList({"KOP", "ADM", "VRS", "VER", "LBS"}));
    EXPECT_EQ(segment(s, QStringLiteral("VER")).size(), 21);
    EXPECT_EQ(segment(s, QStringLiteral("VER")).value(5), QString());
    EXPECT_EQ(segment(s, QStringLiteral("LBS")).value(11), QString());
    EXPECT_EQ(segment(s, QStringLiteral("LBS")).value(25), QString());
    form->modul.Version = 7;
    EXPECT_EQ(segment(form->FormfelderAuslesen(), QStringLiteral("LBS")).value(25), QStringLiteral("van"));

    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK, framework::dialog::Antwort::OK, framework::dialog::Antwort::OK};
    EXPECT_FALSE(form->RehaPflichtfelderPrüfen());
    EXPECT_EQ(meldungen.size(), 3);
    EXPECT_EQ(framework::message::SteuerelementAus(form->SteuerElementeSegment(QStringLiteral("VER")).asArray().at(4)),
        ui->rtbText_1);
}

} // namespace

namespace
{

class AAPKV1Demo : public rehatest::RehaDemoTest<aap::frmDialog, Ui::frmDialog>
{
};

TEST_P(AAPKV1Demo, JedeNachrichtDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("AAP_");
}

// The newest message as the clerk sees it on every tab, with the widest dates and entries.
TEST_P(AAPKV1Demo, LängsteInhalteStehenUngeschnitten)
{
    längsteInhalteUngeschnitten({"AAP\\_%"}, QStringLiteral("aap_kv1"));
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(AAPKV1Demo, LängsteWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"AAP\\_%"}))
        längsteWerteBleibenBeimSpeichern({variante.constData()});
}

// Free texts as long as the catalogue allows, in lines of text, saved after "Ändern": every
// segment as stored.
TEST_P(AAPKV1Demo, LängsteFreitexteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"AAP\\_%"}))
        längsteFreitexteBleibenBeimSpeichern({variante.constData()});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it.
TEST_P(AAPKV1Demo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"AAP\\_%"}))
        unbekannteSchlüsselBleibenBeimSpeichern({variante.constData()});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(AAPKV1Demo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"AAP\\_%"}))
        unbekannteSchlüsselBleibenBeimZeilenÄndern({variante.constData()});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(AAPKV1Demo, FormatWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"AAP\\_%"}))
        formatWerteBleibenBeimSpeichern({variante.constData()});
}

INSTANTIATE_TEST_SUITE_P(Arten, AAPKV1Demo, quarzeltest::demoArten, quarzeltest::demoArtName);

} // namespace
