// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QString>

/// The latest cut-off note of a message, read from its system note (a long text whose entries
/// are the notes in order): the result filter of the dispatch log groups messages by it.
namespace listenvorlage::AbgrenzStatus
{

using platform::automation::Variant;

/// The mark a cut-off note carries behind its result message.
inline const QString Marke = QStringLiteral("\r\n-- Abgrenzen -- ");

/// The last entry of the entries (a list from 1) when it is a cut-off note; "" otherwise.
QString NotizAusEinträgen(const Variant& einträge);
/// The result message of a cut-off note: the note cut before the mark.
QString MeldungAusNotiz(const QString& notiz);
/// The outcome of a result message: cut before the first " - ", else before the first ": ".
QString StatusAusMeldung(const QString& meldung);

/// The latest entry of the long text when it is a cut-off note; "" for text 0.
QString AbgrenzNotiz(qint32 textNummer);
QString AbgrenzMeldung(qint32 textNummer);
/// The short outcome of the latest cut-off note; "" when there is none.
QString AbgrenzStatusText(qint32 textNummer);

} // namespace listenvorlage::AbgrenzStatus

/// A stand-in for a debug-trace module: its trace calls do nothing, its other members convert
/// trace levels and clean file names. Other dialog programs carry it in the same form.
namespace listenvorlage::kalVORITesDebugPlacebo
{

inline void DebugEintrag(const QString&, const QString&, const platform::automation::Variant&) { }
inline void DebugAusgabe(const QString&, qint32) { }
inline void DebugHinweis(const QString&, qint32) { }
inline void DebugBeenden() { }
/// "CriticalError" (1) … "SqlStatements" (6); "NoDebug" for any other number.
QString DebugStufeName(qint32 stufe);
/// The number of a level name (any case), the whole value of a numeric text, else 0.
qint32 DebugStufeNummer(const QString& name);
/// The text without \ / : * ? " < > |.
QString DateiNameOhneSonderzeichen(const QString& text);
/// The text with every occurrence of the character removed.
QString ZeichenTilgen(const QString& text, const QString& zeichen);

} // namespace listenvorlage::kalVORITesDebugPlacebo

/// A stand-in for printing entry points the list dialogs do not print with.
namespace listenvorlage::kalVORITesDummyDruckfunktionen
{

/// `FeldLesen`(field, condition) of a server object of the class.
platform::automation::Variant DruckFeldLesen(const QString& klasse, const QString& feld, const QString& bedingung);
inline void DruckStarten(const platform::automation::Variant&) { }
inline void DruckZeile(const platform::automation::Variant&) { }
inline void DruckBeenden(const platform::automation::Variant&) { }

} // namespace listenvorlage::kalVORITesDummyDruckfunktionen
