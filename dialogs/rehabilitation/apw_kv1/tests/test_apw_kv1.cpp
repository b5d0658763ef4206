// SPDX-License-Identifier: GPL-3.0-or-later
// APW_KV1 started headless against the stand-in's rehabilitation clinic demo: the phase-change
// requests opened and read back unchanged, the living donor by version, the error lists.
#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/apw_kv1/frm_dialog.h"
#include "dialogs/rehabilitation/rehab_xml/tests/reha_dialog_test.h"
#include "framework/message/mainform/tests/getippte_runde.h"
#include "framework/message/steuerelement_verweis.h"
#include "platform/automation/safe_array.h"

namespace
{

using platform::automation::SafeArray;
using platform::automation::Variant;
using rehatest::segment;
using rehatest::tags;

class APWKV1 : public rehatest::RehaDialogTest<apw::frmDialog, Ui::frmDialog>
{
};

TEST_F(APWKV1, UnverändertGespeichertGibtDieSegmenteZurück)
{
    unverändertGespeichert({"APW_KV11", "APW_KV5"});
}

// Every box of the field map that the form shows, typed anew key by key, saved and opened
// again: each box of the form shows what it showed.
class APWKV1Runde : public messagetest::GetippteRunde<APWKV1>
{
};

TEST_F(APWKV1Runde, GetippteFelderBleibenBeimSpeichern)
{
    for (const char* variante : {"APW_KV11", "APW_KV5"}) {
        rundeOhneAbweichung(nachricht(variante), variante, 1);
    }
}

// At the insurer's: the messages of the health-insurance family on the case of the clerk's insurer.
class APWKV1Kasse : public rehatest::BeiKasse<APWKV1>
{
};

TEST_F(APWKV1Kasse, DieKasseSiehtIhreNachrichtenUndSpeichertSieUnverändert)
{
    alsKasseGespeichert({"APW_KV11", "APW_KV5"}, false);
}

TEST_F(APWKV1, GeändertGespeichertZeigtDenNeuenText)
{
    geändertGespeichert({"APW_KV11", "APW_KV5"});
}

TEST_F(APWKV1, PhasenwechselUndLebendspender)
{
    öffnen(nachricht("APW_KV11"));
    ASSERT_TRUE(form);
    EXPECT_TRUE(ui->cmbAuswahl_4->Text().startsWith(QStringLiteral("1; ")));
    EXPECT_FALSE(ui->txtAnzeigeDatum_3->Text().isEmpty());
    EXPECT_FALSE(ui->optNachrichtArt_1->isEnabled());
    reiterBilder(QStringLiteral("apw_kv1"));
    // The change date at 12, the indication group at 6, nothing else.
    const QStringList ver = segment(form->FormfelderAuslesen(), QStringLiteral("VER"));
    for (int e = 2; e <= 20; ++e)
        EXPECT_EQ(ver[e].isEmpty(), e != 6 && e != 12) << e;
    struct Fall
    {
        int version;
        bool nurTitel;
        QStringList erwartet;
        QString titel;
    } const fälle[] {{11, true, {"KOP", "ADM", "VRS", "VER", "LBS"}, "Dr."},
        {5, true, {"KOP", "ADM", "VRS", "VER", "LBS"}, ""},
        {11, false, {"KOP", "ADM", "VRS", "VER"}, ""}};
    for (const Fall& f : fälle) {
        form->ObjektInitialisieren();
        form->modul.Version = f.version;
        if (f.nurTitel)
            ui->txtLBS_4->setText(QStringLiteral("Dr."));
        const Variant s = form->FormfelderAuslesen();
        EXPECT_EQ(tags(s), f.erwartet) << f.version;
        if (f.nurTitel) {
            EXPECT_EQ(segment(s, QStringLiteral("LBS")).value(14), f.titel) << f.version;
        }
    }
    // A segment group in the array is passed over.
    form->ObjektInitialisieren();
    form->FormfelderFüllen(Variant(SafeArray::of({Variant::null(), Variant(SafeArray::of({Variant::null()}))})));
    EXPECT_TRUE(ui->txtVER_0->Text().isEmpty());
    using framework::message::SteuerelementAus;
    const Variant liste = form->SteuerElementeSegment(QStringLiteral("VER"));
    EXPECT_EQ(SteuerelementAus(liste.asArray().at(1)), ui->txtAnzeigeDatum_3);
    EXPECT_EQ(SteuerelementAus(liste.asArray().at(5)), ui->cmbAuswahl_4);
    EXPECT_EQ(SteuerelementAus(liste.asArray().at(11)), ui->txtAnzeigeDatum_3);
    EXPECT_EQ(liste.asArray().at(2), Variant(qint32(3)));
}

} // namespace

namespace
{

class APWKV1Demo : public rehatest::RehaDemoTest<apw::frmDialog, Ui::frmDialog>
{
};

TEST_P(APWKV1Demo, JedeNachrichtDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("APW_");
}

// The newest message as the clerk sees it on every tab, with the widest dates and entries.
TEST_P(APWKV1Demo, LängsteInhalteStehenUngeschnitten)
{
    längsteInhalteUngeschnitten({"APW\\_%"}, QStringLiteral("apw_kv1"));
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(APWKV1Demo, LängsteWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"APW\\_%"}))
        längsteWerteBleibenBeimSpeichern({variante.constData()});
}

// Free texts as long as the catalogue allows, in lines of text, saved after "Ändern": every
// segment as stored.
TEST_P(APWKV1Demo, LängsteFreitexteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"APW\\_%"}))
        längsteFreitexteBleibenBeimSpeichern({variante.constData()});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it.
TEST_P(APWKV1Demo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"APW\\_%"}))
        unbekannteSchlüsselBleibenBeimSpeichern({variante.constData()});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(APWKV1Demo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"APW\\_%"}))
        unbekannteSchlüsselBleibenBeimZeilenÄndern({variante.constData()});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(APWKV1Demo, FormatWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"APW\\_%"}))
        formatWerteBleibenBeimSpeichern({variante.constData()});
}

INSTANTIATE_TEST_SUITE_P(Arten, APWKV1Demo, quarzeltest::demoArten, quarzeltest::demoArtName);

} // namespace
