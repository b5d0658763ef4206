// SPDX-License-Identifier: GPL-3.0-or-later
// UNT_KV1 headless against the stand-in's rehabilitation clinic demo: the interruptions read
// back unchanged and the living donor by family and version.
#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/rehab_xml/tests/reha_dialog_test.h"
#include "dialogs/rehabilitation/unt_kv1/frm_dialog.h"
#include "framework/message/mainform/tests/getippte_runde.h"
#include "framework/message/mainform/tests/getipptes_datum.h"
#include "framework/message/steuerelement_verweis.h"

namespace
{

using platform::automation::Variant;
using rehatest::segment;
using rehatest::tags;

class UNTKV1 : public rehatest::RehaDialogTest<unt::frmDialog, Ui::frmDialog>
{
};

TEST_F(UNTKV1, UnverändertGespeichertGibtDieSegmenteZurück)
{
    unverändertGespeichert({"UNT_KV11", "UNT_RV7"});
}

// At the insurer's: the messages of the health-insurance family on the case of the clerk's insurer.
class UNTKV1Kasse : public rehatest::BeiKasse<UNTKV1>
{
};

TEST_F(UNTKV1Kasse, DieKasseSiehtIhreNachrichtenUndSpeichertSieUnverändert)
{
    alsKasseGespeichert({"UNT_KV11"}, false);
}

TEST_F(UNTKV1, GeändertGespeichertZeigtDenNeuenText)
{
    geändertGespeichert({"UNT_KV11", "UNT_RV7"});
}

TEST_F(UNTKV1, LebendspenderNachFamilieUndVersion)
{
    öffnen(nachricht("UNT_KV11"));
    ASSERT_TRUE(form);
    reiterBilder(QStringLiteral("unt_kv1"));
    for (const bool rv : {true, false}) {
        form->ObjektInitialisieren();
        form->modul.ArtRV = rv;
        form->modul.Version = 5;
        for (platform::ui::TextBox* t :
            {ui->txtLBS_0, ui->txtLBS_1, ui->txtLBS_2, ui->txtLBS_3, ui->txtLBS_4, ui->txtLBS_5})
            t->setText(QStringLiteral("X"));
        const Variant s = form->FormfelderAuslesen();
        EXPECT_EQ(
            tags(s), (rv ? QStringList {"KOP", "ADM", "VRS", "UBR"} : QStringList {"KOP", "ADM", "VRS", "LBS", "UBR"}));
        if (!rv) {
            const QStringList lbs = segment(s, QStringLiteral("LBS"));
            EXPECT_EQ(lbs[5], QStringLiteral("X"));
            EXPECT_EQ(lbs[10], QStringLiteral("X"));
            EXPECT_EQ(lbs[11] + lbs[14] + lbs[25], QString());
        }
    }
    using framework::message::SteuerelementAus;
    const Variant ubr = form->SteuerElementeSegment(QStringLiteral("UBR"));
    EXPECT_EQ(SteuerelementAus(ubr.asArray().at(3)), ui->txtAnzeigeDatum_3);
    EXPECT_EQ(
        SteuerelementAus(form->SteuerElementeSegment(QStringLiteral("LBS")).asArray().at(9)), ui->txtAnzeigeDatum_2);
}

// The interruption's end typed key by key into its date box after "Ändern": every interim text
// ("29.12.202" on the way) passes without a box, the whole date is kept and the save stores it.
TEST_F(UNTKV1, GanzesGetipptesDatumWirdGespeichert)
{
    const qint32 nr = nachricht("UNT_KV11");
    öffnen(nr);
    ASSERT_TRUE(form);
    framework::dialog::kalVORITesVorgabe::ModusÄndernSetzen();
    boxen.clear();
    meldungen.clear();
    messagetest::tippen(ui->txtAnzeigeDatum_4, QStringLiteral("29.12.2026"));
    EXPECT_TRUE(boxen.isEmpty()) << boxen.join(u'|').toStdString();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(u'|').toStdString();
    EXPECT_EQ(ui->txtAnzeigeDatum_4->Text(), QStringLiteral("29.12.2026"));
    EXPECT_EQ(ui->txtUBR_3->Text(), QStringLiteral("20261229"));
    ohnePrüfung = true;
    prüfenUndSpeichern(nr, "UNT_KV11");
    EXPECT_EQ(segment(gelesen(nr, "Segmente"), QStringLiteral("UBR")).value(5), QStringLiteral("20261229"));
}

// Each date box of the form, typed key by key: the whole date is stored and shown again; a day
// the calendar does not have is refused before saving.
class UNTKV1Datum : public messagetest::GetipptesDatum<UNTKV1>
{
protected:
    qint32 datumsNachricht(const char* variante) override { return nachricht(variante); }
};

GETIPPTES_DATUM_TESTS(UNTKV1Datum)

INSTANTIATE_TEST_SUITE_P(Datumsboxen,
    UNTKV1Datum,
    ::testing::Values(messagetest::Datumsbox {"txtAnzeigeDatum_1", "txtVRS_2", "UNT_KV11"},
        messagetest::Datumsbox {"txtAnzeigeDatum_2", "txtLBS_2", "UNT_KV11"},
        messagetest::Datumsbox {"txtAnzeigeDatum_3", "txtUBR_2", "UNT_KV11"},
        messagetest::Datumsbox {"txtAnzeigeDatum_4", "txtUBR_3", "UNT_KV11"},
        messagetest::Datumsbox {"txtAnzeigeDatum_4", "txtUBR_3", "UNT_RV7"}),
    messagetest::datumsboxName);

// Every box of the field map that the form shows, typed anew key by key, saved and opened
// again: each box of the form shows what it showed.
class UNTKV1Runde : public messagetest::GetippteRunde<UNTKV1>
{
};

TEST_F(UNTKV1Runde, GetippteFelderBleibenBeimSpeichern)
{
    for (const char* variante : {"UNT_KV11", "UNT_RV7"}) {
        rundeOhneAbweichung(nachricht(variante), variante, 6);
    }
}

} // namespace

namespace
{

class UNTKV1Demo : public rehatest::RehaDemoTest<unt::frmDialog, Ui::frmDialog>
{
};

TEST_P(UNTKV1Demo, JedeNachrichtDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("UNT_");
}

// The newest message as the clerk sees it on every tab, with the widest dates and entries.
TEST_P(UNTKV1Demo, LängsteInhalteStehenUngeschnitten)
{
    längsteInhalteUngeschnitten({"UNT\\_%"}, QStringLiteral("unt_kv1"));
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(UNTKV1Demo, LängsteWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"UNT\\_%"}))
        längsteWerteBleibenBeimSpeichern({variante.constData()});
}

// Free texts as long as the catalogue allows, in lines of text, saved after "Ändern": every
// segment as stored.
TEST_P(UNTKV1Demo, LängsteFreitexteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"UNT\\_%"}))
        längsteFreitexteBleibenBeimSpeichern({variante.constData()});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it.
TEST_P(UNTKV1Demo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"UNT\\_%"}))
        unbekannteSchlüsselBleibenBeimSpeichern({variante.constData()});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(UNTKV1Demo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"UNT\\_%"}))
        unbekannteSchlüsselBleibenBeimZeilenÄndern({variante.constData()});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(UNTKV1Demo, FormatWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"UNT\\_%"}))
        formatWerteBleibenBeimSpeichern({variante.constData()});
}

INSTANTIATE_TEST_SUITE_P(Arten, UNTKV1Demo, quarzeltest::demoArten, quarzeltest::demoArtName);

} // namespace
