// SPDX-License-Identifier: GPL-3.0-or-later
// The billing case of the case-entry editor as segments: its fields and position rows, the
// summary row of the case list, the VAT rate of a service date and the position numbers built
// from catalogue parts.
#pragma once

#include "platform/automation/variant.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace otherprovbilling
{

using platform::automation::Variant;

/// Where a field of the billing-case form stands: control, segment tag, element.
struct FallFeld
{
    const char* steuer;
    const char* tag;
    int element;
};
/// The 21 fields of the billing-case form in the order of their segments.
const QList<FallFeld>& FallFelder();
/// The twelve columns of a position row: segment tag and element (ENF 3, 6, 7, 9, 10; SUT 2 … 5;
/// TXT 2; MWS 2, 3).
const QList<std::pair<const char*, int>>& PositionsSpalten();

/// The case of the fields (by control name) and position rows (twelve cells each): element 0
/// Null, INV, NAD, one group per row (ENF always; SUT, TXT and MWS when filled), ZUV and SKZ
/// when filled, BES. Each segment is written over the one of its tag in `gelesen` (a group
/// over the group of its row), so that elements the form does not show are kept.
Variant FallBauen(const QHash<QString, QString>& felder, const QList<QStringList>& positionen, const Variant& gelesen);
/// A case into fields and position rows.
void FallLesen(const Variant& fall, QHash<QString, QString>& felder, QList<QStringList>& positionen);
/// The values 1 … 7 of the case list's row: insured person, insured number, prescription date
/// (dd.mm.yyyy), gross and co-payment total, invoice and voucher number.
QStringList FallZeile(const Variant& fall);
/// The first segment of the tag among the case's segments (not its groups); Empty when none.
Variant FallSegment(const Variant& fall, const QString& tag);

/// The VAT rate in per cent of the key (such as "1") of the key table "302_MWS" on a service
/// date: its second data field holds the rate, optionally followed by ";" + the first day
/// yyyymmdd of that rate + ";" + the rate before it. Negative when the table gives none.
double MwStSatz(const QString& daten2, const QDate& leistungsdatum);
/// The VAT rate of the full-rate key "1" of "302_MWS" for the service date (yyyymmdd; today
/// when empty or no date); negative when the key table holds none.
double MwStSatzLesen(const QString& leistungsdatum);

/// An amount as the voucher shows it, "#########0.00" with a decimal comma; "" for a text that
/// is no number.
QString Betrag(const QString& text);
/// A text with "," or "." as a number; false when it is none.
bool AlsZahl(const QString& text, double& zahl);

/// One part of a position number: its combo, catalogue and width.
struct NummernTeil
{
    const char* combo;
    const char* beschriftung;
    const char* katalog;
    int breite;
};
/// A kind of provision of the position-number builder: caption, frame and parts.
struct LeistungsArt
{
    const char* option;
    const char* rahmen;
    const char* rahmenTitel;
    QList<NummernTeil> teile;
};
/// The kinds 0 … 7.
const QList<LeistungsArt>& LeistungsArten();
/// The keys each part of the kind takes from the number: a part only when the number holds it
/// whole (remedies: 1, 2 and 2 characters as for the others).
QStringList NummerZerlegen(int art, const QString& nummer);

} // namespace otherprovbilling
