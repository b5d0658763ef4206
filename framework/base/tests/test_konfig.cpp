// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/base/clnt_konfig.h"
#include "framework/base/helfer_verzeichnis_datei.h"
#include "framework/base/konfig_var.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/os/paths.h"
#include "platform/os/profile_file.h"
#include "platform/os/shell_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using namespace framework::base;
using platform::automation::AutomationError;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace os = platform::os;

namespace
{
/// An installation in a temporary folder: base\kalvori.ini, base\Programme\, a WIN.INI and
/// the local application data under XDG_DATA_HOME.
class Konfig : public testing::Test
{
protected:
    void SetUp() override
    {
        // "Programme" lies one level below the folder with the configuration, so a program started
        // there has to look upwards.
        QDir(m_dir.path()).mkpath(QStringLiteral("Inst/Programme"));
        QDir(m_dir.path()).mkpath(QStringLiteral("daten"));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("daten"))));
        // The leading comment line is there so that a later write can be checked for keeping it.
        write(QStringLiteral("Inst/kalVORI.ini"), "; gemeinsame Konfiguration\n[Global]\n");
        m_variables = Mapping::create();
        // Names that were not entered answer with this default.
        m_variables->setDefault(Variant(QString()));
        // The settings learn from these variables which files to use: the shared configuration and
        // the WIN.INI that is asked after it.
        m_variables->setItem(QStringLiteral("KONFIGURATIONSERVER"), Variant(win(QStringLiteral("Inst\\kalVORI.ini"))));
        m_variables->setItem(QStringLiteral("WININI"), Variant(win(QStringLiteral("win.ini"))));
        // The clock is shared by all settings, and the tests move it through m_now. The function
        // holds a pointer to this fixture, so TearDown has to take it out again.
        KonfigVar::setUhr([this] { return m_now; });
    }
    void TearDown() override
    {
        KonfigVar::setUhr({});
        qunsetenv("XDG_DATA_HOME");
    }
    QString win(const QString& rel) const { return os::toWindowsPath(m_dir.path()) + QLatin1Char('\\') + rel; }
    void write(const QString& rel, const QByteArray& data)
    {
        QFile f(m_dir.filePath(rel));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    QByteArray read(const QString& rel)
    {
        QFile f(m_dir.filePath(rel));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Creates a setting that has read nothing yet. It is a shared pointer because some tests also
    // put it into m_variables as an object. Init checks its arguments and may raise.
    KonfigVarRef setting(const QString& section,
        const QString& key,
        qint32 type,
        const Variant& def = Variant::missing(),
        const QString& comment = QStringLiteral("Kommentar"))
    {
        auto s = std::make_shared<KonfigVar>();
        s->Init(m_variables, section, key, type, comment, def);
        return s;
    }
    QTemporaryDir m_dir;
    MappingRef m_variables;
    // A fixed time, so that no check of the files depends on how long a test runs.
    QDateTime m_now = QDateTime(QDate(2024, 1, 31), QTime(12, 0));
};

TEST_F(Konfig, PerUserSettingsUseTheLoginSection)
{
    const QString section = QStringLiteral("User.") + os::loginName();
    // Written past KonfigVar. Behind the semicolon stands the comment, which is read separately
    // from the value.
    os::writeProfileString(win(QStringLiteral("Inst\\kalVORI.ini")),
        section,
        QStringLiteral("ServerName"),
        QStringLiteral("srv ; Rechner"));
    // The section "USER" is a placeholder that turns into "User." plus the login name.
    const auto s = setting(QStringLiteral("USER"), QStringLiteral("ServerName"), KonfigTyp::Text);
    EXPECT_EQ(s->Value(), Variant(QStringLiteral("srv")));
    EXPECT_EQ(s->kommentar(), QStringLiteral("Rechner"));
    // 2 stands for the shared file; the next test shows 1 for a value from WIN.INI.
    EXPECT_EQ(s->quelle(), 2);
}

TEST_F(Konfig, GlobalFallsBackToWinIniAndMovesOnWrite)
{
    // The shared file has no ServerName, so the setting without a section finds the one under
    // [kalVORI] here.
    write(QStringLiteral("win.ini"), "[kalVORI]\nServerName=alt\n");
    const auto s = setting({}, QStringLiteral("ServerName"), KonfigTyp::Text);
    EXPECT_EQ(s->Value(), Variant(QStringLiteral("alt")));
    EXPECT_EQ(s->quelle(), 1);
    s->setValue(Variant(QStringLiteral("neu")));
    // A write goes to the shared file together with the comment and removes the old entry from
    // WIN.INI, so that the value does not exist twice.
    EXPECT_TRUE(read(QStringLiteral("Inst/kalVORI.ini")).contains("ServerName=neu ; Kommentar"));
    EXPECT_FALSE(read(QStringLiteral("win.ini")).contains("ServerName"));
    EXPECT_TRUE(read(QStringLiteral("Inst/kalVORI.ini")).startsWith("; gemeinsame Konfiguration\n"));
}

// One stored text, the value it reads as, and the text that value is written back as.
struct TypeCase
{
    qint32 type;
    const char* stored;
    Variant expected;
    const char* written; ///< what writing the expected value stores
};

// Konfig is already derived from testing::Test, so the parameter comes from the interface alone;
// TestWithParam would bring in a second Test base.
class KonfigTypes : public Konfig, public testing::WithParamInterface<TypeCase>
{
};

TEST_P(KonfigTypes, ReadAndWriteTheStoredText)
{
    const TypeCase& c = GetParam();
    // For an enumeration the default argument is no value but the list of names, separated by "|"
    // and counted from 0: "Ein" is 1.
    const Variant def = c.type == KonfigTyp::Aufzählung ? Variant(QStringLiteral("Aus|Ein|Auto")) : Variant::missing();
    os::writeProfileString(win(QStringLiteral("Inst\\kalVORI.ini")),
        QStringLiteral("kalVORI"),
        QStringLiteral("K"),
        QString::fromUtf8(c.stored));
    const auto s = setting(QStringLiteral("kalVORI"), QStringLiteral("K"), c.type, def);
    EXPECT_EQ(s->Value(), c.expected) << c.stored;
    // Writing brings the text into one form, so the result may differ from what was stored: "Wahr"
    // comes back as "Ja".
    s->setValue(c.expected);
    EXPECT_EQ(
        os::readProfileString(win(QStringLiteral("Inst\\kalVORI.ini")), QStringLiteral("kalVORI"), QStringLiteral("K")),
        QString::fromUtf8(c.written) + QStringLiteral(" ; Kommentar"));
}

// Reading accepts more than writing produces. "ja", "Wahr" and "y" are all true and become "Ja",
// while "X" reads as false. A number may be stored with a decimal comma but is written with a
// point. An enumeration may be stored as its number: "2" is read as the third name and written
// back as "Auto". A date is year, month, day, hour, minute and second without separators.
INSTANTIATE_TEST_SUITE_P(Faelle,
    KonfigTypes,
    testing::Values(TypeCase {KonfigTyp::Boolean, "ja", Variant(true), "Ja"},
        TypeCase {KonfigTyp::Boolean, "Wahr", Variant(true), "Ja"},
        TypeCase {KonfigTyp::Boolean, "y", Variant(true), "Ja"},
        TypeCase {KonfigTyp::Boolean, "X", Variant(false), "Nein"},
        TypeCase {KonfigTyp::Boolean, "0", Variant(false), "Nein"},
        TypeCase {KonfigTyp::Long, "42", Variant(42), "42"},
        TypeCase {KonfigTyp::Integer, "7", Variant(qint16(7)), "7"},
        TypeCase {KonfigTyp::Double, "1,5", Variant(1.5), "1.5"},
        TypeCase {KonfigTyp::Datum,
            "20240131235959",
            Variant::date(platform::automation::toOADate(QDateTime(QDate(2024, 1, 31), QTime(23, 59, 59)))),
            "20240131235959"},
        TypeCase {KonfigTyp::Aufzählung, "Ein", Variant(1), "Ein"},
        TypeCase {KonfigTyp::Aufzählung, "2", Variant(2), "Auto"},
        TypeCase {KonfigTyp::Text, "Text mit Blanks", Variant(QStringLiteral("Text mit Blanks")), "Text mit Blanks"}));

TEST_F(Konfig, EnumerationBeyondTheListWritesTheLastName)
{
    const auto s = setting(
        QStringLiteral("kalVORI"), QStringLiteral("E"), KonfigTyp::Aufzählung, Variant(QStringLiteral("Aus|Ein|Auto")));
    // The list ends at index 2, so 5 is written as the last name.
    s->setValue(Variant(5));
    EXPECT_TRUE(read(QStringLiteral("Inst/kalVORI.ini")).contains("E=Auto ; Kommentar"));
    // A list that ends in "|": the names before the end are written, the empty last one as
    // the number.
    const auto offen = setting(
        QStringLiteral("kalVORI"), QStringLiteral("F"), KonfigTyp::Aufzählung, Variant(QStringLiteral("Aus|Ein|")));
    offen->setValue(Variant(1));
    EXPECT_TRUE(read(QStringLiteral("Inst/kalVORI.ini")).contains("F=Ein ; Kommentar"));
    offen->setValue(Variant(4));
    EXPECT_TRUE(read(QStringLiteral("Inst/kalVORI.ini")).contains("F=4 ; Kommentar"));
}

TEST_F(Konfig, MalformedValuesRaiseWithTheSettingsName)
{
    os::writeProfileString(win(QStringLiteral("Inst\\kalVORI.ini")),
        QStringLiteral("kalVORI"),
        QStringLiteral("Zahl"),
        QStringLiteral("zwölf"));
    // Seven digits, one short of a date of year, month and day.
    os::writeProfileString(win(QStringLiteral("Inst\\kalVORI.ini")),
        QStringLiteral("kalVORI"),
        QStringLiteral("Datum"),
        QStringLiteral("2024013"));
    const auto zahl = setting(QStringLiteral("kalVORI"), QStringLiteral("Zahl"), KonfigTyp::Long);
    const auto datum = setting(QStringLiteral("kalVORI"), QStringLiteral("Datum"), KonfigTyp::Datum);
    try {
        zahl->Value();
        FAIL();
    } catch (const AutomationError& e) {
        // The message starts with section, key and file, so that the entry can be found; the cause
        // follows and is not compared.
        EXPECT_TRUE(e.description().startsWith(QStringLiteral("Konfiguration lesen kalVORI,Zahl,kalVORI.INI: ")))
            << e.what();
    }
    EXPECT_THROW(datum->Value(), AutomationError);
    const QByteArray before = read(QStringLiteral("Inst/kalVORI.ini"));
    // A failed read leaves the entry as it was, so that it can be corrected in the file.
    EXPECT_TRUE(before.contains("Zahl=zwölf"));
}

TEST_F(Konfig, ListsReplaceOldEntries)
{
    const auto s = setting(QStringLiteral("kalVORI"), QStringLiteral("L"), KonfigTyp::Liste);
    // The array begins with one unused element 0; the appended values get the indexes 1 to 5 and
    // are stored as "L.1" to "L.5".
    SafeArray five(0, 0);
    for (int i = 1; i <= 5; ++i)
        five.append(Variant(QString::number(i)));
    s->setValue(Variant(five));
    // The second list is shorter. "L.4" and "L.5" have to be removed with the write, or the next
    // read would mix old and new entries.
    s->setValue(Variant(SafeArray::of(
        {Variant(), Variant(QStringLiteral("a")), Variant(QStringLiteral("b")), Variant(QStringLiteral("c"))})));
    const QByteArray file = read(QStringLiteral("Inst/kalVORI.ini"));
    // The comment is written once, behind the last entry.
    EXPECT_TRUE(file.contains("L.1=a\nL.2=b\nL.3=c ; Kommentar\n")) << file.constData();
    EXPECT_FALSE(file.contains("L.4"));
    // A new object has no value yet, so this list comes from the file.
    const auto again = setting(QStringLiteral("kalVORI"), QStringLiteral("L"), KonfigTyp::Liste);
    const SafeArray list = again->Value().asArray();
    ASSERT_EQ(list.upperBound(), 3);
    EXPECT_EQ(list.at(3), Variant(QStringLiteral("c")));
    // The key "*" takes the whole section as a list, here the three entries of "L".
    const auto all = setting(QStringLiteral("kalVORI"), QStringLiteral("*"), KonfigTyp::Liste);
    EXPECT_EQ(all->Value().asArray().upperBound(), 3);
    // A whole section can be read but not written. With any type other than a list, as on the next
    // line, the setting cannot even be created.
    EXPECT_THROW(all->setValue(Variant(1)), AutomationError);
    EXPECT_THROW(setting(QStringLiteral("kalVORI"), QStringLiteral("*"), KonfigTyp::Text), AutomationError);
}

TEST_F(Konfig, ReferencesAndCycles)
{
    m_variables->setItem(QStringLiteral("KTS-SERVER"), Variant(QStringLiteral("C:\\Inst\\")));
    const auto s = setting({}, {}, KonfigTyp::Verzeichnis);
    // The variable ends in a backslash and the text goes on with one; the result has just one at
    // the seam.
    EXPECT_EQ(s->pathDefaultEintragen(QStringLiteral("$KTS-SERVER$\\Debug\\")), QStringLiteral("C:\\Inst\\Debug\\"));
    // An unknown name is left standing with its dollar signs rather than replaced by nothing.
    EXPECT_EQ(s->pathDefaultEintragen(QStringLiteral("$UNBEKANNT$\\x")), QStringLiteral("$UNBEKANNT$\\x"));
    const auto a = setting({}, {}, KonfigTyp::Verzeichnis, Variant(QStringLiteral("$B$\\a")));
    const auto b = setting({}, {}, KonfigTyp::Verzeichnis, Variant(QStringLiteral("$A$\\b")));
    // The two defaults refer to each other, so the variables can be filled in only after both
    // objects exist.
    m_variables->setItem(QStringLiteral("A"), Variant(ObjectRef(a)));
    m_variables->setItem(QStringLiteral("B"), Variant(ObjectRef(b)));
    // Resolving A needs B, which needs A again. The cycle has to end in an error and not in
    // endless recursion.
    EXPECT_THROW(a->Value(), AutomationError);
    // The same for a plain text that contains its own name, without any setting involved.
    m_variables->setItem(QStringLiteral("S"), Variant(QStringLiteral("x$S$")));
    EXPECT_THROW(s->pathDefaultEintragen(QStringLiteral("$S$")), AutomationError);
}

TEST_F(Konfig, ReReadsAfterTheSharedFileChanged)
{
    os::writeProfileString(
        win(QStringLiteral("Inst\\kalVORI.ini")), QStringLiteral("kalVORI"), QStringLiteral("V"), QStringLiteral("1"));
    // One value comes from the file, the other from its default, as "W" has no entry yet; they
    // behave differently below.
    const auto fromFile = setting(QStringLiteral("kalVORI"), QStringLiteral("V"), KonfigTyp::Text);
    const auto fromDefault
        = setting(QStringLiteral("kalVORI"), QStringLiteral("W"), KonfigTyp::Text, Variant(QStringLiteral("d")));
    EXPECT_EQ(fromFile->Value(), Variant(QStringLiteral("1")));
    EXPECT_EQ(fromDefault->Value(), Variant(QStringLiteral("d")));
    // The clock is put 30 seconds before the file's time. Even after the 11 seconds added below it
    // is still about 19 seconds behind, so the file counts as newer.
    m_now = QFileInfo(m_dir.filePath(QStringLiteral("Inst/kalVORI.ini"))).lastModified().addSecs(-30);
    // The result is not needed: the call makes the setting look at the file at the new time.
    fromFile->Value();
    os::writeProfileString(
        win(QStringLiteral("Inst\\kalVORI.ini")), QStringLiteral("kalVORI"), QStringLiteral("V"), QStringLiteral("2"));
    os::writeProfileString(
        win(QStringLiteral("Inst\\kalVORI.ini")), QStringLiteral("kalVORI"), QStringLiteral("W"), QStringLiteral("e"));
    // No time has passed since the last look, so the value already read is returned although the
    // file says "2".
    EXPECT_EQ(fromFile->Value(), Variant(QStringLiteral("1")));
    m_now = m_now.addSecs(11);
    // After 11 seconds the file is looked at again and the new value is found. The setting that
    // took its default keeps "d", even though "W" now has an entry.
    EXPECT_EQ(fromFile->Value(), Variant(QStringLiteral("2")));
    EXPECT_EQ(fromDefault->Value(), Variant(QStringLiteral("d")));
}

TEST_F(Konfig, ProtectedValuesAreEncipheredOnceAndNeverRewritten)
{
    // Names the file that holds the key for protected values.
    m_variables->setItem(QStringLiteral("SCHLUESSELDATEI"), Variant(win(QStringLiteral("Inst\\kalVORI.key"))));
    os::writeProfileString(win(QStringLiteral("Inst\\kalVORI.ini")),
        QStringLiteral("kalVORI"),
        QStringLiteral("Kennwort"),
        QStringLiteral("geheim"));
    const auto s = setting(QStringLiteral("kalVORI"), QStringLiteral("Kennwort"), KonfigTyp::Geschützt);
    // This read gives the plain text and at the same time replaces the stored one by its
    // enciphered form, marked by an opening brace.
    EXPECT_EQ(s->Value(), Variant(QStringLiteral("geheim")));
    const QByteArray first = read(QStringLiteral("Inst/kalVORI.ini"));
    EXPECT_FALSE(first.contains("geheim"));
    EXPECT_TRUE(first.contains("Kennwort={"));
    // The mask leaves the read permission for others, which must not be set on the key file.
    EXPECT_EQ(QFileInfo(m_dir.filePath(QStringLiteral("Inst/kalVORI.key"))).permissions() & QFileDevice::ReadOther,
        QFileDevice::Permissions());
    // A new object has to decipher the stored text with the key from the file.
    const auto again = setting(QStringLiteral("kalVORI"), QStringLiteral("Kennwort"), KonfigTyp::Geschützt);
    EXPECT_EQ(again->Value(), Variant(QStringLiteral("geheim")));
    // Reading an enciphered value leaves the file the same to the byte, so it is not enciphered
    // again at each start.
    EXPECT_EQ(read(QStringLiteral("Inst/kalVORI.ini")), first);
    EXPECT_EQ(s->UnprotectString(s->ProtectString(QStringLiteral("äöü"))), QStringLiteral("äöü"));
}

/// A key that cannot be written whole (the disk full after a few bytes) is reported and leaves
/// no cut key file, which a later start would have taken for the key.
TEST_F(Konfig, SchluesselDerNichtGanzGeschriebenWirdBleibtNichtLiegen)
{
    m_variables->setItem(QStringLiteral("SCHLUESSELDATEI"), Variant(win(QStringLiteral("Inst\\kalVORI.key"))));
    const auto s = setting(QStringLiteral("kalVORI"), QStringLiteral("Kennwort"), KonfigTyp::Geschützt);
    rlimit vorher {};
    ::getrlimit(RLIMIT_FSIZE, &vorher);
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit grenze = vorher;
    // Ten bytes are fewer than the 64 characters the complete key has, so the write breaks off in
    // the middle.
    grenze.rlim_cur = 10;
    ::setrlimit(RLIMIT_FSIZE, &grenze);
    QString fehler;
    try {
        s->ProtectString(QStringLiteral("geheim"));
    } catch (const AutomationError& e) {
        // Kept for later, because the limit holds for the whole process and has to be lifted
        // before anything is checked.
        fehler = e.description();
    }
    ::setrlimit(RLIMIT_FSIZE, &vorher);
    std::signal(SIGXFSZ, signal);
    EXPECT_TRUE(fehler.contains(QStringLiteral("kalVORI.key kann nicht geschrieben werden"))) << fehler.toStdString();
    // The star also catches files whose name merely begins like the key file, so an unfinished one
    // under a longer name would be found.
    EXPECT_EQ(QDir(m_dir.filePath(QStringLiteral("Inst"))).entryList({QStringLiteral("kalVORI.key*")}, QDir::Files),
        QStringList());
    // The same object works again once there is room: the failed attempt must not leave it with a
    // key that was not stored.
    EXPECT_EQ(s->UnprotectString(s->ProtectString(QStringLiteral("geheim"))), QStringLiteral("geheim"));
    EXPECT_EQ(read(QStringLiteral("Inst/kalVORI.key")).trimmed().size(), 64);
}

TEST_F(Konfig, ClientConfigurationFindsTheInstallationUpwards)
{
    // The program folder holds no configuration itself; the file is found one level up, and that
    // folder becomes the installation.
    ClntKonfig k(win(QStringLiteral("Inst\\Programme")));
    EXPECT_EQ(k.InstallationsVerzeichnis->Value(), Variant(win(QStringLiteral("Inst\\"))));
    EXPECT_EQ(k.KonfigurationServer->Value(), Variant(win(QStringLiteral("Inst\\kalVORI.ini"))));
    EXPECT_EQ(k.DebugVerzeichnis->Value(), Variant(win(QStringLiteral("Inst\\Debug\\"))));
    EXPECT_EQ(k.ProgrammVerzeichnisClient->Value(), Variant(win(QStringLiteral("Inst\\Programme\\"))));
    // From here on the entries are missing in the file, so the defaults are seen, each in the type
    // of its setting.
    EXPECT_EQ(k.OpenOfficePort->Value(), Variant(qint16(0)));
    EXPECT_EQ(k.ServerProtokoll->Value(), Variant(QString()));
    EXPECT_EQ(k.DialogArbeitsplatzAutomatischUpdaten->Value(), Variant(false));
    // The session's settings do not exist until SitzungsWerteEintragen is called, so code that
    // runs earlier has to check for null.
    EXPECT_FALSE(k.NutzerBereich);
    k.SitzungsWerteEintragen(QStringLiteral("KK"),
        QStringLiteral("KH"),
        QStringLiteral("T"),
        QStringLiteral("E"),
        QStringLiteral("3.0"),
        Variant::date(45000));
    EXPECT_EQ(k.NutzerBereich->Value(), Variant(QStringLiteral("KK")));
    // Entering the session values also makes them known as variables, so "KK" and "T" are put in
    // with the hyphen between them.
    EXPECT_EQ(k.pathDefaultEintragen(QStringLiteral("$NUTZERBEREICH$-$NUTZART$")), QStringLiteral("KK-T"));
}

/// Enciphering a plain protected value on opening never deciphers one stored enciphered: the
/// file stays as it is even when its text could not be deciphered at all.
TEST_F(Konfig, KlartextSchuetzenLaesstVerschluesselteWerteUnberuehrt)
{
    m_variables->setItem(QStringLiteral("SCHLUESSELDATEI"), Variant(win(QStringLiteral("Inst\\kalVORI.key"))));
    // The braces alone mark a value as enciphered; what stands between them here cannot be
    // deciphered.
    write(QStringLiteral("Inst/kalVORI.ini"), "[kalVORI]\nKennwort={kein Schluesseltext}\nKlar=offen\n");
    const QByteArray vorher = read(QStringLiteral("Inst/kalVORI.ini"));
    const auto verschlüsselt = setting(QStringLiteral("kalVORI"), QStringLiteral("Kennwort"), KonfigTyp::Geschützt);
    // Unlike Value(), this call has no need of the plain text, so it must get past such an entry
    // without an error.
    EXPECT_NO_THROW(verschlüsselt->KlartextSchützen());
    EXPECT_EQ(read(QStringLiteral("Inst/kalVORI.ini")), vorher);
    const auto klar = setting(QStringLiteral("kalVORI"), QStringLiteral("Klar"), KonfigTyp::Geschützt);
    klar->KlartextSchützen();
    const QByteArray nachher = read(QStringLiteral("Inst/kalVORI.ini"));
    EXPECT_FALSE(nachher.contains("offen"));
    EXPECT_TRUE(nachher.contains("Klar={"));
    EXPECT_EQ(klar->Value(), Variant(QStringLiteral("offen")));
}

/// The service account's password, put into the file in plain text by the installation, is
/// enciphered as soon as a program opens the configuration and reads back the same.
TEST_F(Konfig, ServiceKennwortIsEncipheredOnFirstRead)
{
    write(QStringLiteral("Inst/kalVORI.ini"), "[kalVORI]\nServiceKennwort=Ab3xYz7Q ; Kennwort des Dienstkontos\n");
    // Building the object is enough: the file is checked below before the value is asked for.
    ClntKonfig k(win(QStringLiteral("Inst\\Programme")));
    EXPECT_EQ(k.ServiceKennwort->typ(), KonfigTyp::Geschützt);
    const QByteArray stored = read(QStringLiteral("Inst/kalVORI.ini"));
    EXPECT_FALSE(stored.contains("Ab3xYz7Q"));
    EXPECT_TRUE(stored.contains("ServiceKennwort={"));
    // The comment is not enciphered; it stays readable behind the closing brace.
    EXPECT_TRUE(stored.contains("} ; Kennwort des Dienstkontos"));
    // No key file was named here, so it is created beside the shared configuration.
    EXPECT_TRUE(QFileInfo::exists(m_dir.filePath(QStringLiteral("Inst/kalVORI.key"))));
    EXPECT_EQ(k.ServiceKennwort->Value(), Variant(QStringLiteral("Ab3xYz7Q")));
    // A second start finds the enciphered text, reads it with the same key and leaves the file
    // unchanged.
    ClntKonfig again(win(QStringLiteral("Inst\\Programme")));
    EXPECT_EQ(again.ServiceKennwort->Value(), Variant(QStringLiteral("Ab3xYz7Q")));
    EXPECT_EQ(read(QStringLiteral("Inst/kalVORI.ini")), stored);
    // Not a "$name$" variable: the password never leaks into other settings' texts.
    EXPECT_EQ(again.pathDefaultEintragen(QStringLiteral("$SERVICEKENNWORT$")), QStringLiteral("$SERVICEKENNWORT$"));
}

TEST_F(Konfig, PrivateCopyUnderLocalAppData)
{
    write(QStringLiteral("Inst/kalVORI.ini"), "[Global]\nUseLocalAppData=Ja\n");
    // With UseLocalAppData switched on, building the object creates the private file, and its
    // "UpdateFrom" entry leads back to the installation.
    ClntKonfig k(win(QStringLiteral("Inst\\Programme")));
    const QString local = m_dir.filePath(QStringLiteral("daten/kalVORI/Tessaro/kalVORI.ini"));
    QFile f(local);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains(
        ("UpdateFrom=" + win(QStringLiteral("Inst\\")) + " ; Basisverzeichnis der kalVORI-Installation").toUtf8()));
    // The user's own values go to the private copy, so the shared file does not get the name.
    k.UserName->setValue(Variant(QStringLiteral("anna")));
    EXPECT_FALSE(read(QStringLiteral("Inst/kalVORI.ini")).contains("anna"));
    k.UseLocalAppData->setValue(Variant(true));
    EXPECT_TRUE(read(QStringLiteral("Inst/kalVORI.ini")).contains("UseLocalAppData=Ja"));
}

/// A program run from the private copy under the local application data: the private file's
/// "UpdateFrom" names the installation whose shared file and folders it uses.
TEST_F(Konfig, PrivateCopyReadsTheInstallationItCameFrom)
{
    // The program starts in a folder that has its own kalVORI.ini. Without following "UpdateFrom"
    // that folder itself would look like the installation.
    QDir(m_dir.path()).mkpath(QStringLiteral("daten/kalVORI/Tessaro"));
    write(QStringLiteral("daten/kalVORI/Tessaro/kalVORI.ini"),
        ("[Global]\nUpdateFrom=" + win(QStringLiteral("Inst\\")) + " ; Basisverzeichnis\n").toUtf8());
    ClntKonfig k(win(QStringLiteral("daten\\kalVORI\\Tessaro")));
    EXPECT_EQ(k.InstallationsVerzeichnis->Value(), Variant(win(QStringLiteral("Inst\\"))));
    EXPECT_EQ(k.KonfigurationServer->Value(), Variant(win(QStringLiteral("Inst\\kalVORI.ini"))));
    EXPECT_EQ(k.DebugVerzeichnis->Value(), Variant(win(QStringLiteral("Inst\\Debug\\"))));
    EXPECT_EQ(k.pathDefaultEintragen(QStringLiteral("$KTS-SERVER$")), win(QStringLiteral("Inst\\")));
}

/// The per-user server name is read from "User." + login name, the global one from "Global",
/// both under "ServerName"; a per-user name switches the automatic update on by default.
TEST_F(Konfig, ServerNamenJeBenutzerUndGlobal)
{
    write(QStringLiteral("Inst/kalVORI.ini"),
        ("[Global]\nServerName=global-srv\n[User." + os::loginName() + "]\nServerName=eigener-srv\n").toUtf8());
    ClntKonfig k(win(QStringLiteral("Inst\\Programme")));
    EXPECT_EQ(k.ServerName->Value(), Variant(QStringLiteral("eigener-srv")));
    EXPECT_EQ(k.ServerNameGlobal->Value(), Variant(QStringLiteral("global-srv")));
    // Without an own server name the same setting is False, as in the test of the client
    // configuration above.
    EXPECT_EQ(k.DialogArbeitsplatzAutomatischUpdaten->Value(), Variant(true));
}

/// Started without an installation above the program (no kalvori.ini upwards): the shared file
/// is the one in the user's data folder, never one at the file system's root.
TEST_F(Konfig, OhneInstallationLiegtDieGemeinsameDateiImDatenordnerDesBenutzers)
{
    // The temporary folder lies wherever the machine keeps them: an installation's kalvori.ini
    // above it makes that the installation, as it would for a program started there.
    for (QDir oben(m_dir.path()); oben.cdUp();)
        if (QFileInfo::exists(oben.filePath(QStringLiteral("kalvori.ini"))))
            GTEST_SKIP() << "Über dem temporären Ordner liegt "
                         << qPrintable(oben.filePath(QStringLiteral("kalvori.ini")));
    // HOME is changed for the whole process and put back below. With XDG_DATA_HOME removed, the
    // data folder is looked for under ".local/share" in this home.
    const QByteArray altesHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("home"))));
    qunsetenv("XDG_DATA_HOME");
    QDir(m_dir.path()).mkpath(QStringLiteral("home"));
    QDir(m_dir.path()).mkpath(QStringLiteral("Frei/Programme"));
    // The machine may have such a file already, so the state before is compared with the one after
    // instead of expecting none.
    const bool wurzelVorher = QFileInfo::exists(QStringLiteral("/kalVORI.ini"));
    {
        ClntKonfig k(win(QStringLiteral("Frei\\Programme")));
        const QString daten = win(QStringLiteral("home\\.local\\share\\kalVORI\\Tessaro\\"));
        EXPECT_EQ(k.InstallationsVerzeichnis->Value(), Variant(daten));
        EXPECT_EQ(k.KonfigurationServer->Value(), Variant(daten + QStringLiteral("kalVORI.ini")));
        // A write is needed to show where the shared file really goes; the paths above are just
        // texts.
        k.ProtokollTop->setValue(Variant(qint32(120)));
    }
    qputenv("HOME", altesHome);
    EXPECT_TRUE(read(QStringLiteral("home/.local/share/kalVORI/Tessaro/kalVORI.ini")).contains("ProtokollTop=120"));
    EXPECT_EQ(QFileInfo::exists(QStringLiteral("/kalVORI.ini")), wurzelVorher);
}

// The path begins with the data folder but leaves it again through "..". Comparing the beginnings
// of the two texts would accept it, so it has to be resolved first.
TEST_F(Konfig, OhneInstallationWirdEinPfadAusserhalbDesDatenordnersAbgewiesen)
{
    m_variables->setItem(QStringLiteral("KONFIGURATIONSORDNER"), Variant(win(QStringLiteral("daten\\"))));
    m_variables->setItem(
        QStringLiteral("KONFIGURATIONSERVER"), Variant(win(QStringLiteral("daten\\..\\Inst\\kalVORI.ini"))));
    // Creating the setting is still allowed; the write is what has to be refused.
    auto s = setting(QStringLiteral("USER"), QStringLiteral("ProtokollTop"), KonfigTyp::Long);
    try {
        s->setValue(Variant(qint32(120)));
        ADD_FAILURE() << "geschrieben";
    } catch (const platform::automation::AutomationError& e) {
        EXPECT_TRUE(e.description().contains(QStringLiteral("liegt außerhalb des Datenordners")))
            << e.description().toStdString();
    }
    // The refusal has to come before anything is written, so the file outside the data folder is
    // checked as well.
    EXPECT_FALSE(read(QStringLiteral("Inst/kalVORI.ini")).contains("ProtokollTop"));
}

} // namespace
