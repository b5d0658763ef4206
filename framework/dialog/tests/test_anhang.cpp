// SPDX-License-Identifier: GPL-3.0-or-later
#include "anhang_form.h"
#include "attrappe.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/frm_pdf_viewer.h"
#include "framework/dialog/objekt_steuerung.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/msg_box.h"
#include "platform/ui/text_box.h"
#include "steuerelement.h"

#include <QFile>
#include <QLocale>
#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

using namespace framework::dialog;
using dialogtest::AnhangForm;
using dialogtest::Attrappe;
using platform::automation::Args;
using platform::automation::SafeArray;
using platform::automation::Variant;

// Builds a segment as AnhängeFüllen takes it. The stored attachment is laid out differently: its
// content is at index 2 and its file type at 4, against 3 and 5 here.
Variant abu(const QString& id, const QString& inhalt, const QString& inhaltsTyp, const QString& dateiTyp)
{
    return Variant(SafeArray::of(
        {Variant::null(), Variant("ABU"), Variant(id), Variant(inhalt), Variant(inhaltsTyp), Variant(dateiTyp)}));
}

// steuerelement throws on a missing control, so the pointer is not null when it is used.
QString text(QObject* form, const char* name)
{
    return dialogtest::steuerelement<platform::ui::TextBox>(form, name)->Text();
}

// Counts a megabyte as 1,000,000 bytes and formats with the default locale, so the expected texts
// hold under either decimal separator.
QString mb(double wert, int stellen)
{
    return QLocale().toString(wert / 1000000.0, 'f', stellen);
}

// Each test gets a registered main form, a viewer, recorded message boxes and a session that
// records document outputs instead of running them.
class Anhänge : public ::testing::Test
{
protected:
    void SetUp() override
    {
        kalVORITesVorgabe::HauptFormSetzen(&form);
        // The handler reads `antwort` when a box appears, so a test can change the answer between
        // two clicks.
        vorigeBoxen = platform::ui::setBoxHandler([this](const platform::ui::BoxRequest& box) {
            meldungen << box.prompt;
            return platform::ui::BoxAnswer {antwort, {}};
        });
        // Held by a QPointer, which turns null if the viewer is destroyed during a test; the
        // delete in TearDown is then harmless.
        viewer = new frmPDFViewer;
        sitzung = std::make_shared<Attrappe>(QStringLiteral("LocalSession"));
        // Type and values are stored by the same call, so ausgaben[i] and listen[i] belong
        // together.
        sitzung->wenn(QStringLiteral("DokumentAusgabe"), [this](Args& a) {
            ausgaben << a.positional[0].asString();
            listen.push_back(a.positional[1]);
            return Variant();
        });
        kalVORITesDialog::Sitzung = sitzung;
    }
    void TearDown() override
    {
        delete viewer.data();
        // The test's handler captures this fixture and must not stay installed once the fixture is
        // gone.
        platform::ui::setBoxHandler(vorigeBoxen);
        kalVORITesVorgabe::SteuerungZurücksetzen();
        kalVORITesDialog::ZustandZurücksetzen();
    }
    // Three cases in one set: a PDF with a full path, a non-PDF without an extension, and a PDF
    // without a name. The contents are 13, 6 and 9 characters long.
    void dreiFüllen()
    {
        viewer->AnhängeFüllen(form.anhänge, abu("C:\\a\\Befund.pdf", "%PDF-1.4 eins", "01", "PDF"));
        viewer->AnhängeFüllen(form.anhänge, abu("Pflegebericht", "<xml/>", "02", "XML"));
        viewer->AnhängeFüllen(form.anhänge, abu("", "%pdf drei", "03", "PDF"));
    }

    AnhangForm form;
    QPointer<frmPDFViewer> viewer;
    platform::ui::BoxHandler vorigeBoxen;
    std::shared_ptr<Attrappe> sitzung;
    QStringList meldungen;
    int antwort = platform::ui::MsgBoxResult::Yes;
    QStringList ausgaben;
    std::vector<Variant> listen;
};

TEST_F(Anhänge, DreiSegmenteGebenDreiEinträge)
{
    dreiFüllen();
    EXPECT_TRUE(form.menü->menuAction()->isVisible());
    const qint32 summe = 13 + 6 + 9;
    // Element 0 holds the total size, 28 here, and the attachments start at 1, so the upper bound
    // is also their count.
    EXPECT_EQ(form.anhänge.asArray().at(0).asLong(), summe);
    EXPECT_EQ(form.anhänge.asArray().upperBound(), 3);
    EXPECT_EQ(form.menü->title(), QStringLiteral("Anhänge (3) (") + mb(summe, 1) + QStringLiteral(" MB)"));
    EXPECT_EQ(form.findChild<QAction*>(QStringLiteral("mnuAnhangAusgabe"))->text(),
        QStringLiteral("Ausgabe/Anzeige   (") + mb(summe, 3) + QStringLiteral(" MB)"));
    // Menu entries count from 0 and attachments from 1: entry 0 shows attachment 1. The ASSERT
    // stops the test before a missing entry is dereferenced.
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(form.eintrag(i), nullptr) << i;
        EXPECT_TRUE(form.eintrag(i)->isEnabled());
    }
    // The folder is cut off the stored path. The two bracketed numbers are the attachment's place
    // and the count.
    EXPECT_EQ(form.eintrag(0)->text(),
        QStringLiteral("(01) (03) - Anhang - Befund.pdf   (") + mb(13, 3) + QStringLiteral(" MB)"));
    // The name had no extension, so the file type supplies ".xml"; the warning ending marks
    // content that is not a PDF.
    EXPECT_EQ(form.eintrag(1)->text(),
        QStringLiteral("(02) (03) - Anhang - Pflegebericht.xml - WARNUNG.txt   (") + mb(6, 3) + QStringLiteral(" MB)"));
    // A content starting with "%pdf" in lower case counts as PDF.
    EXPECT_EQ(frmPDFViewer::AnhangName(3, form.anhänge), QStringLiteral("(03) (03) - Anhang.pdf"));
    // An index past the end gives a text naming the wrong index, not an error.
    EXPECT_EQ(frmPDFViewer::AnhangName(4, form.anhänge), QStringLiteral("(04) (03) - Anhang Falscher Index"));
    // The entries keep their order in the menu, before the output entry.
    const QList<QAction*> aktionen = form.menü->actions();
    EXPECT_LT(aktionen.indexOf(form.eintrag(2)),
        aktionen.indexOf(form.findChild<QAction*>(QStringLiteral("mnuAnhangAusgabe"))));
    EXPECT_EQ(aktionen.indexOf(form.eintrag(1)) + 1, aktionen.indexOf(form.eintrag(2)));
}

TEST_F(Anhänge, LöschenNummeriertUm)
{
    dreiFüllen();
    const Variant neu = viewer->AnhangLöschenAusführen(2, form.anhänge);
    EXPECT_EQ(neu.asArray().upperBound(), 2);
    // The total is recomputed without the deleted 6 characters: 13 + 9 = 22.
    EXPECT_EQ(neu.asArray().at(0).asLong(), 13 + 9);
    // The former third attachment has moved up to place 2.
    EXPECT_EQ(neu.asArray().at(2).asArray().at(2).asString(), QStringLiteral("%pdf drei"));
    // The menu entry left over is disabled and falls back to its neutral text, while entry 1 now
    // describes the moved attachment with the new count, "(02) (02)".
    EXPECT_FALSE(form.eintrag(2)->isEnabled());
    EXPECT_EQ(form.eintrag(2)->text(), QStringLiteral("Anhang 3"));
    EXPECT_TRUE(form.eintrag(1)->isEnabled());
    EXPECT_EQ(
        form.eintrag(1)->text(), QStringLiteral("(02) (02) - Anhang.pdf   (") + mb(9, 3) + QStringLiteral(" MB)"));
    EXPECT_TRUE(form.menü->title().startsWith(QStringLiteral("Anhänge (2)")));
    // The last one gone: the menu stays visible with no entries enabled.
    const Variant leer = viewer->AnhangLöschenAusführen(1, viewer->AnhangLöschenAusführen(1, neu));
    // Place 1 was deleted twice because the second attachment moves there after the first
    // deletion. What remains is element 0 alone.
    EXPECT_EQ(leer.asArray().upperBound(), 0);
    EXPECT_TRUE(form.menü->menuAction()->isVisible());
    EXPECT_FALSE(form.eintrag(0)->isEnabled());
}

TEST_F(Anhänge, ViewerZeigtAnhangUndGibtAus)
{
    dreiFüllen();
    // The viewer takes the attachment to show from the main form, so this has to be set before
    // Show().
    form.anhang = 1;
    form.präfix = QStringLiteral("Präfix");
    viewer->Show();
    EXPECT_EQ(viewer->Caption(), QStringLiteral("(01) (03) - Anhang - Befund.pdf"));
    EXPECT_EQ(text(viewer, "txtDateiArt"), QStringLiteral("PDF"));
    EXPECT_EQ(text(viewer, "txtDateiGröße"), QStringLiteral("13"));
    // The content-type key is not in the key directory.
    EXPECT_EQ(dialogtest::steuerelement<platform::ui::ComboBox>(viewer, "cmbABU_0")->Text(),
        QStringLiteral("01; <nicht im Schlüsselverzeichnis enthalten>"));
    dialogtest::steuerelement<platform::ui::CommandButton>(viewer, "cmdAnhangAnzeigen")->click();
    ASSERT_EQ(ausgaben, QStringList {QStringLiteral("DateiausgabeSet")});
    // Element 0 of the output list is a head; each attachment follows as {missing, file name,
    // content}.
    const SafeArray& liste = listen[0].asArray();
    EXPECT_EQ(liste.at(0).asArray().at(0).asString(), QStringLiteral("Pflege 105"));
    EXPECT_TRUE(liste.at(1).asArray().at(0).isMissing());
    // The prefix goes into the file name with its umlaut written out: "Präfix" becomes "Praefix".
    EXPECT_EQ(liste.at(1).asArray().at(1).asString(), QStringLiteral("Praefix (01) (03) - Anhang - Befund.pdf"));
    EXPECT_EQ(liste.at(1).asArray().at(2).asString(), QStringLiteral("%PDF-1.4 eins"));
    // Covers both ways of closing: a destroyed viewer leaves the QPointer null, a hidden one is no
    // longer visible.
    EXPECT_FALSE(viewer && viewer->isVisible());
}

TEST_F(Anhänge, LöschenFragtUndRuftHauptform)
{
    dreiFüllen();
    form.anhang = 2;
    viewer->Show();
    EXPECT_EQ(text(viewer, "txtDateiArt"), QStringLiteral("XML"));
    // After No the main form must not be asked to delete anything, and the viewer has to stay
    // usable for the second click.
    antwort = platform::ui::MsgBoxResult::No;
    dialogtest::steuerelement<platform::ui::CommandButton>(viewer, "cmdAnhangLöschen")->click();
    EXPECT_TRUE(form.gelöscht.isEmpty());
    antwort = platform::ui::MsgBoxResult::Yes;
    dialogtest::steuerelement<platform::ui::CommandButton>(viewer, "cmdAnhangLöschen")->click();
    // Exactly one call with attachment number 2, so the refused attempt left no trace.
    EXPECT_EQ(form.gelöscht, QList<qint32> {2});
    EXPECT_EQ(meldungen.last(),
        QStringLiteral(
            "Sind Sie sicher, dass der (02) (03) - Anhang - Pflegebericht.xml - WARNUNG.txt gelöscht werden soll?"));
}

TEST_F(Anhänge, AlleAusgeben)
{
    // An array with nothing but element 0 counts as no attachments: a message appears and no
    // output starts, which the size check further down confirms.
    viewer->AnhängeAusgeben(Variant(SafeArray::of({Variant(0)})));
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Kein Anhang vorhanden")});
    dreiFüllen();
    // Characters unwelcome in a file name are replaced by underscores, so "P#1&2" comes out as
    // "P_1_2".
    form.präfix = QStringLiteral("P#1&2");
    viewer->AnhängeAusgeben(form.anhänge);
    ASSERT_EQ(listen.size(), 1u);
    // All attachments go out in a single call, as one list with the head and three entries.
    EXPECT_EQ(listen[0].asArray().upperBound(), 3);
    // Content that is not a PDF gets a further ".NoPDF.txt" on output, on top of the warning in
    // its display name.
    EXPECT_EQ(listen[0].asArray().at(2).asArray().at(1).asString(),
        QStringLiteral("P_1_2 (02) (03) - Anhang - Pflegebericht.xml - WARNUNG.txt.NoPDF.txt"));
    EXPECT_EQ(listen[0].asArray().at(3).asArray().at(1).asString(), QStringLiteral("P_1_2 (03) (03) - Anhang.pdf"));
}

TEST_F(Anhänge, DerInhaltNichtDerGespeicherteTypBenenntDieAusgabe)
{
    // "x.exe" with the stored type "EXE": a PDF inside goes out as ".pdf", a text as ".NoPDF.txt".
    viewer->AnhängeFüllen(form.anhänge, abu("C:\\temp\\x.exe", "%PDF-1.7 echt", "01", "EXE"));
    // Same name and stored type as the attachment before it; only the content differs, so any
    // difference in the output names comes from the content.
    viewer->AnhängeFüllen(form.anhänge, abu("x.exe", "MZ kein PDF", "01", "EXE"));
    for (qint32 k = 1; k <= 2; ++k) {
        form.anhang = k;
        viewer = new frmPDFViewer;
        viewer->Show();
        dialogtest::steuerelement<platform::ui::CommandButton>(viewer, "cmdAnhangAnzeigen")->click();
    }
    viewer->AnhängeAusgeben(form.anhänge);
    // Two single outputs from the loop plus one output of all attachments, which together carry
    // four names.
    ASSERT_EQ(listen.size(), 3u);
    QStringList namen;
    for (const Variant& liste : listen)
        for (qint32 i = 1; i <= liste.asArray().upperBound(); ++i)
            namen << liste.asArray().at(i).asArray().at(1).asString();
    // No prefix is set in this test, so the names begin with the separating blank. Joining them
    // shows a mismatch as one readable text.
    EXPECT_EQ(namen.join(QLatin1Char('|')).toStdString(),
        (QStringList {QStringLiteral(" (01) (02) - Anhang - x.exe.pdf"),
             QStringLiteral(" () (02) (02) - Anhang - x.exe - WARNUNG.txt.NoPDF.txt"),
             QStringLiteral(" (01) (02) - Anhang - x.exe.pdf"),
             QStringLiteral(" (02) (02) - Anhang - x.exe - WARNUNG.txt.NoPDF.txt")})
            .join(QLatin1Char('|'))
            .toStdString());
    for (const QString& name : namen)
        EXPECT_TRUE(name.endsWith(QLatin1String(".pdf")) || name.endsWith(QLatin1String(".NoPDF.txt")))
            << name.toStdString();
}

TEST_F(Anhänge, DateiAnhängenFragtBeiGleichemInhalt)
{
    QTemporaryDir ordner;
    QFile f(ordner.filePath(QStringLiteral("brief.pdf")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF brief");
    // Closing writes the buffered bytes to disk, so the viewer reads the complete file.
    f.close();
    // A drop passes a list of paths and ends in the same attachment array that AnhangAnhängen
    // fills directly below.
    viewer->OLEDragDrop({f.fileName()}, form.anhänge);
    EXPECT_EQ(form.anhänge.asArray().upperBound(), 1);
    EXPECT_EQ(form.anhänge.asArray().at(1).asArray().at(4).asString(), QStringLiteral("PDF"));
    EXPECT_EQ(meldungen.last(), QStringLiteral("Datei \"brief.pdf\" als Anhang übernommen!"));
    antwort = platform::ui::MsgBoxResult::Yes; // cancel the second copy
    viewer->AnhangAnhängen(f.fileName(), form.anhänge);
    EXPECT_EQ(form.anhänge.asArray().upperBound(), 1);
    EXPECT_TRUE(
        meldungen.last().startsWith(QStringLiteral("Datei \"brief.pdf\" bereits als Anhang vorhanden!\r\n\r\n")));
    // A file that does not exist leaves the attachments unchanged and lets no error escape to the
    // caller.
    viewer->AnhangAnhängen(ordner.filePath(QStringLiteral("fehlt.pdf")), form.anhänge);
    EXPECT_EQ(form.anhänge.asArray().upperBound(), 1);
}

} // namespace
