// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the value and argument readers: they must raise, never crash.
#include "platform/automation/serialization.h"

#include <cstdint>

namespace
{
class RefusingCodec : public platform::automation::HandleCodec
{
public:
    quint64 encodeObject(const platform::automation::ObjectRef&) override { return 1; }
    platform::automation::ObjectRef decodeObject(quint64) override
    {
        throw platform::automation::AutomationError::malformed(QStringLiteral("unbekannter Verweis"));
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace platform::automation;
    RefusingCodec codec;
    const char* bytes = reinterpret_cast<const char*>(data);
    try {
        ValueReader reader(bytes, qsizetype(size), &codec);
        const Variant v = reader.readVariant();
        // What was read must write again.
        ValueWriter writer(&codec);
        writer.writeVariant(v);
    } catch (const AutomationError&) { }
    try {
        ValueReader reader(bytes, qsizetype(size), &codec);
        (void)reader.readArgs();
    } catch (const AutomationError&) { }
    return 0;
}
