// SPDX-License-Identifier: GPL-3.0-or-later
// kalVORITesProzeß.KonfigurationAnlegen: the workstation's settings from the client configuration.
#include "workstation/core/arbeitsplatz_konfig.h"

#include "framework/base/clnt_konfig.h"
#include "framework/base/konfig_var.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/os/paths.h"

namespace workstation
{

using namespace platform::automation;
using framework::base::ClntKonfig;
using framework::base::KonfigVarRef;
namespace KonfigTyp = framework::base::KonfigTyp;

namespace
{

const QString kModule = QStringLiteral("Module");

KonfigVarRef modulVariable(ClntKonfig& konfig, const QString& dateiName)
{
    return konfig.NewKonfigVar(kModule, dateiName, KonfigTyp::Datum, QString(), Variant::date(0));
}

QString text(const KonfigVarRef& v)
{
    if (!v)
        return {};
    try {
        const Variant w = v->Value();
        return w.isEmpty() || w.isNull() ? QString() : toText(w);
    } catch (const AutomationError&) {
        return {};
    }
}

bool schalter(const KonfigVarRef& v)
{
    if (!v)
        return false;
    try {
        return toBoolean(v->Value());
    } catch (const AutomationError&) {
        return false;
    }
}

/// A folder setting as a Linux path ending in "/".
QString ordner(const KonfigVarRef& v)
{
    QString pfad = platform::os::toLinuxPath(text(v));
    if (!pfad.isEmpty() && !pfad.endsWith(QLatin1Char('/')))
        pfad += QLatin1Char('/');
    return pfad;
}

/// The setting a menu switch writes, by the name of its ClntKonfig member.
KonfigVarRef einstellung(ClntKonfig& konfig, const QString& name)
{
    if (name == QLatin1String("DialogArbeitsplatzAutomatischUpdaten"))
        return konfig.DialogArbeitsplatzAutomatischUpdaten;
    if (name == QLatin1String("DialogArbeitsplatzAutomatischTeilUpdaten"))
        return konfig.DialogArbeitsplatzAutomatischTeilUpdaten;
    if (name == QLatin1String("UseLocalAppData"))
        return konfig.UseLocalAppData;
    if (name == QLatin1String("UpdateVerzeichnis"))
        return konfig.UpdateVerzeichnis;
    if (name == QLatin1String("KeinCorbaDotNet"))
        return konfig.KeinCorbaDotNet;
    if (name == QLatin1String("UserName"))
        return konfig.UserName;
    if (name == QLatin1String("ServerName"))
        return konfig.ServerName;
    if (name == QLatin1String("ServerHistory"))
        return konfig.ServerHistory;
    return {};
}

} // namespace

KonfigModulDaten::KonfigModulDaten(ClntKonfig& konfig)
    : m_konfig(konfig)
{ }

double KonfigModulDaten::datum(const QString& dateiName) const
{
    try {
        const Variant v = modulVariable(m_konfig, dateiName)->Value();
        return v.isDate() ? v.asDate() : toDouble(v);
    } catch (const AutomationError&) {
        // An unreadable entry counts as never fetched: the module is fetched again.
        return 0;
    }
}

void KonfigModulDaten::setzen(const QString& dateiName, double datum)
{
    modulVariable(m_konfig, dateiName)->setValue(Variant::date(datum));
}

void KonfigurationLesen(Arbeitsplatz& ap, ClntKonfig& konfig)
{
    ArbeitsplatzKonfiguration& k = ap.konfiguration;
    k.programmVerzeichnisClient = ordner(konfig.ProgrammVerzeichnisClient);
    k.updateVerzeichnis = ordner(konfig.UpdateVerzeichnis);
    if (k.updateVerzeichnis.isEmpty())
        k.updateVerzeichnis = k.programmVerzeichnisClient;
    k.konfigurationServer = platform::os::nativePath(text(konfig.KonfigurationServer));
    k.serverProtokollKonfiguriert = text(konfig.ServerProtokoll);
    k.serverProtokoll = k.serverProtokollKonfiguriert.toUpper();
    k.serverName = text(konfig.ServerName);
    k.serverNameGlobal = text(konfig.ServerNameGlobal);
    k.corbaServerIP = text(konfig.NewKonfigVar(QStringLiteral("kalVORI"),
        QStringLiteral("CORBAServerIP"),
        KonfigTyp::Text,
        QStringLiteral("Rechner-Name des Tessaro Servers")));
    k.userName = text(konfig.UserName);
    k.automatischUpdaten = schalter(konfig.DialogArbeitsplatzAutomatischUpdaten);
    k.useLocalAppData = schalter(konfig.UseLocalAppData);
    k.serverHistory.clear();
    try {
        const Variant liste = konfig.ServerHistory ? konfig.ServerHistory->Value() : Variant();
        if (liste.isArray())
            for (qint32 i = liste.asArray().lowerBound() + 1; i <= liste.asArray().upperBound(); ++i)
                k.serverHistory.append(toText(liste.asArray().at(i)));
    } catch (const AutomationError&) { }
}

void KonfigurationAnlegen(Arbeitsplatz& ap, ClntKonfig& konfig, bool alleModule)
{
    // Settings corrected at every start.
    if (schalter(konfig.KeinCorbaDotNet))
        konfig.KeinCorbaDotNet->setValue(Variant(false));
    if (schalter(konfig.DialogArbeitsplatzAutomatischTeilUpdaten)) {
        konfig.DialogArbeitsplatzAutomatischTeilUpdaten->setValue(Variant(false));
        konfig.DialogArbeitsplatzAutomatischUpdaten->setValue(Variant(true));
    }
    if (schalter(konfig.UseLocalAppData)) {
        konfig.DialogArbeitsplatzAutomatischUpdaten->setValue(Variant(true));
        if (alleModule)
            konfig.UpdateVerzeichnis->setValue(konfig.ProgrammVerzeichnisClient->Value());
    }
    KonfigurationLesen(ap, konfig);

    // The standard values that trigger the standard-password warning are a setting of the
    // installation ("user name and password, lower case, joined", separated by commas), not
    // part of the program.
    const QString standard = text(konfig.NewKonfigVar(QStringLiteral("kalVORI"),
        QStringLiteral("StandardKennwoerter"),
        KonfigTyp::Text,
        QStringLiteral("Standardkennwörter")));
    ap.konfiguration.standardKennwörter.clear();
    for (const QString& s : standard.split(QLatin1Char(','), Qt::SkipEmptyParts))
        ap.konfiguration.standardKennwörter.append(s.trimmed().toLower());

    const QString protokoll = ap.konfiguration.serverProtokoll;
    ap.proxyTransport = protokoll.startsWith(QLatin1String("HTTP")) || protokoll.startsWith(QLatin1String("CORBA"));
    ap.modulDaten = std::make_unique<KonfigModulDaten>(konfig);
    ap.einstellungSchreiben = [&ap, &konfig](const QString& name, const Variant& wert) {
        if (const KonfigVarRef v = einstellung(konfig, name)) {
            v->setValue(wert);
            KonfigurationLesen(ap, konfig);
        }
    };
}

} // namespace workstation
