// SPDX-License-Identifier: GPL-3.0-or-later
#include "attrappe.h"
#include "framework/dialog/anmeldung_vorziehen.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/fenster.h"
#include "framework/dialog/frm_logo.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "platform/automation/answers_ahead.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/safe_array.h"
#include "platform/ipc/connect_ahead.h"
#include "platform/ipc/connection.h"
#include "platform/ipc/remote_classes.h"
#include "platform/os/event_log.h"
#include "platform/os/single_instance.h"
#include "platform/ui/colors.h"
#include "platform/ui/events.h"
#include "platform/ui/label.h"
#include "platform/ui/shape.h"
#include "qt_drucken.h"
#include "tabellen_attrappe.h"
#include "test_form.h"
#include "testsupport/wait_until.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using dialogtest::Attrappe;
using platform::automation::Args;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;

namespace
{

/// The start and end of the test dialog against a local session double served under the
/// workstation's class name.
class DialogStart : public ::testing::Test
{
protected:
    // Sets up everything a start reaches out to: the class registry, the printer check, the table
    // object, the form and the message function. No session is made here; the factory makes it
    // when the start asks for one.
    void SetUp() override
    {
        D::ZustandZurücksetzen();
        // One instance per program: a name of this test process alone.
        D::ProgrammName = programmName();
        V::SteuerungZurücksetzen();
        // Replaces the printer check, so the result does not depend on the printers of the
        // machine.
        V::DruckerPrüfungSetzen([] { return false; });
        // The factory looks at the two flags when it is called, not when it is registered, so a
        // test can set them after SetUp but must do so before the start. Each successful call
        // makes a new session double.
        platform::automation::ClassRegistry::instance().registerClass(
            QStringLiteral("kalVORITesClient.LocalSession"), [this] {
                if (keineSitzung)
                    throw platform::automation::AutomationError(429, QStringLiteral("Keine Arbeitsstation"));
                // The class name falls under the prefix that one test directs to a socket nobody
                // listens on, so creating it fails like a lost server.
                if (fremdeKlasse)
                    return platform::automation::createObject(QStringLiteral("Vorab.Fehlt.Session"));
                sitzung = std::make_shared<Attrappe>(QStringLiteral("LocalSession"), protokoll);
                sitzung->setzen(QStringLiteral("BenutzerKennung"), Variant(QStringLiteral("meier")));
                sitzung->setzen(QStringLiteral("NutzerBereich"), Variant(QStringLiteral("KH")));
                // Keeps the name the dialog logs on with. An empty value afterwards means that no
                // logon took place.
                sitzung->wenn(QStringLiteral("DialogAnmelden"), [this](Args& a) {
                    anmeldung = a.positional[0].asString();
                    return Variant();
                });
                return platform::automation::ObjectRef(sitzung);
            });
        objekt = std::make_shared<dialogtest::TabellenAttrappe>(protokoll);
        objekt->hinzufügen(1, QStringLiteral("AOK"));
        objekt->hinzufügen(2, QStringLiteral("BKK"));
        // Four parallel lists with one element each describe a single criterion, the field NAME;
        // the start test counts one criterion accordingly.
        objekt->kriterien = Variant(SafeArray::of({Variant(SafeArray::of({Variant(QStringLiteral("NAME"))})),
            Variant(SafeArray::of({Variant(QStringLiteral("String"))})),
            Variant(SafeArray::of({Variant()})),
            Variant(SafeArray::of({Variant(QStringLiteral("Name"))}))}));
        form = std::make_unique<dialogtest::TestForm>(protokoll, objekt);
        // Messages are recorded and answered at once, so no box can block the run. The answer is
        // read at the time of the message and can be changed in between.
        framework::dialog::MeldungsFunktionSetzen([this](const QString& text, qint32, const QString&) {
            meldungen << text;
            return antwort;
        });
    }
    // Answers kept ahead go first, then the classes. The factory and the message function hold a
    // pointer to this fixture and must be gone before it is destroyed.
    void TearDown() override
    {
        D::VorabAntwortenVerwerfen();
        platform::automation::ClassRegistry::instance().unregisterPrefix(QStringLiteral("Vorab.Fehlt."));
        platform::automation::ClassRegistry::instance().unregisterClass(
            QStringLiteral("kalVORITesClient.LocalSession"));
        framework::dialog::MeldungsFunktionSetzen({});
        V::SteuerungZurücksetzen();
        V::DruckerPrüfungSetzen({});
        // All tests of this process use the same program name. Without the release, the next start
        // would find itself to be a second instance and end at once.
        D::EinzelInstanzFreigeben();
        D::LogoEntladen();
        D::ZustandZurücksetzen();
    }
    static QString programmName()
    {
        return QStringLiteral("Testdialog-") + QString::number(QCoreApplication::applicationPid());
    }

    // Session, table and form share this one log, so a test can look up calls such as
    // "LocalSession.DialogAbmelden" in it whoever made them.
    std::shared_ptr<QStringList> protokoll = std::make_shared<QStringList>();
    // Empty until the factory has run, and replaced each time it runs again.
    std::shared_ptr<Attrappe> sitzung;
    std::shared_ptr<dialogtest::TabellenAttrappe> objekt;
    std::unique_ptr<dialogtest::TestForm> form;
    QStringList meldungen;
    qint32 antwort = framework::dialog::Antwort::Ja;
    QString anmeldung;
    bool keineSitzung = false;
    /// The session is a class of a server whose socket is gone.
    bool fremdeKlasse = false;
};

/// The start with the local session made ahead on the start's thread and the same start without:
/// the user sees the same, whether the session comes or its creation fails.
class VorgezogeneAnmeldung : public DialogStart, public ::testing::WithParamInterface<bool>
{
protected:
    // With the parameter true the logon is begun here, ahead of DialogLaden; with false nothing
    // happens and the load does it all. Flags, command line and search text must be set before
    // this call.
    void starten()
    {
        if (GetParam())
            D::AnmeldungVorziehen();
    }
};

TEST_P(VorgezogeneAnmeldung, StartSiehtDieselbenWerte)
{
    D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT -P:-N2 -MULTIPLE CALL");
    // The case differs from the stored "BKK" on purpose; the search has to find the row all the
    // same.
    form->txtVorgabe->setText(QStringLiteral("Name = \"bkk\""));
    starten();
    ASSERT_TRUE(V::DialogLaden(*form));
    // After the load no early connection may still be running, whichever way the start went.
    EXPECT_FALSE(platform::ipc::connectingAhead());
    EXPECT_EQ(anmeldung, QStringLiteral("Testdialog"));
    EXPECT_EQ(D::KonfigWert(QStringLiteral("NutzerBereich")), QStringLiteral("KH"));
    EXPECT_EQ(form->txtName->text(), QStringLiteral("BKK"));
    EXPECT_TRUE(meldungen.isEmpty());
    // The installation values are asked once, early or late; nothing is kept after the start.
    EXPECT_EQ(protokoll->count(QStringLiteral("LocalSession.InstallationsWerte")), 1);
    EXPECT_EQ(platform::automation::answersahead::kept(), 0);
}

TEST_F(DialogStart, EinLadebereichBehaeltDieVorabAntwortenBisZuSeinemEnde)
{
    namespace A = platform::automation::answersahead;
    D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT");
    {
        // The named object spans the whole inner block. Its destructor is the end of the load that
        // this test is about.
        const D::VorabAntwortenBereich laden;
        D::AnmeldungVorziehen();
        ASSERT_TRUE(V::DialogLaden(*form));
        // The end of the shared start leaves the answers to the form's load: one asked now is kept
        // and serves the identical call.
        const int übrig = A::kept();
        A::ask(D::Sitzung, QStringLiteral("BenutzerKennung"), {}, platform::automation::InvokeKind::PropertyGet);
        EXPECT_EQ(A::kept(), übrig + 1);
        const int vorher = A::answered();
        try {
            // Same object, name, arguments and kind of call as the question above, so the kept
            // answer serves it. The counter goes up even if that answer is an error, which is why
            // the error is caught and ignored here.
            platform::automation::getProperty(D::Sitzung, QStringLiteral("BenutzerKennung"));
        } catch (const platform::automation::AutomationError&) {
            // the stand-in's answer, an error too, is handed over as asked
        }
        EXPECT_EQ(A::answered(), vorher + 1);
        // Asked once more so that something is left over for the end of the block to drop.
        A::ask(D::Sitzung, QStringLiteral("BenutzerKennung"), {}, platform::automation::InvokeKind::PropertyGet);
    }
    // The load's end drops what is left and keeps nothing more.
    EXPECT_EQ(A::kept(), 0);
    A::ask(D::Sitzung, QStringLiteral("BenutzerKennung"), {}, platform::automation::InvokeKind::PropertyGet);
    EXPECT_EQ(A::kept(), 0);
    EXPECT_FALSE(platform::ipc::connectingAhead());
}

TEST_P(VorgezogeneAnmeldung, OhneArbeitsstationMeldetDenStartfehlerWieSonst)
{
    keineSitzung = true;
    starten();
    EXPECT_FALSE(V::DialogLaden(*form));
    EXPECT_FALSE(platform::ipc::connectingAhead());
    // The order counts: first the start error, ending with the text thrown by the factory, then
    // the load's own message that there is no session. Both must be the same with and without the
    // early logon.
    ASSERT_EQ(meldungen.size(), 2);
    EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Der Dialog Testdialog kann nicht gestartet werden!")));
    EXPECT_TRUE(meldungen[0].endsWith(QStringLiteral("\r\nFehler: Keine Arbeitsstation")));
    EXPECT_EQ(meldungen[1], QStringLiteral("DialogLaden - Fehler: Die lokale Sitzung ist nicht verfügbar."));
}

TEST_P(VorgezogeneAnmeldung, EinVerschwundenerServerWirdGemeldetWieSonst)
{
    fremdeKlasse = true;
    // The folder exists but the socket file in it is not created, so the connection fails without
    // any server to stop.
    const QTemporaryDir ordner;
    platform::ipc::registerRemotePrefix(
        QStringLiteral("Vorab.Fehlt."), platform::ipc::Endpoint::local(ordner.filePath(QStringLiteral("weg.sock"))));
    starten();
    EXPECT_FALSE(V::DialogLaden(*form));
    EXPECT_FALSE(platform::ipc::connectingAhead());
    ASSERT_EQ(meldungen.size(), 2);
    EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Der Dialog Testdialog kann nicht gestartet werden!")));
    // Checked in pieces, because the full path of the socket contains the temporary folder's name
    // and changes from run to run.
    EXPECT_TRUE(meldungen[0].contains(QStringLiteral("\r\nFehler: CORBA SYSTEM EXCEPTION: TRANSIENT - ")))
        << meldungen[0].toStdString();
    EXPECT_TRUE(meldungen[0].contains(QStringLiteral("weg.sock nicht erreichbar")));
    EXPECT_EQ(meldungen[1], QStringLiteral("DialogLaden - Fehler: Die lokale Sitzung ist nicht verfügbar."));
}

// Runs each TEST_P of the class twice and names the runs by the parameter: "ImStart" for false,
// "Vorgezogen" for true.
INSTANTIATE_TEST_SUITE_P(Arten, VorgezogeneAnmeldung, ::testing::Values(false, true), [](const auto& info) {
    return info.param ? std::string("Vorgezogen") : std::string("ImStart");
});

TEST_F(DialogStart, StartSuchtUndSchaltetInDenStartmodus)
{
    D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT -P:-N2 -MULTIPLE CALL");
    form->txtVorgabe->setText(QStringLiteral("Name = \"bkk\""));
    ASSERT_TRUE(V::DialogLaden(*form));
    EXPECT_EQ(anmeldung, QStringLiteral("Testdialog"));
    // Taken from the command line: what stands between "-P:" and "-MULTIPLE CALL", including the
    // blank at its end.
    EXPECT_EQ(D::StartParameter, QStringLiteral("-N2 "));
    EXPECT_EQ(D::KonfigWert(QStringLiteral("NutzerBereich")), QStringLiteral("KH"));
    EXPECT_EQ(V::Kriterien.eintraege().size(), 1u);
    // One of the two rows matches the search text, so the selection has a single item and its name
    // shows in the form.
    EXPECT_EQ(form->comKennung->count(), 1);
    EXPECT_FALSE(form->comKennung->isHidden());
    EXPECT_EQ(form->txtName->text(), QStringLiteral("BKK"));
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(meldungen.isEmpty());
}

TEST_F(DialogStart, PlatzhalterDerAuswahlBleibtNachDerStartsucheVerborgen)
{
    // A selection box of a few pixels only holds the place; the real one shows after the search.
    D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT -P:-N2 -MULTIPLE CALL");
    // Five by five pixels and hidden: a box that is part of the layout but not meant to be seen.
    form->comKennung->setGeometry(0, 0, 5, 5);
    form->comKennung->hide();
    ASSERT_TRUE(V::DialogLaden(*form));
    // The search did fill the box, so its staying hidden is a decision and not the result of an
    // empty search.
    EXPECT_GT(form->comKennung->count(), 0);
    EXPECT_TRUE(form->comKennung->isHidden());
}

TEST_F(DialogStart, OhneArbeitsstationMeldetDenStartfehler)
{
    keineSitzung = true;
    EXPECT_FALSE(V::DialogLaden(*form));
    ASSERT_EQ(meldungen.size(), 2);
    EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Der Dialog Testdialog kann nicht gestartet werden!")));
    EXPECT_TRUE(meldungen[0].endsWith(QStringLiteral("\r\nFehler: Keine Arbeitsstation")));
    EXPECT_EQ(meldungen[1], QStringLiteral("DialogLaden - Fehler: Die lokale Sitzung ist nicht verfügbar."));
}

/// An error that leaves an event handler of a started dialog: a lost connection is told by the
/// framework's connection message, any other error with its number and text.
TEST_F(DialogStart, EreignisfehlerVerlorenerServerKommtAlsVerbindungsmeldung)
{
    D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT");
    // Opens the dialog and ends the start without the search, which is all an error in a later
    // event needs.
    ASSERT_TRUE(D::DialogEröffnen(QStringLiteral("Testdialog"), QStringLiteral("Fehler"), *form));
    D::StartAbschließen();
    // Drops whatever the start itself may have reported, so the list compared below holds the two
    // errors alone.
    meldungen.clear();
    QStringList ereignisse;
    // The sink writes into a local list and has to be taken out again before this test returns.
    platform::os::setEventLogSink([&](const QString&, int, const QString& text) { ereignisse << text; });
    platform::ui::runEvent([] { throw platform::ipc::connectionLost(QStringLiteral("Server beendet")); });
    // Lets pending events run between the errors, so that anything the first one left queued is
    // done before the second is thrown.
    QCoreApplication::processEvents();
    platform::ui::runEvent([] { throw platform::automation::AutomationError(-90000, QStringLiteral("kaputt")); });
    EXPECT_EQ(meldungen,
        (QStringList {framework::dialog::VerbindungUnterbrochenText(), QStringLiteral("Fehler -90000: kaputt")}));
    platform::os::setEventLogSink({});
    // Two errors were reported to the user, but a single entry went to the event log.
    EXPECT_EQ(ereignisse.size(), 1);
}

TEST_F(DialogStart, UngepruefteNachrichtFragtVorDemSchliessen)
{
    ASSERT_TRUE(V::DialogLaden(*form));
    // No to the question keeps the dialog open: the cancel flag becomes 1 and the session is not
    // logged off.
    antwort = framework::dialog::Antwort::Nein;
    qint16 abbrechen = 0;
    V::DialogEntladen(abbrechen, Variant(QStringLiteral("R")), Variant(5));
    EXPECT_EQ(abbrechen, 1);
    EXPECT_FALSE(protokoll->contains(QStringLiteral("LocalSession.DialogAbmelden")));

    antwort = framework::dialog::Antwort::Ja;
    V::ModusAnlegenSetzen();
    // Now the question is answered with Yes, but the form in create mode does not allow leaving
    // without saving, so the closing is still cancelled.
    form->nichtSpeichern = false;
    V::DialogEntladen(abbrechen, Variant(QStringLiteral("R")), Variant(5));
    EXPECT_EQ(abbrechen, 1);
    form->nichtSpeichern = true;
    // The flag still holds 1 from the call before; a closing that goes through must set it back to
    // 0. Then the session is logged off and released.
    V::DialogEntladen(abbrechen);
    EXPECT_EQ(abbrechen, 0);
    EXPECT_TRUE(protokoll->contains(QStringLiteral("LocalSession.DialogAbmelden")));
    EXPECT_FALSE(D::Sitzung);
}

TEST_F(DialogStart, SchliessenSpeichertNurEchteEinstellungen)
{
    ASSERT_TRUE(V::DialogLaden(*form));
    D::ProgrammName = QStringLiteral("Testdialog");
    // Only the first element, which is no setting, so closing has nothing to save.
    form->appIni = Variant(SafeArray::of({Variant()}));
    V::DialogSchließen();
    EXPECT_FALSE(protokoll->contains(QStringLiteral("LocalSession.BenutzerEinstellung=")));
    // Shown again so that the last check proves this second closing hid the form.
    form->show();
    // One real setting after the first element is enough for the settings to be saved.
    form->appIni = Variant(SafeArray::of({Variant(), Variant(QStringLiteral("Breite=5"))}));
    V::DialogSchließen();
    EXPECT_TRUE(protokoll->contains(QStringLiteral("LocalSession.BenutzerEinstellung=")));
    EXPECT_FALSE(form->isVisible());
}

TEST_F(DialogStart, ZweiterStartHoltDasErsteFensterNachVorneUndEndet)
{
    // The test takes the instance name before the dialog can, with the same "dialog-" prefix, so
    // the start below comes second.
    platform::os::SingleInstance erste(QStringLiteral("dialog-") + programmName());
    ASSERT_TRUE(erste.isPrimary());
    QByteArray anfrage;
    QObject::connect(&erste, &platform::os::SingleInstance::messageReceived, [&](const QByteArray& m) { anfrage = m; });
    D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT -P:-N2");
    EXPECT_FALSE(V::DialogLaden(*form));
    // The request travels through the event loop and arrives after DialogLaden has returned, hence
    // the wait of up to three seconds.
    EXPECT_TRUE(testsupport::waitUntil([&] { return !anfrage.isEmpty(); }, 3000));
    // Two lines: the command and the window title that the first instance is to look for.
    EXPECT_EQ(anfrage, QByteArray("FensterAktivieren\nTestdialog im Tessaro Server"));
    EXPECT_NE(form->windowTitle(), QStringLiteral("Testdialog im Tessaro Server"));
    // The second start ends before any logon and without a message to the user.
    EXPECT_TRUE(anmeldung.isEmpty());
    EXPECT_FALSE(D::Sitzung);
    EXPECT_TRUE(meldungen.isEmpty());

    // With the multiple-call marker the second instance starts all the same.
    form = std::make_unique<dialogtest::TestForm>(protokoll, objekt);
    D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT -P:-N2 -MULTIPLE CALL");
    EXPECT_TRUE(V::DialogLaden(*form));
    EXPECT_EQ(anmeldung, QStringLiteral("Testdialog"));
}

/// The captions a label had when it was painted.
class GemalteTexte : public QObject
{
public:
    explicit GemalteTexte(QLabel* label)
        : m_label(label)
    {
        label->installEventFilter(this);
    }
    ~GemalteTexte() override
    {
        // The label may have been destroyed first, for instance with the logo; the QPointer is
        // null then and there is nothing to remove.
        if (m_label)
            m_label->removeEventFilter(this);
    }
    QStringList texte;

protected:
    // The text is read as the paint event arrives, before the label handles it. Returning false
    // passes the event on, so watching does not alter the painting.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == m_label && e->type() == QEvent::Paint)
            texte << m_label->text();
        return false;
    }

private:
    QPointer<QLabel> m_label;
};

TEST_F(DialogStart, DasLogoMaltDenDialognamenBeimZeigenEinmal)
{
    D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT");
    // Has to be in place before the dialog is opened, because that is when the logo is shown and
    // painted.
    GemalteTexte gemalt(D::Logo()->lblDialogName);
    ASSERT_TRUE(D::DialogEröffnen(QStringLiteral("Testdialog"), QStringLiteral("Fehler"), *form));
    // Shown at the start's beginning, the logo painted the dialog's name at once, and once: the
    // events the load lets run (its DoEvents) do not paint it again.
    EXPECT_TRUE(D::Logo()->isVisible());
    EXPECT_EQ(gemalt.texte, QStringList {QStringLiteral("Testdialog")});
    QCoreApplication::processEvents();
    EXPECT_EQ(gemalt.texte, QStringList {QStringLiteral("Testdialog")});
    D::StartAbschließen();
    EXPECT_FALSE(D::Logo()->isVisible());
}

TEST_F(DialogStart, DasLogoNenntDasProgrammWieSeinFensterNichtSeineDatei)
{
    D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT");
    // The name is the part of the window title before " im Tessaro Server"; what follows, such as
    // a number, is left out. A title that still has the "$1$" mark in it, or none at all, makes
    // the logo fall back on the dialog's own name.
    const struct
    {
        const char* fenster;
        const char* erwartet;
    } fälle[] = {{"Datei Statistik im Tessaro Server", "Datei Statistik"},
        {"Leitstand im Tessaro Server - 260100013", "Leitstand"},
        {"Datei $1$ im Tessaro Server", "file_statistics"},
        {"", "file_statistics"}};
    for (const auto& f : fälle) {
        form->setWindowTitle(QString::fromUtf8(f.fenster));
        ASSERT_TRUE(D::DialogEröffnen(QStringLiteral("file_statistics"), QStringLiteral("Fehler"), *form));
        EXPECT_EQ(D::Logo()->lblDialogName->text(), QString::fromUtf8(f.erwartet)) << f.fenster;
        // The session knows the dialog by its own name.
        EXPECT_EQ(anmeldung, QStringLiteral("file_statistics"));
        D::StartAbschließen();
        // Each round is a start of its own in the same process, so the instance name must be free
        // again.
        D::EinzelInstanzFreigeben();
    }
}

TEST_F(DialogStart, LogoLeisteIstUntenBlauUndJedeFormUmrandetInIhrerFarbe)
{
    form->resize(400, 300);
    platform::ui::Shape* teil[3] = {};
    for (int i = 0; i < 3; ++i) {
        // The shapes are children of the form, which deletes them. All three are given the same
        // place, so a correct stack can only come from the arranging.
        teil[i] = new platform::ui::Shape(form.get());
        teil[i]->setObjectName(QStringLiteral("shpLogo_%1").arg(i));
        teil[i]->setGeometry(0, 30, 10, 10);
        teil[i]->setFillStyle(0);
    }
    // Only the middle part gets a colour here. The first is expected to stay black, and the last
    // must be made blue by the arranging.
    teil[1]->setFillColor(platform::ui::RGB(255, 255, 255));
    // The bar is looked for in the main form, so the form has to be set before the call.
    V::HauptFormSetzen(form.get());
    D::LogoLeisteAnordnen();
    EXPECT_EQ(teil[0]->FillColor(), platform::ui::RGB(0, 0, 0));
    EXPECT_EQ(teil[1]->FillColor(), platform::ui::RGB(255, 255, 255));
    EXPECT_EQ(teil[2]->FillColor(), platform::ui::RGB(0, 0, 255));
    for (platform::ui::Shape* s : teil)
        EXPECT_EQ(s->BorderColor(), s->FillColor()) << s->objectName().toStdString();
    // The three parts lie one below the other at the left edge, and the last one shows blue.
    EXPECT_EQ(teil[1]->y(), teil[0]->y() + teil[0]->height());
    EXPECT_EQ(teil[2]->y(), teil[1]->y() + teil[1]->height());
    const QImage bild = form->grab().toImage();
    // One pixel from the left and halfway down the part, so the check also shows that the bar
    // reaches the left edge.
    const QPoint mitte(1, teil[2]->y() + teil[2]->height() / 2);
    EXPECT_EQ(bild.pixelColor(mitte), QColor(0, 0, 255));
    EXPECT_EQ(bild.pixelColor(1, teil[1]->y() + teil[1]->height() / 2), QColor(255, 255, 255));
}

TEST_F(DialogStart, ErsteInstanzStelltIhrFensterAufAnfrageWiederHer)
{
    D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT");
    ASSERT_TRUE(V::DialogLaden(*form));
    EXPECT_FALSE(D::Logo()->isVisible());
    EXPECT_EQ(D::Logo()->lblDialogName->text(), QStringLiteral("Testdialog"));
    // The title changes after the start, so the request must be matched against the current title
    // and not the one from the load.
    form->setWindowTitle(QStringLiteral("Fall Krankenhaus - 4711"));
    form->showMinimized();
    // Uses the same instance name as the loaded dialog and therefore comes second, although both
    // live in one process.
    platform::os::SingleInstance zweite(QStringLiteral("dialog-") + programmName());
    ASSERT_FALSE(zweite.isPrimary());
    // Small letters and no number: the window "Fall Krankenhaus - 4711" still has to be found and
    // brought back from its minimized state.
    ASSERT_TRUE(zweite.sendToPrimary("FensterAktivieren\nfall krankenhaus"));
    EXPECT_TRUE(testsupport::waitUntil([&] { return !form->isMinimized(); }, 3000));
}

struct FensterFall
{
    const char* titel;
    const char* gesucht;
    bool gefunden;
};

class FensterSuchen : public ::testing::TestWithParam<FensterFall>
{
};

TEST_P(FensterSuchen, NachTitel)
{
    QMainWindow fenster;
    fenster.setWindowTitle(QString::fromUtf8(GetParam().titel));
    const qint64 h = D::FensterSuchen(QString::fromUtf8(GetParam().gesucht));
    // In the negative rows this says that this window was not returned, whatever else the search
    // may have given.
    EXPECT_EQ(h == D::FensterHandle(&fenster), GetParam().gefunden) << GetParam().titel;
}

// A title matches as a whole or up to " - ", with case and outer blanks ignored. "Fall Krankenhaus
// 4711" fails because the separator is missing, and "Krankenhaus" because a part of the wanted
// text is not enough.
INSTANTIATE_TEST_SUITE_P(Tabelle,
    FensterSuchen,
    ::testing::Values(FensterFall {"Fall Krankenhaus - 4711", "fall krankenhaus", true},
        FensterFall {"Fall Krankenhaus 4711", "fall krankenhaus", false},
        FensterFall {"Fall Krankenhaus", " FALL KRANKENHAUS ", true},
        FensterFall {"Fall Krankenhaus", "Fall Krankenhaus", true},
        FensterFall {"Krankenhaus", "Fall Krankenhaus", false}));

TEST(Arbeitsbereich, InTwips)
{
    qint32 l, o, b, h, bp, hp;
    // Read in pixels first and then in twips, 15 to a pixel: a width of 1920 pixels has to come
    // back as 28800. Left and top are overwritten by the second call and are not compared.
    D::ArbeitsbereichLesen(l, o, bp, hp, false);
    D::ArbeitsbereichLesen(l, o, b, h, true);
    EXPECT_EQ(b, bp * 15);
    EXPECT_EQ(h, hp * 15);
}

} // namespace
