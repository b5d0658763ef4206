// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/print/print_export.h"
#include "platform/print/printer.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace platform::print
{

class Surface;

/// The printing system over Qt Print Support: the CUPS queues and the drawing surfaces of real
/// printers and PDF files. It is a library of its own (Qt Print Support with its relocations and
/// static set-up), which a program loads only once it asks for a printer or prints.
class PrintSupportModule
{
public:
    /// The CUPS queues with their default paper.
    virtual QList<PrinterInfo> queues() const = 0;
    virtual QStringList queueNames() const = 0;
    /// CUPS's default destination; empty when there is none.
    virtual QString defaultQueue() const = 0;
    // Surfaces are handed over as their base: the painter surface's own type (its vtable and type
    // information) lives in the printing library only.
    virtual std::unique_ptr<Surface> printerSurface(const QString& queueName) const = 0;
    virtual std::unique_ptr<Surface> pdfSurface(const QString& path) const = 0;
    virtual std::unique_ptr<Surface> pdfFolderSurface(const QString& folder) const = 0;

protected:
    ~PrintSupportModule() = default;
};

/// The name of the function the printing library exports; it answers its PrintSupportModule.
inline constexpr const char* kPrintSupportModuleEntry = "tessaro_print_qt_module";
/// The file of the printing library: beside the library that holds this code.
TESSARO_PRINT_EXPORT QString printSupportLibraryFile();
/// Makes printSupportModule() load its library from `file` instead (tests of a library that is
/// missing or broken); an empty name restores printSupportLibraryFile(). A module loaded already
/// stays.
TESSARO_PRINT_EXPORT void setPrintSupportLibraryFile(const QString& file);
/// The printing module, loaded from printSupportLibraryFile() on first use (or found in the
/// process when the program links it). Error 484 with the reason when it cannot be loaded.
TESSARO_PRINT_EXPORT const PrintSupportModule& printSupportModule();
/// As printSupportModule(), from the given file; null with a German reason in *error.
TESSARO_PRINT_EXPORT const PrintSupportModule* printSupportModuleFrom(const QString& file, QString* error);

} // namespace platform::print
