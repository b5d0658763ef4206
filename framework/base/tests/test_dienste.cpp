// SPDX-License-Identifier: GPL-3.0-or-later
// StringFunktionen, error prefixes, help, the global object cache, the key directory against a
// test double of the server, the card reader and the programs' value comparison.
#include "framework/base/fehlernummern.h"
#include "framework/base/global_objects.h"
#include "framework/base/helfer_verzeichnis_datei.h"
#include "framework/base/kartenleser.h"
#include "framework/base/schluessel.h"
#include "framework/base/string_funktionen.h"
#include "framework/base/vergleich.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/byte_text.h"
#include "platform/automation/coerce.h"
#include "platform/os/card_reader.h"
#include "platform/os/event_log.h"
#include "platform/os/paths.h"
#include "platform/os/shell_open.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace framework::base;
using namespace platform::automation;

namespace
{
// StringFunktionen

TEST(StringFunktionen, ReplaceOutsideQuotedRegions)
{
    StringFunktionen s;
    // The bracket after a gains a blank on both sides, and the second of these meets the blank
    // already there, hence two before the equals sign. The bracket between the quotes is
    // untouched.
    EXPECT_EQ(s.Replace(QStringLiteral(")"),
                  QStringLiteral(" ) "),
                  QStringLiteral("\""),
                  QString(),
                  false,
                  QStringLiteral("(a) = \"x)\"")),
        QStringLiteral("(a )  = \"x)\""));
    // RC describes the latest call: 0 after a replacement, 99 when the search text does not occur,
    // -2 when it is empty. With 99 the text comes back as it was, with -2 the result is empty.
    EXPECT_EQ(s.RC(), 0);
    EXPECT_EQ(s.Replace(QStringLiteral(":"), QStringLiteral(" "), {}, {}, false, QStringLiteral("abc")),
        QStringLiteral("abc"));
    EXPECT_EQ(s.RC(), 99);
    EXPECT_EQ(s.Replace(QString(), QStringLiteral(" "), {}, {}, false, QStringLiteral("abc")), QString());
    EXPECT_EQ(s.RC(), -2);
    // Matches at the first and the last character are replaced too.
    EXPECT_EQ(s.Replace(QStringLiteral(","), QStringLiteral(";"), {}, {}, false, QStringLiteral(",a,")),
        QStringLiteral(";a;"));
}

// Reads back the parts that the last Separate call stored in the object. They start at index 1, so
// an upper bound of 0 gives an empty list.
QStringList parts(const StringFunktionen& s)
{
    QStringList out;
    const SafeArray a = s.SeparateValues().asArray();
    for (qint32 i = 1; i <= a.upperBound(); ++i)
        out << a.at(i).asString();
    return out;
}

TEST(StringFunktionen, SeparateKeepsOrDropsEmptyParts)
{
    // One object serves all calls, which also shows that Separate replaces the earlier parts
    // instead of adding to them.
    StringFunktionen s;
    // The fourth argument decides on empty parts: true keeps the one between the two commas, false
    // drops it.
    s.Separate(QStringLiteral(","), {}, {}, true, false, QStringLiteral("a,,b"));
    EXPECT_EQ(parts(s), QStringList({QStringLiteral("a"), QString(), QStringLiteral("b")}));
    s.Separate(QStringLiteral(","), {}, {}, false, false, QStringLiteral("a,,b"));
    EXPECT_EQ(parts(s), QStringList({QStringLiteral("a"), QStringLiteral("b")}));
    // Even with false, the empty part after a trailing separator stays, so two commas here give
    // three parts.
    s.Separate(QStringLiteral(","), {}, {}, false, false, QStringLiteral("a,b,"));
    EXPECT_EQ(parts(s), QStringList({QStringLiteral("a"), QStringLiteral("b"), QString()}));
    // With false as the fifth argument the separator ignores case: X and x both split, giving 1, 2
    // and 3.
    s.Separate(QStringLiteral("x"), {}, {}, false, false, QStringLiteral("1X2x3"));
    EXPECT_EQ(parts(s).size(), 3);
    // With true the case must match. The text has no small x, so RC reports 99, as Replace does
    // without a match.
    s.Separate(QStringLiteral("x"), {}, {}, false, true, QStringLiteral("1X2"));
    EXPECT_EQ(s.RC(), 99);
}

TEST(StringFunktionen, ExamineAndCompress)
{
    StringFunktionen s;
    EXPECT_EQ(s.Examine(QStringLiteral("\""), false, Variant(SafeArray::of({Variant(QStringLiteral("\"a\"b\""))}))), 3);
    EXPECT_EQ(s.Examine(QStringLiteral("\""),
                  false,
                  Variant(SafeArray::of({Variant(QStringLiteral("a")), Variant(QStringLiteral("\""))}))),
        2);
    // The separator goes between the parts and not after the last one.
    EXPECT_EQ(s.Compress(QStringLiteral(", "),
                  false,
                  Variant(SafeArray::of({Variant(QStringLiteral("a")), Variant(QStringLiteral("b"))}))),
        QStringLiteral("a, b"));
    // True as the second argument trims the parts before they are joined, so the blanks around a
    // vanish.
    EXPECT_EQ(
        s.Compress(
            QString(), true, Variant(SafeArray::of({Variant(QStringLiteral(" a ")), Variant(QStringLiteral("b"))}))),
        QStringLiteral("ab"));
    // Bounds 0 to -1 describe an array without elements. The result is an empty text, and RC -1
    // tells it apart from parts that are empty themselves.
    EXPECT_EQ(s.Compress(QStringLiteral(", "), false, Variant(SafeArray(0, -1))), QString());
    EXPECT_EQ(s.RC(), -1);
}

// Error numbers and help

TEST(FehlerPraefix, ClassifiesNumbers)
{
    using kalVORITesFehlernummern::FehlerPräfix;
    EXPECT_EQ(FehlerPräfix(-90000), QStringLiteral("Fehler: "));
    EXPECT_EQ(FehlerPräfix(-90001), QStringLiteral("Hinweis: "));
    EXPECT_EQ(FehlerPräfix(-90009), QStringLiteral("Hinweis: "));
    // This number lies between the two hints -90001 and -90009 but is a warning, so hints are
    // single numbers and not a range.
    EXPECT_EQ(FehlerPräfix(-90003), QStringLiteral("Warnung: "));
    EXPECT_EQ(FehlerPräfix(-1), QStringLiteral("Warnung: "));
    // Zero falls on the side of the positive numbers, which are errors, while -1 is still a
    // warning.
    EXPECT_EQ(FehlerPräfix(0), QStringLiteral("Fehler: "));
    EXPECT_EQ(FehlerPräfix(5), QStringLiteral("Fehler: "));
}

TEST(Hilfe, FindsTheHelpFolderUpwardsOnce)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("A/B/Prog"));
    // The program folder lies three levels deep, and Hilfen will appear two levels above it, so
    // the search must climb through B to A.
    const QString prog = platform::os::toWindowsPath(dir.filePath(QStringLiteral("A/B/Prog")));
    HelferVerzeichnisDatei::setProgrammVerzeichnis(prog, QStringLiteral("prog"));
    // The folder once found is remembered for the whole process; without this call a path from
    // earlier code could answer.
    kalVORITesHilfe::HilfeVerzeichnisVergessen();
    QString opened;
    platform::os::setShellOpener([&](const QString& p) {
        opened = p;
        return 42;
    });
    // No Hilfen folder exists yet, which gives 3. This failure must not be remembered, because the
    // same call has to find the folder once it is created below.
    EXPECT_EQ(kalVORITesHilfe::HilfeSeiteÖffnen(), 3);
    QDir(dir.path()).mkpath(QStringLiteral("A/Hilfen/Dialoge"));
    // Set once and used by both calls that follow, so a failed opening must leave the page name in
    // place.
    kalVORITesHilfe::HilfeSeiteDialog() = QStringLiteral("Dialoge\\Protokoll verwalten.htm");
    // Found, but the page is not there.
    EXPECT_EQ(kalVORITesHilfe::HilfeSeiteÖffnen(), 2);
    // An empty file is enough, since the opener is replaced and nothing reads the page.
    QFile seite(dir.filePath(QStringLiteral("A/Hilfen/Dialoge/Protokoll verwalten.htm")));
    ASSERT_TRUE(seite.open(QIODevice::WriteOnly));
    seite.close();
    EXPECT_EQ(kalVORITesHilfe::HilfeSeiteÖffnen(), 42);
    // The opener receives a path with forward slashes although the page was named with a
    // backslash.
    EXPECT_EQ(opened, dir.filePath(QStringLiteral("A/Hilfen/Dialoge/Protokoll verwalten.htm")));
    // With the folder deleted a new search would fail. The path is still answered, with its
    // closing backslash, so it comes from memory.
    QDir(dir.filePath(QStringLiteral("A/Hilfen"))).removeRecursively();
    EXPECT_EQ(kalVORITesHilfe::HilfeVerzeichnis(),
        platform::os::toWindowsPath(dir.filePath(QStringLiteral("A/Hilfen"))) + QLatin1Char('\\'));
    // The opener refers to a local variable and the program folder is about to be deleted, so the
    // shared settings are cleared before the test ends.
    platform::os::setShellOpener({});
    HelferVerzeichnisDatei::setProgrammVerzeichnis({});
    kalVORITesHilfe::HilfeVerzeichnisVergessen();
}

TEST(Hilfe, EventLogEntry)
{
    int id = 0;
    QString text;
    platform::os::setEventLogSink([&](const QString&, int i, const QString& t) {
        id = i;
        text = t;
    });
    kalVORITesHilfe::EreignisProtokollSchreiben(QStringLiteral("Lauf fehlgeschlagen"));
    // The sink writes to local variables and must be gone before they are.
    platform::os::setEventLogSink({});
    EXPECT_EQ(id, 1001);
    EXPECT_EQ(text, QStringLiteral("Lauf fehlgeschlagen"));
}

// Key directory against a test double of the server

/// The server's class "SchluesselVerzeichnis" over an in-memory table of key directories.
class SchluesselServer : public Object
{
public:
    struct Table
    {
        qint32 position = 1, length = 0;
        QString bezeichnung;
        // Bounds 1 to 0 make an array without rows.
        Variant rows = Variant(SafeArray(1, 0));
    };
    // Static, because the factory hands out a new server object on every call; tables and counters
    // must outlive these objects to be shared and inspected. SetUp clears them.
    static inline QMap<QString, Table> tables;
    static inline int reads = 0;
    static inline int writes = 0;

    QString typeName() const override { return QStringLiteral("SchluesselVerzeichnis"); }
    void invoke(const QString& member, InvokeKind, Args& args) override
    {
        const QString m = memberKey(member);
        if (m == memberKey(QStringLiteral("OpenRecordSet"))) {
            // Takes the text between the first two single quotes of the query as the identifier:
            // from X = 'Abc' it keeps Abc.
            m_current = args.positional.at(0).asString().section(QLatin1Char('\''), 1, 1);
        } else if (m == memberKey(QStringLiteral("EOF"))) {
            // A table that is not in the map counts as a query without rows.
            args.result = Variant(!tables.contains(m_current));
        } else if (m == memberKey(QStringLiteral("SchlüsselVerzeichnisLesen"))) {
            ++reads;
            // Indexing the map creates a missing table, so a caller has to ask EOF first;
            // otherwise reading an unknown identifier would make it known.
            const Table& t = tables[m_current];
            // Results go back through the named arguments, which are changed in place, hence the
            // reference that is not const. Argument names are compared exactly, while member names
            // pass through memberKey.
            for (NamedArgument& n : args.named) {
                if (n.name == QStringLiteral("nNummer"))
                    n.value = Variant(1);
                else if (n.name == QStringLiteral("nSchlüsselPosition"))
                    n.value = Variant(t.position);
                else if (n.name == QStringLiteral("nSchlüsselLänge"))
                    n.value = Variant(t.length);
                else if (n.name == QStringLiteral("sBezeichnung"))
                    n.value = Variant(t.bezeichnung);
                else if (n.name == QStringLiteral("vSchlüsselWerte"))
                    n.value = t.rows;
            }
        } else if (m == memberKey(QStringLiteral("SchlüsselVerzeichnisSchreiben"))) {
            ++writes;
            // Here creating the entry is wanted: a new branch table comes into being with its
            // first write.
            Table& t = tables[m_current];
            // An argument that is not supplied leaves its value in the table as it was.
            for (const NamedArgument& n : args.named) {
                if (n.name == QStringLiteral("nSchlüsselPosition"))
                    t.position = toLong(n.value);
                else if (n.name == QStringLiteral("nSchlüsselLänge"))
                    t.length = toLong(n.value);
                else if (n.name == QStringLiteral("sBezeichnung"))
                    t.bezeichnung = toText(n.value);
                else if (n.name == QStringLiteral("vSchlüsselWerte"))
                    t.rows = n.value;
            }
        }
    }

private:
    // OpenRecordSet sets this, and EOF, reading and writing rely on it, so a server object must be
    // opened before any of them.
    QString m_current;
};

// Builds one table row. Element 0 is a filler, so the columns count from 1: key part, branch flag,
// first data value, two empty data values and the label at 6.
Variant row(const char* part, bool branch, const char* d1, const char* bez)
{
    return Variant(SafeArray::of({Variant::missing(),
        Variant(QString::fromUtf8(part)),
        Variant(branch),
        Variant(QString::fromUtf8(d1)),
        Variant(QString()),
        Variant(QString()),
        Variant(QString::fromUtf8(bez))}));
}

class KeyDirectory : public testing::Test
{
protected:
    void SetUp() override
    {
        SchluesselServer::tables.clear();
        // The counters are static and would otherwise carry over from the test before.
        SchluesselServer::reads = SchluesselServer::writes = 0;
        SchluesselServer::Table status;
        status.length = 2;
        status.bezeichnung = QStringLiteral("Status");
        // Element 0 is a filler again, so the upper bound equals the number of keys, 2 here.
        status.rows
            = Variant(SafeArray::of({Variant(), row("01", false, "x", "Eins"), row("02", false, "y", "Zwei")}, 0));
        SchluesselServer::tables[QStringLiteral("NachrichtStatus")] = status;
        Schluessel::setServerFabrik([](const QString&) { return std::make_shared<SchluesselServer>(); });
        // A table cached by an earlier test would answer without a read and spoil the counts.
        kalVoriTesGlobalObjects::GlobaleObjekteLeeren();
    }
    void TearDown() override
    {
        Schluessel::setServerFabrik({});
        kalVoriTesGlobalObjects::GlobaleObjekteLeeren();
    }
};

TEST_F(KeyDirectory, LoadsOnceThroughTheGlobalCache)
{
    // The new object passed in is an empty table to be loaded if the cache has no entry. The
    // second call passes another one and spells the identifier in small letters, yet must get the
    // first object back.
    const ObjectRef first
        = kalVoriTesGlobalObjects::GlobalesObjekt(Schluessel::create(), QStringLiteral("NachrichtStatus"));
    const ObjectRef second
        = kalVoriTesGlobalObjects::GlobalesObjekt(Schluessel::create(), QStringLiteral("nachrichtstatus"));
    EXPECT_EQ(first, second);
    EXPECT_EQ(SchluesselServer::reads, 1);
    // The cast is valid because the cached object is the Schluessel created above.
    auto* table = static_cast<Schluessel*>(first.get());
    // The table covers two characters, so 01XYZ is looked up as 01; the rest is ignored because
    // that row is not a branch.
    EXPECT_EQ(table->Bezeichnung(QStringLiteral("01XYZ")), QStringLiteral("Eins"));
    EXPECT_TRUE(table->Exists(QStringLiteral("02")));
    EXPECT_FALSE(table->Exists(QStringLiteral("03")));
    EXPECT_EQ(table->Daten2(QStringLiteral("03")), QString());
    EXPECT_EQ(table->AllKeys().asArray().upperBound(), 2);
    kalVoriTesGlobalObjects::GlobalesObjektEntfernen(first);
    EXPECT_FALSE(kalVoriTesGlobalObjects::GlobalesObjektVorhanden(first, QStringLiteral("NachrichtStatus")));
}

TEST_F(KeyDirectory, UnknownIdentifierGivesAnEmptyTableOutsideTheCache)
{
    auto table = Schluessel::create();
    table->setKennung(QStringLiteral("Fehlt"));
    EXPECT_FALSE(table->Exists(QStringLiteral("01")));
    EXPECT_EQ(table->AllKeys().asArray().upperBound(), 0);
    // An empty table left in the cache would go on answering for the identifier even after the
    // server had gained one.
    EXPECT_FALSE(kalVoriTesGlobalObjects::GlobalesObjektVorhanden(table, QStringLiteral("Fehlt")));
}

/// A server object whose every call fails with the same error.
class ScheiternderServer : public Object
{
public:
    QString typeName() const override { return QStringLiteral("SchluesselVerzeichnis"); }
    // Even opening the query throws, so the error arrives before the caller can learn whether the
    // table exists.
    void invoke(const QString&, InvokeKind, Args&) override
    {
        throw AutomationError(
            -90000, QStringLiteral("Die Sitzung ist abgelaufen."), QStringLiteral("kalVORITesServer"));
    }
};

/// A table the server cannot read stays empty as an unknown one does, but its error goes to the
/// event log with the table's name and the error's text; an unknown table is no error.
TEST_F(KeyDirectory, ATableTheServerCannotReadIsEmptyAndItsErrorLogged)
{
    QStringList ereignisse;
    platform::os::setEventLogSink([&ereignisse](const QString&, int, const QString& t) { ereignisse << t; });
    auto unbekannt = Schluessel::create();
    // The ordinary server is still in place here, and it reports this identifier as having no rows
    // rather than as an error.
    unbekannt->setKennung(QStringLiteral("Fehlt"));
    EXPECT_TRUE(ereignisse.isEmpty()) << ereignisse.join('\n').toStdString();

    Schluessel::setServerFabrik([](const QString&) { return std::make_shared<ScheiternderServer>(); });
    auto table = Schluessel::create();
    table->setKennung(QStringLiteral("NachrichtStatus"));
    // Removed before the lookups, so the list holds what loading alone has logged.
    platform::os::setEventLogSink({});
    EXPECT_FALSE(table->Exists(QStringLiteral("01")));
    EXPECT_EQ(table->AllKeys().asArray().upperBound(), 0);
    EXPECT_FALSE(kalVoriTesGlobalObjects::GlobalesObjektVorhanden(table, QStringLiteral("NachrichtStatus")));
    // Comparing the complete list also proves that there is exactly one entry. The error's source
    // is not part of the text.
    EXPECT_EQ(ereignisse,
        QStringList {
            QStringLiteral("Schlüsselverzeichnis NachrichtStatus: Fehler -90000: Die Sitzung ist abgelaufen.")});
}

TEST_F(KeyDirectory, StoringWritesTheTableAndCreatesBranches)
{
    auto table = Schluessel::create();
    table->setKennung(QStringLiteral("NachrichtStatus"));
    // A single assignment writes the table at once; no separate save call is needed.
    table->setBezeichnung(QStringLiteral("03"), QStringLiteral("Drei"));
    EXPECT_EQ(SchluesselServer::writes, 1);
    // Key 03 is new and becomes the third row after 01 and 02.
    EXPECT_EQ(SchluesselServer::tables[QStringLiteral("NachrichtStatus")].rows.asArray().upperBound(), 3);
    // An empty key is ignored without an error, and the write counter stays at 1.
    table->setDaten2(QString(), QStringLiteral("nichts"));
    EXPECT_EQ(SchluesselServer::writes, 1);
    // A longer key: the table covers two characters, so a branch table takes the rest.
    table->setDaten1(QStringLiteral("04AB"), QStringLiteral("v"));
    // ASSERT matters, because indexing the map below would create the missing table and hide its
    // absence.
    ASSERT_TRUE(SchluesselServer::tables.contains(QStringLiteral("NachrichtStatus04")));
    const auto& branch = SchluesselServer::tables[QStringLiteral("NachrichtStatus04")];
    // 04 uses up characters 1 and 2, so the branch starts at 3 and is two long for AB. Its
    // identifier and label are those of the parent with 04 added.
    EXPECT_EQ(branch.position, 3);
    EXPECT_EQ(branch.length, 2);
    EXPECT_EQ(branch.bezeichnung, QStringLiteral("Status 04"));
    EXPECT_EQ(table->Daten1(QStringLiteral("04AB")), QStringLiteral("v"));
    // The branch for 04 exists, but its table has no CD, so the full key counts as unknown.
    EXPECT_FALSE(table->Exists(QStringLiteral("04CD")));
}

/// `GlobalKey` loads the table only for the exact prefix "SCHLUESSEL:", and a table filled with
/// `Initialisieren` enters the global cache under its identifier like a loaded one.
TEST_F(KeyDirectory, GlobalKeyAndInitialisierenUseTheCache)
{
    auto table = Schluessel::create();
    // The prefix in small letters has no effect: the identifier stays empty and the server is not
    // asked.
    table->setGlobalKey(QStringLiteral("schluessel:NachrichtStatus"));
    EXPECT_EQ(table->Kennung(), QString());
    EXPECT_EQ(SchluesselServer::reads, 0);
    table->setGlobalKey(QStringLiteral("SCHLUESSEL:NachrichtStatus"));
    EXPECT_EQ(table->Kennung(), QStringLiteral("NachrichtStatus"));
    EXPECT_EQ(table->GlobalKey(), QStringLiteral("SCHLUESSEL:NachrichtStatus"));
    EXPECT_EQ(table->Bezeichnung(QStringLiteral("02")), QStringLiteral("Zwei"));

    auto filled = Schluessel::create();
    // The list holds the identifier, the rows, the start position and the length, in this order,
    // before its last entry.
    filled->Initialisieren(Variant(SafeArray::of({Variant(QStringLiteral("Eigen")),
        Variant(SafeArray::of({Variant(), row("7", false, "", "Sieben")}, 0)),
        Variant(1),
        Variant(1),
        Variant(QStringLiteral("d"))})));
    EXPECT_TRUE(kalVoriTesGlobalObjects::GlobalesObjektVorhanden(filled, QStringLiteral("Eigen")));
    const ObjectRef same = kalVoriTesGlobalObjects::GlobalesObjekt(Schluessel::create(), QStringLiteral("eigen"));
    EXPECT_EQ(same, ObjectRef(filled));
    // The one read belongs to NachrichtStatus; neither filling the table nor finding it in the
    // cache adds another.
    EXPECT_EQ(SchluesselServer::reads, 1);
    EXPECT_EQ(filled->Bezeichnung(QStringLiteral("7")), QStringLiteral("Sieben"));
}

TEST_F(KeyDirectory, SubKeysPlaceThePartIntoThePattern)
{
    auto table = Schluessel::create();
    // Start position 3 and length 2: the part XY belongs in characters 3 and 4 of a full key.
    table->Initialisieren(Variant(SafeArray::of({Variant(QStringLiteral("T")),
        Variant(SafeArray::of({Variant(), row("XY", false, "", "")}, 0)),
        Variant(3),
        Variant(2),
        Variant(QStringLiteral("d"))})));
    EXPECT_EQ(table->SubKeys(QStringLiteral("AB")).asArray().at(1), Variant(QStringLiteral("ABXY")));
    // A pattern shorter than the start position is padded, so two blanks stand before the part.
    EXPECT_EQ(table->SubKeys(QString()).asArray().at(1), Variant(QStringLiteral("  XY")));
    // Just characters 3 and 4 are overwritten: CD gives way to XY, while AB and EF stay.
    EXPECT_EQ(table->SubKeys(QStringLiteral("ABCDEF")).asArray().at(1), Variant(QStringLiteral("ABXYEF")));
}

/// A key of two parts resolves through a branch whose table the server holds: the lookup asks
/// the branch table, an unknown second part answers nothing, a branch without any table counts
/// as found, and the full keys of the branch are its part followed by each key of its table.
TEST_F(KeyDirectory, ABranchResolvesTheKeyThroughItsTable)
{
    SchluesselServer::Table& status = SchluesselServer::tables[QStringLiteral("NachrichtStatus")];
    // Three kinds of row: 01 is a plain key, 05 a branch whose first data value names its table,
    // and 06 a branch that names none.
    status.rows = Variant(SafeArray::of(
        {Variant(), row("01", false, "x", "Eins"), row("05", true, "Teil05", ""), row("06", true, "", "")}, 0));
    SchluesselServer::Table teil;
    // The table starts at character 3 and is one long, so in 05B the parent matches 05 and this
    // table gets B.
    teil.position = 3;
    teil.length = 1;
    teil.rows = Variant(SafeArray::of({Variant(), row("A", false, "a", "Fünf A"), row("B", false, "b", "Fünf B")}, 0));
    SchluesselServer::tables[QStringLiteral("Teil05")] = teil;

    auto table = Schluessel::create();
    table->setKennung(QStringLiteral("NachrichtStatus"));
    EXPECT_EQ(table->Bezeichnung(QStringLiteral("05B")), QStringLiteral("Fünf B"));
    EXPECT_EQ(table->Daten1(QStringLiteral("05A")), QStringLiteral("a"));
    EXPECT_FALSE(table->Exists(QStringLiteral("05C")));
    EXPECT_TRUE(table->Exists(QStringLiteral("06")));
    // The key counts as found although there is no data behind it, so Exists being true does not
    // promise a value.
    EXPECT_TRUE(table->Daten(QStringLiteral("06")).isEmpty());
    const SafeArray keys = table->AllKeys().asArray();
    QStringList all;
    for (qint32 i = 1; i <= keys.upperBound(); ++i)
        all << keys.at(i).asString();
    // Three rows give four keys: 05 is replaced by 05A and 05B in its place, while 06 has no table
    // to expand and stays as it is.
    EXPECT_EQ(
        all, (QStringList {QStringLiteral("01"), QStringLiteral("05A"), QStringLiteral("05B"), QStringLiteral("06")}));
}

// Card reader

class CardStandIn : public platform::os::CardReader
{
public:
    explicit CardStandIn(int status, QByteArray record = {})
        : m_status(status)
        , m_record(std::move(record))
    { }
    // Checks the port and both numbers on each call, then fills the two output arguments. The
    // record is overwritten on failure too, with an empty one unless the constructor was given
    // another.
    int readCard(int port, int t1, int t2, QByteArray& record, int& status) override
    {
        EXPECT_EQ(port, 1);
        EXPECT_EQ(t1, 60);
        EXPECT_EQ(t2, 60);
        status = m_status;
        record = m_record;
        // A status other than 0 turns into the return value -1, so a caller can test the result
        // first and then use the status for the reason.
        return m_status ? -1 : 0;
    }

private:
    int m_status;
    QByteArray m_record;
};

struct Card
{
    // The index follows the argument order of KarteLesen, which is also the order of the fields in
    // the record.
    QString f[16];
    void read()
    {
        Kartenleser::KarteLesen(
            f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10], f[11], f[12], f[13], f[14], f[15]);
    }
};

TEST(Kartenleser, ReadsTrimmedFields)
{
    QByteArray record;
    // Field widths in bytes, 218 in total. A field starts at the sum of the widths before it: the
    // second at 28, the third at 35. A changed width shifts the fields after it.
    const int widths[] = {28, 7, 12, 5, 4, 3, 15, 28, 15, 28, 8, 28, 3, 7, 23, 4};
    const char* values[] = {"AOK Test",
        "1234567",
        "A123456789",
        "12345",
        "1000",
        "1",
        "Dr.",
        "Jürgen",
        "von",
        "Müller",
        "01021970",
        "Hauptstraße 1",
        "D",
        "12345",
        "Berlin",
        "1225"};
    // Texts become bytes before they are padded, because the widths count bytes. leftJustified
    // fills with blanks but does not shorten, so a value longer than its field would push the rest
    // out of place.
    for (int i = 0; i < 16; ++i)
        record += textToBytes(QString::fromUtf8(values[i])).leftJustified(widths[i], ' ');
    platform::os::setCardReader(std::make_unique<CardStandIn>(0, record));
    Card c;
    c.read();
    platform::os::setCardReader(nullptr);
    // The field itself holds seven digits; the leading 10 is added by the test.
    EXPECT_EQ(QStringLiteral("10") + c.f[1], QStringLiteral("101234567"));
    // An umlaut shows that bytes are turned back into the same text and that the fields after it
    // are not shifted.
    EXPECT_EQ(c.f[7], QStringLiteral("Jürgen"));
    EXPECT_EQ(c.f[11], QStringLiteral("Hauptstraße 1"));
    EXPECT_EQ(c.f[15], QStringLiteral("1225"));
}

TEST(Kartenleser, FailureShowsTheStatusAndLeavesTheFields)
{
    QString title, text;
    // Messages go into local variables here, so the handler is removed before the test ends.
    setMeldung([&](const QString& t, const QString& x) {
        title = t;
        text = x;
    });
    platform::os::setCardReader(std::make_unique<CardStandIn>(8));
    Card c;
    // A value set beforehand shows that a failed read leaves the caller's fields alone instead of
    // clearing them.
    c.f[0] = QStringLiteral("vorher");
    c.read();
    platform::os::setCardReader(nullptr);
    setMeldung({});
    EXPECT_EQ(c.f[0], QStringLiteral("vorher"));
    EXPECT_EQ(title, QStringLiteral("Fehler beim Kartenlesen"));
    EXPECT_EQ(text, QStringLiteral("Versichertenkarte nicht gesteckt"));
}

// The programs' comparison

struct CompareCase
{
    Variant a, b;
    int expected; ///< -1, 0, 1, or 2 for "Null / not comparable"
};

// The empty class ties the suite's name to its parameter type, which TEST_P needs.
class Compare : public testing::TestWithParam<CompareCase>
{
};

TEST_P(Compare, FollowsTheProgramsRules)
{
    // The result is an optional: it holds -1, 0 or 1, or nothing if a side is Null. In the other
    // branch a missing value compares unequal to any number and so fails the test.
    const auto r = Vergleichen(GetParam().a, GetParam().b);
    if (GetParam().expected == 2)
        EXPECT_FALSE(r.has_value());
    else
        EXPECT_EQ(r, GetParam().expected)
            << GetParam().a.debugText().toStdString() << " ? " << GetParam().b.debugText().toStdString();
}

// Empty equals both 0 and an empty text. Numeric text is compared as a number, so 12.5 exceeds 12,
// while abc ranks above the number. True equals -1. Without text mode a ranks above B, as
// character codes 97 and 66 decide. The raw currency value counts ten-thousandths, so 15000 is
// 1.5.
INSTANTIATE_TEST_SUITE_P(Faelle,
    Compare,
    testing::Values(CompareCase {Variant(), Variant(0), 0},
        CompareCase {Variant(), Variant(QString()), 0},
        CompareCase {Variant(), Variant(), 0},
        CompareCase {Variant::null(), Variant::null(), 2},
        CompareCase {Variant::null(), Variant(0), 2},
        CompareCase {Variant(QStringLiteral("12")), Variant(12), 0},
        CompareCase {Variant(QStringLiteral("12.5")), Variant(12), 1},
        CompareCase {Variant(QStringLiteral("abc")), Variant(12), 1},
        CompareCase {Variant(true), Variant(-1), 0},
        CompareCase {Variant(false), Variant(0), 0},
        CompareCase {Variant(QStringLiteral("a")), Variant(QStringLiteral("B")), 1},
        CompareCase {Variant::currencyRaw(15000), Variant(1.5), 0},
        CompareCase {Variant(1), Variant(2.5), -1}));

TEST(Compare, TextModeIgnoresCase)
{
    // True as the third argument turns on text mode; left out, case matters, as the next line
    // shows.
    EXPECT_TRUE(WertGleich(Variant(QStringLiteral("abc")), Variant(QStringLiteral("ABC")), true));
    EXPECT_FALSE(WertGleich(Variant(QStringLiteral("abc")), Variant(QStringLiteral("ABC"))));
    // Null is not equal even to itself, because the comparison gives no value and that does not
    // count as equal.
    EXPECT_FALSE(WertGleich(Variant::null(), Variant::null()));
}

} // namespace
