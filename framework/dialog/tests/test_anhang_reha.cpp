// SPDX-License-Identifier: GPL-3.0-or-later
// The attachment viewer of the rehabilitation dialogs and the attachment members of their main
// forms, against a main form with the attachment menu.
#include "attrappe.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/frm_pdf_viewer_reha.h"
#include "framework/dialog/objekt_steuerung.h"
#include "haupt_form_stummel.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/os/paths.h"
#include "platform/ui/check_box.h"
#include "platform/ui/colors.h"
#include "platform/ui/command_button.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/msg_box.h"
#include "platform/ui/text_box.h"
#include "steuerelement.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

using namespace framework::dialog;
using dialogtest::Attrappe;
using framework::dialog::rehabilitation::AnhangVerwaltung;
using framework::dialog::rehabilitation::frmPDFViewer;
using platform::automation::Args;
using platform::automation::SafeArray;
using platform::automation::Variant;

// A main form reduced to what the attachment code asks of it: a window, a menu with known object
// names, a prefix for file names and the permission to delete. The menu starts as an unfilled form
// has it, with one disabled entry, and the tests watch the attachment code change it.
class RehaForm final : public platform::ui::Form, public dialogtest::HauptFormStummel, public AnhangVerwaltung
{
public:
    RehaForm()
    {
        setObjectName(QStringLiteral("frmDialog"));
        setWindowTitle(QStringLiteral("Quarzel01 im Tessaro Server "));
        menü = menuBar()->addMenu(QStringLiteral("Anhänge"));
        menü->setObjectName(QStringLiteral("mnuAnhänge"));
        // Hidden at first, so that a visible menu in a test can be put down to the filling.
        menü->menuAction()->setVisible(false);
        auto* erster = menü->addAction(QStringLiteral("Anhang 1"));
        // Object names count from 0 while the visible texts count from 1: "mnuAnhang_0" carries
        // "Anhang 1". Just this one exists at the start; the tests expect "mnuAnhang_1" and the
        // following to be there once more attachments are filled in.
        erster->setObjectName(QStringLiteral("mnuAnhang_0"));
        erster->setEnabled(false);
        menü->addSeparator();
        auto* ausgabe = menü->addAction(QStringLiteral("Ausgabe/Anzeige"));
        ausgabe->setObjectName(QStringLiteral("mnuAnhangAusgabe"));
    }
    QWidget* fenster() override { return this; }
    QString AnhangDateiNamePräfix() const override { return präfix; }
    // Read through the field, so a test can forbid deletion by setting it before it opens the
    // viewer.
    bool AnhangLöschenErlaubt() const override { return !gesperrt; }

    // Takes the menu's index from 0, so the third attachment is eintrag(2). The result is null as
    // long as no entry of that name exists, hence the ASSERT_NE before its first use.
    QAction* eintrag(int i) const { return findChild<QAction*>(QStringLiteral("mnuAnhang_") + QString::number(i)); }
    QString ausgabe() const { return findChild<QAction*>(QStringLiteral("mnuAnhangAusgabe"))->text(); }

    QMenu* menü;
    // The "ü" is there on purpose: names handed to the output are expected with "ue" in its place.
    QString präfix = QStringLiteral("4711 - Muster, Max - Kostenübernahme (17)");
    bool gesperrt = false;

protected:
    QWidget* anhangFenster() override { return this; }
};

// Builds a received segment of seven elements, index 0 to 6. The first two are the same in each
// segment; type, size, medical flag, content and name follow from index 2. The size is a text of
// its own and is not computed from the content, so a test can make the two disagree.
Variant dkx(const QString& typ, const QString& größe, const QString& med, const QString& inhalt, const QString& name)
{
    return Variant(SafeArray::of(
        {Variant("4DKX"), Variant("DKX"), Variant(typ), Variant(größe), Variant(med), Variant(inhalt), Variant(name)}));
}

// Counts a megabyte as 1,000,000 bytes and formats with the default locale, so the expectations
// hold whatever decimal sign the machine uses. The small test sizes round to zero: 28 bytes give
// 0.0 with one digit and 0.000 with three.
QString mb(double bytes, int stellen)
{
    return QLocale().toString(bytes / 1000000.0, 'f', stellen);
}

// Finds the open viewer by its type in the list of forms and returns null when there is none. The
// tests ask again after each click that may close it, because a pointer kept from before could be
// stale.
frmPDFViewer* viewer()
{
    for (platform::ui::Form* f : platform::ui::Forms())
        if (auto* v = qobject_cast<frmPDFViewer*>(f))
            return v;
    return nullptr;
}

// Each test gets a fresh main form, recorded message boxes and a session double that keeps the
// lists sent to the output. Much of what the tests touch is static or global, so TearDown has to
// undo it for the next one.
class RehaAnhänge : public ::testing::Test
{
protected:
    void SetUp() override
    {
        kalVORITesVorgabe::HauptFormSetzen(&form);
        // The handler reads the answer when a box comes up, so a test can switch from No to Yes
        // between two clicks. It also keeps any box from waiting for a user.
        vorigeBoxen = platform::ui::setBoxHandler([this](const platform::ui::BoxRequest& box) {
            meldungen << box.prompt;
            return platform::ui::BoxAnswer {antwort, {}};
        });
        sitzung = std::make_shared<Attrappe>(QStringLiteral("LocalSession"));
        // The second argument of the output call is the document list; it is stored whole, so that
        // tests can look at its head as well as its entries.
        sitzung->wenn(QStringLiteral("DokumentAusgabe"), [this](Args& a) {
            listen.push_back(a.positional[1]);
            return Variant();
        });
        kalVORITesDialog::Sitzung = sitzung;
    }
    void TearDown() override
    {
        // Some tests end with the viewer still open. It is unloaded first, while the main form and
        // the session it was opened with still exist.
        if (frmPDFViewer* v = viewer())
            platform::ui::Unload(v);
        // A static switch: left on, it would make the next test's attachments vanish.
        frmPDFViewer::AnhängeUnterdrücken = false;
        // The installed handler captures this fixture, so the former one must be back before the
        // fixture is destroyed.
        platform::ui::setBoxHandler(vorigeBoxen);
        kalVORITesVorgabe::SteuerungZurücksetzen();
        kalVORITesDialog::ZustandZurücksetzen();
    }
    // Three attachments that differ where the naming rules branch: a medical PDF with a folder in
    // its name, a text with a small "j" as its flag, and a PDF without any name. The declared
    // sizes 13, 6 and 9 match the contents and add up to 28.
    void dreiFüllen()
    {
        frmPDFViewer::AnhängeFüllen(
            form.AnhängeFeld(), dkx("pdf", "13", "J", "%PDF-1.4 eins", "C:\\Befunde\\Befund.pdf"));
        frmPDFViewer::AnhängeFüllen(form.AnhängeFeld(), dkx("TXT", "6", "j", "Brief.", "Arztbrief.txt"));
        frmPDFViewer::AnhängeFüllen(form.AnhängeFeld(), dkx("PDF", "9", "N", "%pdf drei", ""));
    }
    // Element 0 of a list is its head with the window title, so the documents start at 1. Within a
    // document, element 1 is the file name. The names come in the order of the output calls.
    QStringList ausgabeNamen() const
    {
        QStringList namen;
        for (const Variant& liste : listen)
            for (qint32 i = 1; i <= liste.asArray().upperBound(); ++i)
                namen << liste.asArray().at(i).asArray().at(1).asString();
        return namen;
    }

    RehaForm form;
    platform::ui::BoxHandler vorigeBoxen;
    std::shared_ptr<Attrappe> sitzung;
    QStringList meldungen;
    int antwort = platform::ui::MsgBoxResult::Yes;
    std::vector<Variant> listen;
};

TEST_F(RehaAnhänge, DreiSegmenteGebenDreiEinträge)
{
    dreiFüllen();
    // A reference to the form's own field, read after the filling. Element 0 holds the sum of the
    // sizes, so the upper bound equals the number of attachments.
    const Variant& a = form.AnhängeFeld();
    EXPECT_TRUE(form.menü->menuAction()->isVisible());
    EXPECT_EQ(a.asArray().upperBound(), 3);
    EXPECT_EQ(platform::automation::toLongLong(a.asArray().at(0)), 28);
    // Entry: [Null, type, size, flag, content, name], the segment's elements 2 to 6.
    EXPECT_TRUE(a.asArray().at(2).asArray().at(0).isNull());
    EXPECT_EQ(a.asArray().at(2).asArray().at(5).asString(), QStringLiteral("Arztbrief.txt"));
    EXPECT_EQ(form.menü->title(), QStringLiteral("Anhänge/3/") + mb(28, 1) + QStringLiteral("MB"));
    EXPECT_EQ(form.ausgabe(), QStringLiteral("Ausgabe/Anzeige - ") + mb(28, 3) + QStringLiteral(" MB"));
    // Row one loses its folder "C:\Befunde\". Row two counts as medical despite the small "j", and
    // gets the warning because its content does not begin like a PDF. Row three has no name and is
    // called "Anhang.pdf".
    const QStringList erwartet {QStringLiteral("(01-03) - Anhang (med.) - Befund.pdf - ") + mb(13, 3) + " MB",
        QStringLiteral("(02-03) - Anhang (med.) - Arztbrief.txt - WARNUNG.txt - ") + mb(6, 3) + " MB",
        QStringLiteral("(03-03) - Anhang.pdf - ") + mb(9, 3) + " MB"};
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(form.eintrag(i), nullptr) << i;
        EXPECT_TRUE(form.eintrag(i)->isEnabled());
        EXPECT_EQ(form.eintrag(i)->text(), erwartet[i]);
    }
    // Attachment numbers run from 1, so with three of them both 0 and 4 lie outside. The result is
    // a readable text with the wrong number in it, not an error.
    EXPECT_EQ(frmPDFViewer::AnhangName(0, a), QStringLiteral("(00-03) - Anhang Falscher Index"));
    EXPECT_EQ(frmPDFViewer::AnhangName(4, a), QStringLiteral("(04-03) - Anhang Falscher Index"));
}

TEST_F(RehaAnhänge, UnterdrücktNimmtNichtsAuf)
{
    // Must be set before the filling, which is where attachments are turned away.
    frmPDFViewer::AnhängeUnterdrücken = true;
    dreiFüllen();
    // An upper bound of 0 means that just the element for the sum is left, so there are no
    // attachments.
    EXPECT_EQ(form.Anhänge().asArray().upperBound(), 0);
    EXPECT_FALSE(form.menü->menuAction()->isVisible());
}

TEST_F(RehaAnhänge, LöschenNummeriertUm)
{
    dreiFüllen();
    // The argument is an attachment number from 1, not a menu index. Number 2 with its 6 bytes
    // goes, the sum falls from 28 to 22, and the former third attachment moves up to place 2 and
    // is renamed "(02-02)".
    form.AnhangLöschen(2);
    const Variant a = form.Anhänge();
    EXPECT_EQ(a.asArray().upperBound(), 2);
    EXPECT_EQ(platform::automation::toLongLong(a.asArray().at(0)), 22);
    EXPECT_TRUE(form.eintrag(0)->text().startsWith(QStringLiteral("(01-01) - Anhang (med.) - Befund.pdf")));
    EXPECT_TRUE(form.eintrag(1)->text().startsWith(QStringLiteral("(02-02) - Anhang.pdf")));
    // The surplus menu entry is not removed: it stays findable, is disabled and gets its plain
    // text back.
    EXPECT_FALSE(form.eintrag(2)->isEnabled());
    EXPECT_EQ(form.eintrag(2)->text(), QStringLiteral("Anhang 3"));
    EXPECT_EQ(form.menü->title(), QStringLiteral("Anhänge/2/") + mb(22, 1) + QStringLiteral("MB"));
    // Initialisation empties the array and the menu.
    form.AnhängeZurücksetzen();
    EXPECT_EQ(form.Anhänge().asArray().upperBound(), 0);
    // The number of the current attachment is 0 after the reset, which no attachment can have.
    EXPECT_EQ(form.Anhang(), 0);
    EXPECT_FALSE(form.menü->menuAction()->isVisible());
    EXPECT_FALSE(form.eintrag(0)->isEnabled());
}

TEST_F(RehaAnhänge, ViewerZeigtAnhangUndGibtAus)
{
    dreiFüllen();
    // The click takes the menu index from 0 and the viewer counts from 1, so index 0 opens
    // "(01-03)".
    form.mnuAnhang_Click(0);
    frmPDFViewer* v = viewer();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Caption(), QStringLiteral("(01-03) - Anhang (med.) - Befund.pdf"));
    EXPECT_EQ(v->txtDateiArt()->Text(), QStringLiteral("pdf"));
    // The size is padded to four digits and grouped: 13 becomes "0.013" with a German separator.
    // It is put together from the locale's own separator so that the test does not depend on the
    // machine.
    EXPECT_EQ(v->txtDateiGröße()->Text(), QStringLiteral("0") + QLocale().groupSeparator() + QStringLiteral("013"));
    // The plain colour stands for agreement: 13 bytes were declared and the content has 13
    // characters. A mismatch is tested further down with another colour.
    EXPECT_EQ(platform::ui::BackColor(v->txtDateiGröße()), platform::ui::SystemColor::ButtonFace);
    EXPECT_EQ(v->chkMedizinischeDaten()->Value(), 1);
    EXPECT_EQ(v->txtPfad()->Text(), QStringLiteral("C:\\Befunde\\Befund.pdf"));
    EXPECT_TRUE(v->cmdAnhangLöschen()->isEnabled());
    // This click closes the viewer as well, so v must not be used after it; the last check looks
    // the viewer up anew.
    v->cmdAnhangAnzeigen()->click();
    ASSERT_EQ(listen.size(), 1u);
    const SafeArray& liste = listen[0].asArray();
    EXPECT_EQ(liste.upperBound(), 1);
    // The head of the list carries the main form's title exactly as set, trailing blank included.
    EXPECT_EQ(liste.at(0).asArray().at(0).asString(), QStringLiteral("Quarzel01 im Tessaro Server "));
    EXPECT_TRUE(liste.at(1).asArray().at(0).isMissing());
    // The name joins the form's prefix and the viewer's caption. "Kostenübernahme" turns into
    // "Kostenuebernahme", and no second ".pdf" is added to a name that already ends so.
    EXPECT_EQ(liste.at(1).asArray().at(1).asString(),
        QStringLiteral("4711 - Muster, Max - Kostenuebernahme (17) (01-03) - Anhang (med.) - Befund.pdf"));
    EXPECT_EQ(viewer(), nullptr);
}

TEST_F(RehaAnhänge, KleinesJUndFalscheGrößeImViewer)
{
    dreiFüllen();
    // Set before the viewer opens, so that its delete button comes up disabled.
    form.gesperrt = true;
    form.mnuAnhang_Click(1);
    frmPDFViewer* v = viewer();
    ASSERT_NE(v, nullptr);
    // " (med.)" in the caption, but the check box only for an exact "J".
    EXPECT_TRUE(v->Caption().contains(QStringLiteral(" (med.)")));
    EXPECT_EQ(v->chkMedizinischeDaten()->Value(), 0);
    EXPECT_FALSE(v->cmdAnhangLöschen()->isEnabled());
    // Choosing another item reloads the viewer for it.
    frmPDFViewer::AnhängeFüllen(form.AnhängeFeld(), dkx("pdf", "100", "N", "%PDF kurz", "kurz.pdf"));
    // Index 3 is the attachment just added. It declares 100 bytes, but its content "%PDF kurz" has
    // 9, so the size field shows both numbers, declared first, and changes its colour.
    form.mnuAnhang_Click(3);
    v = viewer();
    EXPECT_EQ(v->AngezeigterAnhang(), 4);
    const QString g = QLocale().groupSeparator();
    EXPECT_EQ(
        v->txtDateiGröße()->Text(), QStringLiteral("0") + g + QStringLiteral("100 / 0") + g + QStringLiteral("009"));
    EXPECT_EQ(platform::ui::BackColor(v->txtDateiGröße()), 0xC0FFFF);
}

TEST_F(RehaAnhänge, AusgabeNachInhaltNichtNachEmpfangenemTyp)
{
    // Type and content are crossed here: a PDF received as "exe", a script received as "sh" and a
    // plain PDF. The output must go by how the content begins.
    frmPDFViewer::AnhängeFüllen(form.AnhängeFeld(), dkx("exe", "9", "N", "%PDF echt", "x.exe"));
    frmPDFViewer::AnhängeFüllen(form.AnhängeFeld(), dkx("sh", "5", "N", "rm -r", "y.sh"));
    frmPDFViewer::AnhängeFüllen(form.AnhängeFeld(), dkx("pdf", "9", "N", "%PDF echt", "z.pdf"));
    // The expected names start with "Ae__": the umlaut is spelled out and the other two signs
    // become one underscore each.
    form.präfix = QStringLiteral("Ä#&");
    // This call puts out all three attachments in a single list, while the viewer's button below
    // sends just the second. That makes four names, with the script's name listed twice.
    form.mnuAnhangAusgabe_Click();
    form.mnuAnhang_Click(1);
    viewer()->cmdAnhangAnzeigen()->click();
    // "x.exe" gains ".pdf" because its content begins with "%PDF". "y.sh" gains a warning and
    // ".NoPDF.txt", so its last extension is that of a text. "z.pdf" already fits and stays as it
    // is.
    EXPECT_EQ(ausgabeNamen(),
        (QStringList {QStringLiteral("Ae__ (01-03) - Anhang - x.exe.pdf"),
            QStringLiteral("Ae__ (02-03) - Anhang - y.sh - WARNUNG.txt.NoPDF.txt"),
            QStringLiteral("Ae__ (03-03) - Anhang - z.pdf"),
            QStringLiteral("Ae__ (02-03) - Anhang - y.sh - WARNUNG.txt.NoPDF.txt")}));
    // The beginning is compared without regard to case, and a PDF gives an empty suffix.
    EXPECT_EQ(frmPDFViewer::NichtPDFEndung(QStringLiteral("%pdf")), QString());
    EXPECT_EQ(frmPDFViewer::NichtPDFEndung(QStringLiteral("<xml")), QStringLiteral(".NoPDF.txt"));
    // Without any attachment.
    form.AnhängeZurücksetzen();
    form.mnuAnhangAusgabe_Click();
    EXPECT_EQ(meldungen.last(), QStringLiteral("Kein Anhang vorhanden"));
}

TEST_F(RehaAnhänge, LöschenImViewerFragt)
{
    dreiFüllen();
    form.mnuAnhang_Click(2);
    // The answer must be chosen before the click, since the box is answered while the click is
    // running. After No, all three attachments remain and the viewer stays open, as the second
    // click relies on it.
    antwort = platform::ui::MsgBoxResult::No;
    viewer()->cmdAnhangLöschen()->click();
    EXPECT_EQ(form.Anhänge().asArray().upperBound(), 3);
    EXPECT_EQ(meldungen.last(), QStringLiteral("Sind Sie sicher, dass der (03-03) - Anhang.pdf gelöscht werden soll?"));
    antwort = platform::ui::MsgBoxResult::Yes;
    viewer()->cmdAnhangLöschen()->click();
    EXPECT_EQ(form.Anhänge().asArray().upperBound(), 2);
    // After the confirmed deletion the viewer closes, because the attachment it showed is gone.
    EXPECT_EQ(viewer(), nullptr);
}

TEST_F(RehaAnhänge, DateiAnhängenMitDoppelFrage)
{
    QTemporaryDir ordner;
    QFile f(ordner.filePath(QStringLiteral("Befund.PDF")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Eleven bytes, the last one 0xE4. The check below expects "ä" for it, so the content is taken
    // over with one character per byte; read as UTF-8, that single byte would be invalid.
    f.write("%PDF brief\xe4");
    // Closed before the file is attached, so that the buffered bytes are on disk when it is read.
    f.close();
    // The 1 marks the document as medical: the entry gets "J" and no question about it is needed.
    frmPDFViewer::OLEDragDrop({f.fileName()}, form.AnhängeFeld(), Variant(1));
    const Variant a = form.Anhänge();
    ASSERT_EQ(a.asArray().upperBound(), 1);
    const SafeArray& eintrag = a.asArray().at(1).asArray();
    EXPECT_EQ(eintrag.at(1).asString(), QStringLiteral("PDF"));
    EXPECT_EQ(platform::automation::toLongLong(eintrag.at(2)), 11);
    EXPECT_EQ(eintrag.at(3).asString(), QStringLiteral("J"));
    EXPECT_EQ(eintrag.at(4).asString(), QStringLiteral("%PDF brief\u00e4"));
    // The name is stored as the full path in the form the programs use; the menu text shows the
    // file name alone, and there with a small ".pdf".
    EXPECT_EQ(eintrag.at(5).asString(), platform::os::programPath(QFileInfo(f.fileName()).absoluteFilePath()));
    EXPECT_EQ(platform::automation::toLongLong(a.asArray().at(0)), 11);
    EXPECT_EQ(meldungen.last(),
        QStringLiteral("Datei \"Befund.PDF\" als medizinisches Dokument\r\nin den Anhang übernommen!"));
    EXPECT_TRUE(form.eintrag(0)->text().startsWith(QStringLiteral("(01-01) - Anhang (med.) - Befund.pdf")));
    // The same content again: Yes stops, No adds it all the same.
    antwort = platform::ui::MsgBoxResult::Yes;
    // The same file again: the question is answered with Yes, which means stop, so the count stays
    // at 1.
    frmPDFViewer::AnhangAnhängen(f.fileName(), form.AnhängeFeld(), Variant(0));
    EXPECT_EQ(form.Anhänge().asArray().upperBound(), 1);
    EXPECT_EQ(meldungen.last(),
        QStringLiteral("Datei \"Befund.PDF\" bereits als medizinisches Dokument im Anhang vorhanden!\r\n\r\n"
                       "Soll das Speichern des Dokumentes abgebrochen werden?"));
    antwort = platform::ui::MsgBoxResult::No;
    // With No the saving goes on. The copy becomes a second entry with the flag "N", and the sum
    // rises from 11 to 22.
    form.AnhangAnhängenAufrufen(f.fileName());
    EXPECT_EQ(form.Anhänge().asArray().upperBound(), 2);
    EXPECT_EQ(form.Anhänge().asArray().at(2).asArray().at(3).asString(), QStringLiteral("N"));
    EXPECT_EQ(platform::automation::toLongLong(form.Anhänge().asArray().at(0)), 22);
    EXPECT_EQ(meldungen.last(),
        QStringLiteral("Datei \"Befund.PDF\" als nicht medizinisches Dokument\r\nin den Anhang übernommen!"));
    EXPECT_EQ(form.menü->title(), QStringLiteral("Anhänge/2/") + mb(22, 1) + QStringLiteral("MB"));
    // A missing file adds nothing and asks nothing.
    const qsizetype vorher = meldungen.size();
    // The number of messages was noted just before, so an unchanged number proves that the missing
    // file was passed over silently.
    frmPDFViewer::AnhangAnhängen(ordner.filePath(QStringLiteral("fehlt.pdf")), form.AnhängeFeld());
    EXPECT_EQ(form.Anhänge().asArray().upperBound(), 2);
    EXPECT_EQ(meldungen.size(), vorher);
}

} // namespace
