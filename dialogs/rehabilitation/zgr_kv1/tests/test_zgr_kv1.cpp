// SPDX-License-Identifier: GPL-3.0-or-later
// ZGR_KV1 headless against the stand-in's rehabilitation clinic demo: the credits and refunds
// read back unchanged, the REC and LBS segments by version and fields, the euro of every new
// message and the error-marking lists.
#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/rehab_xml/tests/reha_dialog_test.h"
#include "dialogs/rehabilitation/zgr_kv1/frm_dialog.h"
#include "framework/dialog/listen.h"
#include "framework/message/mainform/tests/getippte_runde.h"
#include "framework/message/steuerelement_verweis.h"

namespace
{

using platform::automation::Variant;
using rehatest::segment;
namespace D = framework::dialog::kalVORITesDialog;
using rehatest::tags;

class ZGRKV1 : public rehatest::RehaDialogTest<zgr::frmDialog, Ui::frmDialog>
{
};

TEST_F(ZGRKV1, UnverändertGespeichertGibtDieSegmenteZurück)
{
    unverändertGespeichert({"ZGR_KV11", "ZGR_KV4"});
}

// Every box of the field map that the form shows, typed anew key by key, saved and opened
// again: each box of the form shows what it showed.
class ZGRKV1Runde : public messagetest::GetippteRunde<ZGRKV1>
{
};

TEST_F(ZGRKV1Runde, GetippteFelderBleibenBeimSpeichern)
{
    for (const char* variante : {"ZGR_KV11", "ZGR_KV4"}) {
        rundeOhneAbweichung(nachricht(variante), variante, 1);
    }
}

// At the insurer's: the messages of the health-insurance family on the case of the clerk's insurer.
class ZGRKV1Kasse : public rehatest::BeiKasse<ZGRKV1>
{
};

TEST_F(ZGRKV1Kasse, DieKasseSiehtIhreNachrichtenUndSpeichertSieUnverändert)
{
    alsKasseGespeichert({"ZGR_KV11", "ZGR_KV4"}, false);
}

TEST_F(ZGRKV1, GeändertGespeichertZeigtDenNeuenText)
{
    geändertGespeichert({"ZGR_KV11", "ZGR_KV4"});
}

// The first new message of the run starts with the euro; the next one has no currency chosen.
TEST_F(ZGRKV1, NurDieErsteNeueNachrichtBeginntMitDemEuro)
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

TEST_F(ZGRKV1, SegmenteNachVersionUndFeldern)
{
    öffnen(nachricht("ZGR_KV11"));
    ASSERT_TRUE(form);
    reiterBilder(QStringLiteral("zgr_kv1"));
    struct Fall
    {
        int version;
        const char* nachname;
        QString element12, element11LBS, element25LBS;
        bool lbs;
    } const fälle[] {{4, "", "INT", "", "", true},
        {5, "Spender", "", "", "", true},
        {6, "Spender", "", "Jr.", "", true},
        {7, "", "", "Jr.", "von", true}};
    for (const Fall& f : fälle) {
        // Only the first new message of the run starts with the euro; later the currency list
        // is back on its first entry.
        form->ObjektInitialisieren();
        EXPECT_EQ(ui->cmbAuswahl_4->ListIndex(), 0);
        D::ComboSchlüsselAuswählen(ui->cmbAuswahl_4, QStringLiteral("EUR"));
        form->modul.Version = qint16(f.version);
        ui->txtREC_5->setText(QStringLiteral("INT"));
        ui->txtLBS_0->setText(QString::fromUtf8(f.nachname));
        ui->txtLBS_1->setText(QStringLiteral("Sven"));
        ui->txtLBS_3->setText(QStringLiteral("Jr."));
        ui->txtLBS_5->setText(QStringLiteral("von"));
        const Variant s = form->FormfelderAuslesen();
        const QStringList rec = segment(s, QStringLiteral("REC"));
        ASSERT_EQ(rec.size(), 14);
        EXPECT_EQ(rec[12], f.element12) << f.version;
        EXPECT_EQ(rec[10], QStringLiteral("EUR"));
        const QStringList lbs = segment(s, QStringLiteral("LBS"));
        ASSERT_EQ(lbs.isEmpty(), !f.lbs);
        EXPECT_EQ(lbs[8], QStringLiteral("Sven"));
        EXPECT_EQ(lbs[11], f.element11LBS) << f.version;
        EXPECT_EQ(lbs[25], f.element25LBS) << f.version;
    }
    form->ObjektInitialisieren();
    EXPECT_FALSE(tags(form->FormfelderAuslesen()).contains(QStringLiteral("LBS")));
    using framework::message::SteuerelementAus;
    const Variant rec = form->SteuerElementeSegment(QStringLiteral("REC"));
    EXPECT_EQ(rec.asArray().at(0).asArray().at(1), Variant(1));
    EXPECT_EQ(SteuerelementAus(rec.asArray().at(2)), ui->txtAnzeigeDatum_2);
    EXPECT_EQ(SteuerelementAus(rec.asArray().at(10)), ui->txtREC_0);
    const Variant lbs = form->SteuerElementeSegment(QStringLiteral("LBS"));
    EXPECT_EQ(SteuerelementAus(lbs.asArray().at(1)), ui->txtLBS_0);
    EXPECT_EQ(SteuerelementAus(lbs.asArray().at(4)), ui->txtLBS_0);
}

} // namespace

namespace
{

class ZGRKV1Demo : public rehatest::RehaDemoTest<zgr::frmDialog, Ui::frmDialog>
{
};

TEST_P(ZGRKV1Demo, JedeNachrichtDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("ZGR_");
}

// The newest message as the clerk sees it on every tab, with the widest dates and entries.
TEST_P(ZGRKV1Demo, LängsteInhalteStehenUngeschnitten)
{
    längsteInhalteUngeschnitten({"ZGR\\_%"}, QStringLiteral("zgr_kv1"));
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(ZGRKV1Demo, LängsteWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"ZGR\\_%"}))
        längsteWerteBleibenBeimSpeichern({variante.constData()});
}

// Free texts as long as the catalogue allows, in lines of text, saved after "Ändern": every
// segment as stored.
TEST_P(ZGRKV1Demo, LängsteFreitexteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"ZGR\\_%"}))
        längsteFreitexteBleibenBeimSpeichern({variante.constData()});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it.
TEST_P(ZGRKV1Demo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"ZGR\\_%"}))
        unbekannteSchlüsselBleibenBeimSpeichern({variante.constData()});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(ZGRKV1Demo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"ZGR\\_%"}))
        unbekannteSchlüsselBleibenBeimZeilenÄndern({variante.constData()});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(ZGRKV1Demo, FormatWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"ZGR\\_%"}))
        formatWerteBleibenBeimSpeichern({variante.constData()});
}

INSTANTIATE_TEST_SUITE_P(Arten, ZGRKV1Demo, quarzeltest::demoArten, quarzeltest::demoArtName);

} // namespace
