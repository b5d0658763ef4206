// SPDX-License-Identifier: GPL-3.0-or-later
// What the source files of the insurer case dialog share: the names the hospital case dialog's
// files use (framework namespaces, line break, value texts) and a few helpers of their own.
#pragma once

#include "dialogs/hospital/fall_krankenhaus/frm_dialog_p.h"

#include <QString>

#include <initializer_list>
#include <vector>

namespace fallkk
{

using fallkh::Args;
using fallkh::CRLF;
using fallkh::feldText;
using fallkh::feldTextGetrimmt;
using fallkh::Meldung;
using fallkh::SafeArray;
using fallkh::Variant;
namespace D = fallkh::D;
namespace V = fallkh::V;
namespace T = fallkh::T;
namespace N = fallkh::N;
namespace P = fallkh::P;
namespace Knöpfe = fallkh::Knöpfe;
namespace Antwort = fallkh::Antwort;

/// A field list for the server's read members (element 0 unused).
inline Variant feldListe(std::initializer_list<const char*> namen)
{
    std::vector<Variant> v {Variant::missing()};
    for (const char* n : namen)
        v.emplace_back(QString::fromUtf8(n));
    return Variant(SafeArray::of(std::move(v)));
}

/// Element i of an array value; Empty beyond it or for no array.
inline Variant element(const Variant& v, qint32 i)
{
    if (!v.isArray())
        return {};
    const SafeArray& a = v.asArray();
    return i >= a.lowerBound() && i <= a.upperBound() ? a.at(i) : Variant();
}

/// The upper bound of an array value; 0 for no array.
inline qint32 obergrenze(const Variant& v)
{
    return v.isArray() ? v.asArray().upperBound() : 0;
}

/// A number of a value or of its text; 0 for none.
inline qint32 zahl(const Variant& v)
{
    return v.isNumeric() ? platform::automation::toLong(v) : feldText(v).toInt();
}

/// The text before the first ";" of a list entry, trimmed.
inline QString vorSemikolon(const QString& text)
{
    return text.section(QLatin1Char(';'), 0, 0).trimmed();
}

} // namespace fallkk
