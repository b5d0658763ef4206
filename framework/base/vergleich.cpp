// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/base/vergleich.h"

#include "framework/base/fehlernummern.h"
#include "framework/base/text_compare.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"

#include <optional>

using namespace platform::automation;

namespace framework::base
{
namespace
{
// Compares two values by narrowing down their kinds: Null and arrays give no answer, objects
// compare by identity, Empty is replaced by 0 or an empty text, and the rest compares as texts,
// errors or numbers. The order of the checks matters, since each later step relies on the kinds
// already dealt with. The equality test at the end is built on the same comparison.
bool numberLike(const Variant& v)
{
    return v.isNumeric() || v.isBoolean() || v.isDate();
}

double numberOf(const Variant& v)
{
    if (v.isBoolean())
        return v.asBoolean() ? -1.0 : 0.0;
    if (v.isDate())
        return v.asDate();
    return toDouble(v);
}

int order(double a, double b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

std::optional<double> numericText(const QString& text)
{
    // The conversion throws for a text that is no number; the caller gets nullopt instead of the
    // exception.
    try {
        return toDouble(Variant(text));
    } catch (const AutomationError& fehler) {
        framework::base::kalVORITesHilfe::UmwandlungOderProtokoll(fehler, QStringLiteral("Text als Zahl"));
        return std::nullopt;
    }
}
} // namespace

std::optional<int> Vergleichen(const Variant& a, const Variant& b, bool textVergleich)
{
    if (a.isNull() || b.isNull())
        return std::nullopt;
    if (a.isArray() || b.isArray())
        return std::nullopt;
    if (a.isObject() || b.isObject()) {
        // Different objects give 1 whichever side they are on, so the result tells unequal but no
        // order.
        if (a.isObject() && b.isObject())
            return a.asObject() == b.asObject() ? 0 : 1;
        return std::nullopt;
    }
    if (a.isEmpty() && b.isEmpty())
        return 0;
    // Empty is 0 against numbers and "" against texts.
    if (a.isEmpty())
        return b.isString() ? Vergleichen(Variant(QString()), b, textVergleich)
                            : Vergleichen(Variant(0), b, textVergleich);
    // Both sides Empty was answered above, so the replacement recurses only once. True against
    // Empty becomes -1 against 0 and gives -1.
    if (b.isEmpty())
        return a.isString() ? Vergleichen(a, Variant(QString()), textVergleich)
                            : Vergleichen(a, Variant(0), textVergleich);
    if (a.isString() && b.isString())
        return textVergleich ? compareText(a.asString(), b.asString()) : compareBinary(a.asString(), b.asString());
    if (a.isError() || b.isError()) {
        if (a.isError() && b.isError())
            return order(a.asErrorNumber(), b.asErrorNumber());
        return std::nullopt;
    }
    if (numberLike(a) && numberLike(b)) {
        // Two Currency values compare by their raw values, without rounding through double.
        if (a.type() == VarType::Currency && b.type() == VarType::Currency)
            return a.asCurrencyRaw() < b.asCurrencyRaw() ? -1 : (a.asCurrencyRaw() > b.asCurrencyRaw() ? 1 : 0);
        return order(numberOf(a), numberOf(b));
    }
    // A text against a number: as numbers when the text is numeric, else the number is smaller.
    const bool textLeft = a.isString();
    const QString& text = textLeft ? a.asString() : b.asString();
    const Variant& number = textLeft ? b : a;
    const auto n = numericText(text);
    if (!n)
        return textLeft ? 1 : -1;
    // The order is taken with the text on the left and turned round otherwise: 7 against "5" gives
    // order(5, 7) = -1, so the answer is 1.
    const int r = order(*n, numberOf(number));
    return textLeft ? r : -r;
}

bool WertGleich(const Variant& a, const Variant& b, bool textVergleich)
{
    // No answer counts as not equal, so false does not prove that the values differ.
    const auto r = Vergleichen(a, b, textVergleich);
    return r && *r == 0;
}

} // namespace framework::base
