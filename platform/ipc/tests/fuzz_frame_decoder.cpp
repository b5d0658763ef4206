// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes through the frame decoder and decodes every frame as a request, the way
// a connection reads its peer. Anything but a clean result or AutomationError is a finding.
#include "platform/automation/automation_error.h"
#include "platform/ipc/frame.h"

#include <cstddef>
#include <cstdint>

using namespace platform::automation;
using namespace platform::ipc;

namespace
{

class Dummy final : public Object
{
public:
    QString typeName() const override { return QStringLiteral("Dummy"); }
    void invoke(const QString&, InvokeKind, Args&) override { }
};

class FakeCodec final : public HandleCodec
{
public:
    quint64 encodeObject(const ObjectRef&) override { return 1; }
    ObjectRef decodeObject(quint64 handle) override
    {
        if (handle & wire::kReceiverOwned)
            throw AutomationError::malformed(QStringLiteral("fremdes Objekt"));
        return std::make_shared<Dummy>();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    wire::FrameDecoder decoder;
    FakeCodec codec;
    // The first byte decides how the stream is cut, as reads of a socket cut it.
    const size_t step = size == 0 ? 1 : size_t(data[0] % 16) + 1;
    for (size_t offset = size == 0 ? 0 : 1; offset < size; offset += step) {
        const size_t n = std::min(step, size - offset);
        decoder.append(QByteArray(reinterpret_cast<const char*>(data + offset), qsizetype(n)));
        QByteArray payload;
        QString error;
        while (decoder.next(&payload, &error) == wire::FrameDecoder::Result::Frame) {
            try {
                quint32 callId = 0;
                const wire::MessageType type = wire::peekType(payload, &callId);
                if (type != wire::MessageType::Reply && type != wire::MessageType::Failure)
                    wire::parseRequest(payload, &codec);
            } catch (const AutomationError&) { }
        }
    }
    return 0;
}
