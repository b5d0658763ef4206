// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/partners/leistungserbringer/leistungserbringer_regeln.h"

#include "framework/dialog/fehler_melden.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"

namespace leistungserbringer
{

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

// Converts between the values a provider record carries and the forms the dialog works with.
// Tariff area and special tariff are packed into one fixed-position code and cut out of it again.
// Discount and deviation tables travel as arrays counted from 1, with element or row 0 set aside,
// and the writing and reading routines have to agree on that offset. A deviation table gets its
// header row before its first data row, so a row's number is also its index in zeilen.
QString text(const Variant& v)
{
    if (v.isNull() || v.isEmpty() || v.isMissing() || v.isArray())
        return {};
    try {
        return platform::automation::toText(v);
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Leistungserbringerwert als Text"));
        return {};
    }
}

} // namespace

// TarifTeile cuts by position, so the area must fill two places whenever a special tariff follows:
// "1" and "150" give "1 150", and an empty area with "099" gives "  099". Without a special tariff
// no padding is added and "1" stays "1". The area is expected to have at most two characters,
// since a longer one would push the special tariff out of its place.
QString TarifKennzeichen(const QString& bereich, const QString& sondertarif)
{
    const QString a = bereich.trimmed(), s = sondertarif.trimmed();
    if (a.isEmpty())
        return s.isEmpty() ? QString() : QStringLiteral("  ") + s;
    if (a.size() == 1)
        return s.isEmpty() ? a : a + QLatin1Char(' ') + s;
    return a + s;
}

// The trimming removes the padding blanks again: "1 150" gives "1" and "150". A code of two
// characters or fewer has an empty second part, and characters after the fifth are dropped.
std::pair<QString, QString> TarifTeile(const QString& kennzeichen)
{
    return {kennzeichen.left(2).trimmed(), kennzeichen.mid(2, 3).trimmed()};
}

// Element i of the table goes to element i + 1 of the array. An entry without values is written as
// two empty texts, so it keeps its place but is read back as an entry with empty values.
Variant SkontoAlsVariant(const Skontotabelle& t)
{
    SafeArray a(0, qint32(t.size()));
    for (size_t i = 0; i < t.size(); ++i) {
        const auto& e = t[i];
        a(qint32(i + 1))
            = Variant(SafeArray::of({Variant(e ? e->first : QString()), Variant(e ? e->second : QString())}));
    }
    return Variant(a);
}

// Anything but a one-dimensional array gives the empty table. Starting at 1 skips the unused
// element 0, and an array with upper bound 0 runs through the loop not once.
Skontotabelle SkontoAusVariant(const Variant& v)
{
    Skontotabelle t;
    if (!v.isArray() || v.asArray().dimensions() != 1)
        return t;
    const SafeArray& a = v.asArray();
    for (qint32 i = std::max(1, a.lowerBound()); i <= a.upperBound(); ++i) {
        const Variant& e = a.at(i);
        // Both bounds are tested, so elements 0 and 1 exist when they are read. An entry that does
        // not fit is still appended, because the position in the table is the row number.
        if (e.isArray() && e.asArray().dimensions() == 1 && e.asArray().lowerBound() == 0
            && e.asArray().upperBound() == 1)
            t.emplace_back(std::pair {text(e.asArray().at(0)), text(e.asArray().at(1))});
        else
            t.emplace_back(std::nullopt);
    }
    return t;
}

// The order is the column numbering of the table: the name at index i belongs to field i + 1, so
// "TarifKennzeichen" at index 3 is field 4 and "Aktion" is field 11. Moving a name changes the
// meaning of stored columns.
const std::array<const char*, Abweichungen::Felder>& AbweichungsFelder()
{
    static const std::array<const char*, Abweichungen::Felder> f {"LeistungserbringerIK",
        "KrankenkassenIK",
        "AbrechnungsCode",
        "TarifKennzeichen",
        "RechnungsArt",
        "GesetzesVorlage",
        "Umsatzsteuernummer",
        "UmsatzsteuerBefreit",
        "Skontotabelle",
        "GültigAb",
        "Aktion"};
    return f;
}

// Can be called again without harm, since an existing row ends it at once. Field 0 of the header
// stays an empty value.
void Abweichungen::kopfAnlegen()
{
    if (!zeilen.empty())
        return;
    Zeile kopf;
    for (int f = 1; f <= Felder; ++f)
        kopf[size_t(f)] = Variant(QString::fromUtf8(AbweichungsFelder()[size_t(f - 1)]));
    zeilen.push_back(std::move(kopf));
}

// The header is made first, so the first call returns 1 and the new row is zeilen[1]. Appending
// may move the rows in memory, so references to earlier rows must not be kept across this call.
int Abweichungen::zeileAnfügen()
{
    kopfAnlegen();
    zeilen.emplace_back();
    return int(zeilen.size()) - 1;
}

// Without deviations the header is not written either. With two deviations the array covers rows 0
// to 2 and columns 0 to 11, where column 0 stays unset.
Variant Abweichungen::alsVariant() const
{
    if (anzahl() == 0)
        return Variant(SafeArray(0, 0));
    SafeArray a(0, anzahl(), 0, Felder);
    for (int r = 0; r <= anzahl(); ++r)
        for (int f = 1; f <= Felder; ++f)
            a(r, f) = zeilen[size_t(r)][size_t(f)];
    return Variant(a);
}

// The header is built anew and not taken from row 0 of the array. Input that is not
// two-dimensional, such as the single-element array written for no deviations, gives a table
// without even a header; anzahl is 0 in both cases.
Abweichungen Abweichungen::ausVariant(const Variant& v)
{
    Abweichungen t;
    if (!v.isArray() || v.asArray().dimensions() != 2)
        return t;
    const SafeArray& a = v.asArray();
    t.kopfAnlegen();
    for (qint32 r = std::max(1, a.lowerBound(1)); r <= a.upperBound(1); ++r) {
        Zeile z;
        // The column range is cut to 1 to 11: a narrower array leaves the remaining fields empty,
        // and surplus columns are ignored, so the fixed-size row is not overrun.
        for (qint32 f = std::max(1, a.lowerBound(2)); f <= std::min(a.upperBound(2), qint32(Felder)); ++f)
            z[size_t(f)] = a.at(r, f);
        t.zeilen.push_back(std::move(z));
    }
    return t;
}

} // namespace leistungserbringer
