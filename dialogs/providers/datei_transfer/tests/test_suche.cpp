// SPDX-License-Identifier: GPL-3.0-or-later
// The searches with typed client texts, the fetch lists and fetching into a folder with names
// the server gave.
#include "dateitransfer_fixture.h"
#include "framework/dialog/server_objekt.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/testing/screenshot.h"
#include "testsupport/kleiner_ordner.h"

#include <QSqlQuery>

namespace
{

namespace A = framework::dialog::Antwort;

// Runs on the search tab and compares the condition text the form builds, without sending a
// search. It covers three things in turn: a hostile number text with a listed client, client texts
// that were typed instead of chosen, and the three number modes "enthält", "gleich" and "von/bis".
TEST_F(DateiTransfer, SucheNimmtDenMandantenNurAusDerListe)
{
    mandantSetzen("ADMIN", ">1>");
    starten();
    ui->sstDateitransfer->setTab(1);
    // The client's several providers bring the entry of all clients beside the client itself.
    ASSERT_EQ(ui->cmbMandant_0->ListCount(), 2);
    // The order of the two entries is not taken for granted: the loop looks the client up by its
    // full text, and -1 remains if it is missing, which the check after the loop turns into a
    // stop.
    int klinikum = -1;
    for (int i = 0; i < 2; ++i)
        if (ui->cmbMandant_0->List(i) == QLatin1String("260100013; Klinikum Musterstadt"))
            klinikum = i;
    ASSERT_GE(klinikum, 0);
    // With exactly two entries the other one is at 1 - klinikum: 0 gives 1 and 1 gives 0. This
    // relies on the count asserted above.
    EXPECT_EQ(ui->cmbMandant_0->List(1 - klinikum), QStringLiteral("<alle Mandanten>"));
    ui->cmbMandant_0->setListIndex(klinikum);
    // The text tries to close the SQL literal. Each quote has to come out doubled, so R1' OR
    // '1'='1 becomes R1'' OR ''1''=''1 and stays inside one LIKE pattern, in all four number
    // columns.
    ui->txtRechnungsNummerSuchen->setText(QStringLiteral("R1' OR '1'='1"));
    // The expected text takes its tail from the form's own result: section() returns what follows
    // the first "BETWEEN ". The bounds of the period are therefore not checked here, just the
    // fixed part before them.
    EXPECT_EQ(form->NachrichtenBedingung(),
        QStringLiteral("WHERE (RechnungsNrIntern LIKE '%R1'' OR ''1''=''1%' ESCAPE '\\' OR RechnungsNrExtern LIKE "
                       "'%R1'' OR ''1''=''1%' ESCAPE '\\' OR EinzelRechnungsNrExtern LIKE '%R1'' OR ''1''=''1%' "
                       "ESCAPE '\\' OR EinzelRechnungsNrIntern LIKE '%R1'' OR ''1''=''1%' ESCAPE '\\') AND "
                       "LeistungsErbringerIK = '260100013' AND EXISTS (SELECT * FROM "
                       "Nachricht WHERE Nachricht.Nummer = NachrichtenZusatz302.NachrichtNr AND Nachricht.Eingelesen "
                       "BETWEEN ")
            + form->NachrichtenBedingung().section(QStringLiteral("BETWEEN "), 1));
    // A typed IK text is no client: nothing of it reaches a condition.
    for (const char* feindlich : {"260100013' OR 1=1 --", "999999999; Fremd", "26010001"}) {
        // The three texts fail in different ways: the client's IK followed by SQL, a well-formed
        // entry that is not in the list, and the client's IK cut to eight digits. None may be
        // accepted because it resembles a listed client.
        ui->cmbMandant_0->setText(QString::fromUtf8(feindlich));
        // The comparison below is with the whole list of messages, so the box of the previous
        // round has to go first.
        meldungen.clear();
        EXPECT_EQ(form->NachrichtenBedingung(), QString()) << feindlich;
        EXPECT_EQ(meldungen, QStringList {QStringLiteral("Bitte wählen Sie einen Mandanten aus der Liste aus.")});
    }
    // Goes through "no selection" so that the typed text of the last round is gone before the
    // client is chosen from the list again.
    ui->cmbMandant_0->setListIndex(-1);
    ui->cmbMandant_0->setListIndex(klinikum);
    // The caption of this label is the number mode the condition is built from: with "gleich" the
    // same field gives = '4711' instead of a LIKE pattern.
    ui->lblAufnahmeNummerEnthält->setCaption(QStringLiteral("gleich"));
    ui->txtRechnungsNummerSuchen->setText(QStringLiteral("4711"));
    EXPECT_TRUE(form->NachrichtenBedingung().startsWith(QStringLiteral("WHERE (RechnungsNrIntern = '4711' OR")));
    // No caption is set here. Filling the to-number has to move the mode from "gleich" to
    // "von/bis" by itself, and the condition then becomes BETWEEN '4711' AND '4799'.
    ui->txtRechnungsNummerSuchenBis->setText(QStringLiteral("4799"));
    EXPECT_EQ(ui->lblAufnahmeNummerEnthält->Caption(), QStringLiteral("von/bis"));
    EXPECT_TRUE(form->NachrichtenBedingung().startsWith(
        QStringLiteral("WHERE (RechnungsNrIntern BETWEEN '4711' AND '4799' OR")));
}

// Adds six files of client 260100013 that are ready for fetching: five of type O, which the form
// lists as positive, and one of type F, which it lists as faulty. Each file is a pair of rows
// under one number, the content in DateiInhausPartner and the fetch entry in DateiAnInhausPartner.
// The tests below rely on these counts and numbers, so a new entry here changes their
// expectations.
class Abholen : public DateiTransfer
{
protected:
    void SetUp() override
    {
        DateiTransfer::SetUp();
        mandantSetzen("ADMIN", ">1>");
        // Of the O files just gut.dat has a name that may be written. The others carry a parent
        // folder, a backslash path, a drive letter and a program ending. The \xE4 in the content
        // is not valid UTF-8 on its own, so any text conversion on the way to the disk would show
        // in the byte comparison.
        const struct
        {
            const char* typ;
            const char* name;
            QByteArray inhalt;
            const char* auftrag;
        } dateien[] = {{"O", "gut.dat", "INHALT\xE4", "AUF gut"},
            {"O", "../boese.dat", "X", ""},
            {"O", "unter\\boese.dat", "X", ""},
            {"O", "C:boese.dat", "X", ""},
            {"O", "start.exe", "X", ""},
            {"F", "fehler.dat", "FEHLER", ""}};
        qint32 nr = 9000;
        for (const auto& d : dateien) {
            // Counted up before use: the first file gets 9001 and the last, fehler.dat, gets 9006.
            // Both numbers are checked by tests below.
            ++nr;
            // The content is bound as a byte array while name and order text are bound as strings,
            // which keeps the \xE4 byte as it is.
            db().ausführen(QStringLiteral("INSERT INTO \"DateiInhausPartner\" (\"Nummer\", \"Name\", \"EigentümerIK\", "
                                          "\"AuftragsDatei\", \"Inhalt\") VALUES (?, ?, '260100013', ?, ?)"),
                {qlonglong(nr), QString::fromUtf8(d.name), QString::fromUtf8(d.auftrag), d.inhalt});
            // Objekt repeats the number and so points to the content row above. Abgeholt is left
            // unset, which is what keeps the file in the fetch list.
            db().ausführen(QStringLiteral("INSERT INTO \"DateiAnInhausPartner\" (\"Nummer\", \"Typ\", \"Objekt\", "
                                          "\"NameKHV\", \"EigentümerIK\") VALUES (?, ?, ?, ?, '260100013')"),
                {qlonglong(nr), QString::fromUtf8(d.typ), qlonglong(nr), QString::fromUtf8(d.name)});
        }
    }
};

// Fetches all positive files in one click. The good one has to arrive in full although the other
// four are refused, and the refusals are collected into a single box.
TEST_F(Abholen, ListenWachsenNichtUndFremdeNamenWerdenAbgewiesen)
{
    starten();
    ui->sstDateitransfer->setTab(3);
    QTest::mouseClick(ui->cmdDateienAktualisieren, Qt::LeftButton);
    // The second refresh must replace the lists, not append to them: five and one stay five and
    // one instead of becoming ten and two.
    QTest::mouseClick(ui->cmdDateienAktualisieren, Qt::LeftButton);
    EXPECT_EQ(ui->lstPositiveDateien->ListCount(), 5);
    EXPECT_EQ(ui->lstFehlerhafteDateien->ListCount(), 1);
    EXPECT_EQ(ui->lstPositiveDateien->ItemData(0), 9001);

    // The folder is entered without its closing separator. The form has to add it and show the
    // completed path, otherwise folder and file name would run together.
    ui->txtPositiveDateien->setText(ordner().chopped(1));
    QTest::mouseClick(ui->cmdPositiveDateien, Qt::LeftButton);
    EXPECT_EQ(ui->txtPositiveDateien->Text(), ordner());
    QFile gut(pfad("dateien", QStringLiteral("gut.dat")));
    ASSERT_TRUE(gut.open(QIODevice::ReadOnly));
    EXPECT_EQ(gut.readAll(), QByteArray("INHALT\xE4"));
    EXPECT_TRUE(vorhanden(pfad("dateien", QStringLiteral("gut.dat.AUF"))));
    // The two files are gut.dat and its order file gut.dat.AUF. A third would mean that a refused
    // name was written after all, perhaps in a shortened form.
    EXPECT_EQ(QDir(m_ordner.filePath(QStringLiteral("dateien"))).entryList(QDir::Files).size(), 2);
    // "../boese.dat" joined to the target folder "dateien" would end up one level higher, directly
    // in m_ordner, so that is where the test looks.
    EXPECT_FALSE(vorhanden(m_ordner.filePath(QStringLiteral("boese.dat"))));
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Nicht alle Dateien konnten abgeholt werden:")));
    EXPECT_TRUE(meldungen[0].contains(QStringLiteral("Der Dateiname \"../boese.dat\" ist nicht zulässig")));
    EXPECT_TRUE(
        meldungen[0].contains(QStringLiteral("Der Dateiname \"start.exe\" ist nicht zulässig: Programmdateien")));
}

// The ending is typed with a dot and has to lose it, since the form puts its own dot between name
// and ending: fehler.dat and "txt" give fehler.dat.txt, not fehler.dat..txt. The file must not
// appear under its plain name as well.
TEST_F(Abholen, EndungErsetztDieAuftragsdatei)
{
    starten();
    QTest::mouseClick(ui->cmdDateienAktualisieren, Qt::LeftButton);
    ui->txtFehlerhafteDateien->setText(ordner());
    ui->txtDateiEndungFehlerhaft->setText(QStringLiteral(".txt"));
    QTest::mouseClick(ui->cmdFehlerhafteDateien, Qt::LeftButton);
    EXPECT_EQ(ui->txtDateiEndungFehlerhaft->Text(), QStringLiteral("txt"));
    EXPECT_TRUE(vorhanden(pfad("dateien", QStringLiteral("fehler.dat.txt"))));
    EXPECT_FALSE(vorhanden(pfad("dateien", QStringLiteral("fehler.dat"))));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
}

// The server counts a file as fetched once it handed it out: a folder that cannot take the files
// is told before any is fetched, and the files stay ready for fetching.
TEST_F(Abholen, UnbrauchbarerOrdnerHoltNichtsAb)
{
    starten();
    QTest::mouseClick(ui->cmdDateienAktualisieren, Qt::LeftButton);
    ASSERT_EQ(ui->lstPositiveDateien->ListCount(), 5);
    // A path inside the test's own folder that nothing creates, so it is certain to be missing.
    const QString fehlt = m_ordner.filePath(QStringLiteral("fehlt"));
    ui->txtPositiveDateien->setText(fehlt);
    QTest::mouseClick(ui->cmdPositiveDateien, Qt::LeftButton);
    ASSERT_EQ(meldungen.size(), 1);
    // The slash after the path was not typed: the form completes the folder before it checks it.
    // Comparing the whole text also shows that the unusable folder is the one thing reported,
    // without a line for the refused names.
    EXPECT_EQ(meldungen[0],
        QStringLiteral("Nicht alle Dateien konnten abgeholt werden:\r\n\r\nDas Verzeichnis ") + fehlt
            + QStringLiteral("/ ist nicht vorhanden."));
    // The form must not create a missing folder on its own.
    EXPECT_FALSE(QFileInfo::exists(fehlt));
    // Reads the list from the server again. Five entries now prove that the server counted none as
    // fetched, which the old list on screen could not show.
    QTest::mouseClick(ui->cmdDateienAktualisieren, Qt::LeftButton);
    EXPECT_EQ(ui->lstPositiveDateien->ListCount(), 5);
}

// A full disk while fetching: the files that could not be written are handed back and stay in
// the fetch list, one box names them, and with room again they are fetched.
TEST_F(Abholen, VollerOrdnerGibtDieDateienZurück)
{
    // The test needs a folder with limited room. Where the system cannot provide one, it is
    // skipped with the reason instead of failing.
    testsupport::KleinerOrdner klein;
    if (!klein.bereit())
        GTEST_SKIP() << klein.grund().toStdString();
    // The room is used up by a file named .füllung. It is the sole file expected in the folder
    // later, and removing it makes room again.
    ASSERT_TRUE(klein.füllen());
    starten();
    QTest::mouseClick(ui->cmdDateienAktualisieren, Qt::LeftButton);
    ASSERT_EQ(ui->lstFehlerhafteDateien->ListCount(), 1);
    ASSERT_EQ(ui->lstPositiveDateien->ListCount(), 5);
    // The tail of the message, with %1 for the file that stays on the server. That can differ from
    // the file that could not be written: for gut.dat, writing already fails at gut.dat.AUF.
    const QString voll = QStringLiteral(" kann nicht geschrieben werden: Auf dem Gerät ist kein Speicherplatz mehr "
                                        "verfügbar. Die Datei %1 bleibt auf dem Server zum Abholen bereit.");
    const struct
    {
        platform::ui::CommandButton* knopf;
        platform::ui::TextBox* ordnerFeld;
        platform::ui::ListBox* liste;
        QString datei; ///< the first file written: the order file comes before its file
        QString name;
    } fälle[] = {{ui->cmdPositiveDateien, ui->txtPositiveDateien, ui->lstPositiveDateien, "gut.dat.AUF", "gut.dat"},
        {ui->cmdFehlerhafteDateien, ui->txtFehlerhafteDateien, ui->lstFehlerhafteDateien, "fehler.dat", "fehler.dat"}};
    for (const auto& f : fälle) {
        // The list is not refreshed between the click and the second count, so the form itself has
        // to keep the entries of files it could not write.
        const int vorher = f.liste->ListCount();
        meldungen.clear();
        f.ordnerFeld->setText(klein.pfad());
        QTest::mouseClick(f.knopf, Qt::LeftButton);
        ASSERT_EQ(meldungen.size(), 1);
        EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Nicht alle Dateien konnten abgeholt werden:")));
        EXPECT_TRUE(meldungen[0].contains(
            QStringLiteral("Die Datei ") + klein.pfad() + QLatin1Char('/') + f.datei + voll.arg(f.name)))
            << meldungen[0].toStdString();
        EXPECT_EQ(f.liste->ListCount(), vorher);
    }
    // No half-written or empty file may be left behind. QDir::Hidden is needed because the
    // filler's name starts with a dot and would otherwise be missing from the listing on Unix
    // systems.
    EXPECT_EQ(QDir(klein.pfad()).entryList(QDir::Files | QDir::Hidden), QStringList {QStringLiteral(".füllung")});

    ASSERT_TRUE(QFile::remove(klein.pfad() + QStringLiteral("/.füllung")));
    meldungen.clear();
    // Fetches again from the list as it stands, without a refresh: the entry that was handed back
    // has to be usable at once, and it leaves the list after success.
    QTest::mouseClick(ui->cmdFehlerhafteDateien, Qt::LeftButton);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    EXPECT_EQ(ui->lstFehlerhafteDateien->ListCount(), 0);
    QFile fehler(klein.pfad() + QStringLiteral("/fehler.dat"));
    ASSERT_TRUE(fehler.open(QIODevice::ReadOnly));
    EXPECT_EQ(fehler.readAll(), QByteArray("FEHLER"));

    // Fetched unconfirmed, the written file is confirmed: it stays fetched when the dialog's
    // session ends, the others stay ready.
    const QStringList& protokoll = dialogtest::LocalSession::zuletzt->protokoll;
    // The log runs over all three clicks. Several fetches stand against one confirmation, because
    // fehler.dat on the last click was the one file that reached the disk.
    EXPECT_EQ(protokoll.count(QStringLiteral("AbholenMitBestätigung")), 6) << protokoll.join(' ').toStdString();
    EXPECT_EQ(protokoll.count(QStringLiteral("DateiAbholenBestätigen")), 1) << protokoll.join(' ').toStdString();
    // The session has to end before the query: fetches still unconfirmed are settled then, and the
    // query is to see the lasting state.
    platform::automation::callMethod(framework::dialog::kalVORITesDialog::Sitzung, QStringLiteral("SessionAbmelden"));
    // Looks for files marked as fetched and also for those still open in AbholungOffen, so a file
    // that was neither confirmed nor given back would show up too. Just 9006, fehler.dat, may
    // remain.
    QSqlQuery q
        = db().ausführen(QStringLiteral("SELECT \"Nummer\" FROM \"DateiAnInhausPartner\" WHERE \"Abgeholt\" IS "
                                        "NOT NULL OR \"Nummer\" IN (SELECT \"Nummer\" FROM \"AbholungOffen\")"));
    QList<qint32> abgeholt;
    while (q.next())
        abgeholt << q.value(0).toInt();
    EXPECT_EQ(abgeholt, QList<qint32> {9006});
}

// The same six files are in the database, but this user's right covers more than one client. The
// list therefore stays empty and the label gives the reason, without an error box.
TEST_F(Abholen, MehrereMandantenAbholenNichtMoeglich)
{
    mandantSetzen("ADMIN", ">ALL");
    starten();
    QTest::mouseClick(ui->cmdDateienAktualisieren, Qt::LeftButton);
    EXPECT_EQ(ui->lstPositiveDateien->ListCount(), 0);
    EXPECT_EQ(ui->lblLeereDatei->Caption(),
        QStringLiteral(
            "Achtung, Benutzer hat Berechtigungen für mehr als einen Mandanten. Abholen von Daten nicht möglich!"));
}

} // namespace

namespace
{

// Runs the form against the demo data instead of rows of its own. The tests take their expected
// numbers from the database or from a first search, so they do not depend on how much the demo
// contains.
class MitDemo : public DateiTransfer
{
protected:
    void SetUp() override
    {
        // Has to be set before the base set-up runs; afterwards it would be too late for whatever
        // that builds from it.
        m_demo = platform::server::ServerOptionen::DemoUmfang::Installation;
        DateiTransfer::SetUp();
    }
};

// Compares the form's message search with a count made directly in the database, after checking
// that a search over all clients is refused and leaves no hits.
TEST_F(MitDemo, NachrichtensucheFindetDieFaelleDesMandanten)
{
    mandantSetzen("ADMIN", ">1>");
    starten();
    // Clicks on until the wanted procedure is shown. The limit of seven keeps a caption that never
    // comes from turning into an endless loop; the checks further down then run with the wrong
    // procedure and can fail.
    for (int i = 0; i < 7 && ui->lblGV_0->Caption() != QStringLiteral("§301 Abs 1 SGB V"); ++i)
        QTest::mouseClick(ui->cmdGV_1, Qt::LeftButton);
    ui->sstDateitransfer->setTab(1);
    // The list starts on "<alle Mandanten>", for which no messages are listed.
    ASSERT_EQ(ui->cmbMandant_0->Text(), QStringLiteral("<alle Mandanten>"));
    QTest::mouseClick(ui->cmdRechnungenSuchen, Qt::LeftButton);
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Nachrichtenübersicht für <all Mandaten> nicht zulässig!")});
    EXPECT_TRUE(form->Treffer().empty());
    meldungen.clear();
    ui->cmbMandant_0->setListIndex(1);
    ASSERT_TRUE(ui->cmbMandant_0->Text().startsWith(QStringLiteral("260100013; ")));
    // Without a period every message of the client's cases is found.
    ui->txtVerarbeitungVon_0->setText(QString());
    QTest::mouseClick(ui->cmdRechnungenSuchen, Qt::LeftButton);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    // Counts through the client's cases without using the form's own condition, so a mistake in
    // that condition cannot hide in both numbers.
    QSqlQuery q = db().ausführen(QStringLiteral(
        "SELECT COUNT(*) FROM \"Nachricht\" n JOIN \"FallKH\" f ON f.\"Nummer\" = n.\"FallNr\" WHERE f.\"IKKH\" = "
        "'260100013'"));
    ASSERT_TRUE(q.next());
    const int erwartet = q.value(0).toInt();
    // With no messages at all, zero hits would equal zero expected and the test would prove
    // nothing.
    ASSERT_GT(erwartet, 0);
    EXPECT_EQ(int(form->Treffer().size()), erwartet);
    EXPECT_EQ(ui->lblRechnungsnummer->Caption(), QStringLiteral("Fallnummer"));
    // Up to 50 hits go straight into the grid. From 51 on, the form first shows the frame with the
    // hit count, and the grid is filled on request. Rows() includes the heading, so 51 hits make
    // 52 rows.
    if (erwartet > 0 && erwartet <= 50) {
        EXPECT_EQ(ui->grdNachrichten_0->Rows() - 1, erwartet);
        EXPECT_FALSE(ui->lblNachrichtRichtung_0->isHidden());
    } else if (erwartet > 50) {
        EXPECT_FALSE(ui->frmTreffer->isHidden());
        QTest::mouseClick(ui->cmdAlleTrefferAnzeigen, Qt::LeftButton);
        EXPECT_EQ(ui->grdNachrichten_0->Rows() - 1, erwartet);
    }
    platform::ui::testing::saveScreenshot(form, QStringLiteral("dateitransfer_treffer"));
}

} // namespace

namespace
{

// Checks the number modes first and then cuts a range out of the hits of an unrestricted search.
TEST_F(MitDemo, TrefferVonBisUndNummernArt)
{
    mandantSetzen("ADMIN", ">1>");
    starten();
    // The client itself, after "<alle Mandanten>" that heads the list.
    ui->cmbMandant_0->setListIndex(1);
    for (int i = 0; i < 7 && ui->lblGV_0->Caption() != QStringLiteral("§301 Abs 1 SGB V"); ++i)
        QTest::mouseClick(ui->cmdGV_1, Qt::LeftButton);
    ui->sstDateitransfer->setTab(1);
    // The number mode moves on with each click of its label; a to-number switches to "von/bis".
    EXPECT_EQ(ui->lblAufnahmeNummerEnthält->Caption(), QStringLiteral("enthält"));
    // Three clicks go once round the modes and end at "enthält", where they began, so the next
    // step starts from a known mode.
    for (const char* erwartet : {"gleich", "von/bis", "enthält"}) {
        Q_EMIT ui->lblAufnahmeNummerEnthält->Click();
        EXPECT_EQ(ui->lblAufnahmeNummerEnthält->Caption(), QString::fromUtf8(erwartet));
    }
    ui->txtRechnungsNummerSuchenBis->setText(QStringLiteral("9"));
    EXPECT_EQ(ui->lblAufnahmeNummerEnthält->Caption(), QStringLiteral("von/bis"));
    ui->txtRechnungsNummerSuchenBis->setText(QString());
    // The mode is set back by hand, so the search below does not depend on what emptying the
    // to-number does to it.
    ui->lblAufnahmeNummerEnthält->setCaption(QStringLiteral("enthält"));

    ui->txtVerarbeitungVon_0->setText(QString());
    QTest::mouseClick(ui->cmdRechnungenSuchen, Qt::LeftButton);
    // Has to be a copy: showing a range replaces the form's hit list, and the full list is still
    // needed for comparison.
    const std::vector<qint32> alle = form->Treffer();
    // With at least three hits, the range from the second on still holds two or more, so it
    // differs from both the full list and a single hit.
    ASSERT_GE(alle.size(), 3u);
    EXPECT_EQ(ui->txtTrefferVon->Text(), QStringLiteral("1"));
    EXPECT_EQ(ui->txtTrefferBis->Text(), QString::number(alle.size()));
    EXPECT_EQ(ui->lblTreffer->Caption(), QString::number(alle.size()) + QStringLiteral(" Nachrichten"));
    // A to-number above the hits is corrected; the range becomes the hit list and is shown with
    // the info line of the current row.
    ui->txtTrefferVon->setText(QStringLiteral("2"));
    ui->txtTrefferBis->setText(QStringLiteral("9999"));
    QTest::mouseClick(ui->cmdVonBisAnzeigen, Qt::LeftButton);
    EXPECT_EQ(ui->txtTrefferBis->Text(), QString::number(alle.size()));
    // The from-number counts from 1 and is included, so 2 means begin() + 1. With five hits, 9999
    // becomes 5, and hits 2 to 5 remain, four rows in the grid.
    EXPECT_EQ(form->Treffer(), std::vector<qint32>(alle.begin() + 1, alle.end()));
    EXPECT_EQ(ui->grdNachrichten_0->Rows() - 1, int(alle.size()) - 1);
    EXPECT_EQ(ui->grdNachrichten_0->Col(), 7);
    // The number in the info line is the row within the range shown: the hit that was second
    // before is now number 1. The rest is the text of column 7, where the cursor stands.
    EXPECT_EQ(ui->lblInfotext->Caption(), QStringLiteral("Nr.: 1 -> ") + ui->grdNachrichten_0->TextMatrix(1, 7));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
}

// Compares the history with the files the database holds for the client, then moves the provision
// date of one file back and checks when it drops out of the period.
TEST_F(MitDemo, HistorieDerDateienDesMandantenImZeitraum)
{
    using platform::automation::SafeArray;
    using platform::automation::Variant;
    mandantSetzen("ADMIN", ">1>");
    starten();
    // "<alle Mandanten>" heads the client list and names no provider: the file search for the
    // client itself sets the provider whose history is shown.
    ui->cmbMandant_1->setListIndex(1);
    ui->sstDateitransfer->setTab(2);
    QTest::mouseClick(ui->cmdDateienSuchen, Qt::LeftButton);
    ui->sstDateitransfer->setTab(0);
    for (int i = 0; i < 7 && ui->lblGV_0->Caption() != QStringLiteral("§301 Abs 1 SGB V"); ++i)
        QTest::mouseClick(ui->cmdGV_1, Qt::LeftButton);
    // The partner files holding a message of the client's cases (the demo provides them now).
    QSqlQuery q = db().ausführen(QStringLiteral(
        "SELECT d.\"Nummer\" FROM \"DateiKommunikationsPartner\" d WHERE EXISTS (SELECT 1 FROM \"Nachricht\" n "
        "JOIN \"FallKH\" f ON f.\"Nummer\" = n.\"FallNr\" JOIN \"NachrichtenZuordnung\" z ON z.\"Nachricht\" = "
        "n.\"Nummer\" WHERE f.\"IKKH\" = '260100013' AND z.\"VersandEinheitsTyp\" = d.\"VersandEinheitsTyp\" AND "
        "z.\"DateiNr\" = d.\"Nummer\") AND d.\"VersandEinheitsTyp\" IN (1, 2) ORDER BY d.\"Nummer\""));
    QStringList erwartet;
    while (q.next())
        erwartet << q.value(0).toString();
    // An empty list would match an empty history, and first() below needs at least one entry.
    ASSERT_FALSE(erwartet.isEmpty());
    // Collects the file numbers from column 4. Row 0 is the heading, and rows without a number are
    // passed over. The result is sorted, so the order in the grid is not part of the comparison.
    const auto gezeigt = [this] {
        QStringList nummern;
        for (int r = 1; r < ui->grdHistorie->Rows(); ++r)
            if (!ui->grdHistorie->TextMatrix(r, 4).isEmpty())
                nummern << ui->grdHistorie->TextMatrix(r, 4);
        nummern.sort();
        return nummern;
    };
    // The query sorts by number but the helper above sorts as text, where "10" comes before "9".
    // The expected list needs the same text order to be comparable.
    auto sortiert = erwartet;
    sortiert.sort();
    QTest::mouseClick(ui->cmdAktualisieren, Qt::LeftButton);
    EXPECT_EQ(gezeigt(), sortiert);
    EXPECT_EQ(ui->grdHistorie->TextMatrix(0, 4), QStringLiteral("Nummer TS"));
    EXPECT_EQ(ui->grdHistorie->TextMatrix(1, 0), QStringLiteral("1"));

    // A file provided 10 days ago lies within 14 days, also when the period reads 0, not within
    // 7; one provided 20 days ago not within 14 but within 30.
    const qint32 alt = erwartet.first().toInt();
    const platform::automation::ObjectRef dateien
        = framework::dialog::kalVORITesDialog::ServerObjektErzeugen(QStringLiteral("DateiKomPartner"));
    // Moves the provision of the one file back by the given days through the server object. After
    // the leading missing element the array holds field names and values in turn. The date goes in
    // as an OLE date. The physical name is emptied and Name is set at the same time, which the
    // last check of this test uses.
    const auto bereitgestellt = [&](int tage) {
        platform::automation::callMethod(dateien,
            QStringLiteral("FelderUpdaten"),
            {Variant(alt),
                Variant(SafeArray::of({Variant::missing(),
                    Variant(QStringLiteral("Bereitstellung")),
                    Variant::date(platform::automation::toOADate(QDateTime::currentDateTime().addDays(-tage))),
                    Variant(QStringLiteral("PhysischerDateiName")),
                    Variant(QString()),
                    Variant(QStringLiteral("Name")),
                    Variant(QStringLiteral("KH_ALT.EDI"))}))});
    };
    auto ohneAlt = sortiert;
    ohneAlt.removeAll(QString::number(alt));
    // Each call refreshes the grid after setting the period, so a change made by the helper above
    // is seen in the next result.
    const auto historie = [&](const char* zeitspanne) {
        ui->txtZeitspanne->setText(QString::fromUtf8(zeitspanne));
        QTest::mouseClick(ui->cmdAktualisieren, Qt::LeftButton);
        return gezeigt();
    };
    bereitgestellt(10);
    EXPECT_EQ(historie("14"), sortiert);
    EXPECT_EQ(historie("0"), sortiert);
    EXPECT_EQ(historie("7"), ohneAlt);
    bereitgestellt(20);
    EXPECT_EQ(historie("14"), ohneAlt);
    EXPECT_EQ(historie("30"), sortiert);
    // Without a physical name the file's name stands in.
    for (int r = 1; r < ui->grdHistorie->Rows(); ++r)
        if (ui->grdHistorie->TextMatrix(r, 4) == QString::number(alt)) {
            // The row is found by its number because its place in the grid is not fixed. It is
            // present at this point, as the 30-day history just compared contains the file.
            EXPECT_EQ(ui->grdHistorie->TextMatrix(r, 1), QStringLiteral("KH_ALT.EDI"));
        }
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
}

// The heading of column 1 tells which search filled the grid: "Absender IK" belongs to the
// in-house files, while the file search without a change of kind shows "EmpfängerIK".
TEST_F(MitDemo, ArtDerDateienFragtUndSuchtNeu)
{
    mandantSetzen("ADMIN", ">1>");
    starten();
    ui->sstDateitransfer->setTab(2);
    // A wide period, so that the dates of the demo files do not decide the result.
    ui->txtVerarbeitungVon_1->setText(QStringLiteral("01.01.2000"));
    ui->txtVerarbeitungBis_1->setText(QStringLiteral("31.12.2035"));
    // Either option asks. No: the result stays as it is; Yes: the in-house files are searched.
    antworten = {A::Nein, A::Nein, A::Ja};
    QTest::mouseClick(ui->optArt_0, Qt::LeftButton);
    EXPECT_EQ(meldungen.value(0), QStringLiteral("Soll das Suchergebnis aktualisiert werden?"));
    EXPECT_NE(ui->grdDateien->TextMatrix(0, 1), QStringLiteral("Absender IK"));
    QTest::mouseClick(ui->optArt_1, Qt::LeftButton);
    QTest::mouseClick(ui->optArt_0, Qt::LeftButton);
    // One question for each of the three clicks and no other message, so the last answer really
    // was the Yes.
    ASSERT_EQ(meldungen.size(), 3) << meldungen.join('\n').toStdString();
    EXPECT_EQ(ui->grdDateien->TextMatrix(0, 1), QStringLiteral("Absender IK"));
    EXPECT_EQ(ui->grdDateien->TextMatrix(0, 9), QStringLiteral("Nummer"));
}

// Calls the status, the history and the file search directly on the form. Besides the headings and
// texts, they must not throw against real tables.
TEST_F(MitDemo, UebersichtUndDateisucheGegenDieDemo)
{
    mandantSetzen("ADMIN", ">1>");
    starten();
    for (int i = 0; i < 7 && ui->lblGV_0->Caption() != QStringLiteral("§301 Abs 1 SGB V"); ++i)
        QTest::mouseClick(ui->cmdGV_1, Qt::LeftButton);
    EXPECT_NO_THROW(form->NachrichtenStatus());
    const QString status = ui->lblNachrichtenStatus->Caption();
    EXPECT_TRUE(status.startsWith(QStringLiteral("Es sind derzeit "))) << status.toStdString();
    EXPECT_TRUE(status.endsWith(QStringLiteral(" nicht versendete Meldungen im System")));
    // Split at spaces, the number is the fourth word: in "Es sind derzeit 12 nicht versendete ..."
    // fields 0 to 2 are "Es", "sind" and "derzeit", and field 3 is 12. An unreadable number would
    // give 0.
    const int wartend = status.section(QLatin1Char(' '), 3, 3).toInt();
    EXPECT_EQ(ui->cmdNachrichtenAnzeigen->isHidden(), wartend == 0);
    // Depends on the demo data: with nothing waiting the button is hidden and there is nothing to
    // click. Otherwise it has to lead to the search tab with exactly the waiting messages as hits.
    if (wartend > 0) {
        QTest::mouseClick(ui->cmdNachrichtenAnzeigen, Qt::LeftButton);
        EXPECT_EQ(ui->sstDateitransfer->Tab(), 1);
        EXPECT_EQ(int(form->Treffer().size()), wartend);
    }
    ui->txtZeitspanne->setText(QStringLiteral("0"));
    EXPECT_NO_THROW(form->HistorieAktualisieren());
    ui->txtVerarbeitungVon_1->setText(QStringLiteral("01.01.2000"));
    ui->txtVerarbeitungBis_1->setText(QStringLiteral("31.12.2035"));
    EXPECT_NO_THROW(form->DateienSuchen());
    EXPECT_EQ(ui->grdDateien->TextMatrix(0, 1), QStringLiteral("EmpfängerIK"));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    platform::ui::testing::saveScreenshot(form, QStringLiteral("dateitransfer_dateisuche"));
}

} // namespace
