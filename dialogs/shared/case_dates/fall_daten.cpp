// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/shared/case_dates/fall_daten.h"

#include "framework/base/konvertierung.h"
#include "framework/base/little_helpers.h"
#include "framework/dialog/server_objekt.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"

namespace kalVORIFall
{

using platform::automation::SafeArray;
namespace K = framework::base::kalVORITesKonvertierung;

namespace
{

/// "yyyy.mm.dd" out of the three pieces of the text, as short as the text makes them.
QString punktText(const QString& t)
{
    // QString::mid gives what is left, or nothing, when the text is too short, so "2024" becomes
    // "2024.." instead of failing. "20240229" becomes "2024.02.29".
    return t.mid(0, 4) + QLatin1Char('.') + t.mid(4, 2) + QLatin1Char('.') + t.mid(6, 2);
}

// Creates a server object of the class and has it read the listed fields of the rows that meet the
// condition. Nothing is caught here, so an automation error reaches the caller.
Variant zeilen(const QString& klasse, const QStringList& felder, const QString& bedingung)
{
    // The field names follow behind one missing element, so the first name stands in the second
    // place of the array.
    std::vector<Variant> f {Variant::missing()};
    for (const QString& feld : felder)
        f.emplace_back(feld);
    const auto o = framework::dialog::kalVORITesDialog::ServerObjektErzeugen(klasse);
    return platform::automation::callMethod(
        o, QStringLiteral("RecordSetLesen"), {Variant(SafeArray::of(std::move(f))), Variant(bedingung)});
}

} // namespace

bool DatumGültig(const QString& t, const QString& format, const Variant& nullTagErlaubt)
{
    if (format == QLatin1String("JJJJMMTT")) {
        // Length and digits are settled first, so the slices below are complete and toInt sees
        // digits.
        if (t.size() != 8 || !framework::base::littleHelpers::NurZiffern(t))
            return false;
        // Passing the argument is what counts, not its value: False opens this shortcut too. The
        // year is not looked at, and "1300" does not match, so it goes on to the month test.
        if (t.mid(4) == QLatin1String("0000") && !nullTagErlaubt.isEmpty() && !nullTagErlaubt.isMissing())
            return true;
        const int monat = t.mid(4, 2).toInt();
        const int tag = t.mid(6, 2).toInt();
        // The ranges are tested before the conversion, so month 13 is refused however IstDatum
        // would read the text. IstDatum then settles the length of the month, as for "20240230".
        return monat >= 1 && monat <= 12 && tag >= 1 && tag <= 31 && K::IstDatum(Variant(punktText(t)));
    }
    if (format == QLatin1String("JJMM")) {
        if (t.size() != 4 || !framework::base::littleHelpers::NurZiffern(t))
            return false;
        // "2512" gives month 12; the leading "25" plays no part in the result.
        const int monat = t.mid(2, 2).toInt();
        return monat >= 1 && monat <= 12;
    }
    return true;
}

QString DatumAlsText(const Variant& datum)
{
    if (!K::IstDatum(datum))
        return {};
    const Variant d = K::DatumAusWert(datum);
    // Exactly 0.0 counts as no date, which matches what DatumAusText returns for unreadable text,
    // so the two agree on "" and the zero date.
    if (d.asDate() == 0.0)
        return {};
    return platform::automation::fromOADate(d.asDate()).date().toString(QStringLiteral("yyyyMMdd"));
}

Variant DatumAusText(const QString& t)
{
    // Digits and length are not tested here; IstDatum decides on the dotted text alone. The result
    // is a date in either case, so a caller recognises failure by the value 0.0, not by Null.
    const Variant p(punktText(t));
    if (K::IstDatum(p))
        return K::DatumAusWert(p);
    return Variant::date(0.0);
}

QString RechnungsartText(const QString& code)
{
    // The order is the meaning: the entry at index n belongs to the code digit n + 1.
    static const char* const texte[] = {"Zwischenrechnung",
        "Schlußrechnung",
        "Nachtragsrechnung",
        "Gutschrift",
        "Stornierung",
        "Zahlungserinnerung",
        "1. Mahnung",
        "2. Mahnung",
        "Vorausberechnung"};
    // The size is tested before the second character is read. For "52" that character is '2',
    // index 1, "Schlußrechnung"; the first character does not matter.
    if (code.size() >= 2 && code.at(1) >= QLatin1Char('1') && code.at(1) <= QLatin1Char('9'))
        return QString::fromUtf8(texte[code.at(1).unicode() - '1']);
    return QStringLiteral("Rechnungsart '") + code + QLatin1Char('\'');
}

Variant NachrichtenDesFalls(qint32 fallNr)
{
    // The order of the fields fixes their place in each row: "Nummer" is the third. The condition
    // takes the case number as an integer, so no other text can enter it.
    return zeilen(QStringLiteral("Nachricht"),
        {QStringLiteral("NachrichtenTypVariante"),
            QStringLiteral("NachrichtStatus"),
            QStringLiteral("Nummer"),
            QStringLiteral("TestNachricht")},
        QStringLiteral("WHERE FallNr = ") + QString::number(fallNr));
}

Variant NachrichtenDesFallsKK(qint32 fallNrKK)
{
    return zeilen(QStringLiteral("Nachricht"),
        {QStringLiteral("Nummer")},
        QStringLiteral("WHERE FallNrKK = ") + QString::number(fallNrKK));
}

} // namespace kalVORIFall
