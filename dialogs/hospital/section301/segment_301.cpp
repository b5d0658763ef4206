// SPDX-License-Identifier: GPL-3.0-or-later
// Building and reading the segments of the section-301 dialogs.
#include "dialogs/hospital/section301/segment_301.h"

#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"

#include <QComboBox>

namespace section301
{

using platform::automation::SafeArray;
using platform::automation::Variant;

// With `letzte` 4 and the values {1: "X", 3: "A", 9: "B"} the result is key, tag, "", "A", "":
// positions 0 and 1 belong to key and tag, and a position past `letzte` is dropped without an
// error.
Variant SegmentAusWerten(const QString& schlüssel, const QString& tag, int letzte, const SegmentWerte& werte)
{
    // `letzte` must be at least 1, because key and tag are written without a bounds check.
    SafeArray s(0, letzte);
    for (int i = 0; i <= letzte; ++i)
        s(i) = Variant(QString());
    s(0) = Variant(schlüssel);
    s(1) = Variant(tag);
    for (const auto& [p, w] : werte)
        if (p >= 2 && p <= letzte)
            s(p) = Variant(w);
    return Variant(s);
}

bool WerteGefüllt(const SegmentWerte& werte)
{
    // Nothing is trimmed, so a single blank counts as filled, and so does a value at a position
    // that SegmentAusWerten would drop.
    for (const auto& [p, t] : werte)
        if (!t.isEmpty())
            return true;
    return false;
}

QString SegmentElement(const Variant& segment, int element)
{
    if (!segment.isArray())
        return {};
    const SafeArray& s = segment.asArray();
    return element >= s.lowerBound() && element <= s.upperBound() ? platform::automation::toText(s.at(element))
                                                                  : QString();
}

QString ComboSchlüsselVor(const QComboBox* combo, const QString& trenner)
{
    // Qt gives index -1 when nothing is chosen, so one comparison covers that and entry 0.
    if (!combo || combo->currentIndex() < 1)
        return {};
    const QString t = combo->currentText();
    const qsizetype i = t.indexOf(trenner);
    // With the separator " - " the entry "12 - Text" gives "12"; an entry without the separator is
    // returned whole.
    return i < 0 ? t : t.left(i);
}

QString Benutzerkennung()
{
    try {
        // An automation error never reaches the caller, who gets "" for every such failure; those
        // other than the missing session are also reported.
        return platform::automation::toText(platform::automation::getProperty(
            framework::dialog::kalVORITesDialog::Sitzung, QStringLiteral("BenutzerKennung")));
    } catch (const platform::automation::AutomationError& fehler) {
        // Without a session the call finds no object.
        if (!framework::dialog::FehlerIstEiner(fehler, {platform::automation::RuntimeError::ObjectNotSet}))
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Benutzerkennung lesen"));
        return {};
    }
}

} // namespace section301
