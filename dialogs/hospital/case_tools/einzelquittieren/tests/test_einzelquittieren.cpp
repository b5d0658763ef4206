// SPDX-License-Identifier: GPL-3.0-or-later
// Einzelquittieren through its form against the stand-in's insurer installation: the period
// search, the list with its files, toggling and saving, the print and the export.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/case_tools/einzelquittieren/frm_dialog.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"
#include "framework/dialog/tests/local_session.h"
#include "platform/automation/safe_array.h"
#include "platform/print/printers.h"
#include "platform/print/recording_surface.h"
#include "platform/ui/uebersetzung.h"
#include "testsupport/dokumenten_ordner.h"
#include "testsupport/export_faelle.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace
{

namespace A = framework::dialog::Antwort;
using einzelquittieren::CsvFeld;

// Several letters share one text, "C" and "P" for example, so the letter cannot be recovered from
// the text. A small letter counts like its capital, and an unknown one comes back unchanged.
TEST(EinzelquittierenRegeln, StatusTexteUndUmschalten)
{
    const std::pair<const char*, const char*> fälle[] = {{"S", "versendet"},
        {"c", "freigegeben"},
        {"P", "freigegeben"},
        {"E", "fehlerhaft"},
        {"F", "fehlerhaft"},
        {"V", "verdichtet"},
        {"M", "verändert"},
        {"R", "verändert"},
        {"H", "angehalten"},
        {"X", "X"}};
    for (const auto& [b, t] : fälle)
        EXPECT_EQ(einzelquittieren::StatusText(QString::fromUtf8(b)), QString::fromUtf8(t)) << b;
    EXPECT_EQ(einzelquittieren::Umgeschaltet(QStringLiteral("angehalten")), QStringLiteral("freigegeben"));
    // Only "angehalten" turns into "freigegeben"; any other text, even one that is neither of the
    // two, turns into "angehalten".
    for (const char* t : {"freigegeben", "fehlerhaft", "versendet"})
        EXPECT_EQ(einzelquittieren::Umgeschaltet(QString::fromUtf8(t)), QStringLiteral("angehalten"));
    EXPECT_EQ(einzelquittieren::GewünschterStatus(QStringLiteral("freigegeben")), QStringLiteral("C"));
    EXPECT_EQ(einzelquittieren::GewünschterStatus(QStringLiteral("fehlerhaft")), QStringLiteral("H"));
}

TEST(EinzelquittierenRegeln, CsvFelderNachRfc4180OhneFormeln)
{
    // A field that gets the "'" in front is also quoted, even without a comma: -1 becomes "'-1".
    // An equals sign inside the text, as in a=b, changes nothing, and an empty text stays empty
    // without quotes.
    const std::pair<const char*, const char*> fälle[] = {{"Berlin", "Berlin"},
        {"", ""},
        {"Müller, Hans", "\"Müller, Hans\""},
        {"sagt \"nein\"", "\"sagt \"\"nein\"\"\""},
        {"zwei\nZeilen", "\"zwei\nZeilen\""},
        {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
        {"+49", "\"'+49\""},
        {"-1", "\"'-1\""},
        {"@SUM(A1)", "\"'@SUM(A1)\""},
        {"a=b", "a=b"}};
    for (const auto& [ein, aus] : fälle)
        EXPECT_EQ(CsvFeld(QString::fromUtf8(ein)), QString::fromUtf8(aus)) << ein;
}

// Each refused case breaks one part: 31 April, month 13, a year of two digits and hour 25. The
// accepted one is the last minute of a month with 30 days.
TEST(EinzelquittierenRegeln, ZeitpunkteNurAlsEchteDaten)
{
    EXPECT_TRUE(einzelquittieren::Zeitpunkt(QStringLiteral("30"), 4, QStringLiteral("2026"), QStringLiteral("23:59")));
    EXPECT_FALSE(einzelquittieren::Zeitpunkt(QStringLiteral("31"), 4, QStringLiteral("2026"), QStringLiteral("00:00")));
    EXPECT_FALSE(einzelquittieren::Zeitpunkt(QStringLiteral("1"), 13, QStringLiteral("2026"), QStringLiteral("00:00")));
    EXPECT_FALSE(einzelquittieren::Zeitpunkt(QStringLiteral("1"), 1, QStringLiteral("26"), QStringLiteral("00:00")));
    EXPECT_FALSE(einzelquittieren::Zeitpunkt(QStringLiteral("1"), 1, QStringLiteral("2026"), QStringLiteral("25:00")));
}

// Runs the real form against a demo database and a recording printer. SetUp prepares both but
// opens no form: a test calls öffnen before it touches form or ui, while status and erwartet need
// only the database and work earlier. Answers to message boxes are laid out in antworten
// beforehand, and the texts shown are collected in meldungen.
class Einzelquittieren : public programmbasis::test::DialogTest<einzelquittieren::frmDialog, Ui::frmDialog>
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        o.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
        o.demoArt = platform::server::ServerOptionen::DemoArt::Krankenkasse;
    }
    void SetUp() override
    {
        DialogTest::SetUp();
        // A single printer that is also the default, so a print lands on "Laser" without a choice
        // in the dialog.
        quelle = std::make_shared<platform::print::RecordingPrinterSource>(QStringList {"Laser"}, "Laser");
        platform::print::setPrinterSource(quelle);
    }
    void TearDown() override
    {
        DialogTest::TearDown();
        // The printer source is set outside the fixture object and would otherwise outlast this
        // test.
        platform::print::setPrinterSource(nullptr);
    }
    void öffnen(const QString& benutzer = QStringLiteral("ADMIN"))
    {
        platform::ui::deutscheOberflaecheLaden();
        starten(benutzer);
        ASSERT_TRUE(form);
    }
    /// Searches the preset period and answers Yes to showing the messages.
    void suchenUndAnzeigen()
    {
        antworten = {A::Ja};
        ui->cmdNachrichtenSuchen->click();
    }
    // Reads the stored letter from the database and not from the grid, so that a test can tell a
    // saved change from one that is only shown.
    static QString status(qint32 nummer)
    {
        return abfrage(QStringLiteral("SELECT \"NachrichtStatus\" FROM \"Nachricht\" WHERE \"Nummer\" = ?"), {nummer})
            .value(0)
            .toString();
    }
    /// The demo's held and released section-301 messages of the last days, newest first.
    static std::vector<qint32> erwartet()
    {
        // EXISTS counts a message once, however many matching segments it has. Newest first means
        // by falling number, which is also the order the dialog's list is checked for.
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(QStringLiteral(
            "SELECT m.\"Nummer\" FROM \"Nachricht\" m WHERE m.\"NachrichtStatus\" IN ('H', 'C') AND EXISTS (SELECT 1 "
            "FROM \"SegmentInfoVersicherter\" s WHERE s.\"Nachricht\" = m.\"Nummer\" AND "
            "s.\"KHVersichertenKennzeichen\" "
            "LIKE 'EQ-%') ORDER BY m.\"Nummer\" DESC"));
        std::vector<qint32> n;
        while (q.next())
            n.push_back(q.value(0).toInt());
        return n;
    }
    /// Whether the dialog's list holds every one of them, newest first, and nothing but held and released.
    void listeHältAlle(const std::vector<qint32>& n) const
    {
        const std::vector<qint32>& l = form->Nachrichtenliste();
        // The list may hold further messages beside the expected ones, so this looks for each
        // number and does not compare the two lists.
        for (qint32 nr : n)
            EXPECT_NE(std::find(l.begin(), l.end(), nr), l.end()) << nr;
        for (size_t i = 0; i < l.size(); ++i) {
            const QString s = status(l[i]);
            EXPECT_TRUE(s == QLatin1String("H") || s == QLatin1String("C")) << l[i];
            if (i > 0) {
                // Strictly falling numbers also rule out that a message is listed twice.
                EXPECT_GT(l[i - 1], l[i]);
            }
        }
    }
    int zeileVon(qint32 nummer) const
    {
        for (int r = 1; r < ui->grdNachrichten->Rows(); ++r)
            if (ui->grdNachrichten->TextMatrix(r, 15) == QString::number(nummer))
                return r;
        // Row 0 is the header, so 0 can stand for a message that is not in the list.
        return 0;
    }
    void statusKlicken(int r)
    {
        // The click signal carries no position; the handler goes by the grid's current cell.
        // Column 4 is the status column, the one where a click toggles.
        ui->grdNachrichten->setRow(r);
        ui->grdNachrichten->setCol(4);
        Q_EMIT ui->grdNachrichten->Click();
    }
    static dialogtest::LocalSession& sitzung() { return *dialogtest::LocalSession::zuletzt; }
    std::shared_ptr<platform::print::RecordingPrinterSource> quelle;
};

// The export folder lies below the user's documents folder unless he chooses another.
TEST_F(Einzelquittieren, ExportOrdnerInDenDokumenten)
{
    const QString dokumente = m_ordner.filePath(QStringLiteral("Dokumente"));
    QDir().mkpath(dokumente);
    // The redirection has to be in place before the form is opened, because the folder label is
    // already filled when öffnen returns.
    testsupport::DokumentenOrdner umgeleitet(dokumente);
    ASSERT_TRUE(umgeleitet.bereit());
    öffnen();
    // The preset folder is a subfolder of the documents that bears the same name as the preset
    // export file, with a slash at the end.
    EXPECT_EQ(ui->lblPfad->Caption(), dokumente + QLatin1Char('/') + ui->txtExportCSV->Text() + QLatin1Char('/'));
}

TEST_F(Einzelquittieren, SucheZeigtAngehalteneUndFreigegebeneMitDateien)
{
    öffnen();
    EXPECT_EQ(ui->frmVerarbeitung->Caption(), QStringLiteral("Es wurden keine Nachrichten gefunden"));
    // A user without saved settings gets two empty texts from the session: the check mark stays.
    const bool speichern = ui->mnuEinstellungSpeichern->isChecked();
    EXPECT_NO_THROW(form->setAppIni(platform::automation::Variant(platform::automation::SafeArray::of(
        {platform::automation::Variant(QString()), platform::automation::Variant(QString())}))));
    EXPECT_EQ(ui->mnuEinstellungSpeichern->isChecked(), speichern);
    EXPECT_EQ(ui->txtUhrzeit_1->Text(), QStringLiteral("23:59"));
    EXPECT_TRUE(ui->optDatumTyp_1->Value());
    suchenUndAnzeigen();
    const std::vector<qint32> n = erwartet();
    // The five are those the demo marks with EQ-. The list may be longer, so the texts below are
    // compared with the list's own length.
    ASSERT_EQ(n.size(), 5u);
    listeHältAlle(n);
    const size_t anzahl = form->Nachrichtenliste().size();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0],
        QStringLiteral("Es wurden ") + QString::number(anzahl)
            + QStringLiteral(" Nachrichten gefunden ! Sollen diese jetzt angezeigt werden?"));
    EXPECT_EQ(ui->frmVerarbeitung->Caption(),
        QStringLiteral("Es wurden ") + QString::number(anzahl) + QStringLiteral(" Nachrichten gefunden!"));
    EXPECT_FALSE(ui->cmdNachrichtenAnzeigen->isHidden());
    EXPECT_EQ(ui->grdNachrichten->Cols(), 16);
    EXPECT_EQ(ui->grdNachrichten->TextMatrix(0, 15), QStringLiteral("Nummer KTS"));
    // One row more than there are messages, for the header.
    EXPECT_EQ(ui->grdNachrichten->Rows(), int(anzahl) + 1);
    // The held admission of the demo lies in two files, its name and variant are read.
    const qint32 aufn
        = abfrage(QStringLiteral("SELECT m.\"Nummer\" FROM \"Nachricht\" m WHERE m.\"NachrichtStatus\" = 'H' "
                                 "AND m.\"NachrichtenKennung\" = 'AUFN' ORDER BY m.\"Nummer\" DESC"))
              .value(0)
              .toInt();
    // The row is looked up by message number, since its place depends on what else the period
    // contains.
    const int r = zeileVon(aufn);
    ASSERT_GT(r, 0);
    EXPECT_EQ(ui->grdNachrichten->TextMatrix(r, 1), QStringLiteral("AUFN"));
    EXPECT_EQ(ui->grdNachrichten->TextMatrix(r, 4), QStringLiteral("angehalten"));
    EXPECT_FALSE(ui->grdNachrichten->TextMatrix(r, 6).isEmpty());
    ui->grdNachrichten->setRow(r);
    // Column 1 and not the status column: the click fills the file list without toggling the
    // message.
    ui->grdNachrichten->setCol(1);
    Q_EMIT ui->grdNachrichten->Click();
    // The header and the two files of this message.
    EXPECT_EQ(ui->grdDateien->Rows(), 3);
    EXPECT_EQ(ui->grdDateien->TextMatrix(2, 0), QStringLiteral("2"));
    EXPECT_EQ(ui->grdDateien->TextMatrix(1, 9), QStringLiteral("DateiKomPartner"));
    // Double clicks open the message and the file in their dialogs.
    Q_EMIT ui->grdNachrichten->DblClick();
    // The list of started dialogs is read by index next, so its size has to be asserted; the
    // collected messages are printed to show why nothing was started.
    ASSERT_EQ(sitzung().gestartet.size(), 1u) << meldungen.join('|').toStdString();
    EXPECT_TRUE(sitzung().gestartet[0].second.endsWith(QStringLiteral("-N") + QString::number(aufn)));
    ui->grdDateien->setRow(1);
    Q_EMIT ui->grdDateien->DblClick();
    ASSERT_EQ(sitzung().gestartet.size(), 2u);
    EXPECT_EQ(sitzung().gestartet[1].first, 11);
    bild(QStringLiteral("einzelquittieren"));
}

TEST_F(Einzelquittieren, SachbearbeiterFindetDieQuittierungenSeinerKasse)
{
    // The demo clerk's client is the first insurer: the acknowledgements are of its case.
    öffnen(QStringLiteral("SACHBEARBEITER"));
    suchenUndAnzeigen();
    const std::vector<qint32> n = erwartet();
    ASSERT_EQ(n.size(), 5u);
    listeHältAlle(n);
    bild(QStringLiteral("einzelquittieren-sachbearbeiter"));
}

TEST_F(Einzelquittieren, EinTrefferFragtImSingularUndNeinLaesstDieListe)
{
    // Read before the update below, which would leave only one number to be found.
    const std::vector<qint32> n = erwartet();
    ASSERT_GE(n.size(), 2u);
    // Only the newest message stays held or released.
    abfrage(QStringLiteral("UPDATE \"Nachricht\" SET \"NachrichtStatus\" = 'S' WHERE \"NachrichtStatus\" IN ('H', 'C') "
                           "AND \"Nummer\" <> ?"),
        {n[0]});
    öffnen();
    antworten = {A::Nein};
    ui->cmdNachrichtenSuchen->click();
    EXPECT_EQ(meldungen,
        QStringList {QStringLiteral("Es wurde eine Nachrichten gefunden ! Soll diese jetzt angezeigt werden?")});
    EXPECT_EQ(ui->frmVerarbeitung->Caption(), QStringLiteral("Es wurde eine Nachrichten gefunden!"));
    // After No the search result is kept but the grid stays unfilled: row 1 exists and has no
    // message number.
    EXPECT_TRUE(ui->grdNachrichten->TextMatrix(1, 15).isEmpty());
    EXPECT_FALSE(ui->cmdNachrichtenAnzeigen->isHidden());
    // Shows the result already found; no second search and no second question are needed.
    ui->cmdNachrichtenAnzeigen->click();
    EXPECT_EQ(ui->grdNachrichten->TextMatrix(1, 15), QString::number(n[0]));
    // A day that does not exist searches nothing.
    meldungen.clear();
    ui->txtTag_0->setText(QStringLiteral("31"));
    // The index counts from 0, so 3 is April, which has no 31st.
    ui->cmbMonat_0->setListIndex(3);
    ui->cmdNachrichtenSuchen->click();
    EXPECT_TRUE(meldungen.isEmpty());
    // The refused search leaves the earlier list standing.
    EXPECT_EQ(ui->grdNachrichten->TextMatrix(1, 15), QString::number(n[0]));
}

// Plays four messages through one save: one toggled from held, one toggled twice, one toggled from
// released, and one whose stored status changes between click and save.
TEST_F(Einzelquittieren, SpeichernSchreibtNurUmgeschalteteZeilen)
{
    öffnen();
    suchenUndAnzeigen();
    const std::vector<qint32> n = erwartet();
    ASSERT_GE(n.size(), 5u);
    qint32 angehalten = 0, zweimal = 0, freigegeben = 0, versendet = 0;
    for (qint32 nr : n) {
        const QString s = status(nr);
        // The first held message found becomes angehalten and the second zweimal; the released
        // ones are shared out the same way. All four must differ, as each gets its own sequence of
        // clicks.
        if (s == QLatin1String("H") && !angehalten)
            angehalten = nr;
        else if (s == QLatin1String("H") && !zweimal)
            zweimal = nr;
        else if (s == QLatin1String("C") && !freigegeben)
            freigegeben = nr;
        else if (s == QLatin1String("C") && !versendet)
            versendet = nr;
    }
    ASSERT_TRUE(angehalten && zweimal && freigegeben && versendet);
    statusKlicken(zeileVon(angehalten));
    EXPECT_EQ(ui->grdNachrichten->TextMatrix(zeileVon(angehalten), 4), QStringLiteral("freigegeben"));
    statusKlicken(zeileVon(zweimal));
    // The second click brings the cell back from "freigegeben" to "angehalten", so the row ends as
    // it began.
    statusKlicken(zeileVon(zweimal));
    statusKlicken(zeileVon(freigegeben));
    statusKlicken(zeileVon(versendet));
    // Sent meanwhile: its status stays whatever the cell shows.
    abfrage(QStringLiteral("UPDATE \"Nachricht\" SET \"NachrichtStatus\" = 'S' WHERE \"Nummer\" = ?"), {versendet});
    // Another column changes nothing.
    ui->grdNachrichten->setCol(6);
    Q_EMIT ui->grdNachrichten->Click();
    // The number matches one message, so the count is 0 or 1 and tells whether it carries a note.
    // It is taken before saving, because the demo may already have put one there.
    const QString notizVorher = abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"Nummer\" = ? AND "
                                                       "\"SystemHinweis\" IS NOT NULL"),
        {zweimal})
                                    .value(0)
                                    .toString();
    ui->cmdSpeichern->click();
    // The one message is the question after the search; a successful save reports nothing.
    EXPECT_TRUE(meldungen.size() == 1) << meldungen.join('|').toStdString();
    EXPECT_EQ(status(angehalten), QStringLiteral("C"));
    EXPECT_EQ(status(zweimal), QStringLiteral("H"));
    EXPECT_EQ(status(freigegeben), QStringLiteral("H"));
    // Its cell asks for "H", but the stored "S" is neither held nor released, so the save passes
    // it over.
    EXPECT_EQ(status(versendet), QStringLiteral("S"));
    // The change is noted on the message; the untouched one has no new note.
    EXPECT_EQ(
        abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"Nummer\" = ? AND \"SystemHinweis\" IS NOT "
                               "NULL"),
            {angehalten})
            .value(0)
            .toInt(),
        1);
    EXPECT_EQ(
        abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"Nummer\" = ? AND \"SystemHinweis\" IS NOT "
                               "NULL"),
            {zweimal})
            .value(0)
            .toString(),
        notizVorher);
    // An untoggled row whose stored status another user changed is not written back.
    abfrage(QStringLiteral("UPDATE \"Nachricht\" SET \"NachrichtStatus\" = 'C' WHERE \"Nummer\" = ?"), {zweimal});
    // The cell still shows "angehalten" while "C" is stored. A save that wrote all rows would set
    // the message back to "H".
    ui->cmdSpeichern->click();
    EXPECT_EQ(status(zweimal), QStringLiteral("C"));
}

TEST_F(Einzelquittieren, SpeichernBrauchtDasAenderungsrecht)
{
    öffnen(QStringLiteral("AUSKUNFT")); // reads his client's messages, changes nothing
    suchenUndAnzeigen();
    const std::vector<qint32> n = form->Nachrichtenliste();
    ASSERT_FALSE(n.empty()) << "the information desk sees his client's messages";
    const QString vorher = status(n[0]);
    // The toggle is needed to reach the check: without a toggled row the save returns before it
    // asks for the right. The click itself is open to this user, only the writing is refused.
    statusKlicken(1);
    // Drops the question from the search, so that the comparison below sees only the refusal.
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    ui->cmdSpeichern->click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Sie haben keine Berechtigung, Nachrichten zu ändern!")});
    EXPECT_EQ(status(n[0]), vorher);
}

TEST_F(Einzelquittieren, ExportMitFeindlichenTextenWirdZurueckgelesen)
{
    öffnen();
    suchenUndAnzeigen();
    ASSERT_GE(ui->grdNachrichten->Rows(), 3);
    // Written straight into the grid, because the export reads its cells and not the database.
    ui->grdNachrichten->setTextMatrix(1, 6, QStringLiteral("=HYPERLINK(\"http://x\")"));
    ui->grdNachrichten->setTextMatrix(2, 6, QStringLiteral("Müller, \"Hans\""));
    // This folder does not exist yet; the export creates it.
    ui->lblPfad->setCaption(m_ordner.filePath(QStringLiteral("export")) + QLatin1Char('/'));
    ui->txtExportCSV->setText(QStringLiteral("liste"));
    meldungen.clear();
    // Two boxes appear in this order: the question before the export and the notice after it.
    antworten = {A::Ja, A::OK};
    ui->cmdExportStarten->click();
    EXPECT_EQ(meldungen.last(), QStringLiteral("Export abgeschlossen"));
    QFile f(m_ordner.filePath(QStringLiteral("export/liste.csv")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Each line ends with a line break, also the last one, which would leave an empty entry at the
    // end; it is skipped.
    const QStringList zeilen = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), ui->grdNachrichten->Rows());
    EXPECT_TRUE(zeilen[0].startsWith(QStringLiteral("Nr,Nachricht,Absender,")));
    EXPECT_TRUE(zeilen[0].endsWith(QStringLiteral(",Nummer KTS")));
    // The commas on both sides belong to the search text and show that the quoted field stands
    // alone between its neighbours.
    EXPECT_TRUE(zeilen[1].contains(QStringLiteral(",\"'=HYPERLINK(\"\"http://x\"\")\",")));
    EXPECT_TRUE(zeilen[2].contains(QStringLiteral(",\"Müller, \"\"Hans\"\"\",")));
    // A name that is a path is refused.
    meldungen.clear();
    ui->txtExportCSV->setText(QStringLiteral("../weg"));
    // One answer is enough, since the name is refused before the question about exporting comes
    // up.
    antworten = {A::OK};
    ui->cmdExportStarten->click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Bitte geben Sie einen gültigen Dateinamen ein!")});
    // Followed as a path, the name would have put the file next to the export folder, one level
    // up.
    EXPECT_FALSE(QFile::exists(m_ordner.filePath(QStringLiteral("weg.csv"))));
    // The shared export cases reach the dialog through two functions: the first exports into a
    // folder under a given name, the second tells which file is expected there.
    testsupport::exportFällePrüfen({[this](const QString& ordner, const QString& name) {
                                        ui->lblPfad->setCaption(ordner + QLatin1Char('/'));
                                        ui->txtExportCSV->setText(name);
                                        ui->cmdExportStarten->click();
                                    },
        [](const QString& ordner) { return ordner + QStringLiteral("/Liste.csv"); }});
}

TEST_F(Einzelquittieren, DruckMitKopfUndJederZehntenZeileFett)
{
    // 25 listed messages: the header row and rows 10 and 20 are bold.
    öffnen();
    suchenUndAnzeigen();
    ASSERT_FALSE(ui->cmdÜbersichtDrucken->isHidden());
    const int gelistet = ui->grdNachrichten->Rows() - 1;
    // 26 rows are the header and 25 messages. Only the rows after the real ones are filled, so the
    // demo's messages stay in the list.
    ui->grdNachrichten->setRows(26);
    for (int r = gelistet + 1; r <= 25; ++r) {
        ui->grdNachrichten->setTextMatrix(r, 0, QString::number(r));
        ui->grdNachrichten->setTextMatrix(r, 6, QStringLiteral("Zeile") + QString::number(r));
    }
    ui->cmdÜbersichtDrucken->click();
    EXPECT_TRUE(meldungen.size() == 1) << meldungen.join('|').toStdString();
    platform::print::RecordingSurface* s = quelle->surface(QStringLiteral("Laser"));
    ASSERT_TRUE(s);
    const QStringList texte = s->texts();
    ASSERT_GE(texte.size(), 3);
    EXPECT_TRUE(texte.contains(QStringLiteral("TessaroServer - Datei Krankenkasse Versendeprotokoll drucken")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Seite 1")));
    bool fett10 = false, fett11 = false;
    for (const auto& call : s->calls()) {
        // The first column, the row numbers.
        if (call.x1 > 300)
            continue;
        if (call.text.trimmed() == QLatin1String("10"))
            fett10 = call.font.bold;
        if (call.text.trimmed() == QLatin1String("11"))
            fett11 = call.font.bold;
    }
    // Row 10 is divisible by ten and bold, row 11 is not. The flag starts as false, so this also
    // fails when row 10 was not printed.
    EXPECT_TRUE(fett10);
    EXPECT_FALSE(fett11);
    // The text is compared only up to "bis", which leaves the end of the period open; 00:00 is the
    // preset start time.
    const QString periode = QStringLiteral("Bereitstellungszeitraum vom ") + ui->txtTag_0->Text() + QLatin1Char('.')
        + ui->cmbMonat_0->Text() + QStringLiteral(" 00:00 bis ");
    bool gefunden = false;
    for (const QString& t : texte)
        gefunden = gefunden || t.startsWith(periode);
    EXPECT_TRUE(gefunden);
}

} // namespace

namespace
{

TEST_F(Einzelquittieren, DruckEndetDieZeileAmRandUndDrucktDenAnfangEinesÜberlangenTextes)
{
    // A row whose text runs past the right margin ends there: the columns after it are not
    // printed, and a text that alone reaches the margin shows its longest beginning that fits.
    öffnen();
    suchenUndAnzeigen();
    ASSERT_GE(ui->grdNachrichten->Rows(), 2);
    // Long enough to pass the margin even at the start of a line, so the row ends in column 6 and
    // column 7 is not reached.
    const QString lang(400, QLatin1Char('A'));
    ui->grdNachrichten->setTextMatrix(1, 6, lang);
    ui->grdNachrichten->setTextMatrix(1, 7, QStringLiteral("DANACH"));
    ui->grdNachrichten->setTextMatrix(1, 0, QStringLiteral("ERSTE"));
    ui->cmdÜbersichtDrucken->click();
    platform::print::RecordingSurface* s = quelle->surface(QStringLiteral("Laser"));
    ASSERT_TRUE(s);
    const std::vector<platform::print::DrawingCall>& calls = s->calls();
    const double rechts = 16838 - 100;
    // The number of calls serves as "not found" and is ruled out by the assertion before the index
    // is used.
    size_t anfang = calls.size();
    bool ersteGedruckt = false, danachGedruckt = false;
    for (size_t i = 0; i < calls.size(); ++i) {
        const auto& c = calls[i];
        if (c.kind != platform::print::DrawingCall::Kind::Text)
            continue;
        ersteGedruckt = ersteGedruckt || c.text.trimmed() == QLatin1String("ERSTE");
        danachGedruckt = danachGedruckt || c.text.contains(QLatin1String("DANACH"));
        // Ordinary cells are printed with two blanks in front, the shortened beginning with four,
        // which tells the two apart.
        if (c.text.startsWith(QLatin1String("    A")))
            anfang = i;
    }
    EXPECT_TRUE(ersteGedruckt);
    EXPECT_FALSE(danachGedruckt);
    ASSERT_LT(anfang, calls.size());
    const auto& a = calls[anfang];
    EXPECT_FALSE(a.font.bold);
    const qsizetype n = a.text.trimmed().size();
    // The width the recording surface is expected to give one character: ten times the font size,
    // so 70 units at size 7.
    const double zeichen = a.font.size * 10;
    EXPECT_LT(double(n) * zeichen + 50, rechts);
    // Together with the line before, this pins the length exactly: n characters stay left of the
    // margin and one more would not.
    EXPECT_GE(double(n + 1) * zeichen + 50, rechts);
    EXPECT_EQ(a.text, QStringLiteral("    ") + lang.left(n));
    // The frame is drawn again right after it.
    ASSERT_GT(calls.size(), anfang + 4);
    for (size_t i = 1; i <= 4; ++i)
        EXPECT_EQ(calls[anfang + i].kind, platform::print::DrawingCall::Kind::Line) << i;
}

} // namespace

namespace
{

TEST_F(Einzelquittieren, ZweiterExportMitNeuemNamenSchreibtDanebenEineZweiteDatei)
{
    // The folder stays as it is when the name changes; each export writes the list under its name.
    öffnen();
    EXPECT_TRUE(ui->txtExportCSV->Text().startsWith(QStringLiteral("VP")));
    suchenUndAnzeigen();
    ASSERT_GE(ui->grdNachrichten->Rows(), 2);
    const QString ordner = m_ordner.filePath(QStringLiteral("zweimal")) + QLatin1Char('/');
    // Set once and not again between the two exports, so the check further down shows that
    // exporting leaves the folder alone.
    ui->lblPfad->setCaption(ordner);
    const auto exportieren = [this](const QString& name) {
        ui->txtExportCSV->setText(name);
        // Cleared for each run, so that entry 0 is the question and entry 1 the notice in both
        // exports.
        meldungen.clear();
        antworten = {A::Ja, A::OK};
        ui->cmdExportStarten->click();
        // value returns an empty text for a missing entry, so a box that did not appear shows up
        // as a failed comparison and not as an access beyond the list.
        EXPECT_EQ(meldungen.value(0),
            QStringLiteral("Möchten Sie die angezeigten Nachrichten in eine EXCEL-Tabelle exportieren?"));
        EXPECT_EQ(meldungen.value(1), QStringLiteral("Export abgeschlossen"));
    };
    exportieren(QStringLiteral("erste"));
    exportieren(QStringLiteral("zweite"));
    EXPECT_EQ(ui->lblPfad->Caption(), ordner);
    for (const char* name : {"erste.csv", "zweite.csv"}) {
        QFile f(ordner + QString::fromUtf8(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        const QStringList zeilen = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        EXPECT_EQ(zeilen.size(), ui->grdNachrichten->Rows()) << name;
        // Column 15 is the last one and holds a plain number, which needs no quotes, so the line
        // ends with it as shown in the grid.
        EXPECT_TRUE(zeilen.value(1).endsWith(QLatin1Char(',') + ui->grdNachrichten->TextMatrix(1, 15))) << name;
    }
}

} // namespace
