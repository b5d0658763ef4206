// SPDX-License-Identifier: GPL-3.0-or-later
// The helper build as the workstation starts it: a real process over a temporary installation
// that puts the fetched workstation in place and starts it again.
#include "testsupport/wait_until.h"
#include "workstation/core/modul_holen.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// The "new workstation" is a shell script that writes its arguments to gestartet.txt in its own
// folder. The file thus proves both that it was started and with which arguments.
const QByteArray kNeuerArbeitsplatz = "#!/bin/sh\necho \"$@\" > \"$(dirname \"$0\")/gestartet.txt\"\n";

// An installation on disk for the real helper: kalVORI.ini in inst, the helper and an old
// workstation in inst/bin, and a link to the build's libraries in inst/lib.
struct Installation
{
    QTemporaryDir temp;
    QString bin = temp.path() + QStringLiteral("/inst/bin/");

    Installation()
    {
        QDir().mkpath(bin);
        // Lies one level above `bin`. The value is followed by " ; x", so the reading also has to
        // cope with a trailing comment.
        schreiben(temp.path() + QStringLiteral("/inst/kalVORI.ini"), "[Global]\r\nServerProtokoll=CORBA ; x\r\n");
        // The program runs from the installation's folder, with the build's libraries beside it.
        QFile::link(QStringLiteral(TESSARO_LIB_DIR), temp.path() + QStringLiteral("/inst/lib"));
        // A copy, not a link, so that the helper really lies in the temporary folder; QFile::copy
        // takes the permissions along and it stays executable.
        QFile::copy(QStringLiteral(TESSARO_BIN_DIR "/kalVORI Tessaro Client Helper"),
            bin + QStringLiteral("kalVORI Tessaro Client Helper"));
        schreiben(bin + QStringLiteral("kalVORI Tessaro Client"), "alt");
    }
    static void schreiben(const QString& pfad, const QByteArray& inhalt)
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    static QByteArray lesen(const QString& pfad)
    {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Runs the helper to its end, for at most 60 seconds, and returns its exit code. Its output
    // goes to the test's own, where it helps to explain a failure.
    int starten(const QStringList& args)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(bin + QStringLiteral("kalVORI Tessaro Client Helper"), args);
        EXPECT_TRUE(p.waitForFinished(60000));
        return p.exitCode();
    }
};

TEST(UpdateProzess, SetztDenGeholtenArbeitsplatzEinUndStartetIhn)
{
    Installation inst;
    const QString upd = inst.bin + QStringLiteral("kalVORI Tessaro Client.UPD");
    Installation::schreiben(upd, kNeuerArbeitsplatz);
    Installation::schreiben(workstation::updPrüfsummenDatei(upd),
        QCryptographicHash::hash(kNeuerArbeitsplatz, QCryptographicHash::Sha256).toHex());

    // "#S#" makes the run silent, so it needs no window and no answers. Without "#ALLEMODULE#" the
    // restart arguments stay as they are, which the last check relies on.
    EXPECT_EQ(inst.starten({QStringLiteral("-user=ADMIN"), QStringLiteral("#S#")}), 0);
    EXPECT_EQ(Installation::lesen(inst.bin + QStringLiteral("kalVORI Tessaro Client")), kNeuerArbeitsplatz);
    // The workstation is a process of its own and may still be starting when the helper has
    // already ended, hence the wait.
    EXPECT_TRUE(
        testsupport::waitUntil([&] { return QFile::exists(inst.bin + QStringLiteral("gestartet.txt")); }, 20000));
    // The shell creates the file before echo fills it, so its existence alone does not mean that
    // the text is complete.
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return Installation::lesen(inst.bin + QStringLiteral("gestartet.txt")) == "-user=ADMIN #S#\n"; }, 5000));
}

// The counterpart: the digest fits the original script, but the copy has one more line.
TEST(UpdateProzess, EineVeraenderteKopieBleibtLiegenUndEndetMitFehler)
{
    Installation inst;
    const QString upd = inst.bin + QStringLiteral("kalVORI Tessaro Client.UPD");
    Installation::schreiben(upd, kNeuerArbeitsplatz + "rm -rf /\n");
    Installation::schreiben(workstation::updPrüfsummenDatei(upd),
        QCryptographicHash::hash(kNeuerArbeitsplatz, QCryptographicHash::Sha256).toHex());

    // Exit code 1 is how main reports Abgebrochen; a silent run gets there without further
    // attempts.
    EXPECT_EQ(inst.starten({QStringLiteral("#S#")}), 1);
    EXPECT_EQ(Installation::lesen(inst.bin + QStringLiteral("kalVORI Tessaro Client")), "alt");
    EXPECT_FALSE(QFile::exists(inst.bin + QStringLiteral("gestartet.txt")));
}

} // namespace
