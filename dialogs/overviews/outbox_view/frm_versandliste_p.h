// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the source files of the dispatch list's main form.
#pragma once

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

namespace versandliste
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
// The entries in angle brackets stand for "no restriction". The search recognises them by
// comparing the box's text with these constants, so a box has to be filled with the same constant,
// not with a literal of its own.
inline const QString AlleMandanten = QStringLiteral("<alle Mandanten>");
inline const QString AlleLeistungserbringer = QStringLiteral("<alle Leistungserbringer>");
inline const QString AlleTypen = QStringLiteral("<alle Nachrichten-Typen>");
inline const QString KeineAuswahl = QStringLiteral("<keine Auswahl>");

using listenvorlage::element;
using listenvorlage::text;
using listenvorlage::wahrVon;
using listenvorlage::zahlVon;

/// A list from 1 of numbers.
inline Variant nummernliste(const QList<qint32>& nummern)
{
    // The order and any duplicates of the numbers are kept: 7, 9, 7 becomes element 1 = 7, element
    // 2 = 9, element 3 = 7.
    std::vector<Variant> v;
    for (qint32 n : nummern)
        v.emplace_back(n);
    return Variant(SafeArray::of(std::move(v), 1));
}

/// `RecordSetLesen` of a server object of the class.
inline QList<Variant> datensätze(const QString& klasse, const Variant& felder, const QString& bedingung)
{
    // Each call creates its own server object. An AutomationError from the call is not caught
    // here, so the calling code has to handle it.
    const auto objekt = D::ServerObjektErzeugen(klasse, Variant(true));
    return zeilenVon(
        platform::automation::callMethod(objekt, QStringLiteral("RecordSetLesen"), {felder, Variant(bedingung)}));
}

inline bool sitzungsRecht(const char* recht)
{
    // The name is decoded as UTF-8, so a right with an umlaut in its name must come from a UTF-8
    // literal.
    return wahrVon(D::SitzungsEigenschaft(QString::fromUtf8(recht)));
}

} // namespace versandliste
