// SPDX-License-Identifier: GPL-3.0-or-later
// The log view through its own controls against the stand-in in this process.
#include "ui_frm_dialog.h"

#include "dialogs/administration/protokoll/frm_dialog.h"
#include "dialogs/shared/programmbasis/formular_ereignisse.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/tests/local_session.h"
#include "framework/dialog/tests/scheiternde_sitzung.h"
#include "framework/message/mainform/tests/auf_postgres.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/ipc/connection.h"
#include "platform/os/event_log.h"
#include "platform/print/printers.h"
#include "platform/print/recording_surface.h"
#include "platform/server/bedingung_sql.h"
#include "platform/ui/text_viewer.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QSqlQuery>
#include <QThread>

namespace A = framework::dialog::Antwort;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

// Runs the real form with one recording printer named "Buero" in place of the system's printers.
// The tests keep hold of that source through drucker to read back what was drawn.
class Protokoll : public programmbasis::test::DialogTest<frmDialog, Ui::frmDialog>
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        drucker = std::make_shared<platform::print::RecordingPrinterSource>(
            QStringList {QStringLiteral("Buero")}, QStringLiteral("Buero"));
        platform::print::setPrinterSource(drucker);
    }
    void TearDown() override
    {
        DialogTest::TearDown();
        // The source was installed through a free function and not on the form, so it would
        // outlast the test if it were not removed here.
        platform::print::setPrinterSource(nullptr);
    }
    /// A log entry of today at the time.
    void eintrag(int nummer,
        const char* zeit,
        const char* typ,
        int objektTyp,
        int objektNr,
        const char* meldung,
        const char* benutzer = "ADMIN",
        const char* mandant = "*")
    {
        // The entry is dated today because the view loads the current day unless told otherwise.
        // The default client "*" is the value Mandantenbedingung admits for every chosen client.
        const QDateTime wann(
            QDate::currentDate(), QTime::fromString(QString::fromUtf8(zeit), QStringLiteral("hh:mm:ss")));
        platform::server::Server::instanz().db().ausführen(
            QStringLiteral("INSERT INTO \"Protokoll\" (\"Nummer\", \"Typ\", \"Code\", \"ObjektTyp\", \"ObjektNr\", "
                           "\"Benutzer\", \"Meldung\", \"Zeitpunkt\", \"IKIP\") VALUES (?, ?, 0, ?, ?, ?, ?, ?, ?)"),
            {nummer,
                QString::fromUtf8(typ),
                objektTyp,
                objektNr,
                QString::fromUtf8(benutzer),
                QString::fromUtf8(meldung),
                platform::server::SqlBauer::bindeWert(
                    wann, platform::server::Spaltentyp::Date, platform::server::Server::instanz().db().dialekt()),
                QString::fromUtf8(mandant)});
    }
    /// Starts the form and lets its first timer tick load the log (the restriction question No).
    void ladenLassen(const QString& benutzer = QStringLiteral("ADMIN"))
    {
        // This replaces any answers set earlier, so a test must set the answers for its own
        // questions after calling this method.
        antworten = {A::Nein};
        starten(benutzer);
        QElapsedTimer uhr;
        uhr.start();
        // The load hangs on a timer, which fires only while events are processed. The words "
        // Einträgen" in the second panel mark its end. After three seconds the loop gives up
        // without failing, so the tests check the rows themselves.
        while (uhr.elapsed() < 3000 && !ui->StatusBar->Panels(1)->Text().contains(QStringLiteral(" Einträgen"))) {
            QCoreApplication::processEvents();
            QThread::msleep(5);
        }
    }
    int datenzeilen() const
    {
        auto* g = ui->grdProtokoll;
        // An empty grid still has a blank row below the heading; two rows with an empty time cell
        // therefore count as 0. Otherwise the heading row is subtracted.
        return g->Rows() == 2 && g->TextMatrix(1, 0).isEmpty() ? 0 : g->Rows() - 1;
    }
    std::shared_ptr<platform::print::RecordingPrinterSource> drucker;
};

} // namespace

TEST(ProtokollZeiten, ViertelstundeUndUhrzeit)
{
    const QDate tag(2026, 12, 17);
    // The expected values lie a quarter of an hour back, cut down to full ten minutes: 10:47 gives
    // 10:32 and so 10:30. From 0:07 the result crosses midnight to 23:50, and the text carries no
    // date.
    EXPECT_EQ(frmDialog::ZeitVorViertelstunde(QDateTime(tag, QTime(10, 47))), QStringLiteral("10:30"));
    EXPECT_EQ(frmDialog::ZeitVorViertelstunde(QDateTime(tag, QTime(10, 38))), QStringLiteral("10:20"));
    EXPECT_EQ(frmDialog::ZeitVorViertelstunde(QDateTime(tag, QTime(0, 7))), QStringLiteral("23:50"));
    // Dots and semicolons are accepted as separators and turned into colons in the caller's text.
    // The two rejected inputs must come back unchanged.
    for (const auto& [eingabe, gültig, ergebnis] : {std::tuple {"10.30", true, "10:30"},
             std::tuple {"9;15;20", true, "9:15:20"},
             std::tuple {"25:00", false, "25:00"},
             std::tuple {":30", false, ":30"}}) {
        QString t = QString::fromUtf8(eingabe);
        EXPECT_EQ(frmDialog::UhrzeitPrüfen(t), gültig) << eingabe;
        EXPECT_EQ(t, QString::fromUtf8(ergebnis));
    }
}

TEST(ProtokollTagesprotokoll, FüllbreiteFolgtDenMeldungen)
{
    // Message lengths of 10, 50 and 20 show that the padding of a line depends on the messages
    // before it.
    SafeArray z(0, 3);
    const int längen[3] = {10, 50, 20};
    for (int i = 0; i < 3; ++i)
        z(i + 1) = Variant(SafeArray::of({Variant(),
            Variant(i),
            Variant(QStringLiteral("10:00:0") + QString::number(i)),
            Variant(QString(längen[i], QLatin1Char('m'))),
            Variant(QStringLiteral("ADMIN")),
            Variant(3),
            Variant(7)}));
    // Empty parts are skipped so that a line break after the last entry does not count as a fourth
    // line.
    const QStringList zeilen
        = frmDialog::TagesprotokollText(Variant(z)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), 3);
    // The first message is not padded to the longer one that follows; only the five fixed blanks
    // stand before the bracket.
    EXPECT_EQ(
        zeilen[0], QStringLiteral("10:00:00   ") + QString(10, QLatin1Char('m')) + QStringLiteral("     [3:7 ADMIN]"));
    EXPECT_TRUE(zeilen[1].contains(QString(50, QLatin1Char('m')) + QStringLiteral("     [")));
    // After the message of 50 characters, the one of 20 is filled with 25 blanks to a width of 45
    // before the five fixed blanks.
    EXPECT_TRUE(
        zeilen[2].contains(QString(20, QLatin1Char('m')) + QString(25, QLatin1Char(' ')) + QStringLiteral("     [")));
}

// A user's first start of the log has no settings yet: the workstation answers two empty texts,
// which keep the defaults and are no error in the status bar.
TEST_F(Protokoll, ErsterStartOhneEinstellungenIstKeinFehler)
{
    namespace D = framework::dialog::kalVORITesDialog;
    ladenLassen();
    // Status text and menu tick are noted before the settings are applied, because the test is
    // about neither of them changing.
    const QString vorher = ui->StatusBar->Panels(1)->Text();
    const bool speichern = ui->mnuEinstellungSpeichern->isChecked();
    ASSERT_TRUE(dialogtest::LocalSession::zuletzt);
    // The reply is stored under the program's name and has the usual array form, but both of its
    // texts are empty.
    dialogtest::LocalSession::zuletzt->benutzerEinstellungen.insert(
        D::ProgrammName, Variant(platform::automation::SafeArray::of({Variant(QString()), Variant(QString())})));
    programmbasis::BenutzerEinstellungAnwenden(*form, *ui->StatusBar);
    EXPECT_EQ(ui->StatusBar->Panels(1)->Text(), vorher);
    EXPECT_EQ(ui->mnuEinstellungSpeichern->isChecked(), speichern);
}

TEST_F(Protokoll, LadenSuchenNachladenUndZurückInsVolleProtokoll)
{
    // Just after midnight, so that no entry the server wrote today comes before them.
    eintrag(9001, "00:00:01", "ND", 8, 12, "Datei xABCyDEFz eingelesen");
    // This message contains both search pieces in reverse order, so the search for "abc%def" below
    // must leave it out.
    eintrag(9002, "00:00:02", "PP", 0, 0, "Warnung: Prozess xDEFyABCz langsam");
    eintrag(9003, "00:00:03", "BP", 3, 2, "Benutzer geändert", "WARTUNG");
    ladenLassen();
    // The first start asks whether to restrict the query; ladenLassen has answered No, so the
    // whole day is loaded.
    EXPECT_TRUE(meldungen.first().startsWith(QStringLiteral("Suchabfrage auf Einträge nach ")))
        << meldungen.join('\n').toStdString();
    const int alle = datenzeilen();
    // Only a lower bound is checked, since the server may have logged entries of its own today.
    // Later steps compare with this count instead of a fixed number.
    ASSERT_GE(alle, 3);
    EXPECT_TRUE(ui->StatusBar->Panels(1)->Text().startsWith(QStringLiteral("Protokoll über alle Protokolltypen für ")));
    // The start field takes the time of the earliest entry loaded.
    EXPECT_EQ(ui->txtZeitTop_0->Text(), QStringLiteral("00:00:01"));

    // The search over the loaded entries: pieces in order.
    ui->txtEnthaltenerText->setText(QStringLiteral("abc%def"));
    ui->cmdSuchen->click();
    // Of the three entries only 9001 has the pieces in order, and its type 8 and number 12 appear
    // joined in column 2.
    ASSERT_EQ(datenzeilen(), 1);
    EXPECT_EQ(ui->grdProtokoll->TextMatrix(1, 2), QStringLiteral("8:12"));
    EXPECT_TRUE(ui->StatusBar->Panels(1)->Text().contains(QStringLiteral(" Einträgen in der Suche")));

    // A double-click on the time brings the full list back, from the entry before that time.
    ui->grdProtokoll->setRow(1);
    // The column matters: a double-click on column 0 returns to the full list, while on the object
    // or message column it opens the object.
    ui->grdProtokoll->setCol(0);
    Q_EMIT ui->grdProtokoll->DblClick();
    EXPECT_EQ(datenzeilen(), alle);

    // A refresh of today asks only for the newer entries and appends them.
    ui->txtEnthaltenerText->setText(QString());
    // The number must be above those already loaded, because the refresh asks for a higher Nummer
    // and does not go by the time. The search text was emptied first, as this message would not
    // match "abc%def".
    eintrag(9900, "11:00:00", "AD", 0, 0, "Auftrag gestartet");
    ui->cmdAktualisieren->click();
    EXPECT_EQ(datenzeilen(), alle + 1);
    EXPECT_EQ(ui->grdProtokoll->TextMatrix(ui->grdProtokoll->Rows() - 1, 5), QStringLiteral("Auftrag gestartet"));

    // The user view lists only the entries with an object number of its kind.
    ui->mnuAnsicht_5->trigger();
    // Only entry 9003 has object type 3 with a number above 0, so it is the single row left in the
    // user view.
    EXPECT_EQ(datenzeilen(), 1);
    EXPECT_EQ(ui->grdProtokoll->TextMatrix(1, 4), QStringLiteral("WARTUNG"));
    EXPECT_TRUE(ui->ToolObjekt->Buttons(QStringLiteral("Benutzer"))->Value() == 1);
    EXPECT_TRUE(ui->ToolObjekt->Buttons(QStringLiteral("Alles"))->Value() == 0);
    bild(QStringLiteral("protokoll"));
}

TEST_F(Protokoll, ObjekteDerEinträgeUndDrucken)
{
    // Two entries share the object 27:4711 and the third belongs to another, so a list restricted
    // to that object must show exactly two rows.
    eintrag(9101, "07:00:00", "ND", 27, 4711, "Objekt bearbeitet");
    eintrag(9102, "07:30:00", "ND", 27, 4711, "Objekt wieder bearbeitet");
    eintrag(9103, "07:45:00", "ND", 183, 5, "Mail versandt");
    ladenLassen();
    // An unknown object type lists the entries of that object and keeps the search fields.
    auto* g = ui->grdProtokoll;
    int zeile = 0;
    // Rows are found by their object text, because entries written by the server can shift the
    // position. Without a match zeile stays 0, the heading row, which the assertion below rules
    // out.
    for (int r = 1; r < g->Rows(); ++r)
        if (g->TextMatrix(r, 2) == QLatin1String("27:4711"))
            zeile = r;
    ASSERT_GT(zeile, 0);
    ui->txtBenutzerText->setText(QStringLiteral("adm"));
    g->setRow(zeile);
    g->setCol(3);
    Q_EMIT g->DblClick();
    EXPECT_EQ(datenzeilen(), 2);
    // Listing the object's entries must not overwrite what the user typed in the search fields.
    EXPECT_EQ(ui->txtBenutzerText->Text(), QStringLiteral("adm"));

    // Printing asks first and draws the rows on the current printer.
    ui->txtBenutzerText->setText(QString());
    // Searching with the user field emptied refreshes the list before printing. The messages are
    // cleared next so that the first one recorded is the question about printing.
    ui->cmdSuchen->click();
    meldungen.clear();
    antworten = {A::Ja};
    ui->cmdDrucken->click();
    ASSERT_FALSE(meldungen.isEmpty());
    EXPECT_TRUE(meldungen.first().startsWith(QStringLiteral("Sollen ")));
    // The surface is looked up under the printer name given in SetUp.
    const auto* fläche = drucker->surface(QStringLiteral("Buero"));
    ASSERT_TRUE(fläche);
    EXPECT_TRUE(fläche->texts().contains(QStringLiteral("kalVORI-Tessaro Server  -  Protokollmeldungen")));
    EXPECT_TRUE(fläche->texts().contains(QStringLiteral("Objekt wieder bearbeitet")));
    EXPECT_EQ(fläche->documents().size(), 1u);
}

TEST_F(Protokoll, KopfzeileUndEMailFürAlleMandanten)
{
    eintrag(9301, "07:10:00", "ND", 183, 5, "Mail versandt");
    ladenLassen();
    auto* g = ui->grdProtokoll;
    meldungen.clear();
    antworten = {A::OK};
    // Row 0 is the heading and has no object behind it, so the double-click must end in the
    // message and open nothing.
    g->setRow(0);
    g->setCol(2);
    Q_EMIT g->DblClick();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Unzulässige Zeile!")});

    // With all clients the mail goes to the document output: the caption, then its number.
    int zeile = 0;
    for (int r = 1; r < g->Rows(); ++r)
        if (g->TextMatrix(r, 2) == QLatin1String("183:5"))
            zeile = r;
    ASSERT_GT(zeile, 0);
    meldungen.clear();
    g->setRow(zeile);
    g->setCol(3);
    Q_EMIT g->DblClick();
    // No message may appear here, unlike in the test of a clerk who lacks the permission for all
    // clients.
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    const auto sitzung = dialogtest::LocalSession::zuletzt;
    ASSERT_TRUE(sitzung);
    ASSERT_EQ(sitzung->ausgaben.size(), 1u);
    EXPECT_EQ(sitzung->ausgaben[0].first, QStringLiteral("EMail"));
    const Variant& werte = sitzung->ausgaben[0].second;
    ASSERT_TRUE(werte.isArray());
    const SafeArray& w = werte.asArray();
    ASSERT_EQ(w.size(), 2);
    // The values are an array of two: first an array whose element 0 is the window title, then the
    // object number 5 taken from "183:5".
    EXPECT_EQ(platform::automation::toText(w.at(w.lowerBound()).asArray().at(0)), form->windowTitle());
    EXPECT_EQ(platform::automation::toLong(w.at(w.lowerBound() + 1)), 5);
    // The current cell comes back.
    EXPECT_EQ(g->Row(), zeile);
    EXPECT_EQ(g->Col(), 3);
}

TEST_F(Protokoll, EMailNichtOhneAlleMandanten)
{
    eintrag(9302, "07:20:00", "ND", 183, 6, "Mail versandt");
    // The right is appended to a list separated by semicolons and has to be stored before the form
    // starts. It lets the clerk read the log but does not give him all clients.
    platform::server::Server::instanz().db().ausführen(
        QStringLiteral("UPDATE \"Benutzer\" SET \"Rechte\" = \"Rechte\" || ';ProtokollAnzeigen' WHERE \"Kennung\" = "
                       "'SACHBEARBEITER'"));
    ladenLassen(QStringLiteral("SACHBEARBEITER"));
    auto* g = ui->grdProtokoll;
    int zeile = 0;
    for (int r = 1; r < g->Rows(); ++r)
        if (g->TextMatrix(r, 2) == QLatin1String("183:6"))
            zeile = r;
    // The entry is visible to the clerk because its client is "*"; what is refused is opening the
    // mail, not seeing the row.
    ASSERT_GT(zeile, 0);
    meldungen.clear();
    antworten = {A::OK};
    g->setRow(zeile);
    g->setCol(2);
    Q_EMIT g->DblClick();
    EXPECT_EQ(meldungen,
        QStringList {QStringLiteral("Keine Berechtigung für die Anzeige von EMails.\r\n\r\nBerechtigung <alle "
                                    "Mandanten> erfoderlich!")});
    ASSERT_TRUE(dialogtest::LocalSession::zuletzt);
    // Besides the message, nothing may have reached the document output.
    EXPECT_TRUE(dialogtest::LocalSession::zuletzt->ausgaben.empty());
}

TEST_F(Protokoll, RechteMaustasteNenntDasProgrammDesDienstes)
{
    // The service is read from the database, so the test does not depend on a fixed name. Rows
    // without a program are excluded, as there would be nothing to show.
    QSqlQuery dienst = platform::server::Server::instanz().db().ausführen(QStringLiteral(
        "SELECT \"Kennung\", \"Programm\" FROM \"Service\" WHERE \"Nummer\" > 0 AND \"Programm\" <> '' ORDER BY "
        "\"Nummer\""));
    ASSERT_TRUE(dienst.next());
    const QString kennung = dienst.value(0).toString();
    const QString programm = dienst.value(1).toString();
    // The identifier stands between two blanks, which is how the view recognises a service in a
    // message. The bytes are kept in a variable because eintrag is handed a pointer into them.
    const QByteArray mitDienst = (QStringLiteral("Start von ") + kennung + QStringLiteral(" beendet")).toUtf8();
    eintrag(9401, "06:00:00", "ND", 0, 0, mitDienst.constData());
    eintrag(9402, "06:01:00", "ND", 0, 0, "Ohne Dienst im Text");
    ladenLassen();
    QStringList fenster;
    // The handler collects the windows in a local list and replaces one shared by the whole
    // process. The previous handler is put back at the end, as this one refers to a variable that
    // ends with the test.
    const auto alt = platform::ui::setTextHandler(
        [&fenster](const QString& titel, const QString& text) { fenster << titel + QLatin1Char('|') + text; });
    auto* g = ui->grdProtokoll;
    auto rechtsklick = [&](const QString& meldung) {
        for (int r = 1; r < g->Rows(); ++r)
            if (g->TextMatrix(r, 5) == meldung) {
                g->setRow(r);
                g->setCol(5);
            }
        // An assertion leaves only this lambda, so a message that is not found sends no click, and
        // the checks after the call still run.
        ASSERT_EQ(g->TextMatrix(g->Row(), 5), meldung);
        // The release always lands at the same point (5, 5), so it is the current cell set above,
        // and not the mouse position, that decides which message is shown.
        QMouseEvent los(QEvent::MouseButtonRelease,
            QPointF(5, 5),
            g->viewport()->mapToGlobal(QPointF(5, 5)),
            Qt::RightButton,
            Qt::NoButton,
            Qt::NoModifier);
        QCoreApplication::sendEvent(g->viewport(), &los);
    };
    // A message naming a service between blanks shows its program in the line below the grid.
    rechtsklick(QString::fromUtf8(mitDienst));
    EXPECT_TRUE(ui->txtExe->Text().startsWith(programm)) << ui->txtExe->Text().toStdString();
    EXPECT_FALSE(ui->txtExe->isHidden());
    // The program line and the text window exclude each other: a recognised service opens no
    // window.
    EXPECT_TRUE(fenster.isEmpty());
    // Any other message is shown whole in a text window.
    rechtsklick(QStringLiteral("Ohne Dienst im Text"));
    ASSERT_EQ(fenster.size(), 1);
    EXPECT_TRUE(fenster[0].startsWith(QStringLiteral("Text"))) << fenster[0].toStdString();
    EXPECT_TRUE(fenster[0].endsWith(QStringLiteral("|Ohne Dienst im Text"))) << fenster[0].toStdString();
    platform::ui::setTextHandler(alt);
}

TEST_F(Protokoll, VieleZeilenFragenZweimal)
{
    ladenLassen();
    auto* g = ui->grdProtokoll;
    // Fills the grid directly instead of loading entries, since only the number of rows matters.
    // One extra row is added for the heading, and each cell names its place, so "Z1500S5" is the
    // last cell of 1500 rows.
    auto zeilenSetzen = [g](int anzahl) {
        g->setRows(anzahl + 1);
        for (int r = 1; r <= anzahl; ++r)
            for (int c = 0; c < 6; ++c)
                g->setTextMatrix(r, c, QStringLiteral("Z%1S%2").arg(r).arg(c));
    };
    // More than 1,000 rows: the count, then a confirmation; cancelling it prints nothing.
    zeilenSetzen(1500);
    meldungen.clear();
    // The answers are used up in order: Yes to the count, then Cancel to the confirmation.
    antworten = {A::Ja, A::Abbrechen};
    ui->cmdDrucken->click();
    ASSERT_EQ(meldungen.size(), 2) << meldungen.join('|').toStdString();
    // The preview shows only the first and the last row, with each cell in quotes, and must be the
    // same in both questions.
    const QString vorschau
        = QStringLiteral("\r\n\r\nVorschau:\r\n\"Z1S0\",\"Z1S1\",\"Z1S2\",\"Z1S3\",\"Z1S4\",\"Z1S5\"\r\n...\r\n"
                         "\"Z1500S0\",\"Z1500S1\",\"Z1500S2\",\"Z1500S3\",\"Z1500S4\",\"Z1500S5\"");
    EXPECT_EQ(meldungen[0], QStringLiteral("Sollen 1500 Einträge gedruckt werden?") + vorschau);
    EXPECT_EQ(meldungen[1], QStringLiteral("Bitte bestätigen Sie das Ausdrucken von 1500 Einträgen!") + vorschau);
    const auto* fläche = drucker->surface(QStringLiteral("Buero"));
    // Since nothing is drawn, the surface may not exist at all; either that or an empty list of
    // documents is accepted.
    EXPECT_TRUE(!fläche || fläche->documents().empty());
    // After cancelling, the button must be usable again, because the next part clicks it.
    EXPECT_TRUE(ui->cmdDrucken->isEnabled());

    // 800 rows: one question, then the printout.
    zeilenSetzen(800);
    meldungen.clear();
    antworten = {A::Ja};
    ui->cmdDrucken->click();
    ASSERT_EQ(meldungen.size(), 1) << meldungen.join('|').toStdString();
    EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Sollen 800 Einträge gedruckt werden?")));
    // The surface is fetched again because the pointer from before may have been null.
    fläche = drucker->surface(QStringLiteral("Buero"));
    ASSERT_TRUE(fläche);
    // A single document also shows that the cancelled attempt left none behind.
    EXPECT_EQ(fläche->documents().size(), 1u);
    EXPECT_TRUE(fläche->texts().contains(QStringLiteral("Z800S5")));
}

/// The log's file entry (object type 4) of the first file handed in by a hospital system, the
/// file made one of the group that sends for the demo clerks' client (hospital 1, ">1"), between
/// insurers: the clerk's session finds it, but it belongs to no hospital he may work for. On
/// PostgreSQL too when TESSARO_TEST_PG names a server.
class ProtokollDateiDerGruppe : public messagetest::AufPostgres<Protokoll>
{
protected:
    void SetUp() override
    {
        AufPostgres::SetUp();
        auto& db = platform::server::Server::instanz().db();
        // Hospital 1 is tied to the first group, so the clerk reaches that group's entries through
        // his hospital. The group's IK is read back right after to prove that the link exists.
        db.ausführen(
            QStringLiteral("UPDATE \"Krankenhaus\" SET \"KrankenhausGruppeSendenKH\" = (SELECT MIN(\"Nummer\") "
                           "FROM \"KrankenhausGruppe\") WHERE \"Nummer\" = 1"));
        QSqlQuery gruppe = db.ausführen(QStringLiteral(
            "SELECT g.\"IK\" FROM \"KrankenhausGruppe\" g JOIN \"Krankenhaus\" k ON k.\"KrankenhausGruppeSendenKH\" "
            "= g.\"Nummer\" WHERE k.\"Nummer\" = 1"));
        ASSERT_TRUE(gruppe.next());
        const QString ik = gruppe.value(0).toString();
        ASSERT_FALSE(ik.isEmpty());
        m_gruppenIK = ik;
        // The other three IKs of the file become that of an insurer. With the group as owner, none
        // of the four belongs to a hospital, so the hospital number stays empty and
        // DateiÖffnenErlaubt grants access only with ALL.
        QSqlQuery kasse = db.ausführen(QStringLiteral("SELECT MIN(\"IK\") FROM \"Krankenkasse\""));
        ASSERT_TRUE(kasse.next());
        QSqlQuery datei = db.ausführen(QStringLiteral("SELECT MIN(\"Nummer\") FROM \"DateiInhausPartner\""));
        ASSERT_TRUE(datei.next());
        m_datei = datei.value(0).toInt();
        ASSERT_GT(m_datei, 0);
        db.ausführen(QStringLiteral("UPDATE \"DateiInhausPartner\" SET \"EigentümerIK\" = ?, \"AbsenderIK\" = ?, "
                                    "\"EmpfängerIK\" = ?, \"PhysikalischerEmpfängerIK\" = ? WHERE \"Nummer\" = ?"),
            {ik, kasse.value(0), kasse.value(0), kasse.value(0), m_datei});
        // Shown to every user, also to one without a client in his list.
        eintrag(9201, "08:00:00", "ND", 4, m_datei, "Datei eingelesen");
        // The second entry carries the marker that Mandantenbedingung asks for when a user has no
        // client, so such a user would find the file's entry as well.
        eintrag(9202, "08:00:01", "ND", 4, m_datei, "Datei eingelesen", "ADMIN", "KEINE BERECHTIGUNG");
    }
    /// Double-clicks the entry's object.
    void öffnen()
    {
        auto* g = ui->grdProtokoll;
        int zeile = 0;
        // Object and message of each row are collected only to explain a failure when the file's
        // entry is not in the grid.
        QStringList objekte;
        for (int r = 1; r < g->Rows(); ++r) {
            objekte << g->TextMatrix(r, 2) + QLatin1Char(' ') + g->TextMatrix(r, 5);
            if (g->TextMatrix(r, 2) == QStringLiteral("4:%1").arg(m_datei))
                zeile = r;
        }
        ASSERT_GT(zeile, 0) << objekte.join(QStringLiteral(", ")).toStdString() << " | "
                            << meldungen.join('|').toStdString();
        // Messages from loading are dropped so that the tests see only what opening the file
        // causes. The prepared answers are left alone.
        meldungen.clear();
        g->setRow(zeile);
        g->setCol(3);
        Q_EMIT g->DblClick();
    }
    // Number of the file under test, set in SetUp; it appears in the log entries and in the start
    // argument.
    int m_datei = 0;
    QString m_gruppenIK;
};

TEST_F(ProtokollDateiDerGruppe, SachbearbeiterSiehtDieEinträgeDerGruppeSeinesHauses)
{
    auto& db = platform::server::Server::instanz().db();
    QSqlQuery name
        = db.ausführen(QStringLiteral("SELECT \"Name\" FROM \"KrankenhausGruppe\" WHERE \"IK\" = ?"), {m_gruppenIK});
    ASSERT_TRUE(name.next());
    // Kept in a variable, since constData points into this array and must stay valid during the
    // call.
    const QByteArray ik = m_gruppenIK.toUtf8();
    eintrag(9203, "08:00:02", "ND", 0, 0, "Eintrag der Gruppe", "ADMIN", ik.constData());
    // This client is not the clerk's, so the entry proves that the list is really restricted.
    eintrag(9204, "08:00:03", "ND", 0, 0, "Eintrag eines anderen Mandanten", "ADMIN", "999999999");
    db.ausführen(
        QStringLiteral("UPDATE \"Benutzer\" SET \"Rechte\" = \"Rechte\" || ';ProtokollAnzeigen' WHERE \"Kennung\" = "
                       "'SACHBEARBEITER'"));
    ladenLassen(QStringLiteral("SACHBEARBEITER"));
    // Only the question to restrict the first search.
    EXPECT_EQ(meldungen.size(), 1) << meldungen.join('|').toStdString();
    // The clerk's only choice is the group and not the hospital, which is why entries under the
    // group's IK reach him.
    ASSERT_EQ(ui->cmbMandanten->ListCount(), 1);
    EXPECT_EQ(ui->cmbMandanten->Text(), m_gruppenIK + QStringLiteral("; ") + name.value(0).toString());
    QStringList gezeigt;
    for (int r = 1; r < ui->grdProtokoll->Rows(); ++r)
        gezeigt << ui->grdProtokoll->TextMatrix(r, 5);
    EXPECT_TRUE(gezeigt.contains(QStringLiteral("Eintrag der Gruppe"))) << gezeigt.join('|').toStdString();
    EXPECT_TRUE(gezeigt.contains(QStringLiteral("Datei eingelesen")));
    EXPECT_FALSE(gezeigt.contains(QStringLiteral("Eintrag eines anderen Mandanten")));
    // Two entries have this message, but the clerk has a client, so only the one with "*" is shown
    // and the one with the marker for users without clients is not.
    EXPECT_EQ(gezeigt.count(QStringLiteral("Datei eingelesen")), 1);
}

TEST_F(ProtokollDateiDerGruppe, SachbearbeiterDesHausesDarfSieNichtÖffnen)
{
    // The clerk may read the log, for his client only.
    platform::server::Server::instanz().db().ausführen(
        QStringLiteral("UPDATE \"Benutzer\" SET \"Rechte\" = \"Rechte\" || ';ProtokollAnzeigen' WHERE \"Kennung\" = "
                       "'SACHBEARBEITER'"));
    ladenLassen(QStringLiteral("SACHBEARBEITER"));
    // Set after loading, because ladenLassen replaces the list of answers.
    antworten = {framework::dialog::Antwort::OK};
    // An assertion inside öffnen ends only that method; the wrapper makes the test stop there too.
    ASSERT_NO_FATAL_FAILURE(öffnen());
    EXPECT_EQ(meldungen,
        QStringList {QStringLiteral("Sie haben keine Berechtigung, um für diesen Mandanten die Datei zu öffnen!")});
    ASSERT_TRUE(dialogtest::LocalSession::zuletzt);
    // The refusal has to come before anything is started, so the list of started programs must be
    // empty.
    EXPECT_TRUE(dialogtest::LocalSession::zuletzt->gestartet.empty());
}

TEST_F(ProtokollDateiDerGruppe, VerwalterAllerMandantenÖffnetSie)
{
    ladenLassen();
    ASSERT_NO_FATAL_FAILURE(öffnen());
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    ASSERT_TRUE(dialogtest::LocalSession::zuletzt);
    ASSERT_EQ(dialogtest::LocalSession::zuletzt->gestartet.size(), 1u);
    // The same file that was refused to the clerk opens here, with its number passed as the -N
    // argument.
    EXPECT_EQ(dialogtest::LocalSession::zuletzt->gestartet.front().second, QStringLiteral("-N:%1").arg(m_datei));
}

/// The list of clients when the server fails: a lost connection is told by the connection
/// message and the list stays as it was, never read as "no clients"; another error is logged
/// and shown in the status bar.
TEST_F(Protokoll, MandantenlisteBeiVerlorenemServer)
{
    ladenLassen();
    // The list must hold something beforehand, otherwise keeping it and clearing it would look
    // alike.
    const int vorher = ui->cmbMandanten->ListCount();
    ASSERT_GT(vorher, 0);
    QStringList ereignisse;
    // The sink writes to a local list and is shared by the whole process, so it is replaced by an
    // empty one at the end of the test.
    platform::os::setEventLogSink([&](const QString&, int, const QString& text) { ereignisse << text; });
    namespace D = framework::dialog::kalVORITesDialog;
    // The working session is kept and put back at the end, as D::Sitzung is global and is swapped
    // twice below.
    const platform::automation::ObjectRef sitzung = D::Sitzung;

    meldungen.clear();
    framework::dialog::VerbindungsMeldungZurücksetzen();
    D::Sitzung = std::make_shared<dialogtest::ScheiterndeSitzung>(
        platform::ipc::connectionLost(QStringLiteral("Server beendet")));
    antworten = {framework::dialog::Antwort::OK};
    form->MandantenFüllen(QStringLiteral(">ALL"));
    EXPECT_EQ(meldungen.join('\n').toStdString(), framework::dialog::VerbindungUnterbrochenText().toStdString());
    // The user holds ALL, so an emptied list would wrongly look like a user without clients; the
    // count must be unchanged.
    EXPECT_EQ(ui->cmbMandanten->ListCount(), vorher);

    meldungen.clear();
    ereignisse.clear();
    // The second session fails with an ordinary error, which must take the other path: no message
    // box, but an event log entry and a status text.
    D::Sitzung = std::make_shared<dialogtest::ScheiterndeSitzung>(
        platform::automation::AutomationError(-90000, QStringLiteral("Bereich unbekannt")));
    form->MandantenFüllen(QStringLiteral(">ALL"));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    ASSERT_FALSE(ereignisse.isEmpty());
    // Only the end of the text is compared, so whatever the log puts in front of it does not
    // matter.
    EXPECT_TRUE(ereignisse[0].endsWith(QStringLiteral("Mandanten füllen: Fehler -90000: Bereich unbekannt")))
        << ereignisse[0].toStdString();
    EXPECT_TRUE(ui->StatusBar->Panels(1)->Text().startsWith(QStringLiteral("Fehler: ")));
    EXPECT_EQ(ui->cmbMandanten->ListCount(), vorher);

    D::Sitzung = sitzung;
    platform::os::setEventLogSink({});
}

TEST_F(Protokoll, OhneJedenDruckerSindDieDruckeinträgeAus)
{
    // Replaces the printer source from SetUp with one that has no printers. This comes before the
    // form starts, and TearDown removes it like the other.
    platform::print::setPrinterSource(
        std::make_shared<platform::print::RecordingPrinterSource>(QStringList {}, QString()));
    eintrag(9111, "07:00:00", "ND", 27, 4711, "Objekt bearbeitet");
    ladenLassen();
    // Rows are present, so the disabled commands below can only be due to the missing printer and
    // not to an empty list.
    ASSERT_GT(datenzeilen(), 0);
    EXPECT_FALSE(ui->cmdDrucken->isEnabled());
    EXPECT_FALSE(ui->mnuProtokollDrucken->isEnabled());
    EXPECT_FALSE(ui->mnuDruckerauswahl->isEnabled());
    EXPECT_FALSE(ui->ToolObjekt->Buttons(QStringLiteral("Drucken"))->Enabled());
    bild(QStringLiteral("protokoll_ohne_drucker"));
    meldungen.clear();
    // Qt ignores a click on a disabled button and the trigger of a disabled action, so not even
    // the question about printing may appear.
    ui->cmdDrucken->click();
    ui->mnuProtokollDrucken->trigger();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
}

TEST_F(Protokoll, GestartetFürEinenTagFragtNicht)
{
    // The day is passed through the global command line, which must be set before the form starts.
    // ladenLassen is not used, because it prepares an answer for a question that should not come
    // up here.
    framework::dialog::kalVORITesDialog::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT -P:-D17.12.2026");
    starten();
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < 3000 && !ui->StatusBar->Panels(1)->Text().contains(QStringLiteral(" Einträgen"))) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    EXPECT_EQ(ui->txtDatum->Text(), QStringLiteral("17.12.2026"));
    EXPECT_FALSE(meldungen.join('\n').contains(QStringLiteral("einschränken"))) << meldungen.join('\n').toStdString();
    // The status text must still end with a count when the day has no entries, since the wait
    // above depends on the word " Einträgen".
    EXPECT_TRUE(ui->StatusBar->Panels(1)->Text().endsWith(QStringLiteral(" mit 0 Einträgen")))
        << ui->StatusBar->Panels(1)->Text().toStdString();
    // With no entry to take a time from, the start field shows the beginning of the day.
    EXPECT_EQ(ui->txtZeitTop_0->Text(), QStringLiteral("00:00:00"));
    ui->txtZeitTop_0->setText(QStringLiteral("25:00"));
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    // The double-click checks the typed time first; hour 25 is out of range, so the message
    // appears.
    Q_EMIT ui->txtZeitTop_0->DblClick();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Uhrzeit nicht korrekt!")});
}
