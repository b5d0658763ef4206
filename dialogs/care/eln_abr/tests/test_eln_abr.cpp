// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/rehabilitation/tests/quarzel_test.h"
#include "eln_fixture.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/message/pruef_fehler.h"
#include "framework/messagelist/nachrichten_liste.h"
#include "platform/automation/oa_date.h"
#include "platform/ui/key_codes.h"
#include "platform/ui/toolbar.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>

namespace elntest
{

namespace
{
QStringList segmentTexte(const Variant& segment)
{
    QStringList t;
    for (qint32 i = 0; i <= segment.asArray().upperBound(); ++i)
        t << platform::automation::toText(segment.asArray().at(i));
    return t;
}

QList<QStringList> alleSegmente(const Variant& segmente)
{
    QList<QStringList> l;
    for (qint32 i = 1; i <= segmente.asArray().upperBound(); ++i)
        l << segmentTexte(segmente.asArray().at(i));
    return l;
}
} // namespace

TEST_F(ElnAbr, DatumTasteFürTasteGetipptNimmtDieAuswahlErstAlsGanzesDatum)
{
    öffnen(demoNachricht());
    V::ModusÄndernSetzen();
    ui->txtAnzeigeDatum_0->setText(QString());
    ui->txtAnzeigeDatum_0->setFocus();
    // Key by key into the editor of the text box, as the user types.
    QTest::keyClicks(ui->txtAnzeigeDatum_0->editor(), QStringLiteral("17.04.2026"));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    EXPECT_EQ(ui->txtAnzeigeDatum_0->Text(), QStringLiteral("17.04.2026"));
    EXPECT_EQ(ui->txtDatum_0->Text(), QStringLiteral("20260417"));
    EXPECT_EQ(platform::automation::fromOADate(ui->dtpDatumsBox_0->Value().asDate()).date(), QDate(2026, 4, 17));
}

TEST_F(ElnAbr, ÖffnetDieDemonachrichtMitAllenFeldern)
{
    const qint32 nr = demoNachricht();
    ASSERT_GT(nr, 0);
    öffnen(nr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Abrechnungsnachricht105(ABR)"));
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen);
    EXPECT_EQ(ui->txtHDR_0->Text(), QStringLiteral("abrechnung@pflege-musterstadt.kim.telematik"));
    EXPECT_EQ(ui->txtHDR_1->Text(), QStringLiteral("460100017"));
    EXPECT_EQ(ui->txtHDR_2->Text(), QStringLiteral("101000015"));
    EXPECT_EQ(ui->txtDatum_0->Text(), QStringLiteral("20260301"));
    EXPECT_TRUE(ui->txtAnzeigeDatum_0->Text().startsWith(QStringLiteral("01. ")))
        << ui->txtAnzeigeDatum_0->Text().toStdString();
    EXPECT_EQ(ui->txtHDR_3->Text(), QStringLiteral("101500"));
    EXPECT_EQ(ui->txtHDR_4->Text(), QStringLiteral("6f1c2b9e-5d43-4a8e-9b7a-1d2e3f4a5b6c"));
    EXPECT_TRUE(ui->txtABR_0->Text().startsWith(QStringLiteral("<Abrechnung>")));
    EXPECT_EQ(ui->txtLeistungserbringerIK->Text(), QStringLiteral("460100017"));
    EXPECT_EQ(ui->lblLeistungserbringerName->Caption(), QStringLiteral("Ambulanter Pflegedienst Sonnenschein"));
    EXPECT_EQ(ui->txtKostenträgerIK->Text(), QStringLiteral("101000015"));
    EXPECT_EQ(ui->lblKostenträgerName->Caption(), QStringLiteral("Musterkasse Nord"));
    EXPECT_EQ(ui->chkTestnachricht->Value(), 0);
    // The attachments: two rows, a PDF and an XML document, and the list the viewer keeps.
    ASSERT_EQ(ui->grdABR->Rows(), 3);
    EXPECT_EQ(ui->grdABR->TextMatrix(0, 1), QStringLiteral("IDLeistungsnachweis"));
    EXPECT_EQ(ui->grdABR->TextMatrix(1, 1), QStringLiteral("LN-2026-0001"));
    EXPECT_EQ(ui->grdABR->TextMatrix(1, 2), QStringLiteral("PDF"));
    EXPECT_EQ(ui->grdABR->TextMatrix(2, 2), QStringLiteral("XML"));
    EXPECT_EQ(ui->grdABR->TextMatrix(2, 4), QStringLiteral("02"));
    EXPECT_EQ(form->Anhänge().asArray().upperBound(), 2);
    EXPECT_TRUE(ui->mnuAnhänge->menuAction()->isVisible());
    EXPECT_EQ(ui->txtDokID_0->Text(), QStringLiteral("DOK-4711"));
    EXPECT_EQ(ui->txtDokID_1->Text(), QStringLiteral("PAT-0815"));
    EXPECT_EQ(ui->txtDokID_2->Text(), QStringLiteral("REF-2026-03"));
    EXPECT_EQ(ui->txtNameBenutzer->Text(), QStringLiteral("ADMIN"));
    // The key tables of the edit row.
    ASSERT_EQ(ui->cmbABR_0->ListCount(), 4);
    EXPECT_EQ(ui->cmbABR_0->List(0), QStringLiteral("<keine Auswahl>"));
    EXPECT_EQ(ui->cmbABR_0->List(1), QStringLiteral("01; Leistungsnachweis"));
    EXPECT_EQ(ui->cmbABR_1->List(2), QStringLiteral("02; XML-Dokument"));
    // The 13 error columns after the numbering.
    EXPECT_EQ(ui->grdFehler->Cols(), 14);
    EXPECT_EQ(ui->grdFehler->TextMatrix(0, 13), QStringLiteral("DateiNr."));
    // The selection frame and what it holds are bold, as the start sets the frame; the other
    // frames keep the form's font.
    EXPECT_TRUE(ui->fraObjekt->font().bold());
    EXPECT_TRUE(ui->lblVorgabe->font().bold());
    EXPECT_TRUE(ui->cmdSuchen->font().bold());
    EXPECT_EQ(ui->fraObjekt->font().pointSizeF(), form->font().pointSizeF());
    EXPECT_FALSE(ui->txtHDR_1->font().bold());
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
}

TEST_F(ElnAbr, SpeichernBehältDenDruckstempelUndÜbernimmtDasDatum)
{
    const qint32 nr = demoNachricht();
    öffnen(nr);
    const Variant gedruckt = gelesen(nr, "Gedruckt");
    ASSERT_GT(gedruckt.asDate(), 0);
    const Variant vorher = gelesen(nr, "Segmente");
    V::ModusÄndernSetzen();
    ui->txtHDR_3->setText(QStringLiteral("111500"));
    ui->txtAnzeigeDatum_0->setText(QStringLiteral("15.03.2026"));
    EXPECT_EQ(ui->txtDatum_0->Text(), QStringLiteral("20260315"));
    antworten = {A::Nein, A::Ja};
    ui->cmdNeu->click();
    EXPECT_EQ(gelesen(nr, "Gedruckt").asDate(), gedruckt.asDate()) << "the printed stamp stays";
    QList<QStringList> erwartet = alleSegmente(vorher);
    erwartet[0][5] = QStringLiteral("20260315");
    erwartet[0][6] = QStringLiteral("111500");
    EXPECT_EQ(alleSegmente(gelesen(nr, "Segmente")), erwartet);
    // The user's change is documented in the system note.
    const QString notiz = platform::automation::toText(D::LangtextLesen(gelesen(nr, "SystemHinweis")));
    EXPECT_TRUE(notiz.contains(QStringLiteral("[N.Benutzer]  <GEÄNDERT>")) && notiz.contains(QStringLiteral("111500")))
        << notiz.toStdString();
    // The date picker carries its date too.
    V::ModusÄndernSetzen();
    ui->dtpDatumsBox_0->setValue(Variant::date(platform::automation::toOADate(QDate(2026, 4, 2))));
    EXPECT_EQ(ui->txtDatum_0->Text(), QStringLiteral("20260402"));
}

TEST_F(ElnAbr, FehlerzeilenBehaltenIhreElemente)
{
    const qint32 nr = demoNachricht();
    QStringList werte {QStringLiteral("elnFHL"), QStringLiteral("FHL")};
    for (int e = 2; e <= 13; ++e)
        werte << QStringLiteral("E") + QString::number(e);
    auto& db = platform::server::Server::instanz().db();
    db.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"Fehler\" = ? WHERE \"Nummer\" = ?"),
        {db.schreiben(Variant(SafeArray::of({Variant::null(), texte(werte)})), platform::server::Spaltentyp::Array),
            qlonglong(nr)});
    öffnen(nr);
    // Column 12 shows element 10, columns 9 to 11 elements 11 to 13.
    EXPECT_EQ(ui->grdFehler->TextMatrix(1, 8), QStringLiteral("E9"));
    EXPECT_EQ(ui->grdFehler->TextMatrix(1, 9), QStringLiteral("E11"));
    EXPECT_EQ(ui->grdFehler->TextMatrix(1, 12), QStringLiteral("E10"));
    ändernUndSpeichern();
    const Variant gespeichert = gelesen(nr, "Fehler");
    ASSERT_EQ(gespeichert.asArray().upperBound(), 1) << meldungen.join('\n').toStdString();
    EXPECT_EQ(segmentTexte(gespeichert.asArray().at(1)), werte);
}

TEST_F(ElnAbr, NeueNachrichtWirdGeprüftUndGespeichert)
{
    öffnen(0);
    ASSERT_EQ(V::Bearbeitungsmodus, V::Anlegen);
    EXPECT_FALSE(ui->mnuObjektAnlegen->isVisible());
    // Without a message number the selection finds none and the form starts empty.
    EXPECT_EQ(ui->comKennung->ListCount(), 0);
    ASSERT_TRUE(ui->txtDokID_0->Text().isEmpty());
    ASSERT_EQ(form->Anhänge().asArray().upperBound(), 0);
    ui->txtHDR_0->setText(QStringLiteral("pflege@example.kim.telematik"));
    ui->txtHDR_1->setText(QStringLiteral("260100013"));
    ui->txtHDR_2->setText(QStringLiteral("101000015"));
    ui->txtAnzeigeDatum_0->setText(QStringLiteral("02.03.2026"));
    ui->txtHDR_3->setText(QStringLiteral("080000"));
    ui->txtHDR_4->setText(QStringLiteral("0a0b0c0d-0000-4000-8000-000000000001"));
    ui->txtABR_0->setText(QStringLiteral("<Abrechnung/>"));
    ui->txtABR_1->setText(QStringLiteral("LN-9"));
    ui->cmbABR_0->setListIndex(1);
    ui->cmdÜbernehmen->click();
    ui->chkTestnachricht->setValue(1);
    const int vorher = abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\"")).value(0).toInt();
    // Check before saving: yes; store the result: yes.
    antworten = {A::Ja, A::Ja, A::Ja};
    ui->cmdNeu->click();
    EXPECT_EQ(abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\"")).value(0).toInt(), vorher + 1)
        << meldungen.join('\n').toStdString();
    const qint32 neu = abfrage(QStringLiteral("SELECT MAX(\"Nummer\") FROM \"Nachricht\"")).value(0).toInt();
    const QList<QStringList> s = alleSegmente(gelesen(neu, "Segmente"));
    ASSERT_EQ(s.size(), 3) << meldungen.join('\n').toStdString();
    EXPECT_EQ(s[0],
        QStringList({"elnHDR",
            "HDR",
            "pflege@example.kim.telematik",
            "260100013",
            "101000015",
            "20260302",
            "080000",
            "0a0b0c0d-0000-4000-8000-000000000001",
            "TPFL0"}));
    EXPECT_EQ(s[2], QStringList({"elnABU", "ABU", "LN-9", "", "01", ""}));
    EXPECT_EQ(platform::automation::toLong(gelesen(neu, "NachrichtenTypVariante")), N::EigeneNachrichtenTypVariante);
    EXPECT_GT(N::EigeneNachrichtenTypVariante, 0);
}

TEST_F(ElnAbr, OhneÄnderungsrechtWirdNichtsGespeichert)
{
    const qint32 nr = demoNachricht();
    öffnen(nr, QStringLiteral("AUSKUNFT"));
    const Variant vorher = gelesen(nr, "Segmente");
    // The change is refused when chosen, with a text that names no internal right; nothing is stored.
    meldungen.clear();
    antworten = {A::OK};
    V::ModusÄndernSetzen();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Sie haben keine Berechtigung, Nachrichten zu ändern!")})
        << meldungen.join('\n').toStdString();
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen);
    EXPECT_EQ(alleSegmente(gelesen(nr, "Segmente")), alleSegmente(vorher));
}

TEST_F(ElnAbr, AngezeigteNachrichtNimmtKeineEingabe)
{
    const qint32 nr = demoNachricht();
    öffnen(nr, QStringLiteral("AUSKUNFT"));
    ASSERT_EQ(V::Bearbeitungsmodus, V::Anzeigen);
    const QList<platform::ui::TextBox*> boxen {ui->txtHDR_0,
        ui->txtHDR_1,
        ui->txtHDR_2,
        ui->txtHDR_3,
        ui->txtHDR_4,
        ui->txtAnzeigeDatum_0,
        ui->txtABR_0,
        ui->txtABR_1,
        ui->txtFHL_0,
        ui->txtFHL_9};
    const QList<QWidget*> schalter {ui->dtpDatumsBox_0,
        ui->chkTestnachricht,
        ui->cmbABR_0,
        ui->cmbABR_1,
        ui->cmbABULaden,
        ui->cmdÜbernehmen,
        ui->cmdLöschen,
        ui->cmdFehlerÄndern,
        ui->cmdFehlerLöschen,
        ui->cmdFehlerÜbernehmen};
    for (platform::ui::TextBox* t : boxen)
        EXPECT_TRUE(t->Locked()) << t->objectName().toStdString();
    for (QWidget* w : schalter)
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // Typed into, a shown box keeps what the message holds.
    const QString vorher = ui->txtHDR_3->Text();
    ui->txtHDR_3->setFocus();
    QTest::keyClicks(ui->txtHDR_3->editor(), QStringLiteral("99"));
    EXPECT_EQ(ui->txtHDR_3->Text(), vorher);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
}

TEST_F(ElnAbr, ZumÄndernGeöffnetSindDieFelderOffen)
{
    öffnen(demoNachricht());
    EXPECT_TRUE(ui->txtHDR_3->Locked());
    V::ModusÄndernSetzen();
    ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
    for (platform::ui::TextBox* t : {ui->txtHDR_3, ui->txtAnzeigeDatum_0, ui->txtABR_0, ui->txtFHL_0})
        EXPECT_FALSE(t->Locked()) << t->objectName().toStdString();
    for (QWidget* w : QList<QWidget*> {ui->dtpDatumsBox_0, ui->cmbABR_0, ui->cmdÜbernehmen, ui->cmdFehlerÜbernehmen})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    // The boxes the form only shows stay locked.
    EXPECT_TRUE(ui->txtABR_2->Locked());
    EXPECT_TRUE(ui->txtStatus->Locked());
}

TEST_F(ElnAbr, LöschenAusDerNachrichtenliste)
{
    const qint32 nr = demoNachricht();
    öffnen(nr);
    auto entfernen = [this, nr] {
        // The list shows the message: its row memory names the message of the row.
        framework::messagelist::kalVORITesDialogNachrichten::NachrichtenListeFüllen(ui->grdNachrichten,
            platform::automation::Variant(platform::automation::SafeArray::of({platform::automation::Variant(nr)}, 1)),
            false,
            0);
        ui->grdNachrichten->setRow(1);
        int taste = platform::ui::KeyCode::Delete;
        Q_EMIT ui->grdNachrichten->KeyDown(taste, 0);
    };
    auto status = [nr] {
        return abfrage(
            QStringLiteral("SELECT \"NachrichtStatus\" FROM \"Nachricht\" WHERE \"Nummer\" = ") + QString::number(nr))
            .value(0)
            .toString();
    };
    antworten = {A::Nein};
    entfernen();
    EXPECT_EQ(meldungen.value(0),
        QStringLiteral("Soll die Nachricht Nr. ") + QString::number(nr) + QStringLiteral(" gelöscht werden?"));
    EXPECT_EQ(status(), QStringLiteral("M"));
    antworten = {A::Ja};
    entfernen();
    EXPECT_EQ(status(), QStringLiteral("L"));
    EXPECT_EQ(N::Kopf.NachrichtStatus, QStringLiteral("L")) << "the form reads the message again";
    // The status change is noted in the system note through the stand-in's own long texts.
    const QString notiz = platform::automation::toText(D::LangtextLesen(gelesen(nr, "SystemHinweis")));
    EXPECT_TRUE(notiz.contains(QStringLiteral("Nachrichtenstatus geändert von 'M:"))) << notiz.toStdString();
    // A message deleted logically already goes after a second question.
    antworten = {A::Ja, A::Nein};
    entfernen();
    EXPECT_EQ(status(), QStringLiteral("L"));
    antworten = {A::Ja, A::Ja};
    meldungen.clear();
    entfernen();
    EXPECT_EQ(abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"Nummer\" = ") + QString::number(nr))
                  .value(0)
                  .toInt(),
        0);
    // The delete for good asks twice and reports no error for the message it removed.
    EXPECT_EQ(meldungen,
        (QStringList {
            QStringLiteral("Soll die Nachricht Nr. ") + QString::number(nr) + QStringLiteral(" gelöscht werden?"),
            QStringLiteral("Soll die Nachrichtnummer ") + QString::number(nr)
                + QStringLiteral(" physikalisch gelöscht werden?")}));
}

TEST_F(ElnAbr, BildschirmfotosDerRegister)
{
    öffnen(demoNachricht());
    const QString ordner = QDir::tempPath() + QStringLiteral("/eln_abr");
    QDir().mkpath(ordner);
    form->show();
    for (int t = 0; t < ui->sstBenutzer->Tabs(); ++t) {
        ui->sstBenutzer->setTab(t);
        QCoreApplication::processEvents();
        EXPECT_TRUE(
            form->grab().save(ordner + QStringLiteral("/register_") + QString::number(t) + QStringLiteral(".png")));
    }
    // The note frame over the form.
    ui->ToolObjekt->Buttons(QStringLiteral("BearbeitungsStatus"))->action()->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->grab().save(ordner + QStringLiteral("/notiz.png")));
}

/// At the provider's demo installation.
class ElnAbrLE : public ElnAbr
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        ElnAbr::optionenAnpassen(o);
        o.demoArt = platform::server::ServerOptionen::DemoArt::Leistungserbringer;
    }
};

TEST_F(ElnAbrLE, GeänderterWertKommtWiederUndSonstBleibtAlles)
{
    const auto [erwartet, gespeichert] = ändernUndWiederÖffnen(
        demoNachricht(), [this] { return ui->txtHDR_0; }, QStringLiteral("leistung@pflege-sonnenschein.kim.telematik"));
    ASSERT_FALSE(erwartet.empty());
    EXPECT_EQ(gespeichert, erwartet);
}

/// The form on each kind of demo installation.
class ElnAbrDemo : public quarzeltest::QuarzelDemoTest<eln::frmDialog, Ui::frmDialog>
{
};

TEST_P(ElnAbrDemo, JedeAbrechnungDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("ELNABR%");
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(ElnAbrDemo, LängsteWerteBleibenBeimSpeichern)
{
    längsteWerteBleibenBeimSpeichern({"ELNABR%"});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it.
TEST_P(ElnAbrDemo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    unbekannteSchlüsselBleibenBeimSpeichern({"ELNABR%"});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(ElnAbrDemo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    unbekannteSchlüsselBleibenBeimZeilenÄndern({"ELNABR%"});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(ElnAbrDemo, FormatWerteBleibenBeimSpeichern)
{
    formatWerteBleibenBeimSpeichern({"ELNABR%"});
}

// The newest demo message of each variant as the clerk sees it: nothing cut off, every date
// written out as its box shows one, every key with its name.
TEST_P(ElnAbrDemo, LängsteInhalteUngeschnitten)
{
    längsteInhalteUngeschnitten({"ELNABR%"}, QStringLiteral("eln_abr"));
}

TEST_P(ElnAbrDemo, DatenStehenAusgeschrieben)
{
    demoDatenStehenAusgeschrieben("ELNABR%");
}

TEST_P(ElnAbrDemo, SchlüsselStehenMitNamen)
{
    demoSchlüsselBenannt("ELNABR%");
}

INSTANTIATE_TEST_SUITE_P(Arten, ElnAbrDemo, quarzeltest::demoArten, quarzeltest::demoArtName);

} // namespace elntest
