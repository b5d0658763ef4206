// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/library_module.h"

#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

namespace platform::os
{

// Finds files beside a loaded library and functions inside libraries loaded at run time. dladdr
// tells which library holds an address, dlopen and dlsym load one and look up its entry.
QString fileBesideLibrary(const void* address, const QString& fileName)
{
    Dl_info info {};
    if (::dladdr(address, &info) == 0 || !info.dli_fname)
        return fileName;
    return QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath() + QLatin1Char('/') + fileName;
}

void* loadLibraryEntry(const QString& file, const char* entry, QString* reason)
{
    void* library = ::dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        if (reason)
            *reason = QString::fromLocal8Bit(::dlerror());
        return nullptr;
    }
    // On success the handle is deliberately left open, since the address is valid only while the
    // library stays mapped.
    void* symbol = ::dlsym(library, entry);
    if (!symbol) {
        ::dlclose(library);
        if (reason)
            *reason = QStringLiteral("Einsprung %1 fehlt").arg(QLatin1StringView(entry));
    }
    return symbol;
}

} // namespace platform::os
