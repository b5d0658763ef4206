// SPDX-License-Identifier: GPL-3.0-or-later
// AAV_KV1 started headless against the stand-in's rehabilitation clinic demo: the answers of
// both families opened and read back unchanged, tied to their requests by the document ids, the
// three layouts of VER, the therapies, the row editors and the mandatory fields.
#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/aav_kv1/frm_dialog.h"
#include "dialogs/rehabilitation/rehab_xml/rehax_intern.h"
#include "dialogs/rehabilitation/rehab_xml/tests/reha_dialog_test.h"
#include "framework/dialog/listen.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/mainform/tests/getippte_runde.h"
#include "framework/message/steuerelement_verweis.h"

namespace
{

using platform::automation::Variant;
using rehatest::segment;
using rehatest::tags;
namespace N = framework::message::KALVORITesDialogNachricht;

class AAVKV1 : public rehatest::RehaDialogTest<aav::frmDialog, Ui::frmDialog>
{
protected:
    void leer(bool rv, int version)
    {
        form->ObjektInitialisieren();
        form->modul.ArtRV = rv;
        form->modul.Version = version;
    }
    static void schlüssel(platform::ui::ComboBox* c, const char* wert)
    {
        framework::dialog::kalVORITesDialog::ComboSchlüsselAuswählen(c, QString::fromUtf8(wert));
    }
};

TEST_F(AAVKV1, UnverändertGespeichertGibtDieSegmenteZurück)
{
    unverändertGespeichert({"AAV_KV11", "AAV_RV7", "AAV_KV4"});
}

// Every box of the field map that the form shows, typed anew key by key, saved and opened
// again: each box of the form shows what it showed.
class AAVKV1Runde : public messagetest::GetippteRunde<AAVKV1>
{
};

TEST_F(AAVKV1Runde, GetippteFelderBleibenBeimSpeichern)
{
    for (const char* variante : {"AAV_KV11", "AAV_RV7", "AAV_KV4"}) {
        rundeOhneAbweichung(nachricht(variante), variante, 1);
    }
}

// At the insurer's: the messages of the health-insurance family on the case of the clerk's insurer.
class AAVKV1Kasse : public rehatest::BeiKasse<AAVKV1>
{
};

TEST_F(AAVKV1Kasse, DieKasseSiehtIhreNachrichtenUndSpeichertSieUnverändert)
{
    alsKasseGespeichert({"AAV_KV11", "AAV_KV4"}, true);
}

TEST_F(AAVKV1, GeändertGespeichertZeigtDenNeuenText)
{
    geändertGespeichert({"AAV_KV11", "AAV_RV7", "AAV_KV4"});
}

TEST_F(AAVKV1, AntwortZeigtIhreFelderUndNenntDenAntrag)
{
    öffnen(nachricht("ATV_KV11"));
    const QString antrag = segment(N::Kopf.Segmente, QStringLiteral("DID")).value(2);
    const qint32 fall = N::Kopf.FallNr;
    this->schließen();
    öffnen(nachricht("AAV_KV11"));
    ASSERT_TRUE(form);
    EXPECT_EQ(N::Kopf.FallNr, fall) << "the answer lies on the case of its request";
    EXPECT_EQ(ui->txtDokID_2->Text(), antrag);
    EXPECT_EQ(ui->txtVER_1->Text(), QStringLiteral("Verlängerung bewilligt.\r\nBitte Entlassungsbericht nachreichen."));
    EXPECT_EQ(ui->txtVER_3->Text(), QStringLiteral("5"));
    EXPECT_EQ(ui->txtVER_14->Text(), QStringLiteral("10"));
    EXPECT_EQ(ui->grdBPS->TextMatrix(1, 7), QStringLiteral("1"));
    EXPECT_EQ(ui->grdKND->Rows(), 3);
    EXPECT_TRUE(ui->frmTHE->isHidden());
    EXPECT_TRUE(ui->frmReha_2->isHidden());
    EXPECT_TRUE(ui->cmbAuswahl_5->isHidden());
    EXPECT_TRUE(ui->cmbAuswahl_7->isHidden());
    reiterBilder(QStringLiteral("aav_kv1"));
    this->schließen();
    öffnen(nachricht("AAV_KV4"));
    EXPECT_FALSE(ui->frmReha_2->isHidden());
    EXPECT_FALSE(ui->cmbAuswahl_7->isHidden());
    EXPECT_FALSE(ui->cmbAuswahl_5->isHidden());
    reiterBilder(QStringLiteral("aav_kv4"));
}

/// Counts the paint events a widget receives.
class Malzähler : public QObject
{
public:
    int anzahl = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++anzahl;
        return false;
    }
};

TEST_F(AAVKV1, FallTastenLaufenAuchDurchDieAktion)
{
    // The case keys show their box when there is no case, also reach the framework's key action
    // (which repaints the form before the page is selected again) and keep the page.
    öffnen(nachricht("AAV_KV11"));
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->mitglieder->FallTastenAlsAktion);
    N::Kopf.FallNr = 0;
    N::Kopf.FallNrKK = 0;
    N::Kopf.FallNrBST = 0;
    ui->sstBenutzer->setTab(2);
    struct Fall
    {
        const char* taste;
        const char* meldung;
    } const fälle[] {{"FallKHAnzeigen", "Kein Fall Krankenhaus ermittelbar!"},
        {"FallKKAnzeigen", "Kein Fall Krankenkasse ermittelbar!"}};
    for (const Fall& f : fälle) {
        boxen.clear();
        QCoreApplication::processEvents();
        Malzähler zähler;
        form->installEventFilter(&zähler);
        platform::ui::testing::expectMsgBox(platform::ui::MsgBoxResult::OK, QString::fromUtf8(f.meldung));
        form->mitglieder->ToolObjekt_ButtonClick(QString::fromUtf8(f.taste));
        form->removeEventFilter(&zähler);
        EXPECT_EQ(boxen, QStringList {QString::fromUtf8(f.meldung)}) << f.taste;
        EXPECT_GT(zähler.anzahl, 0) << f.taste;
        EXPECT_EQ(ui->sstBenutzer->Tab(), 2) << f.taste;
    }
    // Without the switch (every other dialog) the key ends after the box.
    form->mitglieder->FallTastenAlsAktion = false;
    QCoreApplication::processEvents();
    Malzähler zähler;
    form->installEventFilter(&zähler);
    boxen.clear();
    platform::ui::testing::expectMsgBox(
        platform::ui::MsgBoxResult::OK, QStringLiteral("Kein Fall Krankenhaus ermittelbar!"));
    form->mitglieder->ToolObjekt_ButtonClick(QStringLiteral("FallKHAnzeigen"));
    form->removeEventFilter(&zähler);
    EXPECT_EQ(boxen, QStringList {QStringLiteral("Kein Fall Krankenhaus ermittelbar!")});
    EXPECT_EQ(zähler.anzahl, 0);
}

TEST_F(AAVKV1, DreiVERLayouts)
{
    öffnen(nachricht("AAV_KV11"));
    struct Fall
    {
        bool rv;
        int version;
        QList<int> gefüllt;
    } const fälle[] {{false, 4, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {false, 5, {2, 5, 6, 7, 8, 9, 13, 14, 15, 17}},
        {false, 6, {2, 5, 7, 8, 9, 13, 14, 15, 17}},
        {false, 9, {2, 5, 7, 8, 9, 13, 14, 15, 16, 17}},
        {true, 5, {2, 5, 7, 9, 13, 14, 15, 16, 17, 18, 19, 20}},
        {false, 3, {2, 3, 4, 5, 6, 7, 8, 9, 10}}};
    for (const Fall& f : fälle) {
        leer(f.rv, f.version);
        // Every field of the frame filled: its key fields through their combos.
        for (int i : {1, 2, 3, 4, 5, 7, 9, 10, 11, 12, 13, 14, 15, 16})
            rehax::intern::textSetzen(
                rehax::intern::steuerelement(form, QStringLiteral("txtVER"), i), QStringLiteral("7"));
        ui->rtbText_1->setText(QStringLiteral("7"));
        for (auto* c : {ui->cmbAuswahl_6, ui->cmbAuswahl_5, ui->cmbAuswahl_7, ui->cmbAuswahl_11, ui->cmbAuswahl_12})
            schlüssel(c, "1");
        const QStringList ver = segment(form->FormfelderAuslesen(), QStringLiteral("VER"));
        ASSERT_EQ(ver.size(), 21);
        QList<int> belegt;
        for (int e = 2; e <= 20; ++e)
            if (!ver[e].isEmpty())
                belegt << e;
        EXPECT_EQ(belegt, f.gefüllt) << f.rv << " " << f.version;
    }
}

TEST_F(AAVKV1, TherapienLebendspenderUndKinder)
{
    öffnen(nachricht("AAV_KV11"));
    struct Fall
    {
        bool rv;
        int version;
        std::function<void(Ui::frmDialog*)> füllen;
        QStringList erwartet;
    } const fälle[] {
        {true, 7, [](Ui::frmDialog* u) { schlüssel(u->cmbAuswahl_12, "3"); }, {"KOP", "ADM", "VRS", "VER", "THE"}},
        {false, 7, [](Ui::frmDialog* u) { schlüssel(u->cmbAuswahl_12, "3"); }, {"KOP", "ADM", "VRS", "VER"}},
        {true,
            7,
            [](Ui::frmDialog* u) {
                u->txtLBS_0->setText(QStringLiteral("Spender"));
                u->grdKND->setTextMatrix(1, 1, QStringLiteral("Kind"));
            },
            {"KOP", "ADM", "VRS", "VER"}},
        {false,
            7,
            [](Ui::frmDialog* u) {
                u->txtLBS_0->setText(QStringLiteral("Spender"));
                u->grdKND->setTextMatrix(1, 1, QStringLiteral("Kind"));
                u->grdBPS->setTextMatrix(1, 8, QStringLiteral("1"));
            },
            {"KOP", "ADM", "VRS", "LBS", "VER", "KND"}},
    };
    for (const Fall& f : fälle) {
        leer(f.rv, f.version);
        f.füllen(ui);
        const Variant s = form->FormfelderAuslesen();
        EXPECT_EQ(tags(s), f.erwartet) << f.rv;
        if (tags(s).contains(QStringLiteral("THE"))) {
            EXPECT_EQ(segment(s, QStringLiteral("THE")), QStringList({"rxTHE", "THE", "", ""}));
        }
    }
}

// Children that arrive inside segment groups each take a row of their own, numbered on from the
// children before them; the other segments of a group are not read.
TEST_F(AAVKV1, KinderAuchInGruppen)
{
    öffnen(nachricht("AAV_KV11"));
    form->ObjektInitialisieren();
    using platform::automation::SafeArray;
    auto seg = [](const char* schlüssel, const char* tag, int höchster, const char* wert) {
        SafeArray a(0, höchster);
        a.set(0, Variant(QString::fromUtf8(schlüssel)));
        a.set(1, Variant(QString::fromUtf8(tag)));
        for (int i = 2; i <= höchster; ++i)
            a.set(i, Variant(i == 5 || (i == 2 && tag[0] == 'K') ? QString::fromUtf8(wert) : QString()));
        return Variant(std::move(a));
    };
    auto knd = [&](const char* name) { return seg("rxKND", "KND", 12, name); };
    form->FormfelderFüllen(Variant(SafeArray::of({Variant::null(),
        knd("Erst"),
        Variant(SafeArray::of({Variant::null(), knd("Zweit")})),
        Variant(SafeArray::of({Variant::null(), knd("Dritt"), seg("rxBPS", "BPS", 30, "Begleiter")}))})));
    ASSERT_EQ(ui->grdKND->Rows(), 4);
    const QStringList namen {QString(), QStringLiteral("Erst"), QStringLiteral("Zweit"), QStringLiteral("Dritt")};
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(ui->grdKND->TextMatrix(r, 0), QString::number(r));
        EXPECT_EQ(ui->grdKND->TextMatrix(r, 1), namen[r]);
    }
    EXPECT_TRUE(ui->grdBPS->TextMatrix(1, 1).isEmpty()) << "a companion inside a group is not read";
}

TEST_F(AAVKV1, BegleitpersonNurMitVorname)
{
    öffnen(nachricht("AAV_KV11"));
    form->ObjektInitialisieren();
    ui->txtBPS_0->setText(QStringLiteral("Ohne"));
    ui->cmdBPSÜbernehmen->click();
    EXPECT_TRUE(ui->grdBPS->TextMatrix(1, 1).isEmpty());
    ui->txtBPS_1->setText(QStringLiteral("Vorname"));
    schlüssel(ui->cmbAuswahl_4, "2");
    ui->cmdBPSÜbernehmen->click();
    EXPECT_EQ(ui->grdBPS->TextMatrix(1, 1), QStringLiteral("Ohne"));
    EXPECT_EQ(ui->grdBPS->TextMatrix(1, 7), QStringLiteral("2"));
    ui->grdBPS->setRow(1);
    ui->cmdBPSÄndern->click();
    boxen.clear();
    platform::ui::testing::expectMsgBox(
        platform::ui::MsgBoxResult::OK, QStringLiteral("Sie haben noch eine Tabellenzeile im Änderungszugriff!"));
    ui->cmdBPSLöschen->click();
    EXPECT_EQ(boxen, QStringList({"Sie haben noch eine Tabellenzeile im Änderungszugriff!"}));
    ui->cmdBPSÜbernehmen->click();
    ui->cmdBPSLöschen->click();
    EXPECT_EQ(ui->grdBPS->Rows(), 2);
    EXPECT_TRUE(ui->grdBPS->TextMatrix(1, 1).isEmpty());

    // A companion left in the editor without a first name stops the check with a notice.
    ui->txtBPS_0->setText(QStringLiteral("Offen"));
    boxen.clear();
    platform::ui::testing::expectMsgBox(
        platform::ui::MsgBoxResult::OK, QStringLiteral("Sie haben noch eine Tabellenzeile im Änderungszugriff!"));
    EXPECT_FALSE(form->RehaPflichtfelderPrüfen());
    EXPECT_EQ(boxen, QStringList({"Sie haben noch eine Tabellenzeile im Änderungszugriff!"}));
}

TEST_F(AAVKV1, PflichtfelderUndFehlerMarken)
{
    öffnen(nachricht("AAV_KV11"));
    ui->txtKOP_0->setText(QString());
    ui->txtKOP_3->setText(QString());
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK, framework::dialog::Antwort::OK};
    EXPECT_FALSE(form->RehaPflichtfelderPrüfen());
    EXPECT_EQ(meldungen,
        QStringList({"Das Feld 'Erstellungsdatum' muss gefüllt sein, damit die Nachricht angelegt werden kann!",
            "Das Feld 'IK Klinik' muss gefüllt sein, damit die Nachricht angelegt werden kann!"}));
    using framework::message::SteuerelementAus;
    const Variant ver = form->SteuerElementeSegment(QStringLiteral("VER"));
    EXPECT_EQ(SteuerelementAus(ver.asArray().at(4)), ui->rtbText_1);
    EXPECT_EQ(SteuerelementAus(ver.asArray().at(16)), ui->txtAnzeigeDatum_8);
    EXPECT_EQ(ver.asArray().at(8), Variant(qint32(9)));
    const Variant bps = form->SteuerElementeSegment(QStringLiteral("BPS"));
    EXPECT_EQ(SteuerelementAus(bps.asArray().at(3)), ui->cmbAuswahl_4);
    EXPECT_EQ(SteuerelementAus(bps.asArray().at(26)), ui->cmbAuswahl_13);
    EXPECT_EQ(form->SteuerElementeSegment(QStringLiteral("ADM")).asArray().upperBound(), 2);
}

} // namespace

namespace
{

class AAVKV1Demo : public rehatest::RehaDemoTest<aav::frmDialog, Ui::frmDialog>
{
};

TEST_P(AAVKV1Demo, JedeNachrichtDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("AAV_");
}

// The newest message as the clerk sees it on every tab, with the widest dates and entries.
TEST_P(AAVKV1Demo, LängsteInhalteStehenUngeschnitten)
{
    längsteInhalteUngeschnitten({"AAV\\_%"}, QStringLiteral("aav_kv1"));
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(AAVKV1Demo, LängsteWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"AAV\\_%"}))
        längsteWerteBleibenBeimSpeichern({variante.constData()});
}

// Free texts as long as the catalogue allows, in lines of text, saved after "Ändern": every
// segment as stored.
TEST_P(AAVKV1Demo, LängsteFreitexteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"AAV\\_%"}))
        längsteFreitexteBleibenBeimSpeichern({variante.constData()});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it.
TEST_P(AAVKV1Demo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"AAV\\_%"}))
        unbekannteSchlüsselBleibenBeimSpeichern({variante.constData()});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(AAVKV1Demo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"AAV\\_%"}))
        unbekannteSchlüsselBleibenBeimZeilenÄndern({variante.constData()});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(AAVKV1Demo, FormatWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"AAV\\_%"}))
        formatWerteBleibenBeimSpeichern({variante.constData()});
}

INSTANTIATE_TEST_SUITE_P(Arten, AAVKV1Demo, quarzeltest::demoArten, quarzeltest::demoArtName);

} // namespace
