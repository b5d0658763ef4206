// SPDX-License-Identifier: GPL-3.0-or-later
// CSW_RV1 started headless against the stand-in's rehabilitation clinic demo: the checklists of
// two versions read back unchanged, SAC only when filled, CSW always, the error marking and the
// year of birth of the latest occupancy enquiry.
#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/csw_rv1/frm_dialog.h"
#include "dialogs/rehabilitation/rehab_xml/rehax_intern.h"
#include "dialogs/rehabilitation/rehab_xml/tests/reha_dialog_test.h"
#include "framework/dialog/listen.h"
#include "framework/message/mainform/tests/getippte_runde.h"
#include "framework/message/steuerelement_verweis.h"
#include "platform/ui/text_box.h"

namespace
{

using platform::automation::Variant;
using rehatest::segment;
using rehatest::tags;

class CSWRV1 : public rehatest::RehaDialogTest<csw::frmDialog, Ui::frmDialog>
{
};

TEST_F(CSWRV1, UnverändertGespeichertGibtDieSegmenteZurück)
{
    unverändertGespeichert({"CSW_RV11", "CSW_RV10"});
}

// Every box of the field map that the form shows, typed anew key by key, saved and opened
// again: each box of the form shows what it showed.
class CSWRV1Runde : public messagetest::GetippteRunde<CSWRV1>
{
};

TEST_F(CSWRV1Runde, GetippteFelderBleibenBeimSpeichern)
{
    for (const char* variante : {"CSW_RV11", "CSW_RV10"}) {
        rundeOhneAbweichung(nachricht(variante), variante, 1);
    }
}

TEST_F(CSWRV1, GeändertGespeichertZeigtDenNeuenText)
{
    geändertGespeichert({"CSW_RV11", "CSW_RV10"});
}

TEST_F(CSWRV1, LeereChecklisteUndSachbearbeiter)
{
    öffnen(nachricht("CSW_RV11"));
    ASSERT_TRUE(form);
    EXPECT_EQ(ui->rtbText_4->Text(), QStringLiteral("Arbeitgeber hat abgelehnt.\r\nNeuer Versuch geplant."));
    reiterBilder(QStringLiteral("csw_rv1"));
    struct Fall
    {
        int sacBox; // -1: none filled
        bool sac;
    } const fälle[] {{-1, false}, {0, true}, {1, true}, {2, true}, {3, true}};
    for (const Fall& f : fälle) {
        form->ObjektInitialisieren();
        for (int v : {10, 11}) {
            form->modul.Version = qint16(v);
            if (f.sacBox >= 0)
                qobject_cast<platform::ui::TextBox*>(
                    rehax::intern::steuerelement(form, QStringLiteral("txtSAC"), f.sacBox))
                    ->setText(QStringLiteral("x"));
            const Variant s = form->FormfelderAuslesen();
            EXPECT_EQ(tags(s).contains(QStringLiteral("SAC")), f.sac) << f.sacBox << " " << v;
            const QStringList c = segment(s, QStringLiteral("CSW"));
            ASSERT_EQ(c.size(), 18);
            if (f.sacBox < 0) {
                for (int i = 2; i <= 17; ++i)
                    EXPECT_TRUE(c[i].isEmpty()) << i;
            }
        }
    }
    using framework::message::SteuerelementAus;
    const Variant liste = form->SteuerElementeSegment(QStringLiteral("CSW"));
    EXPECT_EQ(SteuerelementAus(liste.asArray().at(1)), ui->txtAnzeigeDatum_2);
    EXPECT_EQ(SteuerelementAus(liste.asArray().at(5)), ui->rtbText_1);
    EXPECT_EQ(SteuerelementAus(liste.asArray().at(14)), ui->cmbAuswahl_11);
    EXPECT_EQ(liste.asArray().upperBound(), 14) << "elements 16 and 17 mark nothing";
    EXPECT_EQ(ui->docFrame->Caption(), QStringLiteral("Dokumenten Ablage"));
}

TEST_F(CSWRV1, GeburtsjahrAusDerLetztenBelegungsanfrage)
{
    öffnen(nachricht("CSW_RV11"));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->AnfrageVersichertenLesen(), QStringLiteral("1962"));
    const qint32 kh = form->modul.FallNrKH;
    // Without an insurer case the case's latest one is taken.
    form->modul.FallNrKK = 0;
    EXPECT_EQ(form->AnfrageVersichertenLesen(), QStringLiteral("1962"));
    EXPECT_GT(form->modul.FallNrKK, 0);
    form->modul.FallNrKH = 0;
    form->modul.FallNrKK = 0;
    EXPECT_EQ(form->AnfrageVersichertenLesen(), QString()) << "no case";
    form->modul.FallNrKH = kh + 100000;
    EXPECT_EQ(form->AnfrageVersichertenLesen(), QString()) << "a case without an insurer case";
}

} // namespace

namespace
{

class CSWRV1Demo : public rehatest::RehaDemoTest<csw::frmDialog, Ui::frmDialog>
{
};

TEST_P(CSWRV1Demo, JedeNachrichtDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("CSW_");
}

// The newest message as the clerk sees it on every tab, with the widest dates and entries.
TEST_P(CSWRV1Demo, LängsteInhalteStehenUngeschnitten)
{
    längsteInhalteUngeschnitten({"CSW\\_%"}, QStringLiteral("csw_rv1"));
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(CSWRV1Demo, LängsteWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"CSW\\_%"}))
        längsteWerteBleibenBeimSpeichern({variante.constData()});
}

// Free texts as long as the catalogue allows, in lines of text, saved after "Ändern": every
// segment as stored.
TEST_P(CSWRV1Demo, LängsteFreitexteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"CSW\\_%"}))
        längsteFreitexteBleibenBeimSpeichern({variante.constData()});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it.
TEST_P(CSWRV1Demo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"CSW\\_%"}))
        unbekannteSchlüsselBleibenBeimSpeichern({variante.constData()});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(CSWRV1Demo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"CSW\\_%"}))
        unbekannteSchlüsselBleibenBeimZeilenÄndern({variante.constData()});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(CSWRV1Demo, FormatWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"CSW\\_%"}))
        formatWerteBleibenBeimSpeichern({variante.constData()});
}

INSTANTIATE_TEST_SUITE_P(Arten, CSWRV1Demo, quarzeltest::demoArten, quarzeltest::demoArtName);

} // namespace
