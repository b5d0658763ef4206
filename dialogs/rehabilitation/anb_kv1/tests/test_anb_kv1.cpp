// SPDX-License-Identifier: GPL-3.0-or-later
// ANB_KV1 headless against the stand-in's rehabilitation clinic demo: the enquiries with their
// children and diagnoses read back unchanged, the segments by version and fields, the children
// and their diagnoses through the editors, and no named person in the segments or the caption.
#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/anb_kv1/frm_dialog.h"
#include "dialogs/rehabilitation/rehab_xml/tests/reha_dialog_test.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/message/mainform/tests/getippte_runde.h"
#include "framework/message/steuerelement_verweis.h"
#include "platform/ui/testing/scripted_boxes.h"

namespace
{

using platform::automation::Variant;
using rehatest::flach;
using rehatest::segment;
using rehatest::tags;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;

class ANBKV1 : public rehatest::RehaDialogTest<anb::frmDialog, Ui::frmDialog>
{
protected:
    void kind(const char* jahr)
    {
        ui->txtKND_0->setText(QString::fromUtf8(jahr));
        ui->cmdKNDÜbernehmen->click();
    }
    void diagnose(const char* schlüssel)
    {
        ui->txtKNDDIA_0->setText(QString::fromUtf8(schlüssel));
        ui->cmdKNDDIAÜbernehmen->click();
    }
    /// The diagnoses of each child group of the read-out, as their keys ("D1,D2|E1").
    QString kinderDiagnosen()
    {
        QStringList l;
        const Variant s = form->FormfelderAuslesen();
        for (qint32 i = 1; i <= s.asArray().upperBound(); ++i) {
            const Variant& g = s.asArray().at(i);
            if (!g.isArray() || !g.asArray().at(0).isNull())
                continue;
            QStringList d;
            for (qint32 j = 2; j <= g.asArray().upperBound(); ++j)
                d << messagetest::segmentTexte(g.asArray().at(j)).value(2);
            l << d.join(QLatin1Char(','));
        }
        return l.join(QLatin1Char('|'));
    }
};

TEST_F(ANBKV1, UnverändertGespeichertGibtDieSegmenteZurück)
{
    unverändertGespeichert({"ANB_KV11", "ANB_KV10"});
}

// Every box of the field map that the form shows, typed anew key by key, saved and opened
// again: each box of the form shows what it showed.
class ANBKV1Runde : public messagetest::GetippteRunde<ANBKV1>
{
};

TEST_F(ANBKV1Runde, GetippteFelderBleibenBeimSpeichern)
{
    for (const char* variante : {"ANB_KV11", "ANB_KV10"}) {
        rundeOhneAbweichung(nachricht(variante), variante, 1);
    }
}

// At the insurer's: the messages of the health-insurance family on the case of the clerk's insurer.
class ANBKV1Kasse : public rehatest::BeiKasse<ANBKV1>
{
};

TEST_F(ANBKV1Kasse, DieKasseSiehtIhreNachrichtenUndSpeichertSieUnverändert)
{
    alsKasseGespeichert({"ANB_KV11", "ANB_KV10"}, true);
}

TEST_F(ANBKV1, GeändertGespeichertZeigtDenNeuenText)
{
    geändertGespeichert({"ANB_KV11", "ANB_KV10"});
}

TEST_F(ANBKV1, AnfrageMitKindernUndOhneNamen)
{
    öffnen(nachricht("ANB_KV11"));
    ASSERT_TRUE(form);
    EXPECT_EQ(ui->grdKND->Rows(), 3);
    EXPECT_EQ(ui->grdKND->TextMatrix(2, 0), QStringLiteral("2"));
    EXPECT_EQ(ui->grdKNDDIA->TextMatrix(2, 1), QStringLiteral("L20.9")) << "child 1's diagnoses shown";
    EXPECT_EQ(ui->grdKNDDIA->TextMatrix(2, 2), QStringLiteral("L20.8"));
    EXPECT_FALSE(form->windowTitle().contains(QStringLiteral(",")));
    for (const QString& s : flach(form->FormfelderAuslesen()))
        EXPECT_FALSE(s.startsWith(QStringLiteral("rxVRS_ALL")));
    EXPECT_EQ(form->SteuerElementeSegment(QStringLiteral("BPS")).asArray().upperBound(), 0);
    EXPECT_EQ(form->SteuerElementeSegment(QStringLiteral("KND")).asArray().upperBound(), 0);
    using framework::message::SteuerelementAus;
    const Variant dia = form->SteuerElementeSegment(QStringLiteral("DIA"));
    EXPECT_EQ(SteuerelementAus(dia.asArray().at(1)), ui->grdDIA);
    EXPECT_EQ(SteuerelementAus(dia.asArray().at(7)), ui->txtDIA_1);
    EXPECT_EQ(SteuerelementAus(form->SteuerElementeSegment(QStringLiteral("ANB")).asArray().at(1)), ui->cmbAuswahl_6);
    reiterBilder(QStringLiteral("anb_kv1"));
}

TEST_F(ANBKV1, SegmenteNachVersion)
{
    öffnen(nachricht("ANB_KV11"));
    ASSERT_TRUE(form);
    struct Fall
    {
        int version;
        int diagnosen;
        QString icd;
    } const fälle[] {{9, 0, ""}, {10, 1, "2026"}, {11, 1, "2026"}};
    for (const Fall& f : fälle) {
        form->ObjektInitialisieren();
        form->modul.Version = qint16(f.version);
        ui->txtADM_2->setText(QStringLiteral("2026"));
        ui->grdBPS->setTextMatrix(1, 2, QStringLiteral("  "));
        const Variant s = form->FormfelderAuslesen();
        EXPECT_EQ(tags(s).count(QStringLiteral("DIA")), f.diagnosen) << f.version;
        EXPECT_EQ(segment(s, QStringLiteral("ADM"))[4], f.icd) << f.version;
        EXPECT_FALSE(tags(s).contains(QStringLiteral("BPS"))) << "a row of blanks is no companion";
        EXPECT_FALSE(tags(s).contains(QStringLiteral("SAC")));
        EXPECT_EQ(segment(s, QStringLiteral("VRS"))[0], QStringLiteral("rxVRS_BEW"));
    }
}

// "Löschen" while an editor holds a value is refused with its message; a kind of companion chosen
// without taking it over does not hold the deletion (the choice is undone), a child's treatment
// chosen so does. Deleting the only row leaves the titles and one empty row.
TEST_F(ANBKV1, LöschenMitOffenerZeileWirdAbgewiesen)
{
    öffnen(nachricht("ANB_KV11"));
    ASSERT_TRUE(form);
    V::Bearbeitungsmodus = V::Ändern;
    form->ObjektInitialisieren();
    const QString offen = QStringLiteral("Sie haben noch eine Tabellenzeile im Änderungszugriff!");
    ui->txtBPS_1->setText(QStringLiteral("1980"));
    ui->cmdBPSÜbernehmen->click();
    ASSERT_EQ(ui->grdBPS->TextMatrix(1, 2), QStringLiteral("1980"));
    ui->cmbAuswahl_9->setListIndex(1);
    boxen.clear();
    ui->grdBPS->setRow(1);
    ui->cmdBPSLöschen->click();
    EXPECT_TRUE(boxen.isEmpty()) << boxen.join(u'|').toStdString();
    EXPECT_EQ(ui->grdBPS->Rows(), 2);
    EXPECT_EQ(ui->grdBPS->TextMatrix(1, 2), QString());
    EXPECT_EQ(ui->grdBPS->TextMatrix(0, 1), QStringLiteral("Art"));

    kind("2015");
    ui->cmbAuswahl_11->setListIndex(1);
    boxen.clear();
    platform::ui::testing::expectMsgBox(platform::ui::MsgBoxResult::OK, offen);
    ui->grdKND->setRow(1);
    ui->cmdKNDLöschen->click();
    EXPECT_EQ(boxen, QStringList {offen});
    EXPECT_EQ(ui->grdKND->TextMatrix(1, 1), QStringLiteral("2015"));

    ui->txtDIA_1->setText(QStringLiteral("E11"));
    boxen.clear();
    platform::ui::testing::expectMsgBox(platform::ui::MsgBoxResult::OK, offen);
    ui->cmdDIALöschen->click();
    EXPECT_EQ(boxen, QStringList {offen});
    V::Bearbeitungsmodus = V::Anzeigen;
}

TEST_F(ANBKV1, KinderBehaltenIhreDiagnosen)
{
    öffnen(nachricht("ANB_KV11"));
    ASSERT_TRUE(form);
    V::Bearbeitungsmodus = V::Ändern;
    form->ObjektInitialisieren();
    // Two diagnoses before any child go with the first child.
    diagnose("D1");
    diagnose("D2");
    kind("2015");
    kind("2017");
    EXPECT_EQ(ui->grdKNDDIA->TextMatrix(1, 1), QString()) << "a new child starts with an empty grid";
    diagnose("E1");
    EXPECT_EQ(kinderDiagnosen(), QStringLiteral("D1,D2|E1"));
    // Changing child 2's birth year keeps its diagnoses.
    ui->grdKND->setRow(2);
    ui->cmdKNDÄndern->click();
    ui->txtKND_0->setText(QStringLiteral("2018"));
    ui->cmdKNDÜbernehmen->click();
    EXPECT_EQ(kinderDiagnosen(), QStringLiteral("D1,D2|E1"));
    // Deleting child 1 takes its diagnoses along; child 2 keeps its own.
    ui->grdKND->setRow(1);
    ui->grdKND->setSelStartRow(1);
    ui->cmdKNDLöschen->click();
    EXPECT_EQ(kinderDiagnosen(), QStringLiteral("E1"));
    EXPECT_EQ(ui->grdKND->TextMatrix(1, 1), QStringLiteral("2018"));
}

} // namespace

namespace
{

class ANBKV1Demo : public rehatest::RehaDemoTest<anb::frmDialog, Ui::frmDialog>
{
};

TEST_P(ANBKV1Demo, JedeNachrichtDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("ANB_");
}

// The newest message as the clerk sees it on every tab, with the widest dates and entries.
TEST_P(ANBKV1Demo, LängsteInhalteStehenUngeschnitten)
{
    längsteInhalteUngeschnitten({"ANB\\_%"}, QStringLiteral("anb_kv1"));
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(ANBKV1Demo, LängsteWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"ANB\\_%"}))
        längsteWerteBleibenBeimSpeichern({variante.constData()});
}

// Free texts as long as the catalogue allows, in lines of text, saved after "Ändern": every
// segment as stored.
TEST_P(ANBKV1Demo, LängsteFreitexteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"ANB\\_%"}))
        längsteFreitexteBleibenBeimSpeichern({variante.constData()});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it.
TEST_P(ANBKV1Demo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"ANB\\_%"}))
        unbekannteSchlüsselBleibenBeimSpeichern({variante.constData()});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(ANBKV1Demo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"ANB\\_%"}))
        unbekannteSchlüsselBleibenBeimZeilenÄndern({variante.constData()});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(ANBKV1Demo, FormatWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"ANB\\_%"}))
        formatWerteBleibenBeimSpeichern({variante.constData()});
}

INSTANTIATE_TEST_SUITE_P(Arten, ANBKV1Demo, quarzeltest::demoArten, quarzeltest::demoArtName);

} // namespace
