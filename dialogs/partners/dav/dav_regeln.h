// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

/// The rules of the acceptance-office dialog that need no form: the start condition, the
/// encryption types, the notes' lines, the send log's period, the procedure filter, the offices
/// reached over FTAM and TCP/IP and the external distributor's walk.
namespace dav
{

/// The search condition for the start parameter: "Kennung = "…"" for the text behind its first
/// "N"; empty for a parameter of fewer than 4 characters or a text that is no identification.
QString StartBedingung(const QString& parameter);

/// The entry of the encryption-type list for a stored value ("KALVORI" and unknown values show
/// "Automatisch (DEFAULT)"), the list's texts and the value stored for an entry.
int SecurityTypIndex(const QString& gespeichert);
const QStringList& SecurityTypTexte();
QString SecurityTypWert(int index);

/// The notes text as the record's lines (from 1): split at CR LF, a last line without CR LF
/// counts, an all-blank text gives an empty list.
platform::automation::Variant NotizZeilen(const QString& text);

/// The start of the send log's second period: the last time minus the rule's step (days when
/// the rule holds "TAG", else hours; the count from its last two characters); empty when the
/// last time is no date.
QString ProtokollVonDatum(const platform::automation::Variant& letzter, const QString& regel);

/// A procedure of the filter "Verknüpft für GV" and the field of the transfer partner that
/// names its acceptance office.
struct Verfahren
{
    const char* name;
    const char* partnerFeld;
};
const std::vector<Verfahren>& FilterVerfahren();
/// The search condition of a procedure's partner field.
QString FilterBedingung(const QString& partnerFeld);

/// The 24 offices reached over FTAM and TCP/IP, in their order, and the list condition
/// "IN ('…', …)".
const QStringList& FTIPKennungen();
QString FTIPListe();

/// The external distributor's walk from the edited office: `nächster` gives an office's
/// distributor (0 for none, nothing when the office is unknown). Fails when an office repeats
/// (the edited one included) or the walk takes more steps than there are offices.
enum class Verteilerprüfung { Gültig, Endlosschleife, ZuLang };
Verteilerprüfung VerteilerPrüfen(qint32 bearbeitet,
    qint32 gewählt,
    qint32 anzahlOffices,
    const std::function<std::optional<qint32>(qint32)>& nächster);

} // namespace dav
