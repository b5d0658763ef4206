// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/automation_export.h"
#include "platform/automation/safe_array.h"
#include "platform/automation/var_type.h"

#include <QString>

#include <memory>
#include <variant>

namespace platform::automation
{

class Object;
using ObjectRef = std::shared_ptr<Object>;

/// A tagged value with the platform's subtype kept exactly: Empty, Null, the numeric subtypes,
/// Date, String, Object (a null reference is Nothing), Error (448 is Missing), Boolean and arrays.
///
/// Construction from C++ types picks the natural subtype: int → Long, qint16 → Integer,
/// qint64/long → LongLong, unsigned char → Byte, float → Single, double → Double, bool → Boolean,
/// texts → String. The accessors `as…` read the stored subtype exactly and raise error 13 for any
/// other; conversions between subtypes are in coerce.h.
class TESSARO_AUTOMATION_EXPORT Variant
{
public:
    Variant() = default;
    Variant(bool value);
    Variant(unsigned char value);
    Variant(qint16 value);
    Variant(int value);
    Variant(long value);
    Variant(long long value);
    Variant(float value);
    Variant(double value);
    // Inline: segments and record sets build texts into Variants by the million.
    Variant(const QString& value)
        : m_payload(std::in_place_type<QString>, value)
        , m_type(VarType::String)
    { }
    Variant(QString&& value)
        : m_payload(std::in_place_type<QString>, std::move(value))
        , m_type(VarType::String)
    { }
    Variant(const char* utf8);
    Variant(QLatin1String value);
    Variant(const ObjectRef& object);
    Variant(const SafeArray& array);
    Variant(SafeArray&& array);
    Variant(std::nullptr_t) = delete;

    static Variant null();
    /// The left-out optional argument: the error value 448.
    static Variant missing();
    /// An object reference that refers to nothing.
    static Variant nothing();
    static Variant error(qint32 number);
    static Variant integer(qint16 value) { return Variant(value); }
    static Variant fromLong(qint32 value) { return Variant(int(value)); }
    static Variant longLong(qint64 value) { return Variant(static_cast<long long>(value)); }
    static Variant byte(quint8 value) { return Variant(static_cast<unsigned char>(value)); }
    static Variant single(float value) { return Variant(value); }
    /// Currency from its raw value (the amount times 10,000).
    static Variant currencyRaw(qint64 scaled);
    /// A date as the automation date number (days since 30 Dec 1899, time as the fraction).
    static Variant date(double oaDate);
    /// An object reference of subtype Unknown (13).
    static Variant unknown(const ObjectRef& object);

    /// The subtype of a scalar; for an array the subtype of its elements.
    VarType type() const { return m_type; }
    /// The platform's `VarType` code: the subtype, plus ArrayFlag for an array.
    quint16 varType() const { return quint16(m_type) | (m_isArray ? ArrayFlag : 0); }
    /// The platform's `TypeName`: "Long", "String", "Nothing", "Variant()", the class name of an object …
    QString typeName() const;

    bool isEmpty() const { return !m_isArray && m_type == VarType::Empty; }
    bool isNull() const { return !m_isArray && m_type == VarType::Null; }
    bool isMissing() const;
    bool isError() const { return !m_isArray && m_type == VarType::Error; }
    bool isString() const { return !m_isArray && m_type == VarType::String; }
    bool isBoolean() const { return !m_isArray && m_type == VarType::Boolean; }
    bool isDate() const { return !m_isArray && m_type == VarType::Date; }
    bool isArray() const { return m_isArray; }
    /// Object or Unknown subtype, Nothing included.
    bool isObject() const { return !m_isArray && (m_type == VarType::Object || m_type == VarType::Unknown); }
    bool isNothing() const;
    /// Integer, Long, Single, Double, Currency, Byte or LongLong (not Date, not Boolean).
    bool isNumeric() const;

    qint16 asInteger() const;
    qint32 asLong() const;
    float asSingle() const;
    double asDouble() const;
    qint64 asCurrencyRaw() const;
    double asDate() const;
    const QString& asString() const;
    bool asBoolean() const;
    quint8 asByte() const;
    qint64 asLongLong() const;
    qint32 asErrorNumber() const;
    /// The object reference (null for Nothing); error 13 for a value that is not an object.
    const ObjectRef& asObject() const;
    const SafeArray& asArray() const;
    /// The array for changing in place (detached from other copies).
    SafeArray& array();

    /// Exact identity: same subtype and same value (arrays element by element, objects by
    /// reference). This is not the programs' comparison, which lives in the basic services.
    bool identical(const Variant& other) const;
    bool operator==(const Variant& other) const { return identical(other); }
    bool operator!=(const Variant& other) const { return !identical(other); }

    /// A short text for logs and test output ("Long(5)", "String(\"a\")").
    QString debugText() const;

private:
    Variant(VarType type, qint64 number);
    Variant(VarType type, double number);

    using Payload = std::variant<std::monostate, qint64, double, QString, ObjectRef, SafeArray>;
    Payload m_payload;
    VarType m_type = VarType::Empty;
    bool m_isArray = false;
};

/// Printer for GoogleTest failure messages.
TESSARO_AUTOMATION_EXPORT void PrintTo(const Variant& value, std::ostream* os);

} // namespace platform::automation
