// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "testsupport/kleiner_ordner.h"
#include "workstation/core/arbeitsplatz.h"
#include "workstation/core/tests/fake_server_session.h"
#include "workstation/core/transfer.h"

#include <QDate>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace workstation;
using namespace platform::automation;

namespace
{

/// An Einlesen answer: element 0 holds the more-messages flag, then the error rows.
Variant antwort(bool weitere, int fehlerZeilen)
{
    // The flag sits one level down, at index 1 of the row in element 0. antwort(true, 0) is
    // therefore an array with one element, and error rows begin at index 1 of the outer array.
    SafeArray a = SafeArray::of({Variant(SafeArray::of({Variant(), Variant(weitere)}))});
    // Index 2 holds the segment, 3 the repetition, 4 the field number and 5 the text, as the panel
    // lines show them. All rows are alike, so that the tests can see how rows for the same place
    // are grouped.
    for (int i = 0; i < fehlerZeilen; ++i)
        a.append(
            Variant(SafeArray::of({Variant(), Variant(), Variant("FKT"), Variant(1), Variant(3), Variant("falsch")})));
    return Variant(a);
}

/// Records what the run window would show.
struct Aufzeichnung : Laufanzeige
{
    QStringList panel;
    QStringList fortschritte;
    int geöffnet = 0;
    int geleert = 0;
    bool fehlerhaft = false;
    QString nummer;
    bool übertragen = false;

    void panelÖffnen() override { ++geöffnet; }
    void panelLeeren() override { ++geleert; }
    void zeile(int code, const QString& text) override
    {
        // Code and text are joined with a space, such as "100 Dateinummer auf Server: 17", so a
        // test can check both in one comparison.
        panel.append(QString::number(code) + QLatin1Char(' ') + text);
    }
    void fortschritt(const QString& text) override { fortschritte.append(text); }
    void fehlerhaftZeigen() override { fehlerhaft = true; }
    void dateinummer(const QString& text, bool ok) override
    {
        nummer = text;
        übertragen = ok;
    }
};

// Runs a whole Transferlauf from a command line, with a scripted server and a temporary folder. A
// test normally fills antworten, creates its files with datei and calls laufen, then checks the
// exit code, the status file and what anzeige recorded. Several tests replace the server's answers
// before they run. The workstation, the recording and the answer counter last for the whole test,
// so a second run adds to what the first one left.
struct Lauf : testing::Test
{
    Arbeitsplatz ap;
    QTemporaryDir dir;
    std::shared_ptr<FakeServerSession> server = std::make_shared<FakeServerSession>();
    Aufzeichnung anzeige;
    // A short name for the recorded panel lines. It refers to a member of anzeige and so has to be
    // declared after it.
    QStringList& panel = anzeige.panel;
    std::vector<Variant> antworten;
    // Counts the calls to Einlesen as long as a test keeps a handler that advances it, so 0 means
    // that nothing was sent.
    size_t naechste = 0;

    Lauf()
    {
        ap.serverSession = server;
        // Waiting returns at once, so no test spends real time in a pause of the run.
        ap.system.warten = [](int) {};
        server->antwort(QStringLiteral("SessionAktuell"), Variant(true));
        server->antwort(QStringLiteral("SessionAbmelden"), Variant());
        server->antwort(QStringLiteral("Einlesen"), [this](Args& a) {
            a.positional[2] = Variant(QString()); // the server took the content
            // Argument 3 carries the file number back to the caller; 17 appears later in
            // "Dateinummer auf Server: 17".
            a.positional[3] = Variant(17);
            // Once the answers are used up, the last one repeats: two answers are given as 0, 1,
            // 1. With an empty list size() - 1 wraps round and at() throws, so a test that uses
            // this handler and expects a call must fill antworten first.
            return antworten.at(std::min(naechste++, antworten.size() - 1));
        });
    }
    QString datei(const char* name, const QByteArray& inhalt = "UNH+1")
    {
        QFile f(dir.filePath(QString::fromUtf8(name)));
        // EXPECT_TRUE, because ASSERT_TRUE cannot be used in a function that returns a value.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        return f.fileName();
    }
    QByteArray statusDatei()
    {
        // The status file lies beside the transferred files: "1" stands for a good run and "-1"
        // for a failed one. A missing file reads as empty and so matches neither.
        QFile f(dir.filePath(QStringLiteral("login.log")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    /// One run; a run log beside the files unless the line names one or `ohneLog`.
    int laufen(const QString& zeile, bool ohneLog = false)
    {
        ap.kommandozeile = zeile;
        ap.schalter = AufrufParameterLesen(zeile);
        // The default log matters for the panel, which stays empty in a run without a log file.
        if (!ohneLog && !ap.schalter.enthält(QStringLiteral("log")))
            ap.schalter.setzen(QStringLiteral("log"), dir.filePath(QStringLiteral("lauf.log")));
        Transferlauf t(ap, &anzeige);
        return t.ausführen();
    }
};

TEST_F(Lauf, FehlerfreieDateiEndetMitNull)
{
    // The first answer announces a further message and the second does not, which makes exactly
    // two checks.
    antworten = {antwort(true, 0), antwort(false, 0)};
    const QString pfad = datei("a.dat");
    EXPECT_EQ(laufen(QStringLiteral("-user=u -pwd=geheim -transfer=") + pfad), 0);
    EXPECT_EQ(statusDatei(), QByteArray("1"));
    EXPECT_EQ(panel.filter(QStringLiteral("201 Nachricht Nr.")).size(), 2);
    EXPECT_TRUE(panel.contains(QStringLiteral("200 Datei ohne Fehler eingelesen")));
    EXPECT_TRUE(panel.contains(QStringLiteral("100 Dateinummer auf Server: 17")));
    // The command line contains the password, and no line of the panel may repeat it.
    for (const QString& z : panel)
        EXPECT_FALSE(z.contains(QStringLiteral("geheim"))) << z.toStdString();
    // The window: the panel opened once, the server handed the file, then each check counted.
    EXPECT_EQ(anzeige.geöffnet, 1);
    EXPECT_EQ(anzeige.geleert, 1);
    EXPECT_FALSE(anzeige.fehlerhaft);
    EXPECT_EQ(anzeige.fortschritte,
        (QStringList {QStringLiteral("Prüfung: 1, Fehler: 0"),
            QStringLiteral("Prüfung: 2, Fehler: 0"),
            QStringLiteral("Datei ohne Fehler eingelesen")}));
    EXPECT_EQ(anzeige.nummer, QStringLiteral("Dateinummer auf Server: 17"));
    EXPECT_TRUE(anzeige.übertragen);
}

TEST_F(Lauf, ServerÜbernimmtDenInhaltErstBeimZweitenAufruf)
{
    // A first answer that leaves the content in place is the hand-over, not a message check.
    server->antwort(QStringLiteral("Einlesen"), [this](Args& a) {
        // The post-increment makes this false on the first call and true from the second on. The
        // first answer leaves the content in place and announces more; the second empties it and
        // ends the file.
        const bool übergeben = naechste++ > 0;
        if (übergeben)
            a.positional[2] = Variant(QString());
        return antwort(!übergeben, 0);
    });
    EXPECT_EQ(laufen(QStringLiteral("-probelauf=ja -transfer=") + datei("p.dat")), 0);
    EXPECT_EQ(anzeige.fortschritte.value(0), QStringLiteral("Datei wird zur Prüfung an Server übergeben"));
    EXPECT_EQ(anzeige.fortschritte.value(1), QStringLiteral("Prüfung: 1, Fehler: 0"));
    EXPECT_TRUE(panel.contains(QStringLiteral("100 Übertragung    : Daten werden nur geprüft")));
    // A trial run stores nothing: no file number, shown in red.
    EXPECT_EQ(anzeige.nummer, QStringLiteral("Daten wurden nicht auf Server übertragen"));
    EXPECT_FALSE(anzeige.übertragen);
}

TEST_F(Lauf, OhneLogdateiBleibtDasPanelLeer)
{
    antworten = {antwort(false, 0)};
    datei("d.dat");
    // The true suppresses the default log. The file is found through its folder, since the line
    // does not name it.
    EXPECT_EQ(laufen(QStringLiteral("-transferDIR=") + dir.path(), true), 0);
    EXPECT_TRUE(panel.isEmpty());
    // The progress text does not depend on the log and is shown all the same.
    EXPECT_EQ(anzeige.fortschritte.value(0), QStringLiteral("Prüfung: 1, Fehler: 0"));
}

TEST_F(Lauf, FehlerhafteNachrichtEndetMitEins)
{
    antworten = {antwort(false, 2)};
    const QString pfad = datei("b.dat");
    // Here a space instead of "=" separates the switch from its value; both forms are accepted.
    EXPECT_EQ(laufen(QStringLiteral("-transfer ") + pfad), 1);
    // Two rows of the same segment, repetition and field: one "Segment:" line, two texts.
    EXPECT_EQ(panel.filter(QStringLiteral("301 Segment: FKT // Wiederholung: 1 // FeldNr: 3")).size(), 1);
    EXPECT_EQ(panel.filter(QStringLiteral("301 Fehlertext: falsch")).size(), 2);
    EXPECT_TRUE(anzeige.fehlerhaft);
    // The progress counts the faulty message once although it has two error rows; the closing text
    // below begins with 2, the number of rows.
    EXPECT_EQ(anzeige.fortschritte.value(0), QStringLiteral("Prüfung: 1, Fehler: 1"));
    EXPECT_EQ(anzeige.fortschritte.last(), QStringLiteral("2Fehler in den Daten!"));
}

TEST_F(Lauf, FehlendeDateiSchreibtMinusEins)
{
    {
        QFile alt(dir.filePath(QStringLiteral("login.log")));
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write("-1");
    }
    EXPECT_EQ(laufen(QStringLiteral("-transfer=") + dir.filePath(QStringLiteral("fehlt.dat"))), 1);
    EXPECT_EQ(statusDatei(), QByteArray("-1"));
    // The cause has to be reported exactly once.
    EXPECT_TRUE(panel.filter(QStringLiteral("400 Fehler in der Verarbeitung: ")).size() == 1);
    ASSERT_FALSE(anzeige.fortschritte.isEmpty());
    EXPECT_TRUE(anzeige.fortschritte.last().startsWith(QStringLiteral("Fehler in der Verarbeitung: ")));
    EXPECT_TRUE(anzeige.fortschritte.last().endsWith(QStringLiteral(" Die Datei wurde nicht übertagen!")));
}

// A file whose read fails part way (the memory of this process read from its start fails with an
// I/O error, as a disk or a network share may) is not sent, nor backed up and removed.
TEST_F(Lauf, LesefehlerIstEinFehlerUndLässtDieDateiLiegen)
{
    // An answer is ready although none should be needed, so if the file were sent after all, the
    // call count below would show it and not a missing answer.
    antworten = {antwort(false, 0)};
    const QString pfad = dir.filePath(QStringLiteral("kaputt.dat"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), pfad));
    EXPECT_EQ(laufen(QStringLiteral("-transfer=") + pfad + QStringLiteral(" -bereich=X -sicherung=JA")), 1);
    EXPECT_EQ(statusDatei(), QByteArray("-1"));
    EXPECT_TRUE(panel.contains(QStringLiteral("400 Fehler in der Verarbeitung: Die Datei ") + pfad
        + QStringLiteral(" kann nicht gelesen werden: Eingabe-/Ausgabefehler")))
        << panel.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(server->anzahl(QStringLiteral("Einlesen")), 0);
    // Asks about the link itself, which must still be there after the failed run.
    EXPECT_TRUE(QFileInfo(pfad).isSymLink());
    // "sicher" is the folder that receives the copies when the backup switch is just "ja", as the
    // folder test further down shows.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("sicher/kaputt.dat"))));
}

TEST_F(Lauf, DateiOhneNachrichtIstEinFehler)
{
    // The server keeps the content (the hand-over) and answers only the file's own findings.
    server->antwort(QStringLiteral("Einlesen"), [](Args&) {
        Variant a = antwort(false, 0);
        SafeArray z = a.asArray();
        // This row follows the layout used by antwort: "Hallo" as segment, 1 as repetition, 0 as
        // field number and then the text. It has one more element at the end, a code that the
        // expected panel lines do not contain.
        z.append(Variant(SafeArray::of({Variant(),
            Variant(0),
            Variant("Hallo"),
            Variant(1),
            Variant(0),
            Variant("Die Datei beginnt nicht mit UNB."),
            Variant("E010")})));
        return Variant(z);
    });
    EXPECT_EQ(laufen(QStringLiteral("-transfer=") + datei("text.txt", "Hallo Welt\n")), 1);
    EXPECT_EQ(statusDatei(), QByteArray("-1"));
    EXPECT_TRUE(anzeige.fehlerhaft);
    EXPECT_TRUE(panel.contains(QStringLiteral("301 Die Datei ist fehlerhaft (1 Fehlerzeilen)")));
    EXPECT_TRUE(panel.contains(QStringLiteral("301 Segment: Hallo // Wiederholung: 1 // FeldNr: 0")));
    EXPECT_TRUE(panel.contains(QStringLiteral("301 Fehlertext: Die Datei beginnt nicht mit UNB.")));
    EXPECT_TRUE(panel.contains(QStringLiteral("400 Fehler in der Verarbeitung: Die Datei enthält keine Nachricht.")));
    EXPECT_TRUE(panel.contains(QStringLiteral("400 Die Datei wurde nicht übertragen!")));
    // A file without a message must not be reported as free of errors, even though no message in
    // it was found faulty.
    EXPECT_TRUE(panel.filter(QStringLiteral("ohne Fehler")).isEmpty());
    EXPECT_EQ(anzeige.fortschritte.last(),
        QStringLiteral(
            "Fehler in der Verarbeitung: Die Datei enthält keine Nachricht. Die Datei wurde nicht übertagen!"));

    // Without any row, as a refused file answers, the run fails the same way.
    server->antwort(QStringLiteral("Einlesen"), [](Args&) { return antwort(false, 0); });
    // The recording outlives the run; without clearing it, the line left by the first run would
    // satisfy the check below.
    panel.clear();
    EXPECT_EQ(laufen(QStringLiteral("-transfer=") + datei("leer.txt", "x")), 1);
    EXPECT_TRUE(panel.contains(QStringLiteral("400 Fehler in der Verarbeitung: Die Datei enthält keine Nachricht.")));
}

TEST_F(Lauf, AbgewieseneUnbeaufsichtigteAnmeldungSchreibtMinusEinsUndEndetMitEins)
{
    // Starts at a value other than the expected 1, so a missing call to programmBeenden is
    // noticed.
    int code = -1;
    ap.oberflaeche.programmBeenden = [&code](int c) { code = c; };
    const QString pfad = datei("e.dat");
    const QString log = dir.filePath(QStringLiteral("e.log"));
    // The switches are set directly and no Transferlauf is made: the login fails before a run
    // could begin, and the waiting program still needs its status file and log line.
    ap.schalter = AufrufParameterLesen(QStringLiteral("-user=u -transfer=") + pfad + QStringLiteral(" -log=") + log);
    // Confirms that the line selects a transfer mode, the situation in which the failed login is
    // handled without a user.
    EXPECT_EQ(transferModusAus(ap.schalter), QStringLiteral("TRANSFER"));
    unbeaufsichtigteAnmeldungFehlgeschlagen(
        ap, QStringLiteral("Die Benutzerkennung oder das Kennwort ist nicht zulässig!"));
    EXPECT_EQ(code, 1);
    EXPECT_EQ(statusDatei(), QByteArray("-1"));
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(f.readAll())
                    .contains(QStringLiteral(
                        "Anmeldung fehlgeschlagen: Die Benutzerkennung oder das Kennwort ist nicht zulässig!")));
}

TEST_F(Lauf, OrdnerOhneDatenUndSicherung)
{
    antworten = {antwort(false, 0)};
    // Neither the status file nor a file ending in .AUF counts as data, so the first run finds
    // nothing to send and still ends with 0.
    datei("login.log", "0");
    datei("x.AUF");
    EXPECT_EQ(laufen(QStringLiteral("-transferDIR=") + dir.path()), 0);
    EXPECT_EQ(server->anzahl(QStringLiteral("Einlesen")), 0);
    const QString pfad = datei("c.dat");
    EXPECT_EQ(laufen(QStringLiteral("-transferDIR=") + dir.path() + QStringLiteral(" -bereich=X -sicherung=ja")), 0);
    // The backup moves the file: after a good run it is gone from the folder and lies under
    // "sicher".
    EXPECT_FALSE(QFileInfo::exists(pfad));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("sicher/c.dat"))));
}

// A backup folder that cannot take the copy (a full disk) ends the run with the cause; the
// earlier backup of that name and the file itself stay as they were.
TEST_F(Lauf, VolleSicherungLässtDieAlteSicherungStehen)
{
    // The test needs a small folder that can really be filled; where none can be set up it is
    // skipped with the reason.
    testsupport::KleinerOrdner klein;
    if (!klein.bereit())
        GTEST_SKIP() << klein.grund().toStdString();
    const QString alt = klein.pfad() + QStringLiteral("/c.dat");
    {
        // The block closes the old backup, so its content is written before the remaining space is
        // used up.
        QFile f(alt);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("alte Sicherung");
    }
    ASSERT_TRUE(klein.füllen());
    antworten = {antwort(false, 0)};
    // 8192 bytes are far more than the 14 of the old backup, so the new copy could not fit in the
    // space that the old one occupies.
    const QString pfad = datei("c.dat", QByteArray(8192, 'u'));
    // With a path as its value, the backup switch names the target folder instead of asking for
    // the default one.
    EXPECT_EQ(
        laufen(QStringLiteral("-transfer=") + pfad + QStringLiteral(" -bereich=X -sicherung=") + klein.pfad()), 1);
    EXPECT_TRUE(panel.contains(QStringLiteral("400 Fehler in der Verarbeitung: Die Sicherung nach ") + alt
        + QStringLiteral(" ist fehlgeschlagen! (Auf dem Gerät ist kein Speicherplatz mehr verfügbar)")))
        << panel.join(QLatin1Char('\n')).toStdString();
    QFile f(alt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("alte Sicherung"));
    EXPECT_TRUE(QFileInfo::exists(pfad));
}

TEST_F(Lauf, AbholenOhneDateien)
{
    // Element 0 of the list is not a file number; a list with nothing after it means that no files
    // are waiting.
    server->antwort(QStringLiteral("AbholListe"), Variant(SafeArray::of({Variant()})));
    const QString log = dir.filePath(QStringLiteral("lauf.log"));
    EXPECT_EQ(laufen(QStringLiteral("-fetch=") + dir.path() + QStringLiteral(" -log=") + log), 0);
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("Keine weiteren Dateien"));
}

// The server counts a file as fetched once it handed it out: a folder that cannot take it is
// found before any file is asked for, and the run ends with an error.
TEST_F(Lauf, AbholenInEinenUnbrauchbarenOrdnerHoltNichtsAb)
{
    server->antwort(QStringLiteral("AbholListe"), Variant(SafeArray::of({Variant(), Variant(5)})));
    // The server would hand out the file if asked, so a count of 0 at the end shows that the run
    // itself held back.
    server->antwort(QStringLiteral("DateiAbholen"), Variant(QStringLiteral("UNB+UNOC:3'")));
    const QString log = dir.filePath(QStringLiteral("lauf.log"));
    // A plain file under this name, for the case in which the path exists but is not a folder.
    datei("keinOrdner", "x");
    const std::pair<QString, QString> fälle[] = {
        {dir.filePath(QStringLiteral("fehlt")), QStringLiteral(" ist nicht vorhanden.")},
        {dir.filePath(QStringLiteral("keinOrdner")), QStringLiteral(" ist kein Verzeichnis.")},
    };
    for (const auto& [ordner, grund] : fälle) {
        EXPECT_EQ(laufen(QStringLiteral("-fetch=") + ordner + QStringLiteral(" -log=") + log), 1);
        QFile f(log);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        EXPECT_TRUE(text.contains(
            QStringLiteral("Fehler in der Verarbeitung: Das Verzeichnis ") + ordner + QLatin1Char('/') + grund))
            << text.toStdString();
    }
    EXPECT_EQ(server->anzahl(QStringLiteral("DateiAbholen")), 0);
}

// A fetched file that cannot be written ends the run with the cause and the server's number,
// takes its order file with it and is handed back to the server; the log says whether the
// server took it back.
TEST_F(Lauf, NichtSchreibbareAbgeholteDateiEndetMitEins)
{
    server->antwort(QStringLiteral("AbholListe"), Variant(SafeArray::of({Variant(), Variant(5), Variant(6)})));
    server->antwort(QStringLiteral("AbholenMitBestätigung"), Variant());
    // Argument 2 returns the text of the order, which belongs in a file with the same name plus
    // ".AUF".
    server->antwort(QStringLiteral("DateiAbholen"), [](Args& a) {
        a.positional[2] = Variant(QStringLiteral("Auftrag"));
        return Variant(QStringLiteral("UNB+UNOC:3'"));
    });
    QDir abholen(dir.filePath(QStringLiteral("abholen")));
    ASSERT_TRUE(abholen.mkpath(QStringLiteral(".")));
    // The local name is made of a prefix, today's date and the server's number padded to six
    // digits: 5 becomes 000005.
    const QString name = QStringLiteral("KTS-") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))
        + QStringLiteral("-000005");
    // A folder where the file belongs.
    ASSERT_TRUE(abholen.mkdir(name));
    const QString log = dir.filePath(QStringLiteral("lauf.log"));
    const struct
    {
        bool zurückgenommen;
        const char* folge;
    } fälle[] = {{true, "; Datei Nr. 5 auf dem Server). Die Datei Nr. 5 bleibt auf dem Server zum Abholen bereit."},
        {false,
            "; Datei Nr. 5 auf dem Server). Die Datei Nr. 5 gilt auf dem Server als abgeholt und konnte nicht "
            "zurückgegeben werden: Verbindung verloren"}};
    for (const auto& f : fälle) {
        // The server keeps counting through both rounds, so the check compares with the count
        // before the run: 0 becomes 1, then 1 becomes 2.
        const int vorher = server->anzahl(QStringLiteral("DateiZurückgeben"));
        server->antwort(QStringLiteral("DateiZurückgeben"), Variant());
        // Makes one call fail, which is the one attempt to hand the file back in this round.
        if (!f.zurückgenommen)
            server->scheitern(QStringLiteral("DateiZurückgeben"), 1, -90000, QStringLiteral("Verbindung verloren"));
        // Starts with a fresh log, so the texts checked below come from this run.
        QFile::remove(log);
        EXPECT_EQ(laufen(QStringLiteral("-fetch=") + abholen.path() + QStringLiteral(" -log=") + log), 1);
        QFile l(log);
        ASSERT_TRUE(l.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(l.readAll());
        EXPECT_TRUE(text.contains(QStringLiteral("Fehler in der Verarbeitung: Die Datei ") + abholen.filePath(name)
            + QStringLiteral(" kann nicht geschrieben werden! (")))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(f.folge))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral(" gespeichert")));
        // The order file must not be left without the file it describes.
        EXPECT_FALSE(QFileInfo::exists(abholen.filePath(name + QStringLiteral(".AUF"))));
        // The run ends at that file: the next one is not asked for.
        EXPECT_EQ(server->anzahl(QStringLiteral("DateiZurückgeben")), vorher + 1);
        // The number is handed back as text, "5", although the list gave it as an integer.
        EXPECT_EQ(server->letzteArgumente.value(memberKey(QStringLiteral("DateiZurückgeben"))),
            std::vector<Variant> {Variant(QStringLiteral("5"))});
    }
    // One request in each of the two runs: file 6 was not asked for in either.
    EXPECT_EQ(server->anzahl(QStringLiteral("DateiAbholen")), 2);
}

// The run fetches each file unconfirmed and confirms it once written; a confirmation the server
// refuses ends the run with the cause (the server makes the file ready again at the session's
// end, so the next run fetches it once more).
TEST_F(Lauf, AbholungWirdNachDemSchreibenBestätigt)
{
    server->antwort(QStringLiteral("AbholListe"), Variant(SafeArray::of({Variant(), Variant(5), Variant(6)})));
    // All the handlers write to one list, so it shows the order across different server calls and
    // not just their number.
    std::vector<QString> folge;
    server->antwort(QStringLiteral("AbholenMitBestätigung"), [&folge](Args& a) {
        folge.push_back(QStringLiteral("AbholenMitBestätigung ") + toText(a.positional.back()));
        return Variant();
    });
    server->antwort(QStringLiteral("DateiAbholen"), [&folge](Args& a) {
        folge.push_back(QStringLiteral("DateiAbholen ") + toText(a.positional[0]));
        return Variant(QStringLiteral("UNB+UNOC:3'"));
    });
    server->antwort(QStringLiteral("DateiAbholenBestätigen"), [&folge](Args& a) {
        folge.push_back(QStringLiteral("DateiAbholenBestätigen ") + toText(a.positional[0]));
        return Variant();
    });
    QDir abholen(dir.filePath(QStringLiteral("abholen")));
    ASSERT_TRUE(abholen.mkpath(QStringLiteral(".")));
    const QString log = dir.filePath(QStringLiteral("lauf.log"));
    EXPECT_EQ(laufen(QStringLiteral("-fetch=") + abholen.path() + QStringLiteral(" -log=") + log), 0);
    // Confirmation mode is switched on before the first file and off after the last. Each file is
    // confirmed before the next is requested, so an interruption leaves at most one file written
    // but unconfirmed.
    EXPECT_EQ(folge,
        (std::vector<QString> {QStringLiteral("AbholenMitBestätigung True"),
            QStringLiteral("DateiAbholen 5"),
            QStringLiteral("DateiAbholenBestätigen 5"),
            QStringLiteral("DateiAbholen 6"),
            QStringLiteral("DateiAbholenBestätigen 6"),
            QStringLiteral("AbholenMitBestätigung False")}));

    // The next confirmation fails once. File 5 is written by then, so the run has to report that
    // state and not a failed write.
    server->scheitern(QStringLiteral("DateiAbholenBestätigen"), 1, -90000, QStringLiteral("Verbindung verloren"));
    QFile::remove(log);
    EXPECT_EQ(laufen(QStringLiteral("-fetch=") + abholen.path() + QStringLiteral(" -log=") + log), 1);
    QFile l(log);
    ASSERT_TRUE(l.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(l.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("Fehler in der Verarbeitung: Die Datei Nr. 5 ist geschrieben, ihre "
                                             "Abholung konnte auf dem Server aber nicht bestätigt werden: Verbindung "
                                             "verloren. Der Server stellt sie wieder zum Abholen bereit, wenn die "
                                             "Sitzung endet.")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral(" gespeichert"))) << text.toStdString();
    // Two requests from the first run and one from the second, which ended at file 5.
    EXPECT_EQ(server->anzahl(QStringLiteral("DateiAbholen")), 3);
}

TEST(TransferModus, DerErsteVorhandeneSchalterZählt)
{
    // The precedence is fixed and does not follow the order on the line: TRANSFERDIR comes before
    // TRANSFER, and both before FETCH, although -fetch stands first. The third line shows a slash
    // and capitals being accepted, and a line without any of these switches gives an empty mode.
    const std::pair<const char*, const char*> fälle[] = {
        {"-fetch=a -transfer=b -transferDIR=c", "TRANSFERDIR"},
        {"-fetch=a -transfer=b", "TRANSFER"},
        {"/FETCH a", "FETCH"},
        {"-user=u -pwd=p", ""},
    };
    for (const auto& [zeile, modus] : fälle)
        EXPECT_EQ(transferModusAus(AufrufParameterLesen(QString::fromUtf8(zeile))), QString::fromUtf8(modus)) << zeile;
}

} // namespace

// A status file that cannot be written ends the run with an error before anything is sent:
// the waiting program would take the last run's status for this one's.
TEST_F(Lauf, NichtSchreibbareStatusdateiEndetMitEinsVorDemSenden)
{
    antworten = {antwort(false, 0)};
    const QString pfad = datei("a.dat");
    // A folder with the name of the status file makes it impossible to open that file for writing.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("login.log")));
    EXPECT_EQ(laufen(QStringLiteral("-user=u -pwd=geheim -transfer=") + pfad), 1);
    // The counter of the Einlesen handler is still 0, so the run stopped before sending the file.
    EXPECT_EQ(naechste, 0u);
    EXPECT_EQ(panel
                  .filter(QStringLiteral("400 Fehler in der Verarbeitung: Die Statusdatei ")
                      + dir.filePath(QStringLiteral("login.log")) + QStringLiteral(" kann nicht geschrieben werden: "))
                  .size(),
        1)
        << panel.join(QLatin1Char('\n')).toStdString();
}

// A run log that cannot take its line sends the line and the cause to the error output.
TEST_F(Lauf, NichtSchreibbaresProtokollGehtAufDieFehlerausgabe)
{
    const QString log = dir.filePath(QStringLiteral("lauf.log"));
    // A folder in place of the log file again makes the write fail.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("lauf.log")));
    ap.schalter = AufrufParameterLesen(QStringLiteral("-log=") + log);
    // Capturing must start before the call; fetching the text below ends it.
    testing::internal::CaptureStderr();
    ap.LogSchreiben(400, QStringLiteral("Anmeldung fehlgeschlagen"));
    const QString ausgabe = QString::fromLocal8Bit(testing::internal::GetCapturedStderr());
    EXPECT_TRUE(
        ausgabe.startsWith(QStringLiteral("Das Protokoll ") + log + QStringLiteral(" kann nicht geschrieben werden: ")))
        << ausgabe.toStdString();
    // The log line follows the cause on a line of its own. What stands between the code and the
    // message is left open by checking its start and its end separately.
    EXPECT_TRUE(ausgabe.contains(QStringLiteral("\n[400] ")));
    EXPECT_TRUE(ausgabe.endsWith(QStringLiteral(" Anmeldung fehlgeschlagen\n")));
}
