// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/base/global_objects.h"

#include "framework/base/fehlernummern.h"
#include "framework/base/mapping.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"

using namespace platform::automation;

namespace framework::base::kalVoriTesGlobalObjects
{
namespace
{
MappingRef& cache()
{
    static MappingRef c;
    return c;
}

Mapping& ensure()
{
    if (!cache()) {
        cache() = Mapping::create();
        cache()->setDefault(Variant::nothing());
    }
    return *cache();
}

quint64& stand()
{
    static quint64 s = 0;
    return s;
}

QString keyOf(const ObjectRef& o, const QString& kennung)
{
    return o->typeName() + QLatin1Char(':') + kennung;
}
} // namespace

ObjectRef GlobalesObjekt(const ObjectRef& frisch, const QString& kennung)
{
    if (!frisch)
        return nullptr;
    const Variant cached = ensure().Item(keyOf(frisch, kennung));
    if (cached.isObject() && !cached.isNothing())
        return cached.asObject();
    letProperty(frisch, QStringLiteral("Kennung"), Variant(kennung));
    return frisch;
}

bool GlobalesObjektVorhanden(const ObjectRef& objekt, const QString& kennung)
{
    return objekt && cache() && cache()->HasKey(keyOf(objekt, kennung));
}

void GlobalesObjektEintragen(const ObjectRef& objekt)
{
    if (!objekt)
        return;
    ensure().setItem(keyOf(objekt, toText(getProperty(objekt, QStringLiteral("Kennung")))), Variant(objekt));
    GlobalesObjektGeändert();
}

void GlobalesObjektEntfernen(const ObjectRef& objekt)
{
    if (!objekt || !cache())
        return;
    GlobalesObjektGeändert();
    try {
        cache()->Remove(toText(getProperty(objekt, QStringLiteral("GlobalKey"))));
    } catch (const AutomationError& fehler) {
        framework::base::kalVORITesHilfe::FehlerProtokollSchreiben(fehler, QStringLiteral("GlobalesObjektEntfernen"));
    }
}

void GlobaleObjekteLeeren()
{
    GlobalesObjektGeändert();
    if (cache())
        cache()->Clear();
}

void GlobalesObjektGeändert()
{
    ++stand();
}

quint64 GlobaleObjekteStand()
{
    return stand();
}

} // namespace framework::base::kalVoriTesGlobalObjects
