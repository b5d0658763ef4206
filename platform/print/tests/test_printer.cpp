// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/automation/automation_error.h"
#include "platform/print/painter_surface.h"
#include "platform/print/printers.h"
#include "platform/print/recording_surface.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform::print;

namespace
{

/// The number of pages of a PDF file, counted by its page objects.
int pdfSeiten(const QString& pfad)
{
    QFile f(pfad);
    // -1 keeps an unreadable file apart from a readable one without pages, which gives 0.
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // Latin-1 turns every byte into one character, so the binary streams of the file cannot upset
    // the decoding.
    const QString inhalt = QString::fromLatin1(f.readAll());
    // The lookahead refuses a following "s" or word character: "/Type /Page" counts, the page
    // tree's "/Type /Pages" does not.
    return int(inhalt.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![s\\w])"))));
}

// Gives each test a fresh source with two recorded queues, "Laser" being the default, so that
// calls can be read back and no real printer is touched. The fixture keeps its own pointer to the
// source for that reading.
class Drucker : public ::testing::Test
{
protected:
    void SetUp() override
    {
        quelle = std::make_shared<RecordingPrinterSource>(QStringList {"Laser", "Etiketten"}, "Laser");
        setPrinterSource(quelle);
    }
    // The source is set for the whole process; without the reset the next test would still see the
    // recorded queues.
    void TearDown() override { setPrinterSource(nullptr); }
    std::shared_ptr<RecordingPrinterSource> quelle;
};

} // namespace

TEST_F(Drucker, PrintZeichnetAnDerPositionUndGehtZurNaechstenZeile)
{
    Printer& p = currentPrinter();
    EXPECT_EQ(p.DeviceName(), "Laser");
    p.setFont({"Times New Roman", 10, true, false});
    p.setCurrentX(1300);
    p.setCurrentY(500);
    p.PrintOn("Feld");
    // PrintOn stays on the line and moves on by the text's width: "Feld" has four characters, so
    // 1300 becomes 1700.
    EXPECT_EQ(p.CurrentX(), 1300 + 4 * 100);
    EXPECT_EQ(p.CurrentY(), 500);
    p.Print("Inhalt");
    // Print ends the line: X goes back to 0 and Y from 500 to 740.
    EXPECT_EQ(p.CurrentX(), 0);
    EXPECT_EQ(p.CurrentY(), 500 + 240);
    p.Line(1200, 0, 1200, 900);
    p.NewPage();
    p.Rectangle(0, 0, 100, 100);
    p.EndDoc();

    const auto& calls = quelle->surface("Laser")->calls();
    // Page break and document end are recorded too: two texts, the line, the break, the rectangle
    // and the end make six.
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].text, "Feld");
    EXPECT_EQ(calls[0].x1, 1300);
    EXPECT_EQ(calls[0].y1, 500);
    EXPECT_TRUE(calls[0].font.bold);
    // The second text starts where the first one ended.
    EXPECT_EQ(calls[1].x1, 1700);
    EXPECT_EQ(calls[2].kind, DrawingCall::Kind::Line);
    EXPECT_EQ(calls[4].kind, DrawingCall::Kind::Rectangle);
    EXPECT_EQ(calls[4].page, 2);
    // One document was handed on, and the entry is its number of pages.
    EXPECT_EQ(quelle->surface("Laser")->documents(), std::vector<int> {2});
}

TEST_F(Drucker, KillDocVerwirftUndEndDocOhneAusgabeGibtNichtsWeiter)
{
    Printer& p = currentPrinter();
    p.Print("weg");
    p.KillDoc();
    // After KillDoc there is no output left, so this EndDoc must not hand on an empty document.
    p.EndDoc();
    EXPECT_TRUE(quelle->surface("Laser")->documents().empty());
}

TEST_F(Drucker, TextmassIstMehrzeiligUndQuerformatTauschtDieSeite)
{
    Printer& p = currentPrinter();
    p.setFontSize(8);
    // The widest line counts, not the sum: "abcdef" has 6 characters of 80 each at 8 points.
    EXPECT_EQ(p.TextWidth("abc\nabcdef"), 6 * 80);
    EXPECT_EQ(p.TextHeight("a\nb"), 2 * 192);
    // The width is read before the page is turned, as it must come back as the height afterwards.
    const double breite = p.ScaleWidth();
    p.setOrientation(2);
    EXPECT_EQ(p.Orientation(), 2);
    EXPECT_EQ(p.ScaleHeight(), breite);
}

TEST_F(Drucker, AktuellerDruckerWechseltNurZuBekanntenNamen)
{
    setCurrentPrinter("Etiketten");
    EXPECT_EQ(currentPrinter().DeviceName(), "Etiketten");
    EXPECT_EQ(Printers().size(), 2);
    try {
        setCurrentPrinter("Fehlt");
        // Reached only if no error came; FAIL also leaves the test function at once.
        FAIL();
    } catch (const platform::automation::AutomationError& e) {
        EXPECT_EQ(e.number(), 484);
    }
    // The refused name must leave the earlier choice in place.
    EXPECT_EQ(currentPrinter().DeviceName(), "Etiketten");
}

TEST(DruckerOhneGeraet, OhneDruckerMeldetFehler484)
{
    // Neither a queue nor a default name: the collection is empty, and asking for the current
    // printer is an error rather than a null result.
    setPrinterSource(std::make_shared<RecordingPrinterSource>(QStringList {}, QString()));
    EXPECT_TRUE(Printers().isEmpty());
    try {
        currentPrinter();
        FAIL();
    } catch (const platform::automation::AutomationError& e) {
        EXPECT_EQ(e.number(), 484);
    }
    setPrinterSource(nullptr);
}

/// The PDF printer in a temporary home: each document is a new file of the documents folder.
class PdfDrucker : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The environment belongs to the whole process, so the old values are kept for TearDown.
        altesHome = qgetenv("HOME");
        alteOrdner = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", home.path().toLocal8Bit());
        // Qt looks up the user's documents folder in the configuration folder; a value from
        // outside could lead past the temporary home.
        qunsetenv("XDG_CONFIG_HOME");
        setPrinterSource(nullptr);
    }
    void TearDown() override
    {
        setPrinterSource(nullptr);
        qputenv("HOME", altesHome);
        // qgetenv gives an empty value for an unset variable too, so an empty one is put back as
        // unset.
        if (alteOrdner.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", alteOrdner);
    }
    // Sorted by name and limited to "*.pdf", so a partial file with another ending would not be
    // listed.
    QStringList pdfDateien() const { return QDir(pdfFolder()).entryList({"*.pdf"}, QDir::Files, QDir::Name); }
    // Lives as long as the fixture object, hence beyond TearDown; its destructor removes the
    // folder with the filed documents.
    QTemporaryDir home;
    QByteArray altesHome;
    QByteArray alteOrdner;
};

TEST_F(PdfDrucker, SammlungIstCupsUndDahinterDerPdfDrucker)
{
    EXPECT_TRUE(pdfFolder().startsWith(home.path())) << pdfFolder().toStdString();
    QStringList namen;
    for (const PrinterInfo& p : Printers())
        namen << p.DeviceName;
    // The expected order is the system's queues first and the PDF printer last, but not a second
    // time when a queue already bears its name.
    QStringList erwartet = QPrinterInfo::availablePrinterNames();
    if (!erwartet.contains(pdfPrinterName()))
        erwartet << pdfPrinterName();
    EXPECT_EQ(namen, erwartet);
    const QString cups = QPrinterInfo::defaultPrinterName();
    // The system's default printer wins; the PDF printer is the default only where there is none.
    EXPECT_EQ(defaultPrinterName(), cups.isEmpty() ? pdfPrinterName() : cups);
}

TEST_F(PdfDrucker, JederDruckIstEineNeueDateiImDokumentenordner)
{
    // A queue of that name would take the place of the built-in PDF printer, and nothing would
    // arrive in the folder.
    if (QPrinterInfo::availablePrinterNames().contains(pdfPrinterName()))
        GTEST_SKIP() << "CUPS hat eine eigene Warteschlange PDF";
    // Every filed document is named to the program, which tells the user.
    QStringList gemeldet;
    // The callback holds a reference to the local list, so it has to be withdrawn before the test
    // ends.
    setPdfFileNotice([&gemeldet](const QString& pfad) { gemeldet << pfad; });
    setCurrentPrinter(pdfPrinterName());
    Printer& p = currentPrinter();
    EXPECT_EQ(p.DeviceName(), pdfPrinterName());
    EXPECT_GT(p.ScaleWidth(), 10000);
    p.Print("Erster Druck");
    p.EndDoc();
    p.Print("Zweiter Druck");
    p.NewPage();
    p.Print("Seite 2");
    p.EndDoc();
    // Listed before the copies below are added, so entries 0 and 1 stay the two printed documents.
    const QStringList dateien = pdfDateien();
    ASSERT_EQ(dateien.size(), 2) << dateien.join('|').toStdString();
    EXPECT_TRUE(dateien[0].startsWith("Druck ")) << dateien[0].toStdString();
    // One page and two pages make 3; the sum does not depend on which name sorts first.
    EXPECT_EQ(pdfSeiten(QDir(pdfFolder()).filePath(dateien[0])) + pdfSeiten(QDir(pdfFolder()).filePath(dateien[1])), 3);

    // A finished file is laid there as a copy, numbered beside one of the same name.
    QTemporaryDir quelle;
    QFile datei(quelle.filePath("Brief.pdf"));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    // No complete PDF is needed, as the file is only copied and not read as a document.
    datei.write("%PDF-1.4 Probe");
    datei.close();
    QString fehler;
    EXPECT_TRUE(printFile(pdfPrinterName(), datei.fileName(), &fehler)) << fehler.toStdString();
    // The same file once more: the first copy stays and the second becomes "Brief (2).pdf".
    EXPECT_TRUE(printFile(pdfPrinterName(), datei.fileName(), &fehler)) << fehler.toStdString();
    EXPECT_TRUE(QFileInfo::exists(QDir(pdfFolder()).filePath("Brief.pdf")));
    EXPECT_TRUE(QFileInfo::exists(QDir(pdfFolder()).filePath("Brief (2).pdf")));
    const QDir ordner(pdfFolder());
    QStringList erwartet {ordner.filePath(dateien[0]),
        ordner.filePath(dateien[1]),
        ordner.filePath("Brief.pdf"),
        ordner.filePath("Brief (2).pdf")};
    // Both lists are sorted, so the check is about which files were named, not in what order.
    gemeldet.sort();
    erwartet.sort();
    EXPECT_EQ(gemeldet.join('|').toStdString(), erwartet.join('|').toStdString());
    setPdfFileNotice({});
}

TEST(DruckerPdf, SchreibtDieSeitenInDieDatei)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("probe.pdf");
    const auto pdf = pdfPrinter(pfad);
    EXPECT_GT(pdf->ScaleWidth(), 10000);
    pdf->setFontSize(12);
    EXPECT_GT(pdf->TextWidth("Tessaro Server"), 0);
    pdf->Print("Seite 1");
    pdf->NewPage();
    pdf->Print("Seite 2");
    pdf->NewPage();
    pdf->Line(0, 0, 1000, 1000);
    pdf->EndDoc();
    // Two page breaks make three pages, the last of which holds only a line.
    EXPECT_EQ(pdfSeiten(pfad), 3);

    // A document dropped before its end leaves the finished one of that name as it was.
    pdf->Print("verworfen");
    // The same printer began a second document under the finished one's name; dropping it must not
    // touch the three pages.
    pdf->KillDoc();
    EXPECT_EQ(pdfSeiten(pfad), 3);
    EXPECT_FALSE(QFile::exists(pfad + QStringLiteral(".teil")));
}

/// A queue that CUPS does not know is refused with the printer error, never a crash; a CUPS
/// that takes the job anyway drops it itself.
TEST(DruckerCups, UnbekannteWarteschlangeIstEinDruckerfehler)
{
    // The printer is built directly, as choosing an unknown name through setCurrentPrinter would
    // already end in error 484.
    Printer p(PrinterInfo {"Tessaro-Gibt-Es-Nicht"}, PainterSurface::forPrinter("Tessaro-Gibt-Es-Nicht"));
    EXPECT_GT(p.ScaleWidth(), 0);
    // No failure is recorded when nothing is thrown, because a job that CUPS accepts is a valid
    // outcome too.
    try {
        p.Print("Probe");
        p.EndDoc();
    } catch (const platform::automation::AutomationError& e) {
        EXPECT_EQ(e.number(), 482);
        EXPECT_TRUE(e.description().contains("Tessaro-Gibt-Es-Nicht")) << e.description().toStdString();
    }
}
