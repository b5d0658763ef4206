// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The answer AAB_KV1 and the cancellation AZB_KV1 of an occupancy enquiry: rows of the
// pseudonymised messages.

#include "dialogs/rehabilitation/rehab_xml/reha_zeilen_form.h"

namespace rehax
{

const DialogZeilen& AABZeilen();
ZeilenFormDaten AABFormDaten();
FormularRegeln AABFormularRegeln();
const DialogZeilen& AZBZeilen();
/// The occupancy enquiry ANB_KV1: header, admin data, the payer's clerk, the pseudonymised
/// person, the enquiry, and the grids of diagnoses (from version 10), companions and children.
const DialogZeilen& ANBZeilen();
ZeilenFormDaten AZBFormDaten();

/// The pseudonymised insured person of the occupancy messages ("rxVRS_BEW"): birth year, sex,
/// postcode, place and country key.
SegmentZeilen PseudoVRSZeilen();
/// The pseudonymised person from the case data: the birth year given, sex (element 31),
/// postcode and place (32, 33) and country key (34).
void PseudoVRSFalldaten(QWidget* form, const Variant& werte, const QString& geburtsjahr);
/// The first four characters of the case's birth date (element 17), a date's year.
QString GeburtsjahrAusFalldaten(const Variant& werte);
/// The birth year of the newest occupancy enquiry of the cases from the payer to the clinic,
/// sent or confirmed; "" when there is none.
QString AnfrageGeburtsjahr(qint32 fallNrKH, qint32 fallNrKK);

} // namespace rehax
