// SPDX-License-Identifier: GPL-3.0-or-later
// Columns the section-301 dialogs read of the cases and the insurers beyond those of
// fall_schema.cpp.
#include "platform/server/fall_klassen.h"
#include "platform/server/schema_spalten.h"
#include "platform/server/session_intern.h"
#include "platform/server/tabellen_objekt.h"

namespace platform::server
{

void klassen301Ergänzen(std::vector<Klasse>& klassen)
{
    using namespace spalten;
    auto ergänzen = [&](const char* name, std::vector<Spalte> neu) {
        for (Klasse& k : klassen) {
            if (Schema::schlüssel(k.name) != Schema::schlüssel(QString::fromUtf8(name)))
                continue;
            for (Spalte& s : neu)
                if (!k.spalte(s.name))
                    k.spalten.push_back(std::move(s));
            return;
        }
    };
    // KostenträgerTyp: the kind of payer the invoice dialogs distinguish beside KostenträgerArt.
    ergänzen("Krankenkasse", {S("KostenträgerTyp")});
    ergänzen("FallKK",
        {S("StatusKostenübernahme"),
            S("StatusZahlung"),
            S("StatusZahlungAmbu"),
            S("StatusMedizinischeBegründung"),
            S("KrankenversichertenNrvKH"),
            S("TitelVersicherter"),
            S("Anrede"),
            // The deadline of the review service's answer and the start of the cost coverage,
            // read by the cost management's case categories.
            D("MDKAntwortFrist"),
            D("KostenübernahmeAb")});
    ergänzen("FallKH", {S("Anrede"), S("GeburtsName"), S("GeburtsOrt"), S("SachbearbeiterLE")});
    // The fee codes the invoice dialog learns: description, amount in cents, count, chapter and
    // group per code. Reading needs the right to see messages, learning the right to change them.
    for (const Klasse& k : klassen)
        if (k.name == QLatin1String("EntgeltCodes"))
            return;
    Klasse e {QStringLiteral("EntgeltCodes"),
        QStringLiteral("EntgeltCodes"),
        {S("Kennung"), S("Bezeichnung"), L("Betrag"), L("Anzahl"), L("Kapitel"), L("Gruppe")}};
    e.eintrag = QStringLiteral("{Kennung}; {Bezeichnung}");
    e.sortierFeld = QStringLiteral("Kennung");
    e.rechtLesen = R("NachrichtAnzeigen");
    e.rechtÄndern = R("NachrichtÄndern");
    klassen.push_back(e);
    // The maintenance entries; those of type "T" are the text modules of the justification
    // dialog, whose text is the long text numbered `Hinweis`.
    Klasse w {QStringLiteral("Wartungseintrag"),
        QStringLiteral("Wartungseintrag"),
        {S("Kennung"), S("Bezeichnung"), S("Typ"), L("Hinweis")}};
    w.eintrag = QStringLiteral("{Kennung}; {Bezeichnung}");
    w.sortierFeld = QStringLiteral("Kennung");
    w.rechtLesen = R("NachrichtAnzeigen");
    w.rechtÄndern = R("NachrichtÄndern");
    klassen.push_back(w);
}

namespace
{

using platform::automation::Param;
using platform::automation::Variant;

/// The fee codes: `EntgeltCodesSchreiben` fills the current record (after `AddNew`, or the
/// record found by `OpenRecordSet`, which it puts into editing) for the following `Update`.
class EntgeltCodes final : public KlassenObjekt<EntgeltCodes>
{
public:
    explicit EntgeltCodes(const Klasse& k)
        : KlassenObjekt(k)
    { }
    static void declareMembers(platform::automation::Members<EntgeltCodes>& m)
    {
        m.method("EntgeltCodesSchreiben",
            &EntgeltCodes::EntgeltCodesSchreiben,
            {Param("Kennung"),
                Param::opt("Gruppe"),
                Param::opt("Kapitel"),
                Param::opt("Bezeichnung"),
                Param::opt("Anzahl"),
                Param::opt("Betrag")});
    }

    void EntgeltCodesSchreiben(const Variant& kennung,
        const Variant& gruppe,
        const Variant& kapitel,
        const Variant& bezeichnung,
        const Variant& anzahl,
        const Variant& betrag)
    {
        ändernPrüfen();
        const QString code = intern::text(kennung).trimmed();
        if (code.isEmpty() || code.size() > 8)
            serverFehler(QStringLiteral("Der Entgeltschlüssel ist leer oder länger als 8 Zeichen."));
        if (!bearbeitet()) {
            if (!hatAktuellenDatensatz())
                serverFehler(QStringLiteral("Kein Entgeltschlüssel zum Schreiben geöffnet."));
            Edit();
        }
        auto zahl = [](const Variant& v) {
            return intern::fehlt(v) || v.isNull() || intern::text(v).trimmed().isEmpty()
                ? Variant(qint32(0))
                : Variant(platform::automation::toLong(v));
        };
        setzen(QStringLiteral("Kennung"), Variant(code));
        setzen(QStringLiteral("Gruppe"), zahl(gruppe));
        setzen(QStringLiteral("Kapitel"), zahl(kapitel));
        setzen(
            QStringLiteral("Bezeichnung"), Variant(intern::fehlt(bezeichnung) ? QString() : intern::text(bezeichnung)));
        setzen(QStringLiteral("Anzahl"), zahl(anzahl));
        setzen(QStringLiteral("Betrag"), zahl(betrag));
    }
};

} // namespace

platform::automation::ObjectRef entgeltCodesObjektErzeugen(const Klasse& klasse)
{
    if (klasse.name != QLatin1String("EntgeltCodes"))
        return nullptr;
    return std::make_shared<EntgeltCodes>(klasse);
}

} // namespace platform::server
