// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/safe_array.h"
#include "platform/automation/variant.h"

#include <QStringList>

#include <vector>

namespace segmenttest
{

/// The segment a builder should return: a 0-based Variant array of the given texts.
inline platform::automation::Variant segment(const QStringList& texts)
{
    std::vector<platform::automation::Variant> elements(texts.begin(), texts.end());
    return platform::automation::SafeArray::of(elements, 0);
}

/// The texts a1 … an.
inline QStringList numbered(const QString& prefix, int n)
{
    QStringList texts;
    for (int i = 1; i <= n; ++i)
        texts.append(prefix + QString::number(i));
    return texts;
}

} // namespace segmenttest
