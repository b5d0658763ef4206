// SPDX-License-Identifier: GPL-3.0-or-later
#include "anhang_form.h"
#include "attrappe.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/frm_datei_suchen.h"
#include "framework/dialog/frm_drucker_auswaehlen_dummy.h"
#include "framework/dialog/frm_info.h"
#include "framework/dialog/frm_logo.h"
#include "framework/dialog/objekt_export.h"
#include "framework/dialog/objekt_steuerung.h"
#include "platform/automation/class_registry.h"
#include "platform/os/file_version.h"
#include "platform/os/paths.h"
#include "platform/ui/command_button.h"
#include "platform/ui/dir_list_box.h"
#include "platform/ui/drive_list_box.h"
#include "platform/ui/file_list_box.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/text_box.h"
#include "steuerelement.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

using namespace framework::dialog;
using dialogtest::AnhangForm;
using dialogtest::Attrappe;
using platform::automation::Args;
using platform::automation::AutomationError;
using platform::automation::ObjectRef;
using platform::automation::Variant;

using dialogtest::steuerelement;
using platform::ui::Label;

// Reads the current caption of a label looked up by name. The result is dereferenced at once, so
// the label has to exist already: for the labels of the splash's log panel, `frmLogfile()` must
// have run first.
QString caption(const QObject* form, const char* name)
{
    return steuerelement<Label>(form, name)->Caption();
}

// Writes a test file, replacing old content. It returns void because ASSERT_TRUE needs that, and a
// failed open leaves only this helper, not the calling test. The QFile closes at the end of the
// scope, so the bytes are on disk before a form reads them.
void schreiben(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

// Gives each test its own temporary folder, which is deleted together with the fixture. The two
// `kalVORITes...` namespaces hold state that outlives a test, so TearDown resets both. Derived
// fixtures that override SetUp or TearDown have to call these versions as well.
class KleineFormen : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_ordner.isValid()); }
    void TearDown() override
    {
        kalVORITesVorgabe::SteuerungZurücksetzen();
        kalVORITesDialog::ZustandZurücksetzen();
    }
    QString datei(const char* name) const { return m_ordner.filePath(QString::fromUtf8(name)); }
    QTemporaryDir m_ordner;
};

// The lines of `logo.txt` go to `Label2_1` onwards in order. With three lines, `Label2_3` gets
// "Zeile 3", while `Label2_4`, `Label2_5` and `Label3` are emptied instead of keeping their
// built-in captions. The GIF is no real picture, yet its presence is enough for the texts to be
// taken over.
TEST_F(KleineFormen, SplashMitBildUndDreiZeilen)
{
    schreiben(datei("logo.gif"), "GIF89a-kein-echtes-bild");
    schreiben(datei("logo.txt"), "Zeile 1\r\nZeile 2\r\nZeile 3\r\n");
    frmLogo logo;
    EXPECT_EQ(logo.lblDialogName->Caption(), QStringLiteral("Der Dialog wird initialisiert"));
    logo.Form_Load(m_ordner.path());
    EXPECT_TRUE(logo.isLoaded());
    EXPECT_EQ(caption(&logo, "Label2_1"), QStringLiteral("Zeile 1"));
    EXPECT_EQ(caption(&logo, "Label2_3"), QStringLiteral("Zeile 3"));
    EXPECT_EQ(caption(&logo, "Label2_4"), QString());
    EXPECT_EQ(caption(&logo, "Label2_5"), QString());
    EXPECT_EQ(caption(&logo, "Label3"), QString());
    // This call also builds the panel, so the lookup of `lblFehler` on the next line depends on
    // it.
    EXPECT_TRUE(logo.frmLogfile()->isHidden());
    EXPECT_EQ(caption(&logo, "lblFehler"), QStringLiteral("Meldungen sind fehlerhaft !!!!"));
}

TEST_F(KleineFormen, DasLogfileDesSplashEntstehtErstAufAnfrage)
{
    frmLogo logo;
    logo.Form_Load(m_ordner.path());
    logo.show();
    // A dialog's start shows the window without the panel: none of its controls exist yet.
    for (const char* name : {"frmLogfile", "rtfLogfile", "lblFehler", "lblDateinummer", "shpDateinummer"})
        EXPECT_EQ(logo.findChild<QWidget*>(QString::fromUtf8(name)), nullptr) << name;
    // The first call creates the panel and its controls. The second one below must return the same
    // pointer, otherwise each caller would add another panel to the window.
    platform::ui::Frame* panel = logo.frmLogfile();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(logo.frmLogfile(), panel);
    // Built while the window is shown, it stays hidden until asked to show, the last control.
    EXPECT_TRUE(panel->isHidden());
    EXPECT_EQ(panel->parentWidget(), logo.centralWidget());
    // Qt paints later siblings over earlier ones, so being the last child puts the panel on top of
    // the splash's other controls.
    EXPECT_EQ(logo.centralWidget()->children().last(), panel);
    EXPECT_EQ(panel->geometry(), QRect(16, 290, 388, 200));
    EXPECT_EQ(panel->Caption(), QStringLiteral("Logfile"));
    auto* log = logo.findChild<platform::ui::RichTextBox*>(QStringLiteral("rtfLogfile"));
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->parentWidget(), panel);
    // Positions of the inner controls are relative to the panel, not to the window: x 8 here lies
    // at 16 + 8 = 24 in the central widget, leaving any frame offset aside.
    EXPECT_EQ(log->geometry(), QRect(8, 20, 372, 120));
    EXPECT_TRUE(log->isReadOnly());
    auto* fehler = logo.findChild<Label*>(QStringLiteral("lblFehler"));
    ASSERT_NE(fehler, nullptr);
    EXPECT_EQ(fehler->geometry(), QRect(8, 146, 250, 18));
    EXPECT_EQ(fehler->styleSheet(), QStringLiteral("color: rgb(255, 0, 0);"));
    EXPECT_EQ(caption(&logo, "lblDateinummer"), QStringLiteral("Dateinummer Server"));
    EXPECT_EQ(logo.findChild<QWidget*>(QStringLiteral("lblDateinummer"))->geometry(), QRect(8, 170, 150, 18));
    EXPECT_EQ(logo.findChild<QWidget*>(QStringLiteral("shpDateinummer"))->geometry(), QRect(166, 170, 60, 18));
    // A Qt child counts as visible only when all its ancestors are shown. The log box therefore
    // appears with the panel, without a show of its own, because the window was shown earlier.
    panel->show();
    EXPECT_TRUE(log->isVisible());
}

// `logo.gif` decides whether `logo.txt` is used at all. With the text file alone, both the splash
// and the info box keep the caption they were built with, so "Fremd" must not turn up. The caption
// is checked for being non-empty first, so that the comparison proves something.
TEST_F(KleineFormen, OhneBildWirdDerTextNichtGelesen)
{
    schreiben(datei("logo.txt"), "Fremd\r\n");
    frmLogo logo;
    const QString vorher = caption(&logo, "Label2_4");
    EXPECT_FALSE(vorher.isEmpty());
    logo.Form_Load(m_ordner.path());
    EXPECT_EQ(caption(&logo, "Label2_4"), vorher);
    frmInfo info;
    info.Form_Load(m_ordner.path());
    EXPECT_EQ(caption(&info, "Label2_4"), vorher);
}

class Info : public KleineFormen
{
protected:
    void SetUp() override
    {
        KleineFormen::SetUp();
        auto k = std::make_shared<SpeicherKonfig>();
        for (auto [n, w] : {std::pair {"NutzerBereich", "KH"},
                 {"EinrichtungsTyp", "KL"},
                 {"NutzArt", "T"},
                 {"ProduktArt", "E"},
                 {"Version", "4.20"},
                 {"VersionDatum", "01.03.2026"}})
            k->setzen(QString::fromUtf8(n), Variant(w));
        kalVORITesDialog::ClntKonfig = k;
        kalVORITesDialog::ProgrammName = QStringLiteral("Pflege");
        // The length is given because the data contains a zero byte, at which a plain C string
        // would end: 36 bytes up to the end of the version, the zero, then three dots make 40. The
        // literal is split after `\x7f` because the E of "ELF" is a hex digit and would be read as
        // part of the escape.
        schreiben(datei("Pflege"),
            QByteArray("\x7f"
                       "ELF...TESSARO_FILE_VERSION=4.20.0.0\0...",
                40));
        modul = std::make_shared<Attrappe>(QStringLiteral("Modul"));
        // Records the condition of each query and answers with `serverVersion`. The lambda reads
        // the member at call time, so a test can change the server's version between two
        // activations.
        modul->wenn(QStringLiteral("FeldLesen"), [this](Args& a) {
            bedingungen << a.positional[1].asString();
            return Variant(serverVersion);
        });
        // No server session on this machine: the box falls back to the local session.
        lokal = std::make_shared<Attrappe>(QStringLiteral("LocalSession"));
        lokal->wenn(QStringLiteral("CreateObject"), [this](Args& a) {
            EXPECT_EQ(a.positional[0].asString(), QStringLiteral("Modul"));
            return Variant(ObjectRef(modul));
        });
        kalVORITesDialog::Sitzung = lokal;
    }
    std::shared_ptr<Attrappe> modul;
    std::shared_ptr<Attrappe> lokal;
    QString serverVersion = QStringLiteral("4.20.0.0");
    QStringList bedingungen;
};

// Form_Load alone fills these two labels from the configuration. No version query is needed, so
// Form_Activate is not called.
TEST_F(Info, InstallationsArtUndVersion)
{
    frmInfo info;
    info.Form_Load(m_ordner.path());
    EXPECT_EQ(caption(&info, "lblProdukt"), QStringLiteral("Rehaklinik Testsystem (E)"));
    EXPECT_EQ(caption(&info, "lblVersion"), QStringLiteral("Version 4.20 vom 01.03.2026"));
}

TEST_F(Info, GleicheVersionHellgrünSonstHellgelb)
{
    frmInfo info;
    info.Form_Load(m_ordner.path());
    info.Form_Activate();
    EXPECT_EQ(caption(&info, "lblAnwendung"),
        QStringLiteral("Pflege.exe\r\nVersion  4.20.0.0\r\nVersion auf dem Server  4.20.0.0"));
    EXPECT_EQ(steuerelement<Label>(&info, "lblAnwendung")->BackColor(), frmInfo::Hellgrün);
    // Exactly two queries in this order: the program first, then the proxy component. The program
    // is asked for as "Pflege.exe" although the file on disk is called "Pflege".
    EXPECT_EQ(
        bedingungen, (QStringList {"Where ProgrammName = 'Pflege.exe'", "Where ProgrammName = 'KTSProxy.net.dll'"}));
    // Without a "KTSProxy.net.dll" the core library (the connection layer) stands for the proxy
    // component.
    const QString proxyLokal = platform::os::fileVersion(QStringLiteral(TESSARO_LIB_DIR "/libtessaro_kern.so"));
    EXPECT_FALSE(proxyLokal.isEmpty());
    EXPECT_EQ(caption(&info, "lblProxy"),
        QStringLiteral("KTSProxy.net.dll\r\nVersion  ") + proxyLokal
            + QStringLiteral("\r\nVersion auf dem Server:  4.20.0.0"));
    // The local session is used as it is. Only the server session in the test further down is
    // logged on and off.
    EXPECT_FALSE(lokal->protokoll().contains(QStringLiteral("LocalSession.SessionAnmelden")));
    serverVersion = QStringLiteral("4.21.0.0");
    info.Form_Activate();
    EXPECT_EQ(steuerelement<Label>(&info, "lblAnwendung")->BackColor(), frmInfo::Hellgelb);
}

// Follows the info box from the menu call to its button. The main form is disabled by hand
// beforehand, so that its being enabled at the end can only come from closing the box.
TEST_F(Info, SchließenGibtDieHauptformFrei)
{
    AnhangForm form;
    kalVORITesVorgabe::HauptFormSetzen(&form);
    form.setEnabled(false);
    kalVORITesVorgabe::InfoAnzeigen();
    // InfoAnzeigen returns no form, so the test finds it in the form registry by name. The
    // QPointer becomes null if the form is destroyed, which keeps the delete at the end harmless
    // in either case.
    QPointer<frmInfo> info = qobject_cast<frmInfo*>(platform::ui::findForm(QStringLiteral("frmInfo")));
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->isVisible());
    EXPECT_FALSE(caption(info, "lblProdukt").isEmpty());
    steuerelement<platform::ui::CommandButton>(info, "Command1")->click();
    EXPECT_FALSE(info->isVisible());
    EXPECT_TRUE(form.isEnabled());
    delete info.data();
}

// Once a class "kalVORITesServer.Session" is registered, the info box takes its version from that
// session instead of the local one. The factory returns the same double on each call, so the whole
// exchange ends up in one protocol.
TEST_F(Info, MitServerSitzungAlsServiceAngemeldet)
{
    auto server = std::make_shared<Attrappe>(QStringLiteral("Session"));
    server->wenn(QStringLiteral("CreateObject"), [this](Args&) { return Variant(ObjectRef(modul)); });
    platform::automation::ClassRegistry::instance().registerClass(
        QStringLiteral("kalVORITesServer.Session"), [server] { return ObjectRef(server); });
    frmInfo info;
    info.Form_Load(m_ordner.path());
    info.Form_Activate();
    // The registry is shared by the whole process. The entry is removed before the checks, so
    // later tests find no server session again.
    platform::automation::ClassRegistry::instance().unregisterClass(QStringLiteral("kalVORITesServer.Session"));
    // Logging on has to be the first recorded call and logging off the last, which puts the
    // creation of the module and its queries between the two.
    EXPECT_EQ(server->protokoll().first(), QStringLiteral("Session.SessionAnmelden"));
    EXPECT_EQ(server->protokoll().last(), QStringLiteral("Session.SessionAbmelden"));
    EXPECT_EQ(steuerelement<Label>(&info, "lblAnwendung")->BackColor(), frmInfo::Hellgrün);
}

// Sets up the file search form over a small folder tree, with an AnhangForm as main form that
// collects the attached paths. `suchen` is created on the heap and deleted in TearDown. The
// QPointer lets tests see whether closing destroyed it.
class DateiSuchen : public KleineFormen
{
protected:
    void SetUp() override
    {
        KleineFormen::SetUp();
        QDir(m_ordner.path()).mkpath(QStringLiteral("daten/unter"));
        schreiben(datei("daten/b.pdf"), "x");
        schreiben(datei("daten/a.txt"), "x");
        schreiben(datei("wurzel.pdf"), "x");
        // The ini file maps drive T to the temporary folder, which is why results read like
        // `T:\wurzel.pdf`. The variable is set before the forms are loaded, so the mapping is
        // there when they start.
        const QString ini = datei("plattform.ini");
        schreiben(ini, "[Laufwerke]\nT=" + m_ordner.path().toUtf8() + "\n");
        qputenv("TESSARO_PLATFORM_INI", ini.toUtf8());
        platform::ui::Load(&form);
        kalVORITesVorgabe::HauptFormSetzen(&form);
        suchen = new frmDateiSuchen;
        platform::ui::Load(suchen);
        ordner()->setPath(m_ordner.path());
    }
    void TearDown() override
    {
        // The form goes first, while the drive mapping, the main form and the dialog state it
        // worked with are still in place.
        delete suchen.data();
        qunsetenv("TESSARO_PLATFORM_INI");
        KleineFormen::TearDown();
    }
    platform::ui::DirListBox* ordner() { return steuerelement<platform::ui::DirListBox>(suchen, "dirList"); }
    platform::ui::FileListBox* dateien() { return steuerelement<platform::ui::FileListBox>(suchen, "flbDaten"); }
    platform::ui::CommandButton* hinzufügen()
    {
        return steuerelement<platform::ui::CommandButton>(suchen, "cmdHinzufügen");
    }
    QString text(const char* name) { return steuerelement<platform::ui::TextBox>(suchen, name)->Text(); }
    // Selects the first entry that ends with the given text. Comparing the end is necessary
    // because the folder list holds full paths: "daten" has to match `<temp>/daten`. Setting the
    // index triggers the form's handlers as a user's choice would. A missing entry is reported,
    // but the test goes on.
    static void wählen(platform::ui::ListBox* liste, const QString& eintrag)
    {
        for (int i = 0; i < liste->ListCount(); ++i)
            if (liste->List(i).endsWith(eintrag))
                return liste->setListIndex(i);
        ADD_FAILURE() << eintrag.toStdString();
    }
    AnhangForm form;
    QPointer<frmDateiSuchen> suchen;
};

// Walks the normal path: activating locks the main form, choosing a file fills the name and
// enables the button, and the click passes the path on. Afterwards the name is empty and the
// button disabled again, so another attachment needs a new choice.
TEST_F(DateiSuchen, DateiWählenUndHinzufügen)
{
    suchen->Form_Activate();
    EXPECT_FALSE(form.isEnabled());
    EXPECT_EQ(text("txtSuchergebnis"), m_ordner.path());
    EXPECT_FALSE(hinzufügen()->isEnabled());
    wählen(dateien(), QStringLiteral("wurzel.pdf"));
    EXPECT_EQ(text("txtVerzeichnisName"), QStringLiteral("wurzel.pdf"));
    EXPECT_TRUE(hinzufügen()->isEnabled());
    hinzufügen()->click();
    EXPECT_EQ(form.angehängt, QStringList {QStringLiteral("T:\\wurzel.pdf")});
    EXPECT_FALSE(hinzufügen()->isEnabled());
    EXPECT_TRUE(text("txtVerzeichnisName").isEmpty());
    // Closing the window hides the form and gives the main form back.
    suchen->show();
    suchen->close();
    // A pointer that is still set shows that closing did not destroy the form. The next
    // dereferences rely on this, hence ASSERT.
    ASSERT_TRUE(suchen);
    EXPECT_FALSE(suchen->isVisible());
    EXPECT_TRUE(suchen->isLoaded());
    EXPECT_TRUE(form.isEnabled());
}

// Choosing a folder and entering it are separate steps. The choice shows the path and the folder's
// two files, but the folder list stays at the root. Only losing the focus moves the list into
// "daten", where "unter" becomes its first entry.
TEST_F(DateiSuchen, OrdnerWandern)
{
    wählen(ordner(), QStringLiteral("daten"));
    EXPECT_EQ(text("txtSuchergebnis"), datei("daten"));
    EXPECT_EQ(dateien()->ListCount(), 2);
    EXPECT_EQ(ordner()->Path(), m_ordner.path());
    suchen->dirList_LostFocus();
    EXPECT_EQ(ordner()->Path(), datei("daten"));
    EXPECT_EQ(ordner()->List(0), datei("daten/unter"));
    // A folder that already ends with the separator gets no second one.
    steuerelement<platform::ui::TextBox>(suchen, "txtSuchergebnis")->setText(datei("daten") + '/');
    wählen(dateien(), QStringLiteral("b.pdf"));
    hinzufügen()->click();
    EXPECT_EQ(form.angehängt, QStringList {QStringLiteral("T:\\daten\\b.pdf")});
    suchen->Entladen();
    EXPECT_TRUE(form.isEnabled());
}

// Appends a drive whose folder does not exist and selects it by the last index. The drive box must
// return to the previous drive, and the folder list must not move.
TEST_F(DateiSuchen, LaufwerkOhneMediumBleibtBeimVorigen)
{
    auto* laufwerke = steuerelement<platform::ui::DriveListBox>(suchen, "drvList");
    laufwerke->addItem(datei("fehlt"));
    laufwerke->setCurrentIndex(laufwerke->count() - 1);
    EXPECT_NE(laufwerke->Drive(), datei("fehlt"));
    EXPECT_TRUE(m_ordner.path().startsWith(laufwerke->Drive())) << laufwerke->Drive().toStdString();
    EXPECT_EQ(ordner()->Path(), m_ordner.path());
}

TEST(DruckerAuswählen, PlatzhalterForm)
{
    DruckerAuswählen::frmDruckerAuswählen form;
    EXPECT_EQ(form.Caption(), QStringLiteral("Drucker auswählen ## Dummy ##"));
    EXPECT_EQ(form.objectName(), QStringLiteral("frmDruckerAuswählen"));
    // A null record is accepted. There is no result to check, so the test only needs the call to
    // return.
    DruckerAuswählen::DatensatzDrucken(nullptr);
}

} // namespace
