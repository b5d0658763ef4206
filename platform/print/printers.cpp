// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/print/printers.h"

#include "platform/automation/automation_error.h"
#include "platform/os/event_log.h"
#include "platform/os/file_write.h"
#include "platform/os/system_fehler.h"
#include "platform/print/painter_surface.h"
#include "platform/print/pdf_hinweis.h"
#include "platform/print/print_support_module.h"
#include "platform/print/recording_surface.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <utility>

namespace platform::print
{

using platform::automation::AutomationError;

// Keeps the program's choice of printer and answers questions about it from one replaceable
// source. The default source lists the CUPS queues through a printing library loaded on demand and
// adds a PDF printer of its own; the recording source stands in for tests. One process-wide state
// holds the source, the current printer and the two notices, and the free functions work on it
// without locking. The current printer is opened only when first asked for, so a source should be
// set before anything prints. A missing library yields an empty printer list, while opening a
// surface lets the loading error through.
PrinterSource::~PrinterSource() = default;

namespace
{

bool fehlerMelden(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

/// Lays a finished document file into the PDF folder as a copy under its own name, numbered
/// when a file of that name is there already.
bool pdfDateiAblegen(const QString& path, QString* error)
{
    // The name splits at the last dot, so "a.tar.gz" becomes "a.tar" and ".gz", and a second copy
    // is filed as "a.tar (2).gz". A name without a suffix gets no dot.
    const QString ordner = pdfFolder();
    const QFileInfo quelle(path);
    if (!QDir().mkpath(ordner))
        return fehlerMelden(error, QStringLiteral("Verzeichnis konnte nicht angelegt werden: ") + ordner);
    const QString stamm = quelle.completeBaseName();
    const QString endung = quelle.suffix().isEmpty() ? QString() : QLatin1Char('.') + quelle.suffix();
    QString ziel = QDir(ordner).filePath(stamm + endung);
    for (int n = 2; QFileInfo::exists(ziel); ++n)
        ziel = QDir(ordner).filePath(stamm + QStringLiteral(" (") + QString::number(n) + QLatin1Char(')') + endung);
    // Written whole or not at all, with the cause of a failed write (a full or read-only folder).
    QFile datei(path);
    const QByteArray inhalt = datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    // Empty content alone is no failure: an empty file that opened and read without error is filed
    // as an empty copy.
    if (!datei.isOpen() || datei.error() != QFileDevice::NoError)
        return fehlerMelden(error, QStringLiteral("Die Datei ") + path + QStringLiteral(" kann nicht gelesen werden."));
    int nummer = 0;
    QString grund;
    if (!platform::os::writeFileAtomically(ziel, inhalt, &grund, &nummer))
        return fehlerMelden(error,
            QStringLiteral("Die Datei ") + ziel + QStringLiteral(" kann nicht geschrieben werden")
                + (nummer != 0            ? QStringLiteral(": ") + platform::os::systemFehlerText(nummer)
                        : grund.isEmpty() ? QStringLiteral(".")
                                          : QStringLiteral(": ") + grund));
    // Reached only after the write succeeded, so the notice never names a file that was not filed.
    pdfFileWritten(ziel);
    return true;
}

/// True when the PDF printer stands for itself: CUPS has no queue of that name.
bool eigenerPdfDrucker(const QStringList& warteschlangen)
{
    // A CUPS queue that is itself named "PDF" takes precedence, and without a documents folder
    // there is nowhere to write. Listing, default, opening and file printing all use this one
    // test, so that they agree on who owns the name.
    return !pdfFolder().isEmpty() && !warteschlangen.contains(pdfPrinterName());
}

/// The printing library's module; null when the library cannot be loaded (`druckModul`).
const PrintSupportModule* druckModul();

/// The printers CUPS lists, and behind them the PDF printer: a desktop without any queue can
/// still print into the user's documents folder. CUPS is asked through the printing library,
/// loaded with the first question. Without that library there is no printer at all: the PDF
/// printer draws through it too.
class CupsPrinterSource final : public PrinterSource
{
public:
    QList<PrinterInfo> printers() const override
    {
        const PrintSupportModule* modul = druckModul();
        if (!modul)
            return {};
        QList<PrinterInfo> liste = modul->queues();
        QStringList namen;
        for (const PrinterInfo& drucker : liste)
            namen << drucker.DeviceName;
        // The names are collected from the same answer that is returned, so the PDF printer cannot
        // appear beside a queue of its name.
        if (eigenerPdfDrucker(namen)) {
            PrinterInfo pdf;
            pdf.DeviceName = pdfPrinterName();
            liste << pdf;
        }
        return liste;
    }
    QString defaultPrinter() const override
    {
        const PrintSupportModule* modul = druckModul();
        if (!modul)
            return {};
        const QString standard = modul->defaultQueue();
        // The CUPS default wins. The PDF printer steps in only when CUPS names none and the name
        // is not taken by a queue; otherwise the empty name is returned.
        if (!standard.isEmpty() || !eigenerPdfDrucker(modul->queueNames()))
            return standard;
        return pdfPrinterName();
    }
    std::unique_ptr<Surface> open(const QString& deviceName) override
    {
        // Asks the module directly instead of through `druckModul`, so a library that cannot be
        // loaded reaches the caller as an error. The name is compared first, which spares other
        // printers the queue query.
        if (deviceName == pdfPrinterName() && eigenerPdfDrucker(printSupportModule().queueNames()))
            return PainterSurface::forPdfFolder(pdfFolder());
        return PainterSurface::forPrinter(deviceName);
    }
    bool printFile(const QString& deviceName, const QString& path, QString* error) override
    {
        if (deviceName == pdfPrinterName() && eigenerPdfDrucker(printSupportModule().queueNames()))
            return pdfDateiAblegen(path, error);
        return PrinterSource::printFile(deviceName, path, error);
    }
};

struct Zustand
{
    // Never null: `setPrinterSource` puts a new CUPS source in place of a null one, so callers use
    // it unchecked.
    std::shared_ptr<PrinterSource> quelle = std::make_shared<CupsPrinterSource>();
    // Null until the first `currentPrinter` call, and again after the source has changed.
    std::shared_ptr<Printer> aktuell;
    std::function<void(const QString&)> pdfHinweis;
    std::function<void(const QString&)> bibliotheksHinweis;
    /// Whether the printing library's failure has been told.
    bool bibliothekGemeldet = false;
};

Zustand& zustand()
{
    // Built on the first call, so the state is ready however early a setter runs.
    static Zustand z;
    return z;
}

const PrintSupportModule* druckModul()
{
    try {
        return &printSupportModule();
    } catch (const AutomationError& fehler) {
        // Asked again at each question (the library may be installed meanwhile), told once.
        Zustand& z = zustand();
        if (!z.bibliothekGemeldet) {
            // Set before the notice is called, so a notice that itself asks for printers does not
            // set off a second one.
            z.bibliothekGemeldet = true;
            platform::os::fehlerProtokollieren(QStringLiteral("Druckbibliothek laden"), fehler);
            if (z.bibliotheksHinweis)
                z.bibliotheksHinweis(fehler.description());
        }
        return nullptr;
    }
}

[[noreturn]] void keinDrucker()
{
    throw AutomationError(KeinDruckerFehler,
        QStringLiteral("Problem beim Abrufen der Druckerinformationen vom System. Stellen Sie sicher, daß der "
                       "Drucker korrekt eingerichtet ist."),
        QStringLiteral("Printer"));
}

std::shared_ptr<Printer> öffnen(const PrinterInfo& info)
{
    return std::make_shared<Printer>(info, zustand().quelle->open(info.DeviceName));
}

} // namespace

RecordingPrinterSource::RecordingPrinterSource(QStringList names, QString defaultName)
    : m_names(std::move(names))
    , m_default(std::move(defaultName))
{ }

QList<PrinterInfo> RecordingPrinterSource::printers() const
{
    QList<PrinterInfo> liste;
    for (const QString& name : m_names) {
        PrinterInfo info;
        info.DeviceName = name;
        liste << info;
    }
    return liste;
}

std::unique_ptr<Surface> RecordingPrinterSource::open(const QString& deviceName)
{
    // The caller owns the surface and the map keeps a plain pointer, which may be used only while
    // that surface lives. Opening the same name again replaces the entry.
    auto fläche = std::make_unique<RecordingSurface>();
    m_surfaces.insert(deviceName, fläche.get());
    return fläche;
}

RecordingSurface* RecordingPrinterSource::surface(const QString& deviceName) const
{
    return m_surfaces.value(deviceName, nullptr);
}

void setPrinterSource(std::shared_ptr<PrinterSource> source)
{
    // Released before the source is swapped; the next `currentPrinter` call then opens the new
    // source's default printer. References obtained from `currentPrinter` earlier must not be used
    // afterwards.
    zustand().aktuell.reset();
    zustand().quelle = source ? std::move(source) : std::make_shared<CupsPrinterSource>();
}

QList<PrinterInfo> Printers()
{
    return zustand().quelle->printers();
}

bool printFile(const QString& deviceName, const QString& path, QString* error)
{
    auto melden = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    // Without the printing library the list is empty, so the call ends with the message about an
    // unknown printer before the source is asked to print.
    bool bekannt = false;
    for (const PrinterInfo& info : Printers())
        bekannt = bekannt || info.DeviceName == deviceName;
    if (deviceName.isEmpty() || !bekannt)
        return melden(QStringLiteral("Der Drucker \"") + deviceName + QStringLiteral("\" ist nicht vorhanden."));
    // A directory fails this test as well as a missing path.
    if (!QFileInfo(path).isFile())
        return melden(QStringLiteral("Datei nicht vorhanden: ") + path);
    return zustand().quelle->printFile(deviceName, path, error);
}

QString defaultPrinterName()
{
    return zustand().quelle->defaultPrinter();
}

Printer& currentPrinter()
{
    Zustand& z = zustand();
    if (!z.aktuell) {
        const QString standard = z.quelle->defaultPrinter();
        if (standard.isEmpty())
            keinDrucker();
        PrinterInfo info;
        // The name alone is enough to open the printer; the loop replaces this entry with the full
        // one if the default printer is listed.
        info.DeviceName = standard;
        for (const PrinterInfo& p : z.quelle->printers())
            if (p.DeviceName == standard)
                info = p;
        // If opening throws, the current printer stays unset and the next call tries again.
        z.aktuell = öffnen(info);
    }
    return *z.aktuell;
}

void discardCurrentDocument()
{
    // `currentPrinter` may open a printer here or throw error 484. That error passes silently,
    // other automation errors are logged, and neither reaches the caller.
    try {
        currentPrinter().KillDoc();
    } catch (const platform::automation::AutomationError& fehler) {
        if (fehler.number() != KeinDruckerFehler)
            platform::os::fehlerProtokollieren(QStringLiteral("Druckauftrag verwerfen"), fehler);
        // No printer at all: nothing was begun.
    }
}

void setCurrentPrinter(const QString& deviceName)
{
    for (const PrinterInfo& p : zustand().quelle->printers())
        if (p.DeviceName == deviceName) {
            // The new printer is opened before the old one is let go, so a failure to open keeps
            // the old one current. Choosing the same name again also gives a new `Printer`.
            zustand().aktuell = öffnen(p);
            return;
        }
    keinDrucker();
}

void setCurrentPrinter(std::shared_ptr<Printer> printer)
{
    // A null pointer returns the choice to the default printer, opened at the next
    // `currentPrinter` call.
    zustand().aktuell = std::move(printer);
}

QString pdfPrinterName()
{
    return QStringLiteral("PDF");
}

QString pdfFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void setPrintLibraryNotice(std::function<void(const QString& reason)> notice)
{
    // Has to be set before the first question about printers: a failure counts as told even when
    // no notice was there to hear it.
    zustand().bibliotheksHinweis = std::move(notice);
}

void setPdfFileNotice(std::function<void(const QString& path)> notice)
{
    zustand().pdfHinweis = std::move(notice);
}

// Takes the notice out of the shared state for the lifetime of this object. Nested objects must
// end in reverse order, and a notice set in between is overwritten when the old one returns.
PdfHinweisAusgesetzt::PdfHinweisAusgesetzt()
    : m_vorher(std::exchange(zustand().pdfHinweis, {}))
{ }

PdfHinweisAusgesetzt::~PdfHinweisAusgesetzt()
{
    zustand().pdfHinweis = std::move(m_vorher);
}

void pdfFileWritten(const QString& path)
{
    if (zustand().pdfHinweis)
        zustand().pdfHinweis(path);
}

std::shared_ptr<Printer> pdfPrinter(const QString& path)
{
    PrinterInfo info;
    // The printer is named after the file, "Brief.pdf" for "/tmp/Brief.pdf", and bypasses the
    // printer source, so it does not appear in the collection.
    info.DeviceName = QFileInfo(path).fileName();
    return std::make_shared<Printer>(info, PainterSurface::forPdf(path));
}

} // namespace platform::print
