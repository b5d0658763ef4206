// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the source files of the dispatch log's main form.
#pragma once

#include "dialogs/overviews/dispatch_log/vorab_lesen.h"
#include "dialogs/overviews/shared/server_listen.h"
#include "dialogs/shared/list_template/listen_werte.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sitzungs_werte.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/struktur_tabellen.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"

#include <QStringList>

#include <functional>

class QWidget;

namespace versand
{

namespace D = framework::dialog::kalVORITesDialog;
namespace T = framework::dialog::DialogStrukturTabellen;
namespace Knöpfe = framework::dialog::Knöpfe;
namespace Antwort = framework::dialog::Antwort;
using framework::dialog::Meldung;
using platform::automation::SafeArray;
using platform::automation::Variant;
using uebersichten::feldliste;
using uebersichten::zeilenVon;

inline const QString CRLF = QStringLiteral("\r\n");

// The texts of the selector labels, in the order a left press steps through them.
inline const QStringList Richtungen {
    QStringLiteral("Senden"), QStringLiteral("Empfangen"), QStringLiteral("Senden/Empfangen")};
inline const QStringList Datenarten {
    QStringLiteral("Echtdaten"), QStringLiteral("Testdaten"), QStringLiteral("Echt/Testdaten")};
inline const QStringList Stati {QStringLiteral("fehlerhafte Nachrichten"),
    QStringLiteral("positive Nachrichten"),
    QStringLiteral("fehlerhafte + positive"),
    QStringLiteral("nicht versendete Nachrichten"),
    QStringLiteral("versendete Nachrichten")};
inline const QStringList Abgrenzungen {QStringLiteral("nicht abgegrenzte Nachrichten"),
    QStringLiteral("abgegrenzte Nachrichten"),
    QStringLiteral("alle Nachrichten")};

/// Calls a handler on a press of a label (the labels' Click does not tell which button): 1 left,
/// 2 right, 3 right with Shift.
void drücken(QWidget* w, std::function<void(int knopf)> routine);

using listenvorlage::element;
using listenvorlage::text;
using listenvorlage::wahrVon;
using listenvorlage::zahlVon;

/// Element i of a row the caller holds, without a copy of the value; Empty outside it.
inline const Variant& zeilenFeld(const Variant& zeile, qint32 i)
{
    static const Variant leer;
    if (!zeile.isArray())
        return leer;
    const SafeArray& a = zeile.asArray();
    return i >= a.lowerBound() && i <= a.upperBound() ? a.at(i) : leer;
}

/// `RecordSetLesen` of a shared server object; the answer of a read sent ahead with others
/// (`ZusammenLesen`) when one is kept.
inline QList<Variant> datensätze(const QString& klasse, const Variant& felder, const QString& bedingung)
{
    if (auto gelesen = VorabGelesen(klasse, felder, bedingung))
        return std::move(*gelesen);
    const auto objekt = D::ServerObjektErzeugen(klasse, Variant(true));
    return zeilenVon(
        platform::automation::callMethod(objekt, QStringLiteral("RecordSetLesen"), {felder, Variant(bedingung)}));
}

} // namespace versand
