// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

/// The rules of the user maintenance that need no form: the client rights text, the source-system
/// pairs, the hidden programs, the search condition, the password check and the validity.
namespace benutzer
{

using platform::automation::Variant;

/// Whether the client rights text names the client among its numbers (MandantenRechtLesen).
bool MandantEnthalten(const QString& berechtigung, qint32 nummer);
/// Whether the client rights text grants all clients ("ALL").
bool AlleMandanten(const QString& berechtigung);
/// The client rights text: ">ALL" when `alle`, then ">" + number for each marked client.
QString MandantenText(bool alle, const QStringList& nummern);
/// The user filter of the client search box: "ALL", or the client among the text's numbers.
bool HatMandant(const QString& berechtigung, qint32 nummer);
/// The client numbers of a rights text (MandantenRechtLesen).
QList<qint32> Ziffernfolgen(const QString& text);

/// The condition of the search fields (the parts joined with " AND "; empty for all users).
/// `mandantTeil` is the client part already built ("Nummer IN (…)"), empty for none.
QString Suchbedingung(const QString& kennung, const QString& name, const QString& vorname, const QString& mandantTeil);

/// One source-system pair (element 0 unused, 1 the number, 2 the identification).
Variant VorsystemPaar(qint32 nummer, const QString& kennung);
/// The source-system field: (0, "") when `alle`, else one pair per marked system (its grid row and
/// identification), (-1, "") when none is marked.
Variant VorsystemZuordnung(bool alle, const std::vector<std::pair<qint32, QString>>& markiert);

/// The hidden programs, element 0 Null, in ascending order of the identification without case.
Variant ModulZuordnung(QStringList kennungen);

/// The first fault of password and confirmation as the message, empty when they pass. In mode
/// Anlegen the password is required. Both are compared exactly as they are written.
QString KennwortFehler(bool anlegen, const QString& kennwort, const QString& bestätigung);

/// The validity choice of a read record: 0 "unbegrenzt", 1 "läuft sofort ab", 2 the days entry.
int GültigkeitLesen(const Variant& gültigBis, qint32 tage, const QDateTime& jetzt);
/// `KennwortGültigBis` of a validity choice: the empty date, now, or now plus the days.
Variant GültigkeitSchreiben(int eintrag, qint32 tage, const QDateTime& jetzt);

/// The notes as lines: split at CR LF, a last line without CR LF kept when it is not empty.
Variant HinweisZeilen(const QString& text);
/// The lines joined with CR LF.
QString HinweisText(const Variant& zeilen);
/// Whether the notes list has at least one element.
bool HatHinweis(const Variant& zeilen);

/// The type text of a program type code.
QString ModulTypText(const QString& code);

/// The nine rights areas: field suffix and row label.
struct Bereich
{
    const char* feld;
    const char* beschriftung;
};
const std::vector<Bereich>& Bereiche();
/// The level of the two boxes: 2 with "verändern", 1 with "lesen", else 0.
quint8 Stufe(bool lesen, bool verändern);

} // namespace benutzer
