// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/print/print_support_module.h"

#include "platform/automation/automation_error.h"
#include "platform/os/library_module.h"
#include "platform/os/system_fehler.h"
#include "platform/print/painter_surface.h"

#include <QDir>

#include <dlfcn.h>
#include <mutex>

namespace platform::print
{
namespace
{

using Entry = const PrintSupportModule* (*)();

// Guards g_module and g_file.
std::mutex g_mutex;
const PrintSupportModule* g_module = nullptr;
/// The library file set for tests; empty: the one beside this library.
QString g_file;

// Calls the entry function and keeps the module it answers. The caller must hold g_mutex.
const PrintSupportModule* take(void* symbol)
{
    g_module = reinterpret_cast<Entry>(symbol)();
    return g_module;
}

} // namespace

QString printSupportLibraryFile()
{
    return platform::os::fileBesideLibrary(
        reinterpret_cast<const void*>(&printSupportLibraryFile), QStringLiteral("libtessaro_print_qt.so"));
}

// Only the next load from a file looks at this: printSupportModule() prefers a module already kept
// or linked into the process.
void setPrintSupportLibraryFile(const QString& file)
{
    const std::lock_guard lock(g_mutex);
    g_file = file;
}

// Answers a reference, so there is no null to check; failure leaves as an AutomationError. A
// failed load keeps nothing, and the next call tries again.
const PrintSupportModule& printSupportModule()
{
    QString datei;
    {
        const std::lock_guard lock(g_mutex);
        if (g_module)
            return *g_module;
        if (void* linked = ::dlsym(RTLD_DEFAULT, kPrintSupportModuleEntry))
            return *take(linked);
        // The name is copied under the lock, because setPrintSupportLibraryFile may change g_file
        // once it is released.
        datei = g_file.isEmpty() ? printSupportLibraryFile() : g_file;
    }
    QString fehler;
    // Called outside the block on purpose: printSupportModuleFrom locks the same non-recursive
    // mutex and would otherwise deadlock.
    if (const PrintSupportModule* modul = printSupportModuleFrom(datei, &fehler))
        return *modul;
    throw platform::automation::AutomationError(484, fehler, QStringLiteral("Printer"));
}

// Loads without asking for a module already kept; success replaces g_module, failure leaves it as
// it was.
const PrintSupportModule* printSupportModuleFrom(const QString& file, QString* error)
{
    const std::lock_guard lock(g_mutex);
    QString grund;
    if (void* symbol = platform::os::loadLibraryEntry(file, kPrintSupportModuleEntry, &grund))
        return take(symbol); // stays loaded for the rest of the process
    if (error)
        *error = QStringLiteral("Die Bibliothek für den Druck %1 fehlt oder kann nicht geladen werden: %2")
                     .arg(QDir::toNativeSeparators(file), platform::os::systemFehlerTextDeutsch(grund));
    return nullptr;
}

// The surfaces are built in the printing library; these are what the rest of the program calls.

std::unique_ptr<Surface> PainterSurface::forPrinter(const QString& queueName)
{
    // The first call may load the library here, so error 484 can come out of this factory and the
    // two below.
    return printSupportModule().printerSurface(queueName);
}

std::unique_ptr<Surface> PainterSurface::forPdf(const QString& path)
{
    return printSupportModule().pdfSurface(path);
}

std::unique_ptr<Surface> PainterSurface::forPdfFolder(const QString& folder)
{
    return printSupportModule().pdfFolderSurface(folder);
}

} // namespace platform::print
