// SPDX-License-Identifier: GPL-3.0-or-later
// What the source files of the file statistics' main form share.
#pragma once

#include "dialogs/overviews/shared/formbau.h"
#include "dialogs/overviews/shared/server_listen.h"
#include "dialogs/shared/list_template/listen_werte.h"
#include "framework/base/debug.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/datum_lesen.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sitzungs_werte.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/dialog/werte.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/colors.h"
#include "platform/ui/label.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace dateistatistik::intern
{

namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace T = framework::dialog::DialogStrukturTabellen;
namespace Knöpfe = framework::dialog::Knöpfe;
namespace Antwort = framework::dialog::Antwort;
using framework::dialog::Meldung;
using listenvorlage::element;
using listenvorlage::text;
using listenvorlage::wahrVon;
using listenvorlage::zahlVon;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;
using uebersichten::beschriftung;
using uebersichten::feldliste;
using uebersichten::neu;
using uebersichten::zeilenVon;

// The two choice texts are shared constants, so code that fills a list and code that compares its
// text use the same spelling, brackets included.
inline const QString AlleMandanten = QStringLiteral("<alle Mandanten>");
inline const QString KeineAuswahl = QStringLiteral("<keine Auswahl>");
// Ends the lines of the quota page's report text.
inline const QString CRLF = QStringLiteral("\r\n");

/// The light colours: pure green, yellow and red.
constexpr platform::ui::OleColor Grün = 0x00FF00;
// An OleColor holds blue, green and red from the high byte down to the low one, so 0x00FFFF is
// green plus red, which is yellow, not cyan.
constexpr platform::ui::OleColor Gelb = 0x00FFFF;
// The low byte is red, so 0x0000FF is pure red and not blue as it would be in RGB order.
constexpr platform::ui::OleColor Rot = 0x0000FF;

// Creates a server object of the class and has it read the fields under the condition, which must
// bring its own WHERE. Callers read column n of a row with element(row, n), counted from 1 in the
// order of felder. An AutomationError is not caught here; it reaches the caller.
inline QList<Variant> datensätze(
    const QString& klasse, const Variant& felder, const QString& bedingung, bool gemeinsam = false)
{
    const auto objekt = D::ServerObjektErzeugen(klasse, Variant(gemeinsam));
    return zeilenVon(
        platform::automation::callMethod(objekt, QStringLiteral("RecordSetLesen"), {felder, Variant(bedingung)}));
}

inline bool IstDatum(const Variant& v)
{
    return framework::base::kalVORITesKonvertierung::IstDatum(v);
}

// Turns typed text into a date. Empty text and text that is no date give nullopt silently; a
// conversion that fails is reported first and gives nullopt too, so callers need to test only the
// result.
inline std::optional<QDateTime> datumAus(const QString& t)
{
    const Variant wert(t.trimmed());
    if (t.trimmed().isEmpty() || !IstDatum(wert))
        return std::nullopt;
    try {
        return framework::dialog::DatumLesen(framework::base::kalVORITesKonvertierung::DatumAusWert(wert));
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Datum der Suche"));
        return std::nullopt;
    }
}

// Packs the date as an automation date, which counts days from 30 December 1899 with the time as
// the fraction: 1.5 is 31 December 1899, 12:00.
inline Variant datumWert(const QDateTime& d)
{
    return Variant::date(platform::automation::toOADate(d));
}

} // namespace dateistatistik::intern
