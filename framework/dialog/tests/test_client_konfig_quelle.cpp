// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/base/helfer_verzeichnis_datei.h"
#include "framework/dialog/client_konfig_quelle.h"
#include "platform/os/paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace framework::dialog;
using platform::automation::Variant;

namespace
{

/// An installation in a temporary folder: "kalVORI.ini" in Inst, the programs in Inst/Programme.
class InstallationsKonfigTest : public testing::Test
{
protected:
    // Two installations are laid out side by side so that a test can move from one to the other.
    // XDG_DATA_HOME points into the same temporary folder, which keeps the user's real data out of
    // the tests.
    void SetUp() override
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("Inst/Programme"));
        QDir(m_dir.path()).mkpath(QStringLiteral("Andere/Programme"));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("daten"))));
    }
    // The configuration read ahead, the program folder and the environment variable belong to the
    // whole process and would otherwise reach the next test.
    void TearDown() override
    {
        InstallationsKonfigVorabVerwerfen();
        framework::base::HelferVerzeichnisDatei::setProgrammVerzeichnis({});
        qunsetenv("XDG_DATA_HOME");
    }
    // Opening for writing empties the file, so each call replaces the former text. The file is
    // closed on return, and a reader called next sees all of it. A failed ASSERT here ends just
    // this helper, not the test.
    void schreiben(const QByteArray& text, const QString& installation = QStringLiteral("Inst"))
    {
        QFile f(m_dir.filePath(installation + QStringLiteral("/kalVORI.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // Gives the program folder in Windows form with a backslash at its end. The configuration file
    // lies one folder above it, in the installation itself.
    QString programme(const QString& installation = QStringLiteral("Inst")) const
    {
        return platform::os::toWindowsPath(m_dir.path()) + QLatin1Char('\\') + installation
            + QStringLiteral("\\Programme\\");
    }
    QTemporaryDir m_dir;
};

TEST_F(InstallationsKonfigTest, LiestDieEinstellungenDerInstallation)
{
    schreiben("[Global]\nServerProtokoll=HTTPS ; Protokoll\n[kalVORI]\nServiceKennwort=Geheim42 ; Kennwort des "
              "Dienstkontos\n");
    // Values come from both sections without the caller naming one. The text from " ; " on is a
    // remark and is cut off, the case of a key does not matter, and an unknown key gives an empty
    // text.
    const auto konfig = InstallationsKonfig(programme());
    EXPECT_EQ(konfig->wert(QStringLiteral("ServerProtokoll")), QStringLiteral("HTTPS"));
    EXPECT_EQ(konfig->wert(QStringLiteral("servicekennwort")), QStringLiteral("Geheim42"));
    EXPECT_EQ(konfig->wert(QStringLiteral("GibtEsNicht")), QString());
}

TEST_F(InstallationsKonfigTest, WerteDerSitzungGehenVor)
{
    schreiben("[kalVORI]\n");
    const auto konfig = InstallationsKonfig(programme());
    // The file has no such key, so the value found can only be the one set here; it is asked for
    // in another case on purpose.
    konfig->setzen(QStringLiteral("NutzerBereich"), Variant(QStringLiteral("KH")));
    EXPECT_EQ(konfig->wert(QStringLiteral("NUTZERBEREICH")), QStringLiteral("KH"));
}

TEST_F(InstallationsKonfigTest, VorabGeleseneKonfigurationGiltNurFuerIhrVerzeichnis)
{
    namespace H = framework::base::HelferVerzeichnisDatei;
    schreiben("[Global]\nServerProtokoll=HTTPS\n");
    schreiben("[Global]\nServerProtokoll=IIOP\n", QStringLiteral("Andere"));
    struct Fall
    {
        const char* name;
        QString ordnerBeimVorlesen;
        QString ordnerDanach;
        QString erwartet;
    };
    // The second row is the critical one: "HTTPS" was read ahead for Inst, but the programs then
    // run in Andere, so the early result must be passed over in favour of "IIOP".
    const Fall fälle[] = {
        {"derselbe Ordner", programme(), programme(), QStringLiteral("HTTPS")},
        {"danach ein anderer Ordner", programme(), programme(QStringLiteral("Andere")), QStringLiteral("IIOP")},
        {"vorher ein anderer Ordner", programme(QStringLiteral("Andere")), programme(), QStringLiteral("HTTPS")},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name);
        // The order matters: the folder set at the time of reading ahead marks the result, and the
        // folder set afterwards decides whether it may be used.
        H::setProgrammVerzeichnis(fall.ordnerBeimVorlesen);
        InstallationsKonfigVorlesen();
        H::setProgrammVerzeichnis(fall.ordnerDanach);
        EXPECT_EQ(InstallationsKonfig()->wert(QStringLiteral("ServerProtokoll")), fall.erwartet);
        // Handed over once: the next one reads anew.
        schreiben("[Global]\nServerProtokoll=HTTP\n", QStringLiteral("Inst"));
        // The file has just been changed to "HTTP". A result handed over a second time would still
        // say "HTTPS".
        EXPECT_EQ(InstallationsKonfig(programme())->wert(QStringLiteral("ServerProtokoll")), QStringLiteral("HTTP"));
        // Puts the first text back, because the next row starts from it.
        schreiben("[Global]\nServerProtokoll=HTTPS\n");
    }
    // Dropped unused: nothing is handed over after.
    H::setProgrammVerzeichnis(programme());
    InstallationsKonfigVorlesen();
    InstallationsKonfigVorabVerwerfen();
    // Changed after the reading ahead, so "HTTP" shows that the dropped result is not used.
    schreiben("[Global]\nServerProtokoll=HTTP\n");
    EXPECT_EQ(InstallationsKonfig()->wert(QStringLiteral("ServerProtokoll")), QStringLiteral("HTTP"));
}

} // namespace
