// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialog/server_objekt.h"

#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler.h"
#include "framework/dialog/fehler_melden.h"
#include "platform/automation/answers_ahead.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
#include "platform/ipc/connection.h"

#include <QHash>

#include <memory>
#include <mutex>

namespace framework::dialog::kalVORITesDialog
{

using platform::automation::Args;
using platform::automation::AutomationError;
using platform::automation::InvokeKind;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace
{

// Obtains automation server objects by class name, from the session's CreateObject, by direct
// creation, or as a proxy around the session's object. The loop in erzeugen moves between these
// steps after a failure, while VerbindungsArt carries the way found into later calls.
// ServerObjektErzeugen stands in front of it, keeps shared objects for the current session and
// notes the class of what was made. GemeinsamesObjektVorabFragen goes past that loop and keeps its
// own weak store under a mutex.
enum class Schritt { Sitzung, Direkt, Proxy };

bool alsBoolean(const Variant& wert)
{
    // A missing or empty argument is false without any report; a value that cannot be converted
    // goes to UmwandlungMisslungen and then counts as false too.
    if (wert.isMissing() || wert.isEmpty())
        return false;
    try {
        return platform::automation::toBoolean(wert);
    } catch (const AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Wert als Schalter"));
        return false;
    }
}

ObjectRef sitzungsObjektHolen(const QString& klasse, bool gemeinsam)
{
    Args args = SitzungsObjektArgumente(klasse, gemeinsam);
    platform::automation::invoke(Sitzung, QStringLiteral("CreateObject"), InvokeKind::Method, args);
    const ObjectRef objekt = platform::automation::objectOf(args.result);
    // Only an undecided VerbindungsArt (0) is settled here, from the third argument the session
    // wrote back: true gives 2, false gives 3. The 2 is assigned after InitClient, so if the
    // client's setup throws, the value is still 0.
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
    // Let go last: if an earlier call throws, sitzungsObjekt is still set, and erzeugen can use it
    // for the proxy step after the direct way has failed as well.
    sitzungsObjekt.reset();
    return proxy;
}

ObjectRef direktObjektHolen(const QString& klasse)
{
    const ObjectRef objekt = platform::automation::createObject(QStringLiteral("kalVORITesServer.") + klasse);
    // Every class but Session is bound to the current session by its sessionid; the comparison is
    // case-sensitive.
    if (klasse != QLatin1String("Session"))
        platform::automation::callMethod(objekt,
            QStringLiteral("OpenObject"),
            {platform::automation::getProperty(Sitzung, QStringLiteral("sessionid"))});
    return objekt;
}

/// The shared objects of the session, by class: the session hands out one shared object per
/// class, so each class is asked for once per session instead of once per use.
struct GemeinsameObjekte
{
    // Weak, so that the kept objects do not hold an ended session; once expired it matches no
    // living session.
    std::weak_ptr<platform::automation::Object> sitzung;
    QHash<QString, ObjectRef> objekte;
};

GemeinsameObjekte& gemeinsame()
{
    // Never destroyed: the objects' connection may be gone when the program's statics end.
    static auto* g = new GemeinsameObjekte;
    return *g;
}

ObjectRef erzeugen(const QString& klasse, bool gemeinsam);

/// The class of every living object ServerObjektErzeugen made.
struct ErzeugteKlasse
{
    // Tells a living object from a later one placed at the same address, which the raw pointer
    // used as key cannot do.
    std::weak_ptr<platform::automation::Object> objekt;
    QString klasse;
};

QHash<const platform::automation::Object*, ErzeugteKlasse>& erzeugteKlassen()
{
    static auto* k = new QHash<const platform::automation::Object*, ErzeugteKlasse>;
    return *k;
}

ObjectRef klasseMerken(ObjectRef objekt, const QString& klasse)
{
    if (!objekt)
        return objekt;
    auto& k = erzeugteKlassen();
    // Entries of dead objects are swept out before each insertion, so the table does not grow with
    // every object ever made.
    for (auto it = k.begin(); it != k.end();)
        it = it->objekt.expired() ? k.erase(it) : std::next(it);
    k.insert(objekt.get(), {objekt, klasse});
    return objekt;
}

} // namespace

QString ServerObjektKlasse(const ObjectRef& objekt)
{
    const auto it = erzeugteKlassen().constFind(objekt.get());
    return objekt && it != erzeugteKlassen().constEnd() && it->objekt.lock() == objekt ? it->klasse : QString();
}

Args SitzungsObjektArgumente(const QString& klasse, bool gemeinsam)
{
    Args args {Variant(klasse), Variant(gemeinsam), Variant(false)};
    // Index 2 is the third argument, which starts as false; sitzungsObjektHolen reads the
    // session's answer from this place after the call.
    args.markByRef(2);
    return args;
}

ObjectRef ServerObjektErzeugen(const QString& klasse, const Variant& gemeinsamArg)
{
    const bool gemeinsam = alsBoolean(gemeinsamArg);
    // Objects that are not shared are made anew on each call; without a session there is nothing
    // to tie a kept object to.
    if (!gemeinsam || !Sitzung)
        return klasseMerken(erzeugen(klasse, gemeinsam), klasse);
    GemeinsameObjekte& g = gemeinsame();
    // Another session (a new start, a test's fresh session) has objects of its own.
    if (g.sitzung.lock() != Sitzung) {
        g.objekte.clear();
        g.sitzung = Sitzung;
    }
    const QString schlüssel = klasse.toCaseFolded();
    const auto it = g.objekte.constFind(schlüssel);
    if (it != g.objekte.constEnd() && *it)
        return *it;
    // If erzeugen throws, nothing is stored and the next request for the class starts afresh.
    ObjectRef objekt = klasseMerken(erzeugen(klasse, gemeinsam), klasse);
    g.objekte.insert(schlüssel, objekt);
    return objekt;
}

ObjectRef GemeinsamesObjektVorabFragen(const ObjectRef& sitzung, const QString& klasse)
{
    struct Vorab
    {
        std::mutex mutex;
        std::weak_ptr<platform::automation::Object> sitzung;
        // Weak: an object lives as long as the answer that hands it over.
        QHash<QString, std::weak_ptr<platform::automation::Object>> objekte;
    };
    static auto* vorab = new Vorab;
    if (!sitzung)
        return nullptr;
    const QString schlüssel = klasse.toCaseFolded();
    {
        // Held for the look-up only and released before ask, so a question still waiting for its
        // answer does not block other look-ups.
        std::lock_guard lock(vorab->mutex);
        if (vorab->sitzung.lock() != sitzung) {
            vorab->objekte.clear();
            vorab->sitzung = sitzung;
        }
        if (ObjectRef o = vorab->objekte.value(schlüssel).lock())
            return o;
    }
    const Variant o = platform::automation::answersahead::ask(
        sitzung, QStringLiteral("CreateObject"), SitzungsObjektArgumente(klasse, true));
    if (!o.isObject() || !o.asObject())
        return nullptr;
    std::lock_guard lock(vorab->mutex);
    vorab->objekte.insert(schlüssel, o.asObject());
    return o.asObject();
}

void GemeinsameServerObjekteFreigeben()
{
    // Callers still holding one of these objects keep it alive, and ServerObjektKlasse still knows
    // its class.
    gemeinsame().objekte.clear();
    gemeinsame().sitzung.reset();
}

namespace
{

ObjectRef erzeugen(const QString& klasse, bool gemeinsam)
{
    // Counts failures down across all steps. Beginning with the session, the order is session (3
    // to 2), direct (2 to 1), proxy (1 to 0), and the third error is thrown.
    int versuche = 3;
    ObjectRef sitzungsObjekt;
    // Only the value 1 skips the session; 0, 2 and 3 all begin there.
    Schritt schritt = VerbindungsArt != 1 ? Schritt::Sitzung : Schritt::Direkt;
    bool unterHandlerA = schritt == Schritt::Sitzung;
    for (;;) {
        try {
            switch (schritt) {
            case Schritt::Sitzung:
                sitzungsObjekt = sitzungsObjektHolen(klasse, gemeinsam);
                // Read after the call, because sitzungsObjektHolen may just have turned 0 into 2
                // or 3.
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
            // A lost connection is no reason to try another way to the server: it goes to the
            // caller as it is, and the way found so far stays for the next object.
            if (platform::ipc::isConnectionLost(fehler))
                throw;
            if (unterHandlerA) {
                // This number ends the search at once: no other way is tried and VerbindungsArt
                // stays unchanged.
                if (fehler.number() == Fehler::ObjektErzeugungEndgültig)
                    throw AutomationError(fehler.number(), fehler.description(), fehler.source());
                if (--versuche == 0)
                    throw AutomationError(fehler.number(), fehler.description(), fehler.source());
                // Set before the direct attempt, so if that succeeds, later calls go directly
                // without asking the session.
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

} // namespace

} // namespace framework::dialog::kalVORITesDialog
