// SPDX-License-Identifier: GPL-3.0-or-later
// The server objects of the file traffic with members of their own: the counters of file
// reference numbers.
#include "platform/automation/coerce.h"
#include "platform/server/session_intern.h"
#include "platform/server/tabellen_objekt.h"
#include "platform/server/verkehr_klassen.h"

namespace platform::server
{

using namespace platform::automation;
using intern::fehlt;
using intern::text;

namespace
{

/// A number the caller passes; -90000 with the field's name for anything that is no number.
qint32 zahl(const Variant& wert, const char* feld)
{
    if (fehlt(wert))
        return 0;
    try {
        return toLong(wert);
    } catch (const AutomationError&) {
        serverFehler(QStringLiteral("Der Wert für ") + QString::fromUtf8(feld) + QStringLiteral(" ist keine Zahl."));
    }
}

} // namespace

/// The counters of file reference numbers.
class DateiReferenznummern : public KlassenObjekt<DateiReferenznummern>
{
public:
    explicit DateiReferenznummern(const Klasse& k)
        : KlassenObjekt(k)
    { }
    static void declareMembers(Members<DateiReferenznummern>& m)
    {
        m.method("DateiReferenzNummerSchreiben",
            &DateiReferenznummern::Schreiben,
            {Param::opt("Nummer"),
                Param::opt("IKAbsender"),
                Param::opt("IKEmpfänger"),
                Param::opt("DateiReferenzNr"),
                Param::opt("SperrKennzeichen"),
                Param::opt("VersandEinheitsTypNr"),
                Param::opt("Test"),
                Param::opt("Vorsystem"),
                Param::opt("UeberlaufReferenzNr"),
                Param::opt("UeberlaufDatum")});
    }

    /// Writes the given fields into the counter opened with `OpenRecordSet`; the caller's
    /// `Update` stores them. The number must name that counter, so that a stale grid row never
    /// changes another one; a reference number below 0 is refused.
    void Schreiben(const Variant& nummer,
        const Variant& absender,
        const Variant& empfänger,
        const Variant& referenzNr,
        const Variant& gesperrt,
        const Variant& typ,
        const Variant& test,
        const Variant& vorsystem,
        const Variant& überlaufNr,
        const Variant& überlaufDatum)
    {
        ändernPrüfen();
        if (aktuelleNummer() == 0)
            serverFehler(QStringLiteral("Es ist kein aktueller Datensatz vorhanden."));
        if (!fehlt(nummer) && zahl(nummer, "Nummer") != aktuelleNummer())
            serverFehler(QStringLiteral("Die Referenznummer ") + text(nummer)
                + QStringLiteral(" ist nicht der geöffnete Datensatz."));
        if (!fehlt(referenzNr) && zahl(referenzNr, "DateiReferenzNr") < 0)
            serverFehler(QStringLiteral("Die Dateireferenznummer darf nicht negativ sein."));
        if (!fehlt(überlaufNr)
            && (zahl(überlaufNr, "UeberlaufReferenzNr") < 0 || zahl(überlaufNr, "UeberlaufReferenzNr") > 99999))
            serverFehler(QStringLiteral("Die Überlauf-Referenznummer muss zwischen 0 und 99999 liegen."));
        if (!bearbeitet())
            Edit();
        if (!fehlt(absender))
            setzen(QStringLiteral("IKAbsender"), Variant(text(absender)));
        if (!fehlt(empfänger))
            setzen(QStringLiteral("IKEmpfänger"), Variant(text(empfänger)));
        if (!fehlt(referenzNr))
            setzen(QStringLiteral("DateiReferenzNr"), Variant(int(zahl(referenzNr, "DateiReferenzNr"))));
        if (!fehlt(gesperrt))
            setzen(QStringLiteral("SperrKennzeichen"), Variant(toBoolean(gesperrt)));
        if (!fehlt(typ))
            setzen(QStringLiteral("VersandEinheitsTypNr"), Variant(int(zahl(typ, "VersandEinheitsTypNr"))));
        if (!fehlt(test))
            setzen(QStringLiteral("Test"), Variant(toBoolean(test)));
        if (!fehlt(vorsystem))
            setzen(QStringLiteral("Vorsystem"), Variant(int(zahl(vorsystem, "Vorsystem"))));
        if (!fehlt(überlaufNr))
            setzen(QStringLiteral("UeberlaufReferenzNr"), Variant(int(zahl(überlaufNr, "UeberlaufReferenzNr"))));
        if (!fehlt(überlaufDatum))
            setzen(QStringLiteral("UeberlaufDatum"), überlaufDatum);
    }
};

ObjectRef verkehrObjektErzeugen(const Klasse& k)
{
    if (Schema::schlüssel(k.name) == Schema::schlüssel(QStringLiteral("DateiReferenznummern")))
        return std::make_shared<DateiReferenznummern>(k);
    return nullptr;
}

} // namespace platform::server
