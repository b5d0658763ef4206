// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"
#include "platform/server/demo_3014xml.h"

#include <QString>

#include <optional>

namespace platform::server
{

class Datenbank;

/// A sent rehabilitation XML message of the dispatch demo, whole as the clinic's demo builds it.
struct RehaXmlVersandNachricht
{
    /// The segments, the first element Null.
    platform::automation::Variant segmente;
    /// The clinic sends it (else the payer).
    bool vonKlinik = false;
    /// Its case at an insurer's installation; none elsewhere.
    rehaxml::Fall fall;
    /// The client of its case: the insurer of the insurer case, else the demo clinic.
    qint32 mandant = 0;
};

/// The variant's message; none for a variant the clinic's demo has no message of, where the demo
/// clinic is no client of the installation (at a provider's), and at an insurer's (`kasse`) for
/// one not of the health-insurance family or without the insurer's case. At an insurer's it is on
/// the insurer's case (`rehaxml::kassenfall`) and names that case.
std::optional<RehaXmlVersandNachricht> rehaXmlVersandNachricht(Datenbank& db, const QString& kennung, bool kasse);

} // namespace platform::server
