// SPDX-License-Identifier: GPL-3.0-or-later
// ATV_KV1 started headless against the stand-in's rehabilitation clinic demo: the demo's
// extension requests of both families opened and read back unchanged, the layout by family and
// version, the move of the old period fields, the row editors and the mandatory fields.
#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/atv_kv1/frm_dialog.h"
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
using rehatest::segment;
using rehatest::tags;

class ATVKV1 : public rehatest::RehaDialogTest<atv::frmDialog, Ui::frmDialog>
{
protected:
    /// An empty form of the family and version.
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

TEST_F(ATVKV1, UnverändertGespeichertGibtDieSegmenteZurück)
{
    unverändertGespeichert({"ATV_KV11", "ATV_RV7", "ATV_KV3"});
}

// Every box of the field map that the form shows, typed anew key by key, saved and opened
// again: each box of the form shows what it showed.
class ATVKV1Runde : public messagetest::GetippteRunde<ATVKV1>
{
};

TEST_F(ATVKV1Runde, GetippteFelderBleibenBeimSpeichern)
{
    for (const char* variante : {"ATV_KV11", "ATV_RV7", "ATV_KV3"}) {
        rundeOhneAbweichung(nachricht(variante), variante, 1);
    }
}

// At the insurer's: the messages of the health-insurance family on the case of the clerk's insurer.
class ATVKV1Kasse : public rehatest::BeiKasse<ATVKV1>
{
};

TEST_F(ATVKV1Kasse, DieKasseSiehtIhreNachrichtenUndSpeichertSieUnverändert)
{
    alsKasseGespeichert({"ATV_KV11", "ATV_KV3"}, false);
}

TEST_F(ATVKV1, GeändertGespeichertZeigtDenNeuenText)
{
    geändertGespeichert({"ATV_KV11", "ATV_RV7", "ATV_KV3"});
}

TEST_F(ATVKV1, DemoAntragZeigtSeineFelder)
{
    öffnen(nachricht("ATV_KV11"));
    ASSERT_TRUE(form);
    EXPECT_EQ(ui->txtVER_4->Text(), QStringLiteral("14"));
    EXPECT_EQ(ui->txtVER_6->Text(), QStringLiteral("20"));
    EXPECT_TRUE(ui->cmbAuswahl_5->Text().startsWith(QStringLiteral("2; ")));
    EXPECT_EQ(ui->grdDIA->TextMatrix(1, 1), QStringLiteral("M54.5"));
    EXPECT_EQ(ui->grdDIA->TextMatrix(1, 4), QStringLiteral("M51.2"));
    EXPECT_EQ(ui->grdDIA->TextMatrix(1, 7), QStringLiteral("1"));
    EXPECT_EQ(ui->grdDIA->TextMatrix(2, 0), QStringLiteral("2"));
    EXPECT_EQ(ui->grdBPS->TextMatrix(1, 7), QStringLiteral("1"));
    EXPECT_EQ(ui->grdKND->TextMatrix(2, 2), QStringLiteral("Konrad"));
    EXPECT_EQ(ui->txtLBS_0->Text(), QStringLiteral("Spender"));
    EXPECT_EQ(ui->txtDokID_0->Text(), QStringLiteral("DOK-ATV-KV"));
    EXPECT_FALSE(ui->frmReha_0->isHidden());
    EXPECT_TRUE(ui->frmReha_2->isHidden());
    EXPECT_TRUE(ui->frmReha_3->isHidden());
    EXPECT_TRUE(ui->frmTHE->isHidden());
    EXPECT_TRUE(ui->cmbAuswahl_4->isHidden()) << "no indication group for KV from version 6";
    EXPECT_FALSE(ui->txtVER_10->isHidden());
    reiterBilder(QStringLiteral("atv_kv1"));

    this->schließen();
    öffnen(nachricht("ATV_RV7"));
    EXPECT_TRUE(ui->optNachrichtArt_1->Value());
    EXPECT_FALSE(ui->frmTHE->isHidden());
    EXPECT_FALSE(ui->frmReha_4->isHidden());
    EXPECT_TRUE(ui->frmLBS->isHidden());
    EXPECT_TRUE(ui->frmKND->isHidden());
    EXPECT_TRUE(ui->txtDIA_3->isHidden());
    EXPECT_EQ(ui->txtTHE_3->Text(), QStringLiteral("5"));
    EXPECT_EQ(ui->txtVER_11->Text(), QStringLiteral("10"));
    reiterBilder(QStringLiteral("atv_rv7"));
}

TEST_F(ATVKV1, SegmenteNachFamilieVersionUndFeldern)
{
    öffnen(nachricht("ATV_KV11"));
    struct Fall
    {
        bool rv;
        int version;
        std::function<void(Ui::frmDialog*)> füllen;
        QStringList erwartet;
    } const fälle[] {
        {false, 11, {}, {"KOP", "ADM", "VRS", "VER", "DIA"}},
        {true, 11, {}, {"KOP", "ADM", "VRS", "VER", "DIA"}},
        {true,
            7,
            [](Ui::frmDialog* u) { schlüssel(u->cmbAuswahl_5, "3"); },
            {"KOP", "ADM", "VRS", "VER", "DIA", "THE"}},
        {true,
            7,
            [](Ui::frmDialog* u) { u->txtTHE_3->setText(QStringLiteral("4")); },
            {"KOP", "ADM", "VRS", "VER", "DIA", "THE", "THE"}},
        {false, 11, [](Ui::frmDialog* u) { schlüssel(u->cmbAuswahl_13, "1"); }, {"KOP", "ADM", "VRS", "VER", "DIA"}},
        {false,
            11,
            [](Ui::frmDialog* u) { u->txtLBS_1->setText(QStringLiteral("Lea")); },
            {"KOP", "ADM", "VRS", "LBS", "VER", "DIA"}},
        {true,
            11,
            [](Ui::frmDialog* u) { u->txtLBS_1->setText(QStringLiteral("Lea")); },
            {"KOP", "ADM", "VRS", "VER", "DIA"}},
    };
    for (const Fall& f : fälle) {
        leer(f.rv, f.version);
        if (f.füllen)
            f.füllen(ui);
        // The combos are set back to nothing, so the key boxes keep what the case set.
        const Variant s = form->FormfelderAuslesen();
        EXPECT_EQ(tags(s), f.erwartet) << f.rv << " " << f.version;
        if (f.erwartet.contains(QStringLiteral("THE"))) {
            EXPECT_EQ(segment(s, QStringLiteral("THE")).size(), 4);
        }
    }
    // The children by version: at 4 and 5 for every family, from 6 only for KV, never below 4.
    struct Kinder
    {
        bool rv;
        int version;
        bool geschrieben;
    } const kinder[] {
        {false, 3, false}, {true, 4, true}, {true, 5, true}, {true, 6, false}, {false, 6, true}, {false, 11, true}};
    for (const Kinder& k : kinder) {
        leer(k.rv, k.version);
        ui->grdKND->setTextMatrix(1, 1, QStringLiteral("Kind"));
        EXPECT_EQ(tags(form->FormfelderAuslesen()).contains(QStringLiteral("KND")), k.geschrieben)
            << k.rv << " " << k.version;
    }
}

TEST_F(ATVKV1, VERNachVersion)
{
    öffnen(nachricht("ATV_KV11"));
    for (int v : {3, 4, 5, 8, 9}) {
        leer(false, v);
        schlüssel(ui->cmbAuswahl_12, "1");
        ui->txtVER_9->setText(QStringLiteral("20260101"));
        ui->txtVER_10->setText(QStringLiteral("9"));
        schlüssel(ui->cmbAuswahl_4, "2");
        const QStringList ver = segment(form->FormfelderAuslesen(), QStringLiteral("VER"));
        ASSERT_EQ(ver.size(), 21);
        EXPECT_EQ(ver[11], v == 4 ? QStringLiteral("1") : QString()) << v;
        EXPECT_EQ(ver[12], v == 4 ? QStringLiteral("20260101") : QString()) << v;
        EXPECT_EQ(ver[16], v >= 9 ? QStringLiteral("9") : QString()) << v;
        EXPECT_EQ(ver[6], v < 6 ? QStringLiteral("2") : QString()) << v;
    }
}

TEST_F(ATVKV1, AlteZeitraumFelderWandernInDieBehandlungsart)
{
    öffnen(nachricht("ATV_KV4"));
    // The stored request of version 4 still holds the old fields; its treatment kind is "2".
    const QString ende
        = segment(framework::message::KALVORITesDialogNachricht::Kopf.Segmente, QStringLiteral("VER")).value(4);
    ASSERT_EQ(ende.size(), 8);
    QStringList ver = segment(form->FormfelderAuslesen(), QStringLiteral("VER"));
    EXPECT_EQ(ver[13], QStringLiteral("14"));
    EXPECT_EQ(ver[14], ende);
    EXPECT_EQ(ver[3], QString());
    EXPECT_EQ(ver[4], QString());
    EXPECT_TRUE(ui->txtVER_0->Text().isEmpty());
    EXPECT_TRUE(ui->txtVER_1->Text().isEmpty());
    EXPECT_TRUE(ui->txtAnzeigeDatum_2->Text().isEmpty());
    EXPECT_FALSE(ui->txtAnzeigeDatum_6->Text().isEmpty());

    struct Fall
    {
        QString art;
        QString neuTage, neuDatum;
        int tageElement, datumElement;
        bool altBleibt;
    } const fälle[] {{"2", "", "", 13, 14, false}, {"1", "", "", -1, 17, false}, {"2", "10", "20260505", 13, 14, true}};
    for (const Fall& f : fälle) {
        leer(false, 4);
        schlüssel(ui->cmbAuswahl_5, f.art.toUtf8().constData());
        ui->txtVER_0->setText(QStringLiteral("14"));
        ui->txtVER_1->setText(QStringLiteral("20260301"));
        ui->txtVER_4->setText(f.neuTage);
        (f.art == QLatin1String("1") ? ui->txtVER_7 : ui->txtVER_5)->setText(f.neuDatum);
        ver = segment(form->FormfelderAuslesen(), QStringLiteral("VER"));
        EXPECT_EQ(ver[f.datumElement], f.neuDatum.isEmpty() ? QStringLiteral("20260301") : f.neuDatum)
            << f.art.toStdString();
        if (f.tageElement > 0) {
            EXPECT_EQ(ver[f.tageElement], f.neuTage.isEmpty() ? QStringLiteral("14") : f.neuTage);
        }
        // A field is emptied only when its value moved; a filled new field keeps both.
        EXPECT_EQ(ui->txtVER_1->Text().isEmpty(), !f.altBleibt) << f.art.toStdString();
        EXPECT_EQ(ui->txtVER_0->Text().isEmpty(), !f.altBleibt && f.art != QLatin1String("1")) << f.art.toStdString();
    }
}

TEST_F(ATVKV1, LeereZeilenUndZeilenDanach)
{
    öffnen(nachricht("ATV_KV11"));
    leer(false, 11);
    ui->grdDIA->setRows(4);
    ui->grdDIA->setTextMatrix(2, 4, QStringLiteral("M51.2"));
    ui->grdDIA->setTextMatrix(3, 1, QStringLiteral("M17.1"));
    ui->grdBPS->setRows(3);
    ui->grdBPS->setTextMatrix(1, 7, QStringLiteral("1"));
    ui->grdBPS->setTextMatrix(2, 1, QStringLiteral("Begleiter"));
    const Variant s = form->FormfelderAuslesen();
    // Row 1 always, row 2 holding only a secondary diagnosis not, the row after it still.
    EXPECT_EQ(tags(s).count(QStringLiteral("DIA")), 2);
    EXPECT_EQ(segment(s, QStringLiteral("DIA"), 1).value(2), QStringLiteral("M17.1"));
    EXPECT_EQ(tags(s).count(QStringLiteral("BPS")), 1);
    EXPECT_EQ(segment(s, QStringLiteral("BPS")).value(5), QStringLiteral("Begleiter"));
}

TEST_F(ATVKV1, KinderAuchInGruppen)
{
    öffnen(nachricht("ATV_KV11"));
    form->ObjektInitialisieren();
    auto seg = [](const char* schlüssel, const char* tag, int höchster, const char* wert) {
        SafeArray a(0, höchster);
        a.set(0, Variant(QString::fromUtf8(schlüssel)));
        a.set(1, Variant(QString::fromUtf8(tag)));
        for (int i = 2; i <= höchster; ++i)
            a.set(i, Variant(i == 2 ? QString::fromUtf8(wert) : QString()));
        return Variant(std::move(a));
    };
    auto knd = [&](const char* name) { return seg("rxKND", "KND", 12, name); };
    form->FormfelderFüllen(Variant(SafeArray::of({Variant::null(),
        knd("Erst"),
        Variant(SafeArray::of({Variant::null(), knd("Zweit")})),
        Variant(SafeArray::of({Variant::null(), knd("Dritt"), seg("rxDIA", "DIA", 9, "M54.5")}))})));
    EXPECT_EQ(ui->grdKND->Rows(), 4);
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(ui->grdKND->TextMatrix(r, 0), QString::number(r));
    EXPECT_EQ(ui->grdKND->TextMatrix(3, 1), QStringLiteral("Dritt"));
    EXPECT_TRUE(ui->grdDIA->TextMatrix(1, 1).isEmpty()) << "a diagnosis inside a group is not read";
}

TEST_F(ATVKV1, ZeilenEditoren)
{
    öffnen(nachricht("ATV_KV11"));
    form->ObjektInitialisieren();
    // Take-over fills row 1, then appends; change and take-over overwrite in place.
    ui->txtBPS_0->setText(QStringLiteral("Erste"));
    ui->cmdBPSÜbernehmen->click();
    ui->txtBPS_0->setText(QStringLiteral("Zweite"));
    ui->cmdBPSÜbernehmen->click();
    EXPECT_EQ(ui->grdBPS->Rows(), 3);
    ui->grdBPS->setRow(1);
    ui->cmdBPSÄndern->click();
    EXPECT_EQ(ui->txtBPS_0->Text(), QStringLiteral("Erste"));
    ui->txtBPS_0->setText(QStringLiteral("Geändert"));
    ui->cmdBPSÜbernehmen->click();
    EXPECT_EQ(ui->grdBPS->TextMatrix(1, 1), QStringLiteral("Geändert"));
    EXPECT_EQ(ui->grdBPS->Rows(), 3);
    // A take-over without a surname does nothing.
    ui->txtBPS_1->setText(QStringLiteral("Nur Vorname"));
    ui->cmdBPSÜbernehmen->click();
    EXPECT_EQ(ui->grdBPS->Rows(), 3);
    ui->txtBPS_1->setText(QString());

    // The companion's kind alone does not hold a deletion, the child's does.
    ui->cmbAuswahl_16->setListIndex(1);
    boxen.clear();
    ui->grdBPS->setRow(2);
    ui->cmdBPSLöschen->click();
    EXPECT_TRUE(boxen.isEmpty());
    EXPECT_EQ(ui->grdBPS->Rows(), 2);
    ui->cmdBPSLöschen->click();
    EXPECT_EQ(ui->grdBPS->Rows(), 2);
    EXPECT_TRUE(ui->grdBPS->TextMatrix(1, 1).isEmpty());
    EXPECT_EQ(ui->grdBPS->TextMatrix(1, 0), QStringLiteral("1"));

    ui->txtKND_0->setText(QStringLiteral("Kind"));
    ui->cmdKNDÜbernehmen->click();
    ui->cmbAuswahl_11->setListIndex(1);
    const QString offen = QStringLiteral("Sie haben noch eine Tabellenzeile im Änderungszugriff!");
    platform::ui::testing::expectMsgBox(platform::ui::MsgBoxResult::OK, offen);
    ui->cmdKNDLöschen->click();
    EXPECT_EQ(boxen, QStringList({offen}));
    EXPECT_EQ(ui->grdKND->TextMatrix(1, 1), QStringLiteral("Kind"));

    // A diagnosis left in the editor is taken over before the check; the child's row still open
    // is named again.
    ui->txtDIA_0->setText(QStringLiteral("M54.5"));
    boxen.clear();
    platform::ui::testing::expectMsgBox(platform::ui::MsgBoxResult::OK, offen);
    form->RehaPflichtfelderPrüfen();
    EXPECT_EQ(boxen, QStringList({offen}));
    EXPECT_EQ(ui->grdDIA->TextMatrix(1, 1), QStringLiteral("M54.5"));
    // A second set-up sets the lists back and clears the edit state.
    form->ObjektInitialisieren();
    EXPECT_EQ(ui->cmbAuswahl_11->ListIndex(), 0);
    EXPECT_TRUE(ui->txtKND_6->Text().isEmpty());
    EXPECT_TRUE(ui->cmbAuswahl_1->Text().startsWith(QStringLiteral("N; ")));
    EXPECT_EQ(form->gruppe(QStringLiteral("KND"))->Bearbeitungszeile, 0);
}

TEST_F(ATVKV1, PflichtfelderUndFehlerMarken)
{
    öffnen(nachricht("ATV_KV11"));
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
    EXPECT_EQ(SteuerelementAus(ver.asArray().at(8)), ui->cmbAuswahl_5);
    EXPECT_EQ(SteuerelementAus(ver.asArray().at(19)), ui->txtAnzeigeDatum_9);
    EXPECT_EQ(SteuerelementAus(form->SteuerElementeSegment(QStringLiteral("BPS")).asArray().at(26)), ui->cmbAuswahl_16);
    form->modul.FehlerPosition = 2;
    EXPECT_EQ(SteuerelementAus(form->SteuerElementeSegment(QStringLiteral("THE")).asArray().at(2)), ui->txtTHE_3);
    form->modul.FehlerPosition = 1;
    EXPECT_EQ(SteuerelementAus(form->SteuerElementeSegment(QStringLiteral("THE")).asArray().at(1)), ui->cmbAuswahl_13);
}

} // namespace

namespace
{

TEST_F(ATVKV1, OhneÄnderungsrechtWirdNichtsGespeichert)
{
    // The information desk may look at the message, but not change it (BerechtigungNachrichtÄndern):
    // a value typed and saved, every question answered Yes, stores nothing.
    const qint32 nr = nachricht("ATV_KV11");
    öffnen(nr, QStringLiteral("AUSKUNFT"));
    ASSERT_TRUE(form);
    ASSERT_EQ(framework::message::KALVORITesDialogNachricht::Kopf.Nummer, nr) << meldungen.join('|').toStdString();
    const QStringList vorher = rehatest::flach(gelesen(nr, "Segmente"));
    // The change is refused when chosen, with a text that names no internal right.
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    framework::dialog::kalVORITesVorgabe::ModusÄndernSetzen();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Sie haben keine Berechtigung, Nachrichten zu ändern!")});
    EXPECT_EQ(framework::dialog::kalVORITesVorgabe::Bearbeitungsmodus, framework::dialog::kalVORITesVorgabe::Anzeigen);
    ui->txtVER_4->setText(QStringLiteral("99"));
    meldungen.clear();
    boxen.clear();
    // Every question of the save answered Yes (to check first, to keep the check's result, to
    // change the record), the refusal OK.
    vorabAntwort = [](const QString& text) -> std::optional<qint32> {
        if (text.trimmed().endsWith(QLatin1Char('?')) || text.contains(QStringLiteral("speichern?")))
            return framework::dialog::Antwort::Ja;
        return framework::dialog::Antwort::OK;
    };
    mitPrüfung = true;
    ui->cmdNeu->click();
    mitPrüfung = false;
    vorabAntwort = {};
    EXPECT_EQ(rehatest::flach(gelesen(nr, "Segmente")), vorher);
    // Saving in the display mode stores nothing either.
    EXPECT_FALSE(meldungen.join('|').contains(QStringLiteral("Berechtigung"))
        && meldungen.join('|').contains(QStringLiteral("(Berechtigung")))
        << meldungen.join('|').toStdString() << " / " << boxen.join('|').toStdString();
}

TEST_F(ATVKV1, StartMitVorabFragenZeigtDasselbe)
{
    // The start's own six answers and the form's ten: the type variant's row, the key
    // directories, the clinic setting of both initialisations, the partners' object and read,
    // the message object and its read, the previous systems' object and read; then the seven
    // reads of the header's IK boxes that follow from the message (names, groups, setting); then
    // the start's search: the opening, its list, its close, the hit opened by its number and
    // that record's number read by the form (the stand-in in the test's process has no change
    // stamp to ask).
    vorabWieOhne(nachricht("ATV_KV11"), 28);
}

// Questions asked ahead for another request, or for this one with a write in between, serve
// only what holds for any message of the type: the start shows what it shows without them.
TEST_F(ATVKV1, VorabGefragtesDientNurDerselbenNachrichtVorDemSchreiben)
{
    const qint32 nr = nachricht("ATV_KV11");
    ASSERT_GT(nr, 0);
    // Of the 28 answers of the request's own start, those that hold for any request: the
    // start's own, the form's but the message's read, and the reads of the header's IK boxes
    // the other request shares with this one; not the search for the other request.
    fremdVorabWieOhne(nr, 22, [this, nr] {
        EXPECT_TRUE(boxen.isEmpty()) << boxen.join('|').toStdString();
        EXPECT_EQ(framework::message::KALVORITesDialogNachricht::Kopf.Nummer, nr);
    });
}

} // namespace

namespace
{

class ATVKV1Demo : public rehatest::RehaDemoTest<atv::frmDialog, Ui::frmDialog>
{
};

TEST_P(ATVKV1Demo, JedeNachrichtDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("ATV_");
}

// The newest message as the clerk sees it on every tab, with the widest dates and entries.
TEST_P(ATVKV1Demo, LängsteInhalteStehenUngeschnitten)
{
    längsteInhalteUngeschnitten({"ATV\\_%"}, QStringLiteral("atv_kv1"));
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(ATVKV1Demo, LängsteWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"ATV\\_%"}))
        längsteWerteBleibenBeimSpeichern({variante.constData()});
}

// Free texts as long as the catalogue allows, in lines of text, saved after "Ändern": every
// segment as stored.
TEST_P(ATVKV1Demo, LängsteFreitexteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"ATV\\_%"}))
        längsteFreitexteBleibenBeimSpeichern({variante.constData()});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it.
TEST_P(ATVKV1Demo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"ATV\\_%"}))
        unbekannteSchlüsselBleibenBeimSpeichern({variante.constData()});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(ATVKV1Demo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"ATV\\_%"}))
        unbekannteSchlüsselBleibenBeimZeilenÄndern({variante.constData()});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(ATVKV1Demo, FormatWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"ATV\\_%"}))
        formatWerteBleibenBeimSpeichern({variante.constData()});
}

INSTANTIATE_TEST_SUITE_P(Arten, ATVKV1Demo, quarzeltest::demoArten, quarzeltest::demoArtName);

} // namespace
