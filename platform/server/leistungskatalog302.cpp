// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/server/leistungskatalog302.h"

#include "platform/automation/coerce.h"
#include "platform/automation/declared_object.h"
#include "platform/automation/oa_date.h"
#include "platform/server/schema_spalten.h"
#include "platform/server/session_intern.h"
#include "platform/server/tabellen_objekt.h"

#include <QDateTime>

namespace platform::server
{

using namespace platform::automation;
using intern::fehlt;
using intern::text;

namespace
{

// The record object of the catalogue class. Its own part is one call that fills a whole row in the
// current edit; the editing state and the column access (bearbeitet, setzen) come from the
// KlassenObjekt base.
class LeistungsKatalog302 final : public KlassenObjekt<LeistungsKatalog302>
{
public:
    using KlassenObjekt::KlassenObjekt;
    static void declareMembers(Members<LeistungsKatalog302>& m)
    {
        // The names stand in the order of the parameters of Schreiben, so a change to one list
        // needs the same change in the other. All are optional here, which leaves it to Schreiben
        // to insist on Kennung.
        m.method("LeistungsKatalog302Schreiben",
            &LeistungsKatalog302::Schreiben,
            {Param::opt("Kennung"),
                Param::opt("Typ"),
                Param::opt("Anzahl"),
                Param::opt("UhrzeitVon"),
                Param::opt("UhrzeitBis"),
                Param::opt("Betrag"),
                Param::opt("IsMwSt"),
                Param::opt("DatumLE"),
                Param::opt("Zusatz"),
                Param::opt("TypLeistungserbringer")});
    }
    void Schreiben(const Variant& kennung,
        const Variant& typ,
        const Variant& anzahl,
        const Variant& von,
        const Variant& bis,
        const Variant& betrag,
        const Variant& mwst,
        const Variant& datumLE,
        const Variant& zusatz,
        const Variant& art)
    {
        // The right, the open edit and the position number are all checked before the first
        // setzen, so a refused call leaves the row's fields as they were.
        ändernPrüfen();
        if (!bearbeitet())
            serverFehler(QStringLiteral("Der Datensatz wird nicht bearbeitet (AddNew oder Edit fehlt)."));
        // Blanks around the number are dropped, so " 0815 " is stored as "0815", and a number of
        // blanks alone is refused like a missing one.
        const QString nummer = fehlt(kennung) ? QString() : text(kennung).trimmed();
        if (nummer.isEmpty())
            serverFehler(QStringLiteral("Die Positionsnummer des Leistungskatalogs muss angegeben werden."));
        setzen(QStringLiteral("Kennung"), Variant(nummer));
        // An argument left out empties its column instead of keeping the former value: each call
        // replaces the full set of values. The pairs hold pointers, so no Variant is copied.
        for (const auto& [name, v] : {std::pair {"Typ", &typ},
                 std::pair {"DatumLE", &datumLE},
                 std::pair {"Zusatz", &zusatz},
                 std::pair {"TypLeistungserbringer", &art}})
            setzen(QString::fromUtf8(name), Variant(fehlt(*v) ? QString() : text(*v)));
        // The same rule for the numbers: without Anzahl the column becomes 0, even if it held 5
        // before.
        for (const auto& [name, v] : {std::pair {"Anzahl", &anzahl},
                 std::pair {"UhrzeitVon", &von},
                 std::pair {"UhrzeitBis", &bis},
                 std::pair {"Betrag", &betrag}})
            setzen(QString::fromUtf8(name), Variant(qint32(fehlt(*v) ? 0 : toLong(*v))));
        // The test for a missing argument comes first, so toBoolean is asked only about a value
        // that was given; left out means false.
        setzen(QStringLiteral("IsMwSt"), Variant(!fehlt(mwst) && toBoolean(mwst)));
        // Local time as days since 30 December 1899, the time of day as the fraction: noon on 1
        // January 1900 is 2.5.
        setzen(QStringLiteral("ZeitModifiziert"), Variant::date(toOADate(QDateTime::currentDateTime())));
    }
};

} // namespace

void leistungsKatalog302KlassenErgänzen(std::vector<Klasse>& klassen)
{
    using namespace spalten;
    // A class already in the list stays as it is, so a repeated call adds no duplicate. The
    // push_back below may move the elements, which invalidates references to them taken earlier.
    if (!klasseFinden(klassen, "LeistungsKatalog302")) {
        // Schreiben addresses these columns by name as plain strings; a renamed column must be
        // renamed there too.
        Klasse k {QStringLiteral("LeistungsKatalog302"),
            QStringLiteral("LeistungsKatalog302"),
            {S("Kennung"),
                S("Typ"),
                L("Anzahl"),
                L("UhrzeitVon"),
                L("UhrzeitBis"),
                L("Betrag"),
                B("IsMwSt"),
                S("DatumLE"),
                S("Zusatz"),
                D("ZeitModifiziert"),
                S("TypLeistungserbringer")}};
        k.eintrag = QStringLiteral("{Kennung}; {Zusatz}");
        k.sortierFeld = QStringLiteral("Kennung");
        // The catalogue is shared by every user of the house: it changes only with the right
        // to change messages.
        k.rechtÄndern = R("NachrichtÄndern");
        klassen.push_back(std::move(k));
    }
    if (!klasseFinden(klassen, "LEAbrSchluessel")) {
        Klasse k {QStringLiteral("LEAbrSchluessel"),
            QStringLiteral("LEAbrSchluessel"),
            {S("KrankenkassengruppenIK"), S("Abrechnungscode"), S("TarifKennzeichen"), S("RechnungsArt"), B("Is105")}};
        k.eintrag = QStringLiteral("{KrankenkassengruppenIK}; {Abrechnungscode}");
        k.sortierFeld = QStringLiteral("KrankenkassengruppenIK");
        k.rechtÄndern = R("NachrichtÄndern");
        klassen.push_back(std::move(k));
    }
}

ObjectRef leistungsKatalog302ObjektErzeugen(const Klasse& klasse)
{
    // The comparison is exact, including case. "LEAbrSchluessel", declared above, gets null here
    // as well.
    if (klasse.name != QLatin1String("LeistungsKatalog302"))
        return nullptr;
    return std::make_shared<LeistungsKatalog302>(klasse);
}

} // namespace platform::server
