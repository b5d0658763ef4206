// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/msg_box.h"
#include "tools/register_dlls/registrierung.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace tools::register_dlls;
namespace Antwort = platform::ui::MsgBoxResult;

namespace
{

// A null date, the default, leaves the file with the time the file system gave it. The ASSERT ends
// just this helper when the file cannot be opened; the calling test runs on with the failure
// recorded.
void schreiben(const QString& pfad, const QByteArray& inhalt, const QDateTime& datum = {})
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
    // The bytes must reach the file before its time is set. Buffered data written at closing would
    // move the modification time to now and upset the order by age.
    f.flush();
    if (datum.isValid())
        f.setFileTime(datum, QFileDevice::FileModificationTime);
}

/// The bytes of a portable executable with the given machine code and runtime header size.
QByteArray peDatei(quint16 maschine, quint32 laufzeitKopf)
{
    // 1,024 zero bytes leave room for the last field written here, which ends at 128 + 236 + 4 =
    // 368. The two zeros that stay behind "PE" complete the four-byte signature.
    QByteArray b(1024, '\0');
    b.replace(0, 2, "MZ");
    // Offset 60 of the MZ header holds the position of the PE header, here 128; the offsets below
    // count from there.
    qToLittleEndian<quint32>(128, b.data() + 60);
    b.replace(128, 2, "PE");
    qToLittleEndian<quint16>(maschine, b.data() + 128 + 4);
    qToLittleEndian<quint16>(224, b.data() + 128 + 20);
    // 236 is 24 bytes of signature and file header plus 212, where a 32-bit optional header keeps
    // the size of the runtime header. That field ends at 216, hence the demand for more than 215
    // bytes, which the 224 above meets.
    qToLittleEndian<quint32>(laufzeitKopf, b.data() + 128 + 236);
    return b;
}

TEST(Registrierung, BefehlszeileUndArt)
{
    EXPECT_TRUE(istStillerLauf({QStringLiteral("/s")}));
    EXPECT_TRUE(istStillerLauf({QStringLiteral("-S")}));
    // The switch counts only when it stands alone; a second argument makes the run an interactive
    // one.
    EXPECT_FALSE(istStillerLauf({QStringLiteral("/s"), QStringLiteral("-x")}));
    EXPECT_FALSE(istStillerLauf({}));
    EXPECT_EQ(artAusProgrammName(QStringLiteral("register_ocx")), QStringLiteral("OCX"));
    EXPECT_EQ(artAusProgrammName(QStringLiteral("register_dlls")), QStringLiteral("DLL"));
    EXPECT_TRUE(inAusschlussliste(QStringLiteral("Krypto.dll")));
    EXPECT_FALSE(inAusschlussliste(QStringLiteral("kalVORITesServer.dll")));
}

TEST(Registrierung, ErkenntDotNetAssemblies)
{
    EXPECT_TRUE(istDotNetAssembly(peDatei(0x014C, 72)));
    EXPECT_FALSE(istDotNetAssembly(peDatei(0x8664, 72))); // 64-bit files never are
    EXPECT_FALSE(istDotNetAssembly(peDatei(0x014C, 0))); // a native library
    // The runtime header size lies at 128 + 236 = 364, so a file cut to 300 bytes has valid first
    // headers but no such field.
    EXPECT_FALSE(istDotNetAssembly(peDatei(0x014C, 72).left(300)));
    // The literal is in two pieces because \x7f directly followed by E would be read as one longer
    // hex escape.
    EXPECT_FALSE(istDotNetAssembly(QByteArray("\x7f"
                                              "ELF")));
    QByteArray fremd = peDatei(0x014C, 72);
    // Adding even a small field offset to 0x7fffffff overflows a signed 32-bit integer, so this
    // also covers the arithmetic of the bounds check.
    qToLittleEndian<quint32>(0x7fffffff, fremd.data() + 60); // a header offset past the end
    EXPECT_FALSE(istDotNetAssembly(fremd));
}

// Plays the window for one run in a temporary folder: it records the questions, captions and
// program starts and hands out prepared answers.
struct Lauf
{
    QTemporaryDir ordner;
    QStringList fragen;
    QStringList titel;
    QList<std::pair<QString, QStringList>> starts;
    QList<int> antworten;

    // The callbacks capture this, so the object must stay in place and outlive the Registrierung
    // that receives them.
    RegistrierUmgebung umgebung()
    {
        RegistrierUmgebung u;
        u.meldung = [this](const QString& text, int) {
            fragen.append(text);
            // Answers are used up in order; once none is left a question gets No, so an unplanned
            // offer starts nothing.
            return antworten.isEmpty() ? Antwort::No : antworten.takeFirst();
        };
        u.titelSetzen = [this](const QString& t) { titel.append(t); };
        u.starten = [this](const QString& p, const QStringList& a) {
            starts.append({p, a});
            return true;
        };
        return u;
    }
    QString pfad(const char* name) const { return ordner.filePath(QString::fromUtf8(name)); }
};

TEST(Registrierung, AeltesteZuerstKryptoAusgelassen)
{
    Lauf l;
    schreiben(l.pfad("A.dll"), "a", QDateTime(QDate(2020, 5, 1), QTime(12, 0)));
    schreiben(l.pfad("B.DLL"), "b", QDateTime(QDate(2019, 5, 1), QTime(12, 0)));
    schreiben(l.pfad("KRYPTO.DLL"), "k", QDateTime(QDate(2021, 5, 1), QTime(12, 0)));
    schreiben(l.pfad("anders.ocx"), "o");
    const QList<ListenDatei> liste = dateiListe(l.ordner.path(), QStringLiteral("DLL"));
    // KRYPTO.DLL is still listed; the exclusion takes effect at registering, which is why the run
    // below counts 2 of 3.
    ASSERT_EQ(liste.size(), 3);
    EXPECT_EQ(liste[0].name, QStringLiteral("B.DLL"));
    EXPECT_EQ(liste[1].name, QStringLiteral("A.dll"));

    // The one Yes goes to the opening question; the closing report then finds the list empty and
    // gets No.
    l.antworten = {Antwort::Yes};
    Registrierung r(l.ordner.path(), QStringLiteral("register_dlls"), {}, l.umgebung());
    EXPECT_EQ(r.Ausführen(), 0);
    EXPECT_EQ(r.anzahlRegistriert(), 2);
    EXPECT_EQ(r.anzahlGelistet(), 3);
    EXPECT_EQ(l.titel.first(), QStringLiteral("Registrierung DLL (0Bit)"));
    EXPECT_TRUE(l.titel.contains(QStringLiteral("Registrierung DLL (0Bit): 2 / 3")));
    ASSERT_EQ(l.fragen.size(), 2);
    EXPECT_TRUE(l.fragen[0].startsWith(QStringLiteral("Sollen alle DLL's registriert werden?")));
    EXPECT_EQ(l.fragen[1], QStringLiteral("DLL's wurden aktiv registriert!\r\n\r\nAnzahl: 2 von 3"));
}

TEST(Registrierung, MeldetJedeDateiDieNichtRegistriertWurde)
{
    Lauf l;
    schreiben(l.pfad("gut.dll"), "g");
    // The target is never created, so the link is listed by its name but cannot be registered. The
    // run still registers gut.dll and answers 1.
    QFile::link(l.pfad("fehlt-ganz.dll"), l.pfad("kaputt.dll"));
    Registrierung r(l.ordner.path(), QStringLiteral("register_dlls"), {QStringLiteral("/S")}, l.umgebung());
    EXPECT_EQ(r.Ausführen(), 1);
    EXPECT_EQ(r.anzahlRegistriert(), 1);
    ASSERT_EQ(r.fehler().size(), 1);
    EXPECT_TRUE(r.fehler()[0].startsWith(QStringLiteral("kaputt.dll: ")));
    // A silent run shows no box even for a failure; the exit code and fehler() carry it.
    EXPECT_TRUE(l.fragen.isEmpty());
}

TEST(Registrierung, StilleLaeufeStartenDenArbeitsplatzNurAufDemClient)
{
    {
        Lauf l;
        // An empty file is enough, as the recorded start never executes it. The folder holds no
        // OCX, and a run without files still answers 0.
        schreiben(l.pfad("kalVORI Tessaro Client"), "");
        Registrierung r(l.ordner.path(), QStringLiteral("register_ocx"), {QStringLiteral("-s")}, l.umgebung());
        EXPECT_EQ(r.Ausführen(), 0);
        ASSERT_EQ(l.starts.size(), 1);
        EXPECT_EQ(l.starts[0].first, l.pfad("kalVORI Tessaro Client"));
        EXPECT_EQ(l.starts[0].second, (QStringList {QStringLiteral("/register=1"), QStringLiteral("/p=1")}));
    }
    {
        Lauf l;
        // With the database management program beside the client the same silent run starts
        // nothing.
        schreiben(l.pfad("KALVORI Datenbank Management System"), "");
        schreiben(l.pfad("kalVORI Tessaro Client"), "");
        Registrierung r(l.ordner.path(), QStringLiteral("register_dlls"), {QStringLiteral("/s")}, l.umgebung());
        EXPECT_EQ(r.Ausführen(), 0);
        EXPECT_TRUE(l.starts.isEmpty());
    }
}

} // namespace
