// SPDX-License-Identifier: GPL-3.0-or-later
// The "Drucken" action of a main form over the server stand-in reaches the record printer.
#include "ui_vertrag_form.h"

#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fenster.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/tests/local_session.h"
#include "framework/dialog/tests/vertrag_form.h"
#include "framework/messagelist/drucken.h"
#include "framework/messagelist/etiketten.h"
#include "framework/messagelist/printer_dialog.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/safe_array.h"
#include "platform/print/printers.h"
#include "platform/print/recording_surface.h"
#include "platform/server/server.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/text_viewer.h"
#include "testsupport/dokumenten_ordner.h"
#include "testsupport/kleiner_ordner.h"
#include "testsupport/wait_until.h"

#include <QDir>
#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
using dialogtest::LocalSession;

// Runs a real main form against a server started in a temporary folder, with a recording source in
// place of the system's printers. The tests read back what reached the printer's surface, the
// texts collected in `meldungen` and the status bar of the form. Much of the setup lives in
// globals that outlast a test, so both SetUp and TearDown reset them.
class DruckenImDialog : public ::testing::Test
{
protected:
    // The order counts: the server runs and the old state is cleared before the user is
    // registered, and printing is set up before the form loads, so the form starts with everything
    // in place.
    void SetUp() override
    {
        quelle = std::make_shared<platform::print::RecordingPrinterSource>(QStringList {"Laser"}, "Laser");
        platform::print::setPrinterSource(quelle);
        platform::ui::setTextHandler([](const QString&, const QString&) {});
        platform::server::ServerOptionen optionen;
        optionen.datenOrdner = m_ordner.filePath(QStringLiteral("server"));
        optionen.kennwortRunden = 1000;
        platform::server::Server::starten(optionen);
        D::ZustandZurücksetzen();
        V::SteuerungZurücksetzen();
        framework::messagelist::kalVORITesDrucken::DruckenZurücksetzen();
        framework::messagelist::PrinterDialog::PrinterDialogZurücksetzen();
        // The process id gives each running test process a program name of its own, so two test
        // programs started side by side do not share one.
        D::ProgrammName = QStringLiteral("Druckdialog-") + QString::number(QCoreApplication::applicationPid());
        // Answers every message with OK at once, so no box waits for a user, and keeps the text
        // for the tests. The lambda holds `this`; TearDown therefore has to take it out before the
        // fixture goes.
        framework::dialog::MeldungsFunktionSetzen([this](const QString& text, qint32, const QString&) {
            meldungen << text;
            return framework::dialog::Antwort::OK;
        });
        framework::messagelist::kalVORITesDrucken::DruckenEinrichten();
        LocalSession::registrieren(QStringLiteral("ADMIN"));
        form = new dialogtest::VertragForm();
        platform::ui::Load(form);
    }
    void TearDown() override
    {
        // The pointer is a QPointer and turns null if the form has already been deleted, in which
        // case there is nothing left to unload.
        if (form)
            platform::ui::Unload(form);
        framework::dialog::MeldungsFunktionSetzen({});
        // Logging off comes before the server is stopped. The server's data folder lasts longer
        // still: it goes with `m_ordner`, after TearDown.
        LocalSession::abmelden();
        V::SteuerungZurücksetzen();
        V::DruckRoutineSetzen({});
        V::DruckerPrüfungSetzen({});
        D::EinzelInstanzFreigeben();
        D::ZustandZurücksetzen();
        platform::server::Server::beenden();
        platform::ui::setTextHandler({});
        platform::print::setPrinterSource(nullptr);
    }

    QTemporaryDir m_ordner;
    // Kept here as well as in the print platform, so a test can still ask for the recorded surface
    // after printing.
    std::shared_ptr<platform::print::RecordingPrinterSource> quelle;
    QPointer<dialogtest::VertragForm> form;
    QStringList meldungen;
};

TEST_F(DruckenImDialog, DruckenDesGewaehltenKrankenhausesDrucktSeinBlatt)
{
    form->ui->comKennung->setCurrentIndex(1);
    // The dialog asks for a printer once its form has been painted; printing is off until then.
    form->show();
    QAction* drucken = form->ui->ToolObjekt->Buttons(QStringLiteral("Drucken"))->action();
    ASSERT_TRUE(testsupport::waitUntil([&] { return drucken->isEnabled(); }));
    drucken->trigger();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    auto* fläche = quelle->surface("Laser");
    ASSERT_NE(fläche, nullptr);
    // One entry means one document: a second print job from the same click would make the vector
    // longer and fail here.
    EXPECT_EQ(fläche->documents(), std::vector<int> {1});
    const QStringList texte = fläche->texts();
    EXPECT_TRUE(texte.contains("Krankenhaus:St. Jürgen Krankenhaus")) << texte.join('|').toStdString();
    EXPECT_TRUE(texte.contains("IK"));
    EXPECT_TRUE(texte.contains("260100024"));
    EXPECT_EQ(form->ui->StatusBar->Panels(1)->Text(), QStringLiteral("Druckauftrag ausgeführt"));
}

/// The label layout comes from the stand-in's table `Etiketten`; its lengths become twips.
TEST_F(DruckenImDialog, EtikettenbogenAusDerTabelleDesServers)
{
    namespace Druck = framework::messagelist::kalVORITesDrucken;
    namespace DF = framework::messagelist::DialogDruckFunktionen;
    // The list of files stays empty, because this test is about the margins that the call leaves
    // in the globals of `Druck`.
    const platform::automation::Variant keineDateien = platform::automation::SafeArray(1, 0);
    DF::EtikettenDrucken(keineDateien, "Name", "Laser", "<keine Auswahl>", 0);
    // The table value counts in hundredths: 80 gives 567 * 0.80 = 453.6 twips, and 215 gives
    // 1219.05 for the top.
    EXPECT_DOUBLE_EQ(Druck::RandLinks, 567.0 * 80 / 100);
    EXPECT_DOUBLE_EQ(Druck::RandOben, 567.0 * 215 / 100);
    // The lower margin is kept as a position measured from the top, not as a width: 16838 -
    // 1219.05 = 15618.95.
    EXPECT_DOUBLE_EQ(Druck::RandUnten, 16838 - 567.0 * 215 / 100);
    try {
        // A layout name that the table does not have must throw, while "<keine Auswahl>" above
        // passes. FAIL() is reached only if the call returns normally.
        DF::EtikettenDrucken(keineDateien, "Name", "Laser", "FEHLT", 0);
        FAIL();
    } catch (const platform::automation::AutomationError& e) {
        EXPECT_EQ(e.number(), -90000);
    }
}

// The "Drucken" action on the PDF printer into a full documents folder: the error with its cause
// in the standard box, no file and no "Druckauftrag ausgeführt"; the next print into a folder that
// takes it is filed.
TEST_F(DruckenImDialog, DruckenInEinenVollenOrdnerWirdGemeldet)
{
    testsupport::KleinerOrdner klein;
    // The test depends on a folder that can really run full. Where the system cannot provide one,
    // it is skipped with the reason instead of failing.
    if (!klein.bereit())
        GTEST_SKIP() << klein.grund().toStdString();
    form->ui->comKennung->setCurrentIndex(1);
    form->show();
    // Shown, the display mode asks for a printer at once.
    V::ModusAnzeigenSetzen();
    QAction* drucken = form->ui->ToolObjekt->Buttons(QStringLiteral("Drucken"))->action();
    ASSERT_TRUE(testsupport::waitUntil([&] { return drucken->isEnabled(); }));
    // The system without a printer queue: the PDF printer files into the documents folder.
    testsupport::DokumentenOrdner dokumente(klein.pfad());
    ASSERT_TRUE(dokumente.bereit());
    // Takes the recording source away, so this print goes through the real path and writes a file.
    // The next check makes sure that the PDF printer is the default before anything is printed.
    platform::print::setPrinterSource(nullptr);
    ASSERT_EQ(platform::print::defaultPrinterName(), platform::print::pdfPrinterName());
    ASSERT_TRUE(klein.füllen());
    // Listed after the folder has been filled, and with hidden files, so that a partial or
    // temporary file left behind by the failed print would show up in the comparison below.
    const QStringList vorher = QDir(klein.pfad()).entryList(QDir::Files | QDir::Hidden);
    drucken->trigger();
    ASSERT_EQ(meldungen.size(), 1) << meldungen.join('|').toStdString();
    EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Fehler 482: Druckerfehler: Die Datei")))
        << meldungen[0].toStdString();
    EXPECT_TRUE(meldungen[0].contains(QStringLiteral("Speicherplatz"))) << meldungen[0].toStdString();
    EXPECT_EQ(QDir(klein.pfad()).entryList(QDir::Files | QDir::Hidden), vorher);
    EXPECT_NE(form->ui->StatusBar->Panels(1)->Text(), QStringLiteral("Druckauftrag ausgeführt"));

    QTemporaryDir frei;
    ASSERT_TRUE(dokumente.nach(frei.path()));
    platform::print::setPrinterSource(nullptr);
    // Without this the error from the first print would still be counted, and the check for
    // exactly one message would fail.
    meldungen.clear();
    drucken->trigger();
    EXPECT_EQ(QDir(frei.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files).size(), 1);
    // A successful PDF print also reports once, with the place of the file, so one message alone
    // does not mean failure; its beginning tells the two cases apart.
    ASSERT_EQ(meldungen.size(), 1) << meldungen.join('|').toStdString();
    EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Das Dokument wurde als PDF-Datei gespeichert:")));
    EXPECT_EQ(form->ui->StatusBar->Panels(1)->Text(), QStringLiteral("Druckauftrag ausgeführt"));
}

} // namespace
