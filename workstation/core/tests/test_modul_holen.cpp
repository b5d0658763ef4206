// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/automation/byte_text.h"
#include "workstation/core/arbeitsplatz.h"
#include "workstation/core/modul_holen.h"
#include "workstation/core/tests/fake_server_session.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace workstation;
using platform::automation::Variant;

namespace
{

// Fetches program modules from a scripted server into a temporary update folder and checks the
// file, the recorded date and the messages shown. The server's answers read datum and inhalt
// through the captured this at call time, so a test that changes a member changes what the next
// ModulHolen sees. Messages go to meldungen instead of a window, and an empty list means that no
// failure was reported. CheckUPDFile is tested on copies which ModulHolen has stored before,
// because it needs the digest file lying beside them.
struct Holumgebung
{
    Arbeitsplatz ap;
    QTemporaryDir dir;
    std::shared_ptr<FakeServerSession> server = std::make_shared<FakeServerSession>();
    QStringList meldungen;
    // The explicit length counts 9 + 1 + 8 + 1 characters of script and the two bytes 0x80 and
    // 0xff, 21 in all. Those two are not valid UTF-8, so a fetch that decoded the module as UTF-8
    // would not give back the same bytes.
    QByteArray inhalt = QByteArray("#!/bin/sh\necho neu\n\x80\xff", 21);
    double datum = 45000.5;

    Holumgebung()
    {
        ap.konfiguration.updateVerzeichnis = dir.path() + QLatin1Char('/');
        ap.serverSession = server;
        // The handlers capture this, so a Holumgebung has to stay where it was built; a copy's
        // handlers would still write to the first object.
        ap.oberflaeche.meldung = [this](const QString& t, int, const QString&) {
            meldungen.append(t);
            return Mb::Ok;
        };
        server->antwort(QStringLiteral("ModuleTime"), [this](auto&) { return Variant::date(datum); });
        // The bytes travel as text, and the fetch has to turn them back exactly, since the tests
        // compare the stored file with inhalt.
        server->antwort(
            QStringLiteral("ModuleData"), [this](auto&) { return Variant(platform::automation::bytesToText(inhalt)); });
        server->antwort(modulPrüfsummeMember(), [this](auto&) {
            return Variant(QString::fromLatin1(QCryptographicHash::hash(inhalt, QCryptographicHash::Sha256).toHex()));
        });
    }
    QByteArray lesen(const QString& name)
    {
        // A file that cannot be opened reads as empty, so comparing with the non-empty inhalt also
        // proves that the file exists.
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST(ModulHolen, GutesModulWirdAbgelegtUndDatumErfasst)
{
    Holumgebung u;
    QString ordner;
    u.ap.ModulHolen(QStringLiteral("Verfahren.exe"), QString(), ordner);
    EXPECT_TRUE(u.meldungen.isEmpty()) << u.meldungen.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(ordner, u.ap.konfiguration.updateVerzeichnis);
    // The stored file loses the ".exe", while the date below is still recorded under the full
    // server name.
    EXPECT_EQ(u.lesen(QStringLiteral("Verfahren")), u.inhalt);
    EXPECT_TRUE(QFileInfo(u.dir.filePath(QStringLiteral("Verfahren"))).isExecutable());
    EXPECT_EQ(u.ap.modulDaten->datum(QStringLiteral("Verfahren.exe")), u.datum);
    // Same date to the second: not fetched again; one second later: fetched.
    u.ap.ModulHolen(QStringLiteral("Verfahren.exe"), QString(), ordner);
    EXPECT_EQ(u.server->anzahl(QStringLiteral("ModuleData")), 1);
    // Dates count in days, so 1/86400 is one second.
    u.datum += 1.0 / 86400.0;
    u.ap.ModulHolen(QStringLiteral("Verfahren.exe"), QString(), ordner);
    EXPECT_EQ(u.server->anzahl(QStringLiteral("ModuleData")), 2);
    // No staging folder is left behind.
    EXPECT_EQ(QDir(u.dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList {QStringLiteral("Verfahren")});
}

TEST(ModulHolen, FehlendeDateiWirdTrotzGleichemDatumGeholt)
{
    Holumgebung u;
    QString ordner;
    u.ap.ModulHolen(QStringLiteral("Verfahren.exe"), QString(), ordner);
    // Fixes the starting count, so that the 2 further down can be put down to the second call.
    ASSERT_EQ(u.server->anzahl(QStringLiteral("ModuleData")), 1);
    // The recorded date still equals the server's, but the file is gone from the update folder.
    ASSERT_TRUE(QFile::remove(u.dir.filePath(QStringLiteral("Verfahren"))));
    u.ap.ModulHolen(QStringLiteral("Verfahren.exe"), QString(), ordner);
    EXPECT_EQ(u.server->anzahl(QStringLiteral("ModuleData")), 2);
    EXPECT_EQ(u.lesen(QStringLiteral("Verfahren")), u.inhalt);
}

TEST(ModulHolen, VerfaelschtesModulErsetztNichtsUndErfasstKeinDatum)
{
    Holumgebung u;
    {
        // The inner block closes the file, so "alt" is on disk before ModulHolen looks at the
        // folder.
        QFile alt(u.dir.filePath(QStringLiteral("Verfahren")));
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write("alt");
    }
    // 40000 differs from the server's 45000.5, so the module is due for fetching; finding 40000
    // again at the end shows that the failed fetch recorded nothing.
    u.ap.modulDaten->setzen(QStringLiteral("Verfahren.exe"), 40000);
    // Replaces the answer computed from inhalt. 64 characters is the length of a SHA-256 in hex,
    // so the length gives no reason to reject it.
    u.server->antwort(modulPrüfsummeMember(), Variant(QString(64, QLatin1Char('0'))));
    QString ordner;
    u.ap.ModulHolen(QStringLiteral("Verfahren.exe"), QString(), ordner);
    ASSERT_EQ(u.meldungen.size(), 1);
    EXPECT_TRUE(u.meldungen[0].startsWith(QStringLiteral("Aktualisieren von: Verfahren.exe\r\n\r\nFehler: ")));
    EXPECT_TRUE(u.meldungen[0].contains(QStringLiteral("Prüfsumme")));
    EXPECT_EQ(u.lesen(QStringLiteral("Verfahren")), QByteArray("alt"));
    EXPECT_EQ(u.ap.modulDaten->datum(QStringLiteral("Verfahren.exe")), 40000);
}

TEST(ModulHolen, UpdKopieErfasstUnterIhremNamen)
{
    Holumgebung u;
    QString ordner;
    u.ap.ModulHolen(QStringLiteral("Krypto.dll"), QStringLiteral("Krypto.dll.UPD"), ordner);
    EXPECT_EQ(u.lesen(QStringLiteral("Krypto.dll.UPD")), u.inhalt);
    EXPECT_EQ(u.ap.modulDaten->datum(QStringLiteral("Krypto.dll.UPD")), u.datum);
    // 0 is what datum gives for a name without a recorded date: fetching the copy must not make
    // the module itself look up to date.
    EXPECT_EQ(u.ap.modulDaten->datum(QStringLiteral("Krypto.dll")), 0);
    // The verified digest lies beside the copy, for the update program.
    EXPECT_EQ(u.lesen(QStringLiteral("Krypto.dll.UPD.sha256")).trimmed(),
        QCryptographicHash::hash(u.inhalt, QCryptographicHash::Sha256).toHex());
    EXPECT_TRUE(updKopieUnverändert(u.dir.filePath(QStringLiteral("Krypto.dll.UPD"))));
}

TEST(ModulHolen, CheckUPDFileSetztNurUnveraenderteKopienEin)
{
    Holumgebung u;
    QString ordner;
    u.ap.ModulHolen(QStringLiteral("kalVORI Tessaro Client Update.exe"),
        QStringLiteral("kalVORI Tessaro Client Update.exe.UPD"),
        ordner);
    {
        // Changes the copy after its digest was stored, so the two no longer belong together.
        QFile upd(u.dir.filePath(QStringLiteral("kalVORI Tessaro Client Update.exe.UPD")));
        ASSERT_TRUE(upd.open(QIODevice::Append));
        upd.write("angehängt");
    }
    u.ap.CheckUPDFile(QStringLiteral("kalVORI Tessaro Client Update.exe"));
    ASSERT_EQ(u.meldungen.size(), 1);
    EXPECT_TRUE(u.meldungen[0].contains(QStringLiteral("stimmt nicht überein")));
    EXPECT_FALSE(QFile::exists(u.dir.filePath(QStringLiteral("kalVORI Tessaro Client Update"))));

    u.meldungen.clear();
    // The server's date is unchanged since the first fetch, yet this call has to replace the
    // altered copy, or the check after it would fail again.
    u.ap.ModulHolen(QStringLiteral("kalVORI Tessaro Client Update.exe"),
        QStringLiteral("kalVORI Tessaro Client Update.exe.UPD"),
        ordner);
    u.ap.CheckUPDFile(QStringLiteral("kalVORI Tessaro Client Update.exe"));
    EXPECT_TRUE(u.meldungen.isEmpty());
    EXPECT_EQ(u.lesen(QStringLiteral("kalVORI Tessaro Client Update")), u.inhalt);
}

class UnzulaessigerName : public testing::TestWithParam<const char*>
{
};

TEST_P(UnzulaessigerName, WirdAbgewiesen)
{
    Holumgebung u;
    QString ordner;
    u.ap.ModulHolen(QString::fromUtf8(GetParam()), QString(), ordner);
    ASSERT_EQ(u.meldungen.size(), 1);
    EXPECT_TRUE(u.meldungen[0].contains(QStringLiteral("Ungültiger Modulname")));
    // The name is refused before the module's content is requested.
    EXPECT_EQ(u.server->anzahl(QStringLiteral("ModuleData")), 0);
}

// Covers both kinds of path separator, the parent folder, an empty name, a leading dot and a
// double dot inside the name.
INSTANTIATE_TEST_SUITE_P(
    Namen, UnzulaessigerName, testing::Values("../x.exe", "a/b.exe", "a\\b.exe", "", ".versteckt", "x..exe"));

} // namespace
