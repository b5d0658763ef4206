// SPDX-License-Identifier: GPL-3.0-or-later
// kalVORITesProzeß.KonfigurationAnlegen: the workstation's settings from the client configuration.
#include "workstation/core/arbeitsplatz_konfig.h"

#include "framework/base/clnt_konfig.h"
#include "framework/base/fehlernummern.h"
#include "framework/base/konfig_var.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/os/event_log.h"
#include "platform/os/paths.h"

namespace workstation
{

using namespace platform::automation;
using framework::base::ClntKonfig;
using framework::base::KonfigOrdner;
using framework::base::KonfigSchalter;
using framework::base::KonfigText;
using framework::base::KonfigVarRef;
namespace KonfigTyp = framework::base::KonfigTyp;

namespace
{

const QString kModule = QStringLiteral("Module");

// Reading and writing a date both come through here, so they address the same entry with the same
// type and default. A file name without an entry therefore reads as the zero date.
KonfigVarRef modulVariable(ClntKonfig& konfig, const QString& dateiName)
{
    return konfig.NewKonfigVar(kModule, dateiName, KonfigTyp::Datum, QString(), Variant::date(0));
}

/// The setting a menu switch writes, by the name of its ClntKonfig member.
KonfigVarRef einstellung(ClntKonfig& konfig, const QString& name)
{
    // The comparison is case-sensitive, and a setting can be written through einstellungSchreiben
    // only if its name is listed here.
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
    // An unknown name gives an empty reference, which einstellungSchreiben tests for: it then
    // writes nothing and reads nothing again.
    return {};
}

} // namespace

KonfigModulDaten::KonfigModulDaten(ClntKonfig& konfig)
    : m_konfig(konfig)
{ }

double KonfigModulDaten::datum(const QString& dateiName) const
{
    try {
        // The value need not arrive as a date. Anything else is converted to a number, and a
        // conversion that raises an AutomationError ends in the handler below.
        const Variant v = modulVariable(m_konfig, dateiName)->Value();
        return v.isDate() ? v.asDate() : toDouble(v);
    } catch (const AutomationError& fehler) {
        framework::base::kalVORITesHilfe::UmwandlungOderProtokoll(fehler, QStringLiteral("Datum des Moduls"));
        // An unreadable entry counts as never fetched: the module is fetched again.
        return 0;
    }
}

void KonfigModulDaten::setzen(const QString& dateiName, double datum)
{
    // Unlike datum, this catches nothing, so an error raised while writing reaches the caller.
    modulVariable(m_konfig, dateiName)->setValue(Variant::date(datum));
}

void KonfigurationLesen(Arbeitsplatz& ap, ClntKonfig& konfig)
{
    ArbeitsplatzKonfiguration& k = ap.konfiguration;
    k.programmVerzeichnisClient = KonfigOrdner(konfig.ProgrammVerzeichnisClient);
    k.updateVerzeichnis = KonfigOrdner(konfig.UpdateVerzeichnis);
    // Without an update folder of its own, the workstation uses the client program folder, which
    // must therefore be read first.
    if (k.updateVerzeichnis.isEmpty())
        k.updateVerzeichnis = k.programmVerzeichnisClient;
    k.konfigurationServer = platform::os::nativePath(KonfigText(konfig.KonfigurationServer));
    k.serverProtokollKonfiguriert = KonfigText(konfig.ServerProtokoll);
    // Upper case lets KonfigurationAnlegen compare against "HTTP" and "CORBA" however the setting
    // is spelled. Each rereading also puts the configured protocol back in place of one chosen at
    // login.
    k.serverProtokoll = k.serverProtokollKonfiguriert.toUpper();
    k.serverName = KonfigText(konfig.ServerName);
    k.serverNameGlobal = KonfigText(konfig.ServerNameGlobal);
    k.corbaServerIP = KonfigText(konfig.NewKonfigVar(QStringLiteral("kalVORI"),
        QStringLiteral("CORBAServerIP"),
        KonfigTyp::Text,
        QStringLiteral("Rechner-Name des Tessaro Servers")));
    k.userName = KonfigText(konfig.UserName);
    k.automatischUpdaten = KonfigSchalter(konfig.DialogArbeitsplatzAutomatischUpdaten);
    k.useLocalAppData = KonfigSchalter(konfig.UseLocalAppData);
    // This function runs again after every written setting, so without clearing, the servers would
    // pile up as duplicates.
    k.serverHistory.clear();
    try {
        const Variant liste = konfig.ServerHistory ? konfig.ServerHistory->Value() : Variant();
        // The element at the lower bound is left out: bounds 0 to 3 yield the entries 1, 2 and 3,
        // and an array of one element yields none. A value that is no array leaves the list empty.
        if (liste.isArray())
            for (qint32 i = liste.asArray().lowerBound() + 1; i <= liste.asArray().upperBound(); ++i)
                k.serverHistory.append(toText(liste.asArray().at(i)));
    } catch (const AutomationError& fehler) {
        // An unreadable history is only logged. The other settings are already assigned by then,
        // and entries appended before the error stay.
        platform::os::fehlerProtokollieren(QStringLiteral("ServerHistory"), fehler);
    }
}

void KonfigurationAnlegen(Arbeitsplatz& ap, ClntKonfig& konfig, bool alleModule)
{
    // Settings corrected at every start.
    if (KonfigSchalter(konfig.KeinCorbaDotNet))
        konfig.KeinCorbaDotNet->setValue(Variant(false));
    // A partial update switch becomes the full automatic update. Since it is cleared here, the
    // branch is skipped at the next start unless the switch is set again.
    if (KonfigSchalter(konfig.DialogArbeitsplatzAutomatischTeilUpdaten)) {
        konfig.DialogArbeitsplatzAutomatischTeilUpdaten->setValue(Variant(false));
        konfig.DialogArbeitsplatzAutomatischUpdaten->setValue(Variant(true));
    }
    // While UseLocalAppData is on, automatic updating is switched on at each start, even if it was
    // turned off in between.
    if (KonfigSchalter(konfig.UseLocalAppData)) {
        konfig.DialogArbeitsplatzAutomatischUpdaten->setValue(Variant(true));
        if (alleModule)
            konfig.UpdateVerzeichnis->setValue(konfig.ProgrammVerzeichnisClient->Value());
    }
    // Must follow the corrections above, so that the copies in ap.konfiguration already contain
    // them.
    KonfigurationLesen(ap, konfig);

    // The standard values that trigger the standard-password warning are a setting of the
    // installation ("user name and password, lower case, joined", separated by commas), not
    // part of the program.
    const QString standard = KonfigText(konfig.NewKonfigVar(QStringLiteral("kalVORI"),
        QStringLiteral("StandardKennwoerter"),
        KonfigTyp::Text,
        QStringLiteral("Standardkennwörter")));
    ap.konfiguration.standardKennwörter.clear();
    // For example, "UserPw, TestPw," gives "userpw" and "testpw"; the trailing comma adds no
    // entry.
    for (const QString& s : standard.split(QLatin1Char(','), Qt::SkipEmptyParts))
        ap.konfiguration.standardKennwörter.append(s.trimmed().toLower());

    const QString protokoll = ap.konfiguration.serverProtokoll;
    // "https" was read as "HTTPS" and so counts as proxy transport. The flag is derived only here;
    // KonfigurationLesen does not touch it.
    ap.proxyTransport = protokoll.startsWith(QLatin1String("HTTP")) || protokoll.startsWith(QLatin1String("CORBA"));
    ap.modulDaten = std::make_unique<KonfigModulDaten>(konfig);
    // The function is stored in ap and holds references to both ap and konfig. Rereading after the
    // write keeps ap.konfiguration in step with the stored setting.
    ap.einstellungSchreiben = [&ap, &konfig](const QString& name, const Variant& wert) {
        if (const KonfigVarRef v = einstellung(konfig, name)) {
            v->setValue(wert);
            KonfigurationLesen(ap, konfig);
        }
    };
}

} // namespace workstation
