// SPDX-License-Identifier: GPL-3.0-or-later
// AAB_KV1 and the pseudonymised module build headless against the stand-in's rehabilitation
// clinic demo: the answers read back unchanged, the AAB segment by its fields, the birth year of
// the newest enquiry, and no named insured person in the segments, the caption or the prefix.
#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/aab_kv1/frm_dialog.h"
#include "dialogs/rehabilitation/rehab_xml/rehax_intern.h"
#include "dialogs/rehabilitation/rehab_xml/tests/reha_dialog_test.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/mainform/tests/getippte_runde.h"
#include "framework/message/steuerelement_verweis.h"
#include "platform/automation/safe_array.h"

namespace
{

using platform::automation::SafeArray;
using platform::automation::Variant;
using rehatest::flach;
using rehatest::segment;
using rehatest::tags;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;

class AABKV1 : public rehatest::RehaDialogTest<aab::frmDialog, Ui::frmDialog>
{
};

TEST_F(AABKV1, UnverändertGespeichertGibtDieSegmenteZurück)
{
    unverändertGespeichert({"AAB_KV11", "AAB_KV9"});
}

// Every box of the field map that the form shows, typed anew key by key, saved and opened
// again: each box of the form shows what it showed.
class AABKV1Runde : public messagetest::GetippteRunde<AABKV1>
{
};

TEST_F(AABKV1Runde, GetippteFelderBleibenBeimSpeichern)
{
    for (const char* variante : {"AAB_KV11", "AAB_KV9"}) {
        rundeOhneAbweichung(nachricht(variante), variante, 1);
    }
}

// At the insurer's: the messages of the health-insurance family on the case of the clerk's insurer.
class AABKV1Kasse : public rehatest::BeiKasse<AABKV1>
{
};

TEST_F(AABKV1Kasse, DieKasseSiehtIhreNachrichtenUndSpeichertSieUnverändert)
{
    alsKasseGespeichert({"AAB_KV11", "AAB_KV9"}, false);
}

TEST_F(AABKV1, GeändertGespeichertZeigtDenNeuenText)
{
    geändertGespeichert({"AAB_KV11", "AAB_KV9"});
}

TEST_F(AABKV1, AntwortOhneNamenImTitelUndImPräfix)
{
    öffnen(nachricht("AAB_KV11"));
    ASSERT_TRUE(form);
    EXPECT_EQ(ui->txtVRS_0->Text(), QStringLiteral("1962"));
    EXPECT_EQ(ui->rtbText_1->toPlainText(), QStringLiteral("Nur Einzelzimmer.\nBegleitperson möglich."));
    ui->txtVRS_1->setText(QStringLiteral("Name"));
    form->modul.VersionAnzeigen(QStringLiteral("Antwort Anfrage Belegung"));
    EXPECT_EQ(
        form->windowTitle(), QStringLiteral("Antwort Anfrage Belegung (AAB_KV11) - Fall: RX-KV-1 - im Tessaro Server"));
    EXPECT_FALSE(form->AnhangDateiNamePräfix().contains(QStringLiteral("1962")));
    EXPECT_FALSE(form->AnhangDateiNamePräfix().contains(QStringLiteral(",")));
    for (const QString& s : flach(form->FormfelderAuslesen()))
        EXPECT_FALSE(s.startsWith(QStringLiteral("rxVRS_ALL"))) << s.toStdString();
    using framework::message::SteuerelementAus;
    const Variant aab = form->SteuerElementeSegment(QStringLiteral("AAB"));
    EXPECT_EQ(aab.asArray().at(0).asArray().at(1), Variant(1));
    EXPECT_EQ(SteuerelementAus(aab.asArray().at(1)), ui->cmbAuswahl_6);
    EXPECT_EQ(SteuerelementAus(aab.asArray().at(2)), ui->rtbText_1);
    EXPECT_EQ(SteuerelementAus(aab.asArray().at(3)), ui->txtAnzeigeDatum_1);
    const Variant vrs = form->SteuerElementeSegment(QStringLiteral("VRS"));
    EXPECT_EQ(SteuerelementAus(vrs.asArray().at(29)), ui->txtVRS_0);
    EXPECT_EQ(SteuerelementAus(vrs.asArray().at(15)), ui->cmbAuswahl_4);
    // The contact person's list has the enquiry's clerk layout: elements up to 23.
    const Variant sac = form->SteuerElementeSegment(QStringLiteral("SAC"));
    EXPECT_EQ(sac.asArray().upperBound(), 23);
    EXPECT_EQ(SteuerelementAus(sac.asArray().at(1)), ui->txtSAC_0);
    EXPECT_EQ(SteuerelementAus(sac.asArray().at(20)), ui->txtSAC_3);
    reiterBilder(QStringLiteral("aab_kv1"));
}

TEST_F(AABKV1, AntwortSegmentNachSeinenFeldern)
{
    öffnen(nachricht("AAB_KV11"));
    ASSERT_TRUE(form);
    form->ObjektInitialisieren();
    D::ComboSchlüsselAuswählen(ui->cmbAuswahl_6, QStringLiteral("1"));
    const Variant s = form->FormfelderAuslesen();
    EXPECT_EQ(tags(s), QStringList({"KOP", "ADM", "VRS", "AAB"})) << "no contact while it is empty";
    EXPECT_EQ(segment(s, QStringLiteral("AAB")).mid(2), QStringList({"1", "", ""}));
    EXPECT_EQ(segment(s, QStringLiteral("ADM"))[4], QString()) << "element 4 is never written";
    EXPECT_EQ(segment(s, QStringLiteral("VRS"))[0], QStringLiteral("rxVRS_BEW"));
}

TEST_F(AABKV1, GeburtsjahrAusDerNeuestenAnfrage)
{
    öffnen(nachricht("AAB_KV11"));
    ASSERT_TRUE(form);
    const Variant fall = gelesen(nachricht("AAB_KV11"), "FallNr");
    const Variant fallKK = gelesen(nachricht("AAB_KV11"), "FallNrKK");
    EXPECT_EQ(rehax::AnfrageGeburtsjahr(rehax::intern::alsText(fall).toInt(), rehax::intern::alsText(fallKK).toInt()),
        QStringLiteral("1962"));
    EXPECT_EQ(rehax::AnfrageGeburtsjahr(999999, 999999), QString());
    // The case data: the insurance numbers stay empty, the person comes from the case.
    SafeArray werte(0, 35);
    for (int i = 1; i <= 35; ++i)
        werte.set(i, Variant(QString()));
    werte.set(10, Variant(QStringLiteral("R123456789")));
    werte.set(17, Variant(QStringLiteral("19700101")));
    werte.set(31, Variant(QStringLiteral("w")));
    werte.set(32, Variant(QStringLiteral("97688")));
    form->modul.FallNrKH = rehax::intern::alsText(fall).toInt();
    form->modul.FallNrKK = rehax::intern::alsText(fallKK).toInt();
    form->FalldatenEintragen(Variant(std::move(werte)));
    EXPECT_EQ(ui->txtKOP_8->Text(), QString());
    EXPECT_EQ(ui->txtVRS_0->Text(), QStringLiteral("1962"));
    EXPECT_EQ(ui->txtVRS_2->Text(), QStringLiteral("97688"));
    EXPECT_TRUE(ui->cmbAuswahl_4->currentText().startsWith(QStringLiteral("w")));
}

} // namespace

namespace
{

class AABKV1Demo : public rehatest::RehaDemoTest<aab::frmDialog, Ui::frmDialog>
{
};

TEST_P(AABKV1Demo, JedeNachrichtDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("AAB_");
}

// The newest message as the clerk sees it on every tab, with the widest dates and entries.
TEST_P(AABKV1Demo, LängsteInhalteStehenUngeschnitten)
{
    längsteInhalteUngeschnitten({"AAB\\_%"}, QStringLiteral("aab_kv1"));
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(AABKV1Demo, LängsteWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"AAB\\_%"}))
        längsteWerteBleibenBeimSpeichern({variante.constData()});
}

// Free texts as long as the catalogue allows, in lines of text, saved after "Ändern": every
// segment as stored.
TEST_P(AABKV1Demo, LängsteFreitexteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"AAB\\_%"}))
        längsteFreitexteBleibenBeimSpeichern({variante.constData()});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it.
TEST_P(AABKV1Demo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"AAB\\_%"}))
        unbekannteSchlüsselBleibenBeimSpeichern({variante.constData()});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(AABKV1Demo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"AAB\\_%"}))
        unbekannteSchlüsselBleibenBeimZeilenÄndern({variante.constData()});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(AABKV1Demo, FormatWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"AAB\\_%"}))
        formatWerteBleibenBeimSpeichern({variante.constData()});
}

INSTANTIATE_TEST_SUITE_P(Arten, AABKV1Demo, quarzeltest::demoArten, quarzeltest::demoArtName);

} // namespace
