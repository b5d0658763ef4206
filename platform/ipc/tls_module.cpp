// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ipc/tls_module.h"

#include "platform/os/library_module.h"

#include <QDir>

#include <dlfcn.h>
#include <mutex>

namespace platform::ipc
{
namespace
{

using Entry = const TlsModule* (*)();

// Finds the TLS module and keeps it for the process, with this mutex guarding g_module.
// tlsModule() tries the kept pointer, then a symbol already in the process, and last the library
// file through tlsModuleFrom().
std::mutex g_mutex;
const TlsModule* g_module = nullptr;

// Call with g_mutex held, as it writes g_module.
const TlsModule* take(void* symbol)
{
    g_module = reinterpret_cast<Entry>(symbol)();
    return g_module;
}

} // namespace

QString tlsLibraryFile()
{
    return os::fileBesideLibrary(
        reinterpret_cast<const void*>(&tlsLibraryFile), QStringLiteral("libtessaro_ipc_tls.so"));
}

const TlsModule* tlsModule(QString* error)
{
    {
        // Released at the end of the block, because tlsModuleFrom() locks the same mutex, which is
        // not recursive, and would deadlock.
        const std::lock_guard lock(g_mutex);
        if (g_module)
            return g_module;
        if (void* linked = ::dlsym(RTLD_DEFAULT, kTlsModuleEntry))
            return take(linked);
    }
    return tlsModuleFrom(tlsLibraryFile(), error);
}

const TlsModule* tlsModuleFrom(const QString& file, QString* error)
{
    const std::lock_guard lock(g_mutex);
    QString reason;
    // The kept module is not consulted here, so a successful load replaces what tlsModule()
    // answers from then on.
    if (void* symbol = os::loadLibraryEntry(file, kTlsModuleEntry, &reason))
        return take(symbol); // stays loaded for the rest of the process
    if (error)
        *error = QStringLiteral("Die Bibliothek für TLS-Verbindungen %1 fehlt oder kann nicht geladen werden: %2")
                     .arg(QDir::toNativeSeparators(file), reason);
    return nullptr;
}

} // namespace platform::ipc
