// SPDX-License-Identifier: GPL-3.0-or-later
// The paper of the workbench at the provider's installation: the accompanying slip of an
// insurer file through the document output and the labels on the PDF printer.
#include "dialogs/providers/otherprov_302/frm_dialog.h"
#include "dialogs/providers/otherprov_302/tests/werkbank_test.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/tests/local_session.h"
#include "framework/messagelist/printer_dialog.h"
#include "platform/automation/byte_text.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/print/printers.h"
#include "platform/print/recording_surface.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/option_button.h"
#include "platform/ui/text_box.h"
#include "platform/ui/uebersetzung.h"
#include "testsupport/dokumenten_ordner.h"
#include "testsupport/kleiner_ordner.h"

#include <QDir>
#include <QTemporaryDir>

namespace
{

using otherprov302::frmDialog;
namespace Antwort = framework::dialog::Antwort;
using platform::automation::SafeArray;
using platform::automation::Variant;

// Fixture that runs the real form against a demo server and compares what it prints with the
// server's database. A test first fetches an invoice with rechnungInKassendatei, appends it to the
// command line and only then calls öffnen, because the form takes its start parameters from there
// while it loads. As the start lists nothing, each test then empties the period and searches again
// before it prints.
class DruckLE : public otherprov302::test::WerkbankTest
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        o.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
        o.demoArt = platform::server::ServerOptionen::DemoArt::Leistungserbringer;
    }
    /// Starts the workbench for the invoice of the start's parameters, which lies outside the
    /// start's period: asked whether to widen it, the user keeps it, and the start lists nothing.
    void öffnen()
    {
        // The German interface is loaded before the form is built, since the tests compare box
        // texts and labels in German.
        platform::ui::deutscheOberflaecheLaden();
        dialogtest::LocalSession::registrieren(QStringLiteral("SACHBEARBEITER"));
        // The answer has to be arranged beforehand because the question comes up while the form is
        // being created and loaded, inside the call.
        const QStringList gezeigt
            = boxen({{QStringLiteral("Die Rechnungsnummer wurde mit Rechnungsdatum "), Antwort::Nein, true}}, [&] {
                  form = new frmDialog();
                  platform::ui::Load(form);
              });
        // value(0) yields an empty text when no box came up, so a missing question fails here
        // instead of reading past the list. The invoice date in the middle of the text depends on
        // the demo data and is left out of both comparisons.
        EXPECT_TRUE(gezeigt.value(0).endsWith(QStringLiteral(" erzeugt. Zeitfenster erweitern?")));
        ASSERT_TRUE(form);
        // Zero rows follow from the answer No: the period stays as it is and the invoice lies
        // outside it.
        EXPECT_EQ(form->Zeilenzahl(), 0);
    }
    // Dereferences zuletzt, so a session has to exist already; the tests use it after öffnen,
    // which registers one.
    static dialogtest::LocalSession& sitzung() { return *dialogtest::LocalSession::zuletzt; }
    /// A §302 invoice of the clerk in an insurer file: provider IK, invoice number, file.
    static std::tuple<QString, QString, qint32> rechnungInKassendatei()
    {
        // A mapping row counts when both the file number and the type of the dispatch unit agree
        // with the file. Messages with status L are left out, and the order by message number
        // makes the first row the same one on each run over the same data.
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(QStringLiteral(
            "SELECT z.\"LeistungsErbringerIK\", z.\"RechnungsNrIntern\", d.\"Nummer\" FROM \"NachrichtenZusatz302\" z "
            "JOIN \"NachrichtenZuordnung\" nz ON nz.\"Nachricht\" = z.\"NachrichtNr\" JOIN "
            "\"DateiKommunikationsPartner\" d ON d.\"Nummer\" = nz.\"DateiNr\" AND d.\"VersandeinheitsTyp\" = "
            "nz.\"VersandEinheitsTyp\" JOIN \"Nachricht\" n ON n.\"Nummer\" = z.\"NachrichtNr\" WHERE "
            "n.\"NachrichtStatus\" <> 'L' ORDER BY z.\"NachrichtNr\""));
        // Without a match the file number is 0 and both texts are empty, which is why each test
        // asserts a number above 0 before it uses the result.
        if (!q.next())
            return {};
        return {q.value(0).toString(), q.value(1).toString(), q.value(2).toInt()};
    }
};

// Prints the same labels three times: into a full folder, into a read-only one and into one that
// accepts them. Only the folder differs, so the failures of the first two rounds can be put down
// to it.
TEST_F(DruckLE, EtikettenAufDemPdfDruckerInVollenUndSchreibgeschütztenOrdnern)
{
    // Stays alive for the whole test, because both rounds and the final print redirect the
    // documents folder through it.
    testsupport::DokumentenOrdner dokumente;
    const auto [ik, nr, datei] = rechnungInKassendatei();
    ASSERT_GT(datei, 0);
    // For IK 123456789 and invoice 4711 this appends " -P:-N123456789-R4711 -T:302". It has to
    // happen before öffnen, and it keeps what the command line already holds.
    framework::dialog::kalVORITesDialog::Befehlszeile
        += QStringLiteral(" -P:-N") + ik + QStringLiteral("-R") + nr + QStringLiteral(" -T:302");
    öffnen();
    // The invoice lies outside the period the start has set, so both ends are emptied and the
    // search is run again to bring it into the list.
    form->txtAbrechnungVon->setText(QString());
    form->txtAbrechnungBis->setText(QString());
    form->cmdNachrichtAktualisieren->click();
    ASSERT_GE(form->Zeilenzahl(), 1) << form->LetzteBedingung().toStdString();
    // Reads the mark from the database rather than from the form, so the stored state is what gets
    // tested. A NULL mark and a missing file both count as not printed.
    const auto gedrucktMarke = [datei] {
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(
            QStringLiteral("SELECT COALESCE(\"EtikettenGedruckt\", 0) FROM \"DateiKommunikationsPartner\" WHERE "
                           "\"Nummer\" = ?"),
            {datei});
        return q.next() && q.value(0).toBool();
    };
    for (const bool schreibgeschützt : {false, true}) {
        SCOPED_TRACE(schreibgeschützt ? "schreibgeschützt" : "voll");
        testsupport::KleinerOrdner klein;
        // Some machines cannot provide such a folder. The skip leaves the whole test, including
        // the successful print after the loop.
        if (!klein.bereit())
            GTEST_SKIP() << klein.grund().toStdString();
        ASSERT_TRUE(dokumente.nach(klein.pfad()));
        // Confirms that the PDF printer follows the redirection; otherwise the prepared folder
        // would not be the one written to.
        ASSERT_EQ(platform::print::pdfFolder(), klein.pfad());
        ASSERT_TRUE(schreibgeschützt ? klein.nurLesen() : klein.füllen());
        // Taken after the folder has been filled or locked, so that files from the preparation do
        // not count as left behind. Hidden files are listed too, which would reveal a partly
        // written one.
        const QStringList vorher = QDir(klein.pfad()).entryList(QDir::Files | QDir::Hidden);
        // The PDF printer is the printer when the system has no queue.
        platform::print::setPrinterSource(nullptr);
        ASSERT_EQ(platform::print::defaultPrinterName(), platform::print::pdfPrinterName());
        form->cmdEtiketten->click();
        // The box text begins with the fixed sentence and goes on with the reason, which is
        // checked afterwards. The empty result inside means that no file is reported as printed.
        const QString fehler
            = boxen({{QStringLiteral("Die Etiketten konnten nicht gedruckt werden:\r\n"), Antwort::OK, true}}, [&] {
                  EXPECT_TRUE(form->EtikettenDrucken().empty());
              }).value(0);
        // The user has to be told which of the two causes it was, so each round looks for its own
        // wording.
        EXPECT_TRUE(fehler.contains(schreibgeschützt ? QStringLiteral("nur lesbar") : QStringLiteral("Speicherplatz")))
            << fehler.toStdString();
        EXPECT_EQ(QDir(klein.pfad()).entryList(QDir::Files | QDir::Hidden), vorher) << "no file left behind";
        EXPECT_FALSE(gedrucktMarke()) << "a file whose labels were not written is not marked";
        // The pattern also matches names that go on after ".pdf", so an unfinished document beside
        // the target folder would be noticed as well.
        EXPECT_TRUE(QDir(klein.basis()).entryList({QStringLiteral("*.pdf*")}, QDir::Files).isEmpty());
        platform::print::setPrinterSource(nullptr);
    }
    // Where the folder takes it, the labels are one whole PDF document and the file is marked.
    QTemporaryDir heim;
    ASSERT_TRUE(dokumente.nach(heim.filePath(QStringLiteral("Dokumente"))));
    platform::print::setPrinterSource(nullptr);
    form->cmdEtiketten->click();
    // The returned numbers are those of the files whose labels were written, here exactly the one
    // file.
    meldung(QStringLiteral("Die Etiketten wurden gedruckt!"),
        [&] { EXPECT_EQ(form->EtikettenDrucken(), std::vector<qint32> {datei}); });
    const QStringList pdf = QDir(heim.filePath(QStringLiteral("Dokumente"))).entryList(QDir::Files | QDir::Hidden);
    // Hidden files count here too, so the one entry also proves that no temporary file stays
    // beside the document.
    ASSERT_EQ(pdf.size(), 1) << pdf.join(", ").toStdString();
    EXPECT_TRUE(pdf[0].endsWith(QStringLiteral(".pdf")));
    EXPECT_TRUE(gedrucktMarke());
}

// Prints to a recording printer and compares the recorded texts with the invoices the database
// assigns to the file.
TEST_F(DruckLE, EtikettenZeigenRechnungsdatumUndPositionsbeträgeDerRechnungen)
{
    // The pointer is kept here because the recorded surface is fetched from the source after the
    // print.
    auto drucker = std::make_shared<platform::print::RecordingPrinterSource>(
        QStringList {QStringLiteral("Etikettendrucker")}, QStringLiteral("Etikettendrucker"));
    platform::print::setPrinterSource(drucker);
    framework::messagelist::PrinterDialog::PrinterDialogZurücksetzen();
    const auto [ik, nr, datei] = rechnungInKassendatei();
    ASSERT_GT(datei, 0);
    framework::dialog::kalVORITesDialog::Befehlszeile
        += QStringLiteral(" -P:-N") + ik + QStringLiteral("-R") + nr + QStringLiteral(" -T:302");
    öffnen();
    form->txtAbrechnungVon->setText(QString());
    form->txtAbrechnungBis->setText(QString());
    form->cmdNachrichtAktualisieren->click();
    ASSERT_GE(form->Zeilenzahl(), 1) << form->LetzteBedingung().toStdString();
    form->cmdEtiketten->click();
    std::vector<qint32> gedruckt;
    meldung(QStringLiteral("Die Etiketten wurden gedruckt!"), [&] { gedruckt = form->EtikettenDrucken(); });
    ASSERT_EQ(gedruckt, std::vector<qint32> {datei});
    const platform::print::RecordingSurface* fläche = drucker->surface(QStringLiteral("Etikettendrucker"));
    // Fails when nothing reached a printer of this name, before the pointer is used.
    ASSERT_NE(fläche, nullptr);
    const QStringList texte = fläche->texts();
    // Every invoice of the file on its label: its date as the clerk reads it, and its position
    // with the amount of the invoice (one position each in the demo).
    QSqlQuery q = platform::server::Server::instanz().db().ausführen(
        QStringLiteral(
            "SELECT z.\"RechnungsNr\", z.\"RechnungsDatum\", z.\"Bruttobetrag\" FROM "
            "\"NachrichtenZusatz302\" z JOIN \"NachrichtenZuordnung\" a ON a.\"Nachricht\" = z.\"NachrichtNr\" "
            "WHERE a.\"DateiNr\" = ? AND a.\"VersandEinheitsTyp\" IN (SELECT \"Nummer\" FROM "
            "\"VersandEinheitsTyp\" WHERE \"Tabelle\" = 'DateiKommunikationsPartner')"),
        {datei});
    // Counted so that a query without rows cannot let the test pass with no label compared.
    int rechnungen = 0;
    while (q.next()) {
        ++rechnungen;
        const QString rechnung = q.value(0).toString();
        SCOPED_TRACE(rechnung.toStdString());
        // Finds the list entry equal to the whole text, not merely containing it. The other lines
        // of the label are then read at fixed distances from it, so a line added to the label
        // shifts the offsets 3, 4 and 6.
        const qsizetype i = texte.indexOf(QStringLiteral("RechNr: ") + rechnung);
        ASSERT_GE(i, 0) << texte.join(" | ").toStdString();
        const QDate datum = q.value(1).toDateTime().date();
        // Day and month carry no leading zero: 4 March 2026 reads "Datum: 4.3.2026".
        EXPECT_EQ(texte.value(i + 3),
            QStringLiteral("Datum: %1.%2.%3").arg(datum.day()).arg(datum.month()).arg(datum.year()));
        // The amount is held in cents without a separator: "12345" becomes "123" and "45", joined
        // as "123,45".
        const QString cent = q.value(2).toString();
        const QString betrag = cent.left(cent.size() - 2) + QLatin1Char(',') + cent.right(2);
        EXPECT_EQ(texte.value(i + 4), QStringLiteral("GesBrut: ") + betrag);
        EXPECT_EQ(texte.value(i + 6), QStringLiteral("X0101: 1x  ") + betrag);
    }
    EXPECT_GT(rechnungen, 0);
    // Takes the recording printer back, as the source is set outside the fixture and would
    // otherwise stay in place after this test.
    platform::print::setPrinterSource(nullptr);
}

// Follows the slip the whole way: the click leaves a job with the session, the job is handed to
// the server, and the finished document is read back and searched for its texts.
TEST_F(DruckLE, BegleitzettelDerKassendateiAusDerDokumentausgabe)
{
    const auto [ik, nr, datei] = rechnungInKassendatei();
    ASSERT_GT(datei, 0);
    framework::dialog::kalVORITesDialog::Befehlszeile
        += QStringLiteral(" -P:-N") + ik + QStringLiteral("-R") + nr + QStringLiteral(" -T:302");
    öffnen();
    form->txtAbrechnungVon->setText(QString());
    form->txtAbrechnungBis->setText(QString());
    form->cmdNachrichtAktualisieren->click();
    ASSERT_GE(form->Zeilenzahl(), 1) << form->LetzteBedingung().toStdString();
    // Row 0 is passed over, and column 1 holds the file number. The value stays 0 when no row
    // matches, which the assertion below catches.
    int zeile = 0;
    for (int r = 1; r < form->grdDateien->Rows(); ++r)
        if (form->grdDateien->TextMatrix(r, 1) == QString::number(datei))
            zeile = r;
    ASSERT_GT(zeile, 0);
    // The slip belongs to the current row of the file grid, so the row is set before the click.
    form->grdDateien->setRow(zeile);
    form->cmdBegleitzettel->click();
    ASSERT_EQ(sitzung().ausgaben.size(), 1u) << meldungen.join('\n').toStdString();
    const auto [art, werte] = sitzung().ausgaben.back();
    // The job as the document output program gets it from the server: one slip of the file,
    // not a document per parameter (seventeen, thirteen of them under one name).
    const Variant id = platform::automation::callMethod(
        dialogtest::LocalSession::zuletzt, QStringLiteral("DokumentAusgabeStarten"), {Variant(art), werte});
    const Variant dokumente = platform::automation::callMethod(
        dialogtest::LocalSession::zuletzt, QStringLiteral("DokumentAusgabeAuslesen"), {id});
    // An upper bound of 1 means one document: it stands at position 1, behind the entry at
    // position 0.
    ASSERT_EQ(dokumente.asArray().upperBound(), 1);
    EXPECT_EQ(dokumente.asArray().at(0), Variant(QString()));
    const SafeArray& dokument = dokumente.asArray().at(1).asArray();
    // Only the beginning of the name is fixed here; what follows the second underscore is left
    // open.
    EXPECT_TRUE(platform::automation::toText(dokument.at(1))
                    .startsWith(QStringLiteral("Begleitzettel_") + QString::number(datei) + QLatin1Char('_')));
    // The search works on the raw bytes, because the page texts stand uncompressed in parentheses,
    // the way PDF writes strings.
    const QString pdf = platform::automation::toText(dokument.at(3));
    EXPECT_TRUE(pdf.startsWith(QStringLiteral("%PDF")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("(Nummer TS:           ") + QString::number(datei) + QLatin1Char(')')));
    // The closing parenthesis is left out because the provider's name follows the IK.
    EXPECT_TRUE(pdf.contains(QStringLiteral("(Leistungserbringer:  ") + ik + QStringLiteral("; ")));
    // The print date in German, whatever the system's language, and the clerk's name.
    EXPECT_TRUE(
        pdf.contains(QStringLiteral("(Gedruckt am ") + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))))
        << pdf.toStdString();
    // This is the name öffnen registers the session with.
    EXPECT_TRUE(pdf.contains(QStringLiteral(" von SACHBEARBEITER)")));
}

} // namespace
