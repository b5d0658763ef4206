// SPDX-License-Identifier: GPL-3.0-or-later
// NRA_KV1 started headless against the stand-in's rehabilitation clinic demo: the assessments of
// two versions read back unchanged, the NRA segment by filled fields and its error marking.
#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/nra_kv1/frm_dialog.h"
#include "dialogs/rehabilitation/rehab_xml/tests/reha_dialog_test.h"
#include "framework/dialog/listen.h"
#include "framework/message/mainform/tests/getippte_runde.h"
#include "framework/message/steuerelement_verweis.h"

namespace
{

using platform::automation::Variant;
using rehatest::segment;
using rehatest::tags;

class NRAKV1 : public rehatest::RehaDialogTest<nra::frmDialog, Ui::frmDialog>
{
};

TEST_F(NRAKV1, UnverändertGespeichertGibtDieSegmenteZurück)
{
    unverändertGespeichert({"NRA_KV11", "NRA_KV7"});
}

// Every box of the field map that the form shows, typed anew key by key, saved and opened
// again: each box of the form shows what it showed.
class NRAKV1Runde : public messagetest::GetippteRunde<NRAKV1>
{
};

TEST_F(NRAKV1Runde, GetippteFelderBleibenBeimSpeichern)
{
    for (const char* variante : {"NRA_KV11", "NRA_KV7"}) {
        rundeOhneAbweichung(nachricht(variante), variante, 1);
    }
}

// At the insurer's: the messages of the health-insurance family on the case of the clerk's insurer.
class NRAKV1Kasse : public rehatest::BeiKasse<NRAKV1>
{
};

TEST_F(NRAKV1Kasse, DieKasseSiehtIhreNachrichtenUndSpeichertSieUnverändert)
{
    alsKasseGespeichert({"NRA_KV11", "NRA_KV7"}, false);
}

TEST_F(NRAKV1, GeändertGespeichertZeigtDenNeuenText)
{
    geändertGespeichert({"NRA_KV11", "NRA_KV7"});
}

TEST_F(NRAKV1, AssessmentImmerGeschriebenMitSchlüsselUndDatum)
{
    öffnen(nachricht("NRA_KV11"));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->modul.Version, 11);
    EXPECT_FALSE(ui->cmbAuswahl_4->Text().isEmpty());
    reiterBilder(QStringLiteral("nra_kv1"));
    struct Fall
    {
        QString prognose, datum;
        QStringList erwartet;
    } const fälle[] {
        {{}, {}, {"rxNRA", "NRA", "", "", "", ""}},
        {"2", {}, {"rxNRA", "NRA", "2", "", "", ""}},
        {{}, "03.02.2026", {"rxNRA", "NRA", "", "20260203", "", ""}},
        {"1", "1.3.2026", {"rxNRA", "NRA", "1", "20260301", "", ""}},
    };
    form->ObjektÖffnen();
    for (const Fall& f : fälle) {
        form->ObjektInitialisieren();
        framework::dialog::kalVORITesDialog::ComboSchlüsselAuswählen(ui->cmbAuswahl_4, f.prognose);
        ui->txtAnzeigeDatum_2->setText(f.datum);
        const Variant s = form->FormfelderAuslesen();
        EXPECT_EQ(segment(s, QStringLiteral("NRA")), f.erwartet) << f.prognose.toStdString() << f.datum.toStdString();
        EXPECT_EQ(tags(s).mid(0, 4), (QStringList {"KOP", "ADM", "VRS", "NRA"}));
    }
}

TEST_F(NRAKV1, FehlerImDatumMarkiertDieDatumsanzeige)
{
    öffnen(nachricht("NRA_KV7"));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->modul.Version, 7);
    using framework::message::SteuerelementAus;
    const Variant liste = form->SteuerElementeSegment(QStringLiteral("NRA"));
    ASSERT_EQ(liste.asArray().upperBound(), 2);
    EXPECT_EQ(SteuerelementAus(liste.asArray().at(1)), ui->cmbAuswahl_4);
    EXPECT_EQ(SteuerelementAus(liste.asArray().at(2)), ui->txtAnzeigeDatum_2);
    EXPECT_EQ(form->modul.NachrichtenVersionErmitteln(QStringLiteral("NRA_KV5")), 7)
        << "a stored lower version is shown as 7";
}

} // namespace

namespace
{

class NRAKV1Demo : public rehatest::RehaDemoTest<nra::frmDialog, Ui::frmDialog>
{
};

TEST_P(NRAKV1Demo, JedeNachrichtDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("NRA_");
}

// The newest message as the clerk sees it on every tab, with the widest dates and entries.
TEST_P(NRAKV1Demo, LängsteInhalteStehenUngeschnitten)
{
    längsteInhalteUngeschnitten({"NRA\\_%"}, QStringLiteral("nra_kv1"));
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(NRAKV1Demo, LängsteWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"NRA\\_%"}))
        längsteWerteBleibenBeimSpeichern({variante.constData()});
}

// Free texts as long as the catalogue allows, in lines of text, saved after "Ändern": every
// segment as stored.
TEST_P(NRAKV1Demo, LängsteFreitexteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"NRA\\_%"}))
        längsteFreitexteBleibenBeimSpeichern({variante.constData()});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it.
TEST_P(NRAKV1Demo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"NRA\\_%"}))
        unbekannteSchlüsselBleibenBeimSpeichern({variante.constData()});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(NRAKV1Demo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"NRA\\_%"}))
        unbekannteSchlüsselBleibenBeimZeilenÄndern({variante.constData()});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(NRAKV1Demo, FormatWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"NRA\\_%"}))
        formatWerteBleibenBeimSpeichern({variante.constData()});
}

INSTANTIATE_TEST_SUITE_P(Arten, NRAKV1Demo, quarzeltest::demoArten, quarzeltest::demoArtName);

} // namespace
