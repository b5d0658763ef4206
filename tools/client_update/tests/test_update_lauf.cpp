// SPDX-License-Identifier: GPL-3.0-or-later
// The update program's runs over a temporary installation.
#include "platform/ui/msg_box.h"
#include "tools/client_update/update_lauf.h"
#include "workstation/core/arbeitsplatz.h"
#include "workstation/core/modul_holen.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tools::client_update;
namespace Antwort = platform::ui::MsgBoxResult;

namespace
{

// Replaces the file's content. A failed ASSERT in this helper leaves only the helper, so the test
// itself goes on with the failure recorded.
void schreiben(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

// A file that cannot be opened reads as empty, so comparing with the expected bytes also covers a
// missing file.
QByteArray lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

/// A fetched copy as the workstation leaves it: the bytes and the verified digest beside them.
void kopieAblegen(const QString& ordner, const QString& name, const QByteArray& inhalt)
{
    schreiben(ordner + name, inhalt);
    // The digest is the SHA-256 of the bytes passed in, as hex text with a line end. Overwriting
    // the copy afterwards makes the two disagree.
    schreiben(workstation::updPrüfsummenDatei(ordner + name),
        QCryptographicHash::hash(inhalt, QCryptographicHash::Sha256).toHex() + '\n');
}

// A temporary program folder with an old workstation, a server folder, and records of everything a
// run asks of its surroundings. lauf() builds a run whose callbacks point back into this object,
// so it must stay where it is and outlive the run.
struct Installation
{
    // Must stay the first member: `bin` and `da` are initialised from its path, in the order of
    // declaration.
    QTemporaryDir temp;
    QString bin = temp.path() + QStringLiteral("/bin/");
    QString da = temp.path() + QStringLiteral("/da/");
    // Shared with the run, so a test can set dates beforehand and read afterwards what the run
    // stored.
    std::shared_ptr<workstation::ModulDatenImSpeicher> module = std::make_shared<workstation::ModulDatenImSpeicher>();
    QStringList hinweise;
    QStringList meldungen;
    // Program and arguments of each requested start, in order.
    QList<std::pair<QString, QStringList>> starts;
    QStringList beendet;
    QList<int> antworten; ///< answers to the boxes, in order; OK when none is left
    // Starts as true so that a run that switches the automatic update off can be noticed.
    bool automatisch = true;
    int geschlossen = 0;

    Installation()
    {
        QDir().mkpath(bin);
        QDir().mkpath(da);
        // The content "alt" tells an untouched workstation from a replaced one.
        schreiben(bin + QStringLiteral("kalVORI Tessaro Client"), "alt");
    }

    // The update folder is the program folder itself, so fetched copies lie beside the files they
    // replace. The protocol chooses the source: the tests with "CORBA" work on such copies, those
    // with "DCOM" on the folder `da`.
    UpdateEinstellungen einstellungen(const QString& protokoll = QStringLiteral("CORBA")) const
    {
        UpdateEinstellungen e;
        e.programmVerzeichnisClient = bin;
        e.updateVerzeichnis = bin;
        e.serverDAVerzeichnis = da;
        e.serverProtokoll = protokoll;
        e.serverName = QStringLiteral("tessaro");
        return e;
    }

    // The name defaults to the helper's; it matters for the registration text.
    UpdateLauf lauf(const QStringList& args,
        const QString& protokoll = QStringLiteral("CORBA"),
        const QString& name = QStringLiteral("kalVORI Tessaro Client Helper"))
    {
        UpdateUmgebung u;
        u.meldung = [this](const QString& text, int) {
            meldungen.append(text);
            // Takes the prepared answers from the front, one per box.
            return antworten.isEmpty() ? Antwort::OK : antworten.takeFirst();
        };
        u.hinweis = [this](const QString& t) { hinweise.append(t); };
        // Reports success without starting anything, so a test can examine the restart although
        // the "programs" are only text files.
        u.starten = [this](const QString& p, const QStringList& a, QString*) {
            starts.append({p, a});
            return true;
        };
        // No real waiting, which lets the repeated attempts run through at once.
        u.warten = [](double) {};
        // Notes the program file and reports that no process was ended.
        u.prozesseBeenden = [this](const QString& p) {
            beendet.append(p);
            return 0;
        };
        u.fensterSchließen = [this] { ++geschlossen; };
        u.automatischUpdatenSchreiben = [this](bool an) { automatisch = an; };
        return UpdateLauf(einstellungen(protokoll), module, args, name, std::move(u));
    }
};

// The full good path: two verified copies replace or create their files, the workstation is ended
// and started again, and no box appears.
TEST(UpdateLauf, SetztGepruefteKopienEinUndStartetDenArbeitsplatzNeu)
{
    Installation inst;
    kopieAblegen(inst.bin, QStringLiteral("kalVORI Tessaro Client.UPD"), "neu");
    // There is no Krypto.dll yet, so this covers a copy whose target is new.
    kopieAblegen(inst.bin, QStringLiteral("Krypto.dll.UPD"), "krypto neu");
    // The date is stored under the copy's name; after the run it has to be found under "kalVORI
    // Tessaro Client.exe".
    inst.module->setzen(QStringLiteral("kalVORI Tessaro Client.UPD"), 46000);

    UpdateLauf lauf = inst.lauf({QStringLiteral("-user=ADMIN"), QStringLiteral("#ALLEMODULE#"), QStringLiteral("#S#")});
    EXPECT_EQ(lauf.Hauptlauf(), UpdateLauf::Ausgang::Beendet);

    EXPECT_EQ(lesen(inst.bin + QStringLiteral("kalVORI Tessaro Client")), "neu");
    EXPECT_EQ(lesen(inst.bin + QStringLiteral("Krypto.dll")), "krypto neu");
    EXPECT_FALSE(QFile::exists(inst.bin + QStringLiteral("kalVORI Tessaro Client.UPD")));
    // The copy was written as a plain file, so the run has to see to it that the result can be
    // executed.
    EXPECT_TRUE(QFileInfo(inst.bin + QStringLiteral("kalVORI Tessaro Client")).isExecutable());
    EXPECT_EQ(inst.module->datum(QStringLiteral("kalVORI Tessaro Client.exe")), 46000);
    // The running programs of the replaced files are ended, found by their program file.
    EXPECT_TRUE(inst.beendet.contains(inst.bin + QStringLiteral("kalVORI Tessaro Client")));
    ASSERT_EQ(inst.starts.size(), 1);
    EXPECT_EQ(inst.starts[0].first, inst.bin + QStringLiteral("kalVORI Tessaro Client"));
    // The restart arguments have gone through the rewriting: "#ALLEMODULE#" is gone and "#S#" has
    // become "/register".
    EXPECT_EQ(inst.starts[0].second, (QStringList {QStringLiteral("-user=ADMIN"), QStringLiteral("/register")}));
    EXPECT_TRUE(inst.meldungen.isEmpty());
    EXPECT_TRUE(lauf.stillerLauf());
}

// Covers both ways a copy can fail the check: its bytes no longer fit the digest, or there is no
// digest at all. In both cases the old workstation must remain and nothing may be started.
TEST(UpdateLauf, VeraenderteOderUngepruefteKopienWerdenNieEingespielt)
{
    for (const bool mitPrüfsumme : {true, false}) {
        Installation inst;
        if (mitPrüfsumme) {
            kopieAblegen(inst.bin, QStringLiteral("kalVORI Tessaro Client.UPD"), "neu");
            // Overwrites only the bytes; the digest beside them still belongs to "neu".
            schreiben(inst.bin + QStringLiteral("kalVORI Tessaro Client.UPD"), "untergeschoben");
        } else {
            schreiben(inst.bin + QStringLiteral("kalVORI Tessaro Client.UPD"), "ungeprüft");
        }
        UpdateLauf lauf = inst.lauf({QStringLiteral("-user=ADMIN")});
        // Six attempts one second apart, each with the message per file, then the end.
        for (int i = 0; i < 5; ++i)
            ASSERT_EQ(lauf.Hauptlauf(), UpdateLauf::Ausgang::Wiederholen);
        EXPECT_EQ(lauf.Hauptlauf(), UpdateLauf::Ausgang::Abgebrochen);
        EXPECT_EQ(lesen(inst.bin + QStringLiteral("kalVORI Tessaro Client")), "alt");
        EXPECT_TRUE(inst.starts.isEmpty());
        // One message for the single file in each of the six attempts, plus the closing one: 6 + 1
        // = 7.
        ASSERT_EQ(inst.meldungen.size(), 7);
        EXPECT_TRUE(inst.meldungen.first().startsWith(QStringLiteral("Abbruch beim Umbenennen:")));
        // The reason in the message tells the two cases apart, so each is refused for its own
        // cause.
        EXPECT_TRUE(inst.meldungen.first().contains(
            mitPrüfsumme ? QStringLiteral("stimmt nicht überein") : QStringLiteral("keine geprüfte Prüfsumme")));
        EXPECT_TRUE(inst.meldungen.last().startsWith(QStringLiteral("Abbruch beim Umbenennen von UPD-Dateien!")));
    }
}

// The same unverified copy as above, but with "/s" the first failure already ends the run, and no
// box may wait for an answer nobody gives.
TEST(UpdateLauf, StilleLaeufeVersuchenEsEinmal)
{
    Installation inst;
    schreiben(inst.bin + QStringLiteral("kalVORI Tessaro Client.UPD"), "ungeprüft");
    UpdateLauf lauf = inst.lauf({QStringLiteral("/s")});
    EXPECT_EQ(lauf.Hauptlauf(), UpdateLauf::Ausgang::Abgebrochen);
    EXPECT_TRUE(inst.meldungen.isEmpty());
}

// A server machine is recognised by a program file in the folder. The run refuses the update
// there, switches the automatic update off and still starts the workstation.
TEST(UpdateLauf, AufDemServerRechnerUnzulaessig)
{
    Installation inst;
    // An empty file is enough here, so the check does not depend on its content.
    schreiben(inst.bin + QStringLiteral("KALVORI Datenbank Management System"), "");
    UpdateLauf lauf = inst.lauf({QStringLiteral("-user=ADMIN")});
    EXPECT_EQ(lauf.Hauptlauf(), UpdateLauf::Ausgang::Abgebrochen);
    EXPECT_EQ(inst.meldungen, QStringList {QStringLiteral("Ein Client Update auf dem TS-Server ist unzulässig!")});
    EXPECT_FALSE(inst.automatisch);
    ASSERT_EQ(inst.starts.size(), 1);
    // The arguments are passed on unchanged, since they hold no "#ALLEMODULE#".
    EXPECT_EQ(inst.starts[0].second, QStringList {QStringLiteral("-user=ADMIN")});
}

// With no copy in the folder the run has nothing to put in place and asks about a full update. The
// three blocks cover Yes, a silent run and No, each with its own installation so that no records
// mix.
TEST(UpdateLauf, OhneKopienFragtErNachDemVollstaendigenUpdate)
{
    {
        Installation inst;
        inst.antworten = {Antwort::Yes};
        UpdateLauf lauf = inst.lauf({QStringLiteral("-user=ADMIN")});
        EXPECT_EQ(lauf.Hauptlauf(), UpdateLauf::Ausgang::Beendet);
        ASSERT_EQ(inst.meldungen.size(), 1);
        EXPECT_TRUE(inst.meldungen[0].startsWith(QStringLiteral("Soll ein vollständiges Update")));
        EXPECT_TRUE(inst.beendet.contains(inst.bin + QStringLiteral("kalVORI Tessaro Client")));
        ASSERT_EQ(inst.starts.size(), 1);
        // After Yes the workstation gets only the marker; "-user=ADMIN" is not passed on.
        EXPECT_EQ(inst.starts[0].second, QStringList {QStringLiteral("#ALLEMODULE#")});
    }
    {
        // A silent run counts as Yes and asks the restarted workstation for silence too.
        Installation inst;
        // No answer is prepared: a box would get OK here, yet the run is expected to act as after
        // Yes.
        UpdateLauf lauf = inst.lauf({QStringLiteral("#S#")});
        EXPECT_EQ(lauf.Hauptlauf(), UpdateLauf::Ausgang::Beendet);
        ASSERT_EQ(inst.starts.size(), 1);
        EXPECT_EQ(inst.starts[0].second, (QStringList {QStringLiteral("#ALLEMODULE#"), QStringLiteral("#S#")}));
    }
    {
        // No: the standard run finds nothing to replace and restarts the workstation.
        Installation inst;
        inst.antworten = {Antwort::No};
        UpdateLauf lauf = inst.lauf({QStringLiteral("-user=ADMIN")});
        EXPECT_EQ(lauf.Hauptlauf(), UpdateLauf::Ausgang::Beendet);
        ASSERT_EQ(inst.starts.size(), 1);
        // After No the arguments stay as they were, without the marker.
        EXPECT_EQ(inst.starts[0].second, QStringList {QStringLiteral("-user=ADMIN")});
        EXPECT_EQ(lesen(inst.bin + QStringLiteral("kalVORI Tessaro Client")), "alt");
    }
}

// With "DCOM" the files come from the server folder, which exists here but is empty. The run
// counts as Abgebrochen, yet the user still gets the workstation back.
TEST(UpdateLauf, NetzverzeichnisLeerStartetDenArbeitsplatzTrotzdem)
{
    Installation inst;
    UpdateLauf lauf = inst.lauf({QStringLiteral("-user=ADMIN")}, QStringLiteral("DCOM"));
    EXPECT_EQ(lauf.Hauptlauf(), UpdateLauf::Ausgang::Abgebrochen);
    ASSERT_EQ(inst.meldungen.size(), 1);
    EXPECT_EQ(inst.meldungen[0],
        QStringLiteral("Abbruch beim Update!\r\nGrund: Das ServerDAVerzeichnis(Update über OLE/Netzverzeichnis) ist "
                       "nicht verfügbar oder leer!"));
    ASSERT_EQ(inst.starts.size(), 1);
    // The start of the workstation is the last thing announced, after the abort message.
    EXPECT_EQ(inst.hinweise.last(), QStringLiteral("Dialogarbeitsplatz starten!"));
}

// Four server files, four outcomes: one replaces an old file, one is new, one is skipped and one
// cannot be copied. The failure must not stop the others.
TEST(UpdateLauf, NetzverzeichnisKopiertJedeDateiUndLaesstBeiFehlernDieAlte)
{
    Installation inst;
    schreiben(inst.da + QStringLiteral("kalVORI Tessaro Client"), "vom Server");
    schreiben(inst.da + QStringLiteral("Fall Krankenhaus"), "Dialog");
    // The update program's own file is left out of the copying; the check below expects it to be
    // missing from `bin`.
    schreiben(inst.da + QStringLiteral("kalVORI Tessaro Client Update"), "nie kopiert");
    // A folder where a file is to go: its copy fails, the old one stays, the rest goes on.
    schreiben(inst.da + QStringLiteral("gesperrt"), "neu");
    // The folder has a subfolder in it, so it cannot simply be removed or replaced as an empty one
    // could.
    QDir().mkpath(inst.bin + QStringLiteral("gesperrt/inhalt"));

    UpdateLauf lauf = inst.lauf({QStringLiteral("-user=ADMIN")}, QStringLiteral("DCOM"));
    // One failed file is enough for Abgebrochen, although the other copies are in place.
    EXPECT_EQ(lauf.Hauptlauf(), UpdateLauf::Ausgang::Abgebrochen);
    EXPECT_EQ(lesen(inst.bin + QStringLiteral("kalVORI Tessaro Client")), "vom Server");
    EXPECT_EQ(lesen(inst.bin + QStringLiteral("Fall Krankenhaus")), "Dialog");
    EXPECT_FALSE(QFile::exists(inst.bin + QStringLiteral("kalVORI Tessaro Client Update")));
    EXPECT_TRUE(QFileInfo(inst.bin + QStringLiteral("gesperrt")).isDir());
    // "Alt" has no date because the file was not in `bin` before; "Neu" is the modification time
    // of the server's file, read here in the same format.
    EXPECT_TRUE(
        inst.hinweise.contains(QStringLiteral("Programm 'Fall Krankenhaus' kopieren! Alt: <nicht vorhanden>; Neu: ")
            + QFileInfo(inst.da + QStringLiteral("Fall Krankenhaus"))
                  .lastModified()
                  .toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"))));
    EXPECT_TRUE(std::any_of(inst.hinweise.begin(), inst.hinweise.end(), [](const QString& h) {
        return h.startsWith(QStringLiteral("Programm 'gesperrt' kopieren! Fehler: "));
    }));
    // No staging copy is left behind.
    EXPECT_TRUE(QDir(inst.bin).entryList({QStringLiteral("*.neu")}, QDir::Files | QDir::Hidden).isEmpty());
    // Even after a failed copy the workstation is started, and just once.
    ASSERT_EQ(inst.starts.size(), 1);
}

// The program's name decides the ending: the helper's text carries a "*", the update program's
// does not.
TEST(UpdateLauf, RegistrierungstextDerHelferversion)
{
    Installation inst;
    EXPECT_EQ(
        inst.lauf({}, QStringLiteral("CORBA"), QStringLiteral("kalVORI Tessaro Client Helper")).registrierungsText(),
        QStringLiteral("(Reg:0Bit)*"));
    EXPECT_EQ(
        inst.lauf({}, QStringLiteral("CORBA"), QStringLiteral("kalVORI Tessaro Client Update")).registrierungsText(),
        QStringLiteral("(Reg:0Bit)"));
}

} // namespace

#include "platform/ui/testing/screenshot.h"
#include "tools/client_update/frm_update_info.h"

#include <QLabel>

namespace
{

// Checks what the user sees after Form_Load and a progress notice. The labels are looked up by
// their object names, so renaming them in the form breaks this test.
TEST(UpdateFenster, ZeigtOrdnerRegistrierungUndFortschritt)
{
    frmUpdateInfo fenster;
    fenster.Form_Load(QStringLiteral("C:\\kalVORI\\Programme\\"), QStringLiteral("(Reg:0Bit)*"));
    fenster.HinweisSchreiben(QStringLiteral("KTSProxy.net.dll   (Reg)"));
    fenster.show();
    EXPECT_EQ(fenster.windowTitle(), QStringLiteral("TS Dialogarbeitsplatz updaten"));
    EXPECT_EQ(fenster.findChild<QLabel*>(QStringLiteral("lblDateiEinspielen"))->text(),
        QStringLiteral("Datei einspielen:\n(Reg:0Bit)*"));
    EXPECT_EQ(fenster.findChild<QLabel*>(QStringLiteral("lblDateiKopie"))->text(),
        QStringLiteral("KTSProxy.net.dll   (Reg)"));
    // Comes after show() and the texts, so the picture holds the filled window.
    platform::ui::testing::saveScreenshot(&fenster, QStringLiteral("client_update"));
}

} // namespace
