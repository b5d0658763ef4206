// SPDX-License-Identifier: GPL-3.0-or-later
// The password window, the logoff notice and the display type without main window, headless.
#include "fake_server_session.h"
#include "workstation/anmeldung.h"
#include "workstation/arbeitsplatz.h"
#include "workstation/frm_abmeldung.h"
#include "workstation/frm_anmelden.h"
#include "workstation/frm_passwort.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace workstation;
using platform::automation::Variant;

namespace
{

// Drives the login, password and logoff windows and the start module against a fake server
// session, with no real dialogs or processes. A test builds the environment, scripts the fake's
// replies, then clicks buttons or calls handlers directly. Messages and program starts go through
// callbacks in the workplace object, which record them in lists the test reads afterwards. Replies
// must therefore be scripted before the click or call that uses them, and the lists keep growing
// within one test.
struct Umgebung
{
    Arbeitsplatz ap;
    std::shared_ptr<FakeServerSession> server = std::make_shared<FakeServerSession>();
    QStringList meldungen;
    QStringList gestartet;
    // Replies to message boxes, used up from the front; once the list is empty, a box is answered
    // with Mb::Ok.
    QList<int> antworten;

    // Both callbacks capture this, so an environment must stay at its address: a copy would still
    // record into the original's lists.
    Umgebung()
    {
        ap.serverSession = server;
        ap.oberflaeche.meldung = [this](const QString& t, int, const QString&) {
            meldungen.append(t);
            return antworten.isEmpty() ? Mb::Ok : antworten.takeFirst();
        };
        // Records program and arguments as one text joined by '|' and starts nothing. The fixed 99
        // is the result a test can recognize as a successful start.
        ap.system.starten = [this](const QString& p, const QStringList& a, const QProcessEnvironment&, QString*) {
            gestartet.append(p + QLatin1Char('|') + a.join(QLatin1Char('|')));
            return qint64(99);
        };
    }
};

// Gives nullptr if no child has both this type and this object name. Names are read as UTF-8
// because some contain umlauts.
template <typename T> T* feld(QWidget& w, const char* name)
{
    return w.findChild<T*>(QString::fromUtf8(name));
}

} // namespace

TEST(Passwortfenster, BestaetigungMussPassenDannAendertDerServer)
{
    Umgebung u;
    u.server->antwort(QStringLiteral("SessionPasswordÄndern"), Variant());
    frmPasswort f(u.ap);
    feld<QLineEdit>(f, "txtPasswortAlt")->setText(QStringLiteral("alt"));
    feld<QLineEdit>(f, "txtPasswortNeu")->setText(QStringLiteral("neu1"));
    feld<QLineEdit>(f, "txtPasswortNeuBestätigung")->setText(QStringLiteral("neu2"));
    feld<QPushButton>(f, "cmdÜbernehmen")->click();
    EXPECT_EQ(u.meldungen, QStringList {QStringLiteral("Passwort und Bestätigung stimmen nicht überein")});
    EXPECT_EQ(f.status(), frmPasswort::Wartet);
    // The mismatch has to be caught in the window, before the server is asked to change anything.
    EXPECT_EQ(u.server->anzahl(QStringLiteral("SessionPasswordÄndern")), 0);

    feld<QLineEdit>(f, "txtPasswortNeuBestätigung")->setText(QStringLiteral("neu1"));
    feld<QPushButton>(f, "cmdÜbernehmen")->click();
    EXPECT_EQ(f.status(), frmPasswort::Geaendert);
    EXPECT_EQ(f.neuesKennwort(), QStringLiteral("neu1"));
    // Position 1 counts from zero, so the new password is the second argument of the call.
    EXPECT_EQ(u.server->letzteArgumente.value(platform::automation::memberKey(QStringLiteral("SessionPasswordÄndern")))
                  .at(1)
                  .asString(),
        QStringLiteral("neu1"));
    // The mismatch message is still first in the list, hence the check of the last entry.
    EXPECT_EQ(u.meldungen.last(), QStringLiteral("Das Passwort wurde geändert"));
}

TEST(Passwortfenster, ServerFehlerLaesstDasFensterOffen)
{
    Umgebung u;
    u.server->scheitern(QStringLiteral("SessionPasswordÄndern"), 1, -90000, QStringLiteral("zu kurz"));
    u.server->antwort(QStringLiteral("SessionPasswordÄndern"), Variant());
    frmPasswort f(u.ap);
    // All fields are left empty, so new password and confirmation match and the click gets as far
    // as the server call.
    feld<QPushButton>(f, "cmdÜbernehmen")->click();
    EXPECT_EQ(u.meldungen, QStringList {QStringLiteral("Fehler beim Ändern des Passworts: zu kurz")});
    EXPECT_EQ(f.status(), frmPasswort::Wartet);
    feld<QPushButton>(f, "cmdAbbrechen")->click();
    EXPECT_EQ(f.status(), frmPasswort::Abgebrochen);
}

TEST(Abmeldefenster, GrundVersucheUndErfolg)
{
    Umgebung u;
    frmAbmeldung f(u.ap);
    f.abmeldungZeigen(QStringLiteral("restartet"));
    EXPECT_EQ(f.lblAbmeldegrund->text(),
        QStringLiteral("Der Dialogarbeitsplatz wird beendet, da der Tessaro Server restartet wurde."));
    // isHidden is used because the window is never shown: isVisible would be false for every
    // child, whatever the code had set.
    EXPECT_TRUE(f.cmdAbbruch->isHidden());
    f.warteOeffnen();
    f.warteVersuch(3, 20);
    EXPECT_FALSE(f.cmdAbbruch->isHidden());
    EXPECT_EQ(
        f.lblAbmeldegrund->text(), QStringLiteral("Der Tessaro Server ist nicht erreichbar!\r\nVersuch: 3 von 20"));
    f.warteErfolg();
    EXPECT_TRUE(f.cmdAbbruch->isHidden());
    // Only the armed timer is checked; no event loop runs here in which it could fire.
    EXPECT_TRUE(f.timUnload->isActive());
}

TEST(Abmeldefenster, XFragtNurBeiVerlorenerSitzung)
{
    Umgebung u;
    u.server->scheitern(QStringLiteral("SessionAktuell"), 2, -90000, QStringLiteral("Verbindung weg"));
    u.server->antwort(QStringLiteral("SessionAktuell"), Variant(false));
    // Without this entry the question would be answered with Mb::Ok instead of No.
    u.antworten = {Mb::No};
    frmAbmeldung f(u.ap);
    f.warteOeffnen();
    f.cmdAbbruch->click();
    // Stops the test on an empty list, on which first() must not be called.
    ASSERT_EQ(u.meldungen.size(), 1);
    EXPECT_EQ(u.meldungen.first(), QStringLiteral("Fehler: Verbindung weg\r\n\r\nDialogarbeitspaltz abbrechen?"));
}

TEST(Anzeigetyp4, StartModulDesServersOderProgramm172)
{
    Umgebung u;
    u.ap.konfiguration.programmVerzeichnisClient = QStringLiteral("/opt/ts/");
    u.server->antwort(QStringLiteral("StartModul"), Variant(QStringLiteral("Datenaustausch.exe")));
    EXPECT_EQ(StartModulStarten(u.ap), 99);
    // The ".exe" of the server's name is dropped and the folder put in front: "Datenaustausch.exe"
    // becomes "/opt/ts/Datenaustausch", followed by the single argument.
    EXPECT_EQ(u.gestartet, QStringList {QStringLiteral("/opt/ts/Datenaustausch|-kalVORI Tessaro Client")});

    // A name from the server that leaves the program folder is refused.
    u.server->antwort(QStringLiteral("StartModul"), Variant(QStringLiteral("../../bin/sh")));
    EXPECT_EQ(StartModulStarten(u.ap), 0);
    // The one entry is from the first call, so the refused name started nothing.
    EXPECT_EQ(u.gestartet.size(), 1);
    EXPECT_TRUE(u.meldungen.last().startsWith(QStringLiteral("Ungültiges Startmodul")));
}

TEST(Anmeldefenster, WartungszugangMitAbmeldezeitUndServerliste)
{
    Umgebung u;
    u.ap.konfiguration.serverProtokoll = QStringLiteral("NCACN_IP_TCP");
    u.ap.konfiguration.serverProtokollKonfiguriert = QStringLiteral("ncacn_ip_tcp");
    u.ap.konfiguration.corbaServerIP = QStringLiteral("10.0.0.5");
    u.ap.konfiguration.serverName = QStringLiteral("ts-server");
    u.ap.konfiguration.serverHistory = {QStringLiteral("10.0.0.5"), QStringLiteral("alt")};
    frmAnmelden f(u.ap);
    EXPECT_TRUE(feld<QLineEdit>(f, "txtAutologOut")->isHidden());
    feld<QPushButton>(f, "cmdWartung")->click();
    EXPECT_EQ(feld<QLineEdit>(f, "txtBenutzer")->text(), QStringLiteral("wartung"));
    EXPECT_FALSE(feld<QLineEdit>(f, "txtAutologOut")->isHidden());
    EXPECT_EQ(f.abmeldeStunden(), 24);

    auto* liste = feld<QComboBox>(f, "cmdServer");
    QStringList einträge;
    for (int i = 0; i < liste->count(); ++i)
        einträge.append(liste->itemText(i));
    EXPECT_EQ(einträge,
        (QStringList {QStringLiteral("<NCACN_IP_TCP>"),
            QStringLiteral("10.0.0.5"),
            QStringLiteral("ts-server"),
            QStringLiteral("alt")}));
    // Another server than "<NCACN_IP_TCP>" switches to the remote protocol and drops the session.
    liste->setCurrentIndex(2);
    // Index 2 is "ts-server". The handler is called directly, in place of a user's choice in the
    // list.
    f.cmdServer_Click();
    EXPECT_EQ(u.ap.konfiguration.serverProtokoll, QStringLiteral("CORBA"));
    EXPECT_TRUE(u.ap.proxyTransport);
    // Only the workplace's pointer is empty; the environment's own shared pointer keeps the fake
    // alive.
    EXPECT_FALSE(u.ap.serverSession);
    liste->setCurrentIndex(0);
    f.cmdServer_Click();
    // Going back to the first entry restores the protocol in capitals, not the lower-case
    // configured spelling.
    EXPECT_EQ(u.ap.konfiguration.serverProtokoll, QStringLiteral("NCACN_IP_TCP"));
    EXPECT_FALSE(u.ap.proxyTransport);
}
