// SPDX-License-Identifier: GPL-3.0-or-later
// BEW_KV1 started headless against the stand-in's rehabilitation clinic demo: the demo's
// approvals opened and read back unchanged, the segments of each family and version, the
// mandatory fields, the control lists and the children with their diagnoses.
#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/bew_kv1/frm_dialog.h"
#include "dialogs/rehabilitation/rehab_xml/tests/reha_dialog_test.h"
#include "framework/dialog/listen.h"
#include "framework/message/mainform/tests/getippte_runde.h"
#include "framework/message/pruef_fehler.h"
#include "framework/message/steuerelement_verweis.h"

#include <QFile>
#include <QTemporaryDir>

namespace
{

using platform::automation::SafeArray;
using platform::automation::Variant;
using rehatest::flach;
using rehatest::segment;
using rehatest::tags;

class BEWKV1 : public rehatest::RehaDialogTest<bew::frmDialog, Ui::frmDialog>
{
protected:
    /// The form emptied and set to a family and version, as a new message of the user.
    void leer(bool rv, int version)
    {
        öffnen(nachricht("BEW_KV11"));
        form->ObjektInitialisieren();
        form->modul.ArtRV = rv;
        form->modul.Version = qint16(version);
    }
};

TEST_F(BEWKV1, ÖffnetDieBewilligungMitKindernUndBegleitung)
{
    öffnen(nachricht("BEW_KV11"));
    ASSERT_TRUE(form);
    EXPECT_EQ(ui->txtVRS_0->Text(), QStringLiteral("Reha"));
    EXPECT_EQ(ui->txtVRS_2->Text(), QStringLiteral("19620315"));
    EXPECT_TRUE(ui->optNachrichtArt_0->Value());
    EXPECT_EQ(ui->scrVersion->Value(), 11);
    EXPECT_TRUE(ui->cmbAuswahl_1->Text().startsWith(QStringLiteral("N; ")));
    EXPECT_TRUE(ui->cmbAuswahl_17->Text().startsWith(QStringLiteral("w; ")));
    EXPECT_EQ(ui->grdKND->TextMatrix(1, 2), QStringLiteral("Klara"));
    EXPECT_EQ(ui->grdKND->TextMatrix(2, 2), QStringLiteral("Konrad"));
    EXPECT_EQ(ui->grdKNDDIA->TextMatrix(1, 1), QStringLiteral("J45.0"));
    EXPECT_EQ(ui->grdKNDDIA->TextMatrix(2, 1), QStringLiteral("L20.9"));
    EXPECT_EQ(ui->grdBPS->TextMatrix(1, 1), QStringLiteral("Begleiter"));
    EXPECT_EQ(ui->grdBPS->TextMatrix(1, 9), QStringLiteral("2"));
    EXPECT_EQ(ui->grdDIA->TextMatrix(1, 4), QStringLiteral("M51.2"));
    EXPECT_EQ(ui->txtIAU_24->Text().size(), 8);
    EXPECT_FALSE(ui->txtAnzeigeDatum_14->Text().isEmpty());
    // KV from version 7: the second clerk, no insurer frame, no troop doctor.
    EXPECT_FALSE(ui->frmSAC2->isHidden());
    EXPECT_TRUE(ui->frmKRK->isHidden());
    EXPECT_TRUE(ui->frmTRP->isHidden());
    EXPECT_FALSE(ui->frmKND->isHidden());
    EXPECT_EQ(ui->frmSAC->Caption(), QStringLiteral("Sachbearbeiter Krankenkasse  SAC"));
    EXPECT_TRUE(ui->mnuAnhänge->menuAction()->isVisible());
    const char* namen[] {"admin", "beteiligte", "kosten", "behandlung", "begleitung", "fehler", "nachrichten"};
    for (int i = 0; i < 7; ++i) {
        ui->sstBenutzer->setTab(i);
        bild(QStringLiteral("bew_kv1_") + QString::fromLatin1(namen[i]));
    }
}

TEST_F(BEWKV1, UnverändertGespeichertGibtDieSegmenteZurück)
{
    unverändertGespeichert({"BEW_KV11", "BEW_RV6", "BEW_KV4"});
}

// Every box of the field map that the form shows, typed anew key by key, saved and opened
// again: each box of the form shows what it showed.
class BEWKV1Runde : public messagetest::GetippteRunde<BEWKV1>
{
};

TEST_F(BEWKV1Runde, GetippteFelderBleibenBeimSpeichern)
{
    for (const char* variante : {"BEW_KV11", "BEW_RV6", "BEW_KV4"}) {
        rundeOhneAbweichung(nachricht(variante), variante, 1);
    }
}

// At the insurer's: the messages of the health-insurance family on the case of the clerk's insurer.
class BEWKV1Kasse : public rehatest::BeiKasse<BEWKV1>
{
};

TEST_F(BEWKV1Kasse, DieKasseSiehtIhreNachrichtenUndSpeichertSieUnverändert)
{
    alsKasseGespeichert({"BEW_KV11", "BEW_KV4"}, true);
}

TEST_F(BEWKV1, GeändertGespeichertZeigtDenNeuenText)
{
    geändertGespeichert({"BEW_KV11", "BEW_RV6", "BEW_KV4"});
}

TEST_F(BEWKV1, EineAufDieDokumentenlisteGezogeneDateiWirdAnhang)
{
    öffnen(nachricht("BEW_KV11"));
    ASSERT_TRUE(form);
    // The received approval is locked; as in a message of the clinic's own, the list takes files.
    form->modul.Gesperrt = false;
    const qint32 vorher = form->AnhängeFeld().asArray().upperBound();
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Befund.txt"));
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("Befund aus der Klinik");
    datei.close();
    ui->docCheck->setValue(1);
    EXPECT_TRUE(ui->docDBList->acceptDrops());
    platform::ui::testing::expectMsgBox(
        platform::ui::MsgBoxResult::OK, QStringLiteral("Datei \"Befund.txt\" als medizinisches Dokument"));
    form->docDBList_OLEDragDrop({pfad});
    const Variant anhänge = form->AnhängeFeld();
    ASSERT_EQ(anhänge.asArray().upperBound(), vorher + 1);
    const Variant neu = anhänge.asArray().at(vorher + 1);
    EXPECT_EQ(neu.asArray().at(1).asString(), QStringLiteral("txt"));
    EXPECT_EQ(neu.asArray().at(3).asString(), QStringLiteral("J"));
    // A locked form takes no file.
    form->modul.Gesperrt = true;
    form->docDBList_OLEDragDrop({pfad});
    EXPECT_EQ(form->AnhängeFeld().asArray().upperBound(), vorher + 1);
}

TEST_F(BEWKV1, DieRVBewilligungZeigtKasseTruppenarztUndTherapien)
{
    öffnen(nachricht("BEW_RV6"));
    EXPECT_TRUE(ui->optNachrichtArt_1->Value());
    EXPECT_FALSE(ui->frmKRK->isHidden());
    EXPECT_FALSE(ui->frmTRP->isHidden());
    EXPECT_TRUE(ui->frmLBS->isHidden());
    EXPECT_TRUE(ui->frmSAC2->isHidden());
    EXPECT_EQ(ui->frmSAC->Caption(), QStringLiteral("Sachbearbeiter Krankenkasse  KRK"));
    EXPECT_EQ(ui->frmSAC->pos(), ui->frmSAC2->pos());
    // The insurer's IK and name stand under one caption, the IK in the left box.
    EXPECT_EQ(ui->lblSAC_100->Caption(), QStringLiteral("IK / Name"));
    EXPECT_LE(ui->lblSAC_100->geometry().right(), ui->txtKRK_1->x());
    EXPECT_LT(ui->txtKRK_1->geometry().right(), ui->txtKRK_0->x());
    EXPECT_EQ(ui->txtKRK_1->y(), ui->txtKRK_0->y());
    EXPECT_EQ(ui->txtKRK_1->Text().size(), 9);
    // The clerk of version 6 travels in the KRK segment.
    EXPECT_EQ(ui->txtSAC_0->Text(), QStringLiteral("Frau Sachbearbeiterin"));
    EXPECT_EQ(ui->rtbText_1->Text(), QStringLiteral("Anreise mit der Bahn."));
    EXPECT_EQ(ui->grdDIA->ColWidth(4), 10);
    EXPECT_TRUE(ui->cmbAuswahl_38->Text().startsWith(QStringLiteral("02; ")));
    EXPECT_EQ(ui->txtTHE_3->Text(), QStringLiteral("5"));
    EXPECT_EQ(ui->grdLZE->TextMatrix(2, 1), QString());
    const Variant s = form->FormfelderAuslesen();
    EXPECT_TRUE(tags(s).contains(QStringLiteral("KRK")));
    EXPECT_FALSE(tags(s).contains(QStringLiteral("SAC")));
    // Version 7: the insurer without its clerk and a clerk segment of its own.
    ui->scrVersion->setValue(7);
    const Variant v7 = form->FormfelderAuslesen();
    const QStringList krk = segment(v7, QStringLiteral("KRK"));
    ASSERT_EQ(krk.size(), 31);
    EXPECT_EQ(krk[2], QStringLiteral("AOK Demo"));
    EXPECT_EQ(krk[23], QString());
    const QStringList sac = segment(v7, QStringLiteral("SAC"));
    ASSERT_EQ(sac.size(), 31);
    EXPECT_EQ(sac[2], QStringLiteral("Frau Sachbearbeiterin"));
    EXPECT_EQ(sac[24], QString());
    bild(QStringLiteral("bew_kv1_rv"));
}

TEST_F(BEWKV1, EinLeeresFormularSchreibtDieStändigenSegmente)
{
    leer(false, 11);
    EXPECT_EQ(tags(form->FormfelderAuslesen()), QStringList({"KOP", "ADM", "VRS", "KOS", "IAU", "DIA"}));
    EXPECT_TRUE(ui->cmbAuswahl_1->Text().startsWith(QStringLiteral("N; ")));
    leer(true, 11);
    EXPECT_EQ(segment(form->FormfelderAuslesen(), QStringLiteral("IAU")).value(0), QStringLiteral("rxIAU_RV"));
}

struct Fall
{
    const char* name;
    bool rv;
    int version;
    std::function<void(Ui::frmDialog*)> füllen;
    QString tag;
    int vorkommen;
    int element;
    QString erwartet; ///< "-": the segment is not written
};

TEST_F(BEWKV1, SegmenteNachFamilieVersionUndFeldern)
{
    auto lbs = [](Ui::frmDialog* u) {
        u->txtLBS_1->setText(QStringLiteral("Spender"));
        u->cmbAuswahl_12->setListIndex(1);
    };
    auto behandlungsart3 = [](Ui::frmDialog* u) {
        framework::dialog::kalVORITesDialog::ComboSchlüsselAuswählen(u->cmbAuswahl_21, QStringLiteral("3"));
    };
    auto nurZweiteTherapie = [](Ui::frmDialog* u) { u->txtTHE_3->setText(QStringLiteral("4")); };
    auto abschnitte = [](Ui::frmDialog* u) {
        u->txtIAU_11->setText(QStringLiteral("1"));
        u->txtIAU_21->setText(QStringLiteral("2"));
    };
    auto ende = [](Ui::frmDialog* u) { u->txtIAU_24->setText(QStringLiteral("20260601")); };
    auto zweiSachbearbeiter = [](Ui::frmDialog* u) {
        u->txtSAC_0->setText(QStringLiteral("Erster"));
        u->txtSAC2_0->setText(QStringLiteral("Zweiter"));
    };
    const Fall fälle[] {
        {"Anrede des Spenders bis Version 5", false, 5, lbs, "LBS", 0, 4, "1"},
        {"keine Anrede ab Version 6", false, 6, lbs, "LBS", 0, 4, ""},
        {"kein Spender für RV", true, 6, lbs, "LBS", 0, 4, "-"},
        {"Behandlungsart 3 schreibt eine leere Therapie", true, 11, behandlungsart3, "THE", 0, 2, ""},
        {"nur die zweite Therapie: leere erste", true, 11, nurZweiteTherapie, "THE", 0, 3, ""},
        {"nur die zweite Therapie: die zweite", true, 11, nurZweiteTherapie, "THE", 1, 3, "4"},
        {"keine Therapie für KV", false, 11, behandlungsart3, "THE", 0, 2, "-"},
        {"Version 4: Abschnitte stationär", false, 4, abschnitte, "IAU", 0, 15, "2"},
        {"Version 5 KV: keine Abschnitte", false, 5, abschnitte, "IAU", 0, 15, ""},
        {"Version 9: Behandlungsende", false, 9, ende, "IAU", 0, 26, "20260601"},
        {"Version 8: kein Behandlungsende", false, 8, ende, "IAU", 0, 26, ""},
        {"Version 7 KV: erster Sachbearbeiter", false, 7, zweiSachbearbeiter, "SAC", 0, 2, "Erster"},
        {"Version 7 KV: zweiter Sachbearbeiter", false, 7, zweiSachbearbeiter, "SAC", 1, 2, "Zweiter"},
        {"Version 6 KV: der Sachbearbeiter in KRK", false, 6, zweiSachbearbeiter, "KRK", 0, 23, "Erster"},
        {"Version 6 KV: kein SAC", false, 6, zweiSachbearbeiter, "SAC", 0, 2, "-"},
    };
    for (const Fall& f : fälle) {
        leer(f.rv, f.version);
        f.füllen(ui);
        const QStringList s = segment(form->FormfelderAuslesen(), f.tag, f.vorkommen);
        if (f.erwartet == QLatin1String("-"))
            EXPECT_TRUE(s.isEmpty()) << f.name;
        else
            EXPECT_EQ(s.value(f.element, QStringLiteral("<fehlt>")), f.erwartet) << f.name;
        this->schließen();
    }
}

TEST_F(BEWKV1, BehandlungszeitraumInWochenBisVersion4InTagenAbVersion5)
{
    struct Fall
    {
        int version;
        platform::ui::Label* gezeigt;
        QWidget* feld;
        platform::ui::Label* verborgen;
    };
    leer(false, 4);
    const Fall fälle[] {{4, ui->lblBZE_0, ui->txtBZE_0, ui->lblBZE_1}, {5, ui->lblBZE_1, ui->txtBZE_1, ui->lblBZE_0}};
    const QString texte[] {
        QStringLiteral("Behandlungszeitraum Wochen"), QStringLiteral("Behandlungszeitraum in Tagen")};
    for (const Fall& f : fälle) {
        ui->scrVersion->setValue(f.version);
        ui->sstBenutzer->setTab(3);
        EXPECT_FALSE(f.gezeigt->isHidden()) << f.version;
        EXPECT_FALSE(f.feld->isHidden()) << f.version;
        EXPECT_TRUE(f.verborgen->isHidden()) << f.version;
        EXPECT_EQ(f.gezeigt->Caption(), texte[f.version - 4]);
        // The caption ends before its box begins.
        EXPECT_LE(f.gezeigt->geometry().right(), f.feld->geometry().left());
        EXPECT_GE(f.gezeigt->width(), f.gezeigt->fontMetrics().horizontalAdvance(f.gezeigt->Caption()));
        bild(QStringLiteral("bew_kv1_bze_v%1").arg(f.version));
    }
}

TEST_F(BEWKV1, PflichtfelderInIhrerReihenfolge)
{
    leer(false, 11);
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK, framework::dialog::Antwort::OK, framework::dialog::Antwort::OK};
    EXPECT_FALSE(form->PflichtfelderPrüfen());
    EXPECT_EQ(meldungen,
        QStringList({"Das Feld 'Erstellungsdatum' muss gefüllt sein, damit die Nachricht angelegt werden kann!",
            "Das Feld 'IK Kostenträger' muss gefüllt sein, damit die Nachricht angelegt werden kann!",
            "Das Feld 'IK Klinik' muss gefüllt sein, damit die Nachricht angelegt werden kann!"}));
}

TEST_F(BEWKV1, SteuerelementeNachPositionDesFehlers)
{
    öffnen(nachricht("BEW_KV11"));
    auto erstes = [](const Variant& liste) {
        return liste.isArray() && liste.asArray().upperBound() >= 1
            ? framework::message::SteuerelementAus(liste.asArray().at(1))
            : nullptr;
    };
    ui->grdFehler->setTextMatrix(1, 2, QStringLiteral("2"));
    ui->grdFehler->setRow(1);
    EXPECT_EQ(erstes(form->SteuerElementeSegment(QStringLiteral("SAC"))), ui->txtSAC2_0);
    ui->grdFehler->setTextMatrix(1, 2, QStringLiteral("1"));
    EXPECT_EQ(erstes(form->SteuerElementeSegment(QStringLiteral("SAC"))), ui->txtSAC_0);
    EXPECT_EQ(erstes(form->SteuerElementeSegment(QStringLiteral("DIA"))), ui->grdDIA);
    EXPECT_EQ(erstes(form->SteuerElementeSegment(QStringLiteral("KND/DIA"))), ui->grdKNDDIA);
    const Variant iau = form->SteuerElementeSegment(QStringLiteral("IAU"));
    ASSERT_EQ(iau.asArray().upperBound(), 25);
    EXPECT_EQ(iau.asArray().at(25), Variant(qint32(26)));
    const Variant unbekannt = form->SteuerElementeSegment(QStringLiteral("XYZ"));
    EXPECT_EQ(unbekannt.asArray().upperBound(), 0);
    EXPECT_TRUE(unbekannt.asArray().at(0).isNull());
}

TEST_F(BEWKV1, StartMitVorabFragenZeigtDasselbe)
{
    // The start's own six answers and the form's ten: the type variant's row, the key
    // directories, the clinic setting of both initialisations, the partners' object and read,
    // the message object and its read, the previous systems' object and read; then the seven
    // reads of the header's IK boxes that follow from the message (names, groups, setting); then
    // the start's search: the opening, its list, its close, the hit opened by its number and
    // that record's number read by the form (the stand-in in the test's process has no change
    // stamp to ask).
    vorabWieOhne(nachricht("BEW_KV11"), 28);
}

// Questions asked ahead for another approval, or for this one with a write in between, serve
// only what holds for any message of the type: the start shows what it shows without them.
TEST_F(BEWKV1, VorabGefragtesDientNurDerselbenNachrichtVorDemSchreiben)
{
    const qint32 nr = nachricht("BEW_KV11");
    ASSERT_GT(nr, 0);
    // Of the 28 answers of the approval's own start, those that hold for any approval: the
    // start's own, the form's but the message's read, and the reads of the header's IK boxes
    // the other approval shares with this one; not the search for the other approval.
    fremdVorabWieOhne(nr, 20, [this, nr] {
        EXPECT_TRUE(boxen.isEmpty()) << boxen.join('|').toStdString();
        EXPECT_EQ(framework::message::KALVORITesDialogNachricht::Kopf.Nummer, nr);
    });
}

} // namespace

namespace
{

class BEWKV1Demo : public rehatest::RehaDemoTest<bew::frmDialog, Ui::frmDialog>
{
};

TEST_P(BEWKV1Demo, JedeNachrichtDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("BEW_");
}

// The newest message as the clerk sees it on every tab, with the widest dates and entries.
TEST_P(BEWKV1Demo, LängsteInhalteStehenUngeschnitten)
{
    längsteInhalteUngeschnitten({"BEW\\_%"}, QStringLiteral("bew_kv1"));
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(BEWKV1Demo, LängsteWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"BEW\\_%"}))
        längsteWerteBleibenBeimSpeichern({variante.constData()});
}

// Free texts as long as the catalogue allows, in lines of text, saved after "Ändern": every
// segment as stored.
TEST_P(BEWKV1Demo, LängsteFreitexteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"BEW\\_%"}))
        längsteFreitexteBleibenBeimSpeichern({variante.constData()});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it.
TEST_P(BEWKV1Demo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"BEW\\_%"}))
        unbekannteSchlüsselBleibenBeimSpeichern({variante.constData()});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(BEWKV1Demo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"BEW\\_%"}))
        unbekannteSchlüsselBleibenBeimZeilenÄndern({variante.constData()});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(BEWKV1Demo, FormatWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"BEW\\_%"}))
        formatWerteBleibenBeimSpeichern({variante.constData()});
}

INSTANTIATE_TEST_SUITE_P(Arten, BEWKV1Demo, quarzeltest::demoArten, quarzeltest::demoArtName);

} // namespace
