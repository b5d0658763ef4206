// SPDX-License-Identifier: GPL-3.0-or-later
// ABK_RV1 started headless against the stand-in's rehabilitation clinic demo: the payer's
// cancellations opened and read back unchanged, the ABS segment by family and version and the
// raise of a health insurer's cancellation to version 8, told before it is saved.
#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/abk_rv1/frm_dialog.h"
#include "dialogs/rehabilitation/rehab_xml/tests/reha_dialog_test.h"
#include "framework/dialog/listen.h"
#include "framework/message/mainform/tests/getippte_runde.h"
#include "framework/message/steuerelement_verweis.h"

namespace
{

using platform::automation::Variant;
using rehatest::segment;

class ABKRV1 : public rehatest::RehaDialogTest<abk::frmDialog, Ui::frmDialog>
{
};

TEST_F(ABKRV1, UnverändertGespeichertGibtDieSegmenteZurück)
{
    unverändertGespeichert({"ABK_KV8", "ABK_RV8"});
}

// Every box of the field map that the form shows, typed anew key by key, saved and opened
// again: each box of the form shows what it showed.
class ABKRV1Runde : public messagetest::GetippteRunde<ABKRV1>
{
};

TEST_F(ABKRV1Runde, GetippteFelderBleibenBeimSpeichern)
{
    for (const char* variante : {"ABK_KV8", "ABK_RV8"}) {
        rundeOhneAbweichung(nachricht(variante), variante, 1);
    }
}

// At the insurer's: the messages of the health-insurance family on the case of the clerk's insurer.
class ABKRV1Kasse : public rehatest::BeiKasse<ABKRV1>
{
};

TEST_F(ABKRV1Kasse, DieKasseSiehtIhreNachrichtenUndSpeichertSieUnverändert)
{
    alsKasseGespeichert({"ABK_KV8"}, true);
}

TEST_F(ABKRV1, GeändertGespeichertZeigtDenNeuenText)
{
    geändertGespeichert({"ABK_KV8", "ABK_RV8"});
}

TEST_F(ABKRV1, AbsageNachFamilie)
{
    öffnen(nachricht("ABK_RV8"));
    ASSERT_TRUE(form);
    EXPECT_FALSE(ui->cmbAuswahl_4->isHidden());
    EXPECT_TRUE(ui->cmbAuswahl_5->isHidden());
    reiterBilder(QStringLiteral("abk_rv1"));
    struct Fall
    {
        bool rv;
        int version;
        QString element3, element4;
    } const fälle[] {{false, 8, "2", ""}, {true, 8, "", "1"}, {true, 7, "", ""}};
    for (const Fall& f : fälle) {
        form->ObjektInitialisieren();
        form->modul.ArtRV = f.rv;
        form->modul.Version = f.version;
        framework::dialog::kalVORITesDialog::ComboSchlüsselAuswählen(ui->cmbAuswahl_4, QStringLiteral("1"));
        framework::dialog::kalVORITesDialog::ComboSchlüsselAuswählen(ui->cmbAuswahl_5, QStringLiteral("2"));
        const QStringList abs = segment(form->FormfelderAuslesen(), QStringLiteral("ABS"));
        EXPECT_EQ(abs.value(3), f.element3) << f.rv << " " << f.version;
        EXPECT_EQ(abs.value(4), f.element4) << f.rv << " " << f.version;
    }
    using framework::message::SteuerelementAus;
    const Variant liste = form->SteuerElementeSegment(QStringLiteral("ABS"));
    EXPECT_EQ(liste.asArray().at(2), Variant(qint32(3))) << "an error on the reason marks no control";
    EXPECT_EQ(SteuerelementAus(liste.asArray().at(3)), ui->cmbAuswahl_4);
    EXPECT_EQ(form->SteuerElementeSegment(QStringLiteral("LBS")).asArray().upperBound(), 0);
}

TEST_F(ABKRV1, KVVersion7WirdVorDemSpeichernAngehobenUndGesagt)
{
    öffnen(nachricht("ABK_KV7"));
    ASSERT_TRUE(form);
    form->modul.Version = 7;
    boxen.clear();
    platform::ui::testing::expectMsgBox(platform::ui::MsgBoxResult::OK, QStringLiteral("Formatversion 8"));
    form->RehaPflichtfelderPrüfen();
    ASSERT_FALSE(boxen.isEmpty());
    EXPECT_TRUE(boxen[0].contains(QStringLiteral("Formatversion 8")));
    EXPECT_EQ(form->modul.Version, 8);
    EXPECT_EQ(ui->scrVersion->Value(), 8);
}

} // namespace

namespace
{

class ABKRV1Demo : public rehatest::RehaDemoTest<abk::frmDialog, Ui::frmDialog>
{
};

TEST_P(ABKRV1Demo, JedeNachrichtDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("ABK_");
}

// The newest message as the clerk sees it on every tab, with the widest dates and entries.
TEST_P(ABKRV1Demo, LängsteInhalteStehenUngeschnitten)
{
    längsteInhalteUngeschnitten({"ABK\\_%"}, QStringLiteral("abk_rv1"));
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(ABKRV1Demo, LängsteWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"ABK\\_%"}))
        längsteWerteBleibenBeimSpeichern({variante.constData()});
}

// Free texts as long as the catalogue allows, in lines of text, saved after "Ändern": every
// segment as stored.
TEST_P(ABKRV1Demo, LängsteFreitexteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"ABK\\_%"}))
        längsteFreitexteBleibenBeimSpeichern({variante.constData()});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it.
TEST_P(ABKRV1Demo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"ABK\\_%"}))
        unbekannteSchlüsselBleibenBeimSpeichern({variante.constData()});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(ABKRV1Demo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"ABK\\_%"}))
        unbekannteSchlüsselBleibenBeimZeilenÄndern({variante.constData()});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(ABKRV1Demo, FormatWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"ABK\\_%"}))
        formatWerteBleibenBeimSpeichern({variante.constData()});
}

INSTANTIATE_TEST_SUITE_P(Arten, ABKRV1Demo, quarzeltest::demoArten, quarzeltest::demoArtName);

} // namespace
