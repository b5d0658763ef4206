// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/automation_export.h"
#include "platform/automation/var_type.h"

#include <initializer_list>
#include <memory>
#include <vector>

namespace platform::automation
{

class Variant;

/// An array of one or two dimensions with any lower bounds (negative ones too), elements of type
/// Variant or of one typed subtype, value semantics (copy on write) and growth at the end.
///
/// Elements are stored with the first index varying fastest, so `redimPreserve` of the last
/// dimension keeps every element, as the platform's ReDim Preserve does. An index outside the
/// bounds raises error 9 "Index außerhalb des gültigen Bereichs".
class TESSARO_AUTOMATION_EXPORT SafeArray
{
public:
    struct Bound
    {
        qint32 lower = 0;
        qint32 count = 0;
        qint32 upper() const { return lower + count - 1; }
    };

    /// An array without dimensions (a dynamic array that was never dimensioned).
    SafeArray();
    explicit SafeArray(VarType elementType);
    /// One dimension lower … upper; upper = lower - 1 gives an array without elements.
    SafeArray(qint32 lower, qint32 upper, VarType elementType = VarType::Variant);
    /// Two dimensions.
    SafeArray(qint32 lower1, qint32 upper1, qint32 lower2, qint32 upper2, VarType elementType = VarType::Variant);
    /// The platform's `Array(...)`: a Variant array from index `lower` (0 by default).
    static SafeArray of(std::initializer_list<Variant> values, qint32 lower = 0);
    static SafeArray of(const std::vector<Variant>& values, qint32 lower = 0);
    static SafeArray of(std::vector<Variant>&& values, qint32 lower = 0);

    SafeArray(const SafeArray&);
    SafeArray(SafeArray&&) noexcept;
    SafeArray& operator=(const SafeArray&);
    SafeArray& operator=(SafeArray&&) noexcept;
    ~SafeArray();

    int dimensions() const;
    VarType elementType() const;
    /// Bounds of dimension `dim` (1-based, as LBound/UBound take it); error 9 outside.
    qint32 lowerBound(int dim = 1) const;
    qint32 upperBound(int dim = 1) const;
    Bound bound(int dim) const;
    /// The number of elements over all dimensions.
    qsizetype size() const;
    bool isEmpty() const { return size() == 0; }

    const Variant& at(qint32 index) const;
    const Variant& at(qint32 index1, qint32 index2) const;
    /// The element of a one-dimensional array, or null where the array has another number of
    /// dimensions or the index lies outside its bounds: the test and the access in one call,
    /// for readers that walk many elements and treat a missing one as empty.
    const Variant* find(qint32 index) const;
    /// The element for writing; for typed arrays prefer set(), which converts to the element type.
    Variant& operator()(qint32 index);
    Variant& operator()(qint32 index1, qint32 index2);
    /// Stores a value, converted to the element type of a typed array.
    void set(qint32 index, const Variant& value);
    void set(qint32 index1, qint32 index2, const Variant& value);

    /// Changes the upper bound of the last dimension and keeps the elements (ReDim Preserve).
    /// New elements are Empty in Variant arrays and the zero value of typed arrays.
    void redimPreserve(qint32 newUpper);
    /// A one-dimensional array grows by one element at the end; an array without dimensions
    /// becomes one of bounds 0 … 0.
    void append(const Variant& value);

    /// Elements in storage order (first index fastest).
    const Variant* begin() const;
    const Variant* end() const;
    /// Element at a storage position 0 … size()-1.
    const Variant& flatAt(qsizetype position) const;
    Variant& flatAt(qsizetype position);

    bool identical(const SafeArray& other) const;
    bool operator==(const SafeArray& other) const { return identical(other); }

private:
    struct Data;
    void detach();
    qsizetype offset(qint32 index) const;
    qsizetype offset(qint32 index1, qint32 index2) const;
    std::shared_ptr<Data> d;
};

} // namespace platform::automation
