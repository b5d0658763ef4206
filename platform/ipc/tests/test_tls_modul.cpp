// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ipc/kts_proxy.h"
#include "platform/ipc/tls_module.h"

#include <QFileInfo>
#include <QStringList>

#include <gtest/gtest.h>

#include <elf.h>
#include <link.h>

using namespace platform::ipc;

namespace
{

/// The libraries a loaded library names as needed, read from its dynamic section in memory.
QStringList neededBy(const QByteArray& fileName)
{
    // dl_iterate_phdr takes a plain function pointer, so the lambda can't capture and all its
    // state passes through this struct. The leading slash makes endsWith match a whole file name:
    // "/libx.so" doesn't match ".../mylibx.so".
    struct Search
    {
        QByteArray name;
        QStringList needed;
        bool found = false;
    } search {'/' + fileName, {}};
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto* s = static_cast<Search*>(data);
            if (!info->dlpi_name || !QByteArray(info->dlpi_name).endsWith(s->name))
                return 0;
            s->found = true;
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                if (info->dlpi_phdr[i].p_type != PT_DYNAMIC)
                    continue;
                const auto* dynamic = reinterpret_cast<const ElfW(Dyn)*>(info->dlpi_addr + info->dlpi_phdr[i].p_vaddr);
                // Two passes, because DT_NEEDED entries may come before DT_STRTAB and their values
                // are only offsets into that string table. The table's address is used without
                // adding dlpi_addr, so this relies on the loader having relocated the entry in
                // place.
                const char* strings = nullptr;
                for (const ElfW(Dyn)* d = dynamic; d->d_tag != DT_NULL; ++d) {
                    if (d->d_tag == DT_STRTAB)
                        strings = reinterpret_cast<const char*>(d->d_un.d_ptr);
                }
                for (const ElfW(Dyn)* d = dynamic; strings && d->d_tag != DT_NULL; ++d) {
                    if (d->d_tag == DT_NEEDED)
                        s->needed << QString::fromLatin1(strings + d->d_un.d_val);
                }
            }
            // A nonzero return ends the walk at the first match.
            return 1;
        },
        &search);
    EXPECT_TRUE(search.found) << fileName.constData() << " is not loaded";
    return search.needed;
}

TEST(TlsModul, TheCoreLibraryLoadsNoNetworkLibrary)
{
    const QStringList needed = neededBy(QFileInfo(ktsproxy::libraryFile()).fileName().toLocal8Bit());
    // An empty list would let the loop below pass without comparing anything.
    EXPECT_FALSE(needed.isEmpty());
    for (const QString& library : needed)
        EXPECT_FALSE(library.startsWith(QStringLiteral("libQt6Network"))) << library.toStdString();
}

TEST(TlsModul, LiesBesideTheCoreLibraryAndLoadsOnDemand)
{
    EXPECT_EQ(QFileInfo(tlsLibraryFile()).absolutePath(), QFileInfo(ktsproxy::libraryFile()).absolutePath());
    EXPECT_TRUE(QFileInfo::exists(tlsLibraryFile())) << tlsLibraryFile().toStdString();
    QString error;
    const TlsModule* module = tlsModule(&error);
    EXPECT_NE(module, nullptr) << error.toStdString();
    // The same pointer on the second call shows that the module is handed out again, not built
    // anew.
    EXPECT_EQ(tlsModule(&error), module) << "loaded once";
}

TEST(TlsModul, AMissingLibraryIsAClearError)
{
    QString error;
    EXPECT_EQ(tlsModuleFrom(QStringLiteral("/fehlt/libtessaro_ipc_tls.so"), &error), nullptr);
    // Only the start is compared; what follows the last colon is left open.
    EXPECT_TRUE(error.startsWith(
        QStringLiteral("Die Bibliothek für TLS-Verbindungen /fehlt/libtessaro_ipc_tls.so fehlt oder kann nicht "
                       "geladen werden: ")))
        << error.toStdString();
}

} // namespace
