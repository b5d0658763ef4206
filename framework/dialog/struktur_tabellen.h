// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/dialog_export.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/object.h"
#include "platform/automation/variant.h"

#include <QList>
#include <QString>

namespace framework::dialog
{

/// The per-process cache of the structure tables in front of the local session's `db…`
/// members. A row asked for by number or name (tables with a name index) reaches the session
/// once per process; "*ALL*", texts beginning with "-", negative numbers and answers that are
/// not one row reach it every time and are not cached.
namespace DialogStrukturTabellen
{

using platform::automation::Variant;

TESSARO_DIALOG_EXPORT Variant GesetzesVorlageHolen(const Variant& schlüssel);
TESSARO_DIALOG_EXPORT Variant PrüfverfahrenHolen(const Variant& schlüssel);
TESSARO_DIALOG_EXPORT Variant NachrichtenGruppenTypHolen(const Variant& schlüssel);
TESSARO_DIALOG_EXPORT Variant NachrichtenGruppenTypZuordnungHolen(const Variant& schlüssel);
TESSARO_DIALOG_EXPORT Variant NachrichtenTypHolen(const Variant& schlüssel);
TESSARO_DIALOG_EXPORT Variant NachrichtenTypVarianteHolen(const Variant& schlüssel);
TESSARO_DIALOG_EXPORT Variant NachrichtenTypVariantenVorgabeHolen(const Variant& schlüssel);
TESSARO_DIALOG_EXPORT Variant NachrichtenTypZuordnungHolen(const Variant& schlüssel);
TESSARO_DIALOG_EXPORT Variant ReferenzFeldTypHolen(const Variant& schlüssel);
TESSARO_DIALOG_EXPORT Variant ReferenzObjektTypHolen(const Variant& schlüssel);
TESSARO_DIALOG_EXPORT Variant RegelnFachverfahrenHolen(const Variant& schlüssel);
TESSARO_DIALOG_EXPORT Variant SegmentGruppenTypHolen(const Variant& schlüssel);
TESSARO_DIALOG_EXPORT Variant SegmentGruppenTypVarianteHolen(const Variant& schlüssel);
TESSARO_DIALOG_EXPORT Variant SegmentGruppenTypVariantenVorgabeHolen(const Variant& schlüssel);
TESSARO_DIALOG_EXPORT Variant SegmentGruppenTypZuordnungHolen(const Variant& schlüssel);
TESSARO_DIALOG_EXPORT Variant SegmentTypHolen(const Variant& schlüssel);
TESSARO_DIALOG_EXPORT Variant SegmentTypVarianteHolen(const Variant& schlüssel);
TESSARO_DIALOG_EXPORT Variant SegmentTypVariantenVorgabeHolen(const Variant& schlüssel);
TESSARO_DIALOG_EXPORT Variant SegmentFeldTypHolen(const Variant& schlüssel);
TESSARO_DIALOG_EXPORT Variant SegmentFeldTypZuordnungHolen(const Variant& schlüssel);
TESSARO_DIALOG_EXPORT Variant VersandEinheitsTypHolen(const Variant& schlüssel);
TESSARO_DIALOG_EXPORT Variant VerfahrensKennungHolen(const Variant& schlüssel);
TESSARO_DIALOG_EXPORT Variant BenutzerHolen(const Variant& schlüssel);

/// Reads the rows of these segment type variants (numbers or names) that the cache does not hold
/// yet in one call of the session (`StrukturZeilenLesen`), for a caller about to ask for them one
/// by one. Keys that are never cached are left out; a session without that member answers with
/// an error, and the rows are then read one by one as before.
TESSARO_DIALOG_EXPORT void SegmentTypVariantenVorladen(const QList<Variant>& schlüssel);
/// The same for procedures (`GesetzesVorlage`), for a form that lists every procedure it knows.
TESSARO_DIALOG_EXPORT void GesetzesVorlagenVorladen(const QList<Variant>& schlüssel);
/// The same for dispatch-unit types (`VersandEinheitsTyp`), for a form that shows files of many.
TESSARO_DIALOG_EXPORT void VersandEinheitsTypenVorladen(const QList<Variant>& schlüssel);
/// From a start's thread: the call with which GesetzesVorlagenVorladen or
/// VersandEinheitsTypenVorladen (the table `name`) reads these keys into an empty cache, asked
/// ahead through `sitzung`.
TESSARO_DIALOG_EXPORT void StrukturZeilenVorabLesen(
    const platform::automation::ObjectRef& sitzung, const QString& name, const QList<Variant>& schlüssel);
/// The same for message type variants (`NachrichtenTypVariante`), for a list of messages of
/// several variants.
TESSARO_DIALOG_EXPORT void NachrichtenTypVariantenVorladen(const QList<Variant>& schlüssel);

/// The same for these segment type variants and then for the segment types they belong to
/// (two calls at most); a variant without a row asks for no segment type.
TESSARO_DIALOG_EXPORT void SegmentTypVariantenMitTypenVorladen(const QList<Variant>& schlüssel);

/// All rows of a table by its exact name (through the reader with "*ALL*"); a one-element array
/// holding Null for "Benutzer" and any name it does not know, without asking the session.
TESSARO_DIALOG_EXPORT Variant TabelleHolen(const QString& tabelle);

/// The field table of a segment type variant: a header row and one row of 13 values per field
/// assignment; the variant's assignment array unchanged when it has no entries.
TESSARO_DIALOG_EXPORT Variant SegmentFelderHolen(const Variant& schlüssel);

/// Empties every cache (a new process in tests).
TESSARO_DIALOG_EXPORT void CachesLeeren();

} // namespace DialogStrukturTabellen

} // namespace framework::dialog
