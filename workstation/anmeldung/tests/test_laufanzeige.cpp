// SPDX-License-Identifier: GPL-3.0-or-later
// The splash window as the run window of an unattended transfer, the connection failure of the
// start on it, the help page of the start, bringing a window to the front and the end of a failed
// unattended login, headless.
#include "framework/base/fehlernummern.h"
#include "framework/dialog/frm_logo.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/colors.h"
#include "platform/ui/frame.h"
#include "platform/ui/hilfe.h"
#include "platform/ui/label.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/shape.h"
#include "workstation/anmeldung/frm_anmelden.h"
#include "workstation/anmeldung/logo_laufanzeige.h"
#include "workstation/anmeldung/start_fenster.h"
#include "workstation/core/arbeitsplatz.h"
#include "workstation/core/tests/fake_server_session.h"
#include "workstation/core/transfer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace workstation;
using namespace platform::automation;
using framework::dialog::frmLogo;

namespace
{

// Runs the splash window, the start window helpers and the login form against a FakeServerSession
// with scripted answers. The fixture wires one splash window, one workstation and one session
// together. Its tests set the scripted outcome first, start a transfer with laufen(), then read
// captions, colours, sizes and text back from the window. The login tests use no fixture:
// scheiternderServer() makes a workstation's login fail, and replaced callbacks collect message
// boxes, splash texts and exit codes in lists. Those lists, together with the session's call
// counts, are what the login tests compare.
constexpr platform::ui::OleColor Rot = platform::ui::RGB(255, 0, 0);
constexpr platform::ui::OleColor Grün = platform::ui::RGB(0, 255, 0);

// A missing control is recorded as a failure, yet the null pointer is still returned and the
// callers use the result at once. The control must therefore exist before the call, which is why
// the first test asks for the panel beforehand.
template <class T> T* kind(QWidget& w, const char* name)
{
    T* k = w.findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(k, nullptr) << name;
    return k;
}

struct Laufanzeige : testing::Test
{
    QTemporaryDir dir;
    frmLogo logo;
    Arbeitsplatz ap;
    // Shared with the workstation, which gets the same pointer in the constructor, so answers
    // scripted here are the ones the transfer receives.
    std::shared_ptr<FakeServerSession> server = std::make_shared<FakeServerSession>();
    // This count and the number below are read inside the Einlesen answer when the call arrives,
    // not when it is registered. A test may set them after the fixture is built, as long as it
    // does so before laufen().
    int fehlerZeilen = 0;
    int nummer = 0;

    Laufanzeige()
    {
        logo.Form_Load(dir.path());
        ap.serverSession = server;
        // Waiting becomes a no-op, so waits requested through this hook cost the test no time.
        ap.system.warten = [](int) {};
        server->antwort(QStringLiteral("SessionAktuell"), Variant(true));
        server->antwort(QStringLiteral("SessionAbmelden"), Variant());
        // Einlesen answers on two ways: positions 2 and 3 of the arguments are overwritten with an
        // empty text and the file number, and the return value is an array of rows. The first row
        // is there in both outcomes; error rows follow it.
        server->antwort(QStringLiteral("Einlesen"), [this](Args& a) {
            a.positional[2] = Variant(QString());
            a.positional[3] = Variant(nummer);
            SafeArray antwort = SafeArray::of({Variant(SafeArray::of({Variant(), Variant(false)}))});
            // With fehlerZeilen = 2 the array has three entries, the leading row and two error
            // rows, and the log then speaks of 2 Fehlerzeilen. With 0 only the leading row remains
            // and the run counts as free of errors.
            for (int i = 0; i < fehlerZeilen; ++i)
                antwort.append(Variant(SafeArray::of(
                    {Variant(), Variant(), Variant("UNB"), Variant(1), Variant(2), Variant("Feld fehlt")})));
            return Variant(antwort);
        });
    }
    // Performs one complete transfer of a small file and returns its exit code, 1 for the faulty
    // answer and 0 for the good one. It can be called repeatedly in a test: the file is truncated
    // and the switches are rebuilt each time, while the splash window stays the same.
    int laufen()
    {
        QFile f(dir.filePath(QStringLiteral("a.dat")));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("UNH+1");
        // Closing writes the buffered bytes out, so the transfer finds the content on disk.
        f.close();
        ap.kommandozeile = QStringLiteral("-transfer=") + f.fileName();
        ap.schalter = AufrufParameterLesen(ap.kommandozeile);
        // Must follow the parsing above, because that assignment replaces the whole set of
        // switches and would drop a log entry made earlier. The log lands beside the data file as
        // a.dat.LOG, in the temporary folder.
        ap.schalter.setzen(QStringLiteral("log"), f.fileName() + QStringLiteral(".LOG"));
        // Qt reports a child as visible only while its window is shown, so the isVisible() checks
        // after the run depend on this.
        logo.show();
        // Declared before the run that keeps a pointer to it, so it is destroyed after the run.
        LogoLaufanzeige anzeige(logo);
        Transferlauf lauf(ap, &anzeige);
        return lauf.ausführen();
    }
    // Saves a picture only when TESSARO_BILDER names a folder; without it the call does nothing
    // and the test result is the same.
    void bild(const char* name)
    {
        if (const QByteArray ordner = qgetenv("TESSARO_BILDER"); !ordner.isEmpty())
            logo.grab().save(QString::fromLocal8Bit(ordner) + QLatin1Char('/') + QString::fromUtf8(name));
    }
};

TEST_F(Laufanzeige, FehlerhafteDateiZeigtFehlerUndRoteDateinummer)
{
    // Taken before the run widens the window, as is the text width below; both are the base for
    // the factor of two checked afterwards.
    const int breite = logo.width();
    // The panel is built when first asked for; its controls are found by name from then on.
    logo.frmLogfile();
    const int textBreite = kind<platform::ui::RichTextBox>(logo, "rtfLogfile")->width();
    auto* fehler = kind<QWidget>(logo, "lblFehler");
    auto* dateinummer = kind<platform::ui::Label>(logo, "lblDateinummer");
    auto* marke = kind<platform::ui::Shape>(logo, "shpDateinummer");
    fehlerZeilen = 2;
    EXPECT_EQ(laufen(), 1);
    bild("lauf_fehler.png");
    // The panel once shown, the window twice as wide, centred, and tall enough for the panel.
    EXPECT_TRUE(logo.frmLogfile()->isVisible());
    EXPECT_EQ(logo.width(), 2 * breite);
    EXPECT_EQ(kind<platform::ui::RichTextBox>(logo, "rtfLogfile")->width(), 2 * textBreite);
    EXPECT_GE(logo.height(), logo.frmLogfile()->geometry().bottom());
    // The centres are whole pixels, so halving an odd size can shift them. The limit of 2 adds
    // both axes, for example one pixel across and one down. Without a screen the check is left
    // out.
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        EXPECT_LE((logo.frameGeometry().center() - s->availableGeometry().center()).manhattanLength(), 2);
    }
    EXPECT_TRUE(fehler->isVisible());
    EXPECT_EQ(logo.lblDialogName->Caption(), QStringLiteral("2Fehler in den Daten!"));
    EXPECT_EQ(dateinummer->Caption(), QStringLiteral("Daten wurden nicht auf Server übertragen"));
    EXPECT_EQ(dateinummer->BackColor(), Rot);
    EXPECT_EQ(marke->FillColor(), Rot);
    EXPECT_EQ(marke->FillStyle(), 0);
    EXPECT_TRUE(dateinummer->isVisible() && marke->isVisible());
    // The label must be at least as wide as its text asks for, otherwise the caption would be cut
    // off.
    EXPECT_GE(dateinummer->width(), dateinummer->sizeHint().width());
    const QString text = kind<platform::ui::RichTextBox>(logo, "rtfLogfile")->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("[301] Nachricht Nr. 1 ist fehlerhaft (2 Fehlerzeilen)")))
        << text.toStdString();
}

TEST_F(Laufanzeige, FehlerfreieDateiZeigtGrüneDateinummerUndLeertDasPanelJeLauf)
{
    // Only the number is set; fehlerZeilen stays 0, so the answer carries no error rows and 4711
    // has to reappear in the caption.
    nummer = 4711;
    EXPECT_EQ(laufen(), 0);
    // Read after the first run, so this is the widened width. The second run works on the same
    // window through a new LogoLaufanzeige and must not double it again.
    const int breite = logo.width();
    EXPECT_EQ(laufen(), 0);
    bild("lauf_gut.png");
    // Widened only once; the second run starts with an empty panel.
    EXPECT_EQ(logo.width(), breite);
    const QString text = kind<platform::ui::RichTextBox>(logo, "rtfLogfile")->toPlainText();
    // Counting tells a cleared panel from one that was appended to: text left over from the first
    // run would give 2.
    EXPECT_EQ(text.count(QStringLiteral("Einlesen von ")), 1) << text.toStdString();
    EXPECT_FALSE(logo.findChild<QWidget*>(QStringLiteral("lblFehler"))->isVisible());
    auto* dateinummer = kind<platform::ui::Label>(logo, "lblDateinummer");
    EXPECT_EQ(dateinummer->Caption(), QStringLiteral("Dateinummer auf Server: 4711"));
    EXPECT_EQ(dateinummer->BackColor(), Grün);
    EXPECT_EQ(kind<platform::ui::Shape>(logo, "shpDateinummer")->FillColor(), Grün);
    EXPECT_EQ(logo.lblDialogName->Caption(), QStringLiteral("Datei ohne Fehler eingelesen"));
}

TEST(StartFenster, VerbindungsfehlerRotMitServername)
{
    QTemporaryDir dir;
    frmLogo logo;
    logo.Form_Load(dir.path());
    VerbindungsfehlerZeigen(logo, QStringLiteral("Keine Verbindung"), QStringLiteral("tessaro01"));
    EXPECT_EQ(logo.lblDialogName->Caption(),
        QStringLiteral("Aufbau der Verbindung... Fehlgeschlagen\r\nFehler: Keine Verbindung"));
    EXPECT_EQ(logo.lblAktivität->Caption(), QStringLiteral("Servername: tessaro01"));
    EXPECT_EQ(logo.lblDialogName->ForeColor(), Rot);
    EXPECT_EQ(logo.lblAktivität->ForeColor(), Rot);
    EXPECT_TRUE(logo.lblAktivität->font().bold());
    EXPECT_EQ(logo.lblAktivität->Alignment(), 2);
    // Both lines of the error fit, the server's line below them, inside the window.
    EXPECT_GE(logo.lblDialogName->height(), logo.lblDialogName->sizeHint().height());
    // QRect::bottom() is the last row inside the rectangle: a label at y = 10 with height 20 ends
    // at 29, so the next one may start at 29 or later.
    EXPECT_GE(logo.lblAktivität->y(), logo.lblDialogName->geometry().bottom());
    EXPECT_LE(logo.lblAktivität->geometry().bottom(), logo.height());
    // This test has no fixture and therefore no bild(); the window is shown only when a picture is
    // wanted.
    if (const QByteArray ordner = qgetenv("TESSARO_BILDER"); !ordner.isEmpty()) {
        logo.show();
        logo.grab().save(QString::fromLocal8Bit(ordner) + QStringLiteral("/verbindungsfehler.png"));
    }
}

TEST(StartFenster, HilfeSeiteDerArbeitsplatzFenster)
{
    // One call has to set the page for both help classes, which are read back separately below.
    ArbeitsplatzHilfeSeiteSetzen();
    EXPECT_EQ(framework::base::kalVORITesHilfe::HilfeSeiteDialog(),
        QStringLiteral("Nachrichtendialoge\\Nachrichtendialoge.htm"));
    EXPECT_EQ(platform::ui::Hilfe::HilfeSeiteDialog(), QStringLiteral("Nachrichtendialoge\\Nachrichtendialoge.htm"));
}

TEST(StartFenster, VordergrundFensterZeigtOhneZuVerschieben)
{
    // Without a loaded main window nothing happens.
    QWidget anderes;
    anderes.setObjectName(QStringLiteral("frmAnmelden"));
    VordergrundFenster();
    EXPECT_FALSE(anderes.isVisible());

    // Created only after the first call, so that call had no window named frmDialog to find.
    QWidget haupt;
    haupt.setObjectName(QStringLiteral("frmDialog"));
    haupt.setGeometry(40, 50, 300, 200);
    VordergrundFenster();
    EXPECT_TRUE(haupt.isVisible());
    EXPECT_FALSE(haupt.isMinimized());
    // The window may be raised, but it must not be left permanently above other windows.
    EXPECT_FALSE(haupt.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(haupt.geometry(), QRect(40, 50, 300, 200));

    // This window has no object name, and the one named frmDialog still exists, so only the
    // pointer that is passed can select it. Its normal geometry must survive being minimized and
    // restored.
    QWidget fenster;
    fenster.setGeometry(10, 20, 200, 100);
    fenster.showMinimized();
    VordergrundFenster(&fenster);
    EXPECT_FALSE(fenster.isMinimized());
    EXPECT_EQ(fenster.geometry(), QRect(10, 20, 200, 100));
}

/// A server session that fails every login check with the error; the workstation records its
/// boxes, answers each with `antwort` and does not wait between tries.
std::shared_ptr<FakeServerSession> scheiternderServer(
    Arbeitsplatz& ap, qint32 nummer, QStringList& meldungen, int antwort)
{
    auto server = std::make_shared<FakeServerSession>();
    server->scheitern(QStringLiteral("BerechtigungPrüfen"), 100, nummer, QStringLiteral("Kein Zugang"));
    ap.serverSession = server;
    ap.system.warten = [](int) {};
    // The list is held by reference and must outlive every box the workstation shows; the answer
    // is copied.
    ap.oberflaeche.meldung = [&meldungen, antwort](const QString& t, int, const QString&) {
        meldungen.append(t);
        return antwort;
    };
    // Returned so that the caller can count the login checks on the same session the workstation
    // uses.
    return server;
}

TEST(Anmeldung, VerweigertesRechtOhneWiederholungUndOhneFremdeTransportnamen)
{
    // A right the server refuses is shown after the first try; a server that keeps failing is
    // tried 21 times, then named by the step reached, not by a transport of another platform.
    const struct
    {
        qint32 nummer;
        int versuche;
        const char* anfang;
    } fälle[] = {{-90101, 1, "Anmeldung nicht möglich!"}, {-90000, 21, "Verbindung zum Server nicht möglich!"}};
    // Each case builds its own workstation, session and lists, so counts from the first case
    // cannot leak into the second.
    for (const auto& fall : fälle) {
        Arbeitsplatz ap;
        QStringList meldungen;
        // No declines the question about logging in again, so the second case stops at 21 checks
        // instead of starting another round.
        const auto server = scheiternderServer(ap, fall.nummer, meldungen, Mb::No);
        QStringList startfenster;
        ap.oberflaeche.splashText = [&startfenster](const QString& text) { startfenster.append(text); };
        frmAnmelden f(ap);
        f.benutzerSetzen(QStringLiteral("SACHBEARBEITER"));
        f.kennwortSetzen(QStringLiteral("geheim"));
        f.cmdAnmelden_Click();
        EXPECT_EQ(server->anzahl(QStringLiteral("BerechtigungPrüfen")), fall.versuche) << fall.nummer;
        // The press announces the login once; a login that failed never reports it done.
        EXPECT_EQ(startfenster, QStringList {QStringLiteral("Benutzeranmeldung...")}) << fall.nummer;
        // Asserted rather than expected, because first() must not be called on an empty list.
        ASSERT_FALSE(meldungen.isEmpty()) << fall.nummer;
        EXPECT_TRUE(meldungen.first().startsWith(QString::fromUtf8(fall.anfang))) << meldungen.first().toStdString();
        EXPECT_TRUE(meldungen.first().contains(QStringLiteral("Fehler: Kein Zugang")))
            << meldungen.first().toStdString();
        EXPECT_TRUE(meldungen.first().contains(QStringLiteral("Abschnitt: E"))) << meldungen.first().toStdString();
        // Joining the boxes extends the check to the later ones as well, not just the first.
        EXPECT_FALSE(meldungen.join(QLatin1Char('|')).contains(QStringLiteral("NCACN"))) << fall.nummer;
    }
}

TEST(Anmeldung, VerbindungsmeldungNenntDenAbschnittUndDenClient)
{
    // After 21 tries the message names the step reached, then the workstation program with its
    // date and its folder.
    Arbeitsplatz ap;
    ap.konfiguration.programmVerzeichnisClient = QStringLiteral("/opt/ts/");
    QStringList meldungen;
    const auto server = scheiternderServer(ap, -90000, meldungen, Mb::No);
    frmAnmelden f(ap);
    f.benutzerSetzen(QStringLiteral("SACHBEARBEITER"));
    f.kennwortSetzen(QStringLiteral("geheim"));
    f.cmdAnmelden_Click();
    // The failure message and the question about trying again, in that order. The assertion also
    // guards the access to index 1 below.
    ASSERT_EQ(meldungen.size(), 2);
    // The running test program stands in the client's place here, so the expected date is its own
    // modification time in the message's format.
    const QString datum = QFileInfo(QCoreApplication::applicationFilePath())
                              .lastModified()
                              .toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    EXPECT_TRUE(meldungen.first().endsWith(QStringLiteral("Abschnitt: E\r\nClient: ")
        + QCoreApplication::applicationVersion() + QStringLiteral(" -- ") + datum + QStringLiteral("\r\n/opt/ts/")))
        << meldungen.first().toStdString();
    EXPECT_EQ(meldungen.at(1), QStringLiteral("Anmeldung erneut ausführen?"));
}

TEST(UnbeaufsichtigteAnmeldung, EndetOhneFrageMitEins)
{
    // An expired password ends at once (no password window), a server that keeps failing after
    // the 21st try (no connection question); neither shows a box.
    const struct
    {
        qint32 nummer;
        int versuche;
    } fälle[] = {{-90007, 1}, {-90000, 21}};
    for (const auto& fall : fälle) {
        QTemporaryDir dir;
        Arbeitsplatz ap;
        QStringList meldungen;
        const auto server = scheiternderServer(ap, fall.nummer, meldungen, Mb::Ok);
        QList<int> beendet;
        // Replaces ending the program with a record of the exit code. The test process lives on,
        // and a second request to end would show up as a second entry.
        ap.oberflaeche.programmBeenden = [&beendet](int code) { beendet.append(code); };
        const QString datei = dir.filePath(QStringLiteral("a.dat"));
        ap.schalter = AufrufParameterLesen(QStringLiteral("-user=u -transfer=") + datei);
        ap.schalter.setzen(QStringLiteral("log"), datei + QStringLiteral(".LOG"));
        // Derived from the switches, so it has to come after they are complete.
        ap.transferModus = transferModusAus(ap.schalter);
        frmAnmelden f(ap);
        f.benutzerSetzen(QStringLiteral("u"));
        f.kennwortSetzen(QStringLiteral("geheim"));
        f.cmdAnmelden_Click();
        EXPECT_EQ(server->anzahl(QStringLiteral("BerechtigungPrüfen")), fall.versuche) << fall.nummer;
        EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('|')).toStdString();
        // Comparing the whole list demands exactly one request to end, with code 1.
        EXPECT_EQ(beendet, QList<int> {1}) << fall.nummer;

        // The headless demo run (a picture, no transfer) ends the same way instead of asking.
        Arbeitsplatz demo;
        QStringList demoMeldungen;
        const auto demoServer = scheiternderServer(demo, fall.nummer, demoMeldungen, Mb::Yes);
        QList<int> demoBeendet;
        demo.oberflaeche.programmBeenden = [&demoBeendet](int code) { demoBeendet.append(code); };
        demo.schalter
            = AufrufParameterLesen(QStringLiteral("-user=u -screenshot=") + dir.filePath(QStringLiteral("b.png")));
        // A separate log name keeps the two runs apart: the [400] looked for below must come from
        // the transfer run's own log.
        demo.schalter.setzen(QStringLiteral("log"), datei + QStringLiteral(".DEMO.LOG"));
        frmAnmelden g(demo);
        g.benutzerSetzen(QStringLiteral("u"));
        g.kennwortSetzen(QStringLiteral("geheim"));
        g.cmdAnmelden_Click();
        EXPECT_EQ(demoServer->anzahl(QStringLiteral("BerechtigungPrüfen")), fall.versuche) << fall.nummer;
        EXPECT_TRUE(demoMeldungen.isEmpty()) << demoMeldungen.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(demoBeendet, QList<int> {1}) << fall.nummer;
        // login.log lies in the folder that both runs use for their logs, and after both failures
        // it must hold exactly the two characters -1.
        QFile status(dir.filePath(QStringLiteral("login.log")));
        ASSERT_TRUE(status.open(QIODevice::ReadOnly));
        EXPECT_EQ(status.readAll(), QByteArray("-1"));
        QFile log(datei + QStringLiteral(".LOG"));
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(QStringLiteral("[400]")));
    }
}

} // namespace
