// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/administration/verfahren/verfahren_logik.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/text_box.h"

#include <vector>

/// How the procedure form reads the values of its record lists and its fields.
namespace verfahren::werte
{

/// The text of a value; empty for Null, Empty, Missing and a list.
inline QString text(const platform::automation::Variant& v)
{
    return v.isNull() || v.isEmpty() || v.isMissing() || v.isArray() ? QString() : platform::automation::toText(v);
}
/// The number of a value; 0 for Null, Empty, Missing and a list.
inline qint32 zahl(const platform::automation::Variant& v)
{
    return v.isNull() || v.isEmpty() || v.isMissing() || v.isArray() ? 0 : platform::automation::toLong(v);
}
/// Element k of a list; Empty outside its bounds and for a value that is no list.
inline platform::automation::Variant element(const platform::automation::Variant& liste, qint32 k)
{
    if (!liste.isArray() || k < liste.asArray().lowerBound() || k > liste.asArray().upperBound())
        return {};
    return liste.asArray().at(k);
}
/// The entries of a list from element 1 on; 0 for the empty list.
inline qint32 anzahl(const platform::automation::Variant& liste)
{
    return HatEinträge(liste) ? liste.asArray().upperBound() : 0;
}
/// The entries as a record list: from element 1, element 0 Empty; the empty list (one Null
/// element) for none.
inline platform::automation::Variant liste(const std::vector<platform::automation::Variant>& einträge)
{
    if (einträge.empty())
        return platform::automation::SafeArray::of({platform::automation::Variant::null()});
    platform::automation::SafeArray a(0, qint32(einträge.size()));
    for (size_t i = 0; i < einträge.size(); ++i)
        a(qint32(i + 1)) = einträge[i];
    return a;
}
/// The number a field holds; 0 for an empty field or a text that is no number.
inline qint32 eingabe(const platform::ui::TextBox* t)
{
    bool ok = false;
    const qint32 n = (QStringLiteral("0") + t->Text().trimmed()).toInt(&ok);
    return ok ? n : 0;
}

} // namespace verfahren::werte
