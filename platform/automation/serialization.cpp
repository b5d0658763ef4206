// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/automation/serialization.h"

#include <QScopeGuard>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <thread>
#include <vector>

namespace platform::automation
{

HandleCodec::~HandleCodec() = default;

namespace
{

constexpr quint8 kByRefFlag = 1;

[[noreturn]] void malformed(const char* what)
{
    throw AutomationError::malformed(QString::fromUtf8(what));
}

// A large array of Variants is read in parts on several threads: a message's segment groups
// (500 cases, 12,500 arrays, 90,000 texts) took a program's start 36 M instructions in turn.
// The parts are found by walking the bytes without building anything, which costs a fraction
// of reading them.
constexpr quint64 TeileAbElementen = 64;
constexpr qsizetype TeileAbBytes = 256 * 1024;
constexpr qsizetype BytesJeTeil = 128 * 1024;
constexpr unsigned HöchstensTeile = 6;

/// The thread the libraries are loaded on: the program's main thread.
const std::thread::id HauptFaden = std::this_thread::get_id();

/// Grows the calling thread's heap by about `bytes` in steps of a block before it reads its part.
/// glibc grows a thread's own heap a page at a time as it is used, each step a call that holds the
/// process's memory map for writing: the parts read side by side queued on each other's steps
/// (a third of their time in a start with a 500-case message) and held up the main thread's page
/// faults. Grown ahead, the heap keeps its grown size when the blocks go back and its pages come
/// in as they are used.
void heapVorwachsen(qsizetype bytes)
{
    // The main thread's heap grows by glibc's padding at each step already.
    if (std::this_thread::get_id() == HauptFaden)
        return;
    // Below glibc's threshold for blocks of their own mapping, so that they come from the heap.
    constexpr qsizetype Block = 96 * 1024;
    std::array<void*, 64> blöcke {};
    std::size_t genommen = 0;
    while (genommen < blöcke.size() && qsizetype(genommen) * Block < bytes) {
        blöcke[genommen] = std::malloc(size_t(Block));
        if (blöcke[genommen] == nullptr)
            break;
        ++genommen;
    }
    while (genommen > 0)
        std::free(blöcke[--genommen]);
}

/// Steps `pos` over one value as ValueReader::readVariant reads it; false for a value the walk
/// does not judge (malformed, too deep, an object handle, which needs the connection's codec
/// in turn): the array is then read in turn, which reports a fault as ever.
bool überspringen(const char* d, qsizetype& pos, qsizetype size, int depth)
{
    if (depth > ValueReader::MaxDepth || size - pos < 2)
        return false;
    const quint16 code = qFromLittleEndian<quint16>(d + pos);
    pos += 2;
    if (code == quint16(VarType::String)) {
        // Most values are texts.
        if (size - pos < 4)
            return false;
        const qsizetype länge = 2 * qsizetype(qFromLittleEndian<quint32>(d + pos));
        pos += 4;
        if (länge > size - pos)
            return false;
        pos += länge;
        return true;
    }
    const quint16 base = code & ~ArrayFlag;
    if ((code & ~(ArrayFlag | 0x00FF)) != 0 || !isKnownVarType(base))
        return false;
    const VarType type = VarType(base);
    if (code & ArrayFlag) {
        if (type == VarType::Empty || type == VarType::Null || size - pos < 1)
            return false;
        const quint8 dims = quint8(d[pos++]);
        if (dims > 2 || size - pos < qsizetype(dims) * 8)
            return false;
        quint64 total = dims == 0 ? 0 : 1;
        for (int k = 0; k < dims; ++k) {
            total *= qFromLittleEndian<quint32>(d + pos + 4);
            pos += 8;
        }
        if (total * 2 > quint64(size - pos))
            return false;
        for (quint64 i = 0; i < total; ++i) {
            // A text element here, without a call of its own.
            if (size - pos >= 6 && qFromLittleEndian<quint16>(d + pos) == quint16(VarType::String)) {
                const qsizetype länge = 2 * qsizetype(qFromLittleEndian<quint32>(d + pos + 2));
                if (länge > size - pos - 6)
                    return false;
                pos += 6 + länge;
            } else if (!überspringen(d, pos, size, depth + 1)) {
                return false;
            }
        }
        return true;
    }
    qsizetype länge = 0;
    switch (type) {
    case VarType::Empty:
    case VarType::Null:
        break;
    case VarType::Boolean:
    case VarType::Byte:
        länge = 1;
        break;
    case VarType::Integer:
        länge = 2;
        break;
    case VarType::Long:
    case VarType::Single:
    case VarType::Error:
        länge = 4;
        break;
    case VarType::Double:
    case VarType::Currency:
    case VarType::Date:
    case VarType::LongLong:
        länge = 8;
        break;
    case VarType::String:
        if (size - pos < 4)
            return false;
        länge = 2 * qsizetype(qFromLittleEndian<quint32>(d + pos));
        pos += 4;
        break;
    default:
        return false;
    }
    if (länge > size - pos)
        return false;
    pos += länge;
    return true;
}

} // namespace

// ---------------------------------------------------------------------------------------------
ValueWriter::ValueWriter(HandleCodec* codec)
    : m_codec(codec)
{ }

ValueWriter::ValueWriter(const ValueWriter& other)
    : m_bytes(other.m_bytes)
    , m_size(other.m_size)
    , m_codec(other.m_codec)
{
    // The two share the buffer now: each detaches before its next write.
    other.m_schreibstelle = nullptr;
    other.m_frei = 0;
}

ValueWriter::ValueWriter(ValueWriter&& other) noexcept
    : m_bytes(std::move(other.m_bytes))
    , m_size(std::exchange(other.m_size, 0))
    , m_schreibstelle(std::exchange(other.m_schreibstelle, nullptr))
    , m_frei(std::exchange(other.m_frei, 0))
    , m_codec(other.m_codec)
{ }

ValueWriter& ValueWriter::operator=(const ValueWriter& other)
{
    if (this != &other) {
        m_bytes = other.m_bytes;
        m_size = other.m_size;
        m_schreibstelle = nullptr;
        m_frei = 0;
        other.m_schreibstelle = nullptr;
        other.m_frei = 0;
        m_codec = other.m_codec;
    }
    return *this;
}

ValueWriter& ValueWriter::operator=(ValueWriter&& other) noexcept
{
    if (this != &other) {
        m_bytes = std::move(other.m_bytes);
        m_size = std::exchange(other.m_size, 0);
        m_schreibstelle = std::exchange(other.m_schreibstelle, nullptr);
        m_frei = std::exchange(other.m_frei, 0);
        m_codec = other.m_codec;
    }
    return *this;
}

char* ValueWriter::mehrPlatz(qsizetype n)
{
    // Geometric growth: a large array is written with a few reallocations instead of one per value.
    const qsizetype old = m_size;
    if (old + n > m_bytes.size())
        m_bytes.resize(qMax(old + n, 2 * m_bytes.size() + 256));
    char* p = m_bytes.data() + old; // detaches a buffer shared since bytes() or take()
    m_size = old + n;
    m_schreibstelle = p + n;
    m_frei = m_bytes.size() - m_size;
    return p;
}

void ValueWriter::writeF64(double v)
{
    quint64 bits;
    std::memcpy(&bits, &v, sizeof bits);
    writeU64(bits);
}

void ValueWriter::writeString(const QString& text)
{
    writeUtf16(reinterpret_cast<const char16_t*>(text.constData()), text.size());
}

void ValueWriter::writeUtf16(const char16_t* text, qsizetype length)
{
    writeU32(quint32(length));
    char* out = grow(length * 2);
    if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        if (length > 0)
            std::memcpy(out, text, size_t(length) * 2);
    } else {
        for (qsizetype i = 0; i < length; ++i)
            qToLittleEndian<quint16>(quint16(text[i]), out + 2 * i);
    }
}

void ValueWriter::writeLatin1(const char* text, qsizetype length)
{
    writeU32(quint32(length));
    char* out = grow(length * 2);
    for (qsizetype i = 0; i < length; ++i) {
        out[2 * i] = text[i];
        out[2 * i + 1] = 0;
    }
}

void ValueWriter::writeUtf8(const char* text, qsizetype length)
{
    const qsizetype anfang = m_size;
    writeU32(quint32(length));
    char* out = grow(length * 2);
    for (qsizetype i = 0; i < length; ++i) {
        const char c = text[i];
        if (c & 0x80) [[unlikely]] {
            // Not ASCII: the bytes widened so far are taken back and the text decoded.
            const qsizetype zurück = m_size - anfang;
            m_size = anfang;
            m_schreibstelle -= zurück;
            m_frei += zurück;
            writeString(QString::fromUtf8(text, length));
            return;
        }
        out[2 * i] = c;
        out[2 * i + 1] = 0;
    }
}

void ValueWriter::writeBytes(const char* data, qsizetype length)
{
    if (length > 0)
        std::memcpy(grow(length), data, size_t(length));
}

void ValueWriter::reserve(qsizetype bytes)
{
    if (bytes > m_bytes.size()) {
        m_bytes.resize(bytes);
        m_schreibstelle = m_bytes.data() + m_size;
        m_frei = m_bytes.size() - m_size;
    }
}

void ValueWriter::patchU32(qsizetype position, quint32 v)
{
    Q_ASSERT(position >= 0 && position + 4 <= m_size);
    qToLittleEndian<quint32>(v, m_bytes.data() + position);
    if (m_frei > 0)
        m_schreibstelle = m_bytes.data() + m_size;
}

const QByteArray& ValueWriter::bytes() const
{
    m_bytes.truncate(m_size);
    m_schreibstelle = nullptr;
    m_frei = 0;
    return m_bytes;
}

QByteArray ValueWriter::take()
{
    m_bytes.truncate(m_size);
    m_size = 0;
    m_schreibstelle = nullptr;
    m_frei = 0;
    return std::move(m_bytes);
}

void ValueWriter::writeVariant(const Variant& value)
{
    writeVariant(value, 0);
}

void ValueWriter::writeVariant(const Variant& value, int depth)
{
    if (depth > ValueReader::MaxDepth)
        throw AutomationError::malformed(QStringLiteral("zu tief verschachteltes Datenfeld"));
    if (value.type() == VarType::Object && !value.isArray())
        if (const auto* encoded = dynamic_cast<const EncodedValue*>(value.asObject().get())) {
            writeBytes(encoded->bytes().constData(), encoded->bytes().size());
            return;
        }
    writeU16(value.varType());
    if (value.isArray()) {
        const SafeArray& a = value.asArray();
        writeU8(quint8(a.dimensions()));
        for (int d = 1; d <= a.dimensions(); ++d) {
            writeI32(a.lowerBound(d));
            writeU32(quint32(a.bound(d).count));
        }
        for (const Variant& element : a)
            writeVariant(element, depth + 1);
        return;
    }
    switch (value.type()) {
    case VarType::Empty:
    case VarType::Null:
        return;
    case VarType::Integer:
        writeU16(quint16(value.asInteger()));
        return;
    case VarType::Long:
        writeI32(value.asLong());
        return;
    case VarType::Single: {
        const float f = value.asSingle();
        quint32 bits;
        std::memcpy(&bits, &f, sizeof bits);
        writeU32(bits);
        return;
    }
    case VarType::Double:
        writeF64(value.asDouble());
        return;
    case VarType::Currency:
        writeI64(value.asCurrencyRaw());
        return;
    case VarType::Date:
        writeF64(value.asDate());
        return;
    case VarType::String:
        writeString(value.asString());
        return;
    case VarType::Error:
        writeI32(value.asErrorNumber());
        return;
    case VarType::Boolean:
        writeU8(value.asBoolean() ? 1 : 0);
        return;
    case VarType::Byte:
        writeU8(value.asByte());
        return;
    case VarType::LongLong:
        writeI64(value.asLongLong());
        return;
    case VarType::Object:
    case VarType::Unknown: {
        const ObjectRef& object = value.asObject();
        if (!object) {
            writeU64(0);
            return;
        }
        if (!m_codec)
            throw AutomationError::malformed(QStringLiteral("Objektverweise können hier nicht übertragen werden"));
        writeU64(m_codec->encodeObject(object));
        return;
    }
    default:
        throw AutomationError::malformed(QStringLiteral("unbekannter Typ ") + QString::number(value.varType()));
    }
}

void ValueWriter::writeArgs(const Args& args)
{
    writeU32(quint32(args.positional.size()));
    for (size_t i = 0; i < args.positional.size(); ++i) {
        writeU8(args.isByRef(i) ? kByRefFlag : 0);
        writeVariant(args.positional[i]);
    }
    writeU32(quint32(args.named.size()));
    for (const NamedArgument& n : args.named) {
        writeString(n.name);
        writeU8(n.byRef ? kByRefFlag : 0);
        writeVariant(n.value);
    }
    writeVariant(args.result);
}

void ValueWriter::writeError(const AutomationError& error)
{
    writeI32(error.number());
    writeString(error.source());
    writeString(error.description());
}

// ---------------------------------------------------------------------------------------------
EncodedValue::EncodedValue(QByteArray bytes)
    : m_bytes(std::move(bytes))
{ }

QString EncodedValue::typeName() const
{
    return QStringLiteral("Variant()");
}

void EncodedValue::invoke(const QString&, InvokeKind, Args&)
{
    throw AutomationError::runtime(RuntimeError::MemberNotFound);
}

// ---------------------------------------------------------------------------------------------
ValuesTooLarge::ValuesTooLarge(qint64 budget)
    : AutomationError(RuntimeError::OutOfMemory,
        QStringLiteral("Die Anfrage ist zu groß: ihre Werte brauchten mehr als %1 MiB Speicher. Bitte übergeben "
                       "Sie die Daten in kleineren Teilen.")
            .arg(std::max<qint64>(1, budget / (1024 * 1024))))
{ }

namespace
{

/// What a text of `length` characters takes beside its slot: its characters and the block's
/// header, rounded as the allocator rounds.
constexpr qint64 textKosten(qint64 length)
{
    return 32 + 2 * length;
}

/// What an array of `count` elements takes: its slots and its descriptor.
constexpr qint64 feldKosten(quint64 count)
{
    return 64 + qint64(count) * qint64(sizeof(Variant));
}

} // namespace

void ValueReader::setBudget(qint64 bytes)
{
    m_budgetBytes = bytes;
    m_budget = std::make_shared<std::atomic<qint64>>(bytes);
}

void ValueReader::overBudget() const
{
    throw ValuesTooLarge(m_budgetBytes);
}

ValueReader::ValueReader(const char* data, qsizetype size, HandleCodec* codec)
    : m_data(data)
    , m_size(size)
    , m_codec(codec)
{ }

ValueReader::ValueReader(const QByteArray& data, HandleCodec* codec)
    : ValueReader(data.constData(), data.size(), codec)
{ }

void ValueReader::endsTooEarly()
{
    malformed("Daten enden zu früh");
}

quint8 ValueReader::readU8()
{
    return quint8(*take(1));
}
quint16 ValueReader::readU16()
{
    return qFromLittleEndian<quint16>(take(2));
}
quint32 ValueReader::readU32()
{
    return qFromLittleEndian<quint32>(take(4));
}
qint32 ValueReader::readI32()
{
    return qint32(readU32());
}
quint64 ValueReader::readU64()
{
    return qFromLittleEndian<quint64>(take(8));
}
qint64 ValueReader::readI64()
{
    return qint64(readU64());
}

double ValueReader::readF64()
{
    const quint64 bits = readU64();
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

QString ValueReader::readString()
{
    const quint32 length = qFromLittleEndian<quint32>(take(4));
    if (qint64(length) * 2 > remaining())
        malformed("Textlänge größer als die Daten");
    const char* p = take(qsizetype(length) * 2);
    if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        if (length > 0 && length <= 24 && (m_texts || m_size >= 64 * 1024))
            return readShortText(p, length);
        if (length > 0)
            charge(textKosten(length));
        return QString(reinterpret_cast<const QChar*>(p), qsizetype(length));
    }
    if (length > 0)
        charge(textKosten(length));
    QString text(qsizetype(length), Qt::Uninitialized);
    QChar* out = text.data();
    for (quint32 i = 0; i < length; ++i)
        out[i] = QChar(qFromLittleEndian<quint16>(p + 2 * i));
    return text;
}

QString ValueReader::readShortText(const char* p, quint32 length)
{
    if (!m_texts)
        m_texts = std::make_unique<std::array<QString, 1024>>();
    // The hash of the length with the first and the last four characters (overlapping in a short
    // text, the rest zero): a different text in the same place is compared and replaced.
    quint64 anfang = 0;
    quint64 ende = 0;
    const size_t bytes = size_t(length) * 2;
    std::memcpy(&anfang, p, std::min<size_t>(bytes, 8));
    if (bytes > 8)
        std::memcpy(&ende, p + bytes - 8, 8);
    const quint64 hash = (anfang * 0x9E3779B97F4A7C15ull) ^ (ende * 0xC2B2AE3D27D4EB4Full) ^ length;
    QString& text = (*m_texts)[(hash >> 54) & 1023];
    // A text shared with one read before takes nothing more.
    if (text.size() != qsizetype(length) || std::memcmp(text.constData(), p, size_t(length) * 2) != 0) {
        charge(textKosten(length));
        text = QString(reinterpret_cast<const QChar*>(p), qsizetype(length));
    }
    return text;
}

Variant ValueReader::readVariant()
{
    return readVariant(0);
}

Variant ValueReader::readVariant(int depth)
{
    if (depth > MaxDepth)
        malformed("zu tief verschachteltes Datenfeld");
    const quint16 code = qFromLittleEndian<quint16>(take(2));
    const bool isArray = code & ArrayFlag;
    const quint16 base = code & ~ArrayFlag;
    if ((code & ~(ArrayFlag | 0x00FF)) != 0 || !isKnownVarType(base))
        malformed("unbekannter Typ");
    const VarType type = VarType(base);
    if (isArray) {
        if (type == VarType::Empty || type == VarType::Null)
            malformed("unzulässiger Elementtyp");
        const quint8 dims = quint8(*take(1));
        if (dims > 2)
            malformed("mehr als zwei Dimensionen");
        qint32 lower[2] = {0, 0};
        quint32 count[2] = {0, 0};
        for (int d = 0; d < dims; ++d) {
            lower[d] = qint32(qFromLittleEndian<quint32>(take(4)));
            count[d] = qFromLittleEndian<quint32>(take(4));
            if (count[d] > 0x7FFFFFFFu || qint64(lower[d]) + qint64(count[d]) - 1 > 0x7FFFFFFF)
                malformed("unzulässige Grenzen");
        }
        const quint64 total = dims == 0 ? 0 : dims == 1 ? quint64(count[0]) : quint64(count[0]) * count[1];
        // Every element takes at least its two type bytes: refuse counts the input cannot hold.
        if (total * 2 > quint64(remaining()))
            malformed("Elementanzahl größer als die Daten");
        // Counted before the slots are made: an array of many small elements (two bytes each in
        // the input) takes twenty times its bytes as values.
        charge(feldKosten(total));
        if (dims == 1 && type == VarType::Variant) {
            Variant inTeilen;
            if (m_inParts && total >= TeileAbElementen && remaining() >= TeileAbBytes
                && readArrayInParts(total, lower[0], depth, inTeilen))
                return inTeilen;
            // Each element moved into its place as it is read, without filling the array first.
            std::vector<Variant> elemente;
            elemente.reserve(size_t(total));
            for (quint64 i = 0; i < total; ++i)
                elemente.push_back(readVariant(depth + 1));
            return Variant(SafeArray::of(std::move(elemente), lower[0]));
        }
        SafeArray a = dims == 0 ? SafeArray(type)
            : dims == 1         ? SafeArray(lower[0], qint32(qint64(lower[0]) + count[0] - 1), type)
                                : SafeArray(lower[0],
                            qint32(qint64(lower[0]) + count[0] - 1),
                            lower[1],
                            qint32(qint64(lower[1]) + count[1] - 1),
                            type);
        // The elements are stored in one block: written in place, without a look-up per element.
        Variant* elemente = total == 0 ? nullptr : &a.flatAt(0);
        for (quint64 i = 0; i < total; ++i) {
            Variant& element = elemente[i];
            element = readVariant(depth + 1);
            if (type != VarType::Variant && (element.isArray() || element.type() != type))
                malformed("Element passt nicht zum Elementtyp");
        }
        return Variant(std::move(a));
    }
    switch (type) {
    case VarType::Empty:
        return Variant();
    case VarType::Null:
        return Variant::null();
    case VarType::Integer:
        return Variant(qint16(qFromLittleEndian<quint16>(take(2))));
    case VarType::Long:
        return Variant(int(qint32(qFromLittleEndian<quint32>(take(4)))));
    case VarType::Single: {
        const quint32 bits = readU32();
        float f;
        std::memcpy(&f, &bits, sizeof f);
        return Variant(f);
    }
    case VarType::Double:
        return Variant(readF64());
    case VarType::Currency:
        return Variant::currencyRaw(readI64());
    case VarType::Date:
        return Variant::date(readF64());
    case VarType::String:
        return Variant(readString());
    case VarType::Error:
        return Variant::error(readI32());
    case VarType::Boolean: {
        const quint8 b = readU8();
        if (b > 1)
            malformed("unzulässiger Wahrheitswert");
        return Variant(b == 1);
    }
    case VarType::Byte:
        return Variant::byte(readU8());
    case VarType::LongLong:
        return Variant::longLong(readI64());
    case VarType::Object:
    case VarType::Unknown: {
        const quint64 handle = readU64();
        ObjectRef object;
        if (handle != 0) {
            if (!m_codec)
                malformed("Objektverweis ohne Verbindung");
            object = m_codec->decodeObject(handle);
        }
        return type == VarType::Unknown ? Variant::unknown(object) : Variant(object);
    }
    default:
        malformed("unbekannter Typ");
    }
}

bool ValueReader::readArrayInParts(quint64 count, qint32 lower, int depth, Variant& out)
{
    const qsizetype anfang = m_pos;
    // The boundaries of the elements, for as long as the parts are read.
    const qint64 grenzenKosten = qint64(count + 1) * qint64(sizeof(qsizetype));
    charge(grenzenKosten);
    const auto zurück = qScopeGuard([&] {
        if (m_budget)
            m_budget->fetch_add(grenzenKosten, std::memory_order_relaxed);
    });
    std::vector<qsizetype> grenzen;
    grenzen.reserve(size_t(count) + 1);
    qsizetype pos = anfang;
    for (quint64 i = 0; i < count; ++i) {
        grenzen.push_back(pos);
        if (!überspringen(m_data, pos, m_size, depth + 1))
            return false;
    }
    grenzen.push_back(pos);
    const qsizetype bytes = pos - anfang;
    const unsigned fäden = std::max(1u, std::min(HöchstensTeile, std::thread::hardware_concurrency()));
    const unsigned teile = unsigned(std::min<qsizetype>(fäden, bytes / BytesJeTeil));
    if (teile < 2)
        return false;
    // Part boundaries at about equal bytes.
    std::vector<size_t> von {0};
    for (unsigned t = 1; t < teile; ++t) {
        const qsizetype ziel = anfang + bytes * t / teile;
        von.push_back(size_t(std::lower_bound(grenzen.begin(), grenzen.end(), ziel) - grenzen.begin()));
    }
    von.push_back(size_t(count));
    std::vector<Variant> elemente(static_cast<size_t>(count));
    std::vector<char> gelungen(teile, 0);
    const auto lesen = [&](unsigned t) {
        try {
            // The values take some six times their bytes (texts of a few characters each).
            heapVorwachsen(8 * (grenzen[von[t + 1]] - grenzen[von[t]]));
            ValueReader teil(m_data + grenzen[von[t]], grenzen[von[t + 1]] - grenzen[von[t]]);
            teil.m_inParts = false;
            teil.m_budget = m_budget;
            teil.m_budgetBytes = m_budgetBytes;
            for (size_t i = von[t]; i < von[t + 1]; ++i)
                elemente[i] = teil.readVariant(depth + 1);
            gelungen[t] = teil.atEnd();
        } catch (...) {
            // read in turn below, which reports the fault
        }
    };
    std::vector<std::thread> helfer;
    try {
        for (unsigned t = 1; t < teile; ++t)
            helfer.emplace_back(lesen, t);
    } catch (const std::exception&) {
        // no thread to be had: the parts not started are read here
    }
    lesen(0);
    for (unsigned t = unsigned(helfer.size()) + 1; t < teile; ++t)
        lesen(t);
    for (std::thread& h : helfer)
        h.join();
    if (std::find(gelungen.begin(), gelungen.end(), 0) != gelungen.end())
        return false;
    m_pos = pos;
    out = Variant(SafeArray::of(std::move(elemente), lower));
    return true;
}

Args ValueReader::readArgs()
{
    Args args;
    const quint32 count = readU32();
    if (quint64(count) * 3 > quint64(remaining()))
        malformed("Argumentanzahl größer als die Daten");
    charge(qint64(count) * qint64(sizeof(Variant) + 1));
    args.positional.reserve(count);
    bool anyByRef = false;
    std::vector<bool> byRef;
    byRef.reserve(count);
    for (quint32 i = 0; i < count; ++i) {
        const quint8 flags = readU8();
        if (flags & ~kByRefFlag)
            malformed("unbekannte Argumentkennzeichen");
        byRef.push_back(flags & kByRefFlag);
        anyByRef |= bool(flags & kByRefFlag);
        args.positional.push_back(readVariant());
    }
    if (anyByRef)
        args.byRef = std::move(byRef);
    const quint32 namedCount = readU32();
    if (quint64(namedCount) * 7 > quint64(remaining()))
        malformed("Argumentanzahl größer als die Daten");
    charge(qint64(namedCount) * qint64(sizeof(NamedArgument)));
    for (quint32 i = 0; i < namedCount; ++i) {
        NamedArgument n;
        n.name = readString();
        const quint8 flags = readU8();
        if (flags & ~kByRefFlag)
            malformed("unbekannte Argumentkennzeichen");
        n.byRef = flags & kByRefFlag;
        n.value = readVariant();
        args.named.push_back(std::move(n));
    }
    args.result = readVariant();
    return args;
}

AutomationError ValueReader::readError()
{
    const qint32 number = readI32();
    QString source = readString();
    QString description = readString();
    return AutomationError(number, std::move(description), std::move(source));
}

void ValueReader::expectEnd() const
{
    if (!atEnd())
        malformed("überzählige Daten");
}

QByteArray serialize(const Variant& value, HandleCodec* codec)
{
    ValueWriter writer(codec);
    writer.writeVariant(value);
    return writer.take();
}

Variant deserialize(const QByteArray& bytes, HandleCodec* codec)
{
    ValueReader reader(bytes, codec);
    Variant value = reader.readVariant();
    reader.expectEnd();
    return value;
}

} // namespace platform::automation
