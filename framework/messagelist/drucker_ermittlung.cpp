// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/messagelist/drucker_ermittlung.h"

#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/print/printers.h"

#include <QHash>

namespace framework::messagelist::DruckerErmittlungDialog
{

using platform::automation::SafeArray;

namespace
{

struct Zustand
{
    bool gelesen = false;
    QString standard;
    QHash<QString, qint32> indexNachName; ///< upper-case DeviceName -> index
    QHash<QString, qint32> antworten; ///< missing name -> 0 use the default printer, 1 do not
};

Zustand& zustand()
{
    static Zustand z;
    if (!z.gelesen) {
        z.gelesen = true;
        try {
            z.standard = platform::print::currentPrinter().DeviceName();
        } catch (const platform::automation::AutomationError& fehler) {
            // A system without a printer has no default printer.
            if (!framework::dialog::FehlerIstEiner(fehler, {platform::print::KeinDruckerFehler}))
                framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Standarddrucker ermitteln"));
            z.standard.clear();
        }
        const QList<platform::print::PrinterInfo> drucker = platform::print::Printers();
        for (qint32 i = 0; i < drucker.size(); ++i)
            z.indexNachName.insert(drucker.at(i).DeviceName.toUpper(), i);
    }
    return z;
}

QString element(const Variant& satz, qint32 i)
{
    if (!satz.isArray() || i < satz.asArray().lowerBound() || i > satz.asArray().upperBound())
        return {};
    const Variant& v = satz.asArray().at(i);
    return v.isArray() || v.isObject() || v.isNull() ? QString() : platform::automation::toText(v);
}

} // namespace

Variant DruckerSatz(qint16 art, const QString& druckerName)
{
    const Variant satz = SafeArray::of({Variant(art),
        Variant(druckerName),
        Variant(QString()),
        Variant(QString()),
        Variant(true),
        Variant(QStringLiteral("<Get>")),
        Variant(qint16(0))});
    if (art != 1)
        return satz;
    SafeArray a = satz.asArray();
    a(1) = Variant(QString());
    a(2) = Variant(druckerName);
    return DruckerErmitteln(a);
}

Variant StandardDruckerSatz(const Variant&,
    const Variant&,
    const Variant&,
    const Variant&,
    const Variant&,
    const Variant&,
    const Variant&,
    const Variant&,
    const Variant&)
{
    return DruckerSatz(1, QString());
}

Variant DruckerErmitteln(const Variant& satz)
{
    if (!satz.isArray() || platform::automation::toLong(satz.asArray().at(0)) != 1)
        return satz;
    Zustand& z = zustand();
    SafeArray a = satz.asArray();
    const QString gefragt = element(satz, 2);
    if (z.indexNachName.contains(gefragt.toUpper())) {
        a(1) = Variant(gefragt);
        return a;
    }
    if (!gefragt.isEmpty() && !z.antworten.contains(gefragt)) {
        const qint32 antwort = framework::dialog::Meldung(QStringLiteral("Drucker ") + DruckerText(a)
                + QStringLiteral(" nicht verfügbar!\r\n\r\nSoll der Standarddrucker <") + z.standard
                + QStringLiteral("> verwendet werden?"),
            framework::dialog::Knöpfe::JaNein);
        z.antworten.insert(gefragt, antwort == framework::dialog::Antwort::Ja ? 0 : 1);
    }
    if (z.antworten.value(gefragt, -1) == 1) {
        a(0) = Variant(qint16(0));
        return a;
    }
    a(1) = Variant(z.standard);
    a(5) = Variant(
        element(a, 5) + (gefragt.isEmpty() ? QStringLiteral("<GetStandard>") : QStringLiteral("<SetStandard>")));
    return a;
}

QString DruckerText(const Variant& satz)
{
    const QString gefunden = element(satz, 1);
    return QLatin1Char('<') + (gefunden.isEmpty() ? element(satz, 2) : gefunden) + QStringLiteral("> (")
        + element(satz, 5) + QLatin1Char(')');
}

void DruckerSetzen(const Variant& nameOderSatz)
{
    const QString name = (nameOderSatz.isArray() ? element(nameOderSatz, 1)
                                                 : (nameOderSatz.isString() ? nameOderSatz.asString() : QString()))
                             .toUpper();
    Zustand& z = zustand();
    const auto i = z.indexNachName.constFind(name);
    if (i == z.indexNachName.constEnd())
        return;
    const QList<platform::print::PrinterInfo> drucker = platform::print::Printers();
    if (i.value() < drucker.size())
        platform::print::setCurrentPrinter(drucker.at(i.value()).DeviceName);
}

Variant DruckerSatzPrüfen(const Variant& satz)
{
    return satz;
}

void DruckerErmittlungZurücksetzen()
{
    zustand() = Zustand();
}

} // namespace framework::messagelist::DruckerErmittlungDialog
