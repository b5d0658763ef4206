// SPDX-License-Identifier: GPL-3.0-or-later
// The session manager, the documents window and the task manager's process and service
// operations, headless, against the server stand-in in process and real processes.
#include "platform/automation/byte_text.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/os/process.h"
#include "platform/server/datenbank.h"
#include "platform/server/server.h"
#include "testsupport/wait_until.h"
#include "workstation/core/anmeldung.h"
#include "workstation/core/arbeitsplatz.h"
#include "workstation/core/tests/fake_server_session.h"
#include "workstation/fenster/arbeitsplatz_aktionen.h"
#include "workstation/fenster/fenster_bausteine.h"
#include "workstation/fenster/frm_dokumente.h"
#include "workstation/fenster/frm_session_manager.h"
#include "workstation/fenster/task_manager.h"
#include "workstation/fenster/tests/fenster_umgebung.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace workstation;
using namespace platform::automation;
using namespace workstation::testumgebung;
namespace s = platform::server;

namespace
{

// Base of the session manager and documents tests. Message boxes are answered with Ok and
// collected, and programs are noted instead of started, so a test can check both afterwards.
struct Dienste : FensterUmgebung
{
    QStringList gestartet;

    void SetUp() override
    {
        standardAntwort = Mb::Ok;
        FensterUmgebung::SetUp();
        // The name is added before the id is formed, so the ids are 4712, 4713 and so on: never 0
        // and different for each start.
        ap->system.starten = [this](const QString& programm, const QStringList&, const QProcessEnvironment&, QString*) {
            gestartet << programm;
            return qint64(4711 + gestartet.size());
        };
    }
    /// Hospitals 3 … bis after the two of the demo, sorted by IK after them.
    static void krankenhäuserBis(int bis)
    {
        s::Datenbank& db = s::Server::instanz().db();
        // Starts at 3 because the demo already uses 1 and 2. The number is padded to five digits
        // behind "2602", so 3 gives 260200003, nine digits that sort behind the demo's 2601… and
        // in the order of the numbers. Tests call this before the login.
        for (int n = 3; n <= bis; ++n)
            db.ausführen(QStringLiteral("INSERT INTO \"Krankenhaus\" (\"Nummer\", \"IK\", \"Name\", \"Aktiv\") "
                                        "VALUES (?, ?, ?, ?)"),
                {n, QStringLiteral("2602%1").arg(n, 5, 10, QLatin1Char('0')), QStringLiteral("Haus %1").arg(n), true});
    }
    static void mandantenrecht(const char* benutzer, const char* recht)
    {
        // The right comes first in the statement, so the values are bound in the opposite order to
        // the parameters. It is written before the login, which is to find it.
        s::Server::instanz().db().ausführen(
            QStringLiteral("UPDATE \"Benutzer\" SET \"BerechtigungMandant\" = ? WHERE \"Kennung\" = ?"),
            {QString::fromUtf8(recht), QString::fromUtf8(benutzer)});
    }
    // Lies inside this test's own data folder. It ends in a slash because file names are appended
    // directly.
    QString dokumenteOrdner() const { return ordner.path() + QStringLiteral("/daten/Verzeichnisse/DOKUMENTE/"); }
    void dokumentAblegen(const QString& name, const QByteArray& inhalt) const
    {
        // The file is closed, and so fully written, when `f` goes out of scope. A failed open
        // leaves only this helper, and the test runs on without the document.
        QFile f(dokumenteOrdner() + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
};

// --- session manager

TEST_F(Dienste, SessionManagerZeigtBenutzerUndRechteUndKlicksAendernNichts)
{
    anmelden("SACHBEARBEITER");
    frmSessionManager s(*ap);
    EXPECT_EQ(s.windowTitle(), QStringLiteral("Dialogarbeitsplatz im Tessaro Server"));
    EXPECT_EQ(kind<QLineEdit>(s, QStringLiteral("txtKennung"))->text(), QStringLiteral("SACHBEARBEITER"));
    EXPECT_EQ(kind<QLineEdit>(s, QStringLiteral("txtNameVorname"))->text(), QStringLiteral("Sachbearbeiter"));
    EXPECT_FALSE(kind<QLineEdit>(s, QStringLiteral("txtSessionNummer"))->text().isEmpty());
    // The demo clerk may show hospitals, insurers, catalogues and messages and change messages only.
    const std::set<int> erwartet {2, 4, 6, 12, 13};
    // Each of the 18 boxes is compared twice, before and after a click. The boxes accept the click
    // but must fall back to the right the user really has, ticked or not.
    for (int i = 0; i < 18; ++i) {
        QCheckBox* c = kind<QCheckBox>(s, QStringLiteral("chkRecht_") + QString::number(i));
        EXPECT_EQ(c->isChecked(), erwartet.count(i) == 1) << i;
        c->click();
        EXPECT_EQ(c->isChecked(), erwartet.count(i) == 1) << "nach Klick " << i;
    }
    EXPECT_TRUE(meldungen.isEmpty()) << meldungsTexte().join(u'|').toStdString();
}

TEST_F(Dienste, KrankenhausseiteRolltBisZumLetztenHaus)
{
    krankenhäuserBis(12);
    anmelden("ADMIN");
    frmSessionManager s(*ap);
    // One line for all hospitals, the two of the demo and the ten added, numbers 3 to 12.
    ASSERT_EQ(s.krankenhäuser().size(), 13u);
    auto* rollen = kind<QScrollBar>(s, QStringLiteral("vsKrankenhaus"));
    EXPECT_FALSE(rollen->isHidden());
    // The bar counts from 1 and nine boxes are on the page, so box i shows entry value - 1 + i. At
    // 4, box 0 shows entry 3 and box 8 shows entry 11.
    EXPECT_EQ(rollen->minimum(), 1);
    EXPECT_EQ(rollen->pageStep(), 9);
    auto box = [&](int i) { return kind<QCheckBox>(s, QStringLiteral("chkKrankenhaus_") + QString::number(i)); };
    EXPECT_EQ(box(0)->text(), QStringLiteral("alle Krankenhäuser"));
    EXPECT_TRUE(box(0)->isChecked()); // ">ALL"
    EXPECT_EQ(box(1)->text(), QStringLiteral("260100013; Klinikum Musterstadt"));
    rollen->setValue(4);
    EXPECT_EQ(box(0)->text(), s.krankenhäuser()[3].ik + QStringLiteral("; Haus 3"));
    EXPECT_EQ(box(8)->text(), s.krankenhäuser()[11].ik + QStringLiteral("; Haus 11"));
    // The last hospital can be reached: the bottom box shows it at the scroll bar's end.
    EXPECT_EQ(rollen->maximum(), 5);
    // 13 entries less 9 boxes plus 1 gives 5 as the highest value; there box 8 shows entry 5 - 1 +
    // 8 = 12, the last one. A smaller maximum would leave it out of reach.
    rollen->setValue(rollen->maximum());
    EXPECT_EQ(box(8)->text(), s.krankenhäuser()[12].ik + QStringLiteral("; Haus 12"));
    box(8)->click();
    EXPECT_FALSE(box(8)->isChecked()); // ">ALL" names no single client
    rollen->setValue(1);
    EXPECT_EQ(box(0)->text(), QStringLiteral("alle Krankenhäuser"));
    // The click must not take the tick away: the page shows rights and does not change them.
    box(0)->click();
    EXPECT_TRUE(box(0)->isChecked());
}

TEST_F(Dienste, MandantenrechtNenntGanzeNummern)
{
    // Seventeen hospitals, so that 1 and 17 both exist. Looking for ">1" as plain text in ">3>17"
    // would find the start of ">17" and wrongly admit hospital 1; only whole numbers between the
    // signs may count.
    krankenhäuserBis(17);
    mandantenrecht("SACHBEARBEITER", ">3>17");
    anmelden("SACHBEARBEITER");
    frmSessionManager s(*ap);
    std::vector<qint32> berechtigt;
    for (const auto& k : s.krankenhäuser())
        if (k.berechtigt)
            berechtigt.push_back(k.nummer);
    EXPECT_EQ(berechtigt, (std::vector<qint32> {3, 17}));
    // The first line stands for ">ALL", which this user's right does not contain.
    EXPECT_FALSE(kind<QCheckBox>(s, QStringLiteral("chkKrankenhaus_0"))->isChecked());
}

TEST_F(Dienste, WenigerAlsNeunHaeuserOhneRollbalken)
{
    anmelden("ADMIN");
    // Changed after the login, which fills the configuration, and before the window is built,
    // which takes its captions from it.
    ap->konfiguration.einrichtungsTyp = QStringLiteral("KL");
    frmSessionManager s(*ap);
    EXPECT_TRUE(kind<QScrollBar>(s, QStringLiteral("vsKrankenhaus"))->isHidden());
    EXPECT_EQ(kind<QCheckBox>(s, QStringLiteral("chkKrankenhaus_0"))->text(), QStringLiteral("alle Rehakliniken"));
    // Two hospitals and the line for all of them fill boxes 0 to 2; box 3 has no entry and is
    // hidden.
    EXPECT_FALSE(kind<QCheckBox>(s, QStringLiteral("chkKrankenhaus_2"))->isHidden());
    EXPECT_TRUE(kind<QCheckBox>(s, QStringLiteral("chkKrankenhaus_3"))->isHidden());
}

// The pair holds the user area and whether the hospital page is shown for it.
class KrankenhausseiteNachBereich : public Dienste, public testing::WithParamInterface<std::pair<const char*, bool>>
{
};

TEST_P(KrankenhausseiteNachBereich, NurImKrankenhausbereich)
{
    anmelden("ADMIN");
    ap->konfiguration.nutzerBereich = QString::fromUtf8(GetParam().first);
    frmSessionManager s(*ap);
    // A hidden tab keeps its index, so 2 means the same page in every case. Where it is hidden,
    // the list of hospitals must be empty too, not merely out of sight.
    EXPECT_EQ(kind<QTabWidget>(s, QStringLiteral("sstBenutzer"))->isTabVisible(2), GetParam().second);
    EXPECT_EQ(s.krankenhäuser().empty(), !GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Bereiche,
    KrankenhausseiteNachBereich,
    testing::Values(std::pair {"KH", true}, std::pair {"KK", false}, std::pair {"KG", false}, std::pair {"LE", false}));

TEST_F(Dienste, SchliessenVerstecktUndDieDialoglisteBleibt)
{
    anmelden("ADMIN");
    frmSessionManager s(*ap);
    s.show();
    auto* liste = kind<QListWidget>(s, QStringLiteral("lstDialoge"));
    EXPECT_FALSE(liste->isEnabled());
    // Registered after the window is shown, so the entries have to arrive while it is open.
    ap->DialogEintragen(QStringLiteral("Terminplan"), 4711);
    ap->DialogEintragen(QStringLiteral("Fall Krankenhaus"), 4712);
    // The shown window follows the registrations.
    EXPECT_TRUE(testsupport::waitUntil([&] { return liste->count() == 2; }));
    // Closing hides the window and keeps the object, which is why the same list can be read again
    // after the next show.
    kind<QPushButton>(s, QStringLiteral("cmdSchließen"))->click();
    EXPECT_TRUE(s.isHidden());
    s.show();
    ASSERT_EQ(liste->count(), 2);
    EXPECT_EQ(liste->item(0)->text(), QStringLiteral("Terminplan"));
    EXPECT_EQ(liste->item(1)->text(), QStringLiteral("Fall Krankenhaus"));
    kind<QAction>(s, QStringLiteral("mnuDialogeSchließen"))->trigger();
    EXPECT_TRUE(s.isHidden());
}

TEST_F(Dienste, HilfeSeitenUndProgrammknoepfe)
{
    anmelden("ADMIN");
    frmSessionManager s(*ap);
    auto& akt = Arbeitsplatzaktionen::von(*ap);
    kind<QPushButton>(s, QStringLiteral("cmdHilfe"))->click();
    EXPECT_EQ(akt.letzteHilfeSeite, QStringLiteral("Dialoge\\Lokale Session anzeigen.htm"));
    // Emptied so that the next check cannot pass on the page left by the button before.
    akt.letzteHilfeSeite.clear();
    QAction* anleitung = kind<QAction>(s, QStringLiteral("mnuHilfeAnleitung"));
    EXPECT_EQ(anleitung->shortcut(), QKeySequence(Qt::Key_F1));
    anleitung->trigger();
    EXPECT_EQ(akt.letzteHilfeSeite, QStringLiteral("Dialoge\\Lokale Session anzeigen.htm"));
    kind<Werkzeugleiste>(s, QStringLiteral("ToolObjekt"))->klicken(1);
    EXPECT_EQ(akt.letzteHilfeSeite, QStringLiteral("Prozesse\\Dialogarbeitsplatz\\Dialogarbeitsplatz.htm"));

    // Both buttons go through the replaced start function. If a start is refused, the collected
    // messages tell why in the failure text.
    kind<QPushButton>(s, QStringLiteral("cmdVersion"))->click();
    kind<QPushButton>(s, QStringLiteral("cmdWartung"))->click();
    EXPECT_EQ(gestartet.size(), 2) << meldungsTexte().join(u'|').toStdString();
}

// --- documents window

TEST_F(Dienste, DreiDokumenteWerdenInListenreihenfolgeGezeigt)
{
    // Written before the window is built, because the list is already filled by then without the
    // window being shown. Each file's content carries its own name, so the test can tell which
    // document was opened.
    for (const char* n : {"A Handbuch.pdf", "B Anleitung.pdf"})
        dokumentAblegen(QString::fromUtf8(n), QByteArray("%PDF-1.4 ") + n);
    anmelden("ADMIN");
    frmDokumente d(*ap);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Dokumente"));
    auto* liste = kind<QListWidget>(d, QStringLiteral("lstDokumente"));
    ASSERT_EQ(liste->count(), 3);
    // Selected in the order 2, 0, 1 to show that the documents open in the order of the list and
    // not in that of the selection.
    for (int i : {2, 0, 1})
        liste->item(i)->setSelected(true);
    kind<QPushButton>(d, QStringLiteral("cmdDrucken_0"))->click();
    ASSERT_EQ(geöffnet.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(QFileInfo(geöffnet[i]).fileName(), liste->item(i)->text());
    // The opened file is read to prove that the document's content arrived under its name.
    QFile erster(geöffnet[0]);
    ASSERT_TRUE(erster.open(QIODevice::ReadOnly));
    EXPECT_EQ(erster.readAll(), QByteArray("%PDF-1.4 A Handbuch.pdf"));
    // A double click shows the line's document.
    geöffnet.clear();
    // The signal is sent directly in place of a real double click, which would need the window on
    // the screen.
    Q_EMIT liste->itemDoubleClicked(liste->item(1));
    EXPECT_EQ(geöffnet.size(), 1);
}

TEST_F(Dienste, GeschlossenesFensterLiestDieListeBeimNaechstenZeigenNeu)
{
    anmelden("ADMIN");
    frmDokumente d(*ap);
    d.show();
    auto* liste = kind<QListWidget>(d, QStringLiteral("lstDokumente"));
    ASSERT_EQ(liste->count(), 1);
    // Added while the window is open. The new count appears after it has been closed and shown
    // again: 1 becomes 2.
    dokumentAblegen(QStringLiteral("Neu.pdf"), "%PDF");
    kind<QAction>(d, QStringLiteral("mnuBeenden"))->trigger();
    EXPECT_TRUE(d.isHidden());
    d.show();
    EXPECT_EQ(liste->count(), 2);
}

struct Druckerfall
{
    // The user's own printer comes first, the system's standard printer is the fallback; both
    // count only if they are among the printers read.
    const char* benutzerDrucker;
    const char* standard;
    const char* gewählt; ///< nullptr: none
};

class DruckerVorwahl : public Dienste, public testing::WithParamInterface<Druckerfall>
{
};

TEST_P(DruckerVorwahl, BenutzerDruckerVorStandard)
{
    anmelden("ADMIN");
    ap->benutzerDrucker = QString::fromUtf8(GetParam().benutzerDrucker);
    frmDokumente d(*ap);
    // The printer functions are replaced after the window is built, so `druckerLesen` has to be
    // called to fill the choice from them.
    d.drucker = [] { return QStringList {QStringLiteral("Buero"), QStringLiteral("Etiketten")}; };
    d.standardDrucker = [] { return QString::fromUtf8(GetParam().standard); };
    QStringList aufträge;
    d.druckauftrag = [&](const QString&, const QString& drucker) {
        aufträge << drucker;
        return true;
    };
    d.druckerLesen();
    auto* wahl = kind<QComboBox>(d, QStringLiteral("cmbStandardDruckerFormular"));
    EXPECT_EQ(wahl->count(), 2);
    // With nothing chosen the box gives an empty text, which the nullptr of the table is turned
    // into.
    EXPECT_EQ(wahl->currentText(), QString::fromUtf8(GetParam().gewählt ? GetParam().gewählt : ""));
    kind<QListWidget>(d, QStringLiteral("lstDokumente"))->item(0)->setSelected(true);
    kind<QPushButton>(d, QStringLiteral("cmdDrucken_1"))->click();
    // The job carries the text of the box. In the case without a choice it still goes out once,
    // with an empty printer name and without a message.
    EXPECT_EQ(aufträge, QStringList {wahl->currentText()});
    EXPECT_TRUE(meldungen.isEmpty());
}

// "etiketten" finds "Etiketten", so case does not matter. "Fax" is not installed and gives way to
// the standard printer; where that is unknown as well, nothing is chosen.
INSTANTIATE_TEST_SUITE_P(Faelle,
    DruckerVorwahl,
    testing::Values(Druckerfall {"etiketten", "Buero", "Etiketten"},
        Druckerfall {"Fax", "Buero", "Buero"},
        Druckerfall {"", "Etiketten", "Etiketten"},
        Druckerfall {"Fax", "Plotter", nullptr}));

TEST_F(Dienste, AbgelehnterDruckMeldetJedesDokument)
{
    dokumentAblegen(QStringLiteral("Zweites.pdf"), "%PDF");
    anmelden("ADMIN");
    frmDokumente d(*ap);
    d.drucker = [] { return QStringList {QStringLiteral("Buero")}; };
    // Every job is refused. Two documents give two messages, so the first failure must not end the
    // loop over the selection.
    d.druckauftrag = [](const QString&, const QString&) { return false; };
    d.druckerLesen();
    auto* liste = kind<QListWidget>(d, QStringLiteral("lstDokumente"));
    liste->selectAll();
    kind<QPushButton>(d, QStringLiteral("cmdDrucken_1"))->click();
    EXPECT_EQ(meldungsTexte(),
        (QStringList {QStringLiteral("Fehler beim Öffnen des Pdf."), QStringLiteral("Fehler beim Öffnen des Pdf.")}));
}

/// A documents folder of a server session that lists names with sub-folders.
std::shared_ptr<FakeServerSession> ordnerSitzung(const QStringList& namen)
{
    auto verzeichnis = std::make_shared<FakeServerSession>();
    // The bounds run from 0 to the number of names. Element 0 stays unset and the names start at
    // 1, so two names make an array of three elements.
    SafeArray liste(0, qint32(namen.size()));
    for (qsizetype i = 0; i < namen.size(); ++i)
        liste(qint32(i + 1)) = Variant(namen[i]);
    verzeichnis->antwort(QStringLiteral("dateien"), Variant(liste));
    // Answered by a function and not by a fixed value, so that each file's content names the path
    // that was asked for.
    verzeichnis->antwort(QStringLiteral("DateiLesen"),
        [](Args& a) { return Variant(bytesToText(QByteArray("Inhalt von ") + toText(a.positional.at(0)).toUtf8())); });
    auto sitzung = std::make_shared<FakeServerSession>();
    // The session hands out the folder object, which in turn answers the listing and the reading
    // of files.
    sitzung->antwort(QStringLiteral("Verzeichnis"), Variant(ObjectRef(verzeichnis)));
    return sitzung;
}

TEST_F(Dienste, UnterordnerNamenBeimZeigenUndSpeichern)
{
    // The session is put in place directly, so this test needs no login and can list names the
    // demo does not have.
    ap->serverSession = ordnerSitzung({QStringLiteral("Handbuch\\Teil 1.pdf"), QStringLiteral("Kurz.pdf")});
    frmDokumente d(*ap);
    auto* liste = kind<QListWidget>(d, QStringLiteral("lstDokumente"));
    ASSERT_EQ(liste->count(), 2);
    liste->item(0)->setSelected(true);
    d.cmdDrucken_Click(0);
    ASSERT_EQ(geöffnet.size(), 1);
    // For viewing, the sub-folder is dropped and the copy lies directly in the client's program
    // folder. Saving further down keeps the sub-folder.
    EXPECT_EQ(geöffnet[0], ap->konfiguration.programmVerzeichnisClient + QStringLiteral("Teil 1.pdf"));

    auto& akt = Arbeitsplatzaktionen::von(*ap);
    QString vorgabe;
    akt.eingabe = [&](const QString&, const QString&, const QString& v) {
        vorgabe = v;
        // An empty answer counts as cancelled. The proposed folder is noted first, so the test can
        // check the default as well.
        return QString();
    };
    liste->selectAll();
    d.cmdDokumenteSpeichern_Click();
    EXPECT_EQ(vorgabe, akt.installationsVerzeichnis);
    EXPECT_FALSE(QFileInfo::exists(akt.installationsVerzeichnis)); // cancelled: nothing saved

    // Given without a closing slash: the window has to add one itself and create both the target
    // and the sub-folder "Handbuch".
    const QString ziel = ordner.filePath(QStringLiteral("kopie"));
    akt.eingabe = [&](const QString&, const QString&, const QString&) { return ziel; };
    d.cmdDokumenteSpeichern_Click();
    QFile teil(ziel + QStringLiteral("/Handbuch/Teil 1.pdf"));
    ASSERT_TRUE(teil.open(QIODevice::ReadOnly));
    EXPECT_EQ(teil.readAll(), QByteArray("Inhalt von Handbuch\\Teil 1.pdf"));
    EXPECT_TRUE(QFileInfo::exists(ziel + QStringLiteral("/Kurz.pdf")));
}

TEST_F(Dienste, SpeicherfehlerWirdGemeldetUndFruehereKopienBleiben)
{
    ap->serverSession = ordnerSitzung({QStringLiteral("Erst.pdf"), QStringLiteral("Dann.pdf")});
    frmDokumente d(*ap);
    const QString ziel = ordner.filePath(QStringLiteral("ziel/"));
    QDir().mkpath(ziel + QStringLiteral("Dann.pdf")); // a folder where the second copy goes
    Arbeitsplatzaktionen::von(*ap).eingabe = [&](const QString&, const QString&, const QString&) { return ziel; };
    kind<QListWidget>(d, QStringLiteral("lstDokumente"))->selectAll();
    // Pressed through the button, where the error ends up in a message box. The first copy is
    // finished before the second fails, and it is kept.
    kind<QPushButton>(d, QStringLiteral("cmdDokumenteSpeichern"))->click();
    EXPECT_TRUE(QFileInfo(ziel + QStringLiteral("Erst.pdf")).isFile());
    ASSERT_EQ(meldungen.size(), 1);
    // Only the beginning is compared, up to the opening quote of the file name.
    EXPECT_TRUE(meldungen[0].text.startsWith(QStringLiteral("Fehler -90000: Die Datei \"")))
        << meldungen[0].text.toStdString();
}

TEST_F(Dienste, DokumentnamenVerlassenIhrenOrdnerNie)
{
    // The first name climbs two folders up, the second is an absolute path. Neither may decide
    // where a file is written.
    ap->serverSession = ordnerSitzung({QStringLiteral("..\\..\\boese.pdf"), QStringLiteral("/etc/boese.pdf")});
    frmDokumente d(*ap);
    auto* liste = kind<QListWidget>(d, QStringLiteral("lstDokumente"));
    liste->selectAll();
    d.cmdDrucken_Click(0);
    EXPECT_TRUE(geöffnet.isEmpty());
    // One message for each document: the second name is still handled after the first was refused.
    EXPECT_EQ(meldungen.size(), 2);
    const QString ziel = ordner.filePath(QStringLiteral("a/b/"));
    Arbeitsplatzaktionen::von(*ap).eingabe = [&](const QString&, const QString&, const QString&) { return ziel; };
    // Called directly and not through the button, so the error reaches the caller as an exception.
    EXPECT_THROW(d.cmdDokumenteSpeichern_Click(), AutomationError);
    // From a/b/ the two steps up in "..\\..\\boese.pdf" would lead exactly here.
    EXPECT_FALSE(QFileInfo::exists(ordner.filePath(QStringLiteral("boese.pdf"))));
    EXPECT_EQ(dokumentDateiName(QStringLiteral("Handbuch\\Teil 1.pdf")), QStringLiteral("Teil 1.pdf"));
    EXPECT_EQ(dokumentRelativerPfad(QStringLiteral("A\\B\\c.pdf")), QStringLiteral("A/B/c.pdf"));
    // Steps upward at the start or in the middle, a drive letter, a leading backslash and a
    // doubled one each give an empty result, which stands for a refused name.
    for (const char* böse : {"..\\x.pdf", "A\\..\\..\\x.pdf", "C:\\x.pdf", "\\x.pdf", "A\\\\x.pdf", ""})
        EXPECT_TRUE(dokumentRelativerPfad(QString::fromUtf8(böse)).isEmpty()) << böse;
}

// --- task manager: processes

/// A copy of the system's `sleep` under a name of its own, so that its processes carry that name.
struct Probeprogramm
{
    // Must stay the first member: `pfad` is built from it, and being destroyed last it removes the
    // folder after the destructor has ended the processes that run from there.
    QTemporaryDir ordner;
    QString name;
    QString pfad;
    QList<qint64> gestartet;

    explicit Probeprogramm(const QString& n)
        : name(n)
        , pfad(ordner.filePath(n))
    {
        // The copy keeps the execute permission of the original, so it can be started at once.
        QFile::copy(QStandardPaths::findExecutable(QStringLiteral("sleep")), pfad);
    }
    // Also runs when an assertion has ended the test early, so no probe process is left for the
    // next test to find.
    ~Probeprogramm()
    {
        for (qint64 id : gestartet)
            platform::os::endProcess(id, 100);
    }
    // A copy would end the same processes a second time.
    Probeprogramm(const Probeprogramm&) = delete;
    Probeprogramm& operator=(const Probeprogramm&) = delete;
    qint64 starten()
    {
        // Thirty seconds outlast the checks, and a process that was missed still ends by itself.
        const qint64 id = platform::os::startProgram(pfad, {QStringLiteral("30")});
        gestartet << id;
        // Right after the start the child may still carry the name of the test program. The test
        // goes on once the process is found by its id and by its own name.
        testsupport::waitUntil([&] { return TaskManger::ProzessIdLäuft(id) && TaskManger::ProzessLäuft(name); });
        return id;
    }
};

QString eindeutig(const char* stamm)
{
    // Our own process id in the name keeps test programs running side by side from counting each
    // other's probes.
    return QString::fromUtf8(stamm) + QString::number(platform::os::currentProcessId());
}

TEST(TaskManager, ProzessListeUndSuche)
{
    Probeprogramm probe(eindeutig("tm-probe-"));
    EXPECT_FALSE(TaskManger::ProzessLäuft(probe.name));
    EXPECT_EQ(TaskManger::ProzessId(probe.name), 0);
    const qint64 id = probe.starten();

    const SafeArray liste = TaskManger::ProzessListe().asArray();
    // Element 0 is an empty placeholder; the processes start at 1.
    EXPECT_EQ(liste.at(0), Variant(QString()));
    bool gefunden = false;
    for (qint32 i = 1; i <= liste.upperBound(); ++i) {
        // Each entry is an array of its own: name, process id, a flag and the full path of the
        // program.
        const SafeArray& z = liste.at(i).asArray();
        // Our own process is left out of the list, which the test on ending processes relies on as
        // well.
        EXPECT_NE(toLongLong(z.at(1)), TaskManger::EigeneProzessId());
        if (toLongLong(z.at(1)) != id)
            continue;
        gefunden = true;
        EXPECT_EQ(z.at(0), Variant(probe.name));
        EXPECT_EQ(z.at(2), Variant(true));
        // Compared with the resolved path, since the temporary folder may be reached through a
        // symbolic link.
        EXPECT_EQ(toText(z.at(3)), QFileInfo(probe.pfad).canonicalFilePath());
    }
    EXPECT_TRUE(gefunden);

    // Neither case nor an added ".EXE" matters: the upper-case name with the suffix finds the same
    // process.
    EXPECT_EQ(TaskManger::ProzessId(probe.name.toUpper() + QStringLiteral(".EXE")), id);
    // With an id given, name and id must both fit; the next id does not match although the name
    // does.
    EXPECT_TRUE(TaskManger::ProzessLäuft(probe.name, Variant(qint32(id))));
    EXPECT_FALSE(TaskManger::ProzessLäuft(probe.name, Variant(qint32(id + 1))));
    // A filter of 0 gives False at once, also when the id is asked for.
    EXPECT_EQ(TaskManger::ProzessSuchen(Variant(probe.name), true, Variant(0)), Variant(false));
    // A numeric text without a point is a process id; found ids answer True, also for the id flag.
    EXPECT_EQ(TaskManger::ProzessSuchen(Variant(QString::number(id)), true), Variant(true));
    EXPECT_TRUE(TaskManger::ProzessIdLäuft(id));
    EXPECT_TRUE(TaskManger::ProzessIdInListe(id));
    EXPECT_EQ(TaskManger::ProzessAnzahl(probe.name), 1);
    EXPECT_EQ(TaskManger::ProzessSuchen(Variant(0), true), Variant(0));
    EXPECT_EQ(TaskManger::TextBisNull(QStringLiteral("abc") + QChar(0) + QStringLiteral("def")), QStringLiteral("abc"));
}

TEST(TaskManager, ZahlMitPunktIstEinProgrammname)
{
    // Gives a name such as "1234.5". It reads as a number, but the point makes it a program name,
    // so the search returns the process id and not the True that a plain id gets.
    Probeprogramm probe(QString::number(platform::os::currentProcessId()) + QStringLiteral(".5"));
    const qint64 id = probe.starten();
    EXPECT_TRUE(TaskManger::ProzessLäuft(probe.name));
    EXPECT_EQ(TaskManger::ProzessSuchen(Variant(probe.name), true), Variant(qint32(id)));
}

TEST(TaskManager, EigenerProzessWirdNieGefundenOderBeendet)
{
    const qint64 eigene = TaskManger::EigeneProzessId();
    EXPECT_EQ(eigene, platform::os::currentProcessId());
    EXPECT_FALSE(TaskManger::ProzessIdLäuft(eigene));
    EXPECT_FALSE(TaskManger::ProzessIdInListe(eigene));
    // Must be refused: if it were carried out, the test run itself would end here.
    EXPECT_FALSE(TaskManger::ProzessBeenden(eigene, true));
    EXPECT_FALSE(TaskManger::ProzessBeenden(eigene));
    // Other instances of this program may run; with our own id as filter none of them counts.
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    EXPECT_FALSE(TaskManger::ProzessLäuft(name, Variant(qint32(eigene))));
    EXPECT_TRUE(TaskManger::IstWindowsNT());
}

TEST(TaskManager, ProzesseBeendenZaehltDieBeendeten)
{
    Probeprogramm probe(eindeutig("tm-ende-"));
    EXPECT_EQ(TaskManger::ProzesseBeenden(probe.name), 0);
    probe.starten();
    probe.starten();
    ASSERT_EQ(TaskManger::ProzessAnzahl(probe.name), 2);
    EXPECT_TRUE(TaskManger::ProzessBeendbar(probe.name));
    EXPECT_EQ(TaskManger::ProzesseBeenden(probe.name), 2);
    // Checked without waiting, so the processes have to be gone by the time the count is returned.
    EXPECT_FALSE(TaskManger::ProzessLäuft(probe.name));
}

struct Wartefall
{
    // `zehntel` is the number of short steps of a tenth of a second that come first, `ganze` the
    // whole seconds after them.
    double sekunden;
    int zehntel;
    qint64 ganze;
};

class Warteschritte : public testing::TestWithParam<Wartefall>
{
};

TEST_P(Warteschritte, BruchteilInZehntelnDannGanzeSekunden)
{
    const auto w = TaskManger::warteschritte(GetParam().sekunden);
    EXPECT_EQ(w.zehntel, GetParam().zehntel);
    EXPECT_EQ(w.sekunden, GetParam().ganze);
}

INSTANTIATE_TEST_SUITE_P(Faelle,
    Warteschritte,
    testing::Values(Wartefall {2.5, 5, 2},
        Wartefall {1.5, 0, 2},
        Wartefall {0.1, 1, 0},
        Wartefall {0.3, 3, 0},
        Wartefall {2.7, 0, 3},
        Wartefall {3.25, 3, 3},
        Wartefall {0, 0, 0},
        Wartefall {-2, 0, 0}));

// --- task manager: the server's service as its program's processes

struct DienstOrdner
{
    // The folder is one setting shared by the whole process. It is saved here before the
    // constructor replaces it and put back by the destructor, so these objects must end in the
    // reverse order of their creation.
    QString alt = TaskManger::dienstOrdner();
    explicit DienstOrdner(const QString& ordner) { TaskManger::dienstOrdner() = ordner; }
    ~DienstOrdner() { TaskManger::dienstOrdner() = alt; }
    DienstOrdner(const DienstOrdner&) = delete;
    DienstOrdner& operator=(const DienstOrdner&) = delete;
};

TEST(TaskManager, DienstVorhandenLaeuftStartenUndStoppen)
{
    Probeprogramm probe(eindeutig("tm-dienst-"));
    {
        // Lives in a block of its own, so the earlier folder is back before the next one is set.
        DienstOrdner leer(QDir::tempPath() + QStringLiteral("/kein-ordner-") + probe.name);
        EXPECT_FALSE(TaskManger::DienstVorhanden(probe.name));
        EXPECT_EQ(TaskManger::DienstStatusText(probe.name), QStringLiteral(" Status kann nicht ermittelt werden"));
        EXPECT_FALSE(TaskManger::DienstStarten(probe.name));
    }
    // From here a service exists because a program file with its name lies in the folder.
    DienstOrdner da(probe.ordner.path());
    EXPECT_TRUE(TaskManger::DienstVorhanden(probe.name));
    EXPECT_FALSE(TaskManger::DienstLäuft(probe.name));
    EXPECT_EQ(TaskManger::DienstStatusText(probe.name), QStringLiteral(" ist nicht aktiv"));
    EXPECT_TRUE(TaskManger::DienstStarten(probe.name)); // without arguments: sleep ends at once
    EXPECT_TRUE(TaskManger::DienstStoppen(probe.name));

    // Started past the service functions and still reported as running: the state is read from the
    // process of that name, not from who started it.
    probe.starten();
    EXPECT_TRUE(TaskManger::DienstLäuft(probe.name));
    EXPECT_EQ(TaskManger::DienstStatusText(probe.name), QStringLiteral(" ist aktiv"));
    EXPECT_FALSE(TaskManger::DienstStarten(probe.name)); // running: nothing started
    EXPECT_TRUE(TaskManger::DienstStoppen(probe.name));
    EXPECT_FALSE(TaskManger::DienstLäuft(probe.name));
    EXPECT_EQ(TaskManger::DienstStatusText(probe.name), QStringLiteral(" ist nicht aktiv"));
}

TEST(TaskManager, DienstOhneNamenIstDasServerprogramm)
{
    EXPECT_EQ(TaskManger::dienstProgramm(), QStringLiteral("tessaro-server"));
    // The service's long name and no name at all lead to the same program file.
    EXPECT_EQ(TaskManger::dienstProgramm(QStringLiteral("KALVORI TESSARO SERVER")), QStringLiteral("tessaro-server"));
    // Without a name the answer comes from the process "ktsservice", not from a service.
    Probeprogramm probe(QStringLiteral("ktsservice"));
    // The probe needs this fixed name here and not a unique one, as the call without a name looks
    // for exactly this process.
    probe.starten();
    EXPECT_TRUE(TaskManger::DienstLäuft());
}

} // namespace
