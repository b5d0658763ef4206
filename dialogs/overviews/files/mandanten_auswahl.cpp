// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/overviews/files/mandanten_auswahl.h"

#include "dialogs/shared/list_template/listen_werte.h"
#include "framework/dialog/sql_literale.h"

namespace dateien
{

// An empty list becomes "(0)" because SQL rejects "IN ()"; 3 and 7 give "(3, 7)". The texts go in
// unquoted, so they must be plain numbers.
QString ZahlenKlammer(const QStringList& nummern)
{
    return QLatin1Char('(') + (nummern.isEmpty() ? QStringLiteral("0") : nummern.join(QStringLiteral(", ")))
        + QLatin1Char(')');
}

// The first matching case wins, so the order counts. The collective entry is tested before the
// hospital numbers: a clerk of hospitals 1 and 2 then gets every hospital of their groups, not
// just these two.
QString HausBedingung(const QString& mandant, const MandantenRecht& r, const QString& mandantenINListe)
{
    if (mandant == AlleMandanten)
        return QStringLiteral("WHERE Nummer > 0 ");
    // Needs a filled mandantenINListe, "IN (...)", as it completes the comparison with the group's
    // IK.
    if (mandant == AlleMandantenDesBenutzers)
        return QStringLiteral("WHERE EXISTS ( SELECT * FROM KrankenhausGruppe WHERE KrankenhausGruppe.Nummer = "
                              "Krankenhaus.KrankenhausGruppeSendenKH AND KrankenhausGruppe.IK ")
            + mandantenINListe + QLatin1Char(')');
    if (!HausNummern(r).isEmpty())
        return QStringLiteral("WHERE Nummer IN ") + ZahlenKlammer(HausNummern(r));
    if (!mandant.isEmpty())
        return QStringLiteral("WHERE KrankenhausGruppeSendenKH = 0"); // the hospitals without a group
    return {};
}

// Has no case for the collective entry: it arises only under a restricted right, so the providers
// stay limited to the user's own hospital numbers.
QString LeistungserbringerBedingung(const QString& mandant, const MandantenRecht& r)
{
    if (mandant == AlleMandanten)
        return QStringLiteral("WHERE KrankenhausNr > 0 ");
    if (!HausNummern(r).isEmpty())
        return QStringLiteral("WHERE KrankenhausNr IN ") + ZahlenKlammer(HausNummern(r));
    if (!mandant.isEmpty())
        return QStringLiteral("WHERE IK = ''");
    return {};
}

namespace
{

using listenvorlage::element;
using listenvorlage::text;

// Elements count from 1 in the order of the requested fields, so callers ask for IK first, then
// Name.
QString eintrag(const platform::automation::Variant& zeile)
{
    return text(element(zeile, 1)) + QStringLiteral("; ") + text(element(zeile, 2));
}

} // namespace

MandantenAuswahl MandantenAuswahlLesen(const QString& bereich, const MandantenRecht& r, const DatensätzeLesen& lesen)
{
    namespace D = framework::dialog::kalVORITesDialog;
    MandantenAuswahl a;
    const bool alleGruppen = AlleGruppen(bereich, r);
    QList<platform::automation::Variant> gruppen;
    if (alleGruppen) {
        gruppen = lesen(
            QStringLiteral("KrankenhausGruppe"), {"IK", "Name"}, QStringLiteral("WHERE Nummer > 0 ORDER BY IK"));
        a.mandanten << ErsterEintragAllerGruppen(bereich);
    } else {
        // The groups the user's hospitals send through, in their order and with repeats.
        QStringList nummern;
        for (const auto& z : lesen(QStringLiteral("Krankenhaus"),
                 {"KrankenhausGruppeSendenKH"},
                 QStringLiteral("WHERE Nummer IN ") + ZahlenKlammer(HausNummern(r)) + QStringLiteral(" ORDER BY IK")))
            nummern << QString::number(listenvorlage::zahlVon(element(z, 1)));
        // Without a hospital row the group read is skipped and mandanten stays empty, so the box
        // conditions below see an empty client text.
        a.mitGruppen = !nummern.isEmpty();
        if (a.mitGruppen)
            gruppen = lesen(QStringLiteral("KrankenhausGruppe"),
                {"IK", "Name"},
                QStringLiteral("WHERE Nummer IN ") + ZahlenKlammer(nummern) + QStringLiteral(" ORDER BY IK"));
    }
    // Counts the groups found, not the hospitals: two hospitals sending through group 5 yield 5
    // twice but one row, hence no collective entry.
    const bool sammel = !alleGruppen && gruppen.size() > 1;
    if (sammel)
        a.mandanten << AlleMandantenDesBenutzers;
    QStringList iks;
    for (const auto& z : gruppen) {
        a.mandanten << eintrag(z);
        iks << D::SQLText(text(element(z, 1)));
    }
    if (sammel)
        a.mandantenINListe = QStringLiteral("IN (") + iks.join(QStringLiteral(", ")) + QLatin1Char(')');

    // The hospitals and providers of the client box's first entry.
    const QString mandant = a.mandanten.value(0);
    // The list held the groups' IKs until here; left in, they would end up in hausINListe.
    iks.clear();
    // An empty condition must skip the read, since it would reach the query without any WHERE to
    // limit it.
    if (const QString haus = HausBedingung(mandant, r, a.mandantenINListe); !haus.isEmpty())
        for (const auto& z : lesen(QStringLiteral("Krankenhaus"), {"IK", "Name"}, haus)) {
            a.häuser << eintrag(z);
            iks << D::SQLText(text(element(z, 1)));
        }
    // The guard avoids a list ending in a comma after '0'; one hospital gives "IN
    // ('0','260100013')".
    if (!iks.isEmpty())
        a.hausINListe = QStringLiteral("IN ('0',") + iks.join(QStringLiteral(", ")) + QLatin1Char(')');
    if (const QString le = LeistungserbringerBedingung(mandant, r); !le.isEmpty())
        for (const auto& z : lesen(QStringLiteral("Leistungserbringer"), {"IK", "Name"}, le))
            a.leistungserbringer << eintrag(z);
    return a;
}

} // namespace dateien
