// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/automation/safe_array.h"

#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/variant.h"

namespace platform::automation
{

// Holds the elements of arrays with one or two dimensions in a block that copies share until one
// of them is written. Reading by index turns the index into a storage position and looks into the
// block directly; writing checks the index, calls detach() to get a block of its own and then
// changes it. The counts in the bounds and the length of elements must change together, because
// offset() checks the bounds only. A moved-from array has no block at all.
struct SafeArray::Data
{
    VarType elementType = VarType::Variant;
    // Kept inline (at most two dimensions), so that an array costs one allocation besides its
    // elements.
    int dimensions = 0;
    Bound bounds[2] {};
    std::vector<Variant> elements;

    void setBounds(Bound first)
    {
        dimensions = 1;
        bounds[0] = first;
    }
};

namespace
{

[[noreturn]] void outOfRange()
{
    throw AutomationError::runtime(RuntimeError::SubscriptOutOfRange);
}

// The C++ type of the argument picks the subtype: qint16(0) makes an Integer, a plain 0 a Long.
// Variant, like any type not listed, starts as Empty.
Variant zeroValue(VarType type)
{
    switch (type) {
    case VarType::Integer:
        return Variant(qint16(0));
    case VarType::Long:
        return Variant(0);
    case VarType::Single:
        return Variant(0.0f);
    case VarType::Double:
        return Variant(0.0);
    case VarType::Currency:
        return Variant::currencyRaw(0);
    case VarType::Date:
        return Variant::date(0.0);
    case VarType::String:
        return Variant(QString());
    case VarType::Object:
        return Variant::nothing();
    case VarType::Unknown:
        return Variant::unknown(nullptr);
    case VarType::Error:
        return Variant::error(0);
    case VarType::Boolean:
        return Variant(false);
    case VarType::Byte:
        return Variant::byte(0);
    case VarType::LongLong:
        return Variant::longLong(0);
    default:
        return Variant();
    }
}

void checkCount(qint64 count)
{
    // Arrays are addressed with 32-bit indexes; refuse what could not be indexed or allocated.
    if (count < 0 || count > (qint64(1) << 31))
        outOfRange();
}

} // namespace

SafeArray::SafeArray()
    : d(std::make_shared<Data>())
{ }

SafeArray::SafeArray(VarType elementType)
    : d(std::make_shared<Data>())
{
    d->elementType = elementType;
}

SafeArray::SafeArray(qint32 lower, qint32 upper, VarType elementType)
    : d(std::make_shared<Data>())
{
    // Computed in 64 bits, as the difference of two 32-bit bounds can overflow: 1 to 3 gives 3, 1
    // to 0 gives 0, and the whole 32-bit range gives 4294967296, which is refused.
    const qint64 count = qint64(upper) - lower + 1;
    checkCount(count);
    d->elementType = elementType;
    d->setBounds(Bound {lower, qint32(count)});
    d->elements.assign(size_t(count), zeroValue(elementType));
}

SafeArray::SafeArray(qint32 lower1, qint32 upper1, qint32 lower2, qint32 upper2, VarType elementType)
    : d(std::make_shared<Data>())
{
    const qint64 count1 = qint64(upper1) - lower1 + 1;
    const qint64 count2 = qint64(upper2) - lower2 + 1;
    checkCount(count1);
    checkCount(count2);
    // Both counts have passed by now, so the product is at most 2^62 and fits a qint64. Two counts
    // of 100000 pass singly but are refused here as 10000000000 elements.
    checkCount(count1 * count2);
    d->elementType = elementType;
    d->dimensions = 2;
    d->bounds[0] = Bound {lower1, qint32(count1)};
    d->bounds[1] = Bound {lower2, qint32(count2)};
    d->elements.assign(size_t(count1 * count2), zeroValue(elementType));
}

SafeArray SafeArray::of(std::initializer_list<Variant> values, qint32 lower)
{
    SafeArray a;
    a.d->setBounds(Bound {lower, qint32(values.size())});
    a.d->elements.assign(values.begin(), values.end());
    return a;
}

SafeArray SafeArray::of(std::vector<Variant>&& values, qint32 lower)
{
    SafeArray a;
    checkCount(qint64(values.size()));
    // The size is read before the move below, which takes the elements out of values.
    a.d->setBounds(Bound {lower, qint32(values.size())});
    a.d->elements = std::move(values);
    return a;
}

SafeArray SafeArray::of(const std::vector<Variant>& values, qint32 lower)
{
    SafeArray a;
    checkCount(qint64(values.size()));
    a.d->setBounds(Bound {lower, qint32(values.size())});
    a.d->elements = values;
    return a;
}

// A copy shares the block and copies no elements. A move leaves d null, which dimensions(),
// elementType(), size() and detach() treat as a Variant array without dimensions.
SafeArray::SafeArray(const SafeArray&) = default;
SafeArray::SafeArray(SafeArray&&) noexcept = default;
SafeArray& SafeArray::operator=(const SafeArray&) = default;
SafeArray& SafeArray::operator=(SafeArray&&) noexcept = default;
SafeArray::~SafeArray() = default;

// Must run before a write to the block, or the arrays sharing it would change too. References
// taken earlier may belong to the block left behind.
void SafeArray::detach()
{
    if (!d)
        d = std::make_shared<Data>();
    else if (d.use_count() > 1)
        d = std::make_shared<Data>(*d);
}

int SafeArray::dimensions() const
{
    return d ? d->dimensions : 0;
}

VarType SafeArray::elementType() const
{
    return d ? d->elementType : VarType::Variant;
}

SafeArray::Bound SafeArray::bound(int dim) const
{
    if (dim < 1 || dim > dimensions())
        outOfRange();
    return d->bounds[dim - 1];
}

qint32 SafeArray::lowerBound(int dim) const
{
    return bound(dim).lower;
}
qint32 SafeArray::upperBound(int dim) const
{
    return bound(dim).upper();
}

qsizetype SafeArray::size() const
{
    return d ? qsizetype(d->elements.size()) : 0;
}

qsizetype SafeArray::offset(qint32 index) const
{
    if (dimensions() != 1)
        outOfRange();
    const Bound& b = d->bounds[0];
    // 64 bits keep the subtraction from overflowing. With bounds -2 to 2, index -2 is position 0,
    // while index 3 gives 5, which equals the count and is outside.
    const qint64 i = qint64(index) - b.lower;
    if (i < 0 || i >= b.count)
        outOfRange();
    return qsizetype(i);
}

qsizetype SafeArray::offset(qint32 index1, qint32 index2) const
{
    if (dimensions() != 2)
        outOfRange();
    const Bound& b1 = d->bounds[0];
    const Bound& b2 = d->bounds[1];
    const qint64 i = qint64(index1) - b1.lower;
    const qint64 j = qint64(index2) - b2.lower;
    if (i < 0 || i >= b1.count || j < 0 || j >= b2.count)
        outOfRange();
    // With bounds 1 to 3 and 0 to 1, index (2, 1) gives i = 1, j = 1 and position 1 + 1 * 3 = 4.
    return qsizetype(i + j * b1.count);
}

const Variant& SafeArray::at(qint32 index) const
{
    return d->elements[size_t(offset(index))];
}

const Variant* SafeArray::find(qint32 index) const
{
    // Repeats the tests of offset() instead of calling it, since that throws where this method
    // answers null.
    if (!d || d->dimensions != 1)
        return nullptr;
    const Bound& b = d->bounds[0];
    const qint64 i = qint64(index) - b.lower;
    if (i < 0 || i >= b.count)
        return nullptr;
    return &d->elements[size_t(i)];
}

const Variant& SafeArray::at(qint32 index1, qint32 index2) const
{
    return d->elements[size_t(offset(index1, index2))];
}

Variant& SafeArray::operator()(qint32 index)
{
    const qsizetype o = offset(index);
    detach();
    return d->elements[size_t(o)];
}

Variant& SafeArray::operator()(qint32 index1, qint32 index2)
{
    const qsizetype o = offset(index1, index2);
    detach();
    return d->elements[size_t(o)];
}

void SafeArray::set(qint32 index, const Variant& value)
{
    const qsizetype o = offset(index);
    // Converted before detach(), so an exception from coerce() leaves the array and its sharing as
    // they were.
    const Variant stored = d->elementType == VarType::Variant ? value : coerce(value, d->elementType);
    detach();
    d->elements[size_t(o)] = stored;
}

void SafeArray::set(qint32 index1, qint32 index2, const Variant& value)
{
    const qsizetype o = offset(index1, index2);
    const Variant stored = d->elementType == VarType::Variant ? value : coerce(value, d->elementType);
    detach();
    d->elements[size_t(o)] = stored;
}

void SafeArray::redimPreserve(qint32 newUpper)
{
    const int dims = dimensions();
    if (dims == 0) {
        *this = SafeArray(0, newUpper, elementType());
        return;
    }
    const Bound last = d->bounds[dims - 1];
    const qint64 newCount = qint64(newUpper) - last.lower + 1;
    checkCount(newCount);
    // The number of elements per step of the last dimension. Taking 1 to 3 by 0 to 1 up to a last
    // bound of 2 gives 3 * 3 = 9 elements: the six old ones keep their positions and three are
    // added behind them. A smaller bound cuts elements off the end.
    const qint64 stride = dims == 2 ? d->bounds[0].count : 1;
    checkCount(newCount * stride);
    detach();
    d->bounds[dims - 1].count = qint32(newCount);
    d->elements.resize(size_t(newCount * stride), zeroValue(d->elementType));
}

void SafeArray::append(const Variant& value)
{
    if (dimensions() == 0) {
        // Needed before setBounds(), which would otherwise meet a null block or give a dimension
        // to the arrays sharing this one. The count starts at 0 and is raised to 1 below.
        detach();
        d->setBounds(Bound {0, 0});
    } else if (dimensions() != 1) {
        outOfRange();
    }
    const Variant stored = d->elementType == VarType::Variant ? value : coerce(value, d->elementType);
    checkCount(qint64(d->bounds[0].count) + 1);
    detach();
    d->bounds[0].count += 1;
    d->elements.push_back(stored);
}

const Variant* SafeArray::begin() const
{
    return d->elements.data();
}
const Variant* SafeArray::end() const
{
    return d->elements.data() + d->elements.size();
}

const Variant& SafeArray::flatAt(qsizetype position) const
{
    if (position < 0 || position >= size())
        outOfRange();
    return d->elements[size_t(position)];
}

Variant& SafeArray::flatAt(qsizetype position)
{
    // An array without elements has no valid position, not even 0, so a caller that wants the
    // start of the block for writing must test for that first, as ValueReader does.
    if (position < 0 || position >= size())
        outOfRange();
    detach();
    return d->elements[size_t(position)];
}

bool SafeArray::identical(const SafeArray& other) const
{
    if (d == other.d)
        return true;
    if (elementType() != other.elementType() || dimensions() != other.dimensions() || size() != other.size())
        return false;
    // If one side has no block, the checks above let it through only when the other has no
    // dimensions and no elements; then neither loop runs and the null d is not dereferenced.
    for (int dim = 1; dim <= dimensions(); ++dim) {
        if (lowerBound(dim) != other.lowerBound(dim) || upperBound(dim) != other.upperBound(dim))
            return false;
    }
    for (qsizetype i = 0; i < size(); ++i) {
        if (!d->elements[size_t(i)].identical(other.d->elements[size_t(i)]))
            return false;
    }
    return true;
}

} // namespace platform::automation
