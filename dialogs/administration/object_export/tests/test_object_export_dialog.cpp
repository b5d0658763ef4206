// SPDX-License-Identifier: GPL-3.0-or-later
// The export window through its own controls against the stand-in in this process.
#include "ui_frm_drucken_liste.h"

#include "dialogs/administration/object_export/frm_drucken_liste.h"
#include "dialogs/partners/common/frm_datei_suchen.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"
#include "framework/dialog/objekt_export.h"
#include "platform/os/paths.h"
#include "platform/print/printers.h"
#include "platform/print/recording_surface.h"
#include "platform/ui/file_list_box.h"
#include "testsupport/dokumenten_ordner.h"
#include "testsupport/fenster_aktivieren.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

using testsupport::aktivieren;

namespace A = framework::dialog::Antwort;

namespace
{

// Fixture for the export window: on top of the base's window and database it brings a recording
// printer and helpers that work the controls as a user would. The helpers use ui, so a test calls
// starten() before them.
class ObjektExport : public programmbasis::test::DialogTest<frmDruckenListe, Ui::frmDruckenListe>
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // The recording source offers one printer, "Buero", and keeps what is printed, so a test
        // can read the pages back instead of needing a real device.
        drucker = std::make_shared<platform::print::RecordingPrinterSource>(
            QStringList {QStringLiteral("Buero")}, QStringLiteral("Buero"));
        platform::print::setPrinterSource(drucker);
    }
    void TearDown() override
    {
        // The export state is reset through a static call and not through the form, so it is
        // cleared here lest one test's export reach into the next.
        framework::dialog::kalVORITesExportieren::ExportZurücksetzen();
        DialogTest::TearDown();
        // Takes the source of SetUp out of the print layer again, so that it does not stay
        // installed after the test.
        platform::print::setPrinterSource(nullptr);
    }
    std::shared_ptr<platform::print::RecordingPrinterSource> drucker;
    /// A folder of the test in the programs' path form, with "\".
    QString ordner(const QString& name)
    {
        const QString pfad = m_ordner.filePath(name);
        // The folder is created along with the path. Repeated calls with the same name are
        // harmless and give the same path, which the tests use to build expected names.
        QDir().mkpath(pfad);
        return platform::os::toWindowsPath(pfad) + QLatin1Char('\\');
    }
    // Chooses a type by its visible text. The ASSERT leaves just this helper, so after an unknown
    // type the calling test runs on with the old choice.
    void typWählen(const QString& typ)
    {
        const int i = ui->comObjekte->findText(typ);
        ASSERT_GE(i, 0) << typ.toStdString();
        // Going through -1 makes the index really change even if the wanted type is already shown.
        if (ui->comObjekte->currentIndex() == i)
            ui->comObjekte->setListIndex(-1);
        ui->comObjekte->setListIndex(i);
    }
    /// Searches with the condition and moves every found record to the chosen list.
    void allesWählen(const QString& vorgabe = {})
    {
        // The condition must be in its field before the search is clicked, and adding takes what
        // the search found. An empty condition is the default.
        ui->txtVorgabe->setText(vorgabe);
        ui->cmdSuchen->click();
        ui->cmdAlleHinzufügen->click();
    }
    static QString lesen(const QString& windowsPfad)
    {
        QFile f(platform::os::nativePath(windowsPfad));
        // A file that cannot be opened gives an empty text. An expectation that something is
        // absent would then pass by itself, so tests pair it with one that something is present.
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
};

TEST_F(ObjektExport, BenutzerMitStandardOptionenGebenEineDateiJeBenutzerOhneKennwort)
{
    starten();
    // The standard options are switched on before a type is chosen, because choosing the type is
    // what then sets the file name and the options.
    ui->chbStandardOptionen->click();
    // Of this path just the folder matters: choosing Benutzer replaces "x.exp" with the subfolder
    // "Benutzer\".
    ui->txtDateiName->setText(ordner(QStringLiteral("ziel")) + QStringLiteral("x.exp"));
    typWählen(QStringLiteral("Benutzer"));
    EXPECT_EQ(ui->txtDateiName->Text(),
        platform::os::displayPath(ordner(QStringLiteral("ziel")) + QStringLiteral("Benutzer\\")));
    EXPECT_EQ(ui->lblDateiName->text(), QStringLiteral("Verzeichnis"));
    EXPECT_TRUE(ui->chbExportNichtAnzeigen->isChecked());
    // Nothing is chosen yet, so there is nothing to export. The button comes on once the list has
    // entries.
    EXPECT_FALSE(ui->cmdExportieren->isEnabled());
    allesWählen();
    ASSERT_GT(ui->lstDruckliste->ListCount(), 0);
    EXPECT_TRUE(ui->cmdExportieren->isEnabled());
    bild(QStringLiteral("object_export"));
    ui->cmdExportieren->click();
    // With one file per record, the file takes the name of the record's Kennung: ADMIN gives
    // ADMIN.kon.
    const QString datei = ordner(QStringLiteral("ziel")) + QStringLiteral("Benutzer\\ADMIN.kon");
    const QString inhalt = lesen(datei);
    EXPECT_TRUE(inhalt.contains(QStringLiteral("[Benutzer]"))) << inhalt.toStdString();
    EXPECT_TRUE(inhalt.contains(QStringLiteral("Kennung=ADMIN")));
    EXPECT_FALSE(inhalt.contains(QStringLiteral("KennwortHash"), Qt::CaseInsensitive));
    EXPECT_FALSE(inhalt.contains(QStringLiteral("KennwortSalz"), Qt::CaseInsensitive));
    EXPECT_FALSE(inhalt.contains(QStringLiteral("Passwort="), Qt::CaseInsensitive));
    EXPECT_EQ(ui->StatusBar->Panels(1)->Text(),
        QStringLiteral("Exportdaten in ") + ordner(QStringLiteral("ziel")) + QStringLiteral("Benutzer\\"));
    // One file per chosen user, each holding that user's record and no other.
    const QStringList dateien = QDir(m_ordner.filePath(QStringLiteral("ziel/Benutzer"))).entryList(QDir::Files);
    EXPECT_EQ(dateien.size(), ui->lstDruckliste->ListCount());
    // With a single user the check below could not tell separate files from one file holding
    // everything, so at least two are required.
    ASSERT_GT(dateien.size(), 1);
    for (const QString& name : dateien) {
        SCOPED_TRACE(name.toStdString());
        // Collects the value of each line that starts with "Kennung=", which is 8 characters long,
        // hence mid(8). ADMIN.kon has to yield exactly the list {ADMIN}; a second record in the
        // file would add a second element.
        QStringList kennungen;
        for (const QString& zeile : lesen(ordner(QStringLiteral("ziel")) + QStringLiteral("Benutzer\\") + name)
                                        .split(QRegularExpression(QStringLiteral("\r?\n"))))
            if (zeile.startsWith(QStringLiteral("Kennung=")))
                kennungen << zeile.mid(8);
        EXPECT_EQ(kennungen, QStringList {name.section(QLatin1Char('.'), 0, 0)});
    }
}

// Without an export folder of the installation the proposed file lies in the user's documents
// folder, not in the program's folder.
TEST_F(ObjektExport, OhneExportordnerSchlägtSieDieDokumenteVor)
{
    const QString dokumente = m_ordner.filePath(QStringLiteral("Dokumente"));
    QDir().mkpath(dokumente);
    // The redirection has to stand before starten(), since the window proposes its file name while
    // it loads. It lasts as long as this object, that is to the end of the test.
    testsupport::DokumentenOrdner umgeleitet(dokumente);
    ASSERT_TRUE(umgeleitet.bereit());
    starten();
    const QString vorschlag = ui->txtDateiName->Text();
    EXPECT_TRUE(
        vorschlag.startsWith(platform::os::displayPath(platform::os::toWindowsPath(dokumente) + QLatin1Char('\\'))))
        << vorschlag.toStdString();
    EXPECT_TRUE(vorschlag.endsWith(QStringLiteral(".exp"))) << vorschlag.toStdString();
}

TEST_F(ObjektExport, ZeichencodeGehtInEineSammelDateiUndDieSortierungAllein)
{
    starten();
    ui->chbStandardOptionen->click();
    ui->txtDateiName->setText(ordner(QStringLiteral("ziel")) + QStringLiteral("x.exp"));
    typWählen(QStringLiteral("Zeichencode"));
    // The type is exported into one collective file, so the field names a file and not a folder as
    // for Benutzer.
    EXPECT_EQ(ui->txtDateiName->Text(),
        platform::os::displayPath(ordner(QStringLiteral("ziel")) + QStringLiteral("Zeichencode.kon")));
    // A sorting without a condition must restrict nothing: the records are still found, and their
    // number is the measure for the export below.
    allesWählen(QStringLiteral("ORDER BY Kennung"));
    const int anzahl = ui->lstDruckliste->ListCount();
    ASSERT_GT(anzahl, 0);
    ui->chbExportNichtAnzeigen->setChecked(true);
    ui->cmdExportieren->click();
    // Each record starts with its own "[Zeichencode]" header, so the headers in the one file must
    // equal the entries of the chosen list.
    EXPECT_EQ(lesen(ui->txtDateiName->Text()).count(QStringLiteral("[Zeichencode]")), anzahl);
}

TEST_F(ObjektExport, EineFalscheBedingungLaesstDieListeLeerUndDasFensterBedienbar)
{
    starten();
    typWählen(QStringLiteral("Benutzer"));
    // The first condition is a syntax error, the second appends another statement, and the third
    // is a well-formed literal with a doubled quote. For each the list stays empty and the window
    // must come back enabled, with its progress bar hidden.
    for (const char* vorgabe : {"Kennung = = 'x'", "Kennung = 'x' ; DROP TABLE Benutzer", "Kennung = 'O''Brien'"}) {
        allesWählen(QString::fromUtf8(vorgabe));
        EXPECT_EQ(ui->lstDruckliste->ListCount(), 0) << vorgabe;
        EXPECT_TRUE(form->isEnabled());
        EXPECT_FALSE(ui->gauFortschritt->isVisible());
    }
    // The table still exists and has rows, so the DROP TABLE from the condition was not carried
    // out.
    EXPECT_GT(abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Benutzer\"")).value(0).toInt(), 0);
    // Leaving the folder of the file field turns it light red, without blocking the export.
    ui->txtDateiName->setText(QStringLiteral("Q:\\fehlt\\x.exp"));
    EXPECT_FALSE(ui->txtDateiName->styleSheet().isEmpty());
}

TEST_F(ObjektExport, DerTrennerWaehltDenNaechstenTypUndNurWartungSiehtDasMenue)
{
    starten();
    // Started without WARTUNG the maintenance menu is not in the menu bar at all. The block export
    // test checks the opposite.
    EXPECT_FALSE(ui->menubar->actions().contains(ui->mnuWartung->menuAction()));
    ui->chbAnzeigeTSImportdaten->click();
    // The separator is an entry of the list like the types, but choosing it moves on to the type
    // after it. List, Typ() and window title must then agree on NachrichtenTyp.
    typWählen(QStringLiteral("----- Verfahren Struktur -----"));
    EXPECT_EQ(ui->comObjekte->Text(), QStringLiteral("NachrichtenTyp"));
    EXPECT_EQ(form->Typ(), QStringLiteral("NachrichtenTyp"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Export 'NachrichtenTyp' im Tessaro Server"));
}

TEST_F(ObjektExport, BlockExportSchreibtDieBloeckeUndStrukturKon)
{
    starten(QStringLiteral("WARTUNG"));
    EXPECT_TRUE(form->menuBar()->actions().contains(ui->mnuWartung->menuAction()));
    // The block export gets its upper end from the number range of the table. The counter 5 set
    // here comes back as "Gefundene Objekte: 5" and, with a step of 2, leads to three blocks.
    platform::server::Server::instanz().db().ausführen(
        QStringLiteral("INSERT INTO \"NummernkreisTyp\" (\"Nummer\", \"Kennung\", \"TabellenName\", \"Zähler\") "
                       "VALUES (9901, 'ZC', 'Zeichencode', 5)"));
    typWählen(QStringLiteral("Zeichencode"));
    ui->mnuBlockExport->trigger();
    EXPECT_EQ(ui->txtSchrittweite->Text(), QStringLiteral("30000"));
    bild(QStringLiteral("object_export_block"));
    const QString pfad = ordner(QStringLiteral("block"));
    // The path is entered without its closing "\", and the files are still expected below pfad +
    // "Daten\", so the window has to add the separator.
    ui->txtPfad->setText(pfad.chopped(1));
    ui->txtFeldName->setText(QStringLiteral("Nummer"));
    // A step of 0 would never end: refused without a file.
    ui->txtSchrittweite->setText(QStringLiteral("0"));
    meldungen.clear();
    // One answer is laid ready for the one message expected. The recorded messages are cleared
    // first so that the comparison sees just those of this click.
    antworten = {A::OK};
    ui->cmdExport->click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Die Schrittweite muss größer als 0 sein!")});
    EXPECT_FALSE(QFile::exists(m_ordner.filePath(QStringLiteral("block/Struktur.kon"))));
    ui->txtSchrittweite->setText(QStringLiteral("2"));
    ui->chbExportNichtAnzeigen->setChecked(true);
    meldungen.clear();
    antworten = {A::OK};
    ui->cmdExport->click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Export abgeschlossen")});
    EXPECT_EQ(ui->lblMaxAnzahl->text(), QStringLiteral("Gefundene Objekte: 5"));
    const QString daten = pfad + QStringLiteral("Daten\\");
    // Struktur.kon names the block files in ascending order, one include a line, with an empty
    // line at the end. With counter 5 and step 2 the blocks run 0 to 2, 2 to 4 and 4 to 6, the
    // last one reaching past the counter so that number 5 is included.
    EXPECT_EQ(lesen(pfad + QStringLiteral("Struktur.kon")),
        QStringLiteral("(#include ") + daten + QStringLiteral("Zeichencode 0 bis Zeichencode 2.kon)\r\n")
            + QStringLiteral("(#include ") + daten + QStringLiteral("Zeichencode 2 bis Zeichencode 4.kon)\r\n")
            + QStringLiteral("(#include ") + daten + QStringLiteral("Zeichencode 4 bis Zeichencode 6.kon)\r\n\r\n"));
    EXPECT_TRUE(QFile::exists(platform::os::nativePath(daten + QStringLiteral("Zeichencode 0 bis Zeichencode 2.kon"))));
    // The condition of the last block stays in the field. Its lower bound is excluded and its
    // upper bound included, so number 4 belongs to the second block and is not exported twice.
    EXPECT_EQ(ui->txtVorgabe->Text(), QStringLiteral("Nummer > 4 AND Nummer <= 6"));
    EXPECT_FALSE(ui->fraBlockExport->isVisible());
}

TEST_F(ObjektExport, DruckenGibtJedenGewaehltenDatensatzOhneKennwort)
{
    starten();
    typWählen(QStringLiteral("Benutzer"));
    // The condition narrows the list to one user, which makes the single document expected below
    // meaningful.
    allesWählen(QStringLiteral("Kennung = 'ADMIN'"));
    ASSERT_EQ(ui->lstDruckliste->ListCount(), 1);
    ui->cmdDrucken->click();
    const auto* fläche = drucker->surface(QStringLiteral("Buero"));
    ASSERT_TRUE(fläche);
    // Shows that the record was printed at all. Without it the search for secret fields would also
    // pass on an empty page.
    EXPECT_TRUE(fläche->texts().contains(QStringLiteral("ADMIN")));
    // The password's hash and salt are secrets; when it expires is not.
    for (const QString& t : fläche->texts())
        for (const char* geheim : {"KennwortHash", "KennwortSalz", "KennwortHistorie"})
            EXPECT_FALSE(t.contains(QString::fromUtf8(geheim), Qt::CaseInsensitive)) << t.toUtf8().constData();
    EXPECT_EQ(fläche->documents().size(), 1u);
    EXPECT_TRUE(ui->cmdDrucken->isEnabled());
    // Printing and exporting both depend on the chosen list, so emptying it must switch off both
    // buttons.
    ui->cmdAlleEntfernen->click();
    EXPECT_FALSE(ui->cmdDrucken->isEnabled());
    EXPECT_FALSE(ui->cmdExportieren->isEnabled());
}

TEST_F(ObjektExport, DateiSucheGibtDenDateinamenBeimNaechstenAktivieren)
{
    starten();
    const QString ziel = ordner(QStringLiteral("suche"));
    // An empty file is enough, as the search just lists names. The temporary QFile closes it at
    // the end of the statement.
    QFile(platform::os::nativePath(ziel + QStringLiteral("alt.kon"))).open(QIODevice::WriteOnly);
    ui->txtDateiName->setText(ziel + QStringLiteral("neu.kon"));
    ui->cmdDateiSuchen->click();
    auto* suche = kommunikation::frmDateiSuchen::geladen();
    ASSERT_TRUE(suche);
    EXPECT_TRUE(suche->isVisible());
    // The search opens in the folder of the name in the field, although neu.kon itself does not
    // exist there.
    EXPECT_EQ(suche->Verzeichnis() + QLatin1Char('\\'), ziel);
    auto* dateien = suche->findChild<platform::ui::FileListBox*>(QStringLiteral("lstFile"));
    ASSERT_EQ(dateien->ListCount(), 1);
    dateien->setListIndex(0);
    QTest::mouseDClick(
        dateien->viewport(), Qt::LeftButton, {}, dateien->visualRect(dateien->model()->index(0, 0)).center());
    // The double click hides the search but does not unload it, because the export window still
    // has to fetch the result from it.
    EXPECT_FALSE(suche->isVisible());
    // The search is activated first so that activating the form afterwards is a real change. That
    // activation takes over the name and unloads the search, which is why geladen() then gives
    // nullptr.
    aktivieren(suche);
    aktivieren(form);
    EXPECT_EQ(ui->txtDateiName->Text(), platform::os::displayPath(ziel + QStringLiteral("alt.kon")));
    EXPECT_EQ(kommunikation::frmDateiSuchen::geladen(), nullptr);
}

TEST_F(ObjektExport, MenueExportSchreibtSystemdatenUndMeldetFehlendeStrukturOrdner)
{
    starten(QStringLiteral("WARTUNG"));
    // The status bar's panels fill the bar in the narrow and in the wide window: the first one
    // takes what the second leaves.
    auto bisZumRand = [this] {
        // QRect::right() is the last pixel inside the rectangle, so the edge is right() + 1.
        EXPECT_EQ(ui->StatusBar->width(), form->width());
        EXPECT_EQ(ui->StatusBar->panelRect(2).right() + 1, ui->StatusBar->width());
        EXPECT_EQ(ui->StatusBar->panelRect(1).left(), 0);
    };
    bisZumRand();
    const int schmal = ui->StatusBar->panelRect(1).width();
    ui->mnuMenüExportAnzeigen->trigger();
    bisZumRand();
    // Opening the menu export widens the window, and the first panel alone must take the gain: the
    // distance from the left edge of the new frame to the new right edge of the window.
    EXPECT_EQ(ui->StatusBar->panelRect(1).width(), schmal + form->width() - ui->fraMenüExport->geometry().left());
    EXPECT_TRUE(ui->fraMenüExport->isVisibleTo(form));
    EXPECT_TRUE(ui->chbStandardOptionen->isChecked());
    const QString root = ordner(QStringLiteral("menue"));
    ui->txtMenüExportRootDir->setText(root);
    bild(QStringLiteral("object_export_menue"));
    // Leaves exactly the named boxes ticked, whatever the window had ticked itself, so that the
    // run writes known files.
    for (auto* b : form->systemDaten)
        b->setChecked(b->Caption() == QLatin1String("Zeichencode"));
    for (auto* b : form->strukturDaten)
        b->setChecked(b->Caption() == QLatin1String("301 Abs 1 SGB V") || b->Caption() == QLatin1String("302 SGB V"));
    // Called for its side effect: just this procedure gets its Struktur folder. 302 SGB V stays
    // without one and has to cause the message expected below.
    ordner(QStringLiteral("menue/Verfahren/301 Abs 1 SGB V/Struktur"));
    meldungen.clear();
    // The missing folder of the one procedure and the end of the run, each acknowledged.
    antworten = {A::OK, A::OK};
    ui->cmdMenüAusführen->click();
    EXPECT_EQ(meldungen,
        QStringList({QStringLiteral("Für 302 SGB V konnte kein Struktur-Verzeichnis gefunden werden!"),
            QStringLiteral("Menüliste wurde ausgeführt!")}));
    EXPECT_TRUE(lesen(root + QStringLiteral("Zeichencode.kon")).contains(QStringLiteral("[Zeichencode]")));
    // The structure types of the procedure go into its folder, restricted to it.
    const QString struktur = root + QStringLiteral("Verfahren\\301 Abs 1 SGB V\\Struktur\\");
    const QString typen = lesen(struktur + QStringLiteral("NachrichtenTyp.kon"));
    EXPECT_TRUE(typen.contains(QStringLiteral("[NachrichtenTyp]"))) << typen.toStdString();
    // A line with GesetzesVorlage=2 would belong to another procedure and show that the
    // restriction was not applied.
    EXPECT_FALSE(typen.contains(QStringLiteral("GesetzesVorlage=2\r\n")));
    // Every structure type is known by the name the menu export uses.
    for (const QString& m : std::as_const(meldungen))
        EXPECT_FALSE(m.contains(QStringLiteral("nicht bekannt"))) << m.toStdString();
    EXPECT_TRUE(ui->cmdMenüAusführen->isEnabled());
    // The shortened type name must also work by hand: it can be chosen, and its search finds
    // records.
    typWählen(QStringLiteral("SegmentGruppenTypVar"));
    allesWählen();
    EXPECT_GT(ui->lstDruckliste->ListCount(), 0);
}

} // namespace
