// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ipc/frame.h"

#include <QtEndian>

namespace platform::ipc::wire
{

using automation::AutomationError;
using automation::ValueReader;
using automation::ValueWriter;

// Cuts a byte stream into frames of a 4-byte little-endian length and a payload, and turns
// payloads into checked requests. Received bytes go in through append, and next takes out one
// frame at a time until it needs more. Before a frame is complete, its length and first bytes can
// be looked at and the frame skipped, including the part still to come. A bad length leaves the
// decoder failed for good, since the start of the next frame is then unknown. Malformed requests
// are reported by throwing.
void FrameDecoder::append(const QByteArray& bytes)
{
    if (m_failed)
        return;
    if (m_skip > 0) {
        // With 100 bytes to skip and 150 arriving, 100 are dropped and the other 50 go through
        // append again, now with nothing left to skip.
        const qsizetype dropped = qsizetype(qMin<qint64>(m_skip, bytes.size()));
        m_skip -= dropped;
        if (dropped < bytes.size())
            append(bytes.mid(dropped));
        return;
    }
    // Drop what was consumed before growing, so a long-lived connection does not keep it all.
    if (m_pos > 0 && m_pos >= m_buffer.size() / 2) {
        // At least half the buffer is consumed here, so no more bytes are moved than are dropped.
        m_buffer.remove(0, m_pos);
        m_pos = 0;
    }
    m_buffer.append(bytes);
}

FrameDecoder::Result FrameDecoder::next(QByteArray* payload, QString* error)
{
    if (m_failed) {
        *error = QStringLiteral("Verbindung nach einem Fehler geschlossen");
        return Result::Error;
    }
    if (buffered() < 4)
        return Result::NeedMore;
    const quint32 length = qFromLittleEndian<quint32>(m_buffer.constData() + m_pos);
    // Checked before any memory is reserved, so a wrong length cannot cause a huge allocation.
    if (length == 0 || length > kMaxFrameSize) {
        m_failed = true;
        *error = QStringLiteral("unzulässige Rahmenlänge %1").arg(length);
        return Result::Error;
    }
    if (buffered() - 4 < qsizetype(length)) {
        // A large frame gets its whole buffer once its length is known: grown piece by piece,
        // each reallocation held the old and the new buffer at once and left the old one behind.
        const qsizetype ganz = 4 + qsizetype(length);
        // Once reserved, the capacity suffices for this frame and later calls skip this step.
        if (length >= kReserveFrom && m_buffer.capacity() - m_pos < ganz) {
            m_buffer.remove(0, m_pos);
            m_pos = 0;
            m_buffer.reserve(ganz);
        }
        return Result::NeedMore;
    }
    if (m_pos + 4 + qsizetype(length) == m_buffer.size()) {
        // The frame is the rest of the buffer: it becomes the payload without a copy.
        m_buffer.remove(0, m_pos + 4);
        *payload = std::move(m_buffer);
        // A moved-from array has no state to rely on, so the next frame starts with a fresh one.
        m_buffer = QByteArray();
        m_pos = 0;
        return Result::Frame;
    }
    *payload = m_buffer.mid(m_pos + 4, qsizetype(length));
    // With payloads of 6 and 3 bytes in a buffer of 17, the first is copied and the position
    // becomes 10; the second ends at 17 and is moved out above.
    m_pos += 4 + qsizetype(length);
    if (m_pos == m_buffer.size()) {
        m_buffer.clear();
        m_pos = 0;
    }
    return Result::Frame;
}

// Answers -1 while the length is unknown. The value is as the peer sent it, not yet held against
// kMaxFrameSize; next does that.
qint64 FrameDecoder::announcedLength() const
{
    if (m_failed || m_skip > 0 || buffered() < 4)
        return -1;
    return qFromLittleEndian<quint32>(m_buffer.constData() + m_pos);
}

// Consumes nothing and may give fewer than n bytes, or none, depending on what has arrived.
QByteArray FrameDecoder::peekPayload(qsizetype n) const
{
    return m_buffer.mid(m_pos + 4, qMin(n, qMax<qsizetype>(buffered() - 4, 0)));
}

void FrameDecoder::skipFrame()
{
    const qint64 length = announcedLength();
    if (length < 0)
        return;
    const qint64 whole = 4 + length;
    if (buffered() >= whole) {
        m_pos += qsizetype(whole);
    } else {
        // For a payload of 100 with 30 bytes buffered, 74 of the 104 remain for append to drop.
        m_skip = whole - buffered();
        m_pos = m_buffer.size();
    }
    if (m_pos == m_buffer.size()) {
        m_buffer.clear();
        m_pos = 0;
    }
}

// The payload must be neither empty nor longer than kMaxFrameSize, or next refuses it on the other
// side.
QByteArray frame(const QByteArray& payload)
{
    QByteArray out;
    out.reserve(payload.size() + 4);
    const quint32 le = qToLittleEndian(quint32(payload.size()));
    out.append(reinterpret_cast<const char*>(&le), 4);
    out.append(payload);
    return out;
}

void writeHeader(ValueWriter& writer, MessageType type, quint32 callId)
{
    writer.writeU8(quint8(type));
    writer.writeU32(callId);
}

namespace
{

// The range check relies on the request types being numbered without gaps from Hello to Keep.
bool isKnown(quint8 type)
{
    return (type >= quint8(MessageType::Hello) && type <= quint8(MessageType::Keep))
        || type == quint8(MessageType::Reply) || type == quint8(MessageType::Failure);
}

quint64 readTarget(ValueReader& reader)
{
    const quint64 target = reader.readU64();
    if (target == 0 || (target & kReceiverOwned))
        throw AutomationError::malformed(QStringLiteral("unzulässiger Objektverweis"));
    return target;
}

} // namespace

// Uses a reader of its own, so the payload can still be parsed from the start. Replies and
// failures pass here, but parseRequest refuses them.
MessageType peekType(const QByteArray& payload, quint32* callId)
{
    ValueReader reader(payload);
    const quint8 type = reader.readU8();
    if (!isKnown(type))
        throw AutomationError::malformed(QStringLiteral("unbekannte Nachrichtenart %1").arg(type));
    *callId = reader.readU32();
    return MessageType(type);
}

Request parseRequest(const QByteArray& payload, automation::HandleCodec* codec)
{
    ValueReader reader(payload, codec);
    // Set before any value is read, so the arguments count against a budget derived from the size
    // of the payload.
    reader.setBudget(requestValueBudget(payload.size()));
    Request r;
    r.type = peekType(payload, &r.callId);
    // Steps over the type and call number, which peekType read with its own reader.
    reader.readU8();
    reader.readU32();
    const bool oneWay = r.type == MessageType::Release || r.type == MessageType::Hello;
    // Call number 0 goes with exactly the requests that get no answer: a Release numbered 7 is
    // refused, and so is an Invoke numbered 0.
    if (oneWay != (r.callId == 0))
        throw AutomationError::malformed(QStringLiteral("unzulässige Aufrufnummer"));
    switch (r.type) {
    case MessageType::Hello:
        if (reader.readU32() != kMagic || reader.readU16() != kVersion)
            throw AutomationError::malformed(QStringLiteral("fremdes Protokoll oder falsche Version"));
        break;
    case MessageType::Create:
    case MessageType::BindReference:
        r.text = reader.readString();
        break;
    case MessageType::Invoke: {
        r.target = readTarget(reader);
        r.text = reader.readString();
        const quint8 kind = reader.readU8();
        // Only single kinds pass; a combination such as 3 is refused before the cast.
        if (kind != 1 && kind != 2 && kind != 4 && kind != 8)
            throw AutomationError::malformed(QStringLiteral("unbekannte Aufrufart"));
        r.kind = automation::InvokeKind(kind);
        r.args = reader.readArgs();
        break;
    }
    case MessageType::Release:
        r.target = readTarget(reader);
        r.count = reader.readU32();
        if (r.count == 0)
            throw AutomationError::malformed(QStringLiteral("Freigabe ohne Anzahl"));
        break;
    case MessageType::TypeName:
    case MessageType::MakeReference:
        r.target = readTarget(reader);
        break;
    case MessageType::Keep: {
        r.target = readTarget(reader);
        const quint8 flag = reader.readU8();
        if (flag > 1)
            throw AutomationError::malformed(QStringLiteral("unzulässiger Wahrheitswert"));
        r.flag = flag == 1;
        break;
    }
    case MessageType::Reply:
    case MessageType::Failure:
        throw AutomationError::malformed(QStringLiteral("Antwort ohne Aufruf"));
    }
    // Stands after the switch so that it applies to every request type that got this far.
    reader.expectEnd();
    return r;
}

} // namespace platform::ipc::wire
