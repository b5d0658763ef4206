// SPDX-License-Identifier: GPL-3.0-or-later
// The document output headless against the server stand-in running in this process: the start
// parameters, the user settings, the job wait, loading into the private working folder, and
// printing on the recording printer, showing and saving.
#include "ui_frm_dialog.h"

#include "dialogs/administration/dokument_ausgabe/arbeitsverzeichnis.h"
#include "dialogs/administration/dokument_ausgabe/ausgabe_typen.h"
#include "dialogs/administration/dokument_ausgabe/benutzer_werte.h"
#include "dialogs/administration/dokument_ausgabe/frm_dialog.h"
#include "dialogs/administration/dokument_ausgabe/wartung.h"
#include "framework/base/helfer_verzeichnis_datei.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fenster.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/tests/local_session.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/os/paths.h"
#include "platform/os/shell_folders.h"
#include "platform/os/shell_open.h"
#include "platform/os/text_viewer.h"
#include "platform/print/printers.h"
#include "platform/server/server.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/text_viewer.h"
#include "testsupport/dokumenten_ordner.h"
#include "testsupport/export_faelle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>
#include <sys/stat.h>

using dialogtest::LocalSession;
using platform::automation::Args;
using platform::automation::InvokeKind;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace A = framework::dialog::Antwort;
namespace W = dokumentausgabe::BenutzerWerte;
using dokumentausgabe::frmDialog;

namespace
{

// A parameter's value ends where the next parameter begins, except the caption, which takes the
// rest of the line. The parsing of names, defaults and missing values is checked here without a
// form or a server.
TEST(StartWerte, ParameterWieDieArbeitsstationSieSchreibt)
{
    // The caption itself holds " - " and the line ends in a blank: the result must keep the inner
    // dash and lose only the trailing blank, giving "Protokoll - Test".
    const auto w = dokumentausgabe::StartWerteLesen(
        QStringLiteral("-ID:17 -Typ:Sendeprotokoll -Anzeige:1 -Caption:Protokoll - Test "));
    EXPECT_EQ(w.auftragsId, 17);
    EXPECT_EQ(w.typ, QStringLiteral("Sendeprotokoll"));
    EXPECT_EQ(w.anzeigeGrenze, 1);
    EXPECT_EQ(w.caption, QStringLiteral("Protokoll - Test"));
    // Parameter names match in either letter case. Without "-Anzeige:" the limit is 0, the value
    // the dialog starts with when it is not told to show the documents and end.
    const auto ohne = dokumentausgabe::StartWerteLesen(QStringLiteral("-id:5 -TYP:Text"));
    EXPECT_EQ(ohne.auftragsId, 5);
    EXPECT_EQ(ohne.typ, QStringLiteral("Text"));
    EXPECT_EQ(ohne.anzeigeGrenze, 0);
    // With no caption the window title is built from the job number. The dialog title is that same
    // text cut before " im ", so 5 gives "Dokumentausgabe (5)" for message boxes.
    EXPECT_EQ(dokumentausgabe::FensterTitel(ohne), QStringLiteral("Dokumentausgabe (5) im Tessaro Server"));
    EXPECT_EQ(dokumentausgabe::DialogTitel(dokumentausgabe::FensterTitel(ohne)), QStringLiteral("Dokumentausgabe (5)"));
    // A job number without a further "-" is no number.
    EXPECT_EQ(dokumentausgabe::StartWerteLesen(QStringLiteral("-ID:9")).auftragsId, 0);
}

// Pins the table that maps a type name to its number and to what the window may do with it.
// "DateiausgabeGet" and "DateiausgabeSet" share number 9, so a number does not identify a type. In
// these rows only "Dateientschlüsselung" forbids printing, and the four document types with
// numbers 3, 4, 5 and 13 allow direct output.
TEST(StartWerte, AusgabeTypen)
{
    const struct
    {
        const char* typ;
        int nummer;
        bool drucken;
        bool direkt;
    } fälle[] = {{"Nachrichtenformulare", 3, true, true},
        {"Sendeprotokoll", 4, true, true},
        {"BegleitdokumenteDrucken", 13, true, true},
        {"Begleitdokumente", 5, true, true},
        {"Dateientschlüsselung", 6, false, false},
        {"DateiausgabeGet", 9, true, false},
        {"DateiausgabeSet", 9, true, false},
        {"EMail", 10, true, false},
        {"Text", 11, true, false}};
    for (const auto& f : fälle) {
        // The names hold umlauts, so they are converted as UTF-8; a Latin-1 conversion would look
        // up a different name for "Dateientschlüsselung".
        const auto* t = dokumentausgabe::AusgabeTypSuchen(QString::fromUtf8(f.typ));
        // ASSERT rather than EXPECT, because the next lines dereference the pointer and an unknown
        // type comes back as null.
        ASSERT_TRUE(t) << f.typ;
        EXPECT_EQ(t->nummer, f.nummer) << f.typ;
        EXPECT_EQ(t->druckenErlaubt, f.drucken) << f.typ;
        EXPECT_EQ(t->direktAusgabe, f.direkt) << f.typ;
    }
    // Unlike the parameter names, the type's value is compared with its letter case: "-TYP:Text"
    // is understood, but "sendeprotokoll" is an unknown type.
    EXPECT_EQ(dokumentausgabe::AusgabeTypSuchen(QStringLiteral("sendeprotokoll")), nullptr);
}

// The stored switches are free text, read by their first character after leading blanks. "x" and
// "e" count as true, so the rule is not a list of accepted words: what turns a switch off is an
// empty text or a start such as "F", "0" or "n".
TEST(BenutzerWerteSchalter, ErsterBuchstabe)
{
    for (const char* wahr : {"Wahr", " ja", "1", "True", "yes", "x", "e"})
        EXPECT_TRUE(W::SchalterWahr(QString::fromUtf8(wahr))) << wahr;
    // A text of blanks only is treated like an empty one, so an unset switch reads as off.
    for (const char* falsch : {"", "  ", "Falsch", "0", "nein", "False"})
        EXPECT_FALSE(W::SchalterWahr(QString::fromUtf8(falsch))) << falsch;
}

// The working folder holds users' documents, so both the folder chain and the files in it must be
// closed to other accounts. Failure is reported by an empty path, with the reason in the text
// passed by pointer.
TEST(Arbeitsverzeichnis, NurFuerDenBenutzer)
{
    QTemporaryDir basis;
    QString fehler;
    // The parts are joined below the base one by one and the result ends in "/", which lets
    // callers append a file name directly, as the write further down does.
    const QString ordner = dokumentausgabe::PrivatesArbeitsverzeichnis(
        basis.path(), {QStringLiteral("KTS"), QStringLiteral("Dokumentausgabe"), QStringLiteral("4")}, &fehler);
    ASSERT_FALSE(ordner.isEmpty()) << fehler.toStdString();
    EXPECT_EQ(ordner, basis.path() + QStringLiteral("/KTS/Dokumentausgabe/4/"));
    struct stat st
    {
    };
    // The path is encoded the way Qt encodes file names for system calls, so stat sees the same
    // folder that Qt created.
    ASSERT_EQ(::stat(QFile::encodeName(ordner).constData(), &st), 0);
    // The mask drops the file type bits that st_mode also carries. What remains must be exactly
    // 0700, whatever the process's umask is.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // A link slipped into the path is refused, not followed.
    QDir(basis.path()).mkdir(QStringLiteral("woanders"));
    // The link points to a folder that exists and is writable, so the refusal can only come from
    // the link itself and not from a failed creation.
    QFile::link(basis.path() + QStringLiteral("/woanders"), basis.path() + QStringLiteral("/Link"));
    EXPECT_TRUE(dokumentausgabe::PrivatesArbeitsverzeichnis(basis.path(), {QStringLiteral("Link")}, &fehler).isEmpty());
    // A part that climbs out of the base is refused as well; the parts must name folders below it.
    EXPECT_TRUE(dokumentausgabe::PrivatesArbeitsverzeichnis(basis.path(), {QStringLiteral("..")}, &fehler).isEmpty());
    ASSERT_TRUE(dokumentausgabe::PrivateDateiSchreiben(ordner + QStringLiteral("a.pdf"), "%PDF", &fehler));
    // Qt reports the owner's rights and the current user's rights as separate flags. Both pairs
    // appear because the test owns the file; group and others must have none, which is mode 0600.
    EXPECT_EQ(QFile::permissions(ordner + QStringLiteral("a.pdf")),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
}

/// The session as the program sees it, with a job status the test sets (the stand-in ends
/// every job at once).
class StatusSitzung final : public platform::automation::Object
{
public:
    // Takes over the real session object and forwards to it whatever is not answered here, so the
    // dialog works with a genuine session apart from the chosen members.
    explicit StatusSitzung(platform::automation::ObjectRef innen)
        : m_innen(std::move(innen))
    { }
    QString typeName() const override { return QStringLiteral("LocalSession"); }
    // The order decides who answers: first a value set by name, then the status queue, then the
    // wrapped session. A value set for "DokumentAusgabeStatus" would therefore win over the queue.
    void invoke(const QString& member, InvokeKind kind, Args& args) override
    {
        // Logged before any answer is chosen, so the list also holds the calls that are answered
        // here and never reach the wrapped session.
        aufrufe << member;
        // This lookup is exact in letter case, while the status member below is matched in any
        // case. A key has to be spelled as the dialog calls the member.
        if (const auto wert = werte.find(member); wert != werte.end()) {
            args.result = wert->second;
            return;
        }
        if (member.compare(QStringLiteral("DokumentAusgabeStatus"), Qt::CaseInsensitive) == 0 && !status.empty()) {
            // The front entry is used up only while another follows, so the last one repeats for
            // good. With {"A", "B"} the polls read A, B, B and so on; a single "WARTEN AUF" entry
            // keeps the dialog waiting without end.
            args.result = Variant(status.front());
            if (status.size() > 1)
                status.pop_front();
            return;
        }
        m_innen->invoke(member, kind, args);
    }
    // Answers for successive status polls. Left empty, the polls go to the wrapped session.
    std::deque<QString> status;
    // Member names in call order, for tests that check whether the dialog made a certain call.
    QStringList aufrufe;
    /// Members answered with a set value (by name) instead of by the stand-in.
    std::map<QString, Variant> werte;

private:
    platform::automation::ObjectRef m_innen;
};

// Runs the real dialog against a server in this process, with printers, message boxes, file
// opening and text windows replaced by recorders. A test logs in, creates a job with auftrag(),
// sets status or session values if it needs them, and then calls starten(), which runs the dialog
// up to its first poll or to its end.
class Dokumentausgabe : public ::testing::Test
{
protected:
    // Much of what is set here is process-wide: environment, dialog state, printer source and
    // hooks. It is reset before each test, since all tests share one process, and TearDown has to
    // undo it.
    void SetUp() override
    {
        ASSERT_TRUE(m_ordner.isValid());
        // Kept so that TearDown can give later tests the environment this one found.
        m_altesTmp = qgetenv("TMPDIR");
        m_altesHome = qgetenv("HOME");
        // The dialog builds its working folder below the temporary folder, so both variables must
        // point into the test's own directory before the server or a form starts. Otherwise the
        // tests would write into the real user's folders.
        qputenv("TMPDIR", m_ordner.filePath(QStringLiteral("tmp")).toUtf8());
        QDir().mkpath(m_ordner.filePath(QStringLiteral("tmp")));
        qputenv("HOME", m_ordner.path().toUtf8());
        platform::server::ServerOptionen optionen;
        optionen.datenOrdner = m_ordner.filePath(QStringLiteral("server"));
        optionen.kennwortRunden = 1000;
        platform::server::Server::starten(optionen);
        // Dialog state, user settings and the office status are held outside the form and would
        // outlive it; without these resets a test would begin with the values of the one before.
        D::ZustandZurücksetzen();
        V::SteuerungZurücksetzen();
        W::Vergessen();
        dokumentausgabe::OfficeStatusVergessen();
        // The process id gives each running test process a program name of its own, which matters
        // for state kept per program name, such as the single instance.
        D::ProgrammName = QStringLiteral("DokumentAusgabe-") + QString::number(QCoreApplication::applicationPid());
        // The recorder keeps the printed files in memory instead of sending them to a device.
        // "Buero" is the system default, "Labor" the other choice; tests with other needs replace
        // the source before starten().
        drucker = std::make_shared<platform::print::RecordingPrinterSource>(
            QStringList {QStringLiteral("Buero"), QStringLiteral("Labor")}, QStringLiteral("Buero"));
        platform::print::setPrinterSource(drucker);
        // No box is opened: the text is recorded and the answer taken from the queue. With an
        // empty queue the answer is OK, so a test has to queue answers only where the dialog asks
        // a question.
        framework::dialog::MeldungsFunktionSetzen([this](const QString& text, qint32, const QString&) {
            meldungen << text;
            if (antworten.empty())
                return A::OK;
            const qint32 a = antworten.front();
            antworten.pop_front();
            return a;
        });
        // 42 is taken by the dialog as "opened". A test further down returns 0 instead to play a
        // machine on which nothing can open the file.
        platform::os::setShellOpener([this](const QString& pfad) {
            geöffnet << pfad;
            return 42;
        });
        platform::os::setTextViewer(
            [this](const QString& titel, const QString& text) { texte << titel + QStringLiteral("|") + text; });
    }
    // The form goes first, while session, server and hooks still work, because unloading may still
    // use them. The hooks and the class factory follow; they capture the fixture and must not
    // outlive it. The server ends after the log-off.
    void TearDown() override
    {
        // The pointer is null when a test never started the dialog or unloaded it itself.
        if (form)
            platform::ui::Unload(form);
        framework::dialog::MeldungsFunktionSetzen({});
        platform::os::setShellOpener({});
        platform::os::setTextViewer({});
        platform::print::setPrinterSource(nullptr);
        // The registered factory holds this fixture's pointer, so a later creation of the class
        // would reach into a destroyed object if the entry stayed.
        platform::automation::ClassRegistry::instance().unregisterClass(
            QStringLiteral("kalVORITesClient.LocalSession"));
        LocalSession::abmelden();
        D::EinzelInstanzFreigeben();
        D::LogoEntladen();
        D::ZustandZurücksetzen();
        W::Vergessen();
        // The server machine tests set a program folder; the empty path takes it back, so that
        // later tests run as on a workstation.
        framework::base::HelferVerzeichnisDatei::setProgrammVerzeichnis(QString());
        platform::server::Server::beenden();
        qputenv("TMPDIR", m_altesTmp);
        qputenv("HOME", m_altesHome);
    }
    QByteArray m_altesTmp;
    QByteArray m_altesHome;

    /// A job of the stand-in, started as the workstation's session starts it.
    qint32 auftrag(const QString& typ, const Variant& nummern)
    {
        // Calls the session directly, past the wrapper, so the job does not appear in the recorded
        // calls; the test must have logged in already. For numbered documents slot 0 of the array
        // is left empty and the numbers start at 1: {empty, 7, 8} asks for two documents.
        return qint32(platform::automation::toLong(platform::automation::callMethod(
            server, QStringLiteral("DokumentAusgabeStarten"), {Variant(typ), nummern})));
    }

    // Brings the dialog to the state a user would see after the program's start. Status and
    // session values must be set before the call, because the session wrapper copies them when it
    // is created.
    void starten(const QString& parameter, const QString& benutzer = QStringLiteral("ADMIN"))
    {
        // The user name counts only when no session exists yet. A test that logged in before, to
        // create a job, keeps that login, and the default "ADMIN" is then ignored.
        if (!server)
            server = LocalSession::anmelden(benutzer);
        // The dialog asks for its session by class name, so registering a factory under that name
        // is what puts the wrapper between dialog and server. The session is created later, during
        // the load or the start, not here.
        platform::automation::ClassRegistry::instance().registerClass(
            QStringLiteral("kalVORITesClient.LocalSession"), [this] {
                sitzung = std::make_shared<StatusSitzung>(server);
                // A copy: changes to the fixture's queue or values after this point do not reach
                // the dialog. A running test has to change the wrapper itself through "sitzung".
                sitzung->status = status;
                sitzung->werte = sitzungsWerte;
                return sitzung;
            });
        // The start parameters travel behind "-P:" in the program's command line, from which the
        // dialog's start reads them.
        D::Befehlszeile = QStringLiteral("-P:") + parameter;
        // A plain pointer, since the form is released through Unload and not by the fixture's
        // destructor.
        form = new frmDialog();
        platform::ui::Load(form);
        ui = form->ui.get();
        // The result is kept and not asserted, because a failing start is the expected outcome of
        // one test.
        gestartet = form->Starten();
    }

    // The list entries as text, in list order; comparing the whole list checks names, number and
    // order at once.
    QStringList einträge() const
    {
        QStringList e;
        for (int i = 0; i < ui->lstDokumente->ListCount(); ++i)
            e << ui->lstDokumente->List(i);
        return e;
    }

    // Declared before the session and printer members and therefore destroyed after them, so the
    // folder is still there while they go.
    QTemporaryDir m_ordner;
    std::shared_ptr<platform::print::RecordingPrinterSource> drucker;
    platform::automation::ObjectRef server;
    std::shared_ptr<StatusSitzung> sitzung;
    std::deque<QString> status;
    std::map<QString, Variant> sitzungsWerte;
    frmDialog* form = nullptr;
    // Points into the form and is valid only as long as the form is; a test that starts a second
    // form gets it set anew by starten().
    Ui::frmDialog* ui = nullptr;
    bool gestartet = false;
    QStringList meldungen;
    std::deque<qint32> antworten;
    QStringList geöffnet;
    QStringList texte;
};

// The plain course of a job that is finished at the first poll: loading, printing on a chosen
// printer, showing. It fixes the naming rule for files and folder that the other tests rely on.
TEST_F(Dokumentausgabe, AuftragWirdGeladenUndAufDemDruckerGedruckt)
{
    server = LocalSession::anmelden(QStringLiteral("ADMIN"));
    const qint32 id
        = auftrag(QStringLiteral("Sendeprotokoll"), Variant(SafeArray::of({Variant(), Variant(7), Variant(8)})));
    starten(QStringLiteral("-ID:") + QString::number(id) + QStringLiteral(" -Typ:Sendeprotokoll "));
    ASSERT_TRUE(gestartet) << meldungen.join(QLatin1Char('\n')).toStdString();
    // The job was done at the first poll, so the documents were loaded within Starten() and no
    // timer tick was needed.
    EXPECT_FALSE(form->wartet());
    EXPECT_EQ(
        einträge(), (QStringList {QStringLiteral("Sendeprotokoll_7.pdf"), QStringLiteral("Sendeprotokoll_8.pdf")}));
    EXPECT_EQ(ui->frmDokumente->Caption(), QStringLiteral("Sendeprotokoll drucken  --  Anzahl Dokumente: 2"));
    // The working folder ends in the job's number, so two jobs of one user do not mix their files.
    EXPECT_EQ(form->arbeitsverzeichnis(),
        m_ordner.filePath(QStringLiteral("tmp")) + QStringLiteral("/KTS/Dokumentausgabe/") + QString::number(id)
            + QLatin1Char('/'));
    EXPECT_EQ(ui->cmbDrucker->Text(), QStringLiteral("Buero  --  (System-Standard)"));

    // The index is zero-based, so this picks "Labor", the printer that is not the default; a print
    // that ignored the choice would go to "Buero".
    ui->cmbDrucker->setListIndex(1);
    QTest::mouseClick(ui->cmdDrucken, Qt::LeftButton);
    // No list entry was clicked, yet both documents are printed: after loading, all of them are
    // selected.
    ASSERT_EQ(drucker->printedFiles().size(), 2);
    EXPECT_EQ(drucker->printedFiles()[0].deviceName, QStringLiteral("Labor"));
    EXPECT_TRUE(drucker->printedFiles()[0].content.startsWith("%PDF"));
    // The second file's content proves that each document was printed from its own file and not
    // the first one twice.
    EXPECT_TRUE(drucker->printedFiles()[1].content.contains("Dokument Sendeprotokoll Nr. 8"));
    // Printing must leave the button usable, so the same documents can be printed again.
    EXPECT_TRUE(ui->cmdDrucken->isEnabled());

    QTest::mouseClick(ui->cmdAnzeigen, Qt::LeftButton);
    EXPECT_EQ(geöffnet.size(), 2);
    EXPECT_TRUE(geöffnet.value(0).endsWith(QStringLiteral("Sendeprotokoll_7.pdf")));
    // Success is silent on an ordinary printer and when the files could be opened.
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('\n')).toStdString();
}

// 101 printers is the smallest number above the limit of 100. The combo box then gives way to a
// label with the default printer, and the print must still find its device without a list choice.
TEST_F(Dokumentausgabe, VieleDruckerDruckenAufDemStandardBisPlusDieListeFuellt)
{
    QStringList namen;
    for (int i = 1; i <= 101; ++i)
        namen << QStringLiteral("Drucker") + QString::number(i);
    // The default sits in the middle of the list, so a fallback to the first printer would be
    // noticed. The source has to be exchanged before starten(), because the start looks at the
    // printers.
    drucker = std::make_shared<platform::print::RecordingPrinterSource>(namen, QStringLiteral("Drucker7"));
    platform::print::setPrinterSource(drucker);
    server = LocalSession::anmelden(QStringLiteral("ADMIN"));
    const qint32 id = auftrag(QStringLiteral("Sendeprotokoll"), Variant(SafeArray::of({Variant(), Variant(7)})));
    starten(QStringLiteral("-ID:") + QString::number(id) + QStringLiteral(" -Typ:Sendeprotokoll "));
    ASSERT_TRUE(gestartet) << meldungen.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(ui->cmbDrucker->ListCount(), 0);
    // Visibility is asked relative to the form, since the form itself was never shown and a plain
    // isVisible() would be false for each control.
    EXPECT_FALSE(ui->cmbDrucker->isVisibleTo(form));
    EXPECT_TRUE(ui->lblStandardDrucker->isVisibleTo(form));
    EXPECT_EQ(ui->lblStandardDrucker->Caption(), QStringLiteral("Drucker7  --  (System-Standard)"));
    ASSERT_TRUE(ui->cmdDrucken->isEnabled());
    QTest::mouseClick(ui->cmdDrucken, Qt::LeftButton);
    ASSERT_EQ(drucker->printedFiles().size(), 1) << meldungen.join(QLatin1Char('\n')).toStdString();
    // The device name is the bare "Drucker7"; the suffix the label shows for the system default
    // must not reach the printer.
    EXPECT_EQ(drucker->printedFiles()[0].deviceName, QStringLiteral("Drucker7"));
    // "+" fills the list after all.
    QTest::mouseClick(ui->cmdDruckerLaden, Qt::LeftButton);
    // The limit only holds back the automatic filling. On request all 101 entries are loaded and
    // the combo box takes the label's place again.
    EXPECT_EQ(ui->cmbDrucker->ListCount(), 101);
    EXPECT_TRUE(ui->cmbDrucker->isVisibleTo(form));
    EXPECT_FALSE(ui->lblStandardDrucker->isVisibleTo(form));
}

// Two cases in which the user would otherwise not know where a document is: a print that only
// produces a file, and a document that nothing on the machine can open. Both messages must end in
// the folder.
TEST_F(Dokumentausgabe, PDFDruckerUndAnzeigenOhneLeserSagenWoDieDateiLiegt)
{
    const QString pdf = platform::print::pdfPrinterName();
    drucker = std::make_shared<platform::print::RecordingPrinterSource>(
        QStringList {QStringLiteral("Buero"), pdf}, QStringLiteral("Buero"));
    platform::print::setPrinterSource(drucker);
    server = LocalSession::anmelden(QStringLiteral("ADMIN"));
    const qint32 id = auftrag(QStringLiteral("Sendeprotokoll"), Variant(SafeArray::of({Variant(), Variant(7)})));
    starten(QStringLiteral("-ID:") + QString::number(id) + QStringLiteral(" -Typ:Sendeprotokoll "));
    ASSERT_TRUE(gestartet) << meldungen.join(QLatin1Char('\n')).toStdString();
    ui->cmbDrucker->setListIndex(1);
    // Drops what was recorded so far, so that the count below concerns this print alone.
    meldungen.clear();
    QTest::mouseClick(ui->cmdDrucken, Qt::LeftButton);
    ASSERT_EQ(drucker->printedFiles().size(), 1);
    // The PDF folder depends on the machine running the test. Where there is none, no folder
    // message is demanded.
    if (!platform::print::pdfFolder().isEmpty()) {
        ASSERT_EQ(meldungen.size(), 1);
        EXPECT_TRUE(meldungen[0].endsWith(platform::print::pdfFolder())) << meldungen[0].toStdString();
    }
    // Neither a PDF reader nor a file manager: the message names the folder instead of
    // promising a window that does not come.
    platform::os::setShellOpener([](const QString&) { return 0; });
    // The opener now answers 0 for files and folders alike, so the dialog's attempt to show the
    // folder instead fails too.
    meldungen.clear();
    QTest::mouseClick(ui->cmdAnzeigen, Qt::LeftButton);
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_FALSE(meldungen[0].contains(QStringLiteral("Dateimanager")));
    EXPECT_TRUE(meldungen[0].endsWith(form->arbeitsverzeichnis())) << meldungen[0].toStdString();
}

// A machine without printers is a normal state and no error: the job is loaded, printing is
// switched off, and showing still works without a message.
TEST_F(Dokumentausgabe, OhneJedenDruckerIstDruckenAus)
{
    platform::print::setPrinterSource(
        std::make_shared<platform::print::RecordingPrinterSource>(QStringList {}, QString()));
    server = LocalSession::anmelden(QStringLiteral("ADMIN"));
    const qint32 id = auftrag(QStringLiteral("Sendeprotokoll"), Variant(SafeArray::of({Variant(), Variant(7)})));
    starten(QStringLiteral("-ID:") + QString::number(id) + QStringLiteral(" -Typ:Sendeprotokoll "));
    ASSERT_TRUE(gestartet) << meldungen.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(form->wartet());
    EXPECT_EQ(ui->cmbDrucker->ListCount(), 0);
    EXPECT_FALSE(ui->cmdDrucken->isEnabled());
    EXPECT_TRUE(ui->cmdAnzeigen->isEnabled());
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('\n')).toStdString();
}

// Four polls, four queue entries. Starten() makes the first and gets the printer text, which
// raises the question; "Nein" keeps the wait going. The next two read a waiting text and stay
// quiet, and the fourth takes the last entry, which ends the wait and loads the document.
TEST_F(Dokumentausgabe, StatusFrageUndWartenAufDenAuftrag)
{
    server = LocalSession::anmelden(QStringLiteral("ADMIN"));
    const qint32 id = auftrag(QStringLiteral("Nachrichtenformulare"), Variant(SafeArray::of({Variant(), Variant(1)})));
    // A status that is no "WARTEN AUF " text is a message at the first poll already.
    status = {QStringLiteral("Drucker nicht bereit"),
        QStringLiteral("Warten auf Drucker"),
        QStringLiteral("Warten auf Drucker"),
        QString()};
    antworten = {A::Nein};
    starten(QStringLiteral("-ID:") + QString::number(id) + QStringLiteral(" -Typ:Nachrichtenformulare"));
    ASSERT_TRUE(gestartet);
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(
        meldungen[0], QStringLiteral("Ausgabe meldet Status!\r\n\r\nDrucker nicht bereit\r\n\r\nAusgabe abbrechen?"));
    EXPECT_TRUE(form->wartet());
    EXPECT_TRUE(ui->tmrAuftrag->isEnabled());
    // The timer runs in milliseconds, so this is one poll every 3 seconds. The test does not wait
    // for it but calls the poll itself.
    EXPECT_EQ(ui->tmrAuftrag->Interval(), 3000);
    form->AuftragPrüfen();
    // "Warten auf" is recognised although the rule is written in capitals, so the comparison
    // ignores letter case. The text goes to the status label and no box appears.
    EXPECT_EQ(ui->lblStatus->Caption(), QStringLiteral("Warten auf Drucker"));
    form->AuftragPrüfen();
    EXPECT_TRUE(form->wartet());
    // Still the one message of the first poll: a repeated waiting text asks nothing.
    EXPECT_EQ(meldungen.size(), 1);
    form->AuftragPrüfen();
    EXPECT_FALSE(form->wartet());
    EXPECT_EQ(einträge(), QStringList {QStringLiteral("Nachrichtenformulare_1.pdf")});
    // Green marks a finished job; a failed one is red in a later test.
    EXPECT_EQ(ui->shpStatus->FillColor(), platform::ui::RGB(0, 192, 0));
}

// Cancelling has to be confirmed twice and then ends the wait on the client as well as telling the
// server.
TEST_F(Dokumentausgabe, AbbrechenWaehrendDesWartens)
{
    server = LocalSession::anmelden(QStringLiteral("ADMIN"));
    const qint32 id = auftrag(QStringLiteral("Sendeprotokoll"), Variant(SafeArray::of({Variant(), Variant(3)})));
    // As the only entry it is repeated at each poll, so the job would never end by itself and only
    // the cancel can stop the wait.
    status = {QStringLiteral("WARTEN AUF Ausgabe")};
    starten(QStringLiteral("-ID:") + QString::number(id) + QStringLiteral(" -Typ:Sendeprotokoll"));
    ASSERT_TRUE(form->wartet());
    // Two questions follow, so two answers are queued. With one only, the second question would
    // get the default OK instead of "Ja".
    antworten = {A::Ja, A::Ja};
    QTest::mouseClick(ui->cmdAbbrechen, Qt::LeftButton);
    EXPECT_EQ(meldungen,
        (QStringList {QStringLiteral("Dokumentausgabe abbrechen?"), QStringLiteral("Abbrechen bestätigen?")}));
    EXPECT_FALSE(form->wartet());
    // The call is seen in the wrapper's log, which shows that the server was told and not just the
    // local wait stopped.
    EXPECT_TRUE(sitzung->aufrufe.contains(QStringLiteral("DokumentAusgabeAbbrechen")));
    // A cancelled job still delivers its documents.
    EXPECT_EQ(ui->lstDokumente->ListCount(), 1);
}

// Settings that ask for direct printing and saving make the start itself do both, show a summary
// and count down to the end. The counter can be stopped, after which only the user closes the
// window.
TEST_F(Dokumentausgabe, DirekteAusgabeMitCountdownUndSpeichern)
{
    server = LocalSession::anmelden(QStringLiteral("ADMIN"));
    // Written with a closing "/", the form in which the dialog itself stores a save folder.
    const QString ziel = m_ordner.filePath(QStringLiteral("ablage")) + QLatin1Char('/');
    QDir().mkpath(ziel);
    // The user's settings: print and save directly, the save folder of "Sendeprotokoll".
    SafeArray werte(0, 14);
    // The settings are one array with the slots 0 to 14. Each gets a text first, so that no slot
    // is left without a value when the dialog reads the switches.
    for (qint32 i = 0; i <= 14; ++i)
        werte(i) = Variant(QString());
    werte(W::DirektDrucken) = Variant(QStringLiteral("Wahr"));
    werte(W::DirektSpeichern) = Variant(QStringLiteral("Wahr"));
    // Slot 4 holds the save folder for "Sendeprotokoll", whose type number is 4 as well.
    werte(4) = Variant(ziel);
    // The same version the start writes for a new user, so these settings are taken as current.
    werte(W::Version) = Variant(QStringLiteral("2"));
    // Must be stored before starten(), because the dialog reads the settings during its start and
    // the direct output runs there too.
    platform::automation::letProperty(
        server, QStringLiteral("BenutzerEinstellung"), Variant(werte), {Variant(QStringLiteral("DokumentAusgabe"))});
    const qint32 id = auftrag(QStringLiteral("Sendeprotokoll"), Variant(SafeArray::of({Variant(), Variant(5)})));
    starten(QStringLiteral("-ID:") + QString::number(id) + QStringLiteral(" -Typ:Sendeprotokoll"));
    ASSERT_TRUE(gestartet) << meldungen.join(QLatin1Char('\n')).toStdString();
    // One print right after the start, with no click: the direct output belongs to Starten().
    EXPECT_EQ(drucker->printedFiles().size(), 1);
    EXPECT_TRUE(QFile::exists(ziel + QStringLiteral("Sendeprotokoll_5.pdf")));
    EXPECT_FALSE(ui->frmDirekt->isHidden());
    // The button's caption carries the remaining count. It stands at 4 after the start, and two
    // steps bring it to 2.
    EXPECT_EQ(ui->cmdSchließen->Caption(), QStringLiteral("Beenden (4)"));
    // Only the beginning is compared. The summary lists the actions in the order print, then save,
    // each with its number of documents and its target.
    EXPECT_TRUE(ui->lblDirekt->Caption().startsWith(
        QStringLiteral("\r\nAnzahl gedrucker Dokumente: 1\r\nDrucker: Buero  --  (System-Standard)\r\n"
                       "Anzahl gespeicherter Dokumente: 1\r\nVerzeichnis: ")));
    form->CountdownSchritt();
    form->CountdownSchritt();
    EXPECT_EQ(ui->cmdSchließen->Caption(), QStringLiteral("Beenden (2)"));
    // Stopping the countdown keeps the window open.
    QTest::mouseClick(ui->cmdDirektAbbrechen, Qt::LeftButton);
    EXPECT_EQ(ui->cmdSchließen->Caption(), QStringLiteral("Beenden"));
    // Six steps are more than the two that were left, so a counter still running behind the
    // caption would end the program here.
    for (int i = 0; i < 6; ++i)
        form->CountdownSchritt();
    EXPECT_FALSE(form->beendet());
    QTest::mouseClick(ui->cmdSchließen, Qt::LeftButton);
    EXPECT_TRUE(form->beendet());
}

// The counterpart without a stop: the countdown runs out and ends the program by itself.
TEST_F(Dokumentausgabe, CountdownBeendetDasProgramm)
{
    server = LocalSession::anmelden(QStringLiteral("ADMIN"));
    SafeArray werte(0, 14);
    for (qint32 i = 0; i <= 14; ++i)
        werte(i) = Variant(QString());
    // "1" instead of "Wahr": both are read as true, as the switch test above shows.
    werte(W::DirektAnzeigen) = Variant(QStringLiteral("1"));
    werte(W::Version) = Variant(QStringLiteral("2"));
    platform::automation::letProperty(
        server, QStringLiteral("BenutzerEinstellung"), Variant(werte), {Variant(QStringLiteral("DokumentAusgabe"))});
    const qint32 id = auftrag(QStringLiteral("Begleitdokumente"), Variant(SafeArray::of({Variant(), Variant(2)})));
    starten(QStringLiteral("-ID:") + QString::number(id) + QStringLiteral(" -Typ:Begleitdokumente"));
    EXPECT_EQ(geöffnet.size(), 1);
    // The count begins at 4, so five steps are enough; the loop leaves as soon as the form has
    // ended, and a countdown that never ends still lets the test finish.
    for (int i = 0; i < 5 && !form->beendet(); ++i)
        form->CountdownSchritt();
    EXPECT_TRUE(form->beendet());
}

// One document with a limit of 1 is opened and the program ends within Starten(), with no direct
// output set in the user's settings. In main() this is the case that returns 0 without entering
// the event loop.
TEST_F(Dokumentausgabe, AnzeigeGrenzeZeigtUndEndet)
{
    server = LocalSession::anmelden(QStringLiteral("ADMIN"));
    const qint32 id = auftrag(QStringLiteral("Sendeprotokoll"), Variant(SafeArray::of({Variant(), Variant(1)})));
    starten(QStringLiteral("-ID:") + QString::number(id) + QStringLiteral(" -Typ:Sendeprotokoll -Anzeige:1"));
    EXPECT_EQ(geöffnet.size(), 1);
    EXPECT_TRUE(form->beendet());
}

// File names come from the job's data and must not decide where a file is written. The job also
// shows how the caption enters a file name.
TEST_F(Dokumentausgabe, DateiausgabeSetMitFeindlichemNamenUndText)
{
    server = LocalSession::anmelden(QStringLiteral("ADMIN"));
    // A job of this type carries its documents with it: slot 0 is a heading, and each further slot
    // is an array of a missing value, the file name and the content.
    const SafeArray kopf = SafeArray::of({Variant(QStringLiteral("Liste"))});
    const SafeArray dokumente = SafeArray::of({Variant(kopf),
        Variant(SafeArray::of(
            {Variant::missing(), Variant(QStringLiteral("../../boese.txt")), Variant(QStringLiteral("Inhalt"))})),
        Variant(SafeArray::of(
            {Variant::missing(), Variant(QStringLiteral("Text.txt")), Variant(QStringLiteral("Zwei"))}))});
    const qint32 id = auftrag(QStringLiteral("DateiausgabeSet"), Variant(dokumente));
    starten(QStringLiteral("-ID:") + QString::number(id) + QStringLiteral(" -Typ:DateiausgabeSet -Caption:Liste: a/b"));
    ASSERT_TRUE(gestartet);
    // The path in front of the first name is dropped, leaving "boese.txt". The second name gets
    // the caption before its extension, with ":" and "/" replaced by "_": "Liste: a/b" turns
    // "Text.txt" into "Text.Liste_ a_b.txt".
    EXPECT_EQ(einträge(), (QStringList {QStringLiteral("boese.txt"), QStringLiteral("Text.Liste_ a_b.txt")}));
    EXPECT_TRUE(QFile::exists(form->arbeitsverzeichnis() + QStringLiteral("boese.txt")));
    // Two levels above the job's folder lies "KTS", which is where the unchanged name would have
    // put the file.
    EXPECT_FALSE(QFile::exists(m_ordner.filePath(QStringLiteral("tmp/KTS/boese.txt"))));
    QTest::mouseClick(ui->cmdAnzeigen, Qt::LeftButton);
    // Both entries can be opened, so the list shows the names under which the files were really
    // written.
    EXPECT_EQ(geöffnet.size(), 2);
}

// Documents of one job may share a name. Later ones get a number before the extension, counted
// from 2, so that none overwrites an earlier one.
TEST_F(Dokumentausgabe, GleichnamigeDokumenteBleibenBeide)
{
    server = LocalSession::anmelden(QStringLiteral("ADMIN"));
    const SafeArray kopf = SafeArray::of({Variant(QStringLiteral("Liste"))});
    SafeArray dokumente = SafeArray::of({Variant(kopf)});
    // The contents differ while the names are equal, which lets the check below tell which
    // document landed in which file.
    for (const char* inhalt : {"Eins", "Zwei", "Drei"})
        dokumente.append(Variant(SafeArray::of(
            {Variant::missing(), Variant(QStringLiteral("Liste.txt")), Variant(QString::fromUtf8(inhalt))})));
    const qint32 id = auftrag(QStringLiteral("DateiausgabeSet"), Variant(dokumente));
    starten(QStringLiteral("-ID:") + QString::number(id) + QStringLiteral(" -Typ:DateiausgabeSet -Caption:Liste"));
    ASSERT_TRUE(gestartet) << meldungen.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(einträge(),
        (QStringList {QStringLiteral("Liste.txt"), QStringLiteral("Liste (2).txt"), QStringLiteral("Liste (3).txt")}));
    // A file that cannot be opened gives an empty result, which differs from each expected content
    // and so fails the comparison.
    const auto lesen = [this](const QString& name) {
        QFile f(form->arbeitsverzeichnis() + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // The numbering follows the order in the job: the first document keeps the plain name.
    EXPECT_EQ(lesen(QStringLiteral("Liste.txt")), "Eins");
    EXPECT_EQ(lesen(QStringLiteral("Liste (2).txt")), "Zwei");
    EXPECT_EQ(lesen(QStringLiteral("Liste (3).txt")), "Drei");
}

// Saving into a full or read-only folder, and printing on the PDF printer there: a German error
// naming the cause, no success, and an earlier file whole.
TEST_F(Dokumentausgabe, SpeichernUndPdfDruckerInVollenOrdnern)
{
    server = LocalSession::anmelden(QStringLiteral("ADMIN"));
    const qint32 id = auftrag(QStringLiteral("Sendeprotokoll"), Variant(SafeArray::of({Variant(), Variant(1)})));
    starten(QStringLiteral("-ID:") + QString::number(id) + QStringLiteral(" -Typ:Sendeprotokoll"));
    ASSERT_TRUE(gestartet) << meldungen.join(QLatin1Char('\n')).toStdString();
    // The helper gets an action that exports into a given folder, a function naming the file
    // expected there, the text that reports success, and the file's extension. The same checks
    // thus serve for saving here and for the PDF printer below.
    testsupport::exportFällePrüfen({[this](const QString& ordner, const QString&) {
                                        // Typing the folder into the field goes through the
                                        // dialog's own check of the folder, as a user's input
                                        // would.
                                        ui->txtVerzeichnis->setText(ordner);
                                        QTest::mouseClick(ui->cmdSpeichern, Qt::LeftButton);
                                    },
        [](const QString& ordner) { return ordner + QStringLiteral("/Sendeprotokoll_1.pdf"); },
        QStringLiteral("Anzahl gespeicherter Dokumente"),
        false,
        QStringLiteral(".pdf")});
    // The PDF printer files the document in the user's documents folder.
    testsupport::DokumentenOrdner dokumente;
    // Without a source set by the test the platform's own printers are used, and the PDF printer
    // among them really writes a file.
    platform::print::setPrinterSource(nullptr);
    testsupport::exportFällePrüfen({[this, &dokumente](const QString& ordner, const QString&) {
                                        // The PDF printer takes no folder from the dialog, so the
                                        // target is changed by moving the user's documents folder.
                                        dokumente.nach(ordner);
                                        // The list was filled at the start from the recording
                                        // source and has to be read again before the PDF printer
                                        // can be chosen.
                                        form->DruckerListeFüllen();
                                        // The PDF printer's place depends on the printers of the
                                        // machine, so it is searched by name. Entries may carry a
                                        // suffix such as the one for the system default, hence the
                                        // comparison of the beginning only.
                                        for (int i = 0; i < ui->cmbDrucker->ListCount(); ++i)
                                            if (ui->cmbDrucker->List(i).startsWith(platform::print::pdfPrinterName()))
                                                ui->cmbDrucker->setListIndex(i);
                                        QTest::mouseClick(ui->cmdDrucken, Qt::LeftButton);
                                    },
        [](const QString& ordner) { return ordner + QStringLiteral("/Sendeprotokoll_1.pdf"); },
        QStringLiteral("Die Dokumente wurden als PDF-Dateien abgelegt"),
        false,
        QStringLiteral(".pdf")});
}

// Two parts of the program could report the same print: the general notice for PDF files and the
// dialog's own message with the folder. Only the dialog's may appear.
TEST_F(Dokumentausgabe, EinDruckAufDenPdfDruckerZeigtEineMeldung)
{
    // The notice every program's start sets up for the PDF printer's files.
    platform::print::setPdfFileNotice([](const QString& pfad) {
        // Goes through the same message function as the dialog, so a notice that came through
        // would be counted below.
        framework::dialog::Meldung(QStringLiteral("Das Dokument wurde als PDF-Datei gespeichert:\r\n") + pfad,
            framework::dialog::Knöpfe::Information);
    });
    server = LocalSession::anmelden(QStringLiteral("ADMIN"));
    const qint32 id = auftrag(QStringLiteral("Sendeprotokoll"), Variant(SafeArray::of({Variant(), Variant(3)})));
    starten(QStringLiteral("-ID:") + QString::number(id) + QStringLiteral(" -Typ:Sendeprotokoll"));
    ASSERT_TRUE(gestartet) << meldungen.join(QLatin1Char('\n')).toStdString();
    QTemporaryDir ordner;
    testsupport::DokumentenOrdner dokumente;
    // Redirected before the print, so the file lands in the test's folder and can be looked up at
    // the end.
    ASSERT_TRUE(dokumente.nach(ordner.path()));
    platform::print::setPrinterSource(nullptr);
    form->DruckerListeFüllen();
    for (int i = 0; i < ui->cmbDrucker->ListCount(); ++i)
        if (ui->cmbDrucker->List(i).startsWith(platform::print::pdfPrinterName()))
            ui->cmbDrucker->setListIndex(i);
    // Guards the rest: if no PDF printer had been found, the print would go to another printer and
    // the message count would mean nothing.
    ASSERT_TRUE(ui->cmbDrucker->Text().startsWith(platform::print::pdfPrinterName()))
        << ui->cmbDrucker->Text().toStdString();
    meldungen.clear();
    QTest::mouseClick(ui->cmdDrucken, Qt::LeftButton);
    // Process-wide and not reset in TearDown, so it is removed here, before the first check that
    // could leave the test.
    platform::print::setPdfFileNotice({});
    // One box for the one print: the folder the document went to.
    ASSERT_EQ(meldungen.size(), 1) << meldungen.join(QLatin1Char('|')).toStdString();
    // The plural opening belongs to the dialog's message; the notice set above begins with "Das
    // Dokument", so the text shows which of the two appeared.
    EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Die Dokumente wurden als PDF-Dateien abgelegt")))
        << meldungen[0].toStdString();
    EXPECT_TRUE(QFileInfo::exists(ordner.filePath(QStringLiteral("Sendeprotokoll_3.pdf"))));
}

// The type is rejected before a job is needed, so no job is created and number 1 stands for
// nothing on the server.
TEST_F(Dokumentausgabe, UnbekannterTypEndetMitFehler)
{
    starten(QStringLiteral("-ID:1 -Typ:Unsinn"));
    // A false result makes main() return 1, which is looked at before beendet(). The form must
    // count as ended all the same.
    EXPECT_FALSE(gestartet);
    EXPECT_TRUE(meldungen.contains(QStringLiteral("Fehler: Typ für die Dokumentausgabe unbekannt: Unsinn")));
    EXPECT_TRUE(form->beendet());
}

// A user without stored settings gets the current version at the first start; after that, each
// change in the window is written back at once, with no separate save.
TEST_F(Dokumentausgabe, EinstellungenBleibenUndVersionLeertDieLeser)
{
    server = LocalSession::anmelden(QStringLiteral("ADMIN"));
    const qint32 id = auftrag(QStringLiteral("Sendeprotokoll"), Variant(SafeArray::of({Variant(), Variant(1)})));
    starten(QStringLiteral("-ID:") + QString::number(id) + QStringLiteral(" -Typ:Sendeprotokoll"));
    EXPECT_EQ(W::Lesen(W::Version), QStringLiteral("2"));
    QTest::mouseClick(ui->chkAnzeigen, Qt::LeftButton);
    // Read back through the session and not from the dialog's memory, which proves that the click
    // reached the server.
    const Variant gespeichert = platform::automation::getProperty(
        sitzung, QStringLiteral("BenutzerEinstellung"), {Variant(QStringLiteral("DokumentAusgabe"))});
    ASSERT_TRUE(gespeichert.isArray());
    // The stored array keeps its full range 0 to 14 even though only a few slots have a value.
    EXPECT_EQ(gespeichert.asArray().upperBound(), 14);
    EXPECT_EQ(gespeichert.asArray().at(W::DirektAnzeigen).asString(), QStringLiteral("Wahr"));
    // The text form has one "name: value" line per setting below a section heading, and a setting
    // without a value keeps its line.
    EXPECT_TRUE(W::Text().startsWith(QStringLiteral("[Dialog.Benutzer]\r\nPDFAnzeigen: \r\n")));
    EXPECT_TRUE(W::Text().contains(QStringLiteral("\r\nDirektAnzeigen: Wahr\r\n")));
    // A folder that does not exist marks the text and disables saving.
    ui->txtVerzeichnis->setText(QStringLiteral("/gibt/es/nicht"));
    EXPECT_FALSE(ui->cmdSpeichern->isEnabled());
    // Typed without a closing "/". The field is checked on each change, so the button is free
    // again at once.
    ui->txtVerzeichnis->setText(m_ordner.path());
    EXPECT_TRUE(ui->cmdSpeichern->isEnabled());
    antworten = {A::OK};
    QTest::mouseClick(ui->cmdSpeichern, Qt::LeftButton);
    EXPECT_EQ(meldungen.value(0), QStringLiteral("Anzahl gespeicherter Dokumente: 1"));
    // The folder is remembered in slot 4 after the save, with "/" added: what is stored differs
    // from what was typed.
    EXPECT_EQ(W::Lesen(4), m_ordner.path() + QLatin1Char('/'));
}

// A document that cannot be written into the folder is reported naming the file, not counted.
TEST_F(Dokumentausgabe, NichtSchreibbaresZielWirdGemeldet)
{
    server = LocalSession::anmelden(QStringLiteral("ADMIN"));
    const qint32 id = auftrag(QStringLiteral("Sendeprotokoll"), Variant(SafeArray::of({Variant(), Variant(1)})));
    starten(QStringLiteral("-ID:") + QString::number(id) + QStringLiteral(" -Typ:Sendeprotokoll"));
    const QString ziel = m_ordner.filePath(QStringLiteral("Sendeprotokoll_1.pdf"));
    // A directory under the very name of the target file makes the write fail for any account,
    // whereas removed write permission would not stop an administrator.
    ASSERT_TRUE(QDir().mkpath(ziel));
    ui->txtVerzeichnis->setText(m_ordner.path());
    antworten = {A::OK};
    QTest::mouseClick(ui->cmdSpeichern, Qt::LeftButton);
    // One message for the failure and none about a number of saved documents.
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen.at(0).startsWith(QStringLiteral("Fehler beim Speichern: Die Datei ") + ziel
        + QStringLiteral(" kann nicht geschrieben werden: ")))
        << meldungen.at(0).toStdString();
    // What stood in the way must still be there: a failed save may not remove it to make room.
    EXPECT_TRUE(QFileInfo(ziel).isDir());
    // The button comes back after a failure too, so the user can choose another folder and try
    // again.
    EXPECT_TRUE(ui->cmdSpeichern->isEnabled());
}

// Draws the loaded window once. The picture is kept only when the environment names a folder; in a
// normal run the test just shows that the form can be displayed.
TEST_F(Dokumentausgabe, Bildschirmfoto)
{
    server = LocalSession::anmelden(QStringLiteral("ADMIN"));
    const qint32 id
        = auftrag(QStringLiteral("Sendeprotokoll"), Variant(SafeArray::of({Variant(), Variant(11), Variant(12)})));
    starten(QStringLiteral("-ID:") + QString::number(id) + QStringLiteral(" -Typ:Sendeprotokoll"));
    form->show();
    const QString pfad = qEnvironmentVariable("TESSARO_SCREENSHOT_DIR");
    if (!pfad.isEmpty())
        form->grab().save(pfad + QStringLiteral("/dokumentausgabe.png"));
    SUCCEED();
}

} // namespace

namespace
{

// The server refuses to hand out files from a folder that is not released for this output. The
// refusal arrives as a job result, not as a failed call, and the dialog has to show it.
TEST_F(Dokumentausgabe, DateiausgabeGetNurImProgrammordner)
{
    server = LocalSession::anmelden(QStringLiteral("ADMIN"));
    const SafeArray kopf = SafeArray::of({Variant(QStringLiteral("Liste"))});
    // For this type the slot after the heading holds a file pattern in place of a document number.
    const qint32 id = auftrag(QStringLiteral("DateiausgabeGet"),
        Variant(SafeArray::of({Variant(kopf), Variant(QStringLiteral("/etc/*.conf"))})));
    const Variant dokumente
        = platform::automation::callMethod(server, QStringLiteral("DokumentAusgabeAuslesen"), {Variant(id)});
    ASSERT_TRUE(dokumente.isArray());
    // An upper bound of 0 means that there is only slot 0, so no document. In that slot stands the
    // error text where a successful job has its heading.
    EXPECT_EQ(dokumente.asArray().upperBound(), 0);
    EXPECT_EQ(dokumente.asArray().at(0).asString(),
        QStringLiteral("Das Verzeichnis ist für die Dateiausgabe nicht freigegeben: /etc"));
    // The failed job is shown with its error text and "Wiederholen".
    starten(QStringLiteral("-ID:") + QString::number(id) + QStringLiteral(" -Typ:DateiausgabeGet"));
    // The same result read by the dialog: the server's text is shown unchanged, with a red mark
    // and the button to try again.
    EXPECT_EQ(ui->lblStatus->Caption(), dokumente.asArray().at(0).asString());
    EXPECT_FALSE(ui->cmdWiederholen->isHidden());
    EXPECT_EQ(ui->shpStatus->FillColor(), platform::ui::RGB(255, 0, 0));
}

// Tests the platform's print call without a form. The file exists in neither case, yet the first
// call complains about the printer: the printer is checked before the file.
TEST_F(Dokumentausgabe, DruckEinerDateiNurAufBekanntemDrucker)
{
    QString fehler;
    EXPECT_FALSE(
        platform::print::printFile(QStringLiteral("Unbekannt"), m_ordner.filePath(QStringLiteral("x.pdf")), &fehler));
    EXPECT_EQ(fehler, QStringLiteral("Der Drucker \"Unbekannt\" ist nicht vorhanden."));
    EXPECT_FALSE(
        platform::print::printFile(QStringLiteral("Buero"), m_ordner.filePath(QStringLiteral("x.pdf")), &fehler));
    EXPECT_TRUE(fehler.startsWith(QStringLiteral("Datei nicht vorhanden: ")));
    // A refused print must not leave an entry behind, so the recorder stays empty.
    EXPECT_TRUE(drucker->printedFiles().isEmpty());
}

} // namespace

namespace
{

// The waiting window as the maintenance user sees it. The status repeats for good, so the form is
// still waiting when the picture is taken.
TEST_F(Dokumentausgabe, BildschirmfotoWarten)
{
    server = LocalSession::anmelden(QStringLiteral("WARTUNG"));
    const qint32 id = auftrag(QStringLiteral("Sendeprotokoll"), Variant(SafeArray::of({Variant(), Variant(11)})));
    status = {QStringLiteral("WARTEN AUF Drucker \"Buero\"")};
    starten(QStringLiteral("-ID:") + QString::number(id) + QStringLiteral(" -Typ:Sendeprotokoll"));
    ASSERT_TRUE(form->wartet());
    // A menu is a popup and hidden until opened; whether it is offered shows in the visibility of
    // its action in the menu bar.
    EXPECT_TRUE(ui->mnuWartung->menuAction()->isVisible());
    form->show();
    const QString pfad = qEnvironmentVariable("TESSARO_SCREENSHOT_DIR");
    if (!pfad.isEmpty())
        form->grab().save(pfad + QStringLiteral("/dokumentausgabe_warten.png"));
}

} // namespace

namespace
{
/// A program folder that holds the server program, as on the server machine.
QString serverRechnerOrdner(const QTemporaryDir& ordner)
{
    // The presence of the server program's file is what makes the dialog treat the machine as the
    // server's; an empty file of that name is enough.
    const QString programme = ordner.filePath(QStringLiteral("programme"));
    QDir().mkpath(programme);
    QFile datei(programme + QStringLiteral("/kalVORI Tessaro Server.exe"));
    // Opening for writing creates the file, and the destructor closes it at the end of the
    // function.
    datei.open(QIODevice::WriteOnly);
    // The program folder is kept in Windows notation, so the path is converted before it is handed
    // to the setter.
    return platform::os::toWindowsPath(programme);
}

/// The job's read-out with an error text and no document.
Variant fehlgeschlagenerAuftrag()
{
    // The same shape as a refused file output: an array with slot 0 only, holding the error text.
    return Variant(SafeArray::of({Variant(QStringLiteral("Dokument konnte nicht erstellt werden"))}));
}
} // namespace

// When a job fails on the server machine, the dialog also shows whether the office is installed
// and whether the object server runs under the desktop's account. Those are the local causes it
// can check.
TEST_F(Dokumentausgabe, FehlgeschlagenerAuftragPrueftAufDemServerrechnerDasOffice)
{
    // Set before starten(), because the failed job is evaluated during the start and the office
    // row is decided there.
    framework::base::HelferVerzeichnisDatei::setProgrammVerzeichnis(serverRechnerOrdner(m_ordner));
    // The expected wording of one line in the user report, built from the account and the
    // temporary folder that the dialog can see itself.
    const QString desktop = QStringLiteral("User=") + platform::os::loginName() + QStringLiteral(" - UserTemp=")
        + platform::os::tempFolder();
    // One entry of the session list: slot 1 is the account, slot 2 its temporary folder. The
    // account is in capitals, so a match shows that letter case is ignored.
    const Variant objektServer = Variant(SafeArray::of(
        {Variant::null(), Variant(platform::os::loginName().toUpper()), Variant(platform::os::tempFolder())}));
    // The entry lies in an array inside another array; the dialog walks through both levels to
    // find it.
    sitzungsWerte[QStringLiteral("SessionsAktiv")] = Variant(SafeArray::of({Variant(SafeArray::of({objektServer}))}));
    // The job created below would succeed on the server. Only the answer to the read-out is
    // exchanged, so the dialog sees a failure without the server having one.
    sitzungsWerte[QStringLiteral("DokumentAusgabeAuslesen")] = fehlgeschlagenerAuftrag();
    server = LocalSession::anmelden(QStringLiteral("ADMIN"));
    const qint32 id = auftrag(QStringLiteral("Sendeprotokoll"), Variant(SafeArray::of({Variant(), Variant(1)})));
    starten(QStringLiteral("-ID:") + QString::number(id) + QStringLiteral(" -Typ:Sendeprotokoll"));
    ASSERT_TRUE(gestartet) << meldungen.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(ui->lblStatus->Caption(), QStringLiteral("Dokument konnte nicht erstellt werden"));
    // isHidden() is the right question here, because the form is not shown and the controls would
    // not count as visible even when switched on. The casts give the different control classes one
    // common type for the list.
    for (QWidget* w : {static_cast<QWidget*>(ui->lblOfficeStatus),
             static_cast<QWidget*>(ui->cmdLibreOffice),
             static_cast<QWidget*>(ui->cmdInstallation),
             static_cast<QWidget*>(ui->shpStatusInfo),
             static_cast<QWidget*>(ui->cmdBenutzer),
             static_cast<QWidget*>(ui->shpStatusUser)})
        EXPECT_FALSE(w->isHidden()) << w->objectName().toStdString();
    // Whether the office is installed depends on the machine, so the expected colour is taken from
    // the same search the dialog uses: red without a path, green with one.
    EXPECT_EQ(ui->shpStatusInfo->FillColor(),
        dokumentausgabe::LibreOfficePfad().isEmpty() ? platform::ui::RGB(255, 0, 0) : platform::ui::RGB(0, 192, 0));
    // The object server runs under the desktop's account (its name in other letter case).
    EXPECT_EQ(ui->shpStatusUser->FillColor(), platform::ui::RGB(0, 192, 0));
    // Starting the office is the maintenance user's.
    EXPECT_FALSE(ui->mnuPdfErstellen->isEnabled());
    // The dialog start installs the window viewer; the test reads the texts instead.
    platform::os::setTextViewer(
        [this](const QString& titel, const QString& text) { texte << titel + QStringLiteral("|") + text; });
    QTest::mouseClick(ui->cmdBenutzer, Qt::LeftButton);
    // The report sets both accounts below each other, first the desktop's, then the object
    // server's with its own spelling.
    EXPECT_EQ(texte.value(0),
        QStringLiteral("Status Benutzer|Desktop______: ") + desktop + QStringLiteral("\r\nObjektserver_: User=")
            + platform::os::loginName().toUpper() + QStringLiteral(" - UserTemp=") + platform::os::tempFolder());
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('\n')).toStdString();
}

// Two conditions must hold together: the maintenance user and the server's machine. Here the user
// is right and the machine changes; the test before has the right machine and another user.
TEST_F(Dokumentausgabe, OfficeStartenNurFuerWartungAufDemServerrechner)
{
    server = LocalSession::anmelden(QStringLiteral("WARTUNG"));
    const qint32 id = auftrag(QStringLiteral("Sendeprotokoll"), Variant(SafeArray::of({Variant(), Variant(1)})));
    starten(QStringLiteral("-ID:") + QString::number(id) + QStringLiteral(" -Typ:Sendeprotokoll"));
    ASSERT_TRUE(gestartet);
    EXPECT_FALSE(ui->mnuPdfErstellen->isEnabled());
    platform::ui::Unload(form);
    // TearDown unloads whatever this pointer names, so it has to be cleared until the second start
    // sets it.
    form = nullptr;

    framework::base::HelferVerzeichnisDatei::setProgrammVerzeichnis(serverRechnerOrdner(m_ordner));
    const qint32 zweiter = auftrag(QStringLiteral("Sendeprotokoll"), Variant(SafeArray::of({Variant(), Variant(2)})));
    // The first start still holds the single instance of the program, and in the same process the
    // second would meet its own lock.
    D::EinzelInstanzFreigeben();
    // The existing session is used again, so the user is still "WARTUNG" although no name is given
    // here.
    starten(QStringLiteral("-ID:") + QString::number(zweiter) + QStringLiteral(" -Typ:Sendeprotokoll"));
    ASSERT_TRUE(gestartet);
    EXPECT_TRUE(ui->mnuPdfErstellen->isEnabled());
}

// The same failure on a workstation, where the office of the server cannot be examined: the error
// is shown, the office row is not.
TEST_F(Dokumentausgabe, FehlgeschlagenerAuftragAmArbeitsplatzOhneOfficeStatus)
{
    // A different object server account lights yellow; on a workstation the row stays hidden.
    sitzungsWerte[QStringLiteral("DokumentAusgabeAuslesen")] = fehlgeschlagenerAuftrag();
    server = LocalSession::anmelden(QStringLiteral("ADMIN"));
    const qint32 id = auftrag(QStringLiteral("Sendeprotokoll"), Variant(SafeArray::of({Variant(), Variant(1)})));
    starten(QStringLiteral("-ID:") + QString::number(id) + QStringLiteral(" -Typ:Sendeprotokoll"));
    ASSERT_TRUE(gestartet);
    EXPECT_TRUE(ui->lblOfficeStatus->isHidden());
    EXPECT_TRUE(ui->shpStatusUser->isHidden());
    EXPECT_FALSE(ui->mnuPdfErstellen->isEnabled());
    // Set on the wrapper and not in the fixture's map, which was copied at the start and no longer
    // has an effect. Account and folder both differ from the desktop's.
    sitzung->werte[QStringLiteral("SessionsAktiv")]
        = Variant(SafeArray::of({Variant(SafeArray::of({Variant(SafeArray::of(
            {Variant::null(), Variant(QStringLiteral("tessaro")), Variant(QStringLiteral("/var/tmp"))}))}))}));
    // Called directly, because the start leaves this check out on a workstation.
    dokumentausgabe::OfficeStatusErmitteln(*form);
    // Yellow is a warning: a different account can be intended. The colour is set even while the
    // control is hidden.
    EXPECT_EQ(ui->shpStatusUser->FillColor(), platform::ui::RGB(255, 255, 0));
}

// The settings report grows with what the machine offers: a server section beside the server
// program, and the list of form templates once their catalogue exists. It is read before and after
// both are added.
TEST_F(Dokumentausgabe, EinstellungsberichtMitServerUndFormularvorlagen)
{
    server = LocalSession::anmelden(QStringLiteral("ADMIN"));
    const qint32 id = auftrag(QStringLiteral("Sendeprotokoll"), Variant(SafeArray::of({Variant(), Variant(1)})));
    starten(QStringLiteral("-ID:") + QString::number(id) + QStringLiteral(" -Typ:Sendeprotokoll"));
    ASSERT_TRUE(gestartet);
    // Neither the server section nor the templates without the server program and the catalogue.
    EXPECT_FALSE(dokumentausgabe::EinstellungenBericht().contains(QStringLiteral("[Server]")));
    // Checked without opening the window, while the catalogue is still missing; this proves that
    // the later lines come from the entries made below.
    EXPECT_FALSE(dokumentausgabe::EinstellungenBericht().contains(QStringLiteral("[Individuelle Vorlagen")));

    // Creates a server object by class name. The third argument is passed by reference, so the
    // argument list has to be a variable the call can write to and not a temporary.
    auto objekt = [this](const QString& klasse) {
        Args args {Variant(klasse), Variant(false), Variant(false)};
        args.markByRef(2);
        return platform::automation::objectOf(
            platform::automation::invoke(server, QStringLiteral("CreateObject"), InvokeKind::Method, args));
    };
    const auto definition = objekt(QStringLiteral("KatalogDefinition"));
    platform::automation::callMethod(definition, QStringLiteral("AddNew"));
    // The arguments go by position, and the leading one is passed as missing, not left out, since
    // the rest would move up by one otherwise.
    platform::automation::callMethod(definition,
        QStringLiteral("KatalogDefinitionSchreiben"),
        {Variant::missing(),
            Variant("TS_FORMULAR_VORLAGEN"),
            Variant("Formularvorlagen"),
            Variant(false),
            Variant("A"),
            Variant(4),
            Variant("A"),
            Variant(40)});
    platform::automation::callMethod(definition, QStringLiteral("Update"));
    // The number is given by the server, so it is read after the update and used to tie the
    // entries to this catalogue.
    const qint32 katalog = platform::automation::getProperty(definition, QStringLiteral("Nummer")).asLong();
    // Rows 1 to 3 carry the entries and row 0 stays unused; the columns run from 0 to 4.
    SafeArray zeilen(0, 3, 0, 4);
    // Chosen to test order and doubles: the keys are not sorted, and "Brief.odt" occurs under A001
    // and C003.
    const char* werte[][2] = {{"B002", "Rechnung.odt"}, {"A001", "Brief.odt"}, {"C003", "Brief.odt"}};
    for (qint32 r = 1; r <= 3; ++r) {
        zeilen(r, 0) = Variant(QStringLiteral("N"));
        zeilen(r, 1) = Variant(katalog);
        zeilen(r, 2) = Variant(QString::fromUtf8(werte[r - 1][0]));
        zeilen(r, 3) = Variant(QString::fromUtf8(werte[r - 1][1]));
        zeilen(r, 4) = Variant(QStringLiteral("Vorlage"));
    }
    // The list of field names has a missing value in slot 0, so column c belongs to name c + 1:
    // column 2 holds "Schlüssel", column 3 "Umschlüssel".
    platform::automation::letProperty(objekt(QStringLiteral("KatalogEintrag")),
        QStringLiteral("RecordSet"),
        Variant(zeilen),
        {Variant(SafeArray::of({Variant::missing(),
            Variant(QStringLiteral("Funktion")),
            Variant(QStringLiteral("KatalogNummer")),
            Variant(QStringLiteral("Schlüssel")),
            Variant(QStringLiteral("Umschlüssel")),
            Variant(QStringLiteral("Bezeichnung"))}))});
    // Only now does the machine count as the server's, after the checks that need the section to
    // be absent.
    framework::base::HelferVerzeichnisDatei::setProgrammVerzeichnis(serverRechnerOrdner(m_ordner));

    // The dialog start installs the window viewer; the test reads the texts instead.
    platform::os::setTextViewer(
        [this](const QString& titel, const QString& text) { texte << titel + QStringLiteral("|") + text; });
    // Triggers the menu entry as a user would, so the path from the menu to the text window is
    // tested together with the report.
    ui->mnuEinstellungAnzeigen->trigger();
    // ASSERT, because the following lines read the first text and there would be none if the
    // window had not been opened.
    ASSERT_EQ(texte.size(), 1);
    ASSERT_TRUE(texte[0].startsWith(QStringLiteral("Benutzer Einstellungen|")));
    const QString bericht = texte[0];
    // The server section follows the printing line after one blank line. The office path behind it
    // depends on the machine and is left out of the comparison.
    EXPECT_TRUE(
        bericht.contains(QStringLiteral("PDFAusdrucken: (Drucksystem CUPS)\r\n\r\n[Server]\r\nLibreOffice Exe: ")))
        << bericht.toStdString();
    // In key order, each value once.
    EXPECT_TRUE(bericht.endsWith(QStringLiteral(
        "\r\n\r\n[Individuelle Vorlagen -- Katalog:'TS_FORMULAR_VORLAGEN']\r\nBrief.odt\r\nRechnung.odt")))
        << bericht.toStdString();
}
