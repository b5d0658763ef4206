// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/hospital/section301/nachricht_301.h"
#include "dialogs/hospital/section301/tests/demo_301_test.h"
#include "framework/message/mainform/tests/getipptes_datum.h"
#include "platform/ui/toolbar.h"
#include "zahlung_fixture.h"

namespace zahlungtest
{

// Each date box of the payment, typed key by key: the whole date is stored and shown again; a
// day the calendar does not have is refused before saving.
class ZahlungDatum : public messagetest::GetipptesDatum<Zahlung>
{
protected:
    // Resolves the type code of each Datumsbox row to a message number through the fixture's
    // query, so the inherited date tests open the first demo message of that kind. A code the demo
    // does not hold gives 0, not an error.
    qint32 datumsNachricht(const char* kennung) override { return demoNachricht(kennung); }
};

// The macro brings in the test bodies and the table below only their parameters, so the boxes
// differ by their row alone: display box, stored box, type code and, for a fee entry, the grid and
// button that take the entry over.
GETIPPTES_DATUM_TESTS(ZahlungDatum)

INSTANTIATE_TEST_SUITE_P(Datumsboxen,
    ZahlungDatum,
    ::testing::Values(
        messagetest::Datumsbox {"txtGeburtsdatumVersicherterAnzeige", "txtGeburtsdatumVersicherter", "ZAHL16"},
        messagetest::Datumsbox {"txtBeginnVersicherungsschutzAnzeige", "txtBeginnVersicherungsschutz", "ZAHL16"},
        messagetest::Datumsbox {"txtRechnungsDatumAnzeige", "txtRechnungsDatum", "ZAHL16"},
        messagetest::Datumsbox {"txtZugangstagAnzeige", "txtZugangstag", "ZAHL16"},
        // The dates of a fee entry, stored once the entry is taken into the fee list.
        messagetest::Datumsbox {
            "txtAbrechnungVonAnzeige", "txtAbrechnungVon", "ZAHL16", 3, "grdEntgelt", "cmdEntgeltÜbernehmen"},
        messagetest::Datumsbox {
            "txtAbrechnungBisAnzeige", "txtAbrechnungBis", "ZAHL16", 3, "grdEntgelt", "cmdEntgeltÜbernehmen"},
        messagetest::Datumsbox {
            "txtTagWundheilungAnzeige", "txtTagWundheilung", "ZAHL16", 3, "grdEntgelt", "cmdEntgeltÜbernehmen"}),
    messagetest::datumsboxName);

// Opens a printed demo payment, checks what the boxes show and saves it through the form without a
// change. The round trip from stored segments to boxes and back must give the same segments, print
// stamp and type code.
TEST_F(Zahlung, DemoZahlungBleibtBeimSpeichernGleich)
{
    // A demo without this kind gives 0, and öffnen(0) would start a new payment instead of loading
    // one; the assertion stops that.
    const qint32 nr = demoNachricht("ZAHL16");
    ASSERT_GT(nr, 0);
    öffnen(nr);
    // Read before the form saves, because the save writes to the same message number and this copy
    // is what the result is compared with.
    const Variant vorher = gelesen(nr, "Segmente");
    // The stamp must be a real date here, otherwise the comparison after saving would prove
    // nothing about it.
    const Variant gedruckt = gelesen(nr, "Gedruckt");
    ASSERT_TRUE(gedruckt.isDate());
    EXPECT_EQ(form->Version(), 16);
    EXPECT_EQ(ui->txtNachrichtenVersion->Text(), QStringLiteral("16"));
    EXPECT_EQ(ui->txtZahlungsbetrag->Text(), QStringLiteral("4312,50"));
    EXPECT_EQ(ui->txtPrüfungsvermerk->Text(), QStringLiteral("01"));
    // The combo entry reads as key, semicolon, text. Only the key part is compared, so the wording
    // in the key directory may change.
    EXPECT_TRUE(ui->comPrüfungsvermerk->currentText().startsWith(QLatin1String("01; ")))
        << ui->comPrüfungsvermerk->currentText().toStdString();
    EXPECT_EQ(ui->txtZuzahlungsBetrag->Text(), QStringLiteral("10,00"));
    EXPECT_EQ(ui->txtZuzahlungsKennzeichen->Text(), QStringLiteral("1"));
    EXPECT_TRUE(ui->comZuzahlungsKennzeichen->currentText().startsWith(QLatin1String("1; ")))
        << ui->comZuzahlungsKennzeichen->currentText().toStdString();
    // Rows counts the heading row 0, so 3 means two fee lines; row 2, column 1 is the fee type of
    // the second one.
    EXPECT_EQ(ui->grdEntgelt->Rows(), 3);
    EXPECT_EQ(ui->grdEntgelt->TextMatrix(2, 1), QStringLiteral("47100001"));
    // The whole address of the insured person is shown, not only name and gender.
    EXPECT_EQ(ui->txtStrasse->Text(), QStringLiteral("Hauptstraße 1"));
    // The stored box keeps the date as year, month, day without separators: 1 February 1970 is
    // 19700201.
    EXPECT_EQ(ui->txtGeburtsdatumVersicherter->Text(), QStringLiteral("19700201"));
    EXPECT_EQ(ui->comLänderkennzeichen->currentText(), QStringLiteral("D; Deutschland"));
    ändernUndSpeichern();
    // Both sides pass through alleSegmente and are compared as lists of text, so a lost, added or
    // reordered segment fails as well as a changed element.
    EXPECT_EQ(alleSegmente(gelesen(nr, "Segmente")), alleSegmente(vorher)) << meldungen.join('|').toStdString();
    EXPECT_EQ(gelesen(nr, "Gedruckt").asDate(), gedruckt.asDate()) << "the print stamp stays";
    EXPECT_EQ(gelesen(nr, "NachrichtenKennung"), Variant(QStringLiteral("ZAHL16")));
}

// The type code is not simply the prefix plus the version. Version 1 has no number at all, and the
// private versions 3 and 5 share PZAH05, so the mapping is pinned case by case.
TEST_F(Zahlung, VersionenUndKennungen)
{
    struct Fall
    {
        int version;
        bool privat;
        const char* kennung;
    };
    // VariantenKennung is static and gets everything as arguments, so this test opens no form.
    for (const Fall& f : {Fall {1, false, "ZAHL"},
             Fall {2, false, "ZAHL02"},
             Fall {16, false, "ZAHL16"},
             Fall {1, true, "PZAH"},
             Fall {3, true, "PZAH05"},
             Fall {5, true, "PZAH05"},
             Fall {6, true, "PZAH06"},
             Fall {16, true, "PZAH16"}})
        EXPECT_EQ(zahlung::frmDialog::VariantenKennung(f.version, f.privat), QString::fromUtf8(f.kennung))
            << f.version << f.privat;
}

// A new payment takes its default version from the current day. The test pins both sides of the
// change: 31 March 2023 gives version 15, 1 April 2023 gives 16.
TEST_F(Zahlung, StandardversionNachStichtag)
{
    // Set before the form opens, since the default version is chosen while it starts.
    zahlung::frmDialog::Heute = [] { return QDate(2023, 3, 31); };
    öffnen(0);
    EXPECT_EQ(form->Version(), 15) << meldungen.join(u'|').toStdString();
    EXPECT_EQ(N::Kopf.NachrichtenKennung, QStringLiteral("ZAHL15"));
    // A later initialisation keeps the version the user chose.
    ui->scrVersion->setValue(12);
    // Runs the initialisation a second time on the open form; the date would give 15 again, so a
    // result of 12 shows that the choice wins over the default.
    form->ObjektInitialisieren();
    EXPECT_EQ(form->Version(), 12);
    // The first form has to go, because an open one keeps its version; only a newly opened form
    // applies the next date.
    this->schließen();
    zahlung::frmDialog::Heute = [] { return QDate(2023, 4, 1); };
    öffnen(0);
    EXPECT_EQ(form->Version(), 16);
    // Heute is static and outlives the form, so the real calendar is put back for the tests that
    // follow. The checks above are EXPECTs, so a mismatch does not skip this line.
    zahlung::frmDialog::Heute = [] { return QDate::currentDate(); };
}

// Walks through versions on both sides of each change. Between 6 and 7 the contract field appears
// and the case number grows from 12 to 17 characters, at 12 the name drops from 47 to 45, and at
// 16 the count grows from 3 to 5. Private payments have no co-payment frame, but have the currency
// even in version 1.
TEST_F(Zahlung, VersionZeigtIhreFelderUndLängen)
{
    öffnen(0);
    struct Fall
    {
        int version;
        bool privat;
        bool vertrag, zuzahlung, währung;
        int fallNr, name, anzahl;
    };
    for (const Fall& f : {Fall {1, false, false, true, false, 12, 47, 3},
             Fall {3, false, false, true, true, 12, 47, 3},
             Fall {6, false, false, true, true, 12, 47, 3},
             Fall {1, true, false, false, true, 12, 47, 3},
             Fall {7, false, true, true, true, 17, 47, 3},
             Fall {11, true, true, false, true, 17, 47, 3},
             Fall {12, false, true, true, true, 17, 45, 3},
             Fall {16, false, true, true, true, 17, 45, 5}}) {
        // The kind has to be set before the version moves, because the reaction to the version
        // change reads it when it arranges the fields.
        section301::KALVORITesDialogNachricht301::PKVNachricht = f.privat;
        // Moves the bar away first, so that the next line is a real change. Setting the value it
        // already has would raise no signal, and the fields would keep the arrangement of the
        // previous case.
        ui->scrVersion->setValue(f.version == 1 ? 2 : 1);
        ui->scrVersion->setValue(f.version);
        const std::string k = N::EigeneNachrichtenKennung.toStdString();
        // isHidden asks for the widget's own state. isVisible would also be false for a field on a
        // tab that is not in front.
        EXPECT_EQ(!ui->txtVertragskennzeichen->isHidden(), f.vertrag) << k;
        EXPECT_EQ(!ui->lblVertragskennzeichen->isHidden(), f.vertrag) << k;
        EXPECT_EQ(!ui->fraZLG->isHidden(), f.zuzahlung) << k;
        EXPECT_EQ(!ui->frmWährung->isHidden(), f.währung) << k;
        // The day of wound healing comes with the same versions as the currency, so one flag
        // covers the frame, the box and the eighth grid column.
        EXPECT_EQ(!ui->txtTagWundheilung->isHidden(), f.währung) << k;
        EXPECT_EQ(ui->grdEntgelt->Cols(), f.währung ? 8 : 7) << k;
        EXPECT_EQ(ui->txtKKFallNr->MaxLength(), f.fallNr) << k;
        EXPECT_EQ(ui->txtNameVersicherter->MaxLength(), f.name) << k;
        EXPECT_EQ(ui->txtEntgeltanzahl->MaxLength(), f.anzahl) << k;
        EXPECT_EQ(ui->txtVersichertenkarteGültigBisAnzeige->styleSheet().contains(QLatin1String("#EFEFEF")), f.privat)
            << k;
    }
    // The flag is shared state outside the form, so it goes back to the statutory kind.
    section301::KALVORITesDialogNachricht301::PKVNachricht = false;
}

// Version 2 knows neither currency nor day of wound healing. The test checks the display and also
// the segments read from the form, then returns to version 16 on the same form.
TEST_F(Zahlung, AlteVersionOhneWährungUndWundheilung)
{
    öffnen(0);
    ui->scrVersion->setValue(2);
    EXPECT_EQ(N::EigeneNachrichtenKennung, QStringLiteral("ZAHL02"));
    EXPECT_EQ(ui->grdEntgelt->Cols(), 7);
    EXPECT_TRUE(ui->frmWährung->isHidden());
    // Fills the hidden box on purpose: a value left over from another version must not produce a
    // CUX segment.
    ui->txtWährung->setText(QStringLiteral("EUR"));
    ui->txtAbsenderIK->setText(QStringLiteral("101000015"));
    // An empty grid already has the blank row 1 below the heading, so the cells can be set without
    // adding a row.
    ui->grdEntgelt->setTextMatrix(1, 1, QStringLiteral("70010001"));
    ui->grdEntgelt->setTextMatrix(1, 2, QStringLiteral("10,00"));
    const std::vector<std::string> s = alleSegmente(form->FormfelderAuslesen());
    for (const std::string& z : s)
        EXPECT_EQ(z.find("CUX"), std::string::npos) << z;
    // The tag stands at position 1 and the fields follow from 2, so grid column 1 lands at
    // position 2 and column 2 at position 3. The rest stays empty, and the fee line closes the
    // message.
    EXPECT_EQ(s.back(), "ENT|ENT|70010001|10,00|||||");
    ui->scrVersion->setValue(16);
    EXPECT_EQ(ui->grdEntgelt->Cols(), 8);
    EXPECT_FALSE(ui->frmWährung->isHidden());
}

// Follows the fee grid through its life: add, append, load for change, refused delete, write back,
// delete down to the blank row.
TEST_F(Zahlung, EntgeltzeilenErfassen)
{
    öffnen(0);
    // Fills the entry with the count last, so each call also shows that the take-over button stays
    // disabled until the last required box is filled.
    auto zeile = [this](const char* art) {
        ui->txtEntgeltart->setText(QString::fromUtf8(art));
        ui->txtEntgeltbetrag->setText(QStringLiteral("12,50"));
        ui->txtAbrechnungVon->setText(QStringLiteral("20240101"));
        ui->txtAbrechnungBis->setText(QStringLiteral("20240105"));
        EXPECT_FALSE(ui->cmdEntgeltÜbernehmen->isEnabled()) << "the count is missing";
        ui->txtEntgeltanzahl->setText(QStringLiteral("1"));
        EXPECT_TRUE(ui->cmdEntgeltÜbernehmen->isEnabled());
        ui->cmdEntgeltÜbernehmen->click();
    };
    zeile("70010001");
    // The blank row 1 is used up first, so the count stays at 2; only the second entry appends a
    // row.
    EXPECT_EQ(ui->grdEntgelt->Rows(), 2) << "the first line fills row 1";
    zeile("70010002");
    EXPECT_EQ(ui->grdEntgelt->Rows(), 3);
    // Changing row 1 overwrites it.
    ui->grdEntgelt->setRow(1);
    // Loads row 1 into the boxes and keeps it marked as being changed until the take-over button
    // is pressed. Deleting is refused in between, since the pending entry would lose its row.
    ui->cmdEntgeltÄndern->click();
    EXPECT_EQ(ui->txtEntgeltart->Text(), QStringLiteral("70010001"));
    // Answers are queued before the click, because the message box opens while the click is being
    // handled.
    antworten = {A::OK};
    ui->cmdEntgeltLöschen->click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Sie haben noch einen Eintrag im Änderungszugriff!")});
    EXPECT_EQ(ui->grdEntgelt->Rows(), 3);
    ui->txtEntgeltbetrag->setText(QStringLiteral("99,00"));
    ui->cmdEntgeltÜbernehmen->click();
    EXPECT_EQ(ui->grdEntgelt->Rows(), 3);
    EXPECT_EQ(ui->grdEntgelt->TextMatrix(1, 2), QStringLiteral("99,00"));
    ui->grdEntgelt->setRow(1);
    ui->cmdEntgeltLöschen->click();
    // The first delete takes the grid from 3 rows to 2. The second empties row 1 instead of
    // removing it, which is the state a new form starts with.
    ui->cmdEntgeltLöschen->click();
    EXPECT_EQ(ui->grdEntgelt->Rows(), 2) << "the only line leaves the empty grid";
    EXPECT_TRUE(ui->grdEntgelt->TextMatrix(1, 1).isEmpty());
}

// Up to 400 fee lines are taken without a question; the next one needs the user's consent.
TEST_F(Zahlung, MehrAls400Wiederholungen)
{
    öffnen(0);
    ui->grdEntgelt->setRows(401);
    for (int r = 1; r < 401; ++r)
        ui->grdEntgelt->setTextMatrix(r, 1, QStringLiteral("70010001"));
    auto eingeben = [this] {
        ui->txtEntgeltart->setText(QStringLiteral("47100001"));
        ui->txtEntgeltbetrag->setText(QStringLiteral("1,00"));
        ui->txtAbrechnungVon->setText(QStringLiteral("20240101"));
        ui->txtAbrechnungBis->setText(QStringLiteral("20240102"));
        ui->txtEntgeltanzahl->setText(QStringLiteral("1"));
    };
    eingeben();
    antworten = {A::Nein};
    ui->cmdEntgeltÜbernehmen->click();
    // value(0) gives an empty text when no message came up, so a missing question fails the
    // comparison instead of reading past the list.
    EXPECT_EQ(meldungen.value(0),
        QStringLiteral("Möchten Sie tatsächlich mehr als die erlaubten 400 Wiederholungen anlegen"));
    EXPECT_EQ(ui->grdEntgelt->Rows(), 401) << "No adds nothing";
    EXPECT_EQ(ui->txtEntgeltart->Text(), QStringLiteral("47100001")) << "and keeps the line typed";
    EXPECT_EQ(ui->txtEntgeltanzahl->Text(), QStringLiteral("1"));
    antworten = {A::Ja};
    // Pressed without typing again: the entry kept after No is taken over now. It goes to row 401,
    // the total becomes 402, and the boxes are emptied only this time.
    ui->cmdEntgeltÜbernehmen->click();
    EXPECT_EQ(ui->grdEntgelt->Rows(), 402);
    EXPECT_EQ(ui->grdEntgelt->TextMatrix(401, 1), QStringLiteral("47100001"));
    EXPECT_TRUE(ui->txtEntgeltart->Text().isEmpty());
}

// Opened as AUSKUNFT, the form still shows the payment but offers no way to change it: the buttons
// are gone, the boxes locked and the version fixed.
TEST_F(Zahlung, OhneÄnderungsrechtGesperrt)
{
    öffnen(demoNachricht("ZAHL16"), QStringLiteral("AUSKUNFT"));
    for (const char* schlüssel : {"Anlegen", "Ändern", "Löschen"})
        EXPECT_FALSE(ui->ToolObjekt->Buttons(QString::fromUtf8(schlüssel))->action()->isVisible()) << schlüssel;
    EXPECT_TRUE(ui->cmdEntgeltÜbernehmen->isHidden());
    EXPECT_TRUE(ui->txtRechnungsNr->Locked());
    EXPECT_FALSE(ui->scrVersion->isEnabled());
}

// An error line entered here is the hospital's answer to the insurer, so taking it over turns the
// message round: origin KH, recipient KK.
TEST_F(Zahlung, FehlerzeileDesKrankenhausesDrehtDieRichtung)
{
    öffnen(0);
    ui->txtFehlerKK_0->setText(QStringLiteral("ENT"));
    ui->txtFehlerKK_3->setText(QStringLiteral("Betrag falsch"));
    ASSERT_TRUE(ui->cmdFehlerKKÜbernehmen->isEnabled());
    ui->cmdFehlerKKÜbernehmen->click();
    EXPECT_EQ(N::Kopf.Herkunft, QStringLiteral("KH"));
    EXPECT_EQ(N::Kopf.Empfänger, QStringLiteral("KK"));
    const std::vector<std::string> s = alleSegmente(form->FormfelderAuslesen());
    // Box 0 lands at position 2 and box 3 at position 5, by the same offset of two as in the other
    // segments; the boxes left empty keep their places.
    EXPECT_NE(std::find(s.begin(), s.end(), "FHL|FHL|ENT|||Betrag falsch||||||||"), s.end());
}

// Starts a new payment from an invoice. The payment travels the other way, so sender and recipient
// change places, and the amount paid is proposed as the full amount invoiced.
TEST_F(Zahlung, ZahlungAusDerRechnung)
{
    const qint32 rechnung = demoNachricht("RECH16");
    ASSERT_GT(rechnung, 0);
    QSqlQuery q = platform::server::Server::instanz().db().ausführen(
        QStringLiteral("SELECT \"FallNrKK\" FROM \"Nachricht\" WHERE \"Nummer\" = ?"), {rechnung});
    ASSERT_TRUE(q.next());
    // Number 0 asks for a new message, while the start options carry the case number and the
    // number of the invoice to copy from.
    öffnen(0,
        QStringLiteral("ADMIN"),
        QStringLiteral(" -FKK") + q.value(0).toString() + QStringLiteral(" -NCOPY") + QString::number(rechnung)
            + QStringLiteral(" "));
    // The stored arrays count from 1 and FKT is the first segment. Its position 4 is the invoice's
    // sender and 5 its recipient, so the payment's sender is compared with 5.
    const Variant fkt = gelesen(rechnung, "Segmente").asArray().at(1);
    EXPECT_EQ(ui->txtAbsenderIK->Text(), platform::automation::toText(fkt.asArray().at(5)))
        << "sender and recipient swapped";
    EXPECT_EQ(ui->txtEmpfängerIK->Text(), platform::automation::toText(fkt.asArray().at(4)));
    EXPECT_FALSE(ui->txtRechnungsbetrag->Text().isEmpty());
    EXPECT_EQ(ui->txtZahlungsbetrag->Text(), ui->txtRechnungsbetrag->Text());
    EXPECT_EQ(ui->comPrüfungsvermerk->currentIndex(), 1);
    EXPECT_TRUE(N::Kopf.NachrichtenKennung.startsWith(QLatin1String("ZAHL")))
        << N::Kopf.NachrichtenKennung.toStdString();
}

// The insurer's and the hospital's references of the insured person typed into after "Ändern"
// and saved: the insured person's segment holds each in its element, and the message opened
// again shows them.
TEST_F(Zahlung, VersichertenbezügeGetipptGespeichertUndWiederGelesen)
{
    const qint32 nr = demoNachricht("ZAHL16");
    ASSERT_GT(nr, 0);
    öffnen(nr);
    // The mode is set here rather than through ändernUndSpeichern, because the typing has to
    // happen between entering the mode and pressing save.
    V::ModusÄndernSetzen();
    struct Feld
    {
        // A pointer to member instead of a box, so that the same table works for the first form
        // and for the one opened later.
        platform::ui::TextBox* Ui::frmDialog::*box;
        // Position in the INV segment, with the tag at 1 and the first field at 2.
        int element;
        const char* wert;
    };
    const std::vector<Feld> felder {{&Ui::frmDialog::txtKrankenversichertennr, 2, "B987654321"},
        {&Ui::frmDialog::txtKHVersichertenKennzeichen, 8, "KH4711"},
        {&Ui::frmDialog::txtKKFallNr, 10, "KKF815"},
        {&Ui::frmDialog::txtKKAktenzeichen, 11, "AZ202417"}};
    for (const Feld& f : felder) {
        messagetest::tippen(ui->*f.box, QString::fromUtf8(f.wert));
        // Confirms that the box took the whole text. A value cut short or refused while typing
        // would otherwise look like an error in saving.
        ASSERT_EQ((ui->*f.box)->Text(), QString::fromUtf8(f.wert)) << f.element;
    }
    antworten = {A::Nein, A::Ja};
    ui->cmdNeu->click();
    Variant inv;
    const Variant segmente = gelesen(nr, "Segmente");
    // The segment is searched by its tag rather than by a fixed place, as the segments before it
    // may vary. The array counts from 1 and upperBound is its last valid index.
    for (qint32 i = 1; i <= segmente.asArray().upperBound(); ++i)
        if (messagetest::segmentTexte(segmente.asArray().at(i)).value(1) == QLatin1String("INV"))
            inv = segmente.asArray().at(i);
    ASSERT_TRUE(inv.isArray()) << meldungen.join(u'|').toStdString();
    for (const Feld& f : felder)
        EXPECT_EQ(messagetest::segmentTexte(inv).value(f.element), QString::fromUtf8(f.wert)) << f.element;
    schließen();
    form = nullptr;
    // Loads the message again from the database, so the values compared below come from storage
    // and not from boxes still filled.
    öffnen(nr);
    for (const Feld& f : felder)
        EXPECT_EQ((ui->*f.box)->Text(), QString::fromUtf8(f.wert)) << f.element;
}

/// The form on each kind of demo installation.
class ZahlungDemo : public section301test::Demo301Test<zahlung::frmDialog, Ui::frmDialog>
{
};

// The newest message of each kind and one of the first version as the clerk sees it on every tab,
// with the widest dates and entries.
TEST_P(ZahlungDemo, LängsteInhalteStehenUngeschnitten)
{
    // The patterns with a percent sign cover the statutory and the private family; plain ZAHL adds
    // the first version, whose code has no number.
    längsteInhalteUngeschnitten({"ZAHL%", "PZAH%", "ZAHL"}, QStringLiteral("zahlungssatz"));
}

// Every statutory payment of the first version, with its co-payment frame.
TEST_P(ZahlungDemo, JedeZahlungDerErstenFassungBestehtDiePrüfungDesSachbearbeiters)
{
    // Without a percent sign the code means version 1 alone, not the later statutory versions.
    demoNachrichtenBestehenDiePrüfung("ZAHL");
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(ZahlungDemo, LängsteWerteBleibenBeimSpeichern)
{
    längsteWerteBleibenBeimSpeichern({"ZAHL%", "PZAH%"});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it. The sex is one of M, W, X and D by the form's own rule,
// which empties any other.
TEST_P(ZahlungDemo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    unbekannteSchlüsselBleibenBeimSpeichern({"ZAHL%", "PZAH%"}, {QStringLiteral("NAD:4")});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(ZahlungDemo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    unbekannteSchlüsselBleibenBeimZeilenÄndern({"ZAHL%", "PZAH%"}, {QStringLiteral("NAD:4")});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(ZahlungDemo, FormatWerteBleibenBeimSpeichern)
{
    formatWerteBleibenBeimSpeichern({"ZAHL%", "PZAH%"});
}

// Runs each ZahlungDemo test once for every entry of demoArten.
INSTANTIATE_TEST_SUITE_P(Arten, ZahlungDemo, quarzeltest::demoArten, quarzeltest::demoArtName);

// "&Abgrenzen" in the routing frame orders the cut-off of all messages to the encryption
// partner, the private insurers' service for a private message, the in-house partner named.
TEST_F(Zahlung, AbgrenzenNenntDenInhauspartnerUndDenPrivatenDienst)
{
    öffnen(demoNachricht("ZAHL16"));
    ASSERT_TRUE(form);
    // Reads back the order the form has just placed and returns the code of its service with the
    // partner named in its parameters.
    auto auftrag = [] {
        const auto o = D::ServerObjektErzeugen(QStringLiteral("Auftrag"));
        // Sorted by number in descending order, so record 1 is the newest order. The missing value
        // fills place 0 of the field list, which puts Service at 2 and Parameter at 3 in the
        // record.
        const Variant z = platform::automation::callMethod(o,
            QStringLiteral("RecordSetLesen"),
            {Variant(SafeArray::of({Variant::missing(), Variant("Nummer"), Variant("Service"), Variant("Parameter")})),
                Variant(QStringLiteral("WHERE Nummer > 0 ORDER BY Nummer DESC"))});
        const SafeArray& zeile = z.asArray().at(1).asArray();
        const qint32 service = platform::automation::toLong(zeile.at(2));
        // The order holds only the number of its service, so a second read turns it into the code.
        const QString kennung = platform::automation::toText(
            platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("Service")),
                QStringLiteral("FeldLesen"),
                {Variant(QStringLiteral("Kennung")),
                    Variant(QStringLiteral("WHERE Nummer = ") + QString::number(service))}));
        return std::pair {kennung, platform::automation::toText(zeile.at(3).asArray().at(1).asArray().at(4))};
    };
    for (const bool privat : {false, true}) {
        section301::KALVORITesDialogNachricht301::PKVNachricht = privat;
        // The two labels get different numbers, so the result shows which one the order uses:
        // label 7, not label 0.
        ui->lblRoutingAnzeige_0->setCaption(QStringLiteral("101000015"));
        ui->lblRoutingAnzeige_7->setCaption(QStringLiteral("260100013"));
        antworten = {A::OK};
        form->cmdRouting_Click(0);
        const auto [dienst, bedingung] = auftrag();
        EXPECT_EQ(dienst,
            privat ? QStringLiteral("KP_NACHRICHTEN_ABGRENZEN_PKV") : QStringLiteral("KP_NACHRICHTEN_ABGRENZEN"));
        EXPECT_EQ(bedingung, QStringLiteral("260100013"));
    }
}

} // namespace zahlungtest
