// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/base/base_export.h"
#include "platform/automation/object.h"

#include <QString>

/// The process-wide cache of shared objects, keyed by type name + ":" + identifier without
/// regard to case (the key-directory tables live here). A cached object offers `Kennung` and
/// `GlobalKey`.
namespace framework::base::kalVoriTesGlobalObjects
{
using platform::automation::ObjectRef;

/// The cached object for the fresh object's type and the identifier; when none is cached,
/// the identifier is assigned to the fresh object's `Kennung` (which loads and registers it)
/// and the fresh object is answered. Null for a null object.
TESSARO_BASE_EXPORT ObjectRef GlobalesObjekt(const ObjectRef& frisch, const QString& kennung);
TESSARO_BASE_EXPORT bool GlobalesObjektVorhanden(const ObjectRef& objekt, const QString& kennung);
TESSARO_BASE_EXPORT void GlobalesObjektEintragen(const ObjectRef& objekt);
TESSARO_BASE_EXPORT void GlobalesObjektEntfernen(const ObjectRef& objekt);
/// Empties the cache (for tests).
TESSARO_BASE_EXPORT void GlobaleObjekteLeeren();
/// Tells the cache that a cached object's content changed (a key directory loaded or written).
TESSARO_BASE_EXPORT void GlobalesObjektGeändert();
/// A number that changes whenever an object is registered or removed, the cache is emptied or
/// a cached object says its content changed: what was made from the cached objects at one
/// figure still holds while the figure is the same.
TESSARO_BASE_EXPORT quint64 GlobaleObjekteStand();

} // namespace framework::base::kalVoriTesGlobalObjects
