// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/automation_error.h"
#include "platform/automation/automation_export.h"
#include "platform/automation/object.h"

#include <QByteArray>
#include <QtEndian>

#include <array>
#include <atomic>
#include <cstring>
#include <memory>

namespace platform::automation
{

/// Turns object references into opaque handles and back; the inter-process layer supplies one
/// per connection. Handle 0 is reserved for Nothing.
class TESSARO_AUTOMATION_EXPORT HandleCodec
{
public:
    virtual ~HandleCodec();
    virtual quint64 encodeObject(const ObjectRef& object) = 0;
    /// The object for a handle; raises an AutomationError for a handle it does not know.
    virtual ObjectRef decodeObject(quint64 handle) = 0;
};

/// Writes values in the little-endian wire form: every value with its exact subtype, arrays with
/// element type and bounds, Missing inside arrays, object handles, argument lists with their
/// by-reference marks, and errors with number, source and description.
class TESSARO_AUTOMATION_EXPORT ValueWriter
{
public:
    explicit ValueWriter(HandleCodec* codec = nullptr);
    ValueWriter(const ValueWriter& other);
    ValueWriter(ValueWriter&& other) noexcept;
    ValueWriter& operator=(const ValueWriter& other);
    ValueWriter& operator=(ValueWriter&& other) noexcept;

    void writeVariant(const Variant& value);
    void writeArgs(const Args& args);
    void writeError(const AutomationError& error);
    void writeString(const QString& text);
    /// A text given as UTF-16 code units (as writeString writes a QString of them).
    void writeUtf16(const char16_t* text, qsizetype length);
    /// A text given as Latin-1 bytes (ASCII among them), written as writeString writes it.
    void writeLatin1(const char* text, qsizetype length);
    /// A text given as UTF-8 bytes, written as writeString writes QString::fromUtf8 of them: ASCII
    /// widened in one pass, any other text through Qt's decoder.
    void writeUtf8(const char* text, qsizetype length);
    /// Bytes already in the wire form (a value written by another writer), as they are.
    void writeBytes(const char* data, qsizetype length);
    /// Room for `bytes` in all, so that a writer whose size is known about grows no more.
    void reserve(qsizetype bytes);
    void writeU8(quint8 v) { *grow(1) = char(v); }
    void writeU16(quint16 v) { writeLittleEndian(v); }
    void writeU32(quint32 v) { writeLittleEndian(v); }
    void writeI32(qint32 v) { writeU32(quint32(v)); }
    void writeU64(quint64 v) { writeLittleEndian(v); }
    void writeI64(qint64 v) { writeU64(quint64(v)); }
    void writeF64(double v);

    const QByteArray& bytes() const;
    /// The bytes written so far (size() of them), valid until the next write.
    const char* data() const { return m_bytes.constData(); }
    QByteArray take();
    /// The number of bytes written so far: where a count written later goes (patchU32).
    qsizetype size() const { return m_size; }
    /// Overwrites four bytes written before at `position` (a count known only at the end).
    void patchU32(qsizetype position, quint32 v);

private:
    void writeVariant(const Variant& value, int depth);
    /// Room for n more bytes: inline while the buffer this writer holds alone has it (a large
    /// answer is some hundred thousand small writes), else through mehrPlatz().
    char* grow(qsizetype n)
    {
        if (n <= m_frei) [[likely]] {
            char* p = m_schreibstelle;
            m_schreibstelle += n;
            m_frei -= n;
            m_size += n;
            return p;
        }
        return mehrPlatz(n);
    }
    char* mehrPlatz(qsizetype n);
    template <typename T> void writeLittleEndian(T v)
    {
        const T le = qToLittleEndian(v);
        std::memcpy(grow(sizeof le), &le, sizeof le);
    }
    mutable QByteArray m_bytes; // holds spare capacity beyond m_size until bytes() or take()
    qsizetype m_size = 0;
    /// Where the next byte goes in m_bytes and how many fit there, while m_bytes is this writer's
    /// own (not shared); 0 after bytes() or take(), whose caller may share the buffer.
    mutable char* m_schreibstelle = nullptr;
    mutable qsizetype m_frei = 0;
    HandleCodec* m_codec;
};

/// One whole value already in the wire form, as ValueWriter::writeVariant writes it, carried as
/// an object from where it was written to the writer of the answer, which copies the bytes as
/// they are: the server writes a large answer straight from its rows so, without building its
/// values first. Only its writer and the answer's writer see it; it takes no calls.
class TESSARO_AUTOMATION_EXPORT EncodedValue final : public Object
{
public:
    explicit EncodedValue(QByteArray bytes);
    QString typeName() const override;
    void invoke(const QString& member, InvokeKind kind, Args& args) override;
    const QByteArray& bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

/// Raised by a ValueReader whose values would take more memory than its budget (setBudget): the
/// input is well-formed, only too large to be read; error 7 (out of memory) with a German text.
class TESSARO_AUTOMATION_EXPORT ValuesTooLarge : public AutomationError
{
public:
    explicit ValuesTooLarge(qint64 budget);
};

/// Reads what ValueWriter wrote. Malformed or truncated input raises AutomationError::malformed;
/// nothing is allocated beyond what the input can hold, and nesting is limited.
class TESSARO_AUTOMATION_EXPORT ValueReader
{
public:
    ValueReader(const char* data, qsizetype size, HandleCodec* codec = nullptr);
    explicit ValueReader(const QByteArray& data, HandleCodec* codec = nullptr);

    Variant readVariant();
    Args readArgs();
    AutomationError readError();
    QString readString();
    quint8 readU8();
    quint16 readU16();
    quint32 readU32();
    qint32 readI32();
    quint64 readU64();
    qint64 readI64();
    double readF64();

    /// Counts the memory the values read take (their slots, texts and arrays) and raises
    /// ValuesTooLarge before it would pass `bytes`; without a budget the reader is unbounded.
    void setBudget(qint64 bytes);

    bool atEnd() const { return m_pos == m_size; }
    qsizetype remaining() const { return m_size - m_pos; }
    /// Raises the malformed error when bytes are left over.
    void expectEnd() const;

    /// Deepest nesting of arrays inside arrays that a reader accepts.
    static constexpr int MaxDepth = 32;

private:
    Variant readVariant(int depth);
    /// A large array of Variants (a message's segment groups) read in parts on several threads;
    /// false, with nothing read, where that does not apply (the array is small, holds object
    /// handles or is malformed: the caller reads it in turn, which reports the fault).
    bool readArrayInParts(quint64 count, qint32 lower, int depth, Variant& out);
    // Inline: every value takes its bytes through here.
    const char* take(qsizetype n)
    {
        if (n < 0 || n > m_size - m_pos) [[unlikely]]
            endsTooEarly();
        const char* p = m_data + m_pos;
        m_pos += n;
        return p;
    }
    [[noreturn]] static void endsTooEarly();
    /// Takes `bytes` from the budget, raising ValuesTooLarge when it does not hold them.
    void charge(qint64 bytes)
    {
        if (m_budget && m_budget->fetch_sub(bytes, std::memory_order_relaxed) < bytes) [[unlikely]]
            overBudget();
    }
    [[noreturn]] void overBudget() const;
    QString readShortText(const char* p, quint32 length);
    const char* m_data;
    qsizetype m_size;
    qsizetype m_pos = 0;
    HandleCodec* m_codec;
    /// Whether a large array may be read in parts (not inside a part).
    bool m_inParts = true;
    /// Short texts read before, by a hash of their characters: a large answer (a message's
    /// segments) repeats its codes, dates and amounts thousands of times, and a repeated text
    /// shares the one read first instead of allocating its own. Made for large input only.
    std::unique_ptr<std::array<QString, 1024>> m_texts;
    /// What is left of the budget, shared with the readers of a large array's parts; null when
    /// the reader is unbounded.
    std::shared_ptr<std::atomic<qint64>> m_budget;
    qint64 m_budgetBytes = 0;
};

/// One value to bytes and back, without object handles.
TESSARO_AUTOMATION_EXPORT QByteArray serialize(const Variant& value, HandleCodec* codec = nullptr);
TESSARO_AUTOMATION_EXPORT Variant deserialize(const QByteArray& bytes, HandleCodec* codec = nullptr);

} // namespace platform::automation
