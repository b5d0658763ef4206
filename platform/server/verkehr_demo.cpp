// SPDX-License-Identifier: GPL-3.0-or-later
// The demo installation's file traffic: an acceptance office of two insurer groups, a data
// centre with its hospital group, in-house files, reference numbers and the services of cutting
// off and protocol printing.
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/server/verkehr_klassen.h"

#include <QDateTime>

namespace platform::server
{

using platform::automation::Variant;

namespace
{

/// A per-message filter as the partner dialogs store it: a header row and a value row whose
/// last element assigns test and production to message codes; here codes of each of the
/// filter's tables, one in lower case and one that no table knows.
Variant demoNachrichtenFilter()
{
    using platform::automation::SafeArray;
    // Builds one assignment row: a number that is 0 in each of them, the message code, then the
    // flags for test and production. `zeile("rech", false, true)` allows the code in production
    // only.
    const auto zeile = [](const char* code, bool test, bool produktion) {
        return Variant(
            SafeArray::of({Variant::integer(0), Variant(QString::fromUtf8(code)), Variant(test), Variant(produktion)}));
    };
    // The bounds are 0 to 7, but the assignments start at 1; element 0 is left unset.
    SafeArray zuordnung(0, 7);
    zuordnung.set(1, zeile("SLLA", true, true));
    zuordnung.set(2, zeile("AUFN", true, true));
    zuordnung.set(3, zeile("rech", false, true));
    zuordnung.set(4, zeile("PAUF", true, false));
    zuordnung.set(5, zeile("MEDR01-11", true, true));
    zuordnung.set(6, zeile("AAK_RV0", false, true));
    zuordnung.set(7, zeile("ZUKUNFT99", true, true));
    SafeArray wert(0, 1);
    // The header names five columns, and the value row below must hold its five elements in the
    // same order. The three "KeineEinschränkung" flags are all False there, and the assignments
    // built above take the fifth place.
    wert.set(0,
        Variant(SafeArray::of({Variant("Nummer"),
            Variant("KeineEinschränkung"),
            Variant("KeineEinschränkungTest"),
            Variant("KeineEinschränkungProduktion"),
            Variant("NachrichtenFilterZuordnung")})));
    wert.set(1,
        Variant(SafeArray::of(
            {Variant::integer(1), Variant(false), Variant(false), Variant(false), Variant(std::move(zuordnung))})));
    return Variant(std::move(wert));
}

// A point in time relative to now, as an OLE Automation date, so the demo files look recent
// whenever the data is filled in. The hours are added after going back: `vorTagen(1)` is a day
// ago, `vorTagen(1, 1)` about 23 hours ago.
Variant vorTagen(int tage, int stunden = 0)
{
    return Variant::date(
        platform::automation::toOADate(QDateTime::currentDateTime().addDays(-tage).addSecs(stunden * 3600)));
}

} // namespace

// Inserts the rows through the given function. The order matters where a later row stores the
// number returned for an earlier one: the acceptance office comes before its partners, the data
// centre before the in-house partner.
void verkehrDemoFüllen(const DemoZeileEinfügen& einfügen)
{
    using W = std::vector<std::pair<const char*, Variant>>;
    // Rows that belong together share these IK texts, so a changed value carries through to all of
    // them. `Hausgruppe`, for instance, identifies the hospital group, the in-house partner and
    // the owner of the demo files.
    const char* const Haus = "260100013";
    const char* const Hausgruppe = "260100046";
    const char* const KassenNord = "107299005";
    const char* const KassenSüd = "108036123";
    const char* const Annahme = "105830016";
    const char* const Rechenzentrum = "661430046";

    // The services differ only in identifier, description and priority; time rule and timeout are
    // the same for each. Both texts are decoded from UTF-8, since descriptions contain umlauts and
    // "§".
    const auto service = [&](const char* kennung, const char* bezeichnung, int priorität) {
        return einfügen("Service",
            W {{"Kennung", QString::fromUtf8(kennung)},
                {"Bezeichnung", QString::fromUtf8(bezeichnung)},
                {"Priorität", priorität},
                {"Zeitregel", QStringLiteral("d")},
                {"Timeout", 600}});
    };
    service("KP_NACHRICHTEN_ABGRENZEN", "Nachrichten abgrenzen (Kostenträger)", 4);
    service("IP_NACHRICHTEN_ABGRENZEN", "Nachrichten abgrenzen (Inhauspartner)", 4);
    service("KP_NACHRICHTEN_ABGRENZEN_302", "Nachrichten abgrenzen §302 (Kostenträger)", 4);
    service("IP_NACHRICHTEN_ABGRENZEN_302", "Nachrichten abgrenzen §302 (Inhauspartner)", 4);
    service("IP_KP_SENDEPROTOKOLL_DRUCKEN", "Versendeprotokoll drucken", 4);

    // The returned number is kept because the partners below refer to the office by number, not by
    // IK. "LoginName" repeats the digits of `Haus` as a literal, so it does not follow a change of
    // that constant.
    const qint32 annahme = einfügen("DAV",
        W {{"IK", QString::fromUtf8(Annahme)},
            {"Kennung", QString::fromUtf8(Annahme)},
            {"Name", QStringLiteral("Datenannahmestelle der Ersatzkassen")},
            {"Straße", QStringLiteral("Postfach 1020")},
            {"PLZ", QStringLiteral("45127")},
            {"Ort", QStringLiteral("Essen")},
            {"Telefon", QStringLiteral("0201 12345")},
            {"Ansprechpartner", QStringLiteral("Frau Behrens")},
            {"LoginName", QStringLiteral("KH260100013")},
            {"ZählerDateinamen", QStringLiteral("17")},
            {"SecurityTyp", QStringLiteral("PKCS7")},
            {"IsAnzeige", true}});
    // The acceptance office of two insurer groups (made with the demo's other insurer groups).
    for (const char* ik : {KassenNord, KassenSüd}) {
        // Both partners name the same office in "DAV" and "DAV302"; the other procedures' columns
        // are not filled here. Only `KassenNord` gets a message filter. The comparison is one of
        // pointers, which works because the loop copies the constants themselves; with texts from
        // elsewhere it would have to compare contents.
        einfügen("KommunikationsPartner",
            W {{"IK", QString::fromUtf8(ik)},
                {"Typ", QStringLiteral("KKG")},
                {"EMailAdresse",
                    QStringLiteral("datenaustausch@") + QString::fromUtf8(ik) + QStringLiteral(".example")},
                {"DAV", annahme},
                {"DAV302", annahme},
                {"NachrichtenFilter", ik == KassenNord ? demoNachrichtenFilter() : Variant::null()}});
    }

    // Inserted ahead of the in-house partner, which stores this row's number in "RechenZentrumNr".
    const qint32 rz = einfügen("Rechenzentrum",
        W {{"IK", QString::fromUtf8(Rechenzentrum)},
            {"Name", QStringLiteral("Rechenzentrum Nord")},
            {"Straße", QStringLiteral("Am Hafen 3")},
            {"PLZ", QStringLiteral("24103")},
            {"Ort", QStringLiteral("Kiel")},
            {"Telefon", QStringLiteral("0431 777")},
            {"Ansprechpartner", QStringLiteral("Herr Jansen")}});
    einfügen("KrankenhausGruppe",
        W {{"IK", QString::fromUtf8(Hausgruppe)},
            {"Name", QStringLiteral("Klinikverbund Musterstadt")},
            {"Straße", QStringLiteral("Hauptstraße 1")},
            {"PLZ", QStringLiteral("12345")},
            {"Ort", QStringLiteral("Musterstadt")},
            {"Telefon", QStringLiteral("0123 4567")},
            {"Ansprechpartner", QStringLiteral("Frau Albers")},
            {"IsAnzeige", true}});
    // The partner carries the same IK as the hospital group above, but is tied to the data centre
    // by number.
    einfügen("InhausPartner",
        W {{"IK", QString::fromUtf8(Hausgruppe)},
            {"Name", QStringLiteral("KIS Musterstadt")},
            {"RechenZentrumNr", rz}});

    // Two files that differ only in name, direction and reference number, one for each direction
    // value. The digits of the name match the reference: "KIS00231" has 231. Both count as
    // provided a day ago, with the import starting an hour later.
    for (const auto& [name, richtung, referenz] :
        {std::tuple {"KIS00231", "E", 231}, std::tuple {"KIS00230", "S", 230}})
        einfügen("DateiInhausPartner",
            W {{"Name", QString::fromUtf8(name)},
                {"PhysischerDateiName", QString::fromUtf8(name)},
                {"Verzeichnis", QStringLiteral("/daten/kis")},
                {"EigentümerIK", QString::fromUtf8(Hausgruppe)},
                {"EmpfängerIK", QString::fromUtf8(Hausgruppe)},
                {"AbsenderIK", QString::fromUtf8(Rechenzentrum)},
                {"PhysikalischerEmpfängerIK", QString::fromUtf8(Rechenzentrum)},
                {"Richtung", QString::fromUtf8(richtung)},
                {"StatusVerarbeitung", QStringLiteral("B")},
                {"VersandEinheitsTyp", 2},
                {"DateiReferenzNr", referenz},
                {"Testdaten", false},
                {"Vorsystem", 1},
                {"Bereitstellung", vorTagen(1)},
                {"EinspielungBeginn", vorTagen(1, 1)}});

    // A counter belongs to one direction of traffic, so `Haus` and `KassenNord` need two rows: 17
    // for files from the hospital, 421 for files to it. The third row is the only one for test
    // data. "DateiReferenzNummer" is the table name; the class that serves it is called
    // "DateiReferenznummern".
    for (const auto& [absender, empfänger, referenz, test] : {std::tuple {Haus, KassenNord, 17, false},
             std::tuple {KassenNord, Haus, 421, false},
             std::tuple {Haus, KassenSüd, 5, true}})
        einfügen("DateiReferenzNummer",
            W {{"IKAbsender", QString::fromUtf8(absender)},
                {"IKEmpfänger", QString::fromUtf8(empfänger)},
                {"VersandEinheitsTypNr", 1},
                {"Test", test},
                {"DateiReferenzNr", referenz},
                {"SperrKennzeichen", false},
                {"Vorsystem", 1}});
}

} // namespace platform::server
