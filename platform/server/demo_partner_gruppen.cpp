// SPDX-License-Identifier: GPL-3.0-or-later
// The rehabilitation installation's clinic groups: one with an in-house record, one with a
// transfer-partner record and one with both, so that every partner setting shows real data.
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/partner_satz.h"

#include <QSqlQuery>

namespace platform::server
{

using platform::automation::SafeArray;
using platform::automation::Variant;
using W = std::vector<std::pair<const char*, Variant>>;

namespace
{

qint32 ersteNummer(Datenbank& db, const QString& sql)
{
    QSqlQuery q = db.ausführen(sql);
    return q.next() ? q.value(0).toInt() : 0;
}

/// One file-reference row of the in-house record: sending test files to a partner under a
/// dispatch-unit type, counter 17.
Variant referenzZeilen(const QString& partnerIK, qint32 typ)
{
    return SafeArray::of({Variant(),
        Variant(SafeArray::of({Variant::null(),
            Variant(0),
            Variant(QStringLiteral("S")),
            Variant(partnerIK),
            Variant(typ),
            Variant(true),
            Variant(17),
            Variant(false),
            Variant(0),
            Variant(0),
            Variant::date(0.0),
            Variant(QStringLiteral("KHG"))}))});
}

} // namespace

void partnerGruppenDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen)
{
    const qint32 dav = ersteNummer(db, QStringLiteral("SELECT MIN(\"Nummer\") FROM \"DAV\""));
    const qint32 rz = ersteNummer(db, QStringLiteral("SELECT MIN(\"Nummer\") FROM \"Rechenzentrum\""));
    const qint32 typ = ersteNummer(db, QStringLiteral("SELECT MIN(\"Nummer\") FROM \"VersandEinheitsTyp\""));
    const qint32 kg = einfügen("KrankenhausGesellschaft",
        W {{"IK", QStringLiteral("260500005")}, {"Name", QStringLiteral("Krankenhausgesellschaft Musterland")}});
    struct Gruppe
    {
        const char* ik;
        const char* name;
        const char* ort;
        bool inhaus;
        bool partner;
    };
    const Gruppe gruppen[] = {{"510199993", "Rehazentren Nordsee", "Husum", true, false},
        {"510299992", "Kurkliniken Schwarzwald", "Freiburg", false, true},
        {"510399991", "Reha-Verbund Mitte", "Kassel", true, true}};
    for (const Gruppe& g : gruppen) {
        const QString ik = QString::fromUtf8(g.ik);
        einfügen("KrankenhausGruppe",
            W {{"IK", ik},
                {"Name", QString::fromUtf8(g.name)},
                {"Ort", QString::fromUtf8(g.ort)},
                {"Straße", QStringLiteral("Kurallee 1")},
                {"PLZ", QStringLiteral("12345")},
                {"Telefon", QStringLiteral("0123 45678")},
                {"Ansprechpartner", QStringLiteral("Frau Berger")},
                {"KostenträgerRückmeldung", 5},
                {"IstExternerPartner", false}});
        if (g.inhaus)
            einfügen("InhausPartner",
                W {{"IK", ik},
                    {"Name", QString::fromUtf8(g.name)},
                    {"RechenZentrumNr", rz},
                    {"KrankenhausGesellschaft3011", kg},
                    {"KrankenhausGesellschaft302", kg},
                    {"RechnungsNr302", 1200},
                    {"IsQuittung", true},
                    {"Fortschreibung3011", 0},
                    {"ViaRZverschlüsseln", true},
                    {"D2DUserID", QStringLiteral("reha01")},
                    {"D2DÜbergabeVerzeichnis", QStringLiteral("D:\\D2D\\Eingang\\")},
                    {"DateiReferenzNummer", referenzZeilen(QStringLiteral("510299992"), typ)}});
        if (g.partner)
            einfügen("KommunikationsPartner",
                W {{"IK", ik},
                    {"Typ", QStringLiteral("KKG")},
                    {"DAV", dav},
                    {"DatenVerschlüsselnEcht", true},
                    {"DAV302", dav},
                    {"DatenKomprimierenTest302", true},
                    {"IsICD10", true},
                    {"IsQuittung", true},
                    {"EmailAdresse", QStringLiteral("edi@") + ik + QStringLiteral(".example")}});
    }
}

} // namespace platform::server
