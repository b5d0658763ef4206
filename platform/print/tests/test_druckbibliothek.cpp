// SPDX-License-Identifier: GPL-3.0-or-later
// The printing library (Qt Print Support) is loaded with the first question for a printer, not
// when a program starts. This test program links the print layer only.
#include "platform/automation/automation_error.h"
#include "platform/print/painter_surface.h"
#include "platform/print/print_support_module.h"
#include "platform/print/printers.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <dlfcn.h>

using namespace platform::print;

namespace
{

// Asks the dynamic loader which libraries the process already holds, and uses that to show that
// drawing the first PDF document is what brings the printing library in. That proof needs the load
// test to run first, since later tests load the module as well and nothing here unloads it. The
// others look at the place of the library file, the German reason for a file that cannot be
// loaded, the match of the printer collection with the queues, and the fate of a PDF file that
// fails or replaces an older one.
bool geladen(const char* datei)
{
    // RTLD_NOLOAD gives a handle only for a library that is already in the process, so the
    // question itself loads nothing.
    void* bibliothek = ::dlopen(datei, RTLD_NOW | RTLD_NOLOAD);
    // A successful dlopen raised the library's reference count; without the dlclose each question
    // would keep it loaded.
    if (bibliothek)
        ::dlclose(bibliothek);
    return bibliothek != nullptr;
}

} // namespace

// The first test of the program: nothing has asked for a printer yet.
TEST(Druckbibliothek, AmAnfangIstQtPrintSupportNichtGeladenUndDerErsteDruckLaedtSie)
{
    EXPECT_FALSE(geladen("libQt6PrintSupport.so.6"));
    EXPECT_FALSE(geladen(QFile::encodeName(printSupportLibraryFile()).constData()));

    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pfad = ordner.filePath(QStringLiteral("seite.pdf"));
    auto fläche = PainterSurface::forPdf(pfad);
    fläche->drawText(1440, 1440, QStringLiteral("Tessaro"), PrintFont {});
    fläche->endDoc();
    fläche.reset();

    EXPECT_TRUE(QFileInfo(pfad).size() > 0);
    EXPECT_TRUE(geladen("libQt6PrintSupport.so.6"));
    EXPECT_TRUE(geladen(QFile::encodeName(printSupportLibraryFile()).constData()));
    // Both calls must answer the same object: the module is set up once and then kept.
    EXPECT_EQ(&printSupportModule(), &printSupportModule());
}

TEST(Druckbibliothek, LiegtNebenDerBibliothekDerDruckschicht)
{
    EXPECT_TRUE(printSupportLibraryFile().endsWith(QStringLiteral("/libtessaro_print_qt.so")));
    EXPECT_TRUE(QFileInfo::exists(printSupportLibraryFile()));
}

TEST(Druckbibliothek, FehlendeDateiGibtEinenDeutschenGrund)
{
    QString fehler;
    // The path is handed over directly, so the module loaded by an earlier test plays no part.
    EXPECT_EQ(printSupportModuleFrom(QStringLiteral("/fehlt/libtessaro_print_qt.so"), &fehler), nullptr);
    EXPECT_TRUE(fehler.startsWith(
        QStringLiteral("Die Bibliothek für den Druck /fehlt/libtessaro_print_qt.so fehlt oder kann nicht "
                       "geladen werden: ")))
        << fehler.toStdString();
}

TEST(Druckbibliothek, DieCupsSammlungFragtDieDruckbibliothek)
{
    setPrinterSource(nullptr);
    QStringList namen;
    for (const PrinterInfo& info : Printers())
        namen << info.DeviceName;
    // Only containment is checked, as the collection may hold the PDF printer besides the queues.
    for (const QString& warteschlange : printSupportModule().queueNames())
        EXPECT_TRUE(namen.contains(warteschlange)) << warteschlange.toStdString();
    EXPECT_EQ(printSupportModule().queues().size(), printSupportModule().queueNames().size());
}

// A PDF file that cannot be written is a printer error, not a printed document; a written one
// takes its name only when complete and leaves nothing beside it.
TEST(Druckbibliothek, PdfDateiDieNichtGeschriebenWerdenKannIstEinDruckerfehler)
{
    QTemporaryDir ordner;
    // A plain file stands where the first path needs a folder; the second path's folder does not
    // exist at all.
    QFile blockiert(ordner.filePath(QStringLiteral("datei")));
    ASSERT_TRUE(blockiert.open(QIODevice::WriteOnly));
    blockiert.close();
    for (const QString& name : {QStringLiteral("datei/seite.pdf"), QStringLiteral("fehlt/seite.pdf")}) {
        const QString pfad = ordner.filePath(name);
        auto fläche = PainterSurface::forPdf(pfad);
        // The error may come with the drawing or with the end of the document, but not from
        // forPdf, which stands outside the try.
        try {
            fläche->drawText(1440, 1440, QStringLiteral("Tessaro"), PrintFont {});
            fläche->endDoc();
            ADD_FAILURE() << "kein Fehler für " << name.toStdString();
        } catch (const platform::automation::AutomationError& e) {
            EXPECT_EQ(e.number(), 482) << name.toStdString();
        }
        fläche.reset();
        EXPECT_FALSE(QFileInfo::exists(pfad));
    }
    const QString pfad = ordner.filePath(QStringLiteral("alt.pdf"));
    QFile alt(pfad);
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    // The old content is three bytes long, so a size above 3 shows that the new document replaced
    // it.
    alt.write("alt");
    alt.close();
    auto fläche = PainterSurface::forPdf(pfad);
    fläche->drawText(1440, 1440, QStringLiteral("Tessaro"), PrintFont {});
    fläche->endDoc();
    fläche.reset();
    EXPECT_GT(QFileInfo(pfad).size(), 3);
    EXPECT_FALSE(QFileInfo::exists(pfad + QStringLiteral(".teil")));
}
