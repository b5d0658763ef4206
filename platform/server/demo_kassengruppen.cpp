// SPDX-License-Identifier: GPL-3.0-or-later
// The demo's insurer groups: one for each kind of insurer, every insurer in the group of its
// kind, so that a statement or list addressed to an insurer's group names the right one.
#include "platform/server/demo_kassengruppen.h"

#include "platform/automation/variant.h"
#include "platform/server/datenbank.h"

#include <QSqlQuery>

namespace platform::server
{

using platform::automation::Variant;
using W = std::vector<std::pair<const char*, Variant>>;

namespace
{

struct Kassengruppe
{
    const char* ik;
    const char* kassenart; ///< the kind of insurer it gathers
    W felder;
    /// The demo insurers of its kind it gathers by name; none: every insurer of its kind that
    /// no other group names.
    std::vector<const char*> mitglieder {};
};

/// In the order of their record numbers, which the lists and their tests name.
const std::vector<Kassengruppe>& kassengruppen()
{
    const auto adresse = [](const char* name, const char* straße, const char* plz, const char* ort) {
        return W {{"Name", QString::fromUtf8(name)},
            {"Straße", QString::fromUtf8(straße)},
            {"PLZ", QString::fromUtf8(plz)},
            {"Ort", QString::fromUtf8(ort)}};
    };
    // The two groups of the file traffic, whose acceptance office the traffic demo adds.
    const auto verkehr = [](const char* name, const char* art, W mehr) {
        W w {{"Name", QString::fromUtf8(name)},
            {"Ort", QStringLiteral("Essen")},
            {"Telefon", QStringLiteral("0201 555")},
            {"KostenträgerArt", QString::fromUtf8(art)},
            {"KostenträgerTyp", QStringLiteral("GKV")},
            {"Bundesland", QStringLiteral("NW")},
            {"IsKTIKersetzen", false},
            {"IsAnzeige", true}};
        w.insert(w.end(), mehr.begin(), mehr.end());
        return w;
    };
    static const std::vector<Kassengruppe> g {
        {"109000093", "AOK", adresse("AOK-Verbund Demo", "Verbandsallee 1", "10117", "Berlin")},
        {"109100014", "EK", adresse("Ersatzkassen-Verbund Demo", "Am Kassenplatz 2", "10963", "Berlin")},
        // The northern substitute funds' group of the file traffic gathers the DAK of Hamburg;
        // it had no member at any installation.
        // A statement addressed to the group names its street and postcode.
        {"107299005",
            "EK",
            verkehr("Ersatzkassen Nord",
                "EK",
                {{"Straße", QStringLiteral("Huttropstraße 58")}, {"PLZ", QStringLiteral("45138")}}),
            {"107000071"}},
        {"108036123",
            "BKK",
            verkehr("Betriebskrankenkassen Süd",
                "BKK",
                {{"Straße", QStringLiteral("Kronprinzenstraße 6")}, {"PLZ", QStringLiteral("45128")}})},
        {"109300027", "IKK", adresse("IKK-Verbund Demo", "Innungsstraße 4", "50670", "Köln")},
        {"109400033", "KN", adresse("Knappschaft-Verbund Demo", "Knappschaftsplatz 1", "44789", "Bochum")},
        {"109600045", "PKV", adresse("PKV-Verbund Demo", "Versicherungsring 5", "50968", "Köln")}};
    return g;
}

qint32 gruppenNummer(Datenbank& db, const QString& ik)
{
    if (ik.isEmpty())
        return 0;
    QSqlQuery q = db.ausführen(QStringLiteral("SELECT \"Nummer\" FROM \"KrankenkassenGruppe\" WHERE \"IK\" = ?"), {ik});
    return q.next() ? q.value(0).toInt() : 0;
}

} // namespace

QString demoKassengruppeDerArt(const QString& kassenart)
{
    for (const Kassengruppe& g : kassengruppen())
        if (g.mitglieder.empty() && kassenart == QLatin1String(g.kassenart))
            return QString::fromUtf8(g.ik);
    return {};
}

QStringList demoKassengruppenIKs()
{
    QStringList iks;
    for (const Kassengruppe& g : kassengruppen())
        iks << QString::fromUtf8(g.ik);
    return iks;
}

QString demoKassengruppe(const QString& kassenIK)
{
    for (const Kassengruppe& g : kassengruppen())
        for (const char* mitglied : g.mitglieder)
            if (kassenIK == QLatin1String(mitglied))
                return QString::fromUtf8(g.ik);
    for (const DemoKasse& k : DemoKassen)
        if (kassenIK == QLatin1String(k.ik))
            return demoKassengruppeDerArt(QString::fromUtf8(k.kassenart));
    return {};
}

qint32 demoKassengruppeNummer(Datenbank& db, const QString& kassenIK)
{
    return gruppenNummer(db, demoKassengruppe(kassenIK));
}

void kassengruppenDemoAnlegen(Datenbank& db, const DemoZeileEinfügen& einfügen)
{
    for (const Kassengruppe& g : kassengruppen()) {
        const QString ik = QString::fromUtf8(g.ik);
        if (gruppenNummer(db, ik) != 0)
            continue;
        W w {{"IK", ik}};
        w.insert(w.end(), g.felder.begin(), g.felder.end());
        einfügen("KrankenkassenGruppe", w);
    }
    for (const DemoKasse& k : DemoKassen) {
        const QString ik = QString::fromUtf8(k.ik);
        const QString gruppe = demoKassengruppe(ik);
        db.ausführen(QStringLiteral("UPDATE \"Krankenkasse\" SET \"KrankenkassenGruppe\" = ?, \"IKKKG\" = ? WHERE "
                                    "\"IK\" = ?"),
            {qlonglong(gruppenNummer(db, gruppe)), gruppe, ik});
    }
}

} // namespace platform::server
