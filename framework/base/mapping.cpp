// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/base/mapping.h"

#include "framework/base/fehlernummern.h"
#include "framework/base/text_compare.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"

#include <deque>

using namespace platform::automation;

namespace framework::base
{
bool Mapping::Less::operator()(const QString& a, const QString& b) const
{
    return binary ? QStringView(a).compare(QStringView(b)) < 0 : compareText(a, b) < 0;
}

Mapping::Mapping()
    : m_pool(std::make_unique<std::pmr::unsynchronized_pool_resource>())
    , m_entries(Less {false}, m_pool.get())
{ }

Mapping::~Mapping() = default;

MappingRef Mapping::create()
{
    return std::make_shared<Mapping>();
}

void Mapping::declareMembers(Members<Mapping>& m)
{
    m.get("Default", &Mapping::getDefault_)
        .let("Default", &Mapping::letDefault_)
        .set("Default", &Mapping::letDefault_)
        .get("CaseSensitive", &Mapping::getCaseSensitive_)
        .let("CaseSensitive", &Mapping::letCaseSensitive_)
        .method("Clear", &Mapping::clear_)
        .get("HasKey", &Mapping::hasKey_, {"Key"})
        .get("Count", &Mapping::count_)
        .get("Item", &Mapping::item_, {"Key"})
        .let("Item", &Mapping::letItem_, {"Key"})
        .set("Item", &Mapping::letItem_, {"Key"})
        .method("Remove", &Mapping::remove_, {"Key"})
        .get("OpenCursor", &Mapping::openCursor_)
        .method("CloseCursor", &Mapping::closeCursor_, {"Cursor"})
        .get("EOF", &Mapping::eof_, {"Cursor"})
        .get("BOF", &Mapping::bof_, {"Cursor"})
        .method("MoveFirst", &Mapping::moveFirst_, {"Cursor"})
        .method("MoveLast", &Mapping::moveLast_, {"Cursor"})
        .method("MoveNext", &Mapping::moveNext_, {"Cursor"})
        .method("MovePrevious", &Mapping::movePrevious_, {"Cursor"})
        .method("MoveKey", &Mapping::moveKey_, {"Cursor", "Key"})
        .method("MoveToKey", &Mapping::moveToKey_, {"Cursor", "Key"})
        .method("MoveNewKey", &Mapping::moveNewKey_, {"Cursor", "Key"})
        .get("Key", &Mapping::key_, {"Cursor"})
        .get("Value", &Mapping::value_, {"Cursor"})
        .let("Value", &Mapping::letValue_, {"Cursor"})
        .set("Value", &Mapping::letValue_, {"Cursor"})
        .get("asVariant", &Mapping::asVariant_)
        .let("asVariant", &Mapping::letAsVariant_)
        .get("Kopie", &Mapping::kopie_)
        .get("VarString", &Mapping::varString_)
        .get("VarStringMitCrLf", &Mapping::varStringMitCrLf_);
}

void Mapping::setCaseSensitive(bool binary)
{
    if (binary == m_binary)
        return;
    if (!m_entries.empty())
        throw AutomationError(-90000,
            QStringLiteral("CaseSensitive darf nur in leeren Mappings geändert werden"),
            QStringLiteral("Mapping"));
    for (Cursor& c : m_cursors) {
        if (c.position == Position::On)
            c.position = Position::End;
    }
    m_entries = Entries(Less {binary}, m_pool.get());
    m_binary = binary;
}

void Mapping::Clear()
{
    for (Cursor& c : m_cursors) {
        if (c.position != Position::Free)
            c.position = Position::End;
    }
    m_entries.clear();
}

bool Mapping::HasKey(const QString& key) const
{
    return m_entries.find(key) != m_entries.end();
}

Variant Mapping::Item(const QString& key) const
{
    const auto it = m_entries.find(key);
    return it == m_entries.end() ? m_default : it->second;
}

void Mapping::setItem(const QString& key, const Variant& value)
{
    const auto [it, inserted] = m_entries.try_emplace(key, value);
    if (!inserted)
        it->second = value;
}

Mapping::Iterator Mapping::removeEntry(Iterator it)
{
    const Iterator next = std::next(it);
    for (Cursor& c : m_cursors) {
        if (c.position == Position::On && c.it == it) {
            if (next == m_entries.end())
                c.position = Position::End;
            else
                c.it = next;
        }
    }
    return m_entries.erase(it);
}

void Mapping::Remove(const QString& key)
{
    const auto it = m_entries.find(key);
    if (it != m_entries.end())
        removeEntry(it);
}

Mapping::Cursor* Mapping::cursor(qint32 number)
{
    if (number < 1 || number > qint32(m_cursors.size()) || m_cursors[size_t(number - 1)].position == Position::Free)
        return nullptr;
    return &m_cursors[size_t(number - 1)];
}

const Mapping::Cursor* Mapping::cursor(qint32 number) const
{
    return const_cast<Mapping*>(this)->cursor(number);
}

qint32 Mapping::OpenCursor()
{
    size_t i = 0;
    while (i < m_cursors.size() && m_cursors[i].position != Position::Free)
        ++i;
    if (i == m_cursors.size())
        m_cursors.emplace_back();
    Cursor& c = m_cursors[i];
    if (m_entries.empty()) {
        c.position = Position::End;
    } else {
        c.position = Position::On;
        c.it = m_entries.begin();
    }
    return qint32(i + 1);
}

void Mapping::CloseCursor(qint32 number)
{
    if (!cursor(number))
        return;
    m_cursors[size_t(number - 1)].position = Position::Free;
    while (!m_cursors.empty() && m_cursors.back().position == Position::Free)
        m_cursors.pop_back();
}

bool Mapping::atEOF(qint32 number) const
{
    const Cursor* c = cursor(number);
    return !c || c->position == Position::End;
}

bool Mapping::atBOF(qint32 number) const
{
    const Cursor* c = cursor(number);
    return !c || c->position == Position::BeforeFirst || m_entries.empty();
}

void Mapping::MoveFirst(qint32 number)
{
    if (Cursor* c = cursor(number)) {
        c->position = m_entries.empty() ? Position::End : Position::On;
        c->it = m_entries.begin();
    }
}

void Mapping::MoveLast(qint32 number)
{
    if (Cursor* c = cursor(number)) {
        if (m_entries.empty()) {
            c->position = Position::End;
        } else {
            c->position = Position::On;
            c->it = std::prev(m_entries.end());
        }
    }
}

void Mapping::MoveNext(qint32 number)
{
    Cursor* c = cursor(number);
    if (!c)
        return;
    switch (c->position) {
    case Position::BeforeFirst:
        MoveFirst(number);
        break;
    case Position::On:
        if (++c->it == m_entries.end())
            c->position = Position::End;
        break;
    default:
        break;
    }
}

void Mapping::MovePrevious(qint32 number)
{
    Cursor* c = cursor(number);
    if (!c)
        return;
    switch (c->position) {
    case Position::End:
        if (!m_entries.empty())
            MoveLast(number);
        break;
    case Position::On:
        if (c->it == m_entries.begin())
            c->position = Position::BeforeFirst;
        else
            --c->it;
        break;
    default:
        break;
    }
}

void Mapping::MoveKey(qint32 number, const QString& key)
{
    if (Cursor* c = cursor(number)) {
        c->it = m_entries.lower_bound(key);
        c->position = c->it == m_entries.end() ? Position::End : Position::On;
    }
}

void Mapping::MoveToKey(qint32 number, const QString& key)
{
    if (Cursor* c = cursor(number)) {
        c->it = m_entries.find(key);
        c->position = c->it == m_entries.end() ? Position::End : Position::On;
    }
}

void Mapping::MoveNewKey(qint32 number, const QString& key)
{
    if (Cursor* c = cursor(number)) {
        c->it = m_entries.try_emplace(key, m_default).first;
        c->position = Position::On;
    }
}

QString Mapping::Key(qint32 number) const
{
    const Cursor* c = cursor(number);
    return c && c->position == Position::On ? c->it->first : QString();
}

Variant Mapping::Value(qint32 number) const
{
    const Cursor* c = cursor(number);
    return c && c->position == Position::On ? c->it->second : Variant();
}

void Mapping::setValue(qint32 number, const Variant& value)
{
    Cursor* c = cursor(number);
    if (c && c->position == Position::On)
        c->it->second = value;
}

Variant Mapping::asVariant() const
{
    SafeArray a(0, qint32(2 * m_entries.size()));
    a(0) = m_default;
    qint32 i = 1;
    for (const auto& [key, value] : m_entries) {
        a(i++) = Variant(key);
        a(i++) = value;
    }
    return Variant(std::move(a));
}

void Mapping::setAsVariant(const Variant& array)
{
    const SafeArray& a = array.asArray();
    Clear();
    const qint32 lower = a.lowerBound();
    const qint32 upper = a.upperBound();
    if (upper < lower)
        return;
    m_default = a.at(lower);
    for (qint32 i = lower + 1; i + 1 <= upper; i += 2)
        setItem(toText(a.at(i)), a.at(i + 1));
}

MappingRef Mapping::Kopie() const
{
    auto copy = create();
    copy->m_default = m_default;
    for (const auto& [key, value] : m_entries)
        copy->setItem(key, value);
    return copy;
}

QString Mapping::text(bool multiLine) const
{
    QString out = QStringLiteral("{");
    bool first = true;
    for (const auto& [key, value] : m_entries) {
        if (!first)
            out += multiLine ? QStringLiteral(",\r\n") : QStringLiteral(",");
        first = false;
        out += WertText(Variant(key), multiLine) + QStringLiteral("->") + WertText(value, multiLine);
    }
    return out + QLatin1Char('}');
}

QString Mapping::VarString() const
{
    return text(false);
}

QString Mapping::VarStringMitCrLf() const
{
    return text(true);
}

namespace
{
QString keyText(const Variant& v)
{
    return v.isString() ? v.asString() : toText(v);
}
} // namespace

void Mapping::letCaseSensitive_(const Variant& v)
{
    setCaseSensitive(toBoolean(v));
}
Variant Mapping::hasKey_(const Variant& k)
{
    return Variant(HasKey(keyText(k)));
}
Variant Mapping::item_(const Variant& k)
{
    return Item(keyText(k));
}
void Mapping::letItem_(const Variant& k, const Variant& v)
{
    setItem(keyText(k), v);
}
void Mapping::remove_(const Variant& k)
{
    Remove(keyText(k));
}
void Mapping::closeCursor_(const Variant& c)
{
    CloseCursor(toLong(c));
}
Variant Mapping::eof_(const Variant& c)
{
    return Variant(atEOF(toLong(c)));
}
Variant Mapping::bof_(const Variant& c)
{
    return Variant(atBOF(toLong(c)));
}
void Mapping::moveFirst_(const Variant& c)
{
    MoveFirst(toLong(c));
}
void Mapping::moveLast_(const Variant& c)
{
    MoveLast(toLong(c));
}
void Mapping::moveNext_(const Variant& c)
{
    MoveNext(toLong(c));
}
void Mapping::movePrevious_(const Variant& c)
{
    MovePrevious(toLong(c));
}
void Mapping::moveKey_(const Variant& c, const Variant& k)
{
    MoveKey(toLong(c), keyText(k));
}
void Mapping::moveToKey_(const Variant& c, const Variant& k)
{
    MoveToKey(toLong(c), keyText(k));
}
void Mapping::moveNewKey_(const Variant& c, const Variant& k)
{
    MoveNewKey(toLong(c), keyText(k));
}
Variant Mapping::key_(const Variant& c)
{
    return Variant(Key(toLong(c)));
}
Variant Mapping::value_(const Variant& c)
{
    return Value(toLong(c));
}
void Mapping::letValue_(const Variant& c, const Variant& v)
{
    setValue(toLong(c), v);
}
Variant Mapping::kopie_()
{
    return Variant(ObjectRef(Kopie()));
}

QString WertText(const Variant& value, bool multiLine)
{
    if (value.isArray()) {
        const SafeArray& a = value.asArray();
        if (a.dimensions() < 1)
            return QStringLiteral("Array(0 To -1){}");
        QString out = QStringLiteral("Array(") + QString::number(a.lowerBound()) + QStringLiteral(" To ")
            + QString::number(a.upperBound()) + QStringLiteral("){");
        for (qint32 i = a.lowerBound(); i <= a.upperBound(); ++i) {
            if (i > a.lowerBound())
                out += QLatin1Char(',');
            out += WertText(a.dimensions() == 1 ? a.at(i) : a.at(i, a.lowerBound(2)), multiLine);
        }
        return out + QLatin1Char('}');
    }
    switch (value.type()) {
    case VarType::Empty:
        return QStringLiteral("Empty");
    case VarType::Null:
        return QStringLiteral("Null");
    case VarType::Integer:
    case VarType::Long:
    case VarType::Single:
    case VarType::Double:
    case VarType::Currency:
    case VarType::Date:
    case VarType::Byte:
    case VarType::LongLong:
        return toText(value);
    case VarType::String:
        return QLatin1Char('"') + value.asString() + QLatin1Char('"');
    case VarType::Object:
    case VarType::Unknown: {
        const QString head = QStringLiteral("<Object ") + value.typeName() + QLatin1Char('>');
        try {
            const ObjectRef& o = objectOf(value);
            const QString one = toText(getProperty(o, QStringLiteral("VarString")));
            const QString many = toText(getProperty(o, QStringLiteral("VarStringMitCrLf")));
            return multiLine ? QStringLiteral("\r\n") + head + QStringLiteral("\r\n") + many : head + one;
        } catch (const AutomationError& fehler) {
            framework::base::kalVORITesHilfe::FehlerProtokollSchreiben(fehler, QStringLiteral("Text eines Objekts"));
            return QString();
        }
    }
    case VarType::Error:
        return QStringLiteral("Err(") + QString::number(value.asErrorNumber()) + QLatin1Char(')');
    case VarType::Boolean:
        return value.asBoolean() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return QString();
    }
}

} // namespace framework::base
