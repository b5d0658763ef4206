// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialog/server_objekt.h"

#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"

namespace framework::dialog::kalVORITesDialog
{

using platform::automation::Args;
using platform::automation::AutomationError;
using platform::automation::InvokeKind;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace
{

enum class Schritt { Sitzung, Direkt, Proxy };

bool alsBoolean(const Variant& wert)
{
    if (wert.isMissing() || wert.isEmpty())
        return false;
    try {
        return platform::automation::toBoolean(wert);
    } catch (const AutomationError&) {
        return false;
    }
}

ObjectRef sitzungsObjektHolen(const QString& klasse, bool gemeinsam)
{
    Args args {Variant(klasse), Variant(gemeinsam), Variant(false)};
    args.markByRef(2);
    platform::automation::invoke(Sitzung, QStringLiteral("CreateObject"), InvokeKind::Method, args);
    const ObjectRef objekt = platform::automation::objectOf(args.result);
    if (VerbindungsArt == 0) {
        if (alsBoolean(args.positional[2])) {
            const QString protokoll = KonfigWert(QStringLiteral("ServerProtokoll"));
            if (protokoll.startsWith(QLatin1String("HTTP"), Qt::CaseInsensitive)) {
                const ObjectRef client = platform::automation::createObject(QStringLiteral("KTSProxy.CorbaClient"));
                platform::automation::callMethod(client,
                    QStringLiteral("InitClient"),
                    {Variant(protokoll),
                        Variant(KonfigWert(QStringLiteral("ServerName"))),
                        Variant(KonfigWert(QStringLiteral("ProgrammVerzeichnisClient")))});
            }
            VerbindungsArt = 2;
        } else {
            VerbindungsArt = 3;
        }
    }
    return objekt;
}

ObjectRef proxyObjektHolen(const QString& klasse, bool gemeinsam, ObjectRef& sitzungsObjekt)
{
    if (!sitzungsObjekt)
        throw AutomationError::runtime(platform::automation::RuntimeError::ObjectNotSet);
    const ObjectRef proxy = platform::automation::createObject(QStringLiteral("KTSProxy.") + klasse);
    platform::automation::letProperty(proxy,
        QStringLiteral("stringref"),
        platform::automation::getProperty(sitzungsObjekt, QStringLiteral("stringref")));
    if (gemeinsam)
        platform::automation::letProperty(proxy, QStringLiteral("NoDestroy"), Variant(true));
    platform::automation::letProperty(sitzungsObjekt, QStringLiteral("NoDestroy"), Variant(true));
    sitzungsObjekt.reset();
    return proxy;
}

ObjectRef direktObjektHolen(const QString& klasse)
{
    const ObjectRef objekt = platform::automation::createObject(QStringLiteral("kalVORITesServer.") + klasse);
    if (klasse != QLatin1String("Session"))
        platform::automation::callMethod(objekt,
            QStringLiteral("OpenObject"),
            {platform::automation::getProperty(Sitzung, QStringLiteral("sessionid"))});
    return objekt;
}

} // namespace

ObjectRef ServerObjektErzeugen(const QString& klasse, const Variant& gemeinsamArg)
{
    const bool gemeinsam = alsBoolean(gemeinsamArg);
    int versuche = 3;
    ObjectRef sitzungsObjekt;
    Schritt schritt = VerbindungsArt != 1 ? Schritt::Sitzung : Schritt::Direkt;
    bool unterHandlerA = schritt == Schritt::Sitzung;
    for (;;) {
        try {
            switch (schritt) {
            case Schritt::Sitzung:
                sitzungsObjekt = sitzungsObjektHolen(klasse, gemeinsam);
                if (VerbindungsArt != 2)
                    return sitzungsObjekt;
                schritt = Schritt::Proxy;
                return proxyObjektHolen(klasse, gemeinsam, sitzungsObjekt);
            case Schritt::Proxy:
                return proxyObjektHolen(klasse, gemeinsam, sitzungsObjekt);
            case Schritt::Direkt:
                return direktObjektHolen(klasse);
            }
        } catch (const AutomationError& fehler) {
            if (unterHandlerA) {
                if (fehler.number() == Fehler::ObjektErzeugungEndgültig)
                    throw AutomationError(fehler.number(), fehler.description(), fehler.source());
                if (--versuche == 0)
                    throw AutomationError(fehler.number(), fehler.description(), fehler.source());
                VerbindungsArt = 1;
                schritt = Schritt::Direkt;
                unterHandlerA = false;
            } else {
                if (--versuche == 0)
                    throw AutomationError(fehler.number(), fehler.description(), fehler.source());
                VerbindungsArt = 2;
                schritt = Schritt::Proxy;
            }
        }
    }
}

} // namespace framework::dialog::kalVORITesDialog
