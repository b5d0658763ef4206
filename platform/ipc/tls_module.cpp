// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ipc/tls_module.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>
#include <mutex>

namespace platform::ipc
{
namespace
{

using Entry = const TlsModule* (*)();

std::mutex g_mutex;
const TlsModule* g_module = nullptr;

const TlsModule* take(void* symbol)
{
    g_module = reinterpret_cast<Entry>(symbol)();
    return g_module;
}

} // namespace

QString tlsLibraryFile()
{
    Dl_info info {};
    if (::dladdr(reinterpret_cast<const void*>(&tlsLibraryFile), &info) == 0 || !info.dli_fname)
        return QStringLiteral("libtessaro_ipc_tls.so");
    return QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath() + QStringLiteral("/libtessaro_ipc_tls.so");
}

const TlsModule* tlsModule(QString* error)
{
    {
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
    auto fail = [&](const QString& reason) -> const TlsModule* {
        if (error)
            *error = QStringLiteral("Die Bibliothek für TLS-Verbindungen %1 fehlt oder kann nicht geladen werden: %2")
                         .arg(QDir::toNativeSeparators(file), reason);
        return nullptr;
    };
    void* library = ::dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return fail(QString::fromLocal8Bit(::dlerror()));
    void* symbol = ::dlsym(library, kTlsModuleEntry);
    if (!symbol) {
        ::dlclose(library);
        return fail(QStringLiteral("Einsprung %1 fehlt").arg(QLatin1StringView(kTlsModuleEntry)));
    }
    return take(symbol); // stays loaded for the rest of the process
}

} // namespace platform::ipc
