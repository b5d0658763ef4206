// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/automation/variant.h"

#include "platform/automation/automation_error.h"
#include "platform/automation/object.h"

#include <cstring>
#include <ostream>

namespace platform::automation
{

namespace
{

[[noreturn]] void typeMismatch()
{
    throw AutomationError::runtime(RuntimeError::TypeMismatch);
}

// Numbers 0 to 13 index the table directly; Byte (17) and LongLong (20) lie beyond that run and
// take slots 14 and 15.
const QString& typeNameOf(VarType type)
{
    static const QString names[] = {
        QStringLiteral("Empty"),
        QStringLiteral("Null"),
        QStringLiteral("Integer"),
        QStringLiteral("Long"),
        QStringLiteral("Single"),
        QStringLiteral("Double"),
        QStringLiteral("Currency"),
        QStringLiteral("Date"),
        QStringLiteral("String"),
        QStringLiteral("Object"),
        QStringLiteral("Error"),
        QStringLiteral("Boolean"),
        QStringLiteral("Variant"),
        QStringLiteral("Unknown"),
        QStringLiteral("Byte"),
        QStringLiteral("LongLong"),
    };
    switch (type) {
    case VarType::Byte:
        return names[14];
    case VarType::LongLong:
        return names[15];
    default:
        // The cap keeps the index inside the table: a number above 13 without its own case reads
        // as "Unknown".
        return names[qMin<int>(int(type), 13)];
    }
}

} // namespace

// The two private constructors fix which payload goes with which subtype: whole numbers, Currency,
// Boolean and Error are held as qint64; Single, Double and Date as double. The accessors'
// `std::get` relies on this pairing and would throw on another one.
Variant::Variant(VarType type, qint64 number)
    : m_payload(number)
    , m_type(type)
{ }
Variant::Variant(VarType type, double number)
    : m_payload(number)
    , m_type(type)
{ }

// True is stored as -1, so `debugText` gives "Boolean(-1)", while `asBoolean` takes any nonzero
// number as true.
Variant::Variant(bool value)
    : Variant(VarType::Boolean, qint64(value ? -1 : 0))
{ }
Variant::Variant(unsigned char value)
    : Variant(VarType::Byte, qint64(value))
{ }
Variant::Variant(qint16 value)
    : Variant(VarType::Integer, qint64(value))
{ }
Variant::Variant(int value)
    : Variant(VarType::Long, qint64(value))
{ }
Variant::Variant(long value)
    : Variant(VarType::LongLong, qint64(value))
{ }
Variant::Variant(long long value)
    : Variant(VarType::LongLong, qint64(value))
{ }
Variant::Variant(float value)
    : Variant(VarType::Single, double(value))
{ }
Variant::Variant(double value)
    : Variant(VarType::Double, value)
{ }
Variant::Variant(const char* utf8)
    : m_payload(QString::fromUtf8(utf8))
    , m_type(VarType::String)
{ }
Variant::Variant(QLatin1String value)
    : m_payload(QString(value))
    , m_type(VarType::String)
{ }
Variant::Variant(const ObjectRef& object)
    : m_payload(object)
    , m_type(VarType::Object)
{ }

// `m_type` holds the element type here, so an array of Long and a single Long differ only in
// `m_isArray`; each check for a scalar has to look at both.
Variant::Variant(const SafeArray& array)
    : m_payload(array)
    , m_type(array.elementType())
    , m_isArray(true)
{ }

Variant::Variant(SafeArray&& array)
    : m_type(array.elementType())
    , m_isArray(true)
{
    // Moved in the body, not in the initialiser list: `m_payload` is declared before `m_type` and
    // would be initialised first, so `elementType()` would be read from an array already moved
    // from.
    m_payload = std::move(array);
}

Variant Variant::null()
{
    // Null carries no payload, just as Empty does; the tag alone tells them apart.
    Variant v;
    v.m_type = VarType::Null;
    return v;
}

Variant Variant::missing()
{
    return error(MissingErrorNumber);
}

Variant Variant::nothing()
{
    return Variant(ObjectRef());
}

Variant Variant::error(qint32 number)
{
    // The cast picks the qint64 constructor; a plain qint32 converts equally well to qint64 and
    // double, and the call would be ambiguous.
    return Variant(VarType::Error, qint64(number));
}

Variant Variant::currencyRaw(qint64 scaled)
{
    // The number is stored as given: 125000 stands for the amount 12.5.
    return Variant(VarType::Currency, scaled);
}

Variant Variant::date(double oaDate)
{
    return Variant(VarType::Date, oaDate);
}

Variant Variant::unknown(const ObjectRef& object)
{
    // Built as Object and then retagged, so the same reference held as Object and as Unknown is
    // not `identical`.
    Variant v(object);
    v.m_type = VarType::Unknown;
    return v;
}

bool Variant::isMissing() const
{
    // `isError` comes first because `std::get` throws when the payload is not a qint64. An error
    // made with `error(448)` counts as missing too.
    return isError() && std::get<qint64>(m_payload) == MissingErrorNumber;
}

bool Variant::isNothing() const
{
    return isObject() && !std::get<ObjectRef>(m_payload);
}

bool Variant::isNumeric() const
{
    if (m_isArray)
        return false;
    switch (m_type) {
    case VarType::Integer:
    case VarType::Long:
    case VarType::Single:
    case VarType::Double:
    case VarType::Currency:
    case VarType::Byte:
    case VarType::LongLong:
        return true;
    default:
        return false;
    }
}

QString Variant::typeName() const
{
    // Arrays are answered before the object branch: an array of Object has the tag Object, but its
    // payload is a SafeArray, not an ObjectRef.
    if (m_isArray)
        return typeNameOf(m_type) + QStringLiteral("()");
    if (m_type == VarType::Object || m_type == VarType::Unknown) {
        const ObjectRef& object = std::get<ObjectRef>(m_payload);
        if (!object)
            return QStringLiteral("Nothing");
        return object->typeName();
    }
    return typeNameOf(m_type);
}

// The `if` ends with its own semicolon, so the `return` after the macro is a separate statement,
// reached only when the subtype matches. An array of Long is refused by `asLong`.
#define TESSARO_CHECK_TYPE(t)                                                                                          \
    if (m_isArray || m_type != (t))                                                                                    \
        typeMismatch();

qint16 Variant::asInteger() const
{
    TESSARO_CHECK_TYPE(VarType::Integer) return qint16(std::get<qint64>(m_payload));
}
qint32 Variant::asLong() const
{
    TESSARO_CHECK_TYPE(VarType::Long) return qint32(std::get<qint64>(m_payload));
}
float Variant::asSingle() const
{
    TESSARO_CHECK_TYPE(VarType::Single) return float(std::get<double>(m_payload));
}
double Variant::asDouble() const
{
    TESSARO_CHECK_TYPE(VarType::Double) return std::get<double>(m_payload);
}
qint64 Variant::asCurrencyRaw() const
{
    TESSARO_CHECK_TYPE(VarType::Currency) return std::get<qint64>(m_payload);
}
double Variant::asDate() const
{
    TESSARO_CHECK_TYPE(VarType::Date) return std::get<double>(m_payload);
}
// The reference points into this value's payload and is valid only until the Variant is changed or
// destroyed.
const QString& Variant::asString() const
{
    TESSARO_CHECK_TYPE(VarType::String) return std::get<QString>(m_payload);
}
bool Variant::asBoolean() const
{
    TESSARO_CHECK_TYPE(VarType::Boolean) return std::get<qint64>(m_payload) != 0;
}
quint8 Variant::asByte() const
{
    TESSARO_CHECK_TYPE(VarType::Byte) return quint8(std::get<qint64>(m_payload));
}
qint64 Variant::asLongLong() const
{
    TESSARO_CHECK_TYPE(VarType::LongLong) return std::get<qint64>(m_payload);
}
qint32 Variant::asErrorNumber() const
{
    TESSARO_CHECK_TYPE(VarType::Error) return qint32(std::get<qint64>(m_payload));
}

#undef TESSARO_CHECK_TYPE

// Not done with the macro, since two subtypes are accepted, Object and Unknown.
const ObjectRef& Variant::asObject() const
{
    if (!isObject())
        typeMismatch();
    return std::get<ObjectRef>(m_payload);
}

const SafeArray& Variant::asArray() const
{
    if (!m_isArray)
        typeMismatch();
    return std::get<SafeArray>(m_payload);
}

// `m_type` is not updated through this reference, so the array's element type must stay the one it
// had at construction.
SafeArray& Variant::array()
{
    if (!m_isArray)
        typeMismatch();
    return std::get<SafeArray>(m_payload);
}

bool Variant::identical(const Variant& other) const
{
    // Subtypes are compared before values: Integer 5 and Long 5 are not identical.
    if (m_type != other.m_type || m_isArray != other.m_isArray)
        return false;
    if (m_isArray)
        return std::get<SafeArray>(m_payload).identical(std::get<SafeArray>(other.m_payload));
    if (m_payload.index() != other.m_payload.index())
        return false;
    if (const double* d = std::get_if<double>(&m_payload)) {
        // Bitwise, so that a NaN equals itself and 0.0 differs from -0.0 as a serialised value does.
        const double o = std::get<double>(other.m_payload);
        return std::memcmp(d, &o, sizeof o) == 0;
    }
    // Strings compare case-sensitively here, and object references by the pointer they hold.
    return m_payload == other.m_payload;
}

// Arrays give their bounds and then their elements, recursively: a Variant array 0 To 1 holding
// Long 5 and Empty reads "Variant()[0 To 1]{Long(5), Empty}".
QString Variant::debugText() const
{
    if (m_isArray) {
        const SafeArray& a = std::get<SafeArray>(m_payload);
        QString text = typeName() + QLatin1Char('[');
        for (int d = 1; d <= a.dimensions(); ++d)
            text += (d > 1 ? QStringLiteral(", ") : QString()) + QString::number(a.lowerBound(d))
                + QStringLiteral(" To ") + QString::number(a.upperBound(d));
        text += QStringLiteral("]{");
        bool first = true;
        for (const Variant& element : a) {
            text += (first ? QString() : QStringLiteral(", ")) + element.debugText();
            first = false;
        }
        return text + QLatin1Char('}');
    }
    const QString name = typeNameOf(m_type);
    // The case numbers are positions in `Payload`, so reordering its alternatives means changing
    // them here. Empty and Null have index 0 and print the bare name.
    switch (m_payload.index()) {
    case 1:
        return name + QLatin1Char('(') + QString::number(std::get<qint64>(m_payload)) + QLatin1Char(')');
    case 2:
        // 17 significant digits tell any two different finite doubles apart; 0.1 prints as
        // 0.10000000000000001.
        return name + QLatin1Char('(') + QString::number(std::get<double>(m_payload), 'g', 17) + QLatin1Char(')');
    case 3:
        return name + QStringLiteral("(\"") + std::get<QString>(m_payload) + QStringLiteral("\")");
    case 4:
        return name + QLatin1Char('(') + typeName() + QLatin1Char(')');
    default:
        return name;
    }
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Variant's namespace.
void PrintTo(const Variant& value, std::ostream* os)
{
    *os << value.debugText().toStdString();
}

} // namespace platform::automation
