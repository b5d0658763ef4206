// SPDX-License-Identifier: GPL-3.0-or-later
// otherprov_payment started headless against the server stand-in in this process, with the
// demo's payment notices and every message box answered by the test.
#include "ui_frm_dialog.h"

#include "dialogs/providers/otherprov_payment/frm_dialog.h"
#include "dialogs/rehabilitation/tests/quarzel_test.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/mainform/tests/nachrichten_dialog_test.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/server/demo_302_klein.h"
#include "platform/server/nachricht.h"
#include "platform/server/server.h"
#include "platform/ui/check_box.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/grid.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_box.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QTest>

namespace
{

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace A = framework::dialog::Antwort;

// Fixture for one payment notice in the server's database. A test fetches a notice with zahlung(),
// opens the form on it and judges a save by reading the database again with segmente(). The
// replies in antworten must stand ready before the step that raises a message box, in the order of
// the questions; meldungen holds the texts shown.
class Zahlung302 : public messagetest::NachrichtenDialogTest<otherprovpayment::frmDialog, Ui::frmDialog>
{
protected:
    static qint32 zahlung()
    {
        return platform::server::demo302ZahlungAnlegen(platform::server::Server::instanz().db());
    }
    // Reads the stored segments past the form, so that a comparison sees what a save wrote and not
    // what the boxes show.
    static Variant segmente(qint32 nummer)
    {
        // The message row says where its segments lie: column 0 lists the tables, separated by
        // semicolons, column 1 the number of placeholders. SkipEmptyParts keeps an empty name out
        // of the list, so "A;B;" gives two tables.
        QSqlQuery q = abfrage(
            QStringLiteral(
                "SELECT \"SegmentTabellen\", \"SegmentePlatzhalter\" FROM \"Nachricht\" WHERE \"Nummer\" = ?"),
            {nummer});
        return platform::server::segmente::lesen(platform::server::Server::instanz().db(),
            nummer,
            q.value(0).toString().split(QLatin1Char(';'), Qt::SkipEmptyParts),
            q.value(1).toInt());
    }
    // Needs a form already open on the notice. Saves without touching a box, so a difference in
    // the database afterwards comes from reading and writing alone.
    void ändernUndSpeichern()
    {
        V::ModusÄndernSetzen();
        // The first reply declines the check before saving, the second confirms the change.
        // Swapped, they would ask for the check and then refuse the save.
        antworten = {A::Nein, A::Ja};
        // In change mode this button saves.
        ui->cmdNeu->click();
    }
};

TEST_F(Zahlung302, ZeigtDieZahlungUndSchreibtSieZweimalUnverändertZurück)
{
    const qint32 nr = zahlung();
    // Taken before the form opens, so the comparison starts from the notice as it was created.
    const auto vorher = messagetest::alleSegmente(segmente(nr));
    öffnen(nr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Zahlungssatz im Tessaro Server"));
    EXPECT_EQ(ui->txtVerarbeitungsKennzeichen->Text(), QStringLiteral("01"));
    EXPECT_EQ(ui->txtRechnungsstellerIK->Text(), QStringLiteral("330100012"));
    EXPECT_EQ(ui->txtLeistungserbringerIK->Text(), QStringLiteral("330100012"));
    EXPECT_EQ(ui->txtKostenträgerIK->Text(), QStringLiteral("101000015"));
    // The name is not part of what is compared here, only that one was found for the IK.
    EXPECT_FALSE(ui->txtNameKostenträger->Text().isEmpty());
    EXPECT_EQ(ui->txtRechnungsNr->Text(), QStringLiteral("SR004711"));
    EXPECT_EQ(ui->txtRechnungsbetrag->Text(), QStringLiteral("1234,56"));
    EXPECT_EQ(ui->txtPrüfvermerk->Text(), QStringLiteral("01"));
    // A valid date shows in the picker, which covers the text.
    EXPECT_TRUE(ui->txtRechnungsDatum->isHidden());
    EXPECT_TRUE(ui->dtpRechnungsDatum->Value().isDate());
    // The insurer's two errors, the server's one, each numbered from 1.
    EXPECT_EQ(ui->grdFehlerKK->Rows(), 3);
    EXPECT_EQ(ui->grdFehlerKK->TextMatrix(1, 1), QStringLiteral("ENF"));
    // Column 12 is the last value column and holds the sender, here the same IK as in
    // txtKostenträgerIK.
    EXPECT_EQ(ui->grdFehlerKK->TextMatrix(1, 12), QStringLiteral("101000015"));
    EXPECT_EQ(ui->grdFehlerKK->TextMatrix(2, 4), QStringLiteral("Versichertennummer fehlt"));
    EXPECT_EQ(ui->grdFehler->Rows(), 2);
    // Column 0 carries the running number of the row, not a value of the error.
    EXPECT_EQ(ui->grdFehler->TextMatrix(1, 0), QStringLiteral("1"));
    EXPECT_EQ(ui->grdFehler->TextMatrix(1, 1), QStringLiteral("ZZO"));
    ändernUndSpeichern();
    // On failure the message boxes are printed as well, since they tell why a save went another
    // way.
    EXPECT_EQ(messagetest::alleSegmente(segmente(nr)), vorher) << meldungen.join('|').toStdString();
    // A second save moves no IK either: they are read and written at the same elements.
    ändernUndSpeichern();
    EXPECT_EQ(messagetest::alleSegmente(segmente(nr)), vorher) << meldungen.join('|').toStdString();
}

// Every box of the payment typed through the form comes back from the database in a freshly
// opened form and at its place in the stored records.
TEST_F(Zahlung302, GetippteWerteSindGespeichertUndWiederGelesen)
{
    const qint32 nr = zahlung();
    öffnen(nr);
    V::ModusÄndernSetzen();
    // Apart from the date, which the first test does not read as text, the values differ from the
    // ones the demo notice shows there, such as "987,65" against "1234,56". A box that was not
    // saved therefore shows up.
    const std::pair<platform::ui::TextBox*, QString> werte[] = {{ui->txtVerarbeitungsKennzeichen, "03"},
        {ui->txtKostenträgerIK, "108018007"},
        {ui->txtRechnungsNr, "SR777001"},
        {ui->txtRechnungsDatum, "20230531"},
        {ui->txtRechnungsbetrag, "987,65"},
        {ui->txtPrüfvermerk, "02"}};
    for (const auto& [box, wert] : werte)
        box->setText(wert);
    antworten = {A::Nein, A::Ja};
    // Drops what opening the form may have reported, so that the list below holds the boxes of the
    // save alone.
    meldungen.clear();
    ui->cmdNeu->click();
    // The order of these two questions is what the replies Nein and Ja rely on.
    EXPECT_EQ(meldungen,
        (QStringList {QStringLiteral("Möchten Sie die Nachricht vor dem Speichern prüfen lassen?"),
            QStringLiteral("Möchten Sie den Datensatz ändern?")}));
    const auto gespeichert = messagetest::alleSegmente(segmente(nr));
    // Searching backwards from position 0 can match at the start only, so this is a prefix test.
    // The rest of a record may then hold elements the test does not set.
    const auto enthält = [&gespeichert](const std::string& anfang) {
        return std::any_of(gespeichert.begin(), gespeichert.end(), [&anfang](const std::string& s) {
            return s.rfind(anfang, 0) == 0;
        });
    };
    // A record reads as its key, its name and its elements, parted by "|". The invoice date must
    // follow directly after the invoice number.
    EXPECT_TRUE(enthält("6REC2|REC|SR777001|20230531")) << testing::PrintToString(gespeichert);
    EXPECT_TRUE(enthält("6ZZO|ZZO|987,65|02")) << testing::PrintToString(gespeichert);
    EXPECT_TRUE(enthält("6FKT2|FKT|03|")) << testing::PrintToString(gespeichert);
    schließen();
    form = nullptr;
    öffnen(nr);
    for (const auto& [box, wert] : werte)
        EXPECT_EQ(box->Text(), wert) << box->objectName().toStdString();
    // "20230531" is a valid date, so the picker covers the text box after reading too.
    EXPECT_TRUE(ui->txtRechnungsDatum->isHidden());
}

// The check box "Test" clicked in the form is stored with the message and shown again, both ways.
TEST_F(Zahlung302, TestkennzeichenGespeichertUndWiederGelesen)
{
    const qint32 nr = zahlung();
    // Two rounds cover both directions: the second starts from the value the first one stored, so
    // if the box goes from 0 to 1 first, it goes back from 1 to 0 next.
    for (int runde = 0; runde < 2; ++runde) {
        öffnen(nr);
        V::ModusÄndernSetzen();
        // A disabled box would ignore the click, and the checks after it would say nothing about
        // saving.
        ASSERT_TRUE(ui->chkTestnachricht->isEnabled());
        // The target is the opposite of the value shown, so the test does not depend on how the
        // demo sets it.
        const int soll = ui->chkTestnachricht->Value() == 1 ? 0 : 1;
        ui->chkTestnachricht->click();
        ASSERT_EQ(ui->chkTestnachricht->Value(), soll);
        antworten = {A::Nein, A::Ja};
        meldungen.clear();
        ui->cmdNeu->click();
        // The column is checked besides the form, because a form that misreads and miswrites in
        // the same way would agree with itself.
        EXPECT_EQ(abfrage(QStringLiteral("SELECT \"TestNachricht\" FROM \"Nachricht\" WHERE \"Nummer\" = ?"), {nr})
                      .value(0)
                      .toBool(),
            soll == 1)
            << meldungen.join('|').toStdString();
        // Closing and opening again makes the value come from the database and not from the box
        // just clicked.
        this->schließen();
        form = nullptr;
        öffnen(nr);
        EXPECT_EQ(ui->chkTestnachricht->Value(), soll);
        this->schließen();
        form = nullptr;
    }
}

TEST_F(Zahlung302, SeiteDerServerfehlerGibtDemGridDenFokus)
{
    öffnen(zahlung());
    form->show();
    form->activateWindow();
    // Qt reports a focus widget only for an active window, so the test stops here if the window
    // does not become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    // Tab indexes count from 0; index 1 is the page with the server's errors.
    ui->sstBenutzer->setTab(1);
    // Lets pending events run, so that a focus change queued by the tab switch is done before the
    // check.
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), ui->grdFehler);
}

TEST_F(Zahlung302, StartMitVorabFragenZeigtDasselbe)
{
    const qint32 nr = zahlung();
    // The notice is opened once without and once with the answers fetched ahead. The checks in the
    // lambda need the open form: no message box, the right number in the header and the invoice
    // number in its box.
    const auto [ohne, mit] = ohneUndMitVorabÖffnen(nr, [this, nr] {
        EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
        EXPECT_EQ(N::Kopf.Nummer, nr);
        EXPECT_EQ(ui->txtRechnungsNr->Text(), QStringLiteral("SR004711"));
    });
    // Two empty lists would be equal as well, so the comparison counts only with segments present.
    ASSERT_FALSE(ohne.segmente.empty());
    EXPECT_EQ(mit.segmente, ohne.segmente);
    // The start's own seven, the message type's row, the message, the partners the user may
    // see and the previous systems (object and read each), the routing law's row.
    EXPECT_EQ(mit.beantwortet, 13);
    // An answer left over would have been fetched ahead for nothing.
    EXPECT_EQ(mit.übrig, 0);
}

TEST_F(Zahlung302, LeeresFormularUndEinzelneFelder)
{
    öffnen(zahlung());
    V::ModusÄndernSetzen();
    // One case: a name for the failure trace, the step that fills the empty form, and the segments
    // expected as text.
    struct Fall
    {
        const char* name;
        std::function<void(Ui::frmDialog*)> füllen;
        std::vector<std::string> erwartet;
    };
    // An empty form gives no segment at all, and one filled box gives just the segment it belongs
    // to, with its other elements empty. For the insurer's IK, five empty elements stand between
    // the name FKT and the value.
    const Fall fälle[] = {
        {"leer", [](Ui::frmDialog*) {}, {}},
        {"nur Rechnungsnummer",
            [](Ui::frmDialog* u) { u->txtRechnungsNr->setText(QStringLiteral("R1")); },
            {"6REC2|REC|R1|"}},
        {"nur Betrag",
            [](Ui::frmDialog* u) { u->txtRechnungsbetrag->setText(QStringLiteral("5,00")); },
            {"6ZZO|ZZO|5,00|"}},
        {"nur Kostenträger",
            [](Ui::frmDialog* u) { u->txtKostenträgerIK->setText(QStringLiteral("101000015")); },
            {"6FKT2|FKT||||||101000015|||||"}},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        // An array with nothing but the Null at element 0 is a message without segments, since
        // segments start at element 1.
        form->FormfelderFüllen(Variant(SafeArray::of({Variant::null()})));
        // The boxes are emptied by hand too, so that nothing of the demo notice or of the case
        // before can reach the result.
        for (auto* t : {ui->txtVerarbeitungsKennzeichen,
                 ui->txtKostenträgerIK,
                 ui->txtRechnungsstellerIK,
                 ui->txtLeistungserbringerIK,
                 ui->txtRechnungsNr,
                 ui->txtRechnungsDatum,
                 ui->txtRechnungsbetrag,
                 ui->txtPrüfvermerk})
            t->setText(QString());
        form->ObjektInitialisieren();
        f.füllen(ui);
        EXPECT_EQ(messagetest::alleSegmente(form->FormfelderAuslesen()), f.erwartet);
        // An upper bound of 0 leaves just the unused element 0, so the error list of the header is
        // empty.
        EXPECT_EQ(N::Kopf.Fehler.asArray().upperBound(), 0);
    }
}

TEST_F(Zahlung302, FehlerKKZeilenMitIrgendeinemWert)
{
    öffnen(zahlung());
    auto* g = ui->grdFehlerKK;
    // Rows counts the heading: row 0, the two errors read from the notice and the new row 3.
    g->setRows(4);
    // Column 0 is left out because it holds the row number, which does not make a row count as
    // filled.
    for (int spalte = 1; spalte <= 12; ++spalte)
        g->setTextMatrix(3, spalte, QString());
    g->setTextMatrix(3, 12, QStringLiteral("101000015"));
    // Rows 1 and 2 as read, row 3 with only the sender; an empty fourth row gives nothing.
    int fhl = 0;
    const Variant s = form->FormfelderAuslesen();
    // Counts the segments by their prefix. The two errors read and the new row make 3; the
    // server's error in the other grid must not add a fourth.
    for (const std::string& z : messagetest::alleSegmente(s))
        fhl += z.rfind("6FHL|FHL|", 0) == 0 ? 1 : 0;
    EXPECT_EQ(fhl, 3);
}

TEST_F(Zahlung302, RechnungsdatumImPickerOderAlsText)
{
    öffnen(zahlung());
    // One valid date, then month 13, seven digits, no text, and a letter O in place of the zero of
    // the month.
    const std::pair<const char*, bool> fälle[]
        = {{"20230531", true}, {"20231331", false}, {"2023053", false}, {"", false}, {"2023O531", false}};
    // The static check and the visible box must agree: a valid date hides the text behind the
    // picker, another text stays visible so that the user can see and correct it.
    for (const auto& [text, gültig] : fälle) {
        SCOPED_TRACE(text);
        EXPECT_EQ(otherprovpayment::frmDialog::RechnungsDatumGültig(QString::fromUtf8(text)), gültig);
        ui->txtRechnungsDatum->setText(QString::fromUtf8(text));
        EXPECT_EQ(ui->txtRechnungsDatum->isHidden(), gültig);
    }
    // The last case left an invalid text behind; a valid one must bring the picker back with the
    // new date.
    ui->txtRechnungsDatum->setText(QStringLiteral("20230531"));
    EXPECT_EQ(ui->dtpRechnungsDatum->text(), QStringLiteral("31.05.2023"));
}

TEST_F(Zahlung302, AnlegenWirdAbgewiesen)
{
    const qint32 nr = zahlung();
    öffnen(nr);
    const auto vorher = messagetest::alleSegmente(segmente(nr));
    // The count before the attempt; together with the segments it shows that neither a new message
    // was added nor the open one altered.
    const qint32 anzahl = abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\""), {}).value(0).toInt();
    meldungen.clear();
    antworten = {A::OK};
    form->Funktionsauswertung(QStringLiteral("Anlegen"));
    EXPECT_EQ(meldungen,
        QStringList {QStringLiteral("Neue Nachrichten können nur über\r\n'Krankenhausgruppe für §302' oder "
                                    "'Leistungserbringer für §302'\r\nangelegt werden!")});
    EXPECT_NE(V::Bearbeitungsmodus, V::Anlegen);
    EXPECT_EQ(abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\""), {}).value(0).toInt(), anzahl);
    EXPECT_EQ(messagetest::alleSegmente(segmente(nr)), vorher);
}

TEST_F(Zahlung302, ÄndernNurBeiÄnderbaremStatus)
{
    const qint32 nr = zahlung();
    // The status is changed in the database before the form opens, because opening reads it into
    // the header.
    abfrage(QStringLiteral("UPDATE \"Nachricht\" SET \"NachrichtStatus\" = 'S' WHERE \"Nummer\" = ?"), {nr});
    öffnen(nr);
    // Without this the refusal below could have another cause than the status.
    ASSERT_EQ(N::Kopf.NachrichtStatus, QStringLiteral("S"));
    meldungen.clear();
    antworten = {A::OK};
    form->Funktionsauswertung(QStringLiteral("Ändern"));
    EXPECT_NE(V::Bearbeitungsmodus, V::Ändern);
    EXPECT_EQ(meldungen,
        QStringList {QStringLiteral("Eine Nachricht mit Status \"abgegrenzt\" kann/darf nicht verändert werden!")});
}

TEST_F(Zahlung302, PflichtIKsVorDemSpeichern)
{
    const qint32 nr = zahlung();
    öffnen(nr);
    V::ModusÄndernSetzen();
    // Two spaces instead of no text: an IK of blanks counts as not filled.
    ui->txtKostenträgerIK->setText(QStringLiteral("  "));
    meldungen.clear();
    antworten = {A::OK};
    EXPECT_FALSE(form->ObjektPrüfen());
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Die Kostenträger-IK muß gefüllt sein!")});
}

TEST_F(Zahlung302, RückgängigLiestDieZahlungWiederEin)
{
    const qint32 nr = zahlung();
    öffnen(nr);
    V::ModusÄndernSetzen();
    ui->txtRechnungsbetrag->setText(QStringLiteral("1,00"));
    // Confirms what undoing asks; the typed "1,00" must then give way to the stored "1234,56".
    antworten = {A::Ja, A::Ja, A::Ja};
    form->Funktionsauswertung(QStringLiteral("Rückgängig"));
    EXPECT_EQ(ui->txtRechnungsbetrag->Text(), QStringLiteral("1234,56"));
}

TEST_F(Zahlung302, Bildschirmfotos)
{
    öffnen(zahlung());
    const QString ordner = QDir::tempPath() + QStringLiteral("/otherprov_payment");
    QDir().mkpath(ordner);
    form->show();
    // One picture for each tab, numbered from 0. The events run first so that the page is laid out
    // and painted when it is grabbed.
    for (int t = 0; t < ui->sstBenutzer->Tabs(); ++t) {
        ui->sstBenutzer->setTab(t);
        QCoreApplication::processEvents();
        EXPECT_TRUE(form->grab().save(ordner + QStringLiteral("/register_%1.png").arg(t)));
    }
}

/// At the provider's demo installation.
class Zahlung302LE : public Zahlung302
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        // The base settings come first, so the kind of demo set here is the one that holds.
        Zahlung302::optionenAnpassen(o);
        o.demoArt = platform::server::ServerOptionen::DemoArt::Leistungserbringer;
    }
};

TEST_F(Zahlung302LE, GeänderteRechnungsnummerKommtWiederUndSonstBleibtAlles)
{
    // The box is passed as a function because the form is not open yet at this point; ui is read
    // when the helper asks for it.
    const auto [erwartet, gespeichert] = ändernUndWiederÖffnen(
        zahlung(), [this] { return ui->txtRechnungsNr; }, QStringLiteral("SR004799"));
    ASSERT_FALSE(erwartet.empty());
    EXPECT_EQ(gespeichert, erwartet);
}

/// The form on each kind of demo installation.
class Zahlung302Demo : public quarzeltest::QuarzelDemoTest<otherprovpayment::frmDialog, Ui::frmDialog>
{
};

TEST_P(Zahlung302Demo, JedeZahlungDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    // The text is a pattern with "%" as wildcard and selects the messages whose variant name
    // begins with SLZA.
    demoNachrichtenBestehenDiePrüfung("SLZA%");
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(Zahlung302Demo, LängsteWerteBleibenBeimSpeichern)
{
    längsteWerteBleibenBeimSpeichern({"SLZA%"});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it.
TEST_P(Zahlung302Demo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    unbekannteSchlüsselBleibenBeimSpeichern({"SLZA%"});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(Zahlung302Demo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    unbekannteSchlüsselBleibenBeimZeilenÄndern({"SLZA%"});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(Zahlung302Demo, FormatWerteBleibenBeimSpeichern)
{
    formatWerteBleibenBeimSpeichern({"SLZA%"});
}

// Runs each TEST_P above once for each value of demoArten, with demoArtName supplying the suffix
// of the test name. Without it those tests would have no parameters to run with.
INSTANTIATE_TEST_SUITE_P(Arten, Zahlung302Demo, quarzeltest::demoArten, quarzeltest::demoArtName);

} // namespace
