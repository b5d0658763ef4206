// SPDX-License-Identifier: GPL-3.0-or-later
// MWE_RV1 headless against the stand-in's rehabilitation clinic demo: the changes read back
// unchanged, the DIA segment by its fields and the ICD version that follows the diagnosis.
#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/mwe_rv1/frm_dialog.h"
#include "dialogs/rehabilitation/rehab_xml/tests/reha_dialog_test.h"
#include "framework/dialog/listen.h"
#include "framework/message/mainform/tests/getippte_runde.h"
#include "framework/message/steuerelement_verweis.h"

namespace
{

using platform::automation::Variant;
using rehatest::segment;
using rehatest::tags;
namespace D = framework::dialog::kalVORITesDialog;

class MWERV1 : public rehatest::RehaDialogTest<mwe::frmDialog, Ui::frmDialog>
{
};

TEST_F(MWERV1, UnverändertGespeichertGibtDieSegmenteZurück)
{
    unverändertGespeichert({"MWE_RV11", "MWE_RV8"});
}

// Every box of the field map that the form shows, typed anew key by key, saved and opened
// again: each box of the form shows what it showed.
class MWERV1Runde : public messagetest::GetippteRunde<MWERV1>
{
};

TEST_F(MWERV1Runde, GetippteFelderBleibenBeimSpeichern)
{
    for (const char* variante : {"MWE_RV11", "MWE_RV8"}) {
        rundeOhneAbweichung(nachricht(variante), variante, 1);
    }
}

TEST_F(MWERV1, GeändertGespeichertZeigtDenNeuenText)
{
    geändertGespeichert({"MWE_RV11", "MWE_RV8"});
}

TEST_F(MWERV1, DiagnoseUndICDVersion)
{
    öffnen(nachricht("MWE_RV11"));
    ASSERT_TRUE(form);
    reiterBilder(QStringLiteral("mwe_rv1"));
    form->ObjektInitialisieren();
    EXPECT_FALSE(tags(form->FormfelderAuslesen()).contains(QStringLiteral("DIA")));
    D::ComboSchlüsselAuswählen(ui->cmbAuswahl_8, QStringLiteral("B"));
    const QStringList dia = segment(form->FormfelderAuslesen(), QStringLiteral("DIA"));
    ASSERT_FALSE(dia.isEmpty()) << "a side chosen is a value";
    EXPECT_EQ(dia.mid(2, 3), QStringList({"", "B", ""}));
    ui->txtADM_2->setText(QStringLiteral("10"));
    ui->txtDIA_0->setText(QStringLiteral("M54.5"));
    ui->txtDIA_0->setText(QString());
    EXPECT_EQ(ui->txtADM_2->Text(), QString());
    ui->txtDIA_0->setText(QStringLiteral("M"));
    EXPECT_EQ(ui->txtADM_2->Text(), QStringLiteral("10"));
    using framework::message::SteuerelementAus;
    const Variant mwe = form->SteuerElementeSegment(QStringLiteral("MWE"));
    EXPECT_EQ(SteuerelementAus(mwe.asArray().at(1)), ui->cmbAuswahl_5);
    EXPECT_EQ(SteuerelementAus(mwe.asArray().at(5)), ui->txtAnzeigeDatum_2);
}

} // namespace

namespace
{

class MWERV1Demo : public rehatest::RehaDemoTest<mwe::frmDialog, Ui::frmDialog>
{
};

TEST_P(MWERV1Demo, JedeNachrichtDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("MWE_");
}

// The newest message as the clerk sees it on every tab, with the widest dates and entries.
TEST_P(MWERV1Demo, LängsteInhalteStehenUngeschnitten)
{
    längsteInhalteUngeschnitten({"MWE\\_%"}, QStringLiteral("mwe_rv1"));
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(MWERV1Demo, LängsteWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"MWE\\_%"}))
        längsteWerteBleibenBeimSpeichern({variante.constData()});
}

// Free texts as long as the catalogue allows, in lines of text, saved after "Ändern": every
// segment as stored.
TEST_P(MWERV1Demo, LängsteFreitexteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"MWE\\_%"}))
        längsteFreitexteBleibenBeimSpeichern({variante.constData()});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it.
TEST_P(MWERV1Demo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"MWE\\_%"}))
        unbekannteSchlüsselBleibenBeimSpeichern({variante.constData()});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(MWERV1Demo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"MWE\\_%"}))
        unbekannteSchlüsselBleibenBeimZeilenÄndern({variante.constData()});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(MWERV1Demo, FormatWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"MWE\\_%"}))
        formatWerteBleibenBeimSpeichern({variante.constData()});
}

INSTANTIATE_TEST_SUITE_P(Arten, MWERV1Demo, quarzeltest::demoArten, quarzeltest::demoArtName);

} // namespace
