// SPDX-License-Identifier: GPL-3.0-or-later
#include "attrappe.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/objekt_export.h"
#include "platform/automation/byte_text.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/os/text_viewer.h"
#include "platform/ui/msg_box.h"
#include "testsupport/kleiner_ordner.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

#ifdef TESSARO_MIT_SERVER
#include "platform/server/server.h"
#endif

namespace
{

using namespace framework::dialog;
using namespace framework::dialog::kalVORITesExportieren;
using dialogtest::Attrappe;
using platform::automation::Args;
using platform::automation::AutomationError;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

/// A server object over fixed records: `Export` answers the current record's values.
std::shared_ptr<Attrappe> datenObjekt(const QString& typ, std::vector<std::vector<Variant>> sätze)
{
    // The position and both record lists sit behind shared pointers that the handlers capture by
    // value, so they outlive this call and all handlers see the same state. `daten` keeps the full
    // set, while `offen` holds the current selection.
    auto o = std::make_shared<Attrappe>(typ);
    auto pos = std::make_shared<size_t>(0);
    auto daten = std::make_shared<std::vector<std::vector<Variant>>>(std::move(sätze));
    auto offen = std::make_shared<std::vector<std::vector<Variant>>>();
    // The index is not checked, so `Export` may be called only while `EOF` still answers false.
    o->wenn(QStringLiteral("Export"), [pos, offen](Args&) { return Variant(SafeArray::of((*offen)[*pos], 1)); });
    // Opening rewinds to the first record and rebuilds the selection from the full set, so a
    // second search does not depend on the first. A record matches when its first value equals the
    // argument, so each record needs at least one value. With first values 1, 1 and 2, the
    // argument "1" selects two records and "3" selects none.
    o->wenn(QStringLiteral("OpenRecordSet"), [pos, daten, offen](Args& a) {
        *pos = 0;
        offen->clear();
        for (const auto& s : *daten)
            if (a.positional[0].asString() == QLatin1String("alle") || s[0].asString() == a.positional[0].asString())
                offen->push_back(s);
        return Variant();
    });
    // An empty selection is at its end at once, because position 0 is already not below size 0.
    o->wenn(QStringLiteral("EOF"), [pos, offen](Args&) { return Variant(*pos >= offen->size()); });
    o->wenn(QStringLiteral("MoveNext"), [pos](Args&) {
        ++*pos;
        return Variant();
    });
    // The export quotes these two properties in the lines it writes when it fails, one line for
    // each, ahead of the error line.
    o->setzen(QStringLiteral("NameRecordSet"), Variant("SELECT * FROM X"));
    o->setzen(QStringLiteral("NameConnection"), Variant("SQLite / test.db"));
    *offen = *daten;
    // The selection starts as the full set, so a test can hand the object straight to
    // `ExportierenObjekt` without opening a record set first.
    return o;
}

// Gives each test its own drive T: on a temporary folder and collects what would otherwise appear
// on screen: viewer texts in `m_gezeigt` and message boxes in `m_meldungen`. The export works on
// process-wide state, so whatever `SetUp` installs has to be undone in `TearDown`.
class Export : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_ordner.isValid());
        const QString ini = m_ordner.filePath(QStringLiteral("plattform.ini"));
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Maps T: to the temporary folder, so that `T:\x.exp` ends up as `x.exp` directly inside
        // it. `zeilen` does the same translation by hand to read the result.
        f.write("[Laufwerke]\nT=" + m_ordner.path().toUtf8() + "\n");
        f.close();
        qputenv("TESSARO_PLATFORM_INI", ini.toUtf8());
        auto k = std::make_shared<SpeicherKonfig>();
        // The default export folder is derived from this value: with no usable path given, files
        // go to `T:\inst\Export\`. Neither folder exists yet at this point.
        k->setzen(QStringLiteral("InstallationsVerzeichnis"), Variant("T:\\inst\\"));
        k->setzen(ServiceKennwortEinstellung, Variant("4711"));
        kalVORITesDialog::ClntKonfig = k;
        // Title and text are joined with '|', so a viewer call with both parts empty is recorded
        // as a lone "|".
        platform::os::setTextViewer(
            [this](const QString& titel, const QString& text) { m_gezeigt << titel + '|' + text; });
        // The handler answers OK at once, so no box waits for a user. The handler that was set
        // before is kept and goes back in place in `TearDown`.
        m_vorigeBoxen = platform::ui::setBoxHandler([this](const platform::ui::BoxRequest& box) {
            m_meldungen << box.title + '|' + box.prompt;
            return platform::ui::BoxAnswer {platform::ui::MsgBoxResult::OK, {}};
        });
    }
    void TearDown() override
    {
        // An export may leave its file open (`ExportDateiOffen`) or be told to keep it open
        // (`ExportOffenHalten`). That state is global and would reach the next test, so it is
        // reset here, while the temporary folder still exists.
        ExportZurücksetzen();
        // The viewer and box handlers capture `this` and must be gone before the fixture is
        // destroyed.
        platform::os::setTextViewer({});
        platform::ui::setBoxHandler(m_vorigeBoxen);
        kalVORITesDialog::ZustandZurücksetzen();
        qunsetenv("TESSARO_PLATFORM_INI");
    }
    // Reads an exported file back as a list of lines. A file that cannot be opened yields the
    // single entry `<fehlt>`, so a comparison fails with a readable text instead of an empty list.
    QStringList zeilen(const QString& windowsPfad) const
    {
        QString p = windowsPfad;
        // The drive prefix has to be replaced first: once the backslashes have become slashes,
        // `T:\` would no longer be found.
        p.replace(QStringLiteral("T:\\"), m_ordner.path() + '/').replace('\\', '/');
        QFile f(p);
        if (!f.open(QIODevice::ReadOnly))
            return {QStringLiteral("<fehlt>")};
        QString text = platform::automation::bytesToText(f.readAll());
        // A non-fatal check is needed here, because the fatal assertions of the test library work
        // only in functions returning void.
        EXPECT_TRUE(text.isEmpty() || text.endsWith(QStringLiteral("\r\n")));
        // Dropping the final line break keeps `split` from adding an empty last entry:
        // "a=1\r\nb=2\r\n" becomes two lines, not three.
        text.chop(2);
        return text.split(QStringLiteral("\r\n"));
    }

    QTemporaryDir m_ordner;
    QStringList m_gezeigt;
    QStringList m_meldungen;
    platform::ui::BoxHandler m_vorigeBoxen;
};

// The path is an in/out argument: passed in empty, it comes back as the generated name made of the
// object's class, the date and the time. Blanks around a value are cut off, while the blank inside
// "ä b" stays.
TEST_F(Export, EinDatensatzOhnePfadGehtInDenExportOrdner)
{
    auto o = datenObjekt(QStringLiteral("Nachricht"), {{Variant("Nummer=1"), Variant("  Text=ä b  ")}});
    QString pfad;
    ExportierenObjekt(o, pfad);
    EXPECT_TRUE(QRegularExpression(
        QStringLiteral(R"(^T:\\inst\\Export\\Nachricht Export \d\d\.\d\d\.\d{4} \d\d \d\d \d\d\.exp$)"))
                    .match(pfad)
                    .hasMatch())
        << pfad.toStdString();
    EXPECT_EQ(zeilen(pfad), (QStringList {"Nummer=1", "Text=ä b"}));
    // This check is fatal because the next one reads entry 0. There, `mid(15)` cuts off
    // `T:\inst\Export\`, which is 15 characters long, and leaves the bare file name.
    ASSERT_EQ(m_gezeigt.size(), 1);
    // The viewer shows the Linux path where the file went.
    EXPECT_EQ(m_gezeigt[0],
        m_ordner.path() + QStringLiteral("/inst/Export/") + pfad.mid(15) + QStringLiteral("|Nummer=1\r\nText=ä b\r\n"));
    EXPECT_FALSE(ExportDateiOffen);
}

// Values that have no text form here still take up a line, so a value's place in the record stays
// its line number in the file. Null, the floating-point number, the currency amount and the array
// each give an empty line, as does the empty value in sixth place.
TEST_F(Export, NurEinfacheWerteGebenText)
{
    auto liste = Variant(SafeArray::of({Variant(1)}));
    auto o = datenObjekt(QStringLiteral("X"),
        {{Variant::null(),
            Variant(1.5),
            Variant::currencyRaw(10000),
            liste,
            Variant(qint16(7)),
            Variant(),
            Variant(true),
            Variant(42),
            Variant::date(platform::automation::toOADate(QDateTime(QDate(2026, 3, 1), QTime(0, 0))))}});
    QString pfad = QStringLiteral("T:\\x.exp");
    ExportierenObjekt(o, pfad);
    const QStringList z = zeilen(pfad);
    // Nine values must give nine lines. The check is fatal because the indices up to 8 are used
    // below.
    ASSERT_EQ(z.size(), 9);
    EXPECT_EQ(z.mid(0, 4), (QStringList {"", "", "", ""}));
    EXPECT_EQ(z[4], QStringLiteral("7"));
    EXPECT_EQ(z[5], QString());
    EXPECT_FALSE(z[6].isEmpty());
    EXPECT_EQ(z[7], QStringLiteral("42"));
    EXPECT_TRUE(z[8].contains(QStringLiteral("2026"))) << z[8].toStdString();
}

// The three objects share one file. Its name comes from the first object, of class A, and the
// viewer opens once for the whole group instead of once per object.
TEST_F(Export, DreiObjekteInEinerDateiEinmalGezeigt)
{
    Variant objekte(SafeArray::of({Variant(ObjectRef(datenObjekt("A", {{Variant("a=1")}}))),
        Variant(ObjectRef(datenObjekt("B", {{Variant("b=2")}}))),
        Variant(ObjectRef(datenObjekt("C", {{Variant("c=3")}})))}));
    QString pfad;
    ObjekteExportieren(objekte, pfad);
    EXPECT_TRUE(pfad.contains(QStringLiteral("\\A Export "))) << pfad.toStdString();
    EXPECT_EQ(zeilen(pfad), (QStringList {"a=1", "b=2", "c=3"}));
    EXPECT_EQ(m_gezeigt.size(), 1);
}

// A path whose folder does not exist is not created. The export switches to the default folder and
// reports the new name back through `pfad`.
TEST_F(Export, FehlenderOrdnerWirdZumStandardPfad)
{
    QString pfad = QStringLiteral("T:\\gibtsnicht\\x.exp");
    ExportierenObjekt(datenObjekt("Texte", {{Variant("a=1")}}), pfad);
    EXPECT_TRUE(pfad.startsWith(QStringLiteral("T:\\inst\\Export\\Texte Export "))) << pfad.toStdString();
    // These checks have to follow the export, because it is the export that creates `T:\inst`.
    EXPECT_TRUE(ExportOrdnerVorhanden(QStringLiteral("T:\\inst\\")));
    EXPECT_FALSE(ExportOrdnerVorhanden(QStringLiteral("T:\\nix\\a.exp")));
    EXPECT_TRUE(ExportOrdnerVorhanden(QStringLiteral("T:\\inst")));
}

// Adds a server session that the class registry hands out under its public name. Its
// `CreateObject` answers the same `m_objekt` on each call, so a test can prepare or inspect that
// object directly.
class ExportBedingungen : public Export
{
protected:
    void SetUp() override
    {
        Export::SetUp();
        // The first value of a record serves twice: `OpenRecordSet` compares it with the
        // condition, and it is exported as a line of its own. Condition "1" therefore gives four
        // lines and condition "2" gives two.
        m_objekt = datenObjekt(QStringLiteral("Krankenhaus"),
            {{Variant("1"), Variant("IK=1")}, {Variant("1"), Variant("IK=2")}, {Variant("2"), Variant("IK=3")}});
        m_session = std::make_shared<Attrappe>(QStringLiteral("Session"));
        m_session->wenn(QStringLiteral("CreateObject"), [this](Args&) { return Variant(ObjectRef(m_objekt)); });
        platform::automation::ClassRegistry::instance().registerClass(
            QStringLiteral("kalVORITesServer.Session"), [this] { return ObjectRef(m_session); });
    }
    void TearDown() override
    {
        // The registered factory captures `this`, so it has to leave the process-wide registry
        // before the fixture goes away.
        platform::automation::ClassRegistry::instance().unregisterClass(QStringLiteral("kalVORITesServer.Session"));
        Export::TearDown();
    }
    std::shared_ptr<Attrappe> m_objekt;
    std::shared_ptr<Attrappe> m_session;
};

// With a local session present, the objects come from it and the server session is not logged in
// to. The header text is written once at the top, not once per condition.
TEST_F(ExportBedingungen, KopfEinmalNichtGezeigtMitFortschritt)
{
    auto lokal = std::make_shared<Attrappe>(QStringLiteral("LocalSession"));
    lokal->wenn(QStringLiteral("CreateObject"), [this](Args& a) {
        EXPECT_EQ(a.positional[0].asString(), QStringLiteral("Krankenhaus"));
        EXPECT_EQ(a.positional[1].asBoolean(), false);
        return Variant(ObjectRef(m_objekt));
    });
    kalVORITesDialog::Sitzung = lokal;
    QProgressBar balken;
    QLabel text;
    QString pfad;
    // Condition "3" matches no record and adds nothing to the file, yet it still counts as a step
    // of the progress bar.
    BedingungenExportieren(QStringLiteral("Krankenhaus"),
        Variant(SafeArray::of({Variant("1"), Variant("3"), Variant("2")}, 1)),
        pfad,
        &balken,
        &text,
        Variant("( $Rev: 0 $ )\r\n( $URL: X $ )"),
        Variant(false));
    EXPECT_EQ(zeilen(pfad), (QStringList {"( $Rev: 0 $ )", "( $URL: X $ )", "1", "IK=1", "1", "IK=2", "2", "IK=3"}));
    EXPECT_TRUE(m_gezeigt.isEmpty());
    EXPECT_EQ(balken.minimum(), 1);
    // Three conditions give a range from 1 to 4, one more than their number, and the bar ends on
    // its maximum.
    EXPECT_EQ(balken.maximum(), 4);
    EXPECT_EQ(balken.value(), 4);
    EXPECT_TRUE(text.text().isEmpty());
    EXPECT_FALSE(m_session->protokoll().contains(QStringLiteral("Session.SessionAnmelden")));
}

// Without a local session the export creates the registered server session, logs in with the
// service name and the password from the configuration, and logs out again as its last call.
TEST_F(ExportBedingungen, OhneLokaleSitzungAlsServiceAngemeldet)
{
    Variant anmeldung;
    // The handler writes to a local variable by reference, so it may run only while this test body
    // does.
    m_session->wenn(QStringLiteral("SessionAnmelden"), [&anmeldung](Args& a) {
        anmeldung = Variant(SafeArray::of({a.positional[0], a.positional[1], a.positional[2]}));
        return Variant();
    });
    QString pfad;
    BedingungExportieren(QStringLiteral("Krankenhaus"), QStringLiteral("2"), pfad);
    // Fatal, because the lines below index into the array, which would not exist if no login had
    // taken place.
    ASSERT_TRUE(anmeldung.isArray());
    EXPECT_EQ(anmeldung.asArray().at(0).asString(), QStringLiteral("Service"));
    EXPECT_EQ(anmeldung.asArray().at(1).asString(), QStringLiteral("4711"));
    EXPECT_EQ(anmeldung.asArray().at(2).asString(), QStringLiteral("Objekt exportieren"));
    EXPECT_EQ(m_session->protokoll().last(), QStringLiteral("Session.SessionAbmelden"));
    EXPECT_EQ(zeilen(pfad), (QStringList {"2", "IK=3"}));
    EXPECT_EQ(m_gezeigt.size(), 1);
}

// A search without a hit creates neither file nor folder and leaves the path empty. The viewer is
// still called, with an empty title and text, which is recorded as "|".
TEST_F(ExportBedingungen, KeinTrefferKeineDatei)
{
    QString pfad;
    BedingungExportieren(QStringLiteral("Krankenhaus"), QStringLiteral("9"), pfad);
    EXPECT_TRUE(pfad.isEmpty());
    EXPECT_FALSE(QDir(m_ordner.filePath(QStringLiteral("inst/Export"))).exists());
    EXPECT_EQ(m_gezeigt, QStringList {QStringLiteral("|")});
}

// A failing object leaves its error in the file as well as in a message box. The file then stays
// open, which lets the next export to the same path continue it.
TEST_F(Export, FehlerZeilenUndMeldungDateiBleibtOffen)
{
    auto kaputt = std::make_shared<Attrappe>(QStringLiteral("Nachricht"));
    kaputt->wenn(QStringLiteral("Export"), [](Args&) -> Variant {
        throw AutomationError(-90000, QStringLiteral("kein Datensatz"), QStringLiteral("Server"));
    });
    kaputt->setzen(QStringLiteral("NameRecordSet"), Variant("WHERE Nummer = 5"));
    kaputt->offen = false; // NameConnection unknown: its line is left out
    QString pfad = QStringLiteral("T:\\f.exp");
    ExportierenObjekt(kaputt, pfad);
    // The viewer has not been called at this point: the file is shown neither on an error nor
    // while it is still open.
    ASSERT_EQ(m_meldungen.size(), 1);
    EXPECT_EQ(m_meldungen[0],
        QStringLiteral("ExportierenObjekt|Feher: kein Datensatz --A.1\r\n") + m_ordner.path()
            + QStringLiteral("/f.exp"));
    EXPECT_TRUE(ExportDateiOffen);
    EXPECT_TRUE(m_gezeigt.isEmpty());
    // The next export appends and closes.
    ExportierenObjekt(datenObjekt("Nachricht", {{Variant("a=1")}}), pfad);
    // Two lines come from the failed export, the search request and the error. A line for the
    // connection is missing because that property could not be read. The line of the second export
    // follows them in the same file.
    EXPECT_EQ(zeilen(pfad),
        (QStringList {"(Suchanforderung=WHERE Nummer = 5)", "(ExportFehler=kein Datensatz --A.1)", "a=1"}));
    EXPECT_FALSE(ExportDateiOffen);
}

// An export that cannot reach its file (a full disk, a read-only file system) says so in German
// and leaves the earlier file of that name whole, with no temporary file beside it.
TEST_F(Export, VollerOderNurLesbarerOrdnerLässtDieAlteDateiStehen)
{
    for (const bool nurLesen : {false, true}) {
        SCOPED_TRACE(nurLesen ? "nur lesbar" : "voll");
        // The folder object is created anew in each pass, so the full folder of the first pass has
        // no effect on the read-only one. If the folder cannot be prepared, the skip ends the
        // whole test, not just this pass.
        testsupport::KleinerOrdner klein;
        if (!klein.bereit())
            GTEST_SKIP() << klein.grund().toStdString();
        const QString linux = klein.pfad() + QStringLiteral("/alt.exp");
        {
            // The inner block closes the old file before the folder is filled or made read-only,
            // so its content is on disk by then.
            QFile alt(linux);
            ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
            alt.write("alter Inhalt\r\n");
        }
        ASSERT_TRUE(nurLesen ? klein.nurLesen() : klein.füllen());
        m_meldungen.clear();
        m_gezeigt.clear();
        // X: is not listed in the ini file. The rest of the path is the full Linux path with
        // backslashes, and the messages below show that it resolves to exactly that path.
        QString pfad = QStringLiteral("X:") + QString(linux).replace('/', '\\');
        ExportierenObjekt(datenObjekt("Nachricht", {{Variant("Nummer=1"), Variant(QString(5000, 'x'))}}), pfad);
        // Finishing is requested even though the export failed. It must neither change the path
        // nor touch the old file.
        ExportAbschließen(pfad);
        EXPECT_EQ(pfad, QStringLiteral("X:") + QString(linux).replace('/', '\\'));
        ASSERT_FALSE(m_meldungen.isEmpty());
        // The two cases fail at different steps: in a read-only folder the file cannot be opened,
        // while on a full one opening works and writing fails. The step mark at the end of the
        // message differs accordingly.
        const QString erwartet = nurLesen
            ? QStringLiteral("ExportierenObjekt|Feher: Die Datei kann nicht geöffnet werden: ") + linux
                + QStringLiteral(" --B.5.1\r\n") + linux
            : QStringLiteral("ExportierenObjekt|Feher: Die Exportdatei ") + linux
                + QStringLiteral(" kann nicht geschrieben werden: Auf dem Gerät ist kein Speicherplatz mehr "
                                 "verfügbar --C\r\n")
                + linux;
        EXPECT_EQ(m_meldungen.first(), erwartet);
        // Finishing may add further messages, so for those only the common beginning is checked.
        for (const QString& m : m_meldungen)
            EXPECT_TRUE(m.startsWith(QStringLiteral("ExportierenObjekt|Feher: "))) << m.toStdString();
        // An export that did not reach its file is not shown as finished.
        if (!nurLesen) {
            EXPECT_TRUE(m_gezeigt.isEmpty()) << m_gezeigt.join('/').toStdString();
        }
        QFile alt(linux);
        ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
        EXPECT_EQ(alt.readAll(), QByteArray("alter Inhalt\r\n"));
        // Hidden files are listed too, since a leftover temporary file with a leading dot would
        // otherwise go unnoticed. The file that fills the folder is expected there and is taken
        // out of the comparison.
        QStringList dateien = QDir(klein.pfad()).entryList(QDir::Files | QDir::Hidden);
        dateien.removeAll(QStringLiteral(".füllung"));
        EXPECT_EQ(dateien, QStringList {QStringLiteral("alt.exp")});
        EXPECT_FALSE(ExportDateiOffen);
    }
}

// One unusable value rejects its whole object: neither "a=1" nor "c=3" reaches the file. Written
// as it is, the second value would put `[Verfahren]` on a line of its own, which a reader takes
// for the start of a new object.
TEST_F(Export, WertMitZeilenumbruchWirdNichtHalbGeschrieben)
{
    QString pfad = QStringLiteral("T:\\u.exp");
    // Keeps the file open between the two exports, so both write to the same one until
    // `ExportAbschließen` ends it.
    ExportOffenHalten = true;
    ExportierenObjekt(datenObjekt("Texte", {{Variant("a=1"), Variant("Text=x\r\n[Verfahren]"), Variant("c=3")}}), pfad);
    ExportierenObjekt(datenObjekt("Texte", {{Variant("Text=Łódź")}}), pfad);
    ExportAbschließen(pfad, Variant(false));
    const QStringList z = zeilen(pfad);
    // Each failed export leaves three lines: search request, connection and error. The error lines
    // are therefore at index 2 and 5. The line number inside the message is the value's position
    // in its record, counted from 1.
    ASSERT_EQ(z.size(), 6) << z.join('/').toStdString();
    EXPECT_EQ(z[2], QStringLiteral("(ExportFehler=Der Wert in Zeile 2 enthält einen Zeilenumbruch --C)"));
    EXPECT_TRUE(z[5].startsWith(QStringLiteral("(ExportFehler=Der Wert in Zeile 1 enthält Zeichen")))
        << z[5].toStdString();
    EXPECT_EQ(m_meldungen.size(), 2);
}

// When the local session reports a remote object, the export works with a local proxy of the same
// class. The proxy receives the remote object's reference string, and the remote object is marked
// with `NoDestroy`.
TEST_F(Export, LokaleSitzungMitProxy)
{
    auto entfernt = std::make_shared<Attrappe>(QStringLiteral("Nachricht"));
    entfernt->setzen(QStringLiteral("stringref"), Variant("IOR:42"));
    auto lokal = std::make_shared<Attrappe>(QStringLiteral("LocalSession"));
    lokal->wenn(QStringLiteral("CreateObject"), [entfernt](Args& a) {
        // The third argument is an output: setting it to true tells the caller that the object is
        // remote.
        a.positional[2] = Variant(true);
        return Variant(ObjectRef(entfernt));
    });
    auto proxy = std::make_shared<Attrappe>(QStringLiteral("Nachricht"));
    platform::automation::ClassRegistry::instance().registerClass(
        QStringLiteral("KTSProxy.Nachricht"), [proxy] { return ObjectRef(proxy); });
    ObjectRef o = ExportObjektErzeugen(lokal, QStringLiteral("Nachricht"));
    platform::automation::ClassRegistry::instance().unregisterClass(QStringLiteral("KTSProxy.Nachricht"));
    // Compares addresses, since a remote object of the same class name would pass a comparison by
    // name.
    EXPECT_EQ(o.get(), proxy.get());
    EXPECT_EQ(proxy->eigenschaft(QStringLiteral("stringref")).asString(), QStringLiteral("IOR:42"));
    EXPECT_EQ(entfernt->eigenschaft(QStringLiteral("NoDestroy")).asBoolean(), true);
}

#ifdef TESSARO_MIT_SERVER
/// An object block as the import program reads a transfer file: lines trimmed, empty ones and
/// control lines "(…)" dropped, "[" + type + "]" starts a block, "name=value" lines belong to it
/// (the value is everything after the first "="); lines before the first header belong to none.
struct Block
{
    QString typ;
    std::map<QString, QString> felder;
};

std::vector<Block> importLesen(const QStringList& zeilen)
{
    std::vector<Block> blöcke;
    for (const QString& roh : zeilen) {
        const QString zeile = roh.trimmed();
        // Lines starting with '<' are dropped too. The `<fehlt>` that `zeilen` returns for a
        // missing file thus yields no blocks, and the count check in the test fails.
        if (zeile.isEmpty() || zeile.startsWith('(') || zeile.startsWith('<'))
            continue;
        if (zeile.startsWith('[')) {
            // Takes off both brackets: "[Modul]" has 7 characters, and 5 of them from index 1 give
            // "Modul".
            blöcke.push_back({zeile.mid(1, zeile.size() - 2), {}});
            continue;
        }
        // An index of 0 would mean an empty name, so such a line is ignored, as is one without
        // "=". If a name occurs twice in a block, the later value wins.
        const qsizetype gleich = zeile.indexOf('=');
        if (!blöcke.empty() && gleich > 0)
            blöcke.back().felder[zeile.left(gleich)] = zeile.mid(gleich + 1);
    }
    return blöcke;
}

/// Records exported from the server stand-in come back from the file as one object block each,
/// of the exported class, with the record's values.
TEST_F(Export, StandInDatensätzeKommenAlsObjekteZurück)
{
    platform::server::ServerOptionen optionen;
    optionen.datenOrdner = m_ordner.filePath(QStringLiteral("server"));
    optionen.kennwortRunden = 1000;
    QString service;
    // The server hands out its service password through this callback. It replaces the one from
    // `SetUp` in the configuration below, so that the export can log in.
    optionen.servicekennwortAblegen = [&service](const QString& k) { service = k; };
    platform::server::Server::starten(optionen);
    kalVORITesDialog::ClntKonfig->setzen(ServiceKennwortEinstellung, Variant(service));
    QString pfad;
    BedingungExportieren(QStringLiteral("Modul"), QString(), pfad);
    const std::vector<Block> blöcke = importLesen(zeilen(pfad));

    // The comparison values are read through a separate session, independent of the one the export
    // opens and closes for itself.
    const ObjectRef sitzung = platform::automation::createObject(QStringLiteral("kalVORITesServer.Session"));
    platform::automation::callMethod(
        sitzung, QStringLiteral("SessionAnmelden"), {Variant("Service"), Variant(service), Variant("Test")});
    const ObjectRef modul
        = platform::automation::callMethod(sitzung, QStringLiteral("CreateObject"), {Variant("Modul")}).asObject();
    // Reads one field of the record with the given number directly from the server, as text, so it
    // can be compared with the text from the file.
    const auto feld = [&modul](const char* name, const QString& nummer) {
        return platform::automation::toText(platform::automation::callMethod(modul,
            QStringLiteral("FeldLesen"),
            {Variant(QString::fromUtf8(name)), Variant(QStringLiteral("WHERE Nummer = ") + nummer)}));
    };
    const qint32 anzahl = platform::automation::toLong(
        platform::automation::callMethod(modul, QStringLiteral("FeldLesen"), {Variant("Count(Nummer)"), Variant("")}));
    // With a single record, the test could not show that each record gets a block of its own.
    ASSERT_GT(anzahl, 1);
    ASSERT_EQ(qint32(blöcke.size()), anzahl);
    for (const Block& block : blöcke) {
        EXPECT_EQ(block.typ, QStringLiteral("Modul"));
        const QString nummer
            = block.felder.count(QStringLiteral("Nummer")) ? block.felder.at(QStringLiteral("Nummer")) : QString();
        // Stops before an empty number is put into the search condition for the server.
        ASSERT_FALSE(nummer.isEmpty());
        EXPECT_EQ(block.felder.at(QStringLiteral("ProgrammName")), feld("ProgrammName", nummer));
        EXPECT_EQ(block.felder.at(QStringLiteral("ModulVersion")), feld("ModulVersion", nummer));
    }
    // The session is logged out while the server is still running to take the call.
    platform::automation::callMethod(sitzung, QStringLiteral("SessionAbmelden"));
    platform::server::Server::beenden();
    EXPECT_TRUE(m_meldungen.isEmpty()) << m_meldungen.join('\n').toStdString();
}
#endif

} // namespace
