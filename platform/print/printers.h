// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/print/print_export.h"
#include "platform/print/printer.h"

#include <QByteArray>
#include <QHash>
#include <QList>

#include <functional>
#include <memory>

namespace platform::print
{

class RecordingSurface;

/// Where the printer collection comes from: the installed printers, the default printer and a
/// drawing surface for each. The default source is CUPS (QPrinterInfo) and the PDF printer; its
/// default printer is CUPS's default destination, else the PDF printer.
class TESSARO_PRINT_EXPORT PrinterSource
{
public:
    virtual ~PrinterSource();
    virtual QList<PrinterInfo> printers() const = 0;
    /// The default printer's name; empty when there is none.
    virtual QString defaultPrinter() const = 0;
    virtual std::unique_ptr<Surface> open(const QString& deviceName) = 0;
    /// Hands a finished document file (PDF or text) to the printer, which renders it itself.
    /// False with the printing system's German or own text in `error` when it is refused. The
    /// default hands it to CUPS.
    virtual bool printFile(const QString& deviceName, const QString& path, QString* error);
};

/// A printer collection for tests: named printers that record their drawing calls.
class TESSARO_PRINT_EXPORT RecordingPrinterSource final : public PrinterSource
{
public:
    RecordingPrinterSource(QStringList names, QString defaultName);
    QList<PrinterInfo> printers() const override;
    QString defaultPrinter() const override { return m_default; }
    std::unique_ptr<Surface> open(const QString& deviceName) override;
    /// Records the file (its content as it was then) instead of printing it.
    bool printFile(const QString& deviceName, const QString& path, QString* error) override;
    struct PrintedFile
    {
        QString deviceName;
        QString path;
        QByteArray content;
    };
    const QList<PrintedFile>& printedFiles() const { return m_files; }
    /// The surface last opened for that printer, or nullptr.
    RecordingSurface* surface(const QString& deviceName) const;

private:
    QStringList m_names;
    QString m_default;
    QHash<QString, RecordingSurface*> m_surfaces;
    QList<PrintedFile> m_files;
};

/// Replaces the printer collection (tests); nullptr restores CUPS. The current printer becomes
/// the new source's default printer.
TESSARO_PRINT_EXPORT void setPrinterSource(std::shared_ptr<PrinterSource> source);

/// The platform's printer collection in its order.
TESSARO_PRINT_EXPORT QList<PrinterInfo> Printers();
/// The default printer's name (empty when there is none).
TESSARO_PRINT_EXPORT QString defaultPrinterName();
/// The error of a printer the system does not have.
inline constexpr qint32 KeinDruckerFehler = 484;

/// The current printer, which every print uses: at first the default printer.
/// Error 484 when the system has no printer.
TESSARO_PRINT_EXPORT Printer& currentPrinter();
/// Drops the document begun on the current printer after a failed print, so that no half page
/// reaches its queue later; nothing when the system has no printer, since nothing was begun.
TESSARO_PRINT_EXPORT void discardCurrentDocument();
/// Makes the printer of that name the current printer (a fresh document); error 484 for a name
/// the collection does not know.
TESSARO_PRINT_EXPORT void setCurrentPrinter(const QString& deviceName);
/// Makes any printer the current one, such as a PDF printer.
TESSARO_PRINT_EXPORT void setCurrentPrinter(std::shared_ptr<Printer> printer);
/// Prints a finished document file on the printer of that name through the printer collection;
/// false with a German description in `error` when the printer is unknown or refuses it.
TESSARO_PRINT_EXPORT bool printFile(const QString& deviceName, const QString& path, QString* error = nullptr);
/// The name of the PDF printer that the collection lists after the CUPS queues: it writes each
/// document into a new PDF file of `pdfFolder()`, and takes finished files as copies there.
TESSARO_PRINT_EXPORT QString pdfPrinterName();
/// The user's documents folder, where the PDF printer writes; empty when the user has none,
/// and then there is no PDF printer.
TESSARO_PRINT_EXPORT QString pdfFolder();
/// A printer that writes its documents into a PDF file through the same drawing code.
TESSARO_PRINT_EXPORT std::shared_ptr<Printer> pdfPrinter(const QString& path);
/// What the program does when the PDF printer has filed a document (a printed one or a
/// finished file handed to it): the programs tell the user the file's path; nothing by default.
TESSARO_PRINT_EXPORT void setPdfFileNotice(std::function<void(const QString& path)> notice);
/// What the program does when the printing library cannot be loaded (`printSupportModule`):
/// the system's printers then count as none, and the German reason is handed to the notice
/// once per process, besides the error entry written in any case. The programs show it as their
/// errors are shown; nothing more by default.
TESSARO_PRINT_EXPORT void setPrintLibraryNotice(std::function<void(const QString& reason)> notice);
/// Hands the path of a file the PDF printer has written to the notice.
TESSARO_PRINT_EXPORT void pdfFileWritten(const QString& path);

} // namespace platform::print
