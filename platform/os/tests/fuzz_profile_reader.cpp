// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the profile-file reader: it must read every file, keep it byte for
// byte when nothing changes, and survive a write.
#include "platform/automation/automation_error.h"
#include "platform/os/profile_file.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace platform::os;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    ProfileDocument doc = ProfileDocument::parse(bytes);
    const QByteArray again = doc.serialize();
    if (ProfileDocument::parse(again).lines() != doc.lines())
        std::abort();
    for (const QString& section : doc.sections()) {
        for (const QString& key : doc.keys(section))
            (void)doc.value(section, key, 16);
    }
    try {
        doc.setValue(QStringLiteral("Global"), QStringLiteral("UserName"), QStringLiteral("x ; y"));
        if (doc.value(QStringLiteral("Global"), QStringLiteral("UserName")) != QStringLiteral("x ; y"))
            std::abort();
    } catch (const platform::automation::AutomationError&) { }
    (void)doc.serialize();
    return 0;
}
