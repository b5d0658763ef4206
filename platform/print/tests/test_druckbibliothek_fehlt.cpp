// SPDX-License-Identifier: GPL-3.0-or-later
// A program whose printing library is missing or broken: the printer collection then has no
// printer, the reason is told once in German and written to the event log, and no question for a
// printer throws, not even from inside the event loop. The loader is pointed at other files
// before anything asks for a printer: this test program never loads the real library.
#include "platform/automation/automation_error.h"
#include "platform/os/event_log.h"
#include "platform/print/painter_surface.h"
#include "platform/print/print_support_module.h"
#include "platform/print/printers.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <dlfcn.h>

using namespace platform::print;

namespace
{

const QString Anfang = QStringLiteral("Die Bibliothek für den Druck %1 fehlt oder kann nicht geladen werden: ");

/// A file of the temporary folder that is no library.
QString keineBibliothek(const QTemporaryDir& ordner)
{
    const QString pfad = ordner.filePath(QStringLiteral("libtessaro_print_qt.so"));
    QFile datei(pfad);
    if (datei.open(QIODevice::WriteOnly))
        datei.write("kein ELF");
    return pfad;
}

} // namespace

// The first test of the program: nothing has asked for a printer yet.
TEST(DruckbibliothekFehlt, KeinDruckerEinHinweisUndEinProtokolleintragStattEinerAusnahme)
{
    const QString datei = QStringLiteral("/fehlt/libtessaro_print_qt.so");
    setPrintSupportLibraryFile(datei);
    QStringList hinweise;
    setPrintLibraryNotice([&hinweise](const QString& grund) { hinweise << grund; });
    QStringList einträge;
    platform::os::setEventLogSink([&einträge](const QString&, int, const QString& text) { einträge << text; });

    // Asked from inside the event loop, as a menu entry or a timer of a form asks: an exception
    // there would end the program.
    QList<PrinterInfo> drucker {PrinterInfo {}};
    QTimer::singleShot(0, [&drucker] { drucker = Printers(); });
    QCoreApplication::processEvents();
    EXPECT_TRUE(drucker.isEmpty());
    EXPECT_TRUE(defaultPrinterName().isEmpty());
    try {
        currentPrinter();
        ADD_FAILURE() << "kein Fehler für den aktuellen Drucker";
    } catch (const platform::automation::AutomationError& e) {
        EXPECT_EQ(e.number(), KeinDruckerFehler);
    }
    QString fehler;
    EXPECT_FALSE(printFile(QStringLiteral("PDF"), datei, &fehler));
    EXPECT_EQ(fehler, QStringLiteral("Der Drucker \"PDF\" ist nicht vorhanden."));

    ASSERT_EQ(hinweise.size(), 1) << hinweise.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(hinweise.front().startsWith(Anfang.arg(datei))) << hinweise.front().toStdString();
    EXPECT_TRUE(hinweise.front().contains(QStringLiteral("Datei oder Verzeichnis nicht gefunden")))
        << hinweise.front().toStdString();
    ASSERT_EQ(einträge.size(), 1) << einträge.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(einträge.front().contains(hinweise.front())) << einträge.front().toStdString();

    // A print that draws itself gets the reason as its error.
    try {
        PainterSurface::forPdf(QStringLiteral("/fehlt/seite.pdf"));
        ADD_FAILURE() << "kein Fehler für die PDF-Datei";
    } catch (const platform::automation::AutomationError& e) {
        EXPECT_EQ(e.number(), KeinDruckerFehler);
        EXPECT_TRUE(e.description().startsWith(Anfang.arg(datei))) << e.description().toStdString();
    }
    EXPECT_EQ(hinweise.size(), 1);

    setPrintLibraryNotice({});
    platform::os::setEventLogSink({});
    setPrintSupportLibraryFile({});
}

// Each way the file can fail gives its German reason, and no module.
TEST(DruckbibliothekFehlt, JedeUnbrauchbareDateiGibtIhrenGrund)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    Dl_info qt {};
    ASSERT_NE(::dladdr(reinterpret_cast<const void*>(&qVersion), &qt), 0);
    const struct
    {
        QString datei;
        QString grund;
    } fälle[] = {
        {QStringLiteral("/fehlt/libtessaro_print_qt.so"), QStringLiteral("Datei oder Verzeichnis nicht gefunden")},
        {keineBibliothek(ordner), QStringLiteral("libtessaro_print_qt.so")},
        // A library without the printing module's entry.
        {QFile::decodeName(qt.dli_fname), QStringLiteral("Einsprung tessaro_print_qt_module fehlt")},
    };
    for (const auto& fall : fälle) {
        QString fehler;
        EXPECT_EQ(printSupportModuleFrom(fall.datei, &fehler), nullptr) << fall.datei.toStdString();
        EXPECT_TRUE(fehler.startsWith(Anfang.arg(fall.datei))) << fehler.toStdString();
        EXPECT_TRUE(fehler.contains(fall.grund)) << fehler.toStdString();
    }
}
