// SPDX-License-Identifier: GPL-3.0-or-later
// The hospital and clinic dialogs' demo: the QS modules and check rules of the server, and a
// hospital and a clinic with modules, cost-carrier numbers, switched-off rules, notes, QS data
// and bank data, so that every tab shows real data.
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/krankenhaus_satz.h"

#include <QSqlQuery>

namespace platform::server
{

using platform::automation::SafeArray;
using platform::automation::Variant;
using W = std::vector<std::pair<const char*, Variant>>;

namespace
{

// Returns the first column of the first row as a number, or 0 for "none". The callers therefore
// treat a result above 0 as a record found.
qint32 ersteNummer(Datenbank& db, const QString& sql)
{
    QSqlQuery q = db.ausführen(sql);
    // MIN over no records still yields one row, holding NULL, and toInt makes 0 of it. So an empty
    // table and a query without rows end in the same answer.
    return q.next() ? q.value(0).toInt() : 0;
}

// Builds an array whose first element is empty, so the given values start at the second place: two
// values make three elements.
Variant liste(std::initializer_list<Variant> elemente)
{
    std::vector<Variant> v {Variant()};
    v.insert(v.end(), elemente);
    return SafeArray::of(v);
}

// A plain pair without the leading empty element of liste: the IK first, the number second. The
// number is text, so "0815" keeps its leading zero.
Variant paar(const char* ik, const char* nummer)
{
    return SafeArray::of({Variant(QString::fromUtf8(ik)), Variant(QString::fromUtf8(nummer))});
}

// Writes the values into one hospital record, a statement per column. Column names are joined into
// the SQL and must be literals of the code; the value and the record number are bound.
void setzen(Datenbank& db, qint32 nummer, const W& werte)
{
    for (const auto& [spalte, wert] : werte) {
        // The storage type follows from the value, not from the column: 350 goes as Long, true as
        // Boolean, a list as Array, and whatever is left, an empty value included, as String.
        // Numbers passed here should be whole, as those below are.
        const Spaltentyp typ = wert.isArray() ? Spaltentyp::Array
            : wert.isBoolean()                ? Spaltentyp::Boolean
            : wert.isNumeric()                ? Spaltentyp::Long
                                              : Spaltentyp::String;
        db.ausführen(QStringLiteral("UPDATE \"Krankenhaus\" SET \"") + QString::fromUtf8(spalte)
                + QStringLiteral("\" = ? WHERE \"Nummer\" = ?"),
            {db.schreiben(wert, typ), qlonglong(nummer)});
    }
}

} // namespace

// Creates the modules and rules as new rows but merely updates houses that exist, at most one
// hospital and one clinic. The modules must come first, because the houses refer to them by record
// number.
void krankenhausDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen)
{
    struct Modul
    {
        const char* kennung;
        const char* bezeichnung;
        // "J" or "N", stored as text and not as a Boolean.
        const char* pflicht;
    };
    // Record numbers in the order of the list below: module[0] is "09/1", module[3] is "16/1" and
    // module[4] is "17/1". Reordering or shortening that list changes which modules the houses
    // get.
    std::vector<qint32> module;
    for (const Modul& m : {Modul {"09/1", "Herzschrittmacher-Implantation", "J"},
             Modul {"10/2", "Karotis-Revaskularisation", "J"},
             Modul {"15/1", "Gynäkologische Operationen", "N"},
             Modul {"16/1", "Geburtshilfe", "J"},
             Modul {"17/1", "Hüftgelenknahe Femurfraktur", "J"}})
        module.push_back(einfügen("QSModul",
            W {{"Kennung", QString::fromUtf8(m.kennung)},
                {"Bezeichnung", QString::fromUtf8(m.bezeichnung)},
                {"DokumentationsPflicht", QString::fromUtf8(m.pflicht)},
                {"Jahr", 2024},
                {"Version", QStringLiteral("V01")}}));

    struct Regel
    {
        const char* kennung;
        const char* bezeichnung;
    };
    // Raised before each use, so the ten rules get 1 to 10 in the order of the list.
    int zuordnung = 0;
    for (const Regel& r : {Regel {"FF3011.AUFN01", "Aufnahmedatum liegt in der Zukunft"},
             Regel {"FF3011.ENTL02", "Entlassungsdatum vor Aufnahmedatum"},
             Regel {"FF302.RECH01", "Rechnungsbetrag ohne Positionen"},
             Regel {"FFL4L5.STAT01", "Statistik ohne Fachabteilung"},
             Regel {"FF3014.REHA01", "Kostenübernahme ohne Antrag"},
             Regel {"FF105.PFLE01", "Pflegegrad fehlt"},
             Regel {"VP3011.IK01", "Institutionskennzeichen ungültig"},
             Regel {"VP3011.ICD01", "ICD-Schlüssel nicht im Katalog"},
             Regel {"VP302.BETR01", "Betrag negativ"},
             Regel {"VPDALE.UV01", "Unfalltag fehlt"}})
        einfügen("RegelnFachverfahren",
            W {{"Name", QString::fromUtf8(r.kennung)},
                {"Kennung", QString::fromUtf8(r.kennung)},
                {"Bezeichnung", QString::fromUtf8(r.bezeichnung)},
                {"Zuordnung", ++zuordnung}});

    // The first clinic and the first hospital of the installation; the demo adds no house of its own.
    const qint32 klinik = ersteNummer(
        db, QStringLiteral("SELECT MIN(\"Nummer\") FROM \"Krankenhaus\" WHERE UPPER(\"Einrichtungstyp\") = 'KL'"));
    // In SQL a comparison with NULL is not true, so records without a type need their own
    // condition to count as hospitals. The two queries exclude each other, and haus and klinik
    // can't be the same record.
    const qint32 haus = ersteNummer(db,
        QStringLiteral("SELECT MIN(\"Nummer\") FROM \"Krankenhaus\" WHERE \"Einrichtungstyp\" IS NULL OR "
                       "UPPER(\"Einrichtungstyp\") <> 'KL'"));
    const qint32 gruppe = ersteNummer(db, QStringLiteral("SELECT MIN(\"Nummer\") FROM \"KrankenhausGruppe\""));

    // Written unchanged to the hospital and to the clinic. "Kostenträgerzuordnung" nests two pairs
    // in a list, giving three elements with the first one empty. "DeaktivierteRegeln" names its
    // rule by the "Bezeichnung" in capitals, not by the "Kennung".
    W gemeinsam {{"Telefon", QStringLiteral("089 1234-0")},
        {"Hinweis", QStringLiteral("Aufnahme rund um die Uhr")},
        {"Ansprechpartner", QStringLiteral("Frau Berger")},
        {"AnsprechpartnerDirektruf", QStringLiteral("089 1234-11")},
        {"AnsprechpartnerTelefon", QStringLiteral("089 1234-10")},
        {"AnsprechpartnerFax", QStringLiteral("089 1234-99")},
        {"AnsprechpartnerVertreter", QStringLiteral("Herr Sommer")},
        {"KostenträgerRückmeldung", 1},
        {"Kostenträgerzuordnung", liste({paar("101000015", "4711"), paar("102000026", "0815")})},
        {"DeaktivierteRegeln", liste({Variant(QStringLiteral("BETRAG NEGATIV"))})},
        {"Notfalltext", QStringLiteral("Notaufnahme Haus B")},
        {"DefaultBNR", QStringLiteral("01")},
        {"DefaultFAB", QStringLiteral("0100")},
        {"ZADNummer", QStringLiteral("ZAD-4711")},
        {"PKVRegisterNummer", QStringLiteral("123456")},
        {"QSRegistrierNrBQS", QStringLiteral("BQS-260100")},
        {"QSSchlüssel3DESBQS", QStringLiteral("0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF")},
        {"QSRegistrierNrLQS", QStringLiteral("LQS-260100")},
        {"QSSchlüssel3DESLQS", QStringLiteral("FEDCBA9876543210FEDCBA9876543210FEDCBA9876543210")},
        {"QSFilterSWProdukt", QStringLiteral("QS-Filter")},
        {"QSFilterSWVersion", QStringLiteral("2024.1")},
        {"QSFilterSWHersteller", QStringLiteral("Musterhersteller")},
        {"QSKISProdukt", QStringLiteral("KIS Muster")},
        {"QSKISHersteller", QStringLiteral("KIS GmbH")},
        {"QSVerantwortlicher", QStringLiteral("Dr. Hoffmann")}};
    if (haus > 0) {
        setzen(db, haus, gemeinsam);
        // The type is written out because the chosen record may have had none. None of these
        // columns occurs in gemeinsam, so neither call overwrites the other. The modules are
        // "09/1" and "16/1".
        setzen(db,
            haus,
            W {{"Einrichtungstyp", QStringLiteral("KH")},
                {"AnzahlBetten", 350},
                {"QSModule", liste({Variant(module[0]), Variant(module[3])})},
                {"HinweisText",
                    liste({Variant(QStringLiteral("Rückfragen zur Abrechnung an Frau Berger.")),
                        Variant(QStringLiteral("Zertifikat läuft im Herbst ab."))})},
                {"IBAN", QStringLiteral("DE02120300000000202051")},
                {"BIC", QStringLiteral("BYLADEM1001")}});
        // Without a hospital group both columns stay untouched instead of receiving 0. Otherwise
        // both point to the same group.
        if (gruppe > 0)
            setzen(db, haus, W {{"KrankenhausGruppeB", int(gruppe)}, {"KrankenhausGruppeC", int(gruppe)}});
    }
    if (klinik > 0) {
        setzen(db, klinik, gemeinsam);
        // The type is not set here, since the record was found by it. The clinic gets the module
        // "17/1" and, unlike the hospital, neither notes nor groups.
        setzen(db,
            klinik,
            W {{"AnzahlBetten", 120},
                {"QSModule", liste({Variant(module[4])})},
                {"IBAN", QStringLiteral("DE89370400440532013000")},
                {"BIC", QStringLiteral("COBADEFFXXX")},
                {"Gekuendigt", true}});
    }
}

} // namespace platform::server
