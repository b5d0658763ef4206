// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/administration/traffic_desk/auftrag.h"

#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"

#include <QDateTime>

namespace TrafficDesk
{

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;

// Builds orders for the server's services and writes them through automation objects.
// AuftragSchreiben first resolves the service with ServiceNummer and gives up with a message when
// there is none; otherwise it calls the server with named arguments and reads the new number out
// of those same arguments. Job and JobListe only shape the arrays that go in as the order's
// Parameter, a list of jobs around the single jobs.
Variant Job(const std::vector<Variant>& argumente, const Variant& minusEins)
{
    // The upper bound is the number of arguments: two arguments give -2 to 2, none gives -2 to 0.
    SafeArray job(-2, qint32(argumente.size()));
    job.set(-2, Variant(QString()));
    job.set(-1, minusEins);
    job.set(0, Variant::null());
    for (size_t i = 0; i < argumente.size(); ++i)
        job.set(qint32(i + 1), argumente[i]);
    return Variant(job);
}

Variant JobListe(const std::vector<Variant>& jobs)
{
    // The leading Null moves the first job to element 1; without jobs the array still has this one
    // element.
    std::vector<Variant> liste {Variant::null()};
    liste.insert(liste.end(), jobs.begin(), jobs.end());
    return Variant(SafeArray::of(liste));
}

qint32 ServiceNummer(const QString& kennung)
{
    const platform::automation::ObjectRef service = D::ServerObjektErzeugen(QStringLiteral("Service"));
    const Variant nr = platform::automation::callMethod(service,
        QStringLiteral("FeldLesen"),
        {Variant(QStringLiteral("Nummer")), Variant(QStringLiteral("WHERE Kennung = ") + D::SQLText(kennung))});
    return nr.isEmpty() || nr.isNull() ? 0 : platform::automation::toLong(nr);
}

qint32 AuftragSchreiben(
    const QString& kennung, const Variant& parameter, qint32 priorität, qint32 timeout, bool alsText)
{
    // An order for the service 0 would wait for a service that never comes.
    const qint32 service = kennung.isEmpty() ? 0 : ServiceNummer(kennung);
    // Leaves before the order object is created, so nothing is written. An empty Kennung gets here
    // without asking the server.
    if (service <= 0) {
        framework::dialog::Meldung(QStringLiteral("Der Dienst '") + kennung
                + QStringLiteral("' ist auf dem Tessaro Server nicht eingerichtet. Es wurde kein Auftrag eingeplant!"),
            framework::dialog::Knöpfe::Ausrufezeichen);
        return 0;
    }
    // Read once, so that the three points in time of the order are identical.
    const Variant jetzt = Variant::date(platform::automation::toOADate(QDateTime::currentDateTime()));
    const platform::automation::ObjectRef auftrag = D::ServerObjektErzeugen(QStringLiteral("Auftrag"));
    platform::automation::Args a;
    // Nummer goes in as 0 and is the one argument marked with true; its value is read back after
    // the call.
    a.name(QStringLiteral("Parameter"), parameter)
        .name(QStringLiteral("ProzeßId"), Variant(0))
        .name(QStringLiteral("DauerauftragKennung"), Variant(QString()))
        .name(QStringLiteral("DauerauftragNr"), Variant(0))
        .name(QStringLiteral("DauerauftragTyp"), Variant(QString()))
        .name(QStringLiteral("TimeOut"), Variant(timeout))
        .name(QStringLiteral("TimeOutZeitpunkt"), jetzt)
        .name(QStringLiteral("ErfaßZeitpunkt"), jetzt)
        .name(QStringLiteral("PlanZeitpunkt"), jetzt)
        .name(QStringLiteral("Zeitregel"), Variant(QString()))
        .name(QStringLiteral("Priorität"), Variant(priorität))
        .name(QStringLiteral("Service"), alsText ? Variant(QString::number(service)) : Variant(service))
        .name(QStringLiteral("Status"), Variant(QString()))
        .name(QStringLiteral("Nummer"), Variant(0), true);
    platform::automation::invoke(
        auftrag, QStringLiteral("AuftragSchreiben"), platform::automation::InvokeKind::Method, a);
    // Searched by name, so the arguments above may change their order. Empty or Null gives 0, the
    // same answer as for an unknown service.
    for (const platform::automation::NamedArgument& n : a.named)
        if (n.name == QLatin1String("Nummer"))
            return n.value.isEmpty() || n.value.isNull() ? 0 : platform::automation::toLong(n.value);
    return 0;
}

} // namespace TrafficDesk
