// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/partners/krankenkassengruppe/kkg_regeln.h"

namespace Krankenkassengruppen
{

// Answers questions about insurer groups from the arguments alone, without a form or a database.
// The partner-kind list is offered exactly where Flags keeps the in-house partner without the
// transfer partner, because its last case is built on PartnerArtSichtbar.
const kalVORITesGruppe::GruppenArt& Art()
{
    static const kalVORITesGruppe::GruppenArt g {QStringLiteral("KKG"),
        QStringLiteral("Krankenkassengruppe"),
        QStringLiteral("Krankenkasse"),
        QStringLiteral("Krankenkassengruppe"),
        QStringLiteral("Dialoge\\Krankenkassengruppe pflegen.htm")};
    return g;
}

kalVORITesGruppe::PartnerFlags Flags(const QString& nb, const QString& na)
{
    // Only exactly "T" counts as test; each other value is taken as production.
    const bool test = na == QLatin1String("T");
    if (nb == QLatin1String("KG"))
        return {false, false};
    if ((test && nb == QLatin1String("KK")) || (!test && nb == QLatin1String("KH")))
        return {false, true};
    return {true, !PartnerArtSichtbar(nb, na)};
}

bool PartnerArtSichtbar(const QString& nb, const QString& na)
{
    const bool test = na == QLatin1String("T");
    return (!test && nb == QLatin1String("KK")) || (test && nb == QLatin1String("KH"));
}

QStringList HinweisZeilen(const QString& text)
{
    if (text.trimmed().isEmpty())
        return {};
    QStringList zeilen = text.split(QStringLiteral("\r\n"));
    // Only one empty piece is dropped: "eins\r\n\r\n" gives "eins" and one empty line.
    if (!zeilen.isEmpty() && zeilen.last().isEmpty())
        zeilen.removeLast();
    return zeilen;
}

qint32 Rückmeldung(bool zentralIK, qint32 gespeichert)
{
    if (zentralIK)
        return 2;
    // Only a change of "Zentral-IK" changes the stored mode; any other mode stays as stored.
    return gespeichert >= 0 && gespeichert != 2 ? gespeichert : 4;
}

} // namespace Krankenkassengruppen
