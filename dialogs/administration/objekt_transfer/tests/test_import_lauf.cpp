// SPDX-License-Identifier: GPL-3.0-or-later
// The import run against the server stand-in in this process: the round trip of every demo
// class, hostile include paths and malformed lines, the rule for secrets and the right to change.
#include "dialogs/administration/objekt_transfer/import_lauf.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/tests/local_session.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/byte_text.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/geheimnisse.h"
#include "platform/server/schema.h"
#include "platform/server/server.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

using platform::automation::AutomationError;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

// The fixture owns one temporary folder and one session. Each test starts on the database folder
// "a" as ADMIN, and a test that needs another database or user calls `starten` again. Everything
// that reaches the server through `objekt` uses the session held at that moment, so a run created
// by `lauf` follows such a restart by itself.
class ObjektImport : public ::testing::Test
{
protected:
    // The folder is checked first because `starten` builds the server's data path inside it.
    // `ASSERT_TRUE` leaves `SetUp` at once, so no server is started without a folder.
    void SetUp() override
    {
        ASSERT_TRUE(m_ordner.isValid());
        starten(QStringLiteral("a"));
    }
    void TearDown() override
    {
        // The session is dropped before the server ends, the same order as in `starten`; the
        // reference must not outlive the server that it belongs to.
        sitzung.reset();
        platform::server::Server::beenden();
    }
    // Ends whatever server is running and starts one on the subfolder `name` of the temporary
    // folder, then logs `benutzer` on. Different names therefore give separate databases within
    // one test. Object references taken before the call belong to the former session and should be
    // fetched again through `objekt`.
    void starten(const QString& name, const QString& benutzer = QStringLiteral("ADMIN"))
    {
        sitzung.reset();
        platform::server::Server::beenden();
        platform::server::ServerOptionen optionen;
        optionen.datenOrdner = m_ordner.filePath(name);
        optionen.kennwortRunden = 1000;
        platform::server::Server::starten(optionen);
        sitzung = dialogtest::LocalSession::anmelden(benutzer);
    }
    ObjectRef objekt(const QString& klasse)
    {
        return platform::automation::callMethod(sitzung, QStringLiteral("CreateObject"), {Variant(klasse)}).asObject();
    }
    objekttransfer::ImportLauf lauf()
    {
        // The factory captures `this` and asks `objekt` at each call instead of holding a session
        // of its own. The returned run must therefore not outlive the fixture.
        return objekttransfer::ImportLauf([this](const QString& klasse) { return objekt(klasse); });
    }
    /// Every record of the class as its export lines, "Nummer" left out, sorted.
    QStringList exportieren(const QString& klasse, QStringList* zeilen = nullptr)
    {
        // Walks the record set from its start to `EOF` and turns each record into one string, its
        // export lines joined by "|". A class without records gives an empty list. Errors of the
        // server are not caught here; the round trip relies on that to leave out classes that do
        // not export.
        QStringList objekte;
        const ObjectRef o = objekt(klasse);
        platform::automation::callMethod(o, QStringLiteral("OpenRecordSet"), {Variant(QString())});
        while (!platform::automation::toBoolean(platform::automation::getProperty(o, QStringLiteral("EOF")))) {
            const Variant e = platform::automation::callMethod(o, QStringLiteral("Export"));
            QStringList teile;
            // Both bounds are inclusive and are read from the array itself, so the loop does not
            // assume that it starts at 0.
            for (qint32 i = e.asArray().lowerBound(); i <= e.asArray().upperBound(); ++i) {
                const QString z = platform::automation::toText(e.asArray().at(i));
                // `zeilen` takes every line as exported, "Nummer=" included, because it becomes
                // the content of an import file. Only the string used for comparison drops that
                // line.
                if (zeilen)
                    *zeilen << z;
                // A number can differ between two databases that hold the same content, so it must
                // not take part in the comparison. Lines "Nummer=7", "Kennung=P1", "Name=Q" become
                // "Kennung=P1|Name=Q".
                if (!z.startsWith(QStringLiteral("Nummer=")))
                    teile << z;
            }
            objekte << teile.join(QLatin1Char('|'));
            platform::automation::callMethod(o, QStringLiteral("MoveNext"));
        }
        // Sorting makes two exports comparable even when the databases return their records in a
        // different order.
        objekte.sort();
        return objekte;
    }
    // Writes `inhalt` as UTF-8 below the temporary folder, creating the folders on the way, and
    // returns the full path. An existing file of that name is replaced, which tests use to change
    // a file between two runs. The file object is destroyed on return, so the content is on disk
    // before the caller imports it.
    QString datei(const QString& name, const QString& inhalt)
    {
        const QString pfad = m_ordner.filePath(name);
        QDir().mkpath(QFileInfo(pfad).path());
        QFile f(pfad);
        // `EXPECT_TRUE` is used because the fatal `ASSERT_` macros of GoogleTest return without a
        // value and do not compile in a function that returns a `QString`.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt.toUtf8());
        return pfad;
    }

    // Declared before the session so that it is destroyed after it. `QTemporaryDir` removes the
    // folder with all databases and files in its destructor, which runs after `TearDown` has ended
    // the server.
    QTemporaryDir m_ordner;
    ObjectRef sitzung;
};

// Exports every class that can be exported from database "a", imports the joined lines into two
// emptied databases, once per encoding, and expects the same exports again. `vorher` holds the
// expected records per class, `zeilen` the file content and `klassen` the classes that take part;
// the three are filled together so that they always cover the same classes.
TEST_F(ObjektImport, RundreiseAllerDemoKlassenInEineLeereDatenbank)
{
    std::map<QString, QStringList> vorher;
    QStringList zeilen;
    QStringList klassen;
    for (const platform::server::Klasse& k : platform::server::Schema::instance().klassen()) {
        if (k.intern)
            continue;
        try {
            QStringList z;
            const QStringList o = exportieren(k.name, &z);
            // A class without records adds nothing to the file. Leaving it out of `klassen` also
            // keeps its table from being emptied and compared later.
            if (o.isEmpty())
                continue;
            vorher[k.name] = o;
            zeilen << z;
            klassen << k.name;
        } catch (const AutomationError&) {
            // Classes the generic members do not serve are not transferred.
        }
    }
    // Guards against a round trip that passes because hardly anything was exported: at least six
    // classes must have taken part.
    ASSERT_GT(klassen.size(), 5);
    // The export lines are joined with CRLF behind a revision line. No `revisionImportiert` or
    // `bereitsImportiert` callback is set in this test, so the revision does not lead to skipping.
    const QString text = QStringLiteral("( $Rev: 0 $ )\r\n") + zeilen.join(QStringLiteral("\r\n"));
    // Without an umlaut in the text the UTF-8 bytes and the code page bytes could be identical,
    // and the second round would then prove nothing about recognising the encoding.
    ASSERT_TRUE(text.contains(QStringLiteral("ä")) || text.contains(QStringLiteral("ö")));
    // In UTF-8, and in the code page in which the object export writes its files.
    bool darstellbar = true;
    const QByteArray codepage = platform::automation::textToBytes(text, &darstellbar);
    ASSERT_TRUE(darstellbar);
    // Each name serves twice: as the database folder given to `starten` and as the suffix of the
    // import file. "b" yields "alle-b.exp" in UTF-8, "c" yields "alle-c.exp" in the code page.
    for (const auto& [name, inhalt] :
        {std::pair {QStringLiteral("b"), text.toUtf8()}, std::pair {QStringLiteral("c"), codepage}}) {
        SCOPED_TRACE(name.toStdString());
        const QString pfad = m_ordner.filePath(QStringLiteral("alle-") + name + QStringLiteral(".exp"));
        {
            // The inner block ends the life of `f` before the import, which closes the file and
            // flushes its content.
            QFile f(pfad);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(inhalt);
        }
        // An empty database: the demo installation with its records removed, its users kept for
        // the login (their records are overwritten by the import).
        starten(name);
        // Only tables of classes contained in the file are emptied; any other table keeps its demo
        // records, as the import could not bring them back.
        for (const platform::server::Klasse& k : platform::server::Schema::instance().klassen())
            if (klassen.contains(k.name) && k.name != QLatin1String("Benutzer"))
                platform::server::Server::instanz().db().ausführen(
                    QStringLiteral("DELETE FROM \"") + k.tabelle + QLatin1Char('"'));
        auto l = lauf();
        ASSERT_TRUE(l.Importieren(pfad));
        EXPECT_TRUE(l.fehler.isEmpty()) << l.fehler.join(QLatin1Char('\n')).toStdString();
        // Compares the current export with the one taken from "a". `Benutzer` is compared too,
        // although its records were overwritten and not created anew.
        for (const QString& k : klassen)
            EXPECT_EQ(exportieren(k), vorher[k]) << k.toStdString();
        EXPECT_GT(l.angelegt, 0);
    }
}

TEST_F(ObjektImport, EinbindungenTiefeZuerstUndFeindlichePfade)
{
    // "b.kon" is written before "A.kon", so an order by creation would import B first. The
    // protocol is expected to show A first.
    datei(QStringLiteral("import/Daten/b.kon"), QStringLiteral("[Verfahren]\r\nKennung=B\r\n"));
    datei(QStringLiteral("import/Daten/A.kon"), QStringLiteral("[Verfahren]\r\nKennung=A\r\n"));
    datei(QStringLiteral("geheim.kon"), QStringLiteral("[Verfahren]\r\nKennung=G\r\n"));
    const QString struktur = datei(QStringLiteral("import/Struktur.kon"),
        QStringLiteral(
            "( $REV: 12 $ )\r\n(#INCLUDE Daten/*.kon)\r\n(#INCLUDE ../geheim.kon)\r\n(#INCLUDE Daten/fehlt.kon)\r\n"
            "(#INCLUDE Struktur.kon)\r\nUnsinn ohne Gleichheitszeichen\r\n"));
    auto l = lauf();
    ASSERT_TRUE(l.Importieren(struktur));
    const QString p = l.protokoll;
    EXPECT_LT(p.indexOf(QStringLiteral("Kennung = A")), p.indexOf(QStringLiteral("Kennung = B"))) << p.toStdString();
    EXPECT_FALSE(p.contains(QStringLiteral("Kennung = G")));
    // Checked with `ASSERT` because the following lines index the list. The four entries come in
    // the order of the lines in the file, 3 to 6, which also proves that an error on one line does
    // not stop the next from being read.
    ASSERT_EQ(l.fehler.size(), 4) << l.fehler.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(l.fehler[0],
        QStringLiteral("Struktur.kon, Zeile 3: Der Pfad verlässt mit \"..\" das Verzeichnis: ../geheim.kon"));
    EXPECT_EQ(l.fehler[1], QStringLiteral("Struktur.kon, Zeile 4: Datei nicht vorhanden: Daten/fehlt.kon"));
    EXPECT_EQ(l.fehler[2], QStringLiteral("Struktur.kon, Zeile 5: Die Datei bindet sich selbst ein: Struktur.kon"));
    EXPECT_EQ(l.fehler[3], QStringLiteral("Struktur.kon, Zeile 6: Ungültige Zeile: Unsinn ohne Gleichheitszeichen"));
    // Only the two files matched by the wildcard wrote an object. The sum is used because created
    // and changed count alike here.
    EXPECT_EQ(l.angelegt + l.geändert, 2);
}

// A file whose read fails part way (the memory of this process read from its start fails with an
// I/O error, as a disk or a network share may) is an error, not an empty file imported.
TEST_F(ObjektImport, LesefehlerIstEinFehler)
{
    const QString kaputt = m_ordner.filePath(QStringLiteral("kaputt.kon"));
    // The link gives the source a normal file name inside the test folder. Opening it succeeds and
    // only the read fails, so the error has to be noticed while reading. This relies on the Linux
    // `/proc` file system.
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), kaputt));
    auto l = lauf();
    l.Importieren(kaputt);
    // The entry carries the display name and the system's error text but no line number, as the
    // failure belongs to no line.
    EXPECT_EQ(l.fehler, QStringList {QStringLiteral("kaputt.kon: Eingabe-/Ausgabefehler")});
    EXPECT_EQ(l.angelegt + l.geändert, 0);
}

/// A server object that hands every call on and notes the options each `Import` receives.
class ImportMithörer final : public platform::automation::Object
{
public:
    // `optionen` is not owned: the list belongs to the test and must outlive every object the run
    // creates through its factory. The wrapped object is shared and lives at least as long as the
    // wrapper.
    ImportMithörer(ObjectRef ziel, QList<QStringList>* optionen)
        : m_ziel(std::move(ziel))
        , m_optionen(optionen)
    { }
    QString typeName() const override { return m_ziel->typeName(); }
    void invoke(const QString& member, platform::automation::InvokeKind kind, platform::automation::Args& args) override
    {
        // Both names go through `memberKey`, so the comparison follows the automation layer's own
        // notion of equal member names. The options are the second positional argument; a call
        // without an array there is passed on without a note.
        if (platform::automation::memberKey(member) == platform::automation::memberKey(QStringLiteral("Import"))
            && args.positional.size() >= 2 && args.positional[1].isArray()) {
            QStringList o;
            const SafeArray& a = args.positional[1].asArray();
            for (qint32 i = a.lowerBound(); i <= a.upperBound(); ++i)
                o << platform::automation::toText(a.at(i));
            m_optionen->push_back(o);
        }
        // Runs for every member, `Import` included, with the same `args`. Results and errors of
        // the real object therefore reach the run as if the wrapper were not there.
        m_ziel->invoke(member, kind, args);
    }

private:
    ObjectRef m_ziel;
    QList<QStringList>* m_optionen;
};

// The include climbs with ".." from "Daten/Unter" back to "Daten", which still lies in the folder
// of "Start.kon", so it must be accepted. The same file places its option line after the include,
// which shows from which point an option counts.
TEST_F(ObjektImport, OptionenUndEinbindungenMitPunktPunktImEigenenVerzeichnis)
{
    datei(QStringLiteral("import/Daten/Unter/c.kon"), QStringLiteral("[Verfahren]\r\nKennung=C\r\n"));
    const QString start = datei(QStringLiteral("import/Start.kon"),
        QStringLiteral("(#INCLUDE Daten/Unter/../Unter/c.kon)\r\n(#OPTION NONF)\r\n[Verfahren]\r\nKennung=D\r\n"));
    QList<QStringList> gesehen;
    // Every server object the run creates is wrapped, and all wrappers write into the same
    // `gesehen`, so the list shows the `Import` calls of the whole run in their order.
    objekttransfer::ImportLauf l(
        [&](const QString& klasse) { return std::make_shared<ImportMithörer>(objekt(klasse), &gesehen); });
    l.aufrufOptionen = {QStringLiteral("TEST")};
    ASSERT_TRUE(l.Importieren(start));
    EXPECT_TRUE(l.fehler.isEmpty()) << l.fehler.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(l.protokoll.contains(QStringLiteral("Kennung = C"))) << l.protokoll.toStdString();
    // The caller's words reach every import; the file's "NONF" joins them from its line on.
    ASSERT_EQ(gesehen.size(), 2);
    // "c.kon" was included before the option line was read, so its object gets "TEST" alone.
    // Object D follows that line and gets "TEST" and "NONF".
    EXPECT_EQ(gesehen[0], QStringList {QStringLiteral("TEST")});
    EXPECT_EQ(gesehen[1], (QStringList {QStringLiteral("TEST"), QStringLiteral("NONF")}));
}

TEST_F(ObjektImport, GruppeMitAbschluss)
{
    // The first pass stops at the first sub-block meant for every object; the closing pass
    // brings all lines, a created object's ".ADDIFNEW=" lines as plain ones.
    datei(QStringLiteral("g/a.kon"),
        QStringLiteral("[Verfahren]\r\nKennung=GA\r\n<Teil>\r\nBezeichnung.ADDIFNEW=neu\r\nName=N\r\n"));
    const QString gruppe = datei(QStringLiteral("g/Gruppe.kon"), QStringLiteral("(#GRUPPE#)\r\n(#INCLUDE a.kon)\r\n"));
    std::vector<objekttransfer::ImportLauf::DateiEintrag> dateien;
    auto l = lauf();
    l.dateiBeendet = [&](const objekttransfer::ImportLauf::DateiEintrag& e) { dateien.push_back(e); };
    ASSERT_TRUE(l.Importieren(gruppe));
    EXPECT_TRUE(l.fehler.isEmpty()) << l.fehler.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(l.protokoll.contains(QStringLiteral(") abgeschlossen"))) << l.protokoll.toStdString();
    QSqlQuery q = platform::server::Server::instanz().db().ausführen(
        QStringLiteral("SELECT \"Bezeichnung\", \"Name\" FROM \"Verfahren\" WHERE \"Kennung\" = 'GA'"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("neu"));
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("N"));
    // An included file ends before the file that includes it: index 0 is "a.kon" and index 1 is
    // "Gruppe.kon". The single created object comes from "a.kon" but also counts for the group
    // file, as counters of includes are added to it.
    ASSERT_EQ(dateien.size(), 2U);
    EXPECT_EQ(dateien[1].angelegt, 1);
    EXPECT_TRUE(dateien[1].sammelDatei);
    EXPECT_FALSE(dateien[0].sammelDatei);
}

// "a.kon" is imported by the first pass before the second include fails. `Importieren` still
// returns true, since files were read; the failure shows in the file's entry and in `fehler`.
TEST_F(ObjektImport, GruppeMitFehlenderDateiScheitertOhneAbschluss)
{
    datei(QStringLiteral("gf/a.kon"),
        QStringLiteral("[Verfahren]\r\nKennung=GF\r\n<Teil>\r\nBezeichnung.ADDIFNEW=neu\r\n"));
    const QString gruppe = datei(
        QStringLiteral("gf/Gruppe.kon"), QStringLiteral("(#GRUPPE#)\r\n(#INCLUDE a.kon)\r\n(#INCLUDE fehlt.kon)\r\n"));
    std::vector<objekttransfer::ImportLauf::DateiEintrag> dateien;
    auto l = lauf();
    l.dateiBeendet = [&](const objekttransfer::ImportLauf::DateiEintrag& e) { dateien.push_back(e); };
    ASSERT_TRUE(l.Importieren(gruppe));
    // The group file fails with the missing file and the file that includes it.
    ASSERT_FALSE(dateien.empty());
    EXPECT_TRUE(dateien.back().pfad.endsWith(QStringLiteral("Gruppe.kon")));
    EXPECT_TRUE(dateien.back().fehlgeschlagen);
    ASSERT_FALSE(l.fehler.isEmpty());
    const QString f = l.fehler.back();
    EXPECT_TRUE(f.startsWith(QStringLiteral("Gruppe.kon: Fehler -90000: "))) << f.toStdString();
    EXPECT_TRUE(
        f.endsWith(QStringLiteral("\r\nVerzeichnis: fehlt.kon\r\nQuelle: Gruppe.kon\r\nHinweis: Beim Import mit "
                                  "Abhschluss muss der Import vollständig sein!")))
        << f.toStdString();
    // The first pass's object stays as it left it: no closing pass.
    EXPECT_FALSE(l.protokoll.contains(QStringLiteral("abgeschlossen"))) << l.protokoll.toStdString();
    // `COALESCE` turns a null column into an empty text, so the query distinguishes an existing
    // record with an unset field from no record at all, which `next` reports.
    QSqlQuery q = platform::server::Server::instanz().db().ausführen(
        QStringLiteral("SELECT COALESCE(\"Bezeichnung\", '') FROM \"Verfahren\" WHERE \"Kennung\" = 'GF'"));
    ASSERT_TRUE(q.next());
    EXPECT_NE(q.value(0).toString(), QStringLiteral("neu"));
}

// The failing include stands in "sub.kon" and not in the group file itself. The error therefore
// ends "sub.kon" only: its object N1 drops out of the closing pass, while the group file continues
// with "c.kon" and still closes N2.
TEST_F(ObjektImport, FehlerEinerDateiInDerGruppeVerwirftIhrenAbschluss)
{
    datei(QStringLiteral("gn/sub.kon"),
        QStringLiteral("[Verfahren]\r\nKennung=N1\r\n<Teil>\r\nBezeichnung.ADDIFNEW=neu\r\n(#INCLUDE fehlt.kon)\r\n"));
    datei(QStringLiteral("gn/c.kon"),
        QStringLiteral("[Verfahren]\r\nKennung=N2\r\n<Teil>\r\nBezeichnung.ADDIFNEW=neu\r\n"));
    const QString gruppe = datei(
        QStringLiteral("gn/Gruppe.kon"), QStringLiteral("(#GRUPPE#)\r\n(#INCLUDE sub.kon)\r\n(#INCLUDE c.kon)\r\n"));
    std::vector<objekttransfer::ImportLauf::DateiEintrag> dateien;
    auto l = lauf();
    l.dateiBeendet = [&](const objekttransfer::ImportLauf::DateiEintrag& e) { dateien.push_back(e); };
    ASSERT_TRUE(l.Importieren(gruppe));
    std::map<QString, bool> fehlgeschlagen;
    // Files are found by name because their order is not the point here. `fileName` strips the
    // temporary folder from the path.
    for (const auto& e : dateien)
        fehlgeschlagen[QFileInfo(e.pfad).fileName()] = e.fehlgeschlagen;
    EXPECT_TRUE(fehlgeschlagen[QStringLiteral("sub.kon")]);
    EXPECT_FALSE(fehlgeschlagen[QStringLiteral("Gruppe.kon")]);
    const auto bezeichnung = [](const char* kennung) {
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(
            QStringLiteral("SELECT COALESCE(\"Bezeichnung\", '') FROM \"Verfahren\" WHERE \"Kennung\" = ?"),
            {QString::fromUtf8(kennung)});
        // A record that does not exist gives "<fehlt>", so the empty value expected for N1 also
        // proves that the first pass did create it.
        return q.next() ? q.value(0).toString() : QStringLiteral("<fehlt>");
    };
    // The failed file's object stays as the first pass left it; the later file's is closed.
    EXPECT_EQ(bezeichnung("N1"), QString());
    EXPECT_EQ(bezeichnung("N2"), QStringLiteral("neu"));
}

TEST_F(ObjektImport, BereitsImportierteDateiEinerGruppeNurImAbschluss)
{
    // A first run writes the object of the group file.
    const QString gruppe = datei(QStringLiteral("gb/Gruppe.kon"),
        QStringLiteral("( $Rev: 5 $ )\r\n(#GRUPPE#)\r\n[Verfahren]\r\nKennung=GB\r\nName=Alt\r\n"));
    {
        // The block destroys the first run before the second starts. It sets no
        // `revisionImportiert`, so the object is created in the normal way and gives the later run
        // something to find.
        auto l = lauf();
        ASSERT_TRUE(l.Importieren(gruppe));
        ASSERT_EQ(l.angelegt, 1);
    }
    // Reads the database at every call. That lets the second run's callback record what was stored
    // at the end of each file.
    const auto name = [] {
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(
            QStringLiteral("SELECT \"Name\" FROM \"Verfahren\" WHERE \"Kennung\" = 'GB'"));
        return q.next() ? q.value(0).toString() : QString();
    };
    ASSERT_EQ(name(), QStringLiteral("Alt"));
    // Its revision was imported, a new file joined it: its object is written by the closing
    // pass only, found by its identification values; the new file's object is created.
    datei(QStringLiteral("gb/b.kon"), QStringLiteral("[Verfahren]\r\nKennung=GC\r\n"));
    datei(QStringLiteral("gb/Gruppe.kon"),
        QStringLiteral("( $Rev: 5 $ )\r\n(#GRUPPE#)\r\n[Verfahren]\r\nKennung=GB\r\nName=Neu\r\n(#INCLUDE b.kon)\r\n"));
    std::vector<objekttransfer::ImportLauf::DateiEintrag> dateien;
    QStringList erstePassage;
    auto l = lauf();
    // Answers true for the group file at revision "5" only. The content has changed while the
    // revision line has not, so the run must treat the file itself as imported and still follow
    // its include.
    l.revisionImportiert = [](const QString& pfad, const QString& revision) {
        return pfad.endsWith(QStringLiteral("Gruppe.kon")) && revision == QStringLiteral("5");
    };
    l.dateiBeendet = [&](const objekttransfer::ImportLauf::DateiEintrag& e) {
        dateien.push_back(e);
        erstePassage << name();
    };
    ASSERT_TRUE(l.Importieren(gruppe));
    EXPECT_TRUE(l.fehler.isEmpty()) << l.fehler.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(dateien.size(), 2U);
    // Index 0 was taken when "b.kon" ended, while the group file was still being read and before
    // its closing pass. The old value proves that the object was not written on the way there.
    EXPECT_EQ(erstePassage.value(0), QStringLiteral("Alt")) << "the first pass leaves the object unwritten";
    EXPECT_EQ(name(), QStringLiteral("Neu"));
    EXPECT_TRUE(l.protokoll.contains(QStringLiteral("Verfahren (Kennung=")));
    EXPECT_TRUE(l.protokoll.contains(QStringLiteral("GB') abgeschlossen"))) << l.protokoll.toStdString();
    EXPECT_TRUE(dateien[1].bereitsImportiert);
    EXPECT_FALSE(dateien[0].bereitsImportiert);
    // The one created object is GC from "b.kon". Writing GB in the closing pass raises neither
    // counter.
    EXPECT_EQ(l.angelegt, 1);
    EXPECT_EQ(l.geändert, 0);
    // Outside a group such a file's objects are skipped.
    const QString einzeln
        = datei(QStringLiteral("gb/e.kon"), QStringLiteral("( $Rev: 2 $ )\r\n[Verfahren]\r\nKennung=GE\r\n"));
    auto e = lauf();
    e.revisionImportiert = [](const QString&, const QString&) { return true; };
    ASSERT_TRUE(e.Importieren(einzeln));
    EXPECT_EQ(e.gelesen + e.angelegt + e.geändert, 0);
}

TEST_F(ObjektImport, SammeldateiBeginntEineSekundeVorIhrenDateien)
{
    datei(QStringLiteral("s1/a.kon"), QStringLiteral("[Verfahren]\r\nKennung=S1\r\n"));
    const QString sammel = datei(QStringLiteral("s1/s.kon"), QStringLiteral("(#INCLUDE a.kon)\r\n"));
    const QDateTime basis(QDate(2026, 12, 17), QTime(8, 0, 0));
    int schritte = 0;
    auto l = lauf();
    // The clock moves 250 ms at every question: the first answer is 08:00:00.000, the second
    // 08:00:00.250. The test thus controls how far time has moved without depending on the real
    // clock.
    l.jetzt = [&] { return basis.addMSecs(250 * schritte++); };
    std::vector<objekttransfer::ImportLauf::DateiEintrag> dateien;
    l.dateiBeendet = [&](const objekttransfer::ImportLauf::DateiEintrag& e) { dateien.push_back(e); };
    ASSERT_TRUE(l.Importieren(sammel));
    ASSERT_EQ(dateien.size(), 2U);
    // The run's start, then the collective file's at 08:00:00.250, moved one second on; its
    // file begins once the clock has passed that.
    EXPECT_EQ(dateien[1].start, basis.addMSecs(1250));
    EXPECT_GT(dateien[0].start, dateien[1].start);
}

TEST_F(ObjektImport, FehlerAusserhalbDerDateienBeendenDenLauf)
{
    const QString pfad = datei(QStringLiteral("x.exp"), QStringLiteral("[Verfahren]\r\nKennung=X1\r\n"));
    auto l = lauf();
    // The callback runs outside the handling of a single file, so its error is not entered in
    // `fehler` but ends the whole run.
    l.dateiBeendet = [](const objekttransfer::ImportLauf::DateiEintrag&) {
        throw AutomationError(-2147217900, QStringLiteral("Protokoll nicht schreibbar"));
    };
    try {
        l.Importieren(pfad);
        FAIL() << "no error";
    } catch (const AutomationError& e) {
        // The number -2147217900 of the original error is replaced by -90000; only its description
        // survives, at the end of the new text.
        EXPECT_EQ(e.number(), -90000);
        EXPECT_EQ(e.description().toStdString(),
            ("Service Import : Fehler beim Import der Datei " + pfad + ": Protokoll nicht schreibbar").toStdString());
    }
}

/// The protocol of a run, line for line, and the progress it reports.
TEST_F(ObjektImport, ProtokollUndFortschritt)
{
    const QString ordner = m_ordner.filePath(QStringLiteral("p"));
    struct Fall
    {
        const char* name;
        std::vector<std::pair<const char*, const char*>> dateien; ///< the first is imported
        /// The protocol between its head and its end; "{O}" is the folder, "{Kennung}" the
        /// number of the record of that Kennung.
        const char* rumpf;
        int gelesen, geändert, angelegt;
        // Percent and text of each report in order. In these cases a file's last object is
        // reported at half of its share: 50 for a single file, 25 and 75 for two files sharing 0
        // to 50 and 50 to 100. In "neu" the first object comes at 38, which fits 38 of 50
        // characters read: 76 percent, halved.
        std::vector<std::pair<double, const char*>> fortschritt;
    };
    // The cases share one database and depend on their order: "geändert" finds P1 only because
    // "neu" created it. A new case must use a Kennung of its own unless it means to change an
    // earlier record.
    const std::vector<Fall> fälle {
        {"neu",
            {{"p.exp", "[Verfahren]\r\nKennung=P1\r\n[Verfahren]\r\nKennung=P2\r\n"}},
            "0. Verfahren : neu angelegt, Kennung = P1 (Nummer = {P1})\r\n"
            "0. Verfahren : neu angelegt, Kennung = P2 (Nummer = {P2})\r\n",
            2,
            0,
            2,
            {{38, "p.exp"}, {50, "p.exp"}}},
        {"geändert",
            {{"q.exp", "[Verfahren]\r\nKennung=P1\r\nName=Q\r\n"}},
            "0. Verfahren : geändert    , Kennung = P1 (Nummer = {P1})\r\n",
            1,
            1,
            0,
            {{50, "q.exp"}}},
        {"Gruppe mit Abschluss",
            {{"Gruppe.kon", "(#GRUPPE#)\r\n(#INCLUDE a.kon)\r\n"},
                {"a.kon", "[Verfahren]\r\nKennung=GA\r\n<Teil>\r\nBezeichnung.ADDIFNEW=neu\r\n"}},
            "  (Importieren der Datei {O}/a.kon)\r\n"
            "0. Verfahren : neu angelegt, Kennung = GA (Nummer = {GA})\r\n"
            "Verfahren (Nummer = {GA}) abgeschlossen\r\n",
            1,
            0,
            1,
            {{50, "a.kon"}, {50, "Gruppe.kon (Abschluss)"}}},
        {"Platzhalter ohne Verzeichnis",
            {{"s.kon", "(#INCLUDE fehlt/*.kon)\r\n"}},
            "  (Importieren der Datei {O}/fehlt/*.kon)\r\n"
            "\r\n    *.kon\r\n    Hinweis: Verzeichnis nicht vorhanden!\r\n\r\n",
            0,
            0,
            0,
            {}},
        {"Platzhalter in Namensfolge",
            {{"w.kon", "(#INCLUDE d/*.kon)\r\n"},
                {"d/b.kon", "[Verfahren]\r\nKennung=WB\r\n"},
                {"d/A.kon", "[Verfahren]\r\nKennung=WA\r\n"}},
            "  (Importieren der Datei {O}/d/*.kon)\r\n"
            "0. Verfahren : neu angelegt, Kennung = WA (Nummer = {WA})\r\n"
            "0. Verfahren : neu angelegt, Kennung = WB (Nummer = {WB})\r\n",
            2,
            0,
            2,
            {{0, "*.kon (Laden)"}, {25, "A.kon"}, {75, "b.kon"}}},
    };
    // A fixed clock makes the start and end times in the protocol predictable; both read 08:05:01.
    const QDateTime uhr(QDate(2026, 12, 17), QTime(8, 5, 1));
    for (const Fall& f : fälle) {
        // The files of the previous case are removed, since a wildcard or include could otherwise
        // pick them up. The database keeps its records.
        QDir(ordner).removeRecursively();
        for (const auto& [name, inhalt] : f.dateien)
            datei(QStringLiteral("p/") + QString::fromUtf8(name), QString::fromUtf8(inhalt));
        const QString pfad = ordner + QLatin1Char('/') + QString::fromUtf8(f.dateien.front().first);
        auto l = lauf();
        l.jetzt = [uhr] { return uhr; };
        std::vector<std::pair<double, QString>> fortschritt;
        l.fortschritt = [&](double p, const QString& t) { fortschritt.emplace_back(p, t); };
        std::vector<int> zähler;
        l.zähler = [&](int g, int ü, int n) { zähler = {g, ü, n}; };
        ASSERT_TRUE(l.Importieren(pfad)) << f.name;
        QString rumpf = QString::fromUtf8(f.rumpf).replace(QStringLiteral("{O}"), ordner);
        // The server assigns the numbers, so they are looked up after the run and put into the
        // expected text. A Kennung without a record yet leaves its placeholder untouched, which
        // does no harm because that case's text does not contain it.
        for (const char* k : {"P1", "P2", "GA", "WA", "WB"}) {
            QSqlQuery q = platform::server::Server::instanz().db().ausführen(
                QStringLiteral("SELECT \"Nummer\" FROM \"Verfahren\" WHERE \"Kennung\" = ?"), {QString::fromUtf8(k)});
            if (q.next())
                rumpf.replace(QLatin1Char('{') + QString::fromUtf8(k) + QLatin1Char('}'), q.value(0).toString());
        }
        const QString n = QString::number(f.gelesen);
        EXPECT_EQ(l.protokoll.toStdString(),
            (QStringLiteral("Protokoll der Import-Funktion vom 17.12.2026\r\nEinlesen der Datei ") + pfad
                + QStringLiteral("\r\nVerarbeitung gestartet um 08:05:01\r\n  --- Start der Importfunktion ---\r\n\r\n")
                + rumpf + QStringLiteral("\r\n  --- Ende der Importfunktion ---08:05:01\r\n\r\ngelesene Importsätze :")
                + n + QStringLiteral("\r\ngeänderte Sätze :") + QString::number(f.geändert)
                + QStringLiteral("\r\nneu angelegte   :") + QString::number(f.angelegt) + QStringLiteral("\r\n"))
                .toStdString())
            << f.name;
        EXPECT_EQ(zähler, (std::vector<int> {f.gelesen, f.geändert, f.angelegt})) << f.name;
        // The lengths must agree before the loop, which indexes both lists with the same `i`.
        ASSERT_EQ(fortschritt.size(), f.fortschritt.size()) << f.name;
        for (size_t i = 0; i < fortschritt.size(); ++i) {
            EXPECT_DOUBLE_EQ(fortschritt[i].first, f.fortschritt[i].first) << f.name << i;
            EXPECT_EQ(fortschritt[i].second.toStdString(), f.fortschritt[i].second) << f.name << i;
        }
    }
}

TEST(Geheimnisse, PasswortSpaltenNachIhremNamen)
{
    using platform::server::Spalte;
    // The password word closes each of these names, whatever its upper or lower case. In the names
    // below that must not count, such as "KennwortGültigBis", it stands at the beginning or is
    // absent.
    for (const char* name : {"Kennwort", "SmtpPasswort", "imapPassword", "FtpKENNWORT"})
        EXPECT_TRUE(platform::server::istGeheim(Spalte {QString::fromUtf8(name)})) << name;
    for (const char* name : {"KennwortGültigBis", "Kennung", "PasswortRegel"})
        EXPECT_FALSE(platform::server::istGeheim(Spalte {QString::fromUtf8(name)})) << name;
    Spalte hash {QStringLiteral("KennwortHash")};
    // "KennwortHash" does not end in a password word; the column's `geschützt` flag marks it as
    // secret.
    hash.geschützt = true;
    EXPECT_TRUE(platform::server::istGeheim(hash));
}

TEST_F(ObjektImport, GeheimnisseReisenNichtUndBleibenErhalten)
{
    QStringList benutzer;
    exportieren(QStringLiteral("Benutzer"), &benutzer);
    const QString alles = benutzer.join(QLatin1Char('\n'));
    EXPECT_FALSE(alles.contains(QStringLiteral("KennwortHash")));
    EXPECT_TRUE(alles.contains(QStringLiteral("KennwortGültigBis=")));
    // Reads the stored hash directly from the table, as the export does not contain it.
    auto hash = [] {
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(
            QStringLiteral("SELECT \"KennwortHash\" FROM \"Benutzer\" WHERE \"Kennung\" = ?"),
            {QStringLiteral("WARTUNG")});
        return q.next() ? q.value(0).toString() : QString();
    };
    const QString vorher = hash();
    ASSERT_FALSE(vorher.isEmpty());
    // Password lines that carry nothing are handed on unchanged and change nothing.
    for (const char* wert : {"", "********"}) {
        // The file also changes the name, so the import really writes the record. An unchanged
        // hash then shows that the password line was without effect, not that nothing was written.
        const QString pfad = datei(QStringLiteral("b.exp"),
            QStringLiteral("[Benutzer]\r\nKennung=WARTUNG\r\nName=Wartung neu\r\nKennwort=") + QString::fromUtf8(wert)
                + QStringLiteral("\r\n"));
        auto l = lauf();
        ASSERT_TRUE(l.Importieren(pfad));
        EXPECT_TRUE(l.fehler.isEmpty()) << l.fehler.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(l.geändert, 1);
        EXPECT_EQ(hash(), vorher) << wert;
    }
    EXPECT_EQ(platform::automation::toText(platform::automation::callMethod(objekt(QStringLiteral("Benutzer")),
                  QStringLiteral("FeldLesen"),
                  {Variant(QStringLiteral("Name")), Variant(QStringLiteral("WHERE Kennung = 'WARTUNG'"))})),
        QStringLiteral("Wartung neu"));
}

TEST_F(ObjektImport, OhneAenderungsrechtWirdNichtsImportiert)
{
    // Replaces the ADMIN session from `SetUp` by one of SACHBEARBEITER on a new database folder.
    // The run's factory uses the new session, so the server itself refuses the change.
    starten(QStringLiteral("c"), QStringLiteral("SACHBEARBEITER"));
    const QString pfad = datei(QStringLiteral("t.exp"), QStringLiteral("[Verfahren]\r\nKennung=Neu\r\n"));
    auto l = lauf();
    l.Importieren(pfad);
    ASSERT_EQ(l.fehler.size(), 1);
    EXPECT_TRUE(l.fehler[0].contains(QStringLiteral("Keine Berechtigung"))) << l.fehler[0].toStdString();
    EXPECT_EQ(l.angelegt, 0);
}

} // namespace

namespace
{

/// A server object whose every member answers as set: `Import` fails, `NummernkreisReparieren`
/// always reports a repair.
class Attrappe final : public platform::automation::Object
{
public:
    QString typeName() const override { return QStringLiteral("Attrappe"); }
    void invoke(const QString& member, platform::automation::InvokeKind, platform::automation::Args& args) override
    {
        // The call is noted before anything can throw, so failed `Import` calls are counted as
        // well.
        aufrufe << member;
        if (member == QLatin1String("Import"))
            throw AutomationError(-90000, QStringLiteral("Doppelter Schlüssel"));
        // `EOF` true means that no record is found. `NummernkreisReparieren` true reports a repair
        // each time, so only the run's own limit can end the repetition.
        if (member == QLatin1String("EOF") || member == QLatin1String("NummernkreisReparieren"))
            args.result = Variant(true);
        else if (member == QLatin1String("ObjektIdentifikationsFelder") || member == QLatin1String("ObjektKriterien"))
            args.result = Variant(SafeArray(0, 0));
    }
    QStringList aufrufe;
};

/// A server object with identification fields of every list and date type, noting the
/// conditions it is opened with; it finds nothing.
class Kriterien final : public platform::automation::Object
{
public:
    QString typeName() const override { return QStringLiteral("Kriterien"); }
    void invoke(const QString& member, platform::automation::InvokeKind, platform::automation::Args& args) override
    {
        // Builds one list item as a pair of code and display text, the form in which a field's
        // list is handed over.
        const auto paar = [](Variant code, const char* t) {
            return Variant(SafeArray::of({std::move(code), Variant(QString::fromUtf8(t))}));
        };
        if (member == QLatin1String("OpenRecordSet"))
            bedingungen << platform::automation::toText(args.positional.at(0));
        else if (member == QLatin1String("EOF"))
            args.result = Variant(true);
        else if (member == QLatin1String("ObjektIdentifikationsFelder"))
            args.result = Variant(SafeArray::of(
                {Variant::null(), Variant("Tag"), Variant("Art"), Variant("Stufe"), Variant("Kurz"), Variant("Rest")}));
        else if (member == QLatin1String("ObjektKriterien"))
            args.result = Variant(SafeArray::of(
                {Variant(SafeArray::of(
                     {Variant("TAG"), Variant("art"), Variant("Stufe"), Variant("Kurz"), Variant("Rest")})),
                    Variant(SafeArray::of({Variant("Date"),
                        Variant("ListeString"),
                        Variant("ListeLong"),
                        Variant("ListeByte"),
                        Variant("ListeLong")})),
                    Variant(SafeArray::of({Variant(),
                        Variant(SafeArray::of({paar(Variant("S"), "Stationär;1"), paar(Variant("A"), "Ambulant")}, 1)),
                        Variant(SafeArray::of({paar(Variant(1), "Eins"), paar(Variant(2), "Zwei;2")}, 1)),
                        Variant(SafeArray::of({paar(Variant(3), "Drei;x")}, 1)),
                        Variant(SafeArray::of({paar(Variant(4), "Vier")}, 1))})),
                    Variant(SafeArray(0, 4))}));
    }
    QStringList bedingungen;
};

TEST(ImportIdentifikation, DatumUndListenNachIhrenKriterien)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("k.exp"));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Kriterien]\r\nTag=17.12.2026\r\nArt=stationär\r\nStufe=ZWEI; egal\r\nKurz=drei;x\r\nRest=12\r\n"
            "[Kriterien]\r\nTag=01.02.2025\r\nArt=Teil\r\nStufe=5;x\r\nKurz=Drei\r\nRest=keins\r\n");
    f.close();
    auto o = std::make_shared<Kriterien>();
    // Each call returns the same object, so the conditions of both records collect in one list.
    objekttransfer::ImportLauf lauf([o](const QString&) { return o; });
    lauf.Importieren(pfad);
    namespace D = framework::dialog::kalVORITesDialog;
    ASSERT_EQ(o->bedingungen.size(), 2);
    // A list value names its item by the text up to ";" and gives the item's code; a ListeLong
    // value counts up to its own ";", a ListeByte value whole. No item: the value itself.
    EXPECT_EQ(o->bedingungen[0].toStdString(),
        ("Tag=" + D::SQLDatum(QDateTime(QDate(2026, 12, 17), QTime(0, 0)))
            + " AND Art='S' AND Stufe=2 AND Kurz=0 AND Rest=12")
            .toStdString());
    // The date is read as day, month, year: 01.02.2025 is the first of February. "Teil" is no item
    // and stays as text, "5;x" is cut to 5, "Drei" now matches and gives 3, and "keins" is neither
    // item nor number and gives 0.
    EXPECT_EQ(o->bedingungen[1].toStdString(),
        ("Tag=" + D::SQLDatum(QDateTime(QDate(2025, 2, 1), QTime(0, 0)))
            + " AND Art='Teil' AND Stufe=5 AND Kurz=3 AND Rest=0")
            .toStdString());
}

TEST(ImportWiederholung, NachNummernkreisReparaturBegrenzt)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("n.exp"));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Nachricht]\r\nBetreff=x\r\n");
    f.close();
    auto attrappe = std::make_shared<Attrappe>();
    objekttransfer::ImportLauf lauf([attrappe](const QString&) { return attrappe; });
    ASSERT_TRUE(lauf.Importieren(pfad));
    EXPECT_EQ(lauf.wiederholungen, objekttransfer::ImportLauf::kGrößteWiederholungen);
    // The first reading plus three repetitions make four `Import` calls; the fourth error finds
    // the limit reached and stands.
    EXPECT_EQ(attrappe->aufrufe.count(QStringLiteral("Import")), objekttransfer::ImportLauf::kGrößteWiederholungen + 1);
    // Only the final error is entered in `fehler`, and the object counts as read once although it
    // was tried four times. The protocol, in contrast, records every attempt.
    ASSERT_EQ(lauf.fehler.size(), 1);
    EXPECT_EQ(lauf.fehler[0], QStringLiteral("n.exp: Fehler -90000: Doppelter Schlüssel"));
    EXPECT_EQ(lauf.gelesen, 1);
    const QString fehler = QStringLiteral("\r\n    n.exp   Rev: \r\n    Fehler -90000: Doppelter Schlüssel\r\n\r\n");
    // Cuts out the part between the head and the end of the protocol: the first `section` takes
    // what follows the start line, the second what precedes the end line.
    const QString rumpf = lauf.protokoll.section(QStringLiteral("Start der Importfunktion ---\r\n\r\n"), 1)
                              .section(QStringLiteral("\r\n  --- Ende"), 0, 0);
    // Three times an error followed by a repair note, then a last error without one: four errors
    // and three repairs.
    EXPECT_EQ(rumpf.toStdString(),
        ((fehler + QStringLiteral("\r\n    NummernkreisReparatur wurde ausgeführt!\r\n\r\n")).repeated(3) + fehler)
            .toStdString());
}

} // namespace
