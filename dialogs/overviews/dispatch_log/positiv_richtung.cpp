// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/overviews/dispatch_log/positiv_richtung.h"

#include <QStringList>

namespace versand
{

namespace
{

// Compares just the first four characters, so each entry in the list has to be exactly four long:
// "AUFN02" matches "AUFN", while a five-letter entry could never match.
bool beginntMit(const QString& schlüssel, std::initializer_list<const char*> anfänge)
{
    const QString vier = schlüssel.left(4);
    for (const char* a : anfänge)
        if (vier == QLatin1String(a))
            return true;
    return false;
}

} // namespace

// The first rule that matches decides. Full keys are tested before four-character prefixes, and a
// key that no rule names gets "KHKK"; "MEDR01-11" is listed and gives "KKKH", "MEDR01-10" is not
// and falls through to the end.
QString PositivRichtung(
    const QString& schlüssel, const QString& nutzerBereich, const std::function<QString()>& levelQuittung)
{
    static const QStringList kasseAnHaus {QStringLiteral("MEDR01-11"),
        QStringLiteral("MEDR01-18"),
        QStringLiteral("MEDR02-12"),
        QStringLiteral("MEDR02-15"),
        QStringLiteral("MEDR02-17"),
        QStringLiteral("MEDR04-31"),
        QStringLiteral("MEDR04-32"),
        QStringLiteral("MEDR01-11a"),
        QStringLiteral("MEDR01-18a"),
        QStringLiteral("MEDR02-12a"),
        QStringLiteral("MEDR02-15a"),
        QStringLiteral("MEDR02-17a"),
        QStringLiteral("MEDR02-19"),
        QStringLiteral("MEDR04-31a"),
        QStringLiteral("MEDR04-32a"),
        QStringLiteral("MEDR01-50"),
        QStringLiteral("MEDR02-52"),
        QStringLiteral("MEDR02-62"),
        QStringLiteral("MEDR04-61"),
        QStringLiteral("MEDR04-63"),
        QStringLiteral("MEDR01-50a"),
        QStringLiteral("MEDR02-52a"),
        QStringLiteral("MEDR02-62a"),
        QStringLiteral("MEDR04-61a"),
        QStringLiteral("MEDR04-63a"),
        QStringLiteral("BACKO"),
        QStringLiteral("EDIKBEW"),
        QStringLiteral("EDIKSBE"),
        QStringLiteral("EDIKAAE")};
    // `beide` holds both pairs in six letters: "KHKK" from offset 0 and "KKKH" from offset 2,
    // sharing the middle "KK".
    const QString KKKH = QStringLiteral("KKKH"), KHKK = QStringLiteral("KHKK"), beide = QStringLiteral("KHKKKH");
    const bool kasse = nutzerBereich == QLatin1String("KK");
    if (kasseAnHaus.contains(schlüssel))
        return KKKH;
    if (schlüssel == QLatin1String("EDIKFHL") || schlüssel == QLatin1String("EDIKEDO"))
        return beide;
    // This group and the next mirror each other: with user area "KK" this one gives "KKKH" and the
    // next "KHKK", with another area the reverse.
    if (beginntMit(schlüssel,
            {"AUFN", "PAUF", "VERL", "PVER", "ENTL", "PENT", "RECH", "PREC", "ZGUT", "AMBO", "MBEG", "INKA", "KHIN"}))
        return kasse ? KKKH : KHKK;
    if (beginntMit(schlüssel, {"KOUB", "PKOS", "ZAHL", "PZAH", "ANFM", "SAMU", "ZAAO", "KAIN", "KANT"}))
        return kasse ? KHKK : KKKH;
    if (beginntMit(schlüssel, {"FEHL", "PFEH", "MELD"}))
        return beide;
    if (beginntMit(schlüssel, {"AAK_", "AAP_", "AAV_", "ABK_", "AMV_", "ANB_", "AZB_", "BEW_", "ERG_", "ZSZ_"}))
        return KKKH;
    // An unset callback is skipped, not called. An empty level gives both pairs, a non-empty one
    // "KHKH".
    if (beginntMit(schlüssel, {"FEH_"}))
        return levelQuittung && !levelQuittung().isEmpty() ? QStringLiteral("KHKH") : beide;
    if (beginntMit(schlüssel, {"KKOR", "FEH0"}))
        return KKKH;
    return KHKK;
}

} // namespace versand
