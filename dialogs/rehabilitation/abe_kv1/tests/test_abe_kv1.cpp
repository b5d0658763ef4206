// SPDX-License-Identifier: GPL-3.0-or-later
// ABE_KV1 started headless against the stand-in's rehabilitation clinic demo: the facility's
// cancellations opened and read back unchanged and the ABS segment by family and version.
#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/abe_kv1/frm_dialog.h"
#include "dialogs/rehabilitation/rehab_xml/tests/reha_dialog_test.h"
#include "framework/dialog/listen.h"
#include "framework/message/mainform/tests/getippte_runde.h"
#include "framework/message/steuerelement_verweis.h"

namespace
{

using platform::automation::Variant;
using rehatest::segment;
using rehatest::tags;

class ABEKV1 : public rehatest::RehaDialogTest<abe::frmDialog, Ui::frmDialog>
{
};

TEST_F(ABEKV1, UnverändertGespeichertGibtDieSegmenteZurück)
{
    unverändertGespeichert({"ABE_KV11", "ABE_RV8", "ABE_KV8", "ABE_MV11"});
}

// Every box of the field map that the form shows, typed anew key by key, saved and opened
// again: each box of the form shows what it showed.
class ABEKV1Runde : public messagetest::GetippteRunde<ABEKV1>
{
};

TEST_F(ABEKV1Runde, GetippteFelderBleibenBeimSpeichern)
{
    for (const char* variante : {"ABE_KV11", "ABE_RV8", "ABE_KV8", "ABE_MV11"}) {
        rundeOhneAbweichung(nachricht(variante), variante, 1);
    }
}

// At the insurer's: the messages of the health-insurance family on the case of the clerk's insurer.
class ABEKV1Kasse : public rehatest::BeiKasse<ABEKV1>
{
};

TEST_F(ABEKV1Kasse, DieKasseSiehtIhreNachrichtenUndSpeichertSieUnverändert)
{
    alsKasseGespeichert({"ABE_KV11", "ABE_KV8"}, false);
}

TEST_F(ABEKV1, GeändertGespeichertZeigtDenNeuenText)
{
    geändertGespeichert({"ABE_KV11", "ABE_RV8", "ABE_KV8", "ABE_MV11"});
}

TEST_F(ABEKV1, AbsageNachFamilieUndVersion)
{
    öffnen(nachricht("ABE_KV11"));
    ASSERT_TRUE(form);
    EXPECT_EQ(
        ui->txtABS_3->Text(), QStringLiteral("Der Versicherte hat die Maßnahme abgesagt.\r\nEin neuer Termin folgt."));
    EXPECT_FALSE(ui->rtbText_1->isHidden());
    EXPECT_TRUE(ui->cmbAuswahl_5->isHidden());
    EXPECT_EQ(ui->cmbAuswahl_5->pos(), ui->rtbText_1->pos()) << "the two share one place";
    reiterBilder(QStringLiteral("abe_kv1"));
    struct Fall
    {
        bool rv;
        int version;
        QString element4, element5;
    } const fälle[] {{false, 8, "", ""}, {false, 9, "", "Text"}, {true, 8, "1", ""}, {true, 7, "", ""}};
    for (const Fall& f : fälle) {
        form->ObjektInitialisieren();
        form->modul.ArtRV = f.rv;
        form->modul.Version = f.version;
        framework::dialog::kalVORITesDialog::ComboSchlüsselAuswählen(ui->cmbAuswahl_5, QStringLiteral("1"));
        ui->rtbText_1->setText(QStringLiteral("Text"));
        ui->txtLBS_0->setText(QStringLiteral("Spender"));
        const Variant s = form->FormfelderAuslesen();
        const QStringList abs = segment(s, QStringLiteral("ABS"));
        ASSERT_EQ(abs.size(), 6);
        EXPECT_EQ(abs[4], f.element4) << f.rv << " " << f.version;
        EXPECT_EQ(abs[5], f.element5) << f.rv << " " << f.version;
        EXPECT_EQ(tags(s).contains(QStringLiteral("LBS")), !f.rv);
    }
    using framework::message::SteuerelementAus;
    const Variant liste = form->SteuerElementeSegment(QStringLiteral("ABS"));
    EXPECT_EQ(SteuerelementAus(liste.asArray().at(1)), ui->txtAnzeigeDatum_2);
    EXPECT_EQ(SteuerelementAus(liste.asArray().at(3)), ui->cmbAuswahl_5);
    EXPECT_EQ(liste.asArray().at(4), Variant(qint32(5)));
}

} // namespace

namespace
{

class ABEKV1Demo : public rehatest::RehaDemoTest<abe::frmDialog, Ui::frmDialog>
{
};

TEST_P(ABEKV1Demo, JedeNachrichtDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("ABE_");
}

// The newest message as the clerk sees it on every tab, with the widest dates and entries.
TEST_P(ABEKV1Demo, LängsteInhalteStehenUngeschnitten)
{
    längsteInhalteUngeschnitten({"ABE\\_%"}, QStringLiteral("abe_kv1"));
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(ABEKV1Demo, LängsteWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"ABE\\_%"}))
        längsteWerteBleibenBeimSpeichern({variante.constData()});
}

// Free texts as long as the catalogue allows, in lines of text, saved after "Ändern": every
// segment as stored.
TEST_P(ABEKV1Demo, LängsteFreitexteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"ABE\\_%"}))
        längsteFreitexteBleibenBeimSpeichern({variante.constData()});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it.
TEST_P(ABEKV1Demo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"ABE\\_%"}))
        unbekannteSchlüsselBleibenBeimSpeichern({variante.constData()});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(ABEKV1Demo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"ABE\\_%"}))
        unbekannteSchlüsselBleibenBeimZeilenÄndern({variante.constData()});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(ABEKV1Demo, FormatWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"ABE\\_%"}))
        formatWerteBleibenBeimSpeichern({variante.constData()});
}

INSTANTIATE_TEST_SUITE_P(Arten, ABEKV1Demo, quarzeltest::demoArten, quarzeltest::demoArtName);

} // namespace
