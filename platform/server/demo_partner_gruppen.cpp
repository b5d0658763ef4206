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

/// A file-reference row: type, reference number, procedure, test flag, sender, receiver, key.
Variant referenzZeilen(const QString& ik)
{
    return SafeArray::of({Variant(),
        Variant(SafeArray::of({Variant(),
            Variant(QStringLiteral("KHG")),
            Variant(QStringLiteral("1")),
            Variant(QStringLiteral("§301 Abs 1 SGB V")),
            Variant(false),
            Variant(ik),
            Variant(QStringLiteral("109900019")),
            Variant(QStringLiteral("0"))}))});
}

} // namespace

void partnerGruppenDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen)
{
    const qint32 dav = ersteNummer(db, QStringLiteral("SELECT MIN(\"Nummer\") FROM \"DAV\""));
    const qint32 rz = ersteNummer(db, QStringLiteral("SELECT MIN(\"Nummer\") FROM \"Rechenzentrum\""));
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
                    {"DateiReferenzNummer", referenzZeilen(ik)}});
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
