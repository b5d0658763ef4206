// SPDX-License-Identifier: GPL-3.0-or-later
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
    void SetUp() override
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("Inst/Programme"));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("daten"))));
    }
    void TearDown() override { qunsetenv("XDG_DATA_HOME"); }
    void schreiben(const QByteArray& text)
    {
        QFile f(m_dir.filePath(QStringLiteral("Inst/kalVORI.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QString programme() const
    {
        return platform::os::toWindowsPath(m_dir.path()) + QStringLiteral("\\Inst\\Programme");
    }
    QTemporaryDir m_dir;
};

TEST_F(InstallationsKonfigTest, LiestDieEinstellungenDerInstallation)
{
    schreiben("[Global]\nServerProtokoll=HTTPS ; Protokoll\n[kalVORI]\nServiceKennwort=Geheim42 ; Kennwort des "
              "Dienstkontos\n");
    const auto konfig = InstallationsKonfig(programme());
    EXPECT_EQ(konfig->wert(QStringLiteral("ServerProtokoll")), QStringLiteral("HTTPS"));
    EXPECT_EQ(konfig->wert(QStringLiteral("servicekennwort")), QStringLiteral("Geheim42"));
    EXPECT_EQ(konfig->wert(QStringLiteral("GibtEsNicht")), QString());
}

TEST_F(InstallationsKonfigTest, WerteDerSitzungGehenVor)
{
    schreiben("[kalVORI]\n");
    const auto konfig = InstallationsKonfig(programme());
    konfig->setzen(QStringLiteral("NutzerBereich"), Variant(QStringLiteral("KH")));
    EXPECT_EQ(konfig->wert(QStringLiteral("NUTZERBEREICH")), QStringLiteral("KH"));
}

} // namespace
