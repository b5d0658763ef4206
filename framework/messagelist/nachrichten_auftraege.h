// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/messagelist/messagelist_export.h"
#include "platform/automation/variant.h"

#include <QString>

/// The order form of messages: the cut-off orders for one partner and for a partner group and
/// the send order for a data acceptance office, written into the server's order table `Auftrag`
/// for the server's services. Server errors reach the caller.
namespace framework::messagelist::kalVORITesDialogNachrichten
{

using platform::automation::Variant;

/// "IN (" + the numbers joined by ", " + ")"; an element that is an array gives its element 1;
/// an empty array (or no array) gives "IN (0)".
TESSARO_MESSAGELIST_EXPORT QString NummernInListe(const Variant& nummern);

/// Orders the cut-off of the messages ready for the partner. With messages (array from 1) the
/// order names them ("Nachricht.Nummer IN (…)") and each gets the system note "Anfrage
/// 'Nachricht abgrenzen'"; without, the order's condition is "KrankenkassenIK = " + the quoted
/// insurer IK, else the caller's condition, else "BEN:" + the user's login. A given `still`
/// suppresses the confirmation. Nothing for an empty partner IK.
TESSARO_MESSAGELIST_EXPORT void AbgrenzAuftragSchreiben(const QString& partnerIK,
    bool testDaten,
    const QString& serviceKennung,
    const Variant& nachrichten = Variant::missing(),
    const Variant& still = Variant::missing(),
    const QString& kassenIK = {},
    const QString& bedingung = {});

/// Orders the cut-off for a partner group; nothing for a blank group IK. With `mitMeldung` an
/// empty service key stops with "Abbruch: Servicekennung fürs Abgrenzen leer!".
TESSARO_MESSAGELIST_EXPORT void GruppenAbgrenzAuftragSchreiben(const QString& gruppenIK,
    bool testDaten,
    const QString& serviceKennung,
    const Variant& nachrichten = Variant::missing(),
    bool mitMeldung = true);

/// Orders the sending of the cut-off files to the DAV; nothing for a blank key.
TESSARO_MESSAGELIST_EXPORT void SendeAuftragSchreiben(const QString& davKennung);

} // namespace framework::messagelist::kalVORITesDialogNachrichten
