// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/shared/list_template/abgrenz_status.h"

#include "framework/base/konvertierung.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/server_objekt.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"

#include <cmath>

namespace listenvorlage::AbgrenzStatus
{

// Looks at the last entry alone. A cut-off note followed by a different entry is therefore not
// found, and the result is "".
QString NotizAusEinträgen(const Variant& einträge)
{
    if (!einträge.isArray())
        return {};
    const auto& a = einträge.asArray();
    // Entries count from 1. An array that ends at index 0, or before its own lower bound, has no
    // entry to read.
    if (a.upperBound() < std::max(1, a.lowerBound()))
        return {};
    const Variant& letzte = a.at(a.upperBound());
    // An empty or nested last entry has no text to convert, so it is sorted out before toText.
    if (letzte.isNull() || letzte.isEmpty() || letzte.isArray())
        return {};
    const QString t = platform::automation::toText(letzte);
    return t.contains(Marke) ? t : QString();
}

QString MeldungAusNotiz(const QString& notiz)
{
    // A text without the mark comes back unchanged. Callers who want cut-off notes only must
    // filter first, as AbgrenzMeldung does through NotizAusEinträgen.
    const qsizetype i = notiz.indexOf(Marke);
    return i < 0 ? notiz : notiz.left(i);
}

QString StatusAusMeldung(const QString& meldung)
{
    // The dash has priority even when a colon stands earlier: "A: b - c" gives "A: b". The colon
    // is tried only when there is no dash.
    qsizetype i = meldung.indexOf(QLatin1String(" - "));
    if (i < 0)
        i = meldung.indexOf(QLatin1String(": "));
    return i < 0 ? meldung : meldung.left(i);
}

QString AbgrenzNotiz(qint32 textNummer)
{
    // Number 0 stands for no text, so the server is not asked.
    if (textNummer == 0)
        return {};
    return NotizAusEinträgen(framework::dialog::kalVORITesDialog::LangtextLesen(Variant(textNummer)));
}

QString AbgrenzMeldung(qint32 textNummer)
{
    return MeldungAusNotiz(AbgrenzNotiz(textNummer));
}

// The chain runs from the long text to its last entry, to the message before the mark, to the
// outcome before the first separator.
QString AbgrenzStatusText(qint32 textNummer)
{
    const QString m = AbgrenzMeldung(textNummer);
    return m.isEmpty() ? m : StatusAusMeldung(m);
}

} // namespace listenvorlage::AbgrenzStatus

namespace listenvorlage::kalVORITesDebugPlacebo
{

namespace
{
// The place in this table plus one is the level number; both conversions below rely on the order.
const char* const Stufen[] = {"CriticalError", "NormalError", "SqlError", "Warning", "Messages", "SqlStatements"};
} // namespace

QString DebugStufeName(qint32 stufe)
{
    // The range is tested before the index is formed: 1 reads entry 0, 6 reads entry 5, while 0
    // and 7 give "NoDebug".
    return stufe >= 1 && stufe <= 6 ? QString::fromLatin1(Stufen[stufe - 1]) : QStringLiteral("NoDebug");
}

qint32 DebugStufeNummer(const QString& name)
{
    // Names are tried before numbers, and both sides are raised to upper case, so "warning" gives
    // 4.
    for (qint32 i = 0; i < 6; ++i)
        if (name.toUpper() == QString::fromLatin1(Stufen[i]).toUpper())
            return i + 1;
    try {
        const auto zahl = framework::base::kalVORITesKonvertierung::ZahlAusText(name);
        if (zahl.isNull() || zahl.isEmpty())
            return 0;
        const double d = platform::automation::toDouble(zahl);
        // The limits keep the cast to qint32 within its range and stop NaN and infinity. A
        // fraction is cut towards zero, so 3.7 gives 3. The number is not confined to 1 to 6: 7
        // stays 7.
        return std::isfinite(d) && std::fabs(d) < 2.0e9 ? qint32(std::trunc(d)) : 0;
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Abgrenzungsnummer"));
        return 0;
    }
}

QString ZeichenTilgen(const QString& text, const QString& zeichen)
{
    if (zeichen.isEmpty())
        return text;
    QString t = text;
    // Removes the passed text as a whole, not its single characters: "ab" is taken out only where
    // both stand together.
    t.remove(zeichen);
    return t;
}

QString DateiNameOhneSonderzeichen(const QString& text)
{
    QString t = text;
    // One call for each character, because ZeichenTilgen would look for a longer text as one
    // piece. "a:b?.txt" becomes "ab.txt".
    for (const char* z : {"\\", "/", ":", "*", "?", "\"", "<", ">", "|"})
        t = ZeichenTilgen(t, QString::fromLatin1(z));
    return t;
}

} // namespace listenvorlage::kalVORITesDebugPlacebo

namespace listenvorlage::kalVORITesDummyDruckfunktionen
{

// The field's value is handed on as the server object returns it, and errors go to the caller.
platform::automation::Variant DruckFeldLesen(const QString& klasse, const QString& feld, const QString& bedingung)
{
    using platform::automation::Variant;
    return platform::automation::callMethod(framework::dialog::kalVORITesDialog::ServerObjektErzeugen(klasse),
        QStringLiteral("FeldLesen"),
        {Variant(feld), Variant(bedingung)});
}

} // namespace listenvorlage::kalVORITesDummyDruckfunktionen
