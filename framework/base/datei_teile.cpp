// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/base/datei_teile.h"

#include <algorithm>

namespace framework::base
{

QString DateiInTeilenÜbergeben(const QString& text, const std::function<void(const QString& teil)>& teilSenden)
{
    if (text.size() <= kDateiTeilZeichen)
        return text;
    qsizetype von = 0;
    while (von < text.size()) {
        qsizetype länge = std::min(kDateiTeilZeichen, text.size() - von);
        // A surrogate pair stays in one part, so each part is a whole text.
        if (von + länge < text.size() && text.at(von + länge - 1).isHighSurrogate())
            --länge;
        teilSenden(text.mid(von, länge));
        von += länge;
    }
    return {};
}

} // namespace framework::base
