// SPDX-License-Identifier: GPL-3.0-or-later
// AZB_KV1 headless against the stand-in's rehabilitation clinic demo: the cancellations read
// back unchanged, no segment of its own, and the birth year from the case.
#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/azb_kv1/frm_dialog.h"
#include "dialogs/rehabilitation/rehab_xml/tests/reha_dialog_test.h"
#include "framework/message/mainform/tests/getippte_runde.h"
#include "platform/automation/safe_array.h"

namespace
{

using platform::automation::SafeArray;
using platform::automation::Variant;
using rehatest::flach;
using rehatest::tags;

class AZBKV1 : public rehatest::RehaDialogTest<azb::frmDialog, Ui::frmDialog>
{
};

TEST_F(AZBKV1, UnverändertGespeichertGibtDieSegmenteZurück)
{
    unverändertGespeichert({"AZB_KV11", "AZB_KV10"});
}

// Every box of the field map that the form shows, typed anew key by key, saved and opened
// again: each box of the form shows what it showed.
class AZBKV1Runde : public messagetest::GetippteRunde<AZBKV1>
{
};

TEST_F(AZBKV1Runde, GetippteFelderBleibenBeimSpeichern)
{
    for (const char* variante : {"AZB_KV11", "AZB_KV10"}) {
        rundeOhneAbweichung(nachricht(variante), variante, 1);
    }
}

// At the insurer's: the messages of the health-insurance family on the case of the clerk's insurer.
class AZBKV1Kasse : public rehatest::BeiKasse<AZBKV1>
{
};

TEST_F(AZBKV1Kasse, DieKasseSiehtIhreNachrichtenUndSpeichertSieUnverändert)
{
    alsKasseGespeichert({"AZB_KV11", "AZB_KV10"}, true);
}

TEST_F(AZBKV1, GeändertGespeichertZeigtDenNeuenText)
{
    geändertGespeichert({"AZB_KV11", "AZB_KV10"});
}

TEST_F(AZBKV1, AbsageOhneEigenesSegment)
{
    öffnen(nachricht("AZB_KV11"));
    ASSERT_TRUE(form);
    EXPECT_EQ(tags(form->FormfelderAuslesen()), QStringList({"KOP", "ADM", "VRS"}));
    EXPECT_EQ(ui->sstBenutzer->count(), 3);
    SafeArray werte(0, 35);
    for (int i = 1; i <= 35; ++i)
        werte.set(i, Variant(QString()));
    werte.set(13, Variant(QStringLiteral("Reha")));
    werte.set(17, Variant(QStringLiteral("19700101")));
    form->FalldatenEintragen(Variant(std::move(werte)));
    EXPECT_EQ(ui->txtVRS_0->Text(), QStringLiteral("1970"));
    for (const QString& s : flach(form->FormfelderAuslesen()))
        EXPECT_FALSE(s.contains(QStringLiteral("Reha|"))) << "no name in a pseudonymised message";
    reiterBilder(QStringLiteral("azb_kv1"));
}

} // namespace

namespace
{

class AZBKV1Demo : public rehatest::RehaDemoTest<azb::frmDialog, Ui::frmDialog>
{
};

TEST_P(AZBKV1Demo, JedeNachrichtDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("AZB_");
}

// The newest message as the clerk sees it on every tab, with the widest dates and entries.
TEST_P(AZBKV1Demo, LängsteInhalteStehenUngeschnitten)
{
    längsteInhalteUngeschnitten({"AZB\\_%"}, QStringLiteral("azb_kv1"));
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(AZBKV1Demo, LängsteWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"AZB\\_%"}))
        längsteWerteBleibenBeimSpeichern({variante.constData()});
}

// Free texts as long as the catalogue allows, in lines of text, saved after "Ändern": every
// segment as stored.
TEST_P(AZBKV1Demo, LängsteFreitexteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"AZB\\_%"}))
        längsteFreitexteBleibenBeimSpeichern({variante.constData()});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it.
TEST_P(AZBKV1Demo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"AZB\\_%"}))
        unbekannteSchlüsselBleibenBeimSpeichern({variante.constData()});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(AZBKV1Demo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"AZB\\_%"}))
        unbekannteSchlüsselBleibenBeimZeilenÄndern({variante.constData()});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(AZBKV1Demo, FormatWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"AZB\\_%"}))
        formatWerteBleibenBeimSpeichern({variante.constData()});
}

INSTANTIATE_TEST_SUITE_P(Arten, AZBKV1Demo, quarzeltest::demoArten, quarzeltest::demoArtName);

} // namespace
