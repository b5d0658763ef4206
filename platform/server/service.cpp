// SPDX-License-Identifier: GPL-3.0-or-later
// The services table ("Service"): the record of the current service read and written by
// position, and the fields the order scheduling reads by name.
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/server/session_intern.h"
#include "platform/server/status_klassen.h"
#include "platform/server/tabellen_objekt.h"

namespace platform::server
{

using namespace platform::automation;
using intern::fehlt;

namespace
{

/// The columns of the service record in the order of `ServiceSchreiben` (after the number).
const char* const kFelder[] = {"Kennung",
    "Typ",
    "Bezeichnung",
    "Verzeichnis",
    "Programm",
    "Priorität",
    "Zeitberechnung",
    "Zeitregel",
    "Timeout",
    "ServiceOk",
    "ServiceFehler",
    "AuftragRestarten",
    "ParallelProcessing",
    "MultipleProcessing",
    "SystemInfo",
    "Zusatz",
    "Parameter"};

class Service : public KlassenObjekt<Service>
{
public:
    explicit Service(const Klasse& k)
        : KlassenObjekt(k)
    { }
    static void declareMembers(Members<Service>& m)
    {
        m.get("nNummer", &Service::nNummer)
            .get("nPriorität", &Service::nPriorität)
            .get("sZeitregel", &Service::sZeitregel)
            .get("nTimeout", &Service::nTimeout)
            .get("sKennung", &Service::sKennung)
            .get("ObjektKennung", &Service::ObjektKennungDesService);
    }
    /// The number, then the identification fields a service is shown by.
    Variant ObjektKennungDesService()
    {
        lesenPrüfen();
        return SafeArray::of({Variant::missing(),
            Variant(QStringLiteral("Nummer")),
            Variant(QStringLiteral("Kennung")),
            Variant(QStringLiteral("Bezeichnung"))});
    }
    Variant nNummer() { return wert(QStringLiteral("Nummer")); }
    Variant nPriorität() { return wert(QStringLiteral("Priorität")); }
    Variant sZeitregel() { return wert(QStringLiteral("Zeitregel")); }
    Variant nTimeout() { return wert(QStringLiteral("Timeout")); }
    Variant sKennung() { return wert(QStringLiteral("Kennung")); }

protected:
    /// `ServiceLesen` fills its 18 by-reference arguments (the number first) from the current
    /// record; `ServiceSchreiben` sets the record being edited from its 17 arguments, a missing
    /// one leaving its field unchanged.
    bool eigenerAufruf(const QString& member, InvokeKind kind, Args& args) override
    {
        if (KlassenObjekt::eigenerAufruf(member, kind, args))
            return true;
        if (kind != InvokeKind::Method)
            return false;
        const QString key = memberKey(member);
        if (key == memberKey(QStringLiteral("ServiceLesen"))) {
            lesenPrüfen();
            if (!hatAktuellenDatensatz())
                serverFehler(QStringLiteral("Es ist kein Service ausgewählt."));
            args.positional.resize(std::max<size_t>(args.positional.size(), 18));
            args.positional[0] = wert(QStringLiteral("Nummer"));
            for (size_t i = 0; i < std::size(kFelder); ++i)
                args.positional[i + 1] = lesen(kFelder[i]);
            // Named callers (the order scheduling asks for nNummer, nTimeout …) get the fields of
            // those names too; without this their order stored no service.
            for (NamedArgument& n : args.named) {
                QString name = n.name;
                if (name.size() > 1 && name[0].isLower() && name[1].isUpper())
                    name = name.mid(1);
                if (memberKey(name) == memberKey(QStringLiteral("Nummer"))) {
                    n.value = wert(QStringLiteral("Nummer"));
                    continue;
                }
                for (const char* f : kFelder)
                    if (memberKey(name) == memberKey(QString::fromUtf8(f)))
                        n.value = lesen(f);
            }
            args.result = Variant();
            return true;
        }
        if (key == memberKey(QStringLiteral("ServiceSchreiben"))) {
            ändernPrüfen();
            if (!bearbeitet())
                serverFehler(QStringLiteral("ServiceSchreiben ist nur zwischen AddNew/Edit und Update möglich."));
            for (size_t i = 0; i < std::size(kFelder) && i < args.positional.size(); ++i)
                if (!args.positional[i].isMissing())
                    setzen(QString::fromUtf8(kFelder[i]), gültig(kFelder[i], args.positional[i]));
            args.result = Variant();
            return true;
        }
        return false;
    }

private:
    Variant lesen(const char* feld)
    {
        const QString name = QString::fromUtf8(feld);
        const Variant v = wert(name);
        if (!v.isNull() && !v.isEmpty())
            return v;
        const Spalte* s = klasse().spalte(name);
        switch (s ? s->typ : Spaltentyp::String) {
        case Spaltentyp::Long:
            return Variant(0);
        case Spaltentyp::Boolean:
            return Variant(false);
        case Spaltentyp::Array:
            return intern::nullListe();
        default:
            return Variant(QString());
        }
    }
    /// The priority lies in 0 … 9, the time-out and system information in their ranges; the
    /// parameters are a list.
    static Variant gültig(const char* feld, const Variant& v)
    {
        const QString name = QString::fromUtf8(feld);
        auto bereich = [&](qint32 von, qint32 bis) {
            const qint32 n = fehlt(v) ? 0 : toLong(v);
            if (n < von || n > bis)
                serverFehler(QStringLiteral("Der Wert ") + QString::number(n) + QStringLiteral(" für ") + name
                    + QStringLiteral(" liegt nicht zwischen ") + QString::number(von) + QStringLiteral(" und ")
                    + QString::number(bis) + QLatin1Char('.'));
            return Variant(n);
        };
        if (name == QStringLiteral("Priorität"))
            return bereich(0, 9);
        if (name == QLatin1String("Timeout"))
            return bereich(0, 32767);
        if (name == QLatin1String("SystemInfo"))
            return bereich(0, 2);
        if (name == QLatin1String("Parameter") && !v.isArray() && !fehlt(v))
            serverFehler(QStringLiteral("Die Parameter eines Service müssen eine Liste sein."));
        return v;
    }
};

} // namespace

ObjectRef serviceObjekt(const Klasse& k)
{
    return std::make_shared<Service>(k);
}

} // namespace platform::server
