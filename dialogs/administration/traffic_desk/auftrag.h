// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QString>

#include <vector>

/// The orders the control centre writes for the server's services: the jobs of an order and the
/// order record itself.
namespace TrafficDesk
{

/// A job: an array from -2 whose elements -2, -1 and 0 hold an empty text, `minusEins` and Null,
/// and whose elements from 1 hold the arguments.
platform::automation::Variant Job(const std::vector<platform::automation::Variant>& argumente,
    const platform::automation::Variant& minusEins = platform::automation::Variant(QStringLiteral("0")));
/// The jobs as an order's `Parameter`: element 0 Null, the jobs from 1.
platform::automation::Variant JobListe(const std::vector<platform::automation::Variant>& jobs);

/// The `Nummer` of the service with that `Kennung`, 0 when there is none.
qint32 ServiceNummer(const QString& kennung);

/// Writes an order for the service of that `Kennung` (time-out and all three points in time from
/// now) and answers its number. A service the server does not know gets no order: the user is
/// told so and the answer is 0. `serviceAlsText` passes the number as text.
qint32 AuftragSchreiben(const QString& kennung,
    const platform::automation::Variant& parameter,
    qint32 priorität,
    qint32 timeout,
    bool serviceAlsText = false);

} // namespace TrafficDesk
