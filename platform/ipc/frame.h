// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/object.h"
#include "platform/automation/serialization.h"
#include "platform/ipc/ipc_export.h"

#include <QByteArray>
#include <QString>

namespace platform::ipc::wire
{

/// Frames: a little-endian 32-bit payload length, then the payload. A payload begins with the
/// message type (8 bits) and the call id (32 bits; 0 for messages without an answer).
inline constexpr quint32 kMaxFrameSize = 64u * 1024u * 1024u;
/// Frames from this length on are read into a buffer of their whole length (FrameDecoder).
inline constexpr quint32 kReserveFrom = 256u * 1024u;
inline constexpr quint32 kMagic = 0x31525354; // "TSR1"
inline constexpr quint16 kVersion = 1;
/// Set in a handle that names an object of the receiving side (a proxy handed back).
inline constexpr quint64 kReceiverOwned = quint64(1) << 63;

enum class MessageType : quint8 {
    Hello = 1, ///< magic, version; the first frame each side sends
    Create = 2, ///< class name -> object
    Invoke = 3, ///< target, member, kind, arguments -> result and by-reference values
    Release = 4, ///< target, count; no answer
    TypeName = 5, ///< target -> text
    MakeReference = 6, ///< target -> text reference
    BindReference = 7, ///< text reference -> object
    Keep = 8, ///< target, flag -> nothing
    Reply = 0x80, ///< the answer's body
    Failure = 0x81, ///< an error with number, source and description
};

/// Splits a byte stream into frames. An oversized length is an error; after an error the
/// decoder stays failed.
class TESSARO_IPC_EXPORT FrameDecoder
{
public:
    enum class Result { Frame, NeedMore, Error };

    void append(const QByteArray& bytes);
    /// The next complete payload, or NeedMore, or Error with a German reason.
    Result next(QByteArray* payload, QString* error);
    qsizetype buffered() const { return m_buffer.size() - m_pos; }
    /// The payload length the next frame announces, once its prefix is here; -1 before.
    qint64 announcedLength() const;
    /// The first n bytes of the next frame's payload, or fewer when fewer are here.
    QByteArray peekPayload(qsizetype n) const;
    /// Drops the next frame (its length must be announced), also the part still to come, so
    /// that a frame refused by its length is never held in memory.
    void skipFrame();

private:
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    qint64 m_skip = 0;
    bool m_failed = false;
};

/// The frame of a payload (length prefix added).
TESSARO_IPC_EXPORT QByteArray frame(const QByteArray& payload);
/// Starts a payload with its type and call id.
TESSARO_IPC_EXPORT void writeHeader(automation::ValueWriter& writer, MessageType type, quint32 callId);

/// A decoded request (everything but Reply and Failure). Targets are raw handles of objects of
/// the receiving side; object arguments are decoded through the codec.
struct Request
{
    MessageType type = MessageType::Hello;
    quint32 callId = 0;
    quint64 target = 0;
    quint32 count = 0; ///< Release
    bool flag = false; ///< Keep
    QString text; ///< class name, member or text reference
    automation::InvokeKind kind = automation::InvokeKind::Method;
    automation::Args args;
};

/// The memory the values of a request of `size` bytes may take while it is decoded: three times
/// its size (with its bytes, four times), at least 16 MiB, at most 256 MiB. A request past it is
/// refused with automation::ValuesTooLarge, and the connection goes on.
constexpr qint64 requestValueBudget(qint64 size)
{
    constexpr qint64 MiB = 1024 * 1024;
    const qint64 dreifach = 3 * size;
    return dreifach < 16 * MiB ? 16 * MiB : dreifach > 256 * MiB ? 256 * MiB : dreifach;
}

/// The type and call id at the start of a payload; raises AutomationError::malformed.
TESSARO_IPC_EXPORT MessageType peekType(const QByteArray& payload, quint32* callId);
/// Decodes a request payload completely; raises AutomationError::malformed for anything the
/// protocol does not allow, also trailing bytes, and automation::ValuesTooLarge for values past
/// requestValueBudget.
TESSARO_IPC_EXPORT Request parseRequest(const QByteArray& payload, automation::HandleCodec* codec);

} // namespace platform::ipc::wire
